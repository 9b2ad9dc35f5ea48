// items/MimicBuff.cpp — the mimic buffs' table, the bonus sums and their texts.
#include "items/MimicBuff.h"

#include <array>

#include "chests/mimicChest.h"
#include "core/ClickPower.h"
#include "engine/NumberFormat.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "prestige/SkillTree.h"
#include "treasures/RareTreasures.h"

namespace mimicbuffs {
namespace {

using U = UpdateGame;
using M = mimicChest;
using A = MimicAmount;

// clang-format off
constexpr std::array<MimicBuffKind, kKindCount> kKinds{{
    {&M::mimicGoodGold, true, &U::goldBuffTimer, 15, 75, A::GoldSum, &U::goldBuffAmount, nullptr, nullptr, false, false,
     "positiveGoldIcon", "positiveGoldHover", "goldBuffText", "goldBuffTimerText",
     &U::positiveGoldIcon, &U::positiveGoldHover, &U::goldBuffText, &U::goldBuffTimerText, &U::goldBuffCoroutine},
    {&M::mimicGoodDamage, true, &U::damageBuffTimer, 15, 75, A::DamageSum, &U::damageBuffAmount, nullptr, nullptr, true, false,
     "positiveDamageIcon", "positiveDamageHover", "damageBuffText", "damageBuffTimerrText",
     &U::positiveDamageIcon, &U::positiveDamageHover, &U::damageBuffText, &U::damageBuffTimerrText, &U::damageBuffCoroutine},
    {&M::mimicPositiveXP, true, &U::XPBuffTimer, 15, 75, A::XPSum, &U::XPBuffAmount, nullptr, nullptr, false, false,
     "positiveXPIcon", "positiveXPHover", "XPBuffText", "XPBuffTimerrText",
     &U::positiveXPIcon, &U::positiveXPHover, &U::XPBuffText, &U::XPBuffTimerrText, &U::XPBuffCoroutine},
    {&M::mimicGoodTreasureDrop, true, &U::treasureDropBuffTimer, 20, 55, A::FloatDraw, &U::treasureDropBuffAmount, nullptr, nullptr, false, true,
     "positiveTreasureIcon", "positiveTreasureHover", "treasureDropBuffText", "treasureDropTimerrText",
     &U::positiveTreasureIcon, &U::positiveTreasureHover, &U::treasureDropBuffText, &U::treasureDropTimerrText, &U::treasureDropBuffCoroutine},
    {&M::mimicGoodGoldCoinDrop, true, &U::goldCoinDropBuffTimer, 30, 70, A::IntDraw, nullptr, &U::goldCoinBuffAmount, &U::isGoldCoinDropBuffActive, false, false,
     "positiveCoinDropIcon", "positiveColdCoinHover", "goldCoinBuffText", "goldCoinTimerrText",
     &U::positiveCoinDropIcon, &U::positiveColdCoinHover, &U::goldCoinBuffText, &U::goldCoinTimerrText, &U::goldCoinDropBuffCoroutine},
    {&M::mimicGoodRareTreasureDrop, true, &U::rareTreasureBuffTimer, 50, 85, A::Flag, nullptr, nullptr, &U::isRareTreasureDropBuffActive, false, false,
     "rareTreasureBuffIcon", "rareTreasureBuffHover", nullptr, "rareTreasureTimerrText",
     &U::rareTreasureBuffIcon, &U::rareTreasureBuffHover, nullptr, &U::rareTreasureTimerrText, &U::rareTreasureDropCoroutine},
    {&M::mimicEvilGold, false, &U::goldDebuffTimer, 15, 75, A::GoldSum, &U::goldDebuffAmount, nullptr, nullptr, false, false,
     "negativeGoldIcon", "negativeGoldHover", "goldDebuffText", "goldDebuffTimerText",
     &U::negativeGoldIcon, &U::negativeGoldHover, &U::goldDebuffText, &U::goldDebuffTimerText, &U::goldDebuffCoroutine},
    {&M::mimicEvilDamage, false, &U::damageDebuffTimer, 15, 75, A::DamageSum, &U::damageDebuffAmount, nullptr, nullptr, true, false,
     "negativeDamageIcon", "negativeDamageHover", "damageDebuffText", "damageDebuffTimerText",
     &U::negativeDamageIcon, &U::negativeDamageHover, &U::damageDebuffText, &U::damageDebuffTimerText, &U::damageDebuffCoroutine},
    {&M::mimicEvilXP, false, &U::XPDebuffTimer, 15, 75, A::XPSum, &U::XPDebuffAmount, nullptr, nullptr, false, false,
     "negativeXPIcon", "negativeXPHover", "xpDebuffText", "XPDebuffTimerText",
     &U::negativeXPIcon, &U::negativeXPHover, &U::xpDebuffText, &U::XPDebuffTimerText, &U::XPDebuffCoroutine},
    {&M::mimicEvilTreasureDrop, false, &U::treasureDropDebuffTimer, 29, 55, A::FloatDraw, &U::treasureDebuffAmount, nullptr, nullptr, false, true,
     "negativeTreasureIcon", "negativeTreasureHover", "treasureDropDebuffText", "treasureDebuffTimerText",
     &U::negativeTreasureIcon, &U::negativeTreasureHover, &U::treasureDropDebuffText, &U::treasureDebuffTimerText, &U::treasureDopDebuffCoroutine},
    {&M::mimicEvilGoldCoinDrop, false, &U::goldCoinDropDebuffTimer, 30, 70, A::IntDraw, nullptr, &U::goldCoinDebuffAmount, nullptr, false, false,
     "negativeGoldCoinIcon", "negativeColdCoinHover", "goldCoinDebuffText", "goldCoinDebuffTimerText",
     &U::negativeGoldCoinIcon, &U::negativeColdCoinHover, &U::goldCoinDebuffText, &U::goldCoinDebuffTimerText, &U::goldCoinDebuffCoroutine},
}};
// clang-format on

using UC = UseConsumable;
using RT = RareTreasures;
using L = Localization;

// Shows no decimals; used for percentages and seconds.
std::string F0(float x) {
    return engine::FormatNumber(x, "F0");
}
// Keeps two decimals for the drawn float amounts, which are shown as they are and not turned into
// percentages.
std::string F2(float x) {
    return engine::FormatNumber(x, "F2");
}
std::string Whole(int x) {
    return std::to_string(x);
}

// The amount's number as the pop-up shows it: the drawn value, or the sum's percentage.
std::string PopUpNumber(Kind kind) {
    const MimicBuffKind& k = kKinds[kind];
    // Sum kinds are worked out afresh from the current bonuses, not read from the stored amount.
    // Drawn kinds are read through the row's pointer, so the draw must be stored before the pop-up
    // text is built.
    switch (k.rule) {
        case A::GoldSum:
            // A gold sum of 1.5 gives 1.5 / 6 * 100, shown as 25. The divisor has to match the one
            // in ProportionalAmount, or the pop-up and the amount would drift apart.
            return F0(GoldSum(true) / 6.0f * 100.0f);
        case A::DamageSum:
            // Damage is divided by 7, not 6: a sum of 2.1 is shown as 30.
            return F0(DamageSum(true) / 7.0f * 100.0f);
        case A::XPSum:
            return F0(XPSum(true) / 6.0f * 100.0f);
        case A::FloatDraw:
            return F2(*k.floatAmount);
        case A::IntDraw:
            return Whole(*k.intAmount);
        case A::Flag:
            // A flag kind is only on or off and has no number to show; PopUpText writes its line
            // without one.
            return {};
    }
    // Reached only by a rule value outside the cases above.
    return {};
}

}  // namespace

// The rows live in a static constant, so callers may keep the span or a reference from Row.
std::span<const MimicBuffKind> Kinds() {
    return kKinds;
}

const MimicBuffKind& Row(Kind kind) {
    // The enum value is used as the index without a check, so the order of the table's rows and
    // that of the enum must change together. A swapped row would pair one kind's text with another
    // kind's timer and amount.
    return kKinds[static_cast<std::size_t>(kind)];
}

// Bonuses are added, not multiplied, onto a base of 1. With every bonus at 0 the sum is therefore
// 1, and a gold kind still comes to one sixth, about 17 percent.
float GoldSum(bool withElixir) {
    float g = UC::lootPotionGoldBuff + 1.0f;
    if (withElixir) g += UC::elixirGoldBuff;
    g += ClickPower::cursorEquippedGoldIncrease;
    g += SkillTree::skillTreeGold;
    g += RT::runeGold;
    g += RT::cookieGold;
    g += RT::backPackGold;
    g += UC::scrollGoldBuff;
    g += UC::relicPermaGoldBuff;
    return g;
}

// The argument changes two things: whether the elixir counts and which cursor bonus is taken. With
// an active multiplier of 0.5 and a passive one of 1.2, the pop-up adds 0.5 and the other reading
// adds 1.2; from an active multiplier of 1 upward both add the active one.
float DamageSum(bool forPopUp) {
    float d = UC::damagePotionBuff + 1.0f;
    if (forPopUp) d += UC::elixirDamageBuff;
    // The equipped cursor's bonus: its active one when it has one, else its passive one. The
    // pop-up always takes the active one.
    const float cursor = forPopUp || ClickPower::activeDamageMultiplier >= 1
                             ? ClickPower::activeDamageMultiplier
                             : ClickPower::passiveDamageMultiplier;
    d += cursor;
    d += SkillTree::skillTreeActiveDamage;
    d += RT::swordActive;
    d += RT::guitarActiveAndPassive;
    d += RT::cookieActive;
    d += UC::scrollActiveDamageBuff;
    d += UC::relicPermaActiveDamage;
    return d;
}

// Built like GoldSum: a base of 1 plus each bonus, with the elixir only on request. A new XP bonus
// added here reaches both the pop-up and the proportional amount.
float XPSum(bool withElixir) {
    float x = UC::XPPotionBuff + 1.0f;
    if (withElixir) x += UC::elixirXPBuff;
    x += SkillTree::skillTreeXP;
    x += ClickPower::cursorEquippedXPIncrease;
    x += RT::backPackXP;
    x += RT::cookieXP;
    x += UC::scrollXPBuff;
    x += UC::relicPermaXPBuff;
    return x;
}

// Gives the fraction that AmountText shows as a percentage once it is stored in the row's amount:
// a gold sum of 3 gives 0.5, shown as 50. Friendly and evil kinds with the same rule get the same
// positive fraction; the sign is added in the texts.
float ProportionalAmount(Kind kind) {
    switch (kKinds[kind].rule) {
        case A::GoldSum:
            return GoldSum() / 6.0f;
        case A::DamageSum:
            return DamageSum() / 7.0f;
        case A::XPSum:
            return XPSum() / 6.0f;
        default:
            // Drawn and flag kinds have no proportional amount; the 0 means there is none, not
            // that a drawn amount is zero.
            return 0.0f;
    }
}

// Joins a coloured head with the sign, the number, the kind's label and the time in brackets. The
// row's duration and any drawn amount are read at the call, so both must already be set.
std::string PopUpText(Kind kind) {
    const MimicBuffKind& k = kKinds[kind];
    const std::string head =
        k.friendly ? "<color=green>" + L::friendlyMimic + "\n+" : "<color=red>" + L::evilMimic + "\n-";
    // Carries only the closing bracket; each case below writes the opening one itself.
    const std::string seconds = F0(*k.duration) + L::secondsMimic + ")";
    const std::string n = PopUpNumber(kind);
    // The cases differ in the spaces around the bracket as well as in the label, so merging, say,
    // the two gold kinds would change the shown text. XP, treasure and coin kinds can share a case
    // because the head already holds colour and sign.
    switch (kind) {
        case kGoldBuff:
            return head + n + L::goldPercentString + " (" + seconds;
        case kDamageBuff:
            return head + n + L::damagePercent + "( " + seconds;
        case kXPBuff:
        case kXPDebuff:
            return head + n + L::xp + "(" + seconds;
        case kTreasureDropBuff:
        case kTreasureDropDebuff:
            return head + n + L::treasureDropChance + "(" + seconds;
        case kGoldCoinBuff:
        case kGoldCoinDebuff:
            return head + n + L::goldCoinsDrop + "(" + seconds;
        case kRareTreasureBuff:
            // Builds its own head, since the common one ends in a plus sign that would stand there
            // without a number.
            return "<color=green>" + L::friendlyMimic + "\n " + L::rareTreasureDropChance + "(" + seconds;
        case kGoldDebuff:
            return head + n + L::goldPercentString + "(" + seconds;
        case kDamageDebuff:
            return head + n + L::damagePercent + "(" + seconds;
        default:
            return {};
    }
}

// Reads the stored amount, unlike the pop-up, which works out its sums anew. The two texts can
// therefore differ if bonuses change in between, or because the pop-up's sums count the elixir.
std::string AmountText(Kind kind) {
    const MimicBuffKind& k = kKinds[kind];
    // Rows with a whole-number draw or a flag have no float amount, so the null check is needed
    // before the switch. A stored 0.25 becomes 25.
    const float percent = k.floatAmount ? *k.floatAmount * 100.0f : 0.0f;
    switch (kind) {
        case kGoldBuff:
            // The percent sign is written out for the two gold kinds only; damage and XP take
            // whatever their localized label holds.
            return "<color=yellow>+" + F0(percent) + "%" + L::gold;
        case kDamageBuff:
            return "<color=green>+" + F0(percent) + L::damagePercent;
        case kXPBuff:
            return "<color=orange>+" + F0(percent) + L::xp;
        case kTreasureDropBuff:
            // The treasure kinds use the raw draw, not percent: a stored 0.25 is shown as 0.25.
            return "<color=green>+" + F2(*k.floatAmount) + L::treasureDropChance;
        case kGoldCoinBuff:
            return "<color=yellow>+" + Whole(*k.intAmount) + L::goldCoinsDrop;
        case kGoldDebuff:
            return "<color=red>-" + F0(percent) + "%" + L::gold;
        case kDamageDebuff:
            return "<color=red>-" + F0(percent) + L::damagePercent;
        case kXPDebuff:
            return "<color=red>-" + F0(percent) + L::xp;
        case kTreasureDropDebuff:
            return "<color=red>-" + F2(*k.floatAmount) + L::treasureDropChance;
        case kGoldCoinDebuff:
            return "<color=red>-" + Whole(*k.intAmount) + L::goldCoinsDrop;
        default:
            // The rare treasure kind ends here with an empty text, in line with its table row,
            // which has no amount text field.
            return {};
    }
}

// The time is rounded to a whole number with ties going to the even side, so 2.5 shows as 2 and
// 3.5 as 4. The white tag after the number ends the green for the label that follows.
std::string TimerText(float secondsLeft) {
    return L::forTheNext + "<color=green>" + engine::FormatNumber(engine::RoundHalfToEven(secondsLeft)) +
           "<color=white>" + L::seconds;
}

}  // namespace mimicbuffs
