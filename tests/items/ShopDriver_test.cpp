// tests/items/ShopDriver_test.cpp — the shop played from driver scripts: what a player set before
// a restart is back after it, on both layouts.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;
using testsupport::ScriptRun;

// Plays a script against the game in a given folder and layout; the test plays two in the same
// folder, so what the first run saved is what the second one loads. The first sets shop fields and
// quits, the second opens the shop and prints them together with which rows are shown.
ScriptRun Play(const std::filesystem::path& folder, const std::string& text, bool desktop) {
    DriverOptions options;
    options.desktop = desktop;
    return testsupport::PlayScript(folder, "script.txt", text, options);
}

class ShopDriver : public ::testing::TestWithParam<bool> {};

TEST_P(ShopDriver, ShopStateSetBeforeARestartIsBackAfterIt) {
    const std::filesystem::path folder = testsupport::MakeTempFolder("shop");
    ASSERT_FALSE(folder.empty());
    const ScriptRun first = Play(folder,
                                 "set SaveAndLoad.firstClick 1\n"
                                 "wait 0.8\n"
                                 "set SpecialUpgradesButtons.lootPotionBoughtFirstTime 1\n"
                                 "set SpecialUpgradesButtons.miniChestSpawnTimer 120\n"
                                 "wait 2.5\n"
                                 "quit\n",
                                 GetParam());
    ASSERT_EQ(first.rc, 0) << first.err;
    // The control that opens the shop differs between the layouts.
    const std::string openShop = GetParam() ? "click specialBar\n" : "click shopTransform\n";
    const ScriptRun second = Play(folder,
                                  "wait 0.8\n" + openShop +
                                      "get SpecialUpgradesButtons.lootPotionBoughtFirstTime\n"
                                      "get SpecialUpgradesButtons.miniChestSpawnTimer\n"
                                      "active damagePotionLocked\n"
                                      "active lockedLootPotionOverlay\n"
                                      "active hammerUpgrade\n"
                                      "quit\n",
                                  GetParam());
    // Removed before the checks on the second run, so a failure there leaves no folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(second.rc, 0) << second.err;
    // One line for each get and active, in script order. The bought loot potion reveals the damage
    // potion and loses its own lock, while the hammer stays hidden because no lock pick was
    // bought.
    const std::vector<std::string> expected{"1", "120", "true", "false", "false"};
    EXPECT_EQ(Lines(second.out), expected);
}

// The parameter is the desktop switch, and the lambda turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ShopDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
