// tests/items/SpecialUpgradesButtons_test.cpp — the item shop in the whole game: purchases and
// levels in 1X and MAX, the unlock chain, the screen's texts, colours and marker, the buy modes
// under Left Control, the run reset after a prestige, the mini-chest timer and the mended
// prices and pop-ups.
#include "items/SpecialUpgradesButtons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chests/MiniChests.h"
#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/ShopItem.h"
#include "items/UseConsumable.h"
#include "loot/ObjectPooling.h"
#include "persistence/GameDataJSON.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ShopScreen.h"
#include "treasures/RareDropsCollected.h"

namespace {

using S = SpecialUpgradesButtons;
using testsupport::GameHarness;
using Sounds = std::vector<std::string>;

// Plays the item shop through its buttons and methods and checks the balances, counts, prices,
// sounds and labels that follow. Most tests share this fixture, whose base brings a running game
// and the MAX switch; the price, catalogue and desktop tests at the end do without it. Shop state
// lives in static members, so a test can set a flag, level or price directly, and most changes
// reach the screen in the next frame. Pop-ups and mini chests come from pools, whose queue sizes
// tell how many are out.
struct Shop : testsupport::ShopScreen {
    S& shop() { return game.Get<S>("SpecialUpgradesButtons"); }
    // Mini chests handed out by their pool.
    int ActiveMiniChests() {
        // The pool holds 25 chests, and those handed out are missing from its queue.
        return 25 - static_cast<int>(ObjectPooling::instance->Queue(PoolKind::MiniChest).size());
    }
};

TEST_F(Shop, AMaxPressBuysEveryLockPickTheGoldMeetsAndRefreshesOnce) {
    ChooseMax();
    // The three picks cost 20, 32 and 51.2, together 103.2, and the next would cost 81.92, more
    // than the 6.8 left. The growth factor is 1.6 in single precision, which is why the exact
    // values below end in stray digits.
    UpdateGame::totalGoldHigher = 110;
    game.Click("PurchaseLockPick");
    EXPECT_EQ(UseConsumable::lockPickCount, 3);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 6.799997997283924);
    EXPECT_EQ(S::newLockPickPrice, 81.92000366210942);
    EXPECT_EQ(Stats::itemsPurchased, 3);
    // One sound for three picks: the loop buys them all and refreshes once at its end.
    EXPECT_EQ(game.Sounds(), Sounds{"PurchaseSound"});
    EXPECT_TRUE(game.Object("hammerUpgrade").activeSelf());
    EXPECT_FALSE(game.Object("lockedLockPick").activeSelf());
    game.Frames(2);
    EXPECT_EQ(game.Text("lockPickPriceText"), "82");
    EXPECT_EQ(game.Text("lockPickOwnedHoverText"), "Owned: 3");

    // Too little for even one: one "Error" and nothing else.
    game.ClearSounds();
    // A MAX press that cannot pay for a single pick must leave count, balance and price as they
    // were.
    UpdateGame::totalGoldHigher = 10;
    game.Click("PurchaseLockPick");
    EXPECT_EQ(game.Sounds(), Sounds{"Error"});
    EXPECT_EQ(UseConsumable::lockPickCount, 3);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 10);
    EXPECT_EQ(S::newLockPickPrice, 81.92000366210942);
}

TEST_F(Shop, AOneXPressBuysOneAtABalanceEqualToThePrice) {
    // Exactly the price of one key. Equality is enough to buy, the balance falls to 0 and the next
    // key costs twice as much.
    UpdateGame::totalGoldHigher = 15000000;
    shop().PurchaseKey();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(UseConsumable::KeysCount, 1);
    EXPECT_EQ(S::newkeyPrice, 30000000);
    EXPECT_EQ(S::keyBoughtFirstTime, 1);
    EXPECT_EQ(game.Sounds(), Sounds{"PurchaseSound"});
    // A MAX press of five hammers refreshes, and sounds, in each purchase.
    game.ClearSounds();
    S::maxButtonActive = true;
    game.Frames(1);
    // Each hammer costs three times the one before, so this sum of 60500 pays for exactly five and
    // leaves nothing.
    UpdateGame::totalGoldHigher = 500.0 + 1500 + 4500 + 13500 + 40500;
    shop().PurchaseHammer();
    EXPECT_EQ(UseConsumable::hammerCount, 5);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    // Five sounds, where the same kind of press on the lock pick gives one.
    EXPECT_EQ(game.Sounds(), Sounds(5, "PurchaseSound"));
}

