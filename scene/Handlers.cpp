// scene/Handlers.cpp — the registry of handlers by name and the dispatch of bound listeners.
#include "scene/Handlers.h"

#include <map>
#include <stdexcept>

#include "engine/Log.h"

namespace scene {

namespace {

// The map is a local static, so it is built at the first call. HandlerTable objects in other
// source files can therefore register during static initialization, in whatever order those files
// start. std::less<> lets Has look up a string_view without building a string.
std::map<std::string, HandlerEntry, std::less<>>& Registry() {
    static std::map<std::string, HandlerEntry, std::less<>> registry;
    return registry;
}

const char* KindName(HandlerArgKind kind) {
    switch (kind) {
        case HandlerArgKind::None:
            return "nothing";
        case HandlerArgKind::Int:
            return "an int";
        case HandlerArgKind::Float:
            return "a float";
        case HandlerArgKind::Bool:
            return "a bool";
        case HandlerArgKind::String:
            return "a string";
    }
    return "?";
}

// The case numbers are the positions of the alternatives in EventArgument, so reordering that
// variant means changing them here too. An empty argument falls to the default.
HandlerArgKind KindOf(const engine::EventArgument& arg) {
    switch (arg.index()) {
        case 1:
            return HandlerArgKind::Int;
        case 2:
            return HandlerArgKind::Float;
        case 3:
            return HandlerArgKind::Bool;
        case 4:
            return HandlerArgKind::String;
        default:
            return HandlerArgKind::None;
    }
}

// The argument a handler receives: the binding's fixed one, else the event's value. A handler
// that takes nothing ignores the event's value.
engine::EventArgument ArgumentFor(const HandlerEntry& entry, const engine::BoundHandler& handler,
                                  const engine::EventArgument& eventValue) {
    if (entry.kind == HandlerArgKind::None) return {};
    // A fixed argument wins: a binding that fixes 3 on a control sending 0.5 passes 3, and one
    // with no fixed argument passes 0.5.
    if (!std::holds_alternative<std::monostate>(handler.argument)) return handler.argument;
    return eventValue;
}

// What stands between the binding and a run: "" when nothing.
std::string Check(engine::Scene& scene, const engine::BoundHandler& handler,
                  const engine::EventArgument& eventValue, engine::Component** answering,
                  engine::EventArgument* argument, Handlers::FoundComponents* found = nullptr) {
    auto& registry = Registry();
    auto it = registry.find(handler.name);
    if (it == registry.end()) return "no handler is registered as \"" + handler.name + "\"";
    const HandlerEntry& entry = it->second;
    engine::EventArgument arg = ArgumentFor(entry, handler, eventValue);
    // Kinds must match exactly, with no conversion: an int 1 for a float handler is refused here,
    // because the std::get in the handler's run would throw on it. A handler that takes nothing
    // passes, as its argument was emptied above.
    if (KindOf(arg) != entry.kind)
        return "handler \"" + handler.name + "\" takes " + KindName(entry.kind) + " but is given " +
               KindName(KindOf(arg));
    engine::Component* c = nullptr;
    if (entry.find && found) {
        const auto key =
            std::make_pair(entry.componentKind, static_cast<const engine::Object*>(handler.target));
        auto it = found->find(key);
        // A null result is stored too, so a missing component is searched for once per kind and
        // target. Entries with the same componentKind share the answer, so they must all find the
        // same type.
        if (it == found->end()) it = found->emplace(key, entry.find(scene, handler.target)).first;
        c = it->second;
    } else if (entry.find) {
        c = entry.find(scene, handler.target);
    }
    // An entry without a finder is a free handler, for which a null component is no problem.
    if (entry.find && !c) {
        if (handler.target)
            return "handler \"" + handler.name + "\": the object \"" + handler.target->Path() + "\" has no " +
                   entry.componentKind;
        return "handler \"" + handler.name + "\": the scene has no " + entry.componentKind;
    }
    // The outputs are written only once every test has passed; a caller that wants just the
    // verdict passes null.
    if (answering) *answering = c;
    if (argument) *argument = std::move(arg);
    return "";
}

}  // namespace

void Handlers::Register(HandlerEntry entry) {
    std::string name = entry.name;
    // On a duplicate, emplace keeps the first entry. Thrown from a static HandlerTable, this error
    // ends the program at start-up.
    if (!Registry().emplace(name, std::move(entry)).second)
        throw std::logic_error("handler registered twice: " + name);
}

void Handlers::Register(std::string name, std::function<void()> fn) {
    HandlerEntry entry;
    entry.name = name;
    entry.kind = HandlerArgKind::None;
    entry.run = [fn = std::move(fn)](engine::Component*, const engine::EventArgument&) { fn(); };
    // Registered while the game runs (a component's created step): a later scene's component
    // takes the name over from the one before it.
    Registry()[entry.name] = std::move(entry);
}

bool Handlers::Has(std::string_view name) {
    return Registry().contains(name);
}

void Handlers::Call(engine::Scene& scene, const engine::BoundHandler& handler,
                    const engine::EventArgument& eventValue) {
    engine::Component* c = nullptr;
    engine::EventArgument arg;
    // No cache is passed, so the component is looked up afresh for each event.
    std::string problem = Check(scene, handler, eventValue, &c, &arg);
    if (!problem.empty()) {
        engine::LogError("Cannot run " + problem);
        return;
    }
    // Check has just found this name, so the lookup cannot come back empty.
    const HandlerEntry& entry = Registry().find(handler.name)->second;
    // A free handler has no component: it runs alone.
    entry.run(c, arg);
}

// Runs the same tests as Call without running the handler; only the sample's kind matters, not its
// value.
std::string Handlers::Problem(engine::Scene& scene, const engine::BoundHandler& handler,
                              const engine::EventArgument& sampleEventValue, FoundComponents* found) {
    return Check(scene, handler, sampleEventValue, nullptr, nullptr, found);
}

void Handlers::InstallDispatch() {
    engine::HandlerDispatch::Install(
        [](const engine::BoundHandler& handler, const engine::EventArgument& value) {
            // The current scene is read when the event fires, not when the dispatch is installed.
            Call(handler.target ? handler.target->scene() : engine::Scene::Current(), handler, value);
        });
}

HandlerTable::HandlerTable(std::initializer_list<HandlerEntry> entries) {
    for (const auto& e : entries) Handlers::Register(e);
}

}  // namespace scene
