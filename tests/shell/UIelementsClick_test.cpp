// tests/shell/UIelementsClick_test.cpp — the desktop panels: the settings toggle on Escape, the
// side-bar tabs and their opacities, the unique drops panel, the reset dialog, the stored mimic
// switch, quitting, and the screen switcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiGraphic.h"
#include "loot/ReturnRedGem.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"

namespace {

using testsupport::GameHarness;
using testsupport::Harness;

// Each test gets its own desktop-layout game, already started, with the sounds of the start thrown
// away. A test therefore sees only sounds that its own keys and clicks caused.
struct DesktopPanels : ::testing::Test {
    GameHarness game{GameSceneOptions{true}};
    void SetUp() override {
        game.StartGame();
        game.ClearSounds();
    }
    // One full press and release, with a frame run after each, so the panels get a frame to see
    // each state. Two calls in a row count as two separate presses.
    void PressEscape() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        game.Frames(1);
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        game.Frames(1);
    }
    bool Shown(const char* name) { return game.Object(name).activeSelf(); }
    float Alpha(const char* name) { return game.Get<engine::Image>(name).color().a; }
};

TEST_F(DesktopPanels, EscapeOpensAndClosesTheSettingsPanel) {
    ASSERT_FALSE(PlaceMobileButtons::isMobile);
    PressEscape();
    EXPECT_TRUE(Shown("settingsBar"));
    EXPECT_TRUE(UIelementsClick::hideCursors);
    game.Click("resetBtn");
    EXPECT_TRUE(Shown("wishToResetBar"));
    // The dialog is left open on purpose. Closing the settings has to take it along, and the
    // checks below cover both panels and the pointer flag.
    PressEscape();
    EXPECT_FALSE(Shown("settingsBar"));
    EXPECT_FALSE(UIelementsClick::hideCursors);
    EXPECT_FALSE(Shown("wishToResetBar"));
    // The panel's own sound, then a click for each key and the reset button.
    std::vector<std::string> clicks;
    // OnEnableSound is dropped wherever it falls, so the test fixes the order and number of the
    // clicks but not how often the panel's own sound plays.
    for (const auto& s : game.Sounds())
        if (s != "OnEnableSound") clicks.push_back(s);
    EXPECT_EQ(clicks, (std::vector<std::string>{"UIClick1", "UIClick1", "UIClick1"}));
}

TEST_F(DesktopPanels, TheSideBarTabsShowTheirPanelAndDimTheOthers) {
    // One tab click and what it must leave behind. The names are those of the scene's objects and
    // must match them letter for letter, odd spellings included.
    struct Case {
        const char* tab;
        const char* shown;
        std::vector<const char*> hidden;
        std::vector<const char*> dimmed;
    };
    // The cases share one running game, so each starts from the state the one before left. The
    // second click, for example, must hide consumablesBar and dim conumableBar, which the first
    // had just shown and lit. The first three tabs form one group and the last two another, and
    // each case checks its own group alone.
    const Case cases[] = {
        {"conumableBar", "consumablesBar", {"rareDropsBar", "prestigeBar"}, {"itemsBar", "prestigeBarLeft"}},
        {"prestigeBarLeft", "prestigeBar", {"rareDropsBar", "consumablesBar"}, {"itemsBar", "conumableBar"}},
        {"itemsBar", "rareDropsBar", {"consumablesBar", "prestigeBar"}, {"conumableBar", "prestigeBarLeft"}},
        {"specialBar", "specialUpgradesBar", {"cursorUpgradesBar"}, {"cursorBar"}},
        {"cursorBar", "cursorUpgradesBar", {"specialUpgradesBar"}, {"specialBar"}},
    };
    for (const Case& c : cases) {
        game.ClearSounds();
        game.Click(c.tab);
        EXPECT_TRUE(Shown(c.shown)) << c.tab;
        for (const char* h : c.hidden) EXPECT_FALSE(Shown(h)) << c.tab << " " << h;
        // Exact comparison is fine here, since 1.0 and 0.5 both have exact float values.
        EXPECT_EQ(Alpha(c.tab), 1.0f) << c.tab;
        for (const char* d : c.dimmed) EXPECT_EQ(Alpha(d), 0.5f) << c.tab << " " << d;
        EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick3"}) << c.tab;
    }
}

