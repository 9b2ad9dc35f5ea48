// tests/items/MimicBuffs_test.cpp — the mimic chest's buffs and debuffs served by the game-wide
// component's per-frame step: their pop-up, amounts, labels and countdowns, replacements, and
// the late items' shop labels, price colours and pick-up pop-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chests/mimicChest.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "shell/UiBehaviours.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareDropsCollected.h"

namespace {

using U = UpdateGame;
using G = RareDropsCollected;
using M = mimicChest;
using testsupport::GameHarness;

// Runs the whole game in a harness, raises the static request flags of the mimic chest or of a
// picked-up item, steps frames and checks what UpdateGame then stores and shows. Request scripts
// the random draws before its flag goes up, so amounts and durations are known in advance. SetUp
// notes the sizes of two text pools once the game has started; a pool one smaller than that means
// one pop-up is out. The later tests set prices, balances and the language through statics and
// read label texts and colours after a frame.
struct MimicBuffs : ::testing::Test {
    GameHarness game;

    void SetUp() override {
        game.StartGame();
        texts0 = Pool(PoolKind::MiniChestText);
        gold0 = Pool(PoolKind::GoldText);
    }
    U& core() { return game.Get<U>("UpdateGame"); }
    std::size_t Pool(PoolKind kind) { return ObjectPooling::instance->Queue(kind).size(); }
    // The text of the newest pop-up out of the mini-chest text pool.
    std::string PopUp() {
        // Each match overwrites the one before, so the last pop-up in the scene's order wins. With
        // no pop-up out the result is an empty string.
        std::string text;
        for (engine::Object* o : game.scene().AllObjects(false))
            if (o->name().find("(Clone)") != std::string::npos && o->GetComponent<setTextBack>())
                text = o->GetComponentInChildren<engine::Label>(true)->text();
        return text;
    }
    // One request served in the next frame with the pop-up's roll and the duration's draw.
    void Request(bool& flag, int roll, float duration) {
        // The draws must be queued before the frame runs, since that frame consumes them. The flag
        // is taken by reference so that the component can clear the very static the test raised.
        game.harness().ScriptInts({roll});
        game.harness().ScriptFloats({duration});
        flag = true;
        game.Frames(1);
    }
    std::size_t texts0 = 0, gold0 = 0;
};

TEST_F(MimicBuffs, AFriendlyGoldMimicAddsASixthAndLastsItsDrawnSecondsDoubledByALowRoll) {
    // The roll of 15 doubles the drawn 20 seconds to 40. The amount is 1/6 as a float, compared
    // exactly, and the texts round it to 17%.
    Request(M::mimicGoodGold, 15, 20);
    EXPECT_FALSE(M::mimicGoodGold);
    EXPECT_EQ(U::goldBuffAmount, 0.1666666716337204f);
    EXPECT_EQ(game.Text("goldBuffText"), "<color=yellow>+17% GOLD");
    EXPECT_EQ(PopUp(), "<color=green>FRIENDLY MIMIC! \n+17% GOLD (40 SECONDS)");
    EXPECT_EQ(game.Text("goldBuffTimerText"), "For the next <color=green>40<color=white> seconds");
    EXPECT_TRUE(game.Object("positiveGoldIcon").activeSelf());
    game.RunFor(1.5f);
    EXPECT_EQ(Pool(PoolKind::MiniChestText), texts0) << "the pop-up is back after 1.4 s";
    // About 39.9 of the 40 seconds have now passed, so the buff must still stand; the 0.2 s after
    // this carry it over the end.
    game.RunFor(38.4f);
    EXPECT_EQ(U::goldBuffAmount, 0.1666666716337204f);
    game.RunFor(0.2f);
    EXPECT_EQ(U::goldBuffAmount, 0);
    EXPECT_FALSE(game.Object("positiveGoldIcon").activeSelf());

    // A roll of 16 doubles nothing; an evil duration is never doubled.
    Request(M::mimicGoodGold, 16, 20);
    EXPECT_EQ(U::goldBuffTimer, 20);
    // The roll is the same 15 that doubled the friendly buff, so the 20 left in the timer shows
    // that the doubling depends on the kind of request as well as on the roll.
    Request(M::mimicEvilGold, 15, 20);
    EXPECT_EQ(U::goldDebuffTimer, 20);
    EXPECT_EQ(U::goldDebuffAmount, 0.1666666716337204f);
    EXPECT_EQ(PopUp(), "<color=red>EVIL MIMIC! \n-17% GOLD(20 SECONDS)");
}

TEST_F(MimicBuffs, ADurationLastsItsWholeSecondsRoundedUp) {
    struct Case {
        float duration;
        float endsAfter;
        int lastShown;
    };
    // A drawn 15.3 s reads 15, 14 and so on down to 0, which takes 16 one-second readings; a drawn
    // 15.0 s reads 15 down to 1, which takes 15.
    const Case cases[] = {{15.3f, 16, 0}, {15.0f, 15, 1}};
    for (const Case& c : cases) {
        // A roll of 50 is well above the doubling range, and the debuff of the previous case has
        // ended by now, so each case starts from a fresh effect.
        Request(M::mimicEvilXP, 50, c.duration);
        std::vector<std::string> shown;
        const int readings = static_cast<int>(c.endsAfter);
        for (int i = 0; i < readings; ++i) {
            // The first reading is taken in the frame of the request itself, so n readings span n
            // - 1 seconds.
            if (i > 0) game.RunFor(1.0f);
            const std::string line = game.Text("XPDebuffTimerText");
            // Cuts out the number between the end of the first colour tag and the white tag that
            // follows it.
            shown.push_back(line.substr(line.find('>') + 1, line.find("<color=white>") - line.find('>') - 1));
        }
        std::vector<std::string> expected;
        for (int n = 15; n >= c.lastShown; --n) expected.push_back(std::to_string(n));
        EXPECT_EQ(shown, expected) << c.duration;
        // For 15.3 this is about 15.5 s after the request and for 15.0 about 14.5 s, both inside
        // the rounded-up duration. The next 0.8 s pass its end at 16 s and 15 s.
        game.RunFor(0.5f);
        EXPECT_GT(U::XPDebuffAmount, 0) << c.duration;
        game.RunFor(0.8f);
        EXPECT_EQ(U::XPDebuffAmount, 0) << c.duration;
    }
}

TEST_F(MimicBuffs, ADamageBuffTakesTheCursorsPassiveBonusWhileThePopUpShowsTheActiveOne) {
    // The two bonuses differ on purpose: with 0 and 0.3 the stored amount and the pop-up's amount
    // can be told apart.
    ClickPower::activeDamageMultiplier = 0;
    ClickPower::passiveDamageMultiplier = 0.3f;
    // Cleared first, so that finding it raised after the request proves that the buff's start
    // raised it.
    ClickPower::cursorsPriceChanged = false;
    const float active0 = HealthBar::activeDamageFactor(), passive0 = HealthBar::passiveDamageFactor();
    Request(M::mimicGoodDamage, 15, 20);
    // This is 1.3 / 7, a seventh raised by the passive 0.3, and the label rounds it to 19%. The
    // pop-up's 14% is the plain 1 / 7, since the active bonus is 0.
    EXPECT_EQ(U::damageBuffAmount, 0.18571427464485168f);
    // The buff is added to both damage factors rather than multiplied into them, so the factors
    // from before the request are enough to predict the new ones.
    EXPECT_EQ(HealthBar::activeDamageFactor(), active0 + 0.18571427464485168f);
    EXPECT_EQ(HealthBar::passiveDamageFactor(), passive0 + 0.18571427464485168f);
    EXPECT_EQ(game.Text("damageBuffText"), "<color=green>+19% DAMAGE");
    EXPECT_EQ(PopUp(), "<color=green>FRIENDLY MIMIC! \n+14% DAMAGE( 40 SECONDS)");
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);

