// tests/items/LateItemUses_test.cpp — the knife and the treasure potion used from the items bar
// with their countdowns, the barrel filled by a falling coin and emptied through its frame, and
// the late items' share of resetting all progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnToPools.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"
#include "tests/support/GameHarness.h"

namespace {

using U = UpdateGame;
using testsupport::GameHarness;
using Sounds = std::vector<std::string>;

// Drives item uses through the game core with a running harness, then reads the static game state,
// the labels and the controls to see what each use changed. Counts, timers and gold are written
// straight into static fields first, and simulated time is then advanced by exact amounts. The
// sound list is emptied at the end of set-up, so a sound check sees only what its own test caused.
// Effects that add to a shared value are followed to their end, where exactly the added part has
// to come off again.
struct LateUses : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        AudioManager::audioMuted = 1;
        game.ClearSounds();
    }
    U& core() { return game.Get<U>("UpdateGame"); }
    bool Usable(const char* control) { return game.Get<engine::Button>(control).interactable(); }
};

TEST_F(LateUses, AKnifeCountsItsSecondsDownAndKeepsItsControlOffUntilItEnds) {
    // One knife is enough to show both limits: the running countdown turns the control off, and
    // the spent count makes a later use do nothing.
    U::knifeCount = 1;
    U::knifeTimer = 8;
    core().UseKnife();
    // The first second shows in the frame of the use.
    EXPECT_EQ(game.Text("knifeCountDownText"), "8");
    EXPECT_TRUE(U::KnifeActive);
    EXPECT_EQ(U::knifeCount, 0);
    EXPECT_EQ(Stats::itemsUsed, 1);
    EXPECT_EQ(game.Sounds(), Sounds{"UseItem"});
    EXPECT_TRUE(game.Object("knifeCountdownBar").activeSelf());
    EXPECT_FALSE(Usable("knifeIcon"));
    EXPECT_EQ(game.Get<engine::Label>("knifeCountText").color(), engine::Color::Red());

    std::vector<std::string> shown;
    // Seven steps of one second show 7 down to 1 with the knife still active; the separate step
    // after the loop reaches 8 s and ends it.
    for (int second = 1; second < 8; ++second) {
        game.RunFor(1.0f);
        shown.push_back(game.Text("knifeCountDownText"));
        EXPECT_TRUE(U::KnifeActive) << second;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1"}));
    game.RunFor(1.0f);
    EXPECT_FALSE(U::KnifeActive);
    // The control comes back although no knife is left, so it follows the countdown and not the
    // count. The use itself has to refuse a count of zero.
    EXPECT_TRUE(Usable("knifeIcon"));
    EXPECT_FALSE(game.Object("knifeCountdownBar").activeSelf());

    // With none left a use does nothing, silently.
    game.ClearSounds();
    core().UseKnife();
    EXPECT_FALSE(U::KnifeActive);
    EXPECT_TRUE(game.Sounds().empty());
}

TEST_F(LateUses, TreasurePotionsDoNotStackAndLeaveTheRareTreasuresShareOfTheChance) {
    // What a rare treasure put into the same chance stays through the potion.
    U::treasurePotionChance = 0.5f;
    // Two potions are needed because the second use, made during the first countdown, still spends
    // one.
    U::treasurePotionCount = 2;
    U::treasurePotionTimer = 13;
    SkillTree::skillTreeSpecial4Double = 4;
    core().UseTreasurePotion();
    // The potion adds 3 to the chance and 25 to the skill value: 0.5 becomes 3.5 and 4 becomes 29.
    // The end has to subtract these amounts, since clearing to zero would also lose the 0.5 and
    // the 4 that were there before.
    EXPECT_EQ(U::treasurePotionChance, 3.5f);
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 29);
    EXPECT_EQ(game.Text("treasurePotionCountdownText"), "13");
    EXPECT_EQ(game.Text("treasurePotionTimerrText"), "For the next <color=green>13<color=white> seconds");
    EXPECT_TRUE(game.Object("treasurePotionIcon").activeSelf());
    EXPECT_FALSE(Usable("potionIcon"));

    game.RunFor(2.0f);
    // The control is off by now, so the use is called directly. It spends a potion and counts in
    // the statistics, but the chance stays at 3.5 instead of rising to 6.5.
    core().UseTreasurePotion();
    EXPECT_EQ(U::treasurePotionCount, 0);
    EXPECT_EQ(Stats::itemsUsed, 2);
    EXPECT_EQ(U::treasurePotionChance, 3.5f);
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 29);
    EXPECT_EQ(game.Get<engine::Label>("treasurePotionCountText").color(), engine::Color::Red());

    // It ends 13 s after the first use, whatever the second did.
    game.RunFor(10.9f);
    // 2 + 10.9 = 12.9 s have passed, just short of 13; the next 0.2 s crosses it. A countdown
    // restarted by the second use would run until 15 s.
    EXPECT_TRUE(U::treasurePotionActive);
    EXPECT_EQ(game.Text("treasurePotionCountdownText"), "1");
    game.RunFor(0.2f);
    EXPECT_FALSE(U::treasurePotionActive);
    EXPECT_EQ(U::treasurePotionChance, 0.5f);
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 4);
    EXPECT_FALSE(game.Object("treasurePotionIcon").activeSelf());
    EXPECT_TRUE(Usable("potionIcon"));
}

