// The node effects in the whole game, each chain bought in order through its buttons: the
// saved values raised, the assignments made, the cursor and item tables, the drops raises, and
// the readers that act on a bought node's flag.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "core/ClickPower.h"
#include "engine/Fields.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "loot/LootKinds.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::FieldSnapshot;

// Starts the whole game and opens the skill tree, so that a test only has to buy nodes and look at
// the values they leave.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        // Set after the start-up, because a purchase outside the skill tree phase is refused.
        SkillTree::isInSkillTree = true;
    }
    // Buys nodes first..last through their buttons, each with exactly its price.
    void Buy(int first, int last) {
        // Nodes of a branch must be bought in ascending order, as a node is refused while the one
        // before it is missing. A test that wants a late node therefore buys the whole chain up to
        // it.
        for (int n = first; n <= last; ++n) {
            const PrestigeNode& node = NodeAt(n);
            PlayerLevel::skillPoints = node.price;
            game.Get<engine::Button>(std::string(BranchOf(node).widgets.buttons) + "[" +
                                     std::to_string(node.step - 1) + "]")
                .Invoke();
            // A failed ASSERT leaves only this helper, so the test itself goes on to its own
            // checks.
            ASSERT_EQ(*node.flag, 1) << node.name;
            ASSERT_EQ(PlayerLevel::skillPoints, 0) << node.name;
        }
    }

    // Declared before the game, so it is taken before the game exists and destroyed after the game
    // is gone. Swapping the two members would break that order.
    FieldSnapshot snapshot;
    testsupport::GameHarness game{GameSceneOptions{true}};
};

TEST_F(Effects, ClickerNodesRaiseCritAndClickDamageAndSetTheirChances) {
    Buy(0, 2);
    // EXPECT_EQ compares floats exactly. The literal is the very float the purchases must leave,
    // here the one nearest to 3.8.
    EXPECT_EQ(SkillTree::skillTreeCritChance, 3.79999995f);
    EXPECT_EQ(SkillTree::skillTreeCritDamage, 24);
    // A value other than 0 goes in first, so the check pins what the node leaves behind when the
    // chance already held something: 11.
    SkillTree::crit4CritGoldChance = 3;
    Buy(3, 3);
    EXPECT_EQ(SkillTree::skillTreeCritChance, 6);
    EXPECT_EQ(SkillTree::crit4CritGoldChance, 11);
    Buy(4, 4);
    EXPECT_EQ(SkillTree::skillTreeCritDamage, 49);
    EXPECT_EQ(SkillTree::crit5CritTreasureChance, 5);

    Buy(5, 11);
    EXPECT_EQ(SkillTree::skillTreeActiveDamage, 321.25f);
    EXPECT_EQ(SkillTree::active4GoldChance, 1);
    EXPECT_EQ(SkillTree::active5TreasureChance, 0.1f);
    EXPECT_EQ(SkillTree::active6InstantlyOpenChance, 0.4f);
}

TEST_F(Effects, ActiveCursorNodesRaiseIncrementsAndSetStatsButNotOfTheLastThreeCursors) {
    // From a start of 1 the two increments end at 1.4 and 1.5, so they go up by 0.4 and 0.5.
    ClickPower::cursor17ActiveDamageIncrement = 1;
    ClickPower::cursor18ActiveDamageIncrement = 1;
    // Read before any purchase, to show at the end that all four nodes left these two alone.
    const float c19 = ClickPower::cursor19ActiveDamage, c21 = ClickPower::cursor21CritDamage;
    Buy(12, 12);
    EXPECT_EQ(ClickPower::cursor17ActiveDamageIncrement, 1.39999998f);
    EXPECT_EQ(ClickPower::cursor18ActiveDamageIncrement, 1.5f);
    Buy(13, 13);
    // A cursor levelled well past its start value still gets the node's value.
    ClickPower::cursor4Level = 12;
    ClickPower::cursor4ActiveDamage = 2.5f;
    Buy(14, 14);
    // The node overwrites: 2.5 drops to 0.15, it is not added to or kept as the larger value.
    EXPECT_EQ(ClickPower::cursor4ActiveDamage, 0.15f);
    EXPECT_EQ(ClickPower::cursor3CritChance, 2.5f);
    Buy(15, 15);
    EXPECT_EQ(ClickPower::cursor10PassiveDamage, 5);
    // The next node overwrites the same stat again, from 0.15 to 0.27.
    EXPECT_EQ(ClickPower::cursor4ActiveDamage, 0.27f);
    EXPECT_EQ(ClickPower::cursor18CritDamage, 27);
    EXPECT_EQ(ClickPower::cursor19ActiveDamage, c19);
    EXPECT_EQ(ClickPower::cursor21CritDamage, c21);
}

