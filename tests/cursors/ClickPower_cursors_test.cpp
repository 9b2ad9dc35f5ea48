// tests/cursors/ClickPower_cursors_test.cpp — the 21 cursors: equipping one fills the stat slots
// and its extra effects, levelling spends gems, a language switch re-applies the equipped cursor,
// a prestige resets the cursors by the skill-tree nodes held, and damaged saved prices are mended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "cursors/CursorCatalogue.h"
#include "cursors/HoverSetStrings.h"
#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/CursorState.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareDropsCollected.h"

namespace {

using testsupport::GameHarness;
using R = RareDropsCollected;

// The class-wide state these tests touch, back to a new game's.
void ResetCursorState() {
    // A default-constructed save stands for a new game. Loading it into each owner below puts the
    // saved statics back without listing them one by one.
    const GameDataJSON fresh;
    for (SaveOwner owner : {SaveOwner::ClickPower, SaveOwner::RareDropsCollected, SaveOwner::SkillTree,
                            SaveOwner::Stats, SaveOwner::HealthBar, SaveOwner::SaveAndLoad})
        LoadSavedState(owner, fresh);
    // The equipped cursor's slots and the flags below are cleared separately. They are static and
    // outlive the harness, so a value left here would leak into the next test.
    testsupport::ResetEquippedCursor();
    ClickPower::isCursorMax = false;
    HoverSetStrings::boughtUpgrade = false;
    R::isGemCountUpdated = false;
    SkillTree::skillTreeCritChance = 0;
    SaveAndLoad::setCursorsStartStatsActive = SaveAndLoad::setCursorsStartStatsPassive = false;
    SpawnRewards::changeDropChanceValues = false;
    HealthBar::cursor2Buff = HealthBar::cursor4Buff = HealthBar::cursor10Buff = 0;
    for (bool* hit : {&HealthBar::hitCursor1Buff, &HealthBar::hitCursor3Buff, &HealthBar::hitCursor6Buff,
                      &HealthBar::hitCursor11Buff, &HealthBar::hitCursor13Buff, &HealthBar::hitCursor15Buff,
                      &HealthBar::hitCursor18Buff})
        *hit = false;
    AudioManager::audioMuted = 0;
}

struct Cursors : ::testing::Test {
    GameHarness game;
    ClickPower* power = nullptr;

    // The reset sits in the destructor, whose body runs before the members are destroyed, so the
    // harness still exists while the state is put back.
    ~Cursors() override { ResetCursorState(); }
    void SetUp() override {
        game.StartGame();
        power = &game.Get<ClickPower>("ClickPower");
        // The value 1 makes sounds play and 0 silences them, the reverse of what the name
        // suggests; the sound-off test below relies on the 0.
        AudioManager::audioMuted = 1;
        // Drops what the start-up played, so a test sees only the sounds of its own actions.
        game.ClearSounds();
    }
    // Counts exact matches of one clip name, for tests where other sounds may play in the same
    // step.
    int Count(const std::string& clip) const {
        int n = 0;
        for (const std::string& s : game.Sounds()) n += s == clip;
        return n;
    }
};

// [SECTION] levelling

TEST_F(Cursors, MaxModeLevelsWhileTheGemsLastWithOneSound) {
    // The price climbs 1, 3, 5, so three levels cost 9 of the 10 gems. The next costs 7 and only 1
    // is left, which ends the buying.
    R::quartzCount = 10;
    ClickPower::isCursorMax = true;
    ClickPower::cursorChange.fill(false);
    ClickPower::cursorsPriceChanged = false;
    HoverSetStrings::boughtUpgrade = false;
    const int upgradedBefore = Stats::cursorUpgraded;
    // Fixes the random pick among the level-up clips, so that the sound expected below is
    // LevelUp2.
    game.harness().ScriptInts({2});
    power->UpgradeCursor2();
    EXPECT_EQ(R::quartzCount, 1);
    EXPECT_EQ(ClickPower::cursor2QuartzUpgradePrice, 7);
    EXPECT_EQ(ClickPower::cursor2Level, 4);
    // Three levels of 0.03 on top of 0.05. The long literal is the float that the repeated
    // additions end on, compared exactly.
    EXPECT_EQ(ClickPower::cursor2PassiveBuff, 0.14000000059604645f);
    // The statistic counts levels, not button presses: one press in this mode adds 3.
    EXPECT_EQ(Stats::cursorUpgraded, upgradedBefore + 3);
    EXPECT_TRUE(ClickPower::cursorChange[1]);
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
    EXPECT_TRUE(HoverSetStrings::boughtUpgrade);
    EXPECT_TRUE(R::isGemCountUpdated);
    // The whole list is compared, so a sound for each level bought would fail here.
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"LevelUp2"});
    ClickPower::isCursorMax = false;
}

