// core/UpdateGame.h — the game-wide state: gold balance, late items, chest kinds and adventurer upgrades.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class UpdateGame : public engine::Component, public IDataPersistence {
public:
    // Saved: values held as doubles.
    static inline double totalGoldHigher = 0.0;

    // Saved: late items, chest kinds and adventurer upgrades.
    static inline float reinforcedPrestigeChanceIncrease = 0.0f;
    static inline int reinforcedChestHealth = 10;
    static inline int reinforcedChestGoldIncrease = 12;
    static inline int reinforcedXPIncrease = 3;
    static inline float enchantedGoldenChestChance = 0.0f;
    static inline float bossChestChance = 0.0f;
    static inline int enchantedGoldenChestHealth = 0;
    static inline int bossChestHealth = 0;
    static inline int bossChestGoldAmount = 0;
    static inline int enchantedGoldenChestTreasureDrops = 0;
    static inline int bossChestGoldCoinsDrops = 0;
    static inline int bossChestGoldValue = 0;
    static inline int enchantedGoldenChestXPDrops = 0;
    static inline int bossChestXPDrops = 0;
    static inline int knifeBoughtFirstTime = 0;
    static inline int barrelBoughtFirstTime = 0;
    static inline int treasurePotionBoughtFirstTime = 0;
    static inline int mimicChestBoughtFirstTime = 0;
    static inline float knifeDropChance = 0.01f;
    static inline float knifeDropChanceIncrement = 0.001f;
    static inline float treasurePotionDropChance = 0.03f;
    static inline float treasurePotionDropChanceIncrement = 0.003f;
    static inline double knifeBuyPriceDouble = 2.5e46;
    static inline double barrelBuyPriceDouble = 6.5e10;
    static inline double treasurePotionBuyPriceDouble = double(6.9e37f);
    static inline double mimicChestBuyPriceDouble = 4.8e16;
    static inline int knifeLevel = 1;
    static inline int barrelLevel = 1;
    static inline int treasurePotionLevel = 1;
    static inline int mimicChestLevel = 1;
    static inline int knifeGemPrice = 3;
    static inline int knifeGemPrice2 = 3;
    static inline int barrelGemPrice = 1;
    static inline int treasurePotionGemPrice = 3;
    static inline int treasurePotionGemPrice2 = 3;
    static inline int mimicChestGemPrice = 1;
    static inline int mimicPositiveBuffChance = 25;
    static inline int mimicPositiveBiffChanceIncrement = 1;
    static inline int mimicNegativeBuffChance = 75;
    static inline int mimicNegativeBuffChanceIncrement = 1;
    static inline int mimicChestTimer = 300;
    static inline int mimicChestTimerIncrement = 3;
    static inline int reinforced1Bought = 0;
    static inline int reinforced2Bought = 0;
    static inline int reinforced3Bought = 0;
    static inline int reinforced4Bought = 0;
    static inline int reinforced5Bought = 0;
    static inline int greaterLoot1Bought = 0;
    static inline int greaterLoot2Bought = 0;
    static inline int greaterLoot3Bought = 0;
    static inline int greaterLoot4Bought = 0;
    static inline int greaterLoot5Bought = 0;
    static inline int newChests1Bought = 0;
    static inline int newChests2Bought = 0;
    static inline int newChests3Bought = 0;
    static inline int newChests4Bought = 0;
    static inline int newChests5Bought = 0;
    static inline int newChests6Bought = 0;
    static inline double barrelOfGoldAmountDouble = 0.0;
    static inline int knifeTimer = 8;
    static inline int knifeTimerIncrement = 1;
    static inline int knifeCount = 0;
    static inline int treasurePotionTimer = 13;
    static inline int treasurePotionTimerIncrement = 1;
    static inline int treasurePotionCount = 0;
    static inline float barrelGoldValue = 1.0f;
    static inline float barrelGoldValueIncrement = 0.05f;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
