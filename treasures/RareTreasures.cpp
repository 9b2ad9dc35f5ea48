// treasures/RareTreasures.cpp — the rare treasures found and the bonuses they
// grant.
#include "treasures/RareTreasures.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void RareTreasures::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareTreasures, data);
}
void RareTreasures::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareTreasures, data);
}
