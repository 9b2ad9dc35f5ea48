// scene/LocalizationScene.cpp — the scene objects of the language switch: the component with the
// components it refreshes, and the row of language buttons on the settings screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Scene.h"
#include "localization/LabelTable.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareTreasureKind.h"

namespace {

// Captions stand on light button faces, so they are written dark.
constexpr engine::Color kCaption{0.12f, 0.13f, 0.18f, 1};

// One button per language, each captioned in its own language and script.
struct LanguageButton {
    const char* name;
    const char* caption;
    const char* font;
    const char* handler;
};
constexpr LanguageButton kLanguageButtons[] = {
    {"EnglishLanguageButton", "ENGLISH", "AlataRegular", "Localization.EnglishLanguage"},
    {"RussianLanguageButton", "РУССКИЙ", "russianNono_Medium", "Localization.RussianLanguage"},
    {"JapaneseLanguageButton", "日本語", "japaneseMedium", "Localization.JapaneseLanguage"},
    {"ChineseLanguageButton", "中文", "chineseFont", "Localization.ChineseLanguage"},
    {"KoreanLanguageButton", "한국어", "koreanFont", "Localization.KoreanLanguage"},
};

// The credits: who wrote the music, the title of the music loop the game plays and who makes the
// game. Settings of this build.
constexpr const char* kComposerName = "Jonah Whitcombe";
constexpr const char* kMusicTitle = "Lanterns over Brindlemoor";
constexpr const char* kDeveloperName = "Elsie Brannock";

}  // namespace

void BuildLocalizationScene(engine::Scene& scene, const GameSceneOptions& /*options*/) {
    scene::SceneBuilder b(scene);
    auto& localization = b.Root("Localization").Add<Localization>();
    // The credits of the settings screen's info page.
    localization.composerName = kComposerName;
    localization.musicTitle = kMusicTitle;
    localization.developerName = kDeveloperName;
    // The components whose texts the language refresh rebuilds.
    b.Link(localization.updateGame, "UpdateGame");
    b.Link(localization.clickPower, "ClickPower");
    b.Link(localization.selectChests, "SelectChests");

    // The language row sits at the foot of the general settings page, clear of the side bars'
    // tabs beside the desktop's pop-up.
    engine::Object* page = scene.FindIncludingInactive("generalSettings");
    if (!page) page = scene.FindIncludingInactive("Canvas");
    if (!page) throw scene::MissingSceneReference("Canvas");
    scene::Node row = b.Child(*page, "languageButtons");
    row.Position({0, -425}).Size({950, 56});
    float x = -370;
    for (const LanguageButton& l : kLanguageButtons) {
        scene::Node button = row.Child(l.name);
        button.Position({x, 0}).Size({170, 52});
        button.Image("button");
        b.BindClick(button.Button(), l.handler);
        button.Child(std::string(l.name) + "Text")
            .Size({170, 52})
            .Label(l.caption, 26, kCaption, engine::Font{l.font});
        x += 185;
    }
}

