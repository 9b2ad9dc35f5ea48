// scene/ChestsScene.cpp — the scene objects of the chest selector, the purchase buttons and the bonus chests.
#include "chests/SelectChests.h"
#include "engine/Scene.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"

void BuildChestsScene(engine::Scene& scene, const GameSceneOptions& /*options*/) {
    scene::SceneBuilder b(scene);
    b.Root("SelectChests").Add<SelectChests>();
}
