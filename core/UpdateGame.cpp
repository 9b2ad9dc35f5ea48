// core/UpdateGame.cpp — the game-wide component's start: item flags, the barrel and mimic views,
// the adventurer defaults and prices.
#include "core/UpdateGame.h"

#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/UiGraphic.h"

// The fields that are not saved; the saved ones are registered with the save record's table.
static const engine::FieldTable kFields{
    "UpdateGame",
    {BRINDLE_FIELD(UpdateGame, damageBuffAmount),    BRINDLE_FIELD(UpdateGame, damageDebuffAmount),
     BRINDLE_FIELD(UpdateGame, goldBuffAmount),      BRINDLE_FIELD(UpdateGame, goldDebuffAmount),
     BRINDLE_FIELD(UpdateGame, KnifeActive),         BRINDLE_FIELD(UpdateGame, changeItemUpdate),
     BRINDLE_FIELD(UpdateGame, changeBarrelTexture), BRINDLE_FIELD(UpdateGame, isBarrelEmpty),
     BRINDLE_FIELD(UpdateGame, landedInBarrel),      BRINDLE_FIELD(UpdateGame, isMimicCountdown),
     BRINDLE_FIELD(UpdateGame, spawnMimicChest),     BRINDLE_FIELD(UpdateGame, startMimicChest),
     BRINDLE_FIELD(UpdateGame, goldCoinBuffAmount),  BRINDLE_FIELD(UpdateGame, goldCoinDebuffAmount),
     BRINDLE_FIELD(UpdateGame, reinforced1Price),    BRINDLE_FIELD(UpdateGame, reinforced2Price),
     BRINDLE_FIELD(UpdateGame, reinforced3Price),    BRINDLE_FIELD(UpdateGame, reinforced4Price),
     BRINDLE_FIELD(UpdateGame, reinforced5Price),    BRINDLE_FIELD(UpdateGame, greaterLoot1Price),
     BRINDLE_FIELD(UpdateGame, greaterLoot2Price),   BRINDLE_FIELD(UpdateGame, greaterLoot3Price),
     BRINDLE_FIELD(UpdateGame, greaterLoot4Price),   BRINDLE_FIELD(UpdateGame, greaterLoot5Price),
     BRINDLE_FIELD(UpdateGame, newChests1Price),     BRINDLE_FIELD(UpdateGame, newChests2Price),
     BRINDLE_FIELD(UpdateGame, newChests3Price),     BRINDLE_FIELD(UpdateGame, newChests4Price),
     BRINDLE_FIELD(UpdateGame, newChests5Price),     BRINDLE_FIELD(UpdateGame, newChests6Price),
     BRINDLE_FIELD(UpdateGame, treasurePotionActive)}};

// Several members set here are static and outlive an instance, so they are put back by hand at
// each start. Whatever depends on the bought flags is left to wait().
void UpdateGame::Start() {
    isBarrelEmpty = true;
    // Replaces the 0.35 the header gives this member.
    alphaHalf = 0.45f;
    // The knife count goes back to this colour after its warning tint.
    if (knifeCountText) {
        // The colour has to be read before anything tints the label, since these four floats are
        // the only copy taken here. Without a label they stay 0.
        const engine::Color c = knifeCountText->color();
        originalColor_r = c.r;
        originalColor_g = c.g;
        originalColor_b = c.b;
        originalColor_a = c.a;
    }
    goldCoinDebuffAmount = 0;
    alphaValueFull = 1.0f;
    textSize = 1.8f;
    startMimicChest = false;
    changeItemUpdate = true;
    // Until this runs, the adventurer prices still hold 0 on a first start, or the values of an
    // earlier instance.
    Invoke("wait", 0.3f, [this] { wait(); });
}

