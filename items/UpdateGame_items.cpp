// items/UpdateGame_items.cpp — the game-wide component's item part: buying and levelling the late
// items, their link of the unlock chain, the mimic chest's spawn and its countdown.
#include <string>

#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "items/ItemPrices.h"
#include "items/LateItem.h"
#include "items/SpecialUpgradesButtons.h"
#include "loot/ObjectPooling.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "tooltips/HoverSpecialString.h"
#include "treasures/RareDropsCollected.h"

// clang-format off
static const scene::HandlerTable kLateItemHandlers{
    BRINDLE_HANDLER(UpdateGame, PurchaseKnife), BRINDLE_HANDLER(UpdateGame, PurchaseTreasurePotion),
    BRINDLE_HANDLER(UpdateGame, PurchaseMimicChest), BRINDLE_HANDLER(UpdateGame, PurchaseBarrel),
    BRINDLE_HANDLER(UpdateGame, UpgradeKnife), BRINDLE_HANDLER(UpdateGame, UpgradeTreasurePotion),
    BRINDLE_HANDLER(UpdateGame, UpgradeBarrel), BRINDLE_HANDLER(UpdateGame, UpgradeMimicChest)};
// clang-format on

// The late items' scene references, reachable by name.
static const engine::ReferenceTable kLateItemReferences{
    "UpdateGame",
    {BRINDLE_REF(UpdateGame, realBarrel), BRINDLE_REF(UpdateGame, fakfeBarrel),
     BRINDLE_REF(UpdateGame, barrelDrag), BRINDLE_REF(UpdateGame, mimicChestLocked),
     BRINDLE_REF(UpdateGame, scrollLocked), BRINDLE_REF(UpdateGame, gauntletLocked),
     BRINDLE_REF(UpdateGame, knifeLocked), BRINDLE_REF(UpdateGame, barrelLocked),
     BRINDLE_REF(UpdateGame, treasurePotionLocked), BRINDLE_REF(UpdateGame, itemBarTreasurEPotionLocked),
     BRINDLE_REF(UpdateGame, itemBarKnifeLocked), BRINDLE_REF(UpdateGame, maxMimicChest)}};

namespace {

using lateitems::Row;

// The floor itself counts as reached, the mirror of the strict greater-than in Level: at exactly
// the shortest interval this is true and Level buys nothing more.
bool MimicAtShortest() {
    return UpdateGame::mimicChestTimer <= lateitems::kShortestMimicInterval;
}

}  // namespace

// One wait between timed chests. It spawns nothing itself: it raises startMimicChest, and Update
// takes the chest from the pool on a later check.
engine::Sequence UpdateGame::mimicChestCountdown() {
    // False while the wait runs, true once a new countdown may be started. The name reads the
    // other way round.
    isMimicCountdown = false;
    // The interval is read once, when the wait begins, so a level bought meanwhile shortens only
    // the next countdown.
    co_await engine::Wait(static_cast<float>(mimicChestTimer));
    startMimicChest = true;
    isMimicCountdown = true;
}

void UpdateGame::StartMimicCountdown() {
    mimicTimer = StartSequence(mimicChestCountdown());
}

// [SECTION] sounds

void UpdateGame::PlaySound(const char* clip) {
    // Here 1 means sound is on, despite the name; a missing audio manager makes the call a silent
    // no-op.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play(clip);
}
void UpdateGame::PurchaseItemSound() {
    PlaySound("PurchaseSound");
}
void UpdateGame::UseItemSound() {
    PlaySound("UseItem");
}
void UpdateGame::UpgradeSound() {
    const int roll = engine::Random::Range(1, 3);
    PlaySound(roll == 1 ? "LevelUp" : roll == 2 ? "LevelUp2" : "LevelUp3");
}

// [SECTION] purchases

// One purchase of the mimic chest, the treasure potion or the knife.
void UpdateGame::Buy(int index) {
    // The row points at the item's live price, first-purchase flag and count, so one body serves
    // three items and writes straight into the game's own values.
    const LateItem& item = Row(static_cast<lateitems::Item>(index));
    // A reference, not a copy: the subtraction below changes the game-wide balance.
    double& balance = totalGoldHigher;
    if (balance < *item.livePrice) CantAfford();
    // Written as "not at least" so that a NaN balance or price is refused too, though without the
    // CantAfford call.
    if (!(balance >= *item.livePrice)) return;
    Stats::Add(Stats::itemsPurchased);
    // The mimic chest's flag is set by its spawn, which first asks whether this is the first.
    const bool mimic = index == lateitems::kMimicChest;
    if (!mimic) *item.boughtFirstTime = 1;
    // The old price has to be paid before the line further down multiplies it, or the player would
    // be charged for the next purchase.
    balance = balance - *item.livePrice;
    // Null for an item that keeps no count.
    if (item.count) *item.count += 1;
    *item.livePrice = *item.livePrice * item.factor;
    PurchaseItemSound();
    if (mimic) {
        // 0 means mimics are switched on. Otherwise the purchase is only recorded as made, with no
        // chest spawned and no countdown allowed.
        if (UIelementsClick::turnOfMimicChest == 0)
            SpawnMimicChest();
        else
            mimicChestBoughtFirstTime = 1;
    }
    // Update rewrites the labels on its next pass and lowers this flag, so a long MAX run costs
    // one refresh, not one per purchase.
    changeItemUpdate = true;
    SpecialUpgradesButtons::changeText = true;
    HoverSpecialString::hoverPriceChange = true;
    CheckNextUpgrade();
}

