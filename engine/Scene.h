// engine/Scene.h — the one scene of the game: its objects and templates, the lifecycle of their
// components, and the frame loop that runs them.
//
// One frame (RunFrame), in this order and nowhere else:
//   1. advance the clocks by the frame time; systems sample the input state
//   2. start steps of components active for the first time (start order)
//   3. per-frame steps of every active component (execution order)
//   4. the fixed physics steps that fall in this frame, each with its contact callbacks
//   5. the timer queue: sequences, delayed and repeating calls, millisecond pauses
//   6. input events (enter/exit, presses, clicks, keys)
//   7. the drawing pass: every component's OnGUI, then the systems draw
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

// An engine area that takes part in the frame (input, physics, the window). Each call happens at
// its fixed point of the frame; systems run in the order they were added.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Step 1, after the clocks advanced.
    virtual void SampleInput() {}
    // Step 4, once per fixed step of Time::fixedDeltaTime; the contact callbacks belong here.
    virtual void FixedStep(float stepSeconds) { (void)stepSeconds; }
    // Step 6.
    virtual void InputEvents() {}
    // Step 7, after the components' OnGUI.
    virtual void Draw() {}
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of this process: the most recently made one still alive (made on first use
    // when there is none).
    static Scene& Current();

    // A new object at the end of `parent`'s children (or of the roots), active, at the origin.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // A template to clone at run time: kept outside the scene, never run, never found.
    Object& CreateTemplate(std::string name);
    // A copy of `templ` and its descendants and components, named "<template name>(Clone)",
    // with the template's local position, turn, scale and active state, under `parent` (or at
    // the root). On a running scene the created and enabled steps of an active clone run before
    // this returns.
    Object& Instantiate(const Object& templ, Object* parent = nullptr);
    // Disables and removes the object and its descendants; the memory goes at the end of the frame.
    void Destroy(Object& object);

    // The first active object in scene order with this name, or at the end of this path of names:
    // "GoldBar/Text" is a Text under any GoldBar, "/Canvas/GoldBar" starts at a root.
    Object* Find(std::string_view nameOrPath) const;
    Object* FindIncludingInactive(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    const std::vector<Object*>& roots() const { return rootObjs; }
    // Moves on whenever the tree changes: an object made or destroyed, moved to another parent
    // or among its siblings, or given a component. Two scenes never share a stamp, so a cache
    // of something found by walking the tree is current while the stamp it was made at is.
    uint64_t structureStamp() const { return stamp; }
    // Every object of the scene (not templates) in scene order: each root, then its descendants
    // depth first.
    std::vector<Object*> AllObjects(bool includeInactive = true) const;

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> found;
        ForEachObject(includeInactive, [&](Object& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // The first in scene order, on an active object unless includeInactive.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](Object& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    // The written orders: component types listed run in list order; types not listed run after
    // them. Within one type, components run in the order they were created.
    void SetCreatedOrder(std::vector<std::type_index> order);
    void SetStartOrder(std::vector<std::type_index> order);
    void SetExecutionOrder(std::vector<std::type_index> order);

    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    // Start-up: the created and enabled steps of every active component (created order), then
    // the start steps (start order), at time 0, before frame 1.
    void RunStartUp();
    bool isRunning() const { return running; }
    // One frame of `frameTime` unscaled seconds.
    void RunFrame(float frameTime);
    // The quit hooks of every component on an active object, once; then quitRequested() is true.
    void Quit();
    bool quitRequested() const { return quitting; }

    Scheduler& scheduler() { return timers; }

private:
    friend class Object;
    friend class Component;
    friend class RectTransform;

    struct OrderList {
        std::unordered_map<std::type_index, int> rank;
        int Rank(const Component& c) const;
    };

    Object& NewObject(std::string name);
    Object& CopyTree(const Object& from, CloneMap& map, std::vector<Component*>& copies);
    void Register(Component& component);
    // Brings the cached hierarchy flags of `root`'s subtree up to date and runs the created,
    // enabled and disabled steps that the change calls for.
    void RefreshActivation(Object& root);
    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void RunPendingStarts();
    static void Sort(std::vector<Component*>& list, const OrderList& order);
    void SortExecution();
    void Mark(const Component& c);
    Object* FindIn(std::string_view nameOrPath, bool includeInactive) const;
    // Whether a walk of the scene's tree (of its active part only, unless includeInactive)
    // comes to this object.
    static bool Walked(const Object& o, bool includeInactive);
    void Named(Object& o);
    void Renamed(Object& o, const std::string& before);
    void DetachFromParent(Object& object);
    void FreeDestroyed();
    void Restamp();

    // Visits the scene's objects in scene order while `visit` returns true.
    template <class F>
    void ForEachObject(bool includeInactive, F&& visit) const {
        for (Object* root : rootObjs)
            if (!root->VisitSubtree(includeInactive,
                                    [&](const Object& o) { return visit(const_cast<Object&>(o)); }))
                return;
    }

    // Declared first: destroyed last, after every component it refers to is gone.
    Scheduler timers;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> rootObjs;
    std::vector<Object*> templates;
    std::vector<Component*> components;  // every live component, in creation order
    std::vector<Component*> executionSorted;
    // Beside executionSorted, one bit per place: which components take part in the per-frame
    // steps and in the drawing call-ins now (enabled on an active object, and having the call),
    // kept up to date as components are enabled and disabled, so a frame skips the pooled ones
    // 64 at a time without looking at them.
    std::vector<uint64_t> steps, draws;
    bool orderDirty = true;
    std::vector<Component*> pendingStart;  // enabled, not yet started
    std::vector<FrameSystem*> systems;
    OrderList createdOrder;
    OrderList startOrder;
    OrderList executionOrder;
    uint64_t nextSerial = 1;
    bool running = false;
    bool quitting = false;
    bool anyDestroyed = false;
    uint64_t stamp = 0;
    // Every object by its name, templates and objects destroyed this frame included: a find
    // looks at the few of one name instead of walking the whole tree.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> byName;
};

}  // namespace engine
