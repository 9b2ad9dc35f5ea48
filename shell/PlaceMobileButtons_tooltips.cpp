// shell/PlaceMobileButtons_tooltips.cpp — the phone's tap tooltips: a tap shows a dark backdrop,
// the kind's close button and the chosen tooltip, placed for the phone (smaller on a fold
// phone); and the checks that keep the shop's and the cursors' info buttons up to date.
#include <array>
#include <string>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "cursors/HoverSetStrings.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "localization/Localization.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "tooltips/HoverSpecialString.h"
#include "treasures/RareDropsCollected.h"

namespace {

// The rare treasure tooltip's close, in from the tooltip's top right corner (in its units).
constexpr engine::Vector2 kRareTreasureCloseIn{26, 20};

// The entry of a list, or none for an index outside it.
template <class T>
T* At(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}

// The flag of each shop entry that reveals the next entry's info button (entries 0 to 15).
std::array<int, 16> ShopFlags() {
    using S = SpecialUpgradesButtons;
    return {S::lockPickBoughtFirstTime,    S::hammerBoughtFirstTime,
            S::lootPotionBoughtFirstTime,  S::damagePotionBoughtFirstTime,
            S::XPPotionBoughtFirstTime,    S::goldenTouchBoughtFirstTime,
            S::miniChestBoughtFirstTime,   S::keyBoughtFirstTime,
            S::treasureBagBoughtFirstTime, UpdateGame::barrelBoughtFirstTime,
            S::scrollBoughtFirstTime,      UpdateGame::mimicChestBoughtFirstTime,
            S::gauntletBoughtFirstTime,    S::elixirBoughtFirstTime,
            S::relicBoughtFirstTime,       UpdateGame::treasurePotionBoughtFirstTime};
}

struct CursorLock {
    bool unlocked;
    int chest;  // the chest whose purchase unlocks it
};

// Cursors 4 to 21: the chest that unlocks each one's info.
std::array<CursorLock, 18> CursorLocks() {
    using U = UnlockChests;
    return {{{U::boughtChest3 != 0, 3},
             {U::boughtChest5 != 0, 5},
             {U::boughtChest5 != 0, 5},
             {U::boughtChest7 != 0, 7},
             {U::boughtChest8 != 0, 8},
             {U::boughtChest10 != 0, 10},
             {U::boughtChest12 != 0, 12},
             {U::boughtChest14 != 0, 14},
             {U::boughtChest14 != 0, 14},
             {U::boughtChest16 != 0, 16},
             {U::boughtChest18 != 0, 18},
             {U::boughtChest20 != 0, 20},
             {U::boughtChest23 != 0, 23},
             {U::boughtChest24 != 0, 24},
             {U::boughtChest27 != 0, 27},
             {U::timesPurchasedChests > 29, 31},
             {U::timesPurchasedChests > 33, 35},
             {U::timesPurchasedChests > 36, 38}}};
}

// A kind of tap tooltip behind the shared dark backdrop: its tooltips, its close button, the
// field that keeps which one is open, and where the tooltip and the close stand on a fold phone
// and on the other phones.
struct TapTooltipKind {
    struct Spot {
        float tooltipY, tooltipScale, closeY, closeScale;
    };
    std::vector<engine::Object*> PlaceMobileButtons::*tooltips;
    engine::Object* PlaceMobileButtons::*close;
    int PlaceMobileButtons::*open;
    Spot fold, phone;
};

constexpr TapTooltipKind kShopTooltip{&PlaceMobileButtons::shopTooltips,
                                      &PlaceMobileButtons::shopCloseBtn,
                                      &PlaceMobileButtons::shopTooltipNumber,
                                      {-295, 5, -384, 4.3f},
                                      {-366, 6, -472, 5.2f}};
constexpr TapTooltipKind kCursorTooltip{&PlaceMobileButtons::cursorTooltips,
                                        &PlaceMobileButtons::cursorCloseBtn,
                                        &PlaceMobileButtons::cursorTooltipNumber,
                                        {-300, 5, -388, 4.37f},
                                        {-366, 6, -472, 5.2f}};

// Shows the kind's close, the backdrop and its tooltip `item` (none for an index outside the
// list), placed for the phone.
void ShowTapTooltip(PlaceMobileButtons& phone, const TapTooltipKind& kind, int item) {
    engine::Object* close = phone.*kind.close;
    Show(close, true);
    phone.*kind.open = item;
    Show(phone.tooltipBlackFrame, true);
    engine::Object* tooltip = At(phone.*kind.tooltips, item);
    Show(tooltip, true);
    const TapTooltipKind::Spot& spot = PlaceMobileButtons::isFoldPhone ? kind.fold : kind.phone;
    Place(tooltip, 0, spot.tooltipY, spot.tooltipScale);
    Place(close, 0, spot.closeY, spot.closeScale);
}

// Hides the kind's close, the backdrop and the tooltip last opened.
void HideTapTooltip(PlaceMobileButtons& phone, const TapTooltipKind& kind) {
    Show(phone.*kind.close, false);
    Show(phone.tooltipBlackFrame, false);
    Show(At(phone.*kind.tooltips, phone.*kind.open), false);
}

}  // namespace

