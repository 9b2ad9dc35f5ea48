// tests/core/HealthBar_test.cpp — the chest's health: clicks, crits, per-hit chances, passive
// ticks, automatic clicks, the click-rate meter, the opening and the next chest's health.
#include <gtest/gtest.h>

#include <string>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/SoulGemClick.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// The loot spawner stays out of these tests: they follow the chest's own draws and flags.
void SwitchOffLoot(GameHarness& game) {
    // The spawner is a component with its own reactions to an opening; disabled, it takes no draws
    // from the scripts and does not consume the flags the tests read.
    game.Get<SpawnRewards>("SpawnRewards").SetEnabled(false);
    game.Get<HealthBar>("HealthBar").chestAnimButton = nullptr;
}

// One band of a bonus roll: the field it raises, by how much, and the words of its pop-up.
struct BandBonus {
    int band;
    // A pointer to the static bonus, so that one loop can check a different field for each row.
    float* field;
    float amount;
    const char* text;
};

// A started game on chest 1, with the sound off so that a click draws only the damage model's
// rolls.
struct Chest : ::testing::Test {
    GameHarness game;
    HealthBar* bar = nullptr;

    void SetUp() override {
        game.StartGame();
        SwitchOffLoot(game);
        // The value 0 silences the game, and a silent click skips the draw that picks its clip.
        // With sound on, that draw would come before the crit roll and shift each script by one.
        AudioManager::audioMuted = 0;
        bar = &game.Get<HealthBar>("HealthBar");
    }
    std::string HealthText() { return game.Text("chest1HealtchText"); }
    // The damage number the next hit will show: the one at the front of its pool.
    engine::Object* NextNumber() { return ObjectPooling::instance->Queue(PoolKind::Text).front(); }
    static std::string TextOf(engine::Object* o) { return o->GetComponent<engine::Label>()->text(); }
    void Open() {
        // A plain click deals 1, so 0.5 falls to -0.5 and the chest opens on this single hit.
        HealthBar::chest1Health = 0.5;
        bar->DealDamage();
        // Against its name, true means that the chest has opened and is waiting for its next
        // health. The fatal check leaves only this helper, not the calling test.
        ASSERT_TRUE(bar->dealDamage);
    }
};

TEST_F(Chest, FirstChestTakesTwentyClicksAndTheNextHealthFollowsFourTenthsLater) {
    struct Case {
        float reinforcedDraw;
        double health;
        bool reinforced;
    };
    // Chest 1's reinforced chance is 3 %, a draw at or below it makes the next chest reinforced.
    for (const Case c : {Case{50, 20, false}, Case{3, 200, true}, Case{3.001f, 20, false}}) {
        SCOPED_TRACE(c.reinforcedDraw);
        // Set by hand because the pass before may have left a reinforced chest with 200.
        HealthBar::chest1Health = 20;
        HealthBar::spawnRewards = false;
        // Nineteen clicks of 1 take 20 down to 1; the twentieth reaches 0 and is the one that
        // raises the reward flag.
        for (int i = 0; i < 19; ++i) bar->DealDamage();
        EXPECT_EQ(HealthText(), "1");
        EXPECT_FALSE(HealthBar::spawnRewards);
        bar->DealDamage();
        EXPECT_EQ(HealthText(), "0");
        EXPECT_TRUE(HealthBar::spawnRewards);
        // Scripted only now, after the clicks, since the reinforced roll is drawn when the next
        // health is set and not at the opening.
        game.harness().ScriptFloats({c.reinforcedDraw});
        // 0.38 s stays just short of the 0.4 s step; the further 0.04 s crosses it.
        game.RunFor(0.38f);
        EXPECT_TRUE(bar->dealDamage);  // not yet
        game.RunFor(0.04f);
        // A reinforced chest has ten times the health, 200 against 20.
        EXPECT_EQ(HealthBar::chest1Health, c.health);
        EXPECT_EQ(HealthBar::reinforcedChestActive, c.reinforced);
        EXPECT_EQ(game.Object("reinforcedLock").activeSelf(), c.reinforced);
        EXPECT_EQ(game.Object("normalLock").activeSelf(), !c.reinforced);
        EXPECT_FALSE(bar->dealDamage);
        game.harness().ExpectScriptUsed();
    }
    EXPECT_EQ(Stats::chestOpened, 3);
    // Three passes of twenty clicks. The counters are never set back between the passes.
    EXPECT_EQ(Stats::chestClicks, 60);
}

