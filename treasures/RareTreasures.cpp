// treasures/RareTreasures.cpp — the rare treasures found and the bonuses they grant, the
// collection screen that shows them, the rubber chicken's buff choice, the cookie and the
// purchase of a missing treasure.
//
// Index: [saved fields] [start-up] [frame] [bonuses] [collection screen] [chicken and cookie]
//        [missing treasure]
#include "treasures/RareTreasures.h"

#include <array>
#include <string>

#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasureKind.h"
#include "treasures/treasuresClick.h"

// [saved fields]
static const engine::FieldTable kSavedFields{"RareTreasures",
                                             {
#define BRINDLE_SAVED_OWNER_RareTreasures BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void RareTreasures::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareTreasures, data);
}
void RareTreasures::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareTreasures, data);
}

// The fields that are not saved: the bonuses of the treasures found and the pending finds.
static const engine::FieldTable kRunFields{"RareTreasures",
                                           {BRINDLE_FIELD(RareTreasures, swordActive),
                                            BRINDLE_FIELD(RareTreasures, swordCrit),
                                            BRINDLE_FIELD(RareTreasures, guitarActiveAndPassive),
                                            BRINDLE_FIELD(RareTreasures, cookieActive),
                                            BRINDLE_FIELD(RareTreasures, cookiePassive),
                                            BRINDLE_FIELD(RareTreasures, cookieCritChance),
                                            BRINDLE_FIELD(RareTreasures, cookieCritDamage),
                                            BRINDLE_FIELD(RareTreasures, skullPassiveDamage),
                                            BRINDLE_FIELD(RareTreasures, talariaPassive),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureTreasure),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureCritChance),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureCritDamage),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureActiveDamage),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasurePassiveDamage),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureXP),
                                            BRINDLE_FIELD(RareTreasures, scrollRareTreasureGold),
                                            BRINDLE_FIELD(RareTreasures, runeGold),
                                            BRINDLE_FIELD(RareTreasures, cookieGold),
                                            BRINDLE_FIELD(RareTreasures, backPackGold),
                                            BRINDLE_FIELD(RareTreasures, clover5XChance),
                                            BRINDLE_FIELD(RareTreasures, clover10XChance),
                                            BRINDLE_FIELD(RareTreasures, backPackXP),
                                            BRINDLE_FIELD(RareTreasures, cookieXP),
                                            BRINDLE_FIELD(RareTreasures, envelopeReinforcedChance),
                                            BRINDLE_FIELD(RareTreasures, lootPotionPillStack),
                                            BRINDLE_FIELD(RareTreasures, damagePotionPillStack),
                                            BRINDLE_FIELD(RareTreasures, XPPotionPillStack),
                                            BRINDLE_FIELD(RareTreasures, elixirPillStack),
                                            BRINDLE_FIELD(RareTreasures, presentTreasurBuff),
                                            BRINDLE_FIELD(RareTreasures, presentCritChanceBuff),
                                            BRINDLE_FIELD(RareTreasures, presentCriDamageBuff),
                                            BRINDLE_FIELD(RareTreasures, presentPassiveDamageBuff),
                                            BRINDLE_FIELD(RareTreasures, presentActiveDamageBuff),
                                            BRINDLE_FIELD(RareTreasures, presentXPBuff),
                                            BRINDLE_FIELD(RareTreasures, presentGoldBuff),
                                            BRINDLE_FIELD(RareTreasures, chanceChange),
                                            BRINDLE_FIELD(RareTreasures, cookie5X),
                                            BRINDLE_FIELD(RareTreasures, cookie10X),
                                            BRINDLE_FIELD(RareTreasures, allTreasuresFound),
                                            BRINDLE_FIELD(RareTreasures, clickedCookie),
                                            BRINDLE_FIELD(RareTreasures, gotSkull),
                                            BRINDLE_FIELD(RareTreasures, gotTrophy),
                                            BRINDLE_FIELD(RareTreasures, gotSword),
                                            BRINDLE_FIELD(RareTreasures, gotRing),
                                            BRINDLE_FIELD(RareTreasures, gotStar),
                                            BRINDLE_FIELD(RareTreasures, gotClover),
                                            BRINDLE_FIELD(RareTreasures, gotCrown),
                                            BRINDLE_FIELD(RareTreasures, gotBook),
                                            BRINDLE_FIELD(RareTreasures, gotGuitar),
                                            BRINDLE_FIELD(RareTreasures, gotTalarian),
                                            BRINDLE_FIELD(RareTreasures, gotRune),
                                            BRINDLE_FIELD(RareTreasures, gotBackPack),
                                            BRINDLE_FIELD(RareTreasures, gotShield),
                                            BRINDLE_FIELD(RareTreasures, gotPillBottle),
                                            BRINDLE_FIELD(RareTreasures, gotMedal),
                                            BRINDLE_FIELD(RareTreasures, gotCookie),
                                            BRINDLE_FIELD(RareTreasures, gotPresent),
                                            BRINDLE_FIELD(RareTreasures, gotAxe),
                                            BRINDLE_FIELD(RareTreasures, got100X),
                                            BRINDLE_FIELD(RareTreasures, gotEnvelope),
                                            BRINDLE_FIELD(RareTreasures, gotPotion),
                                            BRINDLE_FIELD(RareTreasures, gotSoulGem),
                                            BRINDLE_FIELD(RareTreasures, gotScroll),
                                            BRINDLE_FIELD(RareTreasures, gotBrick),
                                            BRINDLE_FIELD(RareTreasures, gotChicken)}};

