// tests/items/ItemsBarLayout_test.cpp — the items bar as the player sees it on the phone and on
// the desktop: every usable item has its icon, all of one size, laid out as a grid without an
// empty place, inside the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FreshLayout.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"

namespace {

using testsupport::GameHarness;
using testsupport::ScreenBox;

// The use controls of the fourteen items a player can use from the bar.
const char* const kItemIcons[] = {"lockPickIcon",    "hammerIcon",   "keyIcon",          "goldenTouchIcon",
                                  "treasureBagIcon", "xpPotionIcon", "damagePotionIcon", "lootPotionIcon",
                                  "elixirIcon",      "scrollIcon",   "gauntletIcon",     "relicIcon",
                                  "knifeIcon",       "potionIcon"};

class ItemsBarLayout : public ::testing::TestWithParam<bool> {};

TEST_P(ItemsBarLayout, EveryItemHasAnIconOfOneSizeInAGridWithoutAGap) {
    const bool desktop = GetParam();
    GameHarness game(testsupport::FreshLayout(desktop));
    game.StartGame();
    game.Click(desktop ? "conumableBar" : "itemsTransform");
    const ScreenBox bar(game.Object(desktop ? "consumablesBar" : "itemsFrame"));

    std::vector<ScreenBox> icons;
    for (const char* name : kItemIcons) {
        SCOPED_TRACE(name);
        const engine::Object& icon = game.Object(std::string("itemsGrid/") + name);
        EXPECT_TRUE(icon.activeInHierarchy());
        icons.emplace_back(icon);
        const ScreenBox& box = icons.back();
        EXPECT_GE(box.left, bar.left);
        EXPECT_LE(box.right, bar.right);
        EXPECT_GE(box.bottom, bar.bottom);
        EXPECT_LE(box.top, bar.top);
    }
    // One size: an icon drawn smaller reads as a lesser or a different kind of thing.
    for (std::size_t i = 1; i < icons.size(); ++i) {
        SCOPED_TRACE(kItemIcons[i]);
        EXPECT_NEAR(icons[i].Width(), icons[0].Width(), 0.5f);
        EXPECT_NEAR(icons[i].Height(), icons[0].Height(), 0.5f);
    }

    // Rows by height, top first; within a row the icons stand one column apart. Every row but the
    // last is full, so an empty place can only be at the grid's end.
    std::map<int, std::vector<float>, std::greater<>> rows;
    for (const ScreenBox& box : icons)
        rows[static_cast<int>(std::lround(box.MiddleY()))].push_back(box.MiddleX());
    ASSERT_GE(rows.size(), 2u);
    const std::size_t columns = rows.begin()->second.size();
    std::vector<float> first = rows.begin()->second;
    std::sort(first.begin(), first.end());
    ASSERT_GE(first.size(), 2u);
    const float pitch = first[1] - first[0];
    int row = 0;
    for (auto& [y, xs] : rows) {
        SCOPED_TRACE("row " + std::to_string(row) + " at " + std::to_string(y));
        const bool last = ++row == static_cast<int>(rows.size());
        if (last) {
            EXPECT_LE(xs.size(), columns);
        } else {
            EXPECT_EQ(xs.size(), columns);
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], pitch, 1.0f);
    }
}

// On the desktop the pointer on an item's icon shows the item's frame right of the items bar, on
// the screen and clear of the bar, with the use hint the icon writes into it; leaving the icon
// hides it again. Every item the bar holds has one, the two late items too.
TEST(DesktopItemFrames, ThePointerOnAnItemsIconShowsItsFrameWithItsUseHint) {
    struct Row {
        const char* icon;
        const char* frame;
        const char* hintLine;
        const char* hint;
    };
    const Row rows[] = {
        {"lockPickIcon", "lockPickEntryInfo", "lockPickHoverPrice", "Click to use a LOCKPICK on a chest"},
        {"relicIcon", "relicLockedInfo", "relicHoverPriceText", "Click to use an ANCIENT RELIC"},
        {"potionIcon", "treasurePotionLockedInfo", "treasurePotionHoverPriceText",
         "Click to use a TREASURE POTION"},
        {"knifeIcon", "enchantedHammerLockedInfo", "knifeHoverPriceText",
         "Click to use the ENCHANTED HAMMER"},
    };
    PlaceMobileButtons::isMobile = false;
    PlaceMobileButtons::isFoldPhone = false;
    GameHarness game(GameSceneOptions{true});
    game.StartGame();
    game.Click("conumableBar");
    const ScreenBox screen(game.Object("Canvas"));
    const ScreenBox bar(game.Object("consumablesBar"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.icon);
        const ScreenBox icon(game.Object(std::string("itemsGrid/") + row.icon));
        engine::Input::FeedPointerMove(icon.MiddleX(), icon.MiddleY());
        game.Frames(3);
        const engine::Object& frame = game.Object(row.frame);
        ASSERT_TRUE(frame.activeInHierarchy());
        const ScreenBox shown(frame);
        EXPECT_TRUE(shown.Inside(screen));
        EXPECT_FALSE(shown.Overlaps(bar));
        const auto* hint = game.Object(row.hintLine).GetComponent<engine::Label>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(), row.hint);
        engine::Input::FeedPointerMove(screen.right - 2, screen.bottom + 2);
        game.Frames(3);
        EXPECT_FALSE(frame.activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ItemsBarLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
