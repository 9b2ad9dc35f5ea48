// records/Achievements.h — the achievements and their unlocked flags.
#pragma once
#include <array>

#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class Achievements : public engine::Component, public IDataPersistence {
public:
    // Saved: achievements.
    // One flag per achievement slot; the array itself is never replaced.
    static inline std::array<int, 92> achSaves{};
    static inline int newAch1Novemdecillion = 0;
    static inline int newAch100EnchantedChest = 0;
    static inline int newAch100BossChest = 0;
    static inline int newAchLevel200 = 0;
    static inline int newAchAllAdventurer = 0;
    static inline int newAchEnchantedHammer = 0;
    static inline int newAchPurchaseChest32 = 0;
    static inline int newAch25XGoldCoin1000 = 0;
    static inline int newAch100XGoldCoin = 0;
    static inline int newAch1Undecillion = 0;
    static inline int newAch1Duodecillion = 0;
    static inline int newAch1Tredecillion = 0;
    static inline int newAch1Quattuordecillion = 0;
    static inline int newAch1Quindecillion = 0;
    static inline int newAch1Sexdecillion = 0;
    static inline int newAch1Septendecillion = 0;
    static inline int newAch1Octodecillion = 0;
    static inline int newAchLevel150 = 0;
    static inline int newAch20KSkillPoints = 0;
    static inline int newAch2MillionGoldCoins = 0;
    static inline int newAch100KTreasures = 0;
    static inline int newAch100Ultra = 0;
    static inline int newAch100Mythic = 0;
    static inline int newAch100Eternal = 0;
    static inline int newAch2500Reinforced = 0;
    static inline int newAchUseChicken = 0;
    static inline int newAchChest37 = 0;
    static inline int newAch5X250KDrop = 0;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
