// scene/PersistenceScene.cpp — the scene objects of the save manager, the welcome screen and the offline
// earnings pop-up.
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/OfflineProgress.h"
#include "persistence/SaveAndLoad.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"

namespace {

using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// A loot-on-screen slider: whole loot objects from 0 to 200, 75 for a new game.
engine::Slider& LootSlider(SceneBuilder& b, Node parent, const std::string& name, Vector2 at,
                           const std::string& handler) {
    return scene::TrackSlider(b, parent, name, at, 500, {0, 200, 75}, handler);
}

// The pop-ups are dark, so their white words read.
constexpr engine::Color kPopUpShade{0.16f, 0.18f, 0.26f, 1.0f};

void BuildWelcome(SceneBuilder& b, engine::Object& canvas, SaveAndLoad& saveAndLoad, bool desktop) {
    // The welcome screen: shown to a new player, whose loot cap is picked here. On the desktop it
    // stands under the top bar, clear of the equipped cursor's line.
    Node bar = b.Child(canvas, "Welcomebar")
                   .Position(desktop ? Vector2{0, -20} : Vector2{0, 0})
                   .Size(desktop ? Vector2{900, 650} : Vector2{900, 700})
                   .Active(false);
    bar.Image("panel", kPopUpShade);
    LootSlider(b, bar, "lootSlider", {0, 0}, "SaveAndLoad.LootOnScreenSlider");
    bar.Child("lootSliderValue").Position({0, 60}).Size({200, 50}).Label("75", 36);
    Node ok = bar.Child("welcomeButton").Position({0, -220}).Size({300, 90});
    ok.Image("button");
    b.BindClick(ok.Button(), "SaveAndLoad.ClickFirstButton");
    b.Link(saveAndLoad.Welcomebar, "Welcomebar");
    b.Link(saveAndLoad.lootSlider, "Welcomebar/lootSlider");
    b.Link(saveAndLoad.lootSliderValue, "Welcomebar/lootSliderValue");

    // The settings screen's loot cap, which the settings move into their general page, and the
    // reset of all progress, whose click list the reset dialog and a new game run. The phone
    // stacks the cap's caption, number and slider; the desktop's row is low, so its number stands
    // beside the slider.
    Node settings = b.Child(canvas, "lootSliderSettings").Active(false).Size({900, 300});
    Node cap = settings.Child("collectableTreasure").Size(desktop ? Vector2{900, 90} : Vector2{900, 220});
    LootSlider(b, cap, "lootSliderSetting", desktop ? Vector2{0, -25} : Vector2{0, 40},
               "SaveAndLoad.LootOnScreenSliderSettings");
    cap.Child("lootSliderValueSettings")
        .Position(desktop ? Vector2{310, -25} : Vector2{0, 100})
        .Size(desktop ? Vector2{120, 50} : Vector2{200, 50})
        .Label("75", 36);
    // The caption, whose words the language switch writes.
    cap.Child("numberOfCoinsAndTreasuresOnScreen_text")
        .Position(desktop ? Vector2{0, 20} : Vector2{0, 150})
        .Size(desktop ? Vector2{940, 30} : Vector2{860, 50})
        .Label("", 24);
    Node reset = settings.Child("resetButton").Position({0, -80}).Size({300, 90});
    reset.Image("button");
    b.BindClick(reset.Button(), "SaveAndLoad.ResetAllStats");
    // The chest view goes back with it: the cursor markers hide and chest 1 is shown again.
    b.BindClick(*reset.object().GetComponent<engine::Button>(), "UnlockChests.ResetUnlockedCursors");
    b.BindClick(*reset.object().GetComponent<engine::Button>(), "SelectChests.ResetButton");
    b.Link(saveAndLoad.lootSliderSetting, "collectableTreasure/lootSliderSetting");
    b.Link(saveAndLoad.lootSliderValueSettings, "collectableTreasure/lootSliderValueSettings");
    b.Link(saveAndLoad.resetButton, "lootSliderSettings/resetButton");
}

// The pop-up of the earnings made while the game was closed: each of its texts on a row of its
// own, from the title down to the button. The phone's title takes two lines, so its pop-up is
// taller; it stands under the chest's name and the auto-purchase switch and covers the damage
// buttons whole, their outer edges too.
struct OfflineRows {
    Vector2 bar, barSize;
    float title, titleHeight, subtitle, timeGone, timeText, timeTextHeight, gains, gainsHeight, ok;
};
constexpr OfflineRows kPhoneOfflineRows{{0, -170}, {912, 800}, 300, 150, 200, 130, 30, 110, -140, 200, -320};
// The desktop's title stands a little higher than its box alone needs: the glyphs of the scripts
// that stand tallest for their size pass the box and would touch the line below.
constexpr OfflineRows kDesktopOfflineRows{{0, -20}, {900, 660}, 266, 90, 188, 124, 30, 100, -125, 190, -270};

void BuildOfflineBar(SceneBuilder& b, engine::Object& canvas, OfflineProgress& offline, bool desktop) {
    const OfflineRows& rows = desktop ? kDesktopOfflineRows : kPhoneOfflineRows;
    Node bar = b.Child(canvas, "offlineBar").Position(rows.bar).Size(rows.barSize).Active(false);
    bar.Image("panel", kPopUpShade);
    // The captions, whose words, fonts and sizes the language switch writes.
    bar.Child("welcomeBack").Position({0, rows.title}).Size({860, rows.titleHeight}).Label("", 24);
    bar.Child("thisHappendWhileGone").Position({0, rows.subtitle}).Size({860, 44}).Label("", 24);
    bar.Child("timeGone").Position({0, rows.timeGone}).Size({860, 76}).Label("", 24);
    bar.Child("timePassedText").Position({0, rows.timeText}).Size({820, rows.timeTextHeight}).Label("", 36);
    // Earnings of a long absence can be long numbers; they shrink to stay in the pop-up, down to
    // 24 px at the layout's size, where the green chest count still stands out of the dark
    // panel. The language switch brings their lines closer than this font leaves room for; they
    // keep the font's own spacing.
    engine::Label& gains =
        bar.Child("offlineGainsText").Position({0, rows.gains}).Size({820, rows.gainsHeight}).Label("", 32);
    gains.SetAutoSize(true);
    gains.SetClosestLineSpacing(0);
    gains.SetSmallestSize(desktop ? 36 : 24);
    Node ok = bar.Child("offlineOkButton").Position({0, rows.ok}).Size({300, 90});
    ok.Image("button");
    b.BindClick(ok.Button(), "OfflineProgress.ClickOkOnOfflineBar");
    b.Link(offline.offlineBar, "offlineBar");
    b.Link(offline.timePassedText, "offlineBar/timePassedText");
    b.Link(offline.offlineGainsText, "offlineBar/offlineGainsText");
}

}  // namespace

void BuildPersistenceScene(engine::Scene& scene, const GameSceneOptions& options) {
    // The save manager, with the save file's name in the player's data folder.
    scene.CreateObject("DataPersistenceManager").AddComponent<DataPersistenceManager>("brindlemoor.json");

    SceneBuilder b(scene);
    engine::Object* canvas = scene.Find("Canvas");
    auto& saveAndLoad = b.Root("SaveAndLoad").Add<SaveAndLoad>();
    BuildWelcome(b, *canvas, saveAndLoad, options.desktop);
    BuildOfflineBar(b, *canvas, b.Root("OfflineProgress").Add<OfflineProgress>(), options.desktop);
}
