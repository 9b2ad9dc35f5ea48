// tests/engine/Fields_test.cpp — class-wide fields read and written by their qualified name.
#include "engine/Fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A stand-in for a game class with class-wide state of every supported kind.
struct Ledger {
    // These values are the start values the tests compare with. They are defined above the tables,
    // so they are already initialized when a table is built from them.
    static inline bool opened = false;
    static inline int chestNumber = 1;
    static inline float critChance = 0.1f;
    static inline double gold = 20;
    static inline std::string name = "Brindle";
    static inline std::array<int, 3> gems{1, 2, 3};
    static inline std::vector<float> chances{0.5f};
    static inline std::vector<std::string> labels{"a", "b"};
};

// The string is the part before the dot in a qualified name; the member supplies the part after
// it, as in "Ledger.gold".
const engine::FieldTable kLedgerFields{
    "Ledger",
    {BRINDLE_FIELD(Ledger, opened), BRINDLE_FIELD(Ledger, chestNumber), BRINDLE_FIELD(Ledger, critChance),
     BRINDLE_FIELD(Ledger, gold), BRINDLE_FIELD(Ledger, name), BRINDLE_FIELD(Ledger, gems),
     BRINDLE_FIELD(Ledger, chances), BRINDLE_FIELD(Ledger, labels)}};

// A second table under the same class name, as a class split over several files has.
struct LedgerMore {
    static inline int extra = 7;
};
// The table's string decides the qualified name, not the C++ type: this field is "Ledger.extra"
// although it lives in LedgerMore.
const engine::FieldTable kLedgerMoreFields{"Ledger", {engine::MakeField("extra", &LedgerMore::extra)}};

// The same field in a second table (a class's parts in two files) is one entry, not a clash.
const engine::FieldTable kLedgerAgain{"Ledger", {BRINDLE_FIELD(Ledger, gold)}};

TEST(Fields, ResetAllPutsBackEveryFieldsStartValue) {
    Ledger::opened = true;
    Ledger::gold = 5e9;
    Ledger::name = "changed";
    Ledger::gems = {9, 9, 9};
    // The list grows from one element to three, so the reset has to restore its length as well as
    // its values.
    Ledger::chances = {0.1f, 0.2f, 0.3f};
    LedgerMore::extra = -1;
    engine::Fields::ResetAll();
    EXPECT_FALSE(Ledger::opened);
    EXPECT_EQ(Ledger::gold, 20);
    EXPECT_EQ(Ledger::name, "Brindle");
    EXPECT_EQ(Ledger::gems, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(Ledger::chances, std::vector<float>{0.5f});
    EXPECT_EQ(LedgerMore::extra, 7);
}

// Expects the start values, so it relies on the fields being unchanged or put back, as the test
// above leaves them.
TEST(Fields, ReadsEveryKindAsText) {
    struct Case {
        const char* name;
        const char* text;
    };
    // A string on its own is written bare, but inside a list it gets quotes, since a comma in it
    // would otherwise look like the end of an element.
    const Case cases[] = {
        {"Ledger.opened", "false"},  {"Ledger.chestNumber", "1"},         {"Ledger.critChance", "0.1"},
        {"Ledger.gold", "20"},       {"Ledger.name", "Brindle"},          {"Ledger.gems", "[1, 2, 3]"},
        {"Ledger.chances", "[0.5]"}, {"Ledger.labels", "[\"a\", \"b\"]"}, {"Ledger.gems[2]", "3"},
        {"Ledger.extra", "7"},
    };
    for (const auto& c : cases) {
        auto r = engine::Fields::Get(c.name);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(r.text, c.text) << c.name;
    }
}

TEST(Fields, FloatsAndDoublesRoundTripThroughTheirShortestText) {
    // These values strain the text form: 16777217 is 2^24 + 1, which a float can't hold, so the
    // field really starts at 16777216; the others bring a repeating fraction, an exponent, a
    // negative zero and the largest float.
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-30f, -0.0f, std::numeric_limits<float>::max()};
    for (float f : floats) {
        Ledger::critChance = f;
        auto text = engine::Fields::Get("Ledger.critChance").text;
        // Clearing the field makes sure the value compared below came from Set and is not left
        // over from the assignment above.
        Ledger::critChance = 0;
        ASSERT_TRUE(engine::Fields::Set("Ledger.critChance", text).ok) << text;
        // -0.0f == 0.0f is true, so the equality check alone would miss a lost sign.
        EXPECT_EQ(std::signbit(Ledger::critChance), std::signbit(f)) << text;
        EXPECT_EQ(Ledger::critChance, f) << text;
    }
    // 123456789012345678 is above 2^53, where doubles no longer hold every integer. The text has
    // to lead back to the nearest double, not to these exact digits.
    const double doubles[] = {0.1, 5e58, 1.0 / 3.0, 123456789012345678.0, 2.5e-300};
    for (double d : doubles) {
        Ledger::gold = d;
        auto text = engine::Fields::Get("Ledger.gold").text;
        Ledger::gold = 0;
        ASSERT_TRUE(engine::Fields::Set("Ledger.gold", text).ok) << text;
        EXPECT_EQ(Ledger::gold, d) << text;
    }
    // A float keeps its own shortest digits, not those of the double it widens to.
    Ledger::critChance = 0.1f;
    // Widened to double, 0.1f is about 0.10000000149, and shortening that as a double would give
    // far more digits than "0.1".
    EXPECT_EQ(engine::Fields::Get("Ledger.critChance").text, "0.1");
}

