// treasures/treasuresClick.h — a dropped rare treasure: the click that finds it and the found
// sequence (banner, fly-away, pop-up, markers) that hands it to the collection.
#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class AudioManager;

class treasuresClick : public engine::Component {
public:
    // Shared by the 25 treasures: how long the banner shows, how long the icon flies away.
    static inline float waitTime1 = 2.0f;
    static inline float waittime2 = 0.65f;
    // Pending treasures wait for the collection's next frame.
    static inline bool clickedARareTreasure = false;

    // Bound on the object's button: starts the found sequence of the treasure this object is.
    void ClickOnTreasure();
    // Weightless, invisible and inert while the sequence runs.
    void SetColor();

    // The 25 starters, in collection order; each returns a new found sequence of its treasure.
    engine::Sequence ClickedSkull() { return Found(1); }
    engine::Sequence ClickedThrophy() { return Found(2); }
    engine::Sequence ClickedSword() { return Found(3); }
    engine::Sequence ClickedRing() { return Found(4); }
    engine::Sequence ClickedStar() { return Found(5); }
    engine::Sequence ClickedClover() { return Found(6); }
    engine::Sequence ClickedCrown() { return Found(7); }
    engine::Sequence ClickedBook() { return Found(8); }
    engine::Sequence ClickedGuitar() { return Found(9); }
    engine::Sequence ClickedTalarian() { return Found(10); }
    engine::Sequence ClickedRune() { return Found(11); }
    engine::Sequence ClickedBackPack() { return Found(12); }
    engine::Sequence ClickedShield() { return Found(13); }
    engine::Sequence ClickedPillBottle() { return Found(14); }
    engine::Sequence ClickedMedal() { return Found(15); }
    engine::Sequence ClickedCookie() { return Found(16); }
    engine::Sequence ClickedPresent() { return Found(17); }
    engine::Sequence ClickedAxe() { return Found(18); }
    engine::Sequence ClickedCoin100X() { return Found(19); }
    engine::Sequence ClickedEnvelope() { return Found(20); }
    engine::Sequence ClickedPotion() { return Found(21); }
    engine::Sequence ClickedSoulGem() { return Found(22); }
    engine::Sequence ClickedScroll() { return Found(23); }
    engine::Sequence ClickedBrick() { return Found(24); }
    engine::Sequence ClickedChicken() { return Found(25); }

    void SetExPopUp();
    void SwoshSound();
    void TreasureSoundEffect();

    // True from the click until the treasure is handed over, so a second roll does not throw the
    // same treasure again while its find is under way.
    bool isBeingFound() const { return beingFound; }

    // Scene references, shared by all 25 instances; icons and pop-ups in collection order.
    engine::Object* treasuresBar = nullptr;
    engine::Label* treasureText = nullptr;
    std::vector<engine::Object*> bannerIcons;
    std::vector<engine::Object*> popUps;
    engine::Object* exPopUp = nullptr;
    engine::Object* exPopUpPreviousPage = nullptr;
    engine::Object* exPopUpNextPage = nullptr;
    AudioManager* audioManager = nullptr;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The found sequence of treasure `number` (1 to 25).
    engine::Sequence Found(int number);
    void Play(const char* clip);

    bool beingFound = false;
};
