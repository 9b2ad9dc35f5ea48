// tests/loot/SpawnRewards_test.cpp — the loot's rules with scripted draws: the gem chance roll,
// the coin kinds, the coin burst's tiers, the loot of hits, a coin's value and credit, a gem's
// double count, a bag's gems and the loot cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/UseConsumable.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "loot/ReturnToPools.h"
#include "loot/ScreenPlacement.h"
#include "loot/SoulGemClick.h"
#include "loot/SpawnRewards.h"
#include "loot/treasureBagClick.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;

// Checks the loot rules in a running game by scripting the random draws, acting once and comparing
// counters before and after. Scripted numbers are handed out in the order they are drawn, so each
// list mirrors the sequence of rolls in the rule under test. Many counters and switches are static
// and the cases of one test share a game, which is why most results are differences and why cases
// set their switches anew. ExpectScriptUsed shows that the expected draws took place, and
// ClearScript drops unused ones before they reach the next case.
int ActiveCount(engine::Scene& scene, const std::string& name) {
    int n = 0;
    // Passing false leaves out inactive objects, so copies waiting in a pool are not counted; each
    // name match adds 1.
    for (engine::Object* o : scene.AllObjects(false)) n += o->name() == name;
    return n;
}

// A started game on chest 1, sound off, the spawner reachable.
struct Loot : ::testing::Test {
    GameHarness game;
    SpawnRewards* spawner = nullptr;

    // The start runs before the tests change any static value, so their settings apply to a game
    // already under way.
    void SetUp() override {
        game.StartGame(1.0f);
        AudioManager::audioMuted = 0;
        spawner = &game.Get<SpawnRewards>("SpawnRewards");
    }
};

TEST_F(Loot, AGemChanceSucceedsForEveryRollStrictlyBelowIt) {
    struct Case {
        float chance;
        int roll;
        bool drops;
    };
    // The comparison is roll < chance with whole rolls: 1.5 passes on 0 and 1 but not on 2, and
    // even 0.03 passes on 0. Zero and negative chances pass on nothing.
    const Case cases[] = {
        {0.03f, 0, true}, {0.03f, 1, false}, {1.5f, 1, true}, {1.5f, 2, false},
        {0, 0, false},    {-1, 0, false},    {100, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " / " << c.roll);
        SpawnRewards::quartzDropChance = c.chance;
        const int before = SpawnRewards::gemOnScreenCount;
        game.harness().ScriptInts({c.roll});
        game.harness().ScriptFloats({0, 6, 0.74f});  // the gem's own throw, then its place
        spawner->GemChanceRoll(1);
        EXPECT_EQ(SpawnRewards::gemOnScreenCount - before, c.drops ? 1 : 0);
        // A failed roll leaves the three placement floats undrawn, and they would otherwise feed
        // the next case's gem.
        engine::Random::ClearScript();
    }
    // The three passing cases each left a gem lying, since no time has run to collect them.
    EXPECT_EQ(ActiveCount(game.scene(), "Quartz(Clone)"), 3);
}

TEST_F(Loot, ChancesAreRebuiltFromTheBaseChancesAndEveryBonusOnRequest) {
    // The start must already have served its own request, or the first frame below would recompute
    // and hide the rule.
    ASSERT_FALSE(SpawnRewards::changeDropChanceValues);
    EXPECT_FLOAT_EQ(SpawnRewards::quartzDropChance, 1.6f);
    UseConsumable::scrollTreasureBuff = 0.5f;
    Stats::treasureDropChanceIncrease = 0.25f;
    UpdateGame::treasureDebuffAmount = 1;
    game.Frames(1);
    EXPECT_FLOAT_EQ(SpawnRewards::quartzDropChance, 1.6f);  // nothing asked for a recompute
    SpawnRewards::changeDropChanceValues = true;
    game.Frames(1);
    EXPECT_FALSE(SpawnRewards::changeDropChanceValues);
    // The scroll adds 0.5 and the debuff takes 1, giving 1.1. The 0.25 from Stats does not count
    // for quartz.
    EXPECT_FLOAT_EQ(SpawnRewards::quartzDropChance, 1.6f + 0.5f - 1);
    EXPECT_FLOAT_EQ(SpawnRewards::tanzaniteChance, 0.15f + 0.5f - 1);  // below 0: never drops
    // Astralium does take the 0.25 as well: 0.11 + 0.5 + 0.25 - 1 is -0.14.
    EXPECT_FLOAT_EQ(SpawnRewards::astraliumChance, 0.11f + 0.5f + 0.25f - 1);
}

