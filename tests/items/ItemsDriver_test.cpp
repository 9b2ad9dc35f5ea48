// tests/items/ItemsDriver_test.cpp — the items bar played from driver scripts: counts set before
// a restart are back after it, and a use shows its buff, on both layouts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/HeadlessDriver.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

struct ScriptRun {
    int rc;
    std::string out, err;
};

ScriptRun Play(const std::filesystem::path& folder, const std::string& text, bool desktop) {
    const auto script = folder / "script.txt";
    std::ofstream(script) << text;
    DriverOptions options;
    options.scriptPath = script.string();
    options.dataDir = (folder / "data").string();
    options.desktop = desktop;
    std::ostringstream out, err;
    const int rc = RunHeadlessDriver(options, out, err);
    return {rc, out.str(), err.str()};
}

class ItemsDriver : public ::testing::TestWithParam<bool> {};

TEST_P(ItemsDriver, CountsComeBackAfterARestartAndAUseShowsItsBuff) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-items-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const ScriptRun first = Play(folder,
                                 "set SaveAndLoad.firstClick 1\n"
                                 "wait 0.8\n"
                                 "set UseConsumable.KeysCount 3\n"
                                 "set UseConsumable.damagePotioncount 2\n"
                                 "wait 2.5\n"
                                 "quit\n",
                                 GetParam());
    ASSERT_EQ(first.rc, 0) << first.err;
    const std::string openItems = GetParam() ? "click conumableBar\n" : "click itemsTransform\n";
    const ScriptRun second = Play(folder,
                                  "wait 0.8\n" + openItems +
                                      "get UseConsumable.KeysCount\n"
                                      "get UseConsumable.damagePotioncount\n"
                                      "text keysAmountText\n"
                                      "click damagePotionIcon\n"
                                      "text damagePotionBuffText\n"
                                      "frames 1\n"
                                      "text UseConsumable.damagePotionCountText\n"
                                      "get UseConsumable.XPPotionCritChance\n"
                                      "quit\n",
                                  GetParam());
    std::filesystem::remove_all(folder);
    ASSERT_EQ(second.rc, 0) << second.err;
    const std::vector<std::string> expected{"3", "2", "3", "<color=green>+70% DAMAGE", "1", "2"};
    EXPECT_EQ(Lines(second.out), expected);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ItemsDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
