// tests/items/UseConsumable_test.cpp — the item inventory in the whole game: uses, stack limits
// and counts, the eight countdowns with their labels and ends, the lock pick and key openers, the
// relic's permanent bonus, the items bar's pick-up pop-ups and the reset of every item effect.
#include "items/UseConsumable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "cursors/ChestHover.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

using S = SpecialUpgradesButtons;
using U = UseConsumable;
using testsupport::GameHarness;
using Sounds = std::vector<std::string>;

// Each test gets its own harness and starts on the items screen. Counts and buffs are read as
// statics of UseConsumable, while the stack limits and counts of the potion and the hammer belong
// to the component that items() looks up.
struct Items : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        AudioManager::audioMuted = 1;
        game.Click("itemsTransform");
        // The click on the items tab may leave a sound behind. Clearing the record here lets the
        // tests compare Sounds() with a complete list of what they caused themselves.
        game.ClearSounds();
    }
    U& items() { return game.Get<U>("UseConsumable"); }
    bool Interactable(const char* control) { return game.Get<engine::Button>(control).interactable(); }
    bool Shown(const char* name) { return game.Object(name).activeSelf(); }
    // A pop-up on screen is missing from its pool's queue, so the tests take the size beforehand
    // and expect one less while it shows and the old size once it has been handed back.
    size_t Queued(PoolKind kind) { return ObjectPooling::instance->Queue(kind).size(); }
};

TEST_F(Items, ALootPotionRunsThirtySecondsAndAStackedUseNeitherRestartsNorExtendsIt) {
    U::lootPotionCount = 2;
    game.Click("lootPotionIcon");
    EXPECT_EQ(game.Text("lootPotionBuffText"), "<color=yellow>+75% GOLD");
    EXPECT_EQ(game.Text("lootPotionBuffTimer"), "For the next  <color=green>30<color=white>  seconds");
    EXPECT_EQ(game.Text("lootPotionCountdownText"), "30");
    EXPECT_EQ(U::lootPotionDoubleValue, 5);
    EXPECT_EQ(U::lootPotionCount, 1);
    EXPECT_EQ(Stats::itemsUsed, 1);
    EXPECT_EQ(game.Sounds(), Sounds{"UseItem"});
    // One use per activation without stacks: the control is off until the end.
    EXPECT_FALSE(Interactable("lootPotionIcon"));
    // The two steps bracket the 30 second end: at 29.9 s the buff must still be whole, at 30.1 s
    // it must be gone. Neither check depends on the exact frame in which the countdown finishes.
    game.RunFor(29.9f);
    EXPECT_EQ(U::lootPotionGoldBuff, 0.75f);
    game.RunFor(0.2f);
    EXPECT_EQ(U::lootPotionGoldBuff, 0);
    EXPECT_EQ(U::lootPotionDoubleValue, 0);
    EXPECT_TRUE(Interactable("lootPotionIcon"));
    EXPECT_FALSE(Shown("lootPotionBuffIcon"));
    EXPECT_FALSE(Shown("lootPotionCountdownBar"));
}

TEST_F(Items, WithPotionStacksASecondUseDoublesTheBuffAndTheEndStillComesOnTime) {
    // All three settings are in place before a frame runs, so the component can take them up ahead
    // of the first click. With them the control stays on after one use and goes off after the
    // second.
    SkillTree::skillTreeLootPotionStack = 1;
    SkillTree::strongerSpecial3Bought = 1;
    U::potionStack = true;
    game.Frames(1);
    U::lootPotionCount = 2;
    game.Click("lootPotionIcon");
    EXPECT_TRUE(Interactable("lootPotionIcon"));
    game.RunFor(10);
    game.Click("lootPotionIcon");
    // The gold buff adds up, 0.75 + 0.75 = 1.5, but the double chance stays at the 5 of a single
    // potion. The countdown started by the first use runs on, so the second use gives its buff for
    // about 20 seconds.
    EXPECT_EQ(U::lootPotionGoldBuff, 1.5f);
    EXPECT_EQ(game.Text("lootPotionStackText"), "STACK X2");
    EXPECT_EQ(U::lootPotionDoubleValue, 5);
    EXPECT_FALSE(Interactable("lootPotionIcon"));
    game.RunFor(1);
    EXPECT_EQ(game.Text("lootPotionBuffText"), "<color=yellow>+150% GOLD");
    game.RunFor(18.7f);  // 29.9 s after the first use
    EXPECT_EQ(U::lootPotionGoldBuff, 1.5f);
    game.RunFor(0.3f);
    EXPECT_EQ(U::lootPotionGoldBuff, 0);
    EXPECT_EQ(game.Text("lootPotionStackText"), "");
    // The ended flag refills the limit in the next frame.
    game.Frames(1);
    // lootPotionStack is the number of uses still allowed, not the number running, which is
    // lootPotionStackCount. It is back at 2 one frame after the end.
    EXPECT_EQ(items().lootPotionStack, 2);
}

