// engine/Fields.cpp — the registry behind engine::Fields and the text form of each field type.
#include "engine/Fields.h"

#include "engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {

namespace fields {

// Shortest round-trip texts, the same digits the save file and the number formats use.
template <class F>
static std::string FloatText(F v) {
    return ShortestText(v);
}

// Accepts the three special names in exactly this spelling, then plain numbers that fill the whole
// text. `out` is written only on success, so a refused text leaves the caller's value alone.
template <class F>
static bool ParseFloat(std::string_view text, F& out) {
    if (text == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        out = text[0] == '-' ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    // std::from_chars reads a minus sign but refuses a leading plus, so one plus is dropped first.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    F v{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing stops at the first character that does not fit, so the end must be reached: "1.5x"
    // and "1.5 " both fail. A number too large for F comes back as an error code.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

std::string ToText(bool v) {
    return v ? "true" : "false";
}
std::string ToText(int v) {
    // The longest 32-bit int, "-2147483648", takes 11 characters, so the conversion cannot run out
    // of room. to_chars writes no terminator, hence the string built from res.ptr.
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
std::string ToText(float v) {
    return FloatText(v);
}
std::string ToText(double v) {
    return FloatText(v);
}
std::string ToText(const std::string& v) {
    return v;
}

bool FromText(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// Decimal digits only, over the whole text: "12.5" stops at the point and fails, and 2147483648 is
// out of range for a 32-bit int. `out` changes only on success.
bool FromText(std::string_view text, int& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool FromText(std::string_view text, float& out) {
    return ParseFloat(text, out);
}
bool FromText(std::string_view text, double& out) {
    return ParseFloat(text, out);
}
bool FromText(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

// The quotes keep a comma inside a string from splitting it when SplitList reads the list back.
// dump() throws on a string that is not valid UTF-8.
std::string QuoteIfText(const std::string& v) {
    return nlohmann::json(v).dump();
}

static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Walks the text once, item by item. `items` is emptied first and may hold the items read so far
// when the result is false, so callers use it only after true.
bool SplitList(std::string_view text, std::vector<std::string>& items) {
    items.clear();
    text = Trim(text);
    // The length test keeps a lone "[" or "]" out and stops size() - 2 below from wrapping round.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    text = Trim(text.substr(1, text.size() - 2));
    // "[]" is a valid empty list. This has to be settled here, because the loop refuses an empty
    // item.
    if (text.empty()) return true;
    size_t i = 0;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i < text.size() && text[i] == '"') {
            // A quoted item: find its closing quote, honouring escapes, and decode it as JSON.
            size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            // An escape advances j by two, so a backslash at the very end can carry it past
            // size(); hence >= and not ==.
            if (j >= text.size()) return false;
            // With the last argument false, bad JSON gives a discarded value instead of an
            // exception.
            auto parsed = nlohmann::json::parse(text.substr(i, j - i + 1), nullptr, false);
            if (parsed.is_discarded() || !parsed.is_string()) return false;
            items.push_back(parsed.get<std::string>());
            i = j + 1;
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            if (i == text.size()) return true;
            if (text[i] != ',') return false;
            ++i;
        } else {
            // An unquoted item runs to the next comma, so text that contains a comma must be
            // quoted.
            size_t comma = text.find(',', i);
            auto item =
                Trim(text.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
            // Refuses "[1,,2]" and also "[1,]", where the text after the last comma is empty.
            if (item.empty()) return false;
            items.emplace_back(item);
            if (comma == std::string_view::npos) return true;
            i = comma + 1;
        }
    }
}

// "A.b[3]" has its bracket at 3, so the digits are the one character at 4, giving the name "A.b"
// and the index 3. `name` is a view into `qualified` and must not outlive it; on false it still
// holds the whole text.
bool SplitIndex(std::string_view qualified, std::string_view& name, std::optional<size_t>& index) {
    name = qualified;
    index.reset();
    // Only a closing bracket at the end marks an index. "A.b[3" therefore passes as a plain name
    // and fails later, at the lookup.
    if (qualified.empty() || qualified.back() != ']') return true;
    size_t open = qualified.rfind('[');
    if (open == std::string_view::npos) return false;
    std::string_view digits = qualified.substr(open + 1, qualified.size() - open - 2);
    size_t v = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // "[]", "[-1]" and "[3x]" are refused here, as is a number too large for size_t.
    if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return false;
    name = qualified.substr(0, open);
    index = v;
    return true;
}

}  // namespace fields

namespace {

// Every registered field by "Class.field". Built during static initialisation, so it lives in a
// function-local static that exists before the first table registers.
std::map<std::string, FieldEntry, std::less<>>& Registry() {
    // std::less<> lets find and contains take a string_view without building a string. Map nodes
    // stay in place as others are added, so pointers to entries remain valid.
    static std::map<std::string, FieldEntry, std::less<>> registry;
    return registry;
}

FieldResult Failure(std::string error) {
    return FieldResult{false, "", std::move(error)};
}

FieldResult NotAList(std::string_view name) {
    return Failure("field \"" + std::string(name) + "\" is not a list");
}

FieldResult Outside(std::string_view name, size_t index, size_t size) {
    return Failure("index " + fields::ToText(int(index)) + " is outside \"" + std::string(name) + "\" (" +
                   fields::ToText(int(size)) + " elements)");
}

// The entry a qualified name stands for, with its element index; without an entry, `error` says
// what was wrong with the name.
struct Target {
    // Points into the registry; null means the lookup failed and `error` is filled.
    const FieldEntry* entry = nullptr;
    // A view into the text given to Find, so a Target must not outlive that text.
    std::string_view name;
    std::optional<size_t> index;
    FieldResult error;
};

// Splits off the index before the lookup, since the registry holds only whole fields. Whether the
// field is a list, and whether the index lies inside it, is left to Get and Set.
Target Find(std::string_view qualifiedName) {
    Target target;
    if (!fields::SplitIndex(qualifiedName, target.name, target.index)) {
        target.error = Failure("bad element index in \"" + std::string(qualifiedName) + "\"");
        return target;
    }
    auto& registry = Registry();
    auto it = registry.find(target.name);
    if (it == registry.end())
        target.error = Failure("unknown field \"" + std::string(target.name) + "\"");
    else
        target.entry = &it->second;
    return target;
}

}  // namespace

FieldTable::FieldTable(std::string className, std::initializer_list<FieldEntry> entries)
    : className_(std::move(className)) {
    auto& registry = Registry();
    for (const auto& entry : entries) {
        std::string key = className_ + "." + entry.name;
        // emplace leaves an existing entry as it is, so the first registration keeps its accessors
        // and its start value.
        auto [it, added] = registry.emplace(key, entry);
        // Two null addresses would compare equal, so a null one is never accepted as a repeat of
        // the same field.
        if (!added && (it->second.address != entry.address || !entry.address)) {
            // Two tables claim one name for different fields: a build mistake that must not pass
            // unnoticed. The same field registered twice is harmless.
            std::fprintf(stderr, "field registered twice: %s\n", key.c_str());
            std::abort();
        }
    }
}

FieldResult Fields::Get(std::string_view qualifiedName) {
    const Target target = Find(qualifiedName);
    if (!target.entry) return target.error;
    if (!target.index) return FieldResult{true, target.entry->get(), ""};
    auto size = target.entry->size();
    if (!size) return NotAList(target.name);
    // An element comes back as plain text, while a whole list shows its strings in JSON quotes.
    auto text = target.entry->getAt(*target.index);
    if (!text) return Outside(target.name, *target.index, *size);
    return FieldResult{true, *text, ""};
}

// The result is read back after the write, so it shows the stored form: setting a bool to "1"
// returns "true".
FieldResult Fields::Set(std::string_view qualifiedName, std::string_view text) {
    const Target target = Find(qualifiedName);
    if (!target.entry) return target.error;
    const FieldEntry& entry = *target.entry;
    const std::string_view name = target.name;
    if (const auto index = target.index) {
        auto size = entry.size();
        if (!size) return NotAList(name);
        // setAt answers false both for an index outside the list and for unreadable text, so the
        // index is tested first to give each its own error.
        if (*index >= *size) return Outside(name, *index, *size);
        if (!entry.setAt(*index, text))
            return Failure("\"" + std::string(text) + "\" is not a value of " + std::string(name) + "[] (" +
                           entry.typeName + ")");
        return FieldResult{true, *entry.getAt(*index), ""};
    }
    if (!entry.set(text))
        return Failure("\"" + std::string(text) + "\" is not a value of " + std::string(name) + " (" +
                       entry.typeName + ")");
    return FieldResult{true, entry.get(), ""};
}

// The name is looked up as it stands, so "Class.field[3]" is not found even when Class.field is a
// list.
bool Fields::Has(std::string_view qualifiedName) {
    return Registry().contains(qualifiedName);
}

std::vector<std::string> Fields::Names() {
    std::vector<std::string> names;
    for (const auto& [key, entry] : Registry()) names.push_back(key);
    return names;
}

void Fields::ResetAll() {
    // Each reset assigns from a copy captured by MakeField, so this can be repeated; an entry
    // without a reset is skipped.
    for (auto& [key, entry] : Registry())
        if (entry.reset) entry.reset();
}

std::string Fields::TypeName(std::string_view qualifiedName) {
    auto& registry = Registry();
    auto it = registry.find(qualifiedName);
    return it == registry.end() ? std::string() : it->second.typeName;
}

}  // namespace engine
