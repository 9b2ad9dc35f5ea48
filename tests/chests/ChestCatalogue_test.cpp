// tests/chests/ChestCatalogue_test.cpp — the 40 chests' values as the game holds them, and the
// rule that says which chests are open.
#include "chests/ChestCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "chests/UnlockChests.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(ChestCatalogue, SingleCatalogueValuesAreHeldAsTheirFloatWidened) {
    struct Case {
        int chest;
        double value;
        double expected;
    };
    const Case cases[] = {
        {1, Chest(1).health, 20},
        {1, Chest(1).minCoinValue, 1},
        {1, Chest(1).maxCoinValue, 2},
        {17, Chest(17).price, 5600000088211456.0},
        {24, Chest(24).health, 9.99999944211969e27},
        {28, Chest(28).maxCoinValue, 7.000000199779593e28},
        {24, Chest(24).price, 6.3e28},  // written as a double: not narrowed
        {40, Chest(40).maxCoinValue, 2e52},
        {40, Chest(40).price, 5e58},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << "chest " << c.chest;
    EXPECT_EQ(Chest(1).xpPerOpening, 3.0f);
    EXPECT_EQ(Chest(40).xpPerOpening, 6e19f);
    EXPECT_EQ(Chest(39).reinforcedChance, 0.1f);
}

TEST(ChestCatalogue, RowsAreInOrderWithTheirNamesAndGemIcons) {
    // The names come from the text table, which the game fills in its language at start-up.
    testsupport::GameHarness game;
    game.StartGame(0.1f);
    for (int n = 1; n <= kChestCount; ++n) {
        const ChestDefinition& row = Chest(n);
        EXPECT_EQ(row.number, n);
        EXPECT_EQ(row.hasMinCoinValue, n <= 27) << n;
        EXPECT_EQ(row.unlockedMessage == nullptr, n == 1) << n;
        if (n > 1) {
            // Every gem list grows by 0, 1 or 2 kinds; prices and health only grow.
            const int step = row.gemIcons - Chest(n - 1).gemIcons;
            EXPECT_TRUE(step >= 0 && step <= 2) << n;
            EXPECT_GT(row.price, Chest(n - 1).price) << n;
            EXPECT_EQ(*row.unlockedMessage, *row.name + " Unlocked") << n;
        }
        // Only chests 22 and 37 have a blank before the coin count.
        EXPECT_EQ(row.coinCountText[0] == ' ', n == 22 || n == 37) << n;
    }
    EXPECT_EQ(*Chest(28).name, "Fortress of Wealth");
    EXPECT_EQ(Chest(38).gemIcons, 34);
    EXPECT_EQ(Chest(40).gemIcons, 34);
}

TEST(ChestUnlockRule, FlagsOpenChestsUpTo27AndTheCountOpensTheRest) {
    struct Case {
        int chest;
        int count;
        int flagOf27;
        bool unlocked;
    };
    const Case cases[] = {
        {1, 0, 0, true},   {27, 26, 0, false}, {27, 0, 1, true},  {28, 26, 1, false},
        {28, 27, 0, true}, {40, 38, 1, false}, {40, 39, 0, true},
    };
    for (const Case& c : cases) {
        UnlockChests::timesPurchasedChests = c.count;
        UnlockChests::boughtChest27 = c.flagOf27;
        EXPECT_EQ(UnlockChests::IsUnlocked(c.chest), c.unlocked) << c.chest << " at " << c.count;
    }
}

}  // namespace
