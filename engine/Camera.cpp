// engine/Camera.cpp — the orthographic view and its conversions between screen and world.
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/FrameSystemHook.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Screen.h"

namespace engine {

namespace {

// Keeps a process-wide list of enabled cameras, in the order they were enabled, and converts
// points between screen, viewport and world. OnEnable adds a camera and OnDisable or destruction
// removes it, so main() can search the list without checking enabled flags. Each conversion reads
// the screen size and the camera's position anew, so results follow a resize or a move at once.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> list;
    return list;
}

struct View {
    float width;
    float height;
    float unitsPerPixel;
};

View CurrentView(float halfHeight) {
    // At least one pixel each way, since both sizes serve as divisors.
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(std::max(Screen::height(), 1));
    // One scale serves both axes: half height 5 on 1080 rows gives 10 / 1080, about 0.00926 units
    // per pixel.
    return {w, h, 2.0f * halfHeight / h};
}

}  // namespace

Camera::Camera(const Camera& other) : Component(other), halfHeight(other.halfHeight) {}

Camera::~Camera() {
    // Does nothing after OnDisable; otherwise it keeps a dangling pointer out of main().
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnable() {
    auto& list = EnabledCameras();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // A scene that shows anything takes the player's input.
    JoinScene(Input::System(), scene());
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::main() {
    const auto& list = EnabledCameras();
    for (Camera* c : list)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return list.empty() ? nullptr : list.front();
}

void Camera::SetOrthographicSize(float size) {
    // Zero, negative and not-a-number sizes are ignored, because WorldToScreenPoint divides by the
    // scale made from this.
    if (size > 0) halfHeight = size;
}

float Camera::aspect() const {
    const View v = CurrentView(halfHeight);
    return v.width / v.height;
}

// On a 1920 x 1080 screen with half height 5 and the camera at the origin, pixel (1920, 1080) maps
// to about (8.89, 5).
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const View v = CurrentView(halfHeight);
    const Vector3 eye = transform().position();
    return {eye.x + (screen.x - v.width * 0.5f) * v.unitsPerPixel,
            eye.y + (screen.y - v.height * 0.5f) * v.unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const View v = CurrentView(halfHeight);
    const Vector3 eye = transform().position();
    return {(world.x - eye.x) / v.unitsPerPixel + v.width * 0.5f,
            (world.y - eye.y) / v.unitsPerPixel + v.height * 0.5f, world.z - eye.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const View v = CurrentView(halfHeight);
    const Vector3 s = WorldToScreenPoint(world);
    return {s.x / v.width, s.y / v.height, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const View v = CurrentView(halfHeight);
    return ScreenToWorldPoint({viewport.x * v.width, viewport.y * v.height, viewport.z});
}

}  // namespace engine
