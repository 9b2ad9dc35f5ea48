// prestige/PlaceMobileButtons_prestige.cpp — the phone layout's prestige part: the node frames of
// the prestige screen. A tap on an upgrade opens its frame over a dark backdrop; inside a prestige
// the frame offers a buy button beside its close button.
#include <array>
#include <utility>

#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "prestige/NodeFrame.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"

// Keeps one upgrade frame at a time as the current one. Opening checks the node, stores its number
// in prestigeFrameNumber, then shows and scales its frame and moves the shared close and buy
// buttons into it. Closing and buying take no argument and work on that stored number, so they
// depend on an earlier open. Buying only picks the handler for the number from one of two tables,
// the skill tree's or the adventurer branches'.
static const engine::FieldTable kPrestigeFields{"PlaceMobileButtons",
                                                {BRINDLE_FIELD(PlaceMobileButtons, isPrestigeTooltipOpen)}};

static const scene::HandlerTable kPrestigeHandlers{
    BRINDLE_HANDLER(PlaceMobileButtons, OpenPrestigeFrame), BRINDLE_HANDLER(PlaceMobileButtons, SetOnlyClose),
    BRINDLE_HANDLER(PlaceMobileButtons, ClosePrestigeFrame),
    BRINDLE_HANDLER(PlaceMobileButtons, PurchasePrestigeUpgrade)};

namespace {

// Whether node `n`'s frame may open: the first node of a branch always, any other once the node
// before it is bought.
bool Reachable(int n) {
    const PrestigeNode& node = NodeAt(n);
    // The step test comes first so that the first node of a branch never looks at n - 1, which
    // would be another branch's node or, for node 0, out of range. This relies on each branch's
    // nodes being numbered in a row.
    return node.step == 1 || *NodeAt(n - 1).flag == 1;
}

// The parent is set first because the position and scale are local to the frame. With either
// object null the button stays where it was.
void PlaceIn(engine::Object* button, engine::Object* frame, float x, float y) {
    if (!button || !frame) return;
    button->SetParent(frame);
    button->transform().SetLocalPosition({x, y, 0});
    button->transform().SetLocalScale({0.5f, 0.5f, 0});
}

}  // namespace

void PlaceMobileButtons::OpenPrestigeFrame(int upgradeNumber) {
    if (!isMobile) return;
    // Despite its name, audioMuted == 1 is the state in which the click is played. It sounds
    // before the checks below, so a refused tap still clicks.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    // Only the scene's 89 upgrades have frames.
    if (upgradeNumber < 0 || upgradeNumber >= static_cast<int>(kPrestigeNodes.size())) return;
    if (!Reachable(upgradeNumber)) return;
    // Done before the frame is activated, since NodeFrame copies the node price's colour as soon
    // as it is enabled.
    if (skillTreeScript) skillTreeScript->CheckPriceTextColor();
    if (updateScript) updateScript->CheckPriceTextColor();

    isPrestigeTooltipOpen = true;
    Show(darkPrestigeUpgeade, true);
    prestigeFrameNumber = upgradeNumber;

    engine::Object* frame = static_cast<size_t>(upgradeNumber) < toolTipFrames.size()
                                ? toolTipFrames[static_cast<size_t>(upgradeNumber)]
                                : nullptr;
    if (frame) {
        frame->SetActive(true);
        frame->transform().SetLocalPosition({54, 20, 0});
        frame->transform().SetLocalScale({2.4f, 2.4f, 0});
        if (isFoldPhone) {
            frame->transform().SetLocalPosition({54, 10, 0});
            frame->transform().SetLocalScale({1.95f, 1.95f, 0});
        }
    }

    Show(closePrestigeFrameBtn, true);
    xposClose = -83.7f;
    yposClose = -65;
    xposBuy = -83.7f;
    yposBuy = 65;
    // Replaces both defaults above: node 5 gets -72.8, node 84 gets -98. It must run before
    // SetOnlyClose, which reads xposClose.
    xposClose = xposBuy = NodeFrameButtonX(upgradeNumber);

    if (SkillTree::isInsideskillTree) {
        PlaceIn(closePrestigeFrameBtn, frame, xposClose, yposClose);
        Show(purchasePrestigeUpgradeBtn, true);
        PlaceIn(purchasePrestigeUpgradeBtn, frame, xposBuy, yposBuy);
        // A bought node has nothing left to buy, so this undoes the two-button layout just made.
        if (*NodeAt(upgradeNumber).flag == 1) SetOnlyClose(upgradeNumber);
    } else {
        SetOnlyClose(upgradeNumber);
    }
}