// The methods named here take no arguments and return nothing, so what they act on comes from the
// component's fields and the static state. That is why each chicken option has its own method
// rather than one method with a parameter.
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(RareTreasures, NextPage),
                                           BRINDLE_HANDLER(RareTreasures, PreviousPage),
                                           BRINDLE_HANDLER(RareTreasures, ResetRareTreasures),
                                           BRINDLE_HANDLER(RareTreasures, ClickOnChicken),
                                           BRINDLE_HANDLER(RareTreasures, ChooseActiveDamage),
                                           BRINDLE_HANDLER(RareTreasures, ChoosePassiveDamage),
                                           BRINDLE_HANDLER(RareTreasures, ChooseCriChance),
                                           BRINDLE_HANDLER(RareTreasures, ChooseCritDamage),
                                           BRINDLE_HANDLER(RareTreasures, ChooseXP),
                                           BRINDLE_HANDLER(RareTreasures, ChooseGOLD),
                                           BRINDLE_HANDLER(RareTreasures, ChooseTreasureDropChance),
                                           BRINDLE_HANDLER(RareTreasures, ClickCookie),
                                           BRINDLE_HANDLER(RareTreasures, PurchaseMissingTreasures)};

namespace {
using R = RareTreasures;

// A missing object counts as not shown, which lets Update test references that may be unset
// without a null check of its own.
bool ShownInHierarchy(const engine::Object* o) {
    return o && o->activeInHierarchy();
}
// Looks up a per-treasure list by catalogue number and gives nullptr when the list has no such
// entry, so a list shorter than 25 is never read past its end.
template <class T>
T* At(const std::vector<T*>& list, int number) {
    // Number 1 becomes index 0. Number 0 would become -1, which wraps to the largest unsigned
    // value and so fails the size test below instead of reading before the list.
    const auto i = static_cast<std::size_t>(number - 1);
    return i < list.size() ? list[i] : nullptr;
}

// The base chances of gem kinds 1 to 25, which a drop-chance raise lifts one by one; kinds 26 to
// 34 take the whole raise through the statistics total instead.
const std::array<float*, 25> kRaisedBaseChances{
    &SpawnRewards::quartzBaseChance,         &SpawnRewards::amethystBaseChance,
    &SpawnRewards::yellowTopacBaseChance,    &SpawnRewards::albiteBaseChance,
    &SpawnRewards::redGarnetBaseChance,      &SpawnRewards::aquamarineBaseChance,
    &SpawnRewards::yellowSapphireBaseChance, &SpawnRewards::pinkTourmalineBaseChance,
    &SpawnRewards::adventurineBaseChance,    &SpawnRewards::redGemCBaseChance,
    &SpawnRewards::diamondBaseChance,        &SpawnRewards::grandidieriteBaseChance,
    &SpawnRewards::violetBaseChance,         &SpawnRewards::akoyaPearlBaseChance,
    &SpawnRewards::purpleRupeeBaseChance,    &SpawnRewards::emeraldDropBaseChance,
    &SpawnRewards::greenDiamondBaseChance,   &SpawnRewards::fireOpalBaseChance,
    &SpawnRewards::gemSilicaBaseChance,      &SpawnRewards::pinkPlortBaseChance,
    &SpawnRewards::goldenSeaPearlBaseChance, &SpawnRewards::kyaniteBaseChance,
    &SpawnRewards::blackOpalBaseChance,      &SpawnRewards::painiteBaseChance,
    &SpawnRewards::tanzaniteBaseChance};

// The crown's raises of the cursors' per-level increments.
struct Raise {
    // Points at a static of another class, so applying a raise changes that class's value directly
    // and keeps no note of having done so.
    float* field;
    // Added to the field, not multiplied in: an increment of 0.05 raised by 0.01 becomes 0.06.
    float by;
};
using C = ClickPower;
// clang-format off
const Raise kCrownRaises[] = {
    {&C::cursor1ActiveBuffIncrement, 0.01f},
    {&C::cursor2PassiveBuffIncrement, 0.01f},
    {&C::cursor3CritChanceIncrement, 0.1f}, {&C::cursor3CritDamageIncrement, 0.1f},
    {&C::cursor4ActiveDamageIncrement, 0.01f}, {&C::cursor4PassiveDamageIncrement, 0.01f},
    {&C::cursor5ActiveDamageIncrement, 0.01f}, {&C::cursor5CritChanceIncrement, 0.1f}, {&C::cursor5CritDamageIncrement, 0.1f},
    {&C::cursor6ActiveDamageIncrement, 0.01f}, {&C::cursor6PassiveDamageIncrement, 0.01f}, {&C::cursor6CritChanceIncrement, 0.1f}, {&C::cursor6CritDamageIncrement, 0.1f},
    {&C::cursor7ActiveDamageIncrement, 0.01f}, {&C::cursor7CritChanceIncrement, 0.1f}, {&C::cursor7CritDamageIncrement, 0.1f},
    {&C::cursor8ActiveDamageIncrement, 0.1f}, {&C::cursor8PassiveDamageIncrement, 0.1f}, {&C::cursor8CritChanceIncrement, 0.1f}, {&C::cursor8CritDamageIncrement, 0.1f},
    {&C::cursor9ActiveDamageIncrement, 0.1f}, {&C::cursor9PassiveDamageIncrement, 0.1f},
    {&C::cursor10PassiveDamageIncrement, 0.1f},
    {&C::cursor11ActiveDamageIncrement, 0.1f}, {&C::cursor11CritChanceIncrement, 0.1f}, {&C::cursor11CritDamageIncrement, 0.1f},
    {&C::cursor12ActiveDamageIncrement, 0.1f}, {&C::cursor12PassiveDamageIncrement, 0.1f}, {&C::cursor12CritChanceIncrement, 0.1f}, {&C::cursor12CritDamageIncrement, 0.1f},
    {&C::cursor13ActiveDamageIncrement, 0.2f}, {&C::cursor13PassiveDamageIncrement, 0.2f}, {&C::cursor13CritChanceIncrement, 0.1f}, {&C::cursor13CritDamageIncrement, 0.2f},
    {&C::cursor14ActiveDamageIncrement, 0.2f}, {&C::cursor14PassiveDamageIncrement, 0.2f}, {&C::cursor14CritChanceIncrement, 0.1f}, {&C::cursor14CritDamageIncrement, 0.2f},
    {&C::cursor15ActiveDamageIncrement, 0.3f}, {&C::cursor15PassiveDamageIncrement, 0.3f}, {&C::cursor15CritChanceIncrement, 0.1f}, {&C::cursor15CritDamageIncrement, 0.2f},
    {&C::cursor16ActiveDamageIncrement, 0.3f}, {&C::cursor16PassiveDamageIncrement, 0.3f}, {&C::cursor16CritChanceIncrement, 0.1f}, {&C::cursor16CritDamageIncrement, 0.2f},
    {&C::cursor17ActiveDamageIncrement, 0.3f}, {&C::cursor17PassiveDamageIncrement, 0.4f}, {&C::cursor17CritChanceIncrement, 0.1f}, {&C::cursor17CritDamageIncrement, 0.2f},
    {&C::cursor18ActiveDamageIncrement, 0.4f}, {&C::cursor18PassiveDamageIncrement, 0.4f}, {&C::cursor18CritChanceIncrement, 0.1f}, {&C::cursor18CritDamageIncrement, 0.3f},
    {&C::cursor19ActiveDamageIncrement, 0.5f}, {&C::cursor19PassiveDamageIncrement, 0.6f}, {&C::cursor19CritChanceIncrement, 0.1f}, {&C::cursor19CritDamageIncrement, 0.4f},
    {&C::cursor20ActiveDamageIncrement, 0.6f}, {&C::cursor20PassiveDamageIncrement, 0.8f}, {&C::cursor20CritChanceIncrement, 0.1f}, {&C::cursor20CritDamageIncrement, 0.5f},
    {&C::cursor21ActiveDamageIncrement, 0.7f}, {&C::cursor21PassiveDamageIncrement, 1.0f}, {&C::cursor21CritChanceIncrement, 0.1f}, {&C::cursor21CritDamageIncrement, 0.6f},
};
// clang-format on
static_assert(std::size(kCrownRaises) == 66);

// The spell book's raises of the items' per-level increments (the mini chest's timer step apart).
using S = SpecialUpgradesButtons;
// Some of these fields also appear in kPotionRaises. As both tables add, the order of finding the
// two treasures makes no practical difference: XPPotionBufFIncrement gains 0.03 from this one and
// 0.25 from the other, 0.28 together.
const Raise kBookRaises[] = {{&S::lockPickDropChanceIncrement, 0.004f},
                             {&S::lockPickOpenChanceIncrement, 1.0f},
                             {&S::hammerDropChanceIncrement, 0.003f},
                             {&S::hammerDamageAmountIncrement, 0.2f},
                             {&S::keyDropChanceIncrement, 0.003f},
                             {&S::keyRareDropChanceIncrement, 0.1f},
                             {&S::goldenTouchDropChanceIncrement, 0.003f},
                             {&S::treasureBagDropChanceIncrement, 0.008f},
                             {&S::XPPotionDropChanceIncrement, 0.003f},
                             {&S::XPPotionBufFIncrement, 0.03f},
                             {&S::damagePotionDropChanceIncrement, 0.003f},
                             {&S::damagePotionBuffIncrement, 0.05f},
                             {&S::lootPotionDropChanceIncrement, 0.003f},
                             {&S::lootPotionBuffIncrement, 0.05f},
                             {&S::elixirDropChanceIncrement, 0.002f},
                             {&S::elixirBuffIncrement, 0.05f},
                             {&S::gauntletDropChanceIncrement, 0.001f},
                             {&S::gauntletGoldDropChanceIncrement, 1.0f},
                             {&UpdateGame::knifeDropChanceIncrement, 0.001f},
                             {&UpdateGame::treasurePotionDropChanceIncrement, 0.001f},
                             {&UpdateGame::barrelGoldValueIncrement, 0.01f}};

// The strange potion's raises of the potions.
const Raise kPotionRaises[] = {{&S::XPPotionBufFIncrement, 0.25f},
                               {&S::damagePotionBuffIncrement, 0.27f},
                               {&S::lootPotionBuffIncrement, 0.3f},
                               {&S::elixirBuffIncrement, 0.35f},
                               {&S::XPPotionDropChanceIncrement, 0.001f},
                               {&S::damagePotionDropChanceIncrement, 0.001f},
                               {&S::lootPotionDropChanceIncrement, 0.001f},
                               {&S::elixirDropChanceIncrement, 0.001f},
                               {&UpdateGame::treasurePotionDropChanceIncrement, 0.001f},
                               {&UpdateGame::treasurePotionChance, 0.5f}};

// The array's length is deduced from the argument, so a row added to a table is applied without a
// count to update here.
template <std::size_t N>
void RaiseAll(const Raise (&raises)[N]) {
    // Each run adds again: cursor1ActiveBuffIncrement would gain 0.02 after two runs of the
    // crown's table. The callers therefore test the found flag first.
    for (const Raise& r : raises) *r.field += r.by;
}

// The chicken's seven options, in their order on the choice panel.
using U = UseConsumable;
// One row describes a stat that the chicken can raise by a quarter: how to total it, where the
// raise is stored and how it is worded. The panel texts, the choice itself and the chosen-buff
// line all work from these rows.
struct ChickenOption {
    // The stat's total, summed left to right in single precision.
    float (*total)();
    // The value that the choice raises. It is also one of the terms of total, so a raise already
    // stored here counts in the next total.
    float* relicBuff;
    // Becomes 1 when this option is taken; ChoseChickenBuff searches the rows for it to decide
    // which line to show.
    int* choice;
    // Crit chance and treasure chance are percent points; the others fractions shown in percent.
    bool percentPoints;
    // A pointer to a member, since the table is static while the labels belong to the component;
    // ChangeText resolves it with this->*.
    engine::Label* RareTreasures::*label;
    const char* prefix;
    // Held as a pointer, so the text is read when the panel is filled and follows the strings that
    // Localization holds at that moment.
    const std::string* suffix;
    // The chosen-buff line in English, Russian, Japanese, Chinese and Korean: before and after v.
    std::array<std::array<const char*, 2>, 5> lines;
};

// clang-format off
const ChickenOption kChickenOptions[] = {
    {[] { return SkillTree::skillTreeActiveDamage + R::swordActive + R::guitarActiveAndPassive + R::cookieActive + U::relicPermaActiveDamage; },
     &U::relicPermaActiveDamage, &R::choseActive, false, &R::chooseActiveDamageText, "+", &Localization::activeDamageScring,
     {{{"YOU CHOSE <color=green>+", "% Active Damage"}, {"ВЫ ВЫБРАЛИ <color=green>+", "% АКТИВНЫЙ УРОН"},
       {"アクティブダメージ<color=green>+", "%"}, {"<color=green>+", "%主动伤害"}, {"<color=green>+", "% 액티브 데미지"}}}},
    {[] { return SkillTree::skillTreePassiveDamage + R::skullPassiveDamage + R::guitarActiveAndPassive + R::talariaPassive + R::cookiePassive + U::relicPermaPassiveDamage; },
     &U::relicPermaPassiveDamage, &R::chosePassive, false, &R::choosePassiveDamageText, "+", &Localization::passiveDamageString,
     {{{"YOU CHOSE <color=green>+", "% Passive Damage"}, {"ВЫ ВЫБРАЛИ <color=green>+", "% ПАССИВНЫЙ УРОН"},
       {"パッシブダメージ<color=green>+", "%"}, {"<color=green>+", "% 被动伤害"}, {"<color=green>+", "%  패시브 데미지"}}}},
    {[] { return SkillTree::skillTreeCritChance + R::cookieCritChance + R::swordCrit + U::relicPermaCritChance; },
     &U::relicPermaCritChance, &R::choseCritChance, true, &R::chooseCritChanceText, "+", &Localization::critChanceString,
     {{{"YOU CHOSE <color=green>+", "% Crit Chance"}, {"ВЫ ВЫБРАЛИ <color=green>+", "% ШАНС КРИТИЧЕСКОГО УДАРА"},
       {"クリティカルチャンス<color=green>+", "%"}, {"<color=green>+", "% 暴击几率"}, {"<color=green>+", "% 크리티컬 확률"}}}},
    {[] { return SkillTree::skillTreeCritDamage + U::relicPermaCritDamage; },
     &U::relicPermaCritDamage, &R::choseCritDamage, false, &R::chooseCritDamageText, "+", &Localization::critDamageString,
     {{{"YOU CHOSE <color=green>+", "% Crit Damage"}, {"ВЫ ВЫБРАЛИ <color=green>+", "% УРОН КРИТИЧЕСКОГО УДАРА"},
       {"クリティカルダメージ<color=green>+", "%"}, {"<color=green>+", "% 暴击伤害"}, {"<color=green>+", "% 크리티컬 데미지"}}}},
    {[] { return SkillTree::skillTreeXP + R::backPackXP + R::cookieXP + U::relicPermaXPBuff; },
     &U::relicPermaXPBuff, &R::choseXP, false, &R::chooseXPText, "<color=orange>+", &Localization::xp,
     {{{"<color=orange>YOU CHOSE +", "% XP"}, {"<color=orange>ВЫ ВЫБРАЛИ +", "% ОПЫТ"},
       {"<color=orange>経験値", "%"}, {"<color=orange>+", "% 经验"}, {"<color=orange>+", "% XP"}}}},
    {[] { return SkillTree::skillTreeGold + R::runeGold + R::cookieGold + R::backPackGold + U::relicPermaGoldBuff; },
     &U::relicPermaGoldBuff, &R::choseGold, false, &R::chooseGoldText, "<color=yellow>+", &Localization::goldPercentString,
     {{{"<color=yellow>YOU CHOSE +", "% GOLD"}, {"<color=yellow>ВЫ ВЫБРАЛИ +", "% ЗОЛОТО"},
       {"ゴールド", "%"}, {"<color=yellow>+", "% 金币"}, {"<color=yellow>+", "% 골드"}}}},
    {[] { return U::relicPermaTreasureBuff + Stats::treasureDropChanceIncrease; },
     &U::relicPermaTreasureBuff, &R::choseTreasureChance, true, &R::chooseTreasureDropChanceText, "+", &Localization::treasureDropChance,
     {{{"YOU CHOSE <color=green>+", "% Treasure Drop Chance"}, {"ВЫ ВЫБРАЛИ <color=green>+", "% ШАНС ВЫПАДЕНИЯ СОКРОВИЩА"},
       {"トレジャードロップチャンス<color=green>", "%"}, {"<color=green>+", "%宝藏掉落几率"}, {"<color=green>+", "% 보물 드롭 확률 "}}}},
};
// clang-format on

// A quarter of the total, as the player reads it: percent points with two decimals, fractions as
// whole percent.
std::string QuarterText(const ChickenOption& option) {
    // Read once per call, from the current stats. For fractions the quarter and the step to
    // percent are merged into one factor, 0.25 * 100 = 25: a total of 0.40 reads "10". A
    // percent-point total of 8 is just quartered and reads "2.00".
    const float s = option.total();
    return option.percentPoints ? engine::FormatNumber(s * 0.25f, "F2")
                                : engine::FormatNumber(s * 25.0f, "F0");
}

// Shared by the seven Choose methods. It does not test choseChickenReward itself: the single use
// rests on ClickOnChicken refusing to open the panel again and on the panel being hidden here.
void Choose(RareTreasures& treasures, const ChickenOption& option) {
    *option.relicBuff += option.total() * 0.25f;
    // The address identifies the treasure option, the one row whose raise affects drop chances;
    // the other six leave this flag alone.
    if (option.relicBuff == &U::relicPermaTreasureBuff) SpawnRewards::changeDropChanceValues = true;
    // From here on ClickOnChicken stops after its click sound, so the panel does not open a second
    // time.
    R::choseChickenReward = true;
    Show(treasures.chooseBar, false);
    *option.choice = 1;
    // Has to follow the setting of choice to 1, because the line is picked by looking for that
    // value; called earlier, it would still show the invitation to choose.
    treasures.ChoseChickenBuff();
    treasures.AudioSound();
}
}  // namespace

