// Number texts (stub while the formats are written).
#include "engine/NumberFormat.h"

#include <cmath>

namespace engine {
std::string FormatNumber(double value, std::string_view) {
    return std::to_string(value);
}
std::string FormatNumber(float value, std::string_view) {
    return std::to_string(value);
}
std::string FormatInteger(long long value, std::string_view) {
    return std::to_string(value);
}
std::string FormatInteger(unsigned long long value, std::string_view) {
    return std::to_string(value);
}
std::string ShortestText(double value) {
    return std::to_string(value);
}
std::string ShortestText(float value) {
    return std::to_string(value);
}
double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}
}  // namespace engine
