// treasures/RareTreasures.h — the rare treasures found and the bonuses they grant.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UiGraphic.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Button;
class Object;
}  // namespace engine
class AudioManager;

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
    // Not saved: the cookie's extra 5X and 10X coin chances (0 from start-up on) and whether every
    // treasure has been found.
    static inline int cookie5X = 0;
    static inline int cookie10X = 0;
    static inline bool allTreasuresFound = false;
    // Not saved: the cookie's icon was clicked since the game started, while the cookie was found.
    static inline bool clickedCookie = false;

    // Not saved: a treasure handed over by its found sequence (or re-applied at start-up), waiting
    // for the next frame to grant it.
    static inline bool gotSkull = false;
    static inline bool gotTrophy = false;
    static inline bool gotSword = false;
    static inline bool gotRing = false;
    static inline bool gotStar = false;
    static inline bool gotClover = false;
    static inline bool gotCrown = false;
    static inline bool gotBook = false;
    static inline bool gotGuitar = false;
    static inline bool gotTalarian = false;
    static inline bool gotRune = false;
    static inline bool gotBackPack = false;
    static inline bool gotShield = false;
    static inline bool gotPillBottle = false;
    static inline bool gotMedal = false;
    static inline bool gotCookie = false;
    static inline bool gotPresent = false;
    static inline bool gotAxe = false;
    static inline bool got100X = false;
    static inline bool gotEnvelope = false;
    static inline bool gotPotion = false;
    static inline bool gotSoulGem = false;
    static inline bool gotScroll = false;
    static inline bool gotBrick = false;
    static inline bool gotChicken = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // [start-up] The delayed steps: re-apply what was found (0.38 s), let new finds light the
    // phone's tab marker (1 s).
    void wait();
    void SetBool();

    // [bonuses] One per treasure, in collection order. Each names the treasure on the collection
    // screen, writes its own values and, at the first find only, raises other components' values.
    void SkullBonus();
    void TrophyBonus();
    void SwordBonus();
    void RingBonus();
    void StarBonus();
    void CloverBonus();
    void CrownBonus();
    void BookBonus();
    void GuitarBonus();
    void TalarianBonus();
    void RuneBonus();
    void BackPackBonus();
    void ShieldBonus();
    void PillBottleBonus();
    void MedaLBonus();
    void CookieBonus();
    void PresentBonus();
    void AxeBonus();
    void Coin100XBonus();
    void EnvelopeBonus();
    void PotionBonus();
    void SoulGemBonus();
    void ScrollBonus();
    void BrickBonus();
    void ChickenBonus();
    void CheckAllTreasureFound();

    // [collection screen]
    void SetTextProperties(engine::Label* label, const std::string& text);
    void SetTextPropertiesBack(engine::Label* label, const std::string& text);
    void ChangeAlpha(engine::Object* target, engine::Color color, float alpha);
    void NextPage();
    void PreviousPage();
    // Bound on the reset button: the collection looks as if nothing were found (flags are kept).
    void ResetRareTreasures();

    // [chicken and cookie]
    void ClickOnChicken();
    void ChangeText();
    void ChoseChickenBuff();
    void ChooseActiveDamage();
    void ChoosePassiveDamage();
    void ChooseCriChance();
    void ChooseCritDamage();
    void ChooseXP();
    void ChooseGOLD();
    void ChooseTreasureDropChance();
    void AudioSound();
    void ClickCookie();

    // [missing treasure]
    void PurchaseMissingTreasures();
    void CheckMissingTreasure();

    // Scene references, in collection order (index 0 is the Skull).
    std::vector<engine::Image*> icons;
    std::vector<engine::Label*> nameLabels;
    std::vector<engine::Object*> foundHovers;
    std::vector<engine::Object*> notFoundHovers;
    engine::Object* rareTreasureScreen = nullptr;
    engine::Object* rareTreasureFrame = nullptr;
    engine::Object* page1 = nullptr;
    engine::Object* page2 = nullptr;
    engine::Object* exPopUp = nullptr;
    engine::Object* nextPagePopUp = nullptr;
    engine::Object* previousPagePopUp = nullptr;
    engine::Object* mobileEXLicon = nullptr;
    AudioManager* audioManager = nullptr;
    // The missing-treasure purchase.
    engine::Button* RareTreasureButton = nullptr;
    engine::Label* rareTreasureBuyText = nullptr;
    engine::Label* rareTreasureBuyTextHover = nullptr;
    engine::Object* hudredPercentText = nullptr;
    engine::Object* allTreasuresHover = nullptr;
    engine::Object* treasureButtonPriceText = nullptr;
    engine::Object* treasureButtonLockIcon = nullptr;
    engine::Object* treasureHoverNotUnlocked = nullptr;
    engine::Object* treasureHoverUnlocked = nullptr;
    // The chicken's buff choice.
    engine::Object* chooseBar = nullptr;
    engine::Label* clickToUseChickenText = nullptr;
    engine::Label* chooseActiveDamageText = nullptr;
    engine::Label* choosePassiveDamageText = nullptr;
    engine::Label* chooseCritChanceText = nullptr;
    engine::Label* chooseCritDamageText = nullptr;
    engine::Label* chooseXPText = nullptr;
    engine::Label* chooseGoldText = nullptr;
    engine::Label* chooseTreasureDropChanceText = nullptr;

    // The colours of a found and of a missing treasure's icon.
    std::string newHexValue;
    std::string blackHexValue;
    engine::Color newColor = engine::Color::White();
    engine::Color blackColor{0, 0, 0, 1};
    // False until 1 s after start, so the treasures re-applied at start-up light no marker.
    bool setEx = false;

protected:
    void Start() override;
    void Update() override;

private:
    // The bonus steps every treasure shares, around its own values.
    void NameAndShowFound(int number);
    void DropChanceRaise(float x);
    void ApplyPending();
    void ShowPurchasePrice();
    void PlayFoundSound();
    void PlayClick();
    void Play(const char* clip);
};
