// items/SpecialUpgradesButtons.cpp — the item shop: buying and levelling, the shop screen's
// per-frame step and unlock chain, the run reset after a prestige, and the shop's sequences.
//
// Index: [SECTION] fields and saving · buying and levelling · shop screen · run resets ·
// sequences.
#include "items/SpecialUpgradesButtons.h"

#include <cmath>
#include <string>

#include "chests/MiniChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "engine/Time.h"
#include "items/ItemPrices.h"
#include "items/ShopItem.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/SettingsOptions.h"
#include "tooltips/HoverSpecialString.h"
#include "treasures/RareDropsCollected.h"

// [SECTION] fields and saving

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SpecialUpgradesButtons",
                                             {
#define BRINDLE_SAVED_OWNER_SpecialUpgradesButtons BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The fields that are not saved: requests, buy modes, mini-chest state and marker guards.
static const engine::FieldTable kRunFields{"SpecialUpgradesButtons",
                                           {BRINDLE_FIELD(SpecialUpgradesButtons, clickedMiniChest),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, isCountdown),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, spawnMiniChest),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, miniChestText),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, specialTextChange),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, changeText),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, isHoldingMax),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, maxButtonActive),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, scrollOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, gauntletOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, elixirOFf),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, relicOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, hammerOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, lootOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, damageOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, XPOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, goldenTouchOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, miniChestOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, keyOff),
                                            BRINDLE_FIELD(SpecialUpgradesButtons, treasureBagOff)}};

// The shop's scene references, reachable by name (several share their object's name with
// another object).
static const engine::ReferenceTable kReferences{
    "SpecialUpgradesButtons",
    {BRINDLE_REF(SpecialUpgradesButtons, lockPickPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, hammerPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, lootPotionPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, damagePotionPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, XPPotionPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, goldenTouchPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, miniChestPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, keysPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, treasureBagPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, scrollPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, gauntletPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, elixirPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, relicPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, lockPickGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, hammerGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, lootPotionGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, damagePotionGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, XPPotionGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, goldenTouchGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, miniChestGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, keyGamePriceText),
     BRINDLE_REF(SpecialUpgradesButtons, treasureBagGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, scrollGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, gauntletGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, elixirGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, relicGemPriceText),
     BRINDLE_REF(SpecialUpgradesButtons, relicGemPrice2Text),
     BRINDLE_REF(SpecialUpgradesButtons, lockPickLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, hammerLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, lootPotionLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, damagePotionLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, XPPotionLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, goldenTouchLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, miniChestLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, keyLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, treasureBagLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, scrollLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, gauntletLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, elixirLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, relicLevelText),
     BRINDLE_REF(SpecialUpgradesButtons, lockPickOwnedHoverText),
     BRINDLE_REF(SpecialUpgradesButtons, hammerCountText),
     BRINDLE_REF(SpecialUpgradesButtons, lootPotionCountText),
     BRINDLE_REF(SpecialUpgradesButtons, damagePotionCountText),
     BRINDLE_REF(SpecialUpgradesButtons, XPPotionCountText),
     BRINDLE_REF(SpecialUpgradesButtons, goldenTouchCount),
     BRINDLE_REF(SpecialUpgradesButtons, keyCountText),
     BRINDLE_REF(SpecialUpgradesButtons, treasureBagCountText),
     BRINDLE_REF(SpecialUpgradesButtons, scrollCountText),
     BRINDLE_REF(SpecialUpgradesButtons, gauntletCountText),
     BRINDLE_REF(SpecialUpgradesButtons, elixirCountText),
     BRINDLE_REF(SpecialUpgradesButtons, relicCountText),
     BRINDLE_REF(SpecialUpgradesButtons, lockedLockPick),
     BRINDLE_REF(SpecialUpgradesButtons, lockedHammer),
     BRINDLE_REF(SpecialUpgradesButtons, lockedLootPotion),
     BRINDLE_REF(SpecialUpgradesButtons, lockedDamagePotion),
     BRINDLE_REF(SpecialUpgradesButtons, lockedXPPotion),
     BRINDLE_REF(SpecialUpgradesButtons, lockedGoldenToutch),
     BRINDLE_REF(SpecialUpgradesButtons, lockedKeys),
     BRINDLE_REF(SpecialUpgradesButtons, lockedTreasureBag),
     BRINDLE_REF(SpecialUpgradesButtons, lockedScroll),
     BRINDLE_REF(SpecialUpgradesButtons, lockedGauntlet),
     BRINDLE_REF(SpecialUpgradesButtons, lockedElixir),
     BRINDLE_REF(SpecialUpgradesButtons, lockedRelic),
     BRINDLE_REF(SpecialUpgradesButtons, lockedTreasurePotion),
     BRINDLE_REF(SpecialUpgradesButtons, lockedEnchantedHammer),
     BRINDLE_REF(SpecialUpgradesButtons, hammerUpgrade),
     BRINDLE_REF(SpecialUpgradesButtons, lootPotionLocked),
     BRINDLE_REF(SpecialUpgradesButtons, damagePotionLocked),
     BRINDLE_REF(SpecialUpgradesButtons, XPPotionLocked),
     BRINDLE_REF(SpecialUpgradesButtons, goldenTouchUpgrade),
     BRINDLE_REF(SpecialUpgradesButtons, miniChestLocked),
     BRINDLE_REF(SpecialUpgradesButtons, keyUpgrade),
     BRINDLE_REF(SpecialUpgradesButtons, treasureBagLocked),
     BRINDLE_REF(SpecialUpgradesButtons, barrelLocked),
     BRINDLE_REF(SpecialUpgradesButtons, scrollLocked),
     BRINDLE_REF(SpecialUpgradesButtons, mimicChestLocked),
     BRINDLE_REF(SpecialUpgradesButtons, gauntletLocked),
     BRINDLE_REF(SpecialUpgradesButtons, elixirLocked),
     BRINDLE_REF(SpecialUpgradesButtons, relicLocked),
     BRINDLE_REF(SpecialUpgradesButtons, treasurePotionLocked),
     BRINDLE_REF(SpecialUpgradesButtons, enchantedHammerLocked),
     BRINDLE_REF(SpecialUpgradesButtons, lockPickIcon),
     BRINDLE_REF(SpecialUpgradesButtons, hammerIcon),
     BRINDLE_REF(SpecialUpgradesButtons, keyIcon),
     BRINDLE_REF(SpecialUpgradesButtons, goldenTouchIcon),
     BRINDLE_REF(SpecialUpgradesButtons, treasureIcon),
     BRINDLE_REF(SpecialUpgradesButtons, XPPotionIcon),
     BRINDLE_REF(SpecialUpgradesButtons, damagePotionIcon),
     BRINDLE_REF(SpecialUpgradesButtons, LootPotionIcon),
     BRINDLE_REF(SpecialUpgradesButtons, holdingMaxText),
     BRINDLE_REF(SpecialUpgradesButtons, purchase1X),
     BRINDLE_REF(SpecialUpgradesButtons, purchaseMax),
     BRINDLE_REF(SpecialUpgradesButtons, active1X),
     BRINDLE_REF(SpecialUpgradesButtons, activeMax),
     BRINDLE_REF(SpecialUpgradesButtons, passive1X),
     BRINDLE_REF(SpecialUpgradesButtons, passiveMax),
     BRINDLE_REF(SpecialUpgradesButtons, activeMaxUpgradeText),
     BRINDLE_REF(SpecialUpgradesButtons, passiveMaxUpgradeText),
     BRINDLE_REF(SpecialUpgradesButtons, shopBar),
     BRINDLE_REF(SpecialUpgradesButtons, shopExlemationmark),
     BRINDLE_REF(SpecialUpgradesButtons, maxMiniChestText),
     BRINDLE_REF(SpecialUpgradesButtons, miniChestGemPicture),
     BRINDLE_REF(SpecialUpgradesButtons, plussIcon)}};

