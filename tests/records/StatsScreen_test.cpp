// tests/records/StatsScreen_test.cpp — the statistics screen in the whole game: the 46 lines and
// their number forms, when they are rewritten, and the panel's opening and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "localization/Localization.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// Starts a whole game for each test, changes counters and bonuses directly through static fields
// or by field name, and reads back the text of the labels. The tests rest on two facts: the lines
// are rewritten in a frame and only while the panel is open, so a frame must run between a change
// and the reading of its text. The same call opens and closes the panel, so each test has to keep
// track of which state it is in.
struct Screen : ::testing::Test {
    GameHarness game;
    Stats* stats = nullptr;
    void SetUp() override {
        game.StartGame();
        stats = &game.Get<Stats>("Stats");
    }
    // Opens the panel and lets one frame rewrite the lines.
    void Open() {
        // This call is a toggle: made on an open panel it would close it, and the frame after it
        // would rewrite nothing.
        stats->OpenStatsAndAch();
        game.Frames(1);
    }
};

TEST_F(Screen, ANewGameShowsZerosAndTheBaseDamage) {
    Open();
    struct Case {
        const char* label;
        const char* text;
    };
    // The texts are compared exactly, including the blank some lines have after the colour tag and
    // the two decimals of the chance lines. Active damage starts at 1, not 0.
    const Case cases[] = {
        {"goldCoinsDropped_text", "Gold coins dropped: <color=green>0"},
        {"totalGoldReceived_text", "Total gold received: <color=green>0"},
        {"activeDamage_text", "Active damage: <color=green>1"},
        {"passiveDamage_text", "Passive damage: <color=green> 0"},
        {"critChance_text", "Crit chance: <color=green>0.00%"},
        {"critDamage_text", "Crit damage: <color=green>0%"},
        {"treasuresSpawnedFromClicks_text", "Treasures spawned from clicks: <color=green> 0"},
        {"itemsUsed_text", "Items used: <color=green> 0"},
        {"goldIncrease_text", "Gold increase: <color=green>0%"},
        {"xpIncrease_text", "XP increase: <color=green>0%"},
        {"activeDamageIncrease_text", "Active damage increase: <color=green>0%"},
        {"passiveDamageIncrease_text", "Passive damage increase: <color=green>0%"},
        {"critChanceIncrease_text", "Crit chance increase: <color=green>0.00%"},
        {"critDamageIncrease_text", "Crit damage increase: <color=green>0%"},
        {"treasureChanceIncrease_text", "Treasure chance increase: <color=green>0.00%"},
        {"goldCoins100xDropped_text", "100X Gold coins dropped: <color=green>0"},
    };
    for (const Case& c : cases) EXPECT_EQ(game.Text(c.label), c.text) << c.label;
}

TEST_F(Screen, EachLineWritesItsValueInItsOwnForm) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* label;
        const char* text;
    };
    // Bonuses add up before they multiply: 1000 * (1 + 0.5 + 0.25) gives 1750, where multiplying
    // them one after the other would give 1875. Passive damage of 2000000 with a bonus of 1
    // doubles to 4M. Chances are already in points, so 1.5 shows as 1.50%, while the other bonuses
    // are fractions, so 1.5 shows as 150%.
    const Case cases[] = {
        {"crit chance in points",
         {{"SkillTree.skillTreeCritChance", "5"}},
         "critChance_text",
         "Crit chance: <color=green>5.00%"},
        {"crit damage as a percentage",
         {{"SkillTree.skillTreeCritDamage", "1.5"}},
         "critDamage_text",
         "Crit damage: <color=green>150%"},
        {"gold bonus as a percentage",
         {{"SkillTree.skillTreeGold", "0.35"}},
         "goldIncrease_text",
         "Gold increase: <color=green>35%"},
        {"treasure chance in points",
         {{"Stats.treasureDropChanceIncrease", "1.5"}},
         "treasureChanceIncrease_text",
         "Treasure chance increase: <color=green>1.50%"},
        {"active damage below a million",
         {{"ClickPower.newActiveDamage", "999999"}},
         "activeDamage_text",
         "Active damage: <color=green>999999"},
        {"active damage of millions",
         {{"ClickPower.newActiveDamage", "1234567"}},
         "activeDamage_text",
         "Active damage: <color=green>1.235M"},
        {"cursor slot and prestige bonus",
         {{"ClickPower.activeDamageMultiplier", "0.5"},
          {"SkillTree.skillTreeActiveDamage", "0.25"},
          {"ClickPower.newActiveDamage", "1000"}},
         "activeDamage_text",
         "Active damage: <color=green>1750"},
        {"the increase leaves the cursor out",
         {{"ClickPower.activeDamageMultiplier", "0.5"}, {"SkillTree.skillTreeActiveDamage", "0.25"}},
         "activeDamageIncrease_text",
         "Active damage increase: <color=green>25%"},
        {"passive damage after the blank",
         {{"HealthBar.newPassiveDamage", "2000000"}, {"SkillTree.skillTreePassiveDamage", "1"}},
         "passiveDamage_text",
         "Passive damage: <color=green> 4M"},
        {"5X coins, whose caption ends in two blanks",
         {{"Stats.goldCoin5XDropped", "3"}},
         "goldCoins5xDropped_text",
         "5X Gold coins dropped:  <color=green>3"},
        {"gold total in short names",
         {{"Stats.totalGoldStatsDouble", "2500000000"}},
         "totalGoldReceived_text",
         "Total gold received: <color=green>2.5B"},
        {"a negative counter",
         {{"Stats.chestClicks", "-4"}},
         "chestClicks_text",
         "Chest clicks: <color=green>-4"},
    };
    // The panel is opened once for the whole table; opening it again for each case would close it
    // every second time.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<const char*, std::string>> before;
        for (const auto& [field, value] : c.fields) {
            // The old value is kept as text and put back after the check, so a bonus from one case
            // can't leak into the next: the cursor's 0.5 would otherwise change later damage
            // lines.
            before.emplace_back(field, engine::Fields::Get(field).text);
            ASSERT_TRUE(engine::Fields::Set(field, value).ok) << field;
        }
        // The fields are set behind the screen's back, so the label still holds the old text until
        // this frame.
        game.Frames(1);
        EXPECT_EQ(game.Text(c.label), c.text);
        for (const auto& [field, value] : before) engine::Fields::Set(field, value);
    }
}

