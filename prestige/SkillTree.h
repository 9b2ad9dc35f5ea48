// prestige/SkillTree.h — the skill tree bought with skill points after a prestige.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Label;
class Object;
class Scrollbar;
class Slider;
}  // namespace engine
class PlaceMobileButtons;

// The widgets of one branch's nodes on the prestige screen. Node k of the branch (from 1) has
// entry k-1 of the first four lists; its lock and icon are entry k-2 (the crit branch's icons
// are entry k-1, entry 0 unused).
struct SkillTreeBranchWidgets {
    std::vector<engine::Image*> images;
    std::vector<engine::Button*> buttons;
    std::vector<engine::Object*> unlocked;
    std::vector<engine::Label*> prices;
    std::vector<engine::Object*> locks;
    std::vector<engine::Object*> icons;
};

class SkillTree : public engine::Component, public IDataPersistence {
public:
    // Saved: skill tree.
    static inline int crit1Bought = 0;
    static inline int crit2Bought = 0;
    static inline int crit3Bought = 0;
    static inline int crit4Bought = 0;
    static inline int crit5Bought = 0;
    static inline int active1Bought = 0;
    static inline int active2Bought = 0;
    static inline int active3Bought = 0;
    static inline int active4Bought = 0;
    static inline int active5Bought = 0;
    static inline int active6Bought = 0;
    static inline int active7Bought = 0;
    static inline int activeCursor1Bought = 0;
    static inline int activeCursor2Bought = 0;
    static inline int activeCursor3Bought = 0;
    static inline int activeCursor4Bought = 0;
    static inline int autoClicker1Bought = 0;
    static inline int autoClicker2Bought = 0;
    static inline int autoClicker3Bought = 0;
    static inline int autoClicker4Bought = 0;
    static inline int autoDamage1Bought = 0;
    static inline int autoDamage2Bought = 0;
    static inline int autoDamage3Bought = 0;
    static inline int autoDamage4Bought = 0;
    static inline int autoDamage5Bought = 0;
    static inline int autoDamage6Bought = 0;
    static inline int autoDamage7Bought = 0;
    static inline int autoDamage8Bought = 0;
    static inline int autoCursor1Bought = 0;
    static inline int autoCursor2Bought = 0;
    static inline int autoCursor3Bought = 0;
    static inline int autoCursor4Bought = 0;
    static inline int autoCursor5Bought = 0;
    static inline int gold1Bought = 0;
    static inline int gold2Bought = 0;
    static inline int gold3Bought = 0;
    static inline int gold4Bought = 0;
    static inline int gold5Bought = 0;
    static inline int gold6Bought = 0;
    static inline int gold7Bought = 0;
    static inline int gold8Bought = 0;
    static inline int gold9Bought = 0;
    static inline int drops1Bought = 0;
    static inline int drops2Bought = 0;
    static inline int drops3Bought = 0;
    static inline int drops4Bought = 0;
    static inline int drops5Bought = 0;
    static inline int drops6Bought = 0;
    static inline int drops7Bought = 0;
    static inline int xp1Bought = 0;
    static inline int xp2Bought = 0;
    static inline int xp3Bought = 0;
    static inline int xp4Bought = 0;
    static inline int xp5Bought = 0;
    static inline int xp6Bought = 0;
    static inline int xp7Bought = 0;
    static inline int xp8Bought = 0;
    static inline int levelSpecial1Bought = 0;
    static inline int levelSpecial2Bought = 0;
    static inline int levelSpecial3Bought = 0;
    static inline int levelSpecial4Bought = 0;
    static inline int levelSpecial5Bought = 0;
    static inline int strongerSpecial1Bought = 0;
    static inline int strongerSpecial2Bought = 0;
    static inline int strongerSpecial3Bought = 0;
    static inline int strongerSpecial4Bought = 0;
    static inline int strongerSpecial5Bought = 0;
    static inline int strongerSpecial6Bought = 0;
    static inline int strongerSpecial7Bought = 0;
    static inline int startWithItem1Bought = 0;
    static inline int startWithItem2Bought = 0;
    static inline int startWithItem3Bought = 0;
    static inline int startWithItem4Bought = 0;
    static inline float skillTreeCritChance = 0.0f;
    static inline float skillTreeCritDamage = 0.0f;
    static inline float skillTreeActiveDamage = 0.0f;
    static inline float active4GoldChance = 0.0f;
    static inline float active5TreasureChance = 0.0f;
    static inline float active6InstantlyOpenChance = 0.0f;
    static inline float skillTreePassiveDamage = 0.0f;
    static inline float skillTreeGold = 0.0f;
    static inline float skillTreeXP = 0.0f;
    static inline int crit4CritGoldChance = 0;
    static inline int crit5CritTreasureChance = 0;
    static inline float autoClicksPerSecond = 0.0f;

