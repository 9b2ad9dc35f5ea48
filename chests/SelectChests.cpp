// chests/SelectChests.cpp — the chest selector.
// Index: [SECTION] fields · showing a chest · moves · start-up and per-frame · view clear, tint,
// language refresh and reset.
#include "chests/SelectChests.h"

#include <stdexcept>
#include <string>

#include "chests/ChestCatalogue.h"
#include "chests/ToolTipChests.h"
#include "chests/UnlockChests.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

// [SECTION] fields

#define CHEST_FLAGS(n)                                                         \
    engine::MakeField("chest" #n "Active", &SelectChests::chestActive[n - 1]), \
        engine::MakeField("chest" #n "Wait", &SelectChests::chestWait[n - 1]),
// Covers chests 2 to 40 because chest 1 uses neither copy: its name goes straight to the label and
// it has no price to buy. The names are one-based and the arrays zero-based, so "chest2Price" is
// chestPriceCopy[0 + 1].
#define CHEST_COPIES(n)                                                          \
    engine::MakeField("chest" #n "Price", &SelectChests::chestPriceCopy[n - 1]), \
        engine::MakeField("chest" #n "Name", &SelectChests::chestNames[n - 1]),

// Moves the game from one chest to its neighbour and fills the on-screen info and shared gold,
// health and chance values from the chest catalogue. MoveNext and MoveBack do the work: both clear
// the view through SetEverythingElseFalse, then show the target, and some of the info follows
// after a short delay. The arrows, the start-up sequence, the auto-purchase in Update and the
// reset all go through these two. Shared state is mostly static and indexed by chest number minus
// 1, with chestActive marking the chest on show. Start must have recorded the presets and the
// delay before the first move.
static const engine::FieldTable kFields{
    "SelectChests",
    {BRINDLE_FIELD(SelectChests, notUnlockedChest), BRINDLE_FIELD(SelectChests, chestNotUnlocked),
     BRINDLE_FIELD(SelectChests, ChestHealth), BRINDLE_FIELD(SelectChests, chestPrice),
     BRINDLE_FIELD(SelectChests, randomMinGold), BRINDLE_FIELD(SelectChests, randomMaxGold),
     BRINDLE_FIELD(SelectChests, averageChestGoldSpawn),
     BRINDLE_FIELD(SelectChests, currentMiniChestGoldValue),
     BRINDLE_FIELD(SelectChests, reinforcedChestChance), BRINDLE_FIELD(SelectChests, changesChest),
     BRINDLE_FIELD(SelectChests, checkOverlap), BRINDLE_FIELD(SelectChests, returnText),
     BRINDLE_FIELD(SelectChests, changedColor), BRINDLE_FIELD(SelectChests, isAutoPurchaseOn),
     BRINDLE_CHESTS_1_TO_40(CHEST_FLAGS) BRINDLE_CHESTS_2_TO_40(CHEST_COPIES)}};

#undef CHEST_FLAGS
#undef CHEST_COPIES

// Forward handlers stop at chest 39 and backward ones begin at chest 2, which keeps the moves
// inside 1 to 40; neither move checks its argument.
#define NEXT_HANDLER(n) BRINDLE_HANDLER(SelectChests, clickArrowNextChest##n),
#define BACK_HANDLER(n) BRINDLE_HANDLER(SelectChests, clickArrowBackChest##n),
static const scene::HandlerTable kHandlers{BRINDLE_CHESTS_1_TO_39(NEXT_HANDLER)
                                               BRINDLE_CHESTS_2_TO_40(BACK_HANDLER)
                                                   BRINDLE_HANDLER(SelectChests, autoChestPurchase),
                                           BRINDLE_HANDLER(SelectChests, AutoChest),
                                           BRINDLE_HANDLER(SelectChests, turnOffAutoPurchase),
                                           BRINDLE_HANDLER(SelectChests, ResetButton),
                                           BRINDLE_HANDLER(UnlockChests, PurchaseChests),
                                           BRINDLE_HANDLER(UnlockChests, ResetUnlockedCursors),
                                           BRINDLE_HANDLER(ToolTipChests, OpenChestTooltip),
                                           BRINDLE_HANDLER(ToolTipChests, CloseChestTooltip)};
#undef NEXT_HANDLER
#undef BACK_HANDLER

namespace {

// The gem inventory's counts in gem-kind order (1 Quartz … 34 Solunium Shard).
const std::array<int*, 34> kGemCounts{
    &RareDropsCollected::quartzCount,
    &RareDropsCollected::amethystCount,
    &RareDropsCollected::yellowTopazCount,
    &RareDropsCollected::albiteCount,
    &RareDropsCollected::redGarnetCount,
    &RareDropsCollected::aquamarineCount,
    &RareDropsCollected::yellowSapphireCount,
    &RareDropsCollected::pinkTourmalineCount,
    &RareDropsCollected::AdventurineCount,
    &RareDropsCollected::RedGemCount,
    &RareDropsCollected::diamondCount,
    &RareDropsCollected::grandidieriteCount,
    &RareDropsCollected::violetCrystalCount,
    &RareDropsCollected::akoyaPearlCount,
    &RareDropsCollected::purpleRupeeCount,
    &RareDropsCollected::emeraldCount,
    &RareDropsCollected::greenDiamondCount,
    &RareDropsCollected::fireOpalCount,
    &RareDropsCollected::gemSilicaCount,
    &RareDropsCollected::pinkPlostCount,
    &RareDropsCollected::goldeSeaPearlCount,
    &RareDropsCollected::kyaniteCount,
    &RareDropsCollected::blackOpalCount,
    &RareDropsCollected::painiteCount,
    &RareDropsCollected::TanzaniteCount,
    &RareDropsCollected::astraliumCount,
    &RareDropsCollected::elysiumPrismCount,
    &RareDropsCollected::aetherfireOpalCount,
    &RareDropsCollected::eldritchStarstoneCount,
    &RareDropsCollected::chronolithShardCount,
    &RareDropsCollected::sideriumEssenceCount,
    &RareDropsCollected::quasariteCount,
    &RareDropsCollected::radiantNovaStoneCount,
    &RareDropsCollected::soluniumShardCount,
};

// A scene object a move needs and does not find; the move stops there.
struct MissingPart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a missing object into an exception that the move catches and logs. Nothing is rolled back:
// whatever the move changed before the throw stays changed. Parts that are merely decorative go
// through null-tolerant helpers such as Write instead.
engine::Object& Need(engine::Object* object, const std::string& what) {
    if (!object) throw MissingPart(what);
    return *object;
}

// A label that is not assigned is skipped, so missing text never stops a move.
void Write(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Builds the names used for timers and for missing-object messages, such as "waitChests7" from
// "waitChests" and 7.
std::string Numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

}  // namespace

// [SECTION] showing a chest

void SelectChests::SetChestInfo(int n) {
    // Beyond writing labels, showing a chest sets the values the rest of the game works with: gold
    // range, experience, average gold and reinforced chance. It is safe to repeat for the same
    // chest, and the moves and the language refresh do so.
    const ChestDefinition& row = Chest(n);
    Write(chestNumberName, Localization::chestNumber + std::to_string(n) + Localization::chestNO);
    if (engine::Object* picture = chests[n - 1]) {
        // Many chests share a few placements, so the catalogue row names a preset that Start
        // copied from the scene, not a position of its own.
        picture->transform().SetLocalPosition(positionPresets[static_cast<int>(row.position)]);
        picture->transform().SetLocalScale(scalePresets[static_cast<int>(row.scale)]);
    }
    if (n == 1) {
        if (chests[0])
            if (auto* animation = chests[0]->GetComponent<engine::Animation>())
                animation->Rewind("FirstChestOpen");
        // Chest 1 gets its health here because MoveBack skips ChestPrice for it. Each repeat of
        // this method for chest 1 therefore puts ChestHealth back to 20.
        ChestHealth = 20;
        Write(chestName, Localization::WoodenChest);
    } else {
        // The name is read through a pointer each time, so the copy and the label pick up the text
        // as it stands now, which is what CheckChestText relies on.
        chestNames[n - 1] = *row.name;
        Write(chestName, chestNames[n - 1]);
    }
    randomMaxGold = row.maxCoinValue;
    // A row without a minimum leaves randomMinGold at the value it already had.
    if (row.hasMinCoinValue) randomMinGold = row.minCoinValue;
    PlayerLevel::xpChestDrop = row.xpPerOpening;
    // Highest coin value times average coin count: a maximum of 10 with an average of 4 coins
    // gives 40.
    averageChestGoldSpawn = randomMaxGold * row.averageCoinCount;
    // The three chances are added in the same unit, and the label prints the sum followed by a
    // percent sign.
    reinforcedChestChance = (UpdateGame::reinforcedPrestigeChanceIncrease + row.reinforcedChance) +
                            RareTreasures::envelopeReinforcedChance;
    WriteReinforcedChance(reinforcedChestChance);
    Write(chestGoldCoinsText, Localization::GoldCoinsDrop + row.coinCountText);
    Write(chestGoldDropInfo, Localization::goldCoinValue + "<color=yellow>" +
                                 TotalGoldAmount::FormatCoinsDoubleOneLetter(randomMaxGold) +
                                 Localization::gold);
    Write(chestXPDropInfo,
          Localization::XPDrop + "<color=#FFAD00>" + TotalGoldAmount::FormatCoins(PlayerLevel::xpChestDrop));
    // Icons are only switched on here, never off. Coming from a chest with more gem kinds, the
    // extra icons would stay visible unless SetAllGemsInactive ran first, as it does in both
    // moves.
    for (int kind = 1; kind <= row.gemIcons; ++kind) Show(gemIcons[kind - 1], true);
}

// Both moves call this before SetEverythingElseFalse, which writes the price label again from
// chestPrice in the short letter format and would otherwise show the price of the chest being
// left.
void SelectChests::ChestPrice(int n) {
    chestPrice = Chest(n).price;
    ChestHealth = Chest(n).health;
    Write(chestPriceText, engine::FormatNumber(chestPrice));
}

// Ends the waiting state and fills in the info in one callback, so the chest stops waiting in the
// same step that its values are set.
void SelectChests::waitChestsOf(int n) {
    chestWait[n - 1] = false;
    SetChestInfo(n);
}

void SelectChests::WriteReinforcedChance(float chance) {
    Write(reinforcedChestChanceText, Localization::reinforcedChestChance1 + engine::FormatNumber(chance) +
                                         "%<color=white>" + Localization::reinforcedChestChance2);
}

// [SECTION] moves

// Onto the chest after `from`: the price at once, the rest of its info a moment later.
void SelectChests::MoveNext(int from) {
    // Expects 1 to 39. The target may be a chest not yet bought: the player can look one step past
    // the last bought chest, where the locked overlay shows and the next arrow stays hidden.
    const int target = from + 1;
    try {
        ChestPrice(target);
        // The background changes only around chest 3: moving onto chest 2 sets the normal tint and
        // moving onto chest 3 its own. MoveBack restores the normal tint when leaving chest 3 or
        // chest 2.
        if (from == 1) ChangeColor(backgroundImage, normalHexValue);
        if (from == 2) ChangeColor(backgroundImage, chest3HexValue);
        SetAllGemsInactive();
        // Hides every chest picture and arrow and clears all the active flags, so everything that
        // shows the target has to come after it.
        SetEverythingElseFalse();
        Need(chests[target - 1], Numbered("chest", target)).SetActive(true);
        Need(arrowBackChest[target - 1], Numbered("arrowBackChest", target)).SetActive(true);
        const bool unlocked = UnlockChests::IsUnlocked(target);
        if (unlocked) {
            Need(lockedChest, "lockedChest").SetActive(false);
            // Chest 40 is the last, so it has no next arrow to look for; asking Need for one would
            // stop the move.
            if (target < 40)
                Need(arrowNextChest[target - 1], Numbered("arrowNextChest", target)).SetActive(true);
            // Stays true until waitChestsOf clears it after chestWaitSeconds.
            chestWait[target - 1] = true;
            Invoke(Numbered("waitChests", target), chestWaitSeconds,
                   [this, target] { waitChestsOf(target); });
            // Has to run after waitChestsOf, since it copies the randomMaxGold that SetChestInfo
            // writes for the new chest.
            Invoke("CurrentMiniChestGold", chestWaitSeconds, [this] { CurrentMiniChestGold(); });
        } else {
            Need(lockedChest, "lockedChest").SetActive(true);
            if (target < 40)
                Need(arrowNextChest[target - 1], Numbered("arrowNextChest", target)).SetActive(false);
            // A locked chest sets no wait flag and leaves currentMiniChestGoldValue alone, so
            // looking at it does not raise what mini chests pay.
            notUnlockedChest = true;
            Invoke(Numbered("SetChest", target), chestWaitSeconds, [this, target] { SetChestInfo(target); });
        }
        chestActive[from - 1] = false;
        // SetEverythingElseFalse left no chest active, so this makes the target the only one,
        // which MiniChests depends on when it looks for the chest on show.
        chestActive[target - 1] = true;
        Need(chests[from - 1], Numbered("chest", from)).SetActive(false);
        chestNotUnlocked = !unlocked;
    } catch (const MissingPart& missing) {
        engine::LogError("Chest move stopped: scene object missing: " + std::string(missing.what()));
    }
}

// Onto the chest before `from`, which is always bought: everything is shown at once.
void SelectChests::MoveBack(int from) {
    // Expects 2 to 40. Start-up and ResetButton pass 2 simply to land on chest 1, whether or not
    // chest 2 was on show.
    const int target = from - 1;
    try {
        // Chest 1 is not bought, so its price is not loaded, and SetChestInfo supplies its health.
        if (target >= 2) ChestPrice(target);
        if (from == 2 || from == 3) ChangeColor(backgroundImage, normalHexValue);
        Need(lockedChest, "lockedChest").SetActive(false);
        SetAllGemsInactive();
        // Done before SetEverythingElseFalse, which rewrites the reinforced chance label from the
        // field; in this order it already shows the target's chance. In MoveNext the label shows
        // the old chance until the delayed info arrives.
        SetChestInfo(target);
        SetEverythingElseFalse();
        Need(chests[target - 1], Numbered("chest", target)).SetActive(true);
        Need(arrowNextChest[target - 1], Numbered("arrowNextChest", target)).SetActive(true);
        // Chest 1 has nothing before it, so no back arrow is required or shown.
        if (target >= 2) Need(arrowBackChest[target - 1], Numbered("arrowBackChest", target)).SetActive(true);
        notUnlockedChest = false;
        chestActive[target - 1] = true;
        chestActive[from - 1] = false;
        Need(chests[from - 1], Numbered("chest", from)).SetActive(false);
        chestWait[target - 1] = true;
        if (target == 1) {
            // For chest 1, waitChests clears only the flag, so the info refresh needs a timer of
            // its own; for the others waitChestsOf does both.
            Invoke("waitChests", chestWaitSeconds, [this] { waitChests(); });
            Invoke("SetChest1", chestWaitSeconds, [this] { SetChestInfo(1); });
        } else {
            Invoke(Numbered("waitChests", target), chestWaitSeconds,
                   [this, target] { waitChestsOf(target); });
        }
        chestNotUnlocked = false;
    } catch (const MissingPart& missing) {
        engine::LogError("Chest move stopped: scene object missing: " + std::string(missing.what()));
    }
}

void SelectChests::waitChests() {
    chestWait[0] = false;
}

// MoveNext queues this for a bought chest and MoveBack does not, so stepping back to an earlier
// chest leaves the mini chest gold value where it was.
void SelectChests::CurrentMiniChestGold() {
    currentMiniChestGoldValue = randomMaxGold;
}

// [SECTION] start-up and per-frame

void SelectChests::Start() {
    isAutoPurchaseOn = false;
    clickChestOnce = true;
    async = 0;
    arrowSize = 0.7681164f;
    Show(lockedChest, false);
    // StartChest waits 0.35 seconds before it does anything, so the presets and chestWaitSeconds
    // set below are ready when it makes its move.
    StartSequence(StartChest());
    // The source tables hold chest numbers, hence the minus 1. The transforms have to be read now,
    // as laid out in the scene, because SetChestInfo later overwrites them with these very
    // presets.
    for (int i = 0; i < kPresetCount; ++i) {
        if (engine::Object* p = chests[kPositionPresetSource[i] - 1])
            positionPresets[i] = p->transform().localPosition();
        if (engine::Object* s = chests[kScalePresetSource[i] - 1])
            scalePresets[i] = s->transform().localScale();
    }
    chestWaitSeconds = 0.3f;
    chestWait.fill(false);
}

// Once the save is loaded, the selector moves onto the highest bought chest.
engine::Sequence SelectChests::StartChest() {
    co_await engine::Wait(0.35f);
    // Chest 1 is free, so c purchases mean chest c + 1 is the highest bought. With c = 27,
    // MoveNext(27) lands on chest 28; with 39 it lands on chest 40, and the cap keeps larger
    // counts there.
    const int c = UnlockChests::timesPurchasedChests;
    if (c >= 27) {
        MoveNext(c < 39 ? c : 39);
    } else {
        // Below 27 purchases the bought flags decide, searched from the top down. If chest 5 is
        // the highest with its flag at 1, MoveNext(4) lands on it; with none set the selector goes
        // to chest 1.
        int highest = 0;
        for (int n = 27; n >= 2 && highest == 0; --n)
            if (*UnlockChests::BoughtFlag(n) == 1) highest = n;
        if (highest != 0)
            MoveNext(highest - 1);
        else
            MoveBack(2);
    }
    changeColor();
}

void SelectChests::Update() {
    if (isAutoPurchaseOn && clickChestOnce) {
        const int c = UnlockChests::timesPurchasedChests;
        // The next chest to buy is c + 2, whose price sits at index c + 1. With c = 3, the price
        // of chest 5 is at index 4 and MoveNext(4) moves onto chest 5. The limit of 38 purchases
        // keeps the index at 39 or less. Gold must exceed the price; an equal amount does not
        // start a purchase.
        if (c < 39 && UpdateGame::totalGoldHigher > chestPriceCopy[c + 1]) {
            MoveNext(c + 1);
            StartSequence(PurchaseChest());
            // Blocks further attempts in the following frames until PurchaseChest has pressed the
            // control; without it a new move would start each frame while the gold suffices.
            clickChestOnce = false;
        }
    }
    // A requested retint waits until some gem count is exactly 1, or 2 for kinds 26 and up. The
    // request stays raised in the meantime, so the counts are checked again each frame.
    if (changedColor) {
        bool retint = false;
        for (int kind = 1; kind <= 34 && !retint; ++kind) {
            const int count = *kGemCounts[kind - 1];
            retint = count == 1 || (kind >= 26 && count == 2);
        }
        if (retint) {
            changeColor();
            changedColor = false;
        }
    }
    // Keeps a single picture visible when one of the first three chests is on show. The lowest
    // number wins: if chests 1 and 2 are both active, chest 2 is hidden before its own turn comes.
    for (int n = 1; n <= 3; ++n)
        if (chests[n - 1] && chests[n - 1]->activeSelf()) DeactivateAllExcept(chests[n - 1]);
    // The flag is lowered once handled, so the label is rewritten once per change and not each
    // frame.
    if (RareTreasures::chanceChange) {
        CurrentReinforcedChance();
        RareTreasures::chanceChange = false;
    }
}

// Hides every chest picture other than the one on show.
void SelectChests::DeactivateAllExcept(engine::Object* activeChest) {
    for (engine::Object* picture : chests)
        if (picture && picture != activeChest && picture->activeSelf()) picture->SetActive(false);
}

void SelectChests::CurrentReinforcedChance() {
    WriteReinforcedChance(reinforcedChestChance + RareTreasures::envelopeReinforcedChance);
}

// The auto-purchase presses the purchase control a moment after moving onto the next chest.
engine::Sequence SelectChests::PurchaseChest() {
    co_await engine::Wait(0.07f);
    if (purchaseChest) purchaseChest->Invoke();
    // Runs even when no purchase control is assigned, so Update is free to try again.
    clickChestOnce = true;
}

// SetEverythingElseFalse raises returnText and starts this, making the flag a pulse of about a
// tenth of a second.
engine::Sequence SelectChests::waiting() {
    co_await engine::Wait(0.1f);
    returnText = false;
}

// Sets the flag, the icon and the label together. The icon marks the off state and is also what
// autoChestPurchase reads to decide the next state, so changing the flag alone would put the two
// out of step.
void SelectChests::SwitchAutoPurchase(bool on) {
    Show(autoChestPurchaseOffIcon, !on);
    isAutoPurchaseOn = on;
    if (onOffText) {
        onOffText->SetText(on ? Localization::ON : Localization::OFF);
        onOffText->SetColor(on ? engine::Color::Green() : engine::Color::Red());
    }
}

void SelectChests::autoChestPurchase() {
    if (PlaceMobileButtons::isMobile) return;
    // A visible off icon means the switch is off, so it turns on; a hidden or missing icon turns
    // it off. On mobile this toggle does nothing.
    SwitchAutoPurchase(autoChestPurchaseOffIcon && autoChestPurchaseOffIcon->activeSelf());
}

// The argument is inverted: true switches auto-purchase off and false switches it on.
void SelectChests::AutoChest(bool off) {
    PlayClick();
    SwitchAutoPurchase(!off);
}

void SelectChests::turnOffAutoPurchase() {
    SwitchAutoPurchase(false);
}

void SelectChests::PlayClick() {
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
}

// [SECTION] view clear, tint, language refresh and reset

void SelectChests::SetAllGemsInactive() {
    checkOverlap = true;
    for (engine::Object* icon : gemIcons) Show(icon, false);
}

void SelectChests::WritePrestigeChances() {
    // Both labels, for the prestige key and the prestige chest, show the same chance.
    const std::string v = UnlockChests::PrestigeChanceText();
    Write(prestigeKeyDropChance, Localization::prestigeKeyChance1 + v + Localization::prestigeKeyChance2);
    Write(prestigeChestDropChance, Localization::prestieChestKey1 + v + Localization::prestieChestKey2);
}

// What every chest change clears before the moved-to chest is shown.
void SelectChests::SetEverythingElseFalse() {
    // Special chests do not survive a chest change: their flags are cleared together with their
    // views and pop-ups, and the reinforced chest goes the same way further down.
    HealthBar::enchantedGoldenChestIsActive = false;
    HealthBar::bossChestIsActive = false;
    for (engine::Object* view : {enchantedGoldenChest, bossChest, enchantedGoldenChestPopUp, bossChestPopUp})
        Show(view, false);
    returnText = true;
    StartSequence(waiting());
    // Refreshes the prices that the auto-purchase compares with the player's gold.
    for (int n = 2; n <= 40; ++n) chestPriceCopy[n - 1] = Chest(n).price;
    // The click sound belongs to the move itself, so the start-up move and automatic moves play it
    // as well as the arrows.
    PlayClick();
    Write(chestPriceText, TotalGoldAmount::FormatCoinsDoubleOneLetter(chestPrice));
    WritePrestigeChances();
    HealthBar::reinforcedChestActive = false;
    Show(reinforcedChest, false);
    WriteReinforcedChance(reinforcedChestChance);
    changesChest = true;
    for (engine::Object* picture : chests) Show(picture, false);
    for (engine::Object* arrow : arrowNextChest) Show(arrow, false);
    // Hidden arrows are resized too, so whichever one is shown next appears at arrowSize.
    for (auto* arrows : {&arrowNextChest, &arrowBackChest})
        for (engine::Object* arrow : *arrows)
            if (arrow) arrow->transform().SetLocalScale({arrowSize, arrowSize, arrowSize});
    for (engine::Object* arrow : arrowBackChest) Show(arrow, false);
    // Leaves no chest active; the calling move must set its target afterwards.
    chestActive.fill(false);
}

// Owned gem kinds get their light tint.
void SelectChests::changeColor() {
    const engine::Color light = HexToColor(newHexValue);
    for (int kind = 1; kind <= 34; ++kind) {
        if (*kGemCounts[kind - 1] <= 0 || !gemIcons[kind - 1]) continue;
        if (auto* image = gemIcons[kind - 1]->GetComponent<engine::Image>()) image->SetColor(light);
    }
}

void SelectChests::ChangeColor(engine::Image* image, const std::string& hexadecimalColor) {
    if (image) image->SetColor(HexToColor(hexadecimalColor));
}

// A colour text with or without its "#"; one that does not parse leaves opaque white, with an
// error in the log.
engine::Color SelectChests::HexToColor(std::string hexadecimalColor) {
    // One leading "#" is removed and then put back for the parser, so "FFAD00" and "#FFAD00" give
    // the same colour.
    if (!hexadecimalColor.empty() && hexadecimalColor.front() == '#') hexadecimalColor.erase(0, 1);
    if (auto color = engine::ParseHtmlColor("#" + hexadecimalColor)) return *color;
    engine::LogError("Not a colour: " + hexadecimalColor);
    return engine::Color::White();
}

// After a language switch: the shown chest's texts in the new language.
void SelectChests::CheckChestText() {
    // Texts are built when a chest is shown, so showing it again rebuilds them. That also
    // recomputes its gold, experience and chance values, and puts the health of chest 1 back to
    // 20.
    for (int n = 1; n <= 40; ++n)
        if (chestActive[n - 1]) SetChestInfo(n);
    if (onOffText) {
        onOffText->SetText(isAutoPurchaseOn ? Localization::ON : Localization::OFF);
        onOffText->SetColor(isAutoPurchaseOn ? engine::Color::Green() : engine::Color::Red());
    }
}

// A new game or a full reset: chest 1 alone, dark pictures and gem icons.
void SelectChests::ResetButton() {
    Write(chestPriceText, TotalGoldAmount::FormatCoinsDoubleOneLetter(chestPrice));
    changesChest = true;
    for (engine::Object* picture : chests) Show(picture, false);
    for (engine::Object* arrow : arrowNextChest) Show(arrow, false);
    for (engine::Object* arrow : arrowBackChest) Show(arrow, false);
    chestActive.fill(false);
    for (auto* arrows : {&arrowNextChest, &arrowBackChest})
        for (engine::Object* arrow : *arrows)
            if (arrow) arrow->transform().SetLocalScale({arrowSize, arrowSize, arrowSize});
    const engine::Color dark = HexToColor(blackColor);
    for (engine::Object* icon : gemIcons)
        if (icon)
            if (auto* image = icon->GetComponent<engine::Image>()) image->SetColor(dark);
    for (int kind = 1; kind <= 34; ++kind) Show(gemIcons[kind - 1], kind == 1);
    for (int n = 2; n <= 40; ++n)
        if (chests[n - 1])
            if (auto* image = chests[n - 1]->GetComponent<engine::Image>()) image->SetColor(dark);
    // Comes last because everything above leaves all chests and arrows hidden. The move shows
    // chest 1 with its next arrow, marks it active and sets the gem icons from its catalogue row.
    MoveBack(2);
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{
    "SelectChests",
    {BRINDLE_FIELD(SelectChests, chestActive), BRINDLE_FIELD(SelectChests, chestWait),
     BRINDLE_FIELD(SelectChests, chestNames), BRINDLE_FIELD(SelectChests, chestPriceCopy)}};
