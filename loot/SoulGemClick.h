// loot/SoulGemClick.h — a soul gem lying on the screen: a click (or 360 s alone) collects it, and
// the chest grants its bonus where it lay.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
}

class SoulGemClick : public engine::Component {
public:
    // Raised when a soul gem is collected; the chest grants its relic bonus and clears it.
    static inline bool clickedOnSoulGem = false;
    // Where the collected soul gem was, in its parent's local coordinates.
    static inline engine::Vector2 soulGemPos{};

    void ClickOnSoulGem();
    engine::Sequence wait();

    engine::Button* button = nullptr;
    bool inactive = false;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