// [SECTION] The fixed labels of every screen
//
// Runs after every other subsystem has declared its objects. Each label the language switch writes
// is the scene's object of that name where one exists (another screen built it), else the
// object a table below names (a caption or a component's label the screen already has), else a
// new label: on the screens the game has, where the table places it; on the screens still to be
// built, hidden in the panel that stands for that screen today. So no label is ever there twice.
namespace {

using engine::Vector2;

// Names and places of the declared labels, in declaration order.
struct DeclaredLabel {
    std::string_view name;
    bool isArray;
    std::uint16_t index;
    std::size_t count;
};
constexpr DeclaredLabel kDeclaredLabels[] = {
#define BRINDLE_LABEL(name) {#name, false, static_cast<std::uint16_t>(LabelId::name), 1},
#define BRINDLE_LABEL_ARRAY(name, count) {#name, true, static_cast<std::uint16_t>(LabelArrayId::name), count},
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};

// Each screen, from its first label on: the panels that stand for it (the first one the layout
// has), and the hidden holder its unplaced labels wait in.
struct ScreenLabels {
    std::string_view firstLabel;
    std::initializer_list<const char*> panels;
    const char* holder;
};
const ScreenLabels kScreens[] = {
    {"settings_text", {"settingsBar"}, "settingsLabels"},
    {"stats_text", {"statsScroll", "settingsBar"}, "statsLabels"},
    {"achievements_text", {"achivementsSCroll", "settingsBar"}, "achievementsLabels"},
    {"lvlsHover_text", {"cursorUpgradesBar"}, "cursorLabels"},
    {"itemsPrice_text", {"specialUpgradesBar"}, "shopLabels"},
    {"stack_text1", {"consumablesBar"}, "buffLabels"},
    {"treasureBar_text", {"treasureBar", "rareDropsBar"}, "treasureBarLabels"},
    {"rareTreasuresTop_text", {"uniqueDropsBar"}, "rareTreasureLabels"},
    {"chestPurchase_text", {"chestHoverBar"}, "chestLabels"},
    {"lockedPrestige_text", {"prestigeBar"}, "prestigeLabels"},
    {"wouldYouLiketoGoBack_text", {"prestigeBar"}, "backFromPrestigeLabels"},
    {"totalGold_text", {"DamagePanels"}, "hudLabels"},
    {"welcome", {"Welcomebar"}, "welcomeLabels"},
    {"welcomeBack", {"offlineBar"}, "offlineLabels"},
};

// Labels the screens already have under their own names: captions written by hand, and the
// labels components write. Captions nothing else reads take the label's name.
struct KnownLabel {
    std::string label;
    std::string object;
    bool takeName;
};
const KnownLabel kKnownLabels[] = {
    {"music_text", "musicSliderText", true},
    {"sound_text", "audioSliderText", true},
    {"gameSaves_Text", "savedGameText", false},
    // The save button's caption: the desktop's in the general settings, the phone's in its misc menu.
    {"save_text", "generalSettings/saveBtn/saveGameText", true},
    {"save_text", "miscFrame/saveBtn/saveGameText", true},
    {"levelText_text", "PlayerLevelText", false},
    {"nextLeveEqualSkillPoints_text", "nextSkillPoints", false},
    {"clickDamageTopBar_text", "topActiveDamage", false},
    {"dpsTopBar_text", "topPassiveDamage", false},
    {"critChanceTopBar_text", "topCritChance", false},
    {"critDamageTopBar_text", "topCritDamage", false},
    {"equippedEquals_text", "currentlyEquippedText", false},
    {"sellTreasureFor_text", "sellText", false},
    {"chestPrice_text", "chestPriceText", false},
    // The titles of the phone's statistics and achievements frames.
    {"stats_text", "statsText", false},
    {"achievements_text", "achText", false},
    // The information tab's chest paragraphs, which the game writes from the chests' values.
    {"reinforcedChestsDescription_text2", "reinforcedChestInfoText", false},
    {"enchantedGoldenChestsDescription_text", "enchantedGoldenChestInfoText", false},
    {"bossChestsDescription_text", "bossChestInfoText", false},
    {"autoPurchase_text", "autoChestPurchaseText", true},
    {"autoPurchaseONOFF_text", "onOffText", false},
    {"chestNO_text", "chestNumberName", false},
    {"chestXPAmount_text", "chestXPDropInfo", false},
    {"chestGoldCoins_text", "chestGoldCoinsText", false},
    {"chestGoldAmount_text", "chestGoldDropInfo", false},
    {"chestReinforcedChance", "reinforcedChestChanceText", false},
    {"chestPurchasedName_text", "chestName", false},
    // The chest's kind, over its health bar.
    {"reinforcedPopUp_text", "reinforcedChestPopUp", false},
    {"enchantedGoldenChestPopUp_text", "enchantedGoldenChestPopUp", false},
    {"bossChest_text", "bossChestPopUp", false},
    {"prestigeKeyDropChance_text", "chestHoverBar/prestigeKeyDropChance", false},
    {"prestigeChestDropChance_text", "chestHoverBar/prestigeChestDropChance", false},
    {"findThePrestigeKeyAncChest_text", "findTheChestAndKeyText", false},
    {"totalGold_text", "goldAmountText", false},
    {"X1_text2", "active1XButtonText", false},
    {"X1_text3", "passive1XButtonText", true},
    {"MAX_text2", "activeMaxButtonText", true},
    {"MAX_text3", "passiveMaxButtonText", true},
    {"activeDamageAmount_text", "activeDamageText", false},
    {"acitveDamagePrice_text", "activeDamagePriceText", false},
    {"activeDamageUPGRADE_text", "activeMaxUpgradeText", false},
    {"activeDamageACTIVE_text", "activeBTNText", true},
    {"activeDamageLEVELAmount_text", "activeLevelText", false},
    {"passiveDamageAmount_text", "passiveDamagePerSecond", false},
    {"passiveDamagePrice_text", "passiveDamagePriceText", false},
    {"passiveDamageUPGRADE_text", "passiveMaxUpgradeText", false},
    {"passivePASSIVE_Text", "passiveBTNText", true},
    {"passiveLEVELAmount_text", "passiveLevelText", false},
    {"timeGoneTotal", "offlineBar/timePassedText", false},
    {"youOpened", "offlineBar/offlineGainsText", false},
    // The collection's title: the languages write its second label.
    {"rareTreasuresTop2_text", "rareTreasureText", false},
    {"page1_text", "page1Text", false},
    {"page2_text", "page2Text", false},
    {"chooseText1_text", "chooseActiveDamageText", false},
    {"chooseText2_text", "choosePassiveDamageText", false},
    {"chooseText3_text", "chooseCritChanceText", false},
    {"chooseText4_text", "chooseCritDamageText", false},
    {"chooseText5_text", "chooseXPText", false},
    {"chooseText6_text", "chooseGoldText", false},
    {"chooseText7_text", "chooseTreasureDropChanceText", false},
    {"X1_text1", "purchase1XText", false},
    {"MAX_text1", "purchaseMaxText", false},
    {"maxPurchaseText_text", "purchasingMaxText", false},
    // The buff bar's lines and timers, and the stack counts of the items that stack.
    {"lootPotionBuff_text", "lootPotionBuffText", false},
    {"lootPotionBuffTimer_text", "lootPotionBuffTimer", false},
    {"damagePotionBuff_text", "damagePotionBuffText", false},
    {"damagePotionTimer_text", "damagePotionBuffTimer", false},
    {"xpPotionBuff", "xpPotionBuffText", false},
    {"XpPotionTimer_text", "xpPotionBuffTimer", false},
    {"goldenTouchTimer_text", "goldenTouchBuffTextTimer", false},
    {"elixirGoldBuff_text", "elixirGoldBuffText", false},
    {"elixirDamageBuff_text", "elixirDamageBuffText", false},
    {"elixirXPBuff_text", "elixirXPBuffText", false},
    {"elixirTimer_text", "elixirBuffTextTimer", false},
    // The treasure potion's panel shows the languages' own line.
    {"treasurePotionBuff_text", "treasurePotionBuffHoverText", false},
    {"treasurePotionTimer_Text", "treasurePotionTimerrText", false},
    {"stack_text1", "hammerStackText", false},
    {"stack_text2", "goldenTouchStackText", false},
    {"stack_text3", "XPPotionStackText", false},
    {"stack_text4", "damagePotionStackText", false},
    {"stack_text5", "lootPotionStackText", false},
    {"stack_text6", "ElixirStackText", false},
    {"stack_text7", "scrollStackText", false},
    {"stack_text8", "gauntletStackText", false},
    // The shop entries' titles are their second, capital name labels.
    {"lockpick2_text", "lockPickEntryTitle", false},
    {"hammer2_text", "hammerUpgradeTitle", false},
    {"lootPotion2_text", "lootPotionLockedTitle", false},
    {"damagePotion2_text", "damagePotionLockedTitle", false},
    {"xpPotion2_text", "XPPotionLockedTitle", false},
    {"goldenTouch2_text", "goldenTouchUpgradeTitle", false},
    {"miniChest2_text", "miniChestLockedTitle", false},
    {"key2_text", "keyUpgradeTitle", false},
    {"treasureBag2_text", "treasureBagLockedTitle", false},
    {"serendipityScroll2_text", "scrollLockedTitle", false},
    {"gauntletOfGreed2_text", "gauntletLockedTitle", false},
    {"magicalElixir2_text", "elixirLockedTitle", false},
    {"ancientRelic2_text", "relicLockedTitle", false},
    {"barrelOfGold2_text", "barrelLockedTitle", false},
    {"mimicChest2_text", "mimicChestLockedTitle", false},
    {"treasurePotion2_text", "treasurePotionLockedTitle", false},
    {"enchantedHammer2_text", "enchantedHammerLockedTitle", false},
};

// The collection screen's first name label of each rare treasure, in collection order.
constexpr const char* kRareTreasureNameLabels[] = {
    "pirateSkull_text",      "trophy_text",     "demonicSword_text",  "mysticRing_text",
    "fallenStar_text",       "clover_text",     "kingsCrown_text",    "spellBook_text",
    "guitar_text",           "talarian_text",   "mythrune_text",      "explorerBackpack_text",
    "vikingShield_text",     "pillBottle_text", "victoryMedal_text",  "cookie_text",
    "christmasPresent_text", "battleAxe_text",  "goldCoin100X_text",  "sealedEnvelope_text",
    "strangePotion_text",    "soulGem_text",    "ancientScroll_text", "brick_text",
    "rubberChicken_text"};

// The known labels, with the families the screens name after their cursor or treasure.
std::vector<KnownLabel> KnownLabels() {
    std::vector<KnownLabel> known(std::begin(kKnownLabels), std::end(kKnownLabels));
    // Each cursor card's level-up caption.
    for (int n = 1; n <= 21; ++n)
        known.push_back({"levelUp_text[" + std::to_string(n - 1) + "]",
                         "Cursor" + std::to_string(n) + "UpgradeText", false});
    // The rare treasures' names, which the collection screen shows once found.
    for (size_t k = 0; k < raretreasures::kCatalogue.size(); ++k)
        known.push_back({kRareTreasureNameLabels[k], raretreasures::kCatalogue[k].nameLabel, false});
    return known;
}

// New labels on the screens the game has: the parent, and the place in it (no size: the
// parent's, as a control's caption).
struct PlacedLabel {
    const char* label;
    const char* parent;
    Vector2 at;
    Vector2 size;
    // Labels whose letters are small for their screen are laid out smaller and drawn enlarged.
    float scale = 1;
};
constexpr PlacedLabel kPlacedLabels[] = {
    {"settings_text", "settingsBar", {-380, 435}, {220, 60}},
    {"general_text", "generalTab", {0, 0}, {}},
    {"info_text", "infoTab", {0, 0}, {}},
    {"miniChestAndMimicChestSpawnSound_text", "miniSound", {0, 55}, {420, 40}},
    {"mimicChestSpawning_text", "mimicSound", {0, 55}, {420, 40}},
    {"fullscreen_text", "fullScreen", {0, 55}, {420, 40}},
    {"onFullScreen_text", "fullScreenOn", {0, 0}, {}},
    {"offFullScreen_text", "fullScreenOff", {0, 0}, {}},
    {"onMimicSpawn_text", "OnButton", {0, 0}, {}},
    {"offMimicSpawn_text", "offButton", {0, 0}, {}},
    {"onMiniAndMimicSound_text", "miniChestSoundOn", {0, 0}, {}},
    {"offMiniAndMimicSound_text", "miniChestSoundOff", {0, 0}, {}},
    {"resolution_text", "resolution", {0, 55}, {420, 40}},
    {"exit_text", "quitBtn", {0, 0}, {}},
    {"resetGame_text", "resetBtn", {0, 0}, {}},
    {"discord_text", "discrodBtn", {0, 0}, {}},
    {"gameSavesEvery15Seconds_text", "gameSave15Text", {0, 0}, {}},
    {"reinforcedChests_text", "reinforcedText", {0, 45}, {900, 40}},
    {"reinforcedChestsDescription_text", "reinforcedText", {0, 5}, {692, 34}, 1.3f},
    {"enchantedGoldenChests_text", "enchantedText", {0, 45}, {900, 40}},
    {"bossChests_text", "bossChestText", {0, 45}, {900, 40}},
    {"musicBy_text", "devInfoText", {0, 20}, {900, 40}},
    {"developerInfo_text", "devInfoText", {0, -28}, {900, 60}},
    {"resetConfirmation_text", "resetQuestion", {0, 0}, {}},
    {"yes_text", "yesResetBtn", {0, 0}, {}},
    {"no_text", "noResetBtn", {0, 0}, {}},
    {"treasureBar_text", "treasureBarTitle", {0, 0}, {}},
    {"chestTREASURESDROP_text", "treasureDropsCaption", {0, 0}, {}},
    {"activeDamageBar_text", "activeClickBar", {-60, 140}, {500, 50}},
    {"activeDamageLEVEL_text", "activeClickBar", {-160, 55}, {200, 40}},
    {"passiveDamageBar_text", "passiveClickBar", {-60, 140}, {500, 50}},
    {"passiveLEVEL_text", "passiveClickBar", {-160, 55}, {200, 40}},
    {"welcome", "Welcomebar", {0, 290}, {400, 25}, 2},
    {"beforeWeCanStartPlaying", "Welcomebar", {0, 190}, {410, 55}, 2},
    {"changeAnyTime", "Welcomebar", {0, -110}, {410, 20}, 2},
    {"playGame", "welcomeButton", {0, 0}, {}},
    {"cool", "offlineOkButton", {0, 0}, {}},
    // The collection's purchase frames, drawn half as large again as their small letters.
    {"purchaseRareTreasure_text", "treasureHoverNotUnlocked", {0, 0}, {340, 110}, 1.5f},
    {"purchase1MissingTreasure_text", "treasureHoverUnlocked", {0, 45}, {340, 50}, 1.5f},
    {"congratsMessage_text", "allTreasuresHover", {0, 0}, {340, 110}, 1.5f},
};

// The gem slot of each element of the tier captions and the gem lines, by gem kind.
constexpr std::string_view kTierArrays[] = {"commonText_text", "unCommonText_text",  "rareText_text",
                                            "veryRare_text",   "extremelyRare_text", "legendary_text",
                                            "ultra_text",      "mythic_text",        "eternal_text"};

class LabelLinker {
public:
    LabelLinker(engine::Scene& scene, Localization& localization) : scene(scene), localization(localization) {
        for (engine::Object* o : scene.AllObjects(true)) byName[o->name()].push_back(o);
    }

