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
    const TimerId id = nextTimerId++;
    timers.emplace(id, Timer{std::move(action), ownedFrame});
    Queue(when.clock, Due{Now(when.clock) + delay, id, notBefore, 0}, when.nextFrame && delay == 0);
    return id;
}

Scheduler::TimerId Scheduler::ScheduleAt(double due, std::function<void()> action) {
    return Push(TimerClock::Game, due, 0, Timer{std::move(action), {}});
}

Scheduler::TimerId Scheduler::Push(TimerClock clock, double due, int64_t notBeforeFrame, Timer timer) {
    const TimerId id = nextTimerId++;
    timers.emplace(id, std::move(timer));
    Queue(clock, Due{due, id, notBeforeFrame, 0}, false);
    return id;
}

void Scheduler::Queue(TimerClock clock, const Due& d, bool toNextFrame) {
    if (toNextFrame)
        nextFrame[static_cast<int>(clock)].push_back(d);
    else
        queues[static_cast<int>(clock)].push(d);
}

bool Scheduler::Waiting(const Due& d) const {
    if (!d.sequence) return timers.contains(d.id);
    auto it = sequences.find(d.sequence);
    return it != sequences.end() && it->second.timer == d.id;
}

bool Scheduler::IsPending(TimerId id) const {
    if (timers.contains(id)) return true;
    return std::any_of(sequences.begin(), sequences.end(),
                       [id](const auto& entry) { return entry.second.timer == id; });
}

bool Scheduler::Cancel(TimerId id) {
    return timers.erase(id) > 0;
}

void Scheduler::RunDue() {
    // Take what is due now; anything scheduled from here on waits for the next pass. (The list is
    // the queue's own between passes; a pass started from inside this one gets a list of its own.)
    std::vector<Ready> batch;
    batch.swap(ready);
    batch.clear();
    for (int clock = 0; clock < 2; ++clock) {
        auto& queue = queues[clock];
        const double now = Now(static_cast<TimerClock>(clock));
        laterFrame.clear();
        while (!queue.empty() && queue.top().due <= now) {
            Due d = queue.top();
            queue.pop();
            if (!Waiting(d)) continue;  // cancelled, or its sequence stopped
            if (d.notBeforeFrame > Time::frameCount) {
                laterFrame.push_back(d);
                continue;
            }
            batch.push_back({now - d.due, d.id, d.sequence});
        }
        for (const Due& d : laterFrame) queue.push(d);
        nextFrameKept.clear();
        for (const Due& d : nextFrame[clock]) {
            if (!Waiting(d)) continue;
            if (d.due <= now && d.notBeforeFrame <= Time::frameCount)
                batch.push_back({now - d.due, d.id, d.sequence});
            else
                nextFrameKept.push_back(d);
        }
        nextFrame[clock].swap(nextFrameKept);
    }
    // Due-time order across both clocks: the longest overdue first, ties in scheduling order.
    std::sort(batch.begin(), batch.end(), [](const Ready& a, const Ready& b) {
        return a.lateness != b.lateness ? a.lateness > b.lateness : a.id < b.id;
    });
    for (const Ready& r : batch) {
        if (r.sequence) {
            auto it = sequences.find(r.sequence);
            // Stopped by earlier work of this pass.
            if (it == sequences.end() || it->second.timer != r.id) continue;
            Resume(r.sequence, it->second);
            continue;
        }
        auto it = timers.find(r.id);
        if (it == timers.end()) continue;  // cancelled by earlier work of this pass
        std::function<void()> action = std::move(it->second.action);
        timers.erase(it);
        action();
    }
    batch.clear();
    ready.swap(batch);
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    auto frame = sequence.Release();
    if (!frame) return {};
    const uint64_t id = nextSequenceId++;
    frame.promise().scheduler = this;
    frame.promise().id = id;
    auto it = sequences.emplace(id, SequenceRecord{&owner, frame, false, false, 0}).first;
    owner.sequenceIds.push_back(id);
    Resume(id, it->second);
    return IsRunning(SequenceHandle{id}) ? SequenceHandle{id} : SequenceHandle{};
}

void Scheduler::DropResume(SequenceRecord& record) {
    if (!record.timer) return;
    record.timer = 0;
    --pendingResumes;
}

// `record` is the sequence's own: a node-based map keeps it in place while the step runs.
void Scheduler::Resume(uint64_t sequenceId, SequenceRecord& record) {
    DropResume(record);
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
    SequenceRecord& record = it->second;
    DropResume(record);
    const double delay = when.delaySeconds > 0 ? when.delaySeconds : 0;
    const int64_t notBefore = when.nextFrame ? int64_t{Time::frameCount} + 1 : 0;
    record.timer = nextTimerId++;
    ++pendingResumes;
    Queue(when.clock, Due{Now(when.clock) + delay, record.timer, notBefore, sequenceId},
          when.nextFrame && delay == 0);
}

void Scheduler::Finish(uint64_t sequenceId) {
    auto it = sequences.find(sequenceId);
    if (it == sequences.end()) return;
    DropResume(it->second);  // its place in the queue goes stale with the record
    SequenceRecord record = it->second;
    sequences.erase(it);
    if (record.owner) std::erase(record.owner->sequenceIds, sequenceId);
    // Ending the frame runs the destructors of the sequence's locals, which may stop others.
    record.frame.destroy();
}

void Scheduler::Stop(SequenceHandle handle) {
    auto it = sequences.find(handle.id);
    if (it == sequences.end()) return;
    it->second.stopped = true;
    DropResume(it->second);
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
    for (auto& list : nextFrame) list.clear();
    pendingResumes = 0;
    for (auto frame : paused) frame.destroy();
}

}  // namespace engine
