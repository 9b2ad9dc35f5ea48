// tests/scene/GameDriver_test.cpp — the game itself run from a script, as from outside: the
// player clicks the chest on the phone and the desktop layouts, and the health label follows.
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

class GameDriver : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-driver-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_P(GameDriver, ClickingTheChestTakesItsHealth) {
    const auto script = folder / "click.txt";
    std::ofstream(script) << "frames 5\n"
                             "text chest1HealtchText\n"
                             "get HealthBar.chest1Health\n"
                             "click Canvas/ChestButton\n"
                             "text chest1HealtchText\n"
                             "get HealthBar.chest1Health\n"
                             "sounds\n"
                             "quit\n";
    DriverOptions options;
    options.scriptPath = script.string();
    options.dataDir = (folder / "data").string();
    options.desktop = GetParam();
    options.seed = 11;
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    auto lines = Lines(out.str());
    ASSERT_GE(lines.size(), 6u) << out.str();
    EXPECT_EQ(lines[0], "20");  // a new game's first chest
    EXPECT_EQ(lines[1], "20");
    EXPECT_EQ(lines[2], lines[3]);  // the label shows the health left
    EXPECT_LT(std::stod(lines[3]), 20.0);
    // The background music starts with the game, then the chest's click.
    EXPECT_EQ(lines[4].rfind("music", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("ChestClick", 0), 0u) << lines[5];
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, GameDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

TEST_F(GameDriver, ReportsTheDeviceModelGiven) {
    const auto script = folder / "fold.txt";
    std::ofstream(script) << "frames 2\nget PlaceMobileButtons.isFoldPhone\n";
    DriverOptions options;
    options.scriptPath = script.string();
    options.dataDir = (folder / "data").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "false\n");
    options.deviceModel = "SM-F916U";
    out.str("");
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "true\n");
}

TEST_F(GameDriver, AFolderIsNoScript) {
    DriverOptions options;
    options.scriptPath = folder.string();
    options.dataDir = (folder / "data").string();
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessDriver(options, out, err), 2);
    EXPECT_EQ(err.str(), "the script \"" + folder.string() + "\" is a folder, not a command file\n");
}

TEST(GameDriverStart, AScriptThatCannotBeReadIsAClearError) {
    DriverOptions options;
    options.scriptPath = "/nonexistent/script.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessDriver(options, out, err), 2);
    EXPECT_EQ(err.str(), "cannot read the script \"/nonexistent/script.txt\"\n");
}

}  // namespace
