// shell/PlaceMobileButtons.cpp — the phone flags and start-up re-layout, and the tab bar: a tap
// on a tab opens its frame behind a dark backdrop and raises its button.
#include "shell/PlaceMobileButtons.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PickupSignals.h"

// Rearranges the screen for a phone once, in Awake, and then answers taps by showing and hiding
// frames. A tab opens by way of OpenJustChests, which closes the tab frames, and then OpenTab,
// which raises the chosen button and shows the backdrop with that tab's own frames. The misc
// sub-screens and the damage pop-ups record what was opened last in miscButton and isPassive, and
// their close methods choose what to hide from that record. The placing helpers skip a null
// object, so a scene may leave such a widget out.
static const engine::FieldTable kFields{
    "PlaceMobileButtons",
    {BRINDLE_FIELD(PlaceMobileButtons, isMobile), BRINDLE_FIELD(PlaceMobileButtons, isFoldPhone),
     BRINDLE_FIELD(PlaceMobileButtons, isInItemsTab)}};
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(PlaceMobileButtons, OpenJustChests),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenCursors),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenShop),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenItems),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenTreasures),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenRareTreasure),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenPrestige),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenMisc),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenSettings),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenInformation),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenAchivements),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenStats),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseCurrentMisc),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenActiveOrPassive),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseActiveOrPassive),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenShopTooltips),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseShopToolTip),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenCursorTooltips),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseCursorToolTip),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenTreasureTooltip),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseTreasureTooltip),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenRareTreasureFrame),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseRareTreasureFrame),
                                           BRINDLE_HANDLER(PlaceMobileButtons, OpenRareTreasureTooltip),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseRareTreasureTooltip),
                                           BRINDLE_HANDLER(PlaceMobileButtons, SetAchFrame),
                                           BRINDLE_HANDLER(PlaceMobileButtons, CloseAchFrame)};

namespace {

void Show(std::initializer_list<engine::Object*> objects, bool shown) {
    for (engine::Object* o : objects) Show(o, shown);
}

// The position is relative to the object's parent, so an object that changes parent must be placed
// after the move, not before it.
void PlaceAt(engine::Object* object, float x, float y) {
    if (object) object->transform().SetLocalPosition({x, y, 0});
}

void Scale(engine::Object* object, float s) {
    if (object) object->transform().SetLocalScale({s, s, 0});
}

}  // namespace

// The fold phones, by model code, as the device reports it.
bool PlaceMobileButtons::IsFoldPhoneModel(std::string_view model) {
    // The code may stand anywhere in the reported text: "samsung SM-F916B" matches at position 8,
    // while "SM-F926B" holds none of the codes. The search is case-sensitive.
    for (std::string_view code : {"SM-F916B", "SM-F916U", "SM-F916N", "SM-F9160", "SM-F916W"})
        if (model.find(code) != std::string_view::npos) return true;
    return false;
}

void PlaceMobileButtons::SetAnchor(engine::Object* rectTransform, engine::Vector2 anchorMin,
                                   engine::Vector2 anchorMax, engine::Vector2 pivot) {
    if (!rectTransform) return;
    auto& rect = rectTransform->rect();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    // Any earlier offset is dropped here, so a rectangle that needs another place must be given it
    // after this call.
    rect.SetAnchoredPosition({0, 0});
}