// [start-up]
void RareTreasures::Start() {
    // The collection opens on its first page, whatever state the two page objects were left in.
    Show(page1, true);
    Show(page2, false);
    newHexValue = "#FFFFFF";
    blackHexValue = "#000000";
    // If the text cannot be parsed the colour keeps the value it had. Both colours are needed
    // before the first ApplyPending, which paints found icons with newColor.
    if (auto c = engine::ParseHtmlColor(newHexValue)) newColor = *c;
    if (auto c = engine::ParseHtmlColor(blackHexValue)) blackColor = *c;
    // Cleared here and set again to 2 and 1 by CloverBonus, once wait() has handed an owned clover
    // back to the frame.
    clover5XChance = 0;
    clover10XChance = 0;
    cookie5X = 0;
    cookie10X = 0;
    // Stays false until SetBool runs, so the treasures re-applied after wait() do not light the
    // mobile marker as if they were new.
    setEx = false;
    // The delay must stay shorter than that of SetBool: Update needs a frame in between to
    // re-apply the owned treasures while setEx is still false.
    Invoke("wait", 0.38f, [this] { wait(); });
    Invoke("SetBool", 1.0f, [this] { SetBool(); });
}

// Every treasure found is handed to the next frame again, which gives back its own values; the
// raises of other components are saved by them and are not repeated.
void RareTreasures::wait() {
    // Comes before the loops because they read the found flags, and anything imported into those
    // flags has to be there by then.
    SaveSystem::ImportOlderFile(SaveOwner::RareTreasures);
    // The bonuses are not run here; the pending flags send owned treasures down the same path as
    // new finds, through ApplyPending.
    for (const RareTreasureKind& kind : raretreasures::kCatalogue)
        if (*kind.found == 1) *kind.pending = true;
    // Update looks at the pending flags when this is set, so without it the bonuses of owned
    // treasures would wait for the next find.
    treasuresClick::clickedARareTreasure = true;
    // Sets the tooltips at once instead of waiting for the next frame. A flag that is neither 0
    // nor 1 leaves both tooltips as they are.
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        if (*kind.found == 1) {
            // The not-found tooltip is left to NameAndShowFound, which hides it when the pending
            // bonus runs.
            Show(At(foundHovers, kind.number), true);
        } else if (*kind.found == 0) {
            Show(At(notFoundHovers, kind.number), true);
            Show(At(foundHovers, kind.number), false);
        }
    }
    // Brings back the line of a buff chosen in an earlier session, or the invitation when no
    // option is marked.
    ChoseChickenBuff();
    // Needed when the saved count is already 25: it locks the purchase button at start-up without
    // waiting for a frame.
    CheckAllTreasureFound();
}

