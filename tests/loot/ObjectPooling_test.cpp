// tests/loot/ObjectPooling_test.cpp — the pools: the prefill, taking from and giving back to them,
// and the damage numbers that hand themselves back during a chest change.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chests/SelectChests.h"
#include "core/HealthBar.h"
#include "engine/Scene.h"
#include "loot/ObjectPooling.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Starts a game through the harness, whose start fills the pools, then takes objects from the
// ObjectPooling instance and gives them back, reading the queue sizes and active flags in between.
// A queue holds the copies waiting for use, so its size falls by one with a take and rises by one
// with a first return. Except where a prefill size is changed beforehand, the start comes first,
// because the pools are reached through a static instance pointer. Each test has its own fixture
// and game, so takes in one do not reduce the queues of another.
struct Pools : ::testing::Test {
    GameHarness game;
    ObjectPooling& pools() { return *ObjectPooling::instance; }
};

TEST_F(Pools, PrefillMakesEveryCopyUnderItsHolderWithItsScaleAndPlace) {
    game.StartGame(0);
    ASSERT_NE(ObjectPooling::instance, nullptr);
    // The loop compares each queue with its own table entry, so it would follow a changed size;
    // the fixed total of 1171 below would not.
    std::size_t total = 0;
    for (std::size_t i = 0; i < kPoolKindCount; ++i) {
        const auto kind = static_cast<PoolKind>(i);
        const PoolDefinition& def = kPools[i];
        const auto& queue = pools().Queue(kind);
        ASSERT_EQ(queue.size(), static_cast<std::size_t>(def.defaultSize)) << def.queueName;
        total += queue.size();
        // A kind without a holder tag is expected under mimiMimicParent.
        engine::Object* holder =
            def.holderTag ? game.scene().FindWithTag(def.holderTag) : pools().mimiMimicParent;
        for (engine::Object* copy : queue) {
            EXPECT_EQ(copy->name(), std::string(def.templateName) + "(Clone)");
            EXPECT_FALSE(copy->activeSelf());
            EXPECT_EQ(copy->parent(), holder) << def.queueName;
            const engine::Vector3 s = copy->transform().localScale();
            // One draw serves all three axes, so a coin is scaled evenly and stays within 0.23 to
            // 0.44.
            if (def.randomScale) {
                EXPECT_GE(s.x, 0.23f);
                EXPECT_LE(s.x, 0.44f);
                EXPECT_TRUE(s.x == s.y && s.y == s.z);
            } else {
                EXPECT_EQ(s, def.scale) << def.queueName;
            }
            if (def.placed) {
                EXPECT_EQ(copy->transform().position(), def.position) << def.queueName;
            }
        }
    }
    EXPECT_EQ(total, 1171u);
    EXPECT_TRUE(game.logs().Texts(engine::LogLevel::Error).empty());
}

TEST_F(Pools, GoldCoinsEachDrawTheirOwnScale) {
    game.StartGame(0);
    std::set<float> scales;
    for (engine::Object* coin : pools().Queue(PoolKind::Gold))
        scales.insert(coin->transform().localScale().x);
    // The set folds equal scales together: a single shared scale would leave 1 entry, while
    // separate draws must leave more than 50.
    EXPECT_GT(scales.size(), 50u);
}

TEST_F(Pools, AnEmptyQueueMakesANewCopyThatJoinsAtItsFirstReturn) {
    game.StartGame(0);
    std::vector<engine::Object*> coins;
    // A hundred takes use up the Gold prefill, so the next one has no waiting copy to reuse.
    for (int i = 0; i < 100; ++i) coins.push_back(&pools().GetGoldFromPool());
    for (engine::Object* coin : coins) EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(pools().Queue(PoolKind::Gold).empty());

    engine::Object& extra = pools().GetGoldFromPool();
    EXPECT_EQ(extra.name(), "Gold(Clone)");
    // A copy made on demand gets neither the holder nor the random scale of the prefill.
    EXPECT_EQ(extra.parent(), nullptr);
    EXPECT_EQ(extra.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(extra.activeSelf());
    coins.push_back(&extra);

    for (engine::Object* coin : coins) pools().ReturnGoldFromPool(*coin);
    // The pool has grown for good: the 100 earlier coins plus the extra one.
    EXPECT_EQ(pools().Queue(PoolKind::Gold).size(), 101u);
    for (engine::Object* coin : coins) EXPECT_FALSE(coin->activeSelf());
}

TEST_F(Pools, AnObjectReturnedTwiceIsQueuedOnceAndNeverHandedOutTwice) {
    game.StartGame(0);
    engine::Object& key = pools().GetKeyFromPool();
    pools().ReturnKeyFromPool(key);
    pools().ReturnKeyFromPool(key);
    // Five keys remain after the take and the first return makes six; a second entry for the same
    // key would make seven.
    EXPECT_EQ(pools().Queue(PoolKind::Key).size(), 6u);
    std::set<engine::Object*> handedOut;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(handedOut.insert(&pools().GetKeyFromPool()).second);
}

TEST_F(Pools, APrefillSizeOfZeroLeavesTheQueueEmptyAndEveryGetMakesACopy) {
    // This has to come before the start, since the start does the filling.
    game.Get<ObjectPooling>("ObjectPooling").PoolSize(PoolKind::Relic) = 0;
    game.StartGame(0);
    EXPECT_TRUE(pools().Queue(PoolKind::Relic).empty());
    engine::Object& a = pools().GetRelicFromPool();
    engine::Object& b = pools().GetRelicFromPool();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.name(), "RelicPrefab(Clone)");
}

TEST_F(Pools, DamageNumbersHandThemselvesBackWhileTheChestChanges) {
    game.StartGame();
    AudioManager::audioMuted = 0;
    HealthBar& bar = game.Get<HealthBar>("HealthBar");
    bar.DealDamage();
    ASSERT_EQ(pools().Queue(PoolKind::Text).size(), 98u);
    engine::Object* shown = nullptr;
    // The idle texts share this parent, so the active flag picks out the one just shown.
    for (engine::Object* t : game.scene().FindAllWithTag("TextPopUp")[0]->children())
        if (t->name() == "DamageText(Clone)" && t->activeSelf()) shown = t;
    ASSERT_NE(shown, nullptr);

    SelectChests::changesChest = true;
    SelectChests::returnText = true;
    game.Frames(1);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(pools().Queue(PoolKind::Text).size(), 99u);

    // A number taken while the flag is still up goes back in its first frame.
    bar.DealDamage();
    game.Frames(1);
    // The take leaves 98 and the same frame brings it back to 99.
    EXPECT_EQ(pools().Queue(PoolKind::Text).size(), 99u);
    SelectChests::returnText = false;
    // No delayed return is left to queue a text a second time.
    game.RunFor(1);
    EXPECT_EQ(pools().Queue(PoolKind::Text).size(), 99u);
}

}  // namespace
