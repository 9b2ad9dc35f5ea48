// cursors/CursorFaceHover.h — the face of a desktop cursor card. The card's frame opens while the
// pointer is anywhere on the card, also where none of its buttons lies; the pointer coming onto
// the face builds the card's stat lines, so the frame shows them from a new game's first look on.
#pragma once

#include "engine/Component.h"

class CursorFaceHover : public engine::Component {
public:
    // The card's cursor, 1 to 21.
    int cursor = 0;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
};
