// tests/core/ClickPower_test.cpp — buying active and passive damage with gold: the growth
// ladder, prices, levels, the 1X and MAX modes and the labels of the damage panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Buys active and passive damage with gold and compares the damage, prices, levels and labels with
// numbers worked out beforehand. The fixture starts a game, turns sounds on and keeps a pointer to
// the component whose buttons the tests press. Damage, price and level are statics shared by the
// purchase code and the labels, so a test can set a starting point directly and then buy. Some
// labels are written by the purchase itself and others on the next frame, which is why a few
// checks come after a frame. The desktop test builds its own game, since the layout is chosen
// before the scene exists.
struct Upgrades : ::testing::Test {
    GameHarness game;
    ClickPower* power = nullptr;

    void SetUp() override {
        game.StartGame();
        power = &game.Get<ClickPower>("ClickPower");
        AudioManager::audioMuted = 1;
        game.ClearSounds();
    }
};

TEST_F(Upgrades, TheFirstActivePurchase) {
    UpdateGame::totalGoldHigher = 7;
    power->PurchaseActive();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 2);
    // 1 + 1 × 0.32, with the rate held in single precision and widened to double, which is where
    // the odd last digits come from.
    EXPECT_EQ(ClickPower::newActiveDamage, 1.3199999928474426);
    EXPECT_EQ(ClickPower::newActiveDamagePrice, 6);
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 1);
    EXPECT_EQ(game.Text("activeLevelText"), "1");
    // The bracket announces the next gain: 1.32 × 0.32 = 0.4224, shown as 0.42.
    EXPECT_EQ(game.Text("activeDamageText"), "1.32 CLICK DAMAGE <color=green>(+0.42)<color=green>");
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"PurchaseSound"});
    // The price label follows in the next frame.
    game.Frames(1);
    EXPECT_EQ(game.Text("activeDamagePriceText"), "PRICE: 6 GOLD");
    // The top bar writes whole numbers, so 1.32 appears as 1.
    EXPECT_EQ(game.Text("topActiveDamage"), "1 Active damage");
}

TEST_F(Upgrades, TooLittleGoldChangesNothing) {
    // 4 gold is below both starting prices, 5 for active and 10 for passive, so both calls refuse
    // and each plays its own error.
    UpdateGame::totalGoldHigher = 4;
    power->PurchaseActive();
    power->UpgradePassive();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 4);
    EXPECT_EQ(ClickPower::newActiveDamage, 1);
    EXPECT_EQ(ClickPower::newActiveDamagePrice, 5);
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 0);
    EXPECT_EQ(HealthBar::newPassiveDamage, 0);
    EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"Error", "Error"}));
}

TEST_F(Upgrades, ABalanceEqualToThePriceBuysDownToZero) {
    UpdateGame::totalGoldHigher = 5;
    // In the 1X mode the button makes a single purchase, the same as calling it directly.
    power->ClickPowerActiveButton();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 1);
}

TEST_F(Upgrades, MaxModeBuysWhileTheBalanceLastsAndEndsWithTheRefusal) {
    UpdateGame::totalGoldHigher = 100;
    power->ActiveMaxButton();
    // Drops whatever the mode button played, as the sounds of the purchases are counted below.
    game.ClearSounds();
    power->ClickPowerActiveButton();
    // Nine prices, 5 + 6 + 7 + 8 + 9 + 10 + 11 + 13 + 15 = 84, fit into 100. The 16 left do not
    // cover the tenth at 17.
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 9);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 16);
    EXPECT_EQ(ClickPower::newActiveDamagePrice, 17);
    // 1.32 to the ninth power: the damage before the ninth purchase is about 9.22, still under 10,
    // so the high rate applies to all nine.
    EXPECT_NEAR(ClickPower::newActiveDamage, 12.1665, 1e-4);
    // Above 10 the short form, with one more blank before the colour tag.
    EXPECT_EQ(game.Text("activeDamageText"), "12 CLICK DAMAGE  <color=green>(+4)<color=green>");
    const auto sounds = game.Sounds();
    // Nine purchases and the refusal that ends the run. The check is fatal because back() on an
    // empty list would be undefined.
    ASSERT_EQ(sounds.size(), 10u);
    EXPECT_EQ(sounds.back(), "Error");
}

TEST_F(Upgrades, PricesRiseByTheSinglePrecisionFifteenPercentRoundedHalfUp) {
    UpdateGame::totalGoldHigher = 1e9;
    std::vector<double> active, passive;
    for (int i = 0; i < 16; ++i) {
        // The price is noted before buying, so the list begins with the starting price and not
        // with the first raised one.
        active.push_back(ClickPower::newActiveDamagePrice);
        power->PurchaseActive();
    }
    for (int i = 0; i < 7; ++i) {
        passive.push_back(ClickPower::newPassiveDamagePrice);
        power->UpgradePassive();
    }
    // After 10 comes 11 and not 12: the single-precision factor is slightly below 1.15, so the
    // product is 11.4999998 instead of 11.5 and rounds down. In the same way 30 leads to 34.
    EXPECT_EQ(active, (std::vector<double>{5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 20, 23, 26, 30, 34, 39}));
    EXPECT_EQ(passive, (std::vector<double>{10, 11, 13, 15, 17, 20, 23}));
}

