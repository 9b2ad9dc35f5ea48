// tests/persistence/SaveText_test.cpp — the save file's text: layout, exact round trips and the
// reading rules for missing, unknown and damaged members.
#include "persistence/SaveText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "persistence/SaveFields.h"
#include "tests/support/SaveRecords.h"

namespace {

using engine::LogLevel;

// Every key filled from a list of awkward values for its type, a different one at each position.
GameDataJSON UnusualRecord() {
    // The field's position modulo the list's length picks the value, so a field at position 7 gets
    // ints[2], which is -1, if it is an int. Neighbouring fields of one type get different values,
    // which would expose two members being swapped.
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0, 7};
    // These include the smallest subnormal, negative zero and the largest subnormal,
    // 1.17549421e-38. The literal 16777217 is 2^24 + 1, which a float cannot hold, so the value
    // stored is 16777216.
    const float floats[] = {std::numeric_limits<float>::denorm_min(),
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            0.1f,
                            16777217.0f,
                            1.17549421e-38f};
    // 0.1 + 0.2 needs 17 digits to come back exactly, and the float 5e20 keeps its
    // single-precision rounding when widened. The last literal is 2^53 + 1 and is stored as
    // 9007199254740992.
    const double doubles[] = {5e58,
                              -0.0,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              static_cast<double>(5e20f),
                              0.1 + 0.2,
                              9007199254740993.0};
    GameDataJSON data;
    for (const SaveField& field : SaveFields()) {
        const std::size_t p = field.position;
        switch (field.type) {
            case SaveType::Int:
                field.In<int>(data) = ints[p % std::size(ints)];
                break;
            case SaveType::Float:
                field.In<float>(data) = floats[p % std::size(floats)];
                break;
            case SaveType::Double:
                field.In<double>(data) = doubles[p % std::size(doubles)];
                break;
            case SaveType::Bool:
                field.In<bool>(data) = p % 2 == 0;
                break;
            case SaveType::IntList:
                field.In<GameDataJSON::IntList>(data) =
                    GameDataJSON::IntList(92, std::numeric_limits<int>::min());
                break;
        }
    }
    return data;
}

// The comparison is on bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
// firstDifference is written only when the result is false, and it names the first differing key
// in field order.
bool SameBits(const GameDataJSON& a, const GameDataJSON& b, std::string& firstDifference) {
    for (const SaveField& field : SaveFields()) {
        const bool same = testsupport::SameFieldBits(field, a, b);
        if (!same) {
            firstDifference = std::string(field.key);
            return false;
        }
    }
    return true;
}

// If the text cannot be read, the failure is recorded and a new-game record is returned, so
// callers never dereference an empty result.
GameDataJSON ReadOrFail(const std::string& text) {
    SaveTextResult result = ReadSaveText(text);
    EXPECT_EQ(result.error, "");
    return result.data ? *result.data : GameDataJSON();
}

TEST(SaveText, ANewRecordListsEveryKeyInOrderWithItsNewGameValue) {
    const std::string text = WriteSaveText(GameDataJSON());
    // These three bytes are the UTF-8 byte order mark, which the text must not begin with.
    ASSERT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    // ordered_json keeps members in the order of the file; the plain json type would sort them by
    // key and hide a wrong order.
    const auto file = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(file.is_object());
    ASSERT_EQ(file.size(), 778u);
    std::size_t i = 0;
    for (const auto& [key, value] : file.items()) {
        // The walk over the file and the index into SaveFields advance together, so one missing or
        // extra key would show up at once as a mismatch.
        const SaveField& field = SaveFields()[i++];
        ASSERT_EQ(key, field.key);
        switch (field.type) {
            case SaveType::Int:
                EXPECT_TRUE(value.is_number_integer()) << key;
                break;
            case SaveType::Float:
            case SaveType::Double:
                // A whole number must be written with its decimal point, as in 0.0, or the parser
                // would class it as an integer and this check would fail.
                EXPECT_TRUE(value.is_number_float()) << key;
                break;
            case SaveType::Bool:
                EXPECT_TRUE(value.is_boolean()) << key;
                break;
            case SaveType::IntList:
                EXPECT_TRUE(value.is_array()) << key;
                break;
        }
    }
    EXPECT_EQ(file["achSaves"], nlohmann::ordered_json(std::vector<int>(92, 0)));
    EXPECT_EQ(file["onlyLoadNewSave"], false);
    EXPECT_EQ(file["choseChickenReward"], false);
    // New-game values are not all zero, which is why missing members must fall back to the
    // record's defaults and not to zero.
    EXPECT_EQ(file["totalStuffOnScreen"], 75);
    EXPECT_EQ(file["experienceNeeded"], 250);
    EXPECT_EQ(file["activeDamageTotal"], 1.0);
    EXPECT_EQ(file["cursor10QuartzPrice"], 0);

    // Pretty-printed: one member per indented line; floats in their own shortest digits.
    EXPECT_TRUE(text.starts_with("{\n    \"firstTimePlayed\": 0,\n    \"totalStuffOnScreen\": 75,\n"));
    // Widened to a double, this float would print as 0.05000000074505806; the digits must be the
    // shortest ones that identify the float.
    EXPECT_NE(text.find("\n    \"cursor1ActiveDamageBuff\": 0.05,\n"), std::string::npos);
    EXPECT_NE(text.find("\n    \"totalGold\": 0.0,\n"), std::string::npos);
    // The text ends at the closing brace, with no line break after it.
    EXPECT_TRUE(text.ends_with("\n}"));
}

