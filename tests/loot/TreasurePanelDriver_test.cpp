// tests/loot/TreasurePanelDriver_test.cpp — the treasure panel's 68 gem lines, read from a driver
// script by their own names: written from the current chances with the language's own words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loot/SpawnRewards.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// Plays one driver script against the headless game, once as phone and once as desktop, and checks
// the text of the treasure panel's labels. The script sets a chance and raises the flag for
// changed chances, prints one English label, switches the language and then prints two labels for
// each stem. Only the order of the printed lines ties a line to its label, so the script and the
// checks must change together.
class TreasurePanelDriver : public ::testing::TestWithParam<bool> {};

TEST_P(TreasurePanelDriver, TheGemLinesFollowTheChancesAndTheLanguage) {
    std::string script =
        "set SaveAndLoad.firstClick 1\n"
        "frames 3\n"
        "set SpawnRewards.quartzBaseChance 0.03\n"
        "set SpawnRewards.changeDropChanceValues true\n"
        "frames 1\n"
        "text quartzChanceText\n"
        "invoke JapaneseLanguageButton\n"
        "frames 2\n";
    for (const char* stem : SpawnRewards::kPanelLabelStems)
        script += std::string("text ") + stem + "ChanceText\ntext " + stem + "DoubleValue\n";
    testsupport::FieldSnapshot snapshot;
    DriverOptions options;
    options.desktop = GetParam();
    const auto run = testsupport::PlayOnce("panel", script, options);
    ASSERT_EQ(run.rc, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u + 68u) << run.out;
    EXPECT_EQ(lines[0], "0.03% Chance to drop from a chest");
    EXPECT_EQ(lines[1], "0.03%胸から落ちる確率");
    auto endsWith = [](const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    };
    for (size_t i = 1; i < lines.size(); i += 2) {
        EXPECT_TRUE(endsWith(lines[i], "%胸から落ちる確率")) << lines[i];
        EXPECT_TRUE(endsWith(lines[i + 1], "%<color=white>のチャンスを持っていま")) << lines[i + 1];
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, TreasurePanelDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
