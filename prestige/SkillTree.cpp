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
