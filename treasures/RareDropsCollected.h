// treasures/RareDropsCollected.h — the gem inventory: how many of each gem the player holds.
#pragma once
#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

class RareDropsCollected : public engine::Component, public IDataPersistence {
public:
    // Saved: gems.
    static inline int RedGemCount = 0;
    static inline int amethystCount = 0;
    static inline int diamondCount = 0;
    static inline int violetCrystalCount = 0;
    static inline int yellowSapphireCount = 0;
    static inline int greenDiamondCount = 0;
    static inline int grandidieriteCount = 0;
    static inline int purpleRupeeCount = 0;
    static inline int pinkPlostCount = 0;
    static inline int emeraldCount = 0;
    static inline int quartzCount = 0;
    static inline int redGarnetCount = 0;
    static inline int pinkTourmalineCount = 0;
    static inline int yellowTopazCount = 0;
    static inline int aquamarineCount = 0;
    static inline int fireOpalCount = 0;
    static inline int goldeSeaPearlCount = 0;
    static inline int akoyaPearlCount = 0;
    static inline int gemSilicaCount = 0;
    static inline int AdventurineCount = 0;
    static inline int kyaniteCount = 0;
    static inline int albiteCount = 0;
    static inline int blackOpalCount = 0;
    static inline int painiteCount = 0;
    static inline int TanzaniteCount = 0;
    static inline int redGemBoughtFirstTime = 0;
    static inline int amethystBoughtFirstTime = 0;
    static inline int diamondBoughtFirstTime = 0;
    static inline int violetCrystalBoughtFirstTime = 0;
    static inline int yellowSapphireBoughtFirstTime = 0;
    static inline int greenDiamondBoughtFirstTime = 0;
    static inline int grandidieriteBoughtFirstTime = 0;
    static inline int purpleRupeeBoughtFirstTime = 0;
    static inline int pinkPlortBoughtFirstTime = 0;
    static inline int emeraldBoughtFirstTime = 0;
    static inline int quartzBoughtFirstTime = 0;
    static inline int redGarnetBoughtFirstTime = 0;
    static inline int pinkTourmalineBoughtFirstTime = 0;
    static inline int yellowTopazBoughtFirstTime = 0;
    static inline int aquamarineBoughtFirstTime = 0;
    static inline int fireOpalBoughtFirstTime = 0;
    static inline int goldeSeaPearlBoughtFirstTime = 0;
    static inline int akoyaPearlBoughtFirstTime = 0;
    static inline int gemSilicaBoughtFirstTime = 0;
    static inline int adventurineBoughtFirstTime = 0;
    static inline int kyaniteBoughtFirstTime = 0;
    static inline int albiteBoughtFirstTime = 0;
    static inline int blackOpalBoughtFirstTime = 0;
    static inline int painiteBoughtFirstTime = 0;
    static inline int tanzaniteBoughtFirstTime = 0;
    static inline int astraliumCount = 0;
    static inline int astraliumBoughtFirstTime = 0;
    static inline int elysiumPrismCount = 0;
    static inline int elysiumPrismBoughtFirstTime = 0;
    static inline int aetherfireOpalCount = 0;
    static inline int aetherfireOpalBoughtFirstTime = 0;
    static inline int eldritchStarstoneCount = 0;
    static inline int eldritchStarstoneBoughtFirstTime = 0;
    static inline int chronolithShardCount = 0;
    static inline int chronolithShardBoughtFirstTime = 0;
    static inline int sideriumEssenceCount = 0;
    static inline int sideriumEssenceBoughtFirstTime = 0;
    static inline int quasariteCount = 0;
    static inline int quasariteBoughtFirstTime = 0;
    static inline int radiantNovaStoneCount = 0;
    static inline int radiantNovaStoneBoughtFirstTime = 0;
    static inline int soluniumShardCount = 0;
    static inline int soluniumShardBoughtFirstTime = 0;
    // Not saved: the request to redraw the gem counts.
    static inline bool isGemCountUpdated = false;
    // Not saved: the request to show the treasure texts in red again.
    static inline bool setTreasureTextRed = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;
};
