// engine/Scene.cpp — the scene's objects, the lifecycle of their components and the frame.
//   [Scenes] the current scene of the process
//   [Objects] creating, cloning, destroying and finding objects
//   [Lifecycle] created, enabled, disabled and start steps
//   [Frame] start-up and the seven steps of one frame
#include "engine/Scene.h"

#include "engine/Storage.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace engine {

// [Scenes]

namespace {

std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> live;
    return live;
}

}  // namespace

Scene::Scene() {
    LiveScenes().push_back(this);
    Restamp();
}

void Scene::Restamp() {
    static uint64_t last = 0;
    stamp = ++last;
}

Scene::~Scene() {
    // Sequences refer to their components: they go first, then the objects.
    timers.Clear();
    components.clear();
    executionSorted.clear();
    pendingStart.clear();
    rootObjs.clear();
    templates.clear();
    objects.clear();
    timers.Clear();
    std::erase(LiveScenes(), this);
}

Scene& Scene::Current() {
    auto& live = LiveScenes();
    if (live.empty()) {
        static std::unique_ptr<Scene> fallback;
        fallback = std::make_unique<Scene>();
    }
    return *live.back();
}

// [Objects]

Object& Scene::NewObject(std::string name) {
    Restamp();
    objects.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name))));
    Named(*objects.back());
    return *objects.back();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    if (parent && (&parent->scene() != this || parent->destroyed)) {
        LogError("\"" + name + "\" cannot be made under an object that is gone or of another scene");
        parent = nullptr;
    }
    Object& o = NewObject(std::move(name));
    o.parentObj = parent;
    (parent ? parent->childObjs : rootObjs).push_back(&o);
    RefreshActivation(o);
    return o;
}

Object& Scene::CreateTemplate(std::string name) {
    Object& o = NewObject(std::move(name));
    o.templateRoot = true;
    templates.push_back(&o);
    return o;
}

Object& Scene::CopyTree(const Object& from, CloneMap& map, std::vector<Component*>& copies) {
    Object& to = NewObject(from.objName);
    map.objects[&from] = &to;
    to.objTag = from.objTag;
    to.objLayer = from.objLayer;
    to.selfActive = from.selfActive;
    to.objTransform.localPos = from.objTransform.localPos;
    to.objTransform.localScl = from.objTransform.localScl;
    to.objTransform.localRot = from.objTransform.localRot;
    to.objRect.aMin = from.objRect.aMin;
    to.objRect.aMax = from.objRect.aMax;
    to.objRect.piv = from.objRect.piv;
    to.objRect.sizeD = from.objRect.sizeD;
    for (const auto& c : from.comps) {
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy) {
            LogError("A component of \"" + from.Path() + "\" cannot be copied; the clone goes without it");
            continue;
        }
        copy->owner = &to;
        copy->cloner = c->cloner;
        map.components[c.get()] = copy.get();
        copies.push_back(copy.get());
        to.comps.push_back(std::move(copy));
    }
    for (const Object* child : from.childObjs) {
        Object& childCopy = CopyTree(*child, map, copies);
        childCopy.parentObj = &to;
        to.childObjs.push_back(&childCopy);
    }
    return to;
}

Object& Scene::Instantiate(const Object& templ, Object* parent) {
    if (parent && (&parent->scene() != this || parent->destroyed)) {
        LogError("A clone of \"" + templ.objName +
                 "\" cannot go under an object that is gone or of another scene");
        parent = nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    Object& clone = CopyTree(templ, map, copies);
    clone.SetName(templ.objName + "(Clone)");
    if (!parent && templ.parentObj) {
        // Out of the template's parent: its place and turn on screen, its own scale.
        clone.objTransform.localPos = templ.objTransform.position();
        clone.objTransform.localRot = templ.objTransform.rotation();
    }
    for (Component* c : copies) c->RemapClonedReferences(map);
    for (Component* c : copies) {
        c->serial = nextSerial++;
        components.push_back(c);
    }
    orderDirty = true;
    clone.parentObj = parent;
    (parent ? parent->childObjs : rootObjs).push_back(&clone);
    RefreshActivation(clone);
    return clone;
}

void Scene::Destroy(Object& object) {
    if (object.destroyed || &object.scene() != this) return;
    Restamp();
    std::vector<Object*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* child : subtree[i]->childObjs) subtree.push_back(child);
    // Gone from the scene at once: inactive, disabled, its waiting work dropped.
    for (Object* o : subtree) o->destroyed = true;
    RefreshActivation(object);
    for (Object* o : subtree)
        for (const auto& c : o->comps) {
            timers.StopAllOf(*c);
            c->CancelInvoke();
        }
    DetachFromParent(object);
    object.parentObj = nullptr;
    std::erase_if(components, [](Component* c) { return c->owner->destroyed; });
    std::erase_if(pendingStart, [](Component* c) { return c->owner->destroyed; });
    orderDirty = true;
    anyDestroyed = true;
}