// clang-format off
static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseLockPick), BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseHammer),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseLootPotion), BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseDamagePotion),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseXPPotion), BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseGoldenTouch),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseMiniChest), BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseKey),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseTreasureBag), BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseScroll),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseGauntlet), BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseElixir),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseRelic),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeLockPick), BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeHammer),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeLootPotion), BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeDamagePotion),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeXPPotion), BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeGoldenTouch),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeMiniChest), BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeKey),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeTreasureBag), BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeScroll),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeGauntlet), BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeElixir),
    BRINDLE_HANDLER(SpecialUpgradesButtons, UpgradeRelic),
    BRINDLE_HANDLER(SpecialUpgradesButtons, PurchaseMax), BRINDLE_HANDLER(SpecialUpgradesButtons, Purchase1X),
    BRINDLE_HANDLER(SpecialUpgradesButtons, ResetSpecialUpgrades), BRINDLE_HANDLER(SpecialUpgradesButtons, OldPrices),
    BRINDLE_HANDLER(SpecialUpgradesButtons, OldPricesTextColor), BRINDLE_HANDLER(SpecialUpgradesButtons, SetIconFalse)};
// clang-format on

// The saved fields are copied as the save record's table lists them; a damaged price is mended.
void SpecialUpgradesButtons::LoadData(const GameDataJSON& data) {
    // The field list lives in the save record's table under this owner, so a new saved field is
    // added there and not here.
    LoadSavedState(SaveOwner::SpecialUpgradesButtons, data);
    // The repair has to follow the copy, because it works on the prices just loaded; run earlier,
    // its result would be overwritten.
    RepairPrices();
}
// Uses the same owner key as LoadData, so both directions go through one field list.
void SpecialUpgradesButtons::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SpecialUpgradesButtons, data);
}

namespace {

using shop::Row;
using S = SpecialUpgradesButtons;

using shop::Paint;
using shop::SoundOn;
using shop::Write;

// A gold price label's colour: green above the price, red below, unchanged when equal.
void PaintAgainst(engine::Label* label, double balance, double price) {
    // Both tests are strict, so a balance exactly equal to the price leaves the label in the
    // colour it already had. Paint writes nothing when the colour is already right, which is what
    // lets this run every frame.
    if (balance > price)
        Paint(label, engine::Color::Green());
    else if (balance < price)
        Paint(label, engine::Color::Red());
}

// Upgrade asks this before the first level and again before each further level in MAX mode, since
// every level changes both the gems held and the price.
bool Affordable(const ShopItem& item) {
    return itemprices::GemsCoverLevel(item);
}

// The floor itself counts as reached: at 60 seconds this is true and levelling stops, at 61 one
// more level is still allowed.
bool MiniChestAtShortest() {
    return S::miniChestSpawnTimer <= shop::kShortestMiniChestInterval;
}

// Maps a row's bonus kind to the skill-tree amount added to its new-game value. The bonuses are
// read at the time of the call, so the skill tree must already hold its final values when a new
// run is set up.
float Bonus(RunBonus bonus) {
    switch (bonus) {
        case RunBonus::None:
            return 0.0f;
        case RunBonus::Whole:
            return static_cast<float>(SkillTree::wholeNumberIncrement);
        case RunBonus::OneDecimal:
            return SkillTree::oneDecimalNumberIncrement;
        case RunBonus::TwoDecimal:
            return SkillTree::twoDecimalNumberIncrement;
        // This is just the first of the bag's two terms. StartNewRunAfterPrestige recognises this
        // kind and builds the full sum itself, so a new caller of Bonus would have to add the
        // treasure-bag node too.
        case RunBonus::TwoDecimalBag:
            return SkillTree::twoDecimalNumberIncrement;
    }
    // Reached if the argument holds a value outside the enum; it then counts as no bonus.
    return 0.0f;
}

// One link of the unlock chain: the bought flag, the overlay it hides (an item of the catalogue,
// or one of the two late overlays), and the entry it reveals.
struct ChainLink {
    // A pointer and not a copy, so each walk over the chain sees the flag as it stands at that
    // moment.
    const int* flag;
    // The mini chest, the barrel and the mimic chest use -1, as HideOverlay has nothing to hide
    // for them.
    int overlayItem;  // catalogue index, -1 none, -2 the treasure potion's, -3 the enchanted hammer's
    // A link opens the entry that follows its own item: the lock pick's link has 0, the hammer's
    // entry. The last link, the enchanted hammer's, has nothing after it and uses -1.
    int reveal;       // index into revealedEntries, -1 none
    // True for the barrel and the mimic chest. The treasure potion and enchanted hammer links are
    // false, so they also run at each purchase in this shop.
    bool lateItem;    // the link starts at a late item: only the start-up replay runs it here
};
// In shop order.
const ChainLink kChain[] = {
    {&S::lockPickBoughtFirstTime, shop::kLockPick, 0, false},
    {&S::hammerBoughtFirstTime, shop::kHammer, 1, false},
    {&S::lootPotionBoughtFirstTime, shop::kLootPotion, 2, false},
    {&S::damagePotionBoughtFirstTime, shop::kDamagePotion, 3, false},
    {&S::XPPotionBoughtFirstTime, shop::kXPPotion, 4, false},
    {&S::goldenTouchBoughtFirstTime, shop::kGoldenTouch, 5, false},
    {&S::miniChestBoughtFirstTime, -1, 6, false},
    {&S::keyBoughtFirstTime, shop::kKey, 7, false},
    {&S::treasureBagBoughtFirstTime, shop::kTreasureBag, 8, false},
    {&UpdateGame::barrelBoughtFirstTime, -1, 9, true},
    {&S::scrollBoughtFirstTime, shop::kScroll, 10, false},
    {&UpdateGame::mimicChestBoughtFirstTime, -1, 11, true},
    {&S::gauntletBoughtFirstTime, shop::kGauntlet, 12, false},
    {&S::elixirBoughtFirstTime, shop::kElixir, 13, false},
    {&S::relicBoughtFirstTime, shop::kRelic, 14, false},
    {&UpdateGame::treasurePotionBoughtFirstTime, -2, 15, false},
    {&UpdateGame::knifeBoughtFirstTime, -3, -1, false},
};

}  // namespace

// clang-format off
const std::array<SpecialUpgradesButtons::ItemViewFields, 13> SpecialUpgradesButtons::kItemViews{{
    {&S::lockPickPriceText, &S::lockPickGemPriceText, nullptr, &S::lockPickLevelText, &S::lockPickOwnedHoverText, &S::lockedLockPick},
    {&S::hammerPriceText, &S::hammerGemPriceText, nullptr, &S::hammerLevelText, &S::hammerCountText, &S::lockedHammer},
    {&S::lootPotionPriceText, &S::lootPotionGemPriceText, nullptr, &S::lootPotionLevelText, &S::lootPotionCountText, &S::lockedLootPotion},
    {&S::damagePotionPriceText, &S::damagePotionGemPriceText, nullptr, &S::damagePotionLevelText, &S::damagePotionCountText, &S::lockedDamagePotion},
    {&S::XPPotionPriceText, &S::XPPotionGemPriceText, nullptr, &S::XPPotionLevelText, &S::XPPotionCountText, &S::lockedXPPotion},
    {&S::goldenTouchPriceText, &S::goldenTouchGemPriceText, nullptr, &S::goldenTouchLevelText, &S::goldenTouchCount, &S::lockedGoldenToutch},
    {&S::miniChestPriceText, &S::miniChestGemPriceText, nullptr, &S::miniChestLevelText, nullptr, nullptr},
    {&S::keysPriceText, &S::keyGamePriceText, nullptr, &S::keyLevelText, &S::keyCountText, &S::lockedKeys},
    {&S::treasureBagPriceText, &S::treasureBagGemPriceText, nullptr, &S::treasureBagLevelText, &S::treasureBagCountText, &S::lockedTreasureBag},
    {&S::scrollPriceText, &S::scrollGemPriceText, nullptr, &S::scrollLevelText, &S::scrollCountText, &S::lockedScroll},
    {&S::gauntletPriceText, &S::gauntletGemPriceText, nullptr, &S::gauntletLevelText, &S::gauntletCountText, &S::lockedGauntlet},
    {&S::elixirPriceText, &S::elixirGemPriceText, nullptr, &S::elixirLevelText, &S::elixirCountText, &S::lockedElixir},
    {&S::relicPriceText, &S::relicGemPriceText, &S::relicGemPrice2Text, &S::relicLevelText, &S::relicCountText, &S::lockedRelic},
}};

