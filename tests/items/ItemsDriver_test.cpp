// tests/items/ItemsDriver_test.cpp — the items bar and the shop played from driver scripts: what a
// player set before a restart is back after it, and a use shows its buff, on both layouts.
#include <gtest/gtest.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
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

// A first run sets what a player built up and waits for the save; the second run, a returning
// player's, opens the screen that shows it and reads it there.
struct Restart {
    const char* name;
    std::string set;          // the first run's settings
    std::string start;        // the second run's start, before the screen opens
    std::string openPhone;    // the control that opens the screen on the phone
    std::string openDesktop;  // and on the desktop
    std::string read;         // the second run's reads on the open screen
    std::vector<std::string> expected;
};

void PrintTo(const Restart& r, std::ostream* out) {
    *out << r.name;
}

const Restart kRestarts[] = {
    // The items' counts come back, and a use shows its buff.
    {"ItemCountsAndABuff",
     "set UseConsumable.KeysCount 3\n"
     "set UseConsumable.damagePotioncount 2\n",
     // The welcome-back pop-up lies over every screen until it is closed.
     "wait 1\nclick offlineOkButton\n",
     "click itemsTransform\n",
     "click conumableBar\n",
     "get UseConsumable.KeysCount\n"
     "get UseConsumable.damagePotioncount\n"
     "text keysAmountText\n"
     "click damagePotionIcon\n"
     "text damagePotionBuffText\n"
     "frames 1\n"
     "text UseConsumable.damagePotionCountText\n"
     "get UseConsumable.XPPotionCritChance\n",
     {"3", "2", "3", "<color=green>+70% DAMAGE", "1", "2"}},
    // The shop's first purchases and its timer come back, and with them what they unlocked.
    {"ShopState",
     "set SpecialUpgradesButtons.lootPotionBoughtFirstTime 1\n"
     "set SpecialUpgradesButtons.miniChestSpawnTimer 120\n",
     "wait 0.8\n",
     "click shopTransform\n",
     "click specialBar\n",
     "get SpecialUpgradesButtons.lootPotionBoughtFirstTime\n"
     "get SpecialUpgradesButtons.miniChestSpawnTimer\n"
     "active damagePotionLocked\n"
     "active lockedLootPotionOverlay\n"
     "active hammerUpgrade\n",
     {"1", "120", "true", "false", "false"}},
};

class ItemsDriver : public ::testing::TestWithParam<std::tuple<Restart, bool>> {};

TEST_P(ItemsDriver, WhatWasSetBeforeARestartIsBackAfterIt) {
    const auto& [r, desktop] = GetParam();
    const testsupport::TempFolder folder("items");
    ASSERT_FALSE(folder.path.empty());
    const ScriptRun first =
        Play(folder.path, "set SaveAndLoad.firstClick 1\nwait 0.8\n" + r.set + "wait 2.5\nquit\n", desktop);
    ASSERT_EQ(first.rc, 0) << first.err;
    const ScriptRun second =
        Play(folder.path, r.start + (desktop ? r.openDesktop : r.openPhone) + r.read + "quit\n", desktop);
    ASSERT_EQ(second.rc, 0) << second.err;
    EXPECT_EQ(Lines(second.out), r.expected);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ItemsDriver,
                         ::testing::Combine(::testing::ValuesIn(kRestarts), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Desktop" : "Phone");
                         });

}  // namespace