TEST_F(DesktopPanels, ALeftTabClearsEveryPendingPickupPopUp) {
    // The flags are class-wide, so the test can raise them without any pickup. All three go up
    // together, and a click that lowered just one would fail.
    ReturnRedGem::setQuartz = ReturnRedGem::setSoluniumShard = ReturnRedGem::setKnife = true;
    game.Click("prestigeBarLeft");
    EXPECT_FALSE(ReturnRedGem::setQuartz);
    EXPECT_FALSE(ReturnRedGem::setSoluniumShard);
    EXPECT_FALSE(ReturnRedGem::setKnife);
}

// The value reads backwards at first sight: 0 means mimics are on and 1 means they are off. Each
// button is named after the state it shows, so clicking OnButton turns mimics off and brings
// offButton up in its place.
TEST_F(DesktopPanels, TheMimicSwitchIsStored) {
    EXPECT_EQ(UIelementsClick::turnOfMimicChest, 0);
    PressEscape();
    game.Click("OnButton");
    EXPECT_EQ(UIelementsClick::turnOfMimicChest, 1);
    // The fallback of -1 tells a missing key from a stored 0, which matters for the second check,
    // where 0 is the expected value.
    EXPECT_EQ(engine::Prefs::GetInt("MimicChest", -1), 1);
    EXPECT_TRUE(Shown("offButton"));
    EXPECT_TRUE(Shown("mimicTurnedOffText"));
    EXPECT_FALSE(Shown("OnButton"));
    game.Click("offButton");
    EXPECT_EQ(UIelementsClick::turnOfMimicChest, 0);
    EXPECT_EQ(engine::Prefs::GetInt("MimicChest", -1), 0);
    EXPECT_FALSE(Shown("mimicTurnedOffText"));
}

TEST_F(DesktopPanels, TheResetDialogAndQuitting) {
    PressEscape();
    game.Click("resetBtn");
    game.Click("noResetBtn");
    EXPECT_FALSE(Shown("wishToResetBar"));
    EXPECT_TRUE(Shown("settingsBar"));
    // Answering no left the settings open, so the dialog can be asked for again without another
    // Escape.
    game.Click("resetBtn");
    game.Click("yesResetBtn");
    EXPECT_FALSE(Shown("wishToResetBar"));
    EXPECT_FALSE(Shown("settingsBar"));
    // On the desktop the dialog keeps its size.
    EXPECT_EQ(game.Object("resetBlock").transform().localScale().x, 1.0f);
    EXPECT_FALSE(engine::Screen::quitRequested());
    // Answering yes closed the settings, so this Escape opens them again for the quit button.
    PressEscape();
    game.Click("quitBtn");
    EXPECT_TRUE(engine::Screen::quitRequested());
}

TEST_F(DesktopPanels, TheUniqueDropsPanelKeepsTheSystemPointerUntilItsExit) {
    auto& ui = game.Get<UIelementsClick>("UIelementsClick");
    ui.OpenUniqueDrops();
    EXPECT_TRUE(Shown("uniqueDropsBar"));
    // The same call opens and closes the panel, but closing it this way leaves hideCursors up. The
    // exit button is what lowers the flag.
    ui.OpenUniqueDrops();
    EXPECT_FALSE(Shown("uniqueDropsBar"));
    EXPECT_TRUE(UIelementsClick::hideCursors);
    ui.OpenUniqueDrops();
    game.Click("uniqueDropsExit");
    EXPECT_FALSE(Shown("uniqueDropsBar"));
    EXPECT_FALSE(UIelementsClick::hideCursors);
}

