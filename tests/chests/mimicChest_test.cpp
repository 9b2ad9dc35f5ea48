// tests/chests/mimicChest_test.cpp — a mimic chest handed out by its pool: the friendly or evil
// roll and its effect, its fading in, and its leaving when switched off or at a reset.
#include "chests/mimicChest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveAndLoad.h"
#include "shell/AudioManager.h"
#include "shell/UIelementsClick.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Hands mimic chests out of their pool and follows them until they leave by a click, by being
// switched off or by a reset. Random draws are scripted in the order the game takes them, so a
// case fixes the result of the two reward rolls. The outcome is read from static flags, which stay
// up until something clears them, and from the object's active state. The pool's own draws are
// scripted before those of the reward, because both read the same script.
struct Mimic : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        AudioManager::audioMuted = 1;
        game.ClearSounds();
    }
    engine::Object& HandOut() {
        // Handing out a mimic takes two float draws; scripting them keeps the result the same on
        // each run.
        game.harness().ScriptFloats({1, 1});
        return ObjectPooling::instance->GetMimicChestFromPool();
    }
    static std::array<bool*, 11> Flags() {
        // The order matters, as the cases refer to flags by index: 0 to 5 are the friendly
        // effects, 6 to 10 the evil ones.
        return {&mimicChest::mimicGoodRareTreasureDrop,
                &mimicChest::mimicGoodTreasureDrop,
                &mimicChest::mimicGoodGoldCoinDrop,
                &mimicChest::mimicPositiveXP,
                &mimicChest::mimicGoodGold,
                &mimicChest::mimicGoodDamage,
                &mimicChest::mimicEvilTreasureDrop,
                &mimicChest::mimicEvilGoldCoinDrop,
                &mimicChest::mimicEvilXP,
                &mimicChest::mimicEvilGold,
                &mimicChest::mimicEvilDamage};
    }
};

TEST_F(Mimic, TheTwoRollsPickFriendOrFoeAndOneEffect) {
    struct Case {
        int a;
        int b;
        int flag;  // index into Flags()
        const char* sound;
    };
    // A first roll up to 25 is friendly, from 26 on evil. The second picks the effect within that
    // side, so 55 means XP for a friend (flag 3) and for a foe (flag 8).
    const Case cases[] = {
        {25, 5, 0, "MiniChestClick"},  {1, 6, 1, "MiniChestClick"},   {25, 30, 2, "MiniChestClick"},
        {10, 55, 3, "MiniChestClick"}, {10, 75, 4, "MiniChestClick"}, {10, 100, 5, "MiniChestClick"},
        {26, 13, 6, "EvilMimic"},      {100, 25, 7, "EvilMimic"},     {26, 55, 8, "EvilMimic"},
        {26, 56, 9, "EvilMimic"},      {26, 76, 10, "EvilMimic"},
    };
    for (const Case& c : cases) {
        // The flags are static and nothing here lowers them after a reward, so the last row's
        // result would fail the next.
        for (bool* f : Flags()) *f = false;
        engine::Object& mimic = HandOut();
        game.Frames(1);
        game.ClearSounds();
        game.harness().ScriptInts({c.a, c.b});
        mimic.GetComponent<mimicChest>()->MimicChestReward();
        // Checks the whole set, so a roll that raises a second flag beside the right one fails
        // too.
        for (std::size_t i = 0; i < Flags().size(); ++i)
            EXPECT_EQ(*Flags()[i], static_cast<int>(i) == c.flag) << c.a << "/" << c.b << " flag " << i;
        EXPECT_EQ(game.Sounds(), std::vector<std::string>{c.sound}) << c.a;
        EXPECT_FALSE(mimic.activeSelf());
    }
    game.harness().ExpectScriptUsed();
}

TEST_F(Mimic, ASwitchedOnMimicFadesInAndASwitchedOffOneLeavesUnseen) {
    engine::Object& shown = HandOut();
    auto* image = shown.GetComponent<engine::Image>();
    game.RunFor(0.1f);
    EXPECT_EQ(image->color().a, 1);
    EXPECT_TRUE(shown.activeSelf());

    UIelementsClick::turnOfMimicChest = 1;
    UpdateGame::isMimicCountdown = false;  // a countdown runs: the mimic stays meanwhile
    engine::Object& hidden = HandOut();
    // Read before a frame has passed: a mimic starts fully transparent and gains its opacity
    // later.
    EXPECT_EQ(hidden.GetComponent<engine::Image>()->color().a, 0);
    game.Frames(1);
    EXPECT_TRUE(hidden.activeSelf());
    // True means that no countdown runs, so the switched-off mimics may now go.
    UpdateGame::isMimicCountdown = true;
    game.Frames(1);
    EXPECT_FALSE(hidden.activeSelf());
    // The one that had already faded in goes too, not just the one handed out after the switch.
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(UpdateGame::spawnMimicChest);
}

TEST_F(Mimic, AResetSendsItAwayWithoutARoll) {
    engine::Object& mimic = HandOut();
    SaveAndLoad::resetMimicChest = true;
    game.Frames(1);
    EXPECT_FALSE(mimic.activeSelf());
    // Leaving by a reset must not pass through the reward, which would have raised one of these.
    for (bool* f : Flags()) EXPECT_FALSE(*f);
}

}  // namespace
