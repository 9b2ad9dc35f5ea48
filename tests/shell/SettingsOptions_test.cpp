// tests/shell/SettingsOptions_test.cpp — the settings screen: the stored window size and mode at
// start, the resolution list and its first 0.2 s, full screen, the spawn sound switch and the links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/SettingsOptions.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::FullScreenMode;
using engine::Prefs;
using engine::Screen;
using testsupport::GameHarness;

// A harness built with these options starts as a desktop. One built without any, as in the phone
// test, starts with isMobile true.
GameSceneOptions Desktop() {
    return GameSceneOptions{true};
}

TEST(SettingsStart, TheStoredSizeAndModeAreAppliedOnTheDesktop) {
    struct Case {
        const char* name;
        int width, height, fullScreen;  // -1: not stored
        int expectWidth, expectHeight;
        FullScreenMode expectMode;
    };
    const Case cases[] = {
        {"first start", -1, -1, -1, 1280, 720, FullScreenMode::Windowed},
        {"full screen 1920", 1920, 1080, 1, 1920, 1080, FullScreenMode::ExclusiveFullScreen},
        {"windowed 1600", 1600, 900, 0, 1600, 900, FullScreenMode::Windowed},
        {"size, no mode", 1024, 768, -1, 1024, 768, FullScreenMode::Windowed},
        // Full screen was chosen but never a size: a window of the default size.
        {"mode, no size", -1, -1, 1, 1280, 720, FullScreenMode::Windowed},
    };
    for (const Case& c : cases) {
        // Screen keeps static state, so without the reset a size left by one case could reach the
        // next: the last case expects 1280 x 720 right after one that sets 1024 x 768.
        Screen::Reset();
        // The cases with absent keys rely on each new harness beginning with no stored
        // preferences.
        GameHarness game{Desktop()};
        if (c.width >= 0) Prefs::SetInt("ScreenWidth", c.width);
        if (c.height >= 0) Prefs::SetInt("ScreenHeight", c.height);
        // 0 is a stored choice of windowed mode, so only a negative value leaves the key out. The
        // keys are written before StartGame because the start reads them.
        if (c.fullScreen >= 0) Prefs::SetInt("SaveFullScreen", c.fullScreen);
        game.StartGame();
        EXPECT_EQ(Screen::width(), c.expectWidth) << c.name;
        EXPECT_EQ(Screen::height(), c.expectHeight) << c.name;
        EXPECT_EQ(Screen::fullScreenMode(), c.expectMode) << c.name;
        EXPECT_FALSE(PlaceMobileButtons::isMobile) << c.name;
    }
}

TEST(SettingsStart, TheDropdownListsTheSizesAndShowsTheStoredIndex) {
    GameHarness game{Desktop()};
    // The index and the size disagree on purpose: 11 stands for 2560 x 1080 while 800 x 600 is
    // entry 0. That tells apart what the list shows from what sets the screen.
    Prefs::SetInt("saveIndex", 11);
    Prefs::SetInt("ScreenWidth", 800);
    Prefs::SetInt("ScreenHeight", 600);
    game.StartGame();
    auto& dropdown = game.Get<engine::Dropdown>("resolution");
    // An assertion that stops the test, since the lines below index up to 15.
    ASSERT_EQ(dropdown.options().size(), 16u);
    EXPECT_EQ(dropdown.options()[0], "800 x 600");
    EXPECT_EQ(dropdown.options()[2], "1280 x 720");
    EXPECT_EQ(dropdown.options()[11], "2560 x 1080");
    EXPECT_EQ(dropdown.options()[15], "3840 x 2400");
    // The stored index shows, the stored size stays: the change at start is dropped.
    EXPECT_EQ(dropdown.value(), 11);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(Prefs::GetInt("ScreenWidth", 0), 800);
}

TEST(SettingsResolution, AChoiceAppliesTheSizeKeepsTheModeAndIsStored) {
    GameHarness game{Desktop()};
    game.StartGame();
    auto& settings = game.Get<SettingsOptions>("UIelementsClick");
    // StartGame has already run past the time in which changes are dropped; with the flag still
    // set, the choice below would be ignored.
    EXPECT_FALSE(settings.skipResolutionChange);
    // Full screen is chosen first because the start leaves a window: a choice that wrongly went
    // back to windowed mode would otherwise go unnoticed.
    settings.SetFullSCreen();
    game.Get<engine::Dropdown>("resolution").SetValue(11);
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Prefs::GetInt("saveIndex", -1), 11);
    EXPECT_EQ(Prefs::GetInt("ScreenWidth", -1), 2560);
    EXPECT_EQ(Prefs::GetInt("ScreenHeight", -1), 1080);
    EXPECT_EQ(Prefs::GetInt("SaveFullScreen", -1), 1);
    settings.SetWindowed();
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_EQ(Prefs::GetInt("SaveFullScreen", -1), 0);
    // An index outside the list changes nothing.
    settings.SetResolution(16);
    // With 16 entries the valid indices are 0 to 15, so 16 and -1 are the nearest misses on either
    // side.
    settings.SetResolution(-1);
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_EQ(Prefs::GetInt("saveIndex", -1), 11);
}

