// tests/cursors/CursorsDriver_test.cpp — the cursor panel played from a driver script: equip two
// cursors through their buttons, level one with gems, and reset all progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClickPower.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/SeededRun.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

std::vector<std::string> RunScript(const std::string& script, int& rc, std::string& errors,
                                   bool desktop = false) {
    // A run in the phone layout leaves the phone flag raised for the rest of the process.
    PlaceMobileButtons::isMobile = false;
    const testsupport::ScriptRun run = testsupport::PlaySeeded("cursors", script, desktop, 5);
    PlaceMobileButtons::isMobile = false;
    ClickPower::isCursorMax = false;
    rc = run.rc;
    errors = run.err;
    return Lines(run.out);
}

TEST(CursorsDriver, EquippingAndLevellingFromTheCards) {
    int rc = 0;
    std::string err;
    const auto lines = RunScript(
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "invoke unlockedCursor5/Cursor5\n"
        "invoke unlockedCursor7/Cursor7\n"
        "get ClickPower.cursor5RareDropsBonus\n"
        "get ClickPower.cursorEquippedGoldIncrease\n"
        "get ClickPower.activeDamageMultiplier\n"
        "get ClickPower.critDamage\n"
        "get ClickPower.cursor7Equipped\n"
        "text currentlyEquippedText\n"
        "text topCritDamage\n"
        "set RareDropsCollected.quartzCount 10\n"
        "set ClickPower.isCursorMax true\n"
        "draws int 2\n"
        "invoke Cursor2Upgrade\n"
        "get RareDropsCollected.quartzCount\n"
        "get ClickPower.cursor2Level\n"
        "get ClickPower.cursor2PassiveBuff\n"
        "get ClickPower.cursor2Change\n"
        "get ClickPower.cursorHoverChange[11]\n"
        "set ClickPower.cursor12Change false\n"
        "invoke resetButton\n"
        "get ClickPower.cursor12Change\n"
        "get ClickPower.cursor21Change\n"
        "quit\n",
        rc, err);
    ASSERT_EQ(rc, 0) << err;
    const std::vector<std::string> expected{"0", "0.05", "0.7", "4.8", "1",
                                            "Equipped = <color=green>STEEL STRIKE", "480% Crit damage ", "1",
                                            "4", "0.14", "true",
                                            // Cursor 12's card was served at start-up.
                                            "true", "true", "true"};
    EXPECT_EQ(lines, expected);
}

// The desktop pointer: the stat lines follow it over the buttons (their captions do not take it),
// a locked cover names its chest, and the chest takes the equipped cursor's picture.
TEST(CursorsDriver, ThePointerOverTheCardsAndTheChest) {
    int rc = 0;
    std::string err;
    const auto lines = RunScript(
        "wait 1\n"
        "click welcomeButton\n"
        "wait 0.5\n"
        "pointer-move Cursor1Upgrade\n"
        "frames 2\n"
        "get HoverSetStrings.cursor1ActiveText\n"
        "text cursor1ActivePercentText\n"
        "pointer-move cursorCard11/Cursor11\n"
        "frames 1\n"
        "active cursorNotUnlockeBar\n"
        "text chestNumberLocked\n"
        "get HoverSetStrings.cursor1ActiveText\n"
        "pointer-move ChestButton\n"
        "frames 1\n"
        "active cursorNotUnlockeBar\n"
        "pointer\n"
        "invoke unlockedCursor12/Cursor12\n"
        "pointer-move Cursor1\n"
        "frames 1\n"
        "pointer-move ChestButton\n"
        "frames 1\n"
        "pointer\n"
        "pointer-move Cursor2\n"
        "frames 1\n"
        "pointer\n"
        "quit\n",
        rc, err, true);
    ASSERT_EQ(rc, 0) << err;
    const std::vector<std::string> expected{"+5% Active damage <color=green>(+3%)<color=green>",
                                            "+5% Active damage <color=green>(+3%)<color=green>",
                                            "true",
                                            "NO.14",
                                            "+5% Active damage ",
                                            "false",
                                            "shown default 0 0 auto",
                                            "shown cursor12 0 0 auto",
                                            "shown default 0 0 auto"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