// Argument-free forms of Buy, so that BuyWithMode can take them as a member pointer.
void UpdateGame::KnifeVariables() {
    Buy(lateitems::kKnife);
}
void UpdateGame::TreasurePotionVariables() {
    Buy(lateitems::kTreasurePotion);
}
void UpdateGame::MinmicChestVariables() {
    Buy(lateitems::kMimicChest);
}

namespace {

// 1X: one purchase; MAX: one "Error" when not even the first is affordable, then purchases while
// the balance covers the current price.
template <typename Step>
void BuyWithMode(const LateItem& item, UpdateGame& game, Step step) {
    // A single purchase needs no price check here, because Buy refuses and calls CantAfford
    // itself.
    if (!SpecialUpgradesButtons::isHoldingMax) {
        (game.*step)();
        return;
    }
    // No return is needed after the refusal, since the loop then runs zero times. The loop reads
    // the live price afresh each round: with 250 gold, a price of 100 and a factor of 1.5, it pays
    // 100, then 150, and stops at 0 gold with the price at 225.
    if (UpdateGame::totalGoldHigher < *item.livePrice) game.CantAfford();
    while (UpdateGame::totalGoldHigher >= *item.livePrice) (game.*step)();
}

}  // namespace

// The row and the step must name the same item. The MAX loop tests the row's price while the step
// pays its own, so with a mismatch the step could refuse without changing anything and the loop
// would not end.
void UpdateGame::PurchaseKnife() {
    BuyWithMode(Row(lateitems::kKnife), *this, &UpdateGame::KnifeVariables);
}
void UpdateGame::PurchaseTreasurePotion() {
    BuyWithMode(Row(lateitems::kTreasurePotion), *this, &UpdateGame::TreasurePotionVariables);
}
void UpdateGame::PurchaseMimicChest() {
    BuyWithMode(Row(lateitems::kMimicChest), *this, &UpdateGame::MinmicChestVariables);
}

// The barrel is bought once and its price never changes.
void UpdateGame::PurchaseBarrel() {
    // A repeated click ends here silently, with no CantAfford call and no second charge.
    if (barrelBoughtFirstTime == 1) return;
    if (totalGoldHigher < barrelBuyPriceDouble) CantAfford();
    if (!(totalGoldHigher >= barrelBuyPriceDouble)) return;
    Stats::Add(Stats::itemsPurchased);
    // Has to be set before CheckNextUpgrade below, which reads it to show the next link.
    barrelBoughtFirstTime = 1;
    totalGoldHigher = totalGoldHigher - barrelBuyPriceDouble;
    PurchaseItemSound();
    for (engine::Object* o : {realBarrel, fakfeBarrel, barrelDrag}) Show(o, true);
    changeItemUpdate = true;
    SpecialUpgradesButtons::changeText = true;
    HoverSpecialString::hoverPriceChange = true;
    CheckNextUpgrade();
}

// A first mimic chest lets the next click start the spawn countdown, unless one still runs from
// before a prestige: that one would otherwise be joined by a second.
void UpdateGame::SpawnMimicChest() {
    // Must stay above the next assignment, because it tests whether the flag is still unset. Later
    // purchases leave the countdown flag alone.
    if (mimicChestBoughtFirstTime != 1 && !IsMimicCountdownRunning()) isMimicCountdown = true;
    mimicChestBoughtFirstTime = 1;
    // The bought chest is requested at once; the countdown only governs the ones that follow.
    if (ObjectPooling::instance) ObjectPooling::instance->GetMimicChestFromPool();
}

// Works from the first-purchase flags alone, so calling it again after any purchase gives the same
// result. The barrel leads to the scroll, the mimic chest to the gauntlet and the treasure potion
// to the knife.
void UpdateGame::CheckNextUpgrade() {
    if (barrelBoughtFirstTime == 1) Show(scrollLocked, true);
    if (mimicChestBoughtFirstTime == 1) Show(gauntletLocked, true);
    if (treasurePotionBoughtFirstTime == 1) {
        Show(knifeLocked, true);
        Show(itemBarTreasurEPotionLocked, false);
    }
    if (knifeBoughtFirstTime == 1) Show(itemBarKnifeLocked, false);
    if (mobileScript) mobileScript->CheckShopQuestionMarks();
}

