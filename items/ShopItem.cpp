// items/ShopItem.cpp — the shop catalogue: one row per item over its class-wide fields.
#include "items/ShopItem.h"

#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "treasures/RareDropsCollected.h"

namespace shop {
namespace {

using S = SpecialUpgradesButtons;
using U = UseConsumable;
using G = RareDropsCollected;
using B = RunBonus;

// clang-format off
constexpr std::array<ShopItem, kItemCount> kCatalogue{{
    {1, "lock pick", &S::newLockPickPrice, 20.0, 1.600000023841858, "newLockPickPrice",
     &S::lockPickPurchasePrice, &S::lockPickBoughtFirstTime, &U::lockPickCount,
     &S::lockPickLevel, &G::quartzCount, &S::lockPickGemPrice, 1, 1, "lockPickGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&U::lockPickSuccessChance, &S::lockPickOpenChanceIncrement, 30.0f, B::Whole},
       {&S::lockPickDropChance, &S::lockPickDropChanceIncrement, 0.1f, B::None}}},
     1, nullptr},
    {2, "hammer", &S::newHammerPrice, 500.0, 3.0, "newHammerPrice",
     &S::hammerPurchasePrice, &S::hammerBoughtFirstTime, &U::hammerCount,
     &S::hammerLevel, &G::quartzCount, &S::hammerGemUpgradePrice, 2, 3, "hammerGemUpgradePrice", nullptr, nullptr, 0, nullptr,
     {{{&U::hammerDamageMultiplier, &S::hammerDamageAmountIncrement, 3.5f, B::Whole},
       {&S::hammerTimer, &S::hammerTimerIncrement, 8.0f, B::Whole},
       {&S::hammerDropChance, &S::hammerDropChanceIncrement, 0.06f, B::None}}},
     1, &S::hammerOff},
    {3, "loot potion", &S::newLootPotionPrice, 1200.0, 1.7000000476837158, "newLootPotionPrice",
     &S::lootPotionBuyPrice, &S::lootPotionBoughtFirstTime, &U::lootPotionCount,
     &S::lootPotionLevel, &G::amethystCount, &S::lootPotionGemPrice, 2, 2, "lootPotionGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::lootPotionBuff, &S::lootPotionBuffIncrement, 0.75f, B::OneDecimal},
       {&S::lootPotionTimer, &S::lootPotionTimerMinus, 30.0f, B::Whole},
       {&S::lootPotionDropChance, &S::lootPotionDropChanceIncrement, 0.07f, B::None}}},
     1, &S::lootOff},
    {4, "damage potion", &S::newDamagePotionPrice, 2500.0, 1.7000000476837158, "newDamagePotionPrice",
     &S::damagePotionBuyPrice, &S::damagePotionBoughtFirstTime, &U::damagePotioncount,
     &S::damagePotionLevel, &G::yellowTopazCount, &S::damagePotionGemPrice, 2, 2, "damagePotionGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::damagePotionBuff, &S::damagePotionBuffIncrement, 0.7f, B::OneDecimal},
       {&S::damagePotionTimer, &S::damagePotionTimerMinus, 30.0f, B::Whole},
       {&S::damagePotionDropChance, &S::damagePotionDropChanceIncrement, 0.07f, B::None}}},
     1, &S::damageOff},
    {5, "XP potion", &S::newXPPotionPrice, 11000.0, 1.7000000476837158, "newXPPotionPrice",
     &S::XPPotionBuyPrice, &S::XPPotionBoughtFirstTime, &U::XPPotionCount,
     &S::XPPotionLevel, &G::albiteCount, &S::XPPotionGemPrice, 2, 2, "XPPotionGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::XPPotionXPBuff, &S::XPPotionBufFIncrement, 0.6f, B::OneDecimal},
       {&S::XPPotionTimer, &S::XPPotionTimerMinus, 30.0f, B::Whole},
       {&S::XPPotionDropChance, &S::XPPotionDropChanceIncrement, 0.07f, B::None}}},
     1, &S::XPOff},
    {6, "golden touch", &S::newGoldenTouchPrice, 140000.0, 3.3499999046325684, "newGoldenTouchPrice",
     &S::goldenTouchPurchasePrice, &S::goldenTouchBoughtFirstTime, &U::goldenTouchCount,
     &S::goldenTouchLevel, &G::aquamarineCount, &S::goldenTouchGemPrice, 2, 2, "goldenTouchGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::goldenTouchTimer, &S::goldenTouchTimerIncrement, 15.0f, B::Whole},
       {&S::goldenTouchDropChance, &S::goldenTouchDropChanceIncrement, 0.04f, B::None}}},
     1, &S::goldenTouchOff},
    // The mini chest's one per-level value is its whole-second spawn interval, kept apart.
    {7, "mini chest", &S::newMiniChestPrice, 1000000.0, 3.9000000953674316, "newMiniChestPrice",
     &S::miniChestBuyPrice, &S::miniChestBoughtFirstTime, nullptr,
     &S::miniChestLevel, &G::yellowSapphireCount, &S::miniChestGemPrice, 2, 3, "miniChestGemPrice", nullptr, nullptr, 0, nullptr,
     {}, 1, &S::miniChestOff},
    {8, "key", &S::newkeyPrice, 15000000.0, 2.0, "newkeyPrice",
     &S::keyPurchasePrice, &S::keyBoughtFirstTime, &U::KeysCount,
     &S::keyLevel, &G::pinkTourmalineCount, &S::keyGemUpgradePrice, 1, 2, "keyGemUpgradePrice", nullptr, nullptr, 0, nullptr,
     {{{&S::keyRareDropChance, &S::keyRareDropChanceIncrement, 8.0f, B::Whole},
       {&S::keyDropChance, &S::keyDropChanceIncrement, 0.05f, B::None}}},
     1, &S::keyOff},
    {9, "treasure bag", &S::newTreasureBagPrice, 1.15e8, 2.799999952316284, "newTreasureBagPrice",
     &S::treasureBagBuyPrice, &S::treasureBagBoughtFirstTime, &U::treasureBagCount,
     &S::treasureBagLevel, &G::AdventurineCount, &S::treasureBagGemPrice, 1, 2, "treasureBagGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::treasureBagDropChance, &S::treasureBagDropChanceIncrement, 0.05f, B::TwoDecimalBag}}},
     1, &S::treasureBagOff},
    // A scroll level counts twice among the items levelled.
    {11, "scroll", &S::newScrollPrice, 1.5e12, 6.300000190734863, "newScrollPrice",
     &S::scrollBuyPrice, &S::scrollBoughtFirstTime, &U::scrollCount,
     &S::scrollLevel, &G::diamondCount, &S::scrollGemPrice, 2, 6, "scrollGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::scrollTimer, &S::scrollTimerIncrement, 10.0f, B::Whole},
       {&S::scrollDropChance, &S::scrollDropChanceIncrement, 0.02f, B::None}}},
     2, &S::scrollOff},
    {13, "gauntlet", &S::newGauntletPrice, double(5e20f), 8.0, "newGauntletPrice",
     &S::gauntletBuyPrice, &S::gauntletBoughtFirstTime, &U::gauntletCount,
     &S::gauntletLevel, &G::emeraldCount, &S::gauntletGemPrice, 3, 5, "gauntletGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::gauntletGoldDropChance, &S::gauntletGoldDropChanceIncrement, 35.0f, B::Whole},
       {&S::gauntletTimer, &S::gauntletTimerIncrement, 10.0f, B::Whole},
       {&S::gauntletDropChance, &S::gauntletDropChanceIncrement, 0.015f, B::None}}},
     1, &S::gauntletOff},
    {14, "magical elixir", &S::newElixirPRice, double(7.5e26f), 4.699999809265137, "newElixirPRice",
     &S::elixirBuyPrice, &S::elixirBoughtFirstTime, &U::elixirCount,
     &S::elixirLevel, &G::gemSilicaCount, &S::elixirGemPrice, 2, 7, "elixirGemPrice", nullptr, nullptr, 0, nullptr,
     {{{&S::elixirBuff, &S::elixirBuffIncrement, 0.7f, B::OneDecimal},
       {&S::elixirTimer, &S::elixirTimerIncrement, 25.0f, B::Whole},
       {&S::elixirDropChance, &S::elixirDropChanceIncrement, 0.03f, B::None}}},
     1, &S::elixirOFf},
    // The relic costs golden sea pearls and pink plorts, both prices growing by 7.
    {15, "ancient relic", &S::newRelicPrice, double(5e29f), 5.599999904632568, "newRelicPrice",
     &S::relicBuyPrice, &S::relicBoughtFirstTime, &U::relicCount,
     &S::relicLevel, &G::goldeSeaPearlCount, &S::relicGemPrice, 3, 7, "relicGemPrice",
     &G::pinkPlostCount, &S::relicGemPrice2, 3, "relicGemPrice2",
     {{{&S::relicDropChance, &S::relicDropChanceIncrement, 0.01f, B::TwoDecimal}}},
     1, &S::relicOff},
}};
// clang-format on

}  // namespace

