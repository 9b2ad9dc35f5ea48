// core/DamageFactors.h — the bonus sums that scale the chest damage, shared by the chest and the
// upgrade labels. Each sum adds its terms one by one in a fixed order (single precision), so every
// caller gets the same bits.
#pragma once

namespace damage_factors {

// Adds the active bonuses that follow the potions to `f`: the skill tree, the treasures, the scroll,
// the relic and the timed mimic buff and debuff.
float AddActiveBonuses(float f);

// The passive factor without the timed mimic buff and debuff: the rate offline earnings use.
float SteadyPassive();

}  // namespace damage_factors