TEST_F(Items, ALootPotionAndAGoldenTouchAddAndTakeBackTheirDoubleChances) {
    // Forty seconds against the potion's thirty keeps the two ends apart, so each subtraction
    // shows by itself: 5 + 10 = 15 at the start, 10 after 30.1 s when the potion has taken its 5
    // back, and 0 after 40.1 s.
    S::goldenTouchTimer = 40;
    U::lootPotionCount = 1;
    U::goldenTouchCount = 1;
    items().UseLootPotion();
    items().UseGoldenTouch();
    EXPECT_EQ(U::lootPotionDoubleValue, 15);
    EXPECT_TRUE(Shown("glow"));
    game.RunFor(30.1f);
    EXPECT_EQ(U::lootPotionDoubleValue, 10);
    game.RunFor(10);
    EXPECT_EQ(U::lootPotionDoubleValue, 0);
    EXPECT_FALSE(Shown("glow"));
}

TEST_F(Items, AFractionalDurationShowsRoundedHalvesAndEndsAtTheNextWholeSecond) {
    // The label rounds halves to the even number, so 2.5, 1.5 and 0.5 seconds left read "2", "2"
    // and "0". The effect is checked once per whole second, so 2.5 becomes 3: the hammer is still
    // active at 2.9 s and over at 3.1 s, although the label has shown 0 for a while.
    S::hammerTimer = 2.5f;
    U::hammerCount = 1;
    items().UseHammer();
    EXPECT_EQ(U::hammerDamage, 3.5f);
    std::vector<std::string> shown{game.Text("hammerCountdownText")};
    game.RunFor(1);
    shown.push_back(game.Text("hammerCountdownText"));
    game.RunFor(1);
    shown.push_back(game.Text("hammerCountdownText"));
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "2", "0"}));
    EXPECT_TRUE(U::bigHammerActive);
    game.RunFor(0.9f);
    EXPECT_TRUE(U::bigHammerActive);
    game.RunFor(0.2f);
    EXPECT_FALSE(U::bigHammerActive);
    EXPECT_EQ(U::hammerDamage, 0);
}

TEST_F(Items, AnElixirTakesItsShareOfTheThreePotionBuffs) {
    U::elixirCount = 1;
    items().UseElixirn();
    // The elixir's gold share is lower than the potion it borrows from: +52% here against the +75%
    // of a loot potion used alone.
    EXPECT_EQ(game.Text("elixirGoldBuffText"), "<color=yellow>+52% GOLD");
    EXPECT_EQ(game.Text("elixirDamageBuffText"), "<color=green>+49% DAMAGE");
    EXPECT_EQ(game.Text("elixirXPBuffText"), "<color=orange>+42% XP");
    EXPECT_EQ(U::elixirTreasureDropChance, 0.3f);
}

