// scene/TooltipsScene.cpp — the scene objects of the item tooltip.
#include "scene/SubsystemScenes.h"

void BuildTooltipsScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
