// prestige/SkillTree_phase.cpp — the prestige phase: the confirmation, the skill-tree screen, the
// exit screen's start items, and the run reset when the player leaves.
//
// [handlers] the view-only pair, the confirmation pop-up, the start and end of a phase
// [picks]    the exit screen's 14 start-item picks and their undo
// [reset]    the three strokes of the run reset
// [timers]   the four timed sequences of a phase
#include <array>
#include <string>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/LateItem.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareDropsCollected.h"

// clang-format off
static const scene::HandlerTable kPhaseHandlers{
    BRINDLE_HANDLER(SkillTree, ViewPrestigeScreen), BRINDLE_HANDLER(SkillTree, ExitPrestigeOnlyViewing),
    BRINDLE_HANDLER(SkillTree, ClickOnPrestigeChest), BRINDLE_HANDLER(SkillTree, ExitPrestigePopUp),
    BRINDLE_HANDLER(SkillTree, ClickOkOnPrestige), BRINDLE_HANDLER(SkillTree, openExitScreen),
    BRINDLE_HANDLER(SkillTree, stayInSkillTree), BRINDLE_HANDLER(SkillTree, ChooseLockPick),
    BRINDLE_HANDLER(SkillTree, ChooseHammer), BRINDLE_HANDLER(SkillTree, ChooseKey),
    BRINDLE_HANDLER(SkillTree, ChooseGoldenTouch), BRINDLE_HANDLER(SkillTree, ChooseTreasureBag),
    BRINDLE_HANDLER(SkillTree, ChooseXPPotion), BRINDLE_HANDLER(SkillTree, ChooseDamagePotion),
    BRINDLE_HANDLER(SkillTree, ChooselootPotion), BRINDLE_HANDLER(SkillTree, ChooseScroll),
    BRINDLE_HANDLER(SkillTree, ChooseGauntlet), BRINDLE_HANDLER(SkillTree, ChooseElixir),
    BRINDLE_HANDLER(SkillTree, ChooseRelic), BRINDLE_HANDLER(SkillTree, ChooseTreasurePotion),
    BRINDLE_HANDLER(SkillTree, ChooseKnife), BRINDLE_HANDLER(SkillTree, chooseSomethingElse),
    BRINDLE_HANDLER(SkillTree, ExitSkillTree)};
// clang-format on

namespace {

// Gives null for an index outside the list, so a scene list with fewer entries than the 14 start
// items is not read past its end.
engine::Object* At(const std::vector<engine::Object*>& list, int k) {
    return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : nullptr;
}

// The 14 start items in the exit screen's order: the flag that offers each and the count a pick
// raises.
struct StartItem {
    // Both members point at the live static values, so one table serves offering, picking and
    // clearing: a write through count changes the item count itself.
    int* boughtFirstTime;
    int* count;
};
using SU = SpecialUpgradesButtons;
using UC = UseConsumable;
// The row number is the item's identity. The Choose handlers pass it to Pick, and the same index
// selects the entry in startWithLocks, startWithIcons, pickShades and itemsCountText, so moving a
// row without the handlers and those lists would hand out or show a different item.
const std::array<StartItem, 14> kStartItems{{
    {&SU::lockPickBoughtFirstTime, &UC::lockPickCount},
    {&SU::hammerBoughtFirstTime, &UC::hammerCount},
    {&SU::lootPotionBoughtFirstTime, &UC::lootPotionCount},
    {&SU::damagePotionBoughtFirstTime, &UC::damagePotioncount},
    {&SU::XPPotionBoughtFirstTime, &UC::XPPotionCount},
    {&SU::goldenTouchBoughtFirstTime, &UC::goldenTouchCount},
    {&SU::keyBoughtFirstTime, &UC::KeysCount},
    {&SU::treasureBagBoughtFirstTime, &UC::treasureBagCount},
    {&SU::scrollBoughtFirstTime, &UC::scrollCount},
    {&SU::gauntletBoughtFirstTime, &UC::gauntletCount},
    {&SU::elixirBoughtFirstTime, &UC::elixirCount},
    {&SU::relicBoughtFirstTime, &UC::relicCount},
    {&UpdateGame::treasurePotionBoughtFirstTime, &UpdateGame::treasurePotionCount},
    {&UpdateGame::knifeBoughtFirstTime, &UpdateGame::knifeCount},
}};

// The chests bought in a run, 2 to 27.
using UL = UnlockChests;
// Pointers to the bought flags, so StartNewPrestige can lock these chests again in one loop. Chest
// 1 has no entry and is left alone by that loop.
const std::array<int*, 26> kBoughtChests{
    &UL::boughtChest2,  &UL::boughtChest3,  &UL::boughtChest4,  &UL::boughtChest5,  &UL::boughtChest6,
    &UL::boughtChest7,  &UL::boughtChest8,  &UL::boughtChest9,  &UL::boughtChest10, &UL::boughtChest11,
    &UL::boughtChest12, &UL::boughtChest13, &UL::boughtChest14, &UL::boughtChest15, &UL::boughtChest16,
    &UL::boughtChest17, &UL::boughtChest18, &UL::boughtChest19, &UL::boughtChest20, &UL::boughtChest21,
    &UL::boughtChest22, &UL::boughtChest23, &UL::boughtChest24, &UL::boughtChest25, &UL::boughtChest26,
    &UL::boughtChest27};

}  // namespace

