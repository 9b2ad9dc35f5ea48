// scene/PrestigeScene.cpp — the scene objects of the player level, the prestige screen and the skill tree.
#include "scene/SubsystemScenes.h"

void BuildPrestigeScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