TEST_F(Effects, LoungerNodesSetTheIntervalRaisePassiveDamageAndTouchOnlyPassiveCursors) {
    Buy(16, 19);
    EXPECT_EQ(SkillTree::autoClicksPerSecond, 0.125f);
    Buy(20, 27);
    EXPECT_EQ(SkillTree::skillTreePassiveDamage, 140.899994f);

    // Taken after the earlier lounger nodes, so Changed() reports only what happens from node 28
    // on.
    FieldSnapshot before;
    const float inc = ClickPower::cursor18PassiveDamageIncrement;
    Buy(28, 28);
    EXPECT_EQ(ClickPower::cursor18PassiveDamageIncrement, inc + 0.6f);
    // Only passive increments moved (and the cursor 19 to 21 rows of the refresh).
    for (const auto& [name, text] : before.Changed()) {
        // rfind with position 0 is a test for a prefix. Fields of other classes, such as points,
        // flags and counters, change with a purchase too and are passed over.
        if (name.rfind("ClickPower.", 0) != 0) continue;
        const bool passive = name.find("Passive") != std::string::npos;
        EXPECT_TRUE(passive) << name;
    }
    // A value above all three in the table shows that each node assigns its own: 40 becomes 18.5,
    // then 25, then 30.
    ClickPower::cursor18Level = 9;
    ClickPower::cursor18PassiveDamage = 40;
    const float values[] = {18.5f, 25, 30};
    // Node 29 is bought along with 30 only because 30 needs it; its own result is not checked.
    for (int n = 30; n <= 32; ++n) {
        if (n == 30)
            Buy(29, 30);
        else
            Buy(n, n);
        EXPECT_EQ(ClickPower::cursor18PassiveDamage, values[n - 30]) << n;
    }
    // Cursors without a passive stat are never touched.
    for (const auto& [name, text] : before.Changed())
        for (const char* cursor : {"cursor1", "cursor3", "cursor5", "cursor7", "cursor11"}) {
            // The prefix for cursor1 also fits cursor10 to cursor19. A digit right after it means
            // another cursor, so cursor18PassiveDamage is let through while cursor1ActiveDamage
            // would fail.
            const std::string prefix = std::string("ClickPower.") + cursor;
            const bool other = name.size() > prefix.size() && std::isdigit(name[prefix.size()]);
            EXPECT_FALSE(name.rfind(prefix, 0) == 0 && !other) << name;
        }
}

TEST_F(Effects, PirateNodesRaiseGoldXpAndEveryGemChanceInOrder) {
    Buy(33, 41);
    EXPECT_EQ(SkillTree::skillTreeGold, 139);
    Buy(49, 56);
    EXPECT_EQ(SkillTree::skillTreeXP, 167.600006f);

    Stats::treasureDropChanceIncrease = 0;
    const float twice = SpawnRewards::doubleRareDropChance;
    // One slot more than the 34 kinds, so that a kind's number is its index; slot 0 stays unused.
    std::array<float, 35> expected{};
    for (int k = 1; k <= 34; ++k) expected[static_cast<size_t>(k)] = GemBaseChance(k);
    // One entry for each drops node. The zeros are drops 3 and 6, which leave the chances alone,
    // and the rest add up to the 1.1 checked below.
    const float raises[] = {0.1f, 0.2f, 0, 0.2f, 0.2f, 0, 0.4f};
    for (int n = 42; n <= 48; ++n) {
        // Cleared before each purchase, so a true afterwards comes from this node and not from an
        // earlier one. The nodes that raise nothing must ask for the recompute as well.
        SpawnRewards::changeDropChanceValues = false;
        // The recompute runs next frame; the request is read here, in the same one.
        SkillTree::isInSkillTree = true;
        PlayerLevel::skillPoints = NodeAt(n).price;
        game.Get<engine::Button>("dropsButtons[" + std::to_string(n - 42) + "]").Invoke();
        EXPECT_TRUE(SpawnRewards::changeDropChanceValues) << n;
        // Only kinds 1 to 25 are raised; 26 to 34 must keep their base chance. The raises are
        // added one at a time, as the purchases make them, so that the float rounding agrees.
        const float r = raises[n - 42];
        if (r != 0)
            for (int k = 1; k <= 25; ++k) expected[static_cast<size_t>(k)] += r;
        for (int k = 1; k <= 34; ++k)
            EXPECT_EQ(GemBaseChance(k), expected[static_cast<size_t>(k)]) << n << " " << k;
    }
    EXPECT_EQ(Stats::treasureDropChanceIncrease, 1.10000002f);
    EXPECT_EQ(SpawnRewards::doubleRareDropChance, twice + 36);
    EXPECT_EQ(SkillTree::soldTreasureBuff, 5);
    EXPECT_EQ(SkillTree::skillTreeTreasure6TreasureBag, 1);
}

