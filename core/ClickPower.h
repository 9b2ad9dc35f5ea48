// core/ClickPower.h — active and passive damage upgrades and the 21 cursors.
#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Graphic;
class Image;
class Label;
class Object;
}  // namespace engine
class AudioManager;

class ClickPower : public engine::Component, public IDataPersistence {
public:
    // Saved: damage upgrades and cursors.
    static inline float clickPower = 1.0f;
    static inline float activeClickPowerPrice = 5.0f;
    static inline float passiveClickPowerPrice = 10.0f;
    static inline int activeUpgradeLevel = 0;
    static inline int passiveUpgradeLevel = 0;
    static inline int cursor1Equipped = 0;
    static inline int Cursor1Level = 1;
    static inline int cursor1QuartzUpgradePrice = 1;
    static inline float cursor1ActiveBuff = 0.05f;
    static inline float cursor1ActiveBuffIncrement = 0.03f;
    static inline int cursor2Equipped = 0;
    static inline int cursor2Level = 1;
    static inline int cursor2QuartzUpgradePrice = 1;
    static inline float cursor2PassiveBuff = 0.05f;
    static inline float cursor2PassiveBuffIncrement = 0.03f;
    static inline int cursor3Equipped = 0;
    static inline int cursor3Level = 1;
    static inline int cursor3QuartzPrice = 1;
    static inline int cursor3AmethystPrice = 1;
    static inline float cursor3CritChance = 0.8f;
    static inline float cursor3CritChanceIncrement = 0.1f;
    static inline float cursor3CritDamage = 2.0f;
    static inline float cursor3CritDamageIncrement = 0.3f;
    static inline float cursor4ActiveDamage = 0.11f;
    static inline float cursor4ActiveDamageIncrement = 0.06f;
    static inline float cursor4PassiveDamage = 0.11f;
    static inline float cursor4PassiveDamageIncrement = 0.06f;
    static inline int cursor4Level = 1;
    static inline int cursor4Equipped = 0;
    static inline float cursor5ActiveDamage = 0.25f;
    static inline float cursor5ActiveDamageIncrement = 0.08f;
    static inline float cursor5CritDamage = 2.5f;
    static inline float cursor5CritDamageIncrement = 0.3f;
    static inline float cursor5CritChance = 2.0f;
    static inline float cursor5CritChanceIncrement = 0.1f;
    static inline int cursor5Level = 1;
    static inline int cursor5Equipped = 0;
    static inline float cursor6ActiveDamage = 0.15f;
    static inline float cursor6ActiveDamageIncrement = 0.08f;
    static inline float cursor6PassiveDamage = 0.35f;
    static inline float cursor6PassiveDamageIncrement = 0.1f;
    static inline float cursor6CritDamage = 4.1f;
    static inline float cursor6CritDamageIncrement = 0.2f;
    static inline float cursor6CritChance = 1.0f;
    static inline float cursor6CritChanceIncrement = 0.1f;
    static inline int cursor6Level = 1;
    static inline int cursor6Equipped = 0;
    static inline float cursor7ActiveDamage = 0.7f;
    static inline float cursor7ActiveDamageIncrement = 0.15f;
    static inline float cursor7CritDamage = 4.8f;
    static inline float cursor7CritDamageIncrement = 0.4f;
    static inline float cursor7CritChance = 2.5f;
    static inline float cursor7CritChanceIncrement = 0.1f;
    static inline int cursor7Level = 1;
    static inline int cursor7Equipped = 0;
    static inline float cursor8ActiveDamage = 0.6f;
    static inline float cursor8ActiveDamageIncrement = 0.15f;
    static inline float cursor8PassiveDamage = 0.6f;
    static inline float cursor8PassiveDamageIncrement = 0.15f;
    static inline float cursor8CritDamage = 6.2f;
    static inline float cursor8CritDamageIncrement = 0.5f;
    static inline float cursor8CritChance = 1.4f;
    static inline float cursor8CritChanceIncrement = 0.1f;
    static inline int cursor8Level = 1;
    static inline int cursor8Equipped = 0;
    static inline float cursor9ActiveDamage = 1.5f;
    static inline float cursor9ActiveDamageIncrement = 0.35f;
    static inline float cursor9PassiveDamage = 1.5f;
    static inline float cursor9PassiveDamageIncrement = 0.35f;
    static inline int cursor9Level = 1;
    static inline int cursor9Equipped = 0;
    static inline float cursor10PassiveDamage = 3.2f;
    static inline float cursor10PassiveDamageIncrement = 0.6f;
    static inline int cursor10Level = 1;
    static inline int cursor10Equipped = 0;
    static inline float cursor11ActiveDamage = 1.7f;
    static inline float cursor11ActiveDamageIncrement = 0.4f;
    static inline float cursor11CritChance = 3.4f;
    static inline float cursor11CritChanceIncrement = 0.2f;
    static inline float cursor11CritDamage = 4.0f;
    static inline float cursor11CritDamageIncrement = 0.4f;
    static inline int cursor11Level = 1;
    static inline int cursor11Equipped = 0;
    static inline float cursor12ActiveDamage = 2.9f;
    static inline float cursor12ActiveDamageIncrement = 0.7f;
    static inline float cursor12PassiveDamage = 2.9f;
    static inline float cursor12PassiveDamageIncrement = 0.6f;
    static inline float cursor12CritChance = 2.9f;
    static inline float cursor12CritChanceIncrement = 0.2f;
    static inline float cursor12CritDamage = 6.7f;
    static inline float cursor12CritDamageIncrement = 0.4f;
    static inline int cursor12Level = 1;
    static inline int cursor12Equipped = 0;
    static inline float cursor13ActiveDamage = 5.2f;
    static inline float cursor13ActiveDamageIncrement = 1.0f;
    static inline float cursor13PassiveDamage = 3.7f;
    static inline float cursor13PassiveDamageIncrement = 0.8f;
    static inline float cursor13CritChance = 1.2f;
    static inline float cursor13CritChanceIncrement = 0.2f;
    static inline float cursor13CritDamage = 8.7f;
    static inline float cursor13CritDamageIncrement = 0.5f;
    static inline int cursor13Level = 1;
    static inline int cursor13Equipped = 0;
    static inline float cursor14ActiveDamage = 5.0f;
    static inline float cursor14ActiveDamageIncrement = 1.8f;
    static inline float cursor14PassiveDamage = 7.0f;
    static inline float cursor14PassiveDamageIncrement = 1.2f;
    static inline float cursor14CritChance = 3.0f;
    static inline float cursor14CritChanceIncrement = 0.3f;
    static inline float cursor14CritDamage = 9.3f;
    static inline float cursor14CritDamageIncrement = 0.8f;
    static inline int cursor14Level = 1;
    static inline int cursor14Equipped = 0;
    static inline float cursor15ActiveDamage = 8.5f;
    static inline float cursor15ActiveDamageIncrement = 2.1f;
    static inline float cursor15PassiveDamage = 8.5f;
    static inline float cursor15PassiveDamageIncrement = 1.8f;
    static inline float cursor15CritChance = 1.8f;
    static inline float cursor15CritChanceIncrement = 0.1f;
    static inline float cursor15CritDamage = 14.0f;
    static inline float cursor15CritDamageIncrement = 1.0f;
    static inline int cursor15Level = 1;
    static inline int cursor15Equipped = 0;
    static inline float cursor16ActiveDamage = 8.8f;
    static inline float cursor16ActiveDamageIncrement = 3.0f;
    static inline float cursor16PassiveDamage = 10.0f;
    static inline float cursor16PassiveDamageIncrement = 2.8f;
    static inline float cursor16CritChance = 3.9f;
    static inline float cursor16CritChanceIncrement = 0.3f;
    static inline float cursor16CritDamage = 13.0f;
    static inline float cursor16CritDamageIncrement = 1.3f;
    static inline int cursor16Level = 1;
    static inline int cursor16Equipped = 0;
    static inline float cursor17ActiveDamage = 11.0f;
    static inline float cursor17ActiveDamageIncrement = 2.7f;
    static inline float cursor17PassiveDamage = 11.0f;
    static inline float cursor17PassiveDamageIncrement = 3.6f;
    static inline float cursor17CritChance = 3.0f;
    static inline float cursor17CritChanceIncrement = 0.3f;
    static inline float cursor17CritDamage = 16.0f;
    static inline float cursor17CritDamageIncrement = 2.0f;
    static inline int cursor17Level = 1;
    static inline int cursor17Equipped = 0;
    static inline float cursor18ActiveDamage = 15.0f;
    static inline float cursor18ActiveDamageIncrement = 3.9f;
    static inline float cursor18PassiveDamage = 15.0f;
    static inline float cursor18PassiveDamageIncrement = 4.0f;
    static inline float cursor18CritChance = 4.3f;
    static inline float cursor18CritChanceIncrement = 0.5f;
    static inline float cursor18CritDamage = 18.0f;
    static inline float cursor18CritDamageIncrement = 2.2f;
    static inline int cursor18Level = 1;
    static inline int cursor18Equipped = 0;
    static inline float cursor19ActiveDamage = 24.0f;
    static inline float cursor19ActiveDamageIncrement = 4.0f;
    static inline float cursor19PassiveDamage = 27.0f;
    static inline float cursor19PassiveDamageIncrement = 5.5f;
    static inline float cursor19CritChance = 6.0f;
    static inline float cursor19CritChanceIncrement = 0.8f;
    static inline float cursor19CritDamage = 32.0f;
    static inline float cursor19CritDamageIncrement = 7.0f;
    static inline int cursor19Level = 1;
    static inline int cursor19Equipped = 0;
    static inline float cursor20ActiveDamage = 49.0f;
    static inline float cursor20ActiveDamageIncrement = 9.0f;
    static inline float cursor20PassiveDamage = 45.0f;
    static inline float cursor20PassiveDamageIncrement = 9.0f;
    static inline float cursor20CritChance = 4.0f;
    static inline float cursor20CritChanceIncrement = 0.4f;
    static inline float cursor20CritDamage = 50.0f;
    static inline float cursor20CritDamageIncrement = 10.0f;
    static inline int cursor20Level = 1;
    static inline int cursor20Equipped = 0;
    static inline float cursor21ActiveDamage = 75.0f;
    static inline float cursor21ActiveDamageIncrement = 10.0f;
    static inline float cursor21PassiveDamage = 75.0f;
    static inline float cursor21PassiveDamageIncrement = 10.0f;
    static inline float cursor21CritChance = 8.0f;
    static inline float cursor21CritChanceIncrement = 0.7f;
    static inline float cursor21CritDamage = 100.0f;
    static inline float cursor21CritDamageIncrement = 10.0f;
    static inline int cursor21Level = 1;
    static inline int cursor21Equipped = 0;
    static inline int cursor4TopazPrice = 1;
    static inline int cursor5AlbitePrice = 1;
    static inline int cursor6AlbitePrice = 1;
    static inline int cursor6RedGarnetPrice = 1;
    static inline int cursor7AquamarinePrice = 1;
    static inline int cursor8AquamarinePrice = 1;
    static inline int cursor8YellowSapphirePrice = 1;
    static inline int cursor9PinkTourmalinePrice = 1;
    static inline int cursor10AdventurinePrice = 1;
    static inline int cursor11AdventurinePrice = 1;
    static inline int cursor11PinkTourmalinePrice = 1;
    static inline int cursor12AdventurinePrice = 1;
    static inline int cursor12RedRubyPrice = 1;
    static inline int cursor13DiamondPrice = 1;
    static inline int cursor13GrandideritePrice = 1;
    static inline int cursor14VioletCrystalPrice = 1;
    static inline int cursor14GrandideritePrice = 1;
    static inline int cursor15AkoyaPeralPrice = 1;
    static inline int cursor15PurpleRupeePrice = 1;
    static inline int cursor15EmeraldPrice = 1;
    static inline int cursor16GreenDiamondPrice = 1;
    static inline int cursor16FireOpalPrice = 1;
    static inline int cursor16GemSilicaPrice = 1;
    static inline int cursor17PinkPlortPrice = 1;
    static inline int cursor17GoldenSeaPEarlPrice = 1;
    static inline int cursor17KyanitePrice = 1;
    static inline int cursor18BlackOpalPrice = 1;
    static inline int cursor18PainitePrice = 1;
    static inline int cursor18TanzanitePrice = 1;
    static inline int cursor19AstraliumPrice = 1;
    static inline int cursor19ElysiumPrismPrice = 1;
    static inline int cursor19AerthfireOpalPrice = 1;
    static inline int cursor20EldritchStarStonePrice = 1;
    static inline int cursor20ChronolithShardPrice = 1;
    static inline int cursor20SideriumEssencePrice = 1;
    static inline int cursor21QuasaritePrice = 1;
    static inline int cursor21RadiantNovaStonePrice = 1;
    static inline int cursor21SoluniumShardPrice = 1;

