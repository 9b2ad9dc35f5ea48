// loot/SpawnRewards.cpp — what an opened chest drops, and with which chances.
// Index: [chances] gem chances, saved state, start-up · [burst] the opening's reward burst and
// the coins · [hits] the loot of lucky hits · [rare] rare treasures, items, bags, prestige pair ·
// [xp] experience orbs.
#include "loot/SpawnRewards.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/LootKinds.h"
#include "loot/LootMotion.h"
#include "loot/ObjectPooling.h"
#include "loot/treasureBagClick.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasureKind.h"
#include "treasures/RareTreasures.h"
#include "treasures/treasuresClick.h"

namespace {

using engine::Random;

// The saved fields, reachable by name.
const engine::FieldTable kSavedFields{"SpawnRewards",
                                      {
#define BRINDLE_SAVED_OWNER_SpawnRewards BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                      }};

// The fields that are not saved.
const engine::FieldTable kRunFields{
    "SpawnRewards",
    {BRINDLE_FIELD(SpawnRewards, changeDropChanceValues), BRINDLE_FIELD(SpawnRewards, gemOnScreenCount),
     BRINDLE_FIELD(SpawnRewards, maxTreasuresBags), BRINDLE_FIELD(SpawnRewards, treasureXPMouse),
     BRINDLE_FIELD(SpawnRewards, quartzDropChance)}};

const engine::ReferenceTable kRefs{
    "SpawnRewards",
    {BRINDLE_REF(SpawnRewards, prestigeKey), BRINDLE_REF(SpawnRewards, prestigeChest),
     BRINDLE_REF(SpawnRewards, prestigeKeyIcon), BRINDLE_REF(SpawnRewards, prestigeChestIcon),
     BRINDLE_REF(SpawnRewards, treasuresBar), BRINDLE_REF(SpawnRewards, treasureText),
     BRINDLE_REF(SpawnRewards, prestigeKeyFoundd), BRINDLE_REF(SpawnRewards, prestigeKeyNotFound),
     BRINDLE_REF(SpawnRewards, prestigeChestFoundd), BRINDLE_REF(SpawnRewards, prestigeChestNotFound),
     BRINDLE_REF(SpawnRewards, prestigeButtonRed), BRINDLE_REF(SpawnRewards, prestigeButtonGreen),
     BRINDLE_REF(SpawnRewards, findTheChestAndKeyText), BRINDLE_REF(SpawnRewards, prestigeExl)}};

const scene::HandlerTable kHandlers{BRINDLE_HANDLER(SpawnRewards, spawnRewards),
                                    BRINDLE_HANDLER(SpawnRewards, ClickPrestigeKey),
                                    BRINDLE_HANDLER(SpawnRewards, ClickPrestigeChest)};

// The gem kinds 1 to k each opening of chest N rolls for (index N - 1).
constexpr std::array<int, 40> kChestGemLadder{1,  2,  3,  4,  5,  5,  6,  7,  7,  8,  8,  9,  9,  10,
                                              11, 12, 12, 13, 15, 16, 17, 18, 20, 22, 23, 24, 25, 25,
                                              26, 27, 28, 28, 29, 30, 31, 32, 33, 34, 34, 34};

// The range of gem kinds of chest N's guaranteed gem.
struct GemRange {
    // Both ends are included and count gem kinds from 1, so a single-kind range has first equal to
    // last.
    int first;
    int last;
};
// Indexed by chest number minus 1. Chest 7 reads {2, 6} and picks among five kinds; chest 40 reads
// {17, 34} and picks among eighteen.
constexpr std::array<GemRange, 40> kGuaranteedGemTable{{
    {1, 1},   {1, 2},   {1, 3},   {1, 4},   {1, 5},   {1, 5},   {2, 6},   {3, 7},   {3, 7},   {4, 8},
    {4, 8},   {5, 9},   {5, 9},   {6, 10},  {7, 11},  {8, 12},  {8, 12},  {8, 13},  {10, 15}, {11, 16},
    {12, 17}, {13, 18}, {15, 20}, {17, 22}, {17, 23}, {16, 24}, {17, 25}, {17, 25}, {17, 26}, {17, 27},
    {17, 28}, {17, 28}, {17, 29}, {17, 30}, {17, 31}, {17, 32}, {17, 33}, {17, 34}, {17, 34}, {17, 34},
}};

// The coin burst's nine tiers: the chests of each, the coins before and after its wait, and
// which rule decides the extra coins.
struct CoinBurstTier {
    int firstChest;
    int lastChest;
    int coinsFirst;
    int coinsAfterWait;
    int extraRule;  // 1, 2 or 3
};
// The tiers cover chests 1 to 40 without gap or overlap, so one selected chest matches one tier. A
// changed boundary needs the neighbouring row changed with it.
constexpr std::array<CoinBurstTier, 9> kCoinBurstTiers{{
    {1, 2, 1, 0, 1},
    {3, 5, 1, 2, 2},
    {6, 8, 2, 3, 2},
    {9, 11, 4, 3, 3},
    {12, 16, 3, 5, 3},
    {17, 21, 3, 6, 3},
    {22, 29, 3, 7, 3},
    {30, 35, 3, 8, 3},
    {36, 40, 3, 9, 3},
}};

// Gives the coins added after the wait for a draw c from 1 to 13. Rule 1 adds 2 up to 4, nothing
// for 5 to 7, and 1 from 8 on. Rule 2 adds 1 up to 7, nothing for 8 to 11, and 2 for 12 and 13.
// Rule 3 is rule 2 except that an 8 adds 3.
int ExtraCoins(int rule, int c) {
    if (rule == 1) return c <= 4 ? 2 : (c >= 8 ? 1 : 0);
    if (c >= 12) return 2;
    if (rule == 3 && c == 8) return 3;
    return c <= 7 ? 1 : 0;
}

// The first chest whose selection flag stands, tested 1 to 40; 0 when none.
int SelectedChest() {
    // If several flags stand at once, the lowest chest number wins.
    for (int n = 1; n <= 40; ++n)
        if (SelectChests::chestActive[n - 1]) return n;
    return 0;
}

// The rare treasures in their own order: desktop and phone top values, found flag.
struct RareTreasureOdds {
    int desktopTop;
    int phoneTop;
    // A pointer to the live flag, so each roll sees a treasure found since the table was built.
    int* found;
};
// The row order is the treasure number minus 1, and the same index reaches topChances, chances and
// rareTreasures. Moving a row would give a treasure another one's odds and found flag.
const std::array<RareTreasureOdds, 25> kRareTreasureOdds{{
    {18000, 11000, &RareTreasures::skullFound},        {100000, 60000, &RareTreasures::trophyFound},
    {42000, 20000, &RareTreasures::swordFound},        {99000, 50000, &RareTreasures::ringFound},
    {660000, 210000, &RareTreasures::starFound},       {1110000, 650000, &RareTreasures::cloverFound},
    {780000, 500000, &RareTreasures::crownFound},      {790000, 540000, &RareTreasures::bookFound},
    {570000, 400000, &RareTreasures::guitarFOund},     {650000, 500000, &RareTreasures::talarianFound},
    {320000, 200000, &RareTreasures::runeFound},       {960000, 700000, &RareTreasures::backPackFound},
    {800000, 710000, &RareTreasures::shieldFound},     {1000000, 750000, &RareTreasures::pillBottleFound},
    {1200000, 900000, &RareTreasures::medalFound},     {1450000, 980000, &RareTreasures::cookieFound},
    {1300000, 1000000, &RareTreasures::presentFound},  {1570000, 1120000, &RareTreasures::axeFound},
    {1650000, 1100000, &RareTreasures::coin100XFound}, {1400000, 1110000, &RareTreasures::envelopeFound},
    {1690000, 1200000, &RareTreasures::potionFound},   {1460000, 1290000, &RareTreasures::soulGemFound},
    {1710000, 1500000, &RareTreasures::scrollFound},   {1900000, 1400000, &RareTreasures::brickFound},
    {2000000, 1800000, &RareTreasures::chickenFound},
}};
// The order one round of rare-treasure rolls takes: the skull, the sword, the ring, the trophy,
// then the rest in their own order.
constexpr std::array<int, 25> kRareTreasureRollOrder{1,  3,  4,  2,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// The pools must exist before anything is dropped, because the instance is used without a check.
ObjectPooling& Pools() {
    return *ObjectPooling::instance;
}

// In this code audioMuted equal to 1 means that sound may be played.
bool SoundOn() {
    return AudioManager::audioMuted == 1;
}

// The hint under the prestige button, in the given colour.
void SetHint(engine::Label* hint, const std::string& text, engine::Color colour) {
    if (!hint) return;
    hint->SetText(text);
    hint->SetColor(colour);
}

// The 50 ms after a treasure-bag use's bags are out, the use ends.
engine::Task EndTreasureBagUse() {
    co_await engine::Delay(50);
    UseConsumable::treasureSpawnCount = 0;
    UseConsumable::spawnTreasureBag = false;
}

}  // namespace

// [chances]

void SpawnRewards::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SpawnRewards, data);
}
void SpawnRewards::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SpawnRewards, data);
}