TEST_F(Shop, MaxLevelsSpendTheGemsAndRaiseEachValueByItsIncrement) {
    ChooseMax();
    // Fifteen quartz pay for exactly three levels, from 1 to 4, and nothing is left over.
    RareDropsCollected::quartzCount = 15;
    // This draw picks the level-up sound: a 2 plays "LevelUp2".
    game.harness().ScriptInts({2});
    shop().UpgradeHammer();
    EXPECT_EQ(RareDropsCollected::quartzCount, 0);
    EXPECT_EQ(S::hammerGemUpgradePrice, 11);
    EXPECT_EQ(S::hammerLevel, 4);
    EXPECT_EQ(S::hammerTimer, 11);
    EXPECT_EQ(UseConsumable::hammerDamageMultiplier, 4.549999713897705f);
    EXPECT_EQ(S::hammerDropChance, 0.07799999415874481f);
    EXPECT_EQ(Stats::itemsUpgraded, 3);
    EXPECT_TRUE(RareDropsCollected::isGemCountUpdated);
    EXPECT_EQ(game.Sounds(), Sounds{"LevelUp2"});

    // A scroll level counts twice; the relic needs both of its kinds.
    RareDropsCollected::diamondCount = 2;
    // Back to single purchases, with a frame to let the mode settle; the sounds are cleared after
    // it so that only the presses below are counted.
    shop().Purchase1X();
    game.Frames(1);
    game.ClearSounds();
    shop().UpgradeScroll();
    // The count stood at 3 after the hammer, so the one scroll level adds 2.
    EXPECT_EQ(Stats::itemsUpgraded, 5);
    EXPECT_EQ(S::scrollGemPrice, 8);
    RareDropsCollected::goldeSeaPearlCount = 50;
    // The second kind is one short, as the relic's second price starts at 3. Both kinds are
    // checked before either is spent, so the 50 of the first kind stay untouched.
    RareDropsCollected::pinkPlostCount = 2;
    game.ClearSounds();
    shop().UpgradeRelic();
    EXPECT_EQ(game.Sounds(), Sounds{"Error"});
    EXPECT_EQ(S::relicLevel, 1);
    EXPECT_EQ(RareDropsCollected::goldeSeaPearlCount, 50);
}

TEST_F(Shop, TheMiniChestIntervalStopsAtSixtySeconds) {
    // Just above the minimum of 60, so a single level reaches it.
    S::miniChestSpawnTimer = 62;
    RareDropsCollected::yellowSapphireCount = 10;
    shop().UpgradeMiniChest();
    EXPECT_EQ(S::miniChestSpawnTimer, 60);
    EXPECT_EQ(S::miniChestLevel, 2);
    EXPECT_EQ(RareDropsCollected::yellowSapphireCount, 8);
    game.ClearSounds();
    // At the minimum a press charges nothing and makes no sound, not even "Error"; it shows the
    // maximum text instead.
    shop().UpgradeMiniChest();
    EXPECT_TRUE(game.Object("maxMiniChestText").activeSelf());
    EXPECT_EQ(game.Text("miniChestGemPriceText"), "<color=red>MAX");
    EXPECT_EQ(RareDropsCollected::yellowSapphireCount, 8);
    EXPECT_EQ(game.Sounds(), Sounds{});
    // The gem pictured before the price goes with it: "MAX" stands alone.
    EXPECT_FALSE(game.Object("miniChestGemPriceTextGem").activeSelf());
    // The label stays red in every frame, whatever the gems.
    game.Frames(2);
    // Eight gems are still held here, so red cannot come from a lack of them; at the minimum the
    // balance no longer decides the colour.
    EXPECT_EQ(game.Get<engine::Label>("miniChestGemPriceText").color(), engine::Color::Red());
    // Rebuilt texts keep it so, and a longer interval (a new run) brings price and gem back.
    S::changeText = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("miniChestGemPriceText"), "<color=red>MAX");
    EXPECT_FALSE(game.Object("miniChestGemPriceTextGem").activeSelf());
    S::miniChestSpawnTimer = 300;
    S::changeText = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("miniChestGemPriceText"), std::to_string(S::miniChestGemPrice));
    EXPECT_TRUE(game.Object("miniChestGemPriceTextGem").activeSelf());
}

