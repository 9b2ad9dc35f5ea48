// The wall clock (stub while the text form is written).
#include "engine/Clock.h"

namespace engine {
WallTime WallClock::Now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}
void WallClock::SetOverride(std::optional<WallTime>) {}
void WallClock::Advance(std::chrono::milliseconds) {}
std::string FormatTimestamp(WallTime) {
    return {};
}
std::optional<WallTime> ParseTimestamp(std::string_view) {
    return std::nullopt;
}
}  // namespace engine
