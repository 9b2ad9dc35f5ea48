// items/UseConsumable.h — the item inventory and the timed effect of each item.
#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UiGraphic.h"
#include "persistence/IDataPersistence.h"

class AudioManager;
namespace engine {
class Object;
class Label;
class Button;
struct ColorBlock;
}  // namespace engine

// The eight items whose use runs for a while.
enum class TimedItem { Hammer, LootPotion, DamagePotion, XPPotion, GoldenTouch, Elixir, Scroll, Gauntlet };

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
    // Not saved: an item's countdown has ended (its stack limit is refilled in the next frame),
    // and the big hammer has gone (the hammer's use control takes clicks again).
    static inline bool lootPotionEnded = false;
    static inline bool damagePotionEnded = false;
    static inline bool XPpotionEnded = false;
    static inline bool elixirPotionEnded = false;
    static inline bool hammerEnded = false;
    static inline bool goldenTouchEnded = false;
    static inline bool scrollEnded = false;
    static inline bool gauntletEnded = false;
    static inline bool blockBarSet = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // [SECTION] using an item: the handlers the items bar's controls call.
    void UseLockPick();
    void UseKeys();
    void UseHammer();
    void UseGoldenTouch();
    void UseTreasureBag();
    void UseXPPotion();
    void UseDamagePotion();
    void UseLootPotion();
    void UseElixirn();
    void UseScroll();
    void UseGauntlet();
    void UseRelic();
    // Ends every item effect at once (a listener of the full reset).
    void ResetItems();
    static void ChangeButtonPressedColor(engine::Button* button, engine::Color pressedColor);
    void UseItemSound();
    void Sounds();
    // The full stack limit of one timed item: how many uses one activation accepts.
    static int FullStackLimit(TimedItem item);

    // [SECTION] timed sequences
    engine::Sequence StartHammerCountdown();
    engine::Sequence StartCountdown();
    engine::Sequence StartDamageCountDown();
    engine::Sequence StartXPCountDown();
    engine::Sequence StartGoldenTouchCountDown();
    engine::Sequence StartCountdownElixir();
    engine::Sequence StartCountdownScroll();
    engine::Sequence StartCountdownGauntlet();
    engine::Sequence lockPickAnim();
    engine::Sequence keyAnim();
    engine::Sequence CantUseTextLockPick();
    engine::Sequence CantUseTextKey();
    engine::Sequence RelicRandomPermaBuff();
    engine::Sequence ReturnTextFromPoolDelayed(engine::Object* itemsText, float delayTime);
    engine::Sequence wait2();
    engine::Sequence waitwait();
    // The 0.4 s start-up step.
    void wait();

    // Per component: stack limits, the potions' stack counts and active flags, countdown times.
    int lootPotionStack = 1, damagePotionStack = 1, XPPotionStack = 1, elixirStack = 1, hammerStack = 1,
        goldenTouchStack = 1, scrollStack = 1, gauntletStack = 1;
    int lootPotionStackCount = 0, damagePotionStackCount = 0, XPPotionStackCount = 0,
        ElixirPotionStackCount = 0, hammerStackCount = 0;
    bool lootPotionActive = false, damagePotionActive = false, elixirActive = false;
    float hammerCountdownTime = 0, lootPotionCountdownTime = 0, damagePotionCountdownTime = 0,
          xpPotionCountdownTime = 0, goldeTouchCountdownTime = 0, elixirCountdownTime = 0,
          scrollCountdownTime = 0, gauntletCountdownTime = 0;
    float textSize = 1.8f;
    engine::Color originalColor = engine::Color::White();

    // Scene references.
    AudioManager* audioManager = nullptr;
    engine::Object* itemsBar = nullptr;
    engine::Object* itemsFrame = nullptr;
    engine::Object* bigHammer = nullptr;
    engine::Object* glow = nullptr;
    engine::Object* lockPickAnimation = nullptr;
    engine::Object* keyAnimation = nullptr;
    engine::Object* lockPickBrokeText = nullptr;
    engine::Object* notUseOnLockedChestLockPick = nullptr;
    engine::Object* notUseOnLockedChestKey = nullptr;
    engine::Object* relicTextTransform = nullptr;
    engine::Object* originalParent = nullptr;
    // Use controls (the items' icons in the items bar).
    engine::Object *lockPickUpgrade = nullptr, *keyUpgrade = nullptr, *hammerUpgrade = nullptr,
                   *goldenTouchUpgrade = nullptr, *XPPotionUpgrade = nullptr, *gamagePotionUpgrade = nullptr,
                   *lootPotionUpgrade = nullptr, *exlixirUpgrade = nullptr, *scrollUpgrade = nullptr,
                   *gauntletUpgrade = nullptr;
    // Count labels and count buttons, in the order of the twelve items.
    engine::Label *lockPickCountText = nullptr, *keysAmountText = nullptr, *hammerCountText = nullptr,
                  *goldenTouchCountText = nullptr, *treasureBagCountText = nullptr,
                  *XPPotionCountText = nullptr, *damagePotionCountText = nullptr,
                  *lootPotionCountText = nullptr, *elixirCountText = nullptr, *scrollCountText = nullptr,
                  *gauntletCountText = nullptr, *relicCountText = nullptr;
    engine::Button *lockPickButton = nullptr, *keyButton = nullptr, *hammerButton = nullptr,
                   *goldenTouchButton = nullptr, *treasureBagButton = nullptr, *XPPotionButton = nullptr,
                   *damagePotionButton = nullptr, *lootPotionButton = nullptr, *elixirButton = nullptr,
                   *scrollButton = nullptr, *gauntletButton = nullptr, *relicButton = nullptr;
    // Countdown bars and labels, stack labels.
    engine::Object *hammerCountdownBar = nullptr, *lootPotionCountdownBar = nullptr,
                   *damagePotionCountdownBar = nullptr, *xpPotionCountdownBar = nullptr,
                   *goldeTouchCountdownBar = nullptr, *elixirCountdownBar = nullptr,
                   *scrollCoundownBar = nullptr, *gauntletCoundownBar = nullptr;
    engine::Label *hammerCountdownText = nullptr, *lootPotionCountdownText = nullptr,
                  *damagePotionCountdownText = nullptr, *xpPotionCountdownText = nullptr,
                  *goldeTouchCountdownText = nullptr, *elixirCountdownText = nullptr,
                  *scrollCountDownText = nullptr, *gauntletCountDownText = nullptr;
    engine::Label *hammerStackText = nullptr, *lootPotionStackText = nullptr,
                  *damagePotionStackText = nullptr, *XPPotionStackText = nullptr,
                  *goldenTouchStackText = nullptr, *ElixirStackText = nullptr, *scrollStackText = nullptr,
                  *gauntletStackText = nullptr;
    // Buff icons, their hover panels and labels.
    engine::Object *lootPotionBuffIcon = nullptr, *damagePotionBuffIcon = nullptr,
                   *xpPotionBuffIcon = nullptr, *goldenTouchBuffIcon = nullptr, *elixirBuffIcon = nullptr;
    engine::Object *lootPotionBuffHover = nullptr, *damagePotionBuffHover = nullptr,
                   *xpPotionBuffHover = nullptr, *goldenTouchBuffHover = nullptr, *elixirBuffHover = nullptr;
    engine::Label *lootPotionBuffText = nullptr, *damagePotionBuffText = nullptr, *xpPotionBuffText = nullptr,
                  *elixirGoldBuffText = nullptr, *elixirDamageBuffText = nullptr, *elixirXPBuffText = nullptr;
    engine::Label *lootPotionBuffTimer = nullptr, *damagePotionBuffTimer = nullptr,
                  *xpPotionBuffTimer = nullptr, *goldenTouchBuffTextTimer = nullptr,
                  *elixirBuffTextTimer = nullptr;
    engine::Font english{"english"};
    engine::Font russian{"russian"};
    engine::Font japanese{"japanese"};
    engine::Font chinese{"chinese"};
    engine::Font korean{"korean"};

protected:
    void Start() override;
    void Update() override;

private:
    // One timed item's activation record: where its parts are held.
    struct Activation {
        float* remaining;
        const float* duration;
        bool* active;
        int* stackCount;
        int* stackLimit;
        engine::Label* stackText;
        engine::Object* countdownBar;
        engine::Label* countdownText;
        bool* ended;
        engine::Object* useButton;
        engine::Object* buffIcon;
        engine::Object* buffHover;
    };
    Activation Record(TimedItem item);
    engine::Sequence Countdown(TimedItem item);
    void WriteSecond(TimedItem item, float time);
    void EndActivation(TimedItem item);
    void UseTimed(TimedItem item, int& count, engine::Label* countText);
    bool RefusedOnLockedChest(engine::Object* notice, bool lockPick);
    void StartOpener(int& count, engine::Label* countText, engine::Object* animation, bool lockPick);
    void OpenerDone();
    void ShowPickUps();
    void WriteCounts();
    void PlaySound(std::string_view clip);
    void GiveBackTexts();

    // Texts out of their pools whose return a reset would cancel, and openers still running.
    std::vector<engine::Object*> itemPopUpsOut;
    std::vector<engine::Object*> relicPopUpsOut;
    int openersRunning = 0;
};
