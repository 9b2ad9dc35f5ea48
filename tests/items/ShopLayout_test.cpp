// tests/items/ShopLayout_test.cpp — the shop's rows as the player sees them on the phone and on the
// desktop: each gem price on a level-up button stands after a picture of the gem it is paid in, and
// each level line keeps clear of its row's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FreshLayout.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"

namespace {

using testsupport::GameHarness;
using testsupport::ScreenBox;

class ShopLayout : public ::testing::TestWithParam<bool> {};

TEST_P(ShopLayout, EveryGemPriceStandsAfterThePictureOfItsGem) {
    const bool desktop = GetParam();
    GameHarness game(testsupport::FreshLayout(desktop));
    game.StartGame();

    // Each price label and the number of the gem kind a level of its item takes.
    struct Case {
        const char* price;
        int gemKind;
    };
    const Case cases[] = {
        {"lockPickGemPriceText", 1},        {"hammerGemPriceText", 1},
        {"lootPotionGemPriceText", 2},      {"damagePotionGemPriceText", 3},
        {"XPPotionGemPriceText", 4},        {"goldenTouchGemPriceText", 6},
        {"miniChestGemPriceText", 7},       {"keyGamePriceText", 8},
        {"treasureBagGemPriceText", 9},     {"barrelGemPriceText", 10},
        {"scrollGemPriceText", 11},         {"mimicChestGemPriceText", 13},
        {"gauntletGemPriceText", 16},       {"elixirGemPriceText", 19},
        {"relicGemPriceText", 21},          {"relicGemPrice2Text", 20},
        {"treasurePotionGemPriceText", 26}, {"treasurePotionGemPriceText2", 27},
        {"knifeGemPriceText", 30},          {"knifeGemPriceText2", 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        const engine::Object& price = game.Object(c.price);
        const engine::Object& gem = game.Object(std::string(c.price) + "Gem");
        ASSERT_NE(price.parent(), nullptr);
        EXPECT_EQ(gem.parent(), price.parent());
        const auto* picture = gem.GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite(), "gem" + std::to_string(c.gemKind));
        // On the button, the gem first and its digits after it, clear of each other.
        const ScreenBox button(*price.parent());
        const ScreenBox digits(price);
        const ScreenBox gemBox(gem);
        EXPECT_TRUE(gemBox.Inside(button));
        EXPECT_TRUE(digits.Inside(button));
        EXPECT_LE(gemBox.right, digits.left);
    }
    // The two prices of one button stand side by side.
    for (const char* pair : {"relic", "treasurePotion", "knife"}) {
        SCOPED_TRACE(pair);
        const std::string p(pair);
        const ScreenBox first(game.Object(p == "relic" ? "relicGemPriceText" : p + "GemPriceText"));
        const ScreenBox secondGem(
            game.Object(p == "relic" ? "relicGemPrice2TextGem" : p + "GemPriceText2Gem"));
        EXPECT_LE(first.right, secondGem.left);
    }
}

// Each row's level line starts no nearer the row's left side than the buy button under it, so its
// letters do not run along the row's rim, and ends before the count beside it begins.
TEST_P(ShopLayout, EveryLevelLineKeepsClearOfItsRowsSide) {
    const bool desktop = GetParam();
    GameHarness game(testsupport::FreshLayout(desktop));
    game.StartGame();
    struct Case {
        const char* level;
        const char* owned;  // the count beside it, where the row has one
    };
    const Case cases[] = {
        {"lockPickLevelText", "lockPickOwnedHoverText"},
        {"hammerLevelText", "shopHammerCountText"},
        {"lootPotionLevelText", "shopLootPotionCountText"},
        {"damagePotionLevelText", "shopDamagePotionCountText"},
        {"XPPotionLevelText", "shopXPPotionCountText"},
        {"goldenTouchLevelText", "goldenTouchCount"},
        {"miniChestLevelText", nullptr},
        {"keyLevelText", "keyCountText"},
        {"treasureBagLevelText", "shopTreasureBagCountText"},
        {"scrollLevelText", "shopScrollCountText"},
        {"gauntletLevelText", "shopGauntletCountText"},
        {"elixirLevelText", "shopElixirCountText"},
        {"relicLevelText", "shopRelicCountText"},
        {"barrelLeveLText", nullptr},
        {"mimicChestLeveLText", nullptr},
        {"treasurePotionLeveLText", "treasurePotionOwnedText"},
        {"knifeLeveLText", "knifeOwnedText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const engine::Object& level = game.Object(c.level);
        ASSERT_NE(level.parent(), nullptr);
        const ScreenBox row(*level.parent());
        const ScreenBox line(level);
        // The row's leftmost control: its buy button.
        float buttonsLeft = row.right;
        for (const engine::Object* child : level.parent()->children())
            if (child->GetComponent<engine::Button>())
                buttonsLeft = std::min(buttonsLeft, ScreenBox(*child).left);
        ASSERT_LT(buttonsLeft, row.MiddleX());
        EXPECT_GE(line.left, buttonsLeft - 0.5f);
        EXPECT_GT(line.left - row.left, 0.01f * row.Width());
        EXPECT_TRUE(line.Inside(row));
        if (c.owned) {
            EXPECT_LE(line.right, ScreenBox(game.Object(c.owned)).left + 0.5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ShopLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
