// records/Achievements.cpp — the achievements and their unlocked flags.
#include "records/Achievements.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"Achievements",
                                            {
#define BRINDLE_SAVED_OWNER_Achievements BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void Achievements::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::Achievements, data);
}
void Achievements::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::Achievements, data);
}
