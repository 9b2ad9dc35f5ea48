// prestige/NodeFrame.cpp — the bought state and the price of an upgrade's frame, and where the
// frame's buttons stand.
#include "prestige/NodeFrame.h"

#include <array>

#include "engine/Object.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"

namespace {

// The buttons' x inside a node's frame; the nodes not listed keep -83.7.
struct ButtonRow {
    float x;
    int first, last;
};
constexpr std::array<ButtonRow, 40> kButtonX{{
    {-72.8f, 5, 5},   {-69, 6, 7},      {-75, 14, 14},    {-70, 17, 17},    {-70, 19, 19},
    {-68, 18, 18},    {-73, 20, 20},    {-70.7f, 21, 21}, {-74.6f, 24, 24}, {-71, 27, 27},
    {-76.5f, 28, 28}, {-77, 29, 29},    {-77, 33, 35},    {-77, 49, 53},    {-77, 78, 78},
    {-67, 30, 30},    {-85, 37, 37},    {-74, 38, 38},    {-74, 57, 65},    {-95, 39, 41},
    {-77.3f, 42, 44}, {-88.4f, 45, 47}, {-90, 54, 56},    {-82.6f, 66, 68}, {-76.6f, 69, 72},
    {-91, 73, 73},    {-102, 74, 74},   {-87, 75, 75},    {-87, 77, 77},    {-117, 76, 76},
    {-81.7f, 79, 79}, {-82.3f, 80, 80}, {-82, 81, 81},    {-82, 85, 85},    {-93, 82, 82},
    {-98, 83, 84},    {-98, 86, 88},    {-83.7f, 0, 4},   {-83.7f, 8, 13},  {-83.7f, 15, 16},
}};

}  // namespace

float NodeFrameButtonX(int node) {
    for (const ButtonRow& row : kButtonX)
        if (node >= row.first && node <= row.last) return row.x;
    return -83.7f;
}

void NodeFrame::Refresh() {
    const bool bought = boughtFlag && *boughtFlag == 1;
    if (lockedBadge) lockedBadge->SetActive(!bought);
    if (unlockedBadge) unlockedBadge->SetActive(bought);
    if (!priceLine) return;
    priceLine->gameObject().SetActive(!bought);
    if (bought || !nodePrice) return;
    // The price as the tree shows it (0 until the tree has written its prices), in the tree's
    // colour of the moment: green when the balance pays it, red when it falls short.
    priceLine->SetText(nodePrice->text() + Localization::skillPointsHover);
    priceLine->SetColor(nodePrice->color());
}
