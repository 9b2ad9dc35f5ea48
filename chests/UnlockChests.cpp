// chests/UnlockChests.cpp — chest purchases and the unlocks they bring.
#include "chests/UnlockChests.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UnlockChests",
                                            {
#define BRINDLE_SAVED_OWNER_UnlockChests BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void UnlockChests::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UnlockChests, data);
}
void UnlockChests::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UnlockChests, data);
}