    // The damage panels follow its end as well, in the frame the amount goes.
    game.RunFor(39.8f);
    // Stops shortly before the 40 s are over and clears the flag again, so that it can be raised
    // only by something in the last frames.
    ClickPower::cursorsPriceChanged = false;
    // Single frames let the loop stop in the very frame the amount drops to 0; the limit of 50
    // keeps a buff that does not end from hanging the test.
    for (int frame = 0; frame < 50 && U::damageBuffAmount > 0; ++frame) game.Frames(1);
    EXPECT_EQ(U::damageBuffAmount, 0);
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
    EXPECT_EQ(HealthBar::activeDamageFactor(), active0);
}

TEST_F(MimicBuffs, ANewRequestReplacesARunningEffectAndTwoRequestsStartTogether) {
    // The first request draws 30 s, so without a replacement it would run on for 20 s after the
    // second one arrives.
    Request(M::mimicGoodGold, 50, 30);
    game.RunFor(10.0f);
    UseConsumable::lootPotionGoldBuff = 0.5f;  // the new amount comes from the bonuses as they stand now
    Request(M::mimicGoodGold, 50, 15);
    // One and a half sixths is 0.25: the loot potion's 0.5 is added to 1 before the division by 6.
    EXPECT_EQ(U::goldBuffAmount, 1.5f / 6.0f);
    // The replacement counts its 15 s from its own start, so the effect ends about 25 s after the
    // first request although that one had drawn 30.
    game.RunFor(14.9f);
    EXPECT_GT(U::goldBuffAmount, 0) << "the first countdown's end never ran";
    game.RunFor(0.2f);
    EXPECT_EQ(U::goldBuffAmount, 0);
    UseConsumable::lootPotionGoldBuff = 0;

    // Each pop-up draws for every request still standing: the first for both, the second for XP.
    game.harness().ScriptInts({50, 50});
    // The first pop-up takes 20 for gold and 30 for XP, and the gold request is then done. The
    // second takes 40 for XP, which replaces the 30, so the timers checked below are 20 and 40.
    game.harness().ScriptFloats({20, 30, 40});
    M::mimicGoodGold = true;
    M::mimicEvilXP = true;
    game.Frames(1);
    // Two requests in one frame take two texts from the pool; those of the earlier requests are
    // back by now.
    EXPECT_EQ(Pool(PoolKind::MiniChestText), texts0 - 2);
    EXPECT_EQ(U::goldBuffTimer, 20);
    EXPECT_EQ(U::XPDebuffTimer, 40);
    EXPECT_GT(U::goldBuffAmount, 0);
    EXPECT_EQ(U::XPDebuffAmount, 1.0f / 6.0f);
    EXPECT_TRUE(game.Object("positiveGoldIcon").activeSelf());
    EXPECT_TRUE(game.Object("negativeXPIcon").activeSelf());
}