TEST_F(Items, TheSpecialItemsStackOnlyWithTheNodeAndTheScrollNeverPastTwo) {
    U::hammerCount = 3;
    items().UseHammer();
    EXPECT_FALSE(Interactable("hammerIcon"));
    EXPECT_EQ(items().hammerStackCount, 1);
    // The reset ends the first hammer, so the two uses below start from a stack count of 0.
    // Without it the earlier use would count towards the limit of two. Three hammers are given at
    // the top because one is spent before the reset and two after it.
    items().ResetItems();
    game.Frames(1);
    SkillTree::strongerSpecial6Bought = 1;
    U::potionStack = true;
    game.Frames(1);
    items().UseHammer();
    items().UseHammer();
    // Two stacked hammers give 3.5 + 3.5 = 7.
    EXPECT_EQ(U::hammerDamage, 7.0f);
    EXPECT_EQ(items().hammerStackCount, 2);
    EXPECT_EQ(game.Text("hammerStackText"), "STACK X2");
    EXPECT_FALSE(Interactable("hammerIcon"));

    U::scrollCount = 2;
    items().UseScroll();
    // The count is forced to 5 behind the component's back. The next second of the countdown must
    // bring it down to 2 and write the label from the corrected number, so the cap holds even if
    // the static was set elsewhere.
    U::scrollStackCount = 5;
    game.RunFor(1);
    EXPECT_EQ(U::scrollStackCount, 2);
    EXPECT_EQ(game.Text("scrollStackText"), "STACK X2");
}

TEST_F(Items, ALockPickOpensForDrawsUpToItsChanceAndBreaksAbove) {
    struct Case {
        float chance;
        int draw;
        bool opens;
    };
    // The pick opens when the draw is at most the chance. At a chance of 30 the draw 30 still
    // opens and 31 breaks it. The last two cases are the ends of the range: 100 opens even for the
    // draw 100, and 0 fails even for the draw 1.
    const Case cases[] = {{30, 1, true}, {30, 30, true}, {30, 31, false}, {100, 100, true}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // All cases run in one game, so the count, the message and the sound record are set afresh
        // here. Otherwise a break in one case would still show in the next.
        U::lockPickSuccessChance = c.chance;
        U::lockPickCount = 1;
        game.Object("lockPickBrokeText").SetActive(false);
        game.ClearSounds();
        items().UseLockPick();
        EXPECT_EQ(U::lockPickCount, 0);
        EXPECT_FALSE(Interactable("lockPickIcon"));
        EXPECT_FALSE(Interactable("keyIcon"));
        // The number is scripted after the use because the pick draws during its animation, in one
        // of the frames run below, and not inside UseLockPick.
        game.harness().ScriptInts({c.draw});
        bool opened = false;
        // The loop stops at the first frame in which the flag is up, because the chest clears it
        // one frame later and a longer run would miss it. A broken pick never raises it, so that
        // case runs through all 14 frames.
        for (int frame = 0; frame < 14 && !opened; ++frame) {
            game.Frames(1);
            opened = U::lockPickOpen;
        }
        EXPECT_EQ(opened, c.opens);
        // The chest takes it in its next frame: its health goes to 0 and it opens.
        const double before = HealthBar::chest1Health;
        game.Frames(1);
        EXPECT_FALSE(U::lockPickOpen);
        const Sounds sounds = game.Sounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds[0], "UseItem");
        if (c.opens) {
            // rfind with position 0 looks for the prefix at the very start of the name, so
            // whichever of the chest opening sounds was played passes.
            EXPECT_EQ(sounds.back().rfind("ChestOpenSound", 0), 0u) << sounds.back();
        } else {
            EXPECT_EQ(sounds, (Sounds{"UseItem", "Error"}));
            EXPECT_EQ(HealthBar::chest1Health, before);
        }
        EXPECT_EQ(Shown("lockPickBrokeText"), !c.opens);
        // The lock pick and the key are locked together during the animation, and both come back
        // within 0.3 s whether the pick opened the chest or broke.
        game.RunFor(0.3f);
        EXPECT_TRUE(Interactable("lockPickIcon"));
        EXPECT_TRUE(Interactable("keyIcon"));
    }
}

TEST_F(Items, ALockPickOrKeyOnALockedChestIsRefusedEvenWithNoneLeft) {
    SelectChests::notUnlockedChest = true;
    // Only the key gets a count here. The locked chest is checked before the counts, so the pick
    // shows its message and plays the error as well, and neither use takes an item or adds to the
    // statistics.
    U::KeysCount = 1;
    items().UseLockPick();
    items().UseKeys();
    EXPECT_TRUE(Shown("notUseOnLockedChestLockPick"));
    EXPECT_TRUE(Shown("notUseOnLockedChestKey"));
    EXPECT_EQ(game.Sounds(), (Sounds{"Error", "Error"}));
    EXPECT_EQ(U::KeysCount, 1);
    EXPECT_EQ(Stats::itemsUsed, 0);
    game.RunFor(2.6f);
    EXPECT_FALSE(Shown("notUseOnLockedChestLockPick"));
    EXPECT_FALSE(Shown("notUseOnLockedChestKey"));
}