// Stored 1 swaps the two buttons. Stored 2 is kept as the value, yet the buttons stay as for 0,
// with OnButton shown.
TEST(MimicSwitchStart, AStoredValueComesBackAndAnOddOneLeavesTheSwitchAlone) {
    struct Case {
        int stored;  // -1: not stored
        int value;
        bool onShown, offShown;
    };
    const Case cases[] = {
        {-1, 0, true, false}, {0, 0, true, false}, {1, 1, false, true}, {2, 2, true, false}};
    for (const Case& c : cases) {
        GameHarness game{GameSceneOptions{true}};
        // The value has to be stored before StartGame, because the switch is read during the
        // start. That is why this test does without the fixture, whose SetUp has already started
        // the game.
        if (c.stored >= 0) engine::Prefs::SetInt("MimicChest", c.stored);
        game.StartGame();
        EXPECT_EQ(UIelementsClick::turnOfMimicChest, c.value) << c.stored;
        EXPECT_EQ(game.Object("OnButton").activeSelf(), c.onShown) << c.stored;
        EXPECT_EQ(game.Object("offButton").activeSelf(), c.offShown) << c.stored;
    }
}

TEST(PhonePanels, TheDesktopOnlyTabsDoNothingOnAPhone) {
    GameHarness game;
    game.StartGame();
    auto& ui = game.Get<UIelementsClick>("UIelementsClick");
    game.ClearSounds();
    ui.OpenConsumables();
    ui.OpenCursorsUpgrades();
    // Silence shows that the calls were ignored, as a tab click on the desktop plays UIClick3.
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_FALSE(game.Object("consumablesBar").activeSelf());
    EXPECT_TRUE(game.Object("cursorUpgradesBar").activeSelf());
    // The reset dialog is enlarged on a phone.
    ui.WishToResetButton();
    EXPECT_EQ(game.Object("resetBlock").transform().localScale(), (engine::Vector3{4.4f, 4.4f, 0}));
}

// Screens 1 to 6 replace one another; 7 to 9 lie over them and close a little later.
TEST(MenuManagerTest, ScreensReplaceOneAnotherAndOverlaysCloseAfterTheirSound) {
    MenuManager* menu = nullptr;
    Harness h{[&](engine::Scene& s) {
        menu = &s.CreateObject("Menu").AddComponent<MenuManager>();
        for (int i = 0; i < 9; ++i) {
            engine::Object& screen = s.CreateObject("screen" + std::to_string(i + 1));
            // Slot i holds screen i + 1, so ShowScreen(3) shows screens[2]. In the strings below
            // the leftmost digit is screen 1.
            screen.SetActive(i == 0);
            menu->screens[i] = &screen;
        }
    }};
    h.StartUp();
    auto shown = [&] {
        std::string s;
        for (auto* screen : menu->screens) s += screen->activeSelf() ? '1' : '0';
        return s;
    };
    menu->ShowScreen(3);
    EXPECT_EQ(shown(), "001000000");
    menu->ShowScreen(8);
    menu->ShowScreen(7);
    // There is no screen 10, so this call must leave the picture as it is: screen 3 with 7 and 8
    // over it.
    menu->ShowScreen(10);
    EXPECT_EQ(shown(), "001000110");
    menu->Back();
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Info, "runned"));
    EXPECT_EQ(shown(), "001000110");
    // Back logs at once but hides the overlay after a delay, which 0.16 s outlasts. One call
    // closes one overlay: 7 goes here and 8 stays until the next.
    h.RunFor(0.16f);
    EXPECT_EQ(shown(), "001000010");
    menu->Back();
    h.RunFor(0.16f);
    // With no overlay left, Back returns from screen 3 to screen 1 immediately, without a delay.
    menu->Back();
    EXPECT_EQ(shown(), "100000000");
    menu->DisableAll();
    EXPECT_EQ(shown(), "000000000");
}

}  // namespace
