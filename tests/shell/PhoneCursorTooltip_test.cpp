// The phone's cursor tooltips over the cursor list: opened on a phone or a fold phone, with the
// list scrolled anywhere, a tooltip hides each card of the list whole (none shows cut in two
// along its edges) and holds its picture, level, stat lines and close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"

namespace {

using testsupport::ScreenBox;

// What of `box` lies within `view` (a box of no height when nothing does).
ScreenBox ClippedTo(ScreenBox box, const ScreenBox& view) {
    box.left = std::max(box.left, view.left), box.right = std::min(box.right, view.right);
    box.bottom = std::max(box.bottom, view.bottom), box.top = std::min(box.top, view.top);
    box.top = std::max(box.top, box.bottom);
    return box;
}

TEST(PhoneCursorTooltip, EachTooltipHidesTheCardsUnderItWholeWhereverTheListIsScrolled) {
    for (const char* model : {"Pixel", "SM-F916B"}) {
        SCOPED_TRACE(model);
        testsupport::FieldSnapshot snapshot;
        PlaceMobileButtons::isFoldPhone = false;
        engine::Screen::SetResolution(1080, 1920, true);
        engine::Screen::SetDeviceModel(model);
        testsupport::GameHarness game;
        game.StartGame();
        auto* phone = game.scene().FindComponent<PlaceMobileButtons>(true);
        ASSERT_NE(phone, nullptr);
        ASSERT_EQ(phone->cursorTooltips.size(), 21u);
        game.Click("cursorTransform");
        game.Frames(2);
        auto* list = game.Object("cursorsScroll").GetComponent<engine::ScrollRect>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->viewport(), nullptr);
        const ScreenBox view(*list->viewport());
        for (const float scrolled : {1.0f, 0.63f, 0.3f, 0.0f}) {
            list->SetVerticalNormalizedPosition(scrolled);
            game.Frames(1);
            for (int n = 0; n < 21; ++n) {
                SCOPED_TRACE("scrolled to " + std::to_string(scrolled) + ", cursor " + std::to_string(n + 1));
                phone->OpenCursorTooltips(n);
                game.Frames(1);
                const ScreenBox face(*phone->cursorTooltips[static_cast<size_t>(n)]);
                int cards = 0;
                for (int card = 1; card <= 21; ++card) {
                    const engine::Object& o = game.Object("cursorCard" + std::to_string(card));
                    if (!o.activeInHierarchy()) continue;
                    const ScreenBox shown = ClippedTo(ScreenBox(o), view);
                    if (shown.Height() <= 0) continue;
                    EXPECT_TRUE(shown.Inside(face) || !shown.Overlaps(face))
                        << o.name() << " is cut by the tooltip's edge";
                    ++cards;
                }
                EXPECT_GE(cards, 12);
                // The buy-mode row under the list and the tabs stay clear of it.
                for (const char* clear : {"x1Button", "maxButton", "cursorTransform", "miscTransform"})
                    EXPECT_FALSE(ScreenBox(game.Object(clear)).Overlaps(face)) << clear;
                // What the tooltip shows lies on its face, above the close button.
                const ScreenBox close(*phone->cursorCloseBtn);
                EXPECT_TRUE(close.Inside(face));
                const std::string number = std::to_string(n + 1);
                for (const engine::Object* child :
                     phone->cursorTooltips[static_cast<size_t>(n)]->children()) {
                    const ScreenBox box(*child);
                    EXPECT_TRUE(box.Inside(face)) << child->name();
                    EXPECT_GT(box.bottom, close.top) << child->name();
                }
                phone->CloseCursorToolTip();
            }
        }
        PlaceMobileButtons::isFoldPhone = false;
    }
}

}  // namespace
