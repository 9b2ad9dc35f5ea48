// shell/UIelementsClick.cpp — the desktop panels and menus: side-bar tabs, the settings toggle
// (also on Escape), the unique drops panel, the reset dialog, the mimic switch, quitting, and the
// screen switcher.
#include "shell/UIelementsClick.h"

#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/UiGraphic.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PickupSignals.h"
#include "shell/PlaceMobileButtons.h"

// Turns button presses and the Escape key into panel visibility. Each tab handler shows one panel,
// hides its siblings, and sets its own tab to full opacity and the others to the dimmed one. What
// is open is read back from the objects themselves through Shown, so the toggles keep no flag of
// their own. Two static values carry state beyond the component: hideCursors, written as the
// settings and unique drops panels open and close, and turnOfMimicChest, which Start restores from
// the preferences before the switch is drawn. MenuManager stands apart and works only on its own
// array of screens.
static const engine::FieldTable kFields{
    "UIelementsClick",
    {BRINDLE_FIELD(UIelementsClick, hideCursors), BRINDLE_FIELD(UIelementsClick, turnOfMimicChest)}};
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(UIelementsClick, OpenRareDrops),
                                           BRINDLE_HANDLER(UIelementsClick, OpenConsumables),
                                           BRINDLE_HANDLER(UIelementsClick, OpenPrestigeBar),
                                           BRINDLE_HANDLER(UIelementsClick, setTreasureFalse),
                                           BRINDLE_HANDLER(UIelementsClick, leftBarOpenAndExt),
                                           BRINDLE_HANDLER(UIelementsClick, OpenCursorsUpgrades),
                                           BRINDLE_HANDLER(UIelementsClick, OpenSpecialUpgrades),
                                           BRINDLE_HANDLER(UIelementsClick, rightBarOpenExit),
                                           BRINDLE_HANDLER(UIelementsClick, OpenSettings),
                                           BRINDLE_HANDLER(UIelementsClick, ExitSettings),
                                           BRINDLE_HANDLER(UIelementsClick, OpenGeneralSettings),
                                           BRINDLE_HANDLER(UIelementsClick, OpenInfoSettings),
                                           BRINDLE_HANDLER(UIelementsClick, OpenUniqueDrops),
                                           BRINDLE_HANDLER(UIelementsClick, ExitUniqueDrops),
                                           BRINDLE_HANDLER(UIelementsClick, WishToResetButton),
                                           BRINDLE_HANDLER(UIelementsClick, DoNotReset),
                                           BRINDLE_HANDLER(UIelementsClick, YesReset),
                                           BRINDLE_HANDLER(UIelementsClick, TurnOffMimicChest),
                                           BRINDLE_HANDLER(UIelementsClick, TurnOnMimiChest),
                                           BRINDLE_HANDLER(UIelementsClick, ExitGame),
                                           BRINDLE_HANDLER(MenuManager, ShowScreen),
                                           BRINDLE_HANDLER(MenuManager, Back),
                                           BRINDLE_HANDLER(MenuManager, DisableAll)};

