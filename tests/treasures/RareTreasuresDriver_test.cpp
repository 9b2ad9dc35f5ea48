// tests/treasures/RareTreasuresDriver_test.cpp — rare treasures played from driver scripts, as from
// outside: buy the first missing one, hand a find to the collection, then start again from the
// save and see both come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// Plays one script to its end in the given folder and returns what it printed, split into lines.
// Calls that share a folder share the save, which is how the test stages a restart.
std::vector<std::string> RunScript(const std::filesystem::path& folder, const std::string& text,
                                   bool desktop) {
    DriverOptions options;
    options.desktop = desktop;
    // The same seed in both runs keeps their random draws repeatable.
    options.seed = 5;
    const testsupport::ScriptRun run = testsupport::PlayScript(folder, "play.txt", text, options);
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed run is
    // reported here and its output is still compared by the caller.
    EXPECT_EQ(run.rc, 0) << run.err;
    return Lines(run.out);
}

// The parameter is the desktop flag; both runs of a test get the same one.
class RareTreasuresDriver : public ::testing::TestWithParam<bool> {};

// Both runs live in one test process, so static fields would carry over. The reset between them
// makes the save the only source of the restored values.
TEST_P(RareTreasuresDriver, ABoughtSkullAndAFoundCoinSurviveARestart) {
    const testsupport::TempFolder temp("rare");
    ASSERT_FALSE(temp.path.empty());
    const std::filesystem::path& folder = temp.path;
    // The purchase takes effect at once, while the coin is only marked as pending and needs the
    // one frame that follows to be granted.
    const auto first = RunScript(folder,
                                 "set SaveAndLoad.firstClick 1\n"
                                 "wait 1.2\n"
                                 "set PlayerLevel.skillPoints 200\n"
                                 "invoke RareTreasureButton\n"
                                 "get PlayerLevel.skillPoints\n"
                                 "get RareTreasures.skullFound\n"
                                 "color skullIcon\n"
                                 "text skullText\n"
                                 "get RareTreasures.skullPassiveDamage\n"
                                 "set RareTreasures.got100X true\n"
                                 "set treasuresClick.clickedARareTreasure true\n"
                                 "frames 1\n"
                                 "get RareTreasures.coin100XFound\n"
                                 "get RareTreasures.got100X\n"
                                 "wait 8\n"
                                 "quit\n",
                                 GetParam());
    // In script order: 200 points less the price of 200 leave 0, the skull is found, its icon is
    // white, then its name and bonus. The last two show the coin granted and its pending flag
    // cleared.
    const std::vector<std::string> bought{"0", "1", "1 1 1 1", "PIRATE SKULL", "0.03", "1", "false"};
    EXPECT_EQ(first, bought);

    // A new process starts from the new-game values.
    engine::Fields::ResetAll();
    // The bonus values come back a frame after 0.38 s; the names and flags with them.
    const auto second = RunScript(folder,
                                  "wait 0.3\n"
                                  "get RareTreasures.skullFound\n"
                                  "get RareTreasures.skullPassiveDamage\n"
                                  "wait 0.2\n"
                                  "get RareTreasures.skullPassiveDamage\n"
                                  "text skullText\n"
                                  "text coin100XText\n"
                                  "text swordText\n"
                                  "quit\n",
                                  GetParam());
    // At 0.3 s the skull's flag is back but its bonus is still 0; at 0.5 s, past the 0.38 s step,
    // it is 0.03. The sword was never found, so its name stays hidden.
    const std::vector<std::string> restored{"1", "0", "0.03", "PIRATE SKULL", "100X GOLD COIN", "?????"};
    EXPECT_EQ(second, restored);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, RareTreasuresDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
