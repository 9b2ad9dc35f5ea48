// The bars and scroll bars the end of a prestige shows, hides and sets back, in both layouts,
// and the phone's prestige tab, which holds the prestige bar with its button.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/UiControls.h"
#include "loot/SpawnRewards.h"
#include "prestige/SkillTree.h"
#include "scene/HeadlessDriver.h"
#include "tests/support/DriverScript.h"
#include "tests/support/FieldSnapshot.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TextLines.h"

namespace {

using testsupport::FieldSnapshot;

int Named(engine::Scene& scene, const std::string& name) {
    int n = 0;
    for (engine::Object* o : scene.AllObjects(true)) n += o->name() == name;
    return n;
}

// Each name the phase reaches stands once in the scene, shown or not, in either layout.
TEST(PrestigeBars, EachBarAndScrollBarHasOneObjectOfItsName) {
    for (const bool desktop : {true, false}) {
        FieldSnapshot snapshot;
        testsupport::GameHarness game(GameSceneOptions{desktop});
        game.StartGame();
        for (const char* name : {"shopBar", "treasureBar", "prestigeBar", "shopScroll", "cursorsScroll",
                                 "itemsScroll", "treasuresScroll", "prestigeKeyIcon", "prestigeChestIcon",
                                 "prestigeButtonGreen", "findTheChestAndKeyText"})
            EXPECT_EQ(Named(game.scene(), name), 1) << name << ", desktop " << desktop;
        if (desktop) {
            EXPECT_EQ(Named(game.scene(), "itemsBar"), 1);
            EXPECT_EQ(Named(game.scene(), "cursorBar"), 1);
        }
    }
}

// Leaving a phase scrolls every panel back to its top; the desktop shows its bars again and
// hides the prestige bar, the phone closes every tab frame.
TEST(PrestigeBars, LeavingAPhaseSetsTheBarsAndScrollsBack) {
    for (const bool desktop : {true, false}) {
        FieldSnapshot snapshot;
        testsupport::GameHarness game(GameSceneOptions{desktop});
        game.StartGame();
        auto& tree = game.Get<SkillTree>("SkillTree");
        engine::Scrollbar* scrolls[] = {tree.shopScroll, tree.cursorsScroll, tree.itemsScroll,
                                        tree.treasuresScroll};
        for (engine::Scrollbar* scroll : scrolls) {
            ASSERT_NE(scroll, nullptr);
            scroll->SetValue(0.25f);
        }
        engine::Object* bars[] = {tree.itemsBar, tree.cursorBar, tree.shopBar, tree.treasureBar,
                                  tree.prestigeBar};
        for (engine::Object* bar : bars) {
            ASSERT_NE(bar, nullptr);
            bar->SetActive(!desktop);
        }
        SpawnRewards::prestigeKeyFound = SpawnRewards::prestigeChestFound = 1;
        game.Get<engine::Button>("ClickOkOnPrestige").Invoke();
        game.RunFor(0.5f);
        game.Get<engine::Button>("ExitSkillTree").Invoke();
        for (engine::Scrollbar* scroll : scrolls)
            EXPECT_EQ(scroll->value(), 1) << scroll->gameObject().name();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(bars[k]->activeSelf(), desktop) << bars[k]->name();
        EXPECT_FALSE(tree.prestigeBar->activeSelf());
        // The panels the player had open stay as they were.
        if (desktop) {
            EXPECT_TRUE(game.Object("cursorUpgradesBar").activeInHierarchy());
            EXPECT_FALSE(game.Object("specialUpgradesBar").activeSelf());
        }
    }
}

// On a phone the prestige tab holds the finds' marks and, once both are found, the green button.
TEST(PrestigeBars, ThePhonesPrestigeTabOffersThePrestige) {
    FieldSnapshot snapshot;
    DriverOptions options;
    options.desktop = false;
    const auto run = testsupport::PlayOnce("bars",
                                           "set SaveAndLoad.firstClick 1\n"
                                           "set SpawnRewards.prestigeKeyFound 1\n"
                                           "set SpawnRewards.prestigeChestFound 1\n"
                                           "wait 0.8\n"
                                           "active prestigeButtonGreen\n"
                                           "click prestigeTransform\n"
                                           "active prestigeButtonGreen\n"
                                           "active prestigeKeyFoundd\n"
                                           "click prestigeButtonGreen\n"
                                           "active prestigeChestPopUp\n"
                                           "quit\n",
                                           options);
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(testsupport::Lines(run.out), (std::vector<std::string>{"false", "true", "true", "true"}));
}

}  // namespace
