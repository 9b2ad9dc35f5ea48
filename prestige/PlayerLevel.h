// prestige/PlayerLevel.h — experience, the player level and skill points.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class PlayerLevel : public engine::Component, public IDataPersistence {
public:
    // Saved: level and skill points.
    static inline int skillPoints = 0;
    static inline int playerLevel = 0;
    static inline float experienceNeeded = 250.0f;
    static inline float experienceGained = 0.0f;

    // Not saved: experience per opened chest, published by the chest selector.
    static inline float xpChestDrop = 0.0f;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
