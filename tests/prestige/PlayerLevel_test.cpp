// The player level in the whole game: a full bar gives one level per frame with its skill points,
// pop-up and labels; the thresholds grow in single precision; the level survives a restart.
#include "prestige/PlayerLevel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Fields.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "persistence/SaveAndLoad.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/NrbfWriter.h"

namespace {

using testsupport::GameHarness;

// The level, points and threshold these tests set are static fields, so they outlive each game.
// The fixture builds and starts a fresh game for every test, and TearDown puts the fields back for
// the next one.
class Level : public ::testing::Test {
protected:
    void SetUp() override { game.StartGame(); }
    // Runs while the game member still exists. The values are those of level 0: a threshold of 250
    // and an empty bar. Without them a test could begin with the infinite threshold another one
    // ended on.
    void TearDown() override {
        PlayerLevel::skillPoints = 0;
        PlayerLevel::playerLevel = 0;
        PlayerLevel::experienceNeeded = 250;
        PlayerLevel::experienceGained = 0;
        Stats::totalSkillPoints = 0;
    }
    // Fills the bar and lets the next frame level up.
    void FillAndStep() {
        // Equality is enough to level up. The threshold is read at each call, so repeated calls
        // follow its growth: 250, 330, 435.6.
        PlayerLevel::experienceGained = PlayerLevel::experienceNeeded;
        game.Frames(1);
    }
    // activeSelf is the pop-up's own flag, whatever the state of its parents.
    bool PopUpShown() { return game.Object("skillPointAnim").activeSelf(); }