// Sets the spawn heights and starts the bag count at zero; the work that depends on loaded data is
// left to wait().
void SpawnRewards::Start() {
    minXSpeed = -7.2f;
    maxXSpeed = 7.2f;
    minYSpeed = 5.9f;
    maxYSpeed = 10.7f;
    maxTreasuresBags = 0;
    treasuresYPos = -0.5f;
    ySpawnPos = -0.5f;
    StartSequence(wait());
}

// The order matters: an older file is imported before the base chances are copied, so the copies
// and the prestige marks are built from the imported state.
engine::Sequence SpawnRewards::wait() {
    co_await engine::Wait(0.7f);
    // A player from an older version brings the gem chances of the older file once.
    if (engine::Storage::Exists(engine::Storage::PathInDataFolder("/player.saveTreasureChance"))) {
        SaveSystem::ImportOlderFile(SaveOwner::SpawnRewards);
        StartSequence(deleteOldSaveFile());
    }
    // Plain base values stand in until RecomputeDropChances adds the bonuses.
    for (int k = 1; k <= 34; ++k) GemCurrentChance(k) = GemBaseChance(k);
    RefreshPrestigeIndicators();
    RareTreasuresChances();
    // Raised last, so the next Update computes the real chances and fills the labels.
    changeDropChanceValues = true;
}

// The older files go 4 s after start-up, once everything they held has been read.
engine::Sequence SpawnRewards::deleteOldSaveFile() {
    co_await engine::Wait(4.0f);
    SaveSystem::DeleteOlderFiles();
}

// Chances are refreshed before the hits are served, so gems rolled in this frame already use the
// new values.
void SpawnRewards::Update() {
    if (changeDropChanceValues) RecomputeDropChances();
    ServeHitFlags();
}

// Every run starts again from the base chances, so bonuses do not pile up over repeated calls. A
// base of 10 with bonuses of 2 and 1 and a debuff of 4 gives 9. Whoever changes one of these
// inputs must raise changeDropChanceValues, or the rolls keep using the old sums.
void SpawnRewards::RecomputeDropChances() {
    const float a = ClickPower::cursor5RareDropsBonus + UseConsumable::elixirTreasureDropChance;
    for (int k = 1; k <= 34; ++k) {
        float chance = GemBaseChance(k) + a + UseConsumable::scrollTreasureBuff +
                       UseConsumable::relicPermaTreasureBuff + UpdateGame::treasurePotionChance +
                       UpdateGame::treasureDropBuffAmount;
        // The permanent bonuses of the rarest gems are kept apart from their base chances.
        if (k >= 26) chance += Stats::treasureDropChanceIncrease;
        chance -= UpdateGame::treasureDebuffAmount;
        GemCurrentChance(k) = chance;
        // A gem kind without a label still gets its new chance; just the text is skipped.
        if (engine::Label* label = chanceTexts[k - 1])
            label->SetText(engine::FormatNumber(chance, "F2") + Localization::tDropChanceRussAndEng);
    }
    // This sum goes into the label texts only. Parts of 5, 10 and 2 show as 17%.
    const float doubled = doubleRareDropChance + ClickPower::cursorEquippedChance +
                          static_cast<float>(UseConsumable::lootPotionDoubleValue);
    // The order must match the gem kinds, since entry k - 1 is written to label k - 1. A swapped
    // pair would show one gem's text under the other.
    const std::array<const std::string*, 34> prefixes{
        &Localization::quartsGained,           &Localization::amethystGained,
        &Localization::yellowTopazGained,      &Localization::albiteGained,
        &Localization::redGarnetGained,        &Localization::aquamarineGained,
        &Localization::yellowShapphireGained,  &Localization::pinkTourmalineGained,
        &Localization::adventurineGained,      &Localization::redRubyGained,
        &Localization::diamondGained,          &Localization::grandidieriteGained,
        &Localization::violetCrystalGained,    &Localization::akoyaPearlGained,
        &Localization::purpleRupeeGained,      &Localization::emeraldGained,
        &Localization::greenDiamondGained,     &Localization::fireOpalGained,
        &Localization::gemSilicaGained,        &Localization::pinkPlortGained,
        &Localization::goldenSeaPearlGained,   &Localization::kyaniteGained,
        &Localization::blackOpalGained,        &Localization::painiteGained,
        &Localization::tanzaniteGained,        &Localization::astraliumGained,
        &Localization::elysiumPrismGained,     &Localization::aerthfireOpalGained,
        &Localization::eldrichStarStoneGained, &Localization::chronolithChardGained,
        &Localization::sideriumEssenceGained,  &Localization::quasariteGained,
        &Localization::radiantNovaGained,      &Localization::soluniumShardGained};
    for (int k = 1; k <= 34; ++k)
        if (engine::Label* label = doubleValueTexts[k - 1])
            label->SetText(*prefixes[k - 1] + "<color=green>" + engine::FormatNumber(doubled) +
                           "%<color=white>" + Localization::doubleInValue);
    // Lowered at the end, so the work is done once per change and not on every frame.
    changeDropChanceValues = false;
}

