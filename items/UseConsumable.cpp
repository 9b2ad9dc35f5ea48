// items/UseConsumable.cpp — the item inventory and the timed effect of each
// item.
#include "items/UseConsumable.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UseConsumable",
                                            {
#define BRINDLE_SAVED_OWNER_UseConsumable BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void UseConsumable::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UseConsumable, data);
}
void UseConsumable::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UseConsumable, data);
}
