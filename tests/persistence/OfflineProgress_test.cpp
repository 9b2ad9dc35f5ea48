// tests/persistence/OfflineProgress_test.cpp — the earnings of the time away: the pop-up's texts,
// the payment on OK, the experience filled level by level, and the stamp kept at quitting.
#include "persistence/OfflineProgress.h"

#include <gtest/gtest.h>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "records/Stats.h"
#include "shell/UIelementsClick.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace std::chrono;
using testsupport::GameHarness;

// Pins the wall clock to one instant, so the time away is exactly the gap between that instant and
// the stamp a test stores in the preferences. The clock is set in the constructor body, after the
// harness member is built and before a test starts the game.
struct Offline : ::testing::Test {
    GameHarness game;
    const engine::WallTime now = engine::WallTime(milliseconds(1'800'000'000'000));

    Offline() { engine::WallClock::SetOverride(now); }
    OfflineProgress& offline() { return game.Get<OfflineProgress>("OfflineProgress"); }
    bool BarShown() { return game.Object("offlineBar").activeSelf(); }

    // Away since `stamp`, a chest of `health` and `dps` passive damage at the time of the sum.
    void StartAway(std::optional<engine::WallTime> stamp, double health = 1000, double dps = 10) {
        // The stamp goes in before StartUp, so the starting game finds it as if an earlier run had
        // left it. With no stamp given, nothing is written under the key.
        if (stamp) engine::Prefs::SetString("OfflineProgress", engine::FormatTimestamp(*stamp));
        game.harness().StartUp();
        game.RunFor(0.8f);
        // These values are written after 0.8 s of start-up and used by the sum within the next 0.1
        // s. Set earlier, they could be overwritten by the start-up; set later, they would miss
        // the sum. If the start-up steps change their timing, both waits have to follow, here and
        // in the tests that repeat them.
        SelectChests::ChestHealth = health;
        ClickPower::totalPassiveDamage = dps;
        SelectChests::averageChestGoldSpawn = 5;
        PlayerLevel::xpChestDrop = 2;
        game.RunFor(0.1f);
    }
};

TEST_F(Offline, ADayAwayOpensTheChestsThePassiveDamageWouldHaveOpened) {
    StartAway(now - hours(24));
    // One chest takes 1000 / 10 = 100 s plus 0.4 s, so 86400 s give about 860.56 chests, and a
    // thirteenth of that is paid: about 66.197. The 0.4 is a float widened to double because the
    // amounts are compared exactly, and a plain double 0.4 differs in the later digits.
    const double chests = 86400.0 / (1000.0 / 10.0 + double(0.4f)) / 13;
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(UIelementsClick::hideCursors);
    EXPECT_EQ(offline().chestAmount, chests);
    EXPECT_EQ(offline().goldAmount, chests * 5.0);
    EXPECT_EQ(offline().XPAmount, chests * 2.0f);
    EXPECT_EQ(game.Text("timePassedText"), "1 Days 0 Hours 0 Minutes 0 Seconds");
    // The text shows the whole count 66, while gold and experience come from the unrounded 66.197:
    // the gold is about 330.98, not 330.
    EXPECT_EQ(game.Text("offlineGainsText"),
              "You opened <color=green>66<color=white> chests, which gives you a total of <color=yellow>" +
                  TotalGoldAmount::FormatCoinsDoubleOneLetter(chests * 5.0) +
                  " gold<color=white> and <color=orange>" +
                  TotalGoldAmount::FormatCoinsDoubleOneLetter(chests * 2.0f) + "XP<color=white>");

    // Start values other than zero show that OK adds to the totals instead of replacing them: 10 +
    // 66 = 76 chests.
    Stats::chestOpened = 10;
    UpdateGame::totalGoldHigher = 1;
    // The need is set far above the roughly 132.4 experience earned, so no level-up interferes and
    // the whole amount can be read back.
    PlayerLevel::experienceNeeded = 1e6f;
    PlayerLevel::experienceGained = 0;
    game.Click("offlineOkButton");
    EXPECT_EQ(Stats::chestOpened, 76);
    EXPECT_EQ(UpdateGame::totalGoldHigher, 1 + chests * 5.0);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(UIelementsClick::hideCursors);
    game.RunFor(0.12f);
    EXPECT_EQ(PlayerLevel::experienceGained, static_cast<float>(chests * 2.0f));
}

