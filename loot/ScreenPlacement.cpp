// loot/ScreenPlacement.cpp — world stand-ins of the screen's bars and edges.
#include "loot/ScreenPlacement.h"
#include "loot/PoolLookups.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

void ScreenPlacement::Place() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 low, high;
    if (screenObject) {
        // A picture under the Canvas has its corners in screen pixels.
        const auto corners = screenObject->rect().WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so these two points are enough to span the
        // picture.
        low = camera->ScreenToWorldPoint({corners[0].x, corners[0].y, 0});
        high = camera->ScreenToWorldPoint({corners[2].x, corners[2].y, 0});
    } else {
        low = camera->ViewportToWorldPoint({viewportMin.x, viewportMin.y, 0});
        high = camera->ViewportToWorldPoint({viewportMax.x, viewportMax.y, 0});
    }
    const engine::Vector3 centre{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, depth};
    const engine::Vector2 size{std::abs(high.x - low.x), std::abs(high.y - low.y)};
    // Position and collider size are written only when they differ, which spares the physics a
    // change on frames where nothing moved.
    if (!(transform().position() == centre)) transform().SetPosition(centre);
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) {
        const engine::Vector3 s = transform().lossyScale();
        // The collider's size is local and gets scaled by the object: a width of 6 at scale 2
        // needs a local 3. A zero scale skips the division.
        const engine::Vector2 local{s.x != 0 ? size.x / std::abs(s.x) : size.x,
                                    s.y != 0 ? size.y / std::abs(s.y) : size.y};
        if (!(box->size() == local) && local.x > 0 && local.y > 0) box->SetSize(local);
    }
}

engine::Object* FindLootBar(engine::Scene& scene, const std::string& name) {
    if (engine::Object* root = FindForPooledCopy(scene, "/" + name)) return root;
    return FindForPooledCopy(scene, name);
}
