// tests/items/ItemsDriver_test.cpp — the items bar played from driver scripts: counts set before
// a restart are back after it, and a use shows its buff, on both layouts.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;
using testsupport::ScriptRun;

ScriptRun Play(const std::filesystem::path& folder, const std::string& text, bool desktop) {
    DriverOptions options;
    options.desktop = desktop;
    return testsupport::PlayScript(folder, "script.txt", text, options);
}

class ItemsDriver : public ::testing::TestWithParam<bool> {};

TEST_P(ItemsDriver, CountsComeBackAfterARestartAndAUseShowsItsBuff) {
    const std::filesystem::path folder = testsupport::MakeTempFolder("items");
    ASSERT_FALSE(folder.empty());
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
                                  // The welcome-back pop-up lies over every screen until it is closed.
                                  "wait 1\nclick offlineOkButton\n" + openItems +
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
