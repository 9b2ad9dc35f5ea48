// treasures/RareTreasures.h — the rare treasures found and the bonuses they grant.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class RareTreasures : public engine::Component, public IDataPersistence {
public:
    // Saved: rare treasures.
    static inline int skullFound = 0;
    static inline int trophyFound = 0;
    static inline int swordFound = 0;
    static inline int ringFound = 0;
    static inline int starFound = 0;
    static inline int cloverFound = 0;
    static inline int crownFound = 0;
    static inline int bookFound = 0;
    static inline int guitarFOund = 0;
    static inline int talarianFound = 0;
    static inline int runeFound = 0;
    static inline int backPackFound = 0;
    static inline int shieldFound = 0;
    static inline int pillBottleFound = 0;
    static inline int medalFound = 0;
    static inline int cookieFound = 0;
    static inline int presentFound = 0;
    static inline int axeFound = 0;
    static inline int coin100XFound = 0;
    static inline int envelopeFound = 0;
    static inline int potionFound = 0;
    static inline int soulGemFound = 0;
    static inline int scrollFound = 0;
    static inline int brickFound = 0;
    static inline int chickenFound = 0;
    static inline bool choseChickenReward = false;
    static inline int choseActive = 0;
    static inline int chosePassive = 0;
    static inline int choseCritChance = 0;
    static inline int choseCritDamage = 0;
    static inline int choseXP = 0;
    static inline int choseGold = 0;
    static inline int choseTreasureChance = 0;

    // Not saved: the bonuses of the treasures found, 0 until granted. Damage terms are
    // fractions, crit-chance terms percent points.
    static inline float swordActive = 0.0f;
    static inline float swordCrit = 0.0f;
    static inline float guitarActiveAndPassive = 0.0f;
    static inline float cookieActive = 0.0f;
    static inline float cookiePassive = 0.0f;
    static inline float cookieCritChance = 0.0f;
    static inline float cookieCritDamage = 0.0f;
    static inline float skullPassiveDamage = 0.0f;
    static inline float talariaPassive = 0.0f;
    // Added to every scroll bonus of their kind once the Scroll is found.
    static inline float scrollRareTreasureTreasure = 0.0f;
    static inline float scrollRareTreasureCritChance = 0.0f;
    static inline float scrollRareTreasureCritDamage = 0.0f;
    static inline float scrollRareTreasureActiveDamage = 0.0f;
    static inline float scrollRareTreasurePassiveDamage = 0.0f;
    static inline float scrollRareTreasureXP = 0.0f;
    static inline float scrollRareTreasureGold = 0.0f;
    static inline float runeGold = 0.0f;
    static inline float cookieGold = 0.0f;
    static inline float backPackGold = 0.0f;
    static inline int clover5XChance = 0;
    static inline int clover10XChance = 0;
    static inline float backPackXP = 0.0f;
    static inline float cookieXP = 0.0f;
    static inline float envelopeReinforcedChance = 0.0f;
    // The pill bottle lets one more potion of each kind run at once.
    static inline int lootPotionPillStack = 0;
    static inline int damagePotionPillStack = 0;
    static inline int XPPotionPillStack = 0;
    static inline int elixirPillStack = 0;
    // The present's additions to the relic's random permanent buffs.
    static inline float presentTreasurBuff = 0.0f;
    static inline float presentCritChanceBuff = 0.0f;
    static inline float presentCriDamageBuff = 0.0f;
    static inline float presentPassiveDamageBuff = 0.0f;
    static inline float presentActiveDamageBuff = 0.0f;
    static inline float presentXPBuff = 0.0f;
    static inline float presentGoldBuff = 0.0f;
    static inline bool chanceChange = false;
    // Not saved: the cookie's extra 5X and 10X coin chances, the medal's bonus and whether every
    // treasure has been found.
    static inline int cookie5X = 0;
    static inline int cookie10X = 0;
    static inline bool gotMedal = false;
    static inline bool allTreasuresFound = false;
    // Set when the found cookie's icon is clicked; not saved, so false at every start.
    static inline bool clickedCookie = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
