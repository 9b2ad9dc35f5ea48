// The gem inventory in the whole game: pickups show up in the treasure bar, sales pay the
// price of the kind and empty its count, and a sale of nothing is refused with a sound.
#include "treasures/RareDropsCollected.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>

#include "chests/UnlockChests.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Input.h"
#include "engine/Storage.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "loot/ReturnRedGem.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NrbfWriter.h"
#include "treasures/GemCatalogue.h"

namespace {

const GemKind& Kind(int number) {
    return gems::kCatalogue[static_cast<size_t>(number - 1)];
}

// What the loot's pickup writes when a gem reaches the bar.
void PickUp(int number, bool doubled = false) {
    const GemKind& gem = Kind(number);
    *gem.count += doubled ? 2 : 1;
    *gem.firstFound = 1;
    ReturnRedGem::isTreasureDouble = doubled;
    *gem.pickupFlag = true;
    RareDropsCollected::isGemCountUpdated = true;
}

class Treasures : public ::testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        for (const GemKind& gem : gems::kCatalogue) {
            *gem.count = 0;
            *gem.firstFound = 0;
            *gem.pickupFlag = false;
        }
        SkillTree::drops7Bought = 0;
        SkillTree::soldTreasureBuff = 1;
        UpdateGame::totalGoldHigher = 0;
        AudioManager::audioMuted = 1;
        game.Frames(1);
        game.Click("treasureTransform");
        game.ClearSounds();
    }
    engine::Label& CountLabel(int number) { return game.Get<engine::Label>(Kind(number).countLabel); }
    bool Played(const std::string& clip) const {
        const auto sounds = game.Sounds();
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }

    testsupport::GameHarness game;
};

TEST_F(Treasures, APickupRaisesTheCountUnlocksTheSlotAndAnEmptyFoundKindTurnsRed) {
    auto& inventory = game.Get<RareDropsCollected>("RareDropsCollected");
    const engine::Color original = inventory.originalColor;
    for (int number : {1, 10, 21, 34}) {
        SCOPED_TRACE(number);
        const GemKind& gem = Kind(number);
        ASSERT_TRUE(game.Object(gem.lockOverlay).activeSelf());
        PickUp(number);
        PickUp(number);
        game.Frames(1);
        EXPECT_EQ(game.Text(gem.countLabel), "2");
        EXPECT_FALSE(game.Object(gem.lockOverlay).activeSelf());
        EXPECT_FALSE(RareDropsCollected::isGemCountUpdated);

        // Spent down to nothing: still unlocked, "0" in red; the next pickup restores the colour.
        *gem.count = 0;
        RareDropsCollected::isGemCountUpdated = true;
        game.Frames(1);
        EXPECT_EQ(game.Text(gem.countLabel), "0");
        EXPECT_EQ(CountLabel(number).color(), engine::Color(1, 0, 0, 1));
        EXPECT_FALSE(game.Object(gem.lockOverlay).activeSelf());
        PickUp(number);
        game.Frames(1);
        EXPECT_EQ(game.Text(gem.countLabel), "1");
        EXPECT_EQ(CountLabel(number).color(), original);
    }
    // A kind never found keeps its lock and its colour.
    EXPECT_TRUE(game.Object(Kind(2).lockOverlay).activeSelf());
    EXPECT_EQ(CountLabel(2).color(), original);
}

TEST_F(Treasures, APrestigeKeepsSlotsUnlockedUntilTheFullResetLocksThemAgain) {
    auto& inventory = game.Get<RareDropsCollected>("RareDropsCollected");
    const engine::Color original = inventory.originalColor;
    PickUp(7);
    game.Frames(1);
    *Kind(7).count = 0;
    RareDropsCollected::isGemCountUpdated = true;
    game.Frames(1);
    ASSERT_EQ(CountLabel(7).color(), engine::Color(1, 0, 0, 1));

    // What the prestige clears and raises.
    *Kind(7).firstFound = 0;
    RareDropsCollected::isGemCountUpdated = true;
    RareDropsCollected::setTreasureTextRed = true;
    game.Frames(1);
    EXPECT_EQ(game.Text(Kind(7).countLabel), "0");
    EXPECT_EQ(CountLabel(7).color(), original);
    EXPECT_FALSE(game.Object(Kind(7).lockOverlay).activeSelf());
    EXPECT_FALSE(RareDropsCollected::setTreasureTextRed);

    // The reset-all-progress button runs this among its handlers.
    const auto names = game.Get<engine::Button>("lootSliderSettings/resetButton").onClick.HandlerNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "RareDropsCollected.ResetLocked"), names.end());
    inventory.ResetLocked();
    for (const GemKind& gem : gems::kCatalogue)
        EXPECT_TRUE(game.Object(gem.lockOverlay).activeSelf()) << gem.number;

    // A count below zero is written as it is and unlocks nothing.
    *Kind(8).count = -3;
    RareDropsCollected::isGemCountUpdated = true;
    game.Frames(1);
    EXPECT_EQ(game.Text(Kind(8).countLabel), "-3");
    EXPECT_TRUE(game.Object(Kind(8).lockOverlay).activeSelf());
    EXPECT_EQ(CountLabel(8).color(), original);
}