TEST_F(Shop, ThePrestigeWriterSetsStartValuesAndTheSkillTreeBonuses) {
    // These fields are moved off their start values first, so the checks below can tell a field
    // that was reset from one that was left alone.
    S::hammerTimer = 12;
    S::hammerLevel = 5;
    S::hammerTimerIncrement = 1.5f;
    S::newLockPickPrice = 999;
    S::lockPickBoughtFirstTime = 1;
    S::relicGemPrice2 = 40;
    // Three increments of different size are set so that each start value shows which of them it
    // takes.
    SkillTree::wholeNumberIncrement = 2;
    SkillTree::oneDecimalNumberIncrement = 0.3f;
    SkillTree::twoDecimalNumberIncrement = 0.03f;
    SkillTree::skillTreeTreasure6TreasureBag = 1;
    // A static call: the new run is written straight into the static fields and needs no frame.
    S::StartNewRunAfterPrestige();
    EXPECT_EQ(S::hammerTimer, 10);
    EXPECT_EQ(UseConsumable::lockPickSuccessChance, 32);
    EXPECT_EQ(UseConsumable::hammerDamageMultiplier, 5.5f);
    // The whole-number bonus of 2 is subtracted here, 300 - 2, because a shorter interval is the
    // better one.
    EXPECT_EQ(S::miniChestSpawnTimer, 298);
    EXPECT_EQ(S::XPPotionXPBuff, 0.9000000357627869f);
    EXPECT_EQ(S::relicDropChance, 0.03999999910593033f);
    // Two bonuses meet in this chance: the general 0.03 and a full 1 from the treasure bag's own
    // skill. The sum is written in this order because the floats are compared exactly.
    EXPECT_EQ(S::treasureBagDropChance, (0.05f + 0.03f) + 1.0f);
    EXPECT_EQ(S::keyRareDropChance, 10);
    EXPECT_EQ(S::lockPickDropChance, 0.1f);
    EXPECT_EQ(S::hammerLevel, 1);
    EXPECT_EQ(S::newLockPickPrice, 20);
    EXPECT_EQ(S::lockPickBoughtFirstTime, 0);
    EXPECT_EQ(S::relicGemPrice2, 3);
    // The timer's increment keeps the value set above; a prestige restarts timers, levels and
    // prices but not this field.
    EXPECT_EQ(S::hammerTimerIncrement, 1.5f);
    EXPECT_EQ(S::lockPickPurchasePrice, 20.0f);
    // Both flags are left raised, so that the labels are rebuilt from the new values.
    EXPECT_TRUE(S::changeText);
    EXPECT_TRUE(S::specialTextChange);
}

TEST_F(Shop, LeftControlForcesEveryBuyModeToMaxWhileHeld) {
    // Active upgrades start in MAX and passive ones do not, so the release can show that each goes
    // back to its own choice.
    ClickPower::activeMaxIsActive = true;
    ClickPower::passiveMaxIsActive = false;
    // The key counts as held until it is fed as released, so both frames see it down.
    engine::Input::FeedKey(engine::KeyCode::LeftControl, true);
    game.Frames(2);
    EXPECT_TRUE(S::isHoldingMax);
    EXPECT_TRUE(ClickPower::isCursorMax);
    EXPECT_TRUE(ClickPower::isActiveMaxActive);
    EXPECT_TRUE(ClickPower::isPassiveMaxActive);
    EXPECT_EQ(game.Text("activeMaxUpgradeText"), "UPGRADE (MAX)");
    EXPECT_EQ(game.Text("passiveMaxUpgradeText"), "UPGRADE (MAX)");
    EXPECT_TRUE(game.Object("purchasingMaxText").activeSelf());
    EXPECT_EQ(game.Get<engine::Graphic>("x1Button").color().a, 0.45f);

    engine::Input::FeedKey(engine::KeyCode::LeftControl, false);
    game.Frames(2);
    EXPECT_FALSE(S::isHoldingMax);
    EXPECT_FALSE(ClickPower::isCursorMax);
    // Stays true after the release because the player's own setting for active upgrades was MAX;
    // the passive mode and the cursors drop back.
    EXPECT_TRUE(ClickPower::isActiveMaxActive);
    EXPECT_FALSE(ClickPower::isPassiveMaxActive);
    EXPECT_EQ(game.Text("activeMaxUpgradeText"), "UPGRADE (MAX)");
    EXPECT_EQ(game.Text("passiveMaxUpgradeText"), "UPGRADE");
    EXPECT_EQ(game.Get<engine::Graphic>("x1Button").color().a, 1.0f);
}

