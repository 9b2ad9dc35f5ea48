// scene/PersistenceScene.cpp — the scene objects of the save manager, the welcome screen and the offline
// earnings pop-up.
#include "engine/Scene.h"
#include "persistence/DataPersistenceManager.h"
#include "scene/SubsystemScenes.h"

void BuildPersistenceScene(engine::Scene& scene, const GameSceneOptions& /*options*/) {
    // The save manager, with the save file's name in the player's data folder.
    scene.CreateObject("DataPersistenceManager").AddComponent<DataPersistenceManager>("brindlemoor.json");
}
