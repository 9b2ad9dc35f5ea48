// The level and the skill tree played from a driver script, as from outside: a level-up, then a
// node bought through its button, read back by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "records/Stats.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

// What a run leaves in the class-wide state, back to program start.
void ResetProgress() {
    // These are static values that outlive the game that changed them, so without this a second
    // script would start with nodes already bought.
    for (const PrestigeNode& node : kPrestigeNodes) {
        *node.flag = 0;
        *node.priceField = 0;
    }
    SkillTree::isInSkillTree = false;
    PlayerLevel::skillPoints = 0;
    PlayerLevel::playerLevel = 0;
    // Experience needed for the first level. The script below gains exactly 250 to reach level 1.
    PlayerLevel::experienceNeeded = 250;
    PlayerLevel::experienceGained = 0;
    Stats::totalSkillPoints = 0;
    Stats::prestigeUpgradesPurchased = 0;
    for (const ArchetypeDefinition& a : kArchetypes) *a.counter = 0;
}

// Plays the script once and returns its output line by line. The state is reset only after the
// run, which has by then put its results into text.
std::vector<std::string> RunScript(const std::string& commands, bool desktop) {
    DriverOptions options;
    options.desktop = desktop;
    // A fixed seed keeps the random draws the same from run to run.
    options.seed = 3;
    const testsupport::ScriptRun run = testsupport::PlayOnce("tree", commands, options);
    // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
    // returns a value.
    EXPECT_EQ(run.rc, 0) << run.err;
    ResetProgress();
    return Lines(run.out);
}

TEST(SkillTreeDriver, ALevelUpThenANodeBoughtThroughItsButton) {
    // The wait of 0.8 s passes the delayed set-up that writes the prices. One level gives one
    // point, too few for the price of 13, so the price shows red. The points are then set to
    // exactly 13 to buy the node.
    const std::string script =
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "text critTextPricesText[0]\n"
        "set PlayerLevel.experienceGained 250\n"
        "frames 1\n"
        "get PlayerLevel.playerLevel\n"
        "get PlayerLevel.skillPoints\n"
        "text PlayerLevelText\n"
        "color critTextPricesText[0]\n"
        "set SkillTree.isInSkillTree 1\n"
        "set PlayerLevel.skillPoints 13\n"
        "invoke critButtons[0]\n"
        "get SkillTree.crit1Bought\n"
        "get PlayerLevel.skillPoints\n"
        "get Stats.clickerUpgradePurchased\n"
        "color critUpgrade[0]\n"
        "interactable critButtons[0]\n"
        "quit\n";
    // One entry for each line of the script that reads something, in order. The tint is 203/255
    // and 197/255 in green and blue.
    const std::vector<std::string> expected{
        "13", "1", "1", "LEVEL 1", "1 0 0 1", "1", "0", "1", "1 0.79607844 0.77254903 1", "false"};
    EXPECT_EQ(RunScript(script, true), expected);
    // On a phone a node's button alone never buys.
    const std::vector<std::string> phone{"13", "1",  "1", "LEVEL 1",    "1 0 0 1",
                                         "0",  "13", "0", "1 1 1 0.45", "true"};
    // The first five lines match the desktop's. After the refused purchase the 13 points are still
    // there, the image keeps its 0.45 alpha and the button can still be pressed.
    EXPECT_EQ(RunScript(script, false), phone);
}

TEST(SkillTreeDriver, AChainOfNodesBoughtThroughTheirButtonsAndReadByName) {
    // The points are the exact sum of four prices, so a balance of 0 shows that each was charged
    // once.
    const std::string script =
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "set SkillTree.isInSkillTree 1\n"
        "set PlayerLevel.skillPoints 416\n"  // auto damage 1 to 4: 6 + 60 + 120 + 230
        "invoke passiveButtons[0]\n"
        "invoke passiveButtons[1]\n"
        "invoke passiveButtons[2]\n"
        "invoke passiveButtons[3]\n"
        "get SkillTree.autoDamage4Bought\n"
        "get SkillTree.skillTreePassiveDamage\n"
        "get PlayerLevel.skillPoints\n"
        "get Stats.loungerUpgradesPurchased\n"
        // Auto damage 6 without 5 is refused.
        "set PlayerLevel.skillPoints 1000\n"
        "invoke passiveButtons[5]\n"
        "get SkillTree.autoDamage6Bought\n"
        "get PlayerLevel.skillPoints\n"
        "quit\n";
    // The last two entries belong to the refused node: not bought, and all 1000 points kept.
    const std::vector<std::string> expected{"1", "13.9", "0", "4", "0", "1000"};
    EXPECT_EQ(RunScript(script, true), expected);
}

}  // namespace
