// scene/LocalizationScene.cpp — the scene objects of the language switch.
#include "scene/SubsystemScenes.h"

void BuildLocalizationScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