// Runs the refusal in both buying modes, since a shortage of one gem kind must stop the purchase
// before the other kind is spent.
TEST_F(Cursors, ALevelNeedsEveryGemKindTheCursorPays) {
    for (bool max : {false, true}) {
        SCOPED_TRACE(max ? "MAX" : "1X");
        ClickPower::isCursorMax = max;
        // Five quartz more than cover the price of 1, but no amethyst is held, so the quartz must
        // still be 5 afterwards.
        R::quartzCount = 5;
        R::amethystCount = 0;
        game.ClearSounds();
        power->UpgradeCursor3();
        EXPECT_EQ(game.Sounds(), std::vector<std::string>{"Error"});
        EXPECT_EQ(R::quartzCount, 5);
        EXPECT_EQ(ClickPower::cursor3Level, 1);
        EXPECT_EQ(ClickPower::cursor3QuartzPrice, 1);
        EXPECT_EQ(ClickPower::cursor3CritChance, 0.8f);
    }
    // A stock equal to each price buys the level and leaves nothing.
    ClickPower::isCursorMax = false;
    // The boundary case: the stock equals the price, which must count as enough. Crit damage then
    // moves by one step, from 2.0 to 2.3.
    R::quartzCount = 1;
    R::amethystCount = 1;
    game.ClearSounds();
    game.harness().ScriptInts({3});
    power->UpgradeCursor3();
    EXPECT_EQ(R::quartzCount, 0);
    EXPECT_EQ(R::amethystCount, 0);
    EXPECT_EQ(ClickPower::cursor3QuartzPrice, 2);
    EXPECT_EQ(ClickPower::cursor3AmethystPrice, 2);
    EXPECT_EQ(ClickPower::cursor3CritDamage, 2.3f);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"LevelUp3"});
}

TEST_F(Cursors, LevellingTheEquippedCursorMovesItsSlotsAndTheTopBar) {
    power->EquippCursor7();
    R::aquamarineCount = 1;
    R::albiteCount = 1;
    // Another cursor's level leaves the slots alone.
    power->UpgradeCursor5();
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0.7f);
    power->UpgradeCursor7();
    // One level adds 0.15 to active damage, 0.1 to crit chance and 0.4 to crit damage. The slots
    // hold copies of the equipped cursor's stats, so levelling has to write them again.
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0.85f);
    EXPECT_EQ(ClickPower::critChance, 2.6f);
    // Written as a sum because float addition need not land on the same value as the literal 5.2f.
    EXPECT_EQ(ClickPower::critDamage, 4.8f + 0.4f);
    // The gold bonus is an extra effect of the cursor and does not grow with its level.
    EXPECT_EQ(ClickPower::cursorEquippedGoldIncrease, 0.05f);
    // Crit chance is already a percentage and is printed as it stands, while crit damage is a
    // factor shown times 100: 5.2 becomes 520%.
    EXPECT_EQ(game.Text("topCritChance"), "2.60% Crit chance ");
    EXPECT_EQ(game.Text("topCritDamage"), "520% Crit damage ");
}

