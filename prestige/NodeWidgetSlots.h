// prestige/NodeWidgetSlots.h — where one branch of the skill-tree screen keeps its nodes' widgets:
// one list each of buttons, node pictures, bought markers, prices, locks and icons, indexed by the
// node's step - 1 (locks, and icons but the crit branch's, by step - 2: they belong to the node
// after them). The adventurer branches (12 to 14) keep theirs on the game-wide component.
#pragma once

class UpdateGame;
namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

struct NodeWidgetSlots {
    engine::Button** buttons;
    engine::Image** images;
    engine::Object** unlocked;
    engine::Label** prices;
    engine::Object** locks;
    engine::Object** icons;
};

// The lists of adventurer branch `branch` (12 to 14) on the game-wide component.
NodeWidgetSlots AdventurerWidgetsOf(UpdateGame& game, int branch);