// The allowance the start-with-item nodes give; the highest bought wins, all four give 5.
int SkillTree::StartItemAllowance() const {
    // The tests run from the lowest node to the highest and each overwrites the last, so their
    // order decides the result. Picks already made are then taken off: with node 3 as the highest
    // and one item chosen, the result is 3 - 1 = 2. With none of the four bought, the current
    // startWithItemCount comes back unchanged.
    int count = 0;
    if (startWithItem1Bought == 1) count = 1;
    if (startWithItem2Bought == 1) count = 2;
    if (startWithItem3Bought == 1) count = 3;
    if (startWithItem4Bought == 1) count = 5;
    return count == 0 ? startWithItemCount : count - itemsChosen;
}

// A clip is played only while audioMuted is 1, whatever the name suggests; with any other value
// the call returns silently.
void SkillTree::Play(const char* clip) {
    if (AudioManager::audioMuted != 1) return;
    if (auto* audio = scene().FindComponent<AudioManager>(true)) audio->Play(clip);
}

// [handlers]

void SkillTree::ViewPrestigeScreen() {
    // Opens the tree for looking, without starting a phase: nothing is counted, reset or scheduled
    // here, and the view-only exit button replaces the one that leads to the exit screen.
    Play("UIClick3");
    Show(onlyViewingPrestigeScreen, true);
    UIelementsClick::hideCursors = true;
    Show(exitPrestigeScreenButton, false);
    Show(exitPrestigeScreenButtonOnlyView, true);
    if (prestigeScreenAnim) {
        prestigeScreenAnim->SetActive(true);
        // No opening clip is played on this path, so scale and position are set directly to their
        // full-size, centred values.
        prestigeScreenAnim->transform().SetLocalScale({1, 1, 1});
        prestigeScreenAnim->transform().SetLocalPosition({0, 0, 0});
    }
    // Stays false while viewing; ClickOkOnPrestige is where it becomes true.
    isInSkillTree = false;
    CheckPriceTextColor();
    if (PlaceMobileButtons::isMobile && sliderContent)
        sliderContent->transform().SetLocalPosition({-786, 0, 0});
}

// Counterpart of ViewPrestigeScreen. The screen is hidden at once, with no closing clip and no run
// reset, so the current run carries on.
void SkillTree::ExitPrestigeOnlyViewing() {
    Play("UIClick3");
    Show(onlyViewingPrestigeScreen, false);
    UIelementsClick::hideCursors = false;
    Show(prestigeScreenAnim, false);
    isInSkillTree = false;
}

// Works as a toggle. The backdrop is switched on before the state of the pop-up is known, which is
// why the closing branch has to switch it off again.
void SkillTree::ClickOnPrestigeChest() {
    Show(dark, true);
    Play("UIClick3");
    if (prestigeChestPopUp && prestigeChestPopUp->activeSelf()) {
        // A second press closes the pop-up and its backdrop, so nothing is left to close.
        prestigeChestPopUp->SetActive(false);
        Show(dark, false);
        return;
    }
    Show(prestigeChestPopUp, true);
    CheckPriceTextColor();
}

