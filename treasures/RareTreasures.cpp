// treasures/RareTreasures.cpp — the rare treasures found and the bonuses they
// grant.
#include "treasures/RareTreasures.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"RareTreasures",
                                            {
#define BRINDLE_SAVED_OWNER_RareTreasures BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void RareTreasures::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareTreasures, data);
}
void RareTreasures::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareTreasures, data);
}
