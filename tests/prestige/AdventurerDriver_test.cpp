// The adventurer upgrades played from a driver script on the phone: a node frame opened by a tap,
// the buy button, the frame flag and the chest texts read back by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/UpdateGame.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "records/Stats.h"
#include "scene/HeadlessDriver.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// A script plays the phone layout and its printed lines are compared with what a purchase should
// leave behind. RunScript plays the commands with a fixed seed, checks the exit code and calls
// ResetProgress before it returns. That reset matters because progress is held in static fields,
// which would otherwise carry bought nodes and points into later tests in the same process.
void ResetProgress() {
    for (const PrestigeNode& node : kPrestigeNodes) {
        *node.flag = 0;
        *node.priceField = 0;
    }
    UpdateGame::enchantedGoldenChestChance = 0;
    UpdateGame::enchantedGoldenChestHealth = UpdateGame::enchantedGoldenChestTreasureDrops = 0;
    UpdateGame::enchantedGoldenChestXPDrops = 0;
    SkillTree::isInSkillTree = SkillTree::isInsideskillTree = false;
    PlaceMobileButtons::isPrestigeTooltipOpen = false;
    PlayerLevel::skillPoints = 0;
    Stats::prestigeUpgradesPurchased = Stats::adventurereUpgradesPurchased = 0;
    for (const ArchetypeDefinition& a : kArchetypes) *a.counter = 0;
}

std::vector<std::string> RunScript(const std::string& commands) {
    DriverOptions options;
    options.desktop = false;
    options.seed = 3;
    const testsupport::ScriptRun run = testsupport::PlayOnce("adv", commands, options);
    EXPECT_EQ(run.rc, 0) << run.err;
    // The output is already held in run, so clearing the static fields here does not alter the
    // lines returned.
    ResetProgress();
    return Lines(run.out);
}

TEST(AdventurerDriver, APhoneFrameBuysTheEnchantedGoldenChest) {
    // The points start at 60 and the node costs 50, so the 10 printed later shows that it was paid
    // for exactly once.
    const std::string script =
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "text bossChestInfoText\n"
        "set SkillTree.isInSkillTree 1\n"
        "set SkillTree.isInsideskillTree 1\n"
        "set PlayerLevel.skillPoints 60\n"
        "invoke purchasePrestigeUpgradeBtn\n"  // no frame open: nothing is bought
        "get UpdateGame.newChests1Bought\n"
        "invoke newChestsButtons[0]\n"
        "get PlaceMobileButtons.isPrestigeTooltipOpen\n"
        "invoke purchasePrestigeUpgradeBtn\n"
        "get PlaceMobileButtons.isPrestigeTooltipOpen\n"
        "get UpdateGame.newChests1Bought\n"
        "get PlayerLevel.skillPoints\n"
        "text enchantedHoverHEALTH\n";
    const std::vector<std::string> out = RunScript(script);
    // Only the get and text commands print a line; set, wait and invoke print none, which leaves
    // seven.
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[0], "Purchase the \"boss chest\" prestige upgrade to view info");
    EXPECT_EQ(out[1], "0");
    // The frame flag turns true on the tap and false after the purchase, so buying also closes the
    // frame.
    EXPECT_EQ(out[2], "true");
    EXPECT_EQ(out[3], "false");
    EXPECT_EQ(out[4], "1");
    EXPECT_EQ(out[5], "10");
    EXPECT_EQ(out[6], "-Enchanted golden chest have <color=red>35X health");
}

}  // namespace
