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
