// tests/records/Counters_test.cpp — what the game's own operations add to the lifetime record:
// each case runs one operation in the whole game and compares every saved counter before and
// after, so a writer that counts too much shows as well as one that counts too little.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <map>
#include <string>

#include "core/HealthBar.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "loot/ScreenPlacement.h"
#include "loot/SpawnRewards.h"
#include "persistence/OfflineProgress.h"
#include "persistence/SaveFields.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;
using Counts = std::map<std::string, double>;

// Every saved field of the record, by name.
Counts Record() {
    // Values are read by field name as text and turned into doubles, so whole and fractional
    // counters can be compared in one map.
    Counts counts;
    for (const SaveField& row : SaveFields())
        if (row.owner == SaveOwner::Stats)
            counts[std::string(row.carried)] = std::stod(engine::Fields::Get(row.carried).text);
    return counts;
}

// The fields that changed, with how much.
Counts Changes(const Counts& before, const Counts& after) {
    // Both maps must come from Record, because at() throws for a name missing from the earlier
    // one. Unchanged fields are left out, so an empty result means that nothing was counted.
    Counts changed;
    for (const auto& [name, value] : after)
        if (value != before.at(name)) changed[name] = value - before.at(name);
    return changed;
}

struct Counters : ::testing::Test {
    GameHarness game;
    HealthBar* bar = nullptr;
    Counts before;

    void SetUp() override {
        game.StartGame(1.0f);
        AudioManager::audioMuted = 0;
        bar = &game.Get<HealthBar>("HealthBar");
        // The baseline is taken last, so whatever the first second of play adds to the record is
        // not charged to the operation under test.
        before = Record();
    }
    // The chest opens without the reward button, so the opening's loot stays out of the count.
    void WithoutOpeningLoot() { bar->chestAnimButton = nullptr; }
    // The difference is measured from the latest baseline; a test with a second phase must take a
    // new one or the first phase is counted again.
    Counts Changed() { return Changes(before, Record()); }
};

TEST_F(Counters, APlayersClickCountsOneChestClickOnly) {
    // The health is high enough for the chest to survive the click; an opening would add its own
    // counters to the result.
    HealthBar::chest1Health = 1000;
    game.Click("ChestButton");
    game.Frames(2);
    EXPECT_EQ(Changed(), (Counts{{"Stats.chestClicks", 1}}));
}

TEST_F(Counters, AnAutomaticClickCountsAsAClickAndAnAutomaticOne) {
    HealthBar::chest1Health = 1000;
    SkillTree::autoClicker1Bought = 1;
    SkillTree::autoClicksPerSecond = 0.25f;
    // Exactly one automatic click is expected in these 0.3 s, and it raises both counters by one.
    game.RunFor(0.3f);
    EXPECT_EQ(Changed(), (Counts{{"Stats.chestClicks", 1}, {"Stats.autoClicks", 1}}));
}

TEST_F(Counters, PassiveTicksCountNothingUntilOneOpensTheChest) {
    // With this much health the ticks cannot open the chest, so the run shows damage alone leaving
    // the record unchanged.
    HealthBar::chest1Health = 1e9;
    HealthBar::newPassiveDamage = 1;
    game.RunFor(1.0f);  // a hundred ticks
    EXPECT_EQ(Changed(), Counts{});

    WithoutOpeningLoot();
    HealthBar::reinforcedChestActive = true;
    // So little health is left that the next tick opens the chest. Because the reinforced chest is
    // active, the one opening raises both the general and the reinforced counter.
    HealthBar::chest1Health = 0.001;
    game.Frames(1);
    EXPECT_EQ(Changed(), (Counts{{"Stats.reinforedChestsOpened", 1}, {"Stats.chestOpened", 1}}));
}

