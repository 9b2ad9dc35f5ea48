// scene/ShellScene.cpp — the scene objects of the sound table, the settings screen, the desktop side
// bars and panels, and, on the phone, the tab bar with its frames and the misc menu.
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UiControls.h"
#include "persistence/SaveAndLoad.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/SettingsOptions.h"
#include "shell/UIelementsClick.h"
#include "shell/UiBehaviours.h"
#include "treasures/GemCatalogue.h"

namespace {

using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

struct SoundEntry {
    const char* clip;
    float length;
};

// Every sound the game plays, by clip name, with its length in seconds.
constexpr SoundEntry kSoundEffects[] = {
    {"UIClick1", 0.05f},
    {"UIClick3", 0.08f},
    {"Error", 0.32f},
    {"PurchaseSound", 0.4f},
    {"ChestClick", 0.12f},
    {"ChestClick2", 0.12f},
    {"ChestClick3", 0.12f},
    {"ChestClick4", 0.12f},
    {"ChestClick5", 0.13f},
    {"ChestOpenSound1", 1.1f},
    {"ChestOpenSound2", 0.95f},
    {"ChestOpenSound3", 0.95f},
    {"Hover1Swoosh", 0.22f},
    {"Hover2Swoosh", 0.2f},
    {"Hover3Swoosh", 0.24f},
    {"CoinSound1", 0.38f},
    {"CoinSound2", 0.38f},
    {"CoinSound3", 0.35f},
    {"CoinSound4", 0.39f},
    {"CoinSound5", 0.37f},
    {"TreasureBagClick", 0.37f},
    {"SoulGem", 0.62f},
    {"PrestigeKeyAndChestSound", 0.94f},
    {"PrestigeAnimSound", 1.82f},
    {"ChestPurchaseSound", 0.82f},
    {"MiniChestClick", 0.22f},
    {"EvilMimic", 0.57f},
    {"MiniChestSpawn", 0.47f},
    {"LevelUp", 0.41f},
    {"LevelUp2", 0.41f},
    {"LevelUp3", 0.41f},
    {"UseItem", 0.18f},
    {"BarrelEmpty", 0.55f},
    {"SellItem", 0.48f},
    {"RareTreasureSound1", 1.16f},
    {"RareTreasureSound2", 1.16f},
    {"PlayerLevelUp", 1.07f},
};

// The background music: one loop, under the music slider.
constexpr float kMusicLength = 9.6f;

// The community pages the settings screen opens: settings of this build, to be set to the
// game's real addresses when they exist.
constexpr const char* kDiscordUrl = "https://brindlemoor.example/community";
constexpr const char* kSteamUrl = "https://brindlemoor.example/curator";
constexpr const char* kTwitterUrl = "https://brindlemoor.example/news";

Node Panel(Node parent, std::string name, Vector2 at, Vector2 size, bool active = true,
           Color color = Color::White()) {
    Node n = parent.Child(name);
    n.Position(at).Size(size).Active(active);
    n.Image(std::move(name), color);
    return n;
}

Node Button(SceneBuilder& b, Node parent, std::string name, Vector2 at, Vector2 size, std::string handler,
            bool active = true, engine::EventArgument argument = {}) {
    Node n = parent.Child(name);
    n.Position(at).Size(size).Active(active);
    n.Image(name);
    b.BindClick(n.Button(), std::move(handler), nullptr, argument);
    return n;
}

Node Label(Node parent, std::string name, Vector2 at, std::string text, float size = 32, bool active = true) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size({520, size * 1.4f}).Active(active);
    n.Label(std::move(text), size);
    return n;
}

// A volume slider: from just above silence to full, at half for a new game.
engine::Slider& VolumeSlider(SceneBuilder& b, Node parent, const std::string& name, Vector2 at,
                             std::string handler) {
    return scene::TrackSlider(b, parent, name, at, 360, {0.0001f, 1, 0.5f}, std::move(handler));
}

AudioManager& BuildSoundTable(SceneBuilder& b) {
    auto& audio = b.Root("Audio").Add<AudioManager>();
    Sounds music;
    music.audioType = Sounds::AudioTypes::music;
    music.clipName = "music";
    music.audioClip = engine::AudioClip{"music", kMusicLength};
    music.volume = 0.6f;
    music.Loop = true;
    audio.sounds.push_back(music);
    for (const SoundEntry& e : kSoundEffects) {
        Sounds s;
        s.clipName = e.clip;
        s.audioClip = engine::AudioClip{e.clip, e.length};
        audio.sounds.push_back(s);
    }
    // The soft sound of panels that appear and go.
    auto& onEnable = b.Root("OnEnableSound").Add<engine::AudioSource>();
    onEnable.SetClip(engine::AudioClip{"OnEnableSound", 0.13f});
    return audio;
}

