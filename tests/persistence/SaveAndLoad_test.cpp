// tests/persistence/SaveAndLoad_test.cpp — a new player's welcome screen, a returning player,
// the loot cap sliders and the full reset with its follow-up.
#include "persistence/SaveAndLoad.h"

#include <gtest/gtest.h>

#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Storage.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "prestige/SkillTree.h"
#include "records/Achievements.h"
#include "shell/AudioManager.h"
#include "shell/UIelementsClick.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NrbfWriter.h"
#include "treasures/RareDropsCollected.h"

namespace {

using testsupport::GameHarness;

// Left alone, the game runs as for a new player; setting firstClick to 1 after StartUp, before any
// time has run, makes it a returning one. The welcome and its reset come between 0.2 s and 0.3 s,
// so that value has to be in place by then.
struct NewGame : ::testing::Test {
    GameHarness game{{}, {}, true};
    SaveAndLoad& saveAndLoad() { return game.Get<SaveAndLoad>("SaveAndLoad"); }
    void PressReset() { game.Get<engine::Button>("resetButton").Invoke(); }
};

TEST_F(NewGame, ANewPlayerSeesTheWelcomeAfterAResetAndItsButtonResetsAgain) {
    SkillTree::isPrestiged = true;  // a prestige left by quitting
    game.harness().StartUp();
    // The gold serves as a probe: it is still 500 at 0.2 s, when the left-over prestige is already
    // cleared, and 0 at 0.3 s, which places the reset together with the welcome.
    UpdateGame::totalGoldHigher = 500;
    game.RunFor(0.2f);
    EXPECT_FALSE(SkillTree::isPrestiged);
    EXPECT_FALSE(game.Object("Welcomebar").activeSelf());
    EXPECT_EQ(UpdateGame::totalGoldHigher, 500);

    game.RunFor(0.1f);
    EXPECT_TRUE(game.Object("Welcomebar").activeSelf());
    EXPECT_TRUE(SaveAndLoad::pressedResetButton);
    EXPECT_TRUE(UIelementsClick::hideCursors);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, 75);
    EXPECT_EQ(game.Text("lootSliderValue"), "75");
    EXPECT_EQ(game.Text("lootSliderValueSettings"), "75");
    EXPECT_EQ(game.Get<engine::Slider>("lootSlider").value(), 75);

    // The first reset has to drop its flag before the click; otherwise the flag seen after the
    // click would say nothing about a second reset.
    game.RunFor(2);
    EXPECT_FALSE(SaveAndLoad::pressedResetButton);
    AudioManager::audioMuted = 1;
    // Dropping the sounds recorded so far leaves the list below with what this one click sets off.
    game.ClearSounds();
    game.Click("welcomeButton");
    EXPECT_EQ(SaveAndLoad::firstClick, 1);
    EXPECT_FALSE(game.Object("Welcomebar").activeSelf());
    EXPECT_FALSE(UIelementsClick::hideCursors);
    EXPECT_TRUE(SaveAndLoad::pressedResetButton);
    // The chest view's return to chest 1 and the phone's return to the chest tab click too.
    EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"UIClick1", "UIClick1", "UIClick1"}));
}

TEST_F(NewGame, AReturningPlayerKeepsEverythingAndTheSettingsShowTheCap) {
    game.harness().StartUp();
    // With firstClick at 1 the welcome and the reset that goes with it are held back, so the gold
    // and the cap of 40 must come through the run unchanged.
    SaveAndLoad::firstClick = 1;
    SaveAndLoad::maximumStuffOnScreen = 40;
    UpdateGame::totalGoldHigher = 500;
    game.RunFor(0.5f);
    EXPECT_FALSE(game.Object("Welcomebar").activeSelf());
    EXPECT_FALSE(SaveAndLoad::pressedResetButton);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 500);
    EXPECT_EQ(game.Text("lootSliderValueSettings"), "40");
    EXPECT_EQ(game.Get<engine::Slider>("lootSliderSetting").value(), 40);
    // Moving a slider writes the cap, so filling the settings slider from the cap could alter it;
    // it must still be 40.
    EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, 40);
}

