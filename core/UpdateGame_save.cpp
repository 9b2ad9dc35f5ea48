// core/UpdateGame_save.cpp — the game-wide component's saved fields: the balance, the late items,
// the chest kinds and the adventurer upgrades, copied as the save record's table lists them.
#include "core/UpdateGame.h"
#include "items/LateItem.h"
#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UpdateGame",
                                            {
#define BRINDLE_SAVED_OWNER_UpdateGame BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                            }};

void UpdateGame::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UpdateGame, data);
    lateitems::RepairPrices();
}
void UpdateGame::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UpdateGame, data);
}
