// The phone's gem tooltips: the close button each one takes when it opens lies wholly inside it,
// on the phone and on a fold phone, and is the only close control of the tooltip and its sell
// frame. The desktop's sell bar keeps its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"
#include "treasures/GemCatalogue.h"

namespace {

struct Box {
    float left, right, bottom, top;
};

Box WorldBox(const engine::Object& o) {
    const auto corners = o.rect().WorldCorners();
    Box box{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const auto& c : corners) {
        box.left = std::min(box.left, c.x), box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y), box.top = std::max(box.top, c.y);
    }
    return box;
}

TEST(PhoneGemTooltip, EachGemTooltipHoldsItsCloseButton) {
    for (bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "fold phone" : "phone");
        testsupport::FieldSnapshot snapshot;
        engine::Screen::SetResolution(1080, 1920, true);
        testsupport::GameHarness game;
        game.StartGame();
        auto* phone = game.scene().FindComponent<PlaceMobileButtons>(true);
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(phone->closeTreasureTooltip, nullptr);
        PlaceMobileButtons::isFoldPhone = fold;
        int opened = 0;
        for (size_t n = 0; n < phone->treasureTooltips.size(); ++n) {
            engine::Object* tooltip = phone->treasureTooltips[n];
            if (!tooltip) continue;
            SCOPED_TRACE(tooltip->name());
            phone->OpenTreasureTooltip(static_cast<int>(n));
            game.Frames(1);
            const Box frame = WorldBox(*tooltip), close = WorldBox(*phone->closeTreasureTooltip);
            EXPECT_GE(close.left, frame.left);
            EXPECT_LE(close.right, frame.right);
            EXPECT_GE(close.bottom, frame.bottom);
            EXPECT_LE(close.top, frame.top);
            // The sell frame under the tooltip shows the sell bar without the bar's own close
            // control: one close control, the tooltip's, closes both.
            EXPECT_TRUE(phone->sellTreasureFrame->activeInHierarchy());
            EXPECT_LT(WorldBox(game.Object("sellBar")).top, frame.bottom)
                << "the sell bar clear of the tooltip";
            EXPECT_FALSE(game.Object("sellTreasureCloseTopRight").activeInHierarchy());
            phone->CloseTreasureTooltip();
            ++opened;
        }
        EXPECT_EQ(opened, static_cast<int>(gems::kCatalogue.size()));
    }
}

TEST(PhoneGemTooltip, TheDesktopSellBarClosesWithItsOwnControl) {
    testsupport::FieldSnapshot snapshot;
    testsupport::GameHarness game(GameSceneOptions{true});
    game.StartGame();
    game.Click("quartz_textSlot");
    game.Frames(2);
    ASSERT_TRUE(game.Object("sellBar").activeInHierarchy());
    ASSERT_TRUE(game.Object("sellTreasureCloseTopRight").activeInHierarchy());
    game.Click("sellTreasureCloseTopRight");
    game.Frames(2);
    EXPECT_FALSE(game.Object("sellBar").activeInHierarchy());
}

}  // namespace