TEST_F(MimicBuffs, DrawnAmountsAndFlagsActWhileTheirEffectRuns) {
    // The treasure buff draws its amount before its duration; the coin buff raises its flag.
    game.harness().ScriptInts({50});
    // The order of the list matters: 0.4 is taken as the amount and 20 as the seconds. Swapped,
    // the same draws would give a buff of 20.
    game.harness().ScriptFloats({0.4f, 20});
    M::mimicGoodTreasureDrop = true;
    game.Frames(1);
    EXPECT_EQ(U::treasureDropBuffAmount, 0.4f);
    EXPECT_EQ(game.Text("treasureDropBuffText"), "<color=green>+0.40% TREASURE DROP CHANCE");
    // The first integer is the pop-up's roll and the second is the number of coins, so this buff
    // takes its amount from the integer draws.
    game.harness().ScriptInts({50, 2});
    game.harness().ScriptFloats({30});
    M::mimicGoodGoldCoinDrop = true;
    game.Frames(1);
    EXPECT_EQ(U::goldCoinBuffAmount, 2);
    EXPECT_TRUE(U::isGoldCoinDropBuffActive);
    EXPECT_EQ(game.Text("goldCoinBuffText"), "<color=yellow>+2 Gold Coins Drop");
    // Half a second past the drawn 30, when both the amount and the flag must be gone.
    game.RunFor(30.5f);
    EXPECT_EQ(U::goldCoinBuffAmount, 0);
    EXPECT_FALSE(U::isGoldCoinDropBuffActive);
}