void SpawnRewards::GemChanceRoll(int gemKind) {
    const int r = Random::Range(0, 99);
    if (!(GemCurrentChance(gemKind) > static_cast<float>(r))) return;
    // Counted here and in the other drops from the pools; a collected coin or soul gem lowers the
    // count again.
    gemOnScreenCount += 1;
    engine::Object& gem = Pools().Get(kGemKinds[gemKind - 1].pool);
    const float x = gemKind == 1 ? Random::Range(-0.74f, 0.74f) : Random::Range(-0.5f, 0.5f);
    gem.transform().SetPosition({x, ySpawnPos, 0});
}

// The same placing as in GemChanceRoll but without a roll: the caller has already decided that
// this gem drops.
void SpawnRewards::DropGem(int gemKind) {
    gemOnScreenCount += 1;
    engine::Object& gem = Pools().Get(kGemKinds[gemKind - 1].pool);
    const float x = gemKind == 1 ? Random::Range(-0.62f, 0.62f) : Random::Range(-0.5f, 0.5f);
    gem.transform().SetPosition({x, ySpawnPos, 0});
}

// Rolls kinds 1 to 25 whatever chest is selected, each against its current chance, so it may yield
// several gems or none. ServeHitFlags uses it for half of the lock-pick openings.
void SpawnRewards::AllRareDropsTesting() {
    for (int k = 1; k <= 25; ++k) GemChanceRoll(k);
}

// [burst]

void SpawnRewards::spawnRewards() {
    StartSequence(SpawnAllRewards());
}

// One full set of drops, spread over two or more moments by short waits. An opening can start it
// several times, and each run draws its own random numbers, so overlapping runs do not share
// results. What follows a wait reads the game's flags as they stand then, not as they stood at the
// start.
engine::Sequence SpawnRewards::SpawnAllRewards() {
    // First puff.
    if (UpdateGame::isRareTreasureDropBuffActive)
        for (int i = 0; i < 4; ++i) TriggerAllSuperRareDrops();
    // The regular round, which makes five rounds in all while the rare-treasure buff is active.
    TriggerAllSuperRareDrops();
    AllItemsDropChance();
    PrestigeKeyDrop();
    PrestigeChestDrop();
    // Drawn now but used after the first wait, to choose one of the golden-touch patterns. The
    // coin burst draws its own number.
    const int randomGoldCount = Random::Range(1, 13);
    const float randomWait = Random::Range(0.007f, 0.02f);
    TreasureBagDropChance();
    // The loop can finish before the count is cleared, because each bag's clean-up waits 50 ms
    // before it sets treasureSpawnCount to 0.
    if (UseConsumable::spawnTreasureBag && UseConsumable::treasureSpawnCount >= 1)
        for (int i = 0; i < UseConsumable::treasureSpawnCount; ++i) TreasureBagDrop();
    const int b = Random::Range(1, 100);
    XPSpawn();
    // One orb comes with every run; with cursor8Equipped, draws 1 to 6 of 100 add a second.
    if (b <= 6 && ClickPower::cursor8Equipped == 1) XPSpawn();
    // The counter is compared for equality and set back to 0 here, so the next bonus takes another
    // 25 steps.
    if (HealthBar::cursor10Buff == 25) {
        HealthBar::cursor10Buff = 0;
        DropRareDrops();
        XPSpawn();
        XPSpawn();
    }
    if (HealthBar::reinforcedChestActive) {
        XPSpawn();
        XPSpawn();
    }
    // Two coins normally, one at debuff 1 and none at a higher debuff. The buff below adds its one
    // or two separately, so debuff 1 with buff 2 gives three.
    if (UpdateGame::goldCoinDebuffAmount == 0) {
        GoldSpawn();
        GoldSpawn();
    }
    if (UpdateGame::goldCoinDebuffAmount == 1) GoldSpawn();
    if (UpdateGame::isGoldCoinDropBuffActive) {
        if (UpdateGame::goldCoinBuffAmount == 1) GoldSpawn();
        if (UpdateGame::goldCoinBuffAmount == 2) {
            GoldSpawn();
            GoldSpawn();
        }
    }
    co_await engine::Wait(randomWait);

    // Second puff.
    if (SkillTree::autoDamage7Bought == 1) GoldSpawn();
    if (ClickPower::cursor16Equipped == 1) XPSpawn();
    if (ClickPower::cursor18Equipped == 1) XPSpawn();
    if (ClickPower::cursor19Equipped == 1) TriggerAllSuperRareDrops();
    if (ClickPower::cursor21Equipped == 1) {
        XPSpawn();
        // A second coin burst in 4 of 100 cases, running beside the regular one started below.
        if (Random::Range(1, 100) <= 4) StartSequence(SpawnAllGoldCoins());
    }
    StartSequence(SpawnAllGoldCoins());
    if (UseConsumable::goldenTouchActive) {
        // A function and not a stored value, because waits lie between the uses and the stack
        // count may change meanwhile.
        auto stacked = [] { return UseConsumable::goldenTouchStackCount == 2; };
        auto coins = [this](int n) {
            for (int i = 0; i < n; ++i) GoldSpawn();
        };
        // The golden touch starts with 4 coin drops, doubled when stacked. With a draw up to 5 the
        // total is 7, or 14 stacked; a 6 gives 10 or 20; from 7 on it is 6 or 12.
        coins(4);
        if (stacked()) coins(4);
        if (randomGoldCount <= 5) {
            co_await engine::Wait(randomWait);
            coins(3);
            if (stacked()) coins(3);
        }
        if (randomGoldCount == 6) {
            coins(2);
            co_await engine::Wait(randomWait);
            coins(4);
            if (stacked()) {
                // The stacked share repeats the whole pattern of 2, a wait and 4, instead of
                // doubling each step.
                coins(2);
                co_await engine::Wait(randomWait);
                coins(4);
            }
        }
        if (randomGoldCount >= 7) {
            coins(2);
            co_await engine::Wait(randomWait);
            if (stacked()) coins(2);
        }
    }
    // The ladder entry is the highest kind rolled: chest 7 has 6, so kinds 1 to 6 each get their
    // own roll and several can drop together. The chest is looked up after the waits, so a switch
    // made meanwhile counts.
    if (const int chest = SelectedChest(); chest > 0)
        for (int k = 1; k <= kChestGemLadder[chest - 1]; ++k) GemChanceRoll(k);
    // Needs the treasure of the same name to have been found, then drops in about 1 of 500 runs;
    // the 100X coin below follows the same pattern at about 1 in 2000.
    if (RareTreasures::soulGemFound == 1 && Random::Range(0.0f, 100.0f) < 0.2f) DropSoulGem();
    if (RareTreasures::coin100XFound == 1 && Random::Range(0.0f, 100.0f) < 0.05f) Drop100XGoldCoin();
}