    void LinkAll() {
        size_t screen = 0;
        size_t gemKind = 0;
        for (const DeclaredLabel& d : kDeclaredLabels) {
            while (screen + 1 < std::size(kScreens) && kScreens[screen + 1].firstLabel == d.name) ++screen;
            if (!d.isArray) {
                localization.SingleLabel(static_cast<LabelId>(d.index)) =
                    &Find(std::string(d.name), screen, {});
                continue;
            }
            const auto elements = localization.LabelArrayElements(static_cast<LabelArrayId>(d.index));
            const bool tier =
                std::find(std::begin(kTierArrays), std::end(kTierArrays), d.name) != std::end(kTierArrays);
            for (size_t i = 0; i < elements.size(); ++i) {
                engine::Object* gemSlot = nullptr;
                if (tier) gemSlot = GemSlot(gemKind++);
                std::string name = std::string(d.name) + "[" + std::to_string(i) + "]";
                // The treasure panel's gem lines, which the loot spawner writes, go by its names.
                if (d.name == "treasureDropChanceText_text" || d.name == "treasreDoubleText_text") {
                    gemSlot = GemSlot(i);
                    if (i < SpawnRewards::kPanelLabelStems.size())
                        name = std::string(SpawnRewards::kPanelLabelStems[i]) +
                               (d.name == "treasureDropChanceText_text" ? "ChanceText" : "DoubleValue");
                }
                elements[i] = &Find(name, screen, gemSlot);
            }
        }
    }

private:
    // The label of that name: the scene's, a known one, a placed one or a new hidden one.
    engine::Label& Find(const std::string& name, size_t screen, engine::Object* gemSlot) {
        if (engine::Label* label = Existing(name)) return *label;
        for (const KnownLabel& k : known) {
            if (name != k.label) continue;
            if (engine::Object* o = scene.FindIncludingInactive(k.object))
                if (auto* label = o->GetComponent<engine::Label>()) {
                    if (k.takeName) o->SetName(name);
                    return *label;
                }
        }
        for (const PlacedLabel& p : kPlacedLabels) {
            if (name != p.label) continue;
            if (engine::Object* parent = scene.FindIncludingInactive(p.parent)) {
                const Vector2 size = p.size.x > 0 ? p.size : parent->rect().sizeDelta();
                engine::Label& label = New(*parent, name, p.at, size, true);
                if (p.scale != 1) scene::Node(label.gameObject()).Scale(p.scale);
                return label;
            }
        }
        if (gemSlot) {
            // The tier caption under the gem's count; the chance lines wait for the gem's hover.
            const bool caption =
                name.find("Chance") == std::string::npos && name.find("Double") == std::string::npos;
            // The slots are dark cards, so their captions are white. The slot keeps a place for
            // its rarity caption.
            std::string slot = gemSlot->name();
            engine::Object* spot =
                caption ? gemSlot->FindChild(slot.substr(0, slot.size() - 4) + "Rarity") : nullptr;
            if (!spot) return New(*gemSlot, name, {40, -55}, {150, 24}, caption, engine::Color::White());
            engine::Label& label =
                New(*spot, name, {0, 0}, spot->rect().sizeDelta(), true, engine::Color::White());
            scene::KeepReadable(label);
            return label;
        }
        return New(Holder(screen), name, NextSpot(screen), {420, 40}, true);
    }

