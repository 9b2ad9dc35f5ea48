// items/UseConsumable.cpp — the item inventory and the timed effect of each
// item.
#include "items/UseConsumable.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"UseConsumable",
                                             {
#define BRINDLE_SAVED_OWNER_UseConsumable BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void UseConsumable::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::UseConsumable, data);
}
void UseConsumable::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::UseConsumable, data);
}

// The fields that are not saved: the terms and state of running items.
static const engine::FieldTable kRunFields{"UseConsumable",
                                           {BRINDLE_FIELD(UseConsumable, hammerDamage),
                                            BRINDLE_FIELD(UseConsumable, damagePotionBuff),
                                            BRINDLE_FIELD(UseConsumable, elixirDamageBuff),
                                            BRINDLE_FIELD(UseConsumable, XPPotionCritChance),
                                            BRINDLE_FIELD(UseConsumable, XPPotionCritDamage),
                                            BRINDLE_FIELD(UseConsumable, elixirTreasureDropChance),
                                            BRINDLE_FIELD(UseConsumable, XPPotionBuff),
                                            BRINDLE_FIELD(UseConsumable, elixirXPBuff),
                                            BRINDLE_FIELD(UseConsumable, lootPotionGoldBuff),
                                            BRINDLE_FIELD(UseConsumable, elixirGoldBuff),
                                            BRINDLE_FIELD(UseConsumable, lootPotionDoubleValue),
                                            BRINDLE_FIELD(UseConsumable, isGauntletActive),
                                            BRINDLE_FIELD(UseConsumable, bigHammerActive),
                                            BRINDLE_FIELD(UseConsumable, isScrollActive),
                                            BRINDLE_FIELD(UseConsumable, goldenTouchActive),
                                            BRINDLE_FIELD(UseConsumable, XPPotionActive),
                                            BRINDLE_FIELD(UseConsumable, scrollStackCount),
                                            BRINDLE_FIELD(UseConsumable, goldenTouchStackCount),
                                            BRINDLE_FIELD(UseConsumable, gauntletStackCount),
                                            BRINDLE_FIELD(UseConsumable, lockPickOpen),
                                            BRINDLE_FIELD(UseConsumable, usedKey),
                                            BRINDLE_FIELD(UseConsumable, spawnTreasureBag),
                                            BRINDLE_FIELD(UseConsumable, treasureSpawnCount),
                                            BRINDLE_FIELD(UseConsumable, changeCountText),
                                            BRINDLE_FIELD(UseConsumable, potionStack)}};
