// loot/SoulGemClick.h — a collected soul gem, as the chest's bonus pop-up sees it.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class SoulGemClick : public engine::Component {
public:
    // Raised when a soul gem is collected; the chest grants its relic bonus and clears it.
    static inline bool clickedOnSoulGem = false;
    // Where the collected soul gem was, in its parent's local coordinates.
    static inline engine::Vector2 soulGemPos{};
};