// Drops some coins at once and the rest after a wait of 7 to 20 ms. Chest 10 lies in the tier with
// 4 and 3 coins under rule 3: a draw of 8 gives 4 first, then 3 + 3 = 6, ten in all. Without a
// selected chest nothing drops.
engine::Sequence SpawnRewards::SpawnAllGoldCoins() {
    const int randomGoldCount = Random::Range(1, 13);
    const float randomWait = Random::Range(0.007f, 0.02f);
    for (const CoinBurstTier& tier : kCoinBurstTiers) {
        bool shown = false;
        for (int n = tier.firstChest; n <= tier.lastChest; ++n)
            shown = shown || SelectChests::chestActive[n - 1];
        if (!shown) continue;
        for (int i = 0; i < tier.coinsFirst; ++i) GoldSpawn();
        co_await engine::Wait(randomWait);
        // Chests 1 and 2 have no fixed coins here, so with a draw from 5 to 7 their second part is
        // empty.
        const int after = tier.coinsAfterWait + ExtraCoins(tier.extraRule, randomGoldCount);
        for (int i = 0; i < after; ++i) GoldSpawn();
    }
}

void SpawnRewards::PlainCoin(float x) {
    gemOnScreenCount += 1;
    Pools().GetGoldFromPool().transform().SetPosition({x, ySpawnPos, 0});
}

// Decides which coin one drop becomes, from the clover and the gold nodes bought. Most drops end
// as one coin, but one branch can give two. The statistic counts calls to this method; the special
// coins also keep counts of their own.
void SpawnRewards::GoldSpawn() {
    Stats::Add(Stats::goldCoinsDropped);
    // Used by plain coins alone; the special coins draw their own position in TakeCoin.
    const float x = Random::Range(-0.8f, 0.6f);
    const bool clover = RareTreasures::cloverFound == 1;
    const bool g5 = SkillTree::gold5Bought == 1, g7 = SkillTree::gold7Bought == 1;
    const bool g8 = SkillTree::gold8Bought == 1, g9 = SkillTree::gold9Bought == 1;
    const int p5 = RareTreasures::clover5XChance, p10 = RareTreasures::clover10XChance;
    // Each gold node needs the one before it, so one block applies.
    if (clover && !g5 && !g7 && !g8) {
        // With the clover alone, draws 1 and 2 give a 5X coin, 50 gives a 10X coin, and the other
        // 97 give a plain one.
        const int r = Random::Range(1, 100);
        if (r <= 2)
            Drop5XGoldCoin();
        else if (r == 50)
            Drop10XGoldCoin();
        else
            PlainCoin(x);
    }
    if (g5 && !g7) {
        const int r = Random::Range(1, 100);
        // The bound is exclusive: with a clover5XChance of 3, draws 1 to 6 win, and with 0 draws 1
        // to 3 still do.
        if (r < p5 + 4)
            Drop5XGoldCoin();
        else
            PlainCoin(x);
        // Not part of the choice above: on a draw of 50 the 10X coin comes on top of the coin
        // already dropped.
        if (r == 50 && clover) Drop10XGoldCoin();
    }
    // The upper nodes' ladder: false when the draw hits no rung.
    const auto upperRung = [&](int r, bool with25X) {
        // The rungs are tested in this order. With a 5X bonus of 2 and a 10X bonus of 1, draws 1
        // to 5 give 5X, 98 to 100 give 10X, and 50 gives 25X where that rung is allowed. Other
        // draws return false and leave the coin to the caller.
        if (r < p5 + 4)
            Drop5XGoldCoin();
        else if (r > 98 - p10)
            Drop10XGoldCoin();
        else if (with25X && r == 50)
            Drop25XGoldCoin();
        else
            return false;
        return true;
    };
    // The conditions stand before the call, so a number is drawn only in the branch that applies,
    // and the plain coin falls when no rung was hit.
    if (g5 && g7 && !g8 && !g9 && !upperRung(Random::Range(1, 100), false)) PlainCoin(x);
    if (g5 && g7 && g8 && !g9 && !upperRung(Random::Range(1, 100), true)) PlainCoin(x);
    // With gold9 the fallback is a 5X coin, so this branch drops no plain coins.
    if (g9 && !upperRung(Random::Range(1, 100), true)) Drop5XGoldCoin();
    if (!g5 && !g7 && !clover && !g8) PlainCoin(x);
}

// The kind is an index into the list below, from 0 for 5X to 3 for 100X, not the multiplier
// itself. The caller adds the statistic, because each kind has its own.
engine::Object* SpawnRewards::TakeCoin(int kind, float xMin, float xMax) {
    static constexpr PoolKind kinds[] = {PoolKind::Gold5X, PoolKind::Gold10X, PoolKind::Gold25X,
                                         PoolKind::Gold100X};
    engine::Object& coin = Pools().Get(kinds[kind]);
    coin.transform().SetPosition({Random::Range(xMin, xMax), ySpawnPos, 0});
    gemOnScreenCount += 1;
    return &coin;
}

void SpawnRewards::Drop5XGoldCoin() {
    TakeCoin(0, -1.0f, 0.9f);
    Stats::Add(Stats::goldCoin5XDropped);
}
void SpawnRewards::Drop10XGoldCoin() {
    TakeCoin(1, -0.8f, 0.6f);
    Stats::Add(Stats::goldCoins10XDropped);
}
void SpawnRewards::Drop25XGoldCoin() {
    TakeCoin(2, -0.8f, 0.6f);
    Stats::Add(Stats::goldCoin25XDropped);
}
void SpawnRewards::Drop100XGoldCoin() {
    TakeCoin(3, -0.8f, 0.6f);
    Stats::Add(Stats::goldCoin100XDropped);
}

// The object is placed first so that the throw starts from there. Coins do not need this helper:
// they throw themselves in ReturnToPools::OnEnable.
void SpawnRewards::Throw(engine::Object& o, engine::Vector3 at) {
    o.transform().SetPosition(at);
    ThrowOutLoot(o.GetComponent<engine::Rigidbody2D>());
}

