// persistence/SaveAndLoad.cpp — new game, the welcome screen and the full reset
// of progress.
#include "persistence/SaveAndLoad.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void SaveAndLoad::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SaveAndLoad, data);
}
void SaveAndLoad::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SaveAndLoad, data);
}
