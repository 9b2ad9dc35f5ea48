// items/ItemHandles.cpp — the big hammer, the key and lock-pick handles and the barrel handle.
#include "items/ItemHandles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/References.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "prestige/SkillTree.h"

// Lets objects of the play area follow the pointer and keeps the barrel on its strip. The hammer
// and the key handles share one scheme: the first touch stores the gap between object and pointer,
// and Update adds that gap to the pointer's current place. The barrel handle moves only in a drag,
// and the barrel takes over its x when the button is released. BarrelStand::Keep corrects scale
// and place on its own, using the same tiny distance as MoveBarrel::Update to tell whether the
// handle rests on the barrel.
static const engine::FieldTable kKeyFields{"UseKey", {BRINDLE_FIELD(UseKey, isAttached)}};
static const engine::FieldTable kBarrelFields{"MoveBarrel", {BRINDLE_FIELD(MoveBarrel, isHoveringBucket)}};

namespace {

// The pointer in the world at the given depth.
engine::Vector3 PointerInWorld(float depth) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector2 p = engine::Input::mousePosition();
    // With no main camera the screen coordinates stand in for world ones, so callers get a usable
    // point and need no null check.
    if (!camera) return {p.x, p.y, depth};
    return camera->ScreenToWorldPoint({p.x, p.y, depth});
}

engine::Vector3 Minus(engine::Vector3 a, engine::Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
engine::Vector3 Plus(engine::Vector3 a, engine::Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// The squared distance under which the handle counts as standing on the barrel.
constexpr float kOnTheBarrel = 9.9999994e-11f;

}  // namespace

// [SECTION] big hammer

void BigHammer::OnMouseEnter() {
    if (isAttached) return;
    // The time runs from the first touch, not from when the hammer was shown. The handle is kept
    // so that a prestige can stop the wait.
    delay = StartSequence(DeactivateAfterDelay(SpecialUpgradesButtons::hammerTimer));
    isAttached = true;
    attachedObject = &transform();
    // Keeping the gap stops the hammer from jumping to the pointer: touched at x 4.5 while
    // standing at x 5, it keeps 0.5 and stands at 7.5 once the pointer is at 7.
    offset = Minus(transform().position(), PointerInWorld(0));
    engine::Cursor::SetVisible(false);
}

void BigHammer::Update() {
    if (isAttached && attachedObject) {
        attachedObject->SetPosition(Plus(PointerInWorld(0), offset));
        if (engine::Input::GetMouseButtonDown(0))
            if (auto* swing = gameObject().GetComponent<engine::Animation>()) swing->Play();
        // Escape gives the system pointer back; the hammer keeps following and its time runs on.
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Cursor::SetVisible(true);
    }
    // This check stands outside the attached block, so a hammer that was shown but not yet touched
    // is put away too.
    if (SkillTree::pressedPrestige) {
        gameObject().SetActive(false);
        engine::Cursor::SetVisible(true);
        isAttached = false;
        UseConsumable::blockBarSet = true;
        // Otherwise the pending wait could still end later and hide a hammer shown again since.
        StopSequence(delay);
        engine::LogInfo(engine::fields::ToText(SkillTree::pressedPrestige));
    }
}

engine::Sequence BigHammer::DeactivateAfterDelay(float seconds) {
    // This is the only suspension point; the steps after it run in one go and leave the same state
    // as the prestige branch of Update.
    co_await engine::Wait(seconds);
    if (attachedObject) attachedObject->gameObject().SetActive(false);
    engine::Cursor::SetVisible(true);
    isAttached = false;
    UseConsumable::blockBarSet = true;
}

// [SECTION] key and lock pick

void UseKey::OnMouseEnter() {
    // The flag is static, so while one handle follows the pointer, touching a second one does
    // nothing.
    if (isAttached) return;
    isAttached = true;
    moveObject = &transform();
    offset = Minus(transform().position(), PointerInWorld(0));
}

void UseKey::Update() {
    // The flag is shared but moveObject belongs to the instance: an untouched handle sees the flag
    // set by another one, yet stays put because its own pointer is null.
    if (!isAttached || !moveObject) return;
    moveObject->SetPosition(Plus(PointerInWorld(0), offset));
    engine::Cursor::SetVisible(false);
}

void UseKey::OnDisable() {
    if (!isAttached) return;
    isAttached = false;
    // If this stayed set, the handle would start following again, untouched, as soon as another
    // handle raised the shared flag.
    moveObject = nullptr;
    engine::Cursor::SetVisible(true);
}

// [SECTION] barrel handle

void MoveBarrel::SetColor(engine::Color color) {
    if (image) image->SetColor(color);
}

void MoveBarrel::Start() {
    SetColor(normalColor);
}

void MoveBarrel::OnMouseEnter() {
    // Sliding onto the handle with the button already held does not grab it.
    if (!isHoveringBucket) isHovering = true;
}

void MoveBarrel::OnMouseExit() {
    isHoveringBucket = false;
    // A running drag goes on: isDragging is cleared in Update when the button is up, so the
    // pointer may leave the handle while pulling it.
    isHovering = false;
}

void MoveBarrel::Update() {
    const bool held = engine::Input::GetMouseButton(0);
    // OnMouseEnter reads this as the button's state at the last Update, which is how it tells a
    // press on the handle from a pointer arriving with the button down.
    isHoveringBucket = held;
    engine::Transform& handle = transform();
    auto* button = gameObject().GetComponent<engine::Button>();
    // Squared lengths are compared to spare the root; the limit is a distance of about 0.00001
    // units. Without a barrel the test is false and the lambda is not run.
    const bool onBarrel = realBarrel && [&] {
        const engine::Vector3 d = Minus(handle.position(), realBarrel->transform().position());
        return d.x * d.x + d.y * d.y + d.z * d.z < kOnTheBarrel;
    }();
    if (onBarrel) {
        if (button) button->SetInteractable(true);
        if (image) image->gameObject().SetActive(false);
    } else {
        if (barrelHover) barrelHover->SetActive(false);
        if (button) button->SetInteractable(false);
        if (image) image->gameObject().SetActive(true);
    }

    const engine::Camera* camera = engine::Camera::main();
    if (held && isHovering) {
        isDragging = true;
        // The handle's screen depth is kept so that later pointer positions are turned into world
        // points at that same depth.
        screenPoint = camera ? camera->WorldToScreenPoint(handle.position()) : handle.position();
        offset = Minus(handle.position(), PointerInWorld(screenPoint.z));
    }
    if (!held) isDragging = false;
    // This runs at each release, also without a drag. snapBack still holds the verdict of the last
    // dragged frame, because the drag block below no longer runs in this one.
    if (engine::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        if (realBarrel) {
            if (!snapBack) {
                const engine::Vector3 at = realBarrel->transform().position();
                // Only x comes from the handle: a barrel at (2, 1, 0) with the handle released at
                // x 3.5 goes to (3.5, 1, 0).
                const engine::Vector3 moved{handle.position().x, at.y, at.z};
                realBarrel->transform().SetPosition(moved);
                if (boarderBarrel) boarderBarrel->transform().SetPosition(moved);
            } else {
                SetColor(normalColor);
                handle.SetPosition(realBarrel->transform().position());
            }
        }
    }
    if (isDragging) {
        const engine::Vector3 w = PointerInWorld(screenPoint.z);
        // The handle keeps its y, which makes the drag sideways only.
        const engine::Vector3 to{w.x + offset.x, handle.position().y, w.z + offset.z};
        handle.SetPosition(to);
        bool onBackground = false;
        // One collider with the tag is enough, whatever else overlaps the point. The colour shows
        // in advance what a release here will do.
        for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({to.x, to.y}))
            if (c->gameObject().tag() == "ChestBackground") onBackground = true;
        SetColor(onBackground ? normalColor : highlightColor);
        snapBack = !onBackground;
    }
}

