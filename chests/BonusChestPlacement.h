// chests/BonusChestPlacement.h — where a bonus chest (a mini chest or a mimic chest) appears: at
// random within a box, the desktop's at first, the phone's while the phone layout is in use.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
}  // namespace engine

// The spread a bonus chest is drawn in. Without a stand on the chest its units are world units;
// with one, the box spans the free part of the chest screen (see BonusChestStand).
struct BonusChestBounds {
    float& minX;
    float& maxX;
    float& minY;
    float& maxY;

    // The desktop's box.
    void UseDesktop();
    // On a phone, the phone's box; its bounds come high first and the draw spans the same range.
    void UsePhoneWhenMobile();
    // Moves the chest to a random place in the box and plays its appearing animation.
    void PlaceAtRandom(engine::Component& chest) const;
};

// The world's camera shows the chest screen at the screen's height, while the side bars, the top
// bar and the controls under the chest are laid out on the canvas, which a window of another
// shape draws larger or smaller than the world. So a bonus chest's box is not a box of the world:
// its corners are the corners of `field`, a rectangle of the canvas that holds the chest whole
// clear of every control but the main chest's own. The stand keeps the drawn point (as a fraction
// of the box across and up) and the chest on it, every frame, also after the window changes size.
class BonusChestStand : public engine::Component {
public:
    engine::Object* field = nullptr;
    // Where the draw fell in the box: 0 its left (lower) end, 1 its right (upper) end.
    engine::Vector2 drawn{0.5f, 0.5f};
    bool standing = false;

    // Puts the chest at the drawn point of the field.
    void StandAt(engine::Vector2 fraction);
    // Where the chest stands for the drawn point, in the world; false without a field or camera.
    bool PlaceFor(engine::Vector2 fraction, engine::Vector3& world) const;

protected:
    void Update() override;
    void OnDisable() override { standing = false; }

private:
    void Keep();
};
