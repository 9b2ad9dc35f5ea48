// engine/Fields.h — the field registry: the game's class-wide fields reachable by their
// qualified name ("UpdateGame.totalGoldHigher"), read and written as text by tests and the
// headless driver.
//
// Each class registers its fields in its own .cpp, beside their declarations:
//   static const engine::FieldTable kFields{"UpdateGame", {BRINDLE_FIELD(UpdateGame, totalGoldHigher),
//                                                         BRINDLE_FIELD(UpdateGame, changeItemUpdate)}};
//
// Every class-wide field of the game is registered (a test reads the headers and names any that is
// not); registering one field in two tables is harmless. Tests put every field back to its start
// value between tests (Fields::ResetAll).
//
// Text forms: bool "true"/"false" (also "1"/"0" when set), int in decimal, float and double in the
// shortest text that reads back to the same value, strings as they are. Arrays and vectors read as
// "[a, b, c]" (strings inside them in JSON quotes); one element is reached as "Class.field[3]".
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The outcome of reading or writing a field: the text read, or an error explaining the refusal.
struct FieldResult {
    bool ok = false;
    std::string text;   // the value read (Get) or the value now stored (Set)
    std::string error;  // why it failed, naming the field
};

// Conversions between a value and its text form, one per supported type.
namespace fields {
std::string ToText(bool v);
std::string ToText(int v);
std::string ToText(float v);
std::string ToText(double v);
std::string ToText(const std::string& v);
bool FromText(std::string_view text, bool& out);
bool FromText(std::string_view text, int& out);
bool FromText(std::string_view text, float& out);
bool FromText(std::string_view text, double& out);
bool FromText(std::string_view text, std::string& out);

// A string as it appears inside a list: JSON-quoted; other kinds as their plain text.
std::string QuoteIfText(const std::string& v);
template <class T>
std::string ListItemText(const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
        return QuoteIfText(v);
    else
        return ToText(v);
}
// Splits "[a, b, "c"]" into item texts (strings unquoted); false when the text is not a list.
bool SplitList(std::string_view text, std::vector<std::string>& items);
// "Class.field[3]" -> ("Class.field", 3); a plain name has no index. False on a malformed index.
// The field and reference registries both take names in this form.
bool SplitIndex(std::string_view qualified, std::string_view& name, std::optional<size_t>& index);
}  // namespace fields

// One registered field: its name and the three ways to reach it.
struct FieldEntry {
    std::string name;
    std::string typeName;  // "bool", "int", "float", "double", "string", "int[3]", "float[]", ...
    std::function<std::string()> get;
    // Writes the whole field; false when the text is not a value of its type.
    std::function<bool(std::string_view)> set;
    // Number of elements for lists (nullopt for single values).
    std::function<std::optional<size_t>()> size;
    std::function<std::optional<std::string>(size_t)> getAt;
    std::function<bool(size_t, std::string_view)> setAt;
    // Puts back the value the field held when it was registered (its value at program start).
    std::function<void()> reset;
    // The field itself: two tables may register one field (parts of a class in several files).
    const void* address = nullptr;
};

template <class T>
struct FieldTraits;

template <class T>
concept ScalarField = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string>;

template <class T>
const char* ScalarTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    if constexpr (std::is_same_v<T, int>) return "int";
    if constexpr (std::is_same_v<T, float>) return "float";
    if constexpr (std::is_same_v<T, double>) return "double";
    if constexpr (std::is_same_v<T, std::string>) return "string";
}

template <ScalarField T>
FieldEntry MakeField(std::string name, T* field) {
    FieldEntry e;
    e.name = std::move(name);
    e.typeName = ScalarTypeName<T>();
    e.get = [field] { return fields::ToText(*field); };
    e.set = [field](std::string_view text) {
        T v{};
        if (!fields::FromText(text, v)) return false;
        *field = v;
        return true;
    };
    e.size = [] { return std::optional<size_t>{}; };
    e.getAt = [](size_t) { return std::optional<std::string>{}; };
    e.setAt = [](size_t, std::string_view) { return false; };
    e.reset = [field, initial = *field] { *field = initial; };
    e.address = field;
    return e;
}

// Lists: std::array<T, N> keeps its length (a write must give N items), std::vector takes any.
template <class List>
FieldEntry MakeListField(std::string name, std::string typeName, List* field, bool fixedSize) {
    using T = typename List::value_type;
    FieldEntry e;
    e.name = std::move(name);
    e.typeName = std::move(typeName);
    e.get = [field] {
        std::string s = "[";
        for (size_t i = 0; i < field->size(); ++i) {
            if (i) s += ", ";
            s += fields::ListItemText((*field)[i]);
        }
        return s + "]";
    };
    e.set = [field, fixedSize](std::string_view text) {
        std::vector<std::string> items;
        if (!fields::SplitList(text, items)) return false;
        if (fixedSize && items.size() != field->size()) return false;
        std::vector<T> values(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            T v{};
            if (!fields::FromText(items[i], v)) return false;
            values[i] = v;
        }
        if constexpr (requires(List & l) { l.resize(size_t{}); }) field->resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) (*field)[i] = values[i];
        return true;
    };
    e.size = [field] { return std::optional<size_t>{field->size()}; };
    e.getAt = [field](size_t i) -> std::optional<std::string> {
        if (i >= field->size()) return std::nullopt;
        return fields::ToText((*field)[i]);
    };
    e.setAt = [field](size_t i, std::string_view text) {
        if (i >= field->size()) return false;
        T v{};
        if (!fields::FromText(text, v)) return false;
        (*field)[i] = v;
        return true;
    };
    e.reset = [field, initial = *field] { *field = initial; };
    e.address = field;
    return e;
}

template <ScalarField T, size_t N>
FieldEntry MakeField(std::string name, std::array<T, N>* field) {
    return MakeListField(std::move(name),
                         std::string(ScalarTypeName<T>()) + "[" + fields::ToText(int(N)) + "]", field, true);
}

template <ScalarField T>
FieldEntry MakeField(std::string name, std::vector<T>* field) {
    return MakeListField(std::move(name), std::string(ScalarTypeName<T>()) + "[]", field, false);
}

// One class's fields. Constructing it (as a static object) adds them to the registry; a class whose
// parts live in several files may have one table per file under the same class name.
class FieldTable {
public:
    FieldTable(std::string className, std::initializer_list<FieldEntry> entries);
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;
    const std::string& className() const { return className_; }

private:
    std::string className_;
};

// The registry, by qualified name "Class.field" or "Class.field[i]".
class Fields {
public:
    static FieldResult Get(std::string_view qualifiedName);
    static FieldResult Set(std::string_view qualifiedName, std::string_view text);
    static bool Has(std::string_view qualifiedName);
    // Every registered "Class.field", sorted.
    static std::vector<std::string> Names();
    // The type of a field ("double", "int[40]", ...), empty when unknown.
    static std::string TypeName(std::string_view qualifiedName);
    // Every registered field back to its value at program start, as in a fresh process.
    static void ResetAll();
};

}  // namespace engine

// Registers a class-wide (static) field of Class under its own name.
#define BRINDLE_FIELD(Class, field) ::engine::MakeField(#field, &Class::field)