TEST(SaveText, UnusualValuesComeBackBitForBit) {
    const GameDataJSON data = UnusualRecord();
    const std::string text = WriteSaveText(data);
    const GameDataJSON back = ReadOrFail(text);
    std::string difference;
    // On failure the message is the key of the first field that changed.
    EXPECT_TRUE(SameBits(data, back, difference)) << difference;
    // A second round gives the same text.
    EXPECT_EQ(WriteSaveText(back), text);
}

TEST(SaveText, MissingKeysKeepNewGameValuesAndUnknownMembersAreSkipped) {
    const GameDataJSON data = ReadOrFail(
        R"({"totalGold": 5, "someLaterKey": {"x": [1, 2]}, "experienceNeeded": 9, "notAKey": "text",
            "activeDamageTotal": 2e300})");
    // The text gives 5 without a decimal point: an integer literal is accepted for a
    // floating-point member.
    EXPECT_EQ(data.totalGold, 5.0f);
    EXPECT_EQ(data.experienceNeeded, 9);
    EXPECT_EQ(data.activeDamageTotal, 2e300);
    EXPECT_EQ(data.totalStuffOnScreen, 75);
    EXPECT_EQ(data.achSaves, GameDataJSON::IntList(92, 0));
    // This default is the single-precision 5e20 widened to a double, so its extra digits are part
    // of the value and must not be rounded away.
    EXPECT_EQ(data.newGauntletPrice, 5.000000100204387e20);
}

TEST(SaveText, AchievementArraysKeepExtraSlotsAndShortOnesArePadded) {
    std::string slots;
    // The comma goes in front of every element but the first, giving 0,1,2 and so on up to 94.
    for (int i = 0; i < 95; ++i) slots += (i ? "," : "") + std::to_string(i);
    const GameDataJSON wide = ReadOrFail(R"({"achSaves": [)" + slots + "]}");
    // 92 is a minimum, not a fixed size: the three extra slots are kept on reading and, as checked
    // below, written out again.
    ASSERT_EQ(wide.achSaves.size(), 95u);
    EXPECT_EQ(wide.achSaves[94], 94);
    const auto rewritten = nlohmann::json::parse(WriteSaveText(wide));
    EXPECT_EQ(rewritten["achSaves"].size(), 95u);
    EXPECT_EQ(rewritten["achSaves"][94], 94);

    const GameDataJSON narrow = ReadOrFail(R"({"achSaves": [1, 1, 1]})");
    // Three slots are given and 89 zeros are added behind them, so code that indexes up to slot 91
    // stays within the list.
    ASSERT_EQ(narrow.achSaves.size(), 92u);
    EXPECT_EQ(narrow.achSaves[2], 1);
    EXPECT_EQ(narrow.achSaves[3], 0);
    EXPECT_EQ(ReadOrFail(R"({"achSaves": []})").achSaves, GameDataJSON::IntList(92, 0));
}