// Opens the gate for the mobile marker; finds applied from now on may light it.
void RareTreasures::SetBool() {
    setEx = true;
}

// [frame]
void RareTreasures::Update() {
    // The markers go out once the player looks at the collection.
    if (ShownInHierarchy(rareTreasureScreen)) {
        Show(exPopUp, false);
        // Each page clears the marker that leads to it: page 1 is reached by going back, so seeing
        // it puts out the previous-page marker, and page 2 likewise for the next-page one.
        if (ShownInHierarchy(page1)) Show(previousPagePopUp, false);
        if (ShownInHierarchy(page2)) Show(nextPagePopUp, false);
        // On mobile both markers go out as soon as the screen is shown, whichever page is open.
        if (PlaceMobileButtons::isMobile) {
            Show(previousPagePopUp, false);
            Show(nextPagePopUp, false);
        }
    }
    // One flag covers any number of finds: ApplyPending goes through the whole catalogue, so two
    // treasures picked up before the same frame are both handled in this pass.
    if (treasuresClick::clickedARareTreasure) {
        ApplyPending();
        // The marker is skipped while the treasure frame is already open, as the player is looking
        // at it.
        if (!ShownInHierarchy(rareTreasureFrame) && setEx) Show(mobileEXLicon, true);
        // Cleared after the work, so the pass runs once per signal and not on each frame.
        treasuresClick::clickedARareTreasure = false;
    }
    // Run each frame because skill points and language can change without telling this class; the
    // colour and text then follow by themselves.
    ShowPurchasePrice();
}