    // Saved: values held as doubles.
    static inline double newActiveDamage = 1.0;
    static inline double newActiveDamagePrice = 5.0;
    static inline double newPassiveDamagePrice = 10.0;

    // Not saved: the damage growth ladder, set at every start. A purchase adds damage × rate,
    // the rate chosen by the damage before it.
    static inline float a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
    static inline float p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0;
    // The effective buy mode of each buy button (true: MAX) and the mode the player chose.
    static inline bool isActiveMaxActive = false;
    static inline bool isPassiveMaxActive = false;
    static inline bool activeMaxIsActive = false;
    static inline bool passiveMaxIsActive = false;
    // Refresh request of the damage and cursor panels.
    static inline bool cursorsPriceChanged = false;
    // Raised by a full reset: the next refresh rewrites the damage label and unequips.
    static inline bool resetClickDamage = false;
    // Passive damage per second without the timed buffs, for the offline earnings.
    static inline double totalPassiveDamage = 0;

    // The equipped cursor's stat slots, 0 when none is equipped.
    static inline float activeDamageMultiplier = 0;
    static inline float passiveDamageMultiplier = 0;
    static inline float critChance = 0;  // percent points
    static inline float critDamage = 0;
    static inline float cursor5RareDropsBonus = 0;
    static inline float cursorEquippedChance = 0;
    static inline float cursorEquippedGoldIncrease = 0;
    static inline float cursorEquippedXPIncrease = 0;
    // Refresh requests of the 21 cursors (cursorChange[0] is cursor1Change).
    static inline std::array<bool, 21> cursorChange{};
    // Raised when a cursor's card has been refreshed, for the hover lines (cursorHoverChange[0]
    // is cursor 1's).
    static inline std::array<bool, 21> cursorHoverChange{};
    // The cursor shop's buy mode: true levels a cursor as often as the gems allow.
    static inline bool isCursorMax = false;