    // Not saved: the run bonuses of the bought stronger-special nodes, added to the item timers,
    // buffs and drop chances at each run start (and by a full reset).
    static inline int wholeNumberIncrement = 0;
    static inline float oneDecimalNumberIncrement = 0.0f;
    static inline float twoDecimalNumberIncrement = 0.0f;

    // True while a prestige is in progress: nothing is saved meanwhile.
    static inline bool isPrestiged = false;

    // Not saved: the skill tree's screen state, the opening counters the loot spawner serves
    // and resets, and the extras every scroll bonus of their kind gets.
    static inline bool isInsideskillTree = false;
    static inline bool pressedPrestige = false;
    static inline bool setSoulGemInactive = false;
    static inline int skillTreeAutoDamage3ChestSpawn = 0;
    static inline int skillTreeAutoDamage4TreasureDrop = 0;
    static inline int skillTreeAuto6ChestDrops = 0;
    // Percent chance that a picked-up item counts twice.
    static inline int skillTreeSpecial4Double = 0;
    static inline float special7ScrollTreasure = 0.0f;
    static inline float special7ScrollCritChance = 0.0f;
    static inline float special7ScrollCritDamage = 0.0f;
    static inline float special7ScrollActiveDamage = 0.0f;
    static inline float special7ScrollPassiveDamage = 0.0f;
    static inline float special7ScrollXP = 0.0f;
    static inline float special7ScrollTGOLD = 0.0f;

    // Not saved: the node prices in skill points, written by the delayed start-up.
    static inline int crit1Price = 0;
    static inline int crit2Price = 0;
    static inline int crit3Price = 0;
    static inline int crit4Price = 0;
    static inline int crit5Price = 0;
    static inline int active1Price = 0;
    static inline int active2Price = 0;
    static inline int active3Price = 0;
    static inline int active4Price = 0;
    static inline int active5Price = 0;
    static inline int active6Price = 0;
    static inline int active7Price = 0;
    static inline int activeCursor1Price = 0;
    static inline int activeCursor2Price = 0;
    static inline int activeCursor3Price = 0;
    static inline int activeCursor4Price = 0;
    static inline int autoClicker1Price = 0;
    static inline int autoClicker2Price = 0;
    static inline int autoClicker3Price = 0;
    static inline int autoClicker4Price = 0;
    static inline int autoDamage1Price = 0;
    static inline int autoDamage2Price = 0;
    static inline int autoDamage3Price = 0;
    static inline int autoDamage4Price = 0;
    static inline int autoDamage5Price = 0;
    static inline int autoDamage6Price = 0;
    static inline int autoDamage7Price = 0;
    static inline int autoDamage8Price = 0;
    static inline int autoCursor1Price = 0;
    static inline int autoCursor2Price = 0;
    static inline int autoCursor3Price = 0;
    static inline int autoCursor4Price = 0;
    static inline int autoCursor5Price = 0;
    static inline int gold1Price = 0;
    static inline int gold2Price = 0;
    static inline int gold3Price = 0;
    static inline int gold4Price = 0;
    static inline int gold5Price = 0;
    static inline int gold6Price = 0;
    static inline int gold7Price = 0;
    static inline int gold8Price = 0;
    static inline int gold9Price = 0;
    static inline int drops1Price = 0;
    static inline int drops2Price = 0;
    static inline int drops3Price = 0;
    static inline int drops4Price = 0;
    static inline int drops5Price = 0;
    static inline int drops6Price = 0;
    static inline int drops7Price = 0;
    static inline int xp1Price = 0;
    static inline int xp2Price = 0;
    static inline int xp3Price = 0;
    static inline int xp4Price = 0;
    static inline int xp5Price = 0;
    static inline int xp6Price = 0;
    static inline int xp7Price = 0;
    static inline int xp8Price = 0;
    static inline int levelSpecial1Price = 0;
    static inline int levelSpecial2Price = 0;
    static inline int levelSpecial3Price = 0;
    static inline int levelSpecial4Price = 0;
    static inline int levelSpecial5Price = 0;
    static inline int strongerSpecial1Price = 0;
    static inline int strongerSpecial2Price = 0;
    static inline int strongerSpecial3Price = 0;
    static inline int strongerSpecial4Price = 0;
    static inline int strongerSpecial5Price = 0;
    static inline int strongerSpecial6Price = 0;
    static inline int strongerSpecial7Price = 0;
    static inline int startWithItem1Price = 0;
    static inline int startWithItem2Price = 0;
    static inline int startWithItem3Price = 0;
    static inline int startWithItem4Price = 0;

