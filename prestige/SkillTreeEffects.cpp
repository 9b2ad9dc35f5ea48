// prestige/SkillTreeEffects.cpp — what buying a skill-tree node does to the game's values.
#include "prestige/SkillTreeEffects.h"

void ApplySkillTreeNodeEffect(int /*node*/) {}
