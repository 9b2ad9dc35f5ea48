// shell/SettingsOptions.cpp — applying the stored window size and mode, the resolution choice,
// the spawn sound switch and the community links.
#include "shell/SettingsOptions.h"

#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/UiControls.h"
#include "scene/Handlers.h"
#include "shell/PlaceMobileButtons.h"

// Restores the player's window size, window mode and spawn sound switch at start-up, then applies
// and stores each later choice. Awake reads the preferences and applies the window settings, and
// Start fills the dropdown from the size table and selects the stored index. The handlers then
// change the live setting, the matching field and the preference together, so the next Awake finds
// the same state. A flag raised in Awake and lowered by a timed sequence keeps SetResolution idle
// while the dropdown is being set up.
static const engine::FieldTable kFields{"SettingsOptions", {BRINDLE_FIELD(SettingsOptions, miniChestSound)}};
static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(SettingsOptions, SetResolution),     BRINDLE_HANDLER(SettingsOptions, SetFullSCreen),
    BRINDLE_HANDLER(SettingsOptions, SetWindowed),       BRINDLE_HANDLER(SettingsOptions, MiniChestSoundOn),
    BRINDLE_HANDLER(SettingsOptions, MiniChestSoundoff), BRINDLE_HANDLER(SettingsOptions, DiscordLick),
    BRINDLE_HANDLER(SettingsOptions, SteamLink),         BRINDLE_HANDLER(SettingsOptions, twitterLick)};

using engine::FullScreenMode;
using engine::Prefs;
using engine::Screen;

std::string SettingsOptions::OptionText(const engine::Resolution& size) {
    return engine::FormatNumber(size.width) + " x " + engine::FormatNumber(size.height);
}

// Exactly one of the two objects is active after a call when both are set; a missing one is
// skipped.
void SettingsOptions::ShowMiniChestSound(bool on) {
    if (miniChestSoundOn) miniChestSoundOn->SetActive(on);
    if (miniChestSoundOff) miniChestSoundOff->SetActive(!on);
}

// The stored switch, size and mode come back before anything starts. A phone is always full
// screen; a desktop without a chosen size opens a 1280 x 720 window.
void SettingsOptions::Awake() {
    // Raised before anything else here, so a dropdown change during start-up can't overwrite the
    // stored size.
    skipResolutionChange = true;
    if (Prefs::HasKey("MiniChest")) {
        miniChestSound = Prefs::GetInt("MiniChest", 0);
        // A stored value other than 0 or 1 leaves both switch objects as they were.
        if (miniChestSound == 0)
            ShowMiniChestSound(false);
        else if (miniChestSound == 1)
            ShowMiniChestSound(true);
    } else {
        miniChestSound = 0;
        ShowMiniChestSound(false);
    }
    // This index only selects the dropdown entry; the window size itself comes from the stored
    // width and height below.
    resolutionIndexSave = Prefs::GetInt("saveIndex", kDefaultResolutionIndex);
    if (PlaceMobileButtons::isMobile) {
        Screen::SetFullScreenMode(FullScreenMode::ExclusiveFullScreen);
    } else if (Prefs::HasKey("ScreenWidth")) {
        saveFullsScreen = Prefs::GetInt("SaveFullScreen", 0);
        saveWidth = Prefs::GetInt("ScreenWidth", 0);
        saveHeight = Prefs::GetInt("ScreenHeight", 0);
        // Only a stored 1 means full screen. With a width stored but no mode, the default 0 gives
        // a window.
        const FullScreenMode mode =
            saveFullsScreen == 1 ? FullScreenMode::ExclusiveFullScreen : FullScreenMode::Windowed;
        Screen::SetFullScreenMode(mode);
        Screen::SetResolution(saveWidth, saveHeight, mode);
    } else {
        Screen::SetFullScreenMode(FullScreenMode::Windowed);
        Screen::SetResolution(kResolutions[kDefaultResolutionIndex].width,
                              kResolutions[kDefaultResolutionIndex].height, FullScreenMode::Windowed);
    }
    StartSequence(endResolutionSkip());
}

// Runs beside the rest of start-up: Awake returns at once, and resolution changes are accepted
// from 0.2 s on.
engine::Sequence SettingsOptions::endResolutionSkip() {
    co_await engine::Wait(0.2f);
    skipResolutionChange = false;
}

// The dropdown lists the sizes and shows the stored choice; the change this raises is dropped
// because the first 0.2 s have not passed.
void SettingsOptions::Start() {
    resolutions.assign(kResolutions.begin(), kResolutions.end());
    if (!resolutionDropdown) return;
    // Old entries go first so that each option's position equals its index in resolutions, which
    // SetResolution relies on.
    resolutionDropdown->ClearOptions();
    std::vector<std::string> texts;
    for (const auto& size : resolutions) texts.push_back(OptionText(size));
    resolutionDropdown->AddOptions(texts);
    resolutionDropdown->SetValue(resolutionIndexSave);
}

// An index outside the list (an edited preference file) changes nothing.
void SettingsOptions::SetResolution(int resolutionIndex) {
    // Nothing is applied or stored while the start-up flag is up.
    if (skipResolutionChange) return;
    if (resolutionIndex < 0 || resolutionIndex >= static_cast<int>(resolutions.size())) return;
    const engine::Resolution size = resolutions[resolutionIndex];
    // Passing the current mode keeps a window a window and full screen full screen when only the
    // size changes.
    Screen::SetResolution(size.width, size.height, Screen::fullScreenMode());
    saveWidth = size.width;
    saveHeight = size.height;
    Prefs::SetInt("ScreenWidth", size.width);
    Prefs::SetInt("ScreenHeight", size.height);
    resolutionIndexSave = resolutionIndex;
    Prefs::SetInt("saveIndex", resolutionIndex);
}

// Only the mode changes here; the stored width, height and index stay as they are.
void SettingsOptions::SetFullSCreen() {
    Screen::SetFullScreenMode(FullScreenMode::ExclusiveFullScreen);
    saveFullsScreen = 1;
    Prefs::SetInt("SaveFullScreen", 1);
}

void SettingsOptions::SetWindowed() {
    Screen::SetFullScreenMode(FullScreenMode::Windowed);
    saveFullsScreen = 0;
    Prefs::SetInt("SaveFullScreen", 0);
}

// The field, the switch objects and the preference move together, so Awake shows the same state
// next time.
void SettingsOptions::MiniChestSoundOn() {
    miniChestSound = 1;
    ShowMiniChestSound(true);
    Prefs::SetInt("MiniChest", 1);
}

void SettingsOptions::MiniChestSoundoff() {
    miniChestSound = 0;
    ShowMiniChestSound(false);
    Prefs::SetInt("MiniChest", 0);
}

void SettingsOptions::DiscordLick() {
    Screen::OpenURL(discordUrl);
}

void SettingsOptions::SteamLink() {
    Screen::OpenURL(steamUrl);
}

void SettingsOptions::twitterLick() {
    Screen::OpenURL(twitterUrl);
}