void SpawnRewards::DropSoulGem() {
    // Matched by the decrement in SoulGemClick::ClickOnSoulGem.
    gemOnScreenCount += 1;
    engine::Object& gem = Pools().GetSoulGemFromPool();
    Throw(gem, {Random::Range(-0.8f, 0.6f), ySpawnPos, 0});
}

// Gives one certain gem from the selected chest's range, or nothing when no chest is selected.
// Chest 7 has kinds 2 to 6: the draw runs from 1 to 5, and a 3 gives 2 + 3 - 1 = 4.
void SpawnRewards::DropRareDrops() {
    const int chest = SelectedChest();
    if (chest == 0) return;
    const GemRange range = kGuaranteedGemTable[chest - 1];
    // The range of chest 1 holds a single kind, so no number is drawn.
    if (chest == 1) {
        DropGem(1);
        return;
    }
    const int r = Random::Range(1, range.last - range.first + 1);
    DropGem(range.first + r - 1);
}

// [hits]

void SpawnRewards::ServeHitFlags() {
    // Other classes raise flags or step counters, and this method turns them into loot once per
    // frame. Each block clears what it served, or the same hit would pay again on the next frame.
    // A flag raised twice between two frames pays once, since it holds no count.
    auto coins = [this](int n) {
        for (int i = 0; i < n; ++i) GoldSpawn();
    };
    auto gems = [this](int n) {
        for (int i = 0; i < n; ++i) DropRareDrops();
    };
    auto orbs = [this](int n) {
        for (int i = 0; i < n; ++i) XPSpawn();
    };
    if (treasureBagClick::clickedTreasureBag) {
        // Set before the orbs are made, because XPSpawn reads it to start them at the pointer. The
        // first orb to arrive clears it.
        treasureXPMouse = true;
        orbs(5);
        treasureBagClick::clickedTreasureBag = false;
    }
    if (HealthBar::lockPickOpen) {
        // Half of the lock-pick openings get the rolls; the flag is cleared either way.
        if (Random::Range(1, 2) == 2) AllRareDropsTesting();
        HealthBar::lockPickOpen = false;
    }
    if (HealthBar::hitHammerCrit) {
        if (Random::Range(1, 100) <= 35) {
            coins(1);
            Stats::Add(Stats::coinsSpawnedFromClicks);
        }
        HealthBar::hitHammerCrit = false;
    }
    if (HealthBar::hitCursor1Buff) {
        coins(1);
        HealthBar::hitCursor1Buff = false;
    }
    // Every tenth step of this counter gives a 1 in 4 chance of five coins. The count starts again
    // even when the roll fails.
    if (HealthBar::cursor2Buff == 10) {
        if (Random::Range(1, 100) <= 25) coins(5);
        HealthBar::cursor2Buff = 0;
    }
    if (HealthBar::cursor4Buff == 35) {
        coins(7);
        HealthBar::cursor4Buff = 0;
    }
    if (HealthBar::hitCursor3Buff) {
        coins(1);
        HealthBar::hitCursor3Buff = false;
    }
    if (HealthBar::hitCursor6Buff) {
        gems(1);
        Stats::Add(Stats::treasuredSpawnedFromClicks);
        HealthBar::hitCursor6Buff = false;
    }
    if (HealthBar::hitCursor11Buff) {
        const int r = Random::Range(1, 100);
        // One draw decides both prizes: 1 to 5 gives a coin and a gem, 6 to 30 a coin alone, and
        // the rest nothing.
        if (r <= 30) {
            coins(1);
            Stats::Add(Stats::coinsSpawnedFromClicks);
            if (r <= 5) {
                gems(1);
                Stats::Add(Stats::treasuredSpawnedFromClicks);
            }
        }
        HealthBar::hitCursor11Buff = false;
    }
    // The plain per-hit drops: a coin or a gem, each counted.
    struct PlainHit {
        // A pointer, so the loop can clear the real flag after serving it.
        bool* flag;
        // True drops a coin and counts it as one; false drops a guaranteed gem and counts that.
        bool coin;
    };
    // Served ahead of the group further down, so its random draws come before those of the blocks
    // between.
    const PlainHit before[] = {{&HealthBar::hitCursor13Buff, true}};
    for (const PlainHit& h : before)
        if (*h.flag) {
            h.coin ? coins(1) : gems(1);
            Stats::Add(h.coin ? Stats::coinsSpawnedFromClicks : Stats::treasuredSpawnedFromClicks);
            *h.flag = false;
        }
    if (HealthBar::hitCursor15Buff) {
        if (Random::Range(1, 100) <= 13) {
            gems(1);
            Stats::Add(Stats::treasuredSpawnedFromClicks);
        }
        HealthBar::hitCursor15Buff = false;
    }
    // To add another plain hit, give it a row here; the loop then handles the drop, the count and
    // the reset. Hits with a roll or several drops need their own block.
    const PlainHit counted[] = {{&HealthBar::hitCursor18Buff, true},
                                {&HealthBar::hitSkillTreeCrit4, true},
                                {&HealthBar::hitSkillTreeCrit5, false},
                                {&HealthBar::hitSkillTreeActive4, true},
                                {&HealthBar::hitSkillTreeActive5, false}};
    for (const PlainHit& h : counted)
        if (*h.flag) {
            h.coin ? coins(1) : gems(1);
            Stats::Add(h.coin ? Stats::coinsSpawnedFromClicks : Stats::treasuredSpawnedFromClicks);
            *h.flag = false;
        }
    if (HealthBar::hitSkillTreeActive7) {
        // The drop is certain and appears in the 5X count, but not among the coins spawned from
        // clicks.
        Drop5XGoldCoin();
        HealthBar::hitSkillTreeActive7 = false;
    }
    if (SkillTree::skillTreeAutoDamage3ChestSpawn == 7) {
        coins(1);
        SkillTree::skillTreeAutoDamage3ChestSpawn = 0;
    }
    if (SkillTree::skillTreeAutoDamage4TreasureDrop == 25) {
        gems(1);
        SkillTree::skillTreeAutoDamage4TreasureDrop = 0;
    }
    // The counter pays three coins, a certain gem and an orb together at 25, then starts over.
    if (SkillTree::skillTreeAuto6ChestDrops == 25) {
        coins(3);
        gems(1);
        orbs(1);
        SkillTree::skillTreeAuto6ChestDrops = 0;
    }
    if (HealthBar::hitGauntlet) {
        coins(1);
        if (UseConsumable::gauntletStackCount == 2) coins(1);
        // Counted once per hit, even when the stacked gauntlet drops a second coin.
        Stats::Add(Stats::coinsSpawnedFromClicks);
        HealthBar::hitGauntlet = false;
    }
    if (HealthBar::hitGauntletTreasure) {
        gems(1);
        Stats::Add(Stats::treasuredSpawnedFromClicks);
        HealthBar::hitGauntletTreasure = false;
    }
    if (HealthBar::usedKey) {
        // Turns a draw from 1 to 4 into 4 down to 1 coins, so a key gives at least one.
        coins(5 - Random::Range(1, 4));
        HealthBar::usedKey = false;
    }
    if (HealthBar::hitTreasureKey) {
        gems(1);
        HealthBar::hitTreasureKey = false;
    }
    const PlainHit medal[] = {{&HealthBar::hitMedalGold, true}, {&HealthBar::hitMedalTreasure, false}};
    for (const PlainHit& h : medal)
        if (*h.flag) {
            h.coin ? coins(1) : gems(1);
            Stats::Add(h.coin ? Stats::coinsSpawnedFromClicks : Stats::treasuredSpawnedFromClicks);
            *h.flag = false;
        }
    if (HealthBar::hitAxe) {
        // A hit with the axe starts a complete set of drops, as an opened chest does, including
        // the rare rolls and the orb.
        StartSequence(SpawnAllRewards());
        HealthBar::hitAxe = false;
    }
    if (HealthBar::prestigeGreaterLoot1Buff) {
        coins(1);
        HealthBar::prestigeGreaterLoot1Buff = false;
    }
    if (HealthBar::prestigeGreaterLoot2Buff) {
        Drop5XGoldCoin();
        orbs(3);
        HealthBar::prestigeGreaterLoot2Buff = false;
    }
    if (HealthBar::prestigeGreaterLoot3Buff) {
        // One draw sets both extras: a 1 gives one 5X and one 10X coin, a 2 gives two and one, a 3
        // gives two of each.
        const int r = Random::Range(1, 3);
        Drop5XGoldCoin();
        Drop10XGoldCoin();
        if (r >= 2) Drop5XGoldCoin();
        if (r == 3) Drop10XGoldCoin();
        orbs(5);
        HealthBar::prestigeGreaterLoot3Buff = false;
    }
    if (HealthBar::prestigeGreaterLoot4Buff) {
        for (int i = 0; i < 3; ++i) Drop25XGoldCoin();
        // The gems are on top of the three 25X coins, and number 2 to 5: a draw of 4 gives 5.
        gems(Random::Range(1, 4) + 1);
        HealthBar::prestigeGreaterLoot4Buff = false;
    }
    if (HealthBar::prestigeGreaterLoot5Buff) {
        Drop5XGoldCoin();
        orbs(1);
        const int r = Random::Range(0, 99);
        // Two ends of the range win, 0 to 4 and 98 to 99, which makes 7 draws in 100.
        if (r < 5 || r > 97) Drop10XGoldCoin();
        HealthBar::prestigeGreaterLoot5Buff = false;
    }
    // Served last, after the flags of single hits.
    if (HealthBar::spawnRewards) OpeningExtras();
}

