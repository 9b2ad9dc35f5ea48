// The skill-tree screen played from a driver script as a player has it: on a phone the tree
// scrolls under a fixed header that keeps the balance and takes the taps over it, a node is bought
// after scrolling to it, the prestige question opens and closes, and the exit screen leads back to
// the chests; on the desktop the tree stays where it always stood and nothing scrolls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "tests/support/SeededRun.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

testsupport::ScriptRun Play(const std::string& commands, bool desktop) {
    return testsupport::PlaySeeded("prestigescreen", commands, desktop, 3);
}

// A returning player with both prestige finds and skill points to spend.
const std::string kReady =
    "set SaveAndLoad.firstClick 1\n"
    "wait 0.8\n"
    "set PlayerLevel.skillPoints 500\n"
    "set SpawnRewards.prestigeKeyFound 1\n"
    "set SpawnRewards.prestigeChestFound 1\n";

// Drags the scroll bar's handle from its middle to (x, y) on the screen (y counts from the foot).
std::string DragBarTo(int x, int y) {
    return "pointer-down scrollBar\n"
           "pointer-move " +
           std::to_string(x) + " " + std::to_string(y) +
           "\n"
           "frames 3\n"
           "pointer-up\n"
           "frames 2\n";
}

float Y(const std::string& position) {
    const auto first = position.find(' ');
    return std::strtof(position.c_str() + first + 1, nullptr);
}

TEST(PhonePrestigeScreen, ThePlayerScrollsToANodeBuysItAndGoesBackToTheChests) {
    const std::string script = kReady +
                               "click prestigeTransform\n"
                               "invoke prestigeButtonGreen\n"
                               "active prestigeChestPopUp\n"
                               "active wouldExitTOpRight\n"
                               "click ExitPrestigePopUp\n"
                               "active prestigeChestPopUp\n"
                               "invoke prestigeButtonGreen\n"
                               "click ClickOkOnPrestige\n"
                               "wait 0.5\n"
                               "active prestigeScroll\n"
                               "active scrollBar\n"
                               "position newChestsButtons[0]\n"
                               "position youHaveSkillPointText\n" +
                               DragBarTo(1062, 0) +
                               "position newChestsButtons[0]\n"
                               "position youHaveSkillPointText\n"
                               "click newChestsButtons[0]\n"
                               "get PlaceMobileButtons.isPrestigeTooltipOpen\n"
                               "click purchasePrestigeUpgradeBtn\n"
                               "get UpdateGame.newChests1Bought\n"
                               "get PlaceMobileButtons.isPrestigeTooltipOpen\n"
                               "get PlayerLevel.skillPoints\n"
                               "frames 2\n"
                               "text youHaveSkillPointText\n"
                               "click exitPrestigeScreenButton\n"
                               "active backToOpeningChestScreen/exitScreen\n"
                               "click ExitSkillTree\n"
                               "wait 1\n"
                               "active prestigeScreenAnim\n"
                               "active blackFrame\n"
                               "get SkillTree.isPrestiged\n"
                               // Opened again, the tree shows its top.
                               "click prestigeTransform\n"
                               "click ViewPrestigeScreen\n"
                               "frames 2\n"
                               "position sliderContent\n"
                               "position prestigeScroll\n";
    const auto run = Play(script, false);
    ASSERT_EQ(run.rc, 0) << run.err;
    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 20u) << run.out;
    EXPECT_EQ(out[0], "true");   // the question is asked
    EXPECT_EQ(out[1], "false");  // with no corner close on the phone
    EXPECT_EQ(out[2], "false");  // and NO closed it
    EXPECT_EQ(out[3], "true");
    EXPECT_EQ(out[4], "true");
    // The last branch starts below the screen's foot until the tree is scrolled; the balance
    // does not move.
    EXPECT_LT(Y(out[5]), 0) << out[5];
    EXPECT_GT(Y(out[7]), 0) << out[7];
    EXPECT_LT(Y(out[7]), 1600) << out[7];
    EXPECT_EQ(out[6], out[8]);
    EXPECT_GT(Y(out[6]), 1600) << out[6];
    EXPECT_EQ(out[9], "true");
    EXPECT_EQ(out[10], "1");
    EXPECT_EQ(out[11], "false");
    EXPECT_EQ(out[12], "450");
    EXPECT_EQ(out[13], "450");
    EXPECT_EQ(out[14], "true");
    EXPECT_EQ(out[15], "false");  // the screen is gone
    EXPECT_EQ(out[16], "false");  // and the chest screen is the home again
    EXPECT_EQ(out[17], "false");
    // The content's top edge stands at the view's top edge.
    EXPECT_EQ(Y(out[18]), Y(out[19]));
}

// After scrolling, the first row lies under the header: a tap there reaches the header, never the
// hidden node.
TEST(PhonePrestigeScreen, ANodeScrolledUnderTheHeaderTakesNoTap) {
    const std::string script = kReady +
                               "click prestigeTransform\n"
                               "click ViewPrestigeScreen\n"
                               "frames 2\n" +
                               DragBarTo(1062, 1050) +
                               "position critButtons[0]\n"
                               "click critButtons[0]\n";
    const auto run = Play(script, false);
    EXPECT_NE(run.rc, 0);
    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 1u) << run.out;
    EXPECT_GT(Y(out[0]), 1600) << "the node is not under the header: " << out[0];
    EXPECT_NE(run.err.find("\"Canvas/prestigeScreenAnim/transformPrestige"), std::string::npos) << run.err;
}

TEST(PhonePrestigeScreen, TheDesktopTreeStandsStillAndTheQuestionClosesFromItsCorner) {
    const std::string script = kReady +
                               "invoke prestigeBarLeft\n"
                               "frames 2\n"
                               "invoke prestigeButtonGreen\n"
                               "active wouldExitTOpRight\n"
                               "click wouldExitTOpRight\n"
                               "active prestigeChestPopUp\n"
                               "click ViewPrestigeScreen\n"
                               "frames 2\n"
                               "active prestigeScroll\n"
                               "active scrollBar\n"
                               "position critButtons[0]\n"
                               "position newChestsButtons[5]\n"
                               "position youHaveSkillPointText\n"
                               "position nextSkillPoints\n"
                               "position prestigeChest\n"
                               "position exitScreen\n";
    const auto run = Play(script, true);
    ASSERT_EQ(run.rc, 0) << run.err;
    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 10u) << run.out;
    EXPECT_EQ(out[0], "true");   // the question has its corner close
    EXPECT_EQ(out[1], "false");  // which closes it
    EXPECT_EQ(out[2], "false");  // nothing of the phone's scroll view shows
    EXPECT_EQ(out[3], "false");
    // Where the tree, the balance and the chest stand (the driver's screen is 1280 x 720): the
    // first column's top node, the last adventurer branch's foot in the middle columns.
    EXPECT_EQ(out[4], "42.666626 602.6667 0");
    EXPECT_EQ(out[5], "725.3333 262.66666 0");
    EXPECT_EQ(out[6], "640 693.3334 0");
    EXPECT_EQ(out[7], "640 653.3334 0");
    EXPECT_EQ(out[8], "640 133.33333 0");
    EXPECT_EQ(out[9], "640 360 0");
}

}  // namespace
