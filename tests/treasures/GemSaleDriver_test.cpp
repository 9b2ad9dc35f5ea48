// tests/treasures/GemSaleDriver_test.cpp — selling gems played from a driver script: before the
// sell price is first worked out a sale is refused; once it is, the gems sell at that price.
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

TEST(GemSaleDriver, SellAllWaitsForTheSellPrice) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-gems-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto script = folder / "sell.txt";
    std::ofstream(script) << "set SaveAndLoad.firstClick 1\n"
                             "set AudioManager.audioMuted 1\n"
                             "frames 5\n"
                             "set RareDropsCollected.quartzCount 3\n"
                             "set RareDropsCollected.quartzBoughtFirstTime 1\n"
                             "click itemsBar\n"
                             "click quartz_textSlot\n"
                             "sounds\n"
                             "click sellAllBtn\n"
                             "sounds\n"
                             "get RareDropsCollected.quartzCount\n"
                             "get UpdateGame.totalGoldHigher\n"
                             "wait 2\n"
                             "click sellAllBtn\n"
                             "sounds\n"
                             "get RareDropsCollected.quartzCount\n"
                             "get UpdateGame.totalGoldHigher\n"
                             "get UnlockChests.currentSellPrice\n";
    DriverOptions options;
    options.scriptPath = script.string();
    options.dataDir = (folder / "data").string();
    options.desktop = true;
    options.seed = 3;
    std::ostringstream out, err;
    const int rc = RunHeadlessDriver(options, out, err);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(rc, 0) << err.str();
    auto lines = Lines(out.str());
    // Keep the sale sounds only (the music and the clicks of opening the bar go).
    std::erase_if(
        lines, [](const std::string& l) { return l.rfind("music", 0) == 0 || l.rfind("UIClick", 0) == 0; });
    ASSERT_EQ(lines.size(), 7u) << out.str();
    EXPECT_EQ(lines[0].rfind("Error", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "3");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3].rfind("SellItem", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "0");
    EXPECT_EQ(std::stod(lines[5]), 3 * std::stod(lines[6]));
    EXPECT_GT(std::stod(lines[6]), 0);
}

}  // namespace