    engine::Label* Existing(const std::string& name) {
        const auto it = byName.find(name);
        if (it == byName.end()) return nullptr;
        for (engine::Object* o : it->second)
            if (auto* label = o->GetComponent<engine::Label>()) return label;
        return nullptr;
    }

    engine::Object* GemSlot(size_t kind) {
        if (kind >= gems::kCatalogue.size()) return nullptr;
        return scene.FindIncludingInactive(std::string(gems::kCatalogue[kind].nameLabel) + "Slot");
    }

    engine::Label& New(engine::Object& parent, const std::string& name, Vector2 at, Vector2 size, bool active,
                       std::optional<engine::Color> color = std::nullopt) {
        scene::SceneBuilder b(scene);
        scene::Node n = b.Child(parent, name);
        n.Position(at).Size(size).Active(active);
        const bool caption = parent.GetComponent<engine::Button>() != nullptr;
        return n.Label("", 24, color.value_or(caption ? kCaption : engine::Color::White()));
    }

    // The screen's holder in the first panel the layout has (else the Canvas): hidden, since the
    // screen that shows these labels is not built yet.
    engine::Object& Holder(size_t screen) {
        if (holders[screen]) return *holders[screen];
        engine::Object* panel = nullptr;
        for (const char* name : kScreens[screen].panels)
            if ((panel = scene.FindIncludingInactive(name))) break;
        if (!panel) panel = scene.FindIncludingInactive("Canvas");
        scene::SceneBuilder b(scene);
        scene::Node holder = b.Child(*panel, kScreens[screen].holder);
        holder.Size({1000, 1500}).Active(false);
        holders[screen] = &holder.object();
        return *holders[screen];
    }

