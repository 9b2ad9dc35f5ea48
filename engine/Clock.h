// The local wall clock and its text form, for the offline-earnings time stamp.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    // The current time, to the millisecond (or the time set for a test).
    static WallTime Now();
    // Tests fix the clock here; std::nullopt returns to the real clock.
    static void SetOverride(std::optional<WallTime> time);
    // Moves a fixed clock on (starting from the real time when none is set).
    static void Advance(std::chrono::milliseconds by);
};

// ISO 8601 with milliseconds and the local offset of that moment: "2026-12-27T13:05:00.123+01:00".
// Below the millisecond, time is dropped (towards the past).
std::string FormatTimestamp(WallTime time);
// Reads "YYYY-MM-DDTHH:MM:SS[.fraction](Z|+HH:MM|-HH:MM|+HHMM|-HHMM)"; the offset is required.
// Reads the same moment whatever the local zone; std::nullopt for any other text.
std::optional<WallTime> ParseTimestamp(std::string_view text);

}  // namespace engine
