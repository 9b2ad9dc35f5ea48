// core/HealthBar.cpp — the chest on screen: its health and the damage it takes.
#include "core/HealthBar.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"HealthBar",
                                            {
#define BRINDLE_SAVED_OWNER_HealthBar BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

// The saved fields are copied as the save record's table lists them.
void HealthBar::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::HealthBar, data);
}
void HealthBar::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::HealthBar, data);
}
