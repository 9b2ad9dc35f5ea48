// engine/Sequence.h — waiting work written as coroutines: timed sequences owned by a component
// (countdowns, opening animations, delayed returns to a pool) and fire-and-forget millisecond
// pauses. Both are resumed by the frame loop's one timer queue (engine/Scheduler.h).
//
//   engine::Sequence HealthBar::wait() {       // started with StartSequence(wait());
//       co_await engine::Wait(0.4f);           // game time, scaled by Time::timeScale
//       ...
//   }
//   engine::Task ReturnLater() {                // runs at once, up to its first pause
//       co_await engine::Delay(100);           // milliseconds; 0 completes at once
//       ...
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Scheduler;

// Which clock a wait is measured on.
enum class TimerClock {
    Game,      // Time::time: scaled, stands still while Time::timeScale is 0
    Unscaled,  // Time::unscaledTime: frame time as delivered
};

// When a suspended coroutine wants to be resumed.
struct ResumeRequest {
    TimerClock clock = TimerClock::Game;
    double delaySeconds = 0;
    bool nextFrame = false;  // not before the next frame's timer pass, whatever the delay
};

// Identifies one started sequence; 0 is "none".
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// A timed sequence. Created suspended; Component::StartSequence runs it at once up to its first
// wait and hands it to the scheduler, which owns it until it ends or is stopped.
class Sequence {
public:
    struct promise_type {
        Sequence get_return_object() noexcept {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // An error inside a sequence reaches whoever resumed it (the frame loop or the starter).
        void unhandled_exception() { throw; }

        void ScheduleResume(std::coroutine_handle<> self, const ResumeRequest& request);

        Scheduler* scheduler = nullptr;
        uint64_t id = 0;
    };

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    // A sequence that was never started is simply discarded.
    ~Sequence();

private:
    friend class Scheduler;
    explicit Sequence(std::coroutine_handle<promise_type> h) : frame(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(frame, {}); }

    std::coroutine_handle<promise_type> frame;
};

// A fire-and-forget pause chain: starts at once when called, resumed by the frame loop after each
// pause, never cancelled by deactivating anything. The returned object carries nothing.
class Task {
public:
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }

        void ScheduleResume(std::coroutine_handle<> self, const ResumeRequest& request);
    };
};

// Awaited inside a Sequence or a Task.
struct TimerAwaiter {
    ResumeRequest request;
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) {
        self.promise().ScheduleResume(self, request);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at or after now + seconds.
inline TimerAwaiter Wait(float seconds) {
    return TimerAwaiter{{TimerClock::Game, static_cast<double>(seconds), false}};
}
// Resumes in the next frame's timer pass.
inline TimerAwaiter NextFrame() {
    return TimerAwaiter{{TimerClock::Game, 0.0, true}};
}
// Like Wait, on the unscaled clock: runs on while the time scale is 0.
inline TimerAwaiter WaitRealtime(float seconds) {
    return TimerAwaiter{{TimerClock::Unscaled, static_cast<double>(seconds), false}};
}
// A pause of whole milliseconds on the unscaled clock; 0 or less completes at once, without
// suspending.
inline TimerAwaiter Delay(int milliseconds) {
    return TimerAwaiter{{TimerClock::Unscaled, milliseconds / 1000.0, false}, milliseconds <= 0};
}

}  // namespace engine
