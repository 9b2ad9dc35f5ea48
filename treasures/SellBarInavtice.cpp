// treasures/SellBarInavtice.cpp — closing the sell bar on a click outside it.
#include "treasures/SellBarInavtice.h"

#include "engine/Fields.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "shell/PlaceMobileButtons.h"

void SellBarInavtice::Update() {
    if (!PlaceMobileButtons::isMobile && !isMouseOver && engine::Input::GetMouseButtonDown(0))
        gameObject().SetActive(false);
}

void SellBarInavtice::OnPointerEnter(const engine::PointerEvent&) {
    isMouseOver = true;
}
void SellBarInavtice::OnPointerExit(const engine::PointerEvent&) {
    isMouseOver = false;
}

void setInactive::OnPointerExit(const engine::PointerEvent&) {
    SellBarInavtice::isMouseOver = false;
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{"SellBarInavtice",
                                                 {BRINDLE_FIELD(SellBarInavtice, isMouseOver)}};
