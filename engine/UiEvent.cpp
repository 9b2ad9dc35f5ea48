// engine/UiEvent.cpp — the hand-over of scene-bound handlers to the handler registry.
#include "engine/UiEvent.h"

#include "engine/Log.h"

namespace engine {

namespace {
HandlerDispatch::Dispatcher& CurrentDispatcher() {
    static HandlerDispatch::Dispatcher dispatcher;
    return dispatcher;
}
}  // namespace

void HandlerDispatch::Install(Dispatcher dispatcher) {
    CurrentDispatcher() = std::move(dispatcher);
}

void HandlerDispatch::Call(const BoundHandler& handler, const EventArgument& eventValue) {
    if (const auto& dispatch = CurrentDispatcher()) {
        dispatch(handler, eventValue);
        return;
    }
    LogError("No handler registry for \"" + handler.name + "\"");
}

}  // namespace engine
