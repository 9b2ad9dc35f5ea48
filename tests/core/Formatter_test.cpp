// tests/core/Formatter_test.cpp — the big-number texts every amount of the game is shown in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/TotalGoldAmount.h"
#include "localization/Localization.h"

namespace {

struct Case {
    double value;
    const char* shortText;
    const char* longText;
};

TEST(FormatCoinsDouble, WritesWholeNumbersBelowAMillionAndNamesThePowerOfAThousandAbove) {
    // The names of the language on show: English.
    Localization::WriteTextTable(EnglishTexts());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0, "0", "0"},
        {2.5, "3", "3"},  // half away from zero
        {999'999.4, "999999", "999999"},
        {999'999.5, "1000000", "1000000"},  // below a million: no name, however it rounds
        {1e6, "1M", "1 Million"},
        {1'000'500, "1.001M", "1.001 Million"},
        {1'234'567, "1.235M", "1.235 Million"},
        {1'500'000, "1.5M", "1.5 Million"},
        {12.5e6, "12.5M", "12.5 Million"},
        {1e9 - 1, "1000M", "1000 Million"},  // rounding never moves to the next name
        {1e9, "1B", "1 Billion"},
        {1e27, "1 OCT", "1 Octillion"},
        {1e39, "1DUO", "1 Duodecillion"},
        {1e42, "1TRE", "1 Tredecillion"},
        {1e57, "1 OCD", "1 Octodecillion"},
        {1e72, "1TRE", "1 Trevigintillion"},
        {1e80, "100000000TRE", "100000000 Trevigintillion"},  // no step above 1e72, no exponent
        {-5e9, "-5000000000", "-5000000000"},                 // negative values are written whole
        {nan, "NaN", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TotalGoldAmount::FormatCoinsDoubleOneLetter(c.value), c.shortText) << c.value;
        EXPECT_EQ(TotalGoldAmount::FormatCoinsDouble(c.value), c.longText) << c.value;
    }
}

TEST(FormatCoinsDouble, TakesTheNamesOfTheChosenLanguage) {
    const std::string saved = Localization::MillionShort;
    Localization::MillionShort = "Mln";
    EXPECT_EQ(TotalGoldAmount::FormatCoinsDoubleOneLetter(2e6), "2Mln");
    Localization::MillionShort = saved;
}

TEST(FormatCoins, UsesSinglePrecisionAndFixedEnglishNamesUpToUndecillion) {
    struct FloatCase {
        float value;
        const char* shortText;
        const char* longText;
    };
    const FloatCase cases[] = {
        {999'999.5f, "1000000", "1000000"},
        {1.5e6f, "1.5M", "1.5 Million"},
        {1e27f, "1 OCT", "1 Octillion"},
        {1e36f, "1U", "1 Undecillion"},
        {2e37f, "20U", "20 Undecillion"},  // nothing above step 11
        {-3.5f, "-4", "-4"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(TotalGoldAmount::FormatCoins(c.value), c.shortText) << c.value;
        EXPECT_EQ(TotalGoldAmount::FormatCoinsFull(c.value), c.longText) << c.value;
    }
}

TEST(FormatCoins, IgnoresTheLanguage) {
    const std::string saved = Localization::MillionShort;
    Localization::MillionShort = "Mln";
    EXPECT_EQ(TotalGoldAmount::FormatCoins(2e6f), "2M");
    Localization::MillionShort = saved;
}

}  // namespace
