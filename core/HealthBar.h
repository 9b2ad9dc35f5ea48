// core/HealthBar.h — the chest on screen: its health and the damage it takes.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class HealthBar : public engine::Component, public IDataPersistence {
public:
    // Saved: passive damage.
    static inline float autoDamage = 0.0f;

    // Saved: values held as doubles.
    static inline double newPassiveDamage = 0.0;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
