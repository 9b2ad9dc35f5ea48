// engine/Component.h — a behaviour attached to a scene object: its lifecycle steps, its timed
// sequences and delayed calls, and the physics and pointer call-ins it may answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Object;
class Transform;
class Scene;
class Scheduler;
class CloneMap;

// Defined by the physics and input areas.
struct Collision2D;
class Collider2D;
struct PointerEvent;

class Component {
public:
    Component() = default;
    virtual ~Component();
    // A copy (for cloning) takes the enabled flag and the subclass's fields, nothing of the
    // original's attachment, lifecycle, sequences or delayed calls.
    Component(const Component& other) : enabledFlag(other.enabledFlag) {}
    Component& operator=(const Component&) = delete;

    Object& gameObject() const { return *owner; }
    // Whether the component sits on an object (one made on its own, as a test may, does not).
    bool hasObject() const { return owner != nullptr; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed sequences owned by this component. Starting runs the sequence at once up to its first
    // wait; a sequence that ends without waiting gives a handle that no longer runs. A component
    // on an inactive object cannot start one: the sequence is discarded with an error.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    // Also drops the pending waits of every sequence of this component.
    void StopAllSequences();
    bool IsRunning(SequenceHandle handle) const;

    // Delayed calls by name, on game time; deactivation never cancels them.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    // First after `first` seconds, then every `every` seconds (every frame when `every` <= 0).
    void InvokeRepeating(std::string name, float first, float every, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const { return !invokes.empty(); }

    // A copy of this component for a clone of its object. The default copies the most derived
    // class when AddComponent found it copyable, else returns null (the clone goes without).
    virtual std::unique_ptr<Component> Clone() const;
    // After a hierarchy is cloned: point references into the template's hierarchy at the
    // clone's counterparts (map.Map(ptr) gives the counterpart, or ptr itself when outside).
    virtual void RemapClonedReferences(const CloneMap& map) { (void)map; }

    // Physics call-ins (the other body's collider, the contact).
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    // Pointer call-ins of UI rectangles.
    virtual void OnPointerEnter(const PointerEvent& e) { (void)e; }
    virtual void OnPointerExit(const PointerEvent& e) { (void)e; }
    virtual void OnPointerDown(const PointerEvent& e) { (void)e; }
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }
    virtual void OnPointerClick(const PointerEvent& e) { (void)e; }
    // Pointer call-ins of world objects with a 2D collider.
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}

protected:
    // Lifecycle steps, run by the scene.
    // Created: once, the first time the object is active in the hierarchy (clones too).
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object (every reuse from a pool).
    virtual void OnEnable() {}
    // Once, in the first frame in which it is active and enabled, before its first per-frame step.
    virtual void Start() {}
    // The per-frame step, while active and enabled. A component without one is left out of the
    // frame's steps after the first (an override never calls this one).
    virtual void Update() { noUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnApplicationQuit() {}
    // The immediate-mode drawing call-in of the frame's drawing pass; left out as Update is.
    virtual void OnGUI() { noGui = true; }

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;

    struct InvokeRecord {
        std::string name;
        uint64_t timer;
    };
    // One turn of a delayed call, due at the game time `due`; `every` < 0 for a single call.
    void ScheduleInvoke(std::string name, double due, double every,
                        std::shared_ptr<std::function<void()>> fn);
    void ForgetInvoke(uint64_t timer);

    Object* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enabledNotified = false;          // OnEnable ran without its OnDisable yet
    bool noUpdate = false;                 // the default Update ran: there is no per-frame step
    bool noGui = false;                    // the default OnGUI ran: there is no drawing call-in
    uint32_t executionIndex = UINT32_MAX;  // place in the scene's execution order, once sorted
    uint64_t serial = 0;                   // creation order across the scene
    std::unique_ptr<Component> (*cloner)(const Component&) = nullptr;
    std::vector<uint64_t> sequenceIds;
    std::vector<InvokeRecord> invokes;
};

}  // namespace engine