// The pop-up must still open here and show the time with zero amounts, unlike a start without a
// stamp, which keeps it closed.
TEST(OfflineEarnings, TooShortAnAbsenceOrNoDamageShowsZeroAndPaysNothing) {
    const engine::WallTime now = engine::WallTime(milliseconds(1'800'000'000'000));
    struct Case {
        const char* what;
        milliseconds away;
        double dps;
        const char* time;
    };
    // Ten minutes would come to 600 / 100.4 / 13, about 0.46 of a chest, yet exactly 0 is
    // expected. In the last case the negative absence puts the stamp ahead of the clock, and the
    // parts are cut towards zero with a sign of their own: -26 hours become -1 day and -2 hours.
    const Case cases[] = {
        {"ten minutes", minutes(10), 10, "0 Days 0 Hours 10 Minutes 0 Seconds"},
        {"no passive damage", hours(50), 0, "2 Days 2 Hours 0 Minutes 0 Seconds"},
        {"clock set back", -(hours(26) + minutes(3) + seconds(4)), 10,
         "-1 Days -2 Hours -3 Minutes -4 Seconds"},
    };
    for (const Case& c : cases) {
        GameHarness other;
        engine::WallClock::SetOverride(now);
        engine::Prefs::SetString("OfflineProgress", engine::FormatTimestamp(now - c.away));
        other.harness().StartUp();
        other.RunFor(0.8f);
        SelectChests::ChestHealth = 1000;
        ClickPower::totalPassiveDamage = c.dps;
        other.RunFor(0.1f);
        auto& o = other.Get<OfflineProgress>("OfflineProgress");
        EXPECT_TRUE(other.Object("offlineBar").activeSelf()) << c.what;
        EXPECT_EQ(o.chestAmount, 0) << c.what;
        EXPECT_EQ(o.goldAmount, 0) << c.what;
        EXPECT_EQ(o.XPAmount, 0) << c.what;
        EXPECT_EQ(other.Text("timePassedText"), c.time) << c.what;
        EXPECT_EQ(other.Text("offlineGainsText"),
                  "You opened <color=green>0<color=white> chests, which gives you a total of <color=yellow>" +
                      TotalGoldAmount::FormatCoinsDoubleOneLetter(0) +
                      " gold<color=white> and <color=orange>" +
                      TotalGoldAmount::FormatCoinsDoubleOneLetter(0) + "XP<color=white>")
            << c.what;
    }
}

// StartAway still sets a health and a damage that would earn something over a long absence, so the
// zero comes from the missing stamp. That is an ordinary start and logs no warning.
TEST_F(Offline, WithoutAStampThereIsNoPopUp) {
    StartAway(std::nullopt);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(offline().chestAmount, 0);
    EXPECT_TRUE(UIelementsClick::hideCursors);  // left as the start-up step set it
    EXPECT_TRUE(game.logs().Texts(engine::LogLevel::Warning).empty());
}

// An unreadable stamp also ends without pop-up or payment, but it leaves a warning that quotes the
// stored text.
TEST(OfflineEarnings, AStampThatIsNoTimeIsLoggedAndPaysNothing) {
    GameHarness other;
    engine::Prefs::SetString("OfflineProgress", "yesterday");
    other.StartGame(1);
    EXPECT_FALSE(other.Object("offlineBar").activeSelf());
    EXPECT_EQ(other.Get<OfflineProgress>("OfflineProgress").chestAmount, 0);
    EXPECT_TRUE(other.logs().Contains(
        engine::LogLevel::Warning,
        "The offline time stamp \"yesterday\" is not a date and time; nothing is paid"));
}