TEST_F(Chest, ACritNeedsARollStrictlyBelowTheCritChance) {
    struct Case {
        float chance;
        int roll;
        bool crit;
    };
    // The roll is a whole number and the chance may have a fraction: against 37.5 a roll of 37 is
    // a crit and 38 is not. Against exactly 5 a roll of 5 misses, and against 0 even a roll of 0
    // does.
    const Case cases[] = {{37.5f, 0, true}, {37.5f, 37, true}, {37.5f, 38, false}, {5.0f, 5, false},
                          {5.0f, 4, true},  {0, 0, false},     {100, 99, true}};
    ClickPower::critDamage = 1.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " " << c.roll);
        ClickPower::critChance = c.chance;
        HealthBar::chest1Health = 1000;
        // The statistic keeps counting over the rows, so the difference is compared.
        const int crits = Stats::criticalHits;
        game.harness().ScriptInts({c.roll});
        engine::Object* number = NextNumber();
        bar->DealDamage();
        game.harness().ExpectScriptUsed();
        EXPECT_EQ(Stats::criticalHits - crits, c.crit ? 1 : 0);
        // Crit damage comes on top of the normal hit: 1 + 1 × 1.5 = 2.5, which leaves 997.5.
        EXPECT_EQ(HealthBar::chest1Health, c.crit ? 997.5 : 999);
        EXPECT_EQ(bar->critDamageAmount, c.crit ? 2.5 : 0);
        EXPECT_EQ(bar->normalDamageAmount, c.crit ? 0 : 1);
        // Below a million the numbers are whole: 2.5 shows as 3.
        EXPECT_EQ(TextOf(number), c.crit ? "CRIT! -3" : "-1");
    }
}

