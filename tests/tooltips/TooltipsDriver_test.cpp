// tests/tooltips/TooltipsDriver_test.cpp — the item tooltip lines played from a driver script on
// the desktop: the pointer over a buy control, a purchase, the pointer leaving.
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

TEST(TooltipsDriver, ThePointerAndAPurchaseWriteTheShopsTooltipLines) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-tooltips-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "script.txt") << "set SaveAndLoad.firstClick 1\n"
                                            "wait 0.8\n"
                                            "click specialBar\n"
                                            "pointer-enter PurchaseLockPick\n"
                                            "frames 1\n"
                                            "text lockPickOpenChanceText\n"
                                            "text lockPickDropChanceText\n"
                                            "text lockPickHoverPrice\n"
                                            "set UpdateGame.totalGoldHigher 20\n"
                                            "invoke PurchaseLockPick\n"
                                            "frames 2\n"
                                            "text lockPickHoverPrice\n"
                                            "pointer-exit PurchaseLockPick\n"
                                            "frames 1\n"
                                            "text hammerHoverPrice\n"
                                            "get HoverSpecialString.relicInfo\n"
                                            "quit\n";
    DriverOptions options;
    options.scriptPath = (folder / "script.txt").string();
    options.dataDir = (folder / "data").string();
    options.desktop = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    EXPECT_EQ(testsupport::Lines(out.str()),
              (std::vector<std::string>{
                  "30% Chance to instantly open a chest", "0.10% Chance to drop from a chest",
                  "Purchase for <color=yellow>20 Gold", "Purchase for <color=yellow>32 Gold",
                  "Purchase for <color=yellow>500 Gold", "Gives a permanent buff to a random stat"}));
    std::filesystem::remove_all(folder);
}

TEST(TooltipsDriver, AChosenLanguageWritesTheLinesOnTheNextLeave) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-tooltips-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "script.txt") << "set SaveAndLoad.firstClick 1\n"
                                            "wait 0.8\n"
                                            "invoke KoreanLanguageButton\n"
                                            "click specialBar\n"
                                            "pointer-enter PurchaseLockPick\n"
                                            "pointer-exit PurchaseLockPick\n"
                                            "frames 1\n"
                                            "text keyHoverPrice\n"
                                            "quit\n";
    DriverOptions options;
    options.scriptPath = (folder / "script.txt").string();
    options.dataDir = (folder / "data").string();
    options.desktop = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadlessDriver(options, out, err), 0) << err.str();
    EXPECT_EQ(testsupport::Lines(out.str()), (std::vector<std::string>{"<color=yellow>15만 골드로 구매하기"}));
    std::filesystem::remove_all(folder);
}

}  // namespace
