// treasures/RareDropsCollected.cpp — the gem inventory: how many of each gem
// the player holds.
#include "treasures/RareDropsCollected.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void RareDropsCollected::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareDropsCollected, data);
}
void RareDropsCollected::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareDropsCollected, data);
}
