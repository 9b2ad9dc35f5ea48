// prestige/SkillTreeEffects.h — what buying a skill-tree node does to the game's values.
#pragma once

// The effect of skill-tree node `node` (0 to 72), applied once when it is bought.
void ApplySkillTreeNodeEffect(int node);
