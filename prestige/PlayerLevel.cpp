// prestige/PlayerLevel.cpp — experience, the player level and skill points.
#include "prestige/PlayerLevel.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"PlayerLevel",
                                             {
#define BRINDLE_SAVED_OWNER_PlayerLevel BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void PlayerLevel::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::PlayerLevel, data);
}
void PlayerLevel::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::PlayerLevel, data);
}

// The fields that are not saved.
static const engine::FieldTable kRunFields{"PlayerLevel", {BRINDLE_FIELD(PlayerLevel, xpChestDrop)}};
