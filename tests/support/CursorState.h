// tests/support/CursorState.h — the click power's cursor state back to a new game's, for tests of
// the cursors: no cursor equipped or hovered, no stat slot or extra effect filled, the base click.
#pragma once

#include "core/ClickPower.h"

namespace testsupport {

inline void ResetEquippedCursor() {
    ClickPower::activeDamageMultiplier = ClickPower::passiveDamageMultiplier = 0;
    ClickPower::critChance = ClickPower::critDamage = 0;
    ClickPower::cursor5RareDropsBonus = ClickPower::cursorEquippedChance = 0;
    ClickPower::cursorEquippedGoldIncrease = ClickPower::cursorEquippedXPIncrease = 0;
    ClickPower::cursorChange.fill(false);
    ClickPower::cursorHoverChange.fill(false);
    ClickPower::cursorsPriceChanged = ClickPower::resetClickDamage = false;
    ClickPower::newActiveDamage = 1;
}

}  // namespace testsupport
