// items/UseConsumable.cpp — the item inventory and the timed effect of each
// item.
#include "items/UseConsumable.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void UseConsumable::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UseConsumable, data);
}
void UseConsumable::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UseConsumable, data);
}