TEST_F(Cursors, WithSoundOffALevelIsSilentButHappens) {
    AudioManager::audioMuted = 0;
    // With no quartz the first press is refused, with one the second succeeds. Both the error and
    // the level-up sound must stay silent, and the level ends at 2.
    R::quartzCount = 0;
    power->UpgradeCursor1();
    R::quartzCount = 1;
    power->UpgradeCursor1();
    EXPECT_EQ(ClickPower::Cursor1Level, 2);
    EXPECT_TRUE(game.Sounds().empty());
}

// [SECTION] equipping

TEST_F(Cursors, EquippingReplacesTheCursorBeforeAndItsExtras) {
    power->EquippCursor5();
    EXPECT_EQ(ClickPower::cursor5RareDropsBonus, 0.1f);
    power->EquippCursor7();
    // Cursor 7 has no such bonus, so the value must have been cleared on the change and not merely
    // left unwritten.
    EXPECT_EQ(ClickPower::cursor5RareDropsBonus, 0);
    EXPECT_EQ(ClickPower::cursorEquippedGoldIncrease, 0.05f);
    EXPECT_EQ(ClickPower::cursorEquippedXPIncrease, 0.05f);
    EXPECT_EQ(ClickPower::cursorEquippedChance, 0);
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0.7f);
    EXPECT_EQ(ClickPower::passiveDamageMultiplier, 0);
    EXPECT_EQ(ClickPower::critChance, 2.5f);
    EXPECT_EQ(ClickPower::critDamage, 4.8f);
    EXPECT_EQ(ClickPower::cursor5Equipped, 0);
    EXPECT_EQ(ClickPower::cursor7Equipped, 1);
    // Cursor 5's bonus feeds the gem drop chances, so changing cursors has to ask for them to be
    // worked out again.
    EXPECT_TRUE(SpawnRewards::changeDropChanceValues);
    EXPECT_EQ(game.Text("currentlyEquippedText"), "Equipped = <color=green>STEEL STRIKE");
    EXPECT_EQ(game.Text("topCritChance"), "2.50% Crit chance ");
    EXPECT_EQ(game.Text("topCritDamage"), "480% Crit damage ");

    // The card shows which cursor is on: its state label and its button tint.
    auto& on = game.Get<engine::Label>("equippedTextCursor7");
    auto& off = game.Get<engine::Label>("equippedTextCursor5");
    EXPECT_EQ(on.text(), "Equipped");
    EXPECT_EQ(on.color(), engine::Color::Green());
    EXPECT_EQ(off.text(), "Unequipped");
    EXPECT_EQ(off.color(), engine::Color::Red());
    EXPECT_EQ(game.Get<engine::Image>("unlockedCursor7/Cursor7").color(), *engine::ParseHtmlColor("#AEFFA0"));
    EXPECT_EQ(game.Get<engine::Image>("unlockedCursor5/Cursor5").color(), *engine::ParseHtmlColor("#FFC6C4"));

    // A cursor with passive damage alone empties the other three slots.
    power->EquippCursor10();
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0);
    EXPECT_EQ(ClickPower::critChance, 0);
    EXPECT_EQ(ClickPower::critDamage, 0);
    EXPECT_EQ(ClickPower::passiveDamageMultiplier, 3.2f);
    EXPECT_EQ(ClickPower::cursorEquippedGoldIncrease, 0);
}

TEST_F(Cursors, EquippingTheSameCursorAgainClicksAndChangesNothing) {
    power->EquippCursor3();
    // Forgets the click of the first equip, so the single click expected below belongs to the
    // repeat.
    game.ClearSounds();
    power->EquippCursor3();
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"});
    EXPECT_EQ(ClickPower::cursor3Equipped, 1);
    // The stats are set again, not added: a second equip that accumulated would give 1.6 here.
    EXPECT_EQ(ClickPower::critChance, 0.8f);
    EXPECT_EQ(ClickPower::critDamage, 2.0f);
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0);
}