// The settings panel: sound and volumes, window size and mode, the spawn sound and mimic switches,
// the community links, the reset dialog and quitting.
void BuildSettings(SceneBuilder& b, engine::Object& canvas, const GameSceneOptions& options,
                   SettingsOptions& settings, UIelementsClick& ui, AudioOptionsManager& volumes) {
    // On the desktop the pop-up stands between the top bar's captions and the side bars' tabs,
    // reaching down to the foot of the screen: its general page also holds the loot cap, in a row
    // between the switches and the links. Its centre is `lift` lower than the rows above the cap
    // were laid out for, which therefore stand `lift` higher in it; the rows below the cap stand
    // `drop` lower.
    const float lift = options.desktop ? 35.0f : 0.0f;
    const float drop = options.desktop ? 40.0f : 0.0f;
    const Vector2 barAt = options.desktop ? Vector2{0, -17 - lift} : Vector2{0, 0};
    const Vector2 barSize = options.desktop ? Vector2{1000, 950} : Vector2{1000, 900};
    Node bar = Panel(b.Child(canvas, "settingsPanels"), "settingsBar", barAt, barSize, false);
    bar.Add<SoundOnEnable>();
    Button(b, bar, "generalTab", {-90, 395 + lift}, {280, 80}, "UIelementsClick.OpenGeneralSettings");
    Button(b, bar, "infoTab", {220, 395 + lift}, {280, 80}, "UIelementsClick.OpenInfoSettings");
    // The desktop's top bar reaches over the pop-up's top edge, and its crit damage figure, at the
    // right, takes two lines once it is long: the close button stands under the tabs, clear of it.
    Button(b, bar, "settingsCloseTopTight", options.desktop ? Vector2{420, 309 + lift} : Vector2{460, 400},
           {70, 70}, "UIelementsClick.ExitSettings");

    Node general = bar.Child("generalSettings");
    general.Size({1000, 800});
    Node sound = general.Child("musicAndSound");
    sound.Position({0, 250 + lift}).Size({900, 200});
    Button(b, sound, "audioMutedIcon", {-380, 40}, {90, 90}, "AudioManager.UnMuteAudio", false);
    Button(b, sound, "audioUnmutedIcon", {-380, 40}, {90, 90}, "AudioManager.MuteAudio");
    Label(sound, "audioSliderText", {-250, 70}, "Sound");
    volumes.audioSlider =
        &VolumeSlider(b, sound, "audioSlider", {150, 40}, "AudioOptionsManager.OnAudioSliderValueChange");
    Label(sound, "musicSliderText", {-250, -30}, "Music");
    volumes.musicSlider =
        &VolumeSlider(b, sound, "musicSlider", {150, -50}, "AudioOptionsManager.OnMusicSliderValueChance");

    Node resolution = general.Child("resolution");
    resolution.Position({-220, 80 + lift}).Size({400, 70});
    resolution.Image("dropdown");
    auto& dropdown = resolution.Add<engine::Dropdown>();
    // The closed list shows the chosen size.
    dropdown.SetCaptionText(
        Label(resolution, "resolutionCaption", {0, 0}, "", 30).object().GetComponent<engine::Label>());
    b.Link(settings.resolutionDropdown, "resolution");
    b.BindValueChanged(dropdown, "SettingsOptions.SetResolution");

    Node fullScreen = general.Child("fullScreen");
    fullScreen.Position({220, 80 + lift}).Size({400, 70});
    Button(b, fullScreen, "fullScreenOn", {-90, 0}, {160, 70}, "SettingsOptions.SetFullSCreen");
    Button(b, fullScreen, "fullScreenOff", {90, 0}, {160, 70}, "SettingsOptions.SetWindowed");

    Node mini = general.Child("miniSound");
    mini.Position({-220, -40 + lift}).Size({400, 70});
    settings.miniChestSoundOn =
        &Button(b, mini, "miniChestSoundOn", {0, 0}, {160, 70}, "SettingsOptions.MiniChestSoundoff", false)
             .object();
    settings.miniChestSoundOff =
        &Button(b, mini, "miniChestSoundOff", {0, 0}, {160, 70}, "SettingsOptions.MiniChestSoundOn").object();

    Node mimic = general.Child("mimicSound");
    mimic.Position({220, -40 + lift}).Size({400, 70});
    ui.OnButton =
        &Button(b, mimic, "OnButton", {0, 0}, {160, 70}, "UIelementsClick.TurnOffMimicChest").object();
    ui.offButton =
        &Button(b, mimic, "offButton", {0, 0}, {160, 70}, "UIelementsClick.TurnOnMimiChest", false).object();
    ui.mimicTurnedOffText =
        &Label(mimic, "mimicTurnedOffText", {0, -60}, "Mimic chests are off", 26, false).object();

    // The loot cap the welcome screen lets a new player pick ("you can change this in settings at
    // any time"): the phone's layout moves it into its own settings frame.
    if (engine::Object* cap = canvas.scene().FindIncludingInactive("collectableTreasure")) {
        cap->SetParent(&general.object(), false);
        cap->transform().SetLocalPosition({0, -145 + lift, 0});
    }

    Button(b, general, "discrodBtn", {-250, -180 - drop}, {200, 80}, "SettingsOptions.DiscordLick");
    // The store and social links are named like the community link: the names read alike in every
    // language.
    for (const auto& [name, at, handler, caption] :
         {std::tuple{"steamBTN", 0.0f, "SettingsOptions.SteamLink", "STEAM"},
          std::tuple{"xTwitterBtn", 250.0f, "SettingsOptions.twitterLick", "TWITTER"}}) {
        Node link = Button(b, general, name, {at, -180 - drop}, {200, 80}, handler);
        link.Child(std::string(name) + "Caption")
            .Size({200, 50})
            .Label(caption, 30, engine::Color{0.1f, 0.1f, 0.1f, 1})
            .SetRaycastTarget(false);
    }
    // Above the language row.
    Button(b, general, "resetBtn", {-200, -305 - drop}, {260, 80}, "UIelementsClick.WishToResetButton");
    Button(b, general, "quitBtn", {200, -305 - drop}, {260, 80}, "UIelementsClick.ExitGame");
    // Saves at once, without waiting for the next save tick (the phone has it in its own frame).
    if (options.desktop) {
        Node save = Button(b, general, "saveBtn", {0, -305 - drop}, {110, 80},
                           "DataPersistenceManager.SaveTheGameData");
        // The caption keeps clear of the button's rim: a word too wide for the face inside it
        // (the languages' sizes fill the whole button) is drawn smaller.
        engine::Label& caption =
            save.Child("saveGameText").Size({86, 40}).Label("SAVE", 26, engine::Color{0.1f, 0.1f, 0.1f, 1});
        caption.SetRaycastTarget(false);
        caption.SetAutoSize(true);
        caption.SetSmallestSize(scene::kSmallestText);
    }

    // The note on how often the game saves, between the links and the save button; the phone
    // moves it into its settings frame and enlarges it 3.19 times. The languages give it small
    // print, so the desktop draws it enlarged too, in the middle of the gap.
    Node saveNote = general.Child("gameSave15Text");
    if (options.desktop)
        saveNote.Position({0, -242.5f - drop}).Size({330, 17}).Scale(1.75f);
    else
        saveNote.Position({0, -250}).Size({280, 18});

    // The block the prestige phase shows for the whole phase, over the save button (saving in the
    // middle of a phase would keep half a run): it takes the pointer, and the save button under
    // it takes no click. The phone moves it into its settings frame, over the note on saving.
    // Its words, which the language switch writes, shrink to stay inside it.
    const Vector2 blockSize = options.desktop ? Vector2{138, 84} : Vector2{460, 40};
    Node cantSave = general.Child("cantSaveBlock");
    cantSave.Position({0, -305 - drop}).Size(blockSize).Active(false);
    cantSave.Image("panel", Color{0.12f, 0.13f, 0.18f, 1});
    cantSave.Child("cantSaveDuringPrestige_text")
        .Size(blockSize - Vector2{8, 4})
        .Label("", 20)
        .SetAutoSize(true);

    Node info = bar.Child("infoSettings");
    info.Size({1000, 800}).Active(false);
    Label(info, "settingsInfoText", {0, 0}, "", 30);
    // The texts on the special chests and the developer's, in groups the phone moves into its
    // information frame.
    for (const auto& [name, y] : {std::pair{"reinforcedText", 280.0f}, std::pair{"enchantedText", 130.0f},
                                  std::pair{"bossChestText", -30.0f}, std::pair{"devInfoText", -285.0f}})
        info.Child(name).Position({0, y}).Size({900, 130});

    // The question over the settings page, darkened nearly to black. The phone enlarges the box 4.4 times as
    // it opens (over its settings frame, see BuildShellScene), so there the box is laid out that much smaller
    // and its question and buttons stand on a holder that takes the enlargement back, leaving them half as
    // large again as on the desktop: the box spans most of the phone's width.
    Node reset = Panel(bar, "wishToResetBar", {0, 0}, barSize, false, Color{0, 0, 0, 0.92f});
    const float phoneShrink = options.desktop ? 1.0f : 1.5f / 4.4f;
    Node block = Panel(reset, "resetBlock", {0, 0}, Vector2{600, 300} * phoneShrink);
    Node question = b.Child(block.object(), "resetBlockContent");
    question.Size({600, 300}).Scale({phoneShrink, phoneShrink, 1});
    question.Child("resetQuestion").Position({0, 60}).Size({580, 120});
    Button(b, question, "yesResetBtn", {-140, -80}, {220, 80}, "UIelementsClick.YesReset");
    Button(b, question, "noResetBtn", {140, -80}, {220, 80}, "UIelementsClick.DoNotReset");

    settings.discordUrl = kDiscordUrl;
    settings.steamUrl = kSteamUrl;
    settings.twitterUrl = kTwitterUrl;
    for (const char* url : {kDiscordUrl, kSteamUrl, kTwitterUrl}) engine::Screen::AllowUrl(url);

    ui.settingsBar = &bar.object();
    // Opening or closing the settings closes the statistics (their panel is built with the records).
    b.Link(ui.statsBar, "statsAndAchBar");
    b.Link(ui.generalSettings, "generalSettings");
    b.Link(ui.infoSettings, "infoSettings");
    b.Link(ui.generalTab, "generalTab");
    b.Link(ui.infoTab, "infoTab");
    ui.wishToResetBar = &reset.object();
    ui.resetBlock = &block.object();
}

