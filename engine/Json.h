// engine/Json.h — JSON text for plain records: one flat object, members in the order written,
// pretty-printed, numbers in the shortest text that reads back to the same value.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shortest text that reads back to the same float (double). It always holds a decimal point
// or an exponent, so that a reader tells it from an integer ("1.0", "-0.0", "5e+20").
// Infinities and NaN have no JSON form: callers write finite values only ("null" otherwise).
std::string JsonNumberText(float value);
std::string JsonNumberText(double value);

// Writes one JSON object, each member on its own line indented by four blanks, arrays one
// element per line, in the order the members are added.
class JsonObjectWriter {
public:
    JsonObjectWriter();

    void AddInt(std::string_view key, std::int64_t value);
    void AddFloat(std::string_view key, float value);
    void AddDouble(std::string_view key, double value);
    void AddBool(std::string_view key, bool value);
    void AddIntArray(std::string_view key, std::span<const int> values);

    // Closes the object and hands over the text (UTF-8, no byte-order mark); the writer is then
    // spent.
    std::string Finish();

private:
    void BeginMember(std::string_view key);

    std::string text;
    bool empty = true;
};

// One member of a flat object as read. Numbers keep the text they were written with, so that a
// float is read straight from its digits rather than through a double.
struct JsonValue {
    enum class Kind {
        Null,
        Bool,
        Integer,   // a whole number in the signed 64-bit range: `integer`
        Unsigned,  // a whole number above it, up to the unsigned 64-bit range: `unsignedInteger`
        Number,    // any other number (fraction, exponent or larger still): `text`, `number`
        String,
        IntegerArray,  // an array whose elements are all signed 64-bit integers: `integers`
        Other,         // any other array, or an object
    };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0;
    std::string text;
    std::vector<std::int64_t> integers;
};

// Reads a text that must hold exactly one JSON object and calls `onMember` for each top-level
// member in file order (a repeated key is reported each time). Nested values are skipped
// without recursion, however deep. Returns an empty text on success, otherwise the kind and
// message of the first error; a non-empty text returned by `onMember` stops the reading and is
// passed on.
std::string ReadJsonObject(
    std::string_view text,
    const std::function<std::string(const std::string& key, const JsonValue& value)>& onMember);

}  // namespace engine
