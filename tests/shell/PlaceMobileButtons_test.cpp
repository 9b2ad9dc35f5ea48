// tests/shell/PlaceMobileButtons_test.cpp — the phone layout: the phone and fold flags, the tab
// bar with its raised button and frames, the misc menu and its sub-screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Screen.h"
#include "loot/ReturnRedGem.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"

namespace {

using testsupport::GameHarness;

// Checks the phone layout at three depths: the model test as a plain function, the re-layout on a
// handful of bare objects, and the tabs and menus in the full game scene. The device model has to
// be set before a scene starts, because start-up turns it into the fold flag. Both flags are
// static and outlive a scene, so tests that build several scenes clear them in between. In the
// full scene, taps go through GameHarness::Click or straight to the layout's methods, and the
// outcome is read from the objects' active flags, heights and sounds.
TEST(FoldPhone, TheModelCodeIsFoundAnywhereInTheModelText) {
    struct Case {
        const char* model;
        bool fold;
    };
    // The matching texts share "SM-F916", whatever stands before it or follows it, be it B, U1, 0,
    // W or N. Case counts, as the lower-case code fails, and so does the neighbouring F917.
    const Case cases[] = {
        {"SM-F916B", true}, {"samsung SM-F916U1", true}, {"SM-F9160", true},  {"SM-F916W", true},
        {"SM-F916N", true}, {"sm-f916b", false},         {"SM-F917B", false}, {"", false},
        {"Pixel 7", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceMobileButtons::IsFoldPhoneModel(c.model), c.fold) << c.model;
}

TEST(PhoneFlags, ThePhoneSceneRaisesTheFlagsAndTheDesktopSceneDoesNot) {
    {
        // Set before the harness starts the scene, as start-up reads it. The suffix after the code
        // must not hinder the match.
        engine::Screen::SetDeviceModel("SM-F916B/DS");
        GameHarness phone;
        phone.harness().StartUp();
        EXPECT_TRUE(PlaceMobileButtons::isMobile);
        EXPECT_TRUE(PlaceMobileButtons::isFoldPhone);
        auto& layout = phone.Get<PlaceMobileButtons>("PlaceMobileButtons");
        // The height a chosen tab is raised to; the tab test below finds the same -10 after each
        // tap.
        EXPECT_EQ(layout.setTransformPos, -10);
        // The chest tab stands at the scene's height until the first tab tap.
        EXPECT_EQ(phone.Object("chestTransform").transform().localPosition(), (engine::Vector3{0, -20, 0}));
        EXPECT_FALSE(phone.Object("UIElements").activeSelf());
        EXPECT_FALSE(phone.Object("settingsBar").activeSelf());
        // The sound controls are moved into the phone's own settings frame, so hiding settingsBar
        // does not take them along.
        EXPECT_EQ(phone.Object("musicAndSound").parent(), &phone.Object("mobileSettingFrame"));
    }
    // Both flags are still true from the phone scene above. Cleared here, they show whether the
    // desktop scene raises them by itself.
    PlaceMobileButtons::isMobile = false;
    PlaceMobileButtons::isFoldPhone = false;
    GameHarness desktop{GameSceneOptions{true}};
    desktop.harness().StartUp();
    EXPECT_FALSE(PlaceMobileButtons::isMobile);
    // The search covers inactive objects too, so the desktop has no such object at all, not just a
    // hidden one.
    EXPECT_EQ(desktop.scene().FindIncludingInactive("PlaceMobileButtons"), nullptr);
}

// gtest builds a new fixture for each test, so each starts from a freshly started phone game with
// no tab tapped. Clearing the sounds drops whatever start-up played.
struct TabBar : ::testing::Test {
    GameHarness game;
    void SetUp() override {
        game.StartGame();
        game.ClearSounds();
    }
    float Height(const char* tab) { return game.Object(tab).transform().localPosition().y; }
    // Reads the object's own flag, so a frame counts as shown even if a parent hides it.
    bool Shown(const char* name) { return game.Object(name).activeSelf(); }
};

TEST_F(TabBar, EachTabRaisesItsButtonAndShowsItsFrames) {
    const char* tabs[] = {"chestTransform",    "cursorTransform",       "shopTransform",     "itemsTransform",
                          "treasureTransform", "rareTreasureTransform", "prestigeTransform", "miscTransform"};
    const char* frames[] = {"blackFrame",    "cursorsFrame", "shopFrame", "itemsFrame",   "treasuresFrame",
                            "prestigeFrame", "rightBar",     "leftBar",   "maxOr1XFrame", "miscFrame"};
    struct Case {
        const char* tab;
        std::vector<std::string> shown;
        bool itemsTab;
    };
    // The cases run in order in one game, so each tap starts from the screen the previous one left
    // and must also close that tab's frames. The chest comes last with an empty list: it closes
    // everything the others opened.
    const Case cases[] = {
        {"cursorTransform", {"blackFrame", "cursorsFrame", "rightBar", "maxOr1XFrame"}, false},
        {"shopTransform", {"blackFrame", "shopFrame", "rightBar", "maxOr1XFrame"}, false},
        {"itemsTransform", {"blackFrame", "itemsFrame", "leftBar"}, true},
        {"itemsTransform", {"blackFrame", "itemsFrame", "leftBar"}, true},  // again: the same
        {"treasureTransform", {"blackFrame", "treasuresFrame", "leftBar"}, false},
        {"rareTreasureTransform", {"blackFrame", "leftBar"}, false},
        {"prestigeTransform", {"blackFrame", "prestigeFrame", "leftBar"}, false},
        {"miscTransform", {"blackFrame", "miscFrame"}, false},
        {"chestTransform", {}, false},
    };
    for (const Case& c : cases) {
        game.ClearSounds();
        game.Click(c.tab);
        // Exactly one click sound for a tap, since the list was cleared just before it.
        EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"}) << c.tab;
        // The tapped tab stands at -10 and the other seven at -40.5. That includes the chest tab,
        // which leaves its starting height of -20 at the first tap.
        for (const char* tab : tabs)
            EXPECT_EQ(Height(tab), std::string(tab) == c.tab ? -10.0f : -40.5f) << c.tab << " " << tab;
        for (const char* frame : frames) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), frame) != c.shown.end();
            EXPECT_EQ(Shown(frame), expected) << c.tab << " " << frame;
        }
        // Tapping the items tab twice keeps this true, so the tab sets the flag and does not
        // toggle it.
        EXPECT_EQ(PlaceMobileButtons::isInItemsTab, c.itemsTab) << c.tab;
    }
}