namespace {

// Fills one group of prices and their labels. The arrays are six wide to fit the largest group; a
// group of five pads with nullptr and 0 and passes a count of 5, so the padding is never
// dereferenced. The labels array needs at least count entries.
void SetPrices(std::array<int*, 6> prices, const std::array<int, 6>& values, engine::Label* const* labels,
               std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        *prices[i] = values[i];
        // The price is stored even when its label is missing; only the text is skipped.
        if (labels[i]) labels[i]->SetText(engine::FormatNumber(values[i]));
    }
}

}  // namespace

// Brings the scene in line with the bought flags, then sets prices, and asks for the refreshes
// last so that they see the finished values.
void UpdateGame::wait() {
    if (barrelBoughtFirstTime == 1) {
        for (engine::Object* o : {realBarrel, fakfeBarrel, barrelDrag})
            if (o) o->SetActive(true);
    }
    if (mimicChestBoughtFirstTime == 1) {
        if (mimicChestLocked) mimicChestLocked->SetActive(true);
        // The bought flag is saved but a running countdown is just a sequence handle in this
        // instance, so it has to be started anew.
        StartMimicCountdown();
    }
    // The padlocks on the two late items of the items bar come off with their first purchase; a
    // returning player's bought items start without them.
    if (treasurePotionBoughtFirstTime == 1 && itemBarTreasurEPotionLocked)
        itemBarTreasurEPotionLocked->SetActive(false);
    if (knifeBoughtFirstTime == 1 && itemBarKnifeLocked) itemBarKnifeLocked->SetActive(false);
    // An upgrade that is not bought forces its starting values, overwriting whatever the static
    // members held. Once bought, the block is skipped and the current values stand.
    if (reinforced1Bought == 0) {
        reinforcedChestGoldIncrease = 12;
        reinforcedPrestigeChanceIncrease = 0;
    }
    // The second upgrade governs a different pair, health and XP, so the two checks are
    // independent: with only the first bought, health still returns to 10 and XP to 3.
    if (reinforced2Bought == 0) {
        reinforcedChestHealth = 10;
        reinforcedXPIncrease = 3;
    }
    // Values pair with prices by position, so reinforced1Price becomes 15 and reinforced5Price
    // 500. As these prices are not saved, a number changed here also applies to existing progress.
    SetPrices({&reinforced1Price, &reinforced2Price, &reinforced3Price, &reinforced4Price, &reinforced5Price,
               nullptr},
              {15, 65, 175, 250, 500, 0}, reinforcedTextPricesText.data(), 5);
    SetPrices({&greaterLoot1Price, &greaterLoot2Price, &greaterLoot3Price, &greaterLoot4Price,
               &greaterLoot5Price, nullptr},
              {10, 50, 185, 300, 360, 0}, greaterLootTextPricesText.data(), 5);
    // The one group that uses all six slots, hence the count of 6 and no padding.
    SetPrices({&newChests1Price, &newChests2Price, &newChests3Price, &newChests4Price, &newChests5Price,
               &newChests6Price},
              {50, 50, 125, 200, 350, 750}, newChestsTextPricesText.data(), 6);
    // Both refreshes come after the reinforced values and prices above are settled.
    SomethingAllUpgradesDo();
    SetInfoText();
    // A floor of 60 seconds for the mimic timer: 45 would be raised to 60, while the default of
    // 300 is left alone.
    if (mimicChestTimer < 60) mimicChestTimer = 60;
    // Requested again although Start() already did, because flags, prices and active objects may
    // have changed in the meantime.
    changeItemUpdate = true;
    changeBarrelTexture = true;
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{
    "UpdateGame",
    {BRINDLE_FIELD(UpdateGame, treasurePotionChance), BRINDLE_FIELD(UpdateGame, treasureDropBuffAmount),
     BRINDLE_FIELD(UpdateGame, treasureDebuffAmount), BRINDLE_FIELD(UpdateGame, XPBuffAmount),
     BRINDLE_FIELD(UpdateGame, XPDebuffAmount), BRINDLE_FIELD(UpdateGame, isGoldCoinDropBuffActive),
     BRINDLE_FIELD(UpdateGame, isRareTreasureDropBuffActive)}};