TEST(CursorStartUp, TheFirstSavedCursorIsEquippedSilently) {
    // Declared before the harness so that it is destroyed after it. The reset also runs if the
    // test ends early, which matters because this test has no fixture.
    struct Reset {
        ~Reset() { ResetCursorState(); }
    } reset;
    GameHarness game;
    // Only starts the game up, leaving time to set the equipped flags before the delayed step
    // reads them.
    game.harness().StartUp();
    AudioManager::audioMuted = 1;
    // Two flags are set at once, as a save could hold them. The lower number wins and the other
    // flag must be cleared.
    ClickPower::cursor3Equipped = 1;
    ClickPower::cursor9Equipped = 1;
    // The sounds of the cursors' own delayed step alone.
    game.RunFor(0.5f);
    // The delayed step falls within the following 0.1 seconds, so clearing here separates its
    // sounds from the rest of the start-up.
    game.ClearSounds();
    game.RunFor(0.1f);
    EXPECT_EQ(ClickPower::cursor3Equipped, 1);
    EXPECT_EQ(ClickPower::cursor9Equipped, 0);
    EXPECT_EQ(ClickPower::critChance, 0.8f);
    // Cursor 9 would bring a chance of 7, so zero shows that its effect was never left applied.
    EXPECT_EQ(ClickPower::cursorEquippedChance, 0);
    EXPECT_TRUE(game.Sounds().empty());
    // Equipping it again afterwards clicks and leaves everything as it was.
    game.ClearSounds();
    game.Get<ClickPower>("ClickPower").EquippCursor3();
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"});
    EXPECT_EQ(ClickPower::critChance, 0.8f);
    EXPECT_EQ(ClickPower::cursor3Equipped, 1);
}

// [SECTION] language switch

TEST_F(Cursors, TheDamageLineFollowsTheSizeOfTheDamage) {
    power->ChangeText();
    // The bracket shows 0.32 of the damage. Small values are printed with two decimals.
    EXPECT_EQ(game.Text("activeDamageText"), "1.00 CLICK DAMAGE <color=green>(+0.32)<color=green>");
    // Large values are printed whole: 12345 * 0.32 = 3950.4, shown as 3950.
    ClickPower::newActiveDamage = 12345;
    power->ChangeText();
    EXPECT_EQ(game.Text("activeDamageText"), "12345 CLICK DAMAGE  <color=green>(+3950)<color=green>");
    // Exactly 10 keeps what the line said.
    ClickPower::newActiveDamage = 10;
    power->ChangeText();
    EXPECT_EQ(game.Text("activeDamageText"), "12345 CLICK DAMAGE  <color=green>(+3950)<color=green>");
}

TEST_F(Cursors, ALanguageSwitchAppliesTheEquippedCursorAgain) {
    power->EquippCursor12();
    // Cleared so that the flags found set below can only come from the language switch, which must
    // have every card's text rebuilt.
    ClickPower::cursorChange.fill(false);
    game.ClearSounds();
    game.Get<Localization>("Localization").EnglishLanguage();
    // Counts one clip, not the whole list, so the test depends only on the click of the cursor
    // being equipped again.
    EXPECT_EQ(Count("UIClick1"), 1);
    EXPECT_EQ(ClickPower::cursor12Equipped, 1);
    EXPECT_EQ(ClickPower::cursorEquippedGoldIncrease, 0.15f);
    EXPECT_EQ(game.Text("equippedTextCursor12"), "Equipped");
    for (int n = 0; n < 21; ++n) EXPECT_TRUE(ClickPower::cursorChange[n]) << n + 1;

    // With none equipped the line says so, silently.
    ClickPower::cursor12Equipped = 0;
    game.ClearSounds();
    power->ChangeText();
    EXPECT_EQ(game.Text("currentlyEquippedText"), "Equipped = <color=red>NONE");
    EXPECT_EQ(Count("UIClick1"), 0);
}

// [SECTION] extra effects