// The positions are the contract here: kChain's reveal numbers and the Set... methods below both
// index this array with plain numbers. Inserting an entry in the middle shifts all those after it,
// and both places must then be renumbered. For example, 8 is the barrel's entry and 9 the
// scroll's.
const std::array<engine::Object* SpecialUpgradesButtons::*, 16> SpecialUpgradesButtons::kRevealedEntries{
    &S::hammerUpgrade, &S::lootPotionLocked, &S::damagePotionLocked, &S::XPPotionLocked, &S::goldenTouchUpgrade,
    &S::miniChestLocked, &S::keyUpgrade, &S::treasureBagLocked, &S::barrelLocked, &S::scrollLocked,
    &S::mimicChestLocked, &S::gauntletLocked, &S::elixirLocked, &S::relicLocked, &S::treasurePotionLocked,
    &S::enchantedHammerLocked};
// clang-format on

SpecialUpgradesButtons::ItemView SpecialUpgradesButtons::View(std::size_t item) const {
    // Turns the row of member pointers into this component's actual labels. The index must be
    // below 13, and the table has to keep the catalogue's order, or one item's price would land on
    // another item's label.
    const ItemViewFields& f = kItemViews[item];
    ItemView v;
    // The price, gem price and level labels are named in all thirteen rows, so these member
    // pointers need no test.
    v.priceText = this->*f.priceText;
    v.gemPriceText = this->*f.gemPriceText;
    // Applying a null member pointer is undefined behaviour, so the optional columns are tested
    // first. The second gem price exists for the relic alone; the mini chest has neither an owned
    // label nor an overlay.
    if (f.gemPrice2Text) v.gemPrice2Text = this->*f.gemPrice2Text;
    v.levelText = this->*f.levelText;
    if (f.ownedText) v.ownedText = this->*f.ownedText;
    if (f.lockOverlay) v.lockOverlay = this->*f.lockOverlay;
    return v;
}

// [SECTION] buying and levelling

void SpecialUpgradesButtons::PlaySound(std::string_view clip) {
    // SoundOn is true when audioMuted equals 1, so 1 stands for sound playing. A missing audio
    // manager makes the call a no-op.
    if (SoundOn() && audioManager) audioManager->Play(clip);
}

// Gold purchases and gem levels share this one refusal sound, so it is played for either shortage.
void SpecialUpgradesButtons::CantAfford() {
    PlaySound("Error");
}

// Picks one of three clips so that repeated levelling doesn't always sound the same. A roll other
// than 1 or 2 falls through to the third clip.
void SpecialUpgradesButtons::UpgradeSound() {
    const int roll = engine::Random::Range(1, 3);
    PlaySound(roll == 1 ? "LevelUp" : roll == 2 ? "LevelUp2" : "LevelUp3");
}

// Forwards to ClickPower so that the buttons of all three buy modes are dimmed in the same way.
void SpecialUpgradesButtons::SetAlphaPassive(engine::Graphic* graphic, float alpha) {
    ClickPower::SetAlphaPassive(graphic, alpha);
}

// Buys a single item at the live price and returns whether it did. On refusal nothing has changed
// and the error sound has been asked for. With refresh false the caller takes over the screen
// update, as Purchase does for the lock pick through LockPickVariables.
bool SpecialUpgradesButtons::BuyOne(const ShopItem& item, bool refresh) {
    // A reference, so the subtraction further down is taken from the player's gold itself.
    double& balance = UpdateGame::totalGoldHigher;
    if (balance < *item.livePrice) CantAfford();
    // Written as a negated >= so that a NaN balance or price refuses the purchase; the < test
    // above is false for NaN, so that case is refused without a sound. A balance equal to the
    // price buys and leaves 0.
    if (!(balance >= *item.livePrice)) return false;
    Stats::Add(Stats::itemsPurchased);
    // Must be read before the bought flag is set below; afterwards a first purchase could no
    // longer be told from a later one.
    const bool firstMiniChest = item.number == 7 && miniChestBoughtFirstTime != 1;
    // A first mini chest lets the next click start the spawn countdown, unless one still runs
    // from before a prestige: that one would otherwise be joined by a second.
    if (firstMiniChest && !IsMiniChestTimerRunning()) isCountdown = true;
    *item.boughtFirstTime = 1;
    // The mini chest's row has no count: it isn't held in the inventory, and buying it brings a
    // chest into play at once.
    if (item.count) {
        *item.count += 1;
    } else if (ObjectPooling::instance) {
        // The purchased chest comes from the same pool as the timed ones that Update brings out.
        ObjectPooling::instance->GetMiniChestFromPool();
    }
    // The old price is paid before it grows; the other way round the player would be charged the
    // next price. A lock pick at 20 costs 20 and then stands at about 32 (20 × 1.6), the next at
    // about 51.2.
    balance = balance - *item.livePrice;
    *item.livePrice = *item.livePrice * item.factor;
    // These are the same steps as LockPickVariables, so a change to one belongs in the other. The
    // chain check also plays the purchase sound, which means a MAX purchase of any item but the
    // lock pick asks for it once per unit.
    if (refresh) {
        HoverSpecialString::hoverPriceChange = true;
        changeText = true;
        CheckFistTimePurchaseUpgrades();
    }
    return true;
}

// The path of every purchase button: one unit, or in MAX mode as many as the gold covers. BuyOne
// does the paying and counting; this method decides how often it runs and when the screen follows.
void SpecialUpgradesButtons::Purchase(const ShopItem& item) {
    // The lock pick refreshes once per press; every other item in each purchase.
    const bool lockPick = item.number == 1;
    // Remembers whether at least one unit was bought, so that a refused press doesn't run the lock
    // pick's refresh and its purchase sound.
    bool bought = false;
    // isHoldingMax is the mode in force, from the MAX button or the held Control key; ShowBuyModes
    // sets it each frame.
    if (!isHoldingMax) {
        bought = BuyOne(item, !lockPick);
    } else {
        // The loop's condition is the one BuyOne tests, so a balance too small never reaches
        // BuyOne and the error sound has to come from here. Each turn lowers the balance and
        // raises the price, so the loop ends: with 100 gold the lock pick costs 20, then about 32,
        // which leaves about 48, less than the next price of about 51.2. BuyOne stands left of the
        // || because on the right it would be skipped once bought is true.
        if (UpdateGame::totalGoldHigher < *item.livePrice) CantAfford();
        while (UpdateGame::totalGoldHigher >= *item.livePrice) bought = BuyOne(item, !lockPick) || bought;
    }
    // One refresh covers the whole press, as the texts and the unlock chain depend on the final
    // state alone.
    if (lockPick && bought) LockPickVariables();
}

// The refresh BuyOne leaves out for the lock pick. Code that calls NewLockPick directly has to
// call this afterwards, or the price label and the next item's entry stay as they were.
void SpecialUpgradesButtons::LockPickVariables() {
    HoverSpecialString::hoverPriceChange = true;
    changeText = true;
    CheckFistTimePurchaseUpgrades();
}