TEST(Fields, WritesEveryKindFromText) {
    EXPECT_TRUE(engine::Fields::Set("Ledger.opened", "true").ok);
    EXPECT_TRUE(Ledger::opened);
    EXPECT_TRUE(engine::Fields::Set("Ledger.opened", "0").ok);
    EXPECT_FALSE(Ledger::opened);
    EXPECT_TRUE(engine::Fields::Set("Ledger.chestNumber", "-40").ok);
    EXPECT_EQ(Ledger::chestNumber, -40);
    // A lone string is taken as it is, spaces included and without quotes, matching how Get writes
    // it.
    EXPECT_TRUE(engine::Fields::Set("Ledger.name", "two words").ok);
    EXPECT_EQ(Ledger::name, "two words");
    // Spaces after the commas are optional. A fixed array takes exactly as many elements as it
    // has.
    EXPECT_TRUE(engine::Fields::Set("Ledger.gems", "[7, 8,9]").ok);
    EXPECT_EQ(Ledger::gems, (std::array<int, 3>{7, 8, 9}));
    // An index writes a single element in place; the rest of the list need not be given.
    EXPECT_TRUE(engine::Fields::Set("Ledger.gems[0]", "70").ok);
    EXPECT_EQ(Ledger::gems[0], 70);
    // A vector takes its length from the text, so it may grow or, with "[]", become empty.
    EXPECT_TRUE(engine::Fields::Set("Ledger.chances", "[0.25, 1E+15, 3]").ok);
    EXPECT_EQ(Ledger::chances, (std::vector<float>{0.25f, 1e15f, 3.0f}));
    EXPECT_TRUE(engine::Fields::Set("Ledger.chances", "[]").ok);
    EXPECT_TRUE(Ledger::chances.empty());
    // Inside quotes a comma doesn't split the list and \" stands for a quote, so this text holds
    // two elements, not three.
    EXPECT_TRUE(engine::Fields::Set("Ledger.labels", R"(["x, y", "say \"hi\""])").ok);
    EXPECT_EQ(Ledger::labels, (std::vector<std::string>{"x, y", "say \"hi\""}));
    auto r = engine::Fields::Set("Ledger.gold", "1e3");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.text, "1000");  // the answer is the value now stored
}