TEST_F(MimicBuffs, ResettingAllProgressGivesBackEveryPopUpStillOut) {
    // The 60 s duration keeps the buff running for the whole test, so the flag can drop only
    // because of the reset.
    Request(M::mimicGoodRareTreasureDrop, 50, 60);
    EXPECT_TRUE(U::isRareTreasureDropBuffActive);
    ReturnRedGem::setKnife = true;
    ReturnRedGem::isItemDouble = false;
    game.Frames(1);
    // Both pop-ups have to be out before the reset, or the checks after it would pass without
    // anything having been given back.
    ASSERT_EQ(Pool(PoolKind::MiniChestText), texts0 - 1);
    ASSERT_EQ(Pool(PoolKind::GoldText), gold0 - 1);
    core().ResetUpdateGame();
    EXPECT_EQ(Pool(PoolKind::MiniChestText), texts0);
    EXPECT_EQ(Pool(PoolKind::GoldText), gold0);
    EXPECT_FALSE(U::isRareTreasureDropBuffActive);
    EXPECT_FALSE(game.Object("rareTreasureBuffIcon").activeSelf());
    // Two seconds outlast the time both pop-ups would have stayed out. A return still scheduled
    // from before the reset would push the pools above their starting sizes.
    game.RunFor(2.0f);
    EXPECT_EQ(Pool(PoolKind::MiniChestText), texts0) << "each text is given back once";
    EXPECT_EQ(Pool(PoolKind::GoldText), gold0);
}

TEST_F(MimicBuffs, APickedUpKnifeThatCountedTwiceShowsPlusTwoForAWhile) {
    ReturnRedGem::setKnife = true;
    ReturnRedGem::isItemDouble = true;
    game.Frames(1);
    // The double flag has done its work in the frame before; it is a static, so it is lowered by
    // hand.
    ReturnRedGem::isItemDouble = false;
    engine::Object& count = game.Object("knifeCountText");
    // Asserted, not merely expected, because front() on an empty list is undefined.
    ASSERT_EQ(count.children().size(), 1u);
    engine::Object& plus = *count.children().front();
    EXPECT_EQ(plus.GetComponentInChildren<engine::Label>(true)->text(), "+2");
    EXPECT_EQ(plus.transform().localScale().x, 1.8f);
    EXPECT_EQ(Pool(PoolKind::GoldText), gold0 - 1);
    game.RunFor(0.75f);
    EXPECT_EQ(Pool(PoolKind::GoldText), gold0);
}

TEST_F(MimicBuffs, TheLateEntriesShowTheirPricesInTheLanguageAndColourThemByTheBalance) {
    EXPECT_EQ(game.Text("barrelPriceText"), "65B");
    EXPECT_EQ(game.Text("barrelHoverPriceText"), "Purchase for <color=yellow>65B Gold");
    EXPECT_EQ(game.Text("knifeLeveLText"), Localization::lvl + "1");

    // 61 s is one above the shortest interval, so a gem price is still shown; at 60 the label
    // turns to MAX. The item texts are rebuilt when changeItemUpdate is raised, hence the flag
    // before each frame.
    U::mimicChestTimer = 61;
    U::changeItemUpdate = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("mimicChestGemPriceText"), "1");
    U::mimicChestTimer = 60;
    U::changeItemUpdate = true;
    game.Frames(1);
    EXPECT_EQ(game.Text("mimicChestGemPriceText"), "<color=red>MAX");

    // Below the chest's price first and then at 4.8e16, so the label is seen in both colours.
    U::totalGoldHigher = 9.99e15;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("mimicChestPriceText").color(), engine::Color::Red());
    U::totalGoldHigher = 4.8e16;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("mimicChestPriceText").color(), engine::Color::Green());

    // A barrel already bought shows the one-time purchase text in place of its price. This test
    // raises no changeItemUpdate here: the language change and one frame must be enough.
    U::barrelBoughtFirstTime = 1;
    game.Get<Localization>("Localization").ApplyLanguage(Language::Korean);
    game.Frames(1);
    EXPECT_EQ(game.Text("barrelPriceText"), "<color=red>1회성 결제");
    EXPECT_EQ(game.Text("barrelHoverPriceText"), "<color=red>1회성 결제");
}