TEST_F(Treasures, PickupsShowOnePopUpPerKindOnlyWhileTheBarIsShown) {
    PickUp(2);
    PickUp(5, true);
    game.Frames(1);
    for (int number : {2, 5}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(*Kind(number).pickupFlag);
        bool shown = false;
        for (engine::Label* l :
             game.Object(Kind(number).countLabel).GetComponentsInChildren<engine::Label>(true))
            if (l->text() == "+2") shown = true;
        EXPECT_TRUE(shown);
    }

    // Hidden bar: the count follows, the signal waits for the bar.
    game.Object("treasureBar").SetActive(false);
    PickUp(3);
    game.Frames(1);
    EXPECT_EQ(game.Text(Kind(3).countLabel), "1");
    EXPECT_TRUE(*Kind(3).pickupFlag);
}

// The sell price of one gem is (base × factor) × skill bonus, with the factor widened from single
// precision; Quartz has no factor.
TEST_F(Treasures, SellingPaysTheKindsExactPriceAndSellAllEmptiesTheCount) {
    struct Case {
        int kind;
        const char* slot;
        double factor;  // 0: none
        int skillNode;
    };
    const Case cases[] = {
        {1, "quartz_textSlot", 0, 0},
        {2, "amethyst_textSlot", 1.0099999904632568, 0},
        {33, "radiantNovaStone_textSlot", 3.0999999046325684, 1},
        {27, "elysiumPrism_textSlot", 2.5, 1},
    };
    // The start-up's own sell price refresh (1.25 s) has run before the price is set by hand.
    game.Frames(2, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const double base = 137.3;
        const double buff = c.skillNode ? 5 : 1;
        UnlockChests::currentSellPrice = base;
        SkillTree::drops7Bought = c.skillNode;
        SkillTree::soldTreasureBuff = c.skillNode ? 5 : 1;
        const double one = c.factor == 0 ? base * buff : (base * c.factor) * buff;
        *Kind(c.kind).count = 8;
        *Kind(c.kind).firstFound = 1;
        UpdateGame::totalGoldHigher = 0;

        game.Click(c.slot);
        EXPECT_EQ(RareDropsCollected::treasureNumber, c.kind);
        EXPECT_TRUE(game.Object("sellBar").activeSelf());
        EXPECT_EQ(game.Text("sellText"),
                  "Sell for <color=yellow>" + TotalGoldAmount::FormatCoinsDoubleOneLetter(one) + " Gold");

        game.Click("sellOneBtn");
        EXPECT_EQ(UpdateGame::totalGoldHigher, one);
        EXPECT_EQ(*Kind(c.kind).count, 7);
        EXPECT_TRUE(Played("SellItem"));

        UpdateGame::totalGoldHigher = 0;
        game.Click("sellAllBtn");
        EXPECT_EQ(UpdateGame::totalGoldHigher, one * 7);
        EXPECT_EQ(*Kind(c.kind).count, 0);
        game.Frames(1);
        EXPECT_EQ(game.Text(Kind(c.kind).countLabel), "0");
        EXPECT_TRUE(game.Object("sellBar").activeSelf());

        // The phone opens the bar over a dark backdrop; its close button hides the bar, and the
        // next tap on the slot opens it again.
        game.Click("closeTreasureTooltip");
        EXPECT_FALSE(game.Object("sellBar").activeSelf());
        game.Click(c.slot);
        EXPECT_TRUE(game.Object("sellBar").activeSelf());
        game.Click("closeTreasureTooltip");
    }
}