    // Hidden labels stand in rows of three, so a screen switched on to look at them reads.
    Vector2 NextSpot(size_t screen) {
        const int n = spots[screen]++;
        return {-330.0f + 330.0f * static_cast<float>(n % 3),
                700.0f - 45.0f * static_cast<float>((n / 3) % 32)};
    }

    engine::Scene& scene;
    Localization& localization;
    const std::vector<KnownLabel> known = KnownLabels();
    std::unordered_map<std::string, std::vector<engine::Object*>> byName;
    std::array<engine::Object*, std::size(kScreens)> holders{};
    std::array<int, std::size(kScreens)> spots{};
};

// The labels that show the game's own captions, by the objects the screens give them (a layout
// that lacks one has none there).
struct CaptionPlace {
    Caption caption;
    const char* object;
};
constexpr CaptionPlace kCaptionPlaces[] = {
    {Caption::SkillTree, "ViewPrestigeScreenText"},
    {Caption::Exit, "exitPrestigeScreenButtonText"},
    {Caption::Exit, "exitPrestigeScreenButtonOnlyViewText"},
    {Caption::Stay, "stayInSkillTreeText"},
    {Caption::Leave, "ExitSkillTreeText"},
    {Caption::Leave, "choseItemsExitSkillTreeText"},
    {Caption::Undo, "chooseSomethingElseText"},
    {Caption::Info, "cursorInfoCaption1"},
    {Caption::Info, "cursorInfoCaption2"},
    {Caption::Info, "cursorInfoCaption3"},
    {Caption::Info, "shopInfoCaption"},
    {Caption::LockPickBroke, "lockPickBrokeText"},
    {Caption::LockPickRefused, "notUseOnLockedChestLockPick"},
    {Caption::KeyRefused, "notUseOnLockedChestKey"},
    {Caption::BarrelTitle, "bucketTitle"},
    {Caption::Collect, "bucketCollectText"},
    {Caption::AutoBuyHint, "autoPurchaseInfoText"},
    {Caption::On, "autoPurchaseOnBtnText"},
    {Caption::Off, "autoPurchaseOffBtnText"},
    {Caption::Buy, "purchasePrestigeUpgradeBtnText"},
};

void LinkCaptions(engine::Scene& scene, Localization& localization) {
    for (const CaptionPlace& place : kCaptionPlaces) {
        engine::Object* o = scene.FindIncludingInactive(place.object);
        engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
        if (!label) continue;
        // A language's words may be longer than the English ones: they shrink into the box.
        scene::KeepReadable(*label);
        localization.AddCaptionLabel(place.caption, *label);
    }
    // The phone's info buttons say "Info" or name the chest that unlocks them: their owner composes
    // the words, in the caption's font.
    if (auto* phone = scene.FindComponent<PlaceMobileButtons>(true)) {
        localization.mobileButtons = phone;
        for (auto* labels : {&phone->shopInfoText, &phone->cursorInfoText})
            for (engine::Label* label : *labels)
                if (label) {
                    scene::KeepReadable(*label);
                    localization.AddCaptionLabel(Caption::Info, *label, true);
                }
    }
}

// The captions over the desktop settings' controls. The languages give them sizes that the
// desktop, which draws its layout at two thirds in its default window, shows at 10 px and less:
// they are drawn as large as its other captions.
constexpr LabelId kDesktopSettingsCaptions[] = {
    LabelId::sound_text,
    LabelId::music_text,
    LabelId::resolution_text,
    LabelId::fullscreen_text,
    LabelId::miniChestAndMimicChestSpawnSound_text,
    LabelId::mimicChestSpawning_text,
    LabelId::numberOfCoinsAndTreasuresOnScreen_text,
};
// The four of them over the two columns of switches: each takes the width of its half of the
// page and the height of two lines, so the long ones break onto a second line where the words
// need it, clear of the control under them and of the row above.
constexpr LabelId kDesktopSwitchCaptions[] = {
    LabelId::resolution_text,
    LabelId::fullscreen_text,
    LabelId::miniChestAndMimicChestSpawnSound_text,
    LabelId::mimicChestSpawning_text,
};

void KeepDesktopSettingsCaptionsReadable(Localization& localization) {
    for (const LabelId id : kDesktopSwitchCaptions)
        if (engine::Label* label = localization.SingleLabel(id))
            scene::Node(label->gameObject()).Position({0, 59}).Size({460, 48});
    for (const LabelId id : kDesktopSettingsCaptions)
        if (engine::Label* label = localization.SingleLabel(id))
            scene::KeepReadable(*label, scene::kDesktopCaptionText);
}

// The desktop's gem slots write a gem's rarity as large as its name, in the place the slot keeps
// for it.
void KeepDesktopGemRaritiesReadable(engine::Scene& scene) {
    for (const GemKind& gem : gems::kCatalogue)
        if (engine::Object* spot = scene.FindIncludingInactive(std::string(gem.nameLabel) + "Rarity"))
            for (engine::Object* caption : spot->children())
                if (auto* label = caption->GetComponent<engine::Label>())
                    scene::KeepReadable(*label, scene::kDesktopCaptionText);
}

// The phone's information page. Its groups stand where the phone's re-layout puts them in its
// information frame (a 1000x1300 panel), small print made for the desktop's settings tab; on the
// phone each text is laid out here in the frame's own units and drawn enlarged (its size in the
// language's table times `enlarged`), the titles over their paragraphs down the frame, so that
// the longest paragraph of every language reads at a phone's size.
struct PhoneInfoText {
    const char* label;
    const char* group;
    float y;  // the box's centre, in the frame
    float height;
    float enlarged;
};
constexpr float kPhoneInfoWidth = 900;
constexpr float kTitle = 1.4f, kParagraph = 1.75f, kCredits = 1.3f;
constexpr PhoneInfoText kPhoneInfoTexts[] = {
    {"reinforcedChests_text", "reinforcedText", 390, 36, kTitle},
    {"reinforcedChestsDescription_text", "reinforcedText", 332, 65, kParagraph},
    {"reinforcedChestInfoText", "reinforcedText", 272, 45, kParagraph},
    {"enchantedGoldenChests_text", "enchantedText", 182, 36, kTitle},
    {"enchantedGoldenChestInfoText", "enchantedText", 93, 130, kParagraph},
    {"bossChests_text", "bossChestText", -40, 36, kTitle},
    {"bossChestInfoText", "bossChestText", -156, 185, kParagraph},
    {"musicBy_text", "devInfoText", -330, 40, kCredits},
    {"developerInfo_text", "devInfoText", -385, 60, kCredits},
};

void LayOutPhoneInformation(engine::Scene& scene) {
    for (const PhoneInfoText& text : kPhoneInfoTexts) {
        const PhoneInfoGroup* group = nullptr;
        for (const PhoneInfoGroup& g : kPhoneInfoGroups)
            if (std::string_view(g.group) == text.group) group = &g;
        engine::Object* o = scene.FindIncludingInactive(text.label);
        engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
        if (!group || !label) continue;
        // In the group's units, under the group's own scale in the frame.
        const float own = text.enlarged / group->scale;
        scene::Node(*o)
            .Position({0, (text.y - group->at.y) / group->scale})
            .Size(Vector2{kPhoneInfoWidth, text.height} / text.enlarged)
            .Scale(own);
        // A longer text (a larger figure) shrinks into the box, never under the smallest size.
        label->SetSmallestSize(std::ceil(scene::kSmallestText / text.enlarged));
        label->SetAutoSize(true);
    }
}

}  // namespace

void BuildLocalizationLabels(engine::Scene& scene, const GameSceneOptions& options) {
    auto* localization = scene.FindComponent<Localization>(true);
    if (!localization) throw scene::MissingSceneReference("Localization");
    LabelLinker(scene, *localization).LinkAll();
    LinkCaptions(scene, *localization);
    if (!options.desktop) LayOutPhoneInformation(scene);
    // A language gives the note on saving a size under the smallest the layout draws.
    scene::KeepReadable(*localization->SingleLabel(LabelId::gameSavesEvery15Seconds_text));
    if (options.desktop) {
        KeepDesktopSettingsCaptionsReadable(*localization);
        KeepDesktopGemRaritiesReadable(scene);
    }

    // The gem lines the loot spawner writes are the same labels.
    if (auto* spawner = scene.FindComponent<SpawnRewards>(true))
        for (size_t i = 0; i < spawner->chanceTexts.size(); ++i) {
            if (!spawner->chanceTexts[i])
                spawner->chanceTexts[i] = localization->treasureDropChanceText_text[i];
            if (!spawner->doubleValueTexts[i])
                spawner->doubleValueTexts[i] = localization->treasreDoubleText_text[i];
        }
}
