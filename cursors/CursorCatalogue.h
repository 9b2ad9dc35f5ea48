// cursors/CursorCatalogue.h — the 21 cursors, one row each: the fields that carry each cursor's
// level, equipped flag, stats and gem prices, its price step, when it unlocks, what it adds
// beyond its stats while equipped, and its stats after a prestige by the skill-tree nodes held.
// New-game values live in the save record's table, not here.
#pragma once
#include <array>

#include "core/ClickPower.h"

// The four stats a cursor can carry, in the order of the equipped stat slots.
enum class CursorStat { Active, Passive, CritChance, CritDamage };
// Must equal the number of CursorStat entries, since it sizes the stat arrays and bounds loops
// that cast the index back to a CursorStat. A further stat would also need its own case in
// ClickPower's Slot.
inline constexpr int kCursorStatCount = 4;

// Ties a gem kind to the live price field. The catalogue is constant, but only the pointer is
// fixed; the price behind it changes as the game runs.
struct CursorGemPrice {
    int gemKind;  // 1 (Quartz) … 34, the gem catalogue's number
    // The cost of the next level. Each level raises it by the cursor's step, a prestige sets it to
    // 1, and RepairGemPrices lifts anything lower to 1.
    int* price;
};

// What equipping writes into the four extra-effect fields.
struct CursorExtras {
    // Only cursor 5 has one, 0.1. These four values are assigned on equipping and not added up, so
    // changing from cursor 5 to cursor 6 leaves a bonus of 0.
    float rareDropsBonus = 0;
    // Ranges from 3 for cursor 6 to 100 for cursors 17, 18 and 21; 0 means the cursor has no such
    // effect.
    float equippedChance = 0;
    float goldIncrease = 0;
    float xpIncrease = 0;
};

// Stats set by a prestige: active damage, crit chance and crit damage from the active-side nodes
// (`activeCursor3Bought`, `activeCursor4Bought`), passive damage from the passive-side ones
// (`autoCursor3Bought` … `autoCursor5Bought`). Stats the cursor does not carry are 0.
struct CursorPrestigeStats {
    // Used when activeCursor3Bought is 1 and activeCursor4Bought is not. StartNewPrestigeCursors
    // reads the three places by position, so their order is fixed.
    std::array<float, 3> active3;  // A, CC, CD
    std::array<float, 3> active4;
    // One number is enough on this side, as passive damage is the only stat it sets. The highest
    // node held decides: cursor 2 starts the new run with 0.08, 0.2 or 0.35 for nodes 3, 4 and 5.
    float auto3;
    float auto4;
    float auto5;
};

// Rows are filled by position, so a field added or moved here shifts the meaning of every
// initialiser in kCatalogue. The pointers go to static ClickPower fields, whose addresses are
// known at compile time, which is what allows the table to be constexpr.
struct CursorDefinition {
    // Equal to the row's index plus 1. Cursor() relies on that, and ClickPower uses number - 1 to
    // reach the card's labels.
    int number;
    int* level;
    // 1 while equipped, otherwise 0. EquippCursor clears all flags before it sets one, so at most
    // one is up after it.
    int* equipped;
    // By CursorStat; null for a stat the cursor does not carry.
    std::array<float*, kCursorStatCount> value;
    // What one level adds to the stat. It has to be null exactly where value is null, because
    // CursorVariables tests only value before reading both.
    std::array<float*, kCursorStatCount> increment;
    // From 1 to 3. It may not be 0: a cursor without prices would count as affordable for ever,
    // and the buy-max loop would not end.
    int priceCount;
    // Only the first priceCount entries may be read. The rest are zero-filled, with kind 0 and a
    // null price, and looking up the stock of kind 0 would index before the gem catalogue.
    std::array<CursorGemPrice, 3> prices;
    // Added to each of the cursor's prices at every level, so cursor 2 with step 2 costs 1, 3, 5
    // and cursor 21 with step 11 costs 1, 12, 23. It must be at least 1 for a buy-max run to end.
    int step;
    // Chests bought in the run from which the cursor is available (0: always) and the chest
    // number its locked cover names (0: none).
    int unlockedAt;
    // One more than unlockedAt in every row that has a lock, as with 2 and 3 for cursor 4. Cursors
    // 1 to 3 have 0 in both.
    int hint;
    // An empty {} in a row gives 0 for all four effects through the defaults above.
    CursorExtras extras;
    CursorPrestigeStats prestige;