TEST_F(Shop, PriceColoursFollowTheBalanceAndKeepTheirColourAtAnEqualOne) {
    // The hammer costs 500 and the loot potion more than 600, so one label is green and the other
    // red at the same balance.
    UpdateGame::totalGoldHigher = 600;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("hammerPriceText").color(), engine::Color::Green());
    EXPECT_EQ(game.Get<engine::Label>("lootPotionPriceText").color(), engine::Color::Red());
    // A balance equal to the price changes nothing: green is left from the frame before. Only a
    // balance below it, as with 499, turns the label red.
    UpdateGame::totalGoldHigher = 500;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("hammerPriceText").color(), engine::Color::Green());
    UpdateGame::totalGoldHigher = 499;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("hammerPriceText").color(), engine::Color::Red());
}

TEST_F(Shop, TheMarkerLightsOncePerItemWhileTheShopIsClosed) {
    // Another tab is opened, which closes the shop; the marker is meant for a player who is not
    // looking at it.
    game.Click("chestTransform");
    UpdateGame::totalGoldHigher = 500;
    game.Frames(1);
    EXPECT_TRUE(game.Object("shopExlemationmar").activeSelf());
    // hammerOff records that the hammer has already lit the marker. The loot potion costs more
    // than 500, so its flag is still down and it can light the marker later.
    EXPECT_TRUE(S::hammerOff);
    EXPECT_FALSE(S::lootOff);
    // Switched off by hand while the balance stays the same: hammerOff keeps the next frames from
    // lighting it again.
    game.Object("shopExlemationmar").SetActive(false);
    game.Frames(2);
    EXPECT_FALSE(game.Object("shopExlemationmar").activeSelf());
}

TEST_F(Shop, TheFirstMiniChestStartsTheCycleAndAPendingSpawnFollowsIt) {
    UpdateGame::totalGoldHigher = 1e7;
    // Chests are counted against this number, so any already out do not matter.
    const int before = ActiveMiniChests();
    shop().PurchaseMiniChest();
    EXPECT_TRUE(S::isCountdown);
    EXPECT_EQ(ActiveMiniChests(), before + 1);
    EXPECT_TRUE(game.Object("keyUpgrade").activeSelf());
    // Lowering the flag makes the second purchase tell whether it starts the cycle again. It must
    // not, yet it still puts one more chest out.
    S::isCountdown = false;
    shop().PurchaseMiniChest();
    EXPECT_FALSE(S::isCountdown);
    EXPECT_EQ(ActiveMiniChests(), before + 2);
}

// Mended: a prestige leaves a running timer; the next first purchase must not let a click start
// a second one beside it.
TEST_F(Shop, AFirstPurchaseWhileATimerRunsLeavesTheCountdownFlagAlone) {
    // A bought mini chest and a pending spawn make the next frame start the timer, without any
    // purchase.
    S::miniChestBoughtFirstTime = 1;
    S::spawnMiniChest = true;
    game.Frames(1);
    ASSERT_TRUE(shop().IsMiniChestTimerRunning());
    EXPECT_FALSE(S::isCountdown);
    // This clears the bought flag, so the purchase below counts as a first one, while the timer
    // started above goes on.
    S::StartNewRunAfterPrestige();
    UpdateGame::totalGoldHigher = 1e7;
    shop().PurchaseMiniChest();
    EXPECT_FALSE(S::isCountdown);
    // The running timer still ends in one spawn and hands the flag back.
    game.RunFor(301);
    EXPECT_TRUE(S::isCountdown);
}