    // Nodes can be bought only while this is true: during a prestige phase.
    static inline bool isInSkillTree = false;
    // Factor on the gold a sold gem pays (5 once drops 7 is bought).
    static inline int soldTreasureBuff = 1;
    // Added to the treasure bag's drop chance at the run start.
    static inline float skillTreeTreasure6TreasureBag = 0.0f;
    // Extra stacks allowed for the three potions and the elixir.
    static inline int skillTreeLootPotionStack = 0;
    static inline int skillTreeDamagePotionStack = 0;
    static inline int skillTreeXPPotionStack = 0;
    static inline int skillTreeElixirStack = 0;
    // The extras every permanent relic buff of their kind gets.
    static inline float special7RelicTreasure = 0.0f;
    static inline float special7RelicCritChance = 0.0f;
    static inline float special7RelicCritDamage = 0.0f;
    static inline float special7RelicActiveDamage = 0.0f;
    static inline float special7RelicPassiveDamage = 0.0f;
    static inline float special7RelicXP = 0.0f;
    static inline float special7RelicTGOLD = 0.0f;
    // Start items still to be chosen on the prestige's exit screen.
    static inline int startWithItemCount = 0;
    // True from a prestige's confirmation until the start-item counts of the ending run are
    // cleared: at 1.5 s, or at the first pick or the leaving if either comes sooner.
    static inline bool startItemsClearPending = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // The node handlers, one per node, bound to the node buttons.
#define BRINDLE_NODE_HANDLER(method, node) void method();
#include "prestige/SkillTreeHandlers.inc"
#undef BRINDLE_NODE_HANDLER

    // Back to the not-bought look of every node; a listener of the reset-progress button.
    void ResetSkillTree();
    // The price labels green where the balance reaches the price, red where it does not.
    void CheckPriceTextColor();
    // A refused purchase: "Error", unless a phone has no node frame open.
    void NotEnoughPoints();
    // The rule every node purchase follows, skill tree and adventurer alike. Refused: outside a
    // phase, too few points, or the branch's step before it not bought (the buyer says so).
    // Ignored: a phone tap outside the open node frame, or a node already bought (it is never paid
    // for, nor applied, twice).
    enum class NodePurchase { Refused, Ignored, Allowed };
    static NodePurchase CheckNodePurchase(int number);
    // The alpha of a graphic and of the graphics below it.
    void SetAlpha(engine::Graphic* graphic, float alpha);
    // After every purchase and at start-up: tints, markers, derived values and price colours.
    void SomethingAllUpgradesDo();

    // The prestige phase: the confirmation, the skill-tree screen, the exit screen's start items
    // and the leaving, which resets the run.
    void ViewPrestigeScreen();
    void ExitPrestigeOnlyViewing();
    void ClickOnPrestigeChest();
    void ExitPrestigePopUp();
    void ClickOkOnPrestige();
    void openExitScreen();
    void stayInSkillTree();
    void ChooseLockPick();
    void ChooseHammer();
    void ChooseKey();
    void ChooseGoldenTouch();
    void ChooseTreasureBag();
    void ChooseXPPotion();
    void ChooseDamagePotion();
    void ChooselootPotion();
    void ChooseScroll();
    void ChooseGauntlet();
    void ChooseElixir();
    void ChooseRelic();
    void ChooseTreasurePotion();
    void ChooseKnife();
    void isItemCountTotal();
    void chooseSomethingElse();
    void ExitSkillTree();
    // The run reset: the click upgrades (also 0.333 s into a phase), then the whole run.
    void StartNewPrestigeClick();
    void StartNewPrestige();
    // The item clear of a phase: the 14 start-item counts back to 0.
    static void ClearStartItems();
    // The phase's one item clear, if it has not happened yet.
    static void ClearPendingStartItems();
    // The picks still open: the allowance of the highest start-with-item node bought, less the
    // picks already taken; without such a node the count stays as it is.
    int StartItemAllowance() const;

