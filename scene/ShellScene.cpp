// scene/ShellScene.cpp — the scene objects of the phone layout, the tab bar, the panels, the settings screen and the sound table.
#include "scene/SubsystemScenes.h"

void BuildShellScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
