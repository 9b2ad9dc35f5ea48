// cursors/ChestHover.h — the pointer over the chest: the equipped cursor's picture.
#pragma once

#include "engine/Component.h"

class ChestHover : public engine::Component {
public:
    // Raised while an item shows its own pointer over the chest, so the cursor's picture waits.
    static inline bool itemCursorActive = false;
};
