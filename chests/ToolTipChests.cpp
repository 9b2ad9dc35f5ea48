// chests/ToolTipChests.cpp — the chest info panel.
#include "chests/ToolTipChests.h"

#include "engine/Object.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"

// The same panel is driven two ways, split by isMobile: pointer enter and exit show and hide it
// only when the flag is false, and OpenChestTooltip acts only when it is true.
void ToolTipChests::OnPointerEnter(const engine::PointerEvent& /*e*/) {
    if (!PlaceMobileButtons::isMobile) Show(chestHoverBar, true);
}

void ToolTipChests::OnPointerExit(const engine::PointerEvent& /*e*/) {
    if (!PlaceMobileButtons::isMobile) Show(chestHoverBar, false);
}

void ToolTipChests::OpenChestTooltip() {
    if (!PlaceMobileButtons::isMobile) return;
    for (engine::Object* o : {dark, closeChestHoverBTN, chestHoverBar}) Show(o, true);
    // The placement below dereferences the panel, so a missing one stops here, after dark and the
    // close button were handled.
    if (!chestHoverBar) return;
    // The fold phone's screen is wider, so the panel sits lower and smaller there.
    if (PlaceMobileButtons::isFoldPhone) {
        chestHoverBar->transform().SetLocalPosition({0, -7.4f, 0});
        chestHoverBar->transform().SetLocalScale({2.94f, 2.94f, 0});
    } else {
        chestHoverBar->transform().SetLocalPosition({0, 35, 0});
        chestHoverBar->transform().SetLocalScale({3.65f, 3.65f, 0});
    }
}

void ToolTipChests::CloseChestTooltip() {
    // The click plays only when audioMuted is 1, the value that means sound is on.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    for (engine::Object* o : {dark, closeChestHoverBTN, chestHoverBar}) Show(o, false);
}
