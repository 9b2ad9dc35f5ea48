// loot/SpawnRewards.cpp — what an opened chest drops, and with which chances.
#include "loot/SpawnRewards.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SpawnRewards",
                                             {
#define BRINDLE_SAVED_OWNER_SpawnRewards BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void SpawnRewards::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SpawnRewards, data);
}
void SpawnRewards::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SpawnRewards, data);
}

// The fields that are not saved.
static const engine::FieldTable kRunFields{
    "SpawnRewards",
    {BRINDLE_FIELD(SpawnRewards, changeDropChanceValues), BRINDLE_FIELD(SpawnRewards, gemOnScreenCount)}};