// A container the subsystems fill: it neither shows nor catches the pointer itself.
Node Container(Node parent, std::string name, Vector2 at, Vector2 size, bool active = true) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size).Active(active);
    return n;
}

// A side-bar tab: a dark pill with the icon of what it opens (the phone's tab icon of the same
// screen). The icon is the tab image's child, so the tab's opacity dims it too.
engine::Graphic* Tab(SceneBuilder& b, Node parent, std::string name, Vector2 at, std::string handler,
                     const char* icon) {
    Node tab = Button(b, parent, name, at, {150, 60}, std::move(handler));
    tab.object().GetComponent<engine::Image>()->SetSprite("tabBar");
    tab.Child(name + "Icon").Size({52, 52}).Image(icon).SetRaycastTarget(false);
    return tab.object().GetComponent<engine::Graphic>();
}

// The two side bars with their tabs along the bottom edge, and the unique drops panel; the
// subsystems fill the panels.
void BuildSideBars(SceneBuilder& b, engine::Object& canvas, UIelementsClick& ui, bool desktop) {
    Node group = Container(b.Child(canvas, "UIElementsHolder"), "UIElements", {0, 0}, {1920, 1080});
    Node left = Container(group, "leftBars", {-700, -60}, {480, 860});
    ui.leftBars = &left.object();
    // Three tabs across the bar's width along the screen's bottom edge: gems, items, prestige.
    ui.itemsBar =
        Tab(b, left, "itemsBar", {-165, -440}, "UIelementsClick.OpenRareDrops", "treasureTransform");
    ui.conumableBar =
        Tab(b, left, "conumableBar", {0, -440}, "UIelementsClick.OpenConsumables", "itemsTransform");
    ui.prestigeBarLeft =
        Tab(b, left, "prestigeBarLeft", {165, -440}, "UIelementsClick.OpenPrestigeBar", "prestigeTransform");
    ui.prestigeExl = &Panel(b.Child(ui.prestigeBarLeft->gameObject(), "prestigeExlHolder"), "prestigeExl",
                            {70, 20}, {24, 24}, false)
                          .object();
    ui.rareDropsBar = &Container(left, "rareDropsBar", {0, 0}, {480, 780}).object();
    ui.consumablesBar = &Container(left, "consumablesBar", {0, 0}, {480, 780}, false).object();
    ui.prestigeBar = &Container(left, "prestigeBar", {0, 0}, {480, 780}, false).object();

    Node right = Container(group, "rightBars", {700, -60}, {480, 860});
    ui.rightBars = &right.object();
    // On the desktop each side bar stands on a dark card, on which its small coloured texts read.
    if (desktop)
        for (Node bar : {left, right}) {
            Node card = bar.Child(bar.object().name() + "Backdrop").Position({0, 10}).Size({488, 880});
            // The right card's top stops short of the top bar's plate, which reaches over the
            // right bar's column; the cursor cards start below it.
            if (bar.object().name() == "rightBars") card.Position({0, -16}).Size({488, 828});
            card.Image("sideBarPanel", Color{0.22f, 0.24f, 0.32f, 1}).SetRaycastTarget(false);
            card.object().SetAsFirstSibling();
        }
    ui.cursorBar =
        Tab(b, right, "cursorBar", {-85, -440}, "UIelementsClick.OpenCursorsUpgrades", "cursorTransform");
    ui.specialBar =
        Tab(b, right, "specialBar", {85, -440}, "UIelementsClick.OpenSpecialUpgrades", "shopTransform");
    ui.cursorExlemationmark = &Panel(b.Child(ui.cursorBar->gameObject(), "cursorExlHolder"),
                                     "cursorExlemationmark", {70, 20}, {24, 24}, false)
                                   .object();
    ui.shopExlemationmar = &Panel(b.Child(ui.specialBar->gameObject(), "shopExlHolder"), "shopExlemationmar",
                                  {70, 20}, {24, 24}, false)
                                .object();
    ui.cursorUpgradesBar = &Container(right, "cursorUpgradesBar", {0, 0}, {480, 780}).object();
    ui.specialUpgradesBar = &Container(right, "specialUpgradesBar", {0, 0}, {480, 780}, false).object();

    // The desktop's own controls: fold either side bar away and back (the left one also drops
    // the pending pick-up pop-ups, as its tabs do), open the settings. A
    // phone reaches these screens through its tab bar and misc menu instead.
    // The fold switches stand beside their bar's inner edge: a round knob with an arrow towards
    // the bar's side of the screen.
    Node leftToggle =
        Button(b, group, "leftBarToggle", {-428, 60}, {50, 50}, "UIelementsClick.leftBarOpenAndExt", desktop);
    b.BindClick(*leftToggle.object().GetComponent<engine::Button>(), "UIelementsClick.setTreasureFalse");
    leftToggle.Child("leftBarToggleArrow").Size({26, 26}).Image("arrow left").SetRaycastTarget(false);
    Node rightToggle =
        Button(b, group, "rightBarToggle", {428, 60}, {50, 50}, "UIelementsClick.rightBarOpenExit", desktop);
    rightToggle.Child("rightBarToggleArrow").Size({26, 26}).Image("arrow right").SetRaycastTarget(false);
    Button(b, group, "settingsButton", {900, 490}, {70, 70}, "UIelementsClick.OpenSettings", desktop);

    // The collection's pop-up: its card is the collection's own; the screen behind it is dimmed
    // (and still takes clicks around the card).
    Node drops = Panel(b.Child(canvas, "uniqueDropsPanels"), "uniqueDropsBar", {0, 0}, {1000, 900}, false,
                       Color::Clear());
    drops.Child("uniqueDropsDim")
        .Size(scene::kPastEveryScreenEdge)
        .Image("solid", Color{0, 0, 0, 0.7f})
        .SetRaycastTarget(false);
    Button(b, drops, "uniqueDropsExit", {460, 410}, {70, 70}, "UIelementsClick.ExitUniqueDrops");
    ui.uniqueDropsBar = &drops.object();
}

