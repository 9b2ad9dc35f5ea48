// prestige/SkillTreeEffects.cpp — what buying a skill-tree node does to the game's values: one
// row of changes per node, in the order they apply, and the cursor and item tables the cursor
// and level special nodes use.
//
// [tables]  the cursor and item increment and value tables
// [nodes]   the 73 rows of changes
// [apply]   the effect of one node
#include "prestige/SkillTreeEffects.h"

#include <array>
#include <cstddef>
#include <vector>

#include "core/ClickPower.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/LootKinds.h"
#include "loot/SpawnRewards.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"

namespace {

using C = ClickPower;
using S = SpecialUpgradesButtons;
using T = SkillTree;

// A table entry that leaves its field as it is.
constexpr float kKeep = -1.0f;

// [tables]

// One field and what each node of a column adds to it.
template <size_t N>
struct IncrementRow {
    float* field;
    std::array<float, N> amounts;
};

struct FloatValue {
    float* field;
    float value;
};
// The stat values of one cursor set by active cursor 3 and by active cursor 4.
struct ValueRow {
    std::vector<FloatValue> third;
    std::vector<FloatValue> fourth;
};

// The active cursor nodes' raises of the cursor increments: columns active cursor 1, 2 and 4.
const IncrementRow<3> kActiveCursorIncrements[] = {
    {&C::cursor1ActiveBuffIncrement, {0.01f, 0.02f, 0.03f}},
    {&C::cursor3CritChanceIncrement, {0.1f, 0.1f, 0.3f}},
    {&C::cursor3CritDamageIncrement, {0.1f, 0.2f, 0.3f}},
    {&C::cursor4ActiveDamageIncrement, {0.01f, 0.02f, 0.03f}},
    {&C::cursor5ActiveDamageIncrement, {0.03f, 0.04f, 0.05f}},
    {&C::cursor5CritChanceIncrement, {0.1f, 0.2f, 0.3f}},
    {&C::cursor5CritDamageIncrement, {0.1f, 0.1f, 0.3f}},
    {&C::cursor6ActiveDamageIncrement, {0.04f, 0.05f, 0.06f}},
    {&C::cursor6CritChanceIncrement, {0.1f, 0.2f, 0.3f}},
    {&C::cursor6CritDamageIncrement, {0.1f, 0.2f, 0.3f}},
    {&C::cursor7ActiveDamageIncrement, {0.04f, 0.05f, 0.06f}},
    {&C::cursor7CritChanceIncrement, {0.1f, 0.1f, 0.2f}},
    {&C::cursor7CritDamageIncrement, {0.2f, 0.3f, 0.4f}},
    {&C::cursor8ActiveDamageIncrement, {0.1f, 0.2f, 0.3f}},
    {&C::cursor8CritChanceIncrement, {0.1f, 0.1f, 0.2f}},
    {&C::cursor8CritDamageIncrement, {0.2f, 0.3f, 0.4f}},
    {&C::cursor9ActiveDamageIncrement, {0.2f, 0.3f, 0.3f}},
    {&C::cursor11ActiveDamageIncrement, {0.2f, 0.3f, 0.4f}},
    {&C::cursor11CritChanceIncrement, {0.1f, 0.1f, 0.2f}},
    {&C::cursor11CritDamageIncrement, {0.2f, 0.3f, 0.4f}},
    {&C::cursor12ActiveDamageIncrement, {0.2f, 0.3f, 0.5f}},
    {&C::cursor12CritChanceIncrement, {0.1f, 0.1f, 0.3f}},
    {&C::cursor12CritDamageIncrement, {0.2f, 0.3f, 0.4f}},
    {&C::cursor13ActiveDamageIncrement, {0.2f, 0.3f, 0.5f}},
    {&C::cursor13CritChanceIncrement, {0.1f, 0.1f, 0.3f}},
    {&C::cursor13CritDamageIncrement, {0.2f, 0.3f, 0.4f}},
    {&C::cursor14ActiveDamageIncrement, {0.3f, 0.4f, 0.6f}},
    {&C::cursor14CritChanceIncrement, {0.1f, 0.1f, 0.3f}},
    {&C::cursor14CritDamageIncrement, {0.2f, 0.4f, 0.4f}},
    {&C::cursor15ActiveDamageIncrement, {0.3f, 0.4f, 0.6f}},
    {&C::cursor15CritChanceIncrement, {0.1f, 0.1f, 0.3f}},
    {&C::cursor15CritDamageIncrement, {0.2f, 0.4f, 0.4f}},
    {&C::cursor16ActiveDamageIncrement, {0.3f, 0.5f, 0.7f}},
    {&C::cursor16CritChanceIncrement, {0.1f, 0.1f, 0.4f}},
    {&C::cursor16CritDamageIncrement, {0.3f, 0.6f, 0.5f}},
    {&C::cursor17ActiveDamageIncrement, {0.4f, 0.5f, 0.7f}},
    {&C::cursor17CritChanceIncrement, {0.1f, 0.2f, 0.4f}},
    {&C::cursor17CritDamageIncrement, {0.3f, 0.7f, 0.5f}},
    {&C::cursor18ActiveDamageIncrement, {0.5f, 0.6f, 0.8f}},
    {&C::cursor18CritChanceIncrement, {0.1f, 0.2f, 0.5f}},
    {&C::cursor18CritDamageIncrement, {0.4f, 0.8f, 0.6f}},
};
static_assert(std::size(kActiveCursorIncrements) == 41);

// The stat values active cursor 3 and 4 set (kKeep: left as it is).
const ValueRow kActiveCursorValues[] = {
    {{{&C::cursor1ActiveBuff, 0.08f}}, {{&C::cursor1ActiveBuff, 0.12f}}},  // cursor 1
    {{}, {{&C::cursor2PassiveBuff, 0.12f}}},                               // cursor 2
    {{{&C::cursor3CritChance, 2.5f}, {&C::cursor3CritDamage, 3.0f}},
     {{&C::cursor3CritChance, 3.1f}, {&C::cursor3CritDamage, 3.7f}}},  // cursor 3
    {{{&C::cursor4ActiveDamage, 0.15f}},
     {{&C::cursor4ActiveDamage, 0.27f}, {&C::cursor4PassiveDamage, 0.27f}}},  // cursor 4
    {{{&C::cursor5ActiveDamage, 0.3f}, {&C::cursor5CritChance, 5.5f}, {&C::cursor5CritDamage, 3.0f}},
     {{&C::cursor5ActiveDamage, 0.45f},
      {&C::cursor5CritChance, 6.6f},
      {&C::cursor5CritDamage, 4.2f}}},  // cursor 5
    {{{&C::cursor6ActiveDamage, 0.23f}, {&C::cursor6CritChance, 2.8f}, {&C::cursor6CritDamage, 4.0f}},
     {{&C::cursor6ActiveDamage, 0.4f},
      {&C::cursor6CritChance, 3.5f},
      {&C::cursor6CritDamage, 5.1f},
      {&C::cursor6PassiveDamage, 0.67f}}},  // cursor 6
    {{{&C::cursor7ActiveDamage, 0.65f}, {&C::cursor7CritChance, 4.0f}, {&C::cursor7CritDamage, 5.9f}},
     {{&C::cursor7ActiveDamage, 0.85f},
      {&C::cursor7CritChance, 5.1f},
      {&C::cursor7CritDamage, 6.7f}}},  // cursor 7
    {{{&C::cursor8ActiveDamage, 0.7f}, {&C::cursor8CritChance, 3.3f}, {&C::cursor8CritDamage, 5.4f}},
     {{&C::cursor8ActiveDamage, 0.9f},
      {&C::cursor8CritChance, 4.4f},
      {&C::cursor8CritDamage, 6.9f},
      {&C::cursor8PassiveDamage, 0.9f}}},  // cursor 8
    {{{&C::cursor9ActiveDamage, 1.6f}},
     {{&C::cursor9ActiveDamage, 2.4f}, {&C::cursor9PassiveDamage, 2.4f}}},  // cursor 9
    {{}, {{&C::cursor10PassiveDamage, 5.0f}}},                              // cursor 10
    {{{&C::cursor11ActiveDamage, 2.1f}, {&C::cursor11CritChance, 8.5f}, {&C::cursor11CritDamage, 4.2f}},
     {{&C::cursor11ActiveDamage, 3.2f},
      {&C::cursor11CritChance, 10.0f},
      {&C::cursor11CritDamage, 4.9f}}},  // cursor 11
    {{{&C::cursor12ActiveDamage, 3.2f}, {&C::cursor12CritChance, 5.2f}, {&C::cursor12CritDamage, 6.0f}},
     {{&C::cursor12ActiveDamage, 4.3f},
      {&C::cursor12CritChance, 6.0f},
      {&C::cursor12CritDamage, 7.2f},
      {&C::cursor12PassiveDamage, 4.6f}}},  // cursor 12
    {{{&C::cursor13ActiveDamage, 5.1f}, {&C::cursor13CritChance, 5.5f}, {&C::cursor13CritDamage, 6.9f}},
     {{&C::cursor13ActiveDamage, 7.0f},
      {&C::cursor13CritChance, 5.9f},
      {&C::cursor13CritDamage, 7.8f},
      {&C::cursor13PassiveDamage, 7.0f}}},  // cursor 13
    {{{&C::cursor14ActiveDamage, 7.1f}, {&C::cursor14CritChance, 6.9f}, {&C::cursor14CritDamage, 8.1f}},
     {{&C::cursor14ActiveDamage, 9.0f},
      {&C::cursor14CritChance, 7.2f},
      {&C::cursor14CritDamage, 9.7f},
      {&C::cursor14PassiveDamage, 9.0f}}},  // cursor 14
    {{{&C::cursor15ActiveDamage, 9.0f}, {&C::cursor15CritChance, 3.0f}, {&C::cursor15CritDamage, 14.0f}},
     {{&C::cursor15ActiveDamage, 11.0f},
      {&C::cursor15CritChance, 4.1f},
      {&C::cursor15CritDamage, 15.2f},
      {&C::cursor15PassiveDamage, 13.0f}}},  // cursor 15
    {{{&C::cursor16ActiveDamage, 11.0f}, {&C::cursor16CritChance, 6.1f}, {&C::cursor16CritDamage, 15.0f}},
     {{&C::cursor16ActiveDamage, 14.0f},
      {&C::cursor16CritChance, 6.8f},
      {&C::cursor16CritDamage, 16.8f},
      {&C::cursor16PassiveDamage, 14.0f}}},  // cursor 16
    {{{&C::cursor17ActiveDamage, 14.0f}, {&C::cursor17CritChance, 5.3f}, {&C::cursor17CritDamage, 19.0f}},
     {{&C::cursor17ActiveDamage, 19.0f},
      {&C::cursor17CritChance, 6.0f},
      {&C::cursor17CritDamage, 21.0f},
      {&C::cursor17PassiveDamage, 19.0f}}},  // cursor 17
    {{{&C::cursor18ActiveDamage, 20.0f}, {&C::cursor18CritChance, 8.7f}, {&C::cursor18CritDamage, 21.0f}},
     {{&C::cursor18ActiveDamage, 25.0f},
      {&C::cursor18CritChance, 10.0f},
      {&C::cursor18CritDamage, 27.0f},
      {&C::cursor18PassiveDamage, 25.0f}}},  // cursor 18
};

// The auto cursor nodes' raises of the passive increments: columns auto cursor 1, 2, 4 and 5.
const IncrementRow<4> kAutoCursorIncrements[] = {
    {&C::cursor2PassiveBuffIncrement, {0.01f, 0.02f, 0.04f, 0.06f}},
    {&C::cursor4PassiveDamageIncrement, {0.02f, 0.03f, 0.05f, 0.07f}},
    {&C::cursor6PassiveDamageIncrement, {0.03f, 0.03f, 0.05f, 0.08f}},
    {&C::cursor8PassiveDamageIncrement, {0.1f, 0.2f, 0.4f, 0.9f}},
    {&C::cursor9PassiveDamageIncrement, {0.1f, 0.2f, 0.4f, 0.9f}},
    {&C::cursor10PassiveDamageIncrement, {0.3f, 0.3f, 0.5f, 1.0f}},
    {&C::cursor12PassiveDamageIncrement, {0.3f, 0.3f, 0.5f, 1.0f}},
    {&C::cursor13PassiveDamageIncrement, {0.3f, 0.4f, 0.6f, 1.1f}},
    {&C::cursor14PassiveDamageIncrement, {0.4f, 0.5f, 0.7f, 1.2f}},
    {&C::cursor15PassiveDamageIncrement, {0.5f, 0.6f, 0.8f, 1.3f}},
    {&C::cursor16PassiveDamageIncrement, {0.5f, 0.6f, 0.8f, 1.4f}},
    {&C::cursor17PassiveDamageIncrement, {0.6f, 0.7f, 0.9f, 1.5f}},
    {&C::cursor18PassiveDamageIncrement, {0.6f, 0.7f, 0.9f, 1.6f}},
};

// The passive values auto cursor 3, 4 and 5 set.
const IncrementRow<3> kAutoCursorValues[] = {
    {&C::cursor2PassiveBuff, {0.08f, 0.12f, 0.2f}},     {&C::cursor4PassiveDamage, {0.15f, 0.27f, 0.35f}},
    {&C::cursor6PassiveDamage, {0.45f, 0.67f, 0.8f}},   {&C::cursor8PassiveDamage, {0.7f, 0.9f, 1.3f}},
    {&C::cursor9PassiveDamage, {1.6f, 2.4f, 3.0f}},     {&C::cursor10PassiveDamage, {3.0f, 5.0f, 6.5f}},
    {&C::cursor12PassiveDamage, {3.3f, 4.6f, 7.0f}},    {&C::cursor13PassiveDamage, {5.1f, 7.0f, 8.0f}},
    {&C::cursor14PassiveDamage, {7.1f, 9.0f, 10.0f}},   {&C::cursor15PassiveDamage, {11.0f, 13.0f, 15.0f}},
    {&C::cursor16PassiveDamage, {11.0f, 14.0f, 16.0f}}, {&C::cursor17PassiveDamage, {14.0f, 19.0f, 23.0f}},
    {&C::cursor18PassiveDamage, {18.5f, 25.0f, 30.0f}},
};

// The level special nodes' raises of the item increments: columns level special 1 to 5.
const IncrementRow<5> kLevelSpecialIncrements[] = {
    {&S::lockPickDropChanceIncrement, {0.007f, 0.01f, 0.005f, 0.007f, 0.01f}},
    {&S::lockPickOpenChanceIncrement, {1.0f, 1.0f, 1.0f, 2.0f, 2.0f}},
    {&S::keyRareDropChanceIncrement, {0.1f, 0.1f, 0.2f, 0.2f, 0.3f}},
    {&S::keyDropChanceIncrement, {0.004f, 0.004f, kKeep, 0.003f, 0.002f}},
    {&S::hammerDamageAmountIncrement, {0.2f, 0.32f, 0.45f, 0.5f, 1.0f}},
    {&S::hammerDropChanceIncrement, {0.004f, 0.004f, 0.004f, 0.003f, 0.004f}},
    {&S::goldenTouchTimerIncrement, {1.0f, kKeep, 1.0f, kKeep, kKeep}},
    {&S::goldenTouchDropChanceIncrement, {0.003f, 0.003f, 0.002f, 0.001f, 0.002f}},
    {&S::treasureBagDropChanceIncrement, {0.007f, 0.008f, 0.008f, 0.006f, 0.007f}},
    {&S::XPPotionDropChanceIncrement, {0.004f, 0.004f, 0.006f, 0.005f, 0.006f}},
    {&S::XPPotionBufFIncrement, {0.03f, 0.1f, 0.25f, 0.5f, 0.75f}},
    {&S::XPPotionTimerMinus, {kKeep, 1.0f, 1.0f, 1.0f, 1.0f}},
    {&S::damagePotionDropChanceIncrement, {0.004f, 0.004f, 0.006f, 0.005f, 0.006f}},
    {&S::damagePotionBuffIncrement, {0.05f, 0.13f, 0.3f, 0.65f, 0.8f}},
    {&S::damagePotionTimerMinus, {kKeep, 1.0f, 1.0f, 1.0f, 1.0f}},
    {&S::lootPotionDropChanceIncrement, {0.004f, 0.004f, 0.006f, 0.005f, 0.006f}},
    {&S::lootPotionBuffIncrement, {0.05f, 0.13f, 0.3f, 0.65f, 0.9f}},
    {&S::lootPotionTimerMinus, {kKeep, 1.0f, 1.0f, 1.0f, 1.0f}},
    {&S::elixirDropChanceIncrement, {0.002f, 0.002f, 0.001f, 0.001f, 0.001f}},
    {&S::elixirBuffIncrement, {0.07f, 0.15f, 0.35f, 0.7f, 1.0f}},
    {&S::elixirTimerIncrement, {kKeep, 1.0f, 1.0f, 1.0f, 1.0f}},
    {&S::scrollDropChanceIncrement, {0.001f, kKeep, 0.001f, 0.002f, 0.001f}},
    {&S::scrollTimerIncrement, {kKeep, kKeep, kKeep, 1.0f, 1.0f}},
    {&S::gauntletDropChanceIncrement, {0.001f, kKeep, 0.001f, 0.001f, 0.001f}},
    {&S::gauntletGoldDropChanceIncrement, {1.0f, 1.0f, 1.0f, 1.0f, 2.0f}},
    {&S::gauntletTimerIncrement, {kKeep, 1.0f, kKeep, kKeep, kKeep}},
    {&S::relicDropChanceIncrement, {kKeep, kKeep, 0.001f, 0.001f, 0.002f}},
};

// The mini-chest interval's increment, an int: columns level special 1 to 5.
constexpr std::array<int, 5> kMiniChestTimerMinus{1, 1, 1, 1, 2};

// [nodes]

// One change of one node: a float or int field, added to or set.
struct Change {
    enum class Op {
        AddFloat,
        SetFloat,
        AddInt,
        SetInt,
        Request,
        ActiveCursor,
        AutoCursor,
        LevelSpecial,
        Drops
    };
    Op op;
    float* f = nullptr;
    int* i = nullptr;
    bool* flag = nullptr;
    float value = 0;
};

Change Add(float& field, float v) {
    return {Change::Op::AddFloat, &field, nullptr, nullptr, v};
}
Change Set(float& field, float v) {
    return {Change::Op::SetFloat, &field, nullptr, nullptr, v};
}
Change Set(int& field, int v) {
    return {Change::Op::SetInt, nullptr, &field, nullptr, static_cast<float>(v)};
}
// A refresh request raised for the owner's next frame.
Change Raise(bool& request) {
    return {Change::Op::Request, nullptr, nullptr, &request, 0};
}
// Column k of one of the tables above.
Change Table(Change::Op table, int column) {
    return {table, nullptr, nullptr, nullptr, static_cast<float>(column)};
}
struct DropsRaise {
    float base;
    float twice;
};

using Row = std::vector<Change>;

const std::array<Row, kSkillTreeNodeCount>& Rows() {
    using Op = Change::Op;
    static const std::array<Row, kSkillTreeNodeCount> rows = [] {
        std::array<Row, kSkillTreeNodeCount> r;
        // Crit: chance and damage together; crit 4 and 5 set their chances.
        r[0] = {Add(T::skillTreeCritChance, 0.5f), Add(T::skillTreeCritDamage, 1.5f)};
        r[1] = {Add(T::skillTreeCritChance, 1.5f), Add(T::skillTreeCritDamage, 7.5f)};
        r[2] = {Add(T::skillTreeCritChance, 1.8f), Add(T::skillTreeCritDamage, 15.0f)};
        r[3] = {Add(T::skillTreeCritChance, 2.2f), Set(T::crit4CritGoldChance, 11)};
        r[4] = {Add(T::skillTreeCritDamage, 25.0f), Set(T::crit5CritTreasureChance, 5)};
        // Active: click damage; active 4 to 6 set their per-hit chances.
        r[5] = {Add(T::skillTreeActiveDamage, 0.5f)};
        r[6] = {Add(T::skillTreeActiveDamage, 3.25f)};
        r[7] = {Add(T::skillTreeActiveDamage, 10.0f)};
        r[8] = {Add(T::skillTreeActiveDamage, 22.5f), Set(T::active4GoldChance, 1.0f)};
        r[9] = {Add(T::skillTreeActiveDamage, 35.0f), Set(T::active5TreasureChance, 0.1f)};
        r[10] = {Add(T::skillTreeActiveDamage, 100.0f), Set(T::active6InstantlyOpenChance, 0.4f)};
        r[11] = {Add(T::skillTreeActiveDamage, 150.0f)};
        // Active cursor: increments (columns 0, 1, 2), stat values (3 and 4).
        r[12] = {Table(Op::ActiveCursor, 1)};
        r[13] = {Table(Op::ActiveCursor, 2)};
        r[14] = {Table(Op::ActiveCursor, 3)};
        r[15] = {Table(Op::ActiveCursor, 4)};
        // Auto clicker: the interval between automatic hits.
        r[16] = {Set(T::autoClicksPerSecond, 1.0f)};
        r[17] = {Set(T::autoClicksPerSecond, 0.5f)};
        r[18] = {Set(T::autoClicksPerSecond, 0.25f)};
        r[19] = {Set(T::autoClicksPerSecond, 0.125f)};
        // Auto damage: passive damage; the chest rewards read the flags themselves.
        const float passive[] = {0.25f, 1.15f, 4.0f, 8.5f, 11.0f, 16.0f, 35.0f, 65.0f};
        for (int k = 0; k < 8; ++k)
            r[static_cast<size_t>(20 + k)] = {Add(T::skillTreePassiveDamage, passive[k])};
        // Auto cursor: increments (1, 2, 4, 5), passive values (3, 4, 5).
        for (int k = 0; k < 5; ++k) r[static_cast<size_t>(28 + k)] = {Table(Op::AutoCursor, k + 1)};
        // Gold: the gold factor; gold 5 only switches its coin kind on.
        const float gold[] = {0.3f, 1.2f, 5.0f, 10.0f, 0.0f, 20.0f, 12.5f, 40.0f, 50.0f};
        for (int k = 0; k < 9; ++k)
            if (k != 4) r[static_cast<size_t>(33 + k)] = {Add(T::skillTreeGold, gold[k])};
        // Drops: the gem chances and the double chance, then the recompute.
        const DropsRaise drops[] = {{0.1f, 0}, {0.2f, 0}, {0, 8}, {0.2f, 5}, {0.2f, 10}, {0, 13}, {0.4f, 0}};
        for (int k = 0; k < 7; ++k) {
            Row& row = r[static_cast<size_t>(42 + k)];
            row.push_back({Op::Drops, nullptr, nullptr, nullptr, drops[k].base});
            if (drops[k].twice != 0) row.push_back(Add(SpawnRewards::doubleRareDropChance, drops[k].twice));
            if (k == 5) row.push_back(Set(T::skillTreeTreasure6TreasureBag, 1.0f));
            if (k == 6) row.push_back(Set(T::soldTreasureBuff, 5));
            row.push_back(Raise(SpawnRewards::changeDropChanceValues));
        }
        // XP: the experience factor. XP 6 to 8 also add orb skill-point rolls, read by the
        // orb's arrival from the flags.
        const float xp[] = {0.35f, 1.25f, 4.0f, 9.0f, 13.0f, 25.0f, 40.0f, 75.0f};
        for (int k = 0; k < 8; ++k) r[static_cast<size_t>(49 + k)] = {Add(T::skillTreeXP, xp[k])};
        // Level special: the item increments.
        for (int k = 0; k < 5; ++k) r[static_cast<size_t>(57 + k)] = {Table(Op::LevelSpecial, k + 1)};
        // Stronger special: the run-start bonuses, the stacks, the double-item chance.
        r[62] = {Set(T::wholeNumberIncrement, 1), Set(T::twoDecimalNumberIncrement, 0.01f),
                 Set(T::oneDecimalNumberIncrement, 0.1f)};
        r[63] = {Set(T::wholeNumberIncrement, 2), Set(T::twoDecimalNumberIncrement, 0.03f),
                 Set(T::oneDecimalNumberIncrement, 0.3f)};
        r[64] = {Set(T::skillTreeLootPotionStack, 1), Set(T::skillTreeDamagePotionStack, 1),
                 Set(T::skillTreeXPPotionStack, 1), Set(T::skillTreeElixirStack, 1),
                 Raise(UseConsumable::potionStack)};
        r[65] = {Set(T::skillTreeSpecial4Double, 10)};
        r[66] = {Set(T::twoDecimalNumberIncrement, 0.05f), Set(T::oneDecimalNumberIncrement, 0.5f),
                 Set(T::wholeNumberIncrement, 4),          Set(T::skillTreeLootPotionStack, 2),
                 Set(T::skillTreeDamagePotionStack, 2),    Set(T::skillTreeXPPotionStack, 2),
                 Set(T::skillTreeElixirStack, 2),          Raise(UseConsumable::potionStack)};
        r[67] = {Raise(UseConsumable::potionStack)};
        // Stronger special 7: the refresh derives the scroll and relic extras from its flag.
        // Start with item: the picks of the exit screen; the fourth gives five.
        r[69] = {Set(T::startWithItemCount, 1)};
        r[70] = {Set(T::startWithItemCount, 2)};
        r[71] = {Set(T::startWithItemCount, 3)};
        r[72] = {Set(T::startWithItemCount, 5)};
        return r;
    }();
    return rows;
}

// [apply]

void ActiveCursor(int node) {
    // Active cursor 1, 2 and 4 raise the increments; 3 and 4 set the stat values.
    const int column = node == 1 ? 0 : node == 2 ? 1 : node == 4 ? 2 : -1;
    if (node == 3 || node == 4)
        for (const ValueRow& row : kActiveCursorValues)
            for (const FloatValue& v : node == 3 ? row.third : row.fourth) *v.field = v.value;
    if (column >= 0)
        for (const auto& row : kActiveCursorIncrements)
            *row.field += row.amounts[static_cast<size_t>(column)];
}

void AutoCursor(int node) {
    // Auto cursor 3, 4 and 5 set the passive values; 1, 2, 4 and 5 raise the increments.
    if (node >= 3)
        for (const auto& row : kAutoCursorValues) *row.field = row.amounts[static_cast<size_t>(node - 3)];
    const int column = node == 1 ? 0 : node == 2 ? 1 : node == 4 ? 2 : node == 5 ? 3 : -1;
    if (column >= 0)
        for (const auto& row : kAutoCursorIncrements) *row.field += row.amounts[static_cast<size_t>(column)];
}

void LevelSpecial(int node) {
    const size_t column = static_cast<size_t>(node - 1);
    for (const auto& row : kLevelSpecialIncrements)
        if (row.amounts[column] != kKeep) *row.field += row.amounts[column];
    S::miniChestSpawnTimerMinus += kMiniChestTimerMinus[column];
}

// Every drops raise of the gem chances counts into the lifetime total too.
void RaiseGemChances(float base) {
    if (base == 0) return;
    for (int kind = 1; kind <= 25; ++kind) GemBaseChance(kind) += base;
    Stats::treasureDropChanceIncrease += base;
}

}  // namespace

void ApplySkillTreeNodeEffect(int node) {
    if (node < 0 || node >= kSkillTreeNodeCount) return;
    for (const Change& c : Rows()[static_cast<size_t>(node)]) {
        switch (c.op) {
            case Change::Op::AddFloat:
                *c.f += c.value;
                break;
            case Change::Op::SetFloat:
                *c.f = c.value;
                break;
            case Change::Op::AddInt:
                *c.i += static_cast<int>(c.value);
                break;
            case Change::Op::SetInt:
                *c.i = static_cast<int>(c.value);
                break;
            case Change::Op::Request:
                *c.flag = true;
                break;
            case Change::Op::ActiveCursor:
                ActiveCursor(static_cast<int>(c.value));
                break;
            case Change::Op::AutoCursor:
                AutoCursor(static_cast<int>(c.value));
                break;
            case Change::Op::LevelSpecial:
                LevelSpecial(static_cast<int>(c.value));
                break;
            case Change::Op::Drops:
                RaiseGemChances(c.value);
                break;
        }
    }
}
