// tests/chests/ChestsDriver_test.cpp — the chest purchase played from a driver script, as from
// outside: step onto the locked chest, buy it, and read what the view shows.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;
using testsupport::ScriptRun;

// Plays `text` once, from a fresh data folder, with the draws every chest test expects.
ScriptRun PlaySeeded(const std::string& text) {
    DriverOptions options;
    options.seed = 5;
    return testsupport::PlayOnce("chests", text, options);
}

TEST(ChestsDriver, AScriptBuysTheSecondChestAndTheViewFollows) {
    // A returning player: no welcome screen covers the arrows.
    const ScriptRun run = PlaySeeded(
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "click Canvas/chestArrowsHolder/chestArros/arrowNextChest1\n"
        "wait 0.4\n"
        "active Canvas/lockedChest\n"
        "text chestPriceText\n"
        "set UpdateGame.totalGoldHigher 500\n"
        "click Canvas/lockedChest/purchaseChest\n"
        "get UnlockChests.timesPurchasedChests\n"
        "get UpdateGame.totalGoldHigher\n"
        "text chestName\n"
        "active Canvas/lockedChest\n"
        "active Canvas/chestArrowsHolder/chestArros/arrowNextChest2\n"
        "wait 0.5\n"
        "text chest1HealtchText\n"
        "quit\n");
    ASSERT_EQ(run.rc, 0) << run.err;
    const std::vector<std::string> expected{"true",  "220",  "1",  "280", "Timberwood Chest Unlocked",
                                            "false", "true", "125"};
    EXPECT_EQ(Lines(run.out), expected);
}

TEST(ChestsDriver, ThePhoneTooltipClosesAndTheChestTakesClicksAgain) {
    const ScriptRun run = PlaySeeded(
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "click chestInfoArea\n"
        "active chestHoverBar\n"
        "click closeChestHoverBTN\n"
        "active chestHoverBar\n"
        "active Canvas/dark\n"
        "click ChestButton\n"
        "get HealthBar.chest1Health\n");
    ASSERT_EQ(run.rc, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], "true");
    EXPECT_EQ(lines[1], "false");
    EXPECT_EQ(lines[2], "false");
    EXPECT_LT(std::stod(lines[3]), 20.0);  // the click reached the chest
}

// On the desktop the chest's numbers show while the pointer rests on its name, over a shade that
// dims the screen behind them: the shade lets the pointer through, so the panel stays up under
// it, and both go once the pointer leaves the name.
TEST(ChestsDriver, TheDesktopPanelStaysUnderThePointerOverItsShadeAndGoesWithIt) {
    DriverOptions options;
    options.desktop = true;
    const ScriptRun run = testsupport::PlayOnce("chests",
                                                "set SaveAndLoad.firstClick 1\n"
                                                "wait 0.8\n"
                                                "active chestHoverBackdrop\n"
                                                "pointer-move chestInfoArea\n"
                                                "frames 30\n"
                                                "active chestHoverBar\n"
                                                "active chestHoverBackdrop\n"
                                                // frame after frame, not on and off
                                                "frames 1\n"
                                                "active chestHoverBar\n"
                                                "frames 1\n"
                                                "active chestHoverBar\n"
                                                "pointer-move ChestButton\n"
                                                "frames 5\n"
                                                "active chestHoverBar\n"
                                                "active chestHoverBackdrop\n",
                                                options);
    ASSERT_EQ(run.rc, 0) << run.err;
    const std::vector<std::string> expected{"false", "true", "true", "true", "true", "false", "false"};
    EXPECT_EQ(Lines(run.out), expected);
}

TEST(ChestsDriver, TheResetControlPutsTheChestViewBackAsANewGameHasIt) {
    std::ostringstream script;
    {
        script << "set SaveAndLoad.firstClick 1\nwait 0.8\n";
        // Ten chests bought, one after the other, ending on chest 11.
        for (int n = 1; n <= 10; ++n)
            script << "click Canvas/chestArrowsHolder/chestArros/arrowNextChest" << n
                   << "\nwait 0.4\nset UpdateGame.totalGoldHigher 1e30\nclick "
                      "Canvas/lockedChest/purchaseChest\nwait 0.4\n";
        script << "get UnlockChests.timesPurchasedChests\n"
                  "invoke resetButton\n"
                  "wait 2\n"
                  "get SelectChests.chest1Active\n"
                  "get SelectChests.chest11Active\n"
                  "active Canvas/lockedChest\n"
                  "active Canvas/chestArrowsHolder/chestArros/arrowNextChest1\n"
                  "active Canvas/chestArrowsHolder/chestArros/arrowNextChest11\n"
                  "active Canvas/chestArrowsHolder/chestArros/arrowBackChest2\n"
                  // The next purchase is chest 2's, at chest 2's price.
                  "click Canvas/chestArrowsHolder/chestArros/arrowNextChest1\n"
                  "wait 0.4\n"
                  "text chestPriceText\n"
                  "set UpdateGame.totalGoldHigher 500\n"
                  "click Canvas/lockedChest/purchaseChest\n"
                  "get UpdateGame.totalGoldHigher\n"
                  "get UnlockChests.boughtChest2\n";
    }
    const ScriptRun run = PlaySeeded(script.str());
    ASSERT_EQ(run.rc, 0) << run.err;
    const std::vector<std::string> expected{"10",    "true",  "false", "false", "true",
                                            "false", "false", "220",   "280",   "1"};
    EXPECT_EQ(Lines(run.out), expected);
}

}  // namespace