// The game is a phone game whenever this component is in the scene.
void PlaceMobileButtons::Awake() {
    // Layout() answers from the map this fills, so it runs before the first lookup; a name that is
    // not in the map gives null and its step is skipped.
    FindLayoutObjects();
    // Must be set before the layout steps below: with the flag false, SetShopAndCursors would hide
    // the info buttons and SetFramesPos would return at once.
    isMobile = true;
    // Decided before SetFramesPos, because SetPanelsPos, which it calls, picks its scales by this
    // flag: chestBackground gets 5.0 on a fold phone and 5.9 on others.
    if (IsFoldPhoneModel(engine::Screen::deviceModel())) isFoldPhone = true;
    if (engine::Object* welcome = Layout("firstTimePlayingScreen")) Scale(welcome, 0.54f);
    if (engine::Object* buffs = Layout("allBuffs")) {
        PlaceAt(buffs, -13.69f, 200);
        Scale(buffs, 1.3f);
        buffs->rect().SetSizeDelta({338, 77});
    }
    Show(rightBar, true);
    // The anchoring here and in the loop below zeroes positions, so it comes before SetPanelsPos
    // gives these objects their final places; run afterwards, it would throw those places away.
    SetAnchor(Layout("goldBar"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    for (engine::Object* o : {rightBar, leftBar, maxOr1XFrame})
        SetAnchor(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    Show(maxOr1XFrame, false);
    // The chest tab stands at the height the scene gives it until the first tab tap.
    PlaceAt(chestTransform, 0, setTransformPos);
    // From now on Raise() uses -10 whatever the scene gave. Against the resting height of -40.5, a
    // chosen tab stands 30.5 units above the others.
    setTransformPos = -10;
    Show(UIElements, false);
    SetShopAndCursors();
    SetFramesPos();
    // This only starts the sequence, and Awake goes on without waiting for it. Until its checks
    // run, the info buttons are already shown but their labels keep the scene's marks.
    StartSequence(wait());
    SetRareTreasureFrame();
    SetPrestigeScreen();
}

// The info buttons' first refresh, once the owners have read their saved state.
engine::Sequence PlaceMobileButtons::wait() {
    co_await engine::Wait(0.5f);
    CheckShopQuestionMarks();
    CheckCursorInfo();
}

// The phone's settings frame takes the sound controls, the reset button and the links of the
// desktop settings panel; the desktop-only widgets are hidden.
void PlaceMobileButtons::SetFramesPos() {
    if (!isMobile) return;
    Show({rightBar, leftBar}, false);
    Show(pcSettingFrame, false);
    PlaceAt(mobileSettingFrame, 1.19f, 53);
    Scale(mobileSettingFrame, 1.1f);
    struct Move {
        engine::Object* object;
        float x, y, scale;
    };
    // Positions and scales are in the settings frame's own units, and the frame itself is scaled
    // by 1.1. The reset button's 0.76 thus comes to about 0.84 in the units of the frame's parent,
    // and its x of 175 to 192.5 from the frame's origin.
    for (const Move& m : {Move{musicAndSound, 177, 34, 0.62f}, Move{resetBtn, 175, -159, 0.76f},
                          Move{discrodBtn, 0, -159, 0.74f}, Move{xTwitterBtn, -182, -157, 1}}) {
        if (!m.object) continue;
        // Passing true keeps the object's place on screen by recomputing its local values, so the
        // new place and scale are set after it; set earlier, they would be overwritten.
        m.object->SetParent(mobileSettingFrame, true);
        PlaceAt(m.object, m.x, m.y);
        Scale(m.object, m.scale);
    }
    for (engine::Object* o : desktopOnlyWidgets) Show(o, false);
    SetPanelsPos();
}

void PlaceMobileButtons::Click() {
    // The click sounds only while audioMuted holds 1; any other value, or no audioManager, leaves
    // the tap silent.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
}

std::array<engine::Object*, 8> PlaceMobileButtons::TabButtons() const {
    // SetAllTransformBack lowers just the buttons listed here, so a new tab has to join the list,
    // and the array size grow with it, or its button would stay raised.
    return {chestTransform,    cursorTransform,       shopTransform,     itemsTransform,
            treasureTransform, rareTreasureTransform, prestigeTransform, miscTransform};
}

void PlaceMobileButtons::Raise(engine::Object* tab) {
    // The local x becomes 0 as well, so a button's place along the bar has to come from its
    // parent.
    PlaceAt(tab, 0, setTransformPos);
}

void PlaceMobileButtons::SetAllTransformBack() {
    for (engine::Object* tab : TabButtons()) PlaceAt(tab, 0, kRestingHeight);
}

// Home: every tab frame and damage pop-up closed, the chest tab raised. The misc sub-screens
// and the tooltips stay as they are.
void PlaceMobileButtons::OpenJustChests() {
    SetAllTransformBack();
    Click();
    Show({passiveBar, passiveClose, activeBar, activeClose}, false);
    Raise(chestTransform);
    // Cleared on the way to each tab, which is why OpenItems sets it again only after calling this
    // method.
    isInItemsTab = false;
    Show({blackFrame, cursorsFrame, shopFrame, itemsFrame, treasuresFrame, prestigeFrame, rightBar, leftBar,
          maxOr1XFrame, rareTreasureActive, miscFrame},
         false);
}

// Every other tab starts from home, then raises its own button over its frames.
void PlaceMobileButtons::OpenTab(engine::Object* tab, std::initializer_list<engine::Object*> frames) {
    // Nothing is hidden or lowered here: the caller must already have closed the former tab's
    // frames and put its button back.
    Raise(tab);
    Show(blackFrame, true);
    Show(frames, true);
}

void PlaceMobileButtons::OpenCursors() {
    OpenJustChests();
    // OpenJustChests has just raised the chest button to -10; this puts it back to -40.5, so that
    // the cursor button alone ends up raised. The other tabs repeat the step for the same reason.
    SetAllTransformBack();
    Show(maxOr1XFrame, true);
    OpenTab(cursorTransform, {cursorsFrame, rightBar});
}

void PlaceMobileButtons::OpenShop() {
    OpenJustChests();
    SetAllTransformBack();
    Show(maxOr1XFrame, true);
    OpenTab(shopTransform, {rightBar, shopFrame});
}

void PlaceMobileButtons::OpenItems() {
    OpenJustChests();
    SetAllTransformBack();
    isInItemsTab = true;
    ClearItemPickupSignals();
    OpenTab(itemsTransform, {leftBar, itemsFrame});
}

void PlaceMobileButtons::OpenTreasures() {
    OpenJustChests();
    SetAllTransformBack();
    ClearGemPickupSignals();
    OpenTab(treasureTransform, {leftBar, treasuresFrame});
}

void PlaceMobileButtons::OpenRareTreasure() {
    OpenJustChests();
    SetAllTransformBack();
    // OpenJustChests does not touch this icon, so going back to the chests does not bring it back.
    Show(mobileEXLicon, false);
    OpenTab(rareTreasureTransform, {leftBar});
}

void PlaceMobileButtons::OpenPrestige() {
    OpenJustChests();
    SetAllTransformBack();
    OpenTab(prestigeTransform, {leftBar, prestigeFrame});
}

void PlaceMobileButtons::OpenMisc() {
    OpenJustChests();
    SetAllTransformBack();
    OpenTab(miscTransform, {miscFrame});
}

void PlaceMobileButtons::OpenSettings() {
    Click();
    miscButton = 1;
    // Settings and information share settingsScreen, so switching between them swaps only their
    // inner frames and close buttons, and the shared screen stays on.
    Show({infoFrame, InfoClose}, false);
    Show({settingsScreen, mobileSettingFrame, closeSettings}, true);
}

void PlaceMobileButtons::OpenInformation() {
    Click();
    miscButton = 2;
    Show({mobileSettingFrame, closeSettings}, false);
    Show({infoFrame, InfoClose, settingsScreen}, true);
}

void PlaceMobileButtons::OpenAchivements() {
    Click();
    miscButton = 3;
    Show({statsText, statsScroll}, false);
    Show({achText, achivementsSCroll, statsAchFrame, achStatsExitBtn}, true);
}

void PlaceMobileButtons::OpenStats() {
    Click();
    miscButton = 4;
    // Lowered again in case 4 of CloseCurrentMisc, which is reached because miscButton is now 4.
    Stats::statsScreenOpen = true;
    Show({achText, achivementsSCroll}, false);
    Show({statsText, statsScroll, statsAchFrame, achStatsExitBtn}, true);
}

// Closes the sub-screen opened last.
void PlaceMobileButtons::CloseCurrentMisc() {
    Click();
    // The value outlives the closing, so a second call hides the same objects again. At 0 no
    // sub-screen has been opened yet, and only the click is heard.
    switch (miscButton) {
        case 1:
            Show({mobileSettingFrame, closeSettings, settingsScreen}, false);
            break;
        case 2:
            Show({settingsScreen, infoFrame, InfoClose}, false);
            break;
        case 4:
            Stats::statsScreenOpen = false;
            // Statistics and achievements share one frame and exit button, so after lowering its
            // flag the statistics case goes on to hide both sets.
            [[fallthrough]];
        case 3:
            Show({statsText, achText, statsScroll, achivementsSCroll, statsAchFrame, achStatsExitBtn}, false);
            break;
        default:
            break;
    }
}

void PlaceMobileButtons::OpenActiveOrPassive(bool isActive) {
    if (!isMobile) {
        // Off the phone just the close buttons are put away; the bars, the backdrop and isPassive
        // keep their state.
        Show({passiveClose, activeClose}, false);
        return;
    }
    Show(blackFrame, true);
    if (isActive) {
        isPassive = false;
        Show({activeBar, activeClose}, true);
    } else {
        // Remembered for the closing, which gets no argument: opening with isActive false sets
        // this to true, and CloseActiveOrPassive then hides passiveBar and passiveClose.
        isPassive = true;
        Show({passiveBar, passiveClose}, true);
    }
}

void PlaceMobileButtons::CloseActiveOrPassive() {
    Click();
    // The tabs use this same backdrop, so closing a damage pop-up takes it away from whatever else
    // is showing it.
    Show(blackFrame, false);
    if (isPassive)
        Show({passiveBar, passiveClose}, false);
    else
        Show({activeBar, activeClose}, false);
}
