// engine/Time.h — the frame clock: game time (scaled), unscaled time, the frame's time, the
// fixed physics step and its accumulator. One clock per process; the frame loop advances it.
#pragma once

namespace engine {

class Time {
public:
    Time() = delete;

    // Seconds of game time since the scene started; stands still while timeScale is 0.
    static inline float time = 0;
    // Game time of this frame (unscaled time × timeScale); the fixed step during physics steps.
    static inline float deltaTime = 0;
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    // 1 is real speed, 0 pauses every game-time wait.
    static inline float timeScale = 1;
    // Frames run so far; 0 during start-up.
    static inline int frameCount = 0;
    // The physics step.
    static inline float fixedDeltaTime = 0.02f;
    // Game time reached by the fixed steps run so far.
    static inline float fixedTime = 0;
    // The longest frame the window delivers: a stalled frame counts as this much.
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    // The same clocks kept in double, so that long runs stay exact to the frame.
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
    static inline double fixedTimeAsDouble = 0;

    // A measured frame time as the window delivers it: never negative, at most maximumDeltaTime.
    static float ClampFrameTime(float measured);

    // Advances the clocks by one frame of `frameTime` unscaled seconds (the frame loop's first
    // step). A negative or not-a-number frame time counts as 0.
    static void Advance(float frameTime);

    // Whether another fixed step falls into the game time reached; if so, accounts for it.
    static bool TakeFixedStep();

    // Back to the values of a fresh process (tests).
    static void Reset();
};

}  // namespace engine
