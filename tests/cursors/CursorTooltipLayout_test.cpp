// tests/cursors/CursorTooltipLayout_test.cpp — what a cursor's stat lines show beside its card, on
// the phone (the tap tooltip) and on the desktop (the frame under the pointer): the stats the
// cursor has, one under the other from the first line, and nothing for the stats it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cursors/CursorCardLabels.h"
#include "cursors/CursorCatalogue.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/FreshLayout.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenBox.h"

namespace {

using testsupport::GameHarness;
using testsupport::ScreenBox;

class CursorTooltipLayout : public ::testing::TestWithParam<bool> {};

TEST_P(CursorTooltipLayout, TheStatsACursorHasFillItsFirstLinesAndTheOthersShowNothing) {
    const bool desktop = GetParam();
    GameHarness game(testsupport::FreshLayout(desktop));
    game.StartGame();

    for (int number = 1; number <= 21; ++number) {
        const std::string n = std::to_string(number);
        SCOPED_TRACE("cursor " + n);
        const CursorDefinition& cursor = cursors::Cursor(number);
        const CursorCardLabels& labels = cursors::kCardLabels[static_cast<size_t>(number - 1)];
        const ScreenBox frame(game.Object(desktop ? "cursorStatsHover" + n : "cursorTooltip" + n));
        std::vector<ScreenBox> carried;
        float highestLacking = -1e9f;
        for (int s = 0; s < kCursorStatCount; ++s) {
            SCOPED_TRACE(labels.stats[static_cast<size_t>(s)]);
            const ScreenBox line(game.Object(labels.stats[static_cast<size_t>(s)]));
            if (cursor.value[static_cast<size_t>(s)]) {
                EXPECT_TRUE(line.Inside(frame));
                carried.push_back(line);
            } else {
                // A line no stat fills stays empty: no dash or placeholder shows in its place.
                EXPECT_EQ(game.Text(labels.stats[static_cast<size_t>(s)]), "");
                highestLacking = std::max(highestLacking, line.MiddleY());
            }
        }
        ASSERT_FALSE(carried.empty());
        // In stat order, one line apart, and above every empty line: no gap before a stat.
        for (size_t i = 1; i < carried.size(); ++i) {
            EXPECT_NEAR(carried[i - 1].MiddleY() - carried[i].MiddleY(), carried[0].Height(), 0.5f);
        }
        EXPECT_LT(highestLacking, carried.back().MiddleY());
        // The desktop's frame ends under the last stat: no room for an empty line is left in it.
        if (desktop) {
            EXPECT_LT(carried.back().bottom - frame.bottom, carried[0].Height());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, CursorTooltipLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
