// loot/ReturnToPools.h — a gold coin on its way to the gold bar or the barrel.
#pragma once
#include "engine/Component.h"

class ReturnToPools : public engine::Component {
public:
    // A coin reached the gold bar / fell into the barrel; the gold display shows a pop-up.
    static inline bool plussGold = false;
    static inline bool plussGoldBarrel = false;
    // The gold value of the last collected coin.
    static inline double goldCountDouble = 0;
};
