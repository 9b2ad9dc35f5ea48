// chests/UnlockChests.h — chest purchases and the unlocks they bring.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class UnlockChests : public engine::Component, public IDataPersistence {
public:
    // Saved: purchased chests.
    static inline int boughtChest2 = 0;
    static inline int boughtChest3 = 0;
    static inline int boughtChest4 = 0;
    static inline int boughtChest5 = 0;
    static inline int boughtChest6 = 0;
    static inline int boughtChest7 = 0;
    static inline int boughtChest8 = 0;
    static inline int boughtChest9 = 0;
    static inline int boughtChest10 = 0;
    static inline int boughtChest11 = 0;
    static inline int boughtChest12 = 0;
    static inline int boughtChest13 = 0;
    static inline int boughtChest14 = 0;
    static inline int boughtChest15 = 0;
    static inline int boughtChest16 = 0;
    static inline int boughtChest17 = 0;
    static inline int boughtChest18 = 0;
    static inline int boughtChest19 = 0;
    static inline int boughtChest20 = 0;
    static inline int boughtChest21 = 0;
    static inline int boughtChest22 = 0;
    static inline int boughtChest23 = 0;
    static inline int boughtChest24 = 0;
    static inline int boughtChest25 = 0;
    static inline int boughtChest26 = 0;
    static inline int boughtChest27 = 0;
    static inline int timesPurchasedChests = 0;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
