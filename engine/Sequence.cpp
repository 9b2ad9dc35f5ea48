// engine/Sequence.cpp — how sequences and pauses hand themselves to the timer queue.
#include "engine/Sequence.h"

#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

// Hands waits to the timer queue, a sequence by its id and a Task by its coroutine handle. A
// Sequence object destroys the frame it still holds when it is replaced or goes away.
Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (frame) frame.destroy();
        frame = std::exchange(other.frame, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (frame) frame.destroy();
}

void Sequence::promise_type::ScheduleResume(std::coroutine_handle<>, const ResumeRequest& request) {
    if (scheduler) scheduler->ScheduleSequenceResume(id, request);
}

// The handle goes in twice: in the action to be resumed, and as the frame to discard on a clear.
void Task::promise_type::ScheduleResume(std::coroutine_handle<> self, const ResumeRequest& request) {
    Scene::Current().scheduler().Schedule(
        request, [self] { self.resume(); }, self);
}

}  // namespace engine