    GameHarness game;
};

TEST_F(Level, AFullBarGivesOneLevelWithItsPointsPopUpAndTexts) {
    // Just short of the threshold of 250; two frames show that the level waits for the full bar.
    PlayerLevel::experienceGained = 249.99f;
    game.Frames(2);
    EXPECT_EQ(PlayerLevel::playerLevel, 0);

    PlayerLevel::experienceGained = 250;
    game.Frames(1);
    EXPECT_EQ(PlayerLevel::playerLevel, 1);
    // Each threshold is 1.32 times the one before: 250 * 1.32 = 330. The slider's maximum, checked
    // below, has to follow it.
    EXPECT_EQ(PlayerLevel::experienceNeeded, 330);
    EXPECT_EQ(PlayerLevel::experienceGained, 0);
    EXPECT_EQ(PlayerLevel::skillPoints, 1);
    EXPECT_EQ(Stats::totalSkillPoints, 1);
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(game.Text("skillPointAnim"), "+1");
    EXPECT_EQ(game.Text("PlayerLevelText"), "LEVEL 1");
    EXPECT_EQ(game.Text("nextSkillPoints"), "Next level = <color=green>+1<color=white> skill points");
    EXPECT_EQ(game.Get<engine::Slider>("LevelSlider").maxValue(), 330);
    // The language switch rewrites these same two labels.
    auto* localization = game.scene().FindComponent<Localization>(true);
    // Compares addresses, so another label that happens to show the same text would not pass.
    EXPECT_EQ(localization->levelText_text, &game.Get<engine::Label>("PlayerLevelText"));
    EXPECT_EQ(localization->nextLeveEqualSkillPoints_text, &game.Get<engine::Label>("nextSkillPoints"));
    // The pop-up stays for about 0.7 s: still up after 0.68 s, gone after 0.72 s.
    game.RunFor(0.68f);
    EXPECT_TRUE(PopUpShown());
    game.RunFor(0.04f);
    EXPECT_FALSE(PopUpShown());

    // Ten thresholds' worth is still one level, and the surplus is lost.
    PlayerLevel::experienceGained = 3300;
    game.Frames(1);
    EXPECT_EQ(PlayerLevel::playerLevel, 2);
    EXPECT_EQ(PlayerLevel::experienceGained, 0);
    // A second frame without new experience. Had the surplus of 3300 - 330 = 2970 been kept, it
    // would pass the next threshold of 435.6 and give level 3 here.
    game.Frames(1);
    EXPECT_EQ(PlayerLevel::playerLevel, 2);
    EXPECT_EQ(game.Text("skillPointsText"), "2");
    EXPECT_EQ(game.Text("youHaveSkillPointText"), "2");
}

TEST_F(Level, TheGrantFollowsTheLevelLeft) {
    struct Case {
        int left;
        int granted;
    };
    // The grant is left / 5 + 1 in whole numbers, so 14 gives 2 + 1 = 3 and 299 gives 59 + 1 = 60.
    // Level 5 is the exception: leaving it gives 1, and 6 is the first to give 2.
    const Case cases[] = {{0, 1},  {3, 1},  {5, 1},   {6, 2},    {9, 2},   {10, 3},
                          {14, 3}, {15, 4}, {50, 11}, {100, 21}, {299, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        PlayerLevel::playerLevel = c.left;
        // Two different non-zero starts show that the grant is added to both counters rather than
        // assigned: leaving level 10 makes them 10 and 6.
        PlayerLevel::skillPoints = 7;
        Stats::totalSkillPoints = 3;
        FillAndStep();
        EXPECT_EQ(PlayerLevel::skillPoints, 7 + c.granted);
        EXPECT_EQ(Stats::totalSkillPoints, 3 + c.granted);
        EXPECT_EQ(game.Text("skillPointAnim"), "+" + std::to_string(c.granted));
        EXPECT_EQ(PlayerLevel::playerLevel, c.left + 1);
    }
    // The next-level text offers level / 5 + 1 at every level, 2 at level 5.
    PlayerLevel::playerLevel = 4;
    FillAndStep();
    EXPECT_EQ(game.Text("nextSkillPoints"), "Next level = <color=green>+2<color=white> skill points");
}

TEST_F(Level, ThresholdsGrowInSinglePrecisionUntilTheyAreInfinite) {
    FillAndStep();
    FillAndStep();
    // The float nearest to 435.6, written out in full. The comparison widens the field to double,
    // where a plain 435.6 would not be equal.
    EXPECT_EQ(PlayerLevel::experienceNeeded, 435.6000061035156f);
    game.Frames(1);
    // The label rounds the threshold to a whole number, 435.6 to 436.
    EXPECT_EQ(game.Text("xpNeededtext"), "0/436XP");
    while (PlayerLevel::playerLevel < 50) FillAndStep();
    EXPECT_EQ(PlayerLevel::experienceNeeded, 267077552.0f);
    while (PlayerLevel::playerLevel < 299) FillAndStep();
    // The last finite threshold. Times 1.32 it would be about 3.72e38, above the largest float of
    // about 3.40e38, so the next growth overflows to infinity.
    EXPECT_EQ(PlayerLevel::experienceNeeded, 2.8154669920900042e38f);
    FillAndStep();
    // Level 300 is still reached, because the bar that was filled at level 299 had a finite
    // threshold.
    EXPECT_EQ(PlayerLevel::playerLevel, 300);
    EXPECT_TRUE(std::isinf(PlayerLevel::experienceNeeded));
    // No amount of experience reaches an infinite threshold.
    PlayerLevel::experienceGained = std::numeric_limits<float>::max();
    game.Frames(3);
    EXPECT_EQ(PlayerLevel::playerLevel, 300);
}

TEST_F(Level, TheFirstLevelUpsSequenceHidesASecondPopUp) {
    FillAndStep();
    game.RunFor(0.3f);
    FillAndStep();
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(game.Text("skillPointAnim"), "+1");
    // The second pop-up is only about 0.42 s old here, but both level-ups share one object, and
    // the end of the first sequence hides it.
    game.RunFor(0.42f);  // 0.7 s after the first
    EXPECT_FALSE(PopUpShown());
}

TEST_F(Level, SoundOnlyWithSoundOn) {
    AudioManager::audioMuted = 0;
    FillAndStep();
    // Muted for the second level-up alone. The field is static and TearDown leaves it as it is, so
    // the test sets it back to 0 itself.
    AudioManager::audioMuted = 1;
    FillAndStep();
    AudioManager::audioMuted = 0;
    int plays = 0;
    // Counts by clip name, so other sounds of the game do not matter.
    for (const std::string& clip : game.Sounds()) plays += clip == "PlayerLevelUp";
    EXPECT_EQ(plays, 1);
}

TEST_F(Level, TheResetListenerClearsTheLevelButKeepsTheBalance) {
    PlayerLevel::playerLevel = 12;
    PlayerLevel::skillPoints = 9;
    PlayerLevel::experienceNeeded = 5000;
    PlayerLevel::experienceGained = 100;
    // No frame runs between this call and the checks, so the reset itself must write the labels
    // and the slider. Its bar text has no "XP" at the end, unlike the one a frame draws.
    game.scene().FindComponent<PlayerLevel>(true)->ResetPlayerLevel();
    EXPECT_EQ(PlayerLevel::playerLevel, 0);
    EXPECT_EQ(PlayerLevel::experienceNeeded, 250);
    EXPECT_EQ(PlayerLevel::experienceGained, 0);
    EXPECT_EQ(PlayerLevel::skillPoints, 9);
    EXPECT_EQ(game.Text("PlayerLevelText"), "LEVEL 0");
    EXPECT_EQ(game.Text("skillPointsText"), "0");
    EXPECT_EQ(game.Text("xpNeededtext"), "0/250");
    EXPECT_EQ(game.Get<engine::Slider>("LevelSlider").maxValue(), 250);
    // The reset-progress button runs it among its listeners.
    PlayerLevel::playerLevel = 12;
    // The direct call above already left this label at level 0; an old text makes the button's own
    // effect visible.
    game.Object("PlayerLevelText").GetComponent<engine::Label>()->SetText("LEVEL 12");
    game.Get<engine::Button>("lootSliderSettings/resetButton").Invoke();
    EXPECT_EQ(game.Text("PlayerLevelText"), "LEVEL 0");
}

// A player who has never played: start-up puts the level, the points and the bar back to a new
// game's, whatever the fields held, before the first frame draws them.
TEST(LevelFirstStart, ANewPlayerStartsAtLevelZeroWithNoPointsAndAnEmptyBar) {
    PlayerLevel::skillPoints = 9;
    PlayerLevel::playerLevel = 12;
    PlayerLevel::experienceNeeded = 5000;
    PlayerLevel::experienceGained = 100;
    {
        GameHarness game({}, {}, /*newPlayer=*/true);
        // Start-up alone, with no frame after it, so the checks see what start-up wrote.
        game.harness().StartUp();
        EXPECT_EQ(PlayerLevel::playerLevel, 0);
        EXPECT_EQ(PlayerLevel::skillPoints, 0);
        EXPECT_EQ(PlayerLevel::experienceNeeded, 250);
        EXPECT_EQ(PlayerLevel::experienceGained, 0);
        EXPECT_EQ(game.Text("PlayerLevelText"), "LEVEL 0");
        EXPECT_EQ(game.Text("skillPointsText"), "0");
        EXPECT_EQ(game.Text("youHaveSkillPointText"), "0");
        EXPECT_EQ(game.Text("xpNeededtext"), "0/250");
        EXPECT_EQ(game.Get<engine::Slider>("LevelSlider").maxValue(), 250);
        EXPECT_EQ(game.Get<engine::Slider>("LevelSlider").value(), 0);
    }
    // A plain TEST has no TearDown, so the static fields are put back by hand once the game is
    // gone.
    PlayerLevel::skillPoints = 0;
    PlayerLevel::playerLevel = 0;
    PlayerLevel::experienceNeeded = 250;
    PlayerLevel::experienceGained = 0;
}

// A data folder kept over two runs of the game.
std::filesystem::path KeptFolder(const char* name) {
    // One folder per process: test programs of other build folders may run at the same time.
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / (std::string(name) + "-" + std::to_string(getpid()));
    // Process numbers come round again, so a folder of this name may be left from an earlier run.
    // The caller removes the folder when it is done.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(LevelSaved, PointsLevelAndExperienceSurviveARestart) {
    testsupport::Harness::Options options;
    options.dataFolder = KeptFolder("brindlemoor-level-saved");
    {
        // The scope ends the first game before the file is read and before a second game opens the
        // same folder.
        GameHarness first({}, options);
        first.StartGame();
        PlayerLevel::skillPoints = 7;
        PlayerLevel::playerLevel = 3;
        PlayerLevel::experienceNeeded = 574.99207f;
        PlayerLevel::experienceGained = 12.5f;
        first.RunFor(1.5f);  // past the first save tick at 2 s
    }
    std::ifstream file(options.dataFolder / "brindlemoor.json");
    const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Looks for the raw text, so the space after the colon counts too.
    EXPECT_NE(json.find("\"skillPoints\": 7"), std::string::npos) << json.substr(0, 300);
    // The static fields outlive the first game. Without this the second could pass on the values
    // left in memory instead of those in the file.
    PlayerLevel::skillPoints = 0;
    PlayerLevel::playerLevel = 0;
    PlayerLevel::experienceNeeded = 250;
    PlayerLevel::experienceGained = 0;
    {
        GameHarness second({}, options);
        second.StartGame();
        EXPECT_EQ(PlayerLevel::skillPoints, 7);
        EXPECT_EQ(PlayerLevel::playerLevel, 3);
        // Exact equality: the saved text must keep enough digits to give back the same float.
        EXPECT_EQ(PlayerLevel::experienceNeeded, 574.99207f);
        EXPECT_EQ(PlayerLevel::experienceGained, 12.5f);
        EXPECT_EQ(second.Text("PlayerLevelText"), "LEVEL 3");
        EXPECT_EQ(second.Get<engine::Slider>("LevelSlider").maxValue(), 574.99207f);
        EXPECT_EQ(second.Get<engine::Slider>("LevelSlider").value(), 12.5f);
    }
    std::filesystem::remove_all(options.dataFolder);
    PlayerLevel::skillPoints = 0;
    PlayerLevel::playerLevel = 0;
    PlayerLevel::experienceNeeded = 250;
    PlayerLevel::experienceGained = 0;
}

// The older level file at start-up: read once at 0.4 s; a damaged one is logged and the bar and
// label still follow the level as loaded.
TEST(LevelOlderFile, AReadableFileSetsTheLevelAndADamagedOneIsLogged) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int level;
        float needed;
    };
    // 758.98956 is the level 4 threshold, 574.99207 * 1.32. The damaged file must leave the start
    // values, level 0 and 250.
    const Case cases[] = {
        {"readable",
         testsupport::NrbfWriter()
             .Int("skillPoints", 11)
             .Int("playerLevel", 4)
             .Float("experienceNeeded", 758.98956f)
             .Float("experienceGained", 40)
             .Bytes(),
         4, 758.98956f},
        {"damaged", {0, 1, 2, 3}, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Harness::Options options;
        options.dataFolder = KeptFolder("brindlemoor-level-older");
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the game starts.
        std::ofstream(options.dataFolder / "player.savePlayerLevel", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        {
            GameHarness game({}, options);
            // Stops at 0.3 s, before the read at 0.4 s; the 0.2 s run further down passes it.
            game.StartGame(0.3f);
            EXPECT_EQ(PlayerLevel::playerLevel, 0);
            game.RunFor(0.2f);
            EXPECT_EQ(PlayerLevel::playerLevel, c.level);
            EXPECT_EQ(game.Text("PlayerLevelText"), "LEVEL " + std::to_string(c.level));
            EXPECT_EQ(game.Get<engine::Slider>("LevelSlider").maxValue(), c.needed);
            // Level 0 marks the damaged case: it must log an error, and the readable one must log
            // none.
            EXPECT_EQ(game.logs().Texts(engine::LogLevel::Error).empty(), c.level != 0);
        }
        std::filesystem::remove_all(options.dataFolder);
        // The next case has to start from level 0 again, or its first check would see the level
        // loaded here.
        PlayerLevel::skillPoints = 0;
        PlayerLevel::playerLevel = 0;
        PlayerLevel::experienceNeeded = 250;
        PlayerLevel::experienceGained = 0;
    }
}

}  // namespace
