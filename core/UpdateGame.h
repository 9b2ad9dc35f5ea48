// core/UpdateGame.h — the game-wide state: gold balance, late items, chest kinds and adventurer upgrades.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UiGraphic.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Label;
class Object;
class Button;
class Graphic;
class Image;
}  // namespace engine
class AudioManager;
class PlaceMobileButtons;

class AudioManager;
class PlaceMobileButtons;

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

    // Not saved: the timed mimic buffs and debuffs (0 while none runs) and the other terms of
    // running effects.
    static inline float damageBuffAmount = 0.0f;
    static inline float damageDebuffAmount = 0.0f;
    static inline float goldBuffAmount = 0.0f;
    static inline float goldDebuffAmount = 0.0f;
    static inline float treasurePotionChance = 0.0f;
    static inline float treasureDropBuffAmount = 0.0f;
    static inline float treasureDebuffAmount = 0.0f;
    static inline float XPBuffAmount = 0.0f;
    static inline float XPDebuffAmount = 0.0f;
    static inline int goldCoinBuffAmount = 0;
    static inline int goldCoinDebuffAmount = 0;
    static inline bool isGoldCoinDropBuffActive = false;
    static inline bool isRareTreasureDropBuffActive = false;
    // While the knife runs, every click leaves the chest at 0 health.
    static inline bool KnifeActive = false;
    // A treasure potion's countdown runs.
    static inline bool treasurePotionActive = false;

    // Not saved: the seconds left of each running mimic buff and debuff.
    static inline float goldBuffTimer = 0.0f;
    static inline float damageBuffTimer = 0.0f;
    static inline float XPBuffTimer = 0.0f;
    static inline float treasureDropBuffTimer = 0.0f;
    static inline float goldCoinDropBuffTimer = 0.0f;
    static inline float rareTreasureBuffTimer = 0.0f;
    static inline float goldDebuffTimer = 0.0f;
    static inline float damageDebuffTimer = 0.0f;
    static inline float XPDebuffTimer = 0.0f;
    static inline float treasureDropDebuffTimer = 0.0f;
    static inline float goldCoinDropDebuffTimer = 0.0f;

    // Refresh requests of the item screens, the barrel and the mimic spawn.
    static inline bool changeItemUpdate = false;
    static inline bool changeBarrelTexture = false;
    static inline bool isBarrelEmpty = false;
    static inline bool landedInBarrel = false;
    static inline bool isMimicCountdown = false;
    static inline bool spawnMimicChest = false;
    static inline bool startMimicChest = false;

    // Adventurer upgrade prices in skill points, set at every start.
    static inline int reinforced1Price = 0;
    static inline int reinforced2Price = 0;
    static inline int reinforced3Price = 0;
    static inline int reinforced4Price = 0;
    static inline int reinforced5Price = 0;
    static inline int greaterLoot1Price = 0;
    static inline int greaterLoot2Price = 0;
    static inline int greaterLoot3Price = 0;
    static inline int greaterLoot4Price = 0;
    static inline int greaterLoot5Price = 0;
    static inline int newChests1Price = 0;
    static inline int newChests2Price = 0;
    static inline int newChests3Price = 0;
    static inline int newChests4Price = 0;
    static inline int newChests5Price = 0;
    static inline int newChests6Price = 0;

    // The mimic spawn countdown: a mimic is due mimicChestTimer seconds after it starts.
    engine::Sequence mimicChestCountdown();

    // The late items' buy and upgrade handlers the shop's controls call.
    void PurchaseKnife();
    void PurchaseTreasurePotion();
    void PurchaseMimicChest();
    void PurchaseBarrel();
    void UpgradeKnife();
    void UpgradeTreasurePotion();
    void UpgradeBarrel();
    void UpgradeMimicChest();
    // One purchase (gold checked here); one level (gems checked by the handler).
    void KnifeVariables();
    void TreasurePotionVariables();
    void MinmicChestVariables();
    void UpgradeKnifeVariables();
    void UpgradeTreasurePotionVariables();
    void UpgradeBarrelVariables();
    void UpgradeMimicVariables();
    // Marks the mimic chest as bought and takes one mimic chest from its pool.
    void SpawnMimicChest();
    // The late items' link of the shop's unlock chain.
    void CheckNextUpgrade();
    void PurchaseItemSound();
    void UseItemSound();
    void UpgradeSound();
    // The knife and the treasure potion used from the items bar, and their countdowns.
    void UseKnife();
    void UseTreasurePotion();
    engine::Sequence SetKifeCountDown();
    engine::Sequence StartCountdown();
    // Empties the barrel into the balance while its frame is open.
    void ClickBarrel();
    // The late items' share of resetting all progress.
    void ResetUpdateGame();
    // The pop-up of a served mimic request, and the eleven effects' countdowns.
    engine::Sequence mimicChestTextPopUp();
    engine::Sequence StartGoldBuff();
    engine::Sequence StartDamageBuff();
    engine::Sequence StartXPBuff();
    engine::Sequence StartTreasureDropBuff();
    engine::Sequence StartGoldCoinBuff();
    engine::Sequence StartRareTreasureBuff();
    engine::Sequence StartGoldDebuff();
    engine::Sequence StartDamageDebuff();
    engine::Sequence StartXPDebuff();
    engine::Sequence StartTreasureDropDebuff();
    engine::Sequence StartGoldCoinDebuff();
    // Gives a pick-up text back to the gold-text pool after a while.
    engine::Sequence ReturnTextFromPoolDelayed(engine::Object* itemsText, float delayTime);
    // Starts the mimic spawn countdown, keeping its handle.
    void StartMimicCountdown();
    // Whether the mimic spawn countdown is running.
    bool IsMimicCountdownRunning() const { return IsRunning(mimicTimer); }
    // Refreshes the adventurer upgrade buttons from their bought flags.
    void SomethingAllUpgradesDo();
    // Rewrites the information texts of the reinforced, enchanted golden and boss chests.
    void SetInfoText();

    // The sixteen adventurer upgrades, bought with skill points during a prestige.
    void BuyReinforced1Upgrade();
    void BuyReinforced2Upgrade();
    void BuyReinforced3Upgrade();
    void BuyReinforced4Upgrade();
    void BuyReinforced5Upgrade();
    void BuyGreaterLoot1Upgrade();
    void BuyGreaterLoot2Upgrade();
    void BuyGreaterLoot3Upgrade();
    void BuyGreaterLoot4Upgrade();
    void BuyGreaterLoot5Upgrade();
    void BuyNewChests1Upgrade();
    void BuyNewChests2Upgrade();
    void BuyNewChests3Upgrade();
    void BuyNewChests4Upgrade();
    void BuyNewChests5Upgrade();
    void BuyNewChests6Upgrade();
    // The sound of a refused purchase (also the gold items').
    void CantAfford();
    // One of the three level-up sounds of a bought upgrade.
    void PrestigeUpgradeSounds();
    // Each adventurer price green while the skill points reach it, else red.
    void CheckPriceTextColor();
    // The sixteen upgrades back to their not-bought look; the flags stay.
    void ResetPrestigeUpgredes();
    // A graphic's alpha, with its children's (SetAlpha) or alone (SetAlphaHalf).
    void SetAlpha(engine::Graphic* graphic, float alpha);
    void SetAlphaHalf(engine::Graphic* graphic, float alpha);

    // Instance settings and scene references.
    float alphaHalf = 0.35f;
    float alphaValueFull = 1.0f;
    float textSize = 0.0f;
    float originalColor_r = 0.0f;
    float originalColor_g = 0.0f;
    float originalColor_b = 0.0f;
    float originalColor_a = 0.0f;
    std::string basicHexValue = "#FFFFFF";
    std::string adventurerHexValue = "#FFB76C";
    engine::Label* knifeCountText = nullptr;
    // The seconds left of the running knife and treasure potion.
    float knifeCountDownTime = 0.0f;
    float treasurePotionCountdownTime = 0.0f;
    // The two use controls in the items bar, their counts, countdown bars and the potion's icon.
    engine::Object* knifeUpgrade = nullptr;
    engine::Object* treasurePotionUpgrade = nullptr;
    engine::Label* treasurePotionCounText = nullptr;
    // Where the potion's "+1" rises and its last-potion tint shows.
    engine::Label* treasurePotionCountText = nullptr;
    engine::Object* knifeCountdownBar = nullptr;
    engine::Label* knifeCountDownText = nullptr;
    engine::Object* treasurePotionCountdownBar = nullptr;
    engine::Label* treasurePotionCountdownText = nullptr;
    engine::Object* treasurePotionIcon = nullptr;
    engine::Object* treasurePotionHover = nullptr;
    engine::Label* treasurePotionTimerrText = nullptr;
    engine::Label* bucketGoldAmountText = nullptr;
    // The barrel's pictures: the barrel's and its handle's images, empty or full, and the frame.
    engine::Image* realBarrelImage = nullptr;
    engine::Image* barrelDragImage = nullptr;
    std::string emtpyBarrel = "emtpyBarrel";
    std::string fullBarrel = "fullBarrel";
    engine::Object* bucketHover = nullptr;
    // The late items' shop labels.
    engine::Label *knifeLeveLText = nullptr, *treasurePotionLeveLText = nullptr, *barrelLeveLText = nullptr,
                  *mimicChestLeveLText = nullptr;
    engine::Label *knifeOwnedText = nullptr, *treasurePotionOwnedText = nullptr;
    engine::Label *knifePriceText = nullptr, *treasurePotionPriceText = nullptr, *barrelPriceText = nullptr,
                  *mimicChestPriceText = nullptr;
    engine::Label *knifeGemPriceText = nullptr, *knifeGemPriceText2 = nullptr,
                  *treasurePotionGemPriceText = nullptr, *treasurePotionGemPriceText2 = nullptr,
                  *barrelGemPriceText = nullptr, *mimicChestGemPriceText = nullptr;
    engine::Label* barrelHoverPriceText = nullptr;
    engine::Label *knifeDropChanceText = nullptr, *knifeBuffText = nullptr, *knifeHoverPriceText = nullptr,
                  *treasurePotionDropChanceText = nullptr, *treasurePotionBuffText = nullptr,
                  *treasurePotionHoverPriceText = nullptr, *barrelBuffText = nullptr,
                  *mimicChestBuffText = nullptr, *mimicChestHoverPriceText = nullptr,
                  *mimicChestTimerInfo = nullptr;
    // The mimic buffs' icons, hover panels, labels and running countdowns.
    engine::Object *positiveGoldIcon = nullptr, *positiveDamageIcon = nullptr, *positiveXPIcon = nullptr,
                   *positiveTreasureIcon = nullptr, *positiveCoinDropIcon = nullptr,
                   *rareTreasureBuffIcon = nullptr, *negativeGoldIcon = nullptr,
                   *negativeDamageIcon = nullptr, *negativeXPIcon = nullptr, *negativeTreasureIcon = nullptr,
                   *negativeGoldCoinIcon = nullptr;
    engine::Object *positiveGoldHover = nullptr, *positiveDamageHover = nullptr, *positiveXPHover = nullptr,
                   *positiveTreasureHover = nullptr, *positiveColdCoinHover = nullptr,
                   *rareTreasureBuffHover = nullptr, *negativeGoldHover = nullptr,
                   *negativeDamageHover = nullptr, *negativeXPHover = nullptr,
                   *negativeTreasureHover = nullptr, *negativeColdCoinHover = nullptr;
    engine::Label *goldBuffText = nullptr, *damageBuffText = nullptr, *XPBuffText = nullptr,
                  *treasureDropBuffText = nullptr, *goldCoinBuffText = nullptr, *goldDebuffText = nullptr,
                  *damageDebuffText = nullptr, *xpDebuffText = nullptr, *treasureDropDebuffText = nullptr,
                  *goldCoinDebuffText = nullptr;
    engine::Label *goldBuffTimerText = nullptr, *damageBuffTimerrText = nullptr, *XPBuffTimerrText = nullptr,
                  *treasureDropTimerrText = nullptr, *goldCoinTimerrText = nullptr,
                  *rareTreasureTimerrText = nullptr, *goldDebuffTimerText = nullptr,
                  *damageDebuffTimerText = nullptr, *XPDebuffTimerText = nullptr,
                  *treasureDebuffTimerText = nullptr, *goldCoinDebuffTimerText = nullptr;
    engine::SequenceHandle goldBuffCoroutine, damageBuffCoroutine, XPBuffCoroutine, treasureDropBuffCoroutine,
        goldCoinDropBuffCoroutine, rareTreasureDropCoroutine, goldDebuffCoroutine, damageDebuffCoroutine,
        XPDebuffCoroutine, treasureDopDebuffCoroutine, goldCoinDebuffCoroutine;
    // The pop-up's font in each language.
    engine::Font english{"english"};
    engine::Font russian{"russian"};
    engine::Font japanese{"japanese"};
    engine::Font chinese{"chinese"};
    engine::Font korean{"korean"};
    engine::Object* realBarrel = nullptr;
    engine::Object* fakfeBarrel = nullptr;
    engine::Object* barrelDrag = nullptr;
    engine::Object* mimicChestLocked = nullptr;
    engine::Object* scrollLocked = nullptr;
    engine::Object* gauntletLocked = nullptr;
    engine::Object* knifeLocked = nullptr;
    engine::Object* barrelLocked = nullptr;
    engine::Object* treasurePotionLocked = nullptr;
    engine::Object* itemBarTreasurEPotionLocked = nullptr;
    engine::Object* itemBarKnifeLocked = nullptr;
    engine::Object* maxMimicChest = nullptr;
    std::array<engine::Object*, 5> reinforcedUnlocked{};
    std::array<engine::Object*, 5> greaterLootUnlocked{};
    std::array<engine::Label*, 5> reinforcedTextPricesText{};
    std::array<engine::Label*, 5> greaterLootTextPricesText{};
    std::array<engine::Image*, 5> reinforcedUpgrades{};
    std::array<engine::Image*, 5> greaterLootUpgrades{};
    std::array<engine::Button*, 5> reinforcedButtons{};
    std::array<engine::Button*, 5> greaterLootButtons{};
    std::array<engine::Object*, 5> newChestsLocks{};
    std::array<engine::Object*, 5> newChestsIcons{};
    std::array<engine::Object*, 6> newChestsUnlocked{};
    std::array<engine::Label*, 6> newChestsTextPricesText{};
    std::array<engine::Image*, 6> newChestsUpgrades{};
    std::array<engine::Button*, 6> newChestsButtons{};
    std::array<engine::Object*, 4> reinforcedLocks{};
    std::array<engine::Object*, 4> reinforcedIcons{};
    std::array<engine::Object*, 4> greaterLootLocks{};
    std::array<engine::Object*, 4> greaterLootIcons{};
    // The special chests' hover lines and paragraphs.
    engine::Label* reinforcedChestHealthHover = nullptr;
    engine::Label* reinforcedChestGoldHover = nullptr;
    engine::Label* reinforcedChestXPHover = nullptr;
    engine::Label* enchantedHoverHEALTH = nullptr;
    engine::Label* enchantedHoverTREASURES = nullptr;
    engine::Label* enchantedHoverXP = nullptr;
    engine::Label* bossChestHoverHEALTH = nullptr;
    engine::Label* bossChestHoverGoldCoinValue = nullptr;
    engine::Label* bossChestHoverGoldCoinDrop = nullptr;
    engine::Label* bossChestHoverXP = nullptr;
    engine::Label* reinforcedChestInfoText = nullptr;
    engine::Label* enchantedGoldenChestInfoText = nullptr;
    engine::Label* bossChestInfoText = nullptr;
    // The missing-rare-treasure purchase, unlocked once every upgrade is bought.
    engine::Button* RareTreasureButton = nullptr;
    engine::Object* treasureHoverUnlocked = nullptr;
    engine::Object* treasureHoverNotUnlocked = nullptr;
    engine::Object* treasureButtonLockIcon = nullptr;
    engine::Object* treasureButtonPriceText = nullptr;
    engine::Object* hudredPercentText = nullptr;
    engine::Object* allTreasuresHover = nullptr;
    AudioManager* audioManager = nullptr;
    PlaceMobileButtons* mobileScript = nullptr;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

protected:
    void Start() override;
    // The item and buff screen: the barrel's picture, the mimic spawn, the late items' labels and
    // colours, the pick-up pop-ups and the mimic requests.
    void Update() override;

private:
    // The delayed start-up step, 0.3 s after the start.
    void wait();
    void Buy(int item);
    void Level(int item);
    void PlaySound(const char* clip);
    void RefreshItemLabels();
    void ShowPickUp(engine::Label* countLabel);
    void ServeMimicRequests();
    // The late items' gold and gem prices green while the balance reaches them, else red; the
    // labels are painted only in a frame where one of them turns.
    void PaintItemPrices();
    engine::Sequence BuffCountdown(int kind);
    // Hides the mimic buffs' icons and hover panels.
    void HideBuffIcons();
    // Hands back to their pools the pop-up texts whose return a stopped sequence would have made.
    void GiveBackPopUps();
    std::vector<engine::Object*> goldTextsOut;
    std::vector<engine::Object*> miniChestTextsOut;

    engine::SequenceHandle mimicTimer;
    // Which of the ten prices were reached when the labels were last painted, one bit each; -1
    // before the first painting.
    int paintedPricesReached = -1;
};
