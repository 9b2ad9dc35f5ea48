// persistence/IDataPersistence.h — what a component with saved state offers the save manager.
#pragma once

#include "persistence/GameDataJSON.h"

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    // Copies the component's keys out of the record into the class-wide fields they carry.
    virtual void LoadData(const GameDataJSON& data) = 0;
    // Copies those fields back into the save manager's record, which stays the same record.
    virtual void SaveData(GameDataJSON& data) = 0;
};
