// chests/MiniChests.cpp — the mini chest's placement, its click and rewards, and its removal by a
// reset; with the table of the gems it drops for each chest.
#include "chests/MiniChests.h"

#include <array>

#include "chests/BonusChestPlacement.h"
#include "chests/SelectChests.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

// Pays out a clicked bonus chest and hands it back to the object pool. Activation picks a spot and
// arms the reset removal; a click rolls once to choose skill points, gems or gold, and gems need a
// second roll that GemsFor turns into a list of kinds using the two tables. SelectChests supplies
// the shared inputs: chestActive says which chest is on show and so which table row applies, and
// currentMiniChestGoldValue scales the gold. Results leave through the static reward flags and
// miniChestGoldAmount, so they outlive the pooled object that set them.
static const engine::FieldTable kFields{
    "MiniChests",
    {BRINDLE_FIELD(MiniChests, miniChestTreasureReward), BRINDLE_FIELD(MiniChests, miniChestGoldReward),
     BRINDLE_FIELD(MiniChests, miniChestSkillPointReward), BRINDLE_FIELD(MiniChests, miniChestGoldAmount)}};

namespace {

// The gem pools in gem-kind order (1 Quartz … 34 Solunium Shard).
constexpr std::array<PoolKind, 34> kGemPools{
    PoolKind::Quartz,          PoolKind::Amethyst,          PoolKind::YellowTopaz,
    PoolKind::Albite,          PoolKind::RedGarnet,         PoolKind::Aquamarine,
    PoolKind::YellowSapphire,  PoolKind::PinkTourmaline,    PoolKind::Adventurine,
    PoolKind::RedGem,          PoolKind::Diamond,           PoolKind::Grandidierite,
    PoolKind::Voilet,          PoolKind::AkoyaPearl,        PoolKind::PurpleRupee,
    PoolKind::Emerald,         PoolKind::GreenDiamond,      PoolKind::FireOpal,
    PoolKind::GemSilica,       PoolKind::PinkPlort,         PoolKind::GoldenSeaPearl,
    PoolKind::Kyanite,         PoolKind::BlackOpal,         PoolKind::Painite,
    PoolKind::Tanzanite,       PoolKind::Astralium,         PoolKind::ElysiumPrism,
    PoolKind::AetherfireOpal,  PoolKind::EldritchStarstone, PoolKind::ChronolithShard,
    PoolKind::SideriumEssence, PoolKind::Quasarite,         PoolKind::RadiantNovaStone,
    PoolKind::SoluniumShard,
};

// One band of the second roll of chests 1 to 16: rolls `from` to `to` drop these kinds.
struct GemBand {
    // Both ends of a band are inclusive, and GemsFor stops at the first band that matches, so the
    // bands of one chest should not overlap. A roll that no band covers gives an empty list and no
    // gems.
    int chest;
    int from;
    int to;
    std::array<int, 6> kinds;  // 0 ends the list
};

// Chest 4's bands leave 50 out; it gives the four-gem list there.
constexpr std::array<GemBand, 41> kEarlyBands{{
    {1, 1, 100, {1}},
    {2, 1, 100, {1, 2}},
    {3, 1, 100, {1, 2, 3}},
    {4, 1, 49, {1, 2, 3}},
    {4, 50, 100, {1, 2, 3, 4}},
    {5, 1, 50, {1, 2, 3}},
    {5, 51, 85, {1, 2, 3, 4}},
    {5, 86, 100, {1, 2, 3, 4, 5}},
    {6, 1, 49, {2, 3, 4}},
    {6, 50, 84, {2, 3, 4, 1}},
    {6, 85, 100, {2, 3, 4, 1, 5}},
    {7, 1, 9, {4, 6, 1}},
    {7, 10, 100, {5, 2, 3}},
    {8, 1, 24, {7, 5, 6, 2}},
    {8, 25, 100, {3, 4, 1}},
    {9, 1, 20, {2, 3, 5, 6}},
    {9, 21, 100, {1, 4, 7}},
    {10, 1, 15, {5, 8, 7, 1}},
    {10, 16, 90, {2, 3, 4}},
    {10, 91, 100, {2, 3, 4, 6}},
    {11, 1, 10, {1, 8, 7, 5}},
    {11, 11, 90, {2, 3, 4}},
    {11, 91, 100, {2, 3, 4, 6}},
    {12, 1, 10, {6, 5, 9, 2}},
    {12, 11, 90, {1, 3, 4}},
    {12, 91, 100, {1, 3, 4, 7, 8}},
    {13, 1, 10, {1, 9, 6, 5, 7}},
    {13, 11, 90, {2, 8, 3, 7}},
    {13, 91, 95, {2, 8, 3, 4, 7}},
    {13, 96, 100, {2, 8, 3, 4}},
    {14, 1, 5, {10, 9, 4, 3, 5}},
    {14, 6, 50, {1, 2, 6}},
    {14, 51, 90, {1, 2, 6, 7}},
    {14, 91, 100, {1, 2, 6, 7, 8}},
    {15, 1, 6, {5, 7, 4, 11, 8, 3}},
    {15, 7, 100, {2, 6, 9, 1, 10}},
    {16, 1, 6, {4, 5, 10, 11, 12}},
    {16, 7, 60, {6, 7, 8}},
    {16, 61, 100, {6, 7, 8, 9}},
    {0, 0, 0, {}},
    {0, 0, 0, {}},
}};

// Chests 17 to 40: five kinds for rolls 1-6; else three, a fourth from 61, a fifth from 91.
struct LateRow {
    // Rolls 1 to 6 give this list instead of the common one, not on top of it. The common list
    // grows by one kind at 61 and by another at 91, so a roll of 91 or more yields five kinds too.
    std::array<int, 5> rare;
    std::array<int, 3> common;
    int from61;
    int from91;
};
// Row 0 belongs to chest 17 and row 23 to chest 40, so the order is part of the data. Adding a
// chest means changing the array size and the range check in GemsFor together.
constexpr std::array<LateRow, 24> kLateRows{{
    {{12, 9, 8, 10, 3}, {4, 5, 6}, 7, 11},        {{12, 13, 4, 7, 10}, {8, 9, 11}, 6, 5},
    {{6, 15, 13, 10, 7}, {8, 9, 11}, 12, 14},     {{14, 15, 9, 10, 12}, {7, 8, 11}, 13, 16},
    {{8, 14, 15, 17, 11}, {10, 12, 13}, 9, 16},   {{9, 15, 16, 17, 18}, {11, 12, 13}, 10, 14},
    {{12, 13, 19, 20, 16}, {14, 15, 17}, 11, 18}, {{14, 15, 21, 22, 18}, {19, 20, 17}, 13, 16},
    {{15, 16, 22, 23, 18}, {19, 20, 21}, 14, 17}, {{15, 16, 23, 24, 19}, {20, 21, 17}, 18, 22},
    {{16, 24, 25, 19, 17}, {21, 22, 18}, 20, 23}, {{16, 24, 25, 19, 17}, {21, 22, 18}, 20, 23},
    {{26, 24, 25, 19, 17}, {21, 22, 18}, 20, 23}, {{26, 27, 24, 25, 19}, {21, 22, 18}, 20, 23},
    {{28, 27, 24, 25, 19}, {21, 22, 18}, 26, 23}, {{28, 27, 24, 25, 19}, {21, 22, 18}, 26, 23},
    {{28, 27, 24, 25, 19}, {29, 22, 18}, 26, 23}, {{28, 27, 24, 25, 30}, {29, 22, 18}, 26, 23},
    {{28, 27, 24, 25, 30}, {29, 31, 18}, 26, 23}, {{28, 27, 24, 25, 30}, {29, 31, 32}, 26, 23},
    {{28, 27, 24, 25, 30}, {29, 31, 32}, 26, 33}, {{28, 27, 34, 25, 30}, {29, 31, 32}, 26, 33},
    {{28, 27, 34, 25, 30}, {29, 31, 32}, 26, 33}, {{28, 27, 34, 25, 30}, {29, 31, 32}, 26, 33},
}};

// A value of 1 is the state in which sounds play, in spite of the field's name;
// SelectChests::PlayClick tests it the same way.
bool SoundOn() {
    return AudioManager::audioMuted == 1;
}

}  // namespace