void Scene::DetachFromParent(Object& object) {
    Restamp();
    auto& list =
        object.parentObj ? object.parentObj->childObjs : (object.templateRoot ? templates : rootObjs);
    std::erase(list, &object);
}

void Scene::FreeDestroyed() {
    if (!anyDestroyed) return;
    anyDestroyed = false;
    std::vector<std::string_view> names;
    for (const auto& o : objects)
        if (o->destroyed) names.push_back(o->objName);
    for (std::string_view name : names) {
        auto it = byName.find(name);
        if (it == byName.end()) continue;  // a name met twice, its list already gone
        std::erase_if(it->second, [](const Object* o) { return o->destroyed; });
        if (it->second.empty()) byName.erase(it);
    }
    std::erase_if(objects, [](const std::unique_ptr<Object>& o) { return o->destroyed; });
}

std::vector<Object*> Scene::AllObjects(bool includeInactive) const {
    std::vector<Object*> all;
    ForEachObject(includeInactive, [&](Object& o) {
        all.push_back(&o);
        return true;
    });
    return all;
}

void Scene::Named(Object& o) {
    byName[o.objName].push_back(&o);
}

void Scene::Renamed(Object& o, const std::string& before) {
    if (auto it = byName.find(before); it != byName.end()) {
        std::erase(it->second, &o);
        if (it->second.empty()) byName.erase(it);
    }
    Named(o);
}

bool Scene::Walked(const Object& o, bool includeInactive) {
    const Object* at = &o;
    for (; at->parentObj; at = at->parentObj)
        if (at->destroyed || (!includeInactive && !at->hierarchyActive)) return false;
    // A root: a template's is not in the tree, nor is a destroyed one's.
    return !at->destroyed && !at->templateRoot && (includeInactive || at->hierarchyActive);
}

Object* Scene::FindIn(std::string_view nameOrPath, bool includeInactive) const {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    const auto named = byName.find(first);
    if (named == byName.end()) return nullptr;
    // Most names stand once in the tree: that one is the answer. Of several, the first in scene
    // order is, which only the walk knows.
    Object* only = nullptr;
    int walked = 0;
    for (Object* o : named->second)
        if (Walked(*o, includeInactive) && (!fromRoot || !o->parentObj)) {
            only = o;
            if (++walked > 1) break;
        }
    if (walked == 0) return nullptr;
    if (walked == 1) {
        Object* target = rest.empty() ? only : only->FindDescendant(rest);
        return target && (includeInactive || target->hierarchyActive) ? target : nullptr;
    }
    Object* found = nullptr;
    ForEachObject(includeInactive, [&](Object& o) {
        if (o.objName != first || (fromRoot && o.parentObj)) return true;
        Object* target = rest.empty() ? &o : o.FindDescendant(rest);
        if (target && (includeInactive || target->hierarchyActive)) found = target;
        return found == nullptr;
    });
    return found;
}

Object* Scene::Find(std::string_view nameOrPath) const {
    return FindIn(nameOrPath, false);
}
Object* Scene::FindIncludingInactive(std::string_view nameOrPath) const {
    return FindIn(nameOrPath, true);
}

