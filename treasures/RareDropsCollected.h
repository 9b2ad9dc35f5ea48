// treasures/RareDropsCollected.h — the gem inventory: how many of each gem the player holds.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class AudioManager;
struct GemKind;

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

    // Not saved: the gem kind (1 to 34) whose sell bar was opened last; 0 before the first.
    static inline int treasureNumber = 0;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    void Start() override;
    // The treasure bar's refresh pass: runs only in frames in which a writer raised
    // isGemCountUpdated.
    void Update() override;

    // The delayed start step: takes the older gem file when it still counts, then asks for a
    // redraw.
    void wait();
    // Covers every slot with its lock again (the reset-all-progress button).
    void ResetLocked();
    // One of the five coin sounds, picked at random.
    void Sounds();
    engine::Sequence ReturnTextFromPoolDelayed(engine::Object* treasureText, float delayTime);

    // The sell bar: open it for one kind, sell one or all of that kind, close it.
    void OpenSell(int kind);
    void OpenSellQuartz() { OpenSell(1); }
    void OpenSellAmethyst() { OpenSell(2); }
    void OpenSellYellopTopaz() { OpenSell(3); }
    void OpenSellAlbite() { OpenSell(4); }
    void OpenSellRedGarnet() { OpenSell(5); }
    void OpenSellAquamarine() { OpenSell(6); }
    void OpenSellYellowSapphire() { OpenSell(7); }
    void OpenSellPinkTourmaline() { OpenSell(8); }
    void OpenSellAdventurine() { OpenSell(9); }
    void OpenSellRedRuby() { OpenSell(10); }
    void OpenSellDiamond() { OpenSell(11); }
    void OpenSellGrandiderite() { OpenSell(12); }
    void OpenSellVioletCrystal() { OpenSell(13); }
    void OpenSellAkoyaPearl() { OpenSell(14); }
    void OpenSellPrupleRupee() { OpenSell(15); }
    void OpenSellEmerald() { OpenSell(16); }
    void OpenSellGreenDiamond() { OpenSell(17); }
    void OpenSellFireOpal() { OpenSell(18); }
    void OpenSellGemSilica() { OpenSell(19); }
    void OpenSellPinkPlort() { OpenSell(20); }
    void OpenSellGoldenSeaPearl() { OpenSell(21); }
    void OpenSellKyanite() { OpenSell(22); }
    void OpenSellBlackOpal() { OpenSell(23); }
    void OpenSellPainite() { OpenSell(24); }
    void OpenSellTanzanite() { OpenSell(25); }
    void OpenSellAstralium() { OpenSell(26); }
    void OpenSellElysiumPrism() { OpenSell(27); }
    void OpenSellAetherfireOpal() { OpenSell(28); }
    void OpenSellEldritchStarstone() { OpenSell(29); }
    void OpenSellChronolithShard() { OpenSell(30); }
    void OpenSellSideriumEssence() { OpenSell(31); }
    void OpenSellQuasarite() { OpenSell(32); }
    void OpenSellRadiantNovaStone() { OpenSell(33); }
    void OpenSellSoluniumShard() { OpenSell(34); }
    void SellTreasures();
    void SellAllTreasures();
    void ExitSellBar();
    void SetSellZero();
    void ErrorSound();
    void SellSound();

    // The price of one gem of a kind (1 to 34) at the current base price and skill bonus.
    static double PriceOfOne(int kind);

    // Scene references, in kind order (index 0 is kind 1).
    std::vector<engine::Object*> lockedOverlays;
    std::vector<engine::Label*> countTexts;
    AudioManager* audioManager = nullptr;
    engine::Object* treasureBar = nullptr;
    float textSize = 0;
    engine::Color originalColor = engine::Color::White();
    engine::Label* sellText = nullptr;
    engine::Object* sellBar = nullptr;
    engine::Object* transformBar = nullptr;

private:
    void ShowCountPopUp(const GemKind& gem);
};
