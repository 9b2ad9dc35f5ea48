// Number texts: exact decimal digits from std::to_chars, rounded as decimal strings.
// [SECTION] Decimal digits of a value   [SECTION] Layouts   [SECTION] Public formats
#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/Log.h"

namespace engine {

namespace {

// [SECTION] Decimal digits of a value

// A non-negative decimal 0.d1d2...dn x 10^pointPos; no leading or trailing zero digits, and no
// digits at all for zero. pointPos is how many digits stand before the decimal point.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

// Exact expansions of a double need at most 767 significant digits.
constexpr int kExactPrecision = 780;
// Guard digits beyond the kept ones: enough to decide the rounding except at a true tie.
constexpr int kGuardDigits = 20;

// Splits to_chars' scientific text "d.ddde+XX" of a positive value.
Decimal ParseScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    int exponent = 0;
    if (p != last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exponent);
    d.pointPos = exponent + 1;
    return d;
}

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

// Keeps the first `keep` digits (keep >= 0), rounding half away from zero on the digits dropped.
// A carry out of the first digit moves the point.
void RoundDigitsAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    TrimTrailingZeros(d);
}

// |value| reduced to `significant` digits, half away from zero on its exact binary value.
Decimal SignificantDigits(double magnitude, int significant) {
    if (magnitude == 0) return {};
    char buffer[kExactPrecision + 16];
    auto print = [&](int precision) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                    precision);
        return ParseScientific(buffer, result.ptr);
    };
    Decimal d = print(significant - 1 + kGuardDigits);
    // A guard of 5 then zeros may be a rounded near-tie: look at the exact digits then.
    const std::string_view guard = std::string_view(d.digits).substr(significant);
    if (guard.front() == '5' && guard.find_first_not_of('0', 1) == std::string_view::npos)
        d = print(kExactPrecision);
    RoundDigitsAt(d, significant);
    return d;
}

// Digits of an integer magnitude, kept whole.
Decimal IntegerDigits(unsigned long long magnitude) {
    Decimal d;
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    d.pointPos = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// [SECTION] Layouts

// The digit at position i (0 = first significant), zero outside the digit string.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

// Fixed point with `decimals` decimals, rounded half away from zero; trailing zeros of the
// fraction dropped when `trim`.
std::string FixedLayout(bool negative, Decimal d, int decimals, bool trim) {
    const int keep = d.pointPos + decimals;
    if (keep < 0) {
        d = {};
    } else if (keep == 0) {
        // Every digit lies below the last decimal: the first one decides.
        d = !d.digits.empty() && d.digits[0] >= '5' ? Decimal{"1", d.pointPos + 1} : Decimal{};
    } else {
        RoundDigitsAt(d, keep);
    }
    std::string text;
    if (negative && !d.digits.empty()) text += '-';
    if (d.pointPos <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < d.pointPos; ++i) text += DigitAt(d, i);
    }
    std::string fraction;
    for (int i = 0; i < decimals; ++i) fraction += DigitAt(d, d.pointPos + i);
    if (trim) {
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    if (!fraction.empty()) text += '.' + fraction;
    return text;
}

// Scientific when the exponent is `exponentLimit` or more, or below -4; else fixed point.
std::string GeneralLayout(bool negative, const Decimal& d, int exponentLimit) {
    if (d.digits.empty()) return negative ? "-0" : "0";
    std::string text = negative ? "-" : "";
    const int exponent = d.pointPos - 1;
    const int count = static_cast<int>(d.digits.size());
    if (exponent >= exponentLimit || exponent < -4) {
        text += d.digits[0];
        if (count > 1) text += '.' + d.digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        const int size = std::abs(exponent);
        if (size < 10) text += '0';
        text += std::to_string(size);
    } else if (d.pointPos <= 0) {
        text += "0." + std::string(-d.pointPos, '0') + d.digits;
    } else if (d.pointPos >= count) {
        text += d.digits + std::string(d.pointPos - count, '0');
    } else {
        text += d.digits.substr(0, d.pointPos) + '.' + d.digits.substr(d.pointPos);
    }
    return text;
}

// [SECTION] Public formats

struct Format {
    enum Kind { General, Fixed, Trimmed } kind = General;
    int decimals = 0;
};

constexpr int kMaxFixedDecimals = 15;

Format ParseFormat(std::string_view format) {
    if (format.empty() || format == "G" || format == "g") return {};
    if (format == "0") return {Format::Fixed, 0};
    if (format == "0.###") return {Format::Trimmed, 3};
    if ((format[0] == 'F' || format[0] == 'f') && format.size() <= 3) {
        int decimals = -1;
        auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
        if (error == std::errc() && end == format.data() + format.size() && decimals >= 0 &&
            decimals <= kMaxFixedDecimals)
            return {Format::Fixed, decimals};
    }
    // A programming slip: say so once per format, and show the general form.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(format)).second)
        LogError("Unknown number format \"" + std::string(format) + "\", using the general form");
    return {};
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string FormatDigits(bool negative, const Decimal& d, const Format& f, int exponentLimit) {
    switch (f.kind) {
        case Format::Fixed:
            return FixedLayout(negative, d, f.decimals, false);
        case Format::Trimmed:
            return FixedLayout(negative, d, f.decimals, true);
        case Format::General:
            return GeneralLayout(negative && !d.digits.empty(), d, exponentLimit);
    }
    return {};
}

std::string FormatFloating(double value, std::string_view format, int significant) {
    const Format f = ParseFormat(format);
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDigits(std::signbit(value), SignificantDigits(std::fabs(value), significant), f,
                        significant);
}

template <class T>
std::string Shortest(T value, int exponentLimit) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    Decimal d = ParseScientific(buffer, result.ptr);
    TrimTrailingZeros(d);
    return GeneralLayout(std::signbit(value), d, exponentLimit);
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    return FormatFloating(value, format, 15);
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatFloating(value, format, 7);
}

std::string FormatInteger(long long value, std::string_view format) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return FormatDigits(value < 0, IntegerDigits(magnitude), ParseFormat(format),
                        std::numeric_limits<int>::max());
}

std::string FormatInteger(unsigned long long value, std::string_view format) {
    return FormatDigits(false, IntegerDigits(value), ParseFormat(format), std::numeric_limits<int>::max());
}

std::string ShortestText(double value) {
    return Shortest(value, 15);
}

std::string ShortestText(float value) {
    return Shortest(value, 7);
}

double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double down = std::floor(value);
    const double rest = value - down;  // exact for every double
    if (rest < 0.5) return down;
    if (rest > 0.5) return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

}  // namespace engine
