// shell/PlaceMobileButtons.cpp — the phone flag, set as the scene starts.
#include "shell/PlaceMobileButtons.h"

#include "engine/Fields.h"

static const engine::FieldTable kFields{
    "PlaceMobileButtons",
    {BRINDLE_FIELD(PlaceMobileButtons, isMobile), BRINDLE_FIELD(PlaceMobileButtons, isFoldPhone)}};

void PlaceMobileButtons::Awake() {
    if (phoneLayout) isMobile = true;
}
