// loot/ReturnToPools.cpp — the collected coin's signals, reachable by name.
#include "loot/ReturnToPools.h"

#include "engine/Fields.h"

static const engine::FieldTable kFields{
    "ReturnToPools",
    {BRINDLE_FIELD(ReturnToPools, plussGold), BRINDLE_FIELD(ReturnToPools, plussGoldBarrel),
     BRINDLE_FIELD(ReturnToPools, goldCountDouble)}};