// Raises an item by one level and pays for it, without testing that the gems suffice. Upgrade
// makes that test; any other caller has to make it first, or the gem count can fall below zero.
void SpecialUpgradesButtons::LevelOne(const ShopItem& item) {
    // The mini chest has no entries in values: its level acts on a whole-second interval that
    // shrinks, so it needs its own branch.
    if (item.number == 7) {
        // The mini chest levels only while its interval can still shrink; 60 s is the floor.
        if (miniChestSpawnTimer > shop::kShortestMiniChestInterval) {
            // Counts one level, the same as the statsPerLevel of 1 in the mini chest's row, which
            // this branch does not read.
            Stats::Add(Stats::itemsUpgraded);
            miniChestLevel += 1;
            // Each level shortens the wait between chests, unlike the values of the other items,
            // which have their increments added.
            miniChestSpawnTimer -= miniChestSpawnTimerMinus;
            HoverSpecialString::hoverSpecialChance = true;
            *item.gems -= *item.gemPrice;
            // The gems are paid at the old price before the step is added: from a price of 2 with
            // the row's step of 3, this level costs 2 and the next 5.
            RareDropsCollected::isGemCountUpdated = true;
            *item.gemPrice += item.gemStep;
        }
        // The last step may overshoot the floor. An interval of 62 with a decrement of 5 would
        // become 57 and is set back to 60, from where MiniChestAtShortest stops further levels.
        if (miniChestSpawnTimer < shop::kShortestMiniChestInterval)
            miniChestSpawnTimer = shop::kShortestMiniChestInterval;
        // The general path below must not run as well, or the level would be counted and paid for
        // twice.
        return;
    }
    // The weight comes from the row: one scroll level adds 2 to the statistic, a level of any
    // other item adds 1.
    Stats::Add(Stats::itemsUpgraded, item.statsPerLevel);
    *item.level += 1;
    // Walks all three slots and passes over the empty ones. The increments are read through
    // pointers at each level, so a change to an increment field takes effect from the next level
    // on.
    for (const ShopLevelValue& v : item.values)
        if (v.value) *v.value += *v.increment;
    HoverSpecialString::hoverSpecialChance = true;
    // Payment goes through the shared helper because the relic is priced in two gem kinds, which
    // the mini chest's branch above does not have to handle.
    itemprices::PayLevelGems(item);
    RareDropsCollected::isGemCountUpdated = true;
}

// The path of every level button. The order of the tests matters: a mini chest at its floor shows
// its maximum and leaves quietly, even when the gems are short, before the affordability test
// could play the error sound.
void SpecialUpgradesButtons::Upgrade(const ShopItem& item) {
    const bool miniChestRow = item.number == 7;
    // Nothing is paid here, so pressing the button at the floor costs no gems.
    if (miniChestRow && MiniChestAtShortest()) {
        Show(maxMiniChestText, true);
        // The word takes the place of the price in the same label, which is why the gem picture
        // beside it is hidden next.
        Write(miniChestGemPriceText, "<color=red>" + Localization::MAX);
        Show(miniChestGemPicture, false);
        return;
    }
    if (!Affordable(item)) {
        CantAfford();
        return;
    }
    // One level per press; the choice between one and many is the same flag that Purchase reads.
    if (!isHoldingMax) {
        LevelOne(item);
        UpgradeSound();
        return;
    }
    // The sound is asked for once, outside the loop, so a long MAX run doesn't play it per level.
    // The test above has already passed, so at least one level follows. For the mini chest the
    // loop also ends at the 60 second floor, however many gems are left.
    UpgradeSound();
    while (Affordable(item) && !(miniChestRow && MiniChestAtShortest())) LevelOne(item);
}

// clang-format off
void SpecialUpgradesButtons::PurchaseLockPick() { Purchase(Row(shop::kLockPick)); }
// The Purchase and Upgrade methods are bound by name in the handler table, so renaming one means
// changing its entry there and whatever refers to that name.
void SpecialUpgradesButtons::PurchaseHammer() { Purchase(Row(shop::kHammer)); }
void SpecialUpgradesButtons::PurchaseLootPotion() { Purchase(Row(shop::kLootPotion)); }
void SpecialUpgradesButtons::PurchaseDamagePotion() { Purchase(Row(shop::kDamagePotion)); }
void SpecialUpgradesButtons::PurchaseXPPotion() { Purchase(Row(shop::kXPPotion)); }
void SpecialUpgradesButtons::PurchaseGoldenTouch() { Purchase(Row(shop::kGoldenTouch)); }
void SpecialUpgradesButtons::PurchaseMiniChest() { Purchase(Row(shop::kMiniChest)); }
void SpecialUpgradesButtons::PurchaseKey() { Purchase(Row(shop::kKey)); }
void SpecialUpgradesButtons::PurchaseTreasureBag() { Purchase(Row(shop::kTreasureBag)); }
void SpecialUpgradesButtons::PurchaseScroll() { Purchase(Row(shop::kScroll)); }
void SpecialUpgradesButtons::PurchaseGauntlet() { Purchase(Row(shop::kGauntlet)); }
void SpecialUpgradesButtons::PurchaseElixir() { Purchase(Row(shop::kElixir)); }
void SpecialUpgradesButtons::PurchaseRelic() { Purchase(Row(shop::kRelic)); }
// These go through Upgrade and so include the affordability test, the sound and MAX mode, unlike
// the LevelOne group further down.
void SpecialUpgradesButtons::UpgradeLockPick() { Upgrade(Row(shop::kLockPick)); }
void SpecialUpgradesButtons::UpgradeHammer() { Upgrade(Row(shop::kHammer)); }
void SpecialUpgradesButtons::UpgradeLootPotion() { Upgrade(Row(shop::kLootPotion)); }
void SpecialUpgradesButtons::UpgradeDamagePotion() { Upgrade(Row(shop::kDamagePotion)); }
void SpecialUpgradesButtons::UpgradeXPPotion() { Upgrade(Row(shop::kXPPotion)); }
void SpecialUpgradesButtons::UpgradeGoldenTouch() { Upgrade(Row(shop::kGoldenTouch)); }
void SpecialUpgradesButtons::UpgradeMiniChest() { Upgrade(Row(shop::kMiniChest)); }
void SpecialUpgradesButtons::UpgradeKey() { Upgrade(Row(shop::kKey)); }
void SpecialUpgradesButtons::UpgradeTreasureBag() { Upgrade(Row(shop::kTreasureBag)); }
void SpecialUpgradesButtons::UpgradeScroll() { Upgrade(Row(shop::kScroll)); }
void SpecialUpgradesButtons::UpgradeGauntlet() { Upgrade(Row(shop::kGauntlet)); }
void SpecialUpgradesButtons::UpgradeElixir() { Upgrade(Row(shop::kElixir)); }
void SpecialUpgradesButtons::UpgradeRelic() { Upgrade(Row(shop::kRelic)); }
// The single refresh flag that is false in this group: the caller is expected to finish with
// LockPickVariables. All of these buy one unit whatever the buy mode, and return false when the
// gold is short.
bool SpecialUpgradesButtons::NewLockPick() { return BuyOne(Row(shop::kLockPick), false); }
// From here on each purchase refreshes the screen and replays the unlock chain itself.
bool SpecialUpgradesButtons::NewHammer() { return BuyOne(Row(shop::kHammer), true); }
bool SpecialUpgradesButtons::NewLootPotion() { return BuyOne(Row(shop::kLootPotion), true); }
bool SpecialUpgradesButtons::NewDamagePotion() { return BuyOne(Row(shop::kDamagePotion), true); }
bool SpecialUpgradesButtons::NewXPPotion() { return BuyOne(Row(shop::kXPPotion), true); }
bool SpecialUpgradesButtons::NewGoldenTouch() { return BuyOne(Row(shop::kGoldenTouch), true); }
bool SpecialUpgradesButtons::NewMiniChest() { return BuyOne(Row(shop::kMiniChest), true); }
bool SpecialUpgradesButtons::NewKey() { return BuyOne(Row(shop::kKey), true); }
bool SpecialUpgradesButtons::NewTreasureBag() { return BuyOne(Row(shop::kTreasureBag), true); }
bool SpecialUpgradesButtons::NewScroll() { return BuyOne(Row(shop::kScroll), true); }
bool SpecialUpgradesButtons::NewGauntlet() { return BuyOne(Row(shop::kGauntlet), true); }
bool SpecialUpgradesButtons::NewElixir() { return BuyOne(Row(shop::kElixir), true); }
bool SpecialUpgradesButtons::NewRelic() { return BuyOne(Row(shop::kRelic), true); }
// This group levels without asking whether the gems suffice and without a sound; the caller has to
// check first, as Upgrade does.
void SpecialUpgradesButtons::LockPickUpgrade() { LevelOne(Row(shop::kLockPick)); }
void SpecialUpgradesButtons::HammerUpgrade() { LevelOne(Row(shop::kHammer)); }
void SpecialUpgradesButtons::LootPotionUpgrade() { LevelOne(Row(shop::kLootPotion)); }
void SpecialUpgradesButtons::DamagePotionUpgrade() { LevelOne(Row(shop::kDamagePotion)); }
void SpecialUpgradesButtons::XPPotionUpgrade() { LevelOne(Row(shop::kXPPotion)); }
void SpecialUpgradesButtons::GoldenTouchUpgrade() { LevelOne(Row(shop::kGoldenTouch)); }
// Above the 60 second floor this pays and levels like the others in the group; at the floor it
// changes nothing, because LevelOne tests the interval itself.
void SpecialUpgradesButtons::UpgradeMiniChestVarialbes() { LevelOne(Row(shop::kMiniChest)); }
void SpecialUpgradesButtons::KeyUpgrade() { LevelOne(Row(shop::kKey)); }
void SpecialUpgradesButtons::TreasureBagUpgrade() { LevelOne(Row(shop::kTreasureBag)); }
void SpecialUpgradesButtons::UpgradeScrollVariables() { LevelOne(Row(shop::kScroll)); }
void SpecialUpgradesButtons::UpgradeGauntletVariables() { LevelOne(Row(shop::kGauntlet)); }
void SpecialUpgradesButtons::UpgradeElixirVariables() { LevelOne(Row(shop::kElixir)); }
void SpecialUpgradesButtons::UpgradeRelicVariables() { LevelOne(Row(shop::kRelic)); }
// clang-format on

