// tests/records/RecordsScene_test.cpp — the records' scene objects in both layouts: one of each
// statistics line and achievement marker, the markers hidden at start, and on the phone each in
// the misc tab's scroll area of its own screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "tests/support/GameHarness.h"

namespace {

class RecordsScene : public ::testing::TestWithParam<bool> {};

// Whether `ancestor` is on the way from `o` to its root.
bool Under(const engine::Object& o, const std::string& ancestor) {
    for (engine::Object* p = o.parent(); p; p = p->parent())
        if (p->name() == ancestor) return true;
    return false;
}

TEST_P(RecordsScene, EveryLineAndMarkerIsThereOnceAndTheMarkersStartHidden) {
    const bool desktop = GetParam();
    testsupport::GameHarness game(GameSceneOptions{desktop});
    game.StartGame(0.2f);
    std::map<std::string, int> named;
    for (engine::Object* o : game.scene().AllObjects(true)) named[o->name()] += 1;

    const Stats& stats = game.Get<Stats>("Stats");
    for (engine::Label* line : stats.lines) {
        ASSERT_NE(line, nullptr);
        const engine::Object& o = line->gameObject();
        EXPECT_EQ(named[o.name()], 1) << o.name();
        EXPECT_TRUE(Under(o, desktop ? "statsAndAchBar" : "statsScroll")) << o.name();
    }
    for (std::string_view name : Achievements::kMarkerNames) {
        const std::string n(name);
        EXPECT_EQ(named[n], 1) << n;
        engine::Object& marker = game.Object(n);
        EXPECT_FALSE(marker.activeSelf()) << n;
        EXPECT_TRUE(Under(marker, desktop ? "statsAndAchBar" : "achivementsSCroll")) << n;
    }
    EXPECT_FALSE(game.Object("statsAndAchBar").activeSelf());
    EXPECT_EQ(named["OpenStatsAndAch"], 1);
    EXPECT_EQ(stats.settingBar, game.scene().FindIncludingInactive("settingsBar"));
}

// Both lists carry their titles in the chosen language, and the desktop's open panel shows them.
TEST_P(RecordsScene, TheListsTitlesAreInTheChosenLanguage) {
    const bool desktop = GetParam();
    testsupport::GameHarness game(GameSceneOptions{desktop});
    game.StartGame(0.2f);
    auto& localization = game.Get<Localization>("Localization");
    struct Case {
        void (Localization::*choose)();
        const char* stats;
        const char* achievements;
    };
    const Case cases[] = {
        {&Localization::RussianLanguage, "СТАТИСТИКА", "ДОСТИЖЕНИЯ"},
        {&Localization::JapaneseLanguage, "統計", "実績"},
        {&Localization::ChineseLanguage, "统计", "成就"},
        {&Localization::KoreanLanguage, "통계", "업적"},
        {&Localization::EnglishLanguage, "STATISTICS", "ACHIEVEMENTS"},
    };
    for (const Case& c : cases) {
        (localization.*c.choose)();
        game.Frames(1);
        EXPECT_EQ(game.Text("statsText"), c.stats);
        EXPECT_EQ(game.Text("achText"), c.achievements);
    }
    if (!desktop) return;
    game.Get<Stats>("Stats").OpenStatsAndAch();
    game.Frames(1);
    for (const char* title : {"statsText", "achText"}) {
        engine::Object& o = game.Object(title);
        EXPECT_TRUE(o.activeInHierarchy()) << title;
        EXPECT_TRUE(Under(o, "statsAndAchBar")) << title;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, RecordsScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

}  // namespace
