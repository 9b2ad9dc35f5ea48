// tests/items/LateItems_test.cpp — the late items in the whole game: purchases in 1X and MAX, the
// barrel bought once, levels with one or two gem kinds, the mimic chest's 60 s floor, their link
// of the unlock chain, the prestige run reset and the mended prices and mimic countdown.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/UpdateGame.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "items/LateItem.h"
#include "items/SpecialUpgradesButtons.h"
#include "loot/ObjectPooling.h"
#include "persistence/GameDataJSON.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/UIelementsClick.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ShopScreen.h"
#include "treasures/RareDropsCollected.h"

namespace {

using U = UpdateGame;
using G = RareDropsCollected;
using testsupport::GameHarness;
using Sounds = std::vector<std::string>;

struct LateItems : testsupport::ShopScreen {
    U& core() { return game.Get<U>("UpdateGame"); }
    int MimicChestsOut() {
        return static_cast<int>(initialMimics - ObjectPooling::instance->Queue(PoolKind::MimicChest).size());
    }
    std::size_t initialMimics = 0;
};

TEST_F(LateItems, AKnifeAtExactlyItsPriceLeavesNoGoldAndUnlocksItsItemBarIcon) {
    EXPECT_TRUE(game.Object("itemBarKnifeLocked").activeSelf());
    U::totalGoldHigher = 2.5e46;
    core().PurchaseKnife();
    EXPECT_EQ(U::totalGoldHigher, 0);
    EXPECT_EQ(U::knifeBuyPriceDouble, 1.25e47);
    EXPECT_EQ(U::knifeCount, 1);
    EXPECT_EQ(U::knifeBoughtFirstTime, 1);
    EXPECT_EQ(Stats::itemsPurchased, 1);
    EXPECT_EQ(game.Sounds(), Sounds{"PurchaseSound"});
    EXPECT_FALSE(game.Object("itemBarKnifeLocked").activeSelf());
    EXPECT_TRUE(U::changeItemUpdate);
    EXPECT_TRUE(SpecialUpgradesButtons::changeText);
    // The knife is last: nothing else shows.
    for (const char* entry : {"scrollLocked", "gauntletLocked", "enchantedHammerLocked"})
        EXPECT_FALSE(game.Object(entry).activeSelf()) << entry;

    // Too little gold: one "Error", nothing spent.
    game.ClearSounds();
    U::totalGoldHigher = 1e47;
    core().PurchaseKnife();
    EXPECT_EQ(game.Sounds(), Sounds{"Error"});
    EXPECT_EQ(U::knifeCount, 1);
    EXPECT_EQ(U::totalGoldHigher, 1e47);
}

TEST_F(LateItems, TheFirstTreasurePotionRevealsTheKnifeAndTheBarrelRevealsTheScroll) {
    game.Object("treasurePotionLocked").SetActive(true);
    U::totalGoldHigher = 7e37;
    game.Click("lockedTreasurePotion");
    EXPECT_EQ(U::treasurePotionCount, 1);
    EXPECT_EQ(U::treasurePotionBuyPriceDouble, double(6.9e37f) * 4);
    EXPECT_TRUE(game.Object("enchantedHammerLocked").activeSelf());
    EXPECT_FALSE(game.Object("itemBarTreasurEPotionLocked").activeSelf());

    // The barrel: bought once, its price stays, its three objects show.
    game.ClearSounds();
    U::totalGoldHigher = 1.3e11;
    core().PurchaseBarrel();
    core().PurchaseBarrel();
    EXPECT_EQ(U::totalGoldHigher, 1.3e11 - 6.5e10);
    EXPECT_EQ(U::barrelBuyPriceDouble, 6.5e10);
    EXPECT_EQ(game.Sounds(), Sounds{"PurchaseSound"});
    for (const char* o : {"realBarrel", "fakfeBarrel", "barrelDrag", "scrollLocked"})
        EXPECT_TRUE(game.Object(o).activeSelf()) << o;
    EXPECT_EQ(game.Object("realBarrel").tag(), "Barrel");
}

TEST_F(LateItems, AMaxPressBuysAndSpawnsAMimicChestPerPurchase) {
    initialMimics = ObjectPooling::instance->Queue(PoolKind::MimicChest).size();
    ChooseMax();
    game.Object("mimicChestLocked").SetActive(true);
    U::totalGoldHigher = 1e18;
    game.Click("lockedMimicChest");
    EXPECT_EQ(game.Sounds(), Sounds(3, "PurchaseSound"));
    EXPECT_EQ(MimicChestsOut(), 3);
    EXPECT_TRUE(U::isMimicCountdown);
    EXPECT_EQ(U::totalGoldHigher, 3.4719959716796416e16);
    EXPECT_EQ(U::mimicChestBuyPriceDouble, 2.8473122088775685e18);
    EXPECT_TRUE(game.Object("gauntletLocked").activeSelf());

    // Only the first purchase opens the way for the countdown.
    U::isMimicCountdown = false;
    U::totalGoldHigher = 1e19;
    core().MinmicChestVariables();
    EXPECT_FALSE(U::isMimicCountdown);
}

TEST_F(LateItems, AMimicChestBoughtWhileMimicsAreOffIsOnlyMarkedBought) {
    initialMimics = ObjectPooling::instance->Queue(PoolKind::MimicChest).size();
    UIelementsClick::turnOfMimicChest = 1;
    U::totalGoldHigher = 5e16;
    core().PurchaseMimicChest();
    EXPECT_EQ(U::mimicChestBoughtFirstTime, 1);
    EXPECT_EQ(MimicChestsOut(), 0);
    EXPECT_FALSE(U::isMimicCountdown);
    EXPECT_FALSE(core().IsMimicCountdownRunning());
    UIelementsClick::turnOfMimicChest = 0;
}

TEST_F(LateItems, TheMimicChestLevelsDownToSixtySecondsAndNoFurther) {
    game.Object("mimicChestLocked").SetActive(true);
    U::mimicChestTimer = 62;
    U::mimicChestTimerIncrement = 3;
    G::violetCrystalCount = 10;
    game.Click("upgradeMimicChest");
    EXPECT_EQ(U::mimicChestTimer, 60);
    EXPECT_EQ(G::violetCrystalCount, 9);
    EXPECT_EQ(U::mimicChestGemPrice, 5);
    EXPECT_EQ(U::mimicChestLevel, 2);
    EXPECT_EQ(U::mimicPositiveBuffChance, 26);
    EXPECT_EQ(U::mimicNegativeBuffChance, 74);
    EXPECT_EQ(game.Sounds().size(), 1u);
    EXPECT_FALSE(game.Object("maxMimicChest").activeSelf());

    game.ClearSounds();
    game.Click("upgradeMimicChest");
    EXPECT_EQ(game.Sounds(), Sounds{"Error"});
    EXPECT_TRUE(game.Object("maxMimicChest").activeSelf());
    EXPECT_EQ(G::violetCrystalCount, 9);
    EXPECT_EQ(U::mimicChestLevel, 2);

    // In MAX mode the loop stops at the floor too, with gems to spare.
    U::mimicChestTimer = 70;
    G::violetCrystalCount = 100;
    ChooseMax();
    core().UpgradeMimicChest();
    EXPECT_EQ(U::mimicChestTimer, 60);  // 70, 67, 64, 61, then 58 raised to 60
    EXPECT_EQ(U::mimicChestLevel, 6);
    EXPECT_EQ(G::violetCrystalCount, 100 - 5 - 9 - 13 - 17);
    EXPECT_EQ(U::mimicChestGemPrice, 21);
}

TEST_F(LateItems, KnifeAndPotionLevelsNeedBothGemKinds) {
    ChooseMax();
    G::chronolithShardCount = 20;
    G::sideriumEssenceCount = 2;
    core().UpgradeKnife();
    EXPECT_EQ(game.Sounds(), Sounds{"Error"});
    EXPECT_EQ(U::knifeLevel, 1);

    game.ClearSounds();
    G::sideriumEssenceCount = 100;
    core().UpgradeKnife();  // 3 + 15 = 18 of the 20 shards
    EXPECT_EQ(U::knifeLevel, 3);
    EXPECT_EQ(G::chronolithShardCount, 2);
    EXPECT_EQ(G::sideriumEssenceCount, 82);
    EXPECT_EQ(U::knifeGemPrice, 27);
    EXPECT_EQ(U::knifeGemPrice2, 27);
    EXPECT_EQ(U::knifeTimer, 10);
    EXPECT_EQ(U::knifeDropChance, 0.01f + 0.001f + 0.001f);
    EXPECT_EQ(Stats::itemsUpgraded, 2);
    EXPECT_EQ(game.Sounds().size(), 1u);

    // The barrel's coin value grows by its increment, paid in red rubies.
    G::RedGemCount = 1;
    core().UpgradeBarrel();
    EXPECT_EQ(U::barrelGoldValue, 1.05f);
    EXPECT_EQ(U::barrelGemPrice, 10);
    EXPECT_EQ(G::RedGemCount, 0);
}

TEST_F(LateItems, APrestigeRunStartsTheLateItemsAgainAndKeepsTheirIncrements) {
    U::knifeBuyPriceDouble = 1e50;
    U::knifeBoughtFirstTime = 1;
    U::knifeLevel = 4;
    U::knifeGemPrice2 = 40;
    U::knifeTimer = 20;
    U::knifeTimerIncrement = 2;
    U::mimicChestTimer = 90;
    U::barrelOfGoldAmountDouble = 500;
    SkillTree::wholeNumberIncrement = 2;
    lateitems::StartNewRunAfterPrestige();
    EXPECT_EQ(U::knifeBuyPriceDouble, 2.5e46);
    EXPECT_EQ(U::knifeBoughtFirstTime, 0);
    EXPECT_EQ(U::knifeLevel, 1);
    EXPECT_EQ(U::knifeGemPrice2, 3);
    EXPECT_EQ(U::knifeTimer, 10);
    EXPECT_EQ(U::treasurePotionTimer, 15);
    EXPECT_EQ(U::knifeTimerIncrement, 2);
    EXPECT_EQ(U::mimicChestTimer, 300);
    EXPECT_EQ(U::barrelOfGoldAmountDouble, 0);
    EXPECT_TRUE(U::changeBarrelTexture);
}

// Mended: a first purchase after a prestige, while the earlier countdown still runs, must not
// let the next click start a second one.
TEST_F(LateItems, AFirstMimicChestWhileACountdownRunsLeavesTheCountdownAlone) {
    initialMimics = ObjectPooling::instance->Queue(PoolKind::MimicChest).size();
    // A countdown from before the prestige still runs; the prestige cleared the bought flag.
    core().StartMimicCountdown();
    ASSERT_TRUE(core().IsMimicCountdownRunning());
    EXPECT_FALSE(U::isMimicCountdown);
    U::totalGoldHigher = 5e16;
    core().PurchaseMimicChest();
    EXPECT_EQ(U::mimicChestBoughtFirstTime, 1);
    EXPECT_EQ(MimicChestsOut(), 1);
    EXPECT_FALSE(U::isMimicCountdown);
    // Once it ends the next mimic comes and the way is open again.
    game.RunFor(301);
    EXPECT_FALSE(U::startMimicChest);
    EXPECT_EQ(MimicChestsOut(), 2);
    EXPECT_TRUE(U::isMimicCountdown);
}

// Mended: damaged loaded prices would make MAX presses loop for ever or add gems.
TEST(LatePrices, DamagedLoadedPricesStartAgainWithAWarning) {
    engine::LogCapture logs;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double price;
        int gemPrice2;
        bool mended;
    };
    const Case cases[] = {{nan, -4, true}, {inf, 0, true}, {0, 3, true}, {-5, 2, true}, {7e50, 3, false}};
    for (const Case& c : cases) {
        logs.Clear();
        GameDataJSON data;
        data.knifeBuyPriceDouble = c.price;
        data.knifeGemPrice2 = c.gemPrice2;
        U core;
        core.LoadData(data);
        EXPECT_EQ(U::knifeBuyPriceDouble, c.mended ? 2.5e46 : c.price) << c.price;
        EXPECT_EQ(U::knifeGemPrice2, c.gemPrice2 < 3 ? 3 : c.gemPrice2) << c.gemPrice2;
        EXPECT_EQ(logs.Texts(engine::LogLevel::Warning).size(),
                  (c.mended ? 1u : 0u) + (c.gemPrice2 < 3 ? 1u : 0u));
    }
    U::knifeBuyPriceDouble = 2.5e46;
}

}  // namespace
