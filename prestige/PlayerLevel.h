// prestige/PlayerLevel.h — experience, the player level and skill points.
#pragma once
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Label;
class Object;
class Slider;
}  // namespace engine
class AudioManager;

class PlayerLevel : public engine::Component, public IDataPersistence {
public:
    // Saved: level and skill points.
    static inline int skillPoints = 0;
    static inline int playerLevel = 0;
    static inline float experienceNeeded = 250.0f;
    static inline float experienceGained = 0.0f;

    // Not saved: experience per opened chest, published by the chest selector.
    static inline float xpChestDrop = 0.0f;

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // A listener of the reset-progress button: the level, the bar and its labels back to 0.
    void ResetPlayerLevel();

    // Scene references.
    engine::Object* skillPointAnim = nullptr;
    engine::Slider* LevelSlider = nullptr;
    engine::Label* PlayerLevelText = nullptr;
    engine::Label* xpNeededtext = nullptr;
    engine::Label* skillPointsText = nullptr;
    engine::Label* youHaveSkillPointText = nullptr;
    engine::Label* nextSkillPoints = nullptr;
    AudioManager* audioManager = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence wait();
    // Hides the pop-up of a level-up 0.7 s later.
    engine::Sequence wait2();
    void LevelUp();
    void WriteLevelText();
};