// Turns pending finds into owned ones. For each, the order is bonus, count, found flag: the bonus
// and the count both test the flag, so setting it first would drop the one-time raises and leave
// the find uncounted.
void RareTreasures::ApplyPending() {
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        if (!*kind.pending) continue;
        // A missing icon skips just the painting; the bonus and the count still go ahead.
        if (engine::Image* icon = At(icons, kind.number)) {
            icon->SetColor(newColor);
            // ResetRareTreasures leaves icons black at half opacity, so a found one needs its full
            // alpha back as well as its colour.
            ChangeAlpha(&icon->gameObject(), newColor, 1);
        }
        *kind.pending = false;
        (this->*kind.bonus)();
        // A find counts once, when its flag is first set: a re-applied treasure is not counted.
        if (*kind.found != 1) Stats::Add(Stats::rareTreasuresFound);
        *kind.found = 1;
        // Inside the loop, after the count: with 24 counted, a new find makes 25 and passes the
        // test at once.
        CheckAllTreasureFound();
    }
}

// Shows with green or red whether the purchase can be paid for. Each label is tested on its own,
// so either may be absent.
void RareTreasures::ShowPurchasePrice() {
    // The same 200 that PurchaseMissingTreasures tests and takes; a change of price has to be made
    // there, here and in the localized skillPoints200 text.
    const bool affordable = PlayerLevel::skillPoints >= 200;
    if (rareTreasureBuyText)
        rareTreasureBuyText->SetColor(affordable ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    // The colour tag stands after the "price" words, so they keep the label's own colour and the
    // amount alone turns green or red.
    if (rareTreasureBuyTextHover)
        rareTreasureBuyTextHover->SetText(Localization::priceEqual +
                                          (affordable ? " <color=green>" : " <color=red>") +
                                          Localization::skillPoints200);
}

// Moves the purchase button to its final state once the collection is complete. Repeated calls are
// harmless, since they set the same values again.
void RareTreasures::CheckAllTreasureFound() {
    // True from a count of 25 on. The flag is set here and not cleared, so a later drop of the
    // count would not reopen the purchase.
    if (Stats::rareTreasuresFound > 24) allTreasuresFound = true;
    if (!allTreasuresFound) return;
    if (RareTreasureButton) RareTreasureButton->SetInteractable(false);
    Show(hudredPercentText, true);
    Show(allTreasuresHover, true);
    Show(treasureButtonPriceText, false);
    Show(treasureButtonLockIcon, false);
    // Both ordinary tooltips are hidden, locked and unlocked alike, since allTreasuresHover takes
    // their place.
    Show(treasureHoverNotUnlocked, false);
    Show(treasureHoverUnlocked, false);
}

// [bonuses]
void RareTreasures::NameAndShowFound(int number) {
    // Used for the localized names and sizes, which are indexed directly. The scene lists go
    // through At(), which takes the number itself and checks it.
    const auto i = static_cast<std::size_t>(number - 1);
    engine::Label* label = At(nameLabels, number);
    SetTextProperties(label, Localization::rareTreasureNames[i]);
    if (label) label->SetFontSize(Localization::rareTreasureSizes[i]);
    Show(At(foundHovers, number), true);
    // The two tooltips are switched as a pair; leaving this one on would show both texts for a
    // found treasure.
    Show(At(notFoundHovers, number), false);
}

// Raises the drop chance by x in both places it is kept: 0.05 adds 0.05 to the total and 0.05 to
// each of the 25 base chances. Trophy and Ring give 0.05 each, the backpack 0.1 and the cookie
// 0.2, so all four add 0.4. A second run would add again, so callers test their found flag.
void RareTreasures::DropChanceRaise(float x) {
    Stats::treasureDropChanceIncrease += x;
    for (float* chance : kRaisedBaseChances) *chance += x;
}

// Assigns its value instead of adding it, so running it again at the next start-up gives the same
// 0.03. Bonuses built this way need no test of the found flag.
void RareTreasures::SkullBonus() {
    NameAndShowFound(1);
    skullPassiveDamage = 0.03f;
    // Raised after the new value is stored, so work that reacts to the flag finds the changed
    // bonus.
    ClickPower::cursorsPriceChanged = true;
}
void RareTreasures::TrophyBonus() {
    NameAndShowFound(2);
    // On a first find trophyFound is still not 1 here, because the caller sets it afterwards. At
    // start-up it is already 1 and the raise is left out.
    if (trophyFound != 1) DropChanceRaise(0.05f);
    // Set outside the test, so the drop chances are also flagged as changed when an owned trophy
    // is re-applied.
    SpawnRewards::changeDropChanceValues = true;
}
void RareTreasures::SwordBonus() {
    NameAndShowFound(3);
    // A fraction: 0.05 is 5 percent. swordCrit below is in percent points, so its 0.3 means 0.3
    // percent and not 30, matching the way the chicken's options treat the two stats.
    swordActive = 0.05f;
    swordCrit = 0.3f;
    ClickPower::cursorsPriceChanged = true;
}
void RareTreasures::RingBonus() {
    NameAndShowFound(4);
    if (ringFound != 1) DropChanceRaise(0.05f);
    SpawnRewards::changeDropChanceValues = true;
}
void RareTreasures::StarBonus() {
    NameAndShowFound(5);
    // Added to a value that other treasures raise as well: 4 here, 7 from the shield and 5 from
    // the cookie, 16 with all three.
    if (starFound != 1) SpawnRewards::doubleRareDropChance += 4.0f;
    SpawnRewards::changeDropChanceValues = true;
}
// Plain assignments, so they undo the zeroing in Start each time an owned clover is re-applied.
void RareTreasures::CloverBonus() {
    NameAndShowFound(6);
    clover5XChance = 2;
    clover10XChance = 1;
}
void RareTreasures::CrownBonus() {
    NameAndShowFound(7);
    // Adds to the growth per cursor level and not to a current bonus. Without the test the
    // increments would grow by another 0.01 to 1.0 at each start-up.
    if (crownFound != 1) RaiseAll(kCrownRaises);
}
void RareTreasures::BookBonus() {
    NameAndShowFound(8);
    if (bookFound != 1) {
        RaiseAll(kBookRaises);
        // Not part of the table, but under the same test, as it adds up in the same way.
        SpecialUpgradesButtons::miniChestSpawnTimerMinus += 1;
    }
}
void RareTreasures::GuitarBonus() {
    NameAndShowFound(9);
    // One value feeds two stats: the chicken's active and passive totals both include it, so 0.2
    // adds 20 percent to each.
    guitarActiveAndPassive = 0.2f;
    ClickPower::cursorsPriceChanged = true;
}
void RareTreasures::TalarianBonus() {
    NameAndShowFound(10);
    talariaPassive = 0.3f;
    ClickPower::cursorsPriceChanged = true;
}
void RareTreasures::RuneBonus() {
    NameAndShowFound(11);
    // Adds to the gold of the backpack and the cookie: 0.15 + 0.15 + 0.5 gives 0.8 with all three
    // found.
    runeGold = 0.15f;
}
// Mixes both kinds of bonus: gold and experience are assigned on each run, while the drop chance
// is raised on the first find alone.
void RareTreasures::BackPackBonus() {
    NameAndShowFound(12);
    backPackGold = 0.15f;
    backPackXP = 0.15f;
    if (backPackFound != 1) DropChanceRaise(0.1f);
    SpawnRewards::changeDropChanceValues = true;
}
void RareTreasures::ShieldBonus() {
    NameAndShowFound(13);
    if (shieldFound != 1) SpawnRewards::doubleRareDropChance += 7.0f;
    SpawnRewards::changeDropChanceValues = true;
}
// Sets one extra stack value for each of the four potions, then the flag on UseConsumable.
// Assigned values, so re-applying does not stack them further.
void RareTreasures::PillBottleBonus() {
    NameAndShowFound(14);
    lootPotionPillStack = 1;
    damagePotionPillStack = 1;
    XPPotionPillStack = 1;
    elixirPillStack = 1;
    UseConsumable::potionStack = true;
}
// Sets no value of its own: the label and tooltips change here, and the caller's found flag is
// what records the medal.
void RareTreasures::MedaLBonus() {
    NameAndShowFound(15);
}
// The assigned values come back at each start-up; the two raises further down are for the first
// find. Both change flags are set either way, since drop chances and click damage are touched
// together.
void RareTreasures::CookieBonus() {
    NameAndShowFound(16);
    cookieGold = 0.5f;
    cookieXP = 0.5f;
    cookiePassive = 0.75f;
    cookieActive = 0.75f;
    // Percent points, so 3.0 is 3 percent, unlike the 0.75 above, which is a fraction and means 75
    // percent.
    cookieCritChance = 3.0f;
    cookieCritDamage = 1.5f;
    if (cookieFound != 1) {
        SpawnRewards::doubleRareDropChance += 5.0f;
        DropChanceRaise(0.2f);
    }
    SpawnRewards::changeDropChanceValues = true;
    ClickPower::cursorsPriceChanged = true;
}
// Fills its seven values and raises no change flag. All are assigned, so a re-applied present
// leaves them as they were.
void RareTreasures::PresentBonus() {
    NameAndShowFound(17);
    presentTreasurBuff = 0.03f;
    presentCritChanceBuff = 0.07f;
    presentCriDamageBuff = 0.5f;
    presentPassiveDamageBuff = 0.15f;
    presentActiveDamageBuff = 0.25f;
    presentXPBuff = 0.15f;
    presentGoldBuff = 0.15f;
}
void RareTreasures::AxeBonus() {
    NameAndShowFound(18);
}
void RareTreasures::Coin100XBonus() {
    NameAndShowFound(19);
}
void RareTreasures::EnvelopeBonus() {
    NameAndShowFound(20);
    envelopeReinforcedChance = 0.2f;
    // Set after the chance itself, so a reader of this flag finds 0.2 already in place.
    chanceChange = true;
}
void RareTreasures::PotionBonus() {
    NameAndShowFound(21);
    // Works on static increments that the spell book also raises, hence the same first-find test.
    // Without it the elixir's buff step would gain another 0.35 at each start-up.
    if (potionFound != 1) RaiseAll(kPotionRaises);
}
void RareTreasures::SoulGemBonus() {
    NameAndShowFound(22);
}
// Assigned like the present's values, so a repeated call cannot build them up.
void RareTreasures::ScrollBonus() {
    NameAndShowFound(23);
    scrollRareTreasureTreasure = 0.01f;
    scrollRareTreasureCritChance = 0.01f;
    scrollRareTreasureCritDamage = 0.03f;
    scrollRareTreasureActiveDamage = 0.04f;
    scrollRareTreasurePassiveDamage = 0.02f;
    scrollRareTreasureXP = 0.01f;
    scrollRareTreasureGold = 0.01f;
}
void RareTreasures::BrickBonus() {
    NameAndShowFound(24);
}
// Gives nothing by itself. The reward is the choice opened by ClickOnChicken, which needs
// chickenFound at 1, and the caller sets that after this method returns.
void RareTreasures::ChickenBonus() {
    NameAndShowFound(25);
}

// [collection screen]
// Colour components run from 0 to 1, so 200 draws as full white.
void RareTreasures::SetTextProperties(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->SetAlpha(1);
    label->SetColor({200, 200, 200, 1});
}

// The counterpart of SetTextProperties for treasures not found: same text and alpha handling, but
// a dark grey, as 0.376 is about 96 of 255.
void RareTreasures::SetTextPropertiesBack(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->SetAlpha(1);
    label->SetColor({0.376f, 0.376f, 0.376f, 1});
}

// Paints the image with the given colour and alpha. Red, green and blue come from the argument and
// not from the image, so a caller that wants to keep the tint has to pass it in.
void RareTreasures::ChangeAlpha(engine::Object* target, engine::Color color, float alpha) {
    engine::Image* image = target ? target->GetComponent<engine::Image>() : nullptr;
    // Covers both a missing target and a target without an image. The warning names the object, or
    // "(none)", and nothing is painted.
    if (!image) {
        engine::LogWarning("The target object " + std::string(target ? target->name() : "(none)") +
                           " has no image to change the alpha of");
        return;
    }
    image->SetColor({color.r, color.g, color.b, alpha});
}

// The pages are switched as a pair so that exactly one is meant to be visible; PreviousPage does
// the reverse.
void RareTreasures::NextPage() {
    Show(page1, false);
    Show(page2, true);
    PlayClick();
}

void RareTreasures::PreviousPage() {
    Show(page1, true);
    Show(page2, false);
    PlayClick();
}

// Puts the screen back to its not-found look. It changes what is drawn and nothing else: found
// flags, counts and bonus values stay as they are.
void RareTreasures::ResetRareTreasures() {
    for (engine::Label* label : nameLabels) {
        SetTextPropertiesBack(label, "?????");
        if (label) label->SetFontSize(36);
    }
    for (engine::Image* icon : icons) {
        if (!icon) continue;
        // Sets the whole colour first; ChangeAlpha then writes the same black at half opacity,
        // which leaves a dim silhouette of the icon.
        icon->SetColor(blackColor);
        ChangeAlpha(&icon->gameObject(), blackColor, 0.5f);
    }
    // Goes by the catalogue and not by list length, with At() covering tooltip lists that are
    // shorter than 25.
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        Show(At(notFoundHovers, kind.number), true);
        Show(At(foundHovers, kind.number), false);
    }
}