// The holder of the buy-mode selector and the two side bars on the phone. The phone layout moves
// them into it and gives them its fixed places and scales (the right bar 1.085, the left bar 1.29,
// the selector 1.07 with its buttons at 0.75 and 104 units above the holder, the mode's label in
// the right bar beside them); the holder is placed and scaled so that the selector's row lands
// between the tab frames and the tab bar, at a size its captions read at.
constexpr float kSelectScale = 1.3f;
constexpr float kSelectRowY = -795;
constexpr Vector2 kSelectAt{0, kSelectRowY - (141.7f - 35 * 1.07f) * kSelectScale};
constexpr float kRightBarScale = 1.085f * kSelectScale;
constexpr float kLeftBarScale = 1.29f * kSelectScale;
// Where the left bar's centre lands on the screen.
constexpr Vector2 kLeftBarAt{kSelectAt.x - 15 * kSelectScale, kSelectAt.y + 613 * kSelectScale};

void BuildSelectScreenButtons(Node frames, PlaceMobileButtons& phone) {
    Node holder = Container(frames, "selectScrenBtns", kSelectAt, {600, 700});
    holder.Scale({kSelectScale, kSelectScale, 1});
    // In the drawing order where the side bars stood: under the collection frame and the misc menu.
    holder.object().SetSiblingIndex(phone.rightBar->siblingIndex());
    // The side bars are as large as the tab frames (1000 x 1500) once enlarged.
    phone.rightBar->rect().SetSizeDelta({1000 / kRightBarScale, 1500 / kRightBarScale});
    phone.leftBar->rect().SetSizeDelta({1000 / kLeftBarScale, 1500 / kLeftBarScale});
    // What the left bar shows is laid out in the frames' units, centred on the screen.
    Node content = Container(Node(*phone.leftBar), "leftBarContent",
                             {-kLeftBarAt.x / kLeftBarScale, -kLeftBarAt.y / kLeftBarScale}, {1000, 1500});
    content.Scale({1 / kLeftBarScale, 1 / kLeftBarScale, 1});
}

