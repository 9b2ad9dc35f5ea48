// loot/PoolLookups.cpp — look-ups of pooled copies, answered once per name while the pools fill.
#include "loot/PoolLookups.h"

#include <string_view>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace {

struct Filling {
    engine::Scene* scene = nullptr;
    std::vector<const engine::Object*> templates;
    std::unordered_map<std::string, engine::Object*> found;
};

Filling& Current() {
    static Filling filling;
    return filling;
}

// Whether a copy of `templ` carries `name` somewhere (its own name gains "(Clone)").
bool Carries(const engine::Object& templ, std::string_view name, bool root) {
    if (root ? templ.name() + "(Clone)" == name : templ.name() == name) return true;
    for (const engine::Object* child : templ.children())
        if (Carries(*child, name, false)) return true;
    return false;
}

}  // namespace

PoolFillLookups::PoolFillLookups(engine::Scene& scene, std::vector<const engine::Object*> templates) {
    Filling& f = Current();
    f.scene = &scene;
    f.templates = std::move(templates);
    f.found.clear();
}

PoolFillLookups::~PoolFillLookups() {
    Filling& f = Current();
    f.scene = nullptr;
    f.templates.clear();
    f.found.clear();
}

engine::Object* FindForPooledCopy(engine::Scene& scene, const std::string& nameOrPath) {
    Filling& f = Current();
    if (f.scene != &scene) return scene.FindIncludingInactive(nameOrPath);
    if (auto it = f.found.find(nameOrPath); it != f.found.end()) return it->second;
    // The last name of the path is what a copy could carry and so come first.
    std::string_view last = nameOrPath;
    if (const auto slash = last.rfind('/'); slash != std::string_view::npos) last.remove_prefix(slash + 1);
    for (const engine::Object* templ : f.templates)
        if (templ && Carries(*templ, last, true)) return scene.FindIncludingInactive(nameOrPath);
    engine::Object* found = scene.FindIncludingInactive(nameOrPath);
    f.found.emplace(nameOrPath, found);
    return found;
}