TEST_F(Treasures, SellingAnEmptyKindPlaysErrorAndChangesNothing) {
    // Nothing opened yet: neither control does anything.
    RareDropsCollected::treasureNumber = 0;
    auto& inventory = game.Get<RareDropsCollected>("RareDropsCollected");
    inventory.SellTreasures();
    inventory.SellAllTreasures();
    EXPECT_TRUE(game.Sounds().empty());

    UnlockChests::currentSellPrice = 50;
    *Kind(4).firstFound = 1;
    game.Click("albite_textSlot");
    for (const char* control : {"sellOneBtn", "sellAllBtn"}) {
        SCOPED_TRACE(control);
        game.ClearSounds();
        game.Click(control);
        EXPECT_TRUE(Played("Error"));
        EXPECT_FALSE(Played("SellItem"));
        EXPECT_EQ(UpdateGame::totalGoldHigher, 0);
        EXPECT_EQ(*Kind(4).count, 0);
    }
}

TEST_F(Treasures, GemsWithoutAPriceAreNotSold) {
    // Before the sell price is first worked out it is 0; a damaged one may be below or not a number.
    auto& inventory = game.Get<RareDropsCollected>("RareDropsCollected");
    *Kind(4).firstFound = 1;
    game.Click("albite_textSlot");
    for (double price : {0.0, -50.0, std::nan("")}) {
        UnlockChests::currentSellPrice = price;
        *Kind(4).count = 3;
        for (auto sell : {&RareDropsCollected::SellTreasures, &RareDropsCollected::SellAllTreasures}) {
            game.ClearSounds();
            (inventory.*sell)();
            EXPECT_TRUE(Played("Error")) << price;
            EXPECT_FALSE(Played("SellItem")) << price;
            EXPECT_EQ(*Kind(4).count, 3) << price;
            EXPECT_EQ(UpdateGame::totalGoldHigher, 0) << price;
        }
    }
    UnlockChests::currentSellPrice = 50;
    inventory.SellAllTreasures();
    EXPECT_EQ(*Kind(4).count, 0);
    EXPECT_GT(UpdateGame::totalGoldHigher, 0);
}

}  // namespace

namespace {

TEST(TreasuresOnDesktop, AClickOutsideTheSellBarClosesItAndAClickOnItDoesNot) {
    testsupport::FieldSnapshot snapshot;
    testsupport::GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    UnlockChests::currentSellPrice = 50;  // as it is once first worked out
    *Kind(6).count = 3;
    *Kind(6).firstFound = 1;
    game.Click("itemsBar");
    game.Click("aquamarine_textSlot");
    ASSERT_TRUE(game.Object("sellBar").activeSelf());
    EXPECT_EQ(game.Object("sellBar").transform().position(),
              game.Object(Kind(6).lockOverlay).transform().position());

    game.Click("sellOneBtn");
    EXPECT_EQ(*Kind(6).count, 2);
    EXPECT_TRUE(game.Object("sellBar").activeSelf());

    // The pointer leaves the bar before the player clicks elsewhere.
    const auto corners = game.Object("ChestButton").rect().WorldCorners();
    engine::Input::FeedPointerMove((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    game.Frames(1);
    EXPECT_TRUE(game.Object("sellBar").activeSelf());
    // The screen dimmed behind the bar is only a look: the click reaches the chest under it too.
    const double health = HealthBar::chest1Health;
    game.Click("ChestButton");
    EXPECT_FALSE(game.Object("sellBar").activeSelf());
    EXPECT_LT(HealthBar::chest1Health, health);
}

}  // namespace

namespace {

TEST(TreasuresAtStartUp, TheOlderGemFileReplacesTheFirstKindsAtFourTenthsOfASecond) {
    testsupport::GameHarness game;
    testsupport::NrbfWriter older;
    older.Int("redRubyCount", 4).Int("redRubyFirst", 1).Int("quartzCount", 9).Int("quartzFirst", 1);
    const auto bytes = older.Bytes();
    ASSERT_TRUE(engine::Storage::WriteAtomic(engine::Storage::PathInDataFolder("/player.saveGemsCount"),
                                             std::span<const std::uint8_t>(bytes))
                    .ok);
    game.StartGame(0.3f);
    EXPECT_EQ(RareDropsCollected::RedGemCount, 0);
    game.RunFor(0.2f);
    EXPECT_EQ(RareDropsCollected::RedGemCount, 4);
    EXPECT_EQ(game.Text("redGemCountText"), "4");
    EXPECT_EQ(game.Text("QuartzCountText"), "9");
    EXPECT_FALSE(game.Object("quartzLocked").activeSelf());
    EXPECT_TRUE(game.Object("amethystLocked").activeSelf());
}

}  // namespace
