// core/TotalGoldAmount_format.cpp — the big-number formatter: every amount the player sees.
#include <array>
#include <string>

#include "core/TotalGoldAmount.h"
#include "engine/NumberFormat.h"
#include "localization/Localization.h"

namespace {

// A power of a thousand and its names in the chosen language.
struct NumberName {
    // Serves both as the inclusive lower bound of the step and as the divisor, so 2.5e7 falls
    // under 1e6 and is shown as 25 of that name.
    double threshold;
    // Pointers, not copies: the text is read at each call, so a string assigned later shows up the
    // next time an amount is formatted.
    const std::string* longName;
    const std::string* shortName;
};

// The rows must rise, because the search stops at the first threshold not reached. The size must
// match the number of rows: a spare one would be zero-filled, and an amount past 1e72 would step
// onto it, dividing by 0 and following a null name.
const std::array<NumberName, 23> kNumberNames{{
    {1e6, &Localization::Million, &Localization::MillionShort},
    {1e9, &Localization::Billion, &Localization::BillionShort},
    {1e12, &Localization::Trillion, &Localization::TrillionShort},
    {1e15, &Localization::Quadrillion, &Localization::QuadrillionShort},
    {1e18, &Localization::Quintillion, &Localization::QuintillionShort},
    {1e21, &Localization::Sextillion, &Localization::SextillionShort},
    {1e24, &Localization::Septillion, &Localization::SeptillionShort},
    {1e27, &Localization::Octillion, &Localization::OctillionShort},
    {1e30, &Localization::Nonillion, &Localization::NonillionShort},
    {1e33, &Localization::Decillion, &Localization::DecillionShort},
    {1e36, &Localization::Undecillion, &Localization::UndecillionShort},
    {1e39, &Localization::Duodecillion, &Localization::DuodecillionShort},
    {1e42, &Localization::Tredecillion, &Localization::TredecillionShort},
    {1e45, &Localization::Quattuordecillion, &Localization::QuattuordecillionShort},
    {1e48, &Localization::Quindecillion, &Localization::QuindecillionShort},
    {1e51, &Localization::Sexdecillion, &Localization::SexdecillionShort},
    {1e54, &Localization::Septendecillion, &Localization::SeptendecillionShort},
    {1e57, &Localization::Octodecillion, &Localization::OctodecillionShort},
    {1e60, &Localization::Novemdecillion, &Localization::NovemdecillionShort},
    {1e63, &Localization::Vigintillion, &Localization::VigintillionShort},
    {1e66, &Localization::Unvigintillion, &Localization::UnvigintillionShort},
    {1e69, &Localization::Duovigintillion, &Localization::DuovigintillionShort},
    {1e72, &Localization::Trevigintillion, &Localization::TrevigintillionShort},
}};

std::string FormatWithNames(double coins, bool shortNames) {
    // Negative values and NaN fail this test too and are written whole.
    if (!(coins >= 1e6)) return engine::FormatNumber(coins, "0");
    // Climbs while the next threshold is reached: 2.5e9 moves from 1e6 to 1e9 and stops before
    // 1e12. The bound on step keeps huge amounts on the last name, so 1e76 becomes 10000 of it.
    std::size_t step = 0;
    while (step + 1 < kNumberNames.size() && coins >= kNumberNames[step + 1].threshold) ++step;
    const NumberName& name = kNumberNames[step];
    // The name is picked from the unrounded amount, so 999,999,999 is passed on as 999.999999 with
    // the million name. No space is added here; a gap has to be part of the name itself.
    return engine::FormatNumber(coins / name.threshold, "0.###") +
           (shortNames ? *name.shortName : *name.longName);
}

// The single-precision formatters stop at 1e36 and name in English whatever the language.
constexpr std::array<float, 11> kFloatThresholds{1e6f,  1e9f,  1e12f, 1e15f, 1e18f, 1e21f,
                                                 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
// Kept apart from the float thresholds: a float power of ten can lie slightly off the true one, so
// comparing uses floats on both sides while dividing uses the closer double.
constexpr std::array<double, 11> kFloatDivisors{1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                                1e24, 1e27, 1e30, 1e33, 1e36};
// Indexed by the same step as the thresholds, so the order must match. Any space before a name is
// part of its string.
constexpr std::array<const char*, 11> kFloatShortNames{"M",   "B",    "T", "QD", "QT", "SXT",
                                                       "SPT", " OCT", "N", "D",  "U"};
constexpr std::array<const char*, 11> kFloatLongNames{
    " Million",    " Billion",   " Trillion",  " Quadrillion", " Quintillion", " Sextillion",
    " Septillion", " Octillion", " Nonillion", " Decillion",   " Undecillion"};

std::string FormatFloatWithNames(float coins, const std::array<const char*, 11>& names) {
    // The negated test also catches NaN, which compares false with everything.
    if (!(coins >= kFloatThresholds[0])) return engine::FormatNumber(coins, "0");
    std::size_t step = 0;
    while (step + 1 < kFloatThresholds.size() && coins >= kFloatThresholds[step + 1]) ++step;
    // The largest finite float, about 3.4e38, gives roughly 340 on the last step.
    return engine::FormatNumber(static_cast<double>(coins) / kFloatDivisors[step], "0.###") + names[step];
}

}  // namespace

std::string TotalGoldAmount::FormatCoinsDoubleOneLetter(double coins) {
    return FormatWithNames(coins, true);
}

std::string TotalGoldAmount::FormatCoinsDouble(double coins) {
    return FormatWithNames(coins, false);
}

// For example, 1.5e6f is divided to 1.5 and followed by "M".
std::string TotalGoldAmount::FormatCoins(float coins) {
    return FormatFloatWithNames(coins, kFloatShortNames);
}

std::string TotalGoldAmount::FormatCoinsFull(float coins) {
    return FormatFloatWithNames(coins, kFloatLongNames);
}
