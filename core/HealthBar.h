// core/HealthBar.h — the chest on screen: its health, the damage it takes from clicks, automatic
// clicks and passive ticks, its opening and the next chest's health.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UiGraphic.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Button;
class Label;
class Object;
class Slider;
}  // namespace engine
class AudioManager;

class HealthBar : public engine::Component, public IDataPersistence {
public:
    // Saved: passive damage.
    static inline float autoDamage = 0.0f;

    // Saved: values held as doubles.
    static inline double newPassiveDamage = 0.0;

    // The health of the chest on show; 20 at start, then from the chest catalogue.
    static inline double chest1Health = 20;

    // Hit flags: raised by hits, turned into drops by the loot spawner in its next frame.
    static inline bool hitCursor1Buff = false;
    static inline bool hitCursor18Buff = false;
    static inline bool hitSkillTreeActive4 = false;
    static inline bool hitSkillTreeActive5 = false;
    static inline bool hitGauntlet = false;
    static inline bool hitGauntletTreasure = false;
    static inline bool hitMedalGold = false;
    static inline bool hitMedalTreasure = false;
    static inline bool hitSkillTreeActive7 = false;
    static inline bool hitAxe = false;
    static inline bool hitCursor3Buff = false;
    static inline bool hitCursor6Buff = false;
    static inline bool hitCursor11Buff = false;
    static inline bool hitCursor13Buff = false;
    static inline bool hitCursor15Buff = false;
    static inline bool hitSkillTreeCrit4 = false;
    static inline bool hitSkillTreeCrit5 = false;
    static inline bool hitHammerCrit = false;
    static inline bool hitTreasureKey = false;
    // Counted per crit (cursor 2) and per opening (cursors 4 and 10); the loot code resets them.
    static inline int cursor2Buff = 0;
    static inline int cursor4Buff = 0;
    static inline int cursor10Buff = 0;

    // Opening signals.
    static inline bool spawnRewards = false;
    static inline bool enchantedGoldenChestOpened = false;
    static inline bool bossChestOpened = false;
    // Set while a boss chest's reward is out; coins are worth more meanwhile.
    static inline bool bossChestReward = false;
    static inline bool openFinalChest = false;
    static inline bool lockPickOpen = false;
    static inline bool usedKey = false;
    // Greater-loot counters and flags of the adventurer upgrades.
    static inline int prestigeGreaterLoot1Amount = 0;
    static inline int prestigeGreaterLoot2Amount = 0;
    static inline int prestigeGreaterLoot3Amount = 0;
    static inline int prestigeGreaterLoot4Amount = 0;
    static inline bool prestigeGreaterLoot1Buff = false;
    static inline bool prestigeGreaterLoot2Buff = false;
    static inline bool prestigeGreaterLoot3Buff = false;
    static inline bool prestigeGreaterLoot4Buff = false;
    static inline bool prestigeGreaterLoot5Buff = false;
    // The kind of the chest on show.
    static inline bool reinforcedChestActive = false;
    static inline bool enchantedGoldenChestIsActive = false;
    static inline bool bossChestIsActive = false;

    // The four sums of bonus terms, each added left to right in single precision.
    static float activeDamageFactor();
    static float passiveDamageFactor();
    static float totalCritChance();  // percent points
    static float totalCritDamage();  // a fraction; a crit multiplies by 1 + this

    // Bound to the chest's button.
    void DealDamage();
    // One automatic click.
    void DealAutoDamage();
    // One passive tick.
    void DealAutoDamge();

    void ShowDamageText();
    void ShowDamageTextCrit();
    void ShowDamageTextAutoClick();
    void ShowDamageTextAutoCrit();
    // The health label: "0" at or below 0, else the short big-number form.
    void setText();
    void SetHealth();
    void SetChestsHealth();

    void AllPRestigeGreaterLootBuffs();
    void CheckOverlapChests();
    void SetOpenChestInactive(int chestNumber);
    void SetOpenChestInactive();
    void SetAllChestsFalse();
    // A chest change: stops every sequence of the chest and gives the new chest its health.
    void StopAnims();

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // Settings.
    float tickRate = 0.01f;
    float timeSinceLastTick = 0.01f;
    bool waitForUpdate = false;
    double scalingFactor = 0;
    float clickThreshold = 50;
    float resetThreshold = 10;
    bool isAutoClickerDetected = false;
    int clickCount = 0;
    float detectionTime = 1;
    bool dealDamage = false;
    double normalDamageAmount = 0;
    double critDamageAmount = 0;

    // Scene references.
    engine::Slider* slider = nullptr;
    engine::Label* chest1HealtchText = nullptr;
    AudioManager* audioManager = nullptr;
    engine::Font english{"english"};
    engine::Font russian{"russian"};
    engine::Font japanese{"japanese"};
    engine::Font chinese{"chinese"};
    engine::Font korean{"korean"};
    // The closed and open views of chests 1 to 40 (chests[0] is chest1).
    std::array<engine::Object*, 40> chests{};
    std::array<engine::Object*, 40> chestsOpen{};
    engine::Object* enchantedGoldenChest = nullptr;
    engine::Object* anchantedGoldenChestOpen = nullptr;
    engine::Object* bossChest = nullptr;
    engine::Object* bossChestOpen = nullptr;
    engine::Button* chestAnimButton = nullptr;
    engine::Object* normalLock = nullptr;
    engine::Object* reinforcedLock = nullptr;
    engine::Object* reinforcedChestPopUp = nullptr;
    engine::Object* enchantedGoldenChestPopUp = nullptr;
    engine::Object* bossChestPopUp = nullptr;
    engine::Object* reinforcedPopUp = nullptr;
    engine::Object* enchantedInfoPopUp = nullptr;
    engine::Object* bossChestInfoPopUp = nullptr;

    // Whether an automatic click is on its way.
    bool IsAutoClickerRunning() const { return IsRunning(autoClickerRun); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence autoClicker();
    engine::Sequence ReturnTextFromPoolDelayed(engine::Object* text, float delayTime);
    engine::Sequence ChestOpenAnimations();
    engine::Sequence SetChestHealth();
    engine::Sequence scrollTextPopUp();
    engine::Sequence SoulGemBonus();
    void wait2();
    void wait();

    void Hit(bool automatic);
    void RollHitChances(bool automatic);
    void RollCritChances(bool automatic);
    void OpeningTrigger(bool passiveTick);
    void ClickRateMeter();
    void LockPickAndKey();
    void PassiveTicks();
    // Cuts the health for a lock pick or a key: a third of an enchanted golden chest, a fifth
    // of a boss chest, all of any other.
    void CutHealth();
    void ShowBar();
    void PlaySound(const char* clip);
    void SetFontByLanguage(engine::Object& text);
    void ShowNumber(engine::Object& text, const std::string& words, float delayTime);
    void SetView(engine::Object* view, bool shown);
    void PlayClip(engine::Object* view, const char* clip);
    engine::Object* TakeBonusPopUp();
    void GiveBackBonusPopUp(engine::Object* text);

    engine::SequenceHandle autoClickerRun;
    // The scroll and soul-gem pop-ups out of their pool, so a chest change can give them back.
    std::vector<engine::Object*> bonusPopUps;
};