TEST_F(LateUses, AFallingCoinFillsTheBarrelWhichItsFrameEmpties) {
    U::totalGoldHigher = 6.5e10;
    game.Click("shopTransform");
    core().PurchaseBarrel();
    ASSERT_TRUE(game.Object("realBarrel").activeSelf());
    // From here the total can only grow by what is collected, so it shows whether gold went to the
    // barrel or straight to the player.
    U::totalGoldHigher = 0;
    U::barrelGoldValue = 1;
    // The base value has to be set before the coin leaves the pool, because the coin already
    // carries it when it is handed out.
    SelectChests::randomMaxGold = 50;

    // A 10X coin of base value 50 dropped over the barrel lands in it.
    engine::Object& coin = ObjectPooling::instance->GetGold10XFromPool();
    ASSERT_EQ(coin.GetComponent<ReturnToPools>()->maxGoldDouble, 50);
    const engine::Vector3 barrel = game.Object("realBarrel").transform().position();
    coin.transform().SetPosition({barrel.x, barrel.y + 0.3f, 0});
    game.RunFor(0.5f);
    EXPECT_EQ(U::barrelOfGoldAmountDouble, 1000);
    EXPECT_EQ(U::totalGoldHigher, 0);

    // With the frame closed a click only opens it.
    game.ClearSounds();
    game.Get<engine::Button>("barrelDrag").Invoke();
    EXPECT_EQ(U::barrelOfGoldAmountDouble, 1000);
    EXPECT_TRUE(ToolTipUpgrades::isBucketFrameOpen);
    EXPECT_TRUE(game.Object("bucketHover").activeSelf());
    // Cleared first so that the true read after collecting can only come from the collect.
    U::changeBarrelTexture = false;
    game.Get<engine::Button>("bucketCollect").Invoke();
    EXPECT_EQ(U::totalGoldHigher, 1000);
    EXPECT_EQ(Stats::barrelOfGoldTotal, 1000);
    EXPECT_EQ(U::barrelOfGoldAmountDouble, 0);
    EXPECT_TRUE(U::changeBarrelTexture);
    EXPECT_EQ(game.Sounds(), Sounds{"BarrelEmpty"});

    // Empty: the red zero and "Error".
    game.ClearSounds();
    game.Get<engine::Button>("bucketCollect").Invoke();
    EXPECT_EQ(game.Text("bucketGoldAmountText"), "0<color=red>  GOLD");
    EXPECT_EQ(game.Sounds(), Sounds{"Error"});
    EXPECT_EQ(U::totalGoldHigher, 1000);

    game.Get<engine::Button>("bucketClose").Invoke();
    EXPECT_FALSE(ToolTipUpgrades::isBucketFrameOpen);
    // Gold is put back after the frame is closed, so a click that emptied the barrel without its
    // frame open would show as a lost 5.
    U::barrelOfGoldAmountDouble = 5;
    core().ClickBarrel();
    EXPECT_EQ(U::barrelOfGoldAmountDouble, 5);
}

TEST_F(LateUses, ResettingAllProgressEndsTheRunningItemsAndLocksTheLateEntries) {
    // Two knives leave one after the use, so the zero read later comes from the reset and not from
    // the use.
    U::knifeCount = 2;
    U::treasurePotionCount = 1;
    SkillTree::skillTreeSpecial4Double = 4;
    core().UseKnife();
    core().UseTreasurePotion();
    U::goldBuffAmount = 0.2f;
    U::isRareTreasureDropBuffActive = true;
    // These objects are put into the opposite of their reset state, otherwise the checks below
    // could pass without the reset touching them.
    game.Object("barrelLocked").SetActive(true);
    game.Object("realBarrel").SetActive(true);
    game.Object("itemBarKnifeLocked").SetActive(false);

    core().ResetUpdateGame();
    EXPECT_FALSE(U::KnifeActive);
    EXPECT_FALSE(U::treasurePotionActive);
    EXPECT_EQ(U::treasurePotionChance, 0);
    // The running potion had raised this value, so the reset must take the potion's share off and
    // leave the 4 that was there before.
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 4);
    EXPECT_EQ(U::knifeCount, 0);
    EXPECT_EQ(U::goldBuffAmount, 0);
    EXPECT_FALSE(U::isRareTreasureDropBuffActive);
    EXPECT_EQ(game.Text("knifeCountText"), "0");
    EXPECT_EQ(game.Text("treasurePotionCounText"), "0");
    EXPECT_TRUE(Usable("knifeIcon"));
    EXPECT_TRUE(Usable("potionIcon"));
    for (const char* hidden : {"barrelLocked", "realBarrel", "knifeCountdownBar",
                               "treasurePotionCountdownBar", "treasurePotionIcon"})
        EXPECT_FALSE(game.Object(hidden).activeSelf()) << hidden;
    EXPECT_TRUE(game.Object("itemBarKnifeLocked").activeSelf());

    // The stopped countdowns never come back to end a second time.
    game.RunFor(15.0f);
    // A countdown ending again would subtract its share once more: with the 25 seen above, 4 would
    // fall to -21.
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 4);
    EXPECT_EQ(U::treasurePotionChance, 0);
}

}  // namespace