// The face the phone's tabs stand on: deep enough for the red and green amounts on it to read.
constexpr Color kTabFace{0.42f, 0.42f, 0.45f, 1};

// The phone's tab bar, the frames it opens and the misc menu with its sub-screens.
void BuildTabBar(SceneBuilder& b, engine::Object& canvas, PlaceMobileButtons& phone) {
    Node frames = b.Child(canvas, "mobileFrames");
    frames.Size({1080, 1920});
    phone.blackFrame =
        &Panel(frames, "blackFrame", {0, 0}, scene::kPastEveryScreenEdge, false, Color{0, 0, 0, 0.7f})
             .object();
    struct FrameRow {
        const char* name;
        engine::Object** field;
    };
    const FrameRow rows[] = {
        {"cursorsFrame", &phone.cursorsFrame},
        {"shopFrame", &phone.shopFrame},
        {"itemsFrame", &phone.itemsFrame},
        {"treasuresFrame", &phone.treasuresFrame},
        {"prestigeFrame", &phone.prestigeFrame},
        {"rightBar", &phone.rightBar},
        {"leftBar", &phone.leftBar},
        {"maxOr1XFrame", &phone.maxOr1XFrame},
        {"rareTreasureActive", &phone.rareTreasureActive},
    };
    for (const FrameRow& r : rows)
        *r.field = &Container(frames, r.name, {0, 60}, {1000, 1500}, false).object();
    // The tabs' lists and grids stand on a solid face from under the level row down to the tab
    // bar, so none of the chest screen's texts shows between their entries. (The damage pop-ups
    // keep the chest screen dimmed around them.)
    for (engine::Object* frame :
         {phone.cursorsFrame, phone.shopFrame, phone.itemsFrame, phone.treasuresFrame, phone.prestigeFrame}) {
        Node face = Node(*frame).Child(frame->name() + "Face");
        face.Position({0, -65}).Size({1080, 1630});
        face.Image("panel", kTabFace).SetRaycastTarget(false);
        face.object().SetAsFirstSibling();
    }
    BuildSelectScreenButtons(frames, phone);
    // The damage panels' pop-ups open over the backdrop, below the other frames.
    struct PopUpRow {
        const char* name;
        const char* close;
        engine::Object** field;
        engine::Object** closeField;
    };
    int index = phone.blackFrame->siblingIndex() + 1;
    for (const PopUpRow& r :
         {PopUpRow{"activeBar", "activeClose", &phone.activeBar, &phone.activeClose},
          PopUpRow{"passiveBar", "passiveClose", &phone.passiveBar, &phone.passiveClose}}) {
        engine::Object* popUp = canvas.scene().FindIncludingInactive(r.name);
        if (!popUp) continue;
        popUp->SetParent(&frames.object(), true);
        popUp->SetSiblingIndex(index++);
        *r.field = popUp;
        if (engine::Object* close = popUp->FindChild(r.close)) {
            b.BindClick(*close->GetComponent<engine::Button>(), "PlaceMobileButtons.CloseActiveOrPassive");
            *r.closeField = close;
        }
    }

    // The misc menu: its four screens, and under them the save button, which the phone layout
    // enlarges 2.08 times.
    // In the middle of the screen, where the settings and information frames cover it whole.
    Node misc = Panel(frames, "miscFrame", {0, -30}, {700, 860}, false);
    phone.miscFrame = &misc.object();
    // Like the other tabs, the menu stands on a face over the chest screen, on a card of its own.
    misc.Child("miscFrameFace")
        .Position({0, 25})
        .Size({1080, 1630})
        .Image("panel", kTabFace)
        .SetRaycastTarget(false);
    misc.Child("miscFrameCard").Size({700, 860}).Image("panel").SetRaycastTarget(false);
    // Each of the four shows the picture of what it opens (the same in every language): a gear,
    // an "i", a medal and a chart.
    struct MiscRow {
        const char* name;
        float y;
        const char* handler;
        const char* icon;
    };
    for (const MiscRow& r :
         {MiscRow{"miscSettingsBtn", 330, "PlaceMobileButtons.OpenSettings", "gear"},
          MiscRow{"miscInfoBtn", 210, "PlaceMobileButtons.OpenInformation", "circle"},
          MiscRow{"miscAchievementsBtn", 90, "PlaceMobileButtons.OpenAchivements", "medal"},
          MiscRow{"miscStatsBtn", -30, "PlaceMobileButtons.OpenStats", "statsAndAch"}}) {
        Node button = Button(b, misc, r.name, {0, r.y}, {500, 90}, r.handler);
        button.object().GetComponent<engine::Image>()->SetSprite("darkButton");
        Node icon = button.Child(std::string(r.name) + "Icon").Size({76, 76});
        icon.Image(r.icon,
                   std::string_view(r.icon) == "circle" ? Color{0.25f, 0.45f, 0.85f, 1} : Color::White())
            .SetRaycastTarget(false);
        if (std::string_view(r.icon) == "circle")
            icon.Child("miscInfoBtnLetter")
                .Size({76, 76})
                .Label("i", 56, Color::White())
                .SetRaycastTarget(false);
    }
    // Its caption takes the label table's size, enlarged with the button.
    Node save = Button(b, misc, "saveBtn", {0, -350}, {200, 60}, "DataPersistenceManager.SaveTheGameData");
    save.Child("saveGameText")
        .Size({190, 56})
        .Label("SAVE", 36, engine::Color{0.1f, 0.1f, 0.1f, 1})
        .SetRaycastTarget(false);

    Node screen = b.Child(canvas, "settingsScreen");
    screen.Size({1080, 1920}).Active(false);
    phone.settingsScreen = &screen.object();
    // The phone layout draws the settings 1.1 times as large: the frame stays inside the screen.
    Node mobileSettings = Panel(screen, "mobileSettingFrame", {0, 0}, {960, 1300}, false);
    mobileSettings.Add<SoundOnEnable>();
    phone.mobileSettingFrame = &mobileSettings.object();
    phone.closeSettings = &Button(b, screen, "closeSettings", {460, 620}, {80, 80},
                                  "PlaceMobileButtons.CloseCurrentMisc", false)
                               .object();
    Node info = Panel(screen, "infoFrame", {0, 0}, {1000, 1300}, false);
    phone.infoFrame = &info.object();
    phone.InfoClose =
        &Button(b, screen, "InfoClose", {460, 620}, {80, 80}, "PlaceMobileButtons.CloseCurrentMisc", false)
             .object();

    // The lists write their amounts in green, which reads only on a deep face: the frame is
    // drawn darker than the other panels.
    Node lists = Panel(b.Child(canvas, "statsAchPanels"), "statsAchFrame", {0, 38}, {1000, 1500}, false,
                       Color{0.55f, 0.55f, 0.58f, 1});
    phone.statsAchFrame = &lists.object();
    phone.achText = &Label(lists, "achText", {0, 650}, "Achievements", 48, false).object();
    phone.statsText = &Label(lists, "statsText", {0, 650}, "Statistics", 48, false).object();
    // The box the two lists scroll in, over the frame's own dark face.
    Node box = Container(lists, "statsAchBox", {0, 0}, {1000, 1500});
    phone.achivementsSCroll =
        &Panel(box, "achivementsSCroll", {0, -23}, {900, 1200}, false, Color::Clear()).object();
    phone.statsScroll = &Panel(box, "statsScroll", {0, -23}, {900, 1200}, false, Color::Clear()).object();
    Node listsClose = Button(b, lists, "achStatsExitBtn", {360, 287}, {80, 80},
                             "PlaceMobileButtons.CloseCurrentMisc", false);
    // A cross, like the other sub-screens' close buttons.
    listsClose.object().GetComponent<engine::Image>()->SetSprite("close");
    phone.achStatsExitBtn = &listsClose.object();

    Node tabs = b.Child(canvas, "allBottomsBtns");
    // The resting buttons stand 40.5 below their slots: the bar sits so they end 5 above the screen's foot.
    tabs.Position({0, -865}).Size({1080, 100});
    struct TabRow {
        const char* name;
        engine::Object** field;
        const char* handler;
    };
    const TabRow tabRows[] = {
        {"cursorTransform", &phone.cursorTransform, "PlaceMobileButtons.OpenCursors"},
        {"shopTransform", &phone.shopTransform, "PlaceMobileButtons.OpenShop"},
        {"itemsTransform", &phone.itemsTransform, "PlaceMobileButtons.OpenItems"},
        {"chestTransform", &phone.chestTransform, "PlaceMobileButtons.OpenJustChests"},
        {"treasureTransform", &phone.treasureTransform, "PlaceMobileButtons.OpenTreasures"},
        {"rareTreasureTransform", &phone.rareTreasureTransform, "PlaceMobileButtons.OpenRareTreasure"},
        {"prestigeTransform", &phone.prestigeTransform, "PlaceMobileButtons.OpenPrestige"},
        {"miscTransform", &phone.miscTransform, "PlaceMobileButtons.OpenMisc"},
    };
    float x = -472.5f;
    for (const TabRow& r : tabRows) {
        Node slot = tabs.Child(std::string(r.name) + "Slot");
        slot.Position({x, 0}).Size({135, 100});
        x += 135;
        *r.field =
            &Button(b, slot, r.name, {0, PlaceMobileButtons::kRestingHeight}, {120, 100}, r.handler).object();
    }
    phone.mobileEXLicon = &Panel(b.Child(*phone.rareTreasureTransform, "mobileEXLiconHolder"),
                                 "mobileEXLicon", {40, 40}, {30, 30}, false)
                               .object();
}

