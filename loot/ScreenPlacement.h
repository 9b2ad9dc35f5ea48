// loot/ScreenPlacement.h — the loot flies in world units under the camera, while the screen's bars
// are laid out in screen pixels. Each bar the loot flies to therefore has a stand-in in the world:
// a root object of the bar's name, with the bar's collider, kept every frame where the camera
// shows the bar on the screen. The floor and walls that keep lying loot on the screen are placed
// the same way, at the screen's edges.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

class ScreenPlacement : public engine::Component {
public:
    // The picture on the screen to cover; when null, the rectangle of screen fractions below.
    engine::Object* screenObject = nullptr;
    engine::Vector2 viewportMin{0, 0};
    engine::Vector2 viewportMax{1, 1};
    // How far behind the world's other colliders it stands, for the pointer: the nearest is hit.
    float depth = 0;

    // Moves the object and sizes its box collider to cover the picture or the rectangle.
    void Place();

protected:
    void Awake() override { Place(); }
    void Update() override { Place(); }
};

// The world stand-in of a bar: the root object of that name, else any object of that name.
engine::Object* FindLootBar(engine::Scene& scene, const std::string& name);