// [chicken and cookie]
void RareTreasures::ClickOnChicken() {
    // Played before the tests, so a click is heard even when the chicken is not owned or its
    // reward has been taken.
    PlayClick();
    if (chickenFound != 1 || choseChickenReward) return;
    Show(chooseBar, true);
    // The offers are worked out when the panel opens, so they reflect the stats at that moment and
    // not those at start-up.
    ChangeText();
}

// Writes one offer per row. With an active damage total of 0.40 the first label reads "+10"
// followed by the localized stat name. Options without a label are passed over.
void RareTreasures::ChangeText() {
    for (const ChickenOption& option : kChickenOptions)
        if (engine::Label* label = this->*option.label)
            label->SetText(option.prefix + QuarterText(option) + *option.suffix);
}

void RareTreasures::ChoseChickenBuff() {
    if (!clickToUseChickenText) return;
    // The default line. It is replaced below if an option is marked and a language is selected,
    // and stays otherwise.
    clickToUseChickenText->SetText(Localization::chooseChickenBuff);
    // Must keep the order of ChickenOption::lines, because the position found here picks the
    // wording: Korean is index 4 in both.
    const std::array<int, 5> languages{
        Localization::EnglishLanguageChosen, Localization::RussianLanguageChosen,
        Localization::JapaneseLanguageChosen, Localization::ChineseLanguageChosen,
        Localization::KoreanLanguageChosen};
    for (std::size_t language = 0; language < languages.size(); ++language) {
        // The language flags are separate ints, 1 meaning selected. The loop does not stop at the
        // first, so if two were set the later one would decide the text.
        if (languages[language] != 1) continue;
        for (const ChickenOption& option : kChickenOptions)
            if (*option.choice == 1)
                clickToUseChickenText->SetText(std::string(option.lines[language][0]) + QuarterText(option) +
                                               option.lines[language][1]);
    }
}

