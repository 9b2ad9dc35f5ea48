// loot/PoolLookups.h — the scene objects each pooled copy of the loot looks up when it is made
// ("Audio", the bar it flies to). While the pools are filled, the scene only gains copies of the
// pools' templates, so a name that none of those copies can carry is looked up once for them all.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
class Scene;
}  // namespace engine

// Held while the pools of `scene` are filled from `templates`.
class PoolFillLookups {
public:
    PoolFillLookups(engine::Scene& scene, std::vector<const engine::Object*> templates);
    ~PoolFillLookups();
    PoolFillLookups(const PoolFillLookups&) = delete;
    PoolFillLookups& operator=(const PoolFillLookups&) = delete;
};

// Scene::FindIncludingInactive(nameOrPath), answered once per name while the pools fill.
engine::Object* FindForPooledCopy(engine::Scene& scene, const std::string& nameOrPath);
