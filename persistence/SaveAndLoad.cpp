// persistence/SaveAndLoad.cpp — new game, the welcome screen and the full reset
// of progress.
#include "persistence/SaveAndLoad.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SaveAndLoad",
                                            {
#define BRINDLE_SAVED_OWNER_SaveAndLoad BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void SaveAndLoad::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SaveAndLoad, data);
}
void SaveAndLoad::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SaveAndLoad, data);
}
