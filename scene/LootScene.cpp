// scene/LootScene.cpp — the scene objects of the loot spawner, the object pools and their templates.
#include "scene/SubsystemScenes.h"

void BuildLootScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
