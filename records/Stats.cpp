// records/Stats.cpp — the lifetime counters of the statistics screen.
#include "records/Stats.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"Stats",
                                            {
#define BRINDLE_SAVED_OWNER_Stats BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void Stats::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::Stats, data);
}
void Stats::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::Stats, data);
}