    // Handlers of the damage panels.
    void OpenActiveDamageUpgrade();
    void OpenPassiveDamageUpgrade();
    void ExitActiveDamage();
    void ExitPassiveDamage();
    void Active1XButton();
    void ActiveMaxButton();
    void Passive1XButton();
    void PassiveMaxButton();
    void ClickPowerActiveButton();
    void ClickPowerPassiveButton();

    // One active / passive purchase.
    void PurchaseActive();
    void UpgradePassive();
    // The four labels of the top bar and the offline rate, then the passive labels.
    void SetTopText();
    void SetNewAutoDamage();
    // An opacity on a graphic and, down its tree, on every child that has one.
    static void SetAlphaPassive(engine::Graphic* graphic, float alpha);

    // The cursors: unequip all, equip one.
    void SetEquippedFalse();
    void setCursorsZero();
    void EquippCursor(int number);
    void EquippCursor1() { EquippCursor(1); }
    void EquippCursor2() { EquippCursor(2); }
    void EquippCursor3() { EquippCursor(3); }
    void EquippCursor4() { EquippCursor(4); }
    void EquippCursor5() { EquippCursor(5); }
    void EquippCursor6() { EquippCursor(6); }
    void EquippCursor7() { EquippCursor(7); }
    void EquippCursor8() { EquippCursor(8); }
    void EquippCursor9() { EquippCursor(9); }
    void EquippCursor10() { EquippCursor(10); }
    void EquippCursor11() { EquippCursor(11); }
    void EquippCursor12() { EquippCursor(12); }
    void EquippCursor13() { EquippCursor(13); }
    void EquippCursor14() { EquippCursor(14); }
    void EquippCursor15() { EquippCursor(15); }
    void EquippCursor16() { EquippCursor(16); }
    void EquippCursor17() { EquippCursor(17); }
    void EquippCursor18() { EquippCursor(18); }
    void EquippCursor19() { EquippCursor(19); }
    void EquippCursor20() { EquippCursor(20); }
    void EquippCursor21() { EquippCursor(21); }
    // The 21 equipped flags, cursor 1 first.
    static std::array<int*, 21> EquippedFlags();
    // The cursor panel after a language switch: every card rebuilt, the damage line rewritten,
    // the equipped cursor applied again.
    void ChangeText();

