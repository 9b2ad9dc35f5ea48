// core/TotalGoldAmount.cpp — the gold display and the big-number formatter.
#include "core/TotalGoldAmount.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"TotalGoldAmount",
                                            {
#define BRINDLE_SAVED_OWNER_TotalGoldAmount BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void TotalGoldAmount::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::TotalGoldAmount, data);
}
void TotalGoldAmount::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::TotalGoldAmount, data);
}
