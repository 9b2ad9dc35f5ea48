// tests/treasures/GemBarLayout_test.cpp — the gems tab as the player sees it on the phone and on
// the desktop: its title shows whole in the list's view, and no gem's count lies on its gem.
#include <gtest/gtest.h>

#include <string>

#include "engine/Object.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FreshLayout.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"
#include "treasures/GemCatalogue.h"

namespace {

using testsupport::GameHarness;
using testsupport::ScreenBox;

class GemBarLayout : public ::testing::TestWithParam<bool> {};

TEST_P(GemBarLayout, TheTitleShowsWholeAndNoCountLiesOnItsGem) {
    const bool desktop = GetParam();
    GameHarness game(testsupport::FreshLayout(desktop));
    game.StartGame();
    if (!desktop) game.Click("treasureTransform");

    // The list scrolls inside its panel, which cuts off whatever stands past its edge.
    const ScreenBox view(game.Object(desktop ? "rareDropsBar" : "treasuresFrame"));
    const ScreenBox title(game.Object("treasureBar_text"));
    EXPECT_TRUE(title.Inside(view));

    for (const GemKind& gem : gems::kCatalogue) {
        SCOPED_TRACE(gem.nameLabel);
        const std::string slot = std::string("treasureBar/") + gem.nameLabel + "Slot/";
        const ScreenBox count(game.Object(slot + gem.countLabel));
        const ScreenBox icon(game.Object(slot + gem.nameLabel + "Icon"));
        // The count's box, not only today's text: the longest count the game keeps stays clear.
        EXPECT_FALSE(count.Overlaps(icon));
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, GemBarLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
