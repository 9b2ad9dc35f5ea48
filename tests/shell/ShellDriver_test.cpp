// tests/shell/ShellDriver_test.cpp — the settings screen driven from a script as a player would:
// open it from the misc tab, move the effects slider, switch the sound off, and find the choices
// again in the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::TempFolder;

// Plays `script` (written to folder/<name>.txt, the data in folder/data) with seed 5; the run must
// end cleanly and say nothing on its error stream. The lines it printed.
std::vector<std::string> RunScript(const std::filesystem::path& folder, const std::string& name,
                                   const std::string& script, bool desktop = false) {
    if (folder.empty()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    testsupport::FieldSnapshot snapshot;
    DriverOptions options;
    options.seed = 5;
    options.desktop = desktop;
    const testsupport::ScriptRun run = testsupport::PlayScript(folder, name + ".txt", script, options);
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return testsupport::Lines(run.out);
}

// Where the save button stands: in the desktop's settings, in the phone's misc menu.
std::string OpenSaveButton(bool desktop) {
    return desktop ? "click settingsButton\n" : "click miscTransform\n";
}

// A manual save of 4321 gold, and the count of saves the press leaves pending.
constexpr char kSaveGold[] =
    "set UpdateGame.totalGoldHigher 4321\n"
    "click saveBtn\n"
    "get DataPersistenceManager.saveIncrement\n";

// The gold of the save record in folder/data; not a number when there is no readable one.
double SavedGold(const std::filesystem::path& folder) {
    std::ifstream saved(folder / "data" / "brindlemoor.json");
    const auto record = nlohmann::json::parse(saved, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::numeric_limits<double>::quiet_NaN();
    const auto gold = record.find("totalGoldAmountNew");
    return gold != record.end() && gold->is_number() ? gold->get<double>()
                                                     : std::numeric_limits<double>::quiet_NaN();
}

TEST(ShellDriver, TheSettingsChosenInOneRunComeBackInTheNext) {
    const TempFolder temp("shell");
    const std::filesystem::path& folder = temp.path;

    const auto first = RunScript(folder, "first",
                                 "frames 5\n"
                                 "click miscTransform\n"
                                 "click miscSettingsBtn\n"
                                 "active mobileSettingFrame\n"
                                 "get AudioOptionsManager.soundEffectolume\n"
                                 "click audioSlider\n"
                                 "get AudioOptionsManager.soundEffectolume\n"
                                 "click audioUnmutedIcon\n"
                                 "get AudioManager.audioMuted\n"
                                 "active audioMutedIcon\n"
                                 "quit\n");
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], "true");
    EXPECT_EQ(first[1], "0.5");
    // A press on the middle of the slider: halfway from 0.0001 to 1.
    EXPECT_EQ(first[2], "0.50005");
    EXPECT_EQ(first[3], "0");
    EXPECT_EQ(first[4], "true");

    // The choices are in the preference file of the data folder.
    std::ifstream prefsFile(folder / "data" / "prefs.json");
    ASSERT_TRUE(prefsFile.good());
    const auto prefs = nlohmann::json::parse(prefsFile, nullptr, false);
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_NE(prefs.dump().find("saveAudio"), std::string::npos) << prefs.dump();
    EXPECT_NE(prefs.dump().find("saveMutedAudio"), std::string::npos) << prefs.dump();

    const auto second = RunScript(folder, "second",
                                  "frames 5\n"
                                  "get AudioOptionsManager.soundEffectolume\n"
                                  "get AudioOptionsManager.musicVolume\n"
                                  "get AudioManager.audioMuted\n"
                                  "sounds\n"
                                  "quit\n");
    ASSERT_EQ(second.size(), 3u) << "no sound may play while sound is off";
    EXPECT_EQ(second[0], "0.50005");
    EXPECT_EQ(second[1], "0.5");
    EXPECT_EQ(second[2], "0");
}

// One screen of the shell played by a returning player: the script and every line it prints.
struct ShellScript {
    const char* name;
    bool desktop;
    std::string script;
    std::vector<std::string> expected;
};

void PrintTo(const ShellScript& s, std::ostream* out) {
    *out << s.name;
}