void PlaceMobileButtons::OpenShopTooltips(int shopItem) {
    if (!isMobile) return;
    Click();
    // The item tooltip texts are rebuilt in the next frame.
    HoverSpecialString::hoverSpecialChance = true;
    ShowTapTooltip(*this, kShopTooltip, shopItem);
}

void PlaceMobileButtons::CloseShopToolTip() {
    Click();
    HideTapTooltip(*this, kShopTooltip);
}

// The cursor's tooltip texts are rebuilt by their owner in the next frame.
void PlaceMobileButtons::OpenCursorTooltips(int cursorItem) {
    if (!isMobile) return;
    Click();
    const bool known = cursorItem >= 0 && cursorItem < static_cast<int>(ClickPower::cursorChange.size());
    if (known) ClickPower::cursorHoverChange[cursorItem] = true;
    HoverSetStrings::boughtUpgrade = true;
    ClickPower::cursorsPriceChanged = true;
    if (known) ClickPower::cursorChange[cursorItem] = true;
    ShowTapTooltip(*this, kCursorTooltip, cursorItem);
}

void PlaceMobileButtons::CloseCursorToolTip() {
    Click();
    HideTapTooltip(*this, kCursorTooltip);
}

void PlaceMobileButtons::OpenTreasureTooltip(int treasureNumber) {
    if (!isMobile) return;
    engine::Object* tooltip = At(treasureTooltips, treasureNumber);
    treasureTooltipNumber = treasureNumber;
    Show(tooltip, true);
    if (closeTreasureTooltip) {
        if (tooltip) closeTreasureTooltip->SetParent(tooltip, true);
        closeTreasureTooltip->SetActive(true);
        closeTreasureTooltip->transform().SetLocalPosition({50.33f, -10.25f, 0});
        closeTreasureTooltip->transform().SetLocalScale({0.514f, 0.899f, 0});
    }
    Show(darkTreasure, true);
    Show(sellTreasureFrame, true);
    Place(sellTreasureFrame, -211, -431, 1.133f);
    Place(tooltip, 0, -250, 5.7f);
    if (isFoldPhone) {
        Place(sellTreasureFrame, -189, -380, 1.015f);
        Place(tooltip, 0, -218, 5);
    }
    Click();
}

void PlaceMobileButtons::CloseTreasureTooltip() {
    Click();
    Show(At(treasureTooltips, RareDropsCollected::treasureNumber), false);
    Show(sellTreasureFrame, false);
    Show(darkTreasure, false);
    Show(closeTreasureTooltip, false);
}

// The frame's own background turns invisible and lets taps through to the treasures.
void PlaceMobileButtons::OpenRareTreasureFrame() {
    Show(purchaseTreasureBTN, Stats::prestigeUpgradesPurchased > 88);
    if (Stats::rareTreasuresFound == 25) Show(lockedTreasureBtn, false);
    if (!rareTreasureActive) return;
    rareTreasureActive->SetActive(true);
    if (auto* image = rareTreasureActive->GetComponent<engine::Image>()) {
        image->SetRaycastTarget(false);
        engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
    }
}

void PlaceMobileButtons::CloseRareTreasureFrame() {
    Show(blackFrame, false);
    Show(rareTreasureActive, false);
}

