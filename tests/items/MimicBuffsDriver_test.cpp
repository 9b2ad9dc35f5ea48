// tests/items/MimicBuffsDriver_test.cpp — a friendly gold mimic and a picked-up knife played from
// driver scripts on both layouts: the buff's icon, labels and end, and the barrel's shop texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;
using testsupport::ScriptRun;

// Plays one script per layout and compares everything it prints with a fixed list. It first reads
// the barrel's price texts, then sets off a gold mimic's buff and follows its amount, labels and
// icon until the buff has ended.
class MimicBuffsDriver : public ::testing::TestWithParam<bool> {};

// The two waits close in on the end of a 40 s buff: the icon is still on after 39.9 s and off
// after 0.2 s more, when the amount is back at 0.
TEST_P(MimicBuffsDriver, AGoldMimicRunsItsCountdownAndTheBarrelEntryReadsItsPrice) {
    DriverOptions options;
    options.desktop = GetParam();
    // The draws are given before the mimic's flag is set, and a frame passes before the first read
    // so that the game can act on the flag.
    const ScriptRun run = testsupport::PlayOnce("mimic-buffs",
                                                "set SaveAndLoad.firstClick 1\n"
                                                "wait 0.8\n"
                                                "text barrelPriceText\n"
                                                "text barrelHoverPriceText\n"
                                                "draws int 15\n"
                                                "draws float 20\n"
                                                "set mimicChest.mimicGoodGold 1\n"
                                                "frames 1\n"
                                                "get UpdateGame.goldBuffAmount\n"
                                                "text goldBuffText\n"
                                                "text goldBuffTimerText\n"
                                                "active-self positiveGoldIcon\n"
                                                "wait 39.9\n"
                                                "active-self positiveGoldIcon\n"
                                                "wait 0.2\n"
                                                "active-self positiveGoldIcon\n"
                                                "get UpdateGame.goldBuffAmount\n"
                                                "quit\n",
                                                options);
    ASSERT_EQ(run.rc, 0) << run.err;
    // The barrel's price of 6.5e10 is shown shortened as 65B. The amount 0.16666667 is one sixth,
    // which the label rounds to 17%.
    const std::vector<std::string> expected{"65B",
                                            "Purchase for <color=yellow>65B Gold",
                                            "0.16666667",
                                            "<color=yellow>+17% GOLD",
                                            "For the next <color=green>40<color=white> seconds",
                                            "true",
                                            "true",
                                            "false",
                                            "0"};
    EXPECT_EQ(Lines(run.out), expected);
}

// Values run in the order given, so false is the phone and true the desktop.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, MimicBuffsDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
