// chests/BonusChestPlacement.cpp — the random place of a bonus chest.
#include "chests/BonusChestPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "shell/PlaceMobileButtons.h"

namespace {

// Where `value` lies between the two bounds, given in either order: 0 at the lower one.
float FractionOf(float value, float a, float b) {
    const float low = std::min(a, b), high = std::max(a, b);
    if (!(high > low)) return 0.5f;
    return std::clamp((value - low) / (high - low), 0.0f, 1.0f);
}

}  // namespace

void BonusChestBounds::UseDesktop() {
    minX = -5;
    maxX = 5;
    minY = -3;
    maxY = 3;
}

void BonusChestBounds::UsePhoneWhenMobile() {
    if (!PlaceMobileButtons::isMobile) return;
    minX = 2;
    maxX = -2;
    minY = 2.5f;
    maxY = -2.5f;
}

void BonusChestBounds::PlaceAtRandom(engine::Component& chest) const {
    const float x = engine::Random::Range(minX, maxX);
    const float y = engine::Random::Range(minY, maxY);
    chest.transform().SetPosition({x, y, 0});
    if (auto* stand = chest.gameObject().GetComponent<BonusChestStand>())
        stand->StandAt({FractionOf(x, minX, maxX), FractionOf(y, minY, maxY)});
    if (auto* animation = chest.gameObject().GetComponent<engine::Animation>()) animation->Play();
}

// [SECTION] stand

bool BonusChestStand::PlaceFor(engine::Vector2 fraction, engine::Vector3& world) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!field || !camera) return false;
    // The field on the screen, then in the world at the chest's depth.
    const auto corners = field->rect().WorldCorners();
    const engine::Vector3 low = camera->ScreenToWorldPoint({corners[0].x, corners[0].y, 0});
    const engine::Vector3 high = camera->ScreenToWorldPoint({corners[2].x, corners[2].y, 0});
    // The chest's picture: one unit square of its object, or its own rectangle.
    const engine::Vector3 scale = transform().lossyScale();
    const engine::Vector2 size = gameObject().rect().size();
    const float halfWidth = (size.x > 0 ? size.x : 1) * std::abs(scale.x) / 2;
    const float halfHeight = (size.y > 0 ? size.y : 1) * std::abs(scale.y) / 2;
    // The chest's middle keeps half the chest inside each edge; a field too small for it holds
    // the chest at its middle.
    const auto along = [](float from, float to, float half, float at) {
        const float start = from + half, end = to - half;
        return end > start ? start + (end - start) * at : (from + to) / 2;
    };
    world = {along(low.x, high.x, halfWidth, fraction.x), along(low.y, high.y, halfHeight, fraction.y),
             transform().position().z};
    return std::isfinite(world.x) && std::isfinite(world.y);
}

void BonusChestStand::StandAt(engine::Vector2 fraction) {
    drawn = fraction;
    standing = true;
    Keep();
}

void BonusChestStand::Update() {
    if (standing) Keep();
}

void BonusChestStand::Keep() {
    engine::Vector3 to;
    if (PlaceFor(drawn, to) && !(to == transform().position())) transform().SetPosition(to);
}