// A player of an earlier version who accepted the welcome there is no new player.
TEST_F(NewGame, TheOlderFirstPlayedFileDecidesBeforeTheWelcome) {
    // The older file uses other names: firstTimePlayed ends up in firstClick, totalStuffOnScreen
    // in maximumStuffOnScreen and returnInstantlyToTotal in instantlyReturnToTotal. It has to be
    // read before the welcome is decided, or this player would be reset as a new one.
    testsupport::NrbfWriter w;
    w.Int("firstTimePlayed", 1).Int("totalStuffOnScreen", 30).Int("returnInstantlyToTotal", 1);
    // The bytes stay in a named variable because the span handed to the write does not own them.
    const auto bytes = w.Bytes();
    ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("/player.saveFirstPlayed"),
                                             std::span<const std::uint8_t>(bytes))
                    .ok);
    game.StartGame(0.5f);
    EXPECT_FALSE(game.Object("Welcomebar").activeSelf());
    EXPECT_EQ(SaveAndLoad::firstClick, 1);
    EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, 30);
    EXPECT_EQ(SaveAndLoad::instantlyReturnToTotal, 1);
    EXPECT_EQ(game.Text("lootSliderValueSettings"), "30");
}

TEST_F(NewGame, TheSlidersRoundHalvesToEvenAndTheCapNeverStaysNegative) {
    game.harness().StartUp();
    SaveAndLoad::firstClick = 1;
    game.RunFor(0.5f);
    struct Case {
        float value;
        int cap;
        const char* text;
    };
    // Halves go to the even neighbour, so 72.5 gives 72 and 73.5 gives 74. Rounding applies to the
    // cap and both labels, while the settings slider takes over the raw value, such as 72.5.
    for (Case c : {Case{72.5f, 72, "72"}, Case{73.5f, 74, "74"}, Case{10.2f, 10, "10"}}) {
        game.Get<engine::Slider>("lootSlider").SetValue(c.value);
        EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, c.cap) << c.value;
        EXPECT_EQ(game.Text("lootSliderValue"), c.text);
        EXPECT_EQ(game.Text("lootSliderValueSettings"), c.text);
        EXPECT_EQ(game.Get<engine::Slider>("lootSliderSetting").value(), c.value);
    }
    // The link runs one way: the settings slider changes the cap and its own label, but leaves the
    // other slider at 10.2 and that label at 10.
    game.Get<engine::Slider>("lootSliderSetting").SetValue(120.5f);
    EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, 120);
    EXPECT_EQ(game.Text("lootSliderValueSettings"), "120");
    EXPECT_EQ(game.Text("lootSliderValue"), "10");
    EXPECT_EQ(game.Get<engine::Slider>("lootSlider").value(), 10.2f);

    // A negative cap written directly to the field lasts until the next frame, which raises it to
    // 0.
    SaveAndLoad::maximumStuffOnScreen = -4;
    game.Frames(1);
    EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, 0);
}

