// scene/RecordsScene.cpp — the scene objects of the achievements and the statistics screen.
#include "scene/SubsystemScenes.h"

void BuildRecordsScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
