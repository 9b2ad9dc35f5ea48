// records/Stats.cpp — the player's lifetime record and the statistics screen.
//
// [counters]    the saturating add, save and load, the older file's import
// [screen]      the ten display values and the 46 lines, opening and closing the panel
#include "records/Stats.h"

#include <climits>
#include <string>

#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/UIelementsClick.h"
#include "treasures/RareTreasures.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"Stats",
                                             {
#define BRINDLE_SAVED_OWNER_Stats BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The screen's open flag and its display values.
static const engine::FieldTable kScreenFields{
    "Stats",
    {BRINDLE_FIELD(Stats, statsScreenOpen), BRINDLE_FIELD(Stats, activeDamage),
     BRINDLE_FIELD(Stats, passiveDamage), BRINDLE_FIELD(Stats, critChance), BRINDLE_FIELD(Stats, critDamage),
     BRINDLE_FIELD(Stats, goldIncrease), BRINDLE_FIELD(Stats, XPIncrease),
     BRINDLE_FIELD(Stats, activeDamageIncrease), BRINDLE_FIELD(Stats, passiveDamageIncrease),
     BRINDLE_FIELD(Stats, critChanceIncrease), BRINDLE_FIELD(Stats, critDamageIncrease)}};

static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(Stats, OpenStatsAndAch)};

// [counters]
void Stats::Add(int& counter, int amount) {
    // Widening one operand makes the whole addition run in long long. Adding two ints first could
    // overflow, which is undefined behaviour, and the limit test below would come too late.
    const long long sum = static_cast<long long>(counter) + amount;
    // A counter of 2,147,483,600 plus 100 gives 2,147,483,700 and is held at INT_MAX,
    // 2,147,483,647, instead of turning negative. A negative amount is clamped at INT_MIN in the
    // same way; zero is no floor, so 3 plus -5 leaves -2.
    counter = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// The saved fields are copied as the save record's table lists them.
void Stats::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::Stats, data);
}
void Stats::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::Stats, data);
}

void Stats::Start() {
    // Start returns at once and the import follows 0.4 seconds later, so counters read in between
    // do not yet include the older file. The lambda holds a bare this and relies on the component
    // still existing when it runs.
    Invoke("wait", 0.4f, [this] { wait(); });
}

// A player coming from an earlier version brings the counters of the older statistics file; a
// file that cannot be read is logged by the loader and the loaded counters stay.
void Stats::wait() {
    SaveSystem::ImportOlderFile(SaveOwner::Stats);
}

// [screen]
void Stats::Update() {
    // The display values are worked out only while the screen is open. After it closes,
    // activeDamage, critChance and the rest keep their last result, so game logic must not read
    // them as current figures.
    if (statsScreenOpen) SetStats();
}

namespace {

enum class LineFormat { Whole, Big, Written };

// The value one line shows, in the form it is written.
struct LineValue {
    // Decides which of the fields below counts: whole, big or text. The helper functions fill the
    // matching one and leave the others zero or empty.
    LineFormat format;
    long long whole = 0;
    double big = 0;
    std::string text;  // Written: the number with its per-cent sign
};

LineValue Whole(int v) {
    return {LineFormat::Whole, v, 0, {}};
}
LineValue Big(double v) {
    return {LineFormat::Big, 0, v, {}};
}
template <class T>
LineValue Fixed(T v, const char* format) {
    // Adds the per-cent sign but does not scale. Callers holding a fraction multiply by 100 first,
    // so 0.25 becomes 25%, while the crit chances and the treasure drop chance are passed as they
    // are, already in per cent.
    return {LineFormat::Written, 0, 0, engine::FormatNumber(v, format) + "%"};
}

// Lines 23, 28 and 29 leave one blank between the tag and the value.
bool BlankAfterTag(size_t line) {
    // The index counts from zero, so 22, 27 and 28 are passive damage, treasures spawned from
    // clicks and items used. A line inserted before them in values means shifting these numbers
    // too.
    return line == 22 || line == 27 || line == 28;
}

}  // namespace

