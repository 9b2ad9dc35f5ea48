// persistence/SaveAndLoad.h — new game, the welcome screen and the full reset of progress.
#pragma once
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Button;
class Label;
class Object;
class Slider;
}  // namespace engine
class PlaceMobileButtons;

class SaveAndLoad : public engine::Component, public IDataPersistence {
public:
    // Saved: new game and loot cap.
    static inline int firstClick = 0;
    static inline int maximumStuffOnScreen = 75;
    static inline int instantlyReturnToTotal = 0;
    static inline bool onlyLoadNewSave = false;
    // Not saved: true for the 1.5 s after a reset of all progress; the loot flies to its bars.
    static inline bool pressedResetButton = false;
    // Not saved: requests that mini chests and mimic chests on screen leave, and that the next
    // frame writes the cursors' base active and passive stats.
    static inline bool resetMiniChests = false;
    static inline bool resetMimicChest = false;
    static inline bool setCursorsStartStatsActive = false;
    static inline bool setCursorsStartStatsPassive = false;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // Bound in the scene.
    void ClickFirstButton();
    void LootOnScreenSlider();
    void LootOnScreenSliderSettings();
    void ClickButton();
    // The reset of all progress, first member of the reset button's click list; a new game too.
    void ResetAllStats();

    // Scene references. The reset button's click list is run for a new game and a reset.
    engine::Button* resetButton = nullptr;
    engine::Object* Welcomebar = nullptr;
    engine::Slider* lootSlider = nullptr;
    engine::Label* lootSliderValue = nullptr;
    engine::Slider* lootSliderSetting = nullptr;
    engine::Label* lootSliderValueSettings = nullptr;
    engine::Object* autoSaveButton = nullptr;
    // Other screens' objects, taken by name when the scene has them.
    engine::Object* languageSelect = nullptr;
    engine::Object* shopExlemationmark = nullptr;
    engine::Object* maxMiniChestText = nullptr;
    engine::Object* miscScreen = nullptr;
    PlaceMobileButtons* mobileScript = nullptr;
    engine::Button* purchaseTreasure = nullptr;
    engine::Object* purchaseTreasureLocked = nullptr;
    engine::Object* purchaseTreasureUnlocked = nullptr;
    engine::Object* purchaeTreasureAll = nullptr;
    engine::Object* hunderPercentText = nullptr;
    engine::Object* treasureLockIcon = nullptr;
    engine::Object* treasurePriceText = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void wait2();
    engine::Sequence wait();
    void FindOtherScreens();
};
