// prestige/NodeFrame.h — what an upgrade's frame shows besides its fixed words: whether the upgrade
// is bought and, until it is, its price in skill points, coloured as the node's own price. The
// phone opens the frame on a tap, the desktop beside the node under the pointer; either way the
// frame reads the node as it stands, from when it is shown. Also the place of the frame's buttons.
#pragma once

#include "engine/Component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The x of the close and buy buttons inside upgrade `node`'s frame (the y stays -65 for close and
// 65 for buy): the frames of longer descriptions are wider, their buttons further left.
float NodeFrameButtonX(int node);

class NodeFrame : public engine::Component {
public:
    // Writes the bought state and the price as they stand now.
    void Refresh();

    const int* boughtFlag = nullptr;          // the upgrade's flag, 1 once bought
    engine::Label* nodePrice = nullptr;       // the price under the node in the tree
    engine::Label* priceLine = nullptr;       // the frame's price, with the words after it
    engine::Object* lockedBadge = nullptr;    // shown while the upgrade is not bought
    engine::Object* unlockedBadge = nullptr;  // shown once it is

protected:
    void OnEnable() override { Refresh(); }
    // The desktop's frame stays shown while the node under the pointer is bought.
    void Update() override { Refresh(); }
};
