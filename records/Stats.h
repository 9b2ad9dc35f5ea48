// records/Stats.h — the player's lifetime record: the counters the game raises as it is played,
// their save and older-file import, and the statistics screen that shows them.
#pragma once
#include <array>

#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class Stats : public engine::Component, public IDataPersistence {
public:
    // True while the statistics are on screen: only then are the 46 lines rewritten.
    static inline bool statsScreenOpen = false;

    // Saved: statistics.
    static inline int goldCoinsDropped = 0;
    static inline int treasuresDropped = 0;
    static inline int treasuresDoubled = 0;
    static inline float totalGoldRecieved = 0.0f;
    static inline int chestOpened = 0;
    static inline int reinforedChestsOpened = 0;
    static inline int chestClicks = 0;
    static inline int autoClicks = 0;
    static inline int criticalHits = 0;
    static inline int cursorUpgraded = 0;
    static inline int coinsSpawnedFromClicks = 0;
    static inline int treasuredSpawnedFromClicks = 0;
    static inline int itemsUsed = 0;
    static inline int itemsDropped = 0;
    static inline int itemsPurchased = 0;
    static inline int itemsUpgraded = 0;
    static inline float treasureDropChanceIncrease = 0.0f;
    static inline int goldCoin5XDropped = 0;
    static inline int goldCoins10XDropped = 0;
    static inline int rareTreasuresFound = 0;
    static inline int totalSkillPoints = 0;
    static inline int commonTreasureDrops = 0;
    static inline int uncommonTreasureDrops = 0;
    static inline int rareTreasureDrops = 0;
    static inline int veryRareTreasureDrops = 0;
    static inline int extremelyRareTreasureDrops = 0;
    static inline int legendaryTreasureDrops = 0;
    static inline int prestigedTimesCount = 0;
    static inline int prestigeUpgradesPurchased = 0;
    static inline int clickerUpgradePurchased = 0;
    static inline int loungerUpgradesPurchased = 0;
    static inline int pirateUpgradesPurchased = 0;
    static inline int hoarderUpgradeesPurchased = 0;
    static inline int enchantedGoldenChestsOpened = 0;
    static inline int bossChestOpened = 0;
    static inline int goldCoin25XDropped = 0;
    static inline int goldCoin100XDropped = 0;
    static inline int ultraTreasures = 0;
    static inline int mythicTreasures = 0;
    static inline int eternalTreasures = 0;
    static inline int adventurereUpgradesPurchased = 0;
    static inline double barrelOfGoldTotal = 0.0;

    // Saved: values held as doubles.
    static inline double totalGoldStatsDouble = 0.0;

    // What the statistics screen shows of the lasting bonuses; written only by SetStats.
    static inline double activeDamage = 0.0;
    static inline double passiveDamage = 0.0;
    static inline double critChance = 0.0;
    static inline double critDamage = 0.0;
    static inline float goldIncrease = 0.0f;
    static inline float XPIncrease = 0.0f;
    static inline float activeDamageIncrease = 0.0f;
    static inline float passiveDamageIncrease = 0.0f;
    static inline float critChanceIncrease = 0.0f;
    static inline float critDamageIncrease = 0.0f;

    // Raises a lifetime counter by `amount`. A counter that would pass the largest 32-bit value
    // stays at it (and one that would fall below the smallest stays there), so a very long game
    // never wraps a counter round to a negative number.
    static void Add(int& counter, int amount = 1);

    // Rewrites the 46 lines from the counters and the lasting bonuses.
    void SetStats();
    // The control that opens and closes the statistics and achievements panel.
    void OpenStatsAndAch();

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // Scene references, set when the scene is built.
    engine::Object* statsAndAchBar = nullptr;
    engine::Object* settingBar = nullptr;
    // The 46 lines, in screen order (goldCoinsDroppedText … amount100XCoinsText).
    std::array<engine::Label*, 46> lines{};

protected:
    void Start() override;
    void Update() override;

private:
    // The one-time import of the older statistics file, 0.4 s after the start.
    void wait();
};
