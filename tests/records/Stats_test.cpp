// tests/records/Stats_test.cpp — the lifetime counters: how they grow, what survives a restart,
// and the one-time import of the older statistics file.
#include "records/Stats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/UpdateGame.h"
#include "engine/Storage.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveText.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NrbfWriter.h"

namespace {

// Checks the counters from the single addition up to the save file. The first tests cover adding
// at the ends of the int range, alone and through a real click; the next plays two games on one
// data folder to show that values come back from disk. The last group puts a current save and an
// older statistics file side by side before the game starts, then checks which of the two each
// counter ends up with.
TEST(StatsAdd, RaisesACounterAndHoldsItAtTheEdgesOfTheIntRange) {
    struct Case {
        int start;
        int amount;
        int expected;
    };
    // INT_MAX - 1 plus 5 would pass the limit by 4, which is undefined for a signed int, so the
    // sum has to stop at INT_MAX. The same holds downwards at INT_MIN, and a negative amount
    // inside the range simply subtracts.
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
    // A folder of this process's own: other test programs may run at the same time.
    options.dataFolder = std::filesystem::path(::testing::TempDir()) /
                         ("brindlemoor-stats-restart-" + std::to_string(::getpid()));
    // A leftover folder with the same process number would bring an old save into the first game,
    // so it is emptied before use.
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    {
        // The inner block ends the first game before the second is built on the same folder.
        testsupport::GameHarness game({}, options);
        game.StartGame();
        game.Click("ChestButton");
        game.Click("ChestButton");
        Stats::barrelOfGoldTotal = 12.5;
        // 3e40 is beyond the range of a float, so it comes back intact only if the total stays a
        // double all the way through the file.
        Stats::totalGoldStatsDouble = 3e40;
        game.RunFor(2.1f);  // a save tick
    }
    // Without this check the 2 clicks expected below could simply be left over in the static field
    // and prove nothing about the file.
    ASSERT_EQ(Stats::chestClicks, 0) << "the harness puts every field back";
    testsupport::GameHarness again({}, options);
    again.StartGame();
    EXPECT_EQ(Stats::chestClicks, 2);
    EXPECT_EQ(Stats::barrelOfGoldTotal, 12.5);
    EXPECT_EQ(Stats::totalGoldStatsDouble, 3e40);
    std::filesystem::remove_all(options.dataFolder);
}

// A returning player's save with some counters, and an older statistics file beside it.
struct OlderStats : ::testing::Test {
    testsupport::GameHarness game;

    void WriteSave(bool onlyLoadNewSave) {
        GameDataJSON saved;
        // These values differ from those in the older record, so a counter's value tells its
        // source: 5 opened chests come from this save, 77 from the older file.
        saved.chestsOpened = 5;
        saved.bossChestOpened = 12;
        saved.goldCoin100XDropped = 4;
        saved.totalGoldAmountStatsNew = 99;
        saved.onlyLoadNewSave = onlyLoadNewSave;
        ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("brindlemoor.json"),
                                                 WriteSaveText(saved))
                        .ok);
    }
    void WriteOlder(const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("/player.saveStats"),
                                                 std::span<const std::uint8_t>(bytes))
                        .ok);
    }
    static std::vector<std::uint8_t> OlderRecord() {
        testsupport::NrbfWriter older;
        // The record leaves out the boss chests and the 100X coins on purpose of the test below,
        // which expects them to keep their loaded values.
        older.Int("totalGoldCoins", 31)
            .Int("chestsOpened", 77)
            .Float("totalGoldRecieved", 1234.5f)
            .Int("commonTreasures", 8)
            .Int("hoarderUpgradeesPurchased", 2)
            .Float("treasureDropChanceIncrease", 0.25f);
        return older.Bytes();
    }
};

TEST_F(OlderStats, TheImportReplacesTheCountersItCarriesAtFourTenthsOfASecond) {
    WriteSave(false);
    WriteOlder(OlderRecord());
    // The checks stand on both sides of the import: at 0.3 seconds the save's 5 is still there, at
    // 0.42 the older 77 has replaced it.
    game.StartGame(0.3f);
    EXPECT_EQ(Stats::chestOpened, 5);
    game.RunFor(0.12f);
    EXPECT_EQ(Stats::chestOpened, 77);
    EXPECT_EQ(Stats::goldCoinsDropped, 31);
    EXPECT_EQ(Stats::commonTreasureDrops, 8);
    EXPECT_EQ(Stats::hoarderUpgradeesPurchased, 2);
    EXPECT_EQ(Stats::treasureDropChanceIncrease, 0.25f);
    EXPECT_EQ(Stats::totalGoldRecieved, 1234.5f);
    // The older float total also fills the double total, replacing the save's 99; 1234.5 is exact
    // in both types, so plain equality works.
    EXPECT_EQ(Stats::totalGoldStatsDouble, 1234.5);
    // What the older file never had keeps its loaded value.
    EXPECT_EQ(Stats::bossChestOpened, 12);
    EXPECT_EQ(Stats::goldCoin100XDropped, 4);
}

TEST_F(OlderStats, TheOlderFileIsNotReadOnceTheNewSaveIsInUse) {
    WriteSave(true);
    WriteOlder(OlderRecord());
    // One second is well past the moment of the import, so a value of 5 means it was skipped, not
    // that it is still to come.
    game.StartGame(1.0f);
    EXPECT_EQ(Stats::chestOpened, 5);
    EXPECT_EQ(Stats::totalGoldStatsDouble, 99);
}

TEST_F(OlderStats, AnUnreadableOlderFileIsLoggedAndTheLoadedCountersStay) {
    WriteSave(false);
    WriteOlder({0x00, 0x01, 0x00, 0x00, 0x00, 0xff});
    game.StartGame(1.0f);
    EXPECT_EQ(Stats::chestOpened, 5);
    EXPECT_EQ(Stats::totalGoldStatsDouble, 99);
    bool logged = false;
    // One error line naming the file is enough; its wording and other errors don't matter.
    for (const std::string& line : game.logs().Texts(engine::LogLevel::Error))
        logged |= line.find("player.saveStats") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