// The settings' block says the game cannot save, for the whole phase, and the save button is
// switched with it.
void SkillTree::ShowSaveBlock(bool up) {
    // Raised by ClickOkOnPrestige and lowered by ExitSkillTree. The interactable state is the
    // inverse of the block, so both must change together.
    Show(blockSaveButton, up);
    if (saveButton) saveButton->SetInteractable(!up);
}

// Declines the prestige. No phase state has been touched at this point, so hiding the pop-up and
// its backdrop is enough.
void SkillTree::ExitPrestigePopUp() {
    Show(dark, false);
    Show(prestigeChestPopUp, false);
    Play("UIClick3");
}

// Starts the phase. The run's values are not reset here: prestigeChestWait does a first part after
// 0.333 s, and StartNewPrestige does the rest when the player leaves.
void SkillTree::ClickOkOnPrestige() {
    Show(dark, false);
    ShowSaveBlock(true);
    UIelementsClick::hideCursors = true;
    Play("UIClick3");
    // Not the same flag as isInSkillTree. This one outlasts the exit and is lowered by wait(), 1.2
    // s after leaving, while isInSkillTree drops as soon as ExitSkillTree runs.
    isInsideskillTree = true;
    isPrestiged = true;
    startWithItemCount = StartItemAllowance();
    // Saved before the key's animation starts below, because ExitSkillTree moves the key back to
    // this position.
    if (keyAnim) originalPosition = keyAnim->transform().position();
    Stats::prestigedTimesCount += 1;
    // The ending run's items are cleared once, before the first pick can raise a count.
    startItemsClearPending = true;
    // After 1.5 s this sequence clears the old items, if a pick or an exit has not done so
    // already, and lowers the two chest reset flags raised below.
    StartSequence(setItems());
    Show(prestigeChestPopUp, false);
    if (keyAnim) {
        keyAnim->SetActive(true);
        if (auto* animation = keyAnim->GetComponent<engine::Animation>()) animation->Play();
    }
    isInSkillTree = true;
    SaveAndLoad::resetMiniChests = true;
    SaveAndLoad::resetMimicChest = true;
    Show(exitPrestigeScreenButton, true);
    Show(exitPrestigeScreenButtonOnlyView, false);
    StartSequence(prestigeChestWait());
    CheckPriceTextColor();
}

// Closes the exit screen and nothing else: itemsChosen, the remaining allowance and the raised
// counts are kept, so picks made so far still stand when it is opened again.
void SkillTree::stayInSkillTree() {
    Show(exitScreen, false);
    Play("UIClick3");
}

void SkillTree::ExitSkillTree() {
    // Leaving within 1.5 s without a pick still leaves the ending run's items behind.
    ClearPendingStartItems();
    ShowSaveBlock(false);
    UIelementsClick::hideCursors = false;
    Play("PrestigeAnimSound");
    Show(maxMiniChestText, false);
    isPrestiged = false;
    // Must be zero before the next phase, since StartItemAllowance subtracts it. Three picks left
    // over would turn an allowance of 3 into 0. The item counts themselves are not touched, so the
    // picks go with the player into the new run.
    itemsChosen = 0;
    Show(exitScreen, false);
    // Undoes the movement of the key's animation, using the position stored when the phase was
    // confirmed.
    if (keyAnim) keyAnim->transform().SetPosition(originalPosition);
    isInSkillTree = false;

    if (findTheChestAndKeyText) {
        findTheChestAndKeyText->SetText(Localization::FindThePrestigeKeyandChest);
        findTheChestAndKeyText->SetColor({1, 0, 0, 1});
    }
    Show(prestigeButtonRed, true);
    Show(prestigeButtonGreen, false);
    Show(prestigeKeyFoundd, false);
    Show(prestigeKeyNotFound, true);
    Show(prestigeChestFoundd, false);
    Show(prestigeChestNotFound, true);
    // The texts and icons above show the not-found state; these two values must agree with them,
    // so that the chest and key have to be found again.
    SpawnRewards::prestigeChestFound = 0;
    SpawnRewards::prestigeKeyFound = 0;

    if (prestigeScreenAnim)
        if (auto* animation = prestigeScreenAnim->GetComponent<engine::Animation>())
            animation->Play("skillTreeAnimBack");
    // Hides the screen 0.6 s later, which gives the closing clip started above time to be seen.
    StartSequence(animBack());
    Show(prestigeChestOpen, false);

    if (PlaceMobileButtons::isMobile) {
        if (sliderContent) sliderContent->transform().SetLocalPosition({-786, 0, 0});
        if (mobileScript) mobileScript->OpenJustChests();
        for (engine::Object* bar : {itemsBar, cursorBar, shopBar, prestigeBar, treasureBar}) Show(bar, false);
    } else {
        for (engine::Object* bar : {itemsBar, cursorBar, shopBar, treasureBar}) Show(bar, true);
        Show(prestigeBar, false);
    }
    for (engine::Scrollbar* scroll : {shopScroll, cursorsScroll, itemsScroll, treasuresScroll})
        if (scroll) scroll->SetValue(1);

    // The main part of the reset runs here, after the phase is over, so the exit screen could
    // still read which items were bought in the ending run.
    StartNewPrestige();
    SpecialUpgradesButtons::ClearMarkerGuards();
    for (engine::Object* count : itemsCountText) Show(count, false);
    Show(choseItemsPupUp, false);
    SpawnRewards::gemOnScreenCount = 0;
    if (mobileScript) mobileScript->ResetShopInfoBtn();
}

