// cursors/LockedCursorsHover.h — the hint on a locked cursor's cover: the number of the chest
// whose purchase unlocks it, shown while the pointer is over the cover on the desktop.
#pragma once

#include <string_view>

#include "engine/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class LockedCursorsHover : public engine::Component {
public:
    // The chest number a cover names ("Cursor11": "14"), or null for a name outside the covers.
    static const char* ChestNumberOf(std::string_view coverName);

    // Scene references.
    engine::Object* cursorNotUnlockeBar = nullptr;
    engine::Object* setBar = nullptr;
    engine::Label* chestNumberLocked = nullptr;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};
