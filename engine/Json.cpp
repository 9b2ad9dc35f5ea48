// engine/Json.cpp — JSON text for plain records: the ordered pretty writer and the flat reader.
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A shortest round-trip text, given a decimal point when it would otherwise read as an integer.
template <class T>
std::string ShortestNumberText(T value) {
    // JSON has no spelling for NaN or infinity, so both are written as null.
    if (!std::isfinite(value)) return "null";
    char buffer[64];
    // Without a format argument to_chars picks the shortest text that reads back to the same value
    // of type T. Float 3 gives "3" and becomes "3.0"; 1e20 gives "1e+20" and stays, since the
    // exponent already marks it as a float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// True when the key can go between quotes unescaped. The cast matters where char is signed: UTF-8
// bytes from 0x80 up would compare as negative and be taken for control characters.
bool IsPlainKey(std::string_view key) {
    for (const char c : key) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

// Collects the top-level members of one object; everything deeper is skipped.
class FlatObjectReader {
public:
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    // Keeps a reference to the callback, so the callback must outlive the reader.
    explicit FlatObjectReader(
        const std::function<std::string(const std::string&, const JsonValue&)>& onMember)
        : onMember(onMember) {}

    bool null() {
        return Scalar([](JsonValue& v) { v.kind = JsonValue::Kind::Null; });
    }
    bool boolean(bool value) {
        return Scalar([value](JsonValue& v) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = value;
        });
    }
    bool number_integer(std::int64_t value) {
        // An integer inside a container is collected while the member is still a pure integer
        // array; otherwise it is dropped. It bypasses Scalar, which would mark the array as Other.
        if (Nested()) {
            if (current.kind == JsonValue::Kind::IntegerArray) current.integers.push_back(value);
            return true;
        }
        return Scalar([value](JsonValue& v) {
            v.kind = JsonValue::Kind::Integer;
            v.integer = value;
        });
    }
    bool number_unsigned(std::uint64_t value) {
        // The parser reports non-negative integers here, so 5 is passed on as Integer.
        // Kind::Unsigned is left for values above 9223372036854775807, and one of those inside an
        // array makes the array Other.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return number_integer(static_cast<std::int64_t>(value));
        return Scalar([value](JsonValue& v) {
            v.kind = JsonValue::Kind::Unsigned;
            v.unsignedInteger = value;
        });
    }
    bool number_float(double value, const string_t& written) {
        return Scalar([&](JsonValue& v) {
            v.kind = JsonValue::Kind::Number;
            v.number = value;
            // The source spelling is kept beside the value: 1.50 gives number 1.5 and text "1.50".
            v.text = written;
        });
    }
    bool string(string_t& value) {
        return Scalar([&](JsonValue& v) {
            v.kind = JsonValue::Kind::String;
            v.text = value;
        });
    }
    bool binary(binary_t&) {
        return Scalar([](JsonValue& v) { v.kind = JsonValue::Kind::Other; });
    }

    bool start_object(std::size_t) {
        if (depth == 0) {
            depth = 1;
            sawObject = true;
            return true;
        }
        return Open(JsonValue::Kind::Other);
    }
    bool key(string_t& name) {
        // Deeper keys are ignored, so the member's own name is still here when its container
        // closes and is delivered.
        if (depth == 1) currentKey = name;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        if (depth == 0) return NotAnObject();
        return Open(JsonValue::Kind::IntegerArray);
    }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        if (failure.empty()) failure = std::string("JsonParseError: ") + error.what();
        return false;
    }

    // The top-level object was opened and closed again.
    bool ReadWholeObject() const { return sawObject && depth == 0; }

    std::string failure;

private:
    bool Nested() const { return depth >= 2; }

    // Handles a value according to depth: an error outside the object, a delivered member at depth
    // 1, and deeper down just a mark on the enclosing member. In [1, 2.5, 3] the 1 is collected,
    // 2.5 clears the list and sets Other, and 3 is then ignored.
    template <class Fill>
    bool Scalar(Fill fill) {
        if (depth == 0) return NotAnObject();
        if (depth >= 2) {
            // Anything but an integer turns the enclosing array into one we only skip.
            current.kind = JsonValue::Kind::Other;
            current.integers.clear();
            return true;
        }
        JsonValue value;
        fill(value);
        return Deliver(value);
    }

    bool Open(JsonValue::Kind kind) {
        // A member's container starts from a fresh value, so no integers carry over from an
        // earlier array. A container nested inside it makes the whole member Other, as in [1,
        // [2]].
        if (depth == 1) {
            current = JsonValue{};
            current.kind = kind;
        } else {
            current.kind = JsonValue::Kind::Other;
            current.integers.clear();
        }
        ++depth;
        return true;
    }

    bool Close() {
        --depth;
        // Back at depth 1 a member's container is complete; an empty array arrives as IntegerArray
        // with no integers. Closing the top-level object brings depth to 0 and delivers nothing.
        if (depth == 1) return Deliver(current);
        return true;
    }

    // A non-empty answer from the callback is an error: it is kept unchanged and false stops the
    // parse.
    bool Deliver(const JsonValue& value) {
        std::string error = onMember(currentKey, value);
        if (error.empty()) return true;
        failure = std::move(error);
        return false;
    }

    bool NotAnObject() {
        failure = "JsonTypeError: the text does not hold a JSON object";
        return false;
    }

    const std::function<std::string(const std::string&, const JsonValue&)>& onMember;
    // 0 is outside the object, 1 among its members, 2 or more inside a member's array or object.
    std::size_t depth = 0;
    bool sawObject = false;
    std::string currentKey;
    JsonValue current;
};

}  // namespace