// [picks]

void SkillTree::openExitScreen() {
    Show(exitScreen, true);
    if (chooseItemText) chooseItemText->SetText(Localization::choseItemToStartWith);
    // Without the first start-item node there is nothing to choose, so the general lock is shown
    // and the item icons are hidden.
    if (startWithItem1Bought != 1) {
        Show(startWithLocked, true);
        for (engine::Object* icon : startWithIcons) Show(icon, false);
    } else {
        Show(startWithLocked, false);
        // Only the items bought in the run now ending are offered; an entry opened in an earlier
        // phase locks again.
        for (int k = 0; k < 14; ++k) {
            // The flag must be exactly 1, the same test Pick makes, so an item shown as offered is
            // also one that Pick accepts while allowance remains.
            const bool offered = *kStartItems[static_cast<size_t>(k)].boughtFirstTime == 1;
            Show(At(startWithLocks, k), !offered);
            Show(At(startWithIcons, k), offered);
        }
    }
    // Later lines overwrite earlier ones, in the same order as StartItemAllowance, so owning all
    // four nodes ends with the text for 5. The text follows the nodes owned, not the picks
    // remaining.
    if (chooseItemText) {
        if (startWithItem2Bought == 1) chooseItemText->SetText(Localization::chooseItemsToStartWith2);
        if (startWithItem3Bought == 1) chooseItemText->SetText(Localization::chooseItemsToStartWith3);
        if (startWithItem4Bought == 1) chooseItemText->SetText(Localization::chooseItemsToStartWith5);
    }
}

// Takes one unit of allowance and gives one of item k. The item may be picked again while
// allowance remains, each time raising its count by one.
void SkillTree::Pick(int k) {
    if (k < 0 || k >= static_cast<int>(kStartItems.size())) return;
    // A pick beyond the allowance, or of an item not bought in this run, changes nothing.
    if (startWithItemCount <= 0 || *kStartItems[static_cast<size_t>(k)].boughtFirstTime != 1) return;
    // Has to come before the count is raised. If the 1.5 s timer has not fired yet, the old counts
    // are cleared here and the flag is dropped; otherwise the timer would later wipe this pick
    // too.
    ClearPendingStartItems();
    Show(At(pickShades, k), false);
    *kStartItems[static_cast<size_t>(k)].count += 1;
    itemsChosen += 1;
    // The number shown is the running total of picks, so the second pick of a phase writes 2 next
    // to its item.
    if (engine::Object* text = At(itemsCountText, k)) {
        text->SetActive(true);
        if (auto* label = text->GetComponentInChildren<engine::Label>(true))
            label->SetText(engine::FormatNumber(itemsChosen));
    }
    // Falls by one for each rise of itemsChosen, which keeps the two in step with
    // StartItemAllowance: with an allowance of 5, two picks leave 3 here, and 5 - 2 is 3 as well.
    startWithItemCount -= 1;
    isItemCountTotal();
}