// Mended: the reset stops the reward pop-up; its text goes back to the pool at once.
TEST_F(Shop, TheResetHandsABackedUpRewardPopUpBack) {
    // The size before the pop-up is the measure for both later checks: one smaller while it is
    // out, the same after the reset.
    const auto queued = ObjectPooling::instance->Queue(PoolKind::MiniChestText).size();
    MiniChests::miniChestTreasureReward = true;
    S::miniChestText = true;
    game.Frames(1);
    ASSERT_EQ(ObjectPooling::instance->Queue(PoolKind::MiniChestText).size(), queued - 1);
    shop().ResetSpecialUpgrades();
    EXPECT_EQ(ObjectPooling::instance->Queue(PoolKind::MiniChestText).size(), queued);
    // The reset also locks the whole chain again: the lock pick has its lock back and the hammer's
    // row is hidden.
    EXPECT_TRUE(game.Object("lockedLockPick").activeSelf());
    EXPECT_FALSE(game.Object("hammerUpgrade").activeSelf());
    // Longer than the pop-up would have stayed, so a second return of the same text would show as
    // a queue that is one too long.
    game.RunFor(2);
    EXPECT_EQ(ObjectPooling::instance->Queue(PoolKind::MiniChestText).size(), queued);
}

TEST_F(Shop, TheRewardPopUpNamesWhatTheClickCredited) {
    const auto queued = ObjectPooling::instance->Queue(PoolKind::MiniChestText).size();
    // The front of the queue is the text handed out next, so the pop-up can be inspected through
    // this pointer; the check that it is active confirms that it was the one taken.
    engine::Object* popUp = ObjectPooling::instance->Queue(PoolKind::MiniChestText).front();
    MiniChests::miniChestGoldReward = true;
    MiniChests::miniChestGoldAmount = 2500000;
    S::miniChestText = true;
    game.Frames(1);
    ASSERT_TRUE(popUp->activeSelf());
    EXPECT_EQ(popUp->GetComponentInChildren<engine::Label>(true)->text(), "+2.5M GOLD!");
    // The reward flag is used up in the frame that shows the text, so one click gives one pop-up.
    EXPECT_FALSE(MiniChests::miniChestGoldReward);
    game.RunFor(1.5f);
    EXPECT_EQ(ObjectPooling::instance->Queue(PoolKind::MiniChestText).size(), queued);
}

TEST_F(Shop, TheStartUpReplayUnlocksBoughtAndHeldItemsButNotAHeldLockPick) {
    // Some items count as bought and others are merely held, so both ways of unlocking are seen in
    // one replay.
    S::hammerBoughtFirstTime = 1;
    S::miniChestBoughtFirstTime = 1;
    UpdateGame::barrelBoughtFirstTime = 1;
    UseConsumable::lockPickCount = 2;
    UseConsumable::relicCount = 1;
    UpdateGame::knifeCount = 1;
    game.Object("shopExlemationmar").SetActive(true);
    // Started by hand because the game has already started; the fields set above are what the
    // replay works from.
    shop().StartSequence(shop().waitwait());
    game.RunFor(0.4f);
    // Two lock picks are held but none was bought, so its lock stays and the hammer's row is not
    // revealed by it.
    EXPECT_TRUE(game.Object("lockedLockPick").activeSelf());
    EXPECT_FALSE(game.Object("hammerUpgrade").activeSelf());
    // A bought item loses its own lock and reveals the next row: the hammer shows the loot potion,
    // the mini chest the key and the barrel the scroll.
    EXPECT_TRUE(game.Object("lootPotionLocked").activeSelf());
    EXPECT_FALSE(game.Object("lockedHammer").activeSelf());
    EXPECT_TRUE(game.Object("keyUpgrade").activeSelf());
    EXPECT_TRUE(game.Object("scrollLocked").activeSelf());
    // Holding one relic or one knife is enough to unlock it, without any bought flag.
    EXPECT_FALSE(game.Object("lockedRelic").activeSelf());
    EXPECT_FALSE(game.Object("lockedEnchantedHammer").activeSelf());
    EXPECT_TRUE(shop().IsMiniChestTimerRunning());
    EXPECT_FALSE(game.Object("shopExlemationmar").activeSelf());
}

