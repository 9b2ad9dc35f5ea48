// records/Stats.cpp — the lifetime counters of the statistics screen.
#include "records/Stats.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void Stats::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::Stats, data);
}
void Stats::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::Stats, data);
}