// This and the six methods after it differ in the row they pass. The index is the position in
// kChickenOptions, so reordering that table means changing the numbers here, or a button would
// grant another stat.
void RareTreasures::ChooseActiveDamage() {
    Choose(*this, kChickenOptions[0]);
}
void RareTreasures::ChoosePassiveDamage() {
    Choose(*this, kChickenOptions[1]);
}
void RareTreasures::ChooseCriChance() {
    Choose(*this, kChickenOptions[2]);
}
void RareTreasures::ChooseCritDamage() {
    Choose(*this, kChickenOptions[3]);
}
void RareTreasures::ChooseXP() {
    Choose(*this, kChickenOptions[4]);
}
void RareTreasures::ChooseGOLD() {
    Choose(*this, kChickenOptions[5]);
}
// The last row, and the one for which Choose also flags the drop chances as changed.
void RareTreasures::ChooseTreasureDropChance() {
    Choose(*this, kChickenOptions[6]);
}

// Lets Choose, a free function, reach the sound of a find through the component.
void RareTreasures::AudioSound() {
    PlayFoundSound();
}

// Just leaves a signal, and only for an owned cookie; clicks on the unfound silhouette are
// ignored.
void RareTreasures::ClickCookie() {
    if (cookieFound == 1) clickedCookie = true;
}

