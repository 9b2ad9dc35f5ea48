// items/SpecialUpgradesButtons.h — the item shop: prices, levels and first purchases.
#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/UiGraphic.h"
#include "persistence/IDataPersistence.h"

class AudioManager;
class PlaceMobileButtons;
struct ShopItem;
namespace engine {
class Object;
class Label;
}  // namespace engine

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

    // Not saved: buy-max mode in force for every item purchase and level, and the shop's own
    // choice of the MAX button.
    static inline bool isHoldingMax = false;
    static inline bool maxButtonActive = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // [SECTION] buying and levelling: the buy and upgrade handlers the shop's controls call.
    void PurchaseLockPick();
    void PurchaseHammer();
    void PurchaseLootPotion();
    void PurchaseDamagePotion();
    void PurchaseXPPotion();
    void PurchaseGoldenTouch();
    void PurchaseMiniChest();
    void PurchaseKey();
    void PurchaseTreasureBag();
    void PurchaseScroll();
    void PurchaseGauntlet();
    void PurchaseElixir();
    void PurchaseRelic();
    void UpgradeLockPick();
    void UpgradeHammer();
    void UpgradeLootPotion();
    void UpgradeDamagePotion();
    void UpgradeXPPotion();
    void UpgradeGoldenTouch();
    void UpgradeMiniChest();
    void UpgradeKey();
    void UpgradeTreasureBag();
    void UpgradeScroll();
    void UpgradeGauntlet();
    void UpgradeElixir();
    void UpgradeRelic();
    // One purchase of an item (gold checked here); true when it bought.
    bool NewLockPick();
    bool NewHammer();
    bool NewLootPotion();
    bool NewDamagePotion();
    bool NewXPPotion();
    bool NewGoldenTouch();
    bool NewMiniChest();
    bool NewKey();
    bool NewTreasureBag();
    bool NewScroll();
    bool NewGauntlet();
    bool NewElixir();
    bool NewRelic();
    // One level of an item (the gems are checked by the handler).
    void LockPickUpgrade();
    void HammerUpgrade();
    void LootPotionUpgrade();
    void DamagePotionUpgrade();
    void XPPotionUpgrade();
    void GoldenTouchUpgrade();
    void UpgradeMiniChestVarialbes();
    void KeyUpgrade();
    void TreasureBagUpgrade();
    void UpgradeScrollVariables();
    void UpgradeGauntletVariables();
    void UpgradeElixirVariables();
    void UpgradeRelicVariables();
    // The lock pick's refresh after a press that bought at least one.
    void LockPickVariables();
    void CantAfford();
    void UpgradeSound();
    void PurchaseMax();
    void Purchase1X();
    // Gives a graphic and every graphic below it this alpha (the damage panel's rule).
    static void SetAlphaPassive(engine::Graphic* graphic, float alpha);

    // [SECTION] the shop screen
    void NewPrices();
    void NewPricesTextColor();
    void CheckFistTimePurchaseUpgrades();
    void SetHammerUpgrade();
    void SetLootPotionUpgrade();
    void SetDamagePotionUpgrade();
    void SetXPPotionUpgrade();
    void SetGoldenTouchUpgrade();
    void SetMiniChestUpgrace();
    void SetKeyUpgrade();
    void SetTreasureBagUpgrade();
    void SetBarrel();
    void SetScrollUpgrade();
    void SetMimicChest();
    void SetGauntletUpgrade();
    void SetElixirUpgrade();
    void SetRelicUpgrade();
    void SetTreasurePotionUpgrade();
    void SetEnchantedHammer();
    // Shows every lock and hides every revealed entry again, and stops the shop's sequences.
    void ResetSpecialUpgrades();
    void OldPrices();
    void OldPricesTextColor();
    void SetIconFalse();
    std::vector<engine::Color> GetOriginalColors();
    void SetOriginalColors();

    // [SECTION] run resets written for the prestige: the start values and the prestige values
    // of the per-level table, read from the skill tree's item bonuses when it runs.
    static void StartNewRunAfterPrestige();
    // Clears the twelve marker guards once a prestige has ended.
    static void ClearMarkerGuards();
    // Puts back the start value of every live price that is not a positive finite number and
    // of every gem price below its start, with a warning naming the field.
    static void RepairPrices();

    // [SECTION] timed sequences
    engine::Sequence waitwait();
    engine::Sequence miniChest();
    engine::Sequence miniChestTextAnim();
    engine::Sequence AnimateObject();
    // Whether the mini-chest spawn countdown is running.
    bool IsMiniChestTimerRunning() const { return IsRunning(miniChestTimer); }

    // The labels and lock overlay of each shop item (the mini chest has no owned label and no
    // overlay; the relic has a second gem price).
    engine::Label *lockPickPriceText = nullptr, *hammerPriceText = nullptr, *lootPotionPriceText = nullptr,
                  *damagePotionPriceText = nullptr, *XPPotionPriceText = nullptr,
                  *goldenTouchPriceText = nullptr, *miniChestPriceText = nullptr, *keysPriceText = nullptr,
                  *treasureBagPriceText = nullptr, *scrollPriceText = nullptr, *gauntletPriceText = nullptr,
                  *elixirPriceText = nullptr, *relicPriceText = nullptr;
    engine::Label *lockPickGemPriceText = nullptr, *hammerGemPriceText = nullptr,
                  *lootPotionGemPriceText = nullptr, *damagePotionGemPriceText = nullptr,
                  *XPPotionGemPriceText = nullptr, *goldenTouchGemPriceText = nullptr,
                  *miniChestGemPriceText = nullptr, *keyGamePriceText = nullptr,
                  *treasureBagGemPriceText = nullptr, *scrollGemPriceText = nullptr,
                  *gauntletGemPriceText = nullptr, *elixirGemPriceText = nullptr,
                  *relicGemPriceText = nullptr, *relicGemPrice2Text = nullptr;
    engine::Label *lockPickLevelText = nullptr, *hammerLevelText = nullptr, *lootPotionLevelText = nullptr,
                  *damagePotionLevelText = nullptr, *XPPotionLevelText = nullptr,
                  *goldenTouchLevelText = nullptr, *miniChestLevelText = nullptr, *keyLevelText = nullptr,
                  *treasureBagLevelText = nullptr, *scrollLevelText = nullptr, *gauntletLevelText = nullptr,
                  *elixirLevelText = nullptr, *relicLevelText = nullptr;
    engine::Label *lockPickOwnedHoverText = nullptr, *hammerCountText = nullptr,
                  *lootPotionCountText = nullptr, *damagePotionCountText = nullptr,
                  *XPPotionCountText = nullptr, *goldenTouchCount = nullptr, *keyCountText = nullptr,
                  *treasureBagCountText = nullptr, *scrollCountText = nullptr, *gauntletCountText = nullptr,
                  *elixirCountText = nullptr, *relicCountText = nullptr;
    engine::Object *lockedLockPick = nullptr, *lockedHammer = nullptr, *lockedLootPotion = nullptr,
                   *lockedDamagePotion = nullptr, *lockedXPPotion = nullptr, *lockedGoldenToutch = nullptr,
                   *lockedKeys = nullptr, *lockedTreasureBag = nullptr, *lockedScroll = nullptr,
                   *lockedGauntlet = nullptr, *lockedElixir = nullptr, *lockedRelic = nullptr;
    // Where each item's labels and overlay are held, in the catalogue's order.
    struct ItemViewFields {
        engine::Label* SpecialUpgradesButtons::*priceText;
        engine::Label* SpecialUpgradesButtons::*gemPriceText;
        engine::Label* SpecialUpgradesButtons::*gemPrice2Text;
        engine::Label* SpecialUpgradesButtons::*levelText;
        engine::Label* SpecialUpgradesButtons::*ownedText;
        engine::Object* SpecialUpgradesButtons::*lockOverlay;
    };
    static const std::array<ItemViewFields, 13> kItemViews;
    // One item's labels and overlay as they stand (null where it has none).
    struct ItemView {
        engine::Label* priceText = nullptr;
        engine::Label* gemPriceText = nullptr;
        engine::Label* gemPrice2Text = nullptr;
        engine::Label* levelText = nullptr;
        engine::Label* ownedText = nullptr;
        engine::Object* lockOverlay = nullptr;
    };
    ItemView View(std::size_t item) const;
    // One tooltip label with the line it shows.
    struct TooltipLabel {
        engine::Label* label = nullptr;
        const std::string* line = nullptr;
    };
    std::vector<TooltipLabel> tooltipLabels;

    // Instance settings and scene references.
    AudioManager* audioManager = nullptr;
    PlaceMobileButtons* mobileScript = nullptr;
    engine::Object* holdingMaxText = nullptr;
    engine::Graphic* purchase1X = nullptr;
    engine::Graphic* purchaseMax = nullptr;
    engine::Graphic* active1X = nullptr;
    engine::Graphic* activeMax = nullptr;
    engine::Graphic* passive1X = nullptr;
    engine::Graphic* passiveMax = nullptr;
    engine::Label* activeMaxUpgradeText = nullptr;
    engine::Label* passiveMaxUpgradeText = nullptr;
    engine::Object* shopBar = nullptr;
    engine::Object* shopExlemationmark = nullptr;
    engine::Object* maxMiniChestText = nullptr;
    // The gem pictured before the mini chest's gem price: it goes with the price, so it hides
    // while the price reads MAX.
    engine::Object* miniChestGemPicture = nullptr;
    float alphaValueFull = 1.0f;
    float alphavalueHalf = 0.45f;
    bool startMiniChest = false;
    // The shop entries the chain reveals, in the order of the reveal family.
    engine::Object *hammerUpgrade = nullptr, *lootPotionLocked = nullptr, *damagePotionLocked = nullptr,
                   *XPPotionLocked = nullptr, *goldenTouchUpgrade = nullptr, *miniChestLocked = nullptr,
                   *keyUpgrade = nullptr, *treasureBagLocked = nullptr, *barrelLocked = nullptr,
                   *scrollLocked = nullptr, *mimicChestLocked = nullptr, *gauntletLocked = nullptr,
                   *elixirLocked = nullptr, *relicLocked = nullptr, *treasurePotionLocked = nullptr,
                   *enchantedHammerLocked = nullptr;
    static const std::array<engine::Object * SpecialUpgradesButtons::*, 16> kRevealedEntries;
    // The lock overlays of the treasure potion and the enchanted hammer (the late items).
    engine::Object* lockedTreasurePotion = nullptr;
    engine::Object* lockedEnchantedHammer = nullptr;
    // The eight item icons SetIconFalse hides (the items bar's use controls).
    engine::Object *lockPickIcon = nullptr, *hammerIcon = nullptr, *keyIcon = nullptr,
                   *goldenTouchIcon = nullptr, *treasureIcon = nullptr, *XPPotionIcon = nullptr,
                   *damagePotionIcon = nullptr, *LootPotionIcon = nullptr;
    engine::Object* plussIcon = nullptr;
    std::vector<engine::Color> originalColors;
    float moveDistance = 1.0f;
    float animationDuration = 0.4f;
    float fadeDuration = 0.07f;
    bool isAnimating = false;
    engine::Font english{"english"};
    engine::Font russian{"russian"};
    engine::Font japanese{"japanese"};
    engine::Font chinese{"chinese"};
    engine::Font korean{"korean"};

protected:
    void Start() override;
    void Update() override;

private:
    bool BuyOne(const ShopItem& item, bool refresh);
    void Purchase(const ShopItem& item);
    void LevelOne(const ShopItem& item);
    void Upgrade(const ShopItem& item);
    void Reveal(int entry);
    void HideOverlay(int itemIndex);
    void PlaySound(std::string_view clip);
    void ShowBuyModes();
    void ChooseBuyMode(bool max);
    // The shop's composed texts again, on `changeText`: after a purchase, a reset or a language
    // switch (which writes the table's words into the labels first).
    void RebuildTexts();
    void ColourGemPrices();
    void LightMarker();
    void GiveBackPopUps();
    // The rows' frames show their item lines from the first frame, and on the desktop, where a
    // frame opens under the pointer with no control entered, in the language shown: a switch
    // writes them again.
    void WriteFrameLines();
    int frameLinesLanguage = -1;  // the language flag the lines were last written under, -1 none

    engine::SequenceHandle miniChestTimer;
    // The reward pop-ups still out of their pool, handed back when a reset stops their return.
    std::vector<engine::Object*> popUpsOut;
};