// The phone's own frames, which a desktop has too so that every layout holds the objects the
// phone layout names; nothing opens them here (the phone's handlers do nothing on a desktop), so
// they stay hidden and empty.
void BuildPhoneFramesOfTheDesktop(SceneBuilder& b, engine::Object& canvas) {
    Node frames = b.Child(canvas, "phoneFrames");
    frames.Size({1080, 1920}).Active(false);
    Container(frames, "allBottomsBtns", {0, -880}, {1080, 100}, false);
    Container(frames, "selectScrenBtns", kSelectAt, {600, 700}, false);
    Panel(frames, "miscFrame", {0, -330}, {700, 860}, false);
    Panel(frames, "mobileSettingFrame", {0, 0}, {1000, 1300}, false);
    Panel(frames, "infoFrame", {0, 0}, {1000, 1300}, false);
    // The phone's statistics frame holds its two lists in this box.
    Container(frames, "statsAchBox", {0, 0}, {573, 851}, false);
}

}  // namespace

void BuildShellScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    engine::Object& canvas = *scene.Find("Canvas");
    AudioManager& audio = BuildSoundTable(b);

    Node shell = b.Root("UIelementsClick");
    auto& ui = shell.Add<UIelementsClick>();
    auto& settings = shell.Add<SettingsOptions>();
    auto& volumes = shell.Add<AudioOptionsManager>();
    b.Link(ui.audioManager, "Audio");
    BuildSettings(b, canvas, options, settings, ui, volumes);
    b.Link(audio.audioMutedIcon, "audioMutedIcon");
    b.Link(audio.audioUnmutedIcon, "audioUnmutedIcon");
    BuildSideBars(b, canvas, ui, options.desktop);
    // The generic screen switcher. On the phone its first screen is the rare-treasure collection's
    // opener (below); the desktop gives it none.
    auto& menu = b.Root("MenuManager").Add<MenuManager>();

    // The phone layout exists only on the phone: a desktop scene runs with the phone flag off.
    if (options.desktop) {
        BuildPhoneFramesOfTheDesktop(b, canvas);
        // The damage panels open over the right side bar: the side bars go under them.
        if (engine::Object* damage = canvas.FindChild("DamageButtons"))
            if (engine::Object* bars = canvas.FindChild("UIElementsHolder"))
                bars->SetSiblingIndex(damage->siblingIndex());
        return;
    }
    auto& phone = b.Root("PlaceMobileButtons").Add<PlaceMobileButtons>();
    b.Link(phone.audioManager, "Audio");
    phone.setTransformPos = -20;
    BuildTabBar(b, canvas, phone);
    // Objects the phone layout moves that carry the names their own components give them: the
    // gold bar keeps the name the coins fly to, the misc menu and the welcome screen theirs.
    if (engine::Object* gold = canvas.FindChild("TotalGoldBar")) phone.layout["goldBar"] = gold;
    phone.layout["miscScreen"] = phone.miscFrame;
    if (auto* saveAndLoad = canvas.scene().FindComponent<SaveAndLoad>(true))
        saveAndLoad->miscScreen = phone.miscFrame;
    // The phone shows the welcome screen at 0.54 of its size, on a holder enlarged as much. The
    // pop-up is smaller than the chest panel it opens over, so the whole screen behind it is
    // dimmed while it shows: its edges cut no button or text of the chest panel that a player
    // would still read, and a tap beside it reaches nothing under it.
    if (engine::Object* welcome = canvas.FindChild("Welcomebar")) {
        Node holder = b.Child(canvas, "firstTimePlayingHolder");
        holder.Scale({1 / 0.54f, 1 / 0.54f, 1});
        holder.object().SetSiblingIndex(welcome->siblingIndex());
        // Large enough for any phone's shape at the holder's scale, as the welcome's own 0.54.
        Node backdrop = holder.Child("firstTimePlayingBackdrop").Scale({0.54f, 0.54f, 1});
        backdrop.Size({4000, 6000}).Active(false);
        backdrop.Image("solid", engine::Color{0, 0, 0, 0.7f});
        welcome->SetParent(&holder.object(), true);
        Node(*welcome).Add<PopUpBackdrop>().backdrop = &backdrop.object();
        phone.layout["firstTimePlayingScreen"] = welcome;
    }
    // The left bar shows with the rare-treasure tab and also with the item, gem and prestige tabs,
    // over their frames. Its opener of the collection belongs to the rare-treasure tab alone: the
    // tabs show or hide it through the screen switcher as they open.
    b.Link(menu.screens[0], "rareTreasureOpenBtn");
    b.BindClick(*phone.rareTreasureTransform->GetComponent<engine::Button>(), "MenuManager.ShowScreen",
                nullptr, 1);
    for (engine::Object* tab : {phone.itemsTransform, phone.treasureTransform, phone.prestigeTransform})
        b.BindClick(*tab->GetComponent<engine::Button>(), "MenuManager.DisableAll");
    b.Link(phone.UIElements, "UIElements");
    phone.pcSettingFrame = ui.settingsBar;
    // The desktop's settings panel stays hidden on the phone: the reset question opens over the
    // phone's settings frame instead, dimming the whole screen.
    if (ui.wishToResetBar && phone.settingsScreen) {
        ui.wishToResetBar->SetParent(phone.settingsScreen, false);
        Node(*ui.wishToResetBar).Position({0, 0}).Size({1080, 1920});
    }
    b.Link(phone.musicAndSound, "musicAndSound");
    b.Link(phone.resetBtn, "resetBtn");
    b.Link(phone.discrodBtn, "discrodBtn");
    b.Link(phone.xTwitterBtn, "xTwitterBtn");
    b.LinkAll(phone.desktopOnlyWidgets,
              {"steamBTN", "generalTab", "infoTab", "resolution", "fullScreen", "mimicSound", "miniSound",
               "settingsCloseTopTight", "passiveFrameExit", "activeFrameExit", "sellTreasureCloseTopRight"});
}

