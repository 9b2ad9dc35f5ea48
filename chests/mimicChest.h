// chests/mimicChest.h — a mimic chest: a bonus chest at a random place beside the main chest; a
// click rolls a friendly or an evil mimic and one of its timed effects, and sends it back to its
// pool. Switched off by the player, it stays invisible and only keeps the countdown going.
#pragma once
#include "chests/BonusChestPlacement.h"
#include "engine/Component.h"

namespace engine {
class Graphic;
}

class mimicChest : public engine::Component {
public:
    // The effect the last click asked for; exactly one per click, served by the item code.
    static inline bool mimicGoodRareTreasureDrop = false;
    static inline bool mimicGoodTreasureDrop = false;
    static inline bool mimicGoodGoldCoinDrop = false;
    static inline bool mimicPositiveXP = false;
    static inline bool mimicGoodGold = false;
    static inline bool mimicGoodDamage = false;
    static inline bool mimicEvilTreasureDrop = false;
    static inline bool mimicEvilGoldCoinDrop = false;
    static inline bool mimicEvilXP = false;
    static inline bool mimicEvilGold = false;
    static inline bool mimicEvilDamage = false;

    // The click.
    void MimicChestReward();
    void HitGoodMimic();
    void HitEvilMimic();
    void SetRandomPosition();
    // The opacity of the graphic and of every graphic below it.
    void SetAlphaPassive(engine::Graphic* graphic, float alpha);

    float minX = -5;
    float maxX = 5;
    float minY = -3;
    float maxY = 3;
    // The four bounds above, as the placement reads and sets them.
    BonusChestBounds Bounds() { return {minX, maxX, minY, maxY}; }
    // A reset removes the mimic once.
    bool resetChest = false;
    float alphaValueFull = 1;
    float alphavalueHalf = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Sequence wait();
    void ReturnToPool();
};
