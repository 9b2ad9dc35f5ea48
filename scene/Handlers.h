// scene/Handlers.h — the handlers the scene binds to its controls, by name
// ("SelectChests.NextChest"). Each component registers its own, beside its code:
//
//   static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(SelectChests, NextChest),
//                                              BRINDLE_HANDLER(SettingsOptions, SetResolution)};
//
// A handler runs on the component of its kind on the binding's target object, or, when the
// binding names no object, on the scene's first component of that kind. A handler may take
// nothing, or one int, float, bool or string: the binding's fixed argument or the event's value.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiEvent.h"

namespace scene {

enum class HandlerArgKind { None, Int, Float, Bool, String };

struct HandlerEntry {
    std::string name;
    HandlerArgKind kind = HandlerArgKind::None;
    // The component that answers for `target` (or the scene's first of the kind when null);
    // null when there is none.
    std::function<engine::Component*(engine::Scene&, engine::Object* target)> find;
    // Runs the handler on that component with the argument (already of the right kind).
    std::function<void(engine::Component*, const engine::EventArgument&)> run;
    std::string componentKind;  // for messages
};

template <class A>
constexpr HandlerArgKind ArgKindOf() {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, int>) return HandlerArgKind::Int;
    if constexpr (std::is_same_v<T, float>) return HandlerArgKind::Float;
    if constexpr (std::is_same_v<T, bool>) return HandlerArgKind::Bool;
    if constexpr (std::is_same_v<T, std::string>) return HandlerArgKind::String;
}

template <class C>
std::function<engine::Component*(engine::Scene&, engine::Object*)> FinderOf() {
    return [](engine::Scene& scene, engine::Object* target) -> engine::Component* {
        if (target) return target->GetComponent<C>();
        return scene.FindComponent<C>(true);
    };
}

inline std::string ComponentKindOf(const std::string& name) {
    return name.substr(0, name.find('.'));
}

template <class C, class R>
HandlerEntry MakeHandler(std::string name, R (C::*method)()) {
    std::string kind = ComponentKindOf(name);
    return {std::move(name), HandlerArgKind::None, FinderOf<C>(),
            [method](engine::Component* c, const engine::EventArgument&) { (static_cast<C*>(c)->*method)(); },
            std::move(kind)};
}

template <class C, class R, class A>
HandlerEntry MakeHandler(std::string name, R (C::*method)(A)) {
    using T = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, std::string>,
                  "a handler takes nothing, or one int, float, bool or string");
    std::string kind = ComponentKindOf(name);
    return {std::move(name), ArgKindOf<A>(), FinderOf<C>(),
            [method](engine::Component* c, const engine::EventArgument& arg) {
                (static_cast<C*>(c)->*method)(std::get<T>(arg));
            },
            std::move(kind)};
}

class Handlers {
public:
    // Adds a handler; a second handler of the same name is an error (thrown).
    static void Register(HandlerEntry entry);
    // A handler owned by no component (a free function of the scene), registered while the game
    // runs; registering the name again replaces it.
    static void Register(std::string name, std::function<void()> fn);
    static bool Has(std::string_view name);

    // Runs a bound handler. At run time a handler that cannot run (unknown name, no component
    // of its kind, an argument of the wrong kind) is logged as an error and the event goes on.
    static void Call(engine::Scene& scene, const engine::BoundHandler& handler,
                     const engine::EventArgument& eventValue);
    // The component each kind of handler answers with, by kind and target, while one scene is
    // checked all at once (nothing in it changes meanwhile).
    using FoundComponents = std::map<std::pair<std::string, const engine::Object*>, engine::Component*>;
    // Why the binding cannot run, or "" when it can (checked when the scene is built).
    static std::string Problem(engine::Scene& scene, const engine::BoundHandler& handler,
                               const engine::EventArgument& sampleEventValue,
                               FoundComponents* found = nullptr);

    // Makes the UI controls' bound listeners run through this registry (on the current scene).
    static void InstallDispatch();
};

// One component's handlers; constructing it (as a static object) registers them.
class HandlerTable {
public:
    HandlerTable(std::initializer_list<HandlerEntry> entries);
};

}  // namespace scene

// A handler of Class named "Class.method".
#define BRINDLE_HANDLER(Class, method) ::scene::MakeHandler(#Class "." #method, &Class::method)
