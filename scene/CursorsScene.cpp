// scene/CursorsScene.cpp — the scene objects of the cursor panel and its tooltips.
#include "scene/SubsystemScenes.h"

void BuildCursorsScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