// Pure lookup with no state, so the same chest and roll give the same list. Chest 17 with a roll
// of 95 takes the common kinds 4, 5, 6, then 7 for passing 61 and 11 for passing 91. Chest 5 with
// a roll of 60 falls in the 51 to 85 band and gives 1, 2, 3, 4. A chest number outside 1 to 40
// gives nothing for rolls from 1 up.
std::vector<int> MiniChests::GemsFor(int chestNumber, int roll) {
    std::vector<int> kinds;
    if (chestNumber >= 17 && chestNumber <= 40) {
        const LateRow& row = kLateRows[static_cast<std::size_t>(chestNumber - 17)];
        if (roll <= 6) return {row.rare.begin(), row.rare.end()};
        kinds.assign(row.common.begin(), row.common.end());
        if (roll >= 61) kinds.push_back(row.from61);
        if (roll >= 91) kinds.push_back(row.from91);
        return kinds;
    }
    for (const GemBand& band : kEarlyBands) {
        if (band.chest != chestNumber || roll < band.from || roll > band.to) continue;
        // The zeros that pad short lists are dropped here, because the caller subtracts 1 from a
        // kind to index kGemPools and a 0 would fall outside it.
        for (int kind : band.kinds)
            if (kind != 0) kinds.push_back(kind);
        break;
    }
    return kinds;
}