TEST_F(TabBar, TheItemsAndGemsTabsDropTheirOwnPendingPopUps) {
    // Both flags go up together so that each tab can be seen to drop its own and leave the other:
    // items clears the hammer, the gems tab the amethyst.
    ReturnRedGem::setAmethyst = ReturnRedGem::setHammer = true;
    game.Click("itemsTransform");
    EXPECT_FALSE(ReturnRedGem::setHammer);
    EXPECT_TRUE(ReturnRedGem::setAmethyst);
    game.Click("treasureTransform");
    EXPECT_FALSE(ReturnRedGem::setAmethyst);
}

TEST_F(TabBar, TheMiscMenuOpensAndClosesTheSubScreenOpenedLast) {
    game.Click("miscTransform");
    game.Click("miscSettingsBtn");
    EXPECT_TRUE(Shown("settingsScreen"));
    EXPECT_TRUE(Shown("mobileSettingFrame"));
    auto& layout = game.Get<PlaceMobileButtons>("PlaceMobileButtons");
    // miscButton remembers which sub-screen was opened last, and closing goes by it: settings
    // leave 1 here, achievements 3 further down.
    EXPECT_EQ(layout.miscButton, 1);
    // Settings, then information: closing closes the information and their container.
    layout.OpenInformation();
    EXPECT_FALSE(Shown("mobileSettingFrame"));
    EXPECT_TRUE(Shown("infoFrame"));
    game.Click("InfoClose");
    EXPECT_FALSE(Shown("settingsScreen"));
    EXPECT_FALSE(Shown("infoFrame"));

    layout.OpenStats();
    EXPECT_TRUE(Shown("statsText"));
    EXPECT_TRUE(Shown("statsAchFrame"));
    // Achievements open straight over the statistics without a close in between, so the statistics
    // text has to give way to the new one.
    layout.OpenAchivements();
    EXPECT_FALSE(Shown("statsText"));
    EXPECT_TRUE(Shown("achText"));
    EXPECT_EQ(layout.miscButton, 3);
    game.Click("achStatsExitBtn");
    // One exit press clears the parts of both screens, the shared frame and the exit button
    // itself, although only the achievements were opened last.
    for (const char* o :
         {"statsText", "achText", "statsScroll", "achivementsSCroll", "statsAchFrame", "achStatsExitBtn"})
        EXPECT_FALSE(Shown(o)) << o;
}