// Hides the buy button and centres the close button vertically, at y 0 instead of -65. The x is
// whatever the last opening left in xposClose.
void PlaceMobileButtons::SetOnlyClose(int number) {
    Show(purchasePrestigeUpgradeBtn, false);
    yposClose = 0;
    if (number >= 0 && static_cast<size_t>(number) < toolTipFrames.size())
        PlaceIn(closePrestigeFrameBtn, toolTipFrames[static_cast<size_t>(number)], xposClose, 0);
}

// Closes the frame opened last, with its backdrop.
void PlaceMobileButtons::ClosePrestigeFrame() {
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    isPrestigeTooltipOpen = false;
    if (prestigeFrameNumber >= 0 && static_cast<size_t>(prestigeFrameNumber) < toolTipFrames.size() &&
        toolTipFrames[static_cast<size_t>(prestigeFrameNumber)])
        toolTipFrames[static_cast<size_t>(prestigeFrameNumber)]->SetActive(false);
    if (darkPrestigeUpgeade) darkPrestigeUpgeade->SetActive(false);
}

// Buys the upgrade of the frame opened last, through its own handler; the handler decides.
void PlaceMobileButtons::PurchasePrestigeUpgrade() {
    const int n = prestigeFrameNumber;
    if (n < 0 || n >= static_cast<int>(kPrestigeNodes.size())) return;
    if (n < kSkillTreeNodeCount) {
        using TreeHandler = void (SkillTree::*)();
        // The include expands to one method pointer per entry and drops the node argument, so the
        // order of the entries alone decides which node each handler serves.
        static constexpr std::array<TreeHandler, kSkillTreeNodeCount> kTree{
#define BRINDLE_NODE_HANDLER(method, node) &SkillTree::method,
#include "prestige/SkillTreeHandlers.inc"
#undef BRINDLE_NODE_HANDLER
        };
        if (skillTreeScript) (skillTreeScript->*kTree[static_cast<size_t>(n)])();
        return;
    }
    if (!updateScript) return;
    using Handler = void (UpdateGame::*)();
    // Indexed by n - kSkillTreeNodeCount: offsets 0 to 4 are Reinforced, 5 to 9 GreaterLoot, 10 to
    // 15 NewChests. The order must match the node numbering, and the catalogue may hold at most 16
    // nodes past the skill tree's.
    static constexpr std::array<Handler, 16> kAdventurer{
        &UpdateGame::BuyReinforced1Upgrade,  &UpdateGame::BuyReinforced2Upgrade,
        &UpdateGame::BuyReinforced3Upgrade,  &UpdateGame::BuyReinforced4Upgrade,
        &UpdateGame::BuyReinforced5Upgrade,  &UpdateGame::BuyGreaterLoot1Upgrade,
        &UpdateGame::BuyGreaterLoot2Upgrade, &UpdateGame::BuyGreaterLoot3Upgrade,
        &UpdateGame::BuyGreaterLoot4Upgrade, &UpdateGame::BuyGreaterLoot5Upgrade,
        &UpdateGame::BuyNewChests1Upgrade,   &UpdateGame::BuyNewChests2Upgrade,
        &UpdateGame::BuyNewChests3Upgrade,   &UpdateGame::BuyNewChests4Upgrade,
        &UpdateGame::BuyNewChests5Upgrade,   &UpdateGame::BuyNewChests6Upgrade};
    (updateScript->*kAdventurer[static_cast<size_t>(n - kSkillTreeNodeCount)])();
}