namespace {

// The shop's rows in shop order: the row each info button sits on and whose tooltip it opens.
constexpr const char* kShopEntries[17] = {
    "lockPickEntry",        "hammerUpgrade",      "lootPotionLocked", "damagePotionLocked",
    "XPPotionLocked",       "goldenTouchUpgrade", "miniChestLocked",  "keyUpgrade",
    "treasureBagLocked",    "barrelLocked",       "scrollLocked",     "mimicChestLocked",
    "gauntletLocked",       "elixirLocked",       "relicLocked",      "treasurePotionLocked",
    "enchantedHammerLocked"};

// A dark screen behind an opened tooltip: it takes the taps meant for what lies under it.
Node Backdrop(Node parent, std::string name) {
    Node n = parent.Child(std::move(name));
    n.Size(scene::kPastEveryScreenEdge).Active(false);
    n.Image("solid", Color{0, 0, 0, 0.7f});
    return n;
}

// The shop's info buttons and tooltips: each row gets a button that opens its tooltip over a dark
// backdrop; the tooltip is the row's own information panel, moved into a holder the phone places.
void BuildShopTapTooltips(SceneBuilder& b, engine::Scene& scene, Node layer, PlaceMobileButtons& phone) {
    phone.tooltipBlackFrame = &Backdrop(layer, "tooltipBlackFrame").object();
    // A fold phone opens the tooltips smaller and higher: the panel stands a little higher in them,
    // its lower edge clear of the price buttons of the row under it.
    const bool fold = PlaceMobileButtons::IsFoldPhoneModel(engine::Screen::deviceModel());
    for (int i = 0; i < 17; ++i) {
        engine::Object* entry = scene.FindIncludingInactive(kShopEntries[i]);
        const std::string n = std::to_string(i);
        Node holder = Container(layer, "shopTooltip" + n, {0, -366}, {160, 60}, false);
        phone.shopTooltips.push_back(&holder.object());
        if (entry) {
            if (engine::Object* info = entry->FindChild(std::string(kShopEntries[i]) + "Info")) {
                // The tooltip draws its lines large: a long one shrinks and may still take two
                // lines, so the rows stand further apart than the desktop's, in a taller panel.
                // It stands a little above the holder's place (31 of its own units): its edges
                // then run between the shop's rows of buttons at the list's top (else a sliver
                // of a button would show beside them), three lines fit over the close button,
                // and the panel ends under it.
                constexpr float kScale = 0.33f;
                info->SetParent(&holder.object(), false);
                info->transform().SetLocalPosition({0, (fold ? 37.0f : 31.0f) * kScale, 0});
                info->transform().SetLocalScale({kScale, kScale, 1});
                info->SetActive(true);
                Node(*info).Size({470, 237});
                // The first line stands as far in from the panel's top as the lines stand from
                // its sides (5 units): a first line on two lines reaches a quarter of its size
                // over its box, so the box stands that much lower.
                float y = 91;
                for (engine::Object* line : info->children()) {
                    auto* label = line->GetComponent<engine::Label>();
                    if (!label) continue;
                    label->SetAutoSize(true);
                    Node(*line).Position({0, y});
                    y -= 50;
                }
            }
        }
        // In the row's right column, between the padlock badge above and the upgrade button below.
        Node box = Button(b, entry ? Node(*entry) : layer, "shopInfoBox" + n, {195, 14}, {70, 40},
                          "PlaceMobileButtons.OpenShopTooltips", false, i);
        phone.shopInfoBoxes.push_back(box.object().GetComponent<engine::Button>());
        if (i > 0) {
            Node text = box.Child("shopInfoText" + std::to_string(i - 1));
            text.Size({70, 40});
            auto& label = text.Label("????", 24, Color::White());
            label.SetRaycastTarget(false);
            phone.shopInfoText.push_back(&label);
        } else {
            // The lock pick is on sale from the start: its button always reads "Info".
            Node text = box.Child("shopInfoCaption");
            text.Size({70, 40});
            text.Label("Info", 24, Color::White()).SetRaycastTarget(false);
        }
    }
    phone.shopCloseBtn =
        &Button(b, layer, "shopCloseBtn", {0, -472}, {40, 16}, "PlaceMobileButtons.CloseShopToolTip", false)
             .object();
}

// The gems' tooltips: a tap on a slot opens the sell frame over a dark backdrop.
void BuildGemTapTooltips(SceneBuilder& b, engine::Scene& scene, Node layer, PlaceMobileButtons& phone) {
    phone.darkTreasure = &Backdrop(layer, "darkTreasure").object();
    Node frame = Container(layer, "sellTreasureFrame", {-211, -431}, {420, 260}, false);
    phone.sellTreasureFrame = &frame.object();
    if (engine::Object* sell = scene.FindIncludingInactive("sellBar")) {
        // A little low in its frame, so it stays clear of the gem's tooltip above it.
        sell->SetParent(&frame.object(), false);
        sell->transform().SetLocalPosition({0, -52, 0});
    }
    // Index = gem kind number; the gems' own tooltip panels are not in the scene yet.
    phone.treasureTooltips.assign(35, nullptr);
    for (const GemKind& gem : gems::kCatalogue)
        if (engine::Object* slot = scene.FindIncludingInactive(std::string(gem.nameLabel) + "Slot"))
            if (auto* button = slot->GetComponent<engine::Button>())
                b.BindClick(*button, "PlaceMobileButtons.OpenTreasureTooltip", nullptr, gem.number);
    Node close = Button(b, layer, "closeTreasureTooltip", {400, -250}, {80, 80},
                        "PlaceMobileButtons.CloseTreasureTooltip", false);
    b.BindClick(*close.object().GetComponent<engine::Button>(), "RareDropsCollected.ExitSellBar");
    phone.closeTreasureTooltip = &close.object();
}

}  // namespace

