// items/SpecialUpgradesButtons.cpp — the item shop: prices, levels and first
// purchases.
#include "items/SpecialUpgradesButtons.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SpecialUpgradesButtons",
                                            {
#define BRINDLE_SAVED_OWNER_SpecialUpgradesButtons BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void SpecialUpgradesButtons::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SpecialUpgradesButtons, data);
}
void SpecialUpgradesButtons::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SpecialUpgradesButtons, data);
}