TEST_F(Chest, ClickSoundsThinOutOnceAFastClickerIsDetected) {
    // Sound has to be on here, or no clip would be drawn at all.
    AudioManager::audioMuted = 1;
    struct Case {
        bool detected;
        int draw;
        const char* clip;  // "" for silence
    };
    // For a normal player the draw names the clip directly. Once a fast clicker is detected the
    // same draw is split into bands: 6 still plays the first clip, 7 nothing, 8 to 13 the second,
    // 14 to 93 nothing, and 94 the third.
    const Case cases[] = {{false, 1, "ChestClick"},
                          {false, 4, "ChestClick4"},
                          {false, 5, "ChestClick5"},
                          {true, 6, "ChestClick"},
                          {true, 7, ""},
                          {true, 8, "ChestClick2"},
                          {true, 13, "ChestClick2"},
                          {true, 14, ""},
                          {true, 93, ""},
                          {true, 94, "ChestClick3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        bar->isAutoClickerDetected = c.detected;
        game.ClearSounds();
        // The clip is drawn first and the crit roll second; 50 keeps the hit a normal one.
        game.harness().ScriptInts({c.draw, 50});
        bar->DealDamage();
        const auto sounds = game.Sounds();
        if (*c.clip)
            EXPECT_EQ(sounds, std::vector<std::string>{c.clip});
        else
            EXPECT_TRUE(sounds.empty());
    }
}

TEST_F(Chest, PerHitChancesAreRolledInTheirOrderWithTheirComparisons) {
    // A perk that is not bought makes no roll, so all four are bought to see the full order.
    SkillTree::active4Bought = 1;
    SkillTree::active5Bought = 1;
    SkillTree::active6Bought = 1;
    SkillTree::active7Bought = 1;
    SkillTree::active4GoldChance = 1;
    SkillTree::active5TreasureChance = 0.1f;
    SkillTree::active6InstantlyOpenChance = 0.4f;
    game.harness().SetStrictRandom(true);
    HealthBar::chest1Health = 1000;

    // A click: crit roll, active 4, 5, 6, then 7. The draws of 1 never beat chances of 1 and 0.1.
    game.harness().ScriptInts({50, 1, 1, 99, 5});
    bar->DealDamage();
    EXPECT_FALSE(HealthBar::hitSkillTreeActive4);
    EXPECT_FALSE(HealthBar::hitSkillTreeActive5);
    EXPECT_TRUE(HealthBar::hitSkillTreeActive7);
    EXPECT_EQ(HealthBar::chest1Health, 999);
    // The flag stays up after a hit, so it is lowered here to let the automatic click prove
    // itself.
    HealthBar::hitSkillTreeActive7 = false;

    // An automatic click rolls active 7 before active 6; a draw of 0 opens the chest at once.
    game.harness().ScriptInts({50, 2, 2, 5, 0});
    bar->DealAutoDamage();
    EXPECT_TRUE(HealthBar::hitSkillTreeActive7);
    // The instant opening sets the health to 0 and the hit still takes its 1 afterwards.
    EXPECT_EQ(HealthBar::chest1Health, -1);
    EXPECT_TRUE(bar->dealDamage);
    game.harness().ExpectScriptUsed();
}

TEST_F(Chest, GauntletMedalAndAxeChances) {
    UseConsumable::isGauntletActive = true;
    RareTreasures::medalFound = 1;
    RareTreasures::axeFound = 1;
    game.harness().SetStrictRandom(true);
    struct Case {
        std::vector<int> draws;  // crit, gauntlet gold, gauntlet treasure, medal gold, medal treasure, axe
        bool gold, treasure, medalGold, medalTreasure, axe;
    };
    // The two rows lie on either side of each limit: gauntlet gold hits at 35 and misses at 36,
    // medal gold at 1 and 2, medal treasure and the axe at 0 and 1. The gauntlet treasure counts
    // from the top, so 69 hits and 68 misses.
    const Case cases[] = {
        {{50, 35, 69, 1, 0, 0}, true, true, true, true, true},
        {{50, 36, 68, 2, 1, 1}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The first row raises all five flags, and they would still be up in the second.
        HealthBar::hitGauntlet = HealthBar::hitGauntletTreasure = HealthBar::hitMedalGold = false;
        HealthBar::hitMedalTreasure = HealthBar::hitAxe = false;
        HealthBar::chest1Health = 1000;
        game.harness().ScriptInts(c.draws);
        bar->DealDamage();
        EXPECT_EQ(HealthBar::hitGauntlet, c.gold);
        EXPECT_EQ(HealthBar::hitGauntletTreasure, c.treasure);
        EXPECT_EQ(HealthBar::hitMedalGold, c.medalGold);
        EXPECT_EQ(HealthBar::hitMedalTreasure, c.medalTreasure);
        EXPECT_EQ(HealthBar::hitAxe, c.axe);
        // The axe empties the chest before the damage, which then takes it below 0.
        EXPECT_EQ(HealthBar::chest1Health, c.axe ? -1 : 999);
    }
    game.harness().ExpectScriptUsed();
}

TEST_F(Chest, CritChancesOfCursorsAndSkillTree) {
    // Each hit has to be a crit, since both bonuses are rolled only on one.
    ClickPower::critChance = 100;
    ClickPower::cursor6Equipped = 1;
    SkillTree::crit4Bought = 1;
    SkillTree::crit4CritGoldChance = 11;
    game.harness().SetStrictRandom(true);
    struct Case {
        bool automatic;
        int cursor6Draw;
        int crit4Draw;
        bool cursor6, crit4;
    };
    // Cursor 6 needs 7 or less on a click, 10 or less on an automatic click; the skill tree's
    // crit gold needs strictly less than its chance.
    const Case cases[] = {{false, 7, 10, true, true},
                          {false, 8, 11, false, false},
                          {true, 10, 10, true, true},
                          {true, 11, 11, false, false}};
    for (const Case& c : cases) {
        HealthBar::hitCursor6Buff = HealthBar::hitSkillTreeCrit4 = false;
        HealthBar::chest1Health = 1000;
        // The crit roll comes first, then cursor 6, then the skill tree. A draw of 10 for crit
        // gold is below its chance of 11 and hits, while 11 misses.
        game.harness().ScriptInts({0, c.cursor6Draw, c.crit4Draw});
        c.automatic ? bar->DealAutoDamage() : bar->DealDamage();
        EXPECT_EQ(HealthBar::hitCursor6Buff, c.cursor6) << c.automatic;
        EXPECT_EQ(HealthBar::hitSkillTreeCrit4, c.crit4) << c.automatic;
    }
    game.harness().ExpectScriptUsed();
}

TEST_F(Chest, TheKnifeEmptiesTheChestAndTheNextTickOpensIt) {
    UpdateGame::KnifeActive = true;
    bar->DealDamage();
    EXPECT_EQ(HealthBar::chest1Health, 0);
    // The click brings the health to 0 but does not itself open the chest; that is left to the
    // tick.
    EXPECT_FALSE(bar->dealDamage);
    EXPECT_EQ(HealthText(), "0");
    game.Frames(1);  // a passive tick, with no passive damage, still tests the health
    EXPECT_TRUE(bar->dealDamage);
    EXPECT_EQ(Stats::chestOpened, 1);
}

TEST_F(Chest, HitsBeforeTheNextHealthOpenNothingMore) {
    Open();
    for (int i = 0; i < 5; ++i) bar->DealDamage();
    // From -0.5 five more hits of 1 go on down to -5.5. The health is not held at 0, only its
    // label is.
    EXPECT_EQ(HealthBar::chest1Health, -5.5);
    EXPECT_EQ(HealthText(), "0");
    // Shorter than the 0.4 s until the next health, so the chest is still waiting and a second
    // opening would show in the count.
    game.RunFor(0.2f);
    EXPECT_EQ(Stats::chestOpened, 1);
    // The opening hit and the five after it: hits on an opened chest still count as clicks.
    EXPECT_EQ(Stats::chestClicks, 6);
}

TEST_F(Chest, PassiveTicksCatchUpInOneLongFrame) {
    HealthBar::newPassiveDamage = 100;
    HealthBar::chest1Health = 1000;
    const float before = bar->timeSinceLastTick;
    // The left-over time must be below one tick of 0.01 s, or the long frame could hold more than
    // the fifty ticks expected.
    ASSERT_LT(before, 0.01f);
    game.Frames(1, 0.5f);
    // Fifty ticks of 100 × 1 × 0.01 (the single-precision tick widened).
    double expected = 1000;
    // Subtracted tick by tick like the game does it, because one product of fifty ticks would
    // round differently and fail the exact comparison.
    for (int i = 0; i < 50; ++i) expected -= 100.0 * 1.0 * static_cast<double>(0.01f);
    EXPECT_EQ(HealthBar::chest1Health, expected);
    EXPECT_DOUBLE_EQ(1000 - HealthBar::chest1Health, 49.99999888241291);
    // The loop uses up whole ticks and keeps only the remainder for the next frame.
    EXPECT_LT(bar->timeSinceLastTick, 0.01f);
}

TEST_F(Chest, PausedTicksAreCountedOffAndLost) {
    HealthBar::newPassiveDamage = 100;
    HealthBar::chest1Health = 1000;
    SelectChests::notUnlockedChest = true;
    game.Frames(1, 0.5f);
    EXPECT_EQ(HealthBar::chest1Health, 1000);
    SelectChests::notUnlockedChest = false;
    // Chest 1 is on show, yet a wait on another entry of the array pauses the ticks as well.
    SelectChests::chestWait[17] = true;
    game.Frames(1, 0.5f);
    EXPECT_EQ(HealthBar::chest1Health, 1000);
    SelectChests::chestWait[17] = false;
    game.Frames(1, 0.02f);
    // Two ticks of 100 × 0.01 take 2 off. Had the two paused half seconds been saved up, about 100
    // more would be missing.
    EXPECT_NEAR(HealthBar::chest1Health, 998, 1e-5);  // two ticks, nothing piled up
}

TEST_F(Chest, AutomaticClicksComeOncePerIntervalPlusAFrame) {
    SkillTree::autoClicker1Bought = 1;
    // Used as the number of seconds between two clicks, not as a rate: a larger value means fewer
    // clicks.
    SkillTree::autoClicksPerSecond = 0.25f;
    HealthBar::chest1Health = 1000;
    game.RunFor(1.0f);
    // 0.25 s of waiting and one frame to start the next: 0.26 s a click.
    EXPECT_EQ(Stats::autoClicks, 3);
    EXPECT_EQ(Stats::chestClicks, 3);
    EXPECT_EQ(HealthBar::chest1Health, 997);

    // None while the skill tree is open or the chest on show is locked.
    SkillTree::isInsideskillTree = true;
    game.RunFor(1.0f);
    SkillTree::isInsideskillTree = false;
    SelectChests::chestNotUnlocked = true;
    game.RunFor(1.0f);
    EXPECT_LE(Stats::autoClicks, 4);  // at most the one already on its way
}

TEST_F(Chest, TheClickRateMeterCountsPressesPerOneSecondWindow) {
    struct Case {
        int presses;
        bool detected;
    };
    // More than 50 presses set it; 10 to 50 leave it; 9 or fewer clear it.
    const Case cases[] = {{51, true}, {10, true}, {50, true}, {9, false}, {50, false}};
    engine::Input::FeedPointerMove(1, 1);
    game.Frames(1);
    for (const Case& c : cases) {
        // Starts a new window by hand, so that presses of the last row are not counted again.
        bar->detectionTime = 1;
        bar->clickCount = 0;
        // A press takes two frames, so 51 presses last about 0.41 s and fit into one window.
        const float frame = 0.004f;
        for (int i = 0; i < c.presses; ++i) {
            engine::Input::FeedPointerDown();
            game.Frames(1, frame);
            engine::Input::FeedPointerUp();
            game.Frames(1, frame);
        }
        while (bar->detectionTime != 1) game.Frames(1, frame);
        // The timer returning to 1 ends the loop above; that is the moment at which the window is
        // judged and the flag changes.
        EXPECT_EQ(bar->isAutoClickerDetected, c.detected) << c.presses;
    }
}

TEST_F(Chest, GreaterLootCountsOpeningsWhileBought) {
    for (int opening = 1; opening <= 57; ++opening) {
        // The second counter starts later than the first, which shows that openings before the
        // purchase are not credited.
        if (opening == 6) UpdateGame::greaterLoot3Bought = 1;
        UpdateGame::greaterLoot2Bought = 1;
        HealthBar::prestigeGreaterLoot2Buff = false;
        HealthBar::prestigeGreaterLoot3Buff = false;
        // Lowered by hand so that the next opening need not wait for the health step; without it
        // the hit would not count as an opening.
        bar->dealDamage = false;
        Open();
        // Raised at openings 19, 38 and 57.
        EXPECT_EQ(HealthBar::prestigeGreaterLoot2Buff, opening % 19 == 0) << opening;
        // Bought after five openings, it counts from the sixth.
        EXPECT_EQ(HealthBar::prestigeGreaterLoot3Buff, opening == 23 || opening == 41) << opening;
    }
}

TEST_F(Chest, AnOpeningCountsItsChestKindsAndCursorBuffs) {
    ClickPower::cursor4Equipped = 1;
    SkillTree::autoDamage3Bought = 1;
    HealthBar::reinforcedChestActive = true;
    Open();
    EXPECT_EQ(HealthBar::cursor4Buff, 1);
    // Cursor 10 is not equipped, so its counter must stay at 0 although a chest was opened.
    EXPECT_EQ(HealthBar::cursor10Buff, 0);
    EXPECT_EQ(SkillTree::skillTreeAutoDamage3ChestSpawn, 1);
    EXPECT_EQ(Stats::reinforedChestsOpened, 1);
    EXPECT_FALSE(HealthBar::openFinalChest);
}

TEST_F(Chest, OpeningChestFortyRaisesTheFinalChest) {
    // The entries count from 0, so 39 is chest 40. The others are cleared first, because the
    // started game has chest 1 active.
    SelectChests::chestActive.fill(false);
    SelectChests::chestActive[39] = true;
    Open();
    EXPECT_TRUE(HealthBar::openFinalChest);
}

TEST_F(Chest, TheOpenViewShowsForAQuarterSecondAndTheChestDropsBackIn) {
    engine::Object& closed = game.Object("chest1");
    engine::Object& open = game.Object("chest1Open");
    Open();
    EXPECT_FALSE(closed.activeSelf());
    EXPECT_TRUE(open.activeSelf());
    EXPECT_TRUE(open.GetComponent<engine::Animation>()->IsPlaying("Chest1OpenAnim"));
    // Just past the 0.25 s at which the views change back.
    game.RunFor(0.26f);
    EXPECT_TRUE(closed.activeSelf());
    EXPECT_FALSE(open.activeSelf());
    EXPECT_TRUE(closed.GetComponent<engine::Animation>()->IsPlaying("FirstChestOpen"));
}

TEST_F(Chest, SpecialChestsGetTheirHealthFactors) {
    UpdateGame::newChests1Bought = 1;
    // The golden chest sits at the top of the range and the boss chest at the bottom: a roll of
    // 99.8 gives the first, a roll at the boss chance gives the second, and 50 gives neither.
    UpdateGame::enchantedGoldenChestChance = 99.8f;
    UpdateGame::bossChestChance = 0;
    UpdateGame::enchantedGoldenChestHealth = 35;
    UpdateGame::bossChestHealth = 100;
    struct Case {
        float roll;
        int bossBought;
        double health;
        bool enchanted, boss;
    };
    // Before the boss chest is bought a roll of exactly 0 makes no boss chest (it would have no
    // health and worthless coins); once bought, the roll at or below its chance does.
    const Case cases[] = {{99.8f, 0, 700, true, false},
                          {0, 0, 20, false, false},
                          {0, 1, 2000, false, true},
                          {50, 1, 20, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        UpdateGame::newChests2Bought = c.bossBought;
        // A kind of chest stays marked until something clears it, so a row must not inherit the
        // one before.
        HealthBar::enchantedGoldenChestIsActive = HealthBar::bossChestIsActive = false;
        Open();
        // The 90 is far above chest 1's reinforced chance, so the tenfold health does not mix into
        // the factors.
        game.harness().ScriptFloats({c.roll, 90});  // special roll at 0.25 s, reinforced roll at 0.4 s
        // Lies between the two rolls: the kind of chest is known, the health not yet.
        game.RunFor(0.3f);
        EXPECT_EQ(HealthBar::enchantedGoldenChestIsActive, c.enchanted);
        EXPECT_EQ(HealthBar::bossChestIsActive, c.boss);
        EXPECT_EQ(game.Object("enchantedGoldenChest").activeSelf(), c.enchanted);
        EXPECT_EQ(game.Object("bossChest").activeSelf(), c.boss);
        game.RunFor(0.12f);
        EXPECT_EQ(HealthBar::chest1Health, c.health);
        // Drops a draw that was not used, so that it cannot be taken for the special roll of the
        // next row.
        engine::Random::ClearScript();
    }
    // Opening the boss chest raises its reward for the next 0.4 s.
    HealthBar::bossChestIsActive = true;
    Open();
    EXPECT_TRUE(HealthBar::bossChestOpened);
    EXPECT_TRUE(HealthBar::bossChestReward);
    game.RunFor(0.42f);
    EXPECT_FALSE(HealthBar::bossChestReward);
}

TEST_F(Chest, LockPickAndKeyCutTheHealth) {
    struct Case {
        bool enchanted, boss;
        double expected;
    };
    // A golden chest loses a third and keeps about 4666.67, a boss chest loses a fifth and keeps
    // 5600, a plain one loses everything.
    const Case cases[] = {
        {true, false, 7000 - 7000 / 3.0}, {false, true, 7000 - 7000 / 5.0}, {false, false, 0}};
    for (const Case& c : cases) {
        HealthBar::enchantedGoldenChestIsActive = c.enchanted;
        HealthBar::bossChestIsActive = c.boss;
        HealthBar::chest1Health = 7000;
        // The bar works in units of 1e18. Setting its maximum to match makes the full and the
        // current health both 7000.
        game.Get<engine::Slider>("Canvas/HealthBarFrame/slider").SetMaxValue(7000 / 1e18f);
        UseConsumable::lockPickOpen = true;
        SelectChests::notUnlockedChest = true;  // no tick, so the cut alone is seen
        game.Frames(1);
        EXPECT_NEAR(HealthBar::chest1Health, c.expected, 1e-3) << c.enchanted << c.boss;
        // The request from the consumable is taken over: its own flag goes down and the one of the
        // health bar goes up.
        EXPECT_TRUE(HealthBar::lockPickOpen);
        EXPECT_FALSE(UseConsumable::lockPickOpen);
    }
    // A key on a plain chest empties it; the next tick opens it.
    SelectChests::notUnlockedChest = false;
    HealthBar::bossChestIsActive = false;
    HealthBar::chest1Health = 20;
    UseConsumable::usedKey = true;
    // A roll equal to the chance still hits, so 8 is the highest draw that brings the treasure.
    game.harness().ScriptInts({8});  // the treasure roll against the key's 8 %
    game.Frames(1);
    EXPECT_TRUE(HealthBar::usedKey);
    EXPECT_TRUE(HealthBar::hitTreasureKey);
    // The key empties the chest and the tick opens it within the same frame.
    EXPECT_TRUE(bar->dealDamage);
}

TEST_F(Chest, AChestChangeStartsTheNewChestPlainAndStopsTheOpening) {
    SkillTree::autoClicker1Bought = 1;
    // A whole second between clicks, so no automatic click falls into the checks on the new
    // chest's health.
    SkillTree::autoClicksPerSecond = 1;
    UseConsumable::isScrollActive = true;
    HealthBar::bossChestIsActive = true;
    game.Frames(1);
    ASSERT_TRUE(bar->IsAutoClickerRunning());
    Open();
    EXPECT_TRUE(HealthBar::bossChestReward);
    const auto bonusTexts = ObjectPooling::instance->Queue(PoolKind::MiniChestText).size();
    // One of the fifteen pooled texts is in use, which makes its return visible later.
    EXPECT_EQ(bonusTexts, 14u);  // the scroll's pop-up is out
    // Long enough to be in the middle of the opening, but short of the 0.4 s step that the chest
    // change has to stop.
    game.RunFor(0.3f);

    // The health of the new chest is put in place before the flag, which is read in the next
    // frame.
    SelectChests::ChestHealth = 125;
    SelectChests::changesChest = true;
    game.Frames(1);
    EXPECT_EQ(HealthBar::chest1Health, 125);
    EXPECT_FALSE(bar->dealDamage);
    EXPECT_FALSE(HealthBar::bossChestReward);
    // The pop-up would have stayed for 1.317 s; the change sends it back to the pool early.
    EXPECT_EQ(ObjectPooling::instance->Queue(PoolKind::MiniChestText).size(), 15u);
    // The stopped automatic click is on its way again in the next frame.
    game.Frames(1);
    EXPECT_TRUE(bar->IsAutoClickerRunning());
    // Brings the time since the opening past 0.6 s, well beyond the point where the old chest's
    // next health was due.
    game.RunFor(0.3f);
    EXPECT_EQ(HealthBar::chest1Health, 125);  // the stopped health step never comes
}

TEST_F(Chest, TheHealthLabelShowsZeroAtOrBelowZero) {
    struct Case {
        double health;
        const char* text;
    };
    for (const Case c :
         {Case{0, "0"}, Case{-3, "0"}, Case{0.4, "0"}, Case{1234567, "1.235M"}, Case{1e18, "1QT"}}) {
        HealthBar::chest1Health = c.health;
        // Called directly, so the label is tested for values that no hit has produced.
        bar->setText();
        EXPECT_EQ(HealthText(), c.text) << c.health;
    }
}

TEST_F(Chest, TheBarWorksInUnitsOfAQuintillion) {
    const auto& slider = game.Get<engine::Slider>("Canvas/HealthBarFrame/slider");
    EXPECT_EQ(slider.maxValue(), static_cast<float>(20 / 1e18));
    bar->DealDamage();
    // A hit of 1 moves the bar from 20 to 19 units of 1e-18. The division is done in double and
    // narrowed last, the same as for the maximum.
    EXPECT_EQ(slider.value(), static_cast<float>(19 / 1e18));
}

TEST_F(Chest, DamageNumbersAppearAtThePointerOrTheOriginAndGoBackAfterTheirTime) {
    ClickPower::critDamage = 1;
    struct Case {
        bool automatic;
        bool crit;
        float seconds;
    };
    const Case cases[] = {
        {false, false, 0.5f}, {false, true, 0.65f}, {true, false, 0.5f}, {true, true, 0.65f}};
    engine::Input::FeedPointerMove(540, 960);
    // The pointer's position has to go through a frame before a hit can use it.
    game.Frames(1);
    const engine::Vector3 pointer = engine::Camera::main()->ScreenToWorldPoint({540, 960, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.automatic << c.crit);
        // 0 and 100 settle the crit for any roll, so no script is needed.
        ClickPower::critChance = c.crit ? 100 : 0;
        HealthBar::chest1Health = 1000;
        engine::Object* number = NextNumber();
        c.automatic ? bar->DealAutoDamage() : bar->DealDamage();
        EXPECT_TRUE(number->activeSelf());
        const engine::Vector3 at = number->transform().position();
        if (c.automatic) {
            EXPECT_EQ(at, (engine::Vector3{0, 0, 0}));
        } else {
            // x and y follow the pointer, but the depth is set to 1 and not taken from the
            // camera's conversion.
            EXPECT_EQ(at, (engine::Vector3{pointer.x, pointer.y, 1}));
        }
        EXPECT_TRUE(number->GetComponent<engine::Animation>()->isPlaying());
        // Stops 0.03 s short of the number's time; the next step ends 0.01 s after it, so both
        // sides of the limit are seen.
        game.RunFor(c.seconds - 0.03f);
        EXPECT_TRUE(number->activeSelf());
        game.RunFor(0.04f);
        EXPECT_FALSE(number->activeSelf());
        EXPECT_TRUE(ObjectPooling::instance->IsQueued(PoolKind::Text, *number));
    }
}

TEST_F(Chest, FloatingNumbersTakeTheFontOfTheLastChosenLanguage) {
    // Both languages are marked as chosen, and the one tested later, Korean, decides the font.
    Localization::EnglishLanguageChosen = 1;
    Localization::KoreanLanguageChosen = 1;
    engine::Object* number = NextNumber();
    bar->DealDamage();
    EXPECT_EQ(number->GetComponent<engine::Label>()->font(), bar->korean);
}

// A running scroll grants one bonus per opening, two when stacked, and shows each for 1.317 s.
TEST_F(Chest, ScrollBonusesByBand) {
    UseConsumable::isScrollActive = true;
    const BandBonus cases[] = {
        {1, &UseConsumable::scrollTreasureBuff, 0.01f, "+0.01% TREASURE DROP CHANCE!"},
        {5, &UseConsumable::scrollCritChanceBuff, 0.01f, "+0.01% CRIT CHANCE!"},
        {6, &UseConsumable::scrollCritDamageBuff, 0.03f, "+3% CRIT DAMAGE!"},
        {30, &UseConsumable::scrollActiveDamageBuff, 0.04f, "+4% ACTIVE DAMAGE!"},
        {55, &UseConsumable::scrollPassiveDamageBuff, 0.02f, "+2% PASSIVE DAMAGE!"},
        {75, &UseConsumable::scrollXPBuff, 0.02f, "+2% XP!"},
        {100, &UseConsumable::scrollGoldBuff, 0.02f, "+2% GOLD!"},
    };
    for (const BandBonus& c : cases) {
        SCOPED_TRACE(c.band);
        // The pop-up must be picked before the opening takes it from the front of the pool.
        engine::Object* popUp = ObjectPooling::instance->Queue(PoolKind::MiniChestText).front();
        // Both flags are lowered so that a raised one belongs to this bonus.
        SpawnRewards::changeDropChanceValues = false;
        ClickPower::cursorsPriceChanged = false;
        game.harness().ScriptInts({50, c.band, 1});  // the click's crit roll, the band, the rare words
        game.harness().ScriptFloats({-1, 1.85f});    // the phone's placement
        Open();
        game.harness().ExpectScriptUsed();
        EXPECT_FLOAT_EQ(*c.field, c.amount);
        *c.field = 0;
        EXPECT_EQ(popUp->GetComponent<engine::Label>()->text(), c.text);
        EXPECT_EQ(popUp->GetComponent<engine::Label>()->color(), engine::Color::Yellow());
        EXPECT_EQ(popUp->transform().position(), (engine::Vector3{-1, 1.85f, 1}));
        // Only the treasure band asks for new drop chances, while the price flag goes up with each
        // bonus.
        EXPECT_EQ(SpawnRewards::changeDropChanceValues, c.band == 1);
        EXPECT_TRUE(ClickPower::cursorsPriceChanged);
        // For the reinforced roll at 0.4 s, which falls within the time run below; 50 keeps the
        // next chest plain.
        game.harness().ScriptFloats({50});
        game.RunFor(1.3f);
        EXPECT_TRUE(popUp->activeSelf());
        // Also past the 0.4 s of the health step, so the next row finds a chest that can be opened
        // again.
        game.RunFor(0.04f);
        EXPECT_FALSE(popUp->activeSelf());
    }
}

TEST_F(Chest, ScrollExtrasAddToTheBaseAndAStackedScrollGrantsTwo) {
    UseConsumable::isScrollActive = true;
    UseConsumable::scrollStackCount = 2;
    RareTreasures::scrollRareTreasureActiveDamage = 0.01f;
    SkillTree::special7ScrollActiveDamage = 0.02f;
    // The crit roll, then a band and a words roll for each of the two scrolls. The bands 30 and 21
    // differ, but both lie in the active damage range.
    game.harness().ScriptInts({50, 30, 1, 21, 69});
    // One pair of placement draws for each pop-up.
    game.harness().ScriptFloats({0, 0, 1, 1});
    // A copy and not a reference: the pop-ups leave the queue at the opening, but stay reachable
    // here as entries 0 and 1.
    const auto before = ObjectPooling::instance->Queue(PoolKind::MiniChestText);
    Open();
    // The base 0.04 with the extras 0.01 and 0.02 makes 0.07 for each scroll, 0.14 for both.
    EXPECT_FLOAT_EQ(UseConsumable::scrollActiveDamageBuff, 2 * ((0.01f + 0.04f) + 0.02f));
    EXPECT_EQ(before[0]->GetComponent<engine::Label>()->text(), "+7% ACTIVE DAMAGE!");
    // One draw in a billion changes the words, not the bonus.
    EXPECT_EQ(before[1]->GetComponent<engine::Label>()->text(), "DEEZ NUTS!");
}

TEST_F(Chest, ACollectedSoulGemGrantsARelicBonus) {
    const BandBonus cases[] = {
        {1, &UseConsumable::relicPermaTreasureBuff, 0.02f, "+0.02% TREASURE DROP CHANCE"},
        {2, &UseConsumable::relicPermaCritChance, 0.05f, "+0.05% Crit chance "},
        {20, &UseConsumable::relicPermaCritDamage, 0.2f, "+20% Crit damage "},
        {40, &UseConsumable::relicPermaActiveDamage, 0.3f, "+30% Active damage "},
        {41, &UseConsumable::relicPermaPassiveDamage, 0.2f, "+20% Passive damage "},
        {56, &UseConsumable::relicPermaXPBuff, 0.2f, "+20% XP"},
        {100, &UseConsumable::relicPermaGoldBuff, 0.2f, "+20% GOLD"},
    };
    for (const BandBonus& c : cases) {
        SCOPED_TRACE(c.band);
        engine::Object* popUp = ObjectPooling::instance->Queue(PoolKind::MiniChestText).front();
        // Stands for the click on a gem: the flag asks for the bonus and the position says where
        // to show it.
        SoulGemClick::clickedOnSoulGem = true;
        SoulGemClick::soulGemPos = {1.5f, -2};
        game.harness().ScriptInts({c.band, 1});
        // The request is picked up by the frame update, so no bonus exists before this frame.
        game.Frames(1);
        EXPECT_FALSE(SoulGemClick::clickedOnSoulGem);
        // Each row raises a different field, so there is nothing to reset between the rows.
        EXPECT_FLOAT_EQ(*c.field, c.amount);
        auto* label = popUp->GetComponent<engine::Label>();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color(), engine::Color::Red());
        // Set as a local position at depth 0, unlike the scroll's pop-up, which is placed in the
        // world at depth 1.
        EXPECT_EQ(popUp->transform().localPosition(), (engine::Vector3{1.5f, -2, 0}));
        EXPECT_TRUE(popUp->GetComponent<engine::Animation>()->IsPlaying("miniChestTextAnim"));
        game.RunFor(1.34f);
        EXPECT_FALSE(popUp->activeSelf());
    }
}

TEST(DesktopChest, ScrollPopUpsSpreadOverTheWholePlayField) {
    GameSceneOptions desktop;
    desktop.desktop = true;
    GameHarness game(desktop);
    game.StartGame();
    SwitchOffLoot(game);
    AudioManager::audioMuted = 0;
    UseConsumable::isScrollActive = true;
    engine::Object* popUp = ObjectPooling::instance->Queue(PoolKind::MiniChestText).front();
    // The crit roll, the band for active damage and the words roll.
    game.harness().ScriptInts({50, 30, 1});
    // Taken unchanged as x and y; the phone tests script other placements for the same pop-up.
    game.harness().ScriptFloats({-2.65f, 2.65f});
    // Opens the chest by hand in the same way as the fixture's helper, which a test without the
    // fixture does not have.
    HealthBar::chest1Health = 0.5;
    game.Get<HealthBar>("HealthBar").DealDamage();
    game.harness().ExpectScriptUsed();
    EXPECT_EQ(popUp->transform().position(), (engine::Vector3{-2.65f, 2.65f, 1}));
}

}  // namespace