// Each of the 14 handlers takes no argument and passes its fixed row in kStartItems; all checks
// and bookkeeping are in Pick.
void SkillTree::ChooseLockPick() {
    Pick(0);
}
void SkillTree::ChooseHammer() {
    Pick(1);
}
void SkillTree::ChooselootPotion() {
    Pick(2);
}
void SkillTree::ChooseDamagePotion() {
    Pick(3);
}
void SkillTree::ChooseXPPotion() {
    Pick(4);
}
void SkillTree::ChooseGoldenTouch() {
    Pick(5);
}
void SkillTree::ChooseKey() {
    Pick(6);
}
void SkillTree::ChooseTreasureBag() {
    Pick(7);
}
void SkillTree::ChooseScroll() {
    Pick(8);
}
void SkillTree::ChooseGauntlet() {
    Pick(9);
}
void SkillTree::ChooseElixir() {
    Pick(10);
}
void SkillTree::ChooseRelic() {
    Pick(11);
}
// Rows 12 and 13 keep their flags and counts in UpdateGame, but go through the same Pick.
void SkillTree::ChooseTreasurePotion() {
    Pick(12);
}
void SkillTree::ChooseKnife() {
    Pick(13);
}

// Called after each accepted pick. The pop-up appears on the pick that uses up the allowance, and
// from there chooseSomethingElse can undo the choice.
void SkillTree::isItemCountTotal() {
    if (startWithItemCount == 0) Show(choseItemsPupUp, true);
}

void SkillTree::chooseSomethingElse() {
    // Must precede the call to StartItemAllowance below. With an allowance of 2 and both picks
    // made, a stale value would give 2 - 2 = 0 and Pick would refuse everything.
    itemsChosen = 0;
    Show(choseItemsPupUp, false);
    startWithItemCount = StartItemAllowance();
    for (engine::Object* count : itemsCountText) Show(count, false);
    // Undoes the picks by zeroing the 14 counts. Nothing else is lost, because the ending run's
    // items were already cleared before the first pick.
    ClearStartItems();
    startItemsClearPending = false;
    for (engine::Object* shade : pickShades) Show(shade, true);
}

// [reset]

void SkillTree::ClearStartItems() {
    // Zeroes the counts but leaves the boughtFirstTime flags, so the same items are still offered
    // after an undo.
    for (const StartItem& item : kStartItems) *item.count = 0;
}

// Called by the 1.5 s timer, by Pick and by ExitSkillTree. Whichever comes first does the
// clearing; dropping the flag makes the later calls do nothing, which protects counts raised by
// picks in between.
void SkillTree::ClearPendingStartItems() {
    if (!startItemsClearPending) return;
    startItemsClearPending = false;
    ClearStartItems();
}

// First stroke of the reset, run twice per phase: by prestigeChestWait shortly after confirmation,
// and again at the start of StartNewPrestige. It assigns fixed starting values and adds nothing
// up, so repeating it is harmless.
void SkillTree::StartNewPrestigeClick() {
    ClickPower::activeUpgradeLevel = 0;
    ClickPower::passiveUpgradeLevel = 0;
    ClickPower::critChance = 0;
    ClickPower::critDamage = 0;
    ClickPower::activeDamageMultiplier = 0;
    ClickPower::passiveDamageMultiplier = 0;
    HealthBar::newPassiveDamage = 0;
    ClickPower::newActiveDamage = 1;
    ClickPower::newActiveDamagePrice = 5;
    ClickPower::newPassiveDamagePrice = 10;
    // Stays raised until wait() lowers it, 1.2 s after the player has left.
    pressedPrestige = true;
    isInsideskillTree = true;
    ClickPower::resetClickDamage = true;
}