TEST_F(Screen, TheLinesFollowTheGameOnlyWhileTheScreenIsOpen) {
    // The text from before the change is the reference, so the test doesn't depend on what a
    // closed panel's label happens to say.
    const std::string closed = game.Text("chestClicks_text");
    Stats::chestClicks = 7;
    game.Frames(2);
    EXPECT_EQ(game.Text("chestClicks_text"), closed);

    stats->OpenStatsAndAch();
    // Opening alone writes nothing; the 7 appears only with the next frame.
    EXPECT_EQ(game.Text("chestClicks_text"), closed);
    game.Frames(1);
    EXPECT_EQ(game.Text("chestClicks_text"), "Chest clicks: <color=green>7");

    // The full reset shows in the next frame.
    game.scene()
        .FindIncludingInactive("lootSliderSettings/resetButton")
        ->GetComponent<engine::Button>()
        ->Invoke();
    game.Frames(1);
    EXPECT_EQ(game.Text("chestClicks_text"), "Chest clicks: <color=green>0");

    // So does a language switch.
    game.Get<Localization>("Localization").RussianLanguage();
    game.Frames(1);
    // The expected text is built from the caption now in use, so the check holds whatever the
    // translation is. The next check proves that the caption really changed, since otherwise a
    // switch that did nothing would pass.
    EXPECT_EQ(game.Text("chestClicks_text"), Localization::chestClicks + "<color=green>0");
    EXPECT_NE(Localization::chestClicks, "Chest clicks: ");

    // This second call closes the panel, so the 9 set next must not appear and the line keeps its
    // last text.
    stats->OpenStatsAndAch();
    Stats::chestClicks = 9;
    game.Frames(2);
    EXPECT_EQ(game.Text("chestClicks_text"), Localization::chestClicks + "<color=green>0");
}

TEST_F(Screen, TheControlOpensAndClosesThePanelAndClosesTheSettings) {
    engine::Object& bar = game.Object("statsAndAchBar");
    engine::Object& settings = *game.scene().FindIncludingInactive("settingsBar");
    // The settings are opened first so that their closing can be seen; the second press must not
    // bring them back.
    settings.SetActive(true);
    AudioManager::audioMuted = 1;
    game.Frames(1);
    // Sounds from the start of the game are dropped, so the count at the end covers just the two
    // presses below.
    game.ClearSounds();

    stats->OpenStatsAndAch();
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_TRUE(Stats::statsScreenOpen);
    EXPECT_TRUE(UIelementsClick::hideCursors);
    EXPECT_FALSE(settings.activeSelf());

    // The two presses are made with different sound settings, so a count of 1 shows that the
    // setting is looked at on each press.
    AudioManager::audioMuted = 0;
    stats->OpenStatsAndAch();
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(Stats::statsScreenOpen);
    EXPECT_FALSE(UIelementsClick::hideCursors);
    EXPECT_FALSE(settings.activeSelf());
    game.Frames(1);
    // The click sounds once, for the press made with the sound on.
    const std::vector<std::string> sounds = game.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "UIClick1"), 1);
}

TEST_F(Screen, OnThePhoneTheMiscTabOpensAndClosesTheStatisticsOnly) {
    auto& phone = game.Get<PlaceMobileButtons>("PlaceMobileButtons");
    // The achievements share the misc tab with the statistics but must not set the flag that lets
    // the lines be rewritten.
    phone.OpenAchivements();
    EXPECT_FALSE(Stats::statsScreenOpen);
    phone.CloseCurrentMisc();
    phone.OpenStats();
    EXPECT_TRUE(Stats::statsScreenOpen);
    // Changed after opening, so the new text proves that the phone's way in also starts the
    // rewriting.
    Stats::autoClicks = 3;
    game.Frames(1);
    EXPECT_EQ(game.Text("autoClicks_text"), "Auto clicks: <color=green>3");
    phone.CloseCurrentMisc();
    EXPECT_FALSE(Stats::statsScreenOpen);
}

}  // namespace
