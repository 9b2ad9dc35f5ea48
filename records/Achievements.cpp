// records/Achievements.cpp — the achievements and their unlocked flags.
#include "records/Achievements.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void Achievements::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::Achievements, data);
}
void Achievements::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::Achievements, data);
}