TEST_F(Offline, TheLastSetLanguageWritesTheTextsAndPhonesTakeTheirFontSize) {
    // The steps of StartAway are repeated by hand because the languages have to be set after the
    // start-up and before the sum writes the texts.
    engine::Prefs::SetString("OfflineProgress", engine::FormatTimestamp(now - hours(24)));
    game.harness().StartUp();
    game.RunFor(0.8f);
    Localization::EnglishLanguageChosen = 1;
    Localization::KoreanLanguageChosen = 1;
    SelectChests::ChestHealth = 1000;
    ClickPower::totalPassiveDamage = 10;
    game.RunFor(0.1f);
    EXPECT_EQ(game.Text("timePassedText"), "1 일 0 시간 0 분 0 초");
    // Gold and experience per chest are not set in this test, so the expected figures are taken
    // from the computed amounts instead of constants.
    const std::string g = TotalGoldAmount::FormatCoinsDoubleOneLetter(offline().goldAmount);
    const std::string x = TotalGoldAmount::FormatCoinsDoubleOneLetter(offline().XPAmount);
    EXPECT_EQ(game.Text("offlineGainsText"),
              "66개의 상자를 오픈하셨고 이로부터 총 " + g + " 골드와" + x + "XP를 얻었습니다");
    EXPECT_EQ(game.Object("offlineGainsText").GetComponent<engine::Label>()->fontSize(), 35);
}

// OK is called directly, without an open pop-up, on a count set by hand. The case 2.5 tells the
// rounding rules apart: half to even adds 2, half up would add 3, while 3.5 gives 4 under both.
TEST_F(Offline, TheChestCountIsRoundedHalfToEvenInSinglePrecision) {
    StartAway(std::nullopt);
    struct Case {
        double chests;
        int added;
    };
    for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{66.2, 66}, Case{0, 0}}) {
        Stats::chestOpened = 0;
        offline().chestAmount = c.chests;
        offline().ClickOkOnOfflineBar();
        EXPECT_EQ(Stats::chestOpened, c.added) << c.chests;
    }
}

// Each fill waits 0.2 s so that the player level takes its level-up in between.
TEST_F(Offline, ExperienceWorthSeveralLevelsFillsTheBarOncePerFifthOfASecond) {
    StartAway(std::nullopt);
    const int level = PlayerLevel::playerLevel;
    // From 40 of 100 the first fill takes 60 and leaves 250 - 60 = 190. The level-up raises the
    // need to 132, the second fill takes that and leaves 58, and the third puts those 58 into a
    // level they do not complete.
    PlayerLevel::experienceNeeded = 100;
    PlayerLevel::experienceGained = 40;
    offline().XPAmount = 250;
    offline().ClickOkOnOfflineBar();
    game.RunFor(0.15f);  // the first fill, then the level-up it completes
    EXPECT_EQ(PlayerLevel::playerLevel, level + 1);
    EXPECT_EQ(PlayerLevel::experienceGained, 0);
    EXPECT_EQ(offline().XPAmount, 190);
    EXPECT_EQ(PlayerLevel::experienceNeeded, 132);
    game.RunFor(0.25f);
    EXPECT_EQ(PlayerLevel::playerLevel, level + 2);
    EXPECT_EQ(offline().XPAmount, 58);
    game.RunFor(0.25f);
    EXPECT_EQ(PlayerLevel::experienceGained, 58);
    // Running on well past the last fill shows that the remainder is paid once.
    game.RunFor(1);
    EXPECT_EQ(PlayerLevel::experienceGained, 58);
    EXPECT_EQ(PlayerLevel::playerLevel, level + 2);
}

TEST_F(Offline, QuittingKeepsTheTimeOfQuitting) {
    game.StartGame(1);
    // The clock moves on after the start, so the stamp matches only if it is taken at Quit and not
    // at start-up.
    engine::WallClock::Advance(minutes(5));
    game.scene().Quit();
    EXPECT_EQ(engine::Prefs::GetString("OfflineProgress"), engine::FormatTimestamp(now + minutes(5)));
}

}  // namespace
