// engine/Scheduler.cpp — the timer queue and the sequences it resumes.
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

Scheduler::~Scheduler() {
    Clear();
}

double Scheduler::Now(TimerClock clock) {
    return clock == TimerClock::Game ? Time::timeAsDouble : Time::unscaledTimeAsDouble;
}

Scheduler::TimerId Scheduler::Schedule(const ResumeRequest& when, std::function<void()> action,
                                       std::coroutine_handle<> ownedFrame) {
    const double delay = when.delaySeconds > 0 ? when.delaySeconds : 0;
    const int64_t notBefore = when.nextFrame ? int64_t{Time::frameCount} + 1 : 0;
    return Push(when.clock, Now(when.clock) + delay, notBefore, Timer{std::move(action), ownedFrame});
}

Scheduler::TimerId Scheduler::ScheduleAt(double due, std::function<void()> action) {
    return Push(TimerClock::Game, due, 0, Timer{std::move(action), {}});
}

Scheduler::TimerId Scheduler::Push(TimerClock clock, double due, int64_t notBeforeFrame, Timer timer) {
    const TimerId id = nextTimerId++;
    timers.emplace(id, std::move(timer));
    queues[static_cast<int>(clock)].push(Due{due, id, notBeforeFrame});
    return id;
}

bool Scheduler::Cancel(TimerId id) {
    return timers.erase(id) > 0;
}

void Scheduler::RunDue() {
    // Take what is due now; anything scheduled from here on waits for the next pass.
    struct Ready {
        double lateness;
        TimerId id;
    };
    std::vector<Ready> ready;
    for (int clock = 0; clock < 2; ++clock) {
        auto& queue = queues[clock];
        const double now = Now(static_cast<TimerClock>(clock));
        std::vector<Due> laterFrame;
        while (!queue.empty() && queue.top().due <= now) {
            Due d = queue.top();
            queue.pop();
            if (!timers.contains(d.id)) continue;  // cancelled
            if (d.notBeforeFrame > Time::frameCount) {
                laterFrame.push_back(d);
                continue;
            }
            ready.push_back({now - d.due, d.id});
        }
        for (const Due& d : laterFrame) queue.push(d);
    }
    // Due-time order across both clocks: the longest overdue first, ties in scheduling order.
    std::sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
        return a.lateness != b.lateness ? a.lateness > b.lateness : a.id < b.id;
    });
    for (const Ready& r : ready) {
        auto it = timers.find(r.id);
        if (it == timers.end()) continue;  // cancelled by earlier work of this pass
        std::function<void()> action = std::move(it->second.action);
        timers.erase(it);
        action();
    }
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    auto frame = sequence.Release();
    if (!frame) return {};
    const uint64_t id = nextSequenceId++;
    frame.promise().scheduler = this;
    frame.promise().id = id;
    sequences.emplace(id, SequenceRecord{&owner, frame, false, false, 0});
    owner.sequenceIds.push_back(id);
    Resume(id);
    return IsRunning(SequenceHandle{id}) ? SequenceHandle{id} : SequenceHandle{};
}

void Scheduler::Resume(uint64_t sequenceId) {
    auto it = sequences.find(sequenceId);
    if (it == sequences.end()) return;
    SequenceRecord& record = it->second;  // node-based map: stays put while the step runs
    record.timer = 0;
    record.running = true;
    try {
        record.frame.resume();
    } catch (...) {
        record.running = false;
        Finish(sequenceId);
        throw;
    }
    record.running = false;
    if (record.frame.done() || record.stopped) Finish(sequenceId);
}

void Scheduler::ScheduleSequenceResume(uint64_t sequenceId, const ResumeRequest& when) {
    auto it = sequences.find(sequenceId);
    if (it == sequences.end() || it->second.stopped) return;
    it->second.timer = Schedule(when, [this, sequenceId] { Resume(sequenceId); });
}

void Scheduler::Finish(uint64_t sequenceId) {
    auto it = sequences.find(sequenceId);
    if (it == sequences.end()) return;
    SequenceRecord record = it->second;
    sequences.erase(it);
    if (record.timer) Cancel(record.timer);
    if (record.owner) std::erase(record.owner->sequenceIds, sequenceId);
    // Ending the frame runs the destructors of the sequence's locals, which may stop others.
    record.frame.destroy();
}

void Scheduler::Stop(SequenceHandle handle) {
    auto it = sequences.find(handle.id);
    if (it == sequences.end()) return;
    it->second.stopped = true;
    if (it->second.timer) {
        Cancel(it->second.timer);
        it->second.timer = 0;
    }
    // A running step finishes first; Resume ends the sequence when the step returns.
    if (!it->second.running) Finish(handle.id);
}

void Scheduler::StopAllOf(Component& owner) {
    const std::vector<uint64_t> ids = owner.sequenceIds;
    for (uint64_t id : ids) Stop(SequenceHandle{id});
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    auto it = sequences.find(handle.id);
    return it != sequences.end() && !it->second.stopped;
}

void Scheduler::Clear() {
    while (!sequences.empty()) {
        auto it = sequences.begin();
        it->second.owner = nullptr;  // owners may be going away already
        it->second.running = false;
        Finish(it->first);
    }
    std::vector<std::coroutine_handle<>> paused;
    for (auto& [id, timer] : timers)
        if (timer.ownedFrame) paused.push_back(timer.ownedFrame);
    timers.clear();
    for (auto& queue : queues) queue = {};
    for (auto frame : paused) frame.destroy();
}

}  // namespace engine
