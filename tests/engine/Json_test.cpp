// tests/engine/Json_test.cpp — the JSON text of plain records: number texts, layout, flat reading.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Pins down the engine's JSON layer from three sides: the text of single numbers, the layout of a
// written object, and what the reader reports or refuses. Number texts are compared with literals
// and then parsed back by a helper, which demands that the whole text is one number. Reader tests
// mostly go through a wrapper that turns each callback into one descriptive line, so a run is
// compared as a list of strings plus an error text. An empty error text means success in both
// directions: the reader returns it, and the callback returns it to go on.
template <class T>
T ReadBack(const std::string& text) {
    // Starts at zero, which is also what comes back when nothing could be parsed, since from_chars
    // leaves the value alone on failure.
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    // from_chars stops without an error at the first character that does not fit, so trailing junk
    // shows only in the end pointer.
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(JsonNumberText, WritesShortestTextsThatReadAsNumbersWithAFraction) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // A whole number gets ".0" so that it still reads as a fraction, but a text with an exponent
    // stays as it is: 1.0, yet 5e+20. Negative zero keeps its sign.
    const FloatCase floats[] = {
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {0.05f, "0.05"},
        {5e20f, "5e+20"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {-std::numeric_limits<float>::max(), "-3.4028235e+38"},
    };
    for (const auto& c : floats) EXPECT_EQ(engine::JsonNumberText(c.value), c.text) << c.text;

    struct DoubleCase {
        double value;
        const char* text;
    };
    // The shorter of plain and exponent notation wins: 1.15e+08 has 8 characters against 9 for
    // 115000000. The widened 5e20f needs 21 characters either way (5.000000100204387e+20), and the
    // tie goes to the plain digits, which then get ".0".
    const DoubleCase doubles[] = {
        {5e58, "5e+58"},         {0.1, "0.1"},
        {1.15e8, "1.15e+08"}, {static_cast<double>(5e20f), "500000010020438671360.0"},
        {-0.0, "-0.0"},          {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const auto& c : doubles) EXPECT_EQ(engine::JsonNumberText(c.value), c.text) << c.text;

    // JSON has no literal for infinity or NaN, so both are written as null.
    EXPECT_EQ(engine::JsonNumberText(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(engine::JsonNumberText(std::nan("")), "null");
}

TEST(JsonNumberText, EveryFiniteValueReadsBackBitForBit) {
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 200000; ++i) {
        const auto pattern = static_cast<std::uint32_t>(bits());
        const float f = std::bit_cast<float>(pattern);
        // Random bits also hit infinities and NaNs; these are written as null and could not be
        // read back.
        if (std::isfinite(f)) {
            // Compares bits instead of values, because == would accept 0.0 for -0.0.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack<float>(engine::JsonNumberText(f))), pattern);
        }
        const std::uint64_t wide = bits();
        const double d = std::bit_cast<double>(wide);
        if (std::isfinite(d)) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBack<double>(engine::JsonNumberText(d))), wide);
        }
    }
}

TEST(JsonObjectWriter, WritesMembersInOrderOnePerIndentedLine) {
    engine::JsonObjectWriter writer;
    // "zeta" goes in before "alpha", so a writer that sorted its keys would fail. The value is the
    // lowest 32-bit integer.
    writer.AddInt("zeta", -2147483648);
    // Must be written as a float: widened to double first, it would show as 0.10000000149011612.
    writer.AddFloat("alpha", 0.1f);
    writer.AddDouble("mid", 2.5);
    writer.AddBool("flag", false);
    const std::vector<int> slots{3, -1};
    writer.AddIntArray("slots", slots);
    writer.AddIntArray("none", {});
    writer.AddInt("quote\"d", 1);
    // Each level indents by four spaces, array elements get a line each, and an empty array stays
    // on its key's line. Commas stand only between entries, and no line break follows the closing
    // brace.
    EXPECT_EQ(writer.Finish(),
              "{\n"
              "    \"zeta\": -2147483648,\n"
              "    \"alpha\": 0.1,\n"
              "    \"mid\": 2.5,\n"
              "    \"flag\": false,\n"
              "    \"slots\": [\n"
              "        3,\n"
              "        -1\n"
              "    ],\n"
              "    \"none\": [],\n"
              "    \"quote\\\"d\": 1\n"
              "}");

    // Without members there is no inner line at all, so the braces touch.
    engine::JsonObjectWriter empty;
    EXPECT_EQ(empty.Finish(), "{}");
}

// What the reader reported, one line per member.
std::string Describe(const engine::JsonValue& v) {
    using Kind = engine::JsonValue::Kind;
    // The kind decides which field is read; the others are not looked at.
    switch (v.kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return v.boolean ? "bool true" : "bool false";
        case Kind::Integer:
            return "integer " + std::to_string(v.integer);
        case Kind::Unsigned:
            return "unsigned " + std::to_string(v.unsignedInteger);
        case Kind::Number:
            // Shows the number as text instead of a converted value, so spellings such as 1E5 and
            // -0.0 can be checked.
            return "number " + v.text;
        case Kind::String:
            return "string " + v.text;
        case Kind::IntegerArray: {
            std::string s = "integers";
            // The blank goes before each element, so an empty array yields exactly "integers".
            for (auto i : v.integers) s += " " + std::to_string(i);
            return s;
        }
        case Kind::Other:
            return "other";
    }
    return "?";
}