// Second stroke, run on leaving. It must not call ClearStartItems: by now the counts hold the
// player's picks for the new run.
void SkillTree::StartNewPrestige() {
    StartNewPrestigeClick();
    // Held for 1.2 s, then lowered by wait().
    setSoulGemInactive = true;
    UpdateGame::totalGoldHigher = 0;
    HealthBar::newPassiveDamage = 0;
    for (int* bought : kBoughtChests) *bought = 0;
    UnlockChests::timesPurchasedChests = 0;
    // The catalogue holds pointers to each gem's live count and first-found flag, so a kind added
    // there is reset here without further work.
    for (const GemKind& gem : gems::kCatalogue) {
        *gem.count = 0;
        *gem.firstFound = 0;
    }
    ClickPower::clickPower = 1;
    ClickPower::activeClickPowerPrice = 5;
    // Levels 1, unequipped, gem prices 1, the base stats the cursor nodes give (or the request
    // for the new-game ones), the change flags and the stat slots.
    ClickPower::StartNewPrestigeCursors();
    // These assignments come after StartNewPrestigeCursors, so the fields start at the values
    // given here whatever that call left in them.
    ClickPower::activeUpgradeLevel = 0;
    ClickPower::passiveUpgradeLevel = 0;
    ClickPower::passiveClickPowerPrice = 10;
    ClickPower::critChance = ClickPower::critDamage = 0;
    ClickPower::activeDamageMultiplier = ClickPower::passiveDamageMultiplier = 0;

    UC::scrollActiveDamageBuff = UC::scrollPassiveDamageBuff = UC::scrollCritChanceBuff = 0;
    UC::scrollCritDamageBuff = UC::scrollGoldBuff = UC::scrollXPBuff = UC::scrollTreasureBuff = 0;
    // The 13 shop items: first-bought flags, prices, levels, base stats and drop chances.
    SpecialUpgradesButtons::StartNewRunAfterPrestige();

    // Back to level 0 with 250 experience needed. The caption and the bar below write 0 and 250 as
    // literals, so a change to these start values has to be made there too.
    PlayerLevel::playerLevel = 0;
    PlayerLevel::experienceNeeded = 250;
    PlayerLevel::experienceGained = 0;
    // The level's caption, next grant and bar follow at once, not at the first level-up.
    if (PlayerLevelText) PlayerLevelText->SetText(Localization::level + "0");
    if (nextSkillPoints)
        nextSkillPoints->SetText(Localization::nextLevelHover + "<color=green>+1<color=white>" +
                                 Localization::skillPointsHover);
    if (LevelSlider) {
        LevelSlider->SetMaxValue(250);
        LevelSlider->SetValue(0);
    }

    // The four late items: start prices, bought flags, levels and timers.
    lateitems::StartNewRunAfterPrestige();

    // The flags that follow are raised without any text being redrawn here; they mark prices,
    // counts and labels as changed after the reset above.
    UnlockChests::currentSellPrice = 1;
    RareDropsCollected::isGemCountUpdated = true;
    RareDropsCollected::setTreasureTextRed = true;
    SpecialUpgradesButtons::changeText = true;
    SpecialUpgradesButtons::specialTextChange = true;
    UC::changeCountText = true;
    ClickPower::cursorsPriceChanged = true;
    pressedPrestige = true;
    // Third stroke: lowers the phase flags after a delay.
    StartSequence(wait());
    CheckPriceTextColor();
}

// [timers]

engine::Sequence SkillTree::prestigeChestWait() {
    // Gives the key's animation, started by ClickOkOnPrestige, a third of a second before the key
    // is hidden and the closed chest is swapped for the open one.
    co_await engine::Wait(0.333f);
    Play("PrestigeAnimSound");
    Show(keyAnim, false);
    Show(prestigeChestFoundd, false);
    Show(prestigeChest, false);
    Show(prestigeChestOpen, true);
    if (prestigeScreenAnim) {
        prestigeScreenAnim->SetActive(true);
        if (auto* animation = prestigeScreenAnim->GetComponent<engine::Animation>())
            animation->Play("skillTreeAnim");
    }
    // The click values are reset already while the tree is being opened; the rest of the run's
    // values wait for the exit.
    StartNewPrestigeClick();
    if (PlaceMobileButtons::isMobile && sliderContent)
        sliderContent->transform().SetLocalPosition({-786, 0, 0});
}

engine::Sequence SkillTree::setItems() {
    // The chest reset flags raised at confirmation stay up for this whole wait and are lowered
    // even when an early pick has already cleared the items.
    co_await engine::Wait(1.5f);
    ClearPendingStartItems();
    SaveAndLoad::resetMiniChests = false;
    SaveAndLoad::resetMimicChest = false;
}

engine::Sequence SkillTree::animBack() {
    // Deactivating the screen at once would cut off skillTreeAnimBack, which plays on this same
    // object.
    co_await engine::Wait(0.6f);
    Show(prestigeScreenAnim, false);
}

engine::Sequence SkillTree::wait() {
    // Keeps the three flags raised for 1.2 s after StartNewPrestige, then ends the prestige state
    // that began at confirmation.
    co_await engine::Wait(1.2f);
    setSoulGemInactive = false;
    pressedPrestige = false;
    isInsideskillTree = false;
}