TEST_F(Items, ARelicAddsItsBandsBonusAtOnceAndShowsItInRed) {
    struct Case {
        int draw;
        float presentGold;
        float treeGold;
        float* field;
        float added;
        const char* text;
    };
    // The draw selects the kind of bonus. In the gold case the chest present and the skill tree
    // add to the base: 0.35 + 0.15 + 0.35 = 0.85, shown as 85%. The sum is written out because the
    // check is for exact equality of floats. Gold and crit damage are shown times 100, the
    // treasure chance as it stands.
    const Case cases[] = {
        {9, 0, 0, &U::relicPermaCritDamage, 0.75f, "75% Crit damage "},
        {2, 0, 0, &U::relicPermaTreasureBuff, 0.05f, "0.05% TREASURE DROP CHANCE"},
        {76, 0.15f, 0.35f, &U::relicPermaGoldBuff, 0.35f + 0.15f + 0.35f, "85% GOLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        RareTreasures::presentGoldBuff = c.presentGold;
        SkillTree::special7RelicTGOLD = c.treeGold;
        *c.field = 0;
        U::relicCount = 1;
        const size_t queued = Queued(PoolKind::MiniChestText);
        // The pop-up has to be fetched before the use, since UseRelic takes the front one out of
        // the queue. The pointer then leads to the label that was written.
        engine::Object* popUp = ObjectPooling::instance->Queue(PoolKind::MiniChestText).front();
        // The relic draws inside UseRelic, so its number must be scripted before the call, unlike
        // that of the lock pick.
        game.harness().ScriptInts({c.draw});
        items().UseRelic();
        EXPECT_EQ(*c.field, c.added);
        auto* label = popUp->GetComponentInChildren<engine::Label>(true);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color(), engine::Color::Red());
        game.RunFor(1.1f);
        EXPECT_EQ(Queued(PoolKind::MiniChestText), queued - 1);
        game.RunFor(0.2f);
        EXPECT_EQ(Queued(PoolKind::MiniChestText), queued);
    }
}

TEST_F(Items, APickedUpItemShowsItsPopUpOnlyWhileTheItemsBarIsOpen) {
    const size_t queued = Queued(PoolKind::GoldText);
    // The flag is the signal that a hammer was picked up. With the items bar open one frame turns
    // it into a pop-up and clears it; on the chest tab it stays raised.
    ReturnRedGem::setHammer = true;
    game.Frames(1);
    EXPECT_FALSE(ReturnRedGem::setHammer);
    EXPECT_EQ(Queued(PoolKind::GoldText), queued - 1);
    game.RunFor(0.8f);
    EXPECT_EQ(Queued(PoolKind::GoldText), queued);
    game.Click("chestTransform");
    ReturnRedGem::setHammer = true;
    game.Frames(2);
    EXPECT_TRUE(ReturnRedGem::setHammer);
}

TEST_F(Items, CountsTurnRedAtZeroOnlyForItemsBoughtOnce) {
    U::hammerCount = 0;
    U::scrollCount = 0;
    // Both counts are 0 but only the hammer is marked as bought, so only its label and its pressed
    // colour turn red. The scroll keeps the original colour.
    S::hammerBoughtFirstTime = 1;
    S::specialTextChange = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("hammerCountText"), "0");
    EXPECT_EQ(game.Get<engine::Label>("hammerCountText").color(), engine::Color::Red());
    EXPECT_EQ(game.Get<engine::Label>("scrollCountText").color(), items().originalColor);
    EXPECT_EQ(game.Get<engine::Button>("hammerIcon").colors().pressedColor, engine::Color::Red());
    U::hammerCount = 2;
    // The refresh is requested again along with the new count, and the colours must then go back
    // to normal.
    S::specialTextChange = true;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("hammerCountText").color(), items().originalColor);
    EXPECT_EQ(game.Get<engine::Button>("hammerIcon").colors().pressedColor, engine::Color::White());
}

