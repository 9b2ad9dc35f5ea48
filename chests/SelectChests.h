// chests/SelectChests.h — the chest selector: which of the 40 chests is on show, the arrows that
// step between them, the values of the shown chest that the damage, loot and purchase code read,
// the start chest, the auto-purchase and the chest view's refresh and reset.
#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
class Image;
class Label;
class Button;
}  // namespace engine
class AudioManager;

// The per-chest entry points, one list each: X(N) for every chest that has one.
#define BRINDLE_CHESTS_2_TO_39(X)                                                                        \
    X(2)                                                                                                 \
    X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) \
        X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36)  \
            X(37) X(38) X(39)
#define BRINDLE_CHESTS_1_TO_39(X) X(1) BRINDLE_CHESTS_2_TO_39(X)
#define BRINDLE_CHESTS_2_TO_40(X) BRINDLE_CHESTS_2_TO_39(X) X(40)
#define BRINDLE_CHESTS_1_TO_40(X) X(1) BRINDLE_CHESTS_2_TO_39(X) X(40)

class SelectChests : public engine::Component {
public:
    // [SECTION] the selection, class-wide
    // The shown chest: chestActive[0] is chest1Active … chestActive[39] chest40Active.
    static inline std::array<bool, 40> chestActive{};
    // Set while a chest that was just moved onto is being set up (chest1Wait … chest40Wait);
    // no passive damage meanwhile.
    static inline std::array<bool, 40> chestWait{};
    // The shown chest is locked (passive damage and the lock pick and key see this one) ...
    static inline bool notUnlockedChest = false;
    // ... and as the automatic clicks see it.
    static inline bool chestNotUnlocked = false;

    // The shown chest's published values; 0 until its set-up first runs.
    static inline double ChestHealth = 0;
    static inline double chestPrice = 0;
    static inline double randomMinGold = 0;
    static inline double randomMaxGold = 0;
    static inline double averageChestGoldSpawn = 0;
    static inline double currentMiniChestGoldValue = 0;
    static inline float reinforcedChestChance = 0;
    // The name text last shown for each chest (chestNames[1] is chest2Name …).
    static inline std::array<std::string, 40> chestNames{};
    // The auto-purchase's copy of the prices (chestPriceCopy[1] is chest2Price …); written at
    // every chest change, so 0 until the first one.
    static inline std::array<double, 40> chestPriceCopy{};

    // Chest-changed pulses: every move raises them.
    static inline bool changesChest = false;
    static inline bool checkOverlap = false;
    static inline bool returnText = false;
    // Request to re-tint the gem icons, raised by the gem inventory.
    static inline bool changedColor = false;
    static inline bool isAutoPurchaseOn = false;

    // [SECTION] arrows and per-chest entry points
#define BRINDLE_DECLARE_NEXT(n)     \
    void clickArrowNextChest##n() { \
        MoveNext(n);                \
    }
#define BRINDLE_DECLARE_BACK(n)     \
    void clickArrowBackChest##n() { \
        MoveBack(n);                \
    }
#define BRINDLE_DECLARE_INFO(n) \
    void SetChest##n##Info() {  \
        SetChestInfo(n);        \
    }                           \
    void SetChest##n() {        \
        SetChestInfo(n);        \
    }
#define BRINDLE_DECLARE_WAIT(n) \
    void waitChests##n() {      \
        waitChestsOf(n);        \
    }                           \
    void Chest##n##Price() {    \
        ChestPrice(n);          \
    }
    BRINDLE_CHESTS_1_TO_39(BRINDLE_DECLARE_NEXT)
    BRINDLE_CHESTS_2_TO_40(BRINDLE_DECLARE_BACK)
    BRINDLE_CHESTS_1_TO_40(BRINDLE_DECLARE_INFO)
    BRINDLE_CHESTS_2_TO_40(BRINDLE_DECLARE_WAIT)
#undef BRINDLE_DECLARE_NEXT
#undef BRINDLE_DECLARE_BACK
#undef BRINDLE_DECLARE_INFO
#undef BRINDLE_DECLARE_WAIT

    // The move from chest `from` to the one after it, or before it. A missing scene object ends
    // the move at that step with an error in the log.
    void MoveNext(int from);
    void MoveBack(int from);
    // Chest N's info, price and delayed set-up (N = 1 to 40; the price from 2 on).
    void SetChestInfo(int chestNumber);
    void ChestPrice(int chestNumber);
    void waitChestsOf(int chestNumber);

    // [SECTION] delayed steps, switches and the view
    void waitChests();
    void CurrentMiniChestGold();
    void autoChestPurchase();
    void AutoChest(bool off);
    void turnOffAutoPurchase();
    void SetAllGemsInactive();
    void SetEverythingElseFalse();
    void changeColor();
    void ChangeColor(engine::Image* image, const std::string& hexadecimalColor);
    static engine::Color HexToColor(std::string hexadecimalColor);
    void CheckChestText();
    void ResetButton();
    void CurrentReinforcedChance();
    void DeactivateAllExcept(engine::Object* activeChest);

    // [SECTION] scene references and settings
    std::array<engine::Object*, 40> chests{};          // chest1 … chest40
    std::array<engine::Object*, 40> arrowNextChest{};  // [0] arrowNextChest1 … [38] arrowNextChest39
    std::array<engine::Object*, 40> arrowBackChest{};  // [1] arrowBackChest2 … [39] arrowBackChest40
    std::array<engine::Object*, 34> gemIcons{};        // quartz … soluniumShard, in gem-kind order
    engine::Object* lockedChest = nullptr;
    engine::Image* backgroundImage = nullptr;
    engine::Label* chestNumberName = nullptr;
    engine::Label* chestName = nullptr;
    engine::Label* chestGoldDropInfo = nullptr;
    engine::Label* chestXPDropInfo = nullptr;
    engine::Label* chestGoldCoinsText = nullptr;
    engine::Label* reinforcedChestChanceText = nullptr;
    engine::Label* chestPriceText = nullptr;
    engine::Label* prestigeKeyDropChance = nullptr;
    engine::Label* prestigeChestDropChance = nullptr;
    engine::Label* onOffText = nullptr;
    engine::Object* autoChestPurchaseOffIcon = nullptr;
    engine::Button* purchaseChest = nullptr;
    engine::Object* enchantedGoldenChest = nullptr;
    engine::Object* bossChest = nullptr;
    engine::Object* enchantedGoldenChestPopUp = nullptr;
    engine::Object* bossChestPopUp = nullptr;
    engine::Object* reinforcedChest = nullptr;
    AudioManager* audioManager = nullptr;

    std::string newHexValue = "#FFFFFF";
    std::string blackColor = "#050505";
    std::string normalHexValue = "FFFFFF";
    std::string chest3HexValue = "FFFFFF";

    // The delay of a move's delayed steps (seconds) and the pause every move awaits (ms).
    float chestWaitSeconds = 0.3f;
    int async = 0;
    float arrowSize = 0.7681164f;
    // No auto-purchase press is pending.
    bool clickChestOnce = true;
    // The captured places and sizes (yPos39 … yPos75, scale46 … scale5), in the order of
    // PositionPreset and ScalePreset.
    std::array<engine::Vector3, 13> positionPresets{};
    std::array<engine::Vector3, 13> scalePresets{};

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence StartChest();
    engine::Sequence PurchaseChest();
    engine::Sequence waiting();
    void PlayClick();
    void SwitchAutoPurchase(bool on);
    void WritePrestigeChances();
    void WriteReinforcedChance(float chance);
};