// The reset works in three stages: most values change at the press, some cursor values on the next
// frame, and the sweep flags and the newest drops when the hold ends. Values read between the
// stages are a mix of old and new, and the checks below pin down which is which.
TEST_F(NewGame, TheResetWritesTheNewGameNowTheCursorsNextFrameAndClearsTheSweepLater) {
    game.harness().StartUp();
    SaveAndLoad::firstClick = 1;
    game.RunFor(0.8f);
    UpdateGame::totalGoldHigher = 1e12;
    UnlockChests::boughtChest5 = 1;
    RareDropsCollected::RedGemCount = 9;
    RareDropsCollected::astraliumCount = 4;
    Achievements::achSaves[7] = 1;
    Achievements::newAch100BossChest = 1;
    ClickPower::cursor4ActiveDamage = 3;
    ClickPower::cursor2PassiveBuff = 3;
    ClickPower::cursor19ActiveDamage = 99;
    ClickPower::critChance = 12;
    HealthBar::autoDamage = 7;
    SaveAndLoad::maximumStuffOnScreen = 33;
    // These increments carry into the restored start values: the experience buff becomes 0.6 + 0.1
    // and the relic chance 0.01 + 0.02. Both are checked as float sums, since a float sum need not
    // equal the literal 0.7 or 0.03.
    SkillTree::wholeNumberIncrement = 2;
    SkillTree::oneDecimalNumberIncrement = 0.1f;
    SkillTree::twoDecimalNumberIncrement = 0.02f;
    SpecialUpgradesButtons::hammerOff = true;

    PressReset();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(UnlockChests::boughtChest5, 0);
    EXPECT_EQ(RareDropsCollected::RedGemCount, 0);
    EXPECT_EQ(RareDropsCollected::astraliumCount, 4);  // the newest kinds wait for the follow-up
    EXPECT_EQ(Achievements::achSaves[7], 0);
    EXPECT_EQ(Achievements::newAch100BossChest, 0);
    EXPECT_EQ(ClickPower::cursor4ActiveDamage, 3);  // written by the next frame
    // This cursor is back at its start value right at the press, while cursor 4 above still holds
    // the old one.
    EXPECT_EQ(ClickPower::cursor19ActiveDamage, 24);
    EXPECT_EQ(ClickPower::critChance, 0);
    EXPECT_EQ(HealthBar::autoDamage, 7);
    // The cap and firstClick survive a reset from the button, so the player is not taken for a new
    // one afterwards.
    EXPECT_EQ(SaveAndLoad::maximumStuffOnScreen, 33);
    EXPECT_EQ(SaveAndLoad::firstClick, 1);
    EXPECT_EQ(SpecialUpgradesButtons::hammerTimer, 10);
    EXPECT_EQ(SpecialUpgradesButtons::miniChestSpawnTimer, 298);
    EXPECT_EQ(SpecialUpgradesButtons::XPPotionXPBuff, 0.6f + 0.1f);
    EXPECT_EQ(SpecialUpgradesButtons::relicDropChance, 0.01f + 0.02f);
    EXPECT_EQ(UpdateGame::knifeDropChanceIncrement, 0.002f);
    EXPECT_FALSE(SpecialUpgradesButtons::hammerOff);
    // Either flag satisfies this check; it does not settle which of the two is up.
    EXPECT_TRUE(ClickPower::resetClickDamage || ClickPower::cursorsPriceChanged);
    EXPECT_TRUE(SaveAndLoad::resetMiniChests);
    EXPECT_TRUE(SaveAndLoad::resetMimicChest);
    EXPECT_TRUE(SkillTree::setSoulGemInactive);

    // What loot brings in during the hold.
    UpdateGame::totalGoldHigher = 50;
    UseConsumable::KeysCount = 2;
    UseConsumable::elixirCount = 3;
    RareDropsCollected::RedGemCount = 1;
    game.Frames(1);
    EXPECT_EQ(ClickPower::cursor4ActiveDamage, 0.11f);
    EXPECT_EQ(ClickPower::cursor2PassiveBuff, 0.05f);
    EXPECT_FALSE(SaveAndLoad::setCursorsStartStatsActive);
    EXPECT_FALSE(SaveAndLoad::setCursorsStartStatsPassive);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);

    game.RunFor(1.5f);
    EXPECT_FALSE(SaveAndLoad::pressedResetButton);
    EXPECT_FALSE(SaveAndLoad::resetMiniChests);
    EXPECT_FALSE(SkillTree::setSoulGemInactive);
    EXPECT_EQ(UseConsumable::KeysCount, 0);
    EXPECT_EQ(UseConsumable::elixirCount, 3);
    EXPECT_EQ(RareDropsCollected::RedGemCount, 0);
    // This count still stood at 4 right after the press.
    EXPECT_EQ(RareDropsCollected::astraliumCount, 0);
    // With the hold over, new gold must outlast a frame; if the clearing went on, the player would
    // keep losing what is earned after a reset.
    UpdateGame::totalGoldHigher = 50;
    game.Frames(1);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 50);
}

}  // namespace
