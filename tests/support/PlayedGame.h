// tests/support/PlayedGame.h — the save of a game well under way, for tests that look at what a
// returning player's screens show once the numbers are large and most things are found: 24 chests
// bought, gems of every kind found, cursors levelled (one equipped), every item bought and
// levelled, the shop's upgrades levelled, a prestige done with skill-tree nodes bought, rare
// treasures found, and gold, prices, health and counters in the long names of the formatter.
// The game itself reads the file at start-up, so every label shows what its own code writes.
//
//   const auto folder = testsupport::FolderWithPlayedGame("layout");
//   testsupport::GameHarness game({}, testsupport::Harness::Options{.dataFolder = folder});
#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Storage.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveText.h"
#include "prestige/PrestigeCatalogue.h"

namespace testsupport {

// A cursor at `level`, each of its stats grown by its step for every level past the first.
inline void LevelCursor(int& level, int to, std::initializer_list<std::pair<float*, float>> stats) {
    level = to;
    for (const auto& [value, step] : stats) *value += step * static_cast<float>(to - 1);
}

inline GameDataJSON GameWellUnderWay() {
    GameDataJSON s;
    s.firstTimePlayed = 1;

    // Gold, prices and counters in the formatter's long names; damage that opens the last chest
    // bought (10 octillion health) in a minute or two, so few chests open while a screen is looked at.
    s.totalGoldAmountNew = 987.654321e45;  // Quattuordecillion
    s.totalGoldAmountStatsNew = 123.456789e48;
    s.activeDamageTotal = 3.21987e24;
    s.passiveDamageTotal = 7.89123e24;
    s.activeDamagePriceTotal = 765.432e36;
    s.passiveDamagePriceTotal = 654.321e36;
    s.activeClickPowerLevel = 1234;
    s.passiveClickPowerLvel = 987;

    // Chests 2 to 24 bought.
    for (int* chest : {&s.purchasedChest2,  &s.purchasedChest3,  &s.purchasedChest4,  &s.purchasedChest5,
                       &s.purchasedChest6,  &s.purchasedChest7,  &s.purchasedChest8,  &s.purchasedChest9,
                       &s.purchasedChest10, &s.purchasedChest11, &s.purchasedChest12, &s.purchasedChest13,
                       &s.purchasedChest14, &s.purchasedChest15, &s.purchasedChest16, &s.purchasedChest17,
                       &s.purchasedChest18, &s.purchasedChest19, &s.purchasedChest20, &s.purchasedChest21,
                       &s.purchasedChest22, &s.purchasedChest23, &s.purchasedChest24})
        *chest = 1;
    s.timesPurchasedChests = 23;

    // Gems: most kinds found, some in thousands; the rarest not yet.
    int count = 12;
    for (auto [gem, first] : std::initializer_list<std::pair<int*, int*>>{
             {&s.quartzCount, &s.quartzFirst},
             {&s.amethystCount, &s.amethystFirst},
             {&s.yellowTopazCount, &s.yellowTopazFirst},
             {&s.albiteCount, &s.albiteFirst},
             {&s.redGarnetCount, &s.redGarnetFirst},
             {&s.aquamarineCount, &s.aquamarineFirst},
             {&s.yellowSapphireCount, &s.yellowSapphireFirst},
             {&s.pinkTourmalineCount, &s.pinkTourmalineFirst},
             {&s.adventurineCount, &s.adventurineFirst},
             {&s.redRubyCount, &s.redRubyFirst},
             {&s.diamondCount, &s.diamondFirst},
             {&s.grandidieriteCount, &s.grandideriteFirst},
             {&s.violetCount, &s.violetFirst},
             {&s.akoyaPearlCount, &s.akoyaPearlFirst},
             {&s.purpleRupeeCount, &s.purpleRupeeFirst},
             {&s.emeraldCount, &s.emeraldFirst},
             {&s.greenDiamondCount, &s.greenDiamondFirst},
             {&s.fireOpalCount, &s.fireOpalFirst},
             {&s.gemSilicaCount, &s.gemSilicaFirst},
             {&s.pinkPlortCount, &s.pinkPlortFirst},
             {&s.goldenSeaPearlCount, &s.goldenSeaPearlFirst},
             {&s.kyaniteCount, &s.kyaniteFirst},
             {&s.blackOpalCount, &s.blackOpalFirst},
             {&s.painiteCount, &s.painiteFirst},
             {&s.tanzaniteCount, &s.tanzaniteFirst},
             {&s.astraliumCount, &s.astraliumBoughtFirstTime},
             {&s.elysiumPrismCount, &s.elysiumPrismBoughtFirstTime},
             {&s.aetherfireOpalCount, &s.aetherfireOpalBoughtFirstTime},
         }) {
        *gem = count;
        *first = 1;
        count = count * 3 % 98765 + 7;
    }

    // Cursors levelled, their gem prices grown; the one with all four stats equipped.
    LevelCursor(s.cursor1Level, 48, {{&s.cursor1ActiveDamageBuff, s.cursor1ActiveIncrement}});
    LevelCursor(s.cursor2Level, 41, {{&s.cursor2PassiveDamageBuff, s.cursor2PassiveIncrement}});
    LevelCursor(s.cursor3Level, 36,
                {{&s.cursor3CritChanceBuff, s.cursor3CritChanceIncrement},
                 {&s.cursor3CritDamageBuff, s.cursor3CritDamageIncrement}});
    LevelCursor(s.cursor6Level, 57,
                {{&s.cursor6ActiveDamage, s.cursor6ActiveDamageIncrement},
                 {&s.cursor6PassiveDamage, s.cursor6PassiveDamageIncrement},
                 {&s.cursor6CritChance, s.cursor6CritChanceIncrement},
                 {&s.cursor6CritDamage, s.cursor6CritDamageIncrement}});
    LevelCursor(s.cursor8Level, 88,
                {{&s.cursor8ActiveDamage, s.cursor8ActiveDamageIncrement},
                 {&s.cursor8PassiveDamage, s.cursor8PassiveDamageIncrement},
                 {&s.cursor8CritChance, s.cursor8CritChanceIncrement},
                 {&s.cursor8CritDamage, s.cursor8CritDamageIncrement}});
    LevelCursor(s.cursor11Level, 64,
                {{&s.cursor11ActiveDamage, s.cursor11ActiveDamageIncrement},
                 {&s.cursor11CritChance, s.cursor11CritChanceIncrement},
                 {&s.cursor11CritDamage, s.cursor11CritDamageIncrement}});
    s.cursor8Equipped = 1;
    s.cursor1QuartzPirce = 245;
    s.cursor2QuartzPrice = 198;
    s.cursor3QuartzPrice = 171;
    s.cursor3AmethystPrice = 171;
    s.cursor6albitePrice = 1284;
    s.cursor6RedGarnetPrice = 1284;
    s.cursor8AquamarinePrice = 8731;
    s.cursor8YellopSapphirePrice = 8731;
    s.cursor11AdventurinePrice = 4096;
    s.cursor11PinkTourmalinePrice = 4096;

    // Items: all bought, held in dozens, levelled, with the prices a levelled shop asks.
    for (int* first :
         {&s.keyBoughtFirstTime, &s.hammerBoughtFirstTime, &s.goldenTouchBoughtFirstTime,
          &s.lockPickBoughtFirstTime, &s.treasureBagBoughtFirstTime, &s.XPPotionBoughtFirstTime,
          &s.damagePotionBoughtFirstTime, &s.lootPotionBOughtFirstTime, &s.miniChestBoughtFirsTTime,
          &s.elixirBoughtFirsTTime, &s.scrollBoughtFirsTTime, &s.gauntletBoughtFirsTTime,
          &s.relicBoughtFirsTTime, &s.knifeBoughtFirstTime, &s.barrelBoughtFirstTime,
          &s.treasurePotionBoughtFirstTime, &s.mimicChestBoughtFirstTime})
        *first = 1;
    int held = 17;
    for (int* item :
         {&s.keysCount, &s.hammerCount, &s.goldenTouchCount, &s.lockPickCount, &s.treasureBagCount,
          &s.XPPotionCount, &s.damagePotionCount, &s.lootPotionCount, &s.elixirCount, &s.scrollCount,
          &s.gauntletCount, &s.relicCount, &s.knifeCount, &s.treasurePotionCount}) {
        *item = held;
        held = held * 7 % 997;
    }
    int level = 23;
    for (int* upgrade : {&s.lockPickLevel, &s.hammerLevel, &s.keyLevel, &s.goldenTouchLevel,
                         &s.treasureBagLevel, &s.xpPotionLevel, &s.damagePotionLevel, &s.lootPotionLevel,
                         &s.elixirLevel, &s.scrollLevel, &s.gauntletLevel, &s.relicLevel, &s.miniChestLevel,
                         &s.knifeLevel, &s.barrelLevel, &s.treasurePotionLevel, &s.mimicChestLevel}) {
        *upgrade = level;
        level = level % 40 + 11;
    }
    int gems = 88;
    for (int* price : {&s.keyGemPrice,
                       &s.hammerGemPrice,
                       &s.goldenTouchGemPrice,
                       &s.lockPickgemPrice,
                       &s.treasurebagGemPrice,
                       &s.xpPotionGemPrice,
                       &s.damagePotionGemPrice,
                       &s.lootPotionGemPrice,
                       &s.elixirGemPrice,
                       &s.scrollGemPrice,
                       &s.gauntletGemPrice,
                       &s.relicGemPrice,
                       &s.relicGemPrice2,
                       &s.miniChestGemPrice,
                       &s.knifeGemPrice,
                       &s.knifeGemPrice2,
                       &s.barrelGemPrice,
                       &s.treasurePotionGemPrice,
                       &s.treasurePotionGemPrice2,
                       &s.mimicChestGemPrice}) {
        *price = gems;
        gems = gems * 5 % 9973;
    }
    double price = 345.678e39;
    for (double* gold :
         {&s.newLockPickPrice, &s.newHammerPrice, &s.newLootPotionPrice, &s.newDamagePotionPrice,
          &s.newXPPotionPrice, &s.newGoldenTouchPrice, &s.newMiniChestPrice, &s.newkeyPrice,
          &s.newTreasureBagPrice, &s.newScrollPrice, &s.newGauntletPrice, &s.newElixirPRice, &s.newRelicPrice,
          &s.knifeBuyPriceDouble, &s.barrelBuyPriceDouble, &s.treasurePotionBuyPriceDouble,
          &s.mimicChestBuyPriceDouble}) {
        *gold = price;
        price *= 7.77;
    }

    // A player at level 187 after three prestiges, with nodes of every branch bought but the
    // automatic clicks (their damage figures only fly across the chest for a moment).
    s.playerLevel = 187;
    s.skillPoints = 12345;
    s.experienceNeeded = 8.76543e8f;
    s.experienceGained = 4.32198e8f;
    s.prestigeKeyFound = 1;
    s.prestigeChestFound = 1;
    for (int* node : {&s.crit1Bought,
                      &s.crit2Bought,
                      &s.crit3Bought,
                      &s.active1Bought,
                      &s.active2Bought,
                      &s.active3Bought,
                      &s.active4Bought,
                      &s.activeCursor1Bought,
                      &s.autoDamage1Bought,
                      &s.autoDamage2Bought,
                      &s.autoDamage3Bought,
                      &s.autoCursor1Bought,
                      &s.gold1Bought,
                      &s.gold2Bought,
                      &s.gold3Bought,
                      &s.gold4Bought,
                      &s.drops1Bought,
                      &s.drops2Bought,
                      &s.xp1Bought,
                      &s.xp2Bought,
                      &s.xp3Bought,
                      &s.levelSpecial1Bought,
                      &s.strongerSpecial1Bought,
                      &s.strongerSpecial2Bought,
                      &s.startWithItem1Bought,
                      &s.reinforced1Bought,
                      &s.reinforced2Bought,
                      &s.greaterLoot1Bought,
                      &s.newChests1Bought,
                      &s.newChests2Bought})
        *node = 1;

    // Rare treasures: about half found.
    for (int* found : {&s.skullFound, &s.trophyFound, &s.swordFound, &s.ringFound, &s.starFound,
                       &s.cloverFound, &s.crownFound, &s.bookFound, &s.guitarFOund, &s.runeFound,
                       &s.shieldFound, &s.medalFound, &s.coin100XFound})
        *found = 1;

    // Counters in the hundreds of millions; the achievements they earn are the game's to award.
    s.totalGoldCoins = 1234567890;
    s.totalTreasures = 987654321;
    s.treasuresDoubled = 12345678;
    s.chestsOpened = 23456789;
    s.reinforcedChestsOpened = 3456789;
    s.chestClicks = 2087654321;
    s.autoClicks = 1987654321;
    s.criticalHits = 876543210;
    s.cursorUpgraded = 4321;
    s.coinsSpawnedFromClicks = 765432109;
    s.treasuredSpawnedFromClicks = 65432109;
    s.itemsUsed = 54321;
    s.itemsDropped = 76543;
    s.itemsPurchased = 87654;
    s.itemsUpgraded = 9876;
    s.goldCoin5XDropped = 1234567;
    s.goldCoins10XDropped = 234567;
    s.goldCoin25XDropped = 34567;
    s.goldCoin100XDropped = 4567;
    s.rareTreasureFound = 13;
    s.totalSkillPoints = 23456;
    s.commonTreasures = 87654321;
    s.uncommonTreasures = 7654321;
    s.rareTreasures = 654321;
    s.veryRareTreasures = 54321;
    s.extremelyRareTreasures = 4321;
    s.legendaryTreasures = 321;
    s.prestigedTimesCount = 3;
    s.prestigeUpgradesPurchased = 32;
    s.enchantedGoldenChestsOpened = 12345;
    s.bossChestOpened = 2345;
    s.barrelOfGoldTotal = 567.891e42;
    return s;
}

// The same game with every skill-tree node bought: the purchase of a missing rare treasure opens.
inline GameDataJSON GameWithEveryNodeBought() {
    GameDataJSON s = GameWellUnderWay();
    for (const PrestigeNode& node : kPrestigeNodes)
        for (const SaveField& field : SaveFields())
            if (field.state == node.flag) field.In<int>(s) = 1;
    s.prestigeUpgradesPurchased = static_cast<int>(kPrestigeNodes.size());
    return s;
}

// A new folder of this process's own (test programs of other build folders may run at the same
// time; the settings a run stores are read once per folder) holding the save of a game well
// under way, as the game names it.
// `everyNode`: with every skill-tree node bought.
inline std::filesystem::path FolderWithPlayedGame(const std::string& tag, bool everyNode = false) {
    static int made = 0;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("brindlemoor-played-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Storage::WriteAtomic(folder / "brindlemoor.json",
                                 WriteSaveText(everyNode ? GameWithEveryNodeBought() : GameWellUnderWay()));
    return folder;
}

}  // namespace testsupport
