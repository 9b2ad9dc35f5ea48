// cursors/LockedCursorsHover.cpp — the hint on a locked cursor's cover.
#include "cursors/LockedCursorsHover.h"

#include <string>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"

// Shows the unlock hint when the pointer enters a cover and hides it when the pointer leaves.
// OnPointerEnter passes the entered object's name to ChestNumberOf, which looks for an exact match
// in a fixed table; the number found goes into the label before the bar is moved and shown.
const char* LockedCursorsHover::ChestNumberOf(std::string_view coverName) {
    struct Hint {
        const char* cover;
        const char* chest;
    };
    // Buying chest n brings the purchase count to n − 1, the cursor's unlock threshold.
    static constexpr Hint kHints[] = {
        {"Cursor4", "3"},   {"Cursor5", "5"},   {"Cursor6", "5"},   {"Cursor7", "7"},   {"Cursor8", "8"},
        {"Cursor9", "10"},  {"Cursor10", "12"}, {"Cursor11", "14"}, {"Cursor12", "14"}, {"Cursor13", "16"},
        {"Cursor14", "18"}, {"Cursor15", "20"}, {"Cursor16", "23"}, {"Cursor17", "24"}, {"Cursor18", "27"},
        {"Cursor19", "31"}, {"Cursor20", "35"}, {"Cursor21", "38"},
    };
    for (const Hint& h : kHints)
        if (coverName == h.cover) return h.chest;
    return nullptr;
}

void LockedCursorsHover::OnPointerEnter(const engine::PointerEvent& e) {
    if (PlaceMobileButtons::isMobile) return;
    const char* chest = e.pointerEnter ? ChestNumberOf(e.pointerEnter->name()) : nullptr;
    // A null object or a name outside the table also hides the bar, so a hint from another cover
    // does not stay up.
    if (!chest) {
        if (cursorNotUnlockeBar) cursorNotUnlockeBar->SetActive(false);
        return;
    }
    if (chestNumberLocked) chestNumberLocked->SetText(Localization::NOdot + chest);
    if (cursorNotUnlockeBar) {
        // Moved before it is shown, so the bar does not appear at an earlier place; without setBar
        // it stays where it was.
        if (setBar) cursorNotUnlockeBar->transform().SetPosition(setBar->transform().position());
        cursorNotUnlockeBar->SetActive(true);
    }
}

void LockedCursorsHover::OnPointerExit(const engine::PointerEvent& /*e*/) {
    if (cursorNotUnlockeBar) cursorNotUnlockeBar->SetActive(false);
}
