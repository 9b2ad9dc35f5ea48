// items/SpecialUpgradesButtons.h — the item shop: prices, levels and first purchases.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class SpecialUpgradesButtons : public engine::Component, public IDataPersistence {
public:
    // Saved: shop.
    static inline int lockPickLevel = 1;
    static inline int hammerLevel = 1;
    static inline int keyLevel = 1;
    static inline int goldenTouchLevel = 1;
    static inline int treasureBagLevel = 1;
    static inline int XPPotionLevel = 1;
    static inline int damagePotionLevel = 1;
    static inline int lootPotionLevel = 1;
    static inline int elixirLevel = 1;
    static inline int scrollLevel = 1;
    static inline int gauntletLevel = 1;
    static inline int relicLevel = 1;
    static inline int keyBoughtFirstTime = 0;
    static inline int hammerBoughtFirstTime = 0;
    static inline int goldenTouchBoughtFirstTime = 0;
    static inline int lockPickBoughtFirstTime = 0;
    static inline int treasureBagBoughtFirstTime = 0;
    static inline int XPPotionBoughtFirstTime = 0;
    static inline int damagePotionBoughtFirstTime = 0;
    static inline int lootPotionBoughtFirstTime = 0;
    static inline int miniChestBoughtFirstTime = 0;
    static inline int elixirBoughtFirstTime = 0;
    static inline int scrollBoughtFirstTime = 0;
    static inline int gauntletBoughtFirstTime = 0;
    static inline int relicBoughtFirstTime = 0;
    static inline int keyGemUpgradePrice = 1;
    static inline int hammerGemUpgradePrice = 2;
    static inline int goldenTouchGemPrice = 2;
    static inline int lockPickGemPrice = 1;
    static inline int treasureBagGemPrice = 1;
    static inline int XPPotionGemPrice = 2;
    static inline int damagePotionGemPrice = 2;
    static inline int lootPotionGemPrice = 2;
    static inline int elixirGemPrice = 2;
    static inline int scrollGemPrice = 2;
    static inline int gauntletGemPrice = 3;
    static inline int relicGemPrice = 3;
    static inline int relicGemPrice2 = 3;
    static inline float keyPurchasePrice = 15000000.0f;
    static inline float hammerPurchasePrice = 500.0f;
    static inline float goldenTouchPurchasePrice = 140000.0f;
    static inline float lockPickPurchasePrice = 20.0f;
    static inline float treasureBagBuyPrice = 1.15e8f;
    static inline float XPPotionBuyPrice = 11000.0f;
    static inline float damagePotionBuyPrice = 2500.0f;
    static inline float lootPotionBuyPrice = 1200.0f;
    static inline float elixirBuyPrice = 7.5e26f;
    static inline float scrollBuyPrice = 1.5e12f;
    static inline float gauntletBuyPrice = 5e20f;
    static inline float relicBuyPrice = 5e29f;
    static inline float lockPickDropChance = 0.1f;
    static inline float hammerDropChance = 0.06f;
    static inline float keyDropChance = 0.05f;
    static inline float goldenTouchDropChance = 0.04f;
    static inline float treasureBagDropChance = 0.05f;
    static inline float XPPotionDropChance = 0.07f;
    static inline float damagePotionDropChance = 0.07f;
    static inline float lootPotionDropChance = 0.07f;
    static inline float elixirDropChance = 0.03f;
    static inline float scrollDropChance = 0.02f;
    static inline float gauntletDropChance = 0.015f;
    static inline float relicDropChance = 0.01f;
    static inline float lockPickDropChanceIncrement = 0.008f;
    static inline float hammerDropChanceIncrement = 0.006f;
    static inline float keyDropChanceIncrement = 0.006f;
    static inline float goldenTouchDropChanceIncrement = 0.005f;
    static inline float treasureBagDropChanceIncrement = 0.02f;
    static inline float XPPotionDropChanceIncrement = 0.006f;
    static inline float damagePotionDropChanceIncrement = 0.006f;
    static inline float lootPotionDropChanceIncrement = 0.006f;
    static inline float elixirDropChanceIncrement = 0.003f;
    static inline float scrollDropChanceIncrement = 0.001f;
    static inline float gauntletDropChanceIncrement = 0.001f;
    static inline float relicDropChanceIncrement = 0.001f;
    static inline float lockPickOpenChanceIncrement = 1.0f;
    static inline float keyRareDropChance = 8.0f;
    static inline float keyRareDropChanceIncrement = 0.8f;
    static inline float hammerDamageAmountIncrement = 0.35f;
    static inline float hammerTimer = 8.0f;
    static inline float hammerTimerIncrement = 1.0f;
    static inline float goldenTouchTimer = 15.0f;
    static inline float goldenTouchTimerIncrement = 1.0f;
    static inline float XPPotionXPBuff = 0.6f;
    static inline float XPPotionBufFIncrement = 0.1f;
    static inline float XPPotionTimer = 30.0f;
    static inline float XPPotionTimerMinus = 2.0f;
    static inline float damagePotionBuff = 0.7f;
    static inline float damagePotionBuffIncrement = 0.1f;
    static inline float damagePotionTimer = 30.0f;
    static inline float damagePotionTimerMinus = 2.0f;
    static inline float lootPotionBuff = 0.75f;
    static inline float lootPotionBuffIncrement = 0.1f;
    static inline float lootPotionTimer = 30.0f;
    static inline float lootPotionTimerMinus = 2.0f;
    static inline float elixirBuff = 0.7f;
    static inline float elixirBuffIncrement = 0.1f;
    static inline float elixirTimer = 25.0f;
    static inline float elixirTimerIncrement = 1.0f;
    static inline float scrollTimer = 10.0f;
    static inline float scrollTimerIncrement = 1.0f;
    static inline float gauntletTimer = 10.0f;
    static inline float gauntletTimerIncrement = 1.0f;
    static inline float gauntletGoldDropChance = 35.0f;
    static inline float gauntletGoldDropChanceIncrement = 2.0f;
    static inline float miniChestBuyPrice = 1000000.0f;
    static inline int miniChestGemPrice = 2;
    static inline int miniChestLevel = 1;
    static inline int miniChestSpawnTimer = 300;
    static inline int miniChestSpawnTimerMinus = 4;

    // Saved: values held as doubles.
    static inline double newLockPickPrice = 20.0;
    static inline double newHammerPrice = 500.0;
    static inline double newLootPotionPrice = 1200.0;
    static inline double newDamagePotionPrice = 2500.0;
    static inline double newXPPotionPrice = 11000.0;
    static inline double newGoldenTouchPrice = 140000.0;
    static inline double newMiniChestPrice = 1000000.0;
    static inline double newkeyPrice = 15000000.0;
    static inline double newTreasureBagPrice = 1.15e8;
    static inline double newScrollPrice = 1.5e12;
    static inline double newGauntletPrice = double(5e20f);
    static inline double newElixirPRice = double(7.5e26f);
    static inline double newRelicPrice = double(5e29f);

    // Not saved: a mini chest's gems fly to their bar on their own while this stands, and
    // the request to redraw the shop items' counts.
    static inline bool clickedMiniChest = false;
    // Not saved: no mini-chest spawn countdown is running; a clicked mini chest's request for
    // the next countdown; a clicked mini chest's request to show its reward pop-up.
    static inline bool isCountdown = false;
    static inline bool spawnMiniChest = false;
    static inline bool miniChestText = false;
    static inline bool specialTextChange = false;

    // Not saved: the request to rebuild the shop texts, and the guards of the shop's "!" marker
    // (true once it was shown for that item).
    static inline bool changeText = false;
    static inline bool scrollOff = false;
    static inline bool gauntletOff = false;
    static inline bool elixirOFf = false;
    static inline bool relicOff = false;
    static inline bool hammerOff = false;
    static inline bool lootOff = false;
    static inline bool damageOff = false;
    static inline bool XPOff = false;
    static inline bool goldenTouchOff = false;
    static inline bool miniChestOff = false;
    static inline bool keyOff = false;
    static inline bool treasureBagOff = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
