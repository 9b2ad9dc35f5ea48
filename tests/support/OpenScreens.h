// tests/support/OpenScreens.h — the screens a player can open in each layout, the buttons that
// open them (as the screenshot tour opens them), the five languages, a started game showing one
// of them, and the rectangles' arithmetic the checks share. The window's layout tests walk these lists.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "tests/support/GameHarness.h"

namespace testsupport {

struct Screen {
    const char* name;
    std::vector<const char*> opens;  // the buttons a player presses, in order
    bool newPlayer = false;          // the first start's welcome screen instead of a returning player
    const char* hover = nullptr;     // then the pointer rests on this object (desktop tooltips)
    bool underWay = false;           // only in a game well under way (what it shows is locked before)
    bool away = false;               // a player back after a long absence: the welcome-back pop-up
    const char* scrolled = nullptr;  // then this scroll view is moved to `scrolledTo`
    bool everyNode = false;          // (under way) with every skill-tree node bought
    float scrolledTo = 0;            // where `scrolled` stands: 0 shows its list's foot, 1 its head
    bool scrolledFirst = false;      // `scrolled` is moved before the buttons are pressed
};

// The absence of the welcome-back screen: four years and the longest hours, minutes and seconds.
inline constexpr std::chrono::seconds kLongAbsence =
    std::chrono::days(1461) + std::chrono::hours(23) + std::chrono::minutes(58) + std::chrono::seconds(47);

// In a game under way, the desktop shop with the pointer on the upgrade button of the list's row
// `row` (0 the head's, 16 the foot's), the list scrolled to stand that row at the view's top as
// the head's stands at rest (the rows lower down with the list at its foot): the view then cuts
// no row between its name and its buttons. The list's rows are 151.2 apart (180, drawn at 0.84),
// its 17 rows 1882.4 taller than the view.
inline Screen UpgradeFrame(const char* name, const char* button, int row) {
    constexpr float kRowPitch = 151.2f, kScrollRange = 17 * kRowPitch - 688;
    return {.name = name,
            .opens = {"specialBar"},
            .hover = button,
            .underWay = true,
            .scrolled = "shopViewport",
            .scrolledTo = std::max(0.0f, 1.0f - static_cast<float>(row) * kRowPitch / kScrollRange)};
}

inline const std::vector<Screen> kPhoneScreens = {
    {"welcome", {}, true},
    {"main", {}},
    {"cursors", {"cursorTransform"}},
    {"shop", {"shopTransform"}},
    {"items", {"itemsTransform"}},
    {"chests", {"chestTransform"}},
    {"next-chest", {"arrowNextChest1"}},
    {"chest-info", {"infoTooltip"}},
    {"cursor-tooltip", {"cursorTransform", "cursorInfoBox0"}},
    {"shop-tooltip", {"shopTransform", "shopInfoBox0"}},
    {"treasures", {"treasureTransform"}},
    {"gem-tooltip", {"treasureTransform", "quartz_textSlot"}},
    {"rare-treasures", {"rareTreasureTransform"}},
    {"collection", {"rareTreasureTransform", "rareTreasureOpenBtn"}},
    // A treasure's tooltip: its chance to drop while not found, its reward once found.
    {"collection-tooltip", {"rareTreasureTransform", "rareTreasureOpenBtn", "skullSlot"}},
    // With every skill-tree node bought, the purchase of a missing treasure beside the chicken.
    {.name = "collection-purchase",
     .opens = {"rareTreasureTransform", "rareTreasureOpenBtn"},
     .underWay = true,
     .everyNode = true},
    {"prestige", {"prestigeTransform"}},
    {"skill-tree", {"prestigeTransform", "ViewPrestigeScreen"}},
    {"node-frame", {"prestigeTransform", "ViewPrestigeScreen", "critButtons[0]"}},
    {"node-frame-chests", {"prestigeTransform", "ViewPrestigeScreen", "newChestsButtons[0]"}},
    {"misc", {"miscTransform"}},
    {"settings", {"miscTransform", "miscSettingsBtn"}},
    {"reset", {"miscTransform", "miscSettingsBtn", "resetBtn"}},
    {"information", {"miscTransform", "miscInfoBtn"}},
    {"achievements", {"miscTransform", "miscAchievementsBtn"}},
    {"statistics", {"miscTransform", "miscStatsBtn"}},
    {"active-damage", {"activeBTN"}},
    {"passive-damage", {"passiveBTN"}},
    {"cursor-tooltip", {"cursorTransform", "cursorInfoBox2"}},
    {"cursor-tooltip-four-stats", {"cursorTransform", "cursorInfoBox7"}, false, nullptr, true},
    // A late item's tooltip (the mimic chest's), whose row only a game under way shows.
    {"shop-tooltip-late", {"shopTransform", "shopInfoBox11"}, false, nullptr, true},
    {"welcome-back", {}, false, nullptr, false, true},
    // The auto-purchase switch's pop-up, and the skill tree's question on leaving it.
    {"auto-buy", {"AutoPurchaseChest"}},
    {"exit-screen", {"prestigeTransform", "ViewPrestigeScreen", "exitPrestigeScreenButton"}},
};
inline const std::vector<Screen> kDesktopScreens = {
    {"welcome", {}, true},
    {"main", {}},
    {"next-chest", {"arrowNextChest1"}},
    {"consumables", {"conumableBar"}},
    // An item's frame beside the items bar, while the pointer rests on its icon.
    {"item-tooltip", {"conumableBar"}, false, "itemsGrid/lockPickIcon"},
    // A late item's frame (the enchanted hammer's, the longest lines).
    {"item-tooltip-late", {"conumableBar"}, false, "itemsGrid/knifeIcon"},
    {"collection", {"uniqueDropsButton"}},
    // The sell bar, opened on a gem slot's padlock: the first slot's, a slot's of the middle row
    // (the side bar's list scrolled half way) and the last row's (scrolled to its foot).
    {"sell-bar", {"quartz_textSlot"}},
    {.name = "sell-bar-middle-row",
     .opens = {"fireOpal_textSlot"},
     .scrolled = "treasuresScroll",
     .scrolledTo = 0.5f,
     .scrolledFirst = true},
    {.name = "sell-bar-last-row",
     .opens = {"soluniumShard_textSlot"},
     .scrolled = "treasuresScroll",
     .scrolledFirst = true},
    {"collection-purchase", {"uniqueDropsButton"}, false, "RareTreasureButton"},
    // The purchase's price, with every skill-tree node bought.
    {.name = "collection-purchase-open",
     .opens = {"uniqueDropsButton"},
     .hover = "RareTreasureButton",
     .underWay = true,
     .everyNode = true},
    // A treasure's note under the pointer: its chance to drop while not found, its reward once found.
    {"collection-note", {"uniqueDropsButton"}, false, "skullSlot"},
    {"prestige-bar", {"prestigeBarLeft"}},
    {"skill-tree", {"prestigeBarLeft", "ViewPrestigeScreen"}},
    {"node-frame", {"prestigeBarLeft", "ViewPrestigeScreen"}, false, "critButtons[0]"},
    {"node-frame-chests", {"prestigeBarLeft", "ViewPrestigeScreen"}, false, "newChestsButtons[0]"},
    {"special-upgrades", {"specialBar"}},
    {"shop-row-frame", {"specialBar"}, false, "lockPickEntry"},
    {"shop-row-frame-four-lines", {"specialBar"}, false, "hammerUpgrade", true},
    // The foot of the shop's list, whose late rows only a game under way shows.
    {"special-upgrades-foot", {"specialBar"}, false, nullptr, true, false, "shopViewport"},
    // A row's frame while the pointer rests on its upgrade button: the level's gains in green. A
    // new game shows the lock pick's row alone; a game under way every row, each upgrade button
    // hovered with the list scrolled to show its row.
    {"upgrade-frame-new-game", {"specialBar"}, false, "LockPickUpgrade"},
    UpgradeFrame("upgrade-frame-lock-pick", "LockPickUpgrade", 0),
    UpgradeFrame("upgrade-frame-hammer", "UpgradeHammer", 1),
    UpgradeFrame("upgrade-frame-loot-potion", "upgradeLootPotion", 2),
    UpgradeFrame("upgrade-frame-damage-potion", "upgradeDamagePotion", 3),
    UpgradeFrame("upgrade-frame-xp-potion", "upgradeXPPotion", 4),
    UpgradeFrame("upgrade-frame-golden-touch", "UpgradeGoldenTouch", 5),
    UpgradeFrame("upgrade-frame-mini-chest", "upgradeMiniChest", 6),
    UpgradeFrame("upgrade-frame-key", "UpgradeKey", 7),
    UpgradeFrame("upgrade-frame-treasure-bag", "upgradeTreasureBag", 8),
    UpgradeFrame("upgrade-frame-barrel", "upgradeBarrel", 9),
    UpgradeFrame("upgrade-frame-scroll", "upgradeScroll", 10),
    UpgradeFrame("upgrade-frame-mimic-chest", "upgradeMimicChest", 11),
    UpgradeFrame("upgrade-frame-gauntlet", "upgradeGauntlet", 12),
    UpgradeFrame("upgrade-frame-elixir", "upgradeMagicalElixir", 13),
    UpgradeFrame("upgrade-frame-relic", "upgradeRelic", 14),
    UpgradeFrame("upgrade-frame-treasure-potion", "upgradeTreasurePotion", 15),
    UpgradeFrame("upgrade-frame-knife", "upgradeKnife", 16),
    {"active-damage", {"activeBTN"}},
    {"passive-damage", {"passiveBTN"}},
    {"settings", {"settingsButton"}},
    {"settings-info", {"settingsButton", "infoTab"}},
    {"reset", {"settingsButton", "resetBtn"}},
    {"stats-achievements", {"OpenStatsAndAch"}},
    {"cursor-tooltip", {}, false, "cursorCard3/Cursor3Upgrade"},
    {"cursor-tooltip-four-stats", {}, false, "cursorCard8/unlockedCursor8/Cursor8Upgrade", true},
    // A card's frame opened from its face, clear of its buttons, and a locked card's hint.
    {"cursor-card-face", {}, false, "cursorCard2"},
    {"cursor-card-locked", {}, false, "cursorCard5/Cursor5"},
    {"welcome-back", {}, false, nullptr, false, true},
    // The side bars' lists scroll: the foot of each.
    {"cursors-foot", {}, false, nullptr, false, false, "cursorsScroll"},
    {"treasures-foot", {}, false, nullptr, false, false, "treasuresScroll"},
    {"exit-screen", {"prestigeBarLeft", "ViewPrestigeScreen", "exitPrestigeScreenButton"}},
    // The chest's information, while the pointer rests on its name.
    {"chest-info", {}, false, "chestInfoArea"},
};
inline const char* const kLanguages[] = {"English", "Russian", "Japanese", "Chinese", "Korean"};

inline const std::vector<Screen>& ScreensOf(bool desktop) {
    return desktop ? kDesktopScreens : kPhoneScreens;
}

// The screens of the layout whose names are listed, in the layout's order.
inline std::vector<Screen> ScreensNamed(bool desktop, std::initializer_list<std::string_view> names) {
    std::vector<Screen> picked;
    for (const Screen& screen : ScreensOf(desktop))
        for (std::string_view name : names)
            if (name == screen.name) picked.push_back(screen);
    return picked;
}

inline std::string ScreenId(bool desktop, const char* language, const Screen& screen) {
    return std::string(desktop ? "desktop" : "phone") + "/" + language + "/" + screen.name;
}

// What two rectangles of the screen share (empty when they do not meet).
inline SDL_FRect Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool Contains(const SDL_FRect& outer, float x, float y) {
    return x >= outer.x && x <= outer.x + outer.w && y >= outer.y && y <= outer.y + outer.h;
}

// The screen the window opens for the layout: a portrait phone, or the desktop screen the
// settings start with.
inline void UseScreenOf(bool desktop) {
    if (!desktop) engine::Screen::SetResolution(1080, 1920, true);
}

// The fold phone opened: the model it reports (the phone layout places some of its screens
// otherwise there) and its open screen, wider for its height than a phone's.
inline constexpr const char* kFoldPhoneModel = "SM-F916B";
inline constexpr int kFoldPhoneWidth = 1768, kFoldPhoneHeight = 2208;
inline void UseFoldPhoneScreen() {
    engine::Screen::SetResolution(kFoldPhoneWidth, kFoldPhoneHeight, true);
    engine::Screen::SetDeviceModel(kFoldPhoneModel);
}

// In a started game: chooses the language and opens the screen as a player does. A player back
// from an absence has the time stamp of the last save; the pop-up reads it 0.85 s after start-up,
// after the 0.7 s of a started game, and writes its texts in the language chosen by then. The wall
// clock stands still at a fixed moment (the harness lets it run again when it goes).
inline void OpenScreen(GameHarness& game, const char* language, const Screen& screen) {
    if (screen.away) {
        const engine::WallTime now{std::chrono::milliseconds(1'800'000'000'000)};
        engine::WallClock::SetOverride(now);
        engine::Prefs::SetString("OfflineProgress", engine::FormatTimestamp(now - kLongAbsence));
    }
    if (std::string_view(language) != "English") {
        game.Get<engine::Button>(std::string(language) + "LanguageButton").Invoke();
        game.Frames(10);
    }
    const auto scroll = [&] {
        game.Get<engine::ScrollRect>(screen.scrolled).SetVerticalNormalizedPosition(screen.scrolledTo);
        game.Frames(2);
    };
    if (screen.scrolled && screen.scrolledFirst) scroll();
    for (const char* button : screen.opens) {
        game.Get<engine::Button>(button).Invoke();
        game.Frames(40);
    }
    if (screen.scrolled && !screen.scrolledFirst) scroll();
    if (screen.hover) {
        const auto corners = game.Object(screen.hover).rect().WorldCorners();
        engine::Input::FeedPointerMove((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }
    game.Frames(30);
    if (screen.away) {
        EXPECT_TRUE(game.Object("offlineBar").activeInHierarchy()) << "the welcome-back pop-up did not open";
    }
}

// A started game of `desktop`'s layout on its own screen, with `screen` open in `language`.
class GameOnScreen : public GameHarness {
public:
    GameOnScreen(bool desktop, const char* language, const Screen& screen) : GameHarness(LayoutOf(desktop)) {
        StartGame();
        OpenScreen(*this, language, screen);
    }

private:
    static GameSceneOptions LayoutOf(bool desktop) {
        UseScreenOf(desktop);
        return GameSceneOptions{desktop};
    }
};

}  // namespace testsupport