TEST_F(Loot, EachCoinFollowsTheCoinKindRuleOfTheGoldNodesBought) {
    struct Case {
        const char* name;
        bool clover, g5, g7, g8, g9;
        std::vector<int> rolls;
        int plain, x5, x10, x25;
    };
    // With the clover's 5X chance at 2, roll 2 gives a 5X coin and roll 3 a plain one; gold5Bought
    // moves that edge to between 5 and 6. The same node makes roll 50 give a plain coin beside the
    // 10X one. With gold7Bought the 10X coin comes at 98 but not at 97.
    const Case cases[] = {
        {"no node", false, false, false, false, false, {}, 1, 0, 0, 0},
        {"clover r2", true, false, false, false, false, {2}, 0, 1, 0, 0},
        {"clover r50", true, false, false, false, false, {50}, 0, 0, 1, 0},
        {"clover r3", true, false, false, false, false, {3}, 1, 0, 0, 0},
        {"g5 clover r50", true, true, false, false, false, {50}, 1, 0, 1, 0},
        {"g5 clover r5", true, true, false, false, false, {5}, 0, 1, 0, 0},
        {"g5 clover r6", true, true, false, false, false, {6}, 1, 0, 0, 0},
        {"g7 r98", true, true, true, false, false, {98}, 0, 0, 1, 0},
        {"g7 r97", true, true, true, false, false, {97}, 1, 0, 0, 0},
        {"g8 r50", true, true, true, true, false, {50}, 0, 0, 0, 1},
        {"g9 r60", true, true, true, true, true, {60}, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every switch is written for each case, so a node bought in an earlier row cannot carry
        // over.
        RareTreasures::cloverFound = c.clover;
        RareTreasures::clover5XChance = c.clover ? 2 : 0;
        RareTreasures::clover10XChance = c.clover ? 1 : 0;
        SkillTree::gold5Bought = c.g5;
        SkillTree::gold7Bought = c.g7;
        SkillTree::gold8Bought = c.g8;
        SkillTree::gold9Bought = c.g9;
        const int gold = ActiveCount(game.scene(), "Gold(Clone)");
        const int x5 = Stats::goldCoin5XDropped, x10 = Stats::goldCoins10XDropped,
                  x25 = Stats::goldCoin25XDropped;
        const int dropped = Stats::goldCoinsDropped;
        game.harness().ScriptInts(c.rolls);
        spawner->GoldSpawn();
        game.harness().ExpectScriptUsed();
        // The drop counter rises by one per call whatever the kind, even in the row that yields
        // both a plain and a 10X coin.
        EXPECT_EQ(Stats::goldCoinsDropped - dropped, 1);
        // Plain coins are counted as active objects in the scene, the other kinds through their
        // own counters.
        EXPECT_EQ(ActiveCount(game.scene(), "Gold(Clone)") - gold, c.plain);
        EXPECT_EQ(Stats::goldCoin5XDropped - x5, c.x5);
        EXPECT_EQ(Stats::goldCoins10XDropped - x10, c.x10);
        EXPECT_EQ(Stats::goldCoin25XDropped - x25, c.x25);
    }
}

TEST_F(Loot, TheCoinBurstPaysTheShownChestsTierBeforeAndAfterItsWait) {
    struct Case {
        int chest;
        int randomGoldCount;
        int coins;
    };
    // The same draw pays differently by chest: 8 gives 10 coins on chest 9 but 2 on chest 1.
    const Case cases[] = {{9, 8, 10}, {9, 12, 9}, {9, 10, 7}, {1, 4, 3}, {1, 8, 2}, {1, 5, 1}, {40, 7, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chest " << c.chest << ", c = " << c.randomGoldCount);
        // Exactly one chest may be shown, as the tier depends on it; chest numbers start at 1 and
        // the array at 0.
        SelectChests::chestActive.fill(false);
        SelectChests::chestActive[c.chest - 1] = true;
        const int before = Stats::goldCoinsDropped;
        game.harness().ScriptInts({c.randomGoldCount});
        game.harness().ScriptFloats({0.01f});
        spawner->StartSequence(spawner->SpawnAllGoldCoins());
        // The run of 0.05 s outlasts the scripted 0.01, so coins paid after the wait are in the
        // count too.
        game.RunFor(0.05f);
        EXPECT_EQ(Stats::goldCoinsDropped - before, c.coins);
    }
}

TEST_F(Loot, TheGoldenTouchShowerFollowsItsShapeAndStack) {
    UseConsumable::goldenTouchActive = true;
    UseConsumable::goldenTouchStackCount = 2;
    SelectChests::chestActive.fill(false);
    SelectChests::chestActive[0] = true;
    struct Case {
        int randomGoldCount;
        int shower;
    };
    for (const Case& c : {Case{6, 20}, Case{3, 14}, Case{9, 12}}) {
        SCOPED_TRACE(c.randomGoldCount);
        // The order of this list is the order of the draws: 25 treasure rolls come first, so the
        // shower's shape is the 26th number. One draw more or less would shift every later value.
        std::vector<int> ints(25, 1000);  // no rare treasure
        ints.push_back(c.randomGoldCount);
        ints.push_back(50);  // no second orb
        ints.push_back(5);   // the coin burst's shape: its one coin and no extra
        ints.push_back(99);  // no quartz
        const int before = Stats::goldCoinsDropped;
        game.harness().ScriptInts(ints);
        spawner->spawnRewards();
        game.RunFor(0.2f);
        game.harness().ExpectScriptUsed();
        // The burst's 1 matches chest 1 with a shape of 5 in the burst test; the other 2 are the
        // same for every shape. Shape 6 therefore gives 2 + 1 + 20 = 23 coins.
        EXPECT_EQ(Stats::goldCoinsDropped - before, 2 + 1 + c.shower);
    }
}

TEST_F(Loot, HitFlagsAreServedInTheSpawnersNextFrameAndLowered) {
    struct Case {
        const char* name;
        bool* flag;
        int* counter;
        int counterValue;
        std::vector<int> rolls;
        int coins;  // every coin drop counted in goldCoinsDropped, 5X and 10X ones included
    };
    // A row raises either a flag or a counter and leaves the other pointer null. Cursor 2 needs a
    // roll and passes at 25 but not at 26; cursor 4 at 35 drops its 7 coins without one.
    const Case cases[] = {
        {"key r1", &HealthBar::usedKey, nullptr, 0, {1}, 4},
        {"key r4", &HealthBar::usedKey, nullptr, 0, {4}, 1},
        {"cursor 2 fails", nullptr, &HealthBar::cursor2Buff, 10, {26}, 0},
        {"cursor 2", nullptr, &HealthBar::cursor2Buff, 10, {25}, 5},
        {"cursor 4", nullptr, &HealthBar::cursor4Buff, 35, {}, 7},
        {"greater loot 5, r4", &HealthBar::prestigeGreaterLoot5Buff, nullptr, 0, {4}, 0},
        {"greater loot 5, r5", &HealthBar::prestigeGreaterLoot5Buff, nullptr, 0, {5}, 0},
        {"greater loot 5, r98", &HealthBar::prestigeGreaterLoot5Buff, nullptr, 0, {98}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = Stats::goldCoinsDropped;
        const int x10 = Stats::goldCoins10XDropped;
        if (c.flag) *c.flag = true;
        if (c.counter) *c.counter = c.counterValue;
        game.harness().ScriptInts(c.rolls);
        game.Frames(1);
        game.harness().ExpectScriptUsed();
        EXPECT_FALSE(c.flag && *c.flag);
        // The counter goes back to 0 even when the roll fails, so a failed cursor 2 is not tried
        // again in the next frame.
        EXPECT_TRUE(!c.counter || *c.counter == 0);
        EXPECT_EQ(Stats::goldCoinsDropped - coins, c.coins);
        const bool fifthGreaterLoot = c.flag == &HealthBar::prestigeGreaterLoot5Buff;
        // For this flag a roll of 4 or 98 adds one 10X coin and a roll of 5 adds none. The flag is
        // tested first, which keeps rolls[0] from being read in the cursor 4 row, whose list is
        // empty.
        EXPECT_EQ(Stats::goldCoins10XDropped - x10, fifthGreaterLoot && c.rolls[0] != 5 ? 1 : 0);
    }
}

TEST_F(Loot, ACoinsValueIsFixedWhenThrownAndCreditedTimesItsKind) {
    SelectChests::randomMaxGold = 40;
    RareTreasures::runeGold = 0.5f;  // the coin factor is 1.5
    // Taking the coin from the pool is what fixes its value: 40 times 1.5 is 60.
    engine::Object& coin = ObjectPooling::instance->GetGold25XFromPool();
    auto* pickup = coin.GetComponent<ReturnToPools>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->maxGoldDouble, 60);
    SelectChests::randomMaxGold = 1000;  // later changes leave a thrown coin alone
    const double gold = UpdateGame::totalGoldHigher;
    // Coins share the on-screen counter with the gems, so one is entered here for the pickup to
    // take off.
    SpawnRewards::gemOnScreenCount = 1;
    pickup->GoldCoin25X();
    // 60 times 25 is 1500. Had the value been read at the pickup, the new maximum of 1000 would
    // have paid 37500.
    EXPECT_EQ(UpdateGame::totalGoldHigher - gold, 1500);
    EXPECT_EQ(ReturnToPools::goldCountDouble, 1500);
    EXPECT_TRUE(ReturnToPools::plussGold);
    EXPECT_EQ(SpawnRewards::gemOnScreenCount, 0);
    EXPECT_FALSE(coin.activeSelf());

    // Banked in the barrel: the barrel's share on top, the balance untouched.
    SelectChests::randomMaxGold = 40;
    UpdateGame::barrelGoldValue = 1;
    const double barrel = UpdateGame::barrelOfGoldAmountDouble;
    engine::Object& banked = ObjectPooling::instance->GetGold25XFromPool();
    banked.GetComponent<ReturnToPools>()->Barrel25XCoin();
    // The same 1500 is doubled by a barrel value of 1, that is 1500 * (1 + 1).
    EXPECT_EQ(UpdateGame::barrelOfGoldAmountDouble - barrel, 3000);
    EXPECT_EQ(UpdateGame::totalGoldHigher - gold, 1500);

    // A boss chest's and a reinforced chest's coins: the reinforced factor wins when both stand.
    UpdateGame::bossChestGoldValue = 7;
    UpdateGame::reinforcedChestGoldIncrease = 12;
    HealthBar::bossChestReward = true;
    // Only the boss reward stands here, so the coin is worth 60 * 7 = 420.
    EXPECT_EQ(ObjectPooling::instance->GetGoldFromPool().GetComponent<ReturnToPools>()->maxGoldDouble,
              60 * 7);
    HealthBar::reinforcedChestActive = true;
    // With the boss reward still set the value is 720, not 60 * 7 * 12: the factors replace each
    // other and do not multiply.
    EXPECT_EQ(ObjectPooling::instance->GetGoldFromPool().GetComponent<ReturnToPools>()->maxGoldDouble,
              60 * 12);
}

TEST_F(Loot, AFlyingGemCountsOnceOrTwiceByItsRollAndALyingOneNever) {
    // This roll includes its limit: 8 still doubles and 9 does not, unlike the strict comparison
    // of the gem chances.
    SpawnRewards::doubleRareDropChance = 8;
    engine::Object* bar = FindLootBar(game.scene(), "TreasureMobileBTN");
    ASSERT_NE(bar, nullptr);
    engine::Collision2D touch;
    // The bar is the collider of the touch and the gem the otherCollider, as filled in below.
    touch.collider = bar->GetComponent<engine::Collider2D>();
    struct Case {
        int roll;
        bool flying;
        int added;
    };
    // The last case uses a roll that would double, so only the missing flight can explain why
    // nothing is added.
    for (const Case& c : {Case{8, true, 2}, Case{9, true, 1}, Case{1, false, 0}}) {
        SCOPED_TRACE(c.roll);
        engine::Object& gem = ObjectPooling::instance->GetAmethystFromPool();
        auto* pickup = gem.GetComponent<ReturnRedGem>();
        ASSERT_NE(pickup, nullptr);
        game.Frames(1);  // its first frame picks the phone's bar tag
        touch.otherCollider = gem.GetComponent<engine::Collider2D>();
        if (c.flying) pickup->StartFlight();
        const int count = RareDropsCollected::amethystCount;
        game.harness().ScriptInts({c.roll});
        // The handler is called directly, so the outcome does not hang on the physics bringing the
        // two together.
        static_cast<engine::Component*>(pickup)->OnCollisionEnter2D(touch);
        EXPECT_EQ(RareDropsCollected::amethystCount - count, c.added);
        EXPECT_EQ(gem.activeSelf(), !c.flying);
        if (c.flying) {
            EXPECT_EQ(ReturnRedGem::isTreasureDouble, c.added == 2);
            EXPECT_TRUE(ReturnRedGem::setAmethyst);
            EXPECT_EQ(RareDropsCollected::amethystBoughtFirstTime, 1);
        }
        // A lying gem may leave its roll undrawn, and the next user of the script must not get it.
        engine::Random::ClearScript();
    }
}

TEST_F(Loot, ABagReleasesItsGemsByItsTwoDraws) {
    struct Case {
        int a, b;
        int gems;
        const char* second;
        float offset;
    };
    // The two draws decide both number and kinds: 30 and 30 release two gems, 30 and 7 three, 5
    // and 31 one. The offset is the sideways distance from the bag at which the named gem must
    // lie.
    const Case cases[] = {
        {30, 30, 2, "ChronolithShard(Clone)", 0},
        {30, 7, 3, "Yellow Sapphire(Clone)", 0.3f},
        {5, 31, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        engine::Object& bag = ObjectPooling::instance->GetTreasureBagFromPool();
        // The gems appear around the bag, so a known x of 1 makes their places checkable, for
        // example 1.3 for an offset of 0.3.
        bag.transform().SetPosition({1, 2, 0});
        const int lying = SpawnRewards::gemOnScreenCount;
        const int bags = SpawnRewards::maxTreasuresBags;
        game.harness().ScriptInts({c.a, c.b});
        bag.GetComponent<treasureBagClick>()->HandleButtonClick();
        game.harness().ExpectScriptUsed();
        // The opened bag itself leaves the count, so three gems raise it by 2 and a single gem
        // leaves it unchanged.
        EXPECT_EQ(SpawnRewards::gemOnScreenCount - lying, c.gems - 1);
        EXPECT_EQ(SpawnRewards::maxTreasuresBags, bags - 1);
        EXPECT_TRUE(treasureBagClick::clickedTreasureBag);
        EXPECT_FALSE(bag.activeSelf());
        if (c.second) {
            bool found = false;
            // The search goes on past a gem of the right name in another place, since one may
            // still lie there from before.
            for (engine::Object* o : game.scene().AllObjects(false))
                if (o->name() == c.second) found = found || o->transform().position().x == 1 + c.offset;
            EXPECT_TRUE(found);
        }
        // The spawner answers the opened bag with five orbs at the pointer.
        game.Frames(1);
        EXPECT_FALSE(treasureBagClick::clickedTreasureBag);
        EXPECT_TRUE(SpawnRewards::treasureXPMouse);
        // The orbs get time to finish before the next case, whose script their draws would
        // otherwise use up.
        game.RunFor(0.5f);
    }
}

TEST_F(Loot, AnOrbCreditsItsExperienceAndSkillPointsWhenItsFlightEnds) {
    PlayerLevel::xpChestDrop = 3;
    RareTreasures::cookieXP = 0.5f;  // the experience factor is 1.5
    UseConsumable::XPPotionActive = true;
    SkillTree::xp6Bought = SkillTree::xp7Bought = SkillTree::xp8Bought = 1;
    UpdateGame::enchantedGoldenChestXPDrops = 6;
    // The flag has to be up before the spawn, as it gives the next orb the extra share.
    spawner->enchantedXP = true;
    const float gained = PlayerLevel::experienceGained;
    const int points = PlayerLevel::skillPoints;
    spawner->XPSpawn();
    game.RunFor(0.2f);
    EXPECT_EQ(PlayerLevel::experienceGained, gained);  // still on its way
    // One success each for the potion, xp6, xp7 and xp8, in that order.
    game.harness().ScriptInts({0, 0, 0, 3});
    game.RunFor(0.2f);
    game.harness().ExpectScriptUsed();
    // The base is 3 * 1.5 = 4.5 and the extra six times that, 27, together 31.5.
    EXPECT_FLOAT_EQ(PlayerLevel::experienceGained - gained, 3 * 1.5f + 3 * 1.5f * 6);
    EXPECT_EQ(PlayerLevel::skillPoints - points, 4);
    EXPECT_FALSE(spawner->enchantedXP);
    // The next orb carries no extra.
    spawner->XPSpawn();
    // None of these rolls succeeds. For xp8 the number 3 did so above and 1 does not.
    game.harness().ScriptInts({1, 1, 1, 1});
    game.RunFor(0.4f);
    // The second orb adds a plain 4.5 to the 31.5, which makes 36, or eight times the base.
    EXPECT_FLOAT_EQ(PlayerLevel::experienceGained - gained, 3 * 1.5f * 8);
    EXPECT_EQ(PlayerLevel::skillPoints - points, 4);
}

TEST_F(Loot, ThePrestigeKeyDropsWithItsChanceAndIsFoundByAClick) {
    ASSERT_NE(spawner->prestigeKey, nullptr);
    UnlockChests::timesPurchasedChests = 0;  // the chance is 0.017 %
    // The two draws lie just above and just below 0.017, so they pin the limit from both sides.
    game.harness().ScriptFloats({0.0171f});
    spawner->PrestigeKeyDrop();
    EXPECT_FALSE(spawner->prestigeKey->activeSelf());
    game.harness().ScriptFloats({0.0169f});
    spawner->PrestigeKeyDrop();
    EXPECT_TRUE(spawner->prestigeKey->activeSelf());
    engine::Random::ClearScript();

    spawner->ClickPrestigeKey();
    EXPECT_FALSE(spawner->prestigeKey->activeSelf());
    game.RunFor(2.6f);
    // The click hides the key at once, but the find is recorded only between 2.6 and 2.8 s later.
    EXPECT_EQ(SpawnRewards::prestigeKeyFound, 0);
    game.RunFor(0.2f);
    EXPECT_EQ(SpawnRewards::prestigeKeyFound, 1);
    // Found once, it never drops again.
    game.harness().ScriptFloats({0});
    // A draw of 0 would pass any chance above zero, so only the earlier find can hold the key
    // back. The draw is still made, as the used script shows.
    spawner->PrestigeKeyDrop();
    game.harness().ExpectScriptUsed();
    EXPECT_FALSE(spawner->prestigeKey->activeSelf());
}

TEST_F(Loot, EveryLyingGemFliesOnceTheScreenHoldsMoreThanTheCap) {
    engine::Object& gem = ObjectPooling::instance->GetDiamondFromPool();
    auto* pickup = gem.GetComponent<ReturnRedGem>();
    // The cap itself is still allowed; the gem starts to fly at one more.
    SpawnRewards::gemOnScreenCount = SaveAndLoad::maximumStuffOnScreen;
    game.Frames(1);
    EXPECT_FALSE(pickup->isMoving);
    SpawnRewards::gemOnScreenCount = SaveAndLoad::maximumStuffOnScreen + 1;
    game.Frames(1);
    EXPECT_TRUE(pickup->isMoving);
    // A count below zero is brought back to 0 within a frame, so it cannot hide gems that arrive
    // later.
    SpawnRewards::gemOnScreenCount = -3;
    game.Frames(1);
    EXPECT_EQ(SpawnRewards::gemOnScreenCount, 0);
}

TEST_F(Loot, AResetOrAPrestigeSweepsEveryLyingGemItemAndCoinIntoItsBar) {
    struct Sweep {
        const char* what;
        bool* flag;
    };
    for (const Sweep& sweep : {Sweep{"reset", &SaveAndLoad::pressedResetButton},
                               Sweep{"prestige", &SkillTree::pressedPrestige}}) {
        SCOPED_TRACE(sweep.what);
        // The count is cleared before the takes so that nothing left from the first sweep adds to
        // it, then set to the three objects now lying.
        SpawnRewards::gemOnScreenCount = 0;
        auto* gem = ObjectPooling::instance->GetDiamondFromPool().GetComponent<ReturnRedGem>();
        auto* item = ObjectPooling::instance->GetHammerFromPool().GetComponent<ReturnRedGem>();
        auto* coin = ObjectPooling::instance->GetGoldFromPool().GetComponent<ReturnToPools>();
        ASSERT_TRUE(gem && item && coin);
        SpawnRewards::gemOnScreenCount = 3;
        // Below the loot cap nothing moves on its own.
        game.Frames(2);
        EXPECT_FALSE(gem->isMoving);
        EXPECT_FALSE(item->isMoving);
        EXPECT_FALSE(coin->isMoving);
        *sweep.flag = true;
        // A single frame with the flag up is enough to start all three flights, which then go on
        // after it is lowered.
        game.Frames(1);
        EXPECT_TRUE(gem->isMoving);
        EXPECT_TRUE(item->isMoving);
        EXPECT_TRUE(coin->isMoving);
        *sweep.flag = false;
        // They reach their bars and go back to their pools.
        game.RunFor(3);
        EXPECT_FALSE(gem->gameObject().activeSelf());
        EXPECT_FALSE(item->gameObject().activeSelf());
        EXPECT_FALSE(coin->gameObject().activeSelf());
    }
}

TEST_F(Loot, AResetOrAPrestigeRemovesBagsAndSoulGemsUnopened) {
    engine::Object& bag = ObjectPooling::instance->GetTreasureBagFromPool();
    engine::Object& soul = ObjectPooling::instance->GetSoulGemFromPool();
    // One for the bag and one for the soul gem; the same 2 is expected after both are gone.
    SpawnRewards::gemOnScreenCount = 2;
    const int bags = SpawnRewards::maxTreasuresBags;
    // Two frames without the flag show that neither object leaves by itself.
    game.Frames(2);
    ASSERT_TRUE(bag.activeSelf());
    ASSERT_TRUE(soul.activeSelf());
    // Despite its name, this one flag clears the treasure bag as well.
    SkillTree::setSoulGemInactive = true;
    game.Frames(1);
    SkillTree::setSoulGemInactive = false;
    EXPECT_FALSE(bag.activeSelf());
    EXPECT_FALSE(soul.activeSelf());
    // Nothing is credited or counted down.
    EXPECT_FALSE(treasureBagClick::clickedTreasureBag);
    EXPECT_FALSE(SoulGemClick::clickedOnSoulGem);
    // A clicked bag would have lowered both counters; a swept one leaves them alone.
    EXPECT_EQ(SpawnRewards::gemOnScreenCount, 2);
    EXPECT_EQ(SpawnRewards::maxTreasuresBags, bags);
    // Their timers were stopped with them: nothing opens later.
    game.RunFor(1);
    EXPECT_FALSE(treasureBagClick::clickedTreasureBag);
}

TEST_F(Loot, AMiniChestTextGoesBackToItsPoolAfterItsAnimationOrAtAPrestige) {
    engine::Object& text = ObjectPooling::instance->GetMiniChestTextFromPool();
    ASSERT_TRUE(text.activeSelf());
    // The text is still shown at 1.2 s and gone by 1.4 s, which brackets the end of its animation.
    game.RunFor(1.2f);
    EXPECT_TRUE(text.activeSelf());
    game.RunFor(0.2f);
    EXPECT_FALSE(text.activeSelf());

    engine::Object& again = ObjectPooling::instance->GetMiniChestTextFromPool();
    ASSERT_TRUE(again.activeSelf());
    SkillTree::pressedPrestige = true;
    // One frame is far short of those 1.2 s, so the prestige flag alone takes this text away.
    game.Frames(1);
    SkillTree::pressedPrestige = false;
    EXPECT_FALSE(again.activeSelf());
}

}  // namespace
