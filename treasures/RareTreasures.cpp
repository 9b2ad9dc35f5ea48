// treasures/RareTreasures.cpp — the rare treasures found and the bonuses they
// grant.
#include "treasures/RareTreasures.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"RareTreasures",
                                             {
#define BRINDLE_SAVED_OWNER_RareTreasures BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void RareTreasures::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareTreasures, data);
}
void RareTreasures::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareTreasures, data);
}

// The fields that are not saved: the bonuses of the treasures found.
static const engine::FieldTable kRunFields{"RareTreasures",
                                           {BRINDLE_FIELD(RareTreasures, swordActive),
                                            BRINDLE_FIELD(RareTreasures, swordCrit),
                                            BRINDLE_FIELD(RareTreasures, guitarActiveAndPassive),
                                            BRINDLE_FIELD(RareTreasures, cookieActive),
                                            BRINDLE_FIELD(RareTreasures, cookiePassive),
                                            BRINDLE_FIELD(RareTreasures, cookieCritChance),
                                            BRINDLE_FIELD(RareTreasures, cookieCritDamage),
                                            BRINDLE_FIELD(RareTreasures, skullPassiveDamage),
                                            BRINDLE_FIELD(RareTreasures, talariaPassive),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureTreasure),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureCritChance),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureCritDamage),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureActiveDamage),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasurePassiveDamage),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureXP),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureGold),
                                            BRINDLE_FIELD(RareTreasures, runeGold),
                                            BRINDLE_FIELD(RareTreasures, cookieGold),
                                            BRINDLE_FIELD(RareTreasures, backPackGold),
                                            BRINDLE_FIELD(RareTreasures, clover5XChance),
                                            BRINDLE_FIELD(RareTreasures, clover10XChance),
                                            BRINDLE_FIELD(RareTreasures, backPackXP),
                                            BRINDLE_FIELD(RareTreasures, cookieXP),
                                            BRINDLE_FIELD(RareTreasures, envelopeReinforcedChance),
                                            BRINDLE_FIELD(RareTreasures, lootPotionPillStack),
                                            BRINDLE_FIELD(RareTreasures, damagePotionPillStack),
                                            BRINDLE_FIELD(RareTreasures, XPPotionPillStack),
                                            BRINDLE_FIELD(RareTreasures, elixirPillStack),
                                            BRINDLE_FIELD(RareTreasures, presentTreasurBuff),
                                            BRINDLE_FIELD(RareTreasures, presentCritChanceBuff),
                                            BRINDLE_FIELD(RareTreasures, presentCriDamageBuff),
                                            BRINDLE_FIELD(RareTreasures, presentPassiveDamageBuff),
                                            BRINDLE_FIELD(RareTreasures, presentActiveDamageBuff),
                                            BRINDLE_FIELD(RareTreasures, presentXPBuff),
                                            BRINDLE_FIELD(RareTreasures, presentGoldBuff),
                                            BRINDLE_FIELD(RareTreasures, chanceChange)}};

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{
    "RareTreasures",
    {BRINDLE_FIELD(RareTreasures, cookie5X), BRINDLE_FIELD(RareTreasures, cookie10X),
     BRINDLE_FIELD(RareTreasures, gotMedal), BRINDLE_FIELD(RareTreasures, allTreasuresFound)}};
