// cursors/HoverSetStrings.cpp — the stat lines of the cursor cards.
#include "cursors/HoverSetStrings.h"

#include "engine/Fields.h"

static const engine::FieldTable kFields{"HoverSetStrings", {BRINDLE_FIELD(HoverSetStrings, boughtUpgrade)}};