// The shop's buy mode, 1X or MAX: the phone's caption names it, the desktop's shows for MAX
// only; the chosen mode's button lit, the other one dimmed.
void SpecialUpgradesButtons::ChooseBuyMode(bool max) {
    // maxButtonActive is the lasting choice, and isHoldingMax the mode in force. ShowBuyModes
    // copies the first into the second on each frame without Control, so setting isHoldingMax
    // alone would last no longer than the next frame.
    maxButtonActive = max;
    isHoldingMax = max;
    // On a phone the caption stays visible and its words change; on a desktop its visibility is
    // the signal and its words are left alone.
    if (PlaceMobileButtons::isMobile) {
        if (holdingMaxText)
            Write(holdingMaxText->GetComponent<engine::Label>(),
                  Localization::CaptionText(max ? Caption::PurchasingMax : Caption::Purchasing1X));
    } else {
        Show(holdingMaxText, max);
    }
    // The two alpha levels are set in Start, so a mode chosen before Start has run would not get
    // the intended brightness.
    SetAlphaPassive(max ? purchaseMax : purchase1X, alphaValueFull);
    SetAlphaPassive(max ? purchase1X : purchaseMax, alphavalueHalf);
    PlaySound("PurchaseSound");
}

void SpecialUpgradesButtons::PurchaseMax() {
    ChooseBuyMode(true);
}
void SpecialUpgradesButtons::Purchase1X() {
    ChooseBuyMode(false);
}

// [SECTION] shop screen

void SpecialUpgradesButtons::Start() {
    // Set before anything else because ChooseBuyMode and the per-frame ShowBuyModes both draw the
    // buttons with these two levels.
    alphaValueFull = 1.0f;
    alphavalueHalf = 0.45f;
    // Restores the shop from the saved flags. That sequence waits 0.35 s before its main work, so
    // until then the overlays and entries are as the scene left them.
    StartSequence(waitwait());
    isHoldingMax = false;
    // Also records the current language, so the first Update doesn't write the same lines again.
    WriteFrameLines();
}

namespace {
// The first of the five language flags that is 1, in the order the texts test them; -1 for none.
int ChosenLanguage() {
    // Pointers to the flags, so that every call reads the current choice.
    const int* flags[] = {&Localization::EnglishLanguageChosen, &Localization::RussianLanguageChosen,
                          &Localization::JapaneseLanguageChosen, &Localization::ChineseLanguageChosen,
                          &Localization::KoreanLanguageChosen};
    // The first match wins, so if two flags were 1, English would win over Russian, Russian over
    // Japanese, and so on down the list.
    for (int i = 0; i < 5; ++i)
        if (*flags[i] == 1) return i;
    // With no flag set the answer is a steady -1, which compares equal from frame to frame and so
    // doesn't cause rewriting.
    return -1;
}
}  // namespace

// The language is stored together with the writing, so that Update can tell from one comparison
// whether the lines are out of date.
void SpecialUpgradesButtons::WriteFrameLines() {
    HoverSpecialString::WriteFrameLines();
    frameLinesLanguage = ChosenLanguage();
}

// The shop's frame: it settles the buy modes, serves the requests raised as flags by sequences and
// other code, and then colours the prices. A request flag is cleared once served, so several
// requests raised within one frame are served once.
void SpecialUpgradesButtons::Update() {
    // A phone's tap tooltip writes its lines again as it opens; a desktop frame does not.
    if (!PlaceMobileButtons::isMobile && ChosenLanguage() != frameLinesLanguage) WriteFrameLines();
    ShowBuyModes();
    // Starts the wait for the next chest and keeps its handle in miniChestTimer. The flag is
    // cleared at once, as otherwise every frame would start another countdown.
    if (spawnMiniChest) {
        miniChestTimer = StartSequence(miniChest());
        spawnMiniChest = false;
    }
    // miniChest raises this request when its wait is over. It is served here if the mini chest has
    // been bought in this run; otherwise the request stays standing.
    if (startMiniChest && miniChestBoughtFirstTime == 1) {
        clickedMiniChest = true;
        if (ObjectPooling::instance) ObjectPooling::instance->GetMiniChestFromPool();
        // The chest's own sound setting is enough by itself: the spawn is heard with general sound
        // off if miniChestSound is 1. That is why this doesn't go through PlaySound.
        if ((SoundOn() || SettingsOptions::miniChestSound == 1) && audioManager)
            audioManager->Play("MiniChestSpawn");
        // A newly spawned chest also drops any standing request for a countdown, so none starts
        // alongside it; the next one needs a new request.
        spawnMiniChest = false;
        startMiniChest = false;
    }
    // Each request gets its own sequence and its own pooled text, so pop-ups can overlap on
    // screen.
    if (miniChestText) {
        StartSequence(miniChestTextAnim());
        miniChestText = false;
    }
    // The texts are rebuilt on request because they change with purchases, levels and language.
    // Code that alters a price, count or level has to set changeText, or the labels keep their old
    // numbers.
    if (changeText) {
        RebuildTexts();
        changeText = false;
    }
    // Colours are checked every frame, not on request, since the balance moves without any
    // purchase in the shop. This comes after the rebuild, so the colours are applied to labels
    // that already show the new prices.
    NewPricesTextColor();
    ColourGemPrices();
    // The marker calls the player to a closed shop, so it isn't lit while the shop bar is on
    // screen. A scene without a shop bar counts as closed.
    if (!shopBar || !shopBar->activeInHierarchy()) LightMarker();
}

