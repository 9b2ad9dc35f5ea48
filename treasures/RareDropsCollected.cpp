// treasures/RareDropsCollected.cpp — the gem inventory: how many of each gem
// the player holds.
#include "treasures/RareDropsCollected.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"RareDropsCollected",
                                            {
#define BRINDLE_SAVED_OWNER_RareDropsCollected BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void RareDropsCollected::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareDropsCollected, data);
}
void RareDropsCollected::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareDropsCollected, data);
}
