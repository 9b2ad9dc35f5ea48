// chests/BonusChestPlacement.cpp — the random place of a bonus chest.
#include "chests/BonusChestPlacement.h"

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "shell/PlaceMobileButtons.h"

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
    if (auto* animation = chest.gameObject().GetComponent<engine::Animation>()) animation->Play();
}