const ShellScript kShellScripts[] = {
    // The desktop's settings button and the side bars' toggles open and close what they name.
    {"TheDesktopControlsToggleTheSettingsAndTheSideBars",
     true,
     "set SaveAndLoad.firstClick 1\n"
     "frames 5\n"
     "click settingsButton\n"
     "active settingsBar\n"
     "get UIelementsClick.hideCursors\n"
     "click settingsButton\n"
     "active settingsBar\n"
     "get UIelementsClick.hideCursors\n"
     // The left bar folds away with its pending pick-up pop-ups.
     "set ReturnRedGem.setQuartz true\n"
     "set ReturnRedGem.setKnife true\n"
     "click leftBarToggle\n"
     "active leftBars\n"
     "get ReturnRedGem.setQuartz\n"
     "get ReturnRedGem.setKnife\n"
     "click leftBarToggle\n"
     "active leftBars\n"
     "click rightBarToggle\n"
     "active rightBars\n"
     "click rightBarToggle\n"
     "active rightBars\n"
     "click uniqueDropsButton\n"
     "active uniqueDropsBar\n"
     "get UIelementsClick.hideCursors\n"
     // The closed size list shows the size in use.
     "text resolutionCaption\n",
     {"true", "true", "false", "false", "false", "false", "false", "true", "false", "true", "true", "true",
      "1280 x 720"}},
    // On the phone a tap on a shop row's info button opens the row's tooltip over a dark backdrop,
    // and a tap on a gem opens its sell frame the same way; each close button hides all of it again.
    {"ThePhoneOpensAndClosesItsTapTooltips",
     false,
     "set SaveAndLoad.firstClick 1\n"
     "set SpecialUpgradesButtons.lockPickBoughtFirstTime 1\n"
     "frames 3\n"
     "click shopTransform\n"
     "wait 0.6\n"
     "text shopInfoText0\n"
     "interactable shopInfoBox1\n"
     "interactable shopInfoBox2\n"
     "click shopInfoBox0\n"
     "active tooltipBlackFrame\n"
     "active lockPickEntryInfo\n"
     "active shopCloseBtn\n"
     "click shopCloseBtn\n"
     "active tooltipBlackFrame\n"
     "active lockPickEntryInfo\n"
     "click treasureTransform\n"
     "click quartz_textSlot\n"
     "active darkTreasure\n"
     "active sellBar\n"
     "click closeTreasureTooltip\n"
     "active darkTreasure\n"
     "active sellTreasureFrame\n"
     "active-self sellBar\n",
     {"Info", "true", "false", "true", "true", "true", "false", "false", "true", "true", "false", "false",
      "false"}},
    // The phone's damage pop-ups: each button opens its panel over the dark backdrop, the panel
    // takes the taps (a purchase goes through), and the close button takes backdrop and pop-up away.
    {"ThePhoneOpensEachDamagePanelAsAPopUpOverTheBackdrop",
     false,
     "set SaveAndLoad.firstClick 1\n"
     "frames 3\n"
     "active activeClickBar\n"
     "set UpdateGame.totalGoldHigher 100\n"
     "click activeBTN\n"
     "active blackFrame\n"
     "active activeClickBar\n"
     "active activeClose\n"
     "active passiveClickBar\n"
     "click activeUpgradeButton\n"
     "get ClickPower.activeUpgradeLevel\n"
     // The backdrop takes a tap meant for the chest under it.
     "pointer-down 540 1080\n"
     "pointer-up\n"
     "frames 2\n"
     "get HealthBar.chest1Health\n"
     "click activeClose\n"
     "active blackFrame\n"
     "active activeClickBar\n"
     "click passiveBTN\n"
     "active passiveClickBar\n"
     "active activeClickBar\n"
     "click passiveUpgradeButton\n"
     "get ClickPower.passiveUpgradeLevel\n"
     "click passiveClose\n"
     "active blackFrame\n"
     "active passiveClickBar\n"
     // A tab switch closes an open pop-up too.
     "click activeBTN\n"
     "click chestTransform\n"
     "active activeClickBar\n"
     "active blackFrame\n",
     {"false", "true", "true", "true", "false", "1", "20", "false", "false", "true", "false", "1", "false",
      "false", "false", "false"}},
    // The phone's buy-mode row comes with the shop and the cursors tabs; a tap on MAX or 1X changes
    // the mode and the label beside the buttons says which one is chosen.
    {"ThePhoneBuyModeRowSwitchesTheModeFromTheShopAndTheCursors",
     false,
     "set SaveAndLoad.firstClick 1\n"
     "frames 3\n"
     "active purchasingMaxText\n"
     "active max1xArrow\n"
     "active max1XframeImage\n"
     "click shopTransform\n"
     "active x1Button\n"
     "active purchasingMaxText\n"
     "click maxButton\n"
     "get SpecialUpgradesButtons.maxButtonActive\n"
     "text purchasingMaxText\n"
     "click cursorTransform\n"
     "active maxButton\n"
     "click x1Button\n"
     "get SpecialUpgradesButtons.maxButtonActive\n"
     "text purchasingMaxText\n"
     "click chestTransform\n"
     "active x1Button\n"
     "active purchasingMaxText\n",
     {"false", "false", "false", "true", "true", "true", "PURCHASING MAX", "true", "false", "PURCHASING 1X",
      "false", "false"}},
    // A language switch writes its words for MAX into the phone's mode caption; while 1X is the
    // chosen mode the caption goes back to saying so, and with MAX chosen the language's words stay.
    {"ThePhoneModeCaptionKeepsNamingTheChosenModeAcrossALanguageSwitch",
     false,
     "set SaveAndLoad.firstClick 1\n"
     "frames 3\n"
     "invoke RussianLanguageButton\n"
     "frames 2\n"
     "text purchasingMaxText\n"
     "click shopTransform\n"
     "click maxButton\n"
     "invoke RussianLanguageButton\n"
     "frames 2\n"
     "text purchasingMaxText\n"
     "invoke EnglishLanguageButton\n"
     "frames 2\n",
     {"PURCHASING 1X", "ПОКУПКА МАКС"}},
    // The phone's settings frame holds the loot cap's slider and the note on how often the game
    // saves; a press in the slider's middle sets the cap to 100 and the number over it follows.
    {"ThePhoneSettingsHoldTheLootCapAndTheSaveNote",
     false,
     "set SaveAndLoad.firstClick 1\n"
     "frames 3\n"
     "active lootSliderSetting\n"
     "click miscTransform\n"
     "click miscSettingsBtn\n"
     "active lootSliderSetting\n"
     "active gameSavesEvery15Seconds_text\n"
     "text gameSavesEvery15Seconds_text\n"
     "click lootSliderSetting\n"
     "get SaveAndLoad.maximumStuffOnScreen\n"
     "text lootSliderValueSettings\n"
     "click closeSettings\n"
     "active lootSliderSetting\n",
     {"false", "true", "true", "Game saves every 5 seconds", "100", "100", "false"}},
    // The desktop's settings show the loot cap a new player picks on the welcome screen, on their
    // general page (not on the information page); a press in the slider's middle sets the cap to
    // 100 as on the phone, and the number beside the slider follows.
    {"TheDesktopSettingsHoldTheLootCap",
     true,
     "set SaveAndLoad.firstClick 1\n"
     "frames 3\n"
     "active lootSliderSetting\n"
     "click settingsButton\n"
     "active lootSliderSetting\n"
     "text numberOfCoinsAndTreasuresOnScreen_text\n"
     "text lootSliderValueSettings\n"
     "click lootSliderSetting\n"
     "get SaveAndLoad.maximumStuffOnScreen\n"
     "text lootSliderValueSettings\n"
     "click infoTab\n"
     "active lootSliderSetting\n"
     "click generalTab\n"
     "active lootSliderSetting\n"
     "click settingsCloseTopTight\n"
     "active lootSliderSetting\n",
     {"false", "true", "NUMBER OF COINS AND TREASURES ON SCREEN BEFORE THEY COLLECT AUTOMATICALLY", "75",
      "100", "100", "false", "true", "false"}},
    // The desktop's settings and statistics dim the screen behind them for as long as they are
    // open, however they close; the dimmed screen still takes presses, so the statistics' control
    // under the settings' backdrop opens the statistics and closes the settings.
    {"TheDesktopPopUpsDimTheScreenWhileTheyAreOpen",
     true,
     "set SaveAndLoad.firstClick 1\n"
     "frames 3\n"
     "active settingsDim\n"
     "click settingsButton\n"
     "active settingsDim\n"
     "click resetBtn\n"
     "click noResetBtn\n"
     "active settingsDim\n"
     "click OpenStatsAndAch\n"
     "active settingsBar\n"
     "active settingsDim\n"
     "active statsAndAchDim\n"
     "click settingsButton\n"
     "active statsAndAchBar\n"
     "active statsAndAchDim\n"
     "active settingsDim\n"
     "click settingsCloseTopTight\n"
     "active settingsDim\n",
     {"false", "true", "true", "false", "false", "true", "false", "false", "true", "false"}},
};