    // Picks taken on the exit screen in this phase.
    int itemsChosen = 0;
    // Where the key animation stood at the confirmation.
    engine::Vector3 originalPosition{};

    // The widgets of the twelve branches, in branch order.
    std::array<SkillTreeBranchWidgets, 12> branchWidgets;

    // The looks of a node.
    float alphaValueFull = 0.0f;
    float alphaHalf = 0.0f;
    std::string basicHexValue = "#FFFFFF";
    std::string clickerHexValue = "#FFCBC5";
    std::string loungerHexValue = "#CAFFC5";
    std::string pirateHexValue = "#FFF773";
    std::string hoarderHexValue = "#70B7FF";
    // Whether a refresh plays a purchase sound; true from the delayed start-up on.
    bool playSound = false;

    // Scene references.
    PlaceMobileButtons* mobileScript = nullptr;
    engine::Label* nextSkillPoints = nullptr;
    engine::Button* RareTreasureButton = nullptr;
    engine::Object* treasureHoverUnlocked = nullptr;
    engine::Object* treasureHoverNotUnlocked = nullptr;
    engine::Object* treasureButtonLockIcon = nullptr;
    engine::Object* treasureButtonPriceText = nullptr;
    engine::Object* hudredPercentText = nullptr;
    engine::Object* allTreasuresHover = nullptr;
    // The exit screen's start-item choice, 14 entries each.
    std::vector<engine::Object*> startWithLocks;
    std::vector<engine::Object*> startWithIcons;
    std::vector<engine::Object*> itemsCountText;
    // The phase's scene objects.
    engine::Object* prestigeChestPopUp = nullptr;
    engine::Object* dark = nullptr;
    engine::Object* prestigeScreenAnim = nullptr;
    engine::Object* onlyViewingPrestigeScreen = nullptr;
    engine::Object* exitPrestigeScreenButton = nullptr;
    engine::Object* exitPrestigeScreenButtonOnlyView = nullptr;
    engine::Object* sliderContent = nullptr;
    engine::Object* keyAnim = nullptr;
    engine::Object* prestigeChest = nullptr;
    engine::Object* prestigeChestOpen = nullptr;
    engine::Object* prestigeButtonRed = nullptr;
    engine::Object* prestigeButtonGreen = nullptr;
    engine::Object* prestigeKeyFoundd = nullptr;
    engine::Object* prestigeKeyNotFound = nullptr;
    engine::Object* prestigeChestFoundd = nullptr;
    engine::Object* prestigeChestNotFound = nullptr;
    engine::Label* findTheChestAndKeyText = nullptr;
    engine::Object* exitScreen = nullptr;
    engine::Object* startWithLocked = nullptr;
    engine::Label* chooseItemText = nullptr;
    // The 14 pick shades, in the start-item order.
    std::vector<engine::Object*> pickShades;
    engine::Object* choseItemsPupUp = nullptr;
    engine::Object* blockSaveButton = nullptr;
    // The manual save's button: it takes no press while the block is up, also where the layout
    // puts the two apart (the phone shows the block in its settings frame, the button in its misc
    // menu).
    engine::Button* saveButton = nullptr;
    engine::Object* maxMiniChestText = nullptr;
    engine::Object* itemsBar = nullptr;
    engine::Object* cursorBar = nullptr;
    engine::Object* shopBar = nullptr;
    engine::Object* treasureBar = nullptr;
    engine::Object* prestigeBar = nullptr;
    engine::Scrollbar* shopScroll = nullptr;
    engine::Scrollbar* cursorsScroll = nullptr;
    engine::Scrollbar* itemsScroll = nullptr;
    engine::Scrollbar* treasuresScroll = nullptr;
    engine::Label* PlayerLevelText = nullptr;
    engine::Slider* LevelSlider = nullptr;

protected:
    void Start() override;

private:
    engine::Sequence waitSkillTree();
    engine::Sequence prestigeChestWait();
    engine::Sequence setItems();
    engine::Sequence animBack();
    engine::Sequence wait();
    void Pick(int k);
    void Play(const char* clip);
    void ShowSaveBlock(bool up);
    void DelayedSetUp();
    // The purchase rule every node handler follows.
    void BuyNode(int node);
    void SetAlphaHalf(engine::Graphic* graphic, float alpha);
    const std::string& TintOf(int branch) const;
    void SetCursorIncrements();
    void SetLateItemIncrements();
    void UnlockMissingTreasureButton();
};
