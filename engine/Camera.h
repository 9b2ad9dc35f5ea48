// engine/Camera.h — the camera that shows the play field: an orthographic view centred on its
// object, orthographicSize world units from the centre to the top edge, filling the screen.
// It turns the pointer's screen position into a world position and back.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera" (the first such), else the
    // first enabled camera, else null.
    static Camera* main();

    // Half the view's height in world units.
    float orthographicSize() const { return halfHeight; }
    void SetOrthographicSize(float size);
    // Width over height of the screen.
    float aspect() const;

    // Screen pixels ((0, 0) at the lower left) with z the depth in front of the camera, to the
    // world: the point at that depth from the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // A world point to screen pixels; z is its depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // A world point to the view's fractions: (0, 0) lower left, (1, 1) upper right; z as above.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float halfHeight = 5;
};

}  // namespace engine
