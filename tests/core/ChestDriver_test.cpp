// tests/core/ChestDriver_test.cpp — the whole game without a window, from a script: clicking the
// chest and reading its health and the gold balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "scene/HeadlessDriver.h"
#include "tests/support/Harness.h"

namespace {

TEST(ChestDriver, ClicksTheChestAndReadsTheHealthAndGoldLabels) {
    testsupport::Harness::ResetEngineState();
    const auto folder =
        std::filesystem::temp_directory_path() / ("brindlemoor-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto script = folder / "chest.txt";
    // A returning player: no welcome screen covers the chest.
    std::ofstream(script) << "set SaveAndLoad.firstClick 1\n"
                             "wait 0.7\n"
                             "text chest1HealtchText\n"
                             "click ChestButton\n"
                             "click ChestButton\n"
                             "text chest1HealtchText\n"
                             "get Stats.chestClicks\n"
                             "set UpdateGame.totalGoldHigher 12500000\n"
                             "frames 1\n"
                             "text goldAmountText\n"
                             "quit\n";
    DriverOptions options;
    options.scriptPath = script.string();
    options.dataDir = (folder / "data").string();
    options.frameTime = 0.02f;
    options.seed = 7;
    std::ostringstream out, err;
    const int code = RunHeadlessDriver(options, out, err);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(out.str(), "20\n18\n2\n12.5 Million\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
