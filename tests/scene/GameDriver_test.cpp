// tests/scene/GameDriver_test.cpp — the game itself run from a script, as from outside: the
// player clicks the chest on the phone and the desktop layouts, and the health label follows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Screen.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// Runs whole games in-process from small command scripts and checks the exit code and the text
// written to the out and err streams. A test writes its script into a temporary folder made for
// it, points DriverOptions at the script and at a data folder beneath it, and calls
// RunHeadlessDriver, which returns once the run is over. The bool parameter picks the desktop
// layout and is read by the parameterised chest test alone; the TEST_F cases share the fixture for
// its folder and must not call GetParam. The screen is static state that outlives a run, so it is
// reset after a test.
class GameDriver : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters in place, so the pattern must
        // be a writable string, and it holds the real path afterwards. If the call fails, the
        // assertion leaves SetUp before folder is set and the test body does not run.
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-driver-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        engine::Screen::Reset();  // the screen a run left
    }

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
    // A drop below 20 is enough: the test does not fix how much one click takes.
    EXPECT_LT(std::stod(lines[3]), 20.0);
    // The background music starts with the game, then the chest's click.
    EXPECT_EQ(lines[4].rfind("music", 0), 0u) << lines[4];
    // rfind with start position 0 can match only at the beginning, so this is a "starts with" test
    // that leaves the rest of the sound's line free.
    EXPECT_EQ(lines[5].rfind("ChestClick", 0), 0u) << lines[5];
}

// False gives the test named Phone and true the one named Desktop; the TEST_F cases of this
// fixture are not repeated by it.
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
    // The second run changes nothing but the model, so the field's turn from false to true comes
    // from it. The output stream is emptied first, or it would still hold the first run's line.
    options.deviceModel = "SM-F916U";
    out.str("");
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "true\n");
}

// The screen a run draws on: the size given, or the one the window opens for the layout. (The
// desktop's settings set their own window size at start-up, as in the window.)
TEST_F(GameDriver, OpensTheScreenSizeGiven) {
    const auto script = folder / "shot.txt";
    std::ofstream(script) << "frames 2\nscreenshot shot.png\n";
    struct Case {
        bool desktop;
        int width, height;
        int drawnWidth, drawnHeight;
        bool fullScreen;
    };
    // The first two cases leave both sides at 0 and get the layout's own size: 1080x1920 for the
    // phone, 1280x720 for the desktop. The others ask for a phone size and must get exactly that.
    for (const Case& c : {Case{false, 0, 0, 1080, 1920, true}, Case{true, 0, 0, 1280, 720, false},
                          Case{false, 1768, 2208, 1768, 2208, true}, Case{false, 540, 960, 540, 960, true}}) {
        DriverOptions options;
        options.scriptPath = script.string();
        options.dataDir = (folder / "data").string();
        options.desktop = c.desktop;
        options.width = c.width;
        options.height = c.height;
        // These start at values that no case expects, so a screenshot callback that is never
        // called fails the checks.
        int drawnWidth = 0, drawnHeight = 0;
        bool fullScreen = !c.fullScreen;
        // No picture is made: the callback samples the screen while the game is still running. The
        // empty string it returns lets the run go on to end with code 0.
        options.screenshot = [&](const engine::Scene&, const std::string&) {
            drawnWidth = engine::Screen::width();
            drawnHeight = engine::Screen::height();
            fullScreen = engine::Screen::fullScreen();
            return std::string();
        };
        std::ostringstream out, err;
        ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
        const std::string asked = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(drawnWidth, c.drawnWidth) << asked;
        EXPECT_EQ(drawnHeight, c.drawnHeight) << asked;
        EXPECT_EQ(fullScreen, c.fullScreen) << asked;
    }
}

// A size with a side missing, below a pixel or beyond the largest screen starts no game.
TEST_F(GameDriver, RefusesAScreenSizeThatIsNoSize) {
    const auto script = folder / "frames.txt";
    // The get line would print if the script ran, so an empty output shows that the refusal came
    // first.
    std::ofstream(script) << "frames 2\nget PlaceMobileButtons.isMobile\n";
    // Each pair has one bad side and one good one, so neither side can go unchecked. 16385 is one
    // above the limit of 16384. 0x0 is not listed, as it stands for the layout's own size.
    const std::pair<int, int> bad[] = {{0, 2208},  {1768, 0},     {-1768, 2208},
                                       {1768, -1}, {16385, 2208}, {1768, 16385}};
    for (const auto& [width, height] : bad) {
        DriverOptions options;
        options.scriptPath = script.string();
        options.dataDir = (folder / "data").string();
        options.width = width;
        options.height = height;
        std::ostringstream out, err;
        EXPECT_EQ(RunHeadlessDriver(options, out, err), 2);
        EXPECT_EQ(err.str(), "the screen size " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is refused: each side is 1 to 16384 pixels\n");
        EXPECT_EQ(out.str(), "") << "the script ran";
    }
}

TEST_F(GameDriver, AFolderIsNoScript) {
    // SetUp has made this folder, so the path exists and the refusal must come from its kind, not
    // from its absence.
    DriverOptions options;
    options.scriptPath = folder.string();
    options.dataDir = (folder / "data").string();
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessDriver(options, out, err), 2);
    EXPECT_EQ(err.str(), "the script \"" + folder.string() + "\" is a folder, not a command file\n");
}

// This needs no temporary folder, and GoogleTest does not allow TEST and TEST_F under one suite
// name, hence the separate suite.
TEST(GameDriverStart, AScriptThatCannotBeReadIsAClearError) {
    DriverOptions options;
    options.scriptPath = "/nonexistent/script.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadlessDriver(options, out, err), 2);
    EXPECT_EQ(err.str(), "cannot read the script \"/nonexistent/script.txt\"\n");
}

}  // namespace
