// tests/core/HealthBar_test.cpp — the chest's health: clicks, crits, passive ticks, automatic
// clicks, the opening and the next chest's health.
#include <gtest/gtest.h>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// A started game with the sound off, so that clicks draw only the rolls of the damage model.
struct Chest : ::testing::Test {
    GameHarness game;
    HealthBar* bar = nullptr;

    void SetUp() override {
        game.StartGame();
        AudioManager::audioMuted = 0;
        bar = &game.Get<HealthBar>("HealthBar");
    }
    std::string HealthText() { return game.Text("chest1HealtchText"); }
};

TEST_F(Chest, FirstChestTakesTwentyClicksAndComesBackAfterFourTenths) {
    ASSERT_EQ(HealthBar::chest1Health, 20);
    for (int i = 0; i < 19; ++i) bar->DealDamage();
    EXPECT_EQ(HealthText(), "1");
    EXPECT_FALSE(HealthBar::spawnRewards);
    bar->DealDamage();
    EXPECT_EQ(HealthText(), "0");
    EXPECT_TRUE(HealthBar::spawnRewards);
    EXPECT_EQ(Stats::chestOpened, 1);
    // The next chest is plain: the reinforced draw lands above the chest's 3 %.
    game.harness().ScriptFloats({50});
    game.RunFor(0.42f);
    EXPECT_EQ(HealthBar::chest1Health, 20);
    EXPECT_FALSE(HealthBar::reinforcedChestActive);
    EXPECT_FALSE(bar->dealDamage);
}

}  // namespace
