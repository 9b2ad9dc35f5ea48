// scene/RecordsScene.cpp — the scene objects of the achievements and the statistics screen: the
// shared panel, the 46 statistics lines, the 122 achievement markers and the control that opens
// the panel.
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

// The lines stand in one column, a row of text each.
void BuildLines(SceneBuilder& b, Node parent, Stats& stats) {
    constexpr float kRowHeight = 24;
    for (size_t i = 0; i < kLineNames.size(); ++i) {
        Node line = parent.Child(kLineNames[i]);
        line.Position({0, 540 - kRowHeight * static_cast<float>(i)}).Size({440, kRowHeight});
        line.Label("", 20);
        b.Link(stats.lines[i], kLineNames[i]);
    }
}

// Each marker is a tick beside its achievement, shown once it is earned.
void BuildMarkers(SceneBuilder& b, Node parent, Achievements& achievements) {
    constexpr int kColumns = 4;
    for (int i = 0; i < Achievements::kMarkerCount; ++i) {
        const std::string name(Achievements::kMarkerNames[i]);
        Node marker = parent.Child(name);
        marker
            .Position({-165.0f + 110.0f * static_cast<float>(i % kColumns),
                       560.0f - 36.0f * static_cast<float>(i / kColumns)})
            .Size({28, 28})
            .Active(false);
        marker.Image("achievementMarker");
        b.Link(achievements.markers[static_cast<size_t>(i)], name);
    }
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
    bar.Size({1000, 1200}).Active(false);
    bar.Image("statsAndAchBar", engine::Color{0.16f, 0.18f, 0.26f, 1.0f});
    b.Link(stats.statsAndAchBar, "statsAndAchBar");
    b.Link(stats.settingBar, "settingsBar");

    // On the phone the lines and markers scroll inside the misc tab's own frame; on the desktop
    // they stand side by side in the panel.
    if (options.desktop) {
        Node lines = bar.Child("statsLines");
        lines.Position({-250, 0}).Size({480, 1150});
        BuildLines(b, lines, stats);
        Node markers = bar.Child("achievementMarkers");
        markers.Position({250, 0}).Size({480, 1150});
        BuildMarkers(b, markers, achievements);
    } else {
        BuildLines(b, Node(*scene.FindIncludingInactive("statsScroll")), stats);
        BuildMarkers(b, Node(*scene.FindIncludingInactive("achivementsSCroll")), achievements);
    }

    // The control that opens and closes the panel.
    Node open = b.Child(canvas, "OpenStatsAndAch");
    open.Position(options.desktop ? Vector2{-880, 480} : Vector2{-460, 860}).Size({90, 90});
    open.Image("OpenStatsAndAch");
    b.BindClick(open.Button(), "Stats.OpenStatsAndAch");

    // Clearing all progress clears the flags; its button hides the shown markers as well.
    engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton");
    if (reset && reset->GetComponent<engine::Button>())
        b.BindClick(*reset->GetComponent<engine::Button>(), "Achievements.HideAllMarkers");
}
