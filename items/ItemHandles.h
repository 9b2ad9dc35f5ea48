// items/ItemHandles.h — three pointer-driven handles of the play area: the big hammer that follows
// the pointer after a hammer use, the key and lock-pick handles, and the barrel of gold's drag
// handle; and the stand that keeps the barrel on its strip of the screen.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UiGraphic.h"

namespace engine {
class Image;
class Object;
class Transform;
}  // namespace engine

// Shown by a hammer use on a desktop; the first touch of the pointer attaches it, then it follows
// the pointer in place of the system pointer and swings at each press, until its time is over or
// a prestige starts.
class BigHammer : public engine::Component {
public:
    bool isAttached = false;
    engine::Transform* attachedObject = nullptr;
    engine::Vector3 offset{};

    engine::Sequence DeactivateAfterDelay(float delay);

protected:
    void Update() override;
    void OnMouseEnter() override;

private:
    engine::SequenceHandle delay;
};

// A key or lock-pick handle: once touched it follows the pointer until its object is switched off.
// One handle of this kind follows at a time.
class UseKey : public engine::Component {
public:
    static inline bool isAttached = false;
    engine::Transform* moveObject = nullptr;
    engine::Vector3 offset{};

protected:
    void Update() override;
    void OnMouseEnter() override;
    void OnDisable() override;
};

// The barrel's handle: dragged sideways, it moves the barrel and its border where it is released
// over the chest background, and snaps back anywhere else.
class MoveBarrel : public engine::Component {
public:
    static inline bool isHoveringBucket = false;

    engine::Object* realBarrel = nullptr;
    engine::Object* boarderBarrel = nullptr;
    engine::Color normalColor = engine::Color::White();
    engine::Color highlightColor = engine::Color::Red();
    engine::Vector3 screenPoint{};
    engine::Vector3 offset{};
    bool isDragging = false;
    engine::Image* image = nullptr;
    bool snapBack = false;
    bool isHovering = false;
    engine::Object* barrelHover = nullptr;

    void SetColor(engine::Color color);

protected:
    void Start() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

// The barrel of gold stands in the world, but its strip (the collider tagged "ChestBackground" on
// this object) is kept over a place of the screen's layout, which a window of another shape draws
// larger or smaller than the world. The stand keeps the barrel as tall as its strip and on it:
// at the strip's height, and sideways within its ends. It moves the barrel, its front and the
// handle resting on it together, so the handle still stands on the barrel after the move.
class BarrelStand : public engine::Component {
public:
    engine::Object* realBarrel = nullptr;
    engine::Object* boarderBarrel = nullptr;
    MoveBarrel* handle = nullptr;

    // Puts the barrel on the strip where it is now.
    void Keep();

protected:
    void Start() override { Keep(); }
    void Update() override { Keep(); }
};
