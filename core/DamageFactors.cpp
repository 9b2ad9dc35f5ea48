// core/DamageFactors.cpp — the bonus sums that scale the chest damage.
#include "core/DamageFactors.h"

#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "items/UseConsumable.h"
#include "prestige/SkillTree.h"
#include "treasures/RareTreasures.h"

namespace damage_factors {

// The terms are shares added to one sum and not multiplied: starting from 1, bonuses of 0.2 and
// 0.3 give 1.5, not 1.56. The debuff is taken off last, from the same sum.
float AddActiveBonuses(float f) {
    f += SkillTree::skillTreeActiveDamage;
    f += RareTreasures::swordActive;
    f += RareTreasures::guitarActiveAndPassive;
    f += RareTreasures::cookieActive;
    f += UseConsumable::scrollActiveDamageBuff;
    f += UseConsumable::relicPermaActiveDamage;
    f += UpdateGame::damageBuffAmount;
    f -= UpdateGame::damageDebuffAmount;
    return f;
}

// Starts at 1 so that damage stays unscaled with no bonus. guitarActiveAndPassive is also a term
// of AddActiveBonuses, so one value raises both sums.
float SteadyPassive() {
    float f = 1.0f;
    f += ClickPower::passiveDamageMultiplier;
    f += UseConsumable::damagePotionBuff;
    f += UseConsumable::elixirDamageBuff;
    f += SkillTree::skillTreePassiveDamage;
    f += RareTreasures::skullPassiveDamage;
    f += RareTreasures::guitarActiveAndPassive;
    f += RareTreasures::talariaPassive;
    f += RareTreasures::cookiePassive;
    f += UseConsumable::scrollPassiveDamageBuff;
    f += UseConsumable::relicPermaPassiveDamage;
    return f;
}

}  // namespace damage_factors
