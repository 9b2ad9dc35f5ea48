// tests/loot/OlderChances_test.cpp — a player from an older version: the loot spawner brings the
// gem chances of the older chance file once, and 4 s later every older file goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Storage.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveSystem.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

bool Exists(const char* name) {
    return engine::Storage::Exists(engine::Storage::PathInDataFolder(name));
}

struct OlderChances : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        for (const char* name : {"/player.saveTreasureChance", "/player.saveGold"})
            ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder(name), "older").ok);
        // The reader is picked by file name and ignores the text "older"; any other path yields
        // data with no members, not a failed read.
        SaveSystem::reader = [](const std::filesystem::path& path, std::string&) -> std::optional<GameData> {
            GameData data;
            if (path.filename() == "player.saveTreasureChance")
                data.members = {{"quartzBaseChance", 2.5f},    {"yellowTopazBaseChance", 3.25f},
                                {"tanzaniteBaseChance", 0.5f}, {"doubleValueTreasure", 4.0f},
                                {"prestigeKeyFound", 1},       {"prestigeChestFound", 1},
                                {"astraliumBaseChance", 9.0f}};  // newer than the file: not taken
            return data;
        };
    }
    // The reader is static and would otherwise stay in place for later tests.
    void TearDown() override { SaveSystem::reader = nullptr; }
};

TEST_F(OlderChances, AreTakenOnceAndTheOlderFilesGoFourSecondsLater) {
    game.harness().StartUp();
    game.RunFor(0.8f);
    EXPECT_EQ(SpawnRewards::quartzBaseChance, 2.5f);
    EXPECT_EQ(SpawnRewards::yellowTopacBaseChance, 3.25f);
    EXPECT_EQ(SpawnRewards::tanzaniteBaseChance, 0.5f);
    EXPECT_EQ(SpawnRewards::doubleRareDropChance, 4.0f);
    EXPECT_EQ(SpawnRewards::prestigeKeyFound, 1);
    EXPECT_EQ(SpawnRewards::prestigeChestFound, 1);
    // The file offers 9, yet the spawner keeps its own 0.11.
    EXPECT_EQ(SpawnRewards::astraliumBaseChance, 0.11f);
    EXPECT_EQ(SpawnRewards::quartzDropChance, 2.5f);  // the current chance follows the base

    // This reaches 4.5 s after the start and the next step 4.9 s, so the removal must fall between
    // them.
    game.RunFor(3.7f);
    EXPECT_TRUE(Exists("/player.saveTreasureChance"));
    EXPECT_TRUE(Exists("/player.saveGold"));
    game.RunFor(0.4f);
    EXPECT_FALSE(Exists("/player.saveTreasureChance"));
    EXPECT_FALSE(Exists("/player.saveGold"));
    EXPECT_TRUE(SaveAndLoad::onlyLoadNewSave);
}

}  // namespace