namespace {

// A null object counts as hidden, so a toggle on an unset panel takes its opening branch. The test
// covers the parents too: a panel switched on under a hidden parent is not shown.
bool Shown(const engine::Object* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

// Sounds only while audioMuted is 1; at any other value, or with no audio manager set, the click
// is silent and the handler carries on.
void UIelementsClick::Click(const char* clip) {
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play(clip);
}

// Depth first through the children that are graphics; a child without one ends its branch.
void UIelementsClick::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color();
    // The opacity is set, not multiplied, so dimming a tab twice at 0.5 still leaves 0.5. Graphic
    // children reached below get the same value, whatever opacity they had before.
    c.a = alpha;
    graphic->SetColor(c);
    for (engine::Object* child : graphic->gameObject().children())
        if (auto* g = child->GetComponent<engine::Graphic>()) SetAlpha(g, alpha);
}

// No "+1" pop-up of an earlier pickup shows late in the bar just opened.
void UIelementsClick::setTreasureFalse() {
    ClearGemPickupSignals();
    ClearItemPickupSignals();
}

void UIelementsClick::OpenRareDrops() {
    setTreasureFalse();
    Click("UIClick3");
    Show(rareDropsBar, true);
    Show(prestigeBar, false);
    Show(consumablesBar, false);
    SetAlphaGemBAr(itemsBar, alphaValueFull);
    SetAlphaConumableBar(conumableBar, alphaValue);
    SetAlpha(prestigeBarLeft, alphaValue);
}

void UIelementsClick::OpenConsumables() {
    // Leaves before anything else happens: on mobile there is no click, no pickup signal is
    // cleared and the open bar stays.
    if (PlaceMobileButtons::isMobile) return;
    setTreasureFalse();
    Click("UIClick3");
    Show(consumablesBar, true);
    Show(prestigeBar, false);
    Show(rareDropsBar, false);
    SetAlphaConumableBar(conumableBar, alphaValueFull);
    SetAlphaGemBAr(itemsBar, alphaValue);
    SetAlpha(prestigeBarLeft, alphaValue);
}

void UIelementsClick::OpenPrestigeBar() {
    setTreasureFalse();
    Click("UIClick3");
    // The tab's marker is not touched here; Update hides it once it finds this panel on screen.
    Show(prestigeBar, true);
    Show(rareDropsBar, false);
    Show(consumablesBar, false);
    SetAlpha(prestigeBarLeft, alphaValueFull);
    SetAlphaConumableBar(conumableBar, alphaValue);
    SetAlphaGemBAr(itemsBar, alphaValue);
}

void UIelementsClick::leftBarOpenAndExt() {
    // Only the container is switched; the three bars and their tab opacities are left as they
    // were.
    Show(leftBars, !Shown(leftBars));
}

void UIelementsClick::OpenCursorsUpgrades() {
    if (PlaceMobileButtons::isMobile) return;
    Click("UIClick3");
    Show(cursorUpgradesBar, true);
    Show(specialUpgradesBar, false);
    // This marker goes at the moment of opening, whereas the prestige marker is taken down by
    // polling in Update.
    Show(cursorExlemationmark, false);
    SetAlphaSpecialUpgrades(specialBar, alphaValue);
    SetAlpha(cursorBar, alphaValueFull);
}

void UIelementsClick::OpenSpecialUpgrades() {
    Click("UIClick3");
    Show(specialUpgradesBar, true);
    Show(cursorUpgradesBar, false);
    Show(shopExlemationmar, false);
    SetAlpha(cursorBar, alphaValue);
    SetAlphaSpecialUpgrades(specialBar, alphaValueFull);
}

void UIelementsClick::rightBarOpenExit() {
    Show(rightBars, !Shown(rightBars));
}

// Shared by the settings button and Escape. The click is left to the callers, so each sounds it
// once.
void UIelementsClick::ToggleSettings() {
    if (Shown(settingsBar)) {
        Show(settingsBar, false);
        // The flag is shared with the unique drops panel and is no count of open panels: it holds
        // whatever was written last.
        hideCursors = false;
        // The reset dialog closes along with the settings; otherwise its own active state would
        // stay on after the panel had gone.
        Show(wishToResetBar, false);
    } else {
        Show(settingsBar, true);
        hideCursors = true;
    }
    Show(statsBar, false);
}

void UIelementsClick::OpenSettings() {
    Click("UIClick1");
    ToggleSettings();
}

// Closes whatever the present state, so unlike ToggleSettings a repeated call cannot open the
// panel again.
void UIelementsClick::ExitSettings() {
    Click("UIClick1");
    hideCursors = false;
    Show(settingsBar, false);
    Show(wishToResetBar, false);
}

void UIelementsClick::OpenGeneralSettings() {
    Show(generalSettings, true);
    Show(infoSettings, false);
    SetAlpha(infoTab, alphaValue);
    SetAlpha(generalTab, alphaValueFull);
}

void UIelementsClick::OpenInfoSettings() {
    Show(infoSettings, true);
    Show(generalSettings, false);
    SetAlpha(generalTab, alphaValue);
    SetAlpha(infoTab, alphaValueFull);
}

// Closing the panel with the same button leaves the system pointer on until the exit button.
void UIelementsClick::OpenUniqueDrops() {
    Click("UIClick1");
    hideCursors = true;
    Show(uniqueDropsBar, !Shown(uniqueDropsBar));
}

void UIelementsClick::ExitUniqueDrops() {
    Click("UIClick1");
    hideCursors = false;
    Show(uniqueDropsBar, false);
}

void UIelementsClick::WishToResetButton() {
    Click("UIClick1");
    Show(wishToResetBar, true);
    // An absolute scale, so opening the dialog repeatedly does not enlarge the block further.
    if (PlaceMobileButtons::isMobile && resetBlock) resetBlock->transform().SetLocalScale({4.4f, 4.4f, 0});
}

void UIelementsClick::DoNotReset() {
    Click("UIClick1");
    // Only the dialog goes; the settings panel and hideCursors stay as they are.
    Show(wishToResetBar, false);
}

// The new-game reset itself runs from the confirmation button's other listeners.
void UIelementsClick::YesReset() {
    Click("UIClick1");
    Show(settingsBar, false);
    Show(wishToResetBar, false);
}

// Changes only the display; the callers set the flag and the stored value. With off true,
// offButton and the text show and OnButton hides.
void UIelementsClick::ShowMimicSwitch(bool off) {
    Show(offButton, off);
    Show(OnButton, !off);
    Show(mimicTurnedOffText, off);
}

void UIelementsClick::Start() {
    Show(prestigeExl, false);
    if (engine::Prefs::HasKey("MimicChest")) {
        turnOfMimicChest = engine::Prefs::GetInt("MimicChest", 0);
        // Only 1 and 0 set the display; another stored number is kept in the field and leaves the
        // three objects as they were.
        if (turnOfMimicChest == 1)
            ShowMimicSwitch(true);
        else if (turnOfMimicChest == 0)
            ShowMimicSwitch(false);
    } else {
        // The field is static and outlives the component, so without this a 1 from earlier in the
        // run would remain after the key was removed.
        turnOfMimicChest = 0;
        ShowMimicSwitch(false);
    }
}

// The prestige tab's marker goes while the prestige panel is open; Escape toggles the settings.
void UIelementsClick::Update() {
    if (Shown(prestigeBar)) Show(prestigeExl, false);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Click("UIClick1");
        ToggleSettings();
    }
}

