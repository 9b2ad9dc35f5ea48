// tests/core/TotalGoldAmount_test.cpp — the gold label, the "+" pop-ups of collected coins, the
// saved-game notice and the developer buttons.
#include <gtest/gtest.h>

#include "chests/SelectChests.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnToPools.h"
#include "prestige/PlayerLevel.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Starts a full game before each test. The tests then write the static balance and loot flags
// directly and let frames run, because the labels are brought up to date by the game's own
// per-frame code.
struct GoldDisplay : ::testing::Test {
    GameHarness game;
    void SetUp() override { game.StartGame(); }
    // Peeks at the front of the queue without taking it out, so call it before the frame that
    // shows the pop-up; afterwards the front is a different object.
    engine::Object* NextGoldText() { return ObjectPooling::instance->Queue(PoolKind::GoldText).front(); }
};

TEST_F(GoldDisplay, TheLabelFollowsTheBalanceInLongNames) {
    UpdateGame::totalGoldHigher = 12.5e6;
    game.Frames(1);
    EXPECT_EQ(game.Text("goldAmountText"), "12.5 Million");
}

TEST_F(GoldDisplay, ACoinInTheBarAndOneInTheBarrelShowTwoPopUps) {
    engine::Object* bar = NextGoldText();
    // The bar's pop-up takes the front entry and the barrel's takes the one behind it, so both
    // pointers are fetched before either leaves the queue.
    engine::Object* barrel = ObjectPooling::instance->Queue(PoolKind::GoldText)[1];
    ReturnToPools::goldCountDouble = 2e6;
    ReturnToPools::plussGold = true;
    ReturnToPools::plussGoldBarrel = true;
    // With 2e6 collected and a barrel value of 1.5, the barrel label shows 2e6 * (1.5 + 1) = 5e6,
    // while the bar shows the plain 2e6.
    UpdateGame::barrelGoldValue = 1.5f;
    game.Frames(1);
    EXPECT_FALSE(ReturnToPools::plussGold);
    EXPECT_FALSE(ReturnToPools::plussGoldBarrel);

    engine::Object& textParent = game.Object("textParent");
    EXPECT_EQ(bar->parent(), &textParent);
    EXPECT_EQ(bar->transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(bar->transform().position(), textParent.transform().position());
    EXPECT_EQ(bar->GetComponent<engine::Label>()->text(), "+2 Million");

    EXPECT_EQ(barrel->parent(), &game.Object("barrelParent"));
    EXPECT_EQ(barrel->transform().localScale(), (engine::Vector3{0.4f, 0.4f, 0.4f}));
    // A banked coin counts (barrel value + 1) times.
    EXPECT_EQ(barrel->GetComponent<engine::Label>()->text(), "+5 Million");

    // The two runs, 0.48 and then 0.04 seconds, bracket a pop-up life of about half a second:
    // still visible before it, hidden just after.
    game.RunFor(0.48f);
    EXPECT_TRUE(bar->activeSelf());
    game.RunFor(0.04f);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(barrel->activeSelf());
    EXPECT_EQ(ObjectPooling::instance->Queue(PoolKind::GoldText).size(), 99u);
}

TEST_F(GoldDisplay, TheSavedNoticeShowsForOneAndAHalfSeconds) {
    engine::Object& notice = game.Object("savedGameText");
    game.Get<TotalGoldAmount>("TotalGoldAmount").SaveText();
    EXPECT_TRUE(notice.activeSelf());
    // 1.46 seconds falls just short of the limit, and the further 0.06 brings the total to 1.52,
    // just past it.
    game.RunFor(1.46f);
    EXPECT_TRUE(notice.activeSelf());
    game.RunFor(0.06f);
    EXPECT_FALSE(notice.activeSelf());
}

#ifndef NDEBUG
TEST_F(GoldDisplay, DeveloperButtonsChangeTheBalance) {
    auto& gold = game.Get<TotalGoldAmount>("TotalGoldAmount");
    struct Case {
        void (TotalGoldAmount::*button)();
        double added;
    };
    // The chest button adds the current chest price, so the price is fixed here to match the last
    // row of the table.
    SelectChests::chestPrice = 220;
    // The pluss1T figure is 1e24 as a float holds it, widened to double; a plain 1e24 would fail
    // the exact comparison.
    const Case cases[] = {
        {&TotalGoldAmount::plussGold, 9.99e56}, {&TotalGoldAmount::pluss1T, 1.0000000138484279e24},
        {&TotalGoldAmount::pluss1B, 1e9},       {&TotalGoldAmount::pluss1M, 1e6},
        {&TotalGoldAmount::pluss100K, 1e5},     {&TotalGoldAmount::pluss1K, 1e3},
        {&TotalGoldAmount::plussGoldChest, 220}};
    for (const Case& c : cases) {
        // Each button starts from zero. On top of 9.99e56 a double could not register an added
        // 1e3, and the exact comparison would fail.
        UpdateGame::totalGoldHigher = 0;
        (gold.*c.button)();
        EXPECT_EQ(UpdateGame::totalGoldHigher, c.added);
    }
    EXPECT_EQ(PlayerLevel::skillPoints, 1000);
}
#endif

}  // namespace