// The click listener is added here and not in OnEnable, which runs at each activation: a chest
// reused from the pool would otherwise collect listeners and pay several rewards for one click.
void MiniChests::Awake() {
    Bounds().UseDesktop();
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this] { MiniChestRewards(); });
}

// The phone bounds have to be in place before the position is drawn from them. Raising resetChest
// again lets a reused chest answer the next reset.
void MiniChests::OnEnable() {
    Bounds().UsePhoneWhenMobile();
    SetRandomPosition();
    resetChest = true;
}

void MiniChests::SetRandomPosition() {
    Bounds().PlaceAtRandom(*this);
}

// The shared resetMiniChests flag is read but not cleared here, so that each live chest can see
// it. The chest's own resetChest flag is what keeps it from being returned to the pool again while
// the shared one stays up.
void MiniChests::Update() {
    if (SaveAndLoad::resetMiniChests && resetChest) {
        resetChest = false;
        if (ObjectPooling::instance) ObjectPooling::instance->ReturnMiniChestFromPool(gameObject());
    }
}

// One roll decides the kind of reward: up to 11 gives skill points, 12 to 50 gems, 51 and above
// gold. The pop-up flags are raised on each path, and the chest goes back to the pool whichever
// reward was given.
void MiniChests::MiniChestRewards() {
    if (SpecialUpgradesButtons::isCountdown) SpecialUpgradesButtons::spawnMiniChest = true;
    if (SoundOn() && AudioManager::Instance) AudioManager::Instance->Play("MiniChestClick");
    SpecialUpgradesButtons::clickedMiniChest = true;
    SpecialUpgradesButtons::miniChestText = true;
    const int r = engine::Random::Range(1, 100);
    if (r <= 11) {
        // One point, plus one for each full ten levels: level 9 gives 1 and level 25 gives 3.
        const int points = PlayerLevel::playerLevel / 10 + 1;
        PlayerLevel::skillPoints += points;
        miniChestSkillPointReward = true;
        Stats::Add(Stats::totalSkillPoints, points);
    } else if (r >= 51) {
        // The bonuses are added together before multiplying, so two of 0.1 make a factor of 1.2
        // and not 1.21.
        const float permanentGoldFactor = 1.0f + SkillTree::skillTreeGold + RareTreasures::runeGold +
                                          RareTreasures::cookieGold + RareTreasures::backPackGold +
                                          UseConsumable::scrollGoldBuff + UseConsumable::relicPermaGoldBuff;
        // With a chest gold value of 10 and bonuses totalling 0.5 this is 10 * 1.5 * 300 = 4500.
        // The amount is stored first so that the pop-up shows exactly what was credited.
        miniChestGoldAmount =
            (SelectChests::currentMiniChestGoldValue * static_cast<double>(permanentGoldFactor)) * 300;
        UpdateGame::totalGoldHigher += miniChestGoldAmount;
        miniChestGoldReward = true;
    } else {
        miniChestTreasureReward = true;
        const int g = engine::Random::Range(1, 100);
        int shown = 0;
        // Finds the chest on show; the first active flag ends the search. If none is set, shown
        // stays 0 and no gems are dropped, though the treasure flag is already up.
        for (int n = 1; n <= 40 && shown == 0; ++n)
            if (SelectChests::chestActive[n - 1]) shown = n;
        if (shown != 0 && ObjectPooling::instance) {
            const engine::Vector3 here = transform().position();
            for (int kind : GemsFor(shown, g))
                ObjectPooling::instance->Get(kGemPools[static_cast<std::size_t>(kind - 1)])
                    .transform()
                    .SetPosition(here);
        }
    }
    // Kept as the last step, after the gems have been placed at this chest's position.
    if (ObjectPooling::instance) ObjectPooling::instance->ReturnMiniChestFromPool(gameObject());
}
