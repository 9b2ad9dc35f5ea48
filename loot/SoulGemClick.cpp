// loot/SoulGemClick.cpp — the collected soul gem's signal, reachable by name.
#include "loot/SoulGemClick.h"

#include "engine/Fields.h"

static const engine::FieldTable kFields{"SoulGemClick", {BRINDLE_FIELD(SoulGemClick, clickedOnSoulGem)}};
