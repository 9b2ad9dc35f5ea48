// tests/records/RecordsDriver_test.cpp — the lifetime record played from a script on the phone and
// the desktop layouts: the statistics panel opens from its control, an achievement is earned and
// both survive a restart.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/DriverScript.h"
#include "tests/support/Harness.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// Plays two scripts one after the other in a shared temporary folder, once for each layout, and
// compares the lines each run prints. The first run changes values and lets time pass before
// quitting; the second starts from the same folder, so what it prints shows what was kept. The
// folder is made anew for each test and removed after it.
class RecordsDriver : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        folder = testsupport::MakeTempFolder("records");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Run(const std::string& name, const std::string& text) {
        // Both runs happen in one process, so state is reset first; otherwise the second run could
        // pass on values left in memory instead of on the saved ones.
        testsupport::Harness::ResetEngineState();
        DriverOptions options;
        options.desktop = GetParam();
        options.seed = 5;
        const auto run = testsupport::PlayScript(folder, name, text, options);
        EXPECT_EQ(run.rc, 0) << run.err;
        return Lines(run.out);
    }

    std::filesystem::path folder;
};

TEST_P(RecordsDriver, TheStatisticsOpenAndAnAchievementIsKeptOverARestart) {
    // The gold total is tried on both sides of the achievement's limit: 1e21 leaves the flag at 0,
    // while 1.0000000200408773e21, the float nearest to 1e21, sets it to 1. The wait before
    // quitting gives the game time to save.
    const auto first = Run("first.txt",
                           "set SaveAndLoad.firstClick 1\n"
                           "wait 0.7\n"
                           "click ChestButton\n"
                           "set SkillTree.skillTreeCritChance 5\n"
                           "invoke OpenStatsAndAch\n"
                           "active-self statsAndAchBar\n"
                           "frames 1\n"
                           "text critChance_text\n"
                           "text chestClicks_text\n"
                           "set UpdateGame.totalGoldHigher 1e21\n"
                           "frames 1\n"
                           "get Achievements.achSaves[11]\n"
                           "set UpdateGame.totalGoldHigher 1.0000000200408773e21\n"
                           "frames 1\n"
                           "get Achievements.achSaves[11]\n"
                           "active-self goldAmountAch8\n"
                           "invoke OpenStatsAndAch\n"
                           "active-self statsAndAchBar\n"
                           "wait 2.1\n"
                           "quit\n");
    EXPECT_EQ(first, (std::vector<std::string>{"true", "Crit chance: <color=green>5.00%",
                                               "Chest clicks: <color=green>1", "0", "1", "true", "false"}));

    // The marker is read twice because it comes back with a delay: still hidden at 0.4 seconds,
    // shown at 0.6.
    const auto second = Run("second.txt",
                            "wait 0.4\n"
                            "active-self goldAmountAch8\n"
                            "wait 0.2\n"
                            "active-self goldAmountAch8\n"
                            "get Achievements.achSaves[11]\n"
                            "get Stats.chestClicks\n"
                            "quit\n");
    EXPECT_EQ(second, (std::vector<std::string>{"false", "true", "1", "1"}));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, RecordsDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
