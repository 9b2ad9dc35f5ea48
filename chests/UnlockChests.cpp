// chests/UnlockChests.cpp — chest purchases and the unlocks they bring.
#include "chests/UnlockChests.h"

#include <algorithm>

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UnlockChests",
                                             {
#define BRINDLE_SAVED_OWNER_UnlockChests BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
// A count outside 0..39 (a damaged or edited file) would unlock chests that do not exist or
// lock the first ones; it is held to the 39 purchases there can be.
void UnlockChests::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UnlockChests, data);
    timesPurchasedChests = std::clamp(timesPurchasedChests, 0, 39);
}
void UnlockChests::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UnlockChests, data);
}