// Adds what special conditions bring to an opening. The set started by the spawnRewards method is
// separate; without the knife, a lucky draw or a special chest, this just clears the flag.
void SpawnRewards::OpeningExtras() {
    if (UpdateGame::KnifeActive) {
        StartSequence(SpawnAllRewards());
        // With the knife, 2 openings in 100 get a further set, two extra in all.
        if (Random::Range(1, 100) <= 2) StartSequence(SpawnAllRewards());
    }
    // Draws 0, 1 and 2 win, so the chance is 3 in 100.
    if (ClickPower::cursor20Equipped == 1 && Random::Range(0, 99) <= 2) StartSequence(SpawnAllRewards());
    if (HealthBar::enchantedGoldenChestOpened) {
        // Not paid here: the next orb to arrive adds the bonus experience and clears the flag.
        enchantedXP = true;
        // Each pass gives a certain gem, while the treasure rounds below are rolls that may all
        // fail.
        for (int i = 0; i < UpdateGame::enchantedGoldenChestTreasureDrops; ++i) DropRareDrops();
        const int rounds = UpdateGame::newChests6Bought == 1 ? 10 : 5;
        for (int i = 0; i < rounds; ++i) TriggerAllSuperRareDrops();
        HealthBar::enchantedGoldenChestOpened = false;
    }
    if (HealthBar::bossChestOpened) {
        bossXP = true;
        for (int i = 0; i < UpdateGame::bossChestGoldCoinsDrops; ++i) {
            // With the upgrade every coin is a 25X one and no number is drawn. Otherwise each coin
            // is decided by itself, half 25X and half 10X on average.
            if (UpdateGame::newChests6Bought == 1 || Random::Range(1, 2) == 2)
                Drop25XGoldCoin();
            else
                Drop10XGoldCoin();
        }
        // These rounds come on top of those in SpawnAllRewards. Every round rolls all 25 treasures
        // once.
        const int rounds = UpdateGame::newChests6Bought == 1 ? 17 : 12;
        for (int i = 0; i < rounds; ++i) TriggerAllSuperRareDrops();
        HealthBar::bossChestOpened = false;
    }
    HealthBar::spawnRewards = false;
}

// [rare]

void SpawnRewards::RareTreasuresChances() {
    // Sets the odds for this device. A treasure wins on draws up to 5 out of its top value less 1:
    // the first has 5 in 17,999 on desktop and 5 in 10,999 on a phone, about 1 in 3,600 and 1 in
    // 2,200.
    for (std::size_t i = 0; i < kRareTreasureOdds.size(); ++i) {
        topChances[i] =
            PlaceMobileButtons::isMobile ? kRareTreasureOdds[i].phoneTop : kRareTreasureOdds[i].desktopTop;
        chances[i] = 5;
    }
}

void SpawnRewards::TriggerAllSuperRareDrops() {
    for (int treasure : kRareTreasureRollOrder) RareTreasureRoll(treasure);
}

// Takes the treasure's number from 1, not its index. A treasure already found, one without an
// object, or one whose find is still running drops nothing, even on a winning draw.
void SpawnRewards::RareTreasureRoll(int treasure) {
    const std::size_t i = static_cast<std::size_t>(treasure - 1);
    const int r = Random::Range(1, topChances[i] - 1);
    if (*kRareTreasureOdds[i].found == 1 || r > chances[i]) return;
    engine::Object* object = rareTreasures[i];
    if (!object) return;
    // A treasure whose find is under way is not thrown again: it would be counted twice.
    const auto* click = object->GetComponent<treasuresClick>();
    if ((click && click->isBeingFound()) || *raretreasures::Kind(treasure).pending) return;
    // Restored before the object is shown, so it does not appear faded or unclickable from an
    // earlier use.
    SetColor(*object);
    object->SetActive(true);
    Throw(*object, {1, treasuresYPos, 0});
}

