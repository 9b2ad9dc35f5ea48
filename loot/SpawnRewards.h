// loot/SpawnRewards.h — what an opened chest drops, and with which chances: the gem chances and
// their saved state, the opening's reward burst, the loot of lucky hits, the rare treasure, item,
// bag and prestige drops, and the experience orbs.
#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class SpawnRewards : public engine::Component, public IDataPersistence {
public:
    // Saved: drop chances and prestige finds.
    static inline float quartzBaseChance = 1.6f;
    static inline float amethystBaseChance = 1.6f;
    static inline float yellowTopacBaseChance = 1.6f;
    static inline float albiteBaseChance = 1.5f;
    static inline float redGarnetBaseChance = 1.5f;
    static inline float aquamarineBaseChance = 1.2f;
    static inline float yellowSapphireBaseChance = 1.2f;
    static inline float pinkTourmalineBaseChance = 1.15f;
    static inline float adventurineBaseChance = 1.15f;
    static inline float redGemCBaseChance = 1.0f;
    static inline float diamondBaseChance = 1.0f;
    static inline float grandidieriteBaseChance = 1.0f;
    static inline float violetBaseChance = 0.85f;
    static inline float akoyaPearlBaseChance = 0.85f;
    static inline float purpleRupeeBaseChance = 0.72f;
    static inline float emeraldDropBaseChance = 0.72f;
    static inline float greenDiamondBaseChance = 0.69f;
    static inline float fireOpalBaseChance = 0.69f;
    static inline float gemSilicaBaseChance = 0.65f;
    static inline float pinkPlortBaseChance = 0.59f;
    static inline float goldenSeaPearlBaseChance = 0.54f;
    static inline float kyaniteBaseChance = 0.5f;
    static inline float blackOpalBaseChance = 0.15f;
    static inline float painiteBaseChance = 0.15f;
    static inline float tanzaniteBaseChance = 0.15f;
    static inline float astraliumBaseChance = 0.11f;
    static inline float elysiumPrismBaseChance = 0.11f;
    static inline float aerthfireOpalBaseChance = 0.1f;
    static inline float eldrichStarStoneBaseChance = 0.07f;
    static inline float chronolithChardBaseChance = 0.07f;
    static inline float sideriumEssenceBaseChance = 0.06f;
    static inline float quasariteBaseChance = 0.03f;
    static inline float radiantNovaStoneBaseChance = 0.03f;
    static inline float soluniumShardBaseChance = 0.03f;
    static inline float doubleRareDropChance = 0.0f;
    static inline int prestigeKeyFound = 0;
    static inline int prestigeChestFound = 0;

    // Not saved: the chances the rolls test, rebuilt from the base chances and the bonuses.
    static inline float quartzDropChance = 0;
    static inline float amethystDropChance = 0;
    static inline float yellowTopacChance = 0;
    static inline float albiteChance = 0;
    static inline float redGarnetDropChance = 0;
    static inline float aquamarineChance = 0;
    static inline float yellowSapphireChance = 0;
    static inline float pinkTourmalineChance = 0;
    static inline float adventurineChance = 0;
    static inline float redGemChance = 0;
    static inline float diamondDropChance = 0;
    static inline float grandidieriteChance = 0;
    static inline float violetDropChance = 0;
    static inline float akoyaPearlChance = 0;
    static inline float purpleRupeeDropChance = 0;
    static inline float emeraldDropChance = 0;
    static inline float greenDiamondChance = 0;
    static inline float fireOpalChance = 0;
    static inline float gemSilicaChance = 0;
    static inline float pinkPlortDropChance = 0;
    static inline float goldenSeaPearlChance = 0;
    static inline float kyaniteChance = 0;
    static inline float blackOpalChance = 0;
    static inline float painiteChance = 0;
    static inline float tanzaniteChance = 0;
    static inline float astraliumChance = 0;
    static inline float elysiumPrismChance = 0;
    static inline float aetherfireOpalChance = 0;
    static inline float eldritchStarstoneChance = 0;
    static inline float chronolithShardChance = 0;
    static inline float sideriumEssenceChance = 0;
    static inline float quasariteChance = 0;
    static inline float radiantNovaStoneChance = 0;
    static inline float soluniumShardChance = 0;

    // Not saved: the request to recompute the gem chances, the loot lying on the screen, the
    // chance bags out and unopened, the launch ranges of thrown loot, and orbs at the pointer.
    static inline bool changeDropChanceValues = false;
    static inline int gemOnScreenCount = 0;
    static inline int maxTreasuresBags = 0;
    static inline float minXSpeed = 0;
    static inline float maxXSpeed = 0;
    static inline float minYSpeed = 0;
    static inline float maxYSpeed = 0;
    static inline bool treasureXPMouse = false;

    // Bound to the chest's hidden reward button: one reward burst.
    void spawnRewards();
    engine::Sequence SpawnAllRewards();
    engine::Sequence SpawnAllGoldCoins();

    // Coins.
    void GoldSpawn();
    void Drop5XGoldCoin();
    void Drop10XGoldCoin();
    void Drop25XGoldCoin();
    void Drop100XGoldCoin();
    void DropSoulGem();
    // One gem of the shown chest's guaranteed range.
    void DropRareDrops();

    // The chance roll and the direct drop of gem kind 1 to 34.
    void GemChanceRoll(int gemKind);
    void DropGem(int gemKind);
    // The chance rolls of kinds 1 to 25.
    void AllRareDropsTesting();

    // Rare treasures, items, bags and the prestige pair.
    void RareTreasuresChances();
    void TriggerAllSuperRareDrops();
    void RareTreasureRoll(int treasure);  // 1 to 25, the treasure's own number
    void SetColor(engine::Object& treasure);
    void AllItemsDropChance();
    void ItemDropRoll(int item);  // 0 to 12, in roll order
    void TreasureBagDropChance();
    void TreasureBagDrop();
    void PrestigeKeyDrop();
    void PrestigeChestDrop();
    void ClickPrestigeKey();
    void ClickPrestigeChest();

    // Experience.
    void XPSpawn();
    engine::Sequence MoveXPTowardsTarger(engine::Object* orb, engine::Object* target);
    // The sum of every experience bonus, 1 without any.
    static float ExperienceFactor();

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // Settings: where thrown loot appears.
    float ySpawnPos = 0;
    float treasuresYPos = 0;
    bool enchantedXP = false;
    bool bossXP = false;
    // The rare treasures' odds for this platform (index 0 is the Skull).
    std::array<int, 25> topChances{};
    std::array<int, 25> chances{};

    // Scene references.
    engine::Object* xpBar = nullptr;
    std::array<engine::Object*, 25> rareTreasures{};  // skull … chicken; absent ones are skipped
    engine::Object* prestigeKey = nullptr;
    engine::Object* prestigeChest = nullptr;
    // A find's banner: the large icon, the bar and its text.
    engine::Object* prestigeKeyIcon = nullptr;
    engine::Object* prestigeChestIcon = nullptr;
    engine::Object* treasuresBar = nullptr;
    engine::Label* treasureText = nullptr;
    // The prestige tab's marks of the two finds, its red and green button, its hint and the
    // tab's attention mark.
    engine::Object* prestigeKeyFoundd = nullptr;
    engine::Object* prestigeKeyNotFound = nullptr;
    engine::Object* prestigeChestFoundd = nullptr;
    engine::Object* prestigeChestNotFound = nullptr;
    engine::Object* prestigeButtonRed = nullptr;
    engine::Object* prestigeButtonGreen = nullptr;
    engine::Label* findTheChestAndKeyText = nullptr;
    engine::Object* prestigeExl = nullptr;
    // The treasure panel's labels (kind 1 first); absent ones are skipped.
    // The treasure panel's labels of gem kind k are stem + "ChanceText" and stem + "DoubleValue".
    static constexpr std::array<const char*, 34> kPanelLabelStems{
        "quartz",          "amethyst",        "yellowTopaz",      "albite",           "redGarnet",
        "aquamarine",      "yellowShapphire", "pinkTourmaline",   "adventurine",      "redRuby",
        "diamond",         "grandidierite",   "violetCrystal",    "akoyaPearl",       "purpleRupee",
        "emerald",         "greenDiamond",    "fireOpal",         "gemSilica",        "pinkPlort",
        "goldenSeaPearl",  "kyanite",         "blackOpal",        "painite",          "tanzanite",
        "astralium",       "elysiumPrism",    "aerthfireOpal",    "eldrichStarStone", "chronolithChard",
        "sideriumEssence", "quasarite",       "radiantNovaStone", "soluniumShard"};
    std::array<engine::Label*, 34> chanceTexts{};
    std::array<engine::Label*, 34> doubleValueTexts{};

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence wait();
    engine::Sequence deleteOldSaveFile();
    engine::Sequence PrestigeAnim(bool chest);
    // The prestige tab's marks as the two found flags stand; the green state once both are 1.
    void RefreshPrestigeIndicators();
    void ShowBothFound();
    void PlaySound(const char* clip);
    void RecomputeDropChances();
    void ServeHitFlags();
    void OpeningExtras();
    void PlainCoin(float x);
    engine::Object* TakeCoin(int kind, float xMin, float xMax);
    void Throw(engine::Object& o, engine::Vector3 at);
};
