// persistence/SaveText.cpp — writing the save record as JSON text and reading it back.
#include "persistence/SaveText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Json.h"
#include "engine/Log.h"
#include "persistence/SaveFields.h"

namespace {

// A value the JSON text can hold: not a number becomes the key's new-game value; an infinity the
// largest finite value of its sign.
template <class T>
T Finite(std::string_view key, T value, T newGameValue) {
    if (std::isfinite(value)) return value;
    T replacement = newGameValue;
    if (std::isinf(value))
        replacement = value < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    engine::LogWarning("Save value " + std::string(key) + " is not a finite number and is written as " +
                       engine::JsonNumberText(replacement));
    return replacement;
}

// The record of a new game, for the values that stand in for ones that cannot be written.
const GameDataJSON& NewGameRecord() {
    static const GameDataJSON record;
    return record;
}

std::string TypeError(std::string_view key, std::string_view expected) {
    return "JsonTypeError: member \"" + std::string(key) + "\" must be " + std::string(expected);
}

bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A number member as the given floating-point type, read from its own digits.
template <class T>
std::optional<T> ReadFloating(const engine::JsonValue& value) {
    using Kind = engine::JsonValue::Kind;
    if (value.kind == Kind::Integer) return static_cast<T>(value.integer);
    if (value.kind == Kind::Unsigned) return static_cast<T>(value.unsignedInteger);
    if (value.kind != Kind::Number) return std::nullopt;
    T result{};
    const char* first = value.text.data();
    const char* last = first + value.text.size();
    const auto parsed = std::from_chars(first, last, result);
    if (parsed.ec != std::errc() || parsed.ptr != last) return std::nullopt;
    return result;
}

std::string ReadMember(GameDataJSON& data, const std::string& key, const engine::JsonValue& value) {
    using Kind = engine::JsonValue::Kind;
    const SaveField* field = FindSaveField(key);
    if (field == nullptr) return {};
    switch (field->type) {
        case SaveType::Int:
            if (value.kind != Kind::Integer || !FitsInt(value.integer))
                return TypeError(key, "a 32-bit integer");
            field->In<int>(data) = static_cast<int>(value.integer);
            return {};
        case SaveType::Float: {
            const auto number = ReadFloating<float>(value);
            if (!number) return TypeError(key, "a number in the single-precision range");
            field->In<float>(data) = *number;
            return {};
        }
        case SaveType::Double: {
            const auto number = ReadFloating<double>(value);
            if (!number) return TypeError(key, "a number in the double-precision range");
            field->In<double>(data) = *number;
            return {};
        }
        case SaveType::Bool:
            if (value.kind != Kind::Bool) return TypeError(key, "true or false");
            field->In<bool>(data) = value.boolean;
            return {};
        case SaveType::IntList: {
            if (value.kind != Kind::IntegerArray) return TypeError(key, "an array of 32-bit integers");
            auto& list = field->In<GameDataJSON::IntList>(data);
            list.clear();
            for (const std::int64_t element : value.integers) {
                if (!FitsInt(element)) return TypeError(key, "an array of 32-bit integers");
                list.push_back(static_cast<int>(element));
            }
            if (list.size() < static_cast<std::size_t>(kAchievementSlots)) list.resize(kAchievementSlots, 0);
            return {};
        }
    }
    return {};
}

}  // namespace

std::string WriteSaveText(const GameDataJSON& data) {
    engine::JsonObjectWriter writer;
    for (const SaveField& field : SaveFields()) {
        switch (field.type) {
            case SaveType::Int:
                writer.AddInt(field.key, field.In<int>(data));
                break;
            case SaveType::Float:
                writer.AddFloat(field.key,
                                Finite(field.key, field.In<float>(data), field.In<float>(NewGameRecord())));
                break;
            case SaveType::Double:
                writer.AddDouble(
                    field.key, Finite(field.key, field.In<double>(data), field.In<double>(NewGameRecord())));
                break;
            case SaveType::Bool:
                writer.AddBool(field.key, field.In<bool>(data));
                break;
            case SaveType::IntList:
                writer.AddIntArray(field.key, field.In<GameDataJSON::IntList>(data));
                break;
        }
    }
    return writer.Finish();
}

SaveTextResult ReadSaveText(std::string_view text) {
    SaveTextResult result;
    GameDataJSON data;
    int known = 0;
    result.error = engine::ReadJsonObject(text, [&](const std::string& key, const engine::JsonValue& value) {
        if (FindSaveField(key)) ++known;
        return ReadMember(data, key, value);
    });
    // A record with none of the save's keys is no save of this game (an emptied or foreign file):
    // reading it as a new game would let the next backup overwrite a good one.
    if (result.error.empty() && known == 0)
        result.error = "JsonContentError: the record holds none of the save record's keys";
    if (result.error.empty()) result.data = std::move(data);
    return result;
}
