// cursors/HoverSetStrings.h — the stat lines of the cursor cards, in their base form and, while
// the pointer is over a cursor's level-up button, in the form that shows what a level adds.
#pragma once

#include "engine/Component.h"

class HoverSetStrings : public engine::Component {
public:
    // Raised by every cursor level: the lines are rebuilt at the next frame.
    static inline bool boughtUpgrade = false;
};