TEST_F(TabBar, DamagePopUpsOpenBehindTheBackdropAndCloseTheLastOpened) {
    auto& layout = game.Get<PlaceMobileButtons>("PlaceMobileButtons");
    engine::Object& active = game.scene().CreateObject("testActiveBar");
    engine::Object& passive = game.scene().CreateObject("testPassiveBar");
    active.SetActive(false);
    passive.SetActive(false);
    layout.activeBar = &active;
    layout.passiveBar = &passive;
    layout.OpenActiveOrPassive(true);
    // True opens the active bar and false the passive one; the second opening leaves the first bar
    // open.
    layout.OpenActiveOrPassive(false);
    EXPECT_TRUE(active.activeSelf());
    EXPECT_TRUE(passive.activeSelf());
    EXPECT_TRUE(Shown("blackFrame"));
    // Closes only the passive bar, the last one opened, yet takes the shared backdrop away while
    // the active bar is still up.
    layout.CloseActiveOrPassive();
    EXPECT_FALSE(Shown("blackFrame"));
    EXPECT_FALSE(passive.activeSelf());
    EXPECT_TRUE(active.activeSelf());
    // Any tab closes what is left.
    game.Click("chestTransform");
    EXPECT_FALSE(active.activeSelf());
}

}  // namespace