    // Levelling with gems: one press (MAX mode buys while the gems last), one level.
    void UpgradeCursor(int number);
    void CursorVariables(int number);
    void UpgradeCursor1() { UpgradeCursor(1); }
    void UpgradeCursor2() { UpgradeCursor(2); }
    void UpgradeCursor3() { UpgradeCursor(3); }
    void UpgradeCursor4() { UpgradeCursor(4); }
    void UpgradeCursor5() { UpgradeCursor(5); }
    void UpgradeCursor6() { UpgradeCursor(6); }
    void UpgradeCursor7() { UpgradeCursor(7); }
    void UpgradeCursor8() { UpgradeCursor(8); }
    void UpgradeCursor9() { UpgradeCursor(9); }
    void UpgradeCursor10() { UpgradeCursor(10); }
    void UpgradeCursor11() { UpgradeCursor(11); }
    void UpgradeCursor12() { UpgradeCursor(12); }
    void UpgradeCursor13() { UpgradeCursor(13); }
    void UpgradeCursor14() { UpgradeCursor(14); }
    void UpgradeCursor15() { UpgradeCursor(15); }
    void UpgradeCursor16() { UpgradeCursor(16); }
    void UpgradeCursor17() { UpgradeCursor(17); }
    void UpgradeCursor18() { UpgradeCursor(18); }
    void UpgradeCursor19() { UpgradeCursor(19); }
    void UpgradeCursor20() { UpgradeCursor(20); }
    void UpgradeCursor21() { UpgradeCursor(21); }
    void Cursor1Variables() { CursorVariables(1); }
    void Cursor2Variables() { CursorVariables(2); }
    void Cursor3Variables() { CursorVariables(3); }
    void Cursor4Variables() { CursorVariables(4); }
    void Cursor5Variables() { CursorVariables(5); }
    void Cursor6Variables() { CursorVariables(6); }
    void Cursor7Variables() { CursorVariables(7); }
    void Cursor8Variables() { CursorVariables(8); }
    void Cursor9Variables() { CursorVariables(9); }
    void Cursor10Variables() { CursorVariables(10); }
    void Cursor11Variables() { CursorVariables(11); }
    void Cursor12Variables() { CursorVariables(12); }
    void Cursor13Variables() { CursorVariables(13); }
    void Cursor14Variables() { CursorVariables(14); }
    void Cursor15Variables() { CursorVariables(15); }
    void Cursor16Variables() { CursorVariables(16); }
    void Cursor17Variables() { CursorVariables(17); }
    void Cursor18Variables() { CursorVariables(18); }
    void Cursor19Variables() { CursorVariables(19); }
    void Cursor20Variables() { CursorVariables(20); }
    void Cursor21Variables() { CursorVariables(21); }
    void CantAfford();
    void UpgradeSound();
    // The 42 gem price labels: green while the stock covers the price, red while it does not.
    void UpgradesRedOrGreen();

