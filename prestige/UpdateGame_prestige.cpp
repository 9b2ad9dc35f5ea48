// prestige/UpdateGame_prestige.cpp — the game-wide component's prestige part: the adventurer
// upgrade buttons.
#include "core/UpdateGame.h"

#include "engine/Object.h"
#include "engine/UiControls.h"

namespace {

// A bought upgrade can no longer be clicked and shows its unlocked marker.
template <std::size_t N>
void ShowBought(const std::array<int, N>& bought, const std::array<engine::Button*, N>& buttons,
                const std::array<engine::Object*, N>& unlocked) {
    for (std::size_t i = 0; i < N; ++i) {
        if (bought[i] != 1) continue;
        if (buttons[i]) buttons[i]->SetInteractable(false);
        if (unlocked[i]) unlocked[i]->SetActive(true);
    }
}

}  // namespace

void UpdateGame::SomethingAllUpgradesDo() {
    ShowBought<5>(
        {reinforced1Bought, reinforced2Bought, reinforced3Bought, reinforced4Bought, reinforced5Bought},
        reinforcedButtons, reinforcedUnlocked);
    ShowBought<5>(
        {greaterLoot1Bought, greaterLoot2Bought, greaterLoot3Bought, greaterLoot4Bought, greaterLoot5Bought},
        greaterLootButtons, greaterLootUnlocked);
    ShowBought<6>({newChests1Bought, newChests2Bought, newChests3Bought, newChests4Bought, newChests5Bought,
                   newChests6Bought},
                  newChestsButtons, newChestsUnlocked);
    SetInfoText();
}

// The chest-kind information texts belong to the prestige screen, which writes them from the
// adventurer values once it shows them.
void UpdateGame::SetInfoText() {}
