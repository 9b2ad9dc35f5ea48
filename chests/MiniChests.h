// chests/MiniChests.h — a mini chest: a small bonus chest at a random place beside the main chest;
// a click gives skill points, a lump of gold or a handful of gems and sends it back to its pool.
#pragma once
#include <vector>

#include "chests/BonusChestPlacement.h"
#include "engine/Component.h"

class MiniChests : public engine::Component {
public:
    // What the last click gave; the reward pop-up reads and clears them.
    static inline bool miniChestTreasureReward = false;
    static inline bool miniChestGoldReward = false;
    static inline bool miniChestSkillPointReward = false;
    // The gold the last gold reward credited, for its pop-up.
    static inline double miniChestGoldAmount = 0.0;

    // The click.
    void MiniChestRewards();
    // A random place within the bounds, and the chest's own appearing clip.
    void SetRandomPosition();

    // The gem kinds (1 to 34) a gem reward drops for the shown chest and the second roll
    // (1 to 100), in the order they are taken.
    static std::vector<int> GemsFor(int chestNumber, int roll);

    float minX = -5;
    float maxX = 5;
    float minY = -3;
    float maxY = 3;
    // The four bounds above, as the placement reads and sets them.
    BonusChestBounds Bounds() { return {minX, maxX, minY, maxY}; }
    // A reset removes the chest once.
    bool resetChest = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