void PlaceMobileButtons::OpenRareTreasureTooltip(int tooltip) {
    Click();
    Show(rareTreasureToolTipBlackBlock, true);
    Show(rareTreasureClose, true);
    rareTreasureTooltipNumber = tooltip;
    engine::Object* shown = At(rareTreasureTooltip, tooltip);
    Show(shown, true);
    const float scale = isFoldPhone ? 1.52f : 1.69f;
    Place(shown, 0, 10.5f, scale);
    // The close stands in the tooltip's top right corner, beside its title, as far in from the
    // corner whatever the tooltip's size and scale.
    if (shown) {
        const engine::Vector2 size = shown->rect().sizeDelta();
        Place(rareTreasureClose, (size.x / 2 - kRareTreasureCloseIn.x) * scale,
              10.5f + (size.y / 2 - kRareTreasureCloseIn.y) * scale, 1);
    }
    engine::Object* marker = gameObject().FindChild("PopUp");
    if (marker && marker->activeSelf()) marker->SetActive(false);
}

void PlaceMobileButtons::CloseRareTreasureTooltip() {
    Click();
    Show(rareTreasureToolTipBlackBlock, false);
    Show(rareTreasureClose, false);
    Show(At(rareTreasureTooltip, rareTreasureTooltipNumber), false);
}

// These texts stay English whatever the display language.
void PlaceMobileButtons::SetAchFrame() {
    Click();
    Show(closeACH, true);
    Show(blackACHscreen, true);
    if (cookieFoundTooltip)
        cookieFoundTooltip->SetText(Achievements::achSaves[45] == 1 ? "Find the cookie!" : "???????????");
    if (cookieClickerTooptip)
        cookieClickerTooptip->SetText(Achievements::achSaves[46] == 1 ? "Cookie Clicker!" : "???????????");
    StartSequence(waitwait());
}

engine::Sequence PlaceMobileButtons::waitwait() {
    co_await engine::Wait(0.05f);
    if (Achievements::newAchUseChicken == 1 && ToolTipUpgrades::hoveringChicken && usedChickenTooltip)
        usedChickenTooltip->SetText("Use the chicken");
}

// The open frame is found by its name and renamed, so the next search finds only the next one.
void PlaceMobileButtons::CloseAchFrame() {
    Click();
    if (closeACH) {
        closeACH->SetActive(false);
        closeACH->SetParent(toolTipTransform, true);
    }
    Show(blackACHscreen, false);
    currentAchTooltip = scene().Find("CurrentAchOpen");
    if (!currentAchTooltip) return;
    currentAchTooltip->SetActive(false);
    currentAchTooltip->SetName("LOL!");
}

void PlaceMobileButtons::CheckShopQuestionMarks() {
    const auto flags = ShopFlags();
    for (int i = 0; i < 16; ++i) {
        const bool bought = flags[i] == 1;
        shopInfoShown[i] = bought ? InfoShown::Info : InfoShown::Marks;
        if (engine::Button* button = At(shopInfoBoxes, i + 1)) button->SetInteractable(bought);
    }
    WriteInfoWords();
}

void PlaceMobileButtons::ResetShopInfoBtn() {
    for (engine::Button* button : shopInfoBoxes)
        if (button) button->SetInteractable(false);
    shopInfoShown.fill(InfoShown::Marks);
    WriteInfoWords();
    if (engine::Button* first = At(shopInfoBoxes, 0)) first->SetInteractable(true);
}

void PlaceMobileButtons::CheckCursorInfo() {
    const auto locks = CursorLocks();
    for (int i = 0; i < 18; ++i) {
        const CursorLock& lock = locks[i];
        cursorInfoShown[i] = lock.unlocked ? InfoShown::Info : InfoShown::Locked;
        if (engine::Label* label = At(cursorInfoText, i)) label->SetFontSize(lock.unlocked ? 39 : 30);
        if (engine::Button* button = At(cursorInfoBoxes, i + 3)) button->SetInteractable(lock.unlocked);
    }
    WriteInfoWords();
}

void PlaceMobileButtons::WriteInfoWords() {
    const std::string info = Localization::CaptionText(Caption::Info);
    for (int i = 0; i < 16; ++i)
        if (engine::Label* label = At(shopInfoText, i))
            label->SetText(shopInfoShown[i] == InfoShown::Info ? info : "????");
    const auto locks = CursorLocks();
    const std::string chest = Localization::CaptionText(Caption::Chest);
    for (int i = 0; i < 18; ++i) {
        engine::Label* label = At(cursorInfoText, i);
        if (!label || cursorInfoShown[i] == InfoShown::Marks) continue;
        label->SetText(cursorInfoShown[i] == InfoShown::Info ? info
                                                             : chest + "\n" + std::to_string(locks[i].chest));
    }
}