// The span covers the whole constexpr table, which has static storage, so callers can keep it and
// the row addresses never change. The shop screen depends on that: it loops by reference, takes an
// item's index as the row's address minus data(), and uses that index to look up the parallel
// table of labels. For the scroll's row the subtraction gives 9. A loop that copied each row would
// hold an address outside the array, and the subtraction would mean nothing.
std::span<const ShopItem> Catalogue() {
    // The rows are const, but their pointers lead to class-wide fields that can change, so prices,
    // levels and counts are written through a const row; the increments are pointed to as const. A
    // null pointer means the item lacks that part: the mini chest has no count, the lock pick has
    // no marker, and gems2 and gemPrice2 are set for the relic alone. Unused slots in values keep
    // a null value pointer, so loops over the three slots must skip them: the treasure bag fills
    // one, the hammer all three.
    return kCatalogue;
}

// The argument is the item's place in the enum, which must match the order of the rows. Adding or
// moving a row therefore means changing the enum, the shop screen's label table and the unlock
// chain with it. It is not the row's number field, which also counts the late items: kScroll is
// index 9 while its number is 11, and kRelic is index 12 with number 15. Code that singles out the
// lock pick or the mini chest compares number with 1 or 7.
const ShopItem& Row(Item item) {
    // The index is not range-checked, so the argument has to be one of the thirteen items;
    // kItemCount is the table's size and lies one past the last row. The reference leads to the
    // static row itself, so it stays valid for the whole program and shows later changes through
    // its pointers: after one lock pick bought at 20, the live price read through this row is
    // about 32, while startPrice still reads 20.
    return kCatalogue[static_cast<std::size_t>(item)];
}

}  // namespace shop