// [SECTION] levels

void UpdateGame::Level(int index) {
    // Does not check whether the gems suffice: UpgradeWithMode must have done so before each call.
    const LateItem& item = Row(static_cast<lateitems::Item>(index));
    if (index == lateitems::kMimicChest) {
        // The mimic chest levels only while its interval can still shrink; 60 s is the floor.
        if (mimicChestTimer > lateitems::kShortestMimicInterval) {
            // The statistics and the payment sit inside this branch, so a call at the floor costs
            // nothing and counts nothing.
            Stats::Add(Stats::itemsUpgraded);
            mimicChestLevel += 1;
            mimicPositiveBuffChance += mimicPositiveBiffChanceIncrement;
            mimicNegativeBuffChance -= mimicNegativeBuffChanceIncrement;
            mimicChestTimer -= mimicChestTimerIncrement;
            *item.gems -= *item.gemPrice;
            *item.gemPrice += item.gemStep;
            RareDropsCollected::isGemCountUpdated = true;
            HoverSpecialString::hoverSpecialChance = true;
            changeItemUpdate = true;
        }
        // The last step can overshoot: an interval of 62 with an increment of 5 falls to 57 and is
        // put back to 60. That level still costs its full gem price.
        if (mimicChestTimer < lateitems::kShortestMimicInterval)
            mimicChestTimer = lateitems::kShortestMimicInterval;
        return;
    }
    Stats::Add(Stats::itemsUpgraded);
    *item.level += 1;
    // Knife and potion gain both duration and drop chance; the barrel gains only gold value.
    switch (index) {
        case lateitems::kKnife:
            knifeTimer += knifeTimerIncrement;
            knifeDropChance += knifeDropChanceIncrement;
            break;
        case lateitems::kTreasurePotion:
            treasurePotionTimer += treasurePotionTimerIncrement;
            treasurePotionDropChance += treasurePotionDropChanceIncrement;
            break;
        case lateitems::kBarrel:
            barrelGoldValue += barrelGoldValueIncrement;
            break;
        default:
            break;
    }
    itemprices::PayLevelGems(item);
    RareDropsCollected::isGemCountUpdated = true;
    HoverSpecialString::hoverSpecialChance = true;
    changeItemUpdate = true;
}

void UpdateGame::UpgradeKnifeVariables() {
    Level(lateitems::kKnife);
}
void UpdateGame::UpgradeTreasurePotionVariables() {
    Level(lateitems::kTreasurePotion);
}
void UpdateGame::UpgradeBarrelVariables() {
    Level(lateitems::kBarrel);
}
void UpdateGame::UpgradeMimicVariables() {
    Level(lateitems::kMimicChest);
}

namespace {

// 1X: one level and its sound; MAX: the sound once, then levels while the gems last.
template <typename Step>
void UpgradeWithMode(const LateItem& item, UpdateGame& game, Step step, bool mimic) {
    // Tested before the mode is looked at, so a refusal calls CantAfford once in either mode.
    if (!lateitems::Affordable(item)) {
        game.CantAfford();
        return;
    }
    if (!SpecialUpgradesButtons::isHoldingMax) {
        (game.*step)();
        game.UpgradeSound();
        return;
    }
    // The mimic test is what ends the loop at the floor: Level takes no gems there, so Affordable
    // alone would stay true and the loop would never finish.
    game.UpgradeSound();
    while (lateitems::Affordable(item) && !(mimic && MimicAtShortest())) (game.*step)();
}

}  // namespace

void UpdateGame::UpgradeKnife() {
    UpgradeWithMode(Row(lateitems::kKnife), *this, &UpdateGame::UpgradeKnifeVariables, false);
}
void UpdateGame::UpgradeTreasurePotion() {
    UpgradeWithMode(Row(lateitems::kTreasurePotion), *this, &UpdateGame::UpgradeTreasurePotionVariables,
                    false);
}
void UpdateGame::UpgradeBarrel() {
    UpgradeWithMode(Row(lateitems::kBarrel), *this, &UpdateGame::UpgradeBarrelVariables, false);
}
void UpdateGame::UpgradeMimicChest() {
    // At the floor the click is refused whatever gems are held, and the maxed notice is shown.
    // UpgradeWithMode would otherwise play the sound for a level that changes nothing.
    if (MimicAtShortest()) {
        CantAfford();
        Show(maxMimicChest, true);
        return;
    }
    UpgradeWithMode(Row(lateitems::kMimicChest), *this, &UpdateGame::UpgradeMimicVariables, true);
}
