// engine/Component.cpp — a component's enabled flag, sequences and delayed calls.
#include "engine/Component.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

// Connects a component to the scene of its owning object, passing on enable changes, sequences and
// delayed calls. Without an owner, starting, stopping or scheduling does nothing, while
// transform() and scene() require one. Invoke and InvokeRepeating both go through ScheduleInvoke,
// which gives the scheduler a callback and keeps its timer id under the call's name for cancelling
// and queries. Those callbacks hold a bare pointer to the component, so destruction cancels every
// recorded timer and stops its sequences.
Component::~Component() {
    if (!owner) return;
    Scheduler& timers = owner->scene().scheduler();
    timers.StopAllOf(*this);
    for (const InvokeRecord& r : invokes) timers.Cancel(r.timer);
}

Transform& Component::transform() const {
    return owner->transform();
}
Scene& Component::scene() const {
    return owner->scene();
}

void Component::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    // Set before the scene is told, so code run by Enable or Disable already sees the new value.
    // Without an owner only the flag changes.
    enabledFlag = value;
    if (!owner) return;
    Scene& s = owner->scene();
    if (value)
        s.Enable(*this);
    else
        s.Disable(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!owner) return {};
    if (!owner->activeInHierarchy()) {
        LogError("Sequence not started: the object \"" + owner->Path() + "\" is inactive");
        return {};
    }
    return owner->scene().scheduler().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    if (!owner || !handle) return;
    // Only this component's own sequences.
    if (std::find(sequenceIds.begin(), sequenceIds.end(), handle.id) == sequenceIds.end()) return;
    owner->scene().scheduler().Stop(handle);
}

void Component::StopAllSequences() {
    if (owner) owner->scene().scheduler().StopAllOf(*this);
}

bool Component::IsRunning(SequenceHandle handle) const {
    if (!owner || !handle) return false;
    // A handle from another component reads as not running, even while its sequence runs.
    if (std::find(sequenceIds.begin(), sequenceIds.end(), handle.id) == sequenceIds.end()) return false;
    return owner->scene().scheduler().IsRunning(handle);
}

// A negative delay counts as 0. The -1 marks a single call, as 0 already means every frame.
void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    ScheduleInvoke(std::move(name), Time::timeAsDouble + (delay > 0 ? delay : 0), -1,
                   std::make_shared<std::function<void()>>(std::move(fn)));
}

void Component::InvokeRepeating(std::string name, float first, float every, std::function<void()> fn) {
    ScheduleInvoke(std::move(name), Time::timeAsDouble + (first > 0 ? first : 0), every > 0 ? every : 0,
                   std::make_shared<std::function<void()>>(std::move(fn)));
}

// A repeating call re-arms itself before it runs, so that the call may cancel itself; its next
// turn keeps the cadence of its due times (a turn that is already due waits for the next frame).
void Component::ScheduleInvoke(std::string name, double due, double every,
                               std::shared_ptr<std::function<void()>> fn) {
    if (!owner) return;
    Scheduler& timers = owner->scene().scheduler();
    // The callback needs its own timer id, which is known only once ScheduleAt returns, so both
    // share this cell.
    auto timer = std::make_shared<uint64_t>(0);
    *timer = timers.ScheduleAt(due, [this, name, due, every, fn, timer] {
        // The spent record goes first, so a single call sees IsInvoking(name) as false while it
        // runs and may schedule itself again.
        ForgetInvoke(*timer);
        // The next turn counts from the due time, not from now: due at 10 with a period of 2 but
        // run at 10.3, it comes at 12, not 12.3.
        if (every > 0)
            ScheduleInvoke(name, due + every, every, fn);
        else if (every == 0)
            ScheduleInvoke(name, Time::timeAsDouble, every, fn);
        // An empty function is skipped, though its timer still runs. The callable is shared by all
        // turns, so state it holds carries over.
        if (*fn) (*fn)();
    });
    invokes.push_back({std::move(name), *timer});
}

void Component::ForgetInvoke(uint64_t timer) {
    std::erase_if(invokes, [timer](const InvokeRecord& r) { return r.timer == timer; });
}

void Component::CancelInvoke(std::string_view name) {
    if (!owner) return;
    Scheduler& timers = owner->scene().scheduler();
    // Calls may share a name; every match is cancelled.
    std::erase_if(invokes, [&](const InvokeRecord& r) {
        if (r.name != name) return false;
        timers.Cancel(r.timer);
        return true;
    });
}

void Component::CancelInvoke() {
    if (!owner) return;
    // Timers are cancelled before the list is cleared, since it holds the only record of their ids
    // here.
    for (const InvokeRecord& r : invokes) owner->scene().scheduler().Cancel(r.timer);
    invokes.clear();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(invokes.begin(), invokes.end(), [&](const InvokeRecord& r) { return r.name == name; });
}

std::unique_ptr<Component> Component::Clone() const {
    // Null when no copy function was set, so callers must handle a component that cannot be
    // cloned.
    return cloner ? cloner(*this) : nullptr;
}

}  // namespace engine
