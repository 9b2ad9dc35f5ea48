// items/UseConsumable.h — the item inventory and the timed effect of each item.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class UseConsumable : public engine::Component, public IDataPersistence {
public:
    // Saved: items.
    static inline int KeysCount = 0;
    static inline int hammerCount = 0;
    static inline int goldenTouchCount = 0;
    static inline int lockPickCount = 0;
    static inline int treasureBagCount = 0;
    static inline int XPPotionCount = 0;
    static inline int damagePotioncount = 0;
    static inline int lootPotionCount = 0;
    static inline int elixirCount = 0;
    static inline int scrollCount = 0;
    static inline int gauntletCount = 0;
    static inline int relicCount = 0;
    static inline float lockPickSuccessChance = 30.0f;
    static inline float hammerDamageMultiplier = 3.5f;
    static inline float scrollActiveDamageBuff = 0.0f;
    static inline float scrollPassiveDamageBuff = 0.0f;
    static inline float scrollCritChanceBuff = 0.0f;
    static inline float scrollCritDamageBuff = 0.0f;
    static inline float scrollGoldBuff = 0.0f;
    static inline float scrollXPBuff = 0.0f;
    static inline float scrollTreasureBuff = 0.0f;
    static inline float relicPermaActiveDamage = 0.0f;
    static inline float relicPermaPassiveDamage = 0.0f;
    static inline float relicPermaCritDamage = 0.0f;
    static inline float relicPermaCritChance = 0.0f;
    static inline float relicPermaGoldBuff = 0.0f;
    static inline float relicPermaTreasureBuff = 0.0f;
    static inline float relicPermaXPBuff = 0.0f;

    // Not saved: the terms of running items (fractions unless said) ...
    static inline float hammerDamage = 0.0f;
    static inline float damagePotionBuff = 0.0f;
    static inline float elixirDamageBuff = 0.0f;
    static inline float XPPotionCritChance = 0.0f;  // percent points
    static inline float XPPotionCritDamage = 0.0f;
    static inline float elixirTreasureDropChance = 0.0f;
    static inline float XPPotionBuff = 0.0f;
    static inline float elixirXPBuff = 0.0f;
    static inline float lootPotionGoldBuff = 0.0f;
    static inline float elixirGoldBuff = 0.0f;
    static inline int lootPotionDoubleValue = 0;
    // ... and their state: which run, how often stacked, and the lock pick and key uses that
    // the chest applies in its next frame.
    static inline bool isGauntletActive = false;
    static inline bool bigHammerActive = false;
    static inline bool isScrollActive = false;
    static inline bool goldenTouchActive = false;
    static inline bool XPPotionActive = false;
    static inline int scrollStackCount = 0;
    static inline int goldenTouchStackCount = 0;
    static inline int gauntletStackCount = 0;
    static inline bool lockPickOpen = false;
    static inline bool usedKey = false;
    static inline bool spawnTreasureBag = false;
    static inline int treasureSpawnCount = 0;
    // Not saved: the request to rewrite the item count texts, and the request to recompute how
    // many uses of each timed item may run at once.
    static inline bool changeCountText = false;
    static inline bool potionStack = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
