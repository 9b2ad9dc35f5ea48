// tests/records/Stats_test.cpp — the lifetime counters: how they grow, what survives a restart,
// and the one-time import of the older statistics file.
#include "records/Stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>

#include "core/UpdateGame.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(StatsAdd, RaisesACounterAndHoldsItAtTheEdgesOfTheIntRange) {
    struct Case {
        int start;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {0, 1, 1},
        {41, 2, 43},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX - 1, 5, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {5, -2, 3},
    };
    for (const Case& c : cases) {
        int counter = c.start;
        Stats::Add(counter, c.amount);
        EXPECT_EQ(counter, c.expected) << c.start << " + " << c.amount;
    }
}

TEST(StatsInGame, AClickOnAFullCounterLeavesItAtTheLargestValue) {
    testsupport::GameHarness game;
    game.StartGame();
    Stats::chestClicks = INT_MAX;
    game.Click("ChestButton");
    EXPECT_EQ(Stats::chestClicks, INT_MAX);
}

TEST(StatsInGame, CountersReachTheSaveFileAndComeBackAtTheNextStart) {
    testsupport::Harness::Options options;
    options.dataFolder = std::filesystem::path(::testing::TempDir()) / "brindlemoor-stats-restart";
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    {
        testsupport::GameHarness game({}, options);
        game.StartGame();
        game.Click("ChestButton");
        game.Click("ChestButton");
        Stats::barrelOfGoldTotal = 12.5;
        Stats::totalGoldStatsDouble = 3e40;
        game.RunFor(2.1f);  // a save tick
    }
    ASSERT_EQ(Stats::chestClicks, 0) << "the harness puts every field back";
    testsupport::GameHarness again({}, options);
    again.StartGame();
    EXPECT_EQ(Stats::chestClicks, 2);
    EXPECT_EQ(Stats::barrelOfGoldTotal, 12.5);
    EXPECT_EQ(Stats::totalGoldStatsDouble, 3e40);
    std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
