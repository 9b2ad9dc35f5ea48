// scene/TooltipsScene.cpp — the item tooltip's writer on the desktop's item controls.
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "scene/SubsystemScenes.h"
#include "tooltips/HoverSpecialString.h"

namespace {

// The buy, upgrade and inventory-icon controls whose lines the pointer writes. The late items'
// controls join when their shop rows exist.
const char* const kControls[] = {"PurchaseLockPick",
                                 "LockPickUpgrade",
                                 "lockPickIcon",
                                 "LockedHammerUpgrade",
                                 "UpgradeHammer",
                                 "hammerIcon",
                                 "LockedKey",
                                 "UpgradeKey",
                                 "keyIcon",
                                 "LockedGoldenTouch",
                                 "UpgradeGoldenTouch",
                                 "goldenTouchIcon",
                                 "lockedTreasureBag",
                                 "upgradeTreasureBag",
                                 "treasureBagIcon",
                                 "lockedXPPotion",
                                 "upgradeXPPotion",
                                 "xpPotionIcon",
                                 "lockedDamagePotion",
                                 "upgradeDamagePotion",
                                 "damagePotionIcon",
                                 "lockedLootPotion",
                                 "upgradeLootPotion",
                                 "lootPotionIcon",
                                 "lockedMiniChest",
                                 "upgradeMiniChest",
                                 "lockedMagicalElixir",
                                 "upgradeMagicalElixir",
                                 "elixirIcon",
                                 "lockedScroll",
                                 "upgradeScroll",
                                 "scrollIcon",
                                 "lockedGauntletOfGreen",
                                 "upgradeGauntlet",
                                 "gauntletIcon",
                                 "lockedAncientRelic",
                                 "upgradeRelic",
                                 "relicIcon",
                                 "lockedKnife",
                                 "upgradeKnife",
                                 "knifeIcon",
                                 "lockedTreasurePotion",
                                 "upgradeTreasurePotion",
                                 "potionIcon",
                                 "lockedBarrel",
                                 "upgradeBarrel",
                                 "lockedMimicChest",
                                 "upgradeMimicChest"};

}  // namespace

void BuildTooltipsScene(engine::Scene& scene, const GameSceneOptions& options) {
    // A phone's pointer writes no lines: its tooltips are written on request alone.
    if (!options.desktop) return;
    for (const char* name : kControls) {
        engine::Object* control = scene.FindIncludingInactive(name);
        if (!control || control->GetComponent<HoverSpecialString>()) continue;
        control->AddComponent<HoverSpecialString>();
        // The control's captions let the pointer through, so the control itself is the object
        // entered and its name picks the item.
        for (engine::Graphic* g : control->GetComponentsInChildren<engine::Graphic>(true))
            if (&g->gameObject() != control) g->SetRaycastTarget(false);
    }
}
