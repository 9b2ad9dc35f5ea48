// engine/FrameSystemHook.cpp — a hidden template object in each scene carries a marker whose
// end (when the scene destroys its objects) takes the joined systems out of that scene.
#include "engine/FrameSystemHook.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Scene.h"

namespace engine {

namespace {

struct Membership {
    FrameSystem* system;
    Scene* scene;
    unsigned long long id;
};

unsigned long long nextMembership = 1;

std::vector<Membership>& Memberships() {
    static std::vector<Membership> list;
    return list;
}

// Lives on a template object, which never runs and is never found; it goes with the scene.
class SceneEndMarker : public Component {
public:
    explicit SceneEndMarker(Scene& s) : owner(&s) {}
    SceneEndMarker(const SceneEndMarker&) = delete;
    ~SceneEndMarker() override {
        auto& list = Memberships();
        for (const Membership& m : list)
            if (m.scene == owner) owner->RemoveSystem(*m.system);
        std::erase_if(list, [&](const Membership& m) { return m.scene == owner; });
    }

private:
    Scene* owner;
};

}  // namespace

bool HasJoined(const FrameSystem& system, const Scene& scene) {
    const auto& list = Memberships();
    return std::any_of(list.begin(), list.end(),
                       [&](const Membership& m) { return m.system == &system && m.scene == &scene; });
}

unsigned long long MembershipId(const FrameSystem& system, const Scene& scene) {
    for (const Membership& m : Memberships())
        if (m.system == &system && m.scene == &scene) return m.id;
    return 0;
}

void JoinScene(FrameSystem& system, Scene& scene) {
    if (HasJoined(system, scene)) return;
    auto& list = Memberships();
    const bool sceneKnown =
        std::any_of(list.begin(), list.end(), [&](const Membership& m) { return m.scene == &scene; });
    if (!sceneKnown) scene.CreateTemplate("(engine systems)").AddComponent<SceneEndMarker>(scene);
    list.push_back({&system, &scene, nextMembership++});
    scene.AddSystem(system);
}

}  // namespace engine