TEST(SettingsResolution, ChangesInTheFirstFifthOfASecondAreDropped) {
    GameHarness game{Desktop()};
    // StartUp stops while the flag is still set, unlike StartGame, which would run past the moment
    // under test.
    game.harness().StartUp();
    auto& settings = game.Get<SettingsOptions>("UIelementsClick");
    EXPECT_TRUE(settings.skipResolutionChange);
    settings.SetResolution(7);
    EXPECT_EQ(Screen::width(), 1280);
    // A dropped change must leave no trace in the preferences either, or the next start would show
    // an index that was never applied.
    EXPECT_FALSE(Prefs::HasKey("saveIndex"));
    // Slightly more than 0.2 s. The same index 7 is then sent again, so the elapsed time is the
    // only difference between the two calls.
    game.RunFor(0.22f);
    EXPECT_FALSE(settings.skipResolutionChange);
    settings.SetResolution(7);
    EXPECT_EQ(Screen::width(), 1920);
}

TEST(SettingsPhone, APhoneIsFullScreenWhateverIsStoredAndHidesTheDesktopWidgets) {
    GameHarness game;
    Prefs::SetInt("ScreenWidth", 800);
    Prefs::SetInt("ScreenHeight", 600);
    Prefs::SetInt("SaveFullScreen", 0);
    Prefs::SetInt("MiniChest", 1);
    game.StartGame();
    EXPECT_TRUE(PlaceMobileButtons::isMobile);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    // Only the stored width is ruled out; the phone's own size is not fixed here.
    EXPECT_NE(Screen::width(), 800);
    // The stored switch is loaded on a phone too, although its widget is hidden.
    EXPECT_EQ(SettingsOptions::miniChestSound, 1);
    for (const char* widget : {"resolution", "fullScreen", "miniSound", "steamBTN"})
        EXPECT_FALSE(game.Object(widget).activeSelf()) << widget;
}

TEST(SettingsMiniChestSound, TheSwitchIsStoredAndShown) {
    struct Case {
        const char* name;
        int stored;  // -1: not stored
        int value;
        bool onShown, offShown;
    };
    const Case cases[] = {
        {"absent", -1, 0, false, true},
        {"off", 0, 0, false, true},
        {"on", 1, 1, true, false},
        {"edited", 3, 3, false, true},  // left as the scene shows it
    };
    for (const Case& c : cases) {
        GameHarness game{Desktop()};
        if (c.stored >= 0) Prefs::SetInt("MiniChest", c.stored);
        game.StartGame();
        // miniChestSound is static and outlives a harness, so each start has to set it, also when
        // nothing is stored.
        EXPECT_EQ(SettingsOptions::miniChestSound, c.value) << c.name;
        EXPECT_EQ(game.Object("miniChestSoundOn").activeSelf(), c.onShown) << c.name;
        EXPECT_EQ(game.Object("miniChestSoundOff").activeSelf(), c.offShown) << c.name;
    }
    GameHarness game{Desktop()};
    game.StartGame();
    game.Object("settingsBar").SetActive(true);
    // With nothing stored the sound starts off, so the off icon is the one showing. Each icon
    // shows the current state, and a click on it switches to the other: 0 to 1 here, then back to
    // 0.
    game.Click("miniChestSoundOff");
    EXPECT_EQ(SettingsOptions::miniChestSound, 1);
    EXPECT_EQ(Prefs::GetInt("MiniChest", -1), 1);
    EXPECT_TRUE(game.Object("miniChestSoundOn").activeSelf());
    game.Click("miniChestSoundOn");
    EXPECT_EQ(SettingsOptions::miniChestSound, 0);
    EXPECT_EQ(Prefs::GetInt("MiniChest", -1), 0);
    EXPECT_TRUE(game.Object("miniChestSoundOff").activeSelf());
}

TEST(SettingsLinks, EachButtonOpensItsOwnPage) {
    GameHarness game{Desktop()};
    game.StartGame();
    game.Object("settingsBar").SetActive(true);
    for (const char* button : {"discrodBtn", "steamBTN", "xTwitterBtn"}) game.Click(button);
    const auto& settings = game.Get<SettingsOptions>("UIelementsClick");
    // The whole list is compared in click order, so a swapped, missing or doubled page fails.
    EXPECT_EQ(Screen::openedUrls(),
              (std::vector<std::string>{settings.discordUrl, settings.steamUrl, settings.twitterUrl}));
    EXPECT_EQ(game.logs().Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