// Each kind of effect reaches the code that serves it once its cursor is equipped.
TEST_F(Cursors, EachCursorsEffectsReachTheirReaders) {
    auto& bar = game.Get<HealthBar>("HealthBar");
    // Every click crits and every roll comes up 1, so each effect's test passes.
    SkillTree::skillTreeCritChance = 100;
    // A row names either the flag or the counter its cursor's effect touches, with null for the
    // other. The last field says whether the chest has to open for the effect to happen.
    struct Case {
        int cursor;
        bool* hitFlag;
        int* counter;
        bool opensChest;
    };
    const Case cases[] = {
        {1, &HealthBar::hitCursor1Buff, nullptr, false},   {3, &HealthBar::hitCursor3Buff, nullptr, false},
        {6, &HealthBar::hitCursor6Buff, nullptr, false},   {11, &HealthBar::hitCursor11Buff, nullptr, false},
        {13, &HealthBar::hitCursor13Buff, nullptr, false}, {15, &HealthBar::hitCursor15Buff, nullptr, false},
        {18, &HealthBar::hitCursor18Buff, nullptr, false}, {2, nullptr, &HealthBar::cursor2Buff, false},
        {4, nullptr, &HealthBar::cursor4Buff, true},       {10, nullptr, &HealthBar::cursor10Buff, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cursor " + std::to_string(c.cursor));
        power->EquippCursor(c.cursor);
        if (c.hitFlag) *c.hitFlag = false;
        if (c.counter) *c.counter = 0;
        // Half a point of health lets one click open the chest, while 1e9 keeps it standing so
        // that only the hit itself is tested.
        HealthBar::chest1Health = c.opensChest ? 0.5 : 1e9;
        // Twenty ones are supplied because a hit can draw several random numbers; too short a
        // script could leave a later roll to chance.
        game.harness().ScriptInts(std::vector<int>(20, 1));
        bar.DealDamage();
        if (c.hitFlag) {
            EXPECT_TRUE(*c.hitFlag);
        }
        if (c.counter) {
            EXPECT_EQ(*c.counter, 1);
        }
        // Gives the hit, and an opened chest, time to play out before the next cursor is tried.
        game.Frames(30);
    }
    // Ends the forced crits before the remaining checks.
    SkillTree::skillTreeCritChance = 0;

    // The extra-effect fields: the gem chances are recomputed with cursor 5's bonus.
    power->EquippCursor1();
    game.Frames(1);
    // Cursor 1 has no drop bonus, so this is the baseline. The frame before it is needed because
    // the chances are recomputed by the game loop, not by the equip call.
    const float quartzWithout = SpawnRewards::quartzDropChance;
    power->EquippCursor5();
    game.Frames(1);
    EXPECT_EQ(SpawnRewards::quartzDropChance, quartzWithout + 0.1f);
    struct Extras {
        int cursor;
        float chance, gold, xp;
    };
    // The order matters: cursor 12 follows cursor 21, whose chance is 100, and must bring it back
    // to 0. Likewise the gold bonus of 1 from cursor 18 must be gone by cursor 21.
    for (const Extras& e :
         {Extras{6, 3, 0, 0}, Extras{9, 7, 0, 0}, Extras{14, 25, 0, 0}, Extras{17, 100, 0, 0.25f},
          Extras{18, 100, 1, 0.4f}, Extras{21, 100, 0, 0}, Extras{12, 0, 0.15f, 0.15f}}) {
        SCOPED_TRACE("cursor " + std::to_string(e.cursor));
        power->EquippCursor(e.cursor);
        EXPECT_EQ(ClickPower::cursorEquippedChance, e.chance);
        EXPECT_EQ(ClickPower::cursorEquippedGoldIncrease, e.gold);
        EXPECT_EQ(ClickPower::cursorEquippedXPIncrease, e.xp);
        EXPECT_EQ(ClickPower::cursor5RareDropsBonus, 0);
    }
}

// A reward burst with cursor 16 on throws one more experience orb than without.
TEST_F(Cursors, ARewardBurstGivesCursor16sExtraOrb) {
    // Finds orbs by the name their clones carry, so renaming the prefab would make both counts
    // zero and fail the final comparison.
    auto orbs = [this] {
        int n = 0;
        for (engine::Object* o : game.scene().AllObjects(false)) n += o->name() == "XPOrb(Clone)";
        return n;
    };
    // Produces one burst by leaving the chest at half a point of health and hitting it once, then
    // counts can be taken shortly after, while the orbs are out.
    auto burst = [this] {
        SpawnRewards& spawner = game.Get<SpawnRewards>("SpawnRewards");
        spawner.XPSpawn();  // warms the pool so both bursts draw from it alike
        game.RunFor(5);
        HealthBar::chest1Health = 0.5;
        game.Get<HealthBar>("HealthBar").DealDamage();
        game.RunFor(0.1f);
    };
    burst();
    const int without = orbs();
    power->EquippCursor16();
    // Lets the first burst's orbs go before the second, since leftovers would be counted again and
    // hide the difference of one.
    game.RunFor(5);
    burst();
    EXPECT_EQ(orbs(), without + 1);
}

// [SECTION] prestige

TEST_F(Cursors, APrestigeSetsTheStatsByTheNodesHeld) {
    // Level, price and equipped cursor are moved off their new-game values first; otherwise the
    // checks for 1 and 0 below would pass without any reset.
    ClickPower::cursor8Level = 6;
    ClickPower::cursor21QuasaritePrice = 56;
    ClickPower::cursor8ActiveDamageIncrement = 0.5f;
    power->EquippCursor8();
    ClickPower::cursorChange.fill(false);
    ClickPower::cursorsPriceChanged = false;
    // The two sides are independent: an active node sets active damage and crit stats, an auto
    // node sets passive damage. Cursor 8 carries both kinds, so it shows both nodes at work.
    SkillTree::activeCursor3Bought = 1;
    SkillTree::autoCursor4Bought = 1;
    SaveAndLoad::setCursorsStartStatsActive = SaveAndLoad::setCursorsStartStatsPassive = false;
    ClickPower::StartNewPrestigeCursors();
    EXPECT_EQ(ClickPower::cursor8ActiveDamage, 0.8f);
    EXPECT_EQ(ClickPower::cursor8CritChance, 2.0f);
    EXPECT_EQ(ClickPower::cursor8CritDamage, 6.6f);
    EXPECT_EQ(ClickPower::cursor8PassiveDamage, 1.2f);
    EXPECT_EQ(ClickPower::cursor21ActiveDamage, 80.0f);
    EXPECT_EQ(ClickPower::cursor21CritChance, 9.0f);
    EXPECT_EQ(ClickPower::cursor21CritDamage, 115.0f);
    EXPECT_EQ(ClickPower::cursor21PassiveDamage, 98.0f);
    // Cursor 1 carries active damage only: the passive node gives it nothing.
    EXPECT_EQ(ClickPower::cursor1ActiveBuff, 0.08f);
    EXPECT_EQ(ClickPower::cursor2PassiveBuff, 0.2f);
    // Only the stats go back to a start value. The size of a level's step keeps the 0.5 given
    // above.
    EXPECT_EQ(ClickPower::cursor8ActiveDamageIncrement, 0.5f);
    // Walks the catalogue through its pointers, so each cursor and each gem price it pays is
    // covered, whatever number of prices it has.
    for (const CursorDefinition& c : cursors::kCatalogue) {
        EXPECT_EQ(*c.level, 1) << c.number;
        EXPECT_EQ(*c.equipped, 0) << c.number;
        for (int i = 0; i < c.priceCount; ++i) EXPECT_EQ(*c.prices[i].price, 1) << c.number;
        EXPECT_TRUE(ClickPower::cursorChange[c.number - 1]) << c.number;
    }
    // Cursor 8 was equipped, so clearing its flag is not enough; the slots the damage is read from
    // must be emptied too.
    EXPECT_EQ(ClickPower::activeDamageMultiplier, 0);
    EXPECT_EQ(ClickPower::critDamage, 0);
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
    // These flags ask for the new-game stats. They must stay off when a node has set the stats, or
    // the next frame would overwrite them.
    EXPECT_FALSE(SaveAndLoad::setCursorsStartStatsActive);
    EXPECT_FALSE(SaveAndLoad::setCursorsStartStatsPassive);

    // The higher node of a side wins.
    SkillTree::activeCursor4Bought = 1;
    // The earlier nodes are still held, so each side now has two to choose from. The results must
    // come from active node 4 and auto node 5.
    SkillTree::autoCursor5Bought = 1;
    ClickPower::StartNewPrestigeCursors();
    EXPECT_EQ(ClickPower::cursor6ActiveDamage, 0.56f);
    EXPECT_EQ(ClickPower::cursor6PassiveDamage, 0.9f);
}

TEST_F(Cursors, APrestigeWithoutNodesLeavesTheNewGameStatsToTheSaveStep) {
    SkillTree::activeCursor1Bought = SkillTree::activeCursor2Bought = 1;  // nodes that set no stats
    ClickPower::cursor21ActiveDamage = 200;
    ClickPower::cursor10PassiveDamage = 20;
    ClickPower::StartNewPrestigeCursors();
    // The reset happens in two steps: the prestige raises the flags and the next frame loads the
    // stats. Until then the old 200 stands, and after the frame it is 75.
    EXPECT_TRUE(SaveAndLoad::setCursorsStartStatsActive);
    EXPECT_TRUE(SaveAndLoad::setCursorsStartStatsPassive);
    EXPECT_EQ(ClickPower::cursor21ActiveDamage, 200);
    game.Frames(1);
    EXPECT_EQ(ClickPower::cursor21ActiveDamage, 75);
    EXPECT_EQ(ClickPower::cursor10PassiveDamage, 3.2f);
}

// [SECTION] full reset and damaged saves

TEST_F(Cursors, AFullResetRefreshesEveryCursorsCard) {
    ClickPower::cursorChange.fill(false);
    // A level other than 1 gives the reset something visible to undo.
    ClickPower::cursor20Level = 9;
    game.Get<SaveAndLoad>("SaveAndLoad").ResetAllStats();
    for (int n = 0; n < 21; ++n) EXPECT_TRUE(ClickPower::cursorChange[n]) << n + 1;
    EXPECT_EQ(ClickPower::cursor20Level, 1);
}

TEST_F(Cursors, ASavedGemPriceBelowOneLoadsAsOne) {
    GameDataJSON data;
    // A negative price and a zero are both raised to 1, while the 7 shows that a valid price
    // passes through unchanged.
    data.cursor4TopazPrice = -5;
    data.cursor21SoluniumShardPrice = 0;
    data.cursor13DiamondPrice = 7;
    // Discards earlier messages so that the count below covers this load alone: one warning for
    // each mended price, none for the valid one.
    game.logs().Clear();
    power->LoadData(data);
    EXPECT_EQ(ClickPower::cursor4TopazPrice, 1);
    EXPECT_EQ(ClickPower::cursor21SoluniumShardPrice, 1);
    EXPECT_EQ(ClickPower::cursor13DiamondPrice, 7);
    const std::vector<std::string> warnings = game.logs().Texts(engine::LogLevel::Warning);
    // Stops the test here on a wrong count, because the next lines index into the list.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("cursor4TopazPrice"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("cursor21SoluniumShardPrice"), std::string::npos) << warnings[1];
    // The level is no longer free.
    R::yellowTopazCount = 0;
    // With no topaz held, the mended price of 1 refuses the level. A price of zero or less would
    // have been met by an empty stock.
    power->UpgradeCursor4();
    EXPECT_EQ(ClickPower::cursor4Level, 1);
}

}  // namespace
