// cursors/CursorFaceHover.cpp — the face of a desktop cursor card.
#include "cursors/CursorFaceHover.h"

#include "core/ClickPower.h"
#include "cursors/HoverSetStrings.h"
#include "engine/Input.h"
#include "shell/PlaceMobileButtons.h"

// Only for the face itself: a button of the card under the pointer has built the lines in its
// own form (the level-up button's shows the next level's gain), which the face leaves alone.
void CursorFaceHover::OnPointerEnter(const engine::PointerEvent& e) {
    if (PlaceMobileButtons::isMobile || e.pointerEnter != &gameObject()) return;
    if (cursor < 1 || cursor > 21) return;
    HoverSetStrings::BuildLines(cursor, false);
    ClickPower::cursorChange[static_cast<size_t>(cursor - 1)] = true;
}
