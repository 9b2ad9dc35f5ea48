// scene/SubsystemScenes.h — each subsystem declares its own objects into the game scene, in its
// own file scene/<Subsystem>Scene.cpp. BuildGameScene calls them in this order, after the Canvas
// and the camera exist, so objects appear in the scene in subsystem order.
#pragma once

#include "scene/GameScene.h"

void BuildCoreScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildLootScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildChestsScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildPersistenceScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildShellScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildLocalizationScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildTreasuresScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildCursorsScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildItemsScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildTooltipsScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildPrestigeScene(engine::Scene& scene, const GameSceneOptions& options);
void BuildRecordsScene(engine::Scene& scene, const GameSceneOptions& options);
// The phone's tap tooltips, over the panels the subsystems built.
void BuildShellTapTooltips(engine::Scene& scene, const GameSceneOptions& options);
// What the pointer does over the built screens, and the pointer's looks.
void BuildShellHovers(engine::Scene& scene, const GameSceneOptions& options);
// The tooltips of the cursors, gems, rare treasures and achievements.
void BuildPhoneTooltipLists(engine::Scene& scene, const GameSceneOptions& options);
// Last: the fixed labels of every screen, linked to the objects the others declared.
void BuildLocalizationLabels(engine::Scene& scene, const GameSceneOptions& options);
