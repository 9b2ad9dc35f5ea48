// scene/RecordsScene.cpp — the scene objects of the achievements and the statistics screen: the
// shared panel, the 46 statistics lines, the 122 achievement markers and the control that opens
// the panel.
#include <algorithm>
#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"

namespace {

using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

// The 46 statistics lines in screen order, named as the language tables reach them.
constexpr std::array<const char*, 46> kLineNames{
    "goldCoinsDropped_text",
    "totalGoldReceived_text",
    "totalBarrelGold_text",
    "treasuresDropped_text",
    "commonTreasures_text",
    "uncommonTreasures_text",
    "rareTreasures_text",
    "veryRareTreasures_text",
    "extremelyRareTreasures_text",
    "legendaryTreasures_text",
    "ultraTreasures_text",
    "mythicTreasures_text",
    "eternalTreasures_text",
    "treasuresDoubled_text",
    "chestsOpened_text",
    "reinforcedChestsOpened_text",
    "enchantedGoldenChestsOpened_text",
    "bossChestsOpened_text",
    "chestClicks_text",
    "autoClicks_text",
    "criticalHits_text",
    "activeDamage_text",
    "passiveDamage_text",
    "critChance_text",
    "critDamage_text",
    "cursorsLeveledUp_text",
    "coinsSpawnedFromClicks_text",
    "treasuresSpawnedFromClicks_text",
    "itemsUsed_text",
    "itemsDropped_text",
    "itemsPurchased_text",
    "itemsLeveledUp_text",
    "prestigeCount_text",
    "prestigeUpgradesPurchased_text",
    "skillPointsReceived_text",
    "goldIncrease_text",
    "xpIncrease_text",
    "activeDamageIncrease_text",
    "passiveDamageIncrease_text",
    "critChanceIncrease_text",
    "critDamageIncrease_text",
    "treasureChanceIncrease_text",
    "goldCoins5xDropped_text",
    "goldCoins10xDropped_text",
    "goldCoins25xDropped_text",
    "goldCoins100xDropped_text",
};

// A clipped view onto a taller column; the wheel scrolls it. Its content starts at the top. A view
// drawn larger than it is laid out (`scale`) keeps its labels' sizes and shows them bigger.
Node ScrollView(Node parent, const std::string& name, Vector2 at, Vector2 size, float contentHeight,
                float scale = 1) {
    Node view = parent.Child(name + "Viewport");
    size = {size.x / scale, size.y / scale};
    view.Position(at).Size(size).Scale(scale);
    auto& scroll = view.Add<engine::ScrollRect>();
    Node content = view.Child(name + "Content");
    content.Position({0, (size.y - contentHeight) / 2}).Size({size.x, contentHeight});
    scroll.SetContent(&content.object());
    return content;
}

// The lines stand in one column, a row of text each; on the phone, whose list is drawn larger, a
// row has room for a line that wraps onto a second, in the tall letters of the Japanese, Chinese
// and Korean fonts too (a long gold total does).
constexpr float kLineHeight = 36;
constexpr float kPhoneLineHeight = 84;
// The desktop lays its lines out a little smaller and draws them larger, with rows that hold
// the tall letters of the Japanese, Chinese and Korean fonts. They stand dark on a light sheet, so
// the green amounts read beside them.
constexpr float kDesktopLineHeight = 44;
constexpr float kDesktopLineScale = 1.25f;
constexpr engine::Color kDesktopSheet{0.99f, 0.98f, 0.95f, 1};
constexpr engine::Color kDesktopLineColor{0.1f, 0.1f, 0.13f, 1};

struct LineLook {
    float height = kLineHeight;
    float scale = 1;
    engine::Color color = engine::Color::White();
    const engine::Color* sheet = nullptr;  // the list's own backdrop, if it has one
    // The headings drawn smaller than the tables' sizes, where the list is drawn enlarged.
    float headingScale = 1;
};

// The list's five groups, each under a heading row before its first line: the line it starts at.
struct Heading {
    const char* name;
    size_t firstLine;
};
constexpr std::array<Heading, 5> kHeadings{{
    {"goldAndTreasures_text", 0},   // goldCoinsDropped_text …
    {"chests_text", 14},            // chestsOpened_text …
    {"damage_text", 18},            // chestClicks_text …
    {"items", 28},                  // itemsUsed_text …
    {"buffsAndPrestige_text", 32},  // prestigeCount_text …
}};
// A heading's row holds its larger letters.
constexpr float kHeadingRows = 1.5f;

void BuildLines(SceneBuilder& b, Node parent, Stats& stats, Vector2 at, Vector2 viewSize,
                LineLook look = {}) {
    const float lineHeight = look.height, scale = look.scale;
    const float headingHeight = lineHeight * kHeadingRows;
    const float height = lineHeight * static_cast<float>(kLineNames.size()) +
                         headingHeight * static_cast<float>(kHeadings.size());
    // The sheet stands a little past the view on every side, so a line the view cuts still lies
    // on it.
    if (look.sheet)
        parent.Child("statsSheet").Position(at).Size(viewSize + Vector2{24, 24}).Image("white", *look.sheet);
    Node content = ScrollView(parent, "statsLines", at, viewSize, height, scale);
    // Rows from the top down; the language tables give the headings their words, font and size.
    float top = height / 2;
    auto row = [&](const char* name, float rowHeight, float drawn = 1) {
        Node n = content.Child(name);
        n.Position({0, top - rowHeight / 2})
            .Size({viewSize.x / scale / drawn, rowHeight / drawn})
            .Scale(drawn);
        top -= rowHeight;
        return n;
    };
    size_t heading = 0;
    for (size_t i = 0; i < kLineNames.size(); ++i) {
        if (heading < kHeadings.size() && kHeadings[heading].firstLine == i)
            scene::KeepReadable(
                row(kHeadings[heading++].name, headingHeight, look.headingScale).Label("", 45, look.color));
        row(kLineNames[i], lineHeight).Label("", 27, look.color);
        b.Link(stats.lines[i], kLineNames[i]);
    }
}

// Each marker is a tick on the achievements list, shown once its achievement is earned.
void BuildMarkers(SceneBuilder& b, Node parent, Achievements& achievements, Vector2 at, Vector2 viewSize) {
    constexpr int kColumns = 6;
    constexpr float kCell = 60;
    // The grid holds the markers of the achievements the game has, one after another; a marker
    // no achievement ticks waits, never shown, on the last place, so the grid has no hole.
    int earnable = 0;
    for (int i = 0; i < Achievements::kMarkerCount; ++i)
        if (!Achievements::CaptionOfMarker(i).empty()) ++earnable;
    const int rows = (earnable + kColumns - 1) / kColumns;
    const float height = kCell * static_cast<float>(rows);
    Node content = ScrollView(parent, "achievementMarkers", at, viewSize, height);
    int place = 0;
    for (int i = 0; i < Achievements::kMarkerCount; ++i) {
        const std::string name(Achievements::kMarkerNames[i]);
        const int slot = Achievements::CaptionOfMarker(i).empty() ? earnable - 1 : place++;
        const float x = kCell * (static_cast<float>(slot % kColumns) - (kColumns - 1) / 2.0f);
        const float y = height / 2 - kCell * (static_cast<float>(slot / kColumns) + 0.5f);
        Node marker = content.Child(name);
        marker.Position({x, y}).Size({40, 40}).Active(false);
        marker.Image("achievementMarker");
        b.Link(achievements.markers[static_cast<size_t>(i)], name);
    }
}

// A list's title, in white on the panel.
void Title(Node parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text) {
    parent.Child(name).Position(at).Size(size).Label(text, 40).SetRaycastTarget(false);
}

}  // namespace

void BuildRecordsScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    engine::Object& canvas = *scene.Find("Canvas");
    auto& stats = b.Root("Stats").Add<Stats>();
    auto& achievements = b.Root("Achievements").Add<Achievements>();

    // The panel that the statistics share with the achievements list, closed at start.
    Node holder = b.Child(canvas, "statsAndAchPanels");
    Node bar = holder.Child("statsAndAchBar");
    // On the desktop the panel covers the screen between its top and bottom rows of controls, the
    // control that opens and closes it standing over its corner.
    bar.Size(options.desktop ? Vector2{1600, 1000} : Vector2{1000, 1000}).Active(false);
    bar.Image("statsAndAchBar", engine::Color{0.16f, 0.18f, 0.26f, 1.0f});
    b.Link(stats.statsAndAchBar, "statsAndAchBar");
    b.Link(stats.settingBar, "settingsBar");

    // On the desktop the lines and markers scroll side by side in the panel; on the phone each
    // scrolls inside the misc tab's frame of its own screen, which the phone layout enlarges.
    if (options.desktop) {
        // The lines on the right, the markers on the left under the control that opens the panel.
        // Each list has its title in one row along the panel's top, over the panel's own dark
        // face: the lines' light sheet starts under it. The language tables write both titles.
        Title(bar, "statsText", {190, 440}, {1000, 64}, "Statistics");
        Title(bar, "achText", {-570, 440}, {380, 64}, "Achievements");
        BuildLines(b, bar, stats, {190, -40}, {1000, 840},
                   {kDesktopLineHeight, kDesktopLineScale, kDesktopLineColor, &kDesktopSheet});
        BuildMarkers(b, bar, achievements, {-570, -80}, {380, 760});
    } else {
        // Below the screen's title, above the tab bar.
        BuildLines(b, Node(*scene.FindIncludingInactive("statsScroll")), stats, {0, -100}, {440, 500},
                   {.height = kPhoneLineHeight, .headingScale = 0.7f});
        BuildMarkers(b, Node(*scene.FindIncludingInactive("achivementsSCroll")), achievements, {0, -100},
                     {400, 500});
    }

    // The control that opens and closes the panel; the phone reaches the statistics through its
    // misc tab instead, so there it stays hidden.
    Node open = b.Child(canvas, "OpenStatsAndAch");
    open.Position(options.desktop ? Vector2{-590, 365} : Vector2{-460, 860})
        .Size({70, 70})
        .Active(options.desktop);
    open.Image("OpenStatsAndAch");
    b.BindClick(open.Button(), "Stats.OpenStatsAndAch");
    // The desktop's skill-tree screen covers the whole screen: the panel and its control lie
    // under it, as the rest of the main screen does.
    if (engine::Object* tree = scene.FindIncludingInactive("prestigeScreenAnim");
        tree && options.desktop && tree->parent() == &canvas) {
        const auto& siblings = canvas.children();
        const auto at = std::find(siblings.begin(), siblings.end(), tree) - siblings.begin();
        open.object().SetSiblingIndex(static_cast<int>(at));
        holder.object().SetSiblingIndex(static_cast<int>(at));
    }

    // Clearing all progress clears the flags; its button hides the shown markers as well.
    engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton");
    if (reset && reset->GetComponent<engine::Button>())
        b.BindClick(*reset->GetComponent<engine::Button>(), "Achievements.HideAllMarkers");
}
