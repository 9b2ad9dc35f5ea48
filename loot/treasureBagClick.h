// loot/treasureBagClick.h — a treasure bag lying on the screen: a click (or 300 s alone) opens it,
// and one to three gems burst out.
#pragma once
#include "engine/Component.h"

namespace engine {
class Button;
}

class treasureBagClick : public engine::Component {
public:
    // Raised when a bag opens; the loot spawner sends five orbs from the pointer and clears it.
    static inline bool clickedTreasureBag = false;

    void HandleButtonClick();
    engine::Sequence wait();

    engine::Button* button = nullptr;
    float minXSpeed = 0;
    float maxXSpeed = 0;
    float minYSpeed = 0;
    float maxYSpeed = 0;
    float openX = 0;
    float openY = 0;
    float yposPluss = 0;
    bool inactive = false;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Release(int gemKind, float x, float y);
};
