// prestige/SkillTree.cpp — the skill tree bought with skill points after a
// prestige.
#include "prestige/SkillTree.h"

#include "persistence/SaveFields.h"

// The saved fields are copied as the save record's table lists them.
void SkillTree::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SkillTree, data);
}
void SkillTree::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SkillTree, data);
}
