// engine/Scheduler.h — the frame loop's one timer queue. Timed sequences whose wait is over,
// delayed and repeating calls and millisecond pauses all wait here and run in one pass per frame,
// in due-time order, ties in the order they were scheduled, whatever their kind. Work scheduled
// or re-armed during the pass waits for the next frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Component;

class Scheduler {
public:
    using TimerId = uint64_t;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Queues `action` to run in the first timer pass at or after now + delay on `clock`.
    // `ownedFrame` is a paused Task that is discarded if the queue is cleared first.
    TimerId Schedule(const ResumeRequest& when, std::function<void()> action,
                     std::coroutine_handle<> ownedFrame = {});
    // Queues `action` for the first timer pass at or after the game time `due` (a repeating call's
    // next turn keeps its cadence from its previous due time).
    TimerId ScheduleAt(double due, std::function<void()> action);
    // True when it was still waiting.
    bool Cancel(TimerId id);
    bool IsPending(TimerId id) const;
    size_t PendingCount() const { return timers.size() + pendingResumes; }

    // The timer pass of one frame.
    void RunDue();

    // Sequences: started at once up to their first wait.
    SequenceHandle Start(Component& owner, Sequence sequence);
    // A stop from inside the sequence's own running step (or from anything it calls) lets the
    // step finish; the sequence is never resumed.
    void Stop(SequenceHandle handle);
    void StopAllOf(Component& owner);
    bool IsRunning(SequenceHandle handle) const;
    size_t RunningSequenceCount() const { return sequences.size(); }

    // Discards every waiting timer, sequence and paused Task (the scene is going away).
    void Clear();

    // Called by the promises of Sequence and Task.
    void ScheduleSequenceResume(uint64_t sequenceId, const ResumeRequest& when);

private:
    struct Timer {
        std::function<void()> action;
        std::coroutine_handle<> ownedFrame;
    };
    // A place in the queue: a timer of `timers`, or the resume of a sequence (which is its
    // record's `timer` while it waits, and stale once the record has moved on).
    struct Due {
        double due;
        TimerId id;
        int64_t notBeforeFrame;
        uint64_t sequence;  // 0: a timer
        // Earliest due first, then the earlier scheduled.
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : id > o.id; }
    };
    struct Ready {
        double lateness;
        TimerId id;
        uint64_t sequence;
    };
    struct SequenceRecord {
        Component* owner = nullptr;
        std::coroutine_handle<Sequence::promise_type> frame;
        bool running = false;
        bool stopped = false;
        TimerId timer = 0;
    };

    TimerId Push(TimerClock clock, double due, int64_t notBeforeFrame, Timer timer);
    void Queue(TimerClock clock, const Due& d, bool nextFrame);
    bool Waiting(const Due& d) const;
    void DropResume(SequenceRecord& record);
    void Resume(uint64_t sequenceId, SequenceRecord& record);
    void Finish(uint64_t sequenceId);
    static double Now(TimerClock clock);

    std::unordered_map<TimerId, Timer> timers;
    // Longer waits by due time; waits for the next frame (every flight's step each frame) in a
    // plain list, as nearly all of them are due in the very next pass.
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queues[2];
    std::vector<Due> nextFrame[2];
    std::vector<Due> nextFrameKept;
    std::vector<Due> laterFrame;
    std::vector<Ready> ready;
    TimerId nextTimerId = 1;
    size_t pendingResumes = 0;

    std::unordered_map<uint64_t, SequenceRecord> sequences;
    uint64_t nextSequenceId = 1;
};

}  // namespace engine
