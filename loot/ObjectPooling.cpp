// loot/ObjectPooling.cpp — filling the pools at start-up, and taking from and giving back to them.
#include "loot/ObjectPooling.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "loot/PoolLookups.h"

ObjectPooling::~ObjectPooling() {
    if (instance == this) instance = nullptr;
}

std::array<int, kPoolKindCount> ObjectPooling::DefaultSizes() {
    std::array<int, kPoolKindCount> defaults{};
    for (std::size_t i = 0; i < kPoolKindCount; ++i) defaults[i] = kPools[i].defaultSize;
    return defaults;
}

// The first pool owner made stays the one every caller reaches.
void ObjectPooling::Awake() {
    if (instance == nullptr) instance = this;
}

void ObjectPooling::Start() {
    Prefill();
}

namespace {

// Whether the template or something under it carries the tag.
bool Carries(const engine::Object& templ, std::string_view tag) {
    if (templ.tag() == tag) return true;
    for (const engine::Object* child : templ.children())
        if (Carries(*child, tag)) return true;
    return false;
}

}  // namespace

void ObjectPooling::Prefill() {
    // The copies look up what they need once for all of them.
    const PoolFillLookups lookups(scene(), {templates.begin(), templates.end()});
    for (std::size_t i = 0; i < kPoolKindCount; ++i) {
        const PoolDefinition& pool = kPools[i];
        engine::Object* templ = templates[i];
        if (sizes[i] > 0 && templ == nullptr) {
            engine::LogError(std::string("No template for the pool ") + pool.queueName);
            continue;
        }
        // The holder is looked up for each pool, as the layout may have moved it. Filling a pool
        // makes only copies of its template, which carry the template's tags.
        engine::Object* const tagged = pool.holderTag ? scene().FindWithTag(pool.holderTag) : nullptr;
        const bool copiesCarryTheTag = pool.holderTag && Carries(*templ, pool.holderTag);
        for (int n = 0; n < sizes[i]; ++n) {
            engine::Object& copy = scene().Instantiate(*templ);
            queues[i].push_back(&copy);
            queued[i].insert(&copy);
            copy.SetActive(false);
            engine::Object* holder = !pool.holderTag     ? mimiMimicParent
                                     : copiesCarryTheTag ? scene().FindWithTag(pool.holderTag)
                                                         : tagged;
            if (holder == nullptr) {
                engine::LogError(std::string("No holder for the pool ") + pool.queueName);
            } else {
                copy.SetParent(holder, true);
            }
            if (pool.randomScale) {
                const float s = engine::Random::Range(0.23f, 0.44f);
                copy.transform().SetLocalScale({s, s, s});
            } else {
                copy.transform().SetLocalScale(pool.scale);
            }
            if (pool.placed) copy.transform().SetPosition(pool.position);
        }
    }
}

engine::Object& ObjectPooling::Get(PoolKind kind) {
    const std::size_t i = Index(kind);
    if (queues[i].empty()) {
        if (templates[i] == nullptr) {
            // A scene without this template still hands out an object of the kind's name.
            engine::LogError(std::string("No template for the pool ") + kPools[i].queueName);
            return scene().CreateObject(std::string(kPools[i].templateName) + "(Clone)");
        }
        return scene().Instantiate(*templates[i]);
    }
    engine::Object* object = queues[i].front();
    queues[i].pop_front();
    queued[i].erase(object);
    object->SetActive(true);
    return *object;
}

void ObjectPooling::Return(PoolKind kind, engine::Object& object) {
    const std::size_t i = Index(kind);
    if (!queued[i].insert(&object).second) return;
    queues[i].push_back(&object);
    object.SetActive(false);
}

bool ObjectPooling::IsQueued(PoolKind kind, const engine::Object& object) const {
    return queued[Index(kind)].count(&object) != 0;
}