TEST(Fields, RefusesBadNamesAndValuesAndLeavesTheFieldAlone) {
    // Known values go in first, so that the checks after the loop can show that no refused write
    // changed them, not even partly.
    Ledger::chestNumber = 5;
    Ledger::gems = {1, 2, 3};
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // An int takes no fraction, no empty text and nothing past its range: 99999999999 is above
    // 2147483647. A list of three needs its brackets and all three elements, and its indexes run
    // from 0 to 2. An unknown name, a bad index and a bad value each have their own message,
    // compared word for word.
    const Case cases[] = {
        {"Ledger.missing", "1", "unknown field \"Ledger.missing\""},
        {"Nobody.chestNumber", "1", "unknown field \"Nobody.chestNumber\""},
        {"Ledger.chestNumber", "5.5", "\"5.5\" is not a value of Ledger.chestNumber (int)"},
        {"Ledger.chestNumber", "", "\"\" is not a value of Ledger.chestNumber (int)"},
        {"Ledger.chestNumber", "99999999999", "\"99999999999\" is not a value of Ledger.chestNumber (int)"},
        {"Ledger.opened", "yes", "\"yes\" is not a value of Ledger.opened (bool)"},
        {"Ledger.gems", "[1, 2]", "\"[1, 2]\" is not a value of Ledger.gems (int[3])"},
        {"Ledger.gems", "1, 2, 3", "\"1, 2, 3\" is not a value of Ledger.gems (int[3])"},
        {"Ledger.gems", "[1, x, 3]", "\"[1, x, 3]\" is not a value of Ledger.gems (int[3])"},
        {"Ledger.gems[3]", "1", "index 3 is outside \"Ledger.gems\" (3 elements)"},
        {"Ledger.gems[x]", "1", "bad element index in \"Ledger.gems[x]\""},
        {"Ledger.chestNumber[0]", "1", "field \"Ledger.chestNumber\" is not a list"},
    };
    for (const auto& c : cases) {
        auto r = engine::Fields::Set(c.name, c.text);
        EXPECT_FALSE(r.ok) << c.name << " " << c.text;
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_EQ(Ledger::chestNumber, 5);
    EXPECT_EQ(Ledger::gems, (std::array<int, 3>{1, 2, 3}));
    // Reading refuses an index past the end just as writing does.
    EXPECT_FALSE(engine::Fields::Get("Ledger.gems[9]").ok);
}

TEST(Fields, ListsNamesAndTypes) {
    auto names = engine::Fields::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "Ledger.extra"), names.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // A fixed array's type name carries its length, while a vector's has empty brackets because
    // its length can change.
    EXPECT_EQ(engine::Fields::TypeName("Ledger.gems"), "int[3]");
    EXPECT_EQ(engine::Fields::TypeName("Ledger.labels"), "string[]");
    // Asking for the type of an unknown field gives an empty string, not an error.
    EXPECT_EQ(engine::Fields::TypeName("Ledger.nothing"), "");
    EXPECT_TRUE(engine::Fields::Has("Ledger.gold"));
}

// The index form the field and the reference registries share: what is split off, and what is
// refused before either registry is asked.
TEST(Fields, SplitsAnIndexOffAQualifiedName) {
    struct Case {
        const char* text;
        bool ok;
        const char* name;
        std::optional<size_t> index;
    };
    // Only the last pair of brackets is split off, so "Ledger.gems[1][2]" leaves "Ledger.gems[1]"
    // as the name and 2 as the index. An index is digits only: a sign, a space or nothing at all
    // is refused. Empty text passes as an empty name, since whether a name exists is not decided
    // here.
    const Case cases[] = {
        {"Ledger.gems", true, "Ledger.gems", std::nullopt},
        {"Ledger.gems[0]", true, "Ledger.gems", 0},
        {"Ledger.gems[12]", true, "Ledger.gems", 12},
        {"Ledger.gems[1][2]", true, "Ledger.gems[1]", 2},
        {"", true, "", std::nullopt},
        {"Ledger.gems[]", false, "", std::nullopt},
        {"Ledger.gems[x]", false, "", std::nullopt},
        {"Ledger.gems[-1]", false, "", std::nullopt},
        {"Ledger.gems[1 ]", false, "", std::nullopt},
        {"Ledger.gems]", false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string_view name;
        // Starting from 99 shows that a name without an index clears the value; starting empty
        // would hide a function that left it untouched.
        std::optional<size_t> index = 99;
        EXPECT_EQ(engine::fields::SplitIndex(c.text, name, index), c.ok) << c.text;
        // After a refusal the name and index carry no promise, so they are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
}

}  // namespace
