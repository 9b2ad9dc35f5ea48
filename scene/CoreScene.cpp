// scene/CoreScene.cpp — the scene objects of the chest, its health bar, the damage upgrades and the gold display.
#include "scene/SubsystemScenes.h"

void BuildCoreScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
