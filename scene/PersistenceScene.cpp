// scene/PersistenceScene.cpp — the scene objects of the save manager, the welcome screen and the offline earnings pop-up.
#include "scene/SubsystemScenes.h"

void BuildPersistenceScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
