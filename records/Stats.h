// records/Stats.h — the lifetime counters of the statistics screen.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class Stats : public engine::Component, public IDataPersistence {
public:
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

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
