// scene/TreasuresScene.cpp — the scene objects of the gem inventory, the sell bar and the rare treasures.
#include "scene/SubsystemScenes.h"

void BuildTreasuresScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
