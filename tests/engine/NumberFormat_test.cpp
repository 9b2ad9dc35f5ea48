// Number texts: the game's formats, their rounding and the general form, on any locale.
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <random>

#include "engine/Log.h"

using engine::FormatNumber;

namespace {

// Compares number texts with literal expectations, in tables of value, format and text. Formatting
// works in two roundings: the value is first reduced to the digits its type can hold, fifteen for
// a double and seven for a float, and only then cut to the decimals of the format. Integers skip
// the reduction. The shortest round-trip text and rounding half to even follow other rules and
// have their own tests at the end.
struct DoubleCase {
    double value;
    const char* format;
    const char* text;
};

// Kept apart from the double cases so that the value selects the float overload; widened to
// double, it would be reduced to fifteen digits instead of seven.
struct FloatCase {
    float value;
    const char* format;
    const char* text;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FormatNumberDouble, RoundsHalfAwayFromZeroAfterFifteenDigits) {
    // "0" shows no decimals, "0.###" up to three without trailing zeros, and "F2" exactly two. In
    // the sixteen-digit ties the last 5 is dropped: 1000000000000005 goes up to ...010, where
    // rounding to even would give ...000.
    const DoubleCase cases[] = {
        // The 15-digit reduction turns 1.000499999... into 1.0005, a tie at the third decimal.
        {1.0005, "0.###", "1.001"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.49999999999999994, "0", "1"},  // reduces to 0.500000000000000 first
        {1.5, "F0", "2"},
        {0.125, "F2", "0.13"},
        {-0.125, "F2", "-0.13"},
        {2.675, "F2", "2.68"},    // 2.67499999999999982236431605997495353221893310546875
        {1.0045, "F3", "1.005"},  // 1.00449999999999994848565...
        {0.0005, "0.###", "0.001"},
        {0.0004999, "0.###", "0"},
        {999999.4, "0", "999999"},
        {999999.5, "0", "1000000"},
        {999999.9996, "0.###", "1000000"},
        {1234567.0 / 1e6, "0.###", "1.235"},
        {1.5, "0.###", "1.5"},
        {100, "0.###", "100"},
        {1e8, "0.###", "100000000"},
        {-5e9, "0", "-5000000000"},
        {1e20, "0", "100000000000000000000"},
        // Digits beyond the fifteenth are zeros: 123456789012345678 keeps 15 of them.
        {123456789012345678.0, "0", "123456789012346000"},
        // Exact ties at the sixteenth digit go away from zero, not to even.
        {1000000000000005.0, "0", "1000000000000010"},
        {-1000000000000025.0, "0", "-1000000000000030"},
        {1e-7, "F3", "0.000"},
        {0.0005, "F3", "0.001"},
        {0.00049, "F3", "0.000"},
        {12.3, "F2", "12.30"},
        {7, "F3", "7.000"},
        {3.14159, "F1", "3.1"},
        {0.95, "F1", "1.0"},  // 0.9499999999999999555910790149937 reduces to 0.95
        {0, "F2", "0.00"},
        {0, "0.###", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(FormatNumberDouble, GeneralFormKeepsFifteenDigitsAndSwitchesToExponents) {
    // Plain digits are used from 0.0001 up to below 1E+15, and exponents outside that range, with
    // at least two digits. The choice follows the reduction: 9999999999999999 first rounds up to
    // sixteen zeros after a 1 and so shows as 1E+16. The smallest double shows fifteen digits of
    // its true value, not the 5 it was written with.
    const DoubleCase cases[] = {
        {3 * 0.017, "", "0.051"},  // 0.051000000000000004 in binary
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {2.0 / 3, "G", "0.666666666666667"},
        {100, "", "100"},
        {-42.5, "", "-42.5"},
        {123456789012345.0, "", "123456789012345"},
        {999999999999999.0, "", "999999999999999"},
        {1e15, "", "1E+15"},
        {9999999999999999.0, "", "1E+16"},
        {1.5e20, "", "1.5E+20"},
        {5e58, "", "5E+58"},
        {-1.25e100, "", "-1.25E+100"},
        {0.0001, "", "0.0001"},
        {1.5e-5, "", "1.5E-05"},
        {1e-300, "", "1E-300"},
        {5e-324, "", "4.94065645841247E-324"},
        {0, "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(FormatNumberFloat, ReducesToSevenDigitsFirst) {
    // With seven digits the general form switches to exponents at 1E+07. 12345678 has eight, so
    // 1.2345678 becomes 1.234568 before the exponent is added, while 1234567 still fits as it is.
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {0.35f, "", "0.35"},
        {30.0f, "", "30"},
        {1.0f / 3, "", "0.3333333"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {1e7f, "", "1E+07"},
        {1.5e-5f, "", "1.5E-05"},
        {16777217.0f, "0", "16777220"},  // 16777216 reduced to seven digits
        {10000005.0f, "0", "10000010"},  // an exact tie at the eighth digit
        {2.5f, "0", "3"},
        {0.125f, "F2", "0.13"},
        {1.0005f, "0.###", "1.001"},  // 1.00049996376037597656 reduces to 1.0005
        {12.1665f, "F2", "12.17"},
        {0.7f, "F0", "1"},
        {-0.4f, "F0", "0"},
        {0.1f, "F3", "0.100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

// A value that rounds to zero shows no minus sign in any format.
TEST(FormatNumber, ZeroNeverCarriesAMinusSign) {
    // The sign is decided after rounding: -0.001 with two decimals becomes zero and loses it,
    // while -0.005 rounds away from zero to -0.01 and keeps it.
    const DoubleCase cases[] = {
        {-0.0, "0", "0"},       {-0.0, "0.###", "0"}, {-0.0, "", "0"},         {-0.0, "F2", "0.00"},
        {-0.001, "F2", "0.00"}, {-0.4, "0", "0"},     {-0.0004, "0.###", "0"}, {-0.005, "F2", "-0.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
    EXPECT_EQ(FormatNumber(-0.0f, "F2"), "0.00");
    EXPECT_EQ(FormatNumber(-0.0f, ""), "0");
}

TEST(FormatNumber, NonFiniteValuesHaveTheirNames) {
    // The format has no effect on these names, and only infinity shows a sign.
    for (const char* format : {"", "0", "0.###", "F2"}) {
        EXPECT_EQ(FormatNumber(kNaN, format), "NaN");
        EXPECT_EQ(FormatNumber(kInf, format), "Infinity");
        EXPECT_EQ(FormatNumber(-kInf, format), "-Infinity");
        EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), format), "NaN");
    }
}

TEST(FormatNumber, IntegersKeepEveryDigit) {
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(-17), "-17");
    EXPECT_EQ(FormatNumber(5, "F2"), "5.00");
    EXPECT_EQ(FormatNumber(1000000000, "0.###"), "1000000000");
    // The lowest value has no positive counterpart in its type, so it cannot simply be negated to
    // get its digits.
    EXPECT_EQ(FormatNumber(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(FormatNumber(std::numeric_limits<unsigned long long>::max(), "0"), "18446744073709551615");
    // All eighteen digits stay and no exponent appears; the same number as a double ends in
    // 346000.
    EXPECT_EQ(FormatNumber(123456789012345678LL, ""), "123456789012345678");
}

TEST(FormatNumber, UnknownFormatIsReportedAndShowsTheGeneralForm) {
    engine::LogCapture log;
    EXPECT_EQ(FormatNumber(1.25, "N2"), "1.25");
    // The same unknown format again: the text is the same, but the log below holds a single line
    // for it.
    EXPECT_EQ(FormatNumber(1.25, "N2"), "1.25");
    EXPECT_EQ(FormatNumber(1.25, "F99"), "1.25");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Unknown number format \"N2\", using the general form",
                                        "Unknown number format \"F99\", using the general form"}));
}

// The texts do not follow the C++ locale of the program (here one with a decimal comma and
// grouping).
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character with value 3, not the digit, and means groups of three
    // digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatNumber, IgnoresTheLocale) {
    // The locale takes ownership of the new facet, so nothing deletes it here. The previous global
    // locale is kept because the change affects the whole program.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(FormatNumber(1.5, "F2"), "1.50");
    // A stream using this locale would put a comma before the decimals.
    EXPECT_EQ(FormatNumber(1234567.25, ""), "1234567.25");
    EXPECT_EQ(FormatNumber(1234567, "0"), "1234567");
    EXPECT_EQ(engine::ShortestText(0.1), "0.1");
    // A failed EXPECT does not leave the function, so this restore is still reached.
    std::locale::global(previous);
}

TEST(ShortestText, ReadsBackToTheSameValue) {
    // Uses as many digits as are needed to get the value back, up to seventeen: 0.1 + 0.2 is
    // written out here, where the general form above shows 0.3. Negative zero keeps its sign, also
    // unlike the general form.
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100, "100"},
        {1e15, "1E+15"},
        {123456789012345.67, "123456789012345.67"},
        {5.000000100204387e20, "5.000000100204387E+20"},
        {1.5e-5, "1.5E-05"},
        {-0.0, "-0"},
        {-2.5, "-2.5"},
    };
    for (const auto& c : doubles) EXPECT_EQ(engine::ShortestText(c.value), c.text) << c.value;
    EXPECT_EQ(engine::ShortestText(0.1f), "0.1");
    // Needs eight digits, one more than the general form of a float keeps.
    EXPECT_EQ(engine::ShortestText(1.0000001f), "1.0000001");
    EXPECT_EQ(engine::ShortestText(1e7f), "1E+07");
    EXPECT_EQ(engine::ShortestText(kNaN), "NaN");

    // Every text reads back exactly, whatever the value.
    std::mt19937_64 bits(12345);
    for (int i = 0; i < 20000; ++i) {
        const double d = std::bit_cast<double>(bits());
        const float f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        // Leaves out NaN, which is not equal even to itself.
        if (std::isfinite(d)) {
            EXPECT_EQ(std::strtod(engine::ShortestText(d).c_str(), nullptr), d);
        }
        if (std::isfinite(f)) {
            // Parses directly as a float; going through a double would round twice.
            EXPECT_EQ(std::strtof(engine::ShortestText(f).c_str(), nullptr), f);
        }
    }
}

TEST(RoundHalfToEven, RoundsTiesToTheEvenNeighbour) {
    // 2.5 goes to 2 here, while the number formats above turn it into 3. The values just below and
    // above 2.5 are its nearest doubles and are no longer ties. 1e300 is already whole and too
    // large for any built-in integer type, so it must come back unchanged.
    const struct {
        double value, rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {7.2, 7},
        {-7.7, -8},
        {1e300, 1e300},
    };
    // Compares with ==, so a result of -0.0 for -0.5 would also pass.
    for (const auto& c : cases) EXPECT_EQ(engine::RoundHalfToEven(c.value), c.rounded) << c.value;
}

}  // namespace
