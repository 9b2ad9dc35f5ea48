// engine/References.h — the scene references of components, reachable by their qualified name
// ("SpecialUpgradesButtons.hammerCountText"): the object that field of the scene's one component
// of that class points at. The headless driver takes such a name wherever it takes an object, so a
// script reaches an object whose name several objects share through the field that holds it.
//
// Each class registers the references it wants reachable in its own .cpp:
//   static const engine::ReferenceTable kRefs{"SpecialUpgradesButtons",
//       {BRINDLE_REF(SpecialUpgradesButtons, hammerCountText)}};
// A field may point at an object, at a component (its object is meant) or be a list of either
// ("Class.field[2]" reaches one element).
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

struct ReferenceEntry {
    std::string name;
    // The objects the field of `scene`'s one component holds (a list gives all of them; an unset
    // pointer gives a null entry). Empty optional with `error` set when the component is not
    // exactly one.
    std::function<std::optional<std::vector<Object*>>(const Scene& scene, std::string& error)> resolve;
};

namespace references {
template <class T>
Object* ObjectOf(T* p) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Object>)
        return const_cast<Object*>(p);
    else
        return p ? &p->gameObject() : nullptr;
}
template <class T>
struct IsPointerList : std::false_type {};
template <class T>
struct IsPointerList<std::vector<T*>> : std::true_type {};
template <class T, size_t N>
struct IsPointerList<std::array<T*, N>> : std::true_type {};
}  // namespace references

template <class Class, class Member>
ReferenceEntry MakeReference(std::string className, std::string name, Member Class::*member) {
    ReferenceEntry e;
    e.name = name;
    e.resolve = [member, className = std::move(className)](
                    const Scene& scene, std::string& error) -> std::optional<std::vector<Object*>> {
        auto all = scene.FindComponents<Class>(true);
        if (all.size() != 1) {
            error = "the scene has " + std::to_string(all.size()) + " components " + className +
                    " (a reference needs exactly one)";
            return std::nullopt;
        }
        const auto& value = all.front()->*member;
        std::vector<Object*> objects;
        if constexpr (references::IsPointerList<std::remove_cvref_t<decltype(value)>>::value) {
            for (auto* p : value) objects.push_back(references::ObjectOf(p));
        } else {
            static_assert(std::is_pointer_v<std::remove_cvref_t<decltype(value)>>,
                          "a reference is a pointer or a list of pointers");
            objects.push_back(references::ObjectOf(value));
        }
        return objects;
    };
    return e;
}

// One class's references; constructing it (as a static object) registers them.
class ReferenceTable {
public:
    ReferenceTable(std::string className, std::initializer_list<ReferenceEntry> entries);
    ReferenceTable(const ReferenceTable&) = delete;
    ReferenceTable& operator=(const ReferenceTable&) = delete;
};

class References {
public:
    // Whether "Class.field" or "Class.field[i]" names a registered reference.
    static bool Has(std::string_view qualifiedName);
    // The object the reference leads to; null with `error` saying why (no such reference, not
    // exactly one component, an unset pointer, an index outside the list, a list without index).
    static Object* Resolve(const Scene& scene, std::string_view qualifiedName, std::string& error);
    static std::vector<std::string> Names();
};

}  // namespace engine

// Registers the scene reference `field` of the component class Class under its own name.
#define BRINDLE_REF(Class, field) ::engine::MakeReference(#Class, #field, &Class::field)