TEST_F(Items, TheResetEndsEveryEffectAndHandsBackWhatItsStopCancelled) {
    U::lootPotionCount = 1;
    U::hammerCount = 1;
    U::relicCount = 1;
    items().UseLootPotion();
    items().UseHammer();
    game.harness().ScriptInts({9});
    items().UseRelic();
    ChestHover::itemCursorActive = true;
    // The two sizes are taken at different moments. This one comes after the relic's pop-up left
    // its queue, so the reset must raise it by one. The gold text size comes before the hammer's
    // pop-up leaves, so the reset must restore it exactly.
    const size_t texts = Queued(PoolKind::MiniChestText);
    const size_t goldTexts = Queued(PoolKind::GoldText);
    ReturnRedGem::setHammer = true;
    game.Frames(1);
    ASSERT_EQ(Queued(PoolKind::GoldText), goldTexts - 1);
    RareDropsCollected::quartzCount = 5;
    RareDropsCollected::soluniumShardCount = 5;
    TotalGoldAmount::totalGold = 7;
    // At 0.3 s both pop-ups are still on screen. After a longer wait they would have gone back by
    // themselves and the reset would have nothing to return.
    game.RunFor(0.3f);
    items().ResetItems();
    EXPECT_EQ(U::lootPotionGoldBuff, 0);
    EXPECT_EQ(U::lootPotionDoubleValue, 0);
    EXPECT_EQ(U::hammerDamage, 0);
    EXPECT_FALSE(U::bigHammerActive);
    EXPECT_EQ(items().lootPotionStackCount, 0);
    EXPECT_EQ(items().hammerStackCount, 0);
    EXPECT_EQ(game.Text("lootPotionStackText"), "");
    EXPECT_FALSE(Shown("lootPotionBuffIcon"));
    EXPECT_FALSE(Shown("lootPotionCountdownBar"));
    EXPECT_FALSE(Shown("hammerCountdownBar"));
    EXPECT_FALSE(ChestHover::itemCursorActive);
    EXPECT_TRUE(Interactable("lootPotionIcon"));
    EXPECT_EQ(Queued(PoolKind::MiniChestText), texts + 1);
    EXPECT_EQ(Queued(PoolKind::GoldText), goldTexts);
    // The reset clears the drop counts and the gold with a delay of about 1.5 s: at 1.4 s the
    // quartz is still there, at 1.6 s all three are 0.
    game.RunFor(1.4f);
    EXPECT_EQ(RareDropsCollected::quartzCount, 5);
    game.RunFor(0.2f);
    EXPECT_EQ(RareDropsCollected::quartzCount, 0);
    EXPECT_EQ(RareDropsCollected::soluniumShardCount, 0);
    EXPECT_EQ(TotalGoldAmount::totalGold, 0);
    // No countdown is left to take the double chance below 0.
    game.RunFor(30);
    EXPECT_EQ(U::lootPotionDoubleValue, 0);
}

// Mended: a reset during an opener's animation would leave the phone's items panel hidden.
TEST_F(Items, TheResetShowsThePhonesItemsPanelAgainWhileItsTabIsOpen) {
    // The items panel is hidden during the key animation in the phone layout, which the harness
    // builds by default. The assertion stops the test if that layout is not in force.
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    U::KeysCount = 1;
    items().UseKeys();
    EXPECT_FALSE(Shown("itemsFrame"));
    items().ResetItems();
    EXPECT_TRUE(Shown("itemsFrame"));
    EXPECT_TRUE(Interactable("keyIcon"));
    EXPECT_FALSE(Shown("keyAnimation"));
}

TEST_F(Items, TreasureBagsQueueForTheNextOpening) {
    U::treasureBagCount = 3;
    for (int i = 0; i < 3; ++i) items().UseTreasureBag();
    EXPECT_TRUE(U::spawnTreasureBag);
    EXPECT_EQ(U::treasureSpawnCount, 3);
    EXPECT_EQ(U::treasureBagCount, 0);
    // The fourth use finds no bag left and must change nothing, so the statistics stay at three
    // uses. The first three add up in treasureSpawnCount while the flag simply stays raised.
    items().UseTreasureBag();
    EXPECT_EQ(Stats::itemsUsed, 3);
}

}  // namespace
