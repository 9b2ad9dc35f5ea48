// core/TotalGoldAmount.cpp — the gold display and the big-number formatter.
#include "core/TotalGoldAmount.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void TotalGoldAmount::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::TotalGoldAmount, data);
}
void TotalGoldAmount::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::TotalGoldAmount, data);
}
