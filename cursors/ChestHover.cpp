// cursors/ChestHover.cpp — the pointer over the chest.
#include "cursors/ChestHover.h"

#include "engine/Fields.h"

static const engine::FieldTable kFields{"ChestHover", {BRINDLE_FIELD(ChestHover, itemCursorActive)}};
