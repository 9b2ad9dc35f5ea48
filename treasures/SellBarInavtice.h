// treasures/SellBarInavtice.h — the sell bar's own closer: on desktop a click anywhere outside the
// bar hides it. setInactive marks other objects whose pointer exit counts as leaving the bar.
#pragma once
#include "engine/Component.h"

class SellBarInavtice : public engine::Component {
public:
    // True while the pointer is over the sell bar; also set by the bar's openers so that the
    // opening click does not close it again.
    static inline bool isMouseOver = false;

    void Update() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};

class setInactive : public engine::Component {
public:
    void OnPointerExit(const engine::PointerEvent& e) override;
};
