// tests/tooltips/TooltipsDriver_test.cpp — the item tooltip lines played from a driver script on
// the desktop: the pointer over a buy control, a purchase, the pointer leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/TextLines.h"

namespace {

// The script on the desktop in a folder of its own; the fields it sets are put back afterwards.
testsupport::ScriptRun PlayOnDesktop(const std::string& script) {
    testsupport::FieldSnapshot snapshot;
    DriverOptions options;
    options.desktop = true;
    return testsupport::PlayOnce("tooltips", script, options);
}

TEST(TooltipsDriver, ThePointerAndAPurchaseWriteTheShopsTooltipLines) {
    const auto run = PlayOnDesktop(
        "set SaveAndLoad.firstClick 1\n"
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
        "quit\n");
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(testsupport::Lines(run.out),
              (std::vector<std::string>{
                  "30% Chance to instantly open a chest", "0.10% Chance to drop from a chest",
                  "Purchase for <color=yellow>20 Gold", "Purchase for <color=yellow>32 Gold",
                  "Purchase for <color=yellow>500 Gold", "Gives a permanent buff to a random stat"}));
}

TEST(TooltipsDriver, AChosenLanguageWritesTheLinesOnTheNextLeave) {
    const auto run = PlayOnDesktop(
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "invoke KoreanLanguageButton\n"
        "click specialBar\n"
        "pointer-enter PurchaseLockPick\n"
        "pointer-exit PurchaseLockPick\n"
        "frames 1\n"
        "text keyHoverPrice\n"
        "quit\n");
    ASSERT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(testsupport::Lines(run.out), (std::vector<std::string>{"<color=yellow>15만 골드로 구매하기"}));
}

}  // namespace