Object* Scene::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    ForEachObject(false, [&](Object& o) {
        if (o.objTag == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    ForEachObject(false, [&](Object& o) {
        if (o.objTag == tag) found.push_back(&o);
        return true;
    });
    return found;
}

// [Lifecycle]

int Scene::OrderList::Rank(const Component& c) const {
    auto it = rank.find(std::type_index(typeid(c)));
    return it == rank.end() ? INT_MAX : it->second;
}

namespace {

std::unordered_map<std::type_index, int> Ranks(const std::vector<std::type_index>& order) {
    std::unordered_map<std::type_index, int> ranks;
    for (size_t i = 0; i < order.size(); ++i) ranks.emplace(order[i], static_cast<int>(i));
    return ranks;
}

}  // namespace

void Scene::SetCreatedOrder(std::vector<std::type_index> order) {
    createdOrder.rank = Ranks(order);
}
void Scene::SetStartOrder(std::vector<std::type_index> order) {
    startOrder.rank = Ranks(order);
}
void Scene::SetExecutionOrder(std::vector<std::type_index> order) {
    executionOrder.rank = Ranks(order);
    orderDirty = true;
}

void Scene::Sort(std::vector<Component*>& list, const OrderList& order) {
    std::vector<std::pair<int, Component*>> keyed;
    keyed.reserve(list.size());
    for (Component* c : list) keyed.emplace_back(order.Rank(*c), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->serial < b.second->serial;
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

void Scene::Register(Component& c) {
    c.serial = nextSerial++;
    components.push_back(&c);
    orderDirty = true;
    if (running && c.owner->hierarchyActive) {
        Awaken(c);
        Enable(c);
    }
}

void Scene::Awaken(Component& c) {
    if (c.awoken || !running) return;
    c.awoken = true;
    c.Awake();
}

void Scene::Enable(Component& c) {
    if (!running || !c.owner->hierarchyActive) return;
    Awaken(c);
    if (c.enabledNotified || !c.enabledFlag || !c.owner->hierarchyActive) return;
    c.enabledNotified = true;
    Mark(c);
    if (!c.started) pendingStart.push_back(&c);
    c.OnEnable();
}

void Scene::Disable(Component& c) {
    if (!c.enabledNotified) return;
    c.enabledNotified = false;
    Mark(c);
    c.OnDisable();
}

namespace {

void SetBit(std::vector<uint64_t>& bits, size_t i, bool on) {
    const uint64_t mask = uint64_t{1} << (i % 64);
    if (on)
        bits[i / 64] |= mask;
    else
        bits[i / 64] &= ~mask;
}

// The first place from `from` on whose bit is set, as the bits stand now (a call made at one
// place may set or clear bits further on), or past the end.
size_t NextBit(const std::vector<uint64_t>& bits, size_t from) {
    for (size_t word = from / 64; word < bits.size(); ++word) {
        const uint64_t ahead = word == from / 64 ? bits[word] >> (from % 64) << (from % 64) : bits[word];
        if (ahead) return word * 64 + static_cast<size_t>(std::countr_zero(ahead));
    }
    return SIZE_MAX;
}

}  // namespace

// Whether the frame calls the component's step and call-in, as its flags say now.
void Scene::Mark(const Component& c) {
    const uint32_t i = c.executionIndex;
    if (i >= executionSorted.size() || executionSorted[i] != &c) return;  // sorted in later
    const bool live = c.enabledNotified && !c.owner->destroyed;
    SetBit(steps, i, live && !c.noUpdate);
    SetBit(draws, i, live && !c.noGui);
}

void Scene::SortExecution() {
    executionSorted = components;
    Sort(executionSorted, executionOrder);
    steps.assign((executionSorted.size() + 63) / 64, 0);
    draws.assign((executionSorted.size() + 63) / 64, 0);
    for (size_t i = 0; i < executionSorted.size(); ++i) {
        executionSorted[i]->executionIndex = static_cast<uint32_t>(i);
        Mark(*executionSorted[i]);
    }
    orderDirty = false;
}

void Scene::RefreshActivation(Object& root) {
    // Bring the cached flags of the subtree up to date, noting who changed, parents first.
    std::vector<Object*> changed;
    struct Step {
        Object* object;
        bool parentActive;
    };
    const bool rootParentActive = root.parentObj ? root.parentObj->hierarchyActive : !root.templateRoot;
    std::vector<Step> stack{{&root, rootParentActive}};
    while (!stack.empty()) {
        Step s = stack.back();
        stack.pop_back();
        const bool active = s.parentActive && s.object->selfActive && !s.object->destroyed;
        if (active != s.object->hierarchyActive) {
            s.object->hierarchyActive = active;
            changed.push_back(s.object);
        }
        for (auto it = s.object->childObjs.rbegin(); it != s.object->childObjs.rend(); ++it)
            stack.push_back({*it, active});
    }
    // Deactivated: their sequences stop, then their disabled steps run.
    for (Object* o : changed)
        if (!o->hierarchyActive)
            for (const auto& c : o->comps) timers.StopAllOf(*c);
    if (!running) return;
    for (Object* o : changed) {
        for (size_t i = 0; i < o->comps.size(); ++i) {
            Component& c = *o->comps[i];
            if (o->hierarchyActive)
                Enable(c);  // runs the created step first when due
            else
                Disable(c);
        }
    }
}

void Scene::RunPendingStarts() {
    // Starts that come due while starting (an object activated by a start step) run in this pass.
    for (int round = 0; round < 1000 && !pendingStart.empty(); ++round) {
        std::vector<Component*> due = std::move(pendingStart);
        pendingStart.clear();
        Sort(due, startOrder);
        for (Component* c : due) {
            if (c->started || !c->enabledNotified || c->owner->destroyed) continue;
            c->started = true;
            c->Start();
        }
    }
}

// [Frame]

void Scene::AddSystem(FrameSystem& system) {
    if (std::find(systems.begin(), systems.end(), &system) == systems.end()) systems.push_back(&system);
}

void Scene::RemoveSystem(FrameSystem& system) {
    std::erase(systems, &system);
}

void Scene::RunStartUp() {
    if (running) return;
    running = true;
    // Start-up draws come from the seeded generator, whatever a test has scripted.
    const bool wasSuspended = Random::ScriptSuspended();
    Random::SuspendScript(true);
    std::vector<Component*> created;
    for (Component* c : components)
        if (c->owner->hierarchyActive) created.push_back(c);
    Sort(created, createdOrder);
    for (Component* c : created) {
        if (c->owner->destroyed || !c->owner->hierarchyActive) continue;
        Awaken(*c);
        Enable(*c);
    }
    RunPendingStarts();
    Random::SuspendScript(wasSuspended);
}

void Scene::RunFrame(float frameTime) {
    if (!running) RunStartUp();
    // Failures of background writes finished since the last frame reach the log.
    Storage::ReportFinishedWrites();
    // 1. Clocks and the input state.
    Time::Advance(frameTime);
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->SampleInput();

    // 2. Start steps.
    RunPendingStarts();

    // 3. Per-frame steps in the written order; a component started by now takes part. The
    // order list is not sorted again before step 7, so it stands still under the loop.
    if (orderDirty) SortExecution();
    for (size_t i = NextBit(steps, 0); i < executionSorted.size(); i = NextBit(steps, i + 1)) {
        Component* c = executionSorted[i];
        if (c->started && c->enabledNotified && !c->owner->destroyed) {
            c->Update();
            if (c->noUpdate) SetBit(steps, i, false);
        }
    }

    // 4. Fixed physics steps with their callbacks, the frame time being the step meanwhile.
    const float frameDelta = Time::deltaTime;
    while (Time::TakeFixedStep()) {
        Time::deltaTime = Time::fixedDeltaTime;
        for (size_t i = 0; i < systems.size(); ++i) systems[i]->FixedStep(Time::fixedDeltaTime);
    }
    Time::deltaTime = frameDelta;

    // 5. The timer queue.
    timers.RunDue();

    // 6. Input events.
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->InputEvents();

    // 7. Drawing: the components' call-ins, then the systems.
    if (orderDirty) SortExecution();
    for (size_t i = NextBit(draws, 0); i < executionSorted.size(); i = NextBit(draws, i + 1)) {
        Component* c = executionSorted[i];
        if (c->enabledNotified && !c->owner->destroyed) {
            c->OnGUI();
            if (c->noGui) SetBit(draws, i, false);
        }
    }
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Draw();

    FreeDestroyed();
}

void Scene::Quit() {
    if (quitting) return;
    quitting = true;
    const std::vector<Component*> all = components;
    for (Component* c : all)
        if (!c->owner->destroyed && c->owner->hierarchyActive) c->OnApplicationQuit();
    // What quitting saved is on disk before the program goes on to end.
    Storage::WaitForWrites();
}

}  // namespace engine