namespace {

// The re-layout of other panels' objects, as the scene hands them over by name.
TEST(PhoneLayout, TheFoldPhoneTakesItsSmallerScalesAndTheChickenARowOfItsOwn) {
    for (bool fold : {false, true}) {
        PlaceMobileButtons::isFoldPhone = false;  // the flag is never cleared within a run
        std::map<std::string, engine::Object*>* named = nullptr;
        testsupport::Harness h{[&](engine::Scene& s) {
            // Set inside the builder, so the model is known before StartUp runs and decides the
            // fold flag checked at the end of the round.
            engine::Screen::SetDeviceModel(fold ? "SM-F916N" : "Pixel");
            auto& phone = s.CreateObject("PlaceMobileButtons").AddComponent<PlaceMobileButtons>();
            for (const char* name : {"chestArros", "levelBar", "allBottomsBtns", "chestBackground", "chicken",
                                     "chickenTextBar", "present", "rareTreasureParent",
                                     "prestigeSkillPointsText", "transformPrestige", "page1Text"})
                phone.layout[name] = &s.CreateObject(name);
            // The chicken starts under page1Text, which the re-layout hides. Without its move to
            // rareTreasureParent it would vanish along with that page.
            phone.layout["chicken"]->SetParent(phone.layout["page1Text"], true);
            // `named` is read after the builder has returned, so the map it points to must outlive
            // the lambda; being static, it does. It is cleared because the second round would
            // otherwise start with pointers into the first round's scene.
            static std::map<std::string, engine::Object*> copy;
            copy.clear();
            for (auto& [k, v] : phone.layout) copy[k] = v;
            named = &copy;
        }};
        h.StartUp();
        auto scale = [&](const char* name) { return (*named)[name]->transform().localScale().x; };
        auto at = [&](const char* name) { return (*named)[name]->transform().localPosition(); };
        EXPECT_FLOAT_EQ(scale("chestArros"), fold ? 0.862f : 1.04f);
        EXPECT_FLOAT_EQ(scale("levelBar"), fold ? 0.628f : 0.71f);
        EXPECT_FLOAT_EQ(scale("allBottomsBtns"), fold ? 0.87f : 1.0f);
        EXPECT_FLOAT_EQ(scale("chestBackground"), fold ? 5.0f : 5.9f);
        EXPECT_EQ(at("chestBackground"), (engine::Vector3{0, -60, 0}));
        EXPECT_EQ((*named)["chicken"]->parent(), (*named)["rareTreasureParent"]);
        EXPECT_EQ(at("chicken"), (engine::Vector3{0, -96, 0}));
        EXPECT_EQ(at("chickenTextBar"), (engine::Vector3{0, -105, 0}));
        EXPECT_FLOAT_EQ(scale("chicken"), 0.12f);
        EXPECT_EQ(at("present"), (engine::Vector3{-34.1f, -51.5f, 0}));
        EXPECT_FALSE((*named)["page1Text"]->activeSelf());
        auto& points = (*named)["prestigeSkillPointsText"]->rect();
        // Anchor and pivot both at (0.5, 1) with no offset hang the text from the middle of its
        // parent's top edge, whatever the parent's size.
        EXPECT_EQ(points.anchorMin(), (engine::Vector2{0.5f, 1}));
        EXPECT_EQ(points.pivot(), (engine::Vector2{0.5f, 1}));
        EXPECT_EQ(points.anchoredPosition(), (engine::Vector2{0, 0}));
        EXPECT_EQ(PlaceMobileButtons::isFoldPhone, fold);
        PlaceMobileButtons::isFoldPhone = false;
    }
}

// Every object the start-up re-layout looks for is in the scene, in both layouts, so the phone
// reaches it and places it. A few carry the names their own components give them.
TEST(PhoneLayoutNames, TheReLayoutFindsEveryObjectItLooksForInBothLayouts) {
    // Three layout names differ from the names the objects bear in the scene: "goldBar", for one,
    // is searched for as "TotalGoldBar". Other names are searched for unchanged.
    const std::map<std::string, std::string> sceneName = {
        {"goldBar", "TotalGoldBar"}, {"miscScreen", "miscFrame"}, {"firstTimePlayingScreen", "Welcomebar"}};
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        PlaceMobileButtons::isMobile = false;
        PlaceMobileButtons::isFoldPhone = false;
        GameSceneOptions options;
        options.desktop = desktop;
        GameHarness game(options);
        game.harness().StartUp();
        // The desktop scene has no PlaceMobileButtons, so the pointer stays null there and only
        // the search by name is made.
        const PlaceMobileButtons* phone =
            desktop ? nullptr : &game.Get<PlaceMobileButtons>("PlaceMobileButtons");
        for (const char* name : PlaceMobileButtons::LayoutNames()) {
            const auto mapped = sceneName.find(name);
            const std::string inScene = mapped == sceneName.end() ? name : mapped->second;
            EXPECT_NE(game.scene().FindIncludingInactive(inScene), nullptr) << "missing: " << name;
            if (phone) {
                // An entry may exist and still hold a null object, so both are checked. `find` is
                // needed because the layout is const here, where operator[] would not compile.
                const auto it = phone->layout.find(name);
                EXPECT_TRUE(it != phone->layout.end() && it->second) << "the phone does not reach " << name;
            }
        }
        // The desktop holds the phone's own frames but never shows them.
        if (desktop) {
            // Checked through the hierarchy, since a frame whose own flag is on is still unseen
            // when a parent is switched off.
            for (const char* frame :
                 {"allBottomsBtns", "infoFrame", "mobileSettingFrame", "miscFrame", "selectScrenBtns"})
                EXPECT_FALSE(game.scene().FindIncludingInactive(frame)->activeInHierarchy()) << frame;
        }
    }
}

}  // namespace