void UIelementsClick::TurnOffMimicChest() {
    // The field, the stored key and the display change together, and 1 means off. Start reads the
    // same key to restore the choice.
    turnOfMimicChest = 1;
    engine::Prefs::SetInt("MimicChest", 1);
    ShowMimicSwitch(true);
}

void UIelementsClick::TurnOnMimiChest() {
    turnOfMimicChest = 0;
    engine::Prefs::SetInt("MimicChest", 0);
    ShowMimicSwitch(false);
}

void UIelementsClick::ExitGame() {
    engine::Screen::Quit();
}

void MenuManager::ShowScreen(int screenNo) {
    // Screen numbers count from 1, so 3 is screens[2]. Numbers 7 to 9 skip DisableAll, leaving the
    // screen beneath visible. Anything outside 1 to 9 is ignored, which also keeps the index
    // within the array.
    if (screenNo >= 1 && screenNo <= 6) {
        DisableAll();
        Show(screens[screenNo - 1], true);
    } else if (screenNo >= 7 && screenNo <= 9) {
        Show(screens[screenNo - 1], true);
    }
}

// The topmost overlay closes after its click has had time to sound; with none open the menu
// goes back to its first screen.
void MenuManager::Back() {
    // Indexes 6, 7 and 8 are screens 7 to 9, tried in that order, and one closes per call: with 8
    // and 9 both open, 8 goes first. The return keeps the screen beneath from being reset.
    for (int i = 6; i < 9; ++i) {
        if (screens[i] && screens[i]->activeSelf()) {
            StartSequence(waitForSoundToPlay(screens[i]));
            return;
        }
    }
    DisableAll();
    Show(screens[0], true);
}

void MenuManager::DisableAll() {
    // Stops at index 5, so open overlays survive a change of the screen beneath them.
    for (int i = 0; i < 6; ++i) Show(screens[i], false);
}

engine::Sequence MenuManager::waitForSoundToPlay(engine::Object* screen) {
    engine::LogInfo("runned");
    // The pointer is a by-value parameter, so the coroutine keeps its own copy across the wait,
    // after Back has returned.
    co_await engine::Wait(0.15f);
    Show(screen, false);
}