// Left Control held turns every buy mode of the game to MAX; otherwise each follows its button.
void SpecialUpgradesButtons::ShowBuyModes() {
    const float full = alphaValueFull, half = alphavalueHalf;
    // The held key overrides the modes without touching the stored choices (maxButtonActive and
    // ClickPower's activeMaxIsActive and passiveMaxIsActive), so on release the next frame falls
    // through to the code below and restores them.
    if (engine::Input::GetKey(engine::KeyCode::LeftControl)) {
        SetAlphaPassive(purchaseMax, full);
        SetAlphaPassive(activeMax, full);
        SetAlphaPassive(passiveMax, full);
        SetAlphaPassive(purchase1X, half);
        SetAlphaPassive(active1X, half);
        SetAlphaPassive(passive1X, half);
        Write(activeMaxUpgradeText, Localization::upgradeMax);
        Write(passiveMaxUpgradeText, Localization::upgradeMax);
        isHoldingMax = true;
        // These three flags carry the mode to the upgrades outside this shop; together with
        // isHoldingMax they put all four kinds of buying into MAX.
        ClickPower::isCursorMax = true;
        ClickPower::isActiveMaxActive = true;
        ClickPower::isPassiveMaxActive = true;
        Show(holdingMaxText, true);
        // Without this return the code below would set the modes back to their buttons in the same
        // frame.
        return;
    }
    const bool phone = PlaceMobileButtons::isMobile;
    SetAlphaPassive(purchaseMax, maxButtonActive ? full : half);
    SetAlphaPassive(purchase1X, maxButtonActive ? half : full);
    // On a phone the caption stays on and names the mode, so its visibility is not touched here.
    if (!phone) Show(holdingMaxText, maxButtonActive);
    isHoldingMax = maxButtonActive;
    // The cursor upgrades have no choice of their own here: they follow this shop's button, while
    // the active and passive upgrades each have theirs.
    ClickPower::isCursorMax = maxButtonActive;

    // activeMaxIsActive is the player's choice and isActiveMaxActive the mode in force, the same
    // split as maxButtonActive and isHoldingMax.
    const bool activeMaxChosen = ClickPower::activeMaxIsActive;
    SetAlphaPassive(activeMax, activeMaxChosen ? full : half);
    SetAlphaPassive(active1X, activeMaxChosen ? half : full);
    Write(activeMaxUpgradeText, activeMaxChosen ? Localization::upgradeMax : Localization::upgrade);
    ClickPower::isActiveMaxActive = activeMaxChosen;

    const bool passiveMaxChosen = ClickPower::passiveMaxIsActive;
    SetAlphaPassive(passiveMax, passiveMaxChosen ? full : half);
    SetAlphaPassive(passive1X, passiveMaxChosen ? half : full);
    Write(passiveMaxUpgradeText, passiveMaxChosen ? Localization::upgradeMax : Localization::upgrade);
    ClickPower::isPassiveMaxActive = passiveMaxChosen;
}

// Writes every text of the shop from the current fields. Write skips labels whose text is
// unchanged, so a rebuild costs little when few values moved. The order matters for the mini
// chest: its plain gem price goes in first and is replaced further down once the interval is at
// its floor.
void SpecialUpgradesButtons::RebuildTexts() {
    NewPrices();
    for (const ShopItem& item : shop::Catalogue()) {
        // The loop variable is a reference into the catalogue, so its distance from data() is the
        // row's index, 0 for the lock pick and 12 for the relic.
        const ItemView view = View(static_cast<std::size_t>(&item - shop::Catalogue().data()));
        Write(view.gemPriceText, std::to_string(*item.gemPrice));
        // True for the relic alone, the one row with a second gem price.
        if (item.gemPrice2) Write(view.gemPrice2Text, std::to_string(*item.gemPrice2));
        Write(view.levelText, Localization::lvl + std::to_string(*item.level));
        // The mini chest has neither a count to read nor an owned label, so it is passed over
        // here.
        if (item.count) {
            Write(view.ownedText, Localization::owned + std::to_string(*item.count));
            Paint(view.ownedText, *item.count == 0 ? engine::Color::Red() : engine::Color::Green());
        }
    }
    // Shown first and hidden again below if the interval is at its floor, so the picture comes
    // back by itself once a new run has set the interval up to about 300 again.
    Show(miniChestGemPicture, true);
    if (MiniChestAtShortest()) {
        Write(miniChestGemPriceText, "<color=red>" + Localization::MAX);
        Show(miniChestGemPicture, false);
        Show(maxMiniChestText, true);
    }
    // A tooltip label without a line is left alone; the others are compared with their current
    // text, which lets a language change reach them.
    for (const TooltipLabel& t : tooltipLabels)
        if (t.line) Write(t.label, *t.line);
    // The phone's mode caption always shows, so it names the chosen mode: a language switch
    // writes its words for MAX into it, which must not stay while 1X is chosen.
    if (PlaceMobileButtons::isMobile && !maxButtonActive && holdingMaxText)
        Write(holdingMaxText->GetComponent<engine::Label>(),
              Localization::CaptionText(Caption::Purchasing1X));
}

// Uses the live double price, the one BuyOne charges; OldPrices writes the single-precision price
// into the same labels.
void SpecialUpgradesButtons::NewPrices() {
    for (const ShopItem& item : shop::Catalogue())
        Write(View(static_cast<std::size_t>(&item - shop::Catalogue().data())).priceText,
              TotalGoldAmount::FormatCoinsDoubleOneLetter(*item.livePrice));
}

// Compares with totalGoldHigher, the same balance that BuyOne pays from, so the colour agrees with
// what a press will do whenever the two amounts differ.
void SpecialUpgradesButtons::NewPricesTextColor() {
    for (const ShopItem& item : shop::Catalogue())
        PaintAgainst(View(static_cast<std::size_t>(&item - shop::Catalogue().data())).priceText,
                     UpdateGame::totalGoldHigher, *item.livePrice);
}

void SpecialUpgradesButtons::ColourGemPrices() {
    auto colour = [](int gems, int price) {
        // Equality is green here, unlike the gold prices: holding 2 gems against a price of 2
        // shows green.
        return gems >= price ? engine::Color::Green() : engine::Color::Red();
    };
    for (const ShopItem& item : shop::Catalogue()) {
        const ItemView view = View(static_cast<std::size_t>(&item - shop::Catalogue().data()));
        Paint(view.gemPriceText, colour(*item.gems, *item.gemPrice));
        // The relic's two prices are coloured apart, so the player can see which of the two gem
        // kinds is short.
        if (item.gems2) Paint(view.gemPrice2Text, colour(*item.gems2, *item.gemPrice2));
    }
    // Has to come after the loop, which may just have painted the label green because the player
    // holds enough gems; at the floor they can't be spent on it.
    if (MiniChestAtShortest()) Paint(miniChestGemPriceText, engine::Color::Red());
}

// Each item lights the shop button's marker once per run, the first time the balance meets its
// price while it has never been bought and the shop is closed.
void SpecialUpgradesButtons::LightMarker() {
    for (const ShopItem& item : shop::Catalogue()) {
        // The lock pick has no guard and never lights the marker. The guard is what keeps an item
        // from lighting it again after the player has seen it.
        if (!item.marker || *item.marker || *item.boughtFirstTime == 1) continue;
        if (UpdateGame::totalGoldHigher >= *item.livePrice) {
            // The loop goes on after a hit, so all items that become affordable in one frame use
            // up their guards together and light the marker once.
            Show(shopExlemationmark, true);
            *item.marker = true;
        }
    }
}

// Takes the numbers of ChainLink::overlayItem: 0 and up for the catalogue, -2 and -3 for the two
// late overlays. With -1 no branch applies and nothing happens. It can only hide;
// ResetSpecialUpgrades brings the overlays back.
void SpecialUpgradesButtons::HideOverlay(int overlay) {
    if (overlay >= 0)
        Show(View(static_cast<std::size_t>(overlay)).lockOverlay, false);
    else if (overlay == -2)
        Show(lockedTreasurePotion, false);
    else if (overlay == -3)
        Show(lockedEnchantedHammer, false);
}

// The range test makes -1, the mark for no entry, a harmless call and keeps a wrong number from
// reading past the sixteen entries.
void SpecialUpgradesButtons::Reveal(int entry) {
    if (entry >= 0 && entry < static_cast<int>(kRevealedEntries.size()))
        Show(this->*kRevealedEntries[static_cast<std::size_t>(entry)], true);
}

