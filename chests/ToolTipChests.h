// chests/ToolTipChests.h — the chest info panel: shown while the pointer is over the chest info
// area on a desktop, opened by a tap and closed by its button on a phone.
#pragma once
#include "engine/Component.h"

namespace engine {
class Object;
}
class AudioManager;

class ToolTipChests : public engine::Component {
public:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
    // Phone only.
    void OpenChestTooltip();
    void CloseChestTooltip();

    engine::Object* chestHoverBar = nullptr;
    engine::Object* dark = nullptr;
    engine::Object* closeChestHoverBTN = nullptr;
    AudioManager* audioManager = nullptr;
};
