// loot/ObjectPooling.cpp — filling the pools at start-up, and taking from and giving back to them.
#include "loot/ObjectPooling.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"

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

void ObjectPooling::Prefill() {
    for (std::size_t i = 0; i < kPoolKindCount; ++i) {
        const PoolDefinition& pool = kPools[i];
        engine::Object* templ = templates[i];
        if (sizes[i] > 0 && templ == nullptr) {
            engine::LogError(std::string("No template for the pool ") + pool.queueName);
            continue;
        }
        for (int n = 0; n < sizes[i]; ++n) {
            engine::Object& copy = scene().Instantiate(*templ);
            queues[i].push_back(&copy);
            queued[i].insert(&copy);
            copy.SetActive(false);
            // The holder is looked up again for every copy, as the layout may move it.
            engine::Object* holder = pool.holderTag ? scene().FindWithTag(pool.holderTag) : mimiMimicParent;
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
