// prestige/SkillTree.cpp — the skill tree bought with skill points after a
// prestige.
#include "prestige/SkillTree.h"

#include "engine/Fields.h"
#include "persistence/SaveFields.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SkillTree",
                                             {
#define BRINDLE_SAVED_OWNER_SkillTree BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void SkillTree::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SkillTree, data);
}
void SkillTree::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SkillTree, data);
}

// The fields that are not saved: screen state, opening counters, scroll extras.
static const engine::FieldTable kRunFields{
    "SkillTree",
    {BRINDLE_FIELD(SkillTree, isInsideskillTree), BRINDLE_FIELD(SkillTree, pressedPrestige),
     BRINDLE_FIELD(SkillTree, setSoulGemInactive), BRINDLE_FIELD(SkillTree, skillTreeAutoDamage3ChestSpawn),
     BRINDLE_FIELD(SkillTree, skillTreeAutoDamage4TreasureDrop),
     BRINDLE_FIELD(SkillTree, skillTreeAuto6ChestDrops), BRINDLE_FIELD(SkillTree, special7ScrollTreasure),
     BRINDLE_FIELD(SkillTree, special7ScrollCritChance), BRINDLE_FIELD(SkillTree, special7ScrollCritDamage),
     BRINDLE_FIELD(SkillTree, special7ScrollActiveDamage),
     BRINDLE_FIELD(SkillTree, special7ScrollPassiveDamage), BRINDLE_FIELD(SkillTree, special7ScrollXP),
     BRINDLE_FIELD(SkillTree, special7ScrollTGOLD)}};

// The node prices and the values derived from the bought nodes.
static const engine::FieldTable kNodeFields{"SkillTree",
                                            {BRINDLE_FIELD(SkillTree, crit1Price),
                                             BRINDLE_FIELD(SkillTree, crit2Price),
                                             BRINDLE_FIELD(SkillTree, crit3Price),
                                             BRINDLE_FIELD(SkillTree, crit4Price),
                                             BRINDLE_FIELD(SkillTree, crit5Price),
                                             BRINDLE_FIELD(SkillTree, active1Price),
                                             BRINDLE_FIELD(SkillTree, active2Price),
                                             BRINDLE_FIELD(SkillTree, active3Price),
                                             BRINDLE_FIELD(SkillTree, active4Price),
                                             BRINDLE_FIELD(SkillTree, active5Price),
                                             BRINDLE_FIELD(SkillTree, active6Price),
                                             BRINDLE_FIELD(SkillTree, active7Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor1Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor2Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor3Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor4Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker1Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker2Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker3Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker4Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage1Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage2Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage3Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage4Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage5Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage6Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage7Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage8Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor1Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor2Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor3Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor4Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor5Price),
                                             BRINDLE_FIELD(SkillTree, gold1Price),
                                             BRINDLE_FIELD(SkillTree, gold2Price),
                                             BRINDLE_FIELD(SkillTree, gold3Price),
                                             BRINDLE_FIELD(SkillTree, gold4Price),
                                             BRINDLE_FIELD(SkillTree, gold5Price),
                                             BRINDLE_FIELD(SkillTree, gold6Price),
                                             BRINDLE_FIELD(SkillTree, gold7Price),
                                             BRINDLE_FIELD(SkillTree, gold8Price),
                                             BRINDLE_FIELD(SkillTree, gold9Price),
                                             BRINDLE_FIELD(SkillTree, drops1Price),
                                             BRINDLE_FIELD(SkillTree, drops2Price),
                                             BRINDLE_FIELD(SkillTree, drops3Price),
                                             BRINDLE_FIELD(SkillTree, drops4Price),
                                             BRINDLE_FIELD(SkillTree, drops5Price),
                                             BRINDLE_FIELD(SkillTree, drops6Price),
                                             BRINDLE_FIELD(SkillTree, drops7Price),
                                             BRINDLE_FIELD(SkillTree, xp1Price),
                                             BRINDLE_FIELD(SkillTree, xp2Price),
                                             BRINDLE_FIELD(SkillTree, xp3Price),
                                             BRINDLE_FIELD(SkillTree, xp4Price),
                                             BRINDLE_FIELD(SkillTree, xp5Price),
                                             BRINDLE_FIELD(SkillTree, xp6Price),
                                             BRINDLE_FIELD(SkillTree, xp7Price),
                                             BRINDLE_FIELD(SkillTree, xp8Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial1Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial2Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial3Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial4Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial5Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial1Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial2Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial3Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial4Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial5Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial6Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial7Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem1Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem2Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem3Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem4Price),
                                             BRINDLE_FIELD(SkillTree, isInSkillTree),
                                             BRINDLE_FIELD(SkillTree, soldTreasureBuff),
                                             BRINDLE_FIELD(SkillTree, skillTreeTreasure6TreasureBag),
                                             BRINDLE_FIELD(SkillTree, skillTreeLootPotionStack),
                                             BRINDLE_FIELD(SkillTree, skillTreeDamagePotionStack),
                                             BRINDLE_FIELD(SkillTree, skillTreeXPPotionStack),
                                             BRINDLE_FIELD(SkillTree, skillTreeElixirStack),
                                             BRINDLE_FIELD(SkillTree, special7RelicTreasure),
                                             BRINDLE_FIELD(SkillTree, special7RelicCritChance),
                                             BRINDLE_FIELD(SkillTree, special7RelicCritDamage),
                                             BRINDLE_FIELD(SkillTree, special7RelicActiveDamage),
                                             BRINDLE_FIELD(SkillTree, special7RelicPassiveDamage),
                                             BRINDLE_FIELD(SkillTree, special7RelicXP),
                                             BRINDLE_FIELD(SkillTree, special7RelicTGOLD),
                                             BRINDLE_FIELD(SkillTree, startWithItemCount),
                                             BRINDLE_FIELD(SkillTree, skillTreeSpecial4Double),
                                             BRINDLE_FIELD(SkillTree, isPrestiged),
                                             BRINDLE_FIELD(SkillTree, wholeNumberIncrement),
                                             BRINDLE_FIELD(SkillTree, oneDecimalNumberIncrement),
                                             BRINDLE_FIELD(SkillTree, twoDecimalNumberIncrement)}};
