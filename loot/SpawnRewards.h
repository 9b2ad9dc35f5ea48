// loot/SpawnRewards.h — what an opened chest drops, and with which chances.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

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

    // Not saved: the request to recompute the gem drop chances, and the loot lying on screen.
    static inline bool changeDropChanceValues = false;
    static inline int gemOnScreenCount = 0;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
