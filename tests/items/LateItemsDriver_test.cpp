// tests/items/LateItemsDriver_test.cpp — the late items played from driver scripts on both
// layouts: a knife bought and used from the items bar, a treasure potion's countdown, and the
// barrel emptied through its frame; the padlocks of bought late items after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;
using testsupport::ScriptRun;

// Plays whole scripts against the game and compares the lines they print, in order, with a fixed
// list. The parameter picks the layout, which changes only the driver option and the control that
// opens the items bar; the expected output is the same on both. One test follows overlapping
// countdowns and the barrel within a single run, the other carries purchases from one run to the
// next through a shared folder. The exit code is asserted before the output, so a failed script
// reports its error text instead of a list mismatch.
class LateItemsDriver : public ::testing::TestWithParam<bool> {};

// The knife and the potion are started one after the other and run side by side. The 3.1 s wait
// passes the potion's 3 s while the knife is still counting, and the further 5 s bring the total
// to 8.1 s, past the knife's 8.
TEST_P(LateItemsDriver, AKnifeAndAPotionRunTheirCountdownsAndTheBarrelEmpties) {
    DriverOptions options;
    options.desktop = GetParam();
    const std::string openItems = GetParam() ? "click conumableBar\n" : "click itemsTransform\n";
    // The gold set here is exactly the knife's first price, so the purchase supplies the one knife
    // that is used later, while the potion is given by setting its count. The used-items count is
    // zeroed at the start, which makes the 2 read later the knife and the potion of this script.
    // Adjacent literals are joined before the plus signs apply, so the opening control lands
    // between the two halves of the script.
    const ScriptRun run = testsupport::PlayOnce("late-items",
                                                "set SaveAndLoad.firstClick 1\n"
                                                "set Stats.itemsUsed 0\n"
                                                "wait 0.8\n"
                                                "set UpdateGame.totalGoldHigher 2.5e46\n"
                                                "invoke lockedKnife\n"
                                                "set UpdateGame.treasurePotionCount 1\n"
                                                "set UpdateGame.treasurePotionTimer 3\n" +
                                                    openItems +
                                                    "click knifeIcon\n"
                                                    "text knifeCountDownText\n"
                                                    "interactable knifeIcon\n"
                                                    "get UpdateGame.KnifeActive\n"
                                                    "click potionIcon\n"
                                                    "text treasurePotionTimerrText\n"
                                                    "get UpdateGame.treasurePotionChance\n"
                                                    "wait 3.1\n"
                                                    "get UpdateGame.treasurePotionChance\n"
                                                    "active treasurePotionIcon\n"
                                                    "wait 5\n"
                                                    "get UpdateGame.KnifeActive\n"
                                                    "interactable knifeIcon\n"
                                                    "get Stats.itemsUsed\n"
                                                    "set UpdateGame.barrelOfGoldAmountDouble 1500\n"
                                                    "invoke barrelDrag\n"
                                                    "get ToolTipUpgrades.isBucketFrameOpen\n"
                                                    "invoke bucketCollect\n"
                                                    "get UpdateGame.barrelOfGoldAmountDouble\n"
                                                    "get Stats.barrelOfGoldTotal\n"
                                                    "invoke bucketClose\n"
                                                    "get ToolTipUpgrades.isBucketFrameOpen\n"
                                                    "active bucketHover\n"
                                                    "active bucketDark\n"
                                                    "quit\n",
                                                options);
    ASSERT_EQ(run.rc, 0) << run.err;
    // One entry for each text, get, active and interactable line, in script order; adding or
    // moving a read means changing the same place here. The potion's chance goes from 3 to 0
    // across the first wait. The barrel's 1500 ends up in the statistics while the barrel itself
    // reads 0, and the last three values show the frame closed.
    const std::vector<std::string> expected{
        "8",    "false", "true",  "For the next <color=green>3<color=white> seconds",
        "3",    "0",     "false", "false",
        "true", "2",     "true",  "0",
        "1500", "false", "false", "false"};
    EXPECT_EQ(Lines(run.out), expected);
}

// The padlocks on the two late items of the items bar come off with the first purchase and stay
// off for a returning player.
TEST_P(LateItemsDriver, BoughtLateItemsShowNoPadlockAfterARestart) {
    // Both runs use this folder, and the second finds the first one's save there, so the object
    // has to live until the end of the test.
    const testsupport::TempFolder temp("late-locks");
    ASSERT_FALSE(temp.path.empty());
    const std::filesystem::path& folder = temp.path;
    DriverOptions options;
    options.desktop = GetParam();
    const std::string openItems = GetParam() ? "click conumableBar\n" : "click itemsTransform\n";
    // Prints two lines, the potion's padlock and then the knife's. The first run uses it before
    // and after buying, which gives four lines.
    const std::string padlocks = "active itemBarTreasurEPotionLocked\nactive itemBarKnifeLocked\n";
    // 1e50 gold covers both first prices. The script quits right after the last read without
    // waiting, so the purchases have to be in the save by the time the run has ended.
    const ScriptRun first = testsupport::PlayScript(folder, "buy.txt",
                                                    "set SaveAndLoad.firstClick 1\n"
                                                    "wait 0.8\n" +
                                                        openItems + padlocks +
                                                        "set UpdateGame.totalGoldHigher 1e50\n"
                                                        "invoke lockedTreasurePotion\n"
                                                        "invoke lockedKnife\n" +
                                                        padlocks + "quit\n",
                                                    options);
    ASSERT_EQ(first.rc, 0) << first.err;
    EXPECT_EQ(Lines(first.out), (std::vector<std::string>{"true", "true", "false", "false"}));
    // The welcome-back pop-up lies over every screen until it is closed.
    const ScriptRun second = testsupport::PlayScript(
        folder, "again.txt", "wait 1\nclick offlineOkButton\n" + openItems + padlocks + "quit\n", options);
    ASSERT_EQ(second.rc, 0) << second.err;
    // This run buys nothing, and a new game shows both padlocks, as the first run's opening reads
    // prove. Two false values can therefore only come from the loaded save.
    EXPECT_EQ(Lines(second.out), (std::vector<std::string>{"false", "false"}));
}

// The names become part of the test names, so they must differ and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, LateItemsDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
