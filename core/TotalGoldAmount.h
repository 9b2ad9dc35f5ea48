// core/TotalGoldAmount.h — the gold display and the big-number formatter.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class TotalGoldAmount : public engine::Component, public IDataPersistence {
public:
    // Saved: gold.
    static inline float totalGold = 0.0f;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
