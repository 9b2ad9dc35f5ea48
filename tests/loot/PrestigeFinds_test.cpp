// The prestige key and chest found, played from driver scripts: the banner of a find, the marks on
// the prestige tab it lights, and the marks a start shows for the finds a save holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/SeededRun.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::Lines;

using testsupport::FieldSnapshot;

std::vector<std::string> Play(const std::string& commands, bool desktop) {
    return testsupport::PlaySeededLines("finds", commands, desktop, 5);
}

const std::string kMarks =
    "active-self prestigeKeyFoundd\nactive-self prestigeKeyNotFound\n"
    "active-self prestigeChestFoundd\nactive-self prestigeChestNotFound\n"
    "active-self prestigeButtonRed\nactive-self prestigeButtonGreen\n"
    "text findTheChestAndKeyText\ncolor findTheChestAndKeyText\n";

// A find: the banner for 2.2 s, the mark 0.5 s after it; the second find turns the button green.
TEST(PrestigeFinds, AClickedKeyAndChestLightTheirMarksAfterTheirBanner) {
    const std::string script =
        "set SaveAndLoad.firstClick 1\n"
        "wait 0.8\n"
        "invoke prestigeKey\n"
        "active-self prestigeKey\n"
        "active-self prestigeKeyIcon\n"
        "active-self treasuresBar\n"
        "text foundRareTreasurePopUp_text\n"
        "wait 2.3\n"
        "active-self treasuresBar\n"
        "active-self prestigeKeyIcon\n"
        "get SpawnRewards.prestigeKeyFound\n"
        "active-self prestigeKeyFoundd\n"
        "wait 0.45\n"
        "get SpawnRewards.prestigeKeyFound\n"
        "active-self prestigeKeyIcon\n"
        "active-self prestigeExl\n" +
        kMarks +
        "invoke SpawnRewards.prestigeChest\n"
        "active-self prestigeChestIcon\n"
        "text foundRareTreasurePopUp_text\n"
        "wait 2.75\n"
        "get SpawnRewards.prestigeChestFound\n" +
        kMarks + "quit\n";
    const std::vector<std::string> expected{
        // The key's banner.
        "false", "true", "true", "You found the Prestige Key!",
        // 2.3 s: the banner bar is gone, the mark not lit yet.
        "false", "true", "0", "false",
        // 2.75 s: found; the key's marks switch, the chest's and the button stay.
        "1", "false", "true", "true", "false", "false", "true", "true", "false",
        "Find the Prestige Key and Prestige Chest", "1 0 0 1",
        // The chest: its banner, then both found and the green button.
        "true", "You found the Prestige Chest", "1", "true", "false", "true", "false", "false", "true",
        "You found the Prestige Key and Prestige Chest!", "0 1 0 1"};
    for (const bool desktop : {true, false}) {
        const std::vector<std::string> got = Play(script, desktop);
        ASSERT_EQ(got.size(), expected.size()) << "desktop " << desktop;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << "line " << i << ", desktop " << desktop;
    }
}

// The start shows the finds the save holds, 0.7 s in.
TEST(PrestigeFinds, AStartShowsTheFindsOfTheSave) {
    struct Case {
        int key;
        int chest;
        std::vector<std::string> marks;
    };
    const std::string red = "Find the Prestige Key and Prestige Chest";
    const Case cases[] = {
        {0, 0, {"false", "true", "false", "true", "true", "false", red, "1 0 0 1"}},
        {1, 0, {"true", "false", "false", "true", "true", "false", red, "1 0 0 1"}},
        {0, 1, {"false", "true", "true", "false", "true", "false", red, "1 0 0 1"}},
        {1,
         1,
         {"true", "false", "true", "false", "false", "true", "You found the Prestige Key and Prestige Chest!",
          "0 1 0 1"}},
    };
    for (const Case& c : cases) {
        // The first run saves the finds; the second starts from that save.
        FieldSnapshot snapshot;
        const testsupport::TempFolder temp("finds");
        ASSERT_FALSE(temp.path.empty());
        const std::filesystem::path& folder = temp.path;
        DriverOptions options;
        options.desktop = true;
        options.seed = 5;
        const auto saved = testsupport::PlayScript(folder, "save.txt",
                                                   "set SaveAndLoad.firstClick 1\n"
                                                   "set SpawnRewards.prestigeKeyFound " +
                                                       std::to_string(c.key) +
                                                       "\n"
                                                       "set SpawnRewards.prestigeChestFound " +
                                                       std::to_string(c.chest) + "\nwait 2.5\nquit\n",
                                                   options);
        EXPECT_EQ(saved.rc, 0) << saved.err;
        for (const bool desktop : {true, false}) {
            options.desktop = desktop;
            const auto run = testsupport::PlayScript(
                folder, "start.txt", "get SpawnRewards.prestigeKeyFound\nwait 0.8\n" + kMarks + "quit\n",
                options);
            EXPECT_EQ(run.rc, 0) << run.err;
            std::vector<std::string> expected{std::to_string(c.key)};
            expected.insert(expected.end(), c.marks.begin(), c.marks.end());
            EXPECT_EQ(Lines(run.out), expected)
                << "key " << c.key << ", chest " << c.chest << ", desktop " << desktop;
        }
    }
}

}  // namespace