TEST_F(Upgrades, TheFirstPassivePurchaseSetsTheDamageAndTheSecondGrowsIt) {
    EXPECT_EQ(game.Text("passiveDamagePerSecond"), "0DPS: <color=green>(+0.15)");
    // Exactly the first two passive prices, 10 and 11, so both purchases succeed.
    UpdateGame::totalGoldHigher = 21;
    power->UpgradePassive();
    EXPECT_EQ(UpdateGame::totalGoldHigher, 11);
    // The first purchase sets a fixed amount, because growth by a rate would leave a damage of 0
    // at 0.
    EXPECT_EQ(HealthBar::newPassiveDamage, 0.15000000596046448);
    EXPECT_EQ(ClickPower::newPassiveDamagePrice, 11);
    EXPECT_EQ(game.Text("passiveDamagePriceText"), "PRICE: 11 GOLD");
    EXPECT_EQ(game.Text("passiveLevelText"), "1");
    EXPECT_EQ(game.Text("damagePerSecondText"), "DPS: <color=green>0.15");
    EXPECT_EQ(game.Text("passiveDamagePerSecond"), "0.15 DPS<color=green>(+0.09)<color=green>");
    power->UpgradePassive();
    // 0.15 + 0.15 × 0.6 = 0.24, the gain of 0.09 that the label announced.
    EXPECT_NEAR(HealthBar::newPassiveDamage, 0.24, 1e-7);
    EXPECT_EQ(power->passiveIncrease, 0.6f);
}

TEST_F(Upgrades, TheGrowthLadderPicksTheRateByTheDamageBeforeThePurchase) {
    struct Case {
        double damage;
        float activeRate;
        float passiveRate;
    };
    // The pairs sit around the steps of the ladder. A value of exactly 100, 1e4 or 1e9 still has
    // the lower step's rate: passive damage of 100 grows by 0.21, but 100.5 by 0.18.
    const Case cases[] = {{9.99, 0.32f, 0.6f},      {10.01, 0.11f, 0.21f}, {100, 0.11f, 0.21f},
                          {100.5, 0.11f, 0.18f},    {1e4, 0.11f, 0.18f},   {2e4, 0.11f, 0.17f},
                          {1e6 + 1, 0.105f, 0.15f}, {1e9, 0.105f, 0.15f},  {2e9, 0.13f, 0.13f}};
    // Large enough that no price in the loop can be refused, whatever the purchases before it did
    // to the prices.
    UpdateGame::totalGoldHigher = 1e300;
    for (const Case& c : cases) {
        // Overwriting the damage for each row makes the rows independent of the growth of the ones
        // before.
        ClickPower::newActiveDamage = c.damage;
        HealthBar::newPassiveDamage = c.damage;
        power->PurchaseActive();
        power->UpgradePassive();
        // The expected value widens the float rate to double before multiplying, as the purchase
        // does; a double literal such as 0.11 would differ in the last digits. For 100 it is 100 +
        // 11 = 111.
        EXPECT_EQ(ClickPower::newActiveDamage, c.damage + c.damage * static_cast<double>(c.activeRate))
            << c.damage;
        EXPECT_EQ(HealthBar::newPassiveDamage, c.damage + c.damage * static_cast<double>(c.passiveRate))
            << c.damage;
    }
}

TEST_F(Upgrades, TheTopBarShowsTheFactorSums) {
    // The two are kept in different units: the chance is already in percent, 2.5 for 2.50%, while
    // the damage is a factor, 1.25 for 125%.
    ClickPower::critChance = 2.5f;
    ClickPower::critDamage = 1.25f;
    power->SetTopText();
    EXPECT_EQ(game.Text("topCritChance"), "2.50% Crit chance ");
    EXPECT_EQ(game.Text("topCritDamage"), "125% Crit damage ");
    // The offline rate leaves out the timed mimic buff; the bar shows it.
    HealthBar::newPassiveDamage = 100;
    // The buff adds half: 100 × 1.5 = 150 on the labels, while the stored total stays at 100.
    UpdateGame::damageBuffAmount = 0.5f;
    power->SetTopText();
    EXPECT_EQ(ClickPower::totalPassiveDamage, 100);
    EXPECT_EQ(game.Text("topPassiveDamage"), "150 DPS");
    EXPECT_EQ(game.Text("damagePerSecondText"), "DPS: <color=green>150");
}

