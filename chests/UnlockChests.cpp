// chests/UnlockChests.cpp — chest purchases and the unlocks they bring.
// Index: [SECTION] saved state and the unlock rule · purchase · start-up, tint and sell price.
#include "chests/UnlockChests.h"

#include <algorithm>
#include <string>

#include "chests/ChestCatalogue.h"
#include "chests/SelectChests.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

// [SECTION] saved state and the unlock rule

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UnlockChests",
                                             {
#define BRINDLE_SAVED_OWNER_UnlockChests BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                                 BRINDLE_FIELD(UnlockChests, currentSellPrice),
                                             }};

namespace {

// The cursor markers a purchase count reveals: at `count`, cursors `first` to `last`.
struct CursorUnlock {
    int count;
    int first;
    int last;
};
constexpr std::array<CursorUnlock, 16> kChestCursorUnlockTable{{
    {2, 4, 4},
    {4, 5, 6},
    {6, 7, 7},
    {7, 8, 8},
    {9, 9, 9},
    {11, 10, 10},
    {13, 11, 12},
    {15, 13, 13},
    {17, 14, 14},
    {19, 15, 15},
    {22, 16, 16},
    {23, 17, 17},
    {26, 18, 18},
    {30, 19, 19},
    {34, 20, 20},
    {37, 21, 21},
}};

bool SoundOn() {
    return AudioManager::audioMuted == 1;
}

// The phone layout refreshes its cursor info boxes, where it has them.
template <class Layout>
void RefreshCursorInfo(Layout* layout) {
    if constexpr (requires(Layout & l) { l.CheckCursorInfo(); })
        if (layout) layout->CheckCursorInfo();
}

}  // namespace

int* UnlockChests::BoughtFlag(int n) {
    static const std::array<int*, 26> flags{
        &boughtChest2,  &boughtChest3,  &boughtChest4,  &boughtChest5,  &boughtChest6,  &boughtChest7,
        &boughtChest8,  &boughtChest9,  &boughtChest10, &boughtChest11, &boughtChest12, &boughtChest13,
        &boughtChest14, &boughtChest15, &boughtChest16, &boughtChest17, &boughtChest18, &boughtChest19,
        &boughtChest20, &boughtChest21, &boughtChest22, &boughtChest23, &boughtChest24, &boughtChest25,
        &boughtChest26, &boughtChest27};
    if (n < 2 || n > 27) return nullptr;
    return flags[static_cast<std::size_t>(n - 2)];
}

bool UnlockChests::IsUnlocked(int n) {
    if (n <= 1) return true;
    if (n <= 27) return *BoughtFlag(n) == 1;
    return timesPurchasedChests >= n - 1;
}

std::string UnlockChests::PrestigeChanceText() {
    return engine::FormatNumber((timesPurchasedChests + 1) * 0.017);
}

// The saved fields are copied as the save record's table lists them.
// A count outside 0..39 (a damaged or edited file) would unlock chests that do not exist or
// lock the first ones; it is held to the 39 purchases there can be.
void UnlockChests::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UnlockChests, data);
    timesPurchasedChests = std::clamp(timesPurchasedChests, 0, 39);
}
void UnlockChests::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UnlockChests, data);
}

// [SECTION] purchase

// Buys the chest on show, which is always the one after the highest bought chest.
void UnlockChests::PurchaseChests() {
    if (UpdateGame::totalGoldHigher < SelectChests::chestPrice || timesPurchasedChests >= 39) {
        if (SoundOn() && audioManager) audioManager->Play("Error");
        return;
    }
    if (SoundOn() && audioManager) audioManager->Play("ChestPurchaseSound");
    if (chestNameText)
        if (auto* animation = chestNameText->gameObject().GetComponent<engine::Animation>())
            animation->Play();
    timesPurchasedChests += 1;
    const int c = timesPurchasedChests;
    if (int* flag = BoughtFlag(c + 1)) *flag = 1;
    if (c <= 38) Show(arrowNextChest[c], true);
    if (chestNameText) chestNameText->SetText(*Chest(c + 1).unlockedMessage);
    ShowCursorMarkers(c, true);
    StartSequence(waitPrice());
    SelectChests::currentMiniChestGoldValue =
        (SelectChests::randomMinGold + SelectChests::randomMaxGold) * 0.5;
    const std::string v = PrestigeChanceText();
    if (prestigeKeyDropChance)
        prestigeKeyDropChance->SetText(Localization::prestigeKeyChance1 + v +
                                       Localization::prestigeKeyChance2);
    if (prestigeChestDropChance)
        prestigeChestDropChance->SetText(Localization::prestieChestKey1 + v + Localization::prestieChestKey2);
    SelectChests::chestNotUnlocked = false;
    UpdateGame::totalGoldHigher -= SelectChests::chestPrice;
    Show(lockedChest, false);
    SelectChests::notUnlockedChest = false;
    ChangeColor();
    RefreshCursorInfo(mobileScript);
}

