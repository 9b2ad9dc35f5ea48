// cursors/ChestHover.cpp — the pointer over the chest.
#include "cursors/ChestHover.h"

#include "core/ClickPower.h"
#include "engine/Fields.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"

static const engine::FieldTable kFields{"ChestHover", {BRINDLE_FIELD(ChestHover, itemCursorActive)}};

namespace {

// Every picture is set by its top-left corner, the platform drawing it where it can.
void SetPointer(const engine::Texture* picture) {
    engine::Cursor::SetCursor(picture, {0, 0}, engine::CursorMode::Auto);
}

}  // namespace

const engine::Texture* ChestHover::EquippedPicture() const {
    const std::array<int*, 21> flags = ClickPower::EquippedFlags();
    for (int n = 1; n <= 21; ++n)
        if (*flags[n - 1] == 1) return &cursors[n - 1];
    return nullptr;
}

void ChestHover::CheckAllCursors() {
    SetPointer(EquippedPicture());
}

void ChestHover::Update() {
    if (PlaceMobileButtons::isMobile || itemCursorActive) return;
    CheckAllCursors();
    itemCursorActive = true;
}

void ChestHover::OnPointerEnter(const engine::PointerEvent& /*e*/) {
    if (PlaceMobileButtons::isMobile) return;
    if (UIelementsClick::hideCursors) {
        SetPointer(nullptr);
        return;
    }
    // With no cursor equipped the pointer stays as it is.
    if (const engine::Texture* picture = EquippedPicture()) SetPointer(picture);
}

void ChestHover::OnPointerExit(const engine::PointerEvent& /*e*/) {
    if (PlaceMobileButtons::isMobile || UIelementsClick::hideCursors) return;
    SetPointer(nullptr);
}
