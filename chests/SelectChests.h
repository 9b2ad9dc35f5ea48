// chests/SelectChests.h — the chest selector: which of the 40 chests is on show, and the values
// of that chest that the damage, loot and purchase code read.
#pragma once
#include <array>

#include "engine/Component.h"

class SelectChests : public engine::Component {
public:
    // The shown chest: chestActive[0] is chest1Active … chestActive[39] chest40Active.
    static inline std::array<bool, 40> chestActive{};
    // Set while a chest that was just moved onto is being set up (chest1Wait … chest40Wait);
    // no passive damage meanwhile.
    static inline std::array<bool, 40> chestWait{};
    // The shown chest is locked (passive damage and the lock pick and key see this one) ...
    static inline bool notUnlockedChest = false;
    // ... and as the automatic clicks see it.
    static inline bool chestNotUnlocked = false;

    // The shown chest's published values; 0 until its set-up first runs.
    static inline double ChestHealth = 0;
    static inline double chestPrice = 0;
    static inline double randomMinGold = 0;
    static inline double randomMaxGold = 0;
    static inline double averageChestGoldSpawn = 0;
    static inline double currentMiniChestGoldValue = 0;
    static inline float reinforcedChestChance = 0;

    // Chest-changed pulses: every move raises them.
    static inline bool changesChest = false;
    static inline bool checkOverlap = false;
    static inline bool returnText = false;
    static inline bool changedColor = false;
    static inline bool isAutoPurchaseOn = false;

    // Shows chest 1, the chest of a new game: its health, coin values, experience and
    // reinforced chance.
    void SetChest1Info();

protected:
    void Start() override;

private:
    engine::Sequence StartChest();
};
