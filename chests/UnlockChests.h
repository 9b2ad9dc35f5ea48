// chests/UnlockChests.h — chest purchases and the unlocks they bring: the run's chest count and
// bought flags, the tint of bought chests, the cursor markers and the treasure sell price.
#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Object;
class Image;
class Label;
}  // namespace engine
class AudioManager;
class PlaceMobileButtons;

class UnlockChests : public engine::Component, public IDataPersistence {
public:
    // Saved: purchased chests.
    static inline int boughtChest2 = 0;
    static inline int boughtChest3 = 0;
    static inline int boughtChest4 = 0;
    static inline int boughtChest5 = 0;
    static inline int boughtChest6 = 0;
    static inline int boughtChest7 = 0;
    static inline int boughtChest8 = 0;
    static inline int boughtChest9 = 0;
    static inline int boughtChest10 = 0;
    static inline int boughtChest11 = 0;
    static inline int boughtChest12 = 0;
    static inline int boughtChest13 = 0;
    static inline int boughtChest14 = 0;
    static inline int boughtChest15 = 0;
    static inline int boughtChest16 = 0;
    static inline int boughtChest17 = 0;
    static inline int boughtChest18 = 0;
    static inline int boughtChest19 = 0;
    static inline int boughtChest20 = 0;
    static inline int boughtChest21 = 0;
    static inline int boughtChest22 = 0;
    static inline int boughtChest23 = 0;
    static inline int boughtChest24 = 0;
    static inline int boughtChest25 = 0;
    static inline int boughtChest26 = 0;
    static inline int boughtChest27 = 0;
    static inline int timesPurchasedChests = 0;
    // The base gold of selling one gem; follows the highest bought chest.
    static inline double currentSellPrice = 0;

    // The bought flag of chest 2 … 27 (null for any other number).
    static int* BoughtFlag(int chestNumber);
    // Chest 1 always; chests 2 to 27 by their flag; chest N from 28 on once N − 1 are bought.
    static bool IsUnlocked(int chestNumber);
    // The prestige key and chest drop chance of the current count, as the labels show it.
    static std::string PrestigeChanceText();

    // Bound to the purchase control: buys the chest on show.
    void PurchaseChests();
    // Tints the pictures of every bought chest.
    void ChangeColor();
    // Hides the 18 cursor markers (new game and full reset).
    void ResetUnlockedCursors();
    // The delayed start-up step, 0.32 s after start-up.
    void wait();

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // Scene references and settings.
    std::array<engine::Image*, 40> chests{};           // [1] chest2 … [39] chest40
    std::array<engine::Object*, 40> arrowNextChest{};  // [1] arrowNextChest2 … [38] arrowNextChest39
    // [3] unlockedCursor4 … [20] unlockedCursor21; the cursor panel may lack some.
    std::array<engine::Object*, 21> unlockedCursor{};
    engine::Object* lockedChest = nullptr;
    engine::Label* textPrice = nullptr;
    engine::Label* prestigeKeyDropChance = nullptr;
    engine::Label* prestigeChestDropChance = nullptr;
    engine::Label* chestNameText = nullptr;
    engine::Object* cursorsBar = nullptr;
    engine::Object* cursorExlemationmark = nullptr;
    AudioManager* audioManager = nullptr;
    PlaceMobileButtons* mobileScript = nullptr;
    std::string newHexValue = "#FFFFFF";

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence waitPrice();
    engine::Sequence waitPrice2();
    void SetSellPrice();
    void ShowCursorMarkers(int count, bool showBadge);
};
