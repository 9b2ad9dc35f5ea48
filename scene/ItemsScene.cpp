// scene/ItemsScene.cpp — the scene objects of the shop, the inventory and the buffs.
#include "scene/SubsystemScenes.h"

void BuildItemsScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
