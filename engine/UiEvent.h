// engine/UiEvent.h — the events of the UI controls (a button's click, a slider's new value): an
// ordered list of listeners, each either code added at run time or a handler bound by name in
// the scene ("SelectChests.NextChest"), resolved through the handler registry when it runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Object.h"

namespace engine {

// The value an event passes on, or the fixed argument a scene binding gives its handler.
using EventArgument = std::variant<std::monostate, int, float, bool, std::string>;

// A handler bound in the scene: its name, the object whose component of the handler's kind
// answers (none: the scene's one component of that kind), and an optional fixed argument (none:
// the handler receives the event's own value, if any).
struct BoundHandler {
    std::string name;
    Object* target = nullptr;
    EventArgument argument;
};

// Runs a bound handler. The scene's handler registry installs itself here; without one, a bound
// handler cannot run and says so in the log.
class HandlerDispatch {
public:
    using Dispatcher = std::function<void(const BoundHandler&, const EventArgument& eventValue)>;
    static void Install(Dispatcher dispatcher);
    static void Call(const BoundHandler& handler, const EventArgument& eventValue);
};

template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "UI events pass at most one value");

public:
    // Code-added listener; runs after the listeners already there.
    void AddListener(std::function<void(Args...)> fn) { listeners.push_back({std::move(fn), std::nullopt}); }
    // Scene binding by handler name.
    void AddHandler(std::string name, Object* target = nullptr, EventArgument argument = {}) {
        listeners.push_back({nullptr, BoundHandler{std::move(name), target, std::move(argument)}});
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t listenerCount() const { return listeners.size(); }
    // The names of the bound handlers, in order (code-added listeners show as "").
    std::vector<std::string> HandlerNames() const {
        std::vector<std::string> names;
        for (const auto& l : listeners) names.push_back(l.bound ? l.bound->name : std::string());
        return names;
    }
    const BoundHandler* BoundAt(size_t index) const {
        return index < listeners.size() && listeners[index].bound ? &*listeners[index].bound : nullptr;
    }

    // Every listener in order. One added while the event runs waits for the next time.
    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (const auto& l : snapshot) {
            if (l.fn)
                l.fn(args...);
            else if (l.bound)
                HandlerDispatch::Call(*l.bound, EventValue(args...));
        }
    }

    // A cloned control's bindings point at the clone's own objects.
    void RemapTargets(const CloneMap& map) {
        for (auto& l : listeners)
            if (l.bound && l.bound->target) l.bound->target = map.Map(l.bound->target);
    }

private:
    struct Listener {
        std::function<void(Args...)> fn;
        std::optional<BoundHandler> bound;
    };
    static EventArgument EventValue() { return {}; }
    template <class A>
    static EventArgument EventValue(const A& a) {
        return EventArgument(a);
    }

    std::vector<Listener> listeners;
};

}  // namespace engine