std::string JsonNumberText(float value) {
    return ShortestNumberText(value);
}
std::string JsonNumberText(double value) {
    return ShortestNumberText(value);
}

JsonObjectWriter::JsonObjectWriter() : text("{") {}

void JsonObjectWriter::BeginMember(std::string_view key) {
    text += empty ? "\n    " : ",\n    ";
    empty = false;
    if (IsPlainKey(key)) {
        text += '"';
        text += key;
        text += '"';
    } else {
        // The JSON library adds the quotes and escapes; replace substitutes invalid UTF-8 instead
        // of throwing.
        text +=
            nlohmann::json(std::string(key)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    text += ": ";
}

void JsonObjectWriter::AddInt(std::string_view key, std::int64_t value) {
    BeginMember(key);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void JsonObjectWriter::AddFloat(std::string_view key, float value) {
    BeginMember(key);
    text += ShortestNumberText(value);
}

void JsonObjectWriter::AddDouble(std::string_view key, double value) {
    BeginMember(key);
    text += ShortestNumberText(value);
}

void JsonObjectWriter::AddBool(std::string_view key, bool value) {
    BeginMember(key);
    text += value ? "true" : "false";
}

void JsonObjectWriter::AddIntArray(std::string_view key, std::span<const int> values) {
    BeginMember(key);
    if (values.empty()) {
        text += "[]";
        return;
    }
    text += '[';
    char buffer[16];
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i == 0 ? "\n        " : ",\n        ";
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
        text.append(buffer, result.ptr);
    }
    text += "\n    ]";
}

// Closes the object, "{}" when nothing was added, and moves the text out. Call it last: the
// opening brace is written by the constructor alone.
std::string JsonObjectWriter::Finish() {
    text += empty ? "}" : "\n}";
    empty = true;
    return std::move(text);
}

// Returns an empty string on success, otherwise the error. Members are handed over while parsing,
// so the callback may already have taken some when a later error is found.
std::string ReadJsonObject(
    std::string_view text,
    const std::function<std::string(const std::string& key, const JsonValue& value)>& onMember) {
    FlatObjectReader reader(onMember);
    try {
        // The final true is strict mode, which rejects anything but whitespace after the object.
        const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &reader,
                                                      nlohmann::json::input_format_t::json, true);
        // Checked first, because a stopped parse also returns false and the general message would
        // hide the specific one.
        if (!reader.failure.empty()) return reader.failure;
        if (!parsed || !reader.ReadWholeObject())
            return "JsonParseError: the text is not one complete JSON object";
    } catch (const std::exception& error) {
        return std::string("JsonParseError: ") + error.what();
    }
    return {};
}

}  // namespace engine