// Brings the unlock chain in line with the bought flags after a purchase. It walks the whole chain
// each time instead of finding the item just bought, which works because showing or hiding
// something twice changes nothing. After a first hammer, the lock pick's link runs again and the
// hammer's link hides its overlay and reveals the loot potion's entry.
void SpecialUpgradesButtons::CheckFistTimePurchaseUpgrades() {
    PlaySound("PurchaseSound");
    for (const ChainLink& link : kChain) {
        // The barrel and mimic chest links are skipped here even when their flags are 1; waitwait
        // runs them at start-up, and SetScrollUpgrade and SetGauntletUpgrade reveal the same
        // entries on request.
        if (link.lateItem || *link.flag != 1) continue;
        HideOverlay(link.overlayItem);
        Reveal(link.reveal);
    }
    // The mobile script is optional, so a scene without one passes over this step.
    if (mobileScript) mobileScript->CheckShopQuestionMarks();
    specialTextChange = true;
    // The texts are not written here: Update rebuilds them when it next sees the flag.
    changeText = true;
}

// clang-format off
void SpecialUpgradesButtons::SetHammerUpgrade() { Reveal(0); }
// The number is a position in kRevealedEntries, one entry per method, in the same order.
void SpecialUpgradesButtons::SetLootPotionUpgrade() { Reveal(1); }
void SpecialUpgradesButtons::SetDamagePotionUpgrade() { Reveal(2); }
void SpecialUpgradesButtons::SetXPPotionUpgrade() { Reveal(3); }
void SpecialUpgradesButtons::SetGoldenTouchUpgrade() { Reveal(4); }
void SpecialUpgradesButtons::SetMiniChestUpgrace() { Reveal(5); }
void SpecialUpgradesButtons::SetKeyUpgrade() { Reveal(6); }
void SpecialUpgradesButtons::SetTreasureBagUpgrade() { Reveal(7); }
void SpecialUpgradesButtons::SetBarrel() { Reveal(8); }
// Entry 9 is what the barrel's link reveals. The purchase-time walk skips that link, so after a
// barrel purchase this call is what opens the scroll's entry before the next start-up.
void SpecialUpgradesButtons::SetScrollUpgrade() { Reveal(9); }
void SpecialUpgradesButtons::SetMimicChest() { Reveal(10); }
// The same holds here for the mimic chest's link and the gauntlet's entry.
void SpecialUpgradesButtons::SetGauntletUpgrade() { Reveal(11); }
void SpecialUpgradesButtons::SetElixirUpgrade() { Reveal(12); }
void SpecialUpgradesButtons::SetRelicUpgrade() { Reveal(13); }
void SpecialUpgradesButtons::SetTreasurePotionUpgrade() { Reveal(14); }
void SpecialUpgradesButtons::SetEnchantedHammer() { Reveal(15); }
// clang-format on

void SpecialUpgradesButtons::ResetSpecialUpgrades() {
    changeText = true;
    // Shows the overlay of every row again. This method resets the view and stops the sequences;
    // it leaves the bought flags, counts and prices alone, so a chain walk afterwards would unlock
    // whatever is still marked as bought.
    for (std::size_t i = 0; i < kItemViews.size(); ++i) Show(View(i).lockOverlay, true);
    Show(lockedTreasurePotion, true);
    Show(lockedEnchantedHammer, true);
    // Hides all sixteen later entries, which leaves the lock pick as the start of the chain.
    for (auto entry : kRevealedEntries) Show(this->*entry, false);
    // This also ends a running mini-chest countdown and a start-up step that hasn't finished;
    // neither resumes by itself.
    StopAllSequences();
    // The stopped pop-ups would never reach their 1.4 s return: they go back to the pool now.
    GiveBackPopUps();
    // AnimateObject clears this flag in its last step, which a stopped sequence never reaches, so
    // it would stay true.
    isAnimating = false;
}

// popUpsOut lists the texts taken from the pool and not yet returned. It relies on
// miniChestTextAnim adding each text when it takes it and removing it just before it hands it
// back.
void SpecialUpgradesButtons::GiveBackPopUps() {
    for (engine::Object* text : popUpsOut)
        if (ObjectPooling::instance) ObjectPooling::instance->ReturnMiniChestTextFromPool(*text);
    // Without the clearing, a second reset would return the same texts to the pool again.
    popUpsOut.clear();
}

// Writes the older single-precision prices into the same labels NewPrices uses; the next rebuild
// replaces them with the live ones.
void SpecialUpgradesButtons::OldPrices() {
    for (const ShopItem& item : shop::Catalogue())
        Write(View(static_cast<std::size_t>(&item - shop::Catalogue().data())).priceText,
              TotalGoldAmount::FormatCoins(*item.legacyPrice));
}

void SpecialUpgradesButtons::OldPricesTextColor() {
    for (const ShopItem& item : shop::Catalogue()) {
        engine::Label* label = View(static_cast<std::size_t>(&item - shop::Catalogue().data())).priceText;
        // Both sides are the older single-precision amounts, so the comparison stays within one
        // set of numbers and doesn't mix in the live double price.
        const float balance = TotalGoldAmount::totalGold, price = *item.legacyPrice;
        if (balance > price)
            Paint(label, engine::Color::Green());
        else if (balance < price)
            Paint(label, engine::Color::Red());
    }
}

void SpecialUpgradesButtons::SetIconFalse() {
    for (engine::Object* icon : {lockPickIcon, hammerIcon, keyIcon, goldenTouchIcon, treasureIcon,
                                 XPPotionIcon, damagePotionIcon, LootPotionIcon})
        Show(icon, false);
}

// The colours come back in the order the search finds the graphics. SetOriginalColors makes the
// same search with the same argument and matches by position, so the two calls must stay alike.
// Without the icon the list is empty.
std::vector<engine::Color> SpecialUpgradesButtons::GetOriginalColors() {
    std::vector<engine::Color> colours;
    if (!plussIcon) return colours;
    for (engine::Graphic* g : plussIcon->GetComponentsInChildren<engine::Graphic>(true))
        colours.push_back(g->color());
    return colours;
}

void SpecialUpgradesButtons::SetOriginalColors() {
    if (!plussIcon) return;
    const auto graphics = plussIcon->GetComponentsInChildren<engine::Graphic>(true);
    // Stops at the shorter of the two lists, so graphics added since the colours were taken keep
    // their present colour, and an empty list changes nothing.
    for (std::size_t i = 0; i < graphics.size() && i < originalColors.size(); ++i)
        graphics[i]->SetColor(originalColors[i]);
}

// [SECTION] run resets

void SpecialUpgradesButtons::StartNewRunAfterPrestige() {
    // Puts each item back to its start values plus the skill tree's bonuses. The skill-tree fields
    // must be up to date before this runs, since they are read here once and later changes to them
    // don't reach the values.
    for (const ShopItem& item : shop::Catalogue()) {
        itemprices::StartPricesAgain(item);
        for (const ShopLevelValue& v : item.values) {
            // Rows fill one to three of the slots, the mini chest none, so empty slots are passed
            // over.
            if (!v.value) continue;
            // The bag's drop chance adds the treasure-bag node after the drop-chance bonus.
            float value = v.newGame + Bonus(v.prestige);
            // Replaces the value computed just above, because Bonus returns one of the bag's two
            // terms. With a bonus of 0.02 and a node worth 0.03, the bag starts at 0.05 + 0.02 +
            // 0.03 = 0.10.
            if (v.prestige == RunBonus::TwoDecimalBag)
                value = v.newGame + SkillTree::twoDecimalNumberIncrement +
                        SkillTree::skillTreeTreasure6TreasureBag;
            *v.value = value;
        }
    }
    // The bonus is subtracted because a shorter interval is better: with a bonus of 5 the run
    // starts at 295 seconds. It is set apart from the loop as the mini chest has no entries in
    // values.
    miniChestSpawnTimer = shop::kMiniChestIntervalAtStart - SkillTree::wholeNumberIncrement;
    changeText = true;
    specialTextChange = true;
}