// [SECTION] barrel stand

void BarrelStand::Keep() {
    const auto* strip = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!strip || !realBarrel) return;
    const engine::Vector3 centre = transform().position();
    const engine::Vector3 lossy = transform().lossyScale();
    // The collider's size is local, so the world scale is applied; the absolute value keeps a
    // mirrored strip from giving a negative width, which would swap the ends of the clamp below.
    const float halfWidth = strip->size().x * std::abs(lossy.x) / 2;
    const float height = strip->size().y * std::abs(lossy.y);
    const float tall = realBarrel->rect().size().y;
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // heights, before the division.
    if (!(height > 0) || !(tall > 0)) return;

    // A collider 2 high under a scale of 1.5 is 3 high in the world; a barrel 4 tall then gets the
    // scale 0.75.
    const engine::Vector3 scale{height / tall, height / tall, 1};
    for (engine::Object* o : {realBarrel, boarderBarrel, handle ? &handle->gameObject() : nullptr})
        if (o && !(o->transform().localScale() == scale)) o->transform().SetLocalScale(scale);

    const engine::Vector3 at = realBarrel->transform().position();
    // With the centre at 0 and a half width of 3, a barrel at x 4.2 is brought to 3, while one at
    // x 1 keeps its x.
    const engine::Vector3 to{std::clamp(at.x, centre.x - halfWidth, centre.x + halfWidth), centre.y, at.z};
    if (to == at) return;
    // The handle comes along only while it rests on the barrel; a dragged one is the player's.
    engine::Transform* grip = handle ? &handle->transform() : nullptr;
    // Measured before the barrel moves; afterwards the move itself would count as distance and a
    // resting handle would be left behind.
    const engine::Vector3 d = grip ? Minus(grip->position(), at) : engine::Vector3{};
    const bool resting = grip && !handle->isDragging && d.x * d.x + d.y * d.y + d.z * d.z < kOnTheBarrel;
    realBarrel->transform().SetPosition(to);
    if (boarderBarrel) {
        const float z = boarderBarrel->transform().position().z;
        boarderBarrel->transform().SetPosition({to.x, to.y, z});
    }
    // The handle gets exactly the barrel's new position, so MoveBarrel::Update still finds it on
    // the barrel.
    if (resting) grip->SetPosition(to);
}
