// tooltips/HoverSpecialString.cpp — the item tooltip lines' rebuild requests.
#include "tooltips/HoverSpecialString.h"

#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "items/SpecialUpgradesButtons.h"

static const engine::FieldTable kFields{"HoverSpecialString",
                                        {BRINDLE_FIELD(HoverSpecialString, lockPickOpenChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, lockPickDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, lockPickPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, hammerDamageText),
                                         BRINDLE_FIELD(HoverSpecialString, hammerDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, hammerPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, keyRareDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, keyDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, keyPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, goldenTouchTimerText),
                                         BRINDLE_FIELD(HoverSpecialString, goldenTouchDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, goldenTouchPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, treasureChestDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, treasureBagPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, XPPotionDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, xpPotionBuffText),
                                         BRINDLE_FIELD(HoverSpecialString, XPPotionPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, damagePotionDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, damagePotionBuffText),
                                         BRINDLE_FIELD(HoverSpecialString, damagePotionPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, lootPotiontDropChanceText),
                                         BRINDLE_FIELD(HoverSpecialString, lootpotionBuffText),
                                         BRINDLE_FIELD(HoverSpecialString, lootPotionPurchaseText),
                                         BRINDLE_FIELD(HoverSpecialString, miniChestTimerText),
                                         BRINDLE_FIELD(HoverSpecialString, miniChestPriceText),
                                         BRINDLE_FIELD(HoverSpecialString, elixirInfo),
                                         BRINDLE_FIELD(HoverSpecialString, elixirDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, elixirPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, scrollInfo),
                                         BRINDLE_FIELD(HoverSpecialString, scrollDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, scrollPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, gauntletInfo),
                                         BRINDLE_FIELD(HoverSpecialString, gauntletDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, gauntletPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, relicDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, relicPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, bringBackCursor),
                                         BRINDLE_FIELD(HoverSpecialString, knifeInfo),
                                         BRINDLE_FIELD(HoverSpecialString, knifeDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, KnifePurhcase),
                                         BRINDLE_FIELD(HoverSpecialString, treasurePotionInfo),
                                         BRINDLE_FIELD(HoverSpecialString, treasurePotionDropChance),
                                         BRINDLE_FIELD(HoverSpecialString, treasurePotionPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, barrelInfo),
                                         BRINDLE_FIELD(HoverSpecialString, mimicChestInfo),
                                         BRINDLE_FIELD(HoverSpecialString, mimicChestPurchase),
                                         BRINDLE_FIELD(HoverSpecialString, mimicChestTimer),
                                         BRINDLE_FIELD(HoverSpecialString, hoverPriceChange),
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
