// The player's preferences in "prefs.json":
//   {"ints": {"saveIndex": 2}, "floats": {"saveAudio": 0.5}, "strings": {"OfflineProgress": "..."}}
// Floats are written as the shortest double that reads back to the same float, non-finite ones as
// the texts "NaN", "Infinity" and "-Infinity".
#include "engine/Prefs.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    std::optional<std::filesystem::path> loadedFrom;  // the data folder the values came from
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

constexpr const char* kFileName = "prefs.json";

// Reads again when the data folder has changed since the last read.
PrefsState& Loaded() {
    PrefsState& s = State();
    if (s.loadedFrom != Storage::DataFolder()) Prefs::Load();
    return s;
}

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Floats by their bits: 0 and -0 differ, and a NaN equals itself.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The double of the float's shortest text (0.1f as 0.1), when it rounds back to the float;
    // else the float's exact value.
    const std::string text = ShortestText(value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::optional<float> FloatFromJson(const nlohmann::json& value) {
    if (value.is_number()) {
        // Beyond this a double rounds to an infinite float.
        static const double kBeyondFloats = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        const double d = value.get<double>();
        if (!(std::fabs(d) < kBeyondFloats)) return std::nullopt;
        return static_cast<float>(d);
    }
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::string Dump() {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, value] : State().values) {
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        if (const float* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
        if (const std::string* s = std::get_if<std::string>(&value)) strings[key] = *s;
    }
    const nlohmann::json file = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Replace, not fail, on invalid UTF-8 in a key or a text, so a write is never lost to it.
    return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The values of a file's text, or the reason it cannot be read.
std::variant<std::map<std::string, Value, std::less<>>, std::string> Parse(const std::string& text) {
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded()) return std::string("not JSON");
    if (!file.is_object()) return std::string("not a JSON object");
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [section, entries] : file.items()) {
        if (section != "ints" && section != "floats" && section != "strings")
            return "unknown section \"" + section + "\"";
        if (!entries.is_object()) return "section \"" + section + "\" is not an object";
        for (const auto& [key, value] : entries.items()) {
            if (section == "ints") {
                if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
                    value.get<long long>() > std::numeric_limits<int>::max() ||
                    (value.is_number_unsigned() &&
                     value.get<unsigned long long>() > std::numeric_limits<int>::max()))
                    return "int \"" + key + "\" is not a 32-bit integer";
                values[key] = static_cast<int>(value.get<long long>());
            } else if (section == "floats") {
                const std::optional<float> f = FloatFromJson(value);
                if (!f) return "float \"" + key + "\" is not a float";
                values[key] = *f;
            } else {
                if (!value.is_string()) return "string \"" + key + "\" is not a text";
                values[key] = value.get<std::string>();
            }
        }
    }
    return values;
}

// Through the storage's writer: with background writes on, a failure is logged once known and
// the write counts as done here.
StorageResult Write() {
    auto result = std::make_shared<StorageResult>();
    Storage::QueueWriteAtomic(Prefs::FilePath(), Dump(), [result](const StorageResult& failed) {
        *result = failed;
        LogError("Could not save the preferences: " + failed.error);
    });
    return *result;
}

void Store(std::string_view key, Value value) {
    PrefsState& s = Loaded();
    auto found = s.values.find(key);
    if (found != s.values.end() && SameValue(found->second, value)) return;
    if (found != s.values.end())
        found->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
    Write();
}

template <class T>
T Fetch(std::string_view key, T defaultValue) {
    const PrefsState& s = Loaded();
    auto found = s.values.find(key);
    if (found == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

std::filesystem::path Prefs::FilePath() {
    return Storage::DataFolder() / kFileName;
}

void Prefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}
int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Fetch(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Fetch(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Fetch(key, std::string(defaultValue));
}

bool Prefs::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    auto found = s.values.find(key);
    if (found == s.values.end()) return;
    s.values.erase(found);
    Write();
}

void Prefs::DeleteAll() {
    PrefsState& s = Loaded();
    if (s.values.empty() && !Storage::Exists(FilePath())) return;
    s.values.clear();
    Write();
}

StorageResult Prefs::Save() {
    Loaded();
    return Write();
}

void Prefs::Load() {
    PrefsState& s = State();
    s.values.clear();
    s.loadedFrom = Storage::DataFolder();
    const std::filesystem::path path = FilePath();
    if (!Storage::Exists(path)) return;
    const TextRead read = Storage::ReadText(path);
    auto parsed = read.ok ? Parse(read.content) : decltype(Parse("")){read.error};
    if (auto* values = std::get_if<0>(&parsed)) {
        s.values = std::move(*values);
        return;
    }
    // Keep the damaged file for a look, out of the way of the next write.
    std::filesystem::path aside = path;
    aside += ".unreadable";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    LogError("The preferences file " + path.string() + " is unreadable (" + std::get<1>(parsed) + ")" +
             (error ? "; it could not be moved aside: " + error.message()
                    : "; it was moved to " + aside.string()) +
             " and the preferences start empty");
}

}  // namespace engine
