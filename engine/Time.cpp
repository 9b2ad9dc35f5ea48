// engine/Time.cpp — advancing the frame clock.
#include "engine/Time.h"

#include <cmath>

namespace engine {

// Accumulates frame times in double-precision totals and copies them into the float fields, so
// rounding in the floats does not feed back into the clocks.
float Time::ClampFrameTime(float measured) {
    if (!(measured > 0)) return 0;
    return measured > maximumDeltaTime ? maximumDeltaTime : measured;
}

void Time::Advance(float frameTime) {
    // The negated test also catches not-a-number, for which every comparison is false. An infinite
    // frame would stay in the totals for good.
    if (!(frameTime > 0) || std::isinf(frameTime)) frameTime = 0;
    const float scale = timeScale > 0 ? timeScale : 0;
    unscaledDeltaTime = frameTime;
    deltaTime = frameTime * scale;
    unscaledTimeAsDouble += static_cast<double>(unscaledDeltaTime);
    timeAsDouble += static_cast<double>(deltaTime);
    unscaledTime = static_cast<float>(unscaledTimeAsDouble);
    time = static_cast<float>(timeAsDouble);
    ++frameCount;
}

bool Time::TakeFixedStep() {
    if (!(fixedDeltaTime > 0)) return false;
    // With a step of 0.02 and game time at 0.05, calls succeed at 0.02 and 0.04, then fail at
    // 0.06.
    const double next = fixedTimeAsDouble + static_cast<double>(fixedDeltaTime);
    if (next > timeAsDouble) return false;
    fixedTimeAsDouble = next;
    fixedTime = static_cast<float>(next);
    return true;
}

void Time::Reset() {
    time = 0;
    deltaTime = 0;
    unscaledTime = 0;
    unscaledDeltaTime = 0;
    timeScale = 1;
    frameCount = 0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0;
    maximumDeltaTime = 1.0f / 3.0f;
    timeAsDouble = 0;
    unscaledTimeAsDouble = 0;
    fixedTimeAsDouble = 0;
}

}  // namespace engine