TEST_F(Counters, OfflineChestsAreRoundedHalfToEvenAndHeldInTheIntRange) {
    auto& offline = game.Get<OfflineProgress>("OfflineProgress");
    struct Case {
        double chests;
        int start;
        int expected;
    };
    // Ties go to the even number, so 2.5 adds 2 and 3.5 adds 4, while 7.6 simply rounds to 8. Sums
    // beyond the int range stop at INT_MAX: 3e9 on top of INT_MAX - 5 must not wrap round. NaN
    // adds nothing, and the 6 stays.
    const Case cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {7.6, 0, 8},
        {1e12, 10, INT_MAX},
        {3e9, INT_MAX - 5, INT_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chests);
        Stats::chestOpened = c.start;
        offline.chestAmount = c.chests;
        offline.goldAmount = 0;
        offline.ClickOkOnOfflineBar();
        EXPECT_EQ(Stats::chestOpened, c.expected);
    }
}

// A pickup reaching the bar that the game's layout sends it to.
struct Pickups : Counters {
    engine::Collision2D touch;
    void SetUp() override {
        // The base setup must run first, since it starts the game whose scene is searched for the
        // bar below.
        Counters::SetUp();
        engine::Object* target = FindLootBar(game.scene(), "TreasureMobileBTN");
        ASSERT_NE(target, nullptr);
        touch.collider = target->GetComponent<engine::Collider2D>();
    }
    // The order matters: a frame passes before the baseline so that the pickup's appearance is not
    // counted. The roll is scripted directly before the collision, with no frame between them that
    // could use it up. The collision handler is called by hand, so no physics step is needed.
    void Arrive(engine::Object& pickup, int doublingRoll) {
        auto* flight = pickup.GetComponent<ReturnRedGem>();
        ASSERT_NE(flight, nullptr);
        game.Frames(1);
        before = Record();
        touch.otherCollider = pickup.GetComponent<engine::Collider2D>();
        flight->StartFlight();
        game.harness().ScriptInts({doublingRoll});
        static_cast<engine::Component*>(flight)->OnCollisionEnter2D(touch);
    }
};

TEST_F(Pickups, ADoubledGemCountsOnceInItsTierAndOnceAsDoubled) {
    // A roll equal to the chance still doubles: 8 against 8 here. The player receives two
    // amethysts, but the record counts one drop.
    SpawnRewards::doubleRareDropChance = 8;
    const int amethysts = RareDropsCollected::amethystCount;
    Arrive(ObjectPooling::instance->GetAmethystFromPool(), 8);
    EXPECT_EQ(RareDropsCollected::amethystCount - amethysts, 2);
    EXPECT_EQ(Changed(), (Counts{{"Stats.treasuresDropped", 1},
                                 {"Stats.commonTreasureDrops", 1},
                                 {"Stats.treasuresDoubled", 1}}));
}

TEST_F(Pickups, ADoubledItemCountsTwice) {
    // A roll of 10 against a chance of 10 doubles the item. Unlike a gem, it adds 2 to its drop
    // counter and leaves the doubled counter alone.
    SkillTree::skillTreeSpecial4Double = 10;
    Arrive(ObjectPooling::instance->GetLockPickFromPool(), 10);
    EXPECT_EQ(Changed(), (Counts{{"Stats.itemsDropped", 2}}));
}

TEST_F(Counters, A5XCoinCountsAsAGoldCoinOnlyWhenTheSpawnerRolledIt) {
    auto& spawner = game.Get<SpawnRewards>("SpawnRewards");
    SpawnRewards::doubleRareDropChance = 0;
    // The clover's 2 % turns the spawner's coin into a 5X coin.
    RareTreasures::cloverFound = 1;
    RareTreasures::clover5XChance = 2;
    // The scripted 2 just meets the 2 % chance, so this spawn must give a 5X coin, counted both as
    // a gold coin and as a 5X coin.
    game.harness().ScriptInts({2});
    spawner.GoldSpawn();
    EXPECT_EQ(Changed(), (Counts{{"Stats.goldCoinsDropped", 1}, {"Stats.goldCoin5XDropped", 1}}));

    // A new baseline keeps the spawner's coin out of the second half, where the coin released by
    // the skill flag counts only as a 5X coin.
    before = Record();
    HealthBar::hitSkillTreeActive7 = true;
    game.Frames(1);
    EXPECT_EQ(Changed(), (Counts{{"Stats.goldCoin5XDropped", 1}}));
}

}  // namespace
