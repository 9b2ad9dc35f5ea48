// scene/ChestsScene.cpp — the scene objects of the chest selector, the purchase buttons and the bonus chests.
#include "scene/SubsystemScenes.h"

void BuildChestsScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {}