// Brings back gravity, clicks, full opacity and the collider. Components the treasure does not
// have are skipped.
void SpawnRewards::SetColor(engine::Object& treasure) {
    if (auto* body = treasure.GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(1);
    if (auto* button = treasure.GetComponent<engine::Button>()) button->SetInteractable(true);
    if (auto* image = treasure.GetComponent<engine::Image>()) {
        image->SetAlpha(1);
        image->SetRaycastTarget(true);
    }
    if (auto* collider = treasure.GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

void SpawnRewards::AllItemsDropChance() {
    for (int item = 0; item < 13; ++item) ItemDropRoll(item);
}

// An item can drop only after it has been bought once. The draw has fractions, so unlike the gem
// rolls a chance of 0.5 really means about 1 in 200.
void SpawnRewards::ItemDropRoll(int item) {
    const float r = Random::Range(0.0f, 100.0f);
    if (ItemBoughtFirstTime(item) != 1 || !(r < ItemDropChance(item))) return;
    gemOnScreenCount += 1;
    // The same index serves the bought flag, the chance and the pool, so the three must keep one
    // order.
    engine::Object& o = Pools().Get(kItemKinds[static_cast<std::size_t>(item)].pool);
    o.transform().SetPosition({Random::Range(-0.5f, 0.5f), ySpawnPos, 0});
}

void SpawnRewards::TreasureBagDropChance() {
    if (SpecialUpgradesButtons::treasureBagBoughtFirstTime != 1) return;
    const float r = Random::Range(0.0f, 100.0f);
    if (!(r < SpecialUpgradesButtons::treasureBagDropChance)) return;
    // Tested before the count rises, so a count of 50 still lets one bag through and 51 stops the
    // drops.
    if (maxTreasuresBags > 50) return;
    maxTreasuresBags += 1;
    gemOnScreenCount += 1;
    engine::Object& bag = Pools().GetTreasureBagFromPool();
    Throw(bag, {Random::Range(-0.5f, 0.5f), ySpawnPos, 0});
}

// A bag from a used item: no roll, and no effect on the limit in TreasureBagDropChance. The bags
// spread three times as wide as the rolled ones.
void SpawnRewards::TreasureBagDrop() {
    gemOnScreenCount += 1;
    engine::Object& bag = Pools().GetTreasureBagFromPool();
    Throw(bag, {Random::Range(-1.5f, 1.5f), ySpawnPos, 0});
    // Not awaited, so the next bag follows at once. Each bag starts its own clean-up, and setting
    // the same values again does no harm.
    EndTreasureBagUse();
}

void SpawnRewards::PrestigeKeyDrop() {
    const float r = Random::Range(0.0f, 100.0f);
    if (prestigeKeyFound == 1) return;
    // The chance grows with the chests purchased: none gives 0.017%, and 39 give 40 * 0.017 =
    // 0.68%. After the find the method returns above and the key stays away.
    if ((UnlockChests::timesPurchasedChests + 1) * 0.017 >= r && prestigeKey) {
        prestigeKey->SetActive(true);
        Throw(*prestigeKey, {1, treasuresYPos, 0});
    }
}

// Has its own draw at the same odds as the key, so one opening can throw out both, or either one
// first.
void SpawnRewards::PrestigeChestDrop() {
    const float r = Random::Range(0.0f, 100.0f);
    if (prestigeChestFound == 1) return;
    if ((UnlockChests::timesPurchasedChests + 1) * 0.017 >= r && prestigeChest) {
        prestigeChest->SetActive(true);
        Throw(*prestigeChest, {1, treasuresYPos, 0});
    }
}

// A find: the banner with the large icon for 2.2 s, then the mark on the prestige tab.
engine::Sequence SpawnRewards::PrestigeAnim(bool chest) {
    engine::Object* icon = chest ? prestigeChestIcon : prestigeKeyIcon;
    // The find leaves the screen first, so it cannot be clicked a second time while the banner
    // runs.
    Show(chest ? prestigeChest : prestigeKey, false);
    Show(icon, true);
    Show(treasuresBar, true);
    if (treasureText)
        treasureText->SetText(chest ? Localization::youFoundPrestigeChest
                                    : Localization::youFoundPrestigeKey);
    // Desktop plays one clip for both finds; phones have one for each. Without an icon or an
    // animation the rest still runs.
    if (auto* animation = icon ? icon->GetComponent<engine::Animation>() : nullptr)
        animation->Play(!PlaceMobileButtons::isMobile ? "prestigeKeyAnim"
                        : chest                       ? "PrestigeChestMobile"
                                                      : "PrestigeKeyMobile");
    co_await engine::Wait(2.2f);

    if (SoundOn()) PlaySound("PrestigeAnimSound");
    Show(treasuresBar, false);
    co_await engine::Wait(0.5f);

    // The mark and the found value come 2.7 s after the click. Until then the find is not
    // recorded.
    Show(prestigeExl, true);
    Show(icon, false);
    (chest ? prestigeChestFound : prestigeKeyFound) = 1;
    Show(chest ? prestigeChestFoundd : prestigeKeyFoundd, true);
    Show(chest ? prestigeChestNotFound : prestigeKeyNotFound, false);
    // Whichever find comes second opens the prestige button, so the order of finding does not
    // matter.
    if (prestigeKeyFound == 1 && prestigeChestFound == 1) ShowBothFound();
}

void SpawnRewards::ShowBothFound() {
    Show(prestigeButtonRed, false);
    Show(prestigeButtonGreen, true);
    SetHint(findTheChestAndKeyText, Localization::youFoundThePrestigeKetAndChest, {0, 1, 0, 1});
}

// Rebuilds at start-up what PrestigeAnim shows after a find, from the stored values. With one of
// the two found the hint stays red.
void SpawnRewards::RefreshPrestigeIndicators() {
    if (prestigeKeyFound == 1) {
        Show(prestigeKeyFoundd, true);
        Show(prestigeKeyNotFound, false);
        SetHint(findTheChestAndKeyText, Localization::FindThePrestigeKeyandChest, {1, 0, 0, 1});
    }
    if (prestigeChestFound == 1) {
        Show(prestigeChestFoundd, true);
        Show(prestigeChestNotFound, false);
        SetHint(findTheChestAndKeyText, Localization::FindThePrestigeKeyandChest, {1, 0, 0, 1});
        // Must come after the red hints, because it replaces their text and colour with the green
        // one.
        if (prestigeKeyFound == 1) ShowBothFound();
    }
}

// Does not look at the sound setting itself; callers ask SoundOn() first. Without an audio object
// or manager it does nothing.
void SpawnRewards::PlaySound(const char* clip) {
    engine::Object* audio = scene().Find("Audio");
    if (auto* manager = audio ? audio->GetComponent<AudioManager>() : nullptr) manager->Play(clip);
}

void SpawnRewards::ClickPrestigeKey() {
    if (SoundOn()) PlaySound("PrestigeKeyAndChestSound");
    StartSequence(PrestigeAnim(false));
}

void SpawnRewards::ClickPrestigeChest() {
    if (SoundOn()) PlaySound("PrestigeKeyAndChestSound");
    StartSequence(PrestigeAnim(true));
}

// [xp]

float SpawnRewards::ExperienceFactor() {
    // A sum, like the coin factor: buffs of 0.5 and 0.25 with a debuff of 0.25 give 1.5, and with
    // nothing active the factor is 1.
    return UseConsumable::XPPotionBuff + UseConsumable::elixirXPBuff + SkillTree::skillTreeXP +
           ClickPower::cursorEquippedXPIncrease + RareTreasures::backPackXP + RareTreasures::cookieXP +
           UseConsumable::scrollXPBuff + UseConsumable::relicPermaXPBuff + UpdateGame::XPBuffAmount -
           UpdateGame::XPDebuffAmount + 1.0f;
}

void SpawnRewards::XPSpawn() {
    engine::Object& orb = Pools().GetXPFromPool();
    // Orbs start at the world's origin, unless a treasure bag was just clicked and a camera can
    // turn the pointer into a world position.
    engine::Vector3 at{0, 0, 0};
    if (treasureXPMouse) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector2 pointer = engine::Input::mousePosition();
            at = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
            // The conversion may return the camera's depth; the orb belongs on the plane of the
            // other loot.
            at.z = 0;
        }
    }
    orb.transform().SetPosition(at);
    // The flight runs on this component and not on the orb, so the experience is still credited
    // when ReturnXPToPool hands the orb back on touching the bar.
    StartSequence(MoveXPTowardsTarger(&orb, xpBar));
}

engine::Sequence SpawnRewards::MoveXPTowardsTarger(engine::Object* orb, engine::Object* target) {
    const float totalTime = 0.26f;
    float elapsedTime = 0;
    const engine::Vector3 initialPosition = orb->transform().position();
    while (elapsedTime < totalTime) {
        elapsedTime += engine::Time::deltaTime;
        const float t = std::clamp(elapsedTime / totalTime, 0.0f, 1.0f);
        // Read every frame, so the orb follows a bar that moves. Without a bar it stays at its
        // start for 0.26 s and still pays.
        const engine::Vector3 end = target ? target->transform().position() : initialPosition;
        orb->transform().SetPosition(initialPosition + (end - initialPosition) * t);
        co_await engine::NextFrame();
    }
    // Arrival: skill-point rolls, then the experience.
    auto skillPoint = [] {
        PlayerLevel::skillPoints += 1;
        Stats::Add(Stats::totalSkillPoints);
    };
    // Up to four separate rolls, each won by one value in 100, so a single orb can give more than
    // one skill point. The winning value differs in the last roll, but the odds are the same.
    if (UseConsumable::XPPotionActive && Random::Range(0, 99) <= 0) skillPoint();
    if (SkillTree::xp6Bought == 1 && Random::Range(0, 99) <= 0) skillPoint();
    if (SkillTree::xp7Bought == 1 && Random::Range(0, 99) == 0) skillPoint();
    if (SkillTree::xp8Bought == 1 && Random::Range(0, 99) == 3) skillPoint();
    // Safe for the other orbs of the same bag, because all five took their start position when
    // they were made.
    treasureXPMouse = false;
    // Taken on arrival, so a buff that starts or ends during the flight counts as it stands now.
    const float f = ExperienceFactor();
    // With an xpChestDrop of 10 and a factor of 1.5 an orb pays 15. An enchanted chest whose XP
    // drop is 4 adds 60, making 75; a boss bonus would be added to that, not multiplied.
    PlayerLevel::experienceGained += PlayerLevel::xpChestDrop * f;
    if (enchantedXP)
        PlayerLevel::experienceGained +=
            PlayerLevel::xpChestDrop * f * static_cast<float>(UpdateGame::enchantedGoldenChestXPDrops);
    if (bossXP)
        PlayerLevel::experienceGained +=
            PlayerLevel::xpChestDrop * f * static_cast<float>(UpdateGame::bossChestXPDrops);
    // Cleared by the first orb to arrive, so one orb carries the chest's bonus and those behind it
    // pay the plain amount.
    enchantedXP = false;
    bossXP = false;
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{"SpawnRewards",
                                                 {BRINDLE_FIELD(SpawnRewards, amethystDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, yellowTopacChance),
                                                  BRINDLE_FIELD(SpawnRewards, albiteChance),
                                                  BRINDLE_FIELD(SpawnRewards, redGarnetDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, aquamarineChance),
                                                  BRINDLE_FIELD(SpawnRewards, yellowSapphireChance),
                                                  BRINDLE_FIELD(SpawnRewards, pinkTourmalineChance),
                                                  BRINDLE_FIELD(SpawnRewards, adventurineChance),
                                                  BRINDLE_FIELD(SpawnRewards, redGemChance),
                                                  BRINDLE_FIELD(SpawnRewards, diamondDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, grandidieriteChance),
                                                  BRINDLE_FIELD(SpawnRewards, violetDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, akoyaPearlChance),
                                                  BRINDLE_FIELD(SpawnRewards, purpleRupeeDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, emeraldDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, greenDiamondChance),
                                                  BRINDLE_FIELD(SpawnRewards, fireOpalChance),
                                                  BRINDLE_FIELD(SpawnRewards, gemSilicaChance),
                                                  BRINDLE_FIELD(SpawnRewards, pinkPlortDropChance),
                                                  BRINDLE_FIELD(SpawnRewards, goldenSeaPearlChance),
                                                  BRINDLE_FIELD(SpawnRewards, kyaniteChance),
                                                  BRINDLE_FIELD(SpawnRewards, blackOpalChance),
                                                  BRINDLE_FIELD(SpawnRewards, painiteChance),
                                                  BRINDLE_FIELD(SpawnRewards, tanzaniteChance),
                                                  BRINDLE_FIELD(SpawnRewards, astraliumChance),
                                                  BRINDLE_FIELD(SpawnRewards, elysiumPrismChance),
                                                  BRINDLE_FIELD(SpawnRewards, aetherfireOpalChance),
                                                  BRINDLE_FIELD(SpawnRewards, eldritchStarstoneChance),
                                                  BRINDLE_FIELD(SpawnRewards, chronolithShardChance),
                                                  BRINDLE_FIELD(SpawnRewards, sideriumEssenceChance),
                                                  BRINDLE_FIELD(SpawnRewards, quasariteChance),
                                                  BRINDLE_FIELD(SpawnRewards, radiantNovaStoneChance),
                                                  BRINDLE_FIELD(SpawnRewards, soluniumShardChance),
                                                  BRINDLE_FIELD(SpawnRewards, minXSpeed),
                                                  BRINDLE_FIELD(SpawnRewards, maxXSpeed),
                                                  BRINDLE_FIELD(SpawnRewards, minYSpeed),
                                                  BRINDLE_FIELD(SpawnRewards, maxYSpeed)}};
