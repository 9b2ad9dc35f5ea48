// A prestige played from a driver script: the confirmation, the screen, the start-item picks and
// the leaving, and the run the reset leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Storage.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SeededRun.h"

namespace {

using testsupport::FieldSnapshot;

// Returns the printed lines in script order. Reading commands such as get, active, text and color
// give one line each; set, wait and invoke give none.
std::vector<std::string> RunScript(const std::string& commands, bool desktop) {
    return testsupport::PlaySeededLines("phase", commands, desktop, 3);
}

// A run worth resetting: all four start-with-item nodes, the lock pick and hammer bought, the
// stronger-special increments W 2, D1 0.3, D2 0.03, gold, a chest, a level.
const std::string kRun =
    "set SaveAndLoad.firstClick 1\n"
    "wait 0.8\n"
    "set SkillTree.startWithItem1Bought 1\n"
    "set SkillTree.startWithItem2Bought 1\n"
    "set SkillTree.startWithItem3Bought 1\n"
    "set SkillTree.startWithItem4Bought 1\n"
    "set SpecialUpgradesButtons.lockPickBoughtFirstTime 1\n"
    "set SpecialUpgradesButtons.hammerBoughtFirstTime 1\n"
    "set SkillTree.wholeNumberIncrement 2\n"
    "set SkillTree.oneDecimalNumberIncrement 0.3\n"
    "set SkillTree.twoDecimalNumberIncrement 0.03\n"
    "set UpdateGame.totalGoldHigher 1000\n"
    "set UnlockChests.boughtChest5 1\n"
    "set UnlockChests.timesPurchasedChests 4\n"
    "set RareDropsCollected.quartzCount 9\n"
    "set PlayerLevel.playerLevel 40\n"
    "set PlayerLevel.skillPoints 17\n"
    "set ClickPower.newActiveDamage 900\n"
    "set ClickPower.activeUpgradeLevel 12\n"
    "set SpawnRewards.prestigeKeyFound 1\n"
    "set SpawnRewards.prestigeChestFound 1\n";

TEST(PrestigePhase, APhaseFromConfirmationToTheNewRun) {
    const std::string script = kRun +
                               "invoke prestigeButtonGreen\n"
                               "active prestigeChestPopUp\n"
                               "invoke ClickOkOnPrestige\n"
                               "get SkillTree.isPrestiged\n"
                               "get SkillTree.isInSkillTree\n"
                               "get SkillTree.isInsideskillTree\n"
                               "get Stats.prestigedTimesCount\n"
                               "get SaveAndLoad.resetMimicChest\n"
                               "get SkillTree.startWithItemCount\n"
                               "wait 0.4\n"
                               "get ClickPower.newActiveDamage\n"
                               "get ClickPower.activeUpgradeLevel\n"
                               "get ClickPower.resetClickDamage\n"
                               "get SkillTree.pressedPrestige\n"
                               "active prestigeScreenAnim\n"
                               "active prestigeChestOpen\n"
                               "wait 1.2\n"
                               "get SaveAndLoad.resetMiniChests\n"
                               "invoke exitPrestigeScreenButton\n"
                               "active exitScreen\n"
                               "active startWithIcons[1]\n"
                               "active startWithLocks[1]\n"
                               "active startWithIcons[2]\n"
                               "text chooseItemText\n"
                               "invoke ChooseLockPick\n"
                               "invoke ChooseLockPick\n"
                               "invoke ChooseHammer\n"
                               "text itemsCountText[0]\n"
                               "text itemsCountText[1]\n"
                               "active hammerLock\n"
                               "get SkillTree.startWithItemCount\n"
                               "invoke ExitSkillTree\n"
                               "get SkillTree.isPrestiged\n"
                               "get UpdateGame.totalGoldHigher\n"
                               "get UnlockChests.boughtChest5\n"
                               "get UnlockChests.timesPurchasedChests\n"
                               "get RareDropsCollected.quartzCount\n"
                               "get UseConsumable.lockPickSuccessChance\n"
                               "get SpecialUpgradesButtons.miniChestSpawnTimer\n"
                               "get SpecialUpgradesButtons.XPPotionXPBuff\n"
                               "get SpecialUpgradesButtons.relicDropChance\n"
                               "get SpecialUpgradesButtons.newElixirPRice\n"
                               "get UpdateGame.knifeBuyPriceDouble\n"
                               "get UpdateGame.knifeTimer\n"
                               "get SpecialUpgradesButtons.lockPickBoughtFirstTime\n"
                               "get PlayerLevel.playerLevel\n"
                               "get PlayerLevel.experienceNeeded\n"
                               "get PlayerLevel.skillPoints\n"
                               "text PlayerLevelText\n"
                               "get SpawnRewards.prestigeKeyFound\n"
                               "text findTheChestAndKeyText\n"
                               "color findTheChestAndKeyText\n"
                               "active-self prestigeButtonRed\n"
                               "active itemsCountText[0]\n"
                               "get UseConsumable.lockPickCount\n"
                               "get UseConsumable.hammerCount\n"
                               "get SkillTree.pressedPrestige\n"
                               "wait 1.3\n"
                               "get SkillTree.pressedPrestige\n"
                               "get SkillTree.isInsideskillTree\n"
                               "get SkillTree.setSoulGemInactive\n"
                               "active prestigeScreenAnim\n"
                               "get Stats.prestigedTimesCount\n"
                               "quit\n";
    // Matched to the script by position: a reading command added to or taken from the script needs
    // the same change here. Values are compared as printed text, so single-precision digits such
    // as 0.90000004 count. Four nodes allow 5 items; two lock picks and a hammer leave 2. The
    // hammer's label reads 3 because it was the third pick, while its count is 1. The level falls
    // from 40 to 0, but the 17 skill points stay.
    const std::vector<std::string> expected{
        // The confirmation.
        "true", "true", "true", "true", "1", "true", "5",
        // 0.333 s: the click upgrades reset, the screen open.
        "1", "0", "true", "true", "true", "true",
        // 1.5 s: the requests end; the exit screen offers the two bought items.
        "false", "true", "true", "false", "false", "Choose 5 items to start with",
        // Picks: the label is the running pick number.
        "2", "3", "false", "2",
        // The new run.
        "false", "0", "0", "0", "0", "32", "298", "0.90000004", "0.04", "7.49999972916372E+26", "2.5E+46",
        "10", "0", "0", "250", "17", "LEVEL 0", "0", "Find the Prestige Key and Prestige Chest", "1 0 0 1",
        "true", "false", "2", "1", "true",
        // 1.2 s later the sweep ends; the screen is gone; the record is kept.
        "false", "false", "false", "false", "1"};
    // Both layouts must print the same lines.
    for (const bool desktop : {true, false}) {
        const std::vector<std::string> got = RunScript(script, desktop);
        // Stops here on a different count, since the loop below indexes both lists together.
        ASSERT_EQ(got.size(), expected.size()) << "desktop " << desktop;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << "line " << i << ", desktop " << desktop;
    }
}

// The ending run's start items go once, before the first pick: a pick, an undo or the leaving
// within 1.5 s keeps what the player chose; a slower player sees the 1.5 s clear.
TEST(PrestigePhase, TheEndingRunsItemsAreClearedOnceBeforeTheFirstPick) {
    // The steps run between the confirmation and the final reads; lockPick and hammer are the
    // counts expected at the end.
    struct Case {
        const char* what;
        std::string steps;
        std::string lockPick, hammer;
    };
    // Opens the screen with the item picks. The cases use it at different times to place the first
    // pick before or after the clear at 1.5 s.
    const std::string open = "invoke exitPrestigeScreenButton\n";
    // Each run starts with 7 lock picks and 4 hammers. An item count of 1 after one pick therefore
    // means that the old items went first and the pick was kept: without the clear it would be 8,
    // and with a second clear at 1.5 s it would be 0. In the undo case the hammer is given back,
    // so just the later lock pick remains.
    const Case cases[] = {
        {"no pick: cleared at 1.5 s", "wait 1.4\nget UseConsumable.lockPickCount\nwait 0.2\n", "0", "0"},
        {"a pick at 0.8 s survives 1.5 s", "wait 0.8\n" + open + "invoke ChooseLockPick\nwait 0.8\n", "1",
         "0"},
        {"a pick at 0.8 s, leaving at 1.0 s",
         "wait 0.8\n" + open + "invoke ChooseLockPick\nwait 0.2\n" + "invoke ExitSkillTree\nwait 0.6\n", "1",
         "0"},
        {"leaving at 1.0 s without a pick", "wait 1.0\ninvoke ExitSkillTree\nwait 0.6\n", "0", "0"},
        {"an undo before 1.5 s, then a pick",
         "wait 0.5\n" + open +
             "invoke ChooseHammer\ninvoke chooseSomethingElse\ninvoke ChooseLockPick\nwait 1.2\n",
         "1", "0"},
        {"picks after 1.5 s", "wait 1.6\n" + open + "invoke ChooseHammer\ninvoke ChooseHammer\n", "0", "2"},
    };
    for (const Case& c : cases) {
        // The counts are set before the confirmation, so the ending run has items to clear.
        const std::string script = kRun +
                                   "set UseConsumable.lockPickCount 7\n"
                                   "set UseConsumable.hammerCount 4\n"
                                   "invoke ClickOkOnPrestige\n" +
                                   c.steps +
                                   "get UseConsumable.lockPickCount\n"
                                   "get UseConsumable.hammerCount\n"
                                   "get SkillTree.startItemsClearPending\n"
                                   "quit\n";
        // The last line is startItemsClearPending: by the end of each case the clear is done,
        // whether a pick, the leaving or the 1.5 s brought it about.
        std::vector<std::string> expected{c.lockPick, c.hammer, "false"};
        // The first case also reads the lock picks at 1.4 s, before the clear, and so prints the
        // old 7 ahead of the final reads. Comparing the pointers is enough, as c refers to an
        // element of this same array.
        if (c.what == cases[0].what) expected.insert(expected.begin(), "7");
        EXPECT_EQ(RunScript(script, true), expected) << c.what;
    }
}

// A pick beyond the allowance, or of an item the ending run never bought, changes nothing; the
// allowance is what the nodes give less the picks taken, also after a node bought between picks.
TEST(PrestigePhase, APickBeyondTheAllowanceOrOfAnItemNotBoughtChangesNothing) {
    // Appended to each case, so the last three expected strings are the lock picks, the hammers
    // and the picks still allowed.
    const std::string read =
        "get UseConsumable.lockPickCount\nget UseConsumable.hammerCount\nget SkillTree.startWithItemCount\n";
    struct Case {
        const char* what;
        std::string steps;
        std::vector<std::string> expected;
    };
    // Waits 1.6 s, past the clear at 1.5 s, so the counts start from 0 and show the picks alone.
    const std::string phase = "invoke ClickOkOnPrestige\nwait 1.6\ninvoke exitPrestigeScreenButton\n";
    // kRun buys all four nodes; taking back three leaves an allowance of 1.
    const std::string onlyNode1 =
        "set SkillTree.startWithItem2Bought 0\nset SkillTree.startWithItem3Bought 0\n"
        "set SkillTree.startWithItem4Bought 0\n";
    // Nodes 1 and 2 allow 2 items, node 3 makes it 3 and all four make it 5. In the third case one
    // pick leaves 1 of 2; buying node 3 raises that to 2, not to 3, because the pick taken still
    // counts. Two hammers then use it up, and the last press changes nothing. In the fourth case
    // the reset has cleared both bought flags and the script sets just the lock pick's again, so
    // the hammer is locked, and the allowance is back at 5 despite the earlier pick.
    const Case cases[] = {
        {"the allowance used up",
         onlyNode1 + phase + "invoke ChooseLockPick\nactive choseItemsPupUp\n" +
             "invoke ChooseLockPick\ninvoke ChooseHammer\nactive itemsCountText[1]\n",
         {"true", "false", "1", "0", "0"}},
        {"an item not bought in this run",
         "set SpecialUpgradesButtons.hammerBoughtFirstTime 0\n" + phase +
             "active startWithLocks[1]\nactive startWithIcons[1]\nactive startWithIcons[0]\n"
             "invoke ChooseHammer\nactive itemsCountText[1]\n",
         {"true", "false", "true", "false", "0", "0", "5"}},
        {"a node bought between picks",
         "set SkillTree.startWithItem3Bought 0\nset SkillTree.startWithItem4Bought 0\n"
         "set PlayerLevel.skillPoints 50\n" +
             phase +
             "invoke ChooseLockPick\nget SkillTree.startWithItemCount\ninvoke stayInSkillTree\n"
             "invoke startWithButtons[2]\nget SkillTree.startWithItem3Bought\nget "
             "SkillTree.startWithItemCount\n"
             "invoke exitPrestigeScreenButton\ninvoke ChooseHammer\ninvoke ChooseHammer\n"
             "active choseItemsPupUp\ninvoke ChooseHammer\n",
         {"1", "1", "2", "true", "1", "2", "0"}},
        // The next phase derives the allowance afresh and offers only what the new run bought.
        {"an entry opened in an earlier phase",
         phase +
             "invoke ChooseHammer\ninvoke ExitSkillTree\nwait 1.3\n"
             "set SpawnRewards.prestigeKeyFound 1\nset SpawnRewards.prestigeChestFound 1\n"
             "set SpecialUpgradesButtons.lockPickBoughtFirstTime 1\n" +
             phase +
             "active startWithIcons[1]\nactive startWithLocks[1]\nactive startWithIcons[0]\n"
             "invoke ChooseHammer\n",
         {"false", "true", "true", "0", "0", "5"}},
    };
    // Each case runs in its own script from kRun, so no picks or nodes carry over from one case to
    // the next.
    for (const Case& c : cases)
        EXPECT_EQ(RunScript(kRun + c.steps + read + "quit\n", true), c.expected) << c.what;
}

// No save tick writes from the confirmation to the leaving, so a game left mid-phase restarts
// from the save before it; the first tick after the leaving writes the new run and its picks.
TEST(PrestigePhase, NoSaveTickWritesDuringAPhase) {
    // Declared before the game, so it is taken before start-up and destroyed after the game is
    // gone.
    FieldSnapshot snapshot;
    testsupport::GameHarness game;
    game.StartGame();
    // Values that tell the two runs apart in the file: the old run has 1000 gold and 7 lock picks.
    // Two nodes allow the two picks made later.
    UpdateGame::totalGoldHigher = 1000;
    SpawnRewards::prestigeKeyFound = SpawnRewards::prestigeChestFound = 1;
    SpecialUpgradesButtons::lockPickBoughtFirstTime = 1;
    SkillTree::startWithItem1Bought = SkillTree::startWithItem2Bought = 1;
    UseConsumable::lockPickCount = 7;
    const std::filesystem::path file = game.harness().dataFolder() / "brindlemoor.json";
    // A missing file reads as a fixed text, which keeps the comparisons simple; parsing that text
    // as JSON would throw and fail the test.
    const auto read = [&file] {
        const auto text = engine::Storage::ReadText(file);
        return text ? text.content : std::string("<none>");
    };
    const auto press = [&game](const char* name) { game.Get<engine::Button>(name).Invoke(); };

    // The tick at 2 s writes the run as it stands; the one at 7 s checks it and keeps a backup
    // (the file handler writes on every other tick).
    game.RunFor(6.8f);
    const std::string before = read();
    // Proves that the file holds the old run. Without it, the checks for an unchanged file could
    // pass on one that was not written at all.
    ASSERT_EQ(nlohmann::json::parse(before).at("totalGoldAmountNew"), 1000);

    press("ClickOkOnPrestige");
    game.RunFor(3.0f);
    EXPECT_EQ(read(), before) << "3 s in";
    // The tick at 12 s falls within these 5 s, while the phase is still open, and must leave the
    // file alone.
    game.RunFor(5.0f);
    EXPECT_EQ(read(), before) << "8 s in, past the tick at 12 s";

    // The picks are made more than 1.5 s into the phase, so the old 7 lock picks are already
    // cleared.
    press("exitPrestigeScreenButton");
    press("ChooseLockPick");
    press("ChooseLockPick");
    press("ExitSkillTree");
    // Longer than the 1.2 s sweep after the leaving, yet short of the tick at 17 s: leaving a
    // phase does not itself write the file.
    game.RunFor(1.3f);
    EXPECT_EQ(read(), before) << "before the next tick";
    // The tick at 17 s.
    game.RunFor(0.4f);
    // One write must hold the whole new run: no gold, the finds and the bought flag back at 0, the
    // prestige counted, and 2 lock picks from the picks rather than 7 + 2 = 9.
    const nlohmann::json after = nlohmann::json::parse(read());
    EXPECT_EQ(after.at("totalGoldAmountNew"), 0);
    EXPECT_EQ(after.at("lockPickCount"), 2);
    EXPECT_EQ(after.at("prestigedTimesCount"), 1);
    EXPECT_EQ(after.at("prestigeKeyFound"), 0);
    EXPECT_EQ(after.at("lockPickBoughtFirstTime"), 0);
}

// The cursor bases the cursor nodes give, and the new-game ones a frame after the reset without.
TEST(PrestigePhase, TheCursorNodesChooseTheNewRunsBases) {
    // Waits 0.5 s before leaving, past the reset at 0.333 s.
    const std::string leave = "invoke ClickOkOnPrestige\nwait 0.5\ninvoke ExitSkillTree\n";
    // The order of the reads gives the order of the five expected numbers: active damage, crit
    // chance, crit damage, passive damage, passive buff.
    const std::string read =
        "get ClickPower.cursor21ActiveDamage\nget ClickPower.cursor21CritChance\n"
        "get ClickPower.cursor21CritDamage\nget ClickPower.cursor21PassiveDamage\n"
        "get ClickPower.cursor2PassiveBuff\n";
    // With the nodes bought, the bases are in place at once after the leaving, so no extra frame
    // is run before the reads.
    const std::string bought = kRun +
                               "set SkillTree.activeCursor3Bought 1\nset SkillTree.activeCursor4Bought 1\n"
                               "set SkillTree.autoCursor3Bought 1\nset SkillTree.autoCursor5Bought 1\n" +
                               leave + read + "quit\n";
    EXPECT_EQ(RunScript(bought, true), (std::vector<std::string>{"90", "10", "130", "135", "0.35"}));
    // Without cursor nodes. The 500 and 3 are leftovers of the old run, which must give way to 75
    // and 0.05. The two flags are still true right after the leaving; the single frame then lets
    // the new-game bases be set before the reads.
    const std::string none = kRun +
                             "set ClickPower.cursor21ActiveDamage 500\n"
                             "set ClickPower.cursor2PassiveBuff 3\n" +
                             leave +
                             "get SaveAndLoad.setCursorsStartStatsActive\n"
                             "get SaveAndLoad.setCursorsStartStatsPassive\n"
                             "frames 1\n" +
                             read + "quit\n";
    // The first two strings are the flags read before that frame, the other five the new-game
    // bases. With the nodes, the same fields read 90, 10, 130, 135 and 0.35.
    EXPECT_EQ(RunScript(none, true),
              (std::vector<std::string>{"true", "true", "75", "8", "100", "75", "0.05"}));
}

}  // namespace