TEST(SaveText, AMemberOfTheWrongKindMakesTheTextUnreadable) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The limits are tested just past their edge or by type. 2147483648 is one more than the
    // largest 32-bit int, 1e39 exceeds the largest float of about 3.4e38, and 4294967296 is 2^32,
    // which would become 0 if it were simply cut to 32 bits. Strings, null and numbers are not
    // converted to the type a member expects.
    const Case cases[] = {
        {R"({"playerLevel": 2.5})", "JsonTypeError: member \"playerLevel\" must be a 32-bit integer"},
        {R"({"playerLevel": 2147483648})", "JsonTypeError: member \"playerLevel\" must be a 32-bit integer"},
        {R"({"playerLevel": "250"})", "JsonTypeError: member \"playerLevel\" must be a 32-bit integer"},
        {R"({"totalGold": 1e39})",
         "JsonTypeError: member \"totalGold\" must be a number in the single-precision range"},
        {R"({"totalGold": null})",
         "JsonTypeError: member \"totalGold\" must be a number in the single-precision range"},
        {R"({"totalGoldAmountNew": true})",
         "JsonTypeError: member \"totalGoldAmountNew\" must be a number in the double-precision range"},
        {R"({"onlyLoadNewSave": 1})", "JsonTypeError: member \"onlyLoadNewSave\" must be true or false"},
        {R"({"achSaves": [1, 2.5]})",
         "JsonTypeError: member \"achSaves\" must be an array of 32-bit integers"},
        {R"({"achSaves": [4294967296]})",
         "JsonTypeError: member \"achSaves\" must be an array of 32-bit integers"},
        {R"({"achSaves": 0})", "JsonTypeError: member \"achSaves\" must be an array of 32-bit integers"},
    };
    for (const auto& c : cases) {
        const SaveTextResult result = ReadSaveText(c.text);
        // There is no partial result: a single bad member leaves data empty, so a caller cannot
        // pick up a half-filled record.
        EXPECT_FALSE(result.data) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
    // The cut at 5000 characters falls inside the object, as in a file whose writing was
    // interrupted. Only the prefix is checked, since what follows it depends on where the parser
    // stops.
    const SaveTextResult truncated = ReadSaveText(WriteSaveText(GameDataJSON()).substr(0, 5000));
    EXPECT_FALSE(truncated.data);
    EXPECT_TRUE(truncated.error.starts_with("JsonParseError: ")) << truncated.error;
}

TEST(SaveText, InfinitiesAreWrittenAsTheLargestFiniteValueAndNaNAsTheNewGameValue) {
    GameDataJSON data;
    data.totalGold = std::numeric_limits<float>::infinity();
    data.activeClickDamage = -std::numeric_limits<float>::infinity();
    data.totalGoldAmountNew = std::nan("");
    data.passiveDamageTotal = -std::numeric_limits<double>::infinity();
    data.activeClickDamagePrice = std::nanf("");
    // The capture has to exist before WriteSaveText runs, because the warnings are logged while
    // the text is written.
    engine::LogCapture log;
    const GameDataJSON back = ReadOrFail(WriteSaveText(data));
    EXPECT_EQ(back.totalGold, std::numeric_limits<float>::max());
    EXPECT_EQ(back.activeClickDamage, -std::numeric_limits<float>::max());
    EXPECT_EQ(back.totalGoldAmountNew, 0);  // a new game's gold, not the largest amount there is
    // The sign is kept: negative infinity becomes the lowest finite double.
    EXPECT_EQ(back.passiveDamageTotal, -std::numeric_limits<double>::max());
    // 5 is this field's new-game value, which shows that NaN falls back to each field's own
    // default and not to zero.
    EXPECT_EQ(back.activeClickDamagePrice, 5.0f);
    // The warnings follow the record's field order, not the order of the assignments above:
    // activeClickDamagePrice is set last but reported third. Each number is printed in the digits
    // of its own type, so the float limit is shorter than the double one.
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        (std::vector<std::string>{
            "Save value totalGold is not a finite number and is written as 3.4028235e+38",
            "Save value activeClickDamage is not a finite number and is written as -3.4028235e+38",
            "Save value activeClickDamagePrice is not a finite number and is written as 5.0",
            "Save value totalGoldAmountNew is not a finite number and is written as 0.0",
            "Save value passiveDamageTotal is not a finite number and is written as -1.7976931348623157e+308",
        }));
}

TEST(SaveText, ARecordWithoutAnyOfTheSavesKeysIsUnreadable) {
    // Both texts are valid JSON objects, so it is the missing keys that make them unreadable, not
    // their syntax.
    for (const char* text : {"{}", "{\"somethingElse\": 1, \"more\": [1, 2]}"})
        EXPECT_EQ(ReadSaveText(text).error,
                  "JsonContentError: the record holds none of the save record's keys")
            << text;
    // One known key is enough: the others keep their new-game values.
    const auto one = ReadSaveText("{\"totalGoldAmountNew\": 111}");
    ASSERT_TRUE(one.data) << one.error;
    EXPECT_EQ(one.data->totalGoldAmountNew, 111);
}

}  // namespace
