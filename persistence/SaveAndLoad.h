// persistence/SaveAndLoad.h — new game, the welcome screen and the full reset of progress.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class SaveAndLoad : public engine::Component, public IDataPersistence {
public:
    // Saved: new game and loot cap.
    static inline int firstClick = 0;
    static inline int maximumStuffOnScreen = 75;
    static inline int instantlyReturnToTotal = 0;
    static inline bool onlyLoadNewSave = false;
    // Not saved: true for the 1.5 s after a reset of all progress; the loot flies to its bars.
    static inline bool pressedResetButton = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