// Mended: damaged prices from a save would make MAX presses loop for ever or add gems.
TEST(ShopPrices, DamagedLoadedPricesStartAgainWithAWarning) {
    engine::LogCapture logs;
    struct Case {
        double livePrice;
        int gemPrice;
        bool mended;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Not a number, infinity, zero and a negative price all fall back to the start price of 20,
    // and a gem price below 1 becomes 1. The last case holds valid values that must pass
    // unchanged.
    const Case cases[] = {{nan, -4, true}, {inf, 0, true}, {0, 1, true}, {-5, 1, true}, {7, 1, false}};
    for (const Case& c : cases) {
        logs.Clear();
        GameDataJSON data;
        data.newLockPickPrice = c.livePrice;
        data.lockPickgemPrice = c.gemPrice;
        S shop;
        shop.LoadData(data);
        EXPECT_EQ(S::newLockPickPrice, c.mended ? 20.0 : c.livePrice) << c.livePrice;
        EXPECT_EQ(S::lockPickGemPrice, c.gemPrice < 1 ? 1 : c.gemPrice) << c.gemPrice;
        // One warning for each value replaced: the first case, with both prices damaged, gives
        // two, {0, 1} gives one and {7, 1} none.
        EXPECT_EQ(logs.Texts(engine::LogLevel::Warning).size(),
                  (c.mended ? 1u : 0u) + (c.gemPrice < 1 ? 1u : 0u));
    }
}

TEST(ShopCatalogue, EveryRowsGemPriceStartsWhereItsFieldStarts) {
    for (const ShopItem& item : shop::Catalogue()) {
        // The rows hold pointers to the live static fields, so this compares what the shop reads
        // and writes with the start values kept in the table beside them.
        EXPECT_EQ(*item.gemPrice, item.gemStart) << item.name;
        EXPECT_EQ(*item.livePrice, item.startPrice) << item.name;
        EXPECT_EQ(*item.level, 1) << item.name;
        // A row may have unused value slots, marked by a null pointer, and these must be skipped
        // before the comparison.
        for (const ShopLevelValue& v : item.values)
            if (v.value) {
                EXPECT_EQ(*v.value, v.newGame) << item.name;
            }
    }
    EXPECT_EQ(S::newScrollPrice, 1.5e12);
    // 1.5e12 has no exact single-precision form, so this float field is compared with the rounded
    // constant, while the price above is checked against the exact double.
    EXPECT_EQ(static_cast<double>(S::scrollBuyPrice), static_cast<double>(1.5e12f));
}

// The desktop's side bar lists the shop in one column of rows as wide as the bar allows; the view
// onto it scrolls as far as the revealed rows reach, and a row scrolled out of it takes no press.
struct ScreenBox {
    float left, bottom, right, top;
    explicit ScreenBox(const engine::Object& o) {
        // Corner 0 is the lower left and corner 2 the upper right, and y grows upwards. Two
        // opposite corners are enough for a box that is not rotated.
        const auto corners = o.rect().WorldCorners();
        left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    }
    engine::Vector2 Middle() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool Inside(const ScreenBox& o) const {
        // The slack absorbs rounding, so that boxes sharing an edge still count as inside.
        const float slack = 0.01f;
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
};

bool HitIsIn(engine::Vector2 point, const engine::Object& row) {
    // The hit is usually some part of the row, such as a button, so the search climbs its parents
    // until it meets the row. No hit at all gives false.
    for (const engine::Object* o = engine::Input::UiObjectAt(point); o; o = o->parent())
        if (o == &row) return true;
    return false;
}

TEST(DesktopShop, TheRowsStandInOneColumnThatScrollsAsFarAsTheRevealedOnes) {
    // The fixture starts its own game, so this test builds one with the desktop layout switched
    // on.
    GameHarness game(GameSceneOptions{true});
    game.StartGame();
    AudioManager::audioMuted = 1;
    game.Click("specialBar");
    auto& shop = game.Get<S>("SpecialUpgradesButtons");
    auto& bar = game.Get<engine::Scrollbar>("shopScroll");
    const ScreenBox view(game.Object("shopViewport"));
    const ScreenBox side(game.Object("specialUpgradesBar"));
    EXPECT_TRUE(view.Inside(side));
    engine::Object& first = game.Object("lockPickEntry");
    // The first row's unscrolled top edge, against which both the unscrollable new game and the
    // state after the reset are compared.
    const float firstTop = ScreenBox(first).top;

    // A new game shows the lock pick alone: nothing to scroll.
    bar.SetValue(0);
    game.Frames(1);
    EXPECT_FLOAT_EQ(ScreenBox(first).top, firstTop);

    // Sixteen flags reveal seventeen rows: each bought item uncovers the next, and the last row
    // follows from the treasure potion.
    for (int* flag :
         {&S::lockPickBoughtFirstTime, &S::hammerBoughtFirstTime, &S::lootPotionBoughtFirstTime,
          &S::damagePotionBoughtFirstTime, &S::XPPotionBoughtFirstTime, &S::goldenTouchBoughtFirstTime,
          &S::miniChestBoughtFirstTime, &S::keyBoughtFirstTime, &S::treasureBagBoughtFirstTime,
          &UpdateGame::barrelBoughtFirstTime, &S::scrollBoughtFirstTime,
          &UpdateGame::mimicChestBoughtFirstTime, &S::gauntletBoughtFirstTime, &S::elixirBoughtFirstTime,
          &S::relicBoughtFirstTime, &UpdateGame::treasurePotionBoughtFirstTime})
        *flag = 1;
    shop.StartSequence(shop.waitwait());
    game.RunFor(0.4f);
    // The 17 rows in the list's order, one under the other, evenly spaced, each across most of the bar.
    const char* rows[] = {"lockPickEntry",        "hammerUpgrade",        "lootPotionLocked",
                          "damagePotionLocked",   "XPPotionLocked",       "goldenTouchUpgrade",
                          "miniChestLocked",      "keyUpgrade",           "treasureBagLocked",
                          "barrelLocked",         "scrollLocked",         "mimicChestLocked",
                          "gauntletLocked",       "elixirLocked",         "relicLocked",
                          "treasurePotionLocked", "enchantedHammerLocked"};
    float pitch = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const ScreenBox box(game.Object(rows[i]));
        EXPECT_TRUE(game.Object(rows[i]).activeInHierarchy()) << rows[i];
        EXPECT_NEAR(box.Middle().x, ScreenBox(first).Middle().x, 0.01f) << rows[i];
        EXPECT_GT(box.right - box.left, 0.8f * (side.right - side.left)) << rows[i];
        if (i == 0) continue;
        // The gap between the row above and this one; with y growing upwards it is positive as
        // long as they do not overlap. The first gap sets the measure for all the others.
        const float step = ScreenBox(game.Object(rows[i - 1])).bottom - box.top;
        EXPECT_GT(step, 0) << rows[i];
        if (i == 1) pitch = step;
        EXPECT_NEAR(step, pitch, 0.01f) << rows[i];
    }

    // At the top the last row lies below the view and takes no press there; at the bottom it
    // shows whole, and the first row, now over the buy-mode row, takes none.
    engine::Object& last = game.Object("enchantedHammerLocked");
    EXPECT_GT(view.bottom, ScreenBox(last).top);
    // The row's own middle lies outside the view, so a press at that point must not reach it even
    // though the row is active.
    EXPECT_FALSE(HitIsIn(ScreenBox(last).Middle(), last));
    bar.SetValue(0);
    game.Frames(1);
    EXPECT_TRUE(ScreenBox(last).Inside(view));
    // The last row may end up to 20 units from the view's lower edge, which leaves room for
    // padding but rules out scrolling far past the end.
    EXPECT_NEAR(ScreenBox(last).bottom, view.bottom, 20);
    EXPECT_TRUE(HitIsIn(ScreenBox(last).Middle(), last));
    EXPECT_GT(ScreenBox(first).bottom, view.top);
    // The point is the middle of the lock pick's buy button, where a press arriving in spite of
    // the scrolling would cost gold.
    EXPECT_FALSE(HitIsIn(ScreenBox(game.Object("PurchaseLockPick")).Middle(), first));

    // A full reset locks the rows again: the lock pick is back at the top, nothing to scroll.
    shop.ResetSpecialUpgrades();
    game.Frames(1);
    EXPECT_FLOAT_EQ(ScreenBox(first).top, firstTop);
    // 1 is the top end of the bar. The reset must bring it back there, since the list has again
    // become too short to scroll.
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_TRUE(HitIsIn(ScreenBox(game.Object("PurchaseLockPick")).Middle(), first));
}

}  // namespace
