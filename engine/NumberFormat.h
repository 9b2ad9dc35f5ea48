// Number texts of the game, the same on every machine: no locale, a point as the decimal
// separator, no grouping.
//
// Formats: "0" (whole number), "0.###" (at most three decimals, trailing zeros and the point
// dropped), "F0" ... "F15" (that many decimals), and "" or "G" (the general form: at most 15
// significant digits for a double, 7 for a float, trailing zeros dropped, exponent form "1E+15",
// "1.5E-05" when the exponent is at least 15 (7) or below -4).
// Rounding: the value is first reduced to 15 (7) significant digits, half away from zero on its
// exact decimal value; that digit string is then rounded half away from zero to the format's
// decimals. A result that reads as zero never carries a minus sign ("0", "0.00").
// NaN is "NaN", infinities "Infinity" and "-Infinity". An unknown format is logged and the
// general form used.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

std::string FormatNumber(double value, std::string_view format = "");
std::string FormatNumber(float value, std::string_view format = "");

// Integers keep every digit in every format ("F2" of 5 is "5.00").
std::string FormatInteger(long long value, std::string_view format = "");
std::string FormatInteger(unsigned long long value, std::string_view format = "");
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view format = "") {
    if constexpr (std::is_signed_v<T>)
        return FormatInteger(static_cast<long long>(value), format);
    else
        return FormatInteger(static_cast<unsigned long long>(value), format);
}

// The shortest text that reads back to the same value, laid out like the general form
// ("0.1", "1E+15", "-0" for negative zero, which it keeps).
std::string ShortestText(double value);
std::string ShortestText(float value);

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4): countdowns.
double RoundHalfToEven(double value);

}  // namespace engine