// The markers of the rows reached: only the row of exactly `count` on a purchase, every row up
// to it at start-up.
void UnlockChests::ShowCursorMarkers(int count, bool purchase) {
    bool shown = false;
    for (const CursorUnlock& row : kChestCursorUnlockTable) {
        if (purchase ? row.count != count : row.count > count) continue;
        for (int cursor = row.first; cursor <= row.last; ++cursor) Show(unlockedCursor[cursor - 1], true);
        shown = true;
    }
    if (purchase && shown && !(cursorsBar && cursorsBar->activeInHierarchy()))
        Show(cursorExlemationmark, true);
}

void UnlockChests::ResetUnlockedCursors() {
    for (int cursor = 4; cursor <= 21; ++cursor) Show(unlockedCursor[cursor - 1], false);
}

// [SECTION] start-up, tint and sell price

void UnlockChests::Start() {
    // The cursor panel's markers and badge, where the panel has them.
    for (int cursor = 4; cursor <= 21; ++cursor)
        if (!unlockedCursor[cursor - 1])
            unlockedCursor[cursor - 1] =
                scene().FindIncludingInactive("unlockedCursor" + std::to_string(cursor));
    if (!cursorsBar) cursorsBar = scene().FindIncludingInactive("cursorsBar");
    if (!cursorExlemationmark) cursorExlemationmark = scene().FindIncludingInactive("cursorExlemationmark");
    // The phone layout component, where the layout has one.
    if (!mobileScript) mobileScript = scene().FindComponent<PlaceMobileButtons>(true);
    Invoke("wait", 0.32f, [this] { wait(); });
}

void UnlockChests::wait() {
    if (engine::Storage::Exists(engine::Storage::PathInDataFolder("/player.saveChests")) &&
        !SaveAndLoad::onlyLoadNewSave) {
        // A file that cannot be read leaves the loaded values; the rest of the start-up runs.
        if (const auto older = SaveSystem::LoadChests()) {
            if (auto count = older->Get<int>("timesPurchasedChests"))
                timesPurchasedChests = std::clamp(*count, 0, 39);
            for (int n = 2; n <= 27; ++n)
                if (auto bought = older->Get<int>("purchasedChest" + std::to_string(n)))
                    *BoughtFlag(n) = *bought;
        }
    }
    Show(cursorExlemationmark, false);
    ShowCursorMarkers(timesPurchasedChests, false);
    ChangeColor();
    StartSequence(waitPrice2());
}

void UnlockChests::ChangeColor() {
    const auto color = engine::ParseHtmlColor(newHexValue);
    for (int n = 2; n <= 40; ++n)
        if (IsUnlocked(n) && chests[n - 1]) chests[n - 1]->SetColor(color.value_or(engine::Color::White()));
}

void UnlockChests::Update() {
    if (textPrice)
        textPrice->SetColor(UpdateGame::totalGoldHigher < SelectChests::chestPrice ? engine::Color::Red()
                                                                                   : engine::Color::Green());
}

void UnlockChests::SetSellPrice() {
    const float permanentGoldFactor = SkillTree::skillTreeGold + 1.0f + RareTreasures::runeGold +
                                      RareTreasures::cookieGold + RareTreasures::backPackGold +
                                      UseConsumable::scrollGoldBuff + UseConsumable::relicPermaGoldBuff;
    currentSellPrice = SelectChests::randomMaxGold * static_cast<double>(permanentGoldFactor);
}

engine::Sequence UnlockChests::waitPrice() {
    co_await engine::Wait(0.35f);
    SetSellPrice();
}

engine::Sequence UnlockChests::waitPrice2() {
    co_await engine::Wait(1.25f);
    SetSellPrice();
}