TEST_F(Upgrades, BuyModesSetTheLabelFlagsAndOpacities) {
    auto& oneX = game.Get<engine::Image>("active1XButton");
    auto& max = game.Get<engine::Image>("activeMaxButton");
    auto& caption = game.Get<engine::Label>("active1XButtonText");
    power->ActiveMaxButton();
    EXPECT_TRUE(ClickPower::isActiveMaxActive);
    EXPECT_TRUE(ClickPower::activeMaxIsActive);
    EXPECT_EQ(game.Text("activeMaxUpgradeText"), "UPGRADE (MAX)");
    EXPECT_EQ(oneX.color().a, 0.45f);
    EXPECT_EQ(caption.color().a, 0.45f);  // the opacity reaches the button's children
    EXPECT_EQ(max.color().a, 1.0f);
    power->Active1XButton();
    EXPECT_FALSE(ClickPower::isActiveMaxActive);
    EXPECT_EQ(game.Text("activeMaxUpgradeText"), "UPGRADE");
    EXPECT_EQ(oneX.color().a, 1.0f);
    // The buttons swap: the chosen mode is opaque and the other one dimmed.
    EXPECT_EQ(max.color().a, 0.45f);
}

TEST_F(Upgrades, PriceLabelsAreGreenWhileTheBalanceCoversThem) {
    // 7 covers the active price of 5 but not the passive price of 10, so one balance gives both
    // colours.
    UpdateGame::totalGoldHigher = 7;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("activeDamagePriceText").color(), engine::Color::Green());
    EXPECT_EQ(game.Get<engine::Label>("passiveDamagePriceText").color(), engine::Color::Red());
}

TEST_F(Upgrades, ThePanelsOpenOneAtATimeAndTakeThePhonePlace) {
    engine::Object& active = game.Object("activeClickBar");
    engine::Object& passive = game.Object("passiveClickBar");
    // A phone opens the panels as pop-ups (both panels stay open inside them); the toggles still
    // open one at a time, each put in the phone's place.
    for (engine::Object* o : {&active, &passive}) {
        // Both panels get a neutral place first, so that the scale and position checked later can
        // only come from the toggles.
        o->transform().SetLocalScale({1, 1, 1});
        o->transform().SetLocalPosition({0, 0, 0});
    }
    // Leaves just the active panel open, so the first toggle closes it and the second opens it
    // again.
    passive.SetActive(false);
    power->OpenActiveDamageUpgrade();
    EXPECT_FALSE(active.activeSelf());
    power->OpenActiveDamageUpgrade();
    EXPECT_TRUE(active.activeSelf());
    EXPECT_EQ(active.transform().localScale(), (engine::Vector3{1.45f, 1.45f, 0}));
    EXPECT_EQ(active.transform().localPosition(), (engine::Vector3{0, -70, 0}));
    // Opening one panel closes the other, so the active one goes without a toggle of its own.
    power->OpenPassiveDamageUpgrade();
    EXPECT_FALSE(active.activeSelf());
    EXPECT_TRUE(passive.activeSelf());
    EXPECT_EQ(passive.transform().localScale(), (engine::Vector3{1.45f, 1.45f, 0}));
    EXPECT_EQ(passive.transform().localPosition(), (engine::Vector3{0, -70, 0}));
    power->OpenPassiveDamageUpgrade();
    EXPECT_FALSE(passive.activeSelf());
}

TEST(DesktopUpgrades, TheButtonsOpenThePanelsOneAtATimeInPlace) {
    GameSceneOptions options;
    options.desktop = true;
    // The static is set before the game is built, so that start-up already sees a desktop.
    PlaceMobileButtons::isMobile = false;
    GameHarness game(options);
    game.StartGame();
    engine::Object& active = game.Object("activeClickBar");
    engine::Object& passive = game.Object("passiveClickBar");
    // Both panels start closed; a button opens its panel and closes it again.
    EXPECT_FALSE(active.activeInHierarchy());
    EXPECT_FALSE(passive.activeInHierarchy());
    game.Click("activeBTN");
    // Checked in the hierarchy, because a panel that is on inside a hidden parent would still not
    // be seen.
    EXPECT_TRUE(active.activeInHierarchy());
    game.Click("activeBTN");
    EXPECT_FALSE(active.activeSelf());
    game.Click("activeBTN");
    EXPECT_TRUE(active.activeInHierarchy());
    game.Click("passiveBTN");
    EXPECT_FALSE(active.activeSelf());
    EXPECT_TRUE(passive.activeInHierarchy());
    // Not moved: the desktop's place is the scene's.
    EXPECT_EQ(passive.transform().localScale(), (engine::Vector3{1, 1, 1}));
    game.Click("passiveFrameExit");
    EXPECT_FALSE(passive.activeSelf());
    // The phone's close buttons stay hidden.
    EXPECT_FALSE(game.Object("activeClose").activeInHierarchy());
    EXPECT_FALSE(game.Object("passiveClose").activeInHierarchy());
}

TEST_F(Upgrades, TheBuyButtonWorksThroughThePointer) {
    // Exactly the first active price, so a second purchase from the same click would not go
    // through.
    UpdateGame::totalGoldHigher = 5;
    // A phone opens the panel from its button first.
    game.Click("activeBTN");
    game.Click("activeUpgradeButton");
    EXPECT_EQ(ClickPower::activeUpgradeLevel, 1);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
}

}  // namespace