    // The cursors' share of a prestige's run reset: levels and gem prices back to 1, nothing
    // equipped, the stats by the skill-tree cursor nodes held (or the new-game ones, written by
    // the save component's next step), the increments kept.
    static void StartNewPrestigeCursors();

    // Instance values.
    float activeIncrease = 0;
    float passiveIncrease = 0;
    float alphaValueFull = 0;
    float alphavalueHalf = 0;
    bool playSound = false;
    // Per-cursor values of the cursor panel, zeroed at every start.
    float cursor1Passive = 0, cursor1CritChance = 0, cursor1CritDamage = 0, cursor2Active = 0,
          cursor2CritCance = 0, cursor2CritDamage = 0, cursor3Actice = 0, cursor3Passive = 0,
          cursor4CritChance = 0, cursor4CritDamage = 0, cursor5Passive = 0, cursor7Passive = 0,
          cursor9CritChance = 0, cursor9CritDamage = 0, cursor10Active = 0, cursor10CritChance = 0,
          cursor10CritDamage = 0, cursor11Passive = 0;

    // Scene references.
    AudioManager* audioManager = nullptr;
    engine::Label* activeDamageText = nullptr;
    engine::Label* activeLevelText = nullptr;
    engine::Label* passiveLevelText = nullptr;
    engine::Label* activeDamagePriceText = nullptr;
    engine::Label* passiveDamagePriceText = nullptr;
    engine::Label* damagePerSecondText = nullptr;
    engine::Label* passiveDamagePerSecond = nullptr;
    engine::Label* topActiveDamage = nullptr;
    engine::Label* topPassiveDamage = nullptr;
    engine::Label* topCritChance = nullptr;
    engine::Label* topCritDamage = nullptr;
    engine::Label* activeMaxUpgradeText = nullptr;
    engine::Label* passiveMaxUpgradeText = nullptr;
    engine::Label* currentlyEquippedText = nullptr;
    // The cursor cards: each one's state label and button image, cursor 1 first.
    std::array<engine::Label*, 21> equippedTextCursor{};
    std::array<engine::Image*, 21> cursorButtons{};
    // Button tints of the equipped cursor and of every other one, as HTML colour texts.
    std::string equippedColor = "#AEFFA0";
    std::string nowEquippedColor = "#FFC6C4";
    // The cards' labels, cursor 1 first: level and hover level, one per stat slot (active,
    // passive, crit chance, crit damage) and one per gem price in the catalogue's order.
    std::array<engine::Label*, 21> cursorLevelTexts{};
    std::array<engine::Label*, 21> cursorLevelHoverTexts{};
    std::array<std::array<engine::Label*, 4>, 21> cursorStatTexts{};
    std::array<std::array<engine::Label*, 3>, 21> cursorPriceTexts{};
    engine::Image* active1XButton = nullptr;
    engine::Image* activeMaxButton = nullptr;
    engine::Image* passive1XButton = nullptr;
    engine::Image* passiveMaxButton = nullptr;
    engine::Object* activeClickBar = nullptr;
    engine::Object* passiveClickBar = nullptr;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

protected:
    void Start() override;
    // The cursor panel's frame step: the price and stat colours where one turns, the labels on
    // request.
    void Update() override;

private:
    // A saved gem price below 1 would make levels free or pay out gems: it is taken as 1.
    static void RepairGemPrices();
    // What a card compares in a stat it lacks: the reference float kept for it (always 0).
    float* AbsentStat(int cursor, int stat);
    // The cards' stat colours against the equipped cursor's slots.
    void ColourStatLabels();
    // Cursor `number`'s card texts from its level, prices and stat lines.
    void ServeCursorCard(int number);
    engine::Sequence wait();
    void PlaySound(const char* clip);
    // Rewrites the active damage label; the purchase writes the small form without the blank
    // before the colour tag, the start-up with it.
    void WriteActiveDamageText(double damage, float rate, bool blankBeforeSmallIncrease);
    void TogglePanel(engine::Object* open, engine::Object* other);
    void ChooseDamageMode(bool activePanel, bool max);
};
