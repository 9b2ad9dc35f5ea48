// engine/References.cpp — the registry behind engine::References.
#include "engine/References.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/Fields.h"

namespace engine {

namespace {

// Built on first use, because the static ReferenceTable objects of other .cpp files register
// before main in no fixed order among files. The std::less<> comparison lets a string_view be
// looked up without making a string.
std::map<std::string, ReferenceEntry, std::less<>>& Registry() {
    static std::map<std::string, ReferenceEntry, std::less<>> registry;
    return registry;
}

}  // namespace

ReferenceTable::ReferenceTable(std::string className, std::initializer_list<ReferenceEntry> entries) {
    auto& registry = Registry();
    for (const auto& entry : entries) {
        std::string key = className + "." + entry.name;
        // emplace keeps the first entry on a repeated key, so without this stop the second field
        // would be dropped silently.
        if (!registry.emplace(key, entry).second) {
            std::fprintf(stderr, "reference registered twice: %s\n", key.c_str());
            std::abort();
        }
    }
}

// Looks at the registry only: an index is split off but not checked against a list, so Resolve can
// still fail on a name accepted here.
bool References::Has(std::string_view qualifiedName) {
    std::string_view name;
    std::optional<size_t> index;
    return fields::SplitIndex(qualifiedName, name, index) && Registry().contains(name);
}

Object* References::Resolve(const Scene& scene, std::string_view qualifiedName, std::string& error) {
    std::string_view name;
    std::optional<size_t> index;
    auto& registry = Registry();
    auto it = registry.end();
    // A name that cannot be split leaves the iterator at the end and gets the same error as an
    // unknown one.
    if (fields::SplitIndex(qualifiedName, name, index)) it = registry.find(name);
    const std::string quoted = "\"" + std::string(qualifiedName) + "\"";
    if (it == registry.end()) {
        error = "no reference " + quoted;
        return nullptr;
    }
    auto objects = it->second.resolve(scene, error);
    if (!objects) return nullptr;
    // A single pointer resolves to one entry; a list needs an index, unless it holds one.
    const bool list = objects->size() != 1 || index.has_value();
    // A list holding exactly one element passes without an index, while an empty one is refused
    // here as a list of 0.
    if (list && !index) {
        error = quoted + " is a list of " + std::to_string(objects->size()) + " references: give an index";
        return nullptr;
    }
    // A single pointer thus also answers to "[0]", and "[1]" is out of range.
    const size_t i = index.value_or(0);
    if (i >= objects->size()) {
        error = "index " + std::to_string(i) + " is outside " + quoted + " (" +
                std::to_string(objects->size()) + " elements)";
        return nullptr;
    }
    Object* o = (*objects)[i];
    // On success error keeps whatever the caller had in it, so test the returned pointer, not the
    // text.
    if (!o) error = quoted + " is not set";
    return o;
}

std::vector<std::string> References::Names() {
    std::vector<std::string> names;
    for (const auto& [key, entry] : Registry()) names.push_back(key);
    return names;
}

}  // namespace engine
