// core/ClickPower.cpp — active and passive damage upgrades and the 21 cursors.
#include "core/ClickPower.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"ClickPower",
                                             {
#define BRINDLE_SAVED_OWNER_ClickPower BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void ClickPower::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::ClickPower, data);
    RepairGemPrices();
}
void ClickPower::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::ClickPower, data);
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{"ClickPower", {BRINDLE_FIELD(ClickPower, cursorChange)}};