// [missing treasure]
void RareTreasures::PurchaseMissingTreasures() {
    // Leaves before any points are touched once the collection is complete.
    if (allTreasuresFound) return;
    // An older save can hold every treasure with fewer finds counted: there is nothing left to
    // sell, so the count is put right without taking points.
    bool missing = false;
    // Looks at the flags themselves and not at the count, since the two can disagree. It also
    // gives CheckMissingTreasure what it relies on: at least one treasure left to hand out.
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) missing = missing || *kind.found != 1;
    if (!missing) {
        Stats::rareTreasuresFound = 25;
        // Needs the corrected count: 25 passes its test and locks the button, so the next click
        // ends at the first line.
        CheckAllTreasureFound();
        return;
    }
    // Exactly 200 points are enough and leave 0.
    if (PlayerLevel::skillPoints >= 200) {
        PlayerLevel::skillPoints -= 200;
        CheckMissingTreasure();
    } else if (AudioManager::audioMuted == 1) {
        Play("Error");
    }
}

// Grants the first treasure missing in purchase order. It must be called with at least one
// missing: the sound and the count after the loop run in any case, so a full collection would be
// counted once more.
void RareTreasures::CheckMissingTreasure() {
    for (int number : raretreasures::kPurchaseOrder) {
        const RareTreasureKind& kind = raretreasures::Kind(number);
        // With the Trophy (2) and the Ring (4) both missing, the order 1, 3, 4, 2 reaches the Ring
        // first and the Trophy waits for the next purchase.
        if (*kind.found == 1) continue;
        (this->*kind.bonus)();
        *kind.found = 1;
        // The bonus has already changed the label and tooltips; the icon is painted here because
        // this path does not go through ApplyPending, which does it for dropped finds.
        if (engine::Image* icon = At(icons, number)) icon->SetColor(newColor);
        break;
    }
    PlayFoundSound();
    // Counted once per purchase, after the flag is set. The found flag is now 1, so start-up will
    // re-apply the treasure without counting it again.
    Stats::Add(Stats::rareTreasuresFound);
    CheckAllTreasureFound();
}

// Plays one of two clips for a find, a purchase or a chicken choice.
void RareTreasures::PlayFoundSound() {
    // Despite the name, audioMuted at 1 is the state in which sounds are played; the click and
    // error sounds test it in the same way.
    if (AudioManager::audioMuted != 1) return;
    Play(engine::Random::Range(1, 2) == 1 ? "RareTreasureSound1" : "RareTreasureSound2");
}

void RareTreasures::PlayClick() {
    if (AudioManager::audioMuted == 1) Play("UIClick1");
}

// Prefers the component's own audioManager and falls back to the shared instance. With neither
// present the clip is skipped without an error.
void RareTreasures::Play(const char* clip) {
    if (AudioManager* audio = audioManager ? audioManager : AudioManager::Instance) audio->Play(clip);
}