// Works in two steps: first the totals are gathered from the static fields of the other classes,
// then all lines are rewritten from them. treasureDropChanceIncrease is the exception among the
// bonuses, being shown as it stands and not summed here.
void Stats::SetStats() {
    using CP = ClickPower;
    using RT = RareTreasures;
    using ST = SkillTree;
    using UC = UseConsumable;

    // Each sum in single precision, term after term as the screen lists them.
    const float activeFactor = CP::activeDamageMultiplier + 1.0f + ST::skillTreeActiveDamage +
                               RT::swordActive + RT::guitarActiveAndPassive + RT::cookieActive +
                               UC::scrollActiveDamageBuff + UC::relicPermaActiveDamage;
    // The 1.0f is the undiminished base and the other terms are fractions on top: a multiplier of
    // 0.5 and a skull bonus of 0.25 give 1.75. The guitar bonus counts in both factors. Changing
    // the order of the terms can change the rounding.
    const float passiveFactor = CP::passiveDamageMultiplier + 1.0f + ST::skillTreePassiveDamage +
                                RT::skullPassiveDamage + RT::guitarActiveAndPassive + RT::talariaPassive +
                                RT::cookiePassive + UC::scrollPassiveDamageBuff + UC::relicPermaPassiveDamage;
    // The factor is completed in float and widened only for the product, so 200 damage at 1.75
    // shows 350.
    activeDamage = ClickPower::newActiveDamage * static_cast<double>(activeFactor);
    passiveDamage = HealthBar::newPassiveDamage * static_cast<double>(passiveFactor);
    critChance = CP::critChance + ST::skillTreeCritChance + UC::scrollCritChanceBuff + RT::cookieCritChance +
                 RT::swordCrit + UC::relicPermaCritChance;
    critDamage = CP::critDamage + ST::skillTreeCritDamage + RT::cookieCritDamage + UC::scrollCritDamageBuff +
                 UC::relicPermaCritDamage;
    goldIncrease = ST::skillTreeGold + RT::runeGold + RT::cookieGold + RT::backPackGold + UC::scrollGoldBuff +
                   UC::relicPermaGoldBuff;
    XPIncrease = ST::skillTreeXP + RT::backPackXP + RT::cookieXP + UC::scrollXPBuff + UC::relicPermaXPBuff;
    // The same bonuses as in activeFactor, without the multiplier and the 1. With a multiplier of
    // 0.5 and bonuses of 0.25 the factor is 1.75, but this line shows 25%. A new bonus has to be
    // added to both sums, and the passive and crit pairs follow the same rule.
    activeDamageIncrease = ST::skillTreeActiveDamage + RT::swordActive + RT::guitarActiveAndPassive +
                           RT::cookieActive + UC::scrollActiveDamageBuff + UC::relicPermaActiveDamage;
    passiveDamageIncrease = ST::skillTreePassiveDamage + RT::skullPassiveDamage + RT::guitarActiveAndPassive +
                            RT::talariaPassive + RT::cookiePassive + UC::scrollPassiveDamageBuff +
                            UC::relicPermaPassiveDamage;
    critChanceIncrease = ST::skillTreeCritChance + UC::scrollCritChanceBuff + RT::cookieCritChance +
                         RT::swordCrit + UC::relicPermaCritChance;
    critDamageIncrease =
        ST::skillTreeCritDamage + RT::cookieCritDamage + UC::scrollCritDamageBuff + UC::relicPermaCritDamage;

    // The 46 lines in screen order; each caption stands at the same place in the text table.
    const LineValue values[46] = {
        Whole(goldCoinsDropped),
        Big(totalGoldStatsDouble),
        Big(barrelOfGoldTotal),
        Whole(treasuresDropped),
        Whole(commonTreasureDrops),
        Whole(uncommonTreasureDrops),
        Whole(rareTreasureDrops),
        Whole(veryRareTreasureDrops),
        Whole(extremelyRareTreasureDrops),
        Whole(legendaryTreasureDrops),
        Whole(ultraTreasures),
        Whole(mythicTreasures),
        Whole(eternalTreasures),
        Whole(treasuresDoubled),
        Whole(chestOpened),
        Whole(reinforedChestsOpened),
        Whole(enchantedGoldenChestsOpened),
        Whole(bossChestOpened),
        Whole(chestClicks),
        Whole(autoClicks),
        Whole(criticalHits),
        Big(activeDamage),
        Big(passiveDamage),
        Fixed(critChance, "F2"),
        Fixed(critDamage * 100.0, "F0"),
        Whole(cursorUpgraded),
        Whole(coinsSpawnedFromClicks),
        Whole(treasuredSpawnedFromClicks),
        Whole(itemsUsed),
        Whole(itemsDropped),
        Whole(itemsPurchased),
        Whole(itemsUpgraded),
        Whole(prestigedTimesCount),
        Whole(prestigeUpgradesPurchased),
        Whole(totalSkillPoints),
        Fixed(goldIncrease * 100.0f, "F0"),
        Fixed(XPIncrease * 100.0f, "F0"),
        Fixed(activeDamageIncrease * 100.0f, "F0"),
        Fixed(passiveDamageIncrease * 100.0f, "F0"),
        Fixed(critChanceIncrease, "F2"),
        Fixed(critDamageIncrease * 100.0f, "F0"),
        Fixed(treasureDropChanceIncrease, "F2"),
        Whole(goldCoin5XDropped),
        Whole(goldCoins10XDropped),
        Whole(goldCoin25XDropped),
        Whole(goldCoin100XDropped),
    };
    // The bound is the size of lines, while values has 46 entries and the captions are read by the
    // same index, so lines must not be longer than either table.
    for (size_t i = 0; i < lines.size(); ++i) {
        // An unset line is skipped without moving the index, so the lines after it keep their own
        // caption and value.
        if (!lines[i]) continue;
        const LineValue& v = values[i];
        std::string text = Localization::statisticsCaptions[i];
        text += BlankAfterTag(i) ? "<color=green> " : "<color=green>";
        switch (v.format) {
            case LineFormat::Whole:
                text += engine::FormatNumber(v.whole);
                break;
            case LineFormat::Big:
                text += TotalGoldAmount::FormatCoinsDoubleOneLetter(v.big);
                break;
            case LineFormat::Written:
                text += v.text;
                break;
        }
        lines[i]->SetText(std::move(text));
    }
}

// A toggle, in which the panel's own active state decides the direction, not statsScreenOpen. A
// null panel takes the opening branch.
void Stats::OpenStatsAndAch() {
    // The click sounds only while audioMuted equals 1 and an AudioManager instance exists.
    if (AudioManager::audioMuted == 1 && AudioManager::Instance) AudioManager::Instance->Play("UIClick1");
    if (statsAndAchBar && statsAndAchBar->activeSelf()) {
        statsAndAchBar->SetActive(false);
        statsScreenOpen = false;
        UIelementsClick::hideCursors = false;
    } else {
        if (statsAndAchBar) statsAndAchBar->SetActive(true);
        // Raising the flag writes no text by itself; the lines are filled by the next Update. The
        // panel, this flag and hideCursors have to change together, or the refresh would run for a
        // hidden screen.
        statsScreenOpen = true;
        UIelementsClick::hideCursors = true;
    }
    // Runs after both branches, so the settings panel ends up closed whether the statistics were
    // opened or closed.
    if (settingBar) settingBar->SetActive(false);
}