TEST_F(Effects, HoarderNodesRaiseItemIncrementsOnceAndOverwriteTheirValues) {
    using S = SpecialUpgradesButtons;
    // Start values are kept so that the checks measure what the nodes add, whatever the game began
    // with.
    const int timer = S::miniChestSpawnTimerMinus;
    const float lockPick = S::lockPickOpenChanceIncrement, gauntlet = S::gauntletGoldDropChanceIncrement;
    const float hammer = S::hammerTimerIncrement;
    Buy(57, 61);
    EXPECT_EQ(S::miniChestSpawnTimerMinus, timer + 6);
    EXPECT_EQ(S::lockPickOpenChanceIncrement, lockPick + 7);
    EXPECT_EQ(S::gauntletGoldDropChanceIncrement, gauntlet + 6);
    // The hammer's timer is the one increment here that the five nodes must not move.
    EXPECT_EQ(S::hammerTimerIncrement, hammer);

    Buy(62, 63);
    // The later nodes replace this 2 by 4.
    EXPECT_EQ(SkillTree::wholeNumberIncrement, 2);
    Buy(64, 66);
    EXPECT_EQ(SkillTree::wholeNumberIncrement, 4);
    EXPECT_EQ(SkillTree::twoDecimalNumberIncrement, 0.05f);
    EXPECT_EQ(SkillTree::oneDecimalNumberIncrement, 0.5f);
    EXPECT_EQ(SkillTree::skillTreeLootPotionStack, 2);
    EXPECT_EQ(SkillTree::skillTreeElixirStack, 2);
    EXPECT_EQ(SkillTree::skillTreeSpecial4Double, 10);
    // Node 69 opens a branch of its own, so it can be bought although 67 and 68, the end of the
    // branch before it, are missing.
    Buy(69, 72);
    EXPECT_EQ(SkillTree::startWithItemCount, 5);
}

TEST_F(Effects, TheWholeTreeCountsEveryArchetypeAndCostsItsPrices) {
    int spent = 0;
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        spent += NodeAt(n).price;
        Buy(n, n);
    }
    EXPECT_EQ(spent, 19508);
    EXPECT_EQ(Stats::clickerUpgradePurchased, 16);
    EXPECT_EQ(Stats::loungerUpgradesPurchased, 17);
    EXPECT_EQ(Stats::pirateUpgradesPurchased, 24);
    EXPECT_EQ(Stats::hoarderUpgradeesPurchased, 16);
    // The four counts above add up to this one: 16 + 17 + 24 + 16.
    EXPECT_EQ(Stats::prestigeUpgradesPurchased, 73);
}

// The chest's automatic clicker reads the first auto clicker node, and waits while the skill
// tree is open.
TEST_F(Effects, AutoClicksComeOnlyOutsideTheSkillTree) {
    Buy(16, 16);
    // This flag is separate from isInSkillTree, which stays true through the whole test and does
    // not stop the clicks.
    SkillTree::isInsideskillTree = true;
    const int autoClicks = Stats::autoClicks, chestClicks = Stats::chestClicks;
    // Longer than two of the one-second waits measured below, so a clicker that ran on would be
    // noticed.
    game.RunFor(2.5f);
    EXPECT_EQ(Stats::autoClicks, autoClicks);
    SkillTree::isInsideskillTree = false;
    // Just over one second, time for one click. That click counts both as an automatic click and
    // as a chest click.
    game.RunFor(1.05f);
    EXPECT_EQ(Stats::autoClicks, autoClicks + 1);
    EXPECT_EQ(Stats::chestClicks, chestClicks + 1);
}

// XP 7 keeps the orb's own one-in-a-hundred roll: a draw of 0 gives a skill point.
TEST_F(Effects, XpSevenGivesAPointOnAnOrbsZeroDraw) {
    Buy(49, 55);
    SkillTree::xp6Bought = 0;      // only XP 7 rolls
    PlayerLevel::xpChestDrop = 0;  // and no level-up adds its own points
    auto* spawner = game.scene().FindComponent<SpawnRewards>(true);
    ASSERT_NE(spawner, nullptr);
    for (int draw : {0, 1}) {
        const int points = PlayerLevel::skillPoints, total = Stats::totalSkillPoints;
        // The orb gets 0.2 s before the draw is scripted, so the value goes to its later roll and
        // not to a draw made while spawning.
        spawner->XPSpawn();
        game.RunFor(0.2f);
        game.harness().ScriptInts({draw});
        game.RunFor(0.2f);
        game.harness().ExpectScriptUsed();
        // Compared as a difference, because the point won with the first draw is still there in
        // the second round.
        EXPECT_EQ(PlayerLevel::skillPoints - points, draw == 0 ? 1 : 0) << draw;
        EXPECT_EQ(Stats::totalSkillPoints - total, draw == 0 ? 1 : 0) << draw;
    }
}

}  // namespace
