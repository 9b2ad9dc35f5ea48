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

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{
    "SpecialUpgradesButtons",
    {BRINDLE_FIELD(SpecialUpgradesButtons, clickedMiniChest),
     BRINDLE_FIELD(SpecialUpgradesButtons, isCountdown),
     BRINDLE_FIELD(SpecialUpgradesButtons, spawnMiniChest),
     BRINDLE_FIELD(SpecialUpgradesButtons, miniChestText),
     BRINDLE_FIELD(SpecialUpgradesButtons, specialTextChange),
     BRINDLE_FIELD(SpecialUpgradesButtons, changeText), BRINDLE_FIELD(SpecialUpgradesButtons, scrollOff),
     BRINDLE_FIELD(SpecialUpgradesButtons, gauntletOff), BRINDLE_FIELD(SpecialUpgradesButtons, elixirOFf),
     BRINDLE_FIELD(SpecialUpgradesButtons, relicOff), BRINDLE_FIELD(SpecialUpgradesButtons, hammerOff),
     BRINDLE_FIELD(SpecialUpgradesButtons, lootOff), BRINDLE_FIELD(SpecialUpgradesButtons, damageOff),
     BRINDLE_FIELD(SpecialUpgradesButtons, XPOff), BRINDLE_FIELD(SpecialUpgradesButtons, goldenTouchOff),
     BRINDLE_FIELD(SpecialUpgradesButtons, miniChestOff), BRINDLE_FIELD(SpecialUpgradesButtons, keyOff),
     BRINDLE_FIELD(SpecialUpgradesButtons, treasureBagOff)}};