// What one read produced: an empty error on success, and the members in the order they were
// reported. Members reported before an error would stay in the list.
struct ReadOutcome {
    std::string error;
    std::vector<std::string> members;
};

// Runs the reader with a callback that accepts everything. Keys are appended to a list, not a map,
// so repeated keys and their order remain visible.
ReadOutcome Read(std::string_view text) {
    ReadOutcome outcome;
    outcome.error = engine::ReadJsonObject(text, [&](const std::string& key, const engine::JsonValue& value) {
        outcome.members.push_back(key + ": " + Describe(value));
        return std::string();
    });
    return outcome;
}

TEST(ReadJsonObject, ReportsTopLevelMembersInFileOrder) {
    // The text opens with a UTF-8 byte order mark, which must be skipped. 18446744073709551615 is
    // 2^64 - 1, too large for a signed 64-bit integer, hence the unsigned kind. One fraction makes
    // a whole array "other", and the keys inside "obj" are not reported. The repeated "b" is
    // reported both times.
    const auto ok = Read(
        "\xEF\xBB\xBF{\"b\": 1, \"a\": -0.0, \"big\": 18446744073709551615, \"e\": 1E5,"
        " \"s\": \"x\", \"n\": null, \"t\": true, \"list\": [1, -2], \"mixed\": [1, 2.5], \"deep\": [[1]],"
        " \"obj\": {\"k\": [1, {\"z\": 2}]}, \"b\": 2, \"empty\": []}");
    EXPECT_EQ(ok.error, "");
    const std::vector<std::string> expected{
        "b: integer 1",    "a: number -0.0",      "big: unsigned 18446744073709551615",
        "e: number 1E5",   "s: string x",         "n: null",
        "t: bool true",    "list: integers 1 -2", "mixed: other",
        "deep: other",     "obj: other",          "b: integer 2",
        "empty: integers",
    };
    EXPECT_EQ(ok.members, expected);
}

TEST(ReadJsonObject, RefusesAnythingButOneCompleteObject) {
    struct Case {
        const char* text;
        const char* errorStart;
    };
    // Valid JSON of another type gives a type error, while broken text gives a parse error. The
    // latter covers a second object after the first, a trailing comma, a byte that is not UTF-8,
    // and 1e400, which is beyond the range of a double.
    const Case cases[] = {
        {"", "JsonParseError: "},
        {"[1]", "JsonTypeError: the text does not hold a JSON object"},
        {"5", "JsonTypeError: the text does not hold a JSON object"},
        {"\"x\"", "JsonTypeError: the text does not hold a JSON object"},
        {"{", "JsonParseError: "},
        {"{\"a\": }", "JsonParseError: "},
        {"{} {}", "JsonParseError: "},
        {"{\"a\": 1,}", "JsonParseError: "},
        {"{\"a\": \"\xFF\"}", "JsonParseError: "},
        {"{\"a\": NaN}", "JsonParseError: "},
        {"{\"a\": 1e400}", "JsonParseError: "},
    };
    for (const auto& c : cases) {
        const auto outcome = Read(c.text);
        // rfind with position 0 can match only at the start, so this is a prefix test; the rest of
        // the message is left open.
        EXPECT_EQ(outcome.error.rfind(c.errorStart, 0), 0u) << c.text << " -> " << outcome.error;
    }
}

TEST(ReadJsonObject, SkipsDeepNestingWithoutRecursion) {
    std::string text = "{\"deep\": ";
    // At 200000 levels a reader that called itself for each bracket would risk exhausting the
    // stack. The member that follows shows that reading resumes at the right place after the skip.
    text += std::string(200000, '[');
    text += std::string(200000, ']');
    text += ", \"after\": 7}";
    const auto outcome = Read(text);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.members, (std::vector<std::string>{"deep: other", "after: integer 7"}));
}

TEST(ReadJsonObject, StopsAtTheFirstErrorOfTheCaller) {
    int calls = 0;
    const std::string error = engine::ReadJsonObject(
        "{\"a\": 1, \"b\": 2, \"c\": 3}", [&](const std::string& key, const engine::JsonValue&) {
            ++calls;
            // A non-empty return value ends the reading and becomes the reader's own result,
            // unchanged.
            return key == "b" ? std::string("TypeError: b") : std::string();
        });
    EXPECT_EQ(error, "TypeError: b");
    // "a" and "b" were delivered; "c" must not reach the callback after the refusal.
    EXPECT_EQ(calls, 2);
}

}  // namespace