class ShellDriverScript : public ::testing::TestWithParam<ShellScript> {};

TEST_P(ShellDriverScript, PrintsWhatThePlayerSees) {
    const ShellScript& s = GetParam();
    const TempFolder temp("shell");
    EXPECT_EQ(RunScript(temp.path, "play", s.script, s.desktop), s.expected);
}

INSTANTIATE_TEST_SUITE_P(ShellDriver, ShellDriverScript, ::testing::ValuesIn(kShellScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings screen and its save button on the phone and on the desktop, each test from a new
// game in a folder of its own.
class ShellDriverOnBothLayouts : public ::testing::TestWithParam<bool> {
protected:
    const bool desktop = GetParam();
    const TempFolder temp{"shell"};
};

TEST_P(ShellDriverOnBothLayouts, TheSaveButtonWritesAtOnce) {
    const auto lines =
        RunScript(temp.path, "save",
                  "set SaveAndLoad.firstClick 1\nframes 5\n" + OpenSaveButton(desktop) + kSaveGold, desktop);
    EXPECT_EQ(lines, std::vector<std::string>{"1"});
    EXPECT_EQ(SavedGold(temp.path), 4321.0);
}

// The reset question opens where the player pressed RESET GAME, with both answers shown and
// pressable by the pointer; "no" closes it again. On the phone the desktop's panel stays hidden.
TEST_P(ShellDriverOnBothLayouts, TheResetQuestionShows) {
    const std::string open =
        desktop ? "click settingsButton\n" : "click miscTransform\nframes 5\nclick miscSettingsBtn\n";
    const auto lines = RunScript(temp.path, "reset",
                                 "set SaveAndLoad.firstClick 1\nframes 5\n" + open +
                                     "click resetBtn\n"
                                     "active resetBlock\n"
                                     "click noResetBtn\n"
                                     "active wishToResetBar\n",
                                 desktop);
    EXPECT_EQ(lines, (std::vector<std::string>{"true", "false"}));
}

// For the whole prestige phase the settings' block says the game cannot save, and the save button
// takes no press: on the desktop the block lies over it, on the phone the block stands in the
// settings frame and the button in the misc menu. A press that reached the button would leave a
// manual save pending, and the first tick after the phase would count from 1 instead of on.
TEST_P(ShellDriverOnBothLayouts, APrestigePhaseKeepsTheSaveButtonFromSaving) {
    // The phase closes the phone's misc menu; the desktop's settings stay open under the tree.
    const std::string open = OpenSaveButton(desktop);
    const std::string reopen = desktop ? "" : open;
    const auto lines = RunScript(temp.path, "phase",
                                 "set SaveAndLoad.firstClick 1\n"
                                 "set SpawnRewards.prestigeKeyFound 1\n"
                                 "set SpawnRewards.prestigeChestFound 1\n"
                                 "frames 5\n" +
                                     open +
                                     "set DataPersistenceManager.saveIncrement 7\n"
                                     "invoke prestigeButtonGreen\n"
                                     "invoke ClickOkOnPrestige\n"
                                     "frames 1\n"
                                     "active-self cantSaveBlock\n"
                                     "text cantSaveDuringPrestige_text\n"
                                     "interactable saveBtn\n"
                                     "pointer-down saveBtn\n"
                                     "pointer-up\n"
                                     "wait 1.6\n"
                                     "invoke exitPrestigeScreenButton\n"
                                     "invoke ExitSkillTree\n"
                                     "active-self cantSaveBlock\n"
                                     // The first save tick, at 5 s.
                                     "wait 4\n"
                                     "get DataPersistenceManager.saveIncrement\n" +
                                     reopen + "interactable saveBtn\n" + kSaveGold,
                                 desktop);
    EXPECT_EQ(lines, (std::vector<std::string>{"true", "CAN'T SAVE DURING PRESTIGE", "false", "false", "8",
                                               "true", "1"}));
    EXPECT_EQ(SavedGold(temp.path), 4321.0);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ShellDriverOnBothLayouts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

TEST(ShellDriver, TheUniqueDropsOpenerRisesAndBrightensUnderThePointer) {
    const TempFolder temp("shell");
    const auto lines = RunScript(temp.path, "hover",
                                 "set SaveAndLoad.firstClick 1\n"
                                 "frames 3\n"
                                 "color uniqueDropsButton\n"
                                 "position uniqueDropsButton\n"
                                 "pointer-enter uniqueDropsButton\n"
                                 "color uniqueDropsButton\n"
                                 "wait 0.6\n"
                                 "position uniqueDropsButton\n"
                                 "pointer-exit uniqueDropsButton\n"
                                 "color uniqueDropsButton\n"
                                 "wait 0.6\n"
                                 "position uniqueDropsButton\n",
                                 true);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "1 1 1 0.6");
    EXPECT_EQ(lines[2], "1 1 1 1");
    EXPECT_EQ(lines[4], "1 1 1 0.6");
    // Risen while the pointer is over it, back at rest after it left.
    EXPECT_NE(lines[3], lines[1]);
    EXPECT_EQ(lines[5], lines[1]);
}

// The phone's left side bar comes with the rare-treasure tab and with the item, gem and prestige
// tabs over their frames; the opener of the collection shows with the rare-treasure tab alone,
// whichever tab came before, and still opens the collection.
TEST(ShellDriver, ThePhonesCollectionOpenerShowsOnlyWithTheRareTreasureTab) {
    const TempFolder temp("shell");
    const auto lines = RunScript(temp.path, "opener",
                                 "set SaveAndLoad.firstClick 1\n"
                                 "frames 3\n"
                                 "click itemsTransform\n"
                                 "active leftBar\n"
                                 "active rareTreasureOpenBtn\n"
                                 "click rareTreasureTransform\n"
                                 "active rareTreasureOpenBtn\n"
                                 "click treasureTransform\n"
                                 "active rareTreasureOpenBtn\n"
                                 "click rareTreasureTransform\n"
                                 "click prestigeTransform\n"
                                 "active rareTreasureOpenBtn\n"
                                 "click chestTransform\n"
                                 "click rareTreasureTransform\n"
                                 "active rareTreasureOpenBtn\n"
                                 "click rareTreasureOpenBtn\n"
                                 "active rareTreasureActive\n"
                                 "click itemsTransform\n"
                                 "active rareTreasureOpenBtn\n");
    const std::vector<std::string> expected = {"true",  "false", "true", "false",
                                               "false", "true",  "true", "false"};
    EXPECT_EQ(lines, expected);
}

// The phone's start-up re-layout as the player sees it: the chest backdrop's corners hold the
// damage, info and auto-purchase buttons, the gold bar stands over it, the save button sits under
// the misc menu and the chest texts in the information frame; a fold phone's arrows stand closer.
TEST(ShellDriver, ThePhoneReLayoutPlacesTheObjectsItMoves) {
    struct Case {
        const char* object;
        float x, y;          // screen point on a phone
        float foldX, foldY;  // on a fold phone
    };
    const Case cases[] = {
        {"activeBTN", 189, 629, 189, 629},
        {"passiveBTN", 891, 629, 891, 629},
        {"autoPurchaseBTN", 891, 1331, 891, 1331},
        {"infoTooltip", 180, 1328.3f, 180, 1328.3f},
        {"chestBackgroundParent/TotalGoldBar", 540, 1502, 540, 1502},
        {"chestBackground", 540, 980, 540, 980},
        {"arrowNextChest1", 883.2f, 1080, 824.46f, 1080},
        {"saveBtn", 540, 580, 540, 580},
        // The block a prestige phase shows in the settings frame, over the note on saving.
        {"gameSave15Text", 541.19f, 688.5f, 541.19f, 688.5f},
        {"cantSaveBlock", 541.19f, 695.1f, 541.19f, 695.1f},
        // The credits stand at the frame's foot, under the three groups of chests.
        {"devInfoText", 536, 460, 536, 460},
        {"reinforcedText", 536, 1173, 536, 1173},
        {"allBuffs", 540, 1600, 540, 1600},
        {"welcomeButton", 540, 740, 540, 740},
        // The buy-mode row between the tab frames and the tab bar, its label in the right side bar.
        {"x1Button", 261.8f, 165, 261.8f, 165},
        {"maxButton", 382.82f, 165, 382.82f, 165},
        {"purchasingMaxText", 662.9f, 163.25f, 662.9f, 163.25f},
        // The left side bar's opener stands at the screen's foot, under the tab frames' contents,
        // enlarged with the bar.
        {"rareTreasureOpenBtn", 540, 270, 540, 270},
    };
    std::string script = "set SaveAndLoad.firstClick 1\nframes 3\n";
    for (const Case& c : cases) script += std::string("position ") + c.object + "\n";
    for (bool fold : {false, true}) {
        SCOPED_TRACE(fold ? "fold phone" : "phone");
        testsupport::FieldSnapshot snapshot;
        DriverOptions options;
        if (fold) options.deviceModel = "SM-F916B";
        const auto run = testsupport::PlayOnce("shell", script, options);
        EXPECT_EQ(run.rc, 0) << run.err;
        std::istringstream in(run.out);
        for (const Case& c : cases) {
            float x = 0, y = 0, z = 0;
            ASSERT_TRUE(in >> x >> y >> z) << c.object;
            EXPECT_NEAR(x, fold ? c.foldX : c.x, 0.01f) << c.object;
            EXPECT_NEAR(y, fold ? c.foldY : c.y, 0.01f) << c.object;
        }
    }
}

}  // namespace