// Lets every item light the shop marker again. The lock pick's guard pointer is null and is
// skipped.
void SpecialUpgradesButtons::ClearMarkerGuards() {
    for (const ShopItem& item : shop::Catalogue())
        if (item.marker) *item.marker = false;
}

// Called after both ways in which saved prices can arrive: the normal load and the import of the
// older file.
void SpecialUpgradesButtons::RepairPrices() {
    itemprices::RepairPrices(shop::Catalogue());
}

// [SECTION] sequences

engine::Sequence SpecialUpgradesButtons::waitwait() {
    // Nothing below has happened until 0.35 s have passed, so code that runs in the first frames
    // must not count on the overlays being up to date.
    co_await engine::Wait(0.35f);
    if (PlaceMobileButtons::isMobile && holdingMaxText)
        Write(holdingMaxText->GetComponent<engine::Label>(),
              Localization::CaptionText(Caption::Purchasing1X));
    // Drops a spawn request left standing from before, so the first timed chest comes after a full
    // countdown.
    startMiniChest = false;
    // The older shop file, once; the rest of the step runs whether or not it could be read.
    if (SaveSystem::ImportOlderFile(SaveOwner::SpecialUpgradesButtons)) RepairPrices();
    // Walks the same chain as a purchase does but includes the late items, so every entry bought
    // earlier is opened. It comes after the import, which may have changed the flags.
    for (const ChainLink& link : kChain) {
        if (*link.flag != 1) continue;
        HideOverlay(link.overlayItem);
        Reveal(link.reveal);
        // The countdown is not carried over: a player who owns the mini chest starts with a full
        // interval. Its handle goes to miniChestTimer, as with countdowns started in Update.
        if (link.flag == &miniChestBoughtFirstTime) miniChestTimer = StartSequence(miniChest());
    }
    // Items held though never bought (a start-with choice) show unlocked; the lock pick does not.
    for (const ShopItem& item : shop::Catalogue())
        if (item.number != 1 && item.count && *item.count >= 1)
            HideOverlay(static_cast<int>(&item - shop::Catalogue().data()));
    // These two late items are not in the catalogue, so the loop above can't cover them.
    if (UpdateGame::treasurePotionCount >= 1) HideOverlay(-2);
    if (UpdateGame::knifeCount >= 1) HideOverlay(-3);
    // Set last, so that Update writes the texts from imported and repaired values.
    changeText = true;
    Show(shopExlemationmark, false);
}

// One countdown for one chest. It doesn't start itself again: it raises startMiniChest, Update
// brings out the chest, and the next wait begins when spawnMiniChest is set.
engine::Sequence SpecialUpgradesButtons::miniChest() {
    // False for as long as the wait runs and true again at its end, which marks that a new
    // countdown may be started.
    isCountdown = false;
    // The interval is read once, as the wait begins. A level bought during the wait therefore
    // shortens the next countdown, not this one.
    co_await engine::Wait(static_cast<float>(miniChestSpawnTimer));
    startMiniChest = true;
    isCountdown = true;
}

// Shows what an opened mini chest gave, at the pointer, for 1.4 s. The reward is read from
// MiniChests' flags before that wait, so those flags and the gold amount must be set before
// miniChestText is raised.
engine::Sequence SpecialUpgradesButtons::miniChestTextAnim() {
    if (!ObjectPooling::instance) co_return;
    engine::Object& text = ObjectPooling::instance->GetMiniChestTextFromPool();
    // Recorded before the first wait, so that a reset during the animation can still find the text
    // and return it.
    popUpsOut.push_back(&text);
    engine::Label* label = text.GetComponentInChildren<engine::Label>(true);
    if (label) {
        // Pooled texts are reused and may carry the font of an earlier language, so the font is
        // set anew each time.
        if (Localization::EnglishLanguageChosen == 1) label->SetFont(english);
        if (Localization::RussianLanguageChosen == 1) label->SetFont(russian);
        if (Localization::JapaneseLanguageChosen == 1) label->SetFont(japanese);
        if (Localization::ChineseLanguageChosen == 1) label->SetFont(chinese);
        if (Localization::KoreanLanguageChosen == 1) label->SetFont(korean);
    }
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector2 p = engine::Input::mousePosition();
        engine::Vector3 at = camera->ScreenToWorldPoint({p.x, p.y, 1});
        // Puts every pop-up at the same depth, whatever depth the camera conversion returned.
        at.z = 1;
        text.transform().SetPosition(at);
    }
    if (auto* animation = text.GetComponent<engine::Animation>()) animation->Play("miniChestTextAnim");
    if (label) {
        label->SetColor(engine::Color::Yellow());
        // The three tests are not exclusive: each clears its own flag, and a later one overwrites
        // the text, so with gold and treasure both set the pop-up names the treasures. Clearing
        // the flags keeps this reward out of the next pop-up.
        if (MiniChests::miniChestGoldReward) {
            label->SetText("+" +
                           TotalGoldAmount::FormatCoinsDoubleOneLetter(MiniChests::miniChestGoldAmount) +
                           Localization::gold + "!");
            MiniChests::miniChestGoldReward = false;
        }
        if (MiniChests::miniChestSkillPointReward) {
            // The number shown grows by one for every ten player levels: level 30 gives 30 / 10 +
            // 1 = 4. It is worked out here and not passed in, so the rule that grants the points
            // must use the same formula.
            label->SetText("+" + std::to_string(PlayerLevel::playerLevel / 10 + 1) +
                           Localization::skillPointsExplinatinMark);
            MiniChests::miniChestSkillPointReward = false;
        }
        if (MiniChests::miniChestTreasureReward) {
            label->SetText(Localization::treasuresExplinationMark);
            MiniChests::miniChestTreasureReward = false;
        }
    }
    co_await engine::Wait(1.4f);
    // Taken off the list before it goes back, so a later reset doesn't return a text that may
    // already be in use again.
    std::erase(popUpsOut, &text);
    ObjectPooling::instance->ReturnMiniChestTextFromPool(text);
}

// Lets the plus icon rise, fades its parts one after another, and then hides it with its colours
// restored. Two runs must not overlap: a second one would record half-faded colours as the
// originals.
engine::Sequence SpecialUpgradesButtons::AnimateObject() {
    if (!plussIcon) co_return;
    isAnimating = true;
    // Taken before the fade changes any alpha; SetOriginalColors needs these values at the end.
    originalColors = GetOriginalColors();
    // Rise.
    const engine::Vector3 from = plussIcon->transform().position();
    const engine::Vector3 to{from.x, from.y + moveDistance, from.z};
    // The step is added after the sequence resumes, so it uses the new frame's deltaTime and the
    // rise takes the same time at any frame rate.
    for (float elapsed = 0; elapsed < animationDuration; elapsed += engine::Time::deltaTime) {
        // The position depends on the share of time passed: 0.25 s into a rise of 0.5 s gives t =
        // 0.5, half of moveDistance. The test for zero guards the division.
        const float t = animationDuration > 0 ? engine::Clamp01(elapsed / animationDuration) : 1.0f;
        plussIcon->transform().SetPosition(engine::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    // Fade each part in turn.
    for (engine::Graphic* g : plussIcon->GetComponentsInChildren<engine::Graphic>(true)) {
        const engine::Color start = g->color();
        // Each part has its own full fadeDuration and waits for the part before it, so three parts
        // at 0.2 s take about 0.6 s in all.
        for (float elapsed = 0; elapsed < fadeDuration; elapsed += engine::Time::deltaTime) {
            const float t = fadeDuration > 0 ? engine::Clamp01(elapsed / fadeDuration) : 1.0f;
            // Starts from the part's own alpha, so a part that was half transparent fades from
            // there without a jump.
            g->SetAlpha(engine::Lerp(start.a, 0.0f, t));
            co_await engine::NextFrame();
        }
    }
    // The fade left the parts almost invisible; with the colours put back before hiding, the icon
    // is ready to be shown again.
    SetOriginalColors();
    Show(plussIcon, false);
    isAnimating = false;
}
