// scene/GameScene.h — the game's one scene: the Canvas, the camera and every subsystem's objects.
#pragma once

namespace engine {
class Scene;
}

// Which layout to build: the phone layout by default, the desktop one for the desktop build.
struct GameSceneOptions {
    bool desktop = false;
};

// Declares every object of the game into an empty scene; each subsystem adds its own objects
// through its builder in scene/SubsystemScenes.h. Throws std::runtime_error naming the missing
// object when a scene reference cannot be resolved.
void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);
