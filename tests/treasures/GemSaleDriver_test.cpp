// tests/treasures/GemSaleDriver_test.cpp — selling gems played from a driver script: before the
// sell price is first worked out a sale is refused; once it is, the gems sell at that price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SeededRun.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

TEST(GemSaleDriver, SellAllWaitsForTheSellPrice) {
    const auto run = testsupport::PlaySeeded("gems",
                                             "set SaveAndLoad.firstClick 1\n"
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
                                             "get UnlockChests.currentSellPrice\n",
                                             true, 3);
    ASSERT_EQ(run.rc, 0) << run.err;
    auto lines = Lines(run.out);
    // Keep the sale sounds only (the music and the clicks of opening the bar go).
    std::erase_if(
        lines, [](const std::string& l) { return l.rfind("music", 0) == 0 || l.rfind("UIClick", 0) == 0; });
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0].rfind("Error", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "3");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3].rfind("SellItem", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "0");
    EXPECT_EQ(std::stod(lines[5]), 3 * std::stod(lines[6]));
    EXPECT_GT(std::stod(lines[6]), 0);
}

}  // namespace