    // Goes by the pointer and not by the number behind it, so a stat that currently stands at 0
    // still counts as carried.
    bool Carries(CursorStat s) const { return value[static_cast<int>(s)] != nullptr; }
    // The line of stat s in the cursor's list of stats: the stats it carries first, in stat
    // order, then the empty lines of those it lacks, so its stats read from the top without gaps.
    int StatLine(int s) const {
        // Carried stats rank 0 to 3 and missing ones 4 to 7, so every carried stat comes before
        // every missing one and no two ranks are equal. For cursor 3 the ranks are 4, 5, 2 and 3
        // in stat order.
        const auto rank = [this](int t) { return (value[t] ? 0 : kCursorStatCount) + t; };
        int line = 0;
        for (int t = 0; t < kCursorStatCount; ++t) line += rank(t) < rank(s) ? 1 : 0;
        return line;
    }
};

namespace cursors {
using C = ClickPower;
// clang-format off
inline constexpr std::array<CursorDefinition, 21> kCatalogue{{
    {1, &C::Cursor1Level, &C::cursor1Equipped,
     {&C::cursor1ActiveBuff, nullptr, nullptr, nullptr},
     {&C::cursor1ActiveBuffIncrement, nullptr, nullptr, nullptr},
     1, {{{1, &C::cursor1QuartzUpgradePrice}}}, 1, 0, 0, {},
     {{0.08f, 0, 0}, {0.2f, 0, 0}, 0, 0, 0}},
    {2, &C::cursor2Level, &C::cursor2Equipped,
     {nullptr, &C::cursor2PassiveBuff, nullptr, nullptr},
     {nullptr, &C::cursor2PassiveBuffIncrement, nullptr, nullptr},
     1, {{{1, &C::cursor2QuartzUpgradePrice}}}, 2, 0, 0, {},
     {{0, 0, 0}, {0, 0, 0}, 0.08f, 0.2f, 0.35f}},
    {3, &C::cursor3Level, &C::cursor3Equipped,
     {nullptr, nullptr, &C::cursor3CritChance, &C::cursor3CritDamage},
     {nullptr, nullptr, &C::cursor3CritChanceIncrement, &C::cursor3CritDamageIncrement},
     2, {{{1, &C::cursor3QuartzPrice}, {2, &C::cursor3AmethystPrice}}}, 1, 0, 0, {},
     {{0, 1.2f, 3}, {0, 2.2f, 4}, 0, 0, 0}},
    {4, &C::cursor4Level, &C::cursor4Equipped,
     {&C::cursor4ActiveDamage, &C::cursor4PassiveDamage, nullptr, nullptr},
     {&C::cursor4ActiveDamageIncrement, &C::cursor4PassiveDamageIncrement, nullptr, nullptr},
     1, {{{3, &C::cursor4TopazPrice}}}, 1, 2, 3, {},
     {{0.16f, 0, 0}, {0.3f, 0, 0}, 0.15f, 0.32f, 0.4f}},
    {5, &C::cursor5Level, &C::cursor5Equipped,
     {&C::cursor5ActiveDamage, nullptr, &C::cursor5CritChance, &C::cursor5CritDamage},
     {&C::cursor5ActiveDamageIncrement, nullptr, &C::cursor5CritChanceIncrement, &C::cursor5CritDamageIncrement},
     1, {{{4, &C::cursor5AlbitePrice}}}, 1, 4, 5, {0.1f, 0, 0, 0},
     {{0.35f, 2.7f, 3.4f}, {0.55f, 3.4f, 4.7f}, 0, 0, 0}},
    {6, &C::cursor6Level, &C::cursor6Equipped,
     {&C::cursor6ActiveDamage, &C::cursor6PassiveDamage, &C::cursor6CritChance, &C::cursor6CritDamage},
     {&C::cursor6ActiveDamageIncrement, &C::cursor6PassiveDamageIncrement, &C::cursor6CritChanceIncrement, &C::cursor6CritDamageIncrement},
     2, {{{4, &C::cursor6AlbitePrice}, {5, &C::cursor6RedGarnetPrice}}}, 2, 4, 5, {0, 3, 0, 0},
     {{0.23f, 1.6f, 5.5f}, {0.56f, 2.4f, 7}, 0.45f, 0.75f, 0.9f}},
    {7, &C::cursor7Level, &C::cursor7Equipped,
     {&C::cursor7ActiveDamage, nullptr, &C::cursor7CritChance, &C::cursor7CritDamage},
     {&C::cursor7ActiveDamageIncrement, nullptr, &C::cursor7CritChanceIncrement, &C::cursor7CritDamageIncrement},
     1, {{{6, &C::cursor7AquamarinePrice}}}, 2, 6, 7, {0, 0, 0.05f, 0.05f},
     {{0.85f, 3.1f, 6.9f}, {1.15f, 4, 8}, 0, 0, 0}},
    {8, &C::cursor8Level, &C::cursor8Equipped,
     {&C::cursor8ActiveDamage, &C::cursor8PassiveDamage, &C::cursor8CritChance, &C::cursor8CritDamage},
     {&C::cursor8ActiveDamageIncrement, &C::cursor8PassiveDamageIncrement, &C::cursor8CritChanceIncrement, &C::cursor8CritDamageIncrement},
     2, {{{6, &C::cursor8AquamarinePrice}, {7, &C::cursor8YellowSapphirePrice}}}, 2, 7, 8, {},
     {{0.8f, 2, 6.6f}, {1.2f, 3, 8}, 0.72f, 1.2f, 1.5f}},
    {9, &C::cursor9Level, &C::cursor9Equipped,
     {&C::cursor9ActiveDamage, &C::cursor9PassiveDamage, nullptr, nullptr},
     {&C::cursor9ActiveDamageIncrement, &C::cursor9PassiveDamageIncrement, nullptr, nullptr},
     1, {{{8, &C::cursor9PinkTourmalinePrice}}}, 2, 9, 10, {0, 7, 0, 0},
     {{2, 0, 0}, {3, 0, 0}, 1.8f, 2.7f, 3.2f}},
    {10, &C::cursor10Level, &C::cursor10Equipped,
     {nullptr, &C::cursor10PassiveDamage, nullptr, nullptr},
     {nullptr, &C::cursor10PassiveDamageIncrement, nullptr, nullptr},
     1, {{{9, &C::cursor10AdventurinePrice}}}, 3, 11, 12, {},
     {{0, 0, 0}, {0, 0, 0}, 4, 5.6f, 6.9f}},
    {11, &C::cursor11Level, &C::cursor11Equipped,
     {&C::cursor11ActiveDamage, nullptr, &C::cursor11CritChance, &C::cursor11CritDamage},
     {&C::cursor11ActiveDamageIncrement, nullptr, &C::cursor11CritChanceIncrement, &C::cursor11CritDamageIncrement},
     2, {{{9, &C::cursor11AdventurinePrice}, {8, &C::cursor11PinkTourmalinePrice}}}, 2, 13, 14, {},
     {{2.1f, 5.5f, 5.1f}, {3.5f, 6.3f, 7}, 0, 0, 0}},
    {12, &C::cursor12Level, &C::cursor12Equipped,
     {&C::cursor12ActiveDamage, &C::cursor12PassiveDamage, &C::cursor12CritChance, &C::cursor12CritDamage},
     {&C::cursor12ActiveDamageIncrement, &C::cursor12PassiveDamageIncrement, &C::cursor12CritChanceIncrement, &C::cursor12CritDamageIncrement},
     2, {{{9, &C::cursor12AdventurinePrice}, {10, &C::cursor12RedRubyPrice}}}, 2, 13, 14, {0, 0, 0.15f, 0.15f},
     {{3.3f, 3.3f, 7.5f}, {5, 4.5f, 9}, 3.4f, 6.4f, 7.6f}},
    {13, &C::cursor13Level, &C::cursor13Equipped,
     {&C::cursor13ActiveDamage, &C::cursor13PassiveDamage, &C::cursor13CritChance, &C::cursor13CritDamage},
     {&C::cursor13ActiveDamageIncrement, &C::cursor13PassiveDamageIncrement, &C::cursor13CritChanceIncrement, &C::cursor13CritDamageIncrement},
     2, {{{11, &C::cursor13DiamondPrice}, {12, &C::cursor13GrandideritePrice}}}, 3, 15, 16, {},
     {{6.2f, 2.2f, 10}, {7, 3.4f, 13}, 4.5f, 8, 10}},
    {14, &C::cursor14Level, &C::cursor14Equipped,
     {&C::cursor14ActiveDamage, &C::cursor14PassiveDamage, &C::cursor14CritChance, &C::cursor14CritDamage},
     {&C::cursor14ActiveDamageIncrement, &C::cursor14PassiveDamageIncrement, &C::cursor14CritChanceIncrement, &C::cursor14CritDamageIncrement},
     2, {{{13, &C::cursor14VioletCrystalPrice}, {12, &C::cursor14GrandideritePrice}}}, 4, 17, 18, {0, 25, 0, 0},
     {{6.8f, 6.9f, 10.7f}, {8, 7.3f, 11}, 8.3f, 10, 13}},
    {15, &C::cursor15Level, &C::cursor15Equipped,
     {&C::cursor15ActiveDamage, &C::cursor15PassiveDamage, &C::cursor15CritChance, &C::cursor15CritDamage},
     {&C::cursor15ActiveDamageIncrement, &C::cursor15PassiveDamageIncrement, &C::cursor15CritChanceIncrement, &C::cursor15CritDamageIncrement},
     3, {{{14, &C::cursor15AkoyaPeralPrice}, {15, &C::cursor15PurpleRupeePrice}, {16, &C::cursor15EmeraldPrice}}}, 4, 19, 20, {},
     {{10.4f, 2.6f, 17}, {11.6f, 4, 18}, 9.5f, 14, 17}},
    {16, &C::cursor16Level, &C::cursor16Equipped,
     {&C::cursor16ActiveDamage, &C::cursor16PassiveDamage, &C::cursor16CritChance, &C::cursor16CritDamage},
     {&C::cursor16ActiveDamageIncrement, &C::cursor16PassiveDamageIncrement, &C::cursor16CritChanceIncrement, &C::cursor16CritDamageIncrement},
     3, {{{17, &C::cursor16GreenDiamondPrice}, {18, &C::cursor16FireOpalPrice}, {19, &C::cursor16GemSilicaPrice}}}, 4, 22, 23, {},
     {{11, 5.2f, 15}, {13, 6.6f, 16.4f}, 11.5f, 15, 21}},
    {17, &C::cursor17Level, &C::cursor17Equipped,
     {&C::cursor17ActiveDamage, &C::cursor17PassiveDamage, &C::cursor17CritChance, &C::cursor17CritDamage},
     {&C::cursor17ActiveDamageIncrement, &C::cursor17PassiveDamageIncrement, &C::cursor17CritChanceIncrement, &C::cursor17CritDamageIncrement},
     3, {{{20, &C::cursor17PinkPlortPrice}, {21, &C::cursor17GoldenSeaPEarlPrice}, {22, &C::cursor17KyanitePrice}}}, 5, 23, 24, {0, 100, 0, 0.25f},
     {{14, 4.4f, 19}, {16.8f, 5.9f, 21}, 14, 20, 28}},
    {18, &C::cursor18Level, &C::cursor18Equipped,
     {&C::cursor18ActiveDamage, &C::cursor18PassiveDamage, &C::cursor18CritChance, &C::cursor18CritDamage},
     {&C::cursor18ActiveDamageIncrement, &C::cursor18PassiveDamageIncrement, &C::cursor18CritChanceIncrement, &C::cursor18CritDamageIncrement},
     3, {{{23, &C::cursor18BlackOpalPrice}, {24, &C::cursor18PainitePrice}, {25, &C::cursor18TanzanitePrice}}}, 5, 26, 27, {0, 100, 1, 0.4f},
     {{20, 6, 21}, {27, 7, 25}, 18.5f, 26, 33}},
    {19, &C::cursor19Level, &C::cursor19Equipped,
     {&C::cursor19ActiveDamage, &C::cursor19PassiveDamage, &C::cursor19CritChance, &C::cursor19CritDamage},
     {&C::cursor19ActiveDamageIncrement, &C::cursor19PassiveDamageIncrement, &C::cursor19CritChanceIncrement, &C::cursor19CritDamageIncrement},
     3, {{{26, &C::cursor19AstraliumPrice}, {27, &C::cursor19ElysiumPrismPrice}, {28, &C::cursor19AerthfireOpalPrice}}}, 8, 30, 31, {},
     {{27, 7, 35}, {31, 8, 42}, 31, 36, 45}},
    {20, &C::cursor20Level, &C::cursor20Equipped,
     {&C::cursor20ActiveDamage, &C::cursor20PassiveDamage, &C::cursor20CritChance, &C::cursor20CritDamage},
     {&C::cursor20ActiveDamageIncrement, &C::cursor20PassiveDamageIncrement, &C::cursor20CritChanceIncrement, &C::cursor20CritDamageIncrement},
     3, {{{29, &C::cursor20EldritchStarStonePrice}, {30, &C::cursor20ChronolithShardPrice}, {31, &C::cursor20SideriumEssencePrice}}}, 10, 34, 35, {},
     {{52, 5, 55}, {60, 6, 66}, 50, 60, 76}},
    {21, &C::cursor21Level, &C::cursor21Equipped,
     {&C::cursor21ActiveDamage, &C::cursor21PassiveDamage, &C::cursor21CritChance, &C::cursor21CritDamage},
     {&C::cursor21ActiveDamageIncrement, &C::cursor21PassiveDamageIncrement, &C::cursor21CritChanceIncrement, &C::cursor21CritDamageIncrement},
     3, {{{32, &C::cursor21QuasaritePrice}, {33, &C::cursor21RadiantNovaStonePrice}, {34, &C::cursor21SoluniumShardPrice}}}, 11, 37, 38, {0, 100, 0, 0},
     {{80, 9, 115}, {90, 10, 130}, 81, 98, 135}},
}};
// clang-format on

// Cursor `number`'s row (1 … 21).
inline const CursorDefinition& Cursor(int number) {
    // There is no range check, so 0 or 22 would read outside the table. EquippCursor,
    // UpgradeCursor and CursorVariables test the number before they call this.
    return kCatalogue[number - 1];
}
}  // namespace cursors