// Frame by frame, each late item's price is green while its gold or gem balance reaches it and red
// again once the balance falls below, whichever other prices turn in the same frame.
TEST_F(MimicBuffs, EveryItemPriceTurnsAsItsBalanceCrossesItUpAndDown) {
    const char* const labels[] = {"knifePriceText",
                                  "treasurePotionPriceText",
                                  "barrelPriceText",
                                  "mimicChestPriceText",
                                  "knifeGemPriceText",
                                  "knifeGemPriceText2",
                                  "treasurePotionGemPriceText",
                                  "treasurePotionGemPriceText2",
                                  "barrelGemPriceText",
                                  "mimicChestGemPriceText"};
    // The six gem counts and their prices, in the order of the gem labels.
    int* const gems[] = {&G::chronolithShardCount, &G::sideriumEssenceCount, &G::astraliumCount,
                         &G::elysiumPrismCount,    &G::RedGemCount,          &G::violetCrystalCount};
    // Entry g of both arrays belongs to label g + 4, since the four gold labels come first. A new
    // gem price has to go into all three lists at the same place.
    const int gemPrices[] = {U::knifeGemPrice,           U::knifeGemPrice2, U::treasurePotionGemPrice,
                             U::treasurePotionGemPrice2, U::barrelGemPrice, U::mimicChestGemPrice};
    struct Step {
        const char* what;
        double gold;
        int gemReached;          // the one gem count at its price (the others one short), or -1
        std::vector<int> green;  // the labels shown green, by their place above
    };
    // The steps share one game, so each starts from the colours the previous one left. Going from
    // the knife's first gem to its second, label 4 must turn red in the frame in which label 5
    // turns green.
    const Step steps[] = {
        {"no balance reaches a price", 0, -1, {}},
        {"the barrel's gold", 6.5e10, -1, {2}},
        {"a coin short of it", 6.5e10 - 1, -1, {}},
        {"the mimic's gold", 4.8e16, -1, {2, 3}},
        {"the knife's gold", 2.5e46, -1, {0, 1, 2, 3}},
        {"fallen under the potion's", 6.8e37, -1, {2, 3}},
        {"the knife's first gem", 0, 0, {4}},
        {"the knife's second gem, the first one short again", 0, 1, {5}},
        {"the potion's first gem", 0, 2, {6}},
        {"the potion's second gem", 0, 3, {7}},
        {"the barrel's gem", 0, 4, {8}},
        {"the mimic's gem", 0, 5, {9}},
        {"every balance short again", 0, -1, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        U::totalGoldHigher = step.gold;
        // With gemReached 1, count 1 is set to exactly its price and the other five to one less;
        // -1 matches no index and leaves all six short. A balance equal to the price therefore has
        // to show green.
        for (int g = 0; g < 6; ++g) *gems[g] = gemPrices[g] - (g == step.gemReached ? 0 : 1);
        game.Frames(1);
        for (int i = 0; i < 10; ++i) {
            const bool green = std::find(step.green.begin(), step.green.end(), i) != step.green.end();
            EXPECT_EQ(game.Get<engine::Label>(labels[i]).color(),
                      green ? engine::Color::Green() : engine::Color::Red())
                << labels[i];
        }
    }
}

}  // namespace