// The phone's tap tooltips lie over every tab frame; they reach into the panels the subsystems
// built, so they come last.
void BuildShellTapTooltips(engine::Scene& scene, const GameSceneOptions& options) {
    if (options.desktop) return;
    engine::Object* holder = scene.FindIncludingInactive("PlaceMobileButtons");
    auto* phone = holder ? holder->GetComponent<PlaceMobileButtons>() : nullptr;
    if (!phone) return;
    SceneBuilder b(scene);
    Node layer = b.Child(*scene.Find("Canvas"), "tapTooltips");
    layer.Size({1080, 1920});
    BuildShopTapTooltips(b, scene, layer, *phone);
    BuildGemTapTooltips(b, scene, layer, *phone);

    phone->rareTreasureToolTipBlackBlock = &Backdrop(layer, "rareTreasureToolTipBlackBlock").object();
    // The close stands in the opened tooltip's top right corner, beside its title.
    phone->rareTreasureClose = &Button(b, layer, "rareTreasureClose", {362, 247}, {60, 60},
                                       "PlaceMobileButtons.CloseRareTreasureTooltip", false)
                                    .object();
    // A cross, not the rare treasure its name would draw.
    phone->rareTreasureClose->GetComponent<engine::Image>()->SetSprite("close");
    phone->blackACHscreen = &Backdrop(layer, "blackACHscreen").object();
    Node home = Container(layer, "toolTipTransform", {0, 0}, {100, 100});
    phone->toolTipTransform = &home.object();
    phone->closeACH =
        &Button(b, home, "closeACH", {0, 0}, {80, 80}, "PlaceMobileButtons.CloseAchFrame", false).object();
}
