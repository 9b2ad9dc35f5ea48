// chests/BonusChestPlacement.h — where a bonus chest (a mini chest or a mimic chest) appears: at
// random within a box, the desktop's at first, the phone's while the phone layout is in use.
#pragma once

namespace engine {
class Component;
}  // namespace engine

// The spread a bonus chest is drawn in, in world units.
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
