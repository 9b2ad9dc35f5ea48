// core/ClickPower.cpp — active and passive damage upgrades and the 21 cursors.
#include "core/ClickPower.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void ClickPower::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::ClickPower, data);
}
void ClickPower::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::ClickPower, data);
}
