// tooltips/HoverSpecialString.cpp — the item tooltip lines' rebuild requests.
#include "tooltips/HoverSpecialString.h"

#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "items/SpecialUpgradesButtons.h"

static const engine::FieldTable kFields{"HoverSpecialString",
                                        {BRINDLE_FIELD(HoverSpecialString, hoverPriceChange),
                                         BRINDLE_FIELD(HoverSpecialString, hoverSpecialChance)}};

// Each served request asks the shop and the item screen to copy the lines again. The lines
// themselves are written by the tooltip texts, which are not part of the game yet.
void HoverSpecialString::Update() {
    if (hoverPriceChange) {
        UpdateGame::changeItemUpdate = true;
        SpecialUpgradesButtons::changeText = true;
        hoverPriceChange = false;
    }
    if (hoverSpecialChance) {
        UpdateGame::changeItemUpdate = true;
        SpecialUpgradesButtons::changeText = true;
        hoverSpecialChance = false;
    }
}
