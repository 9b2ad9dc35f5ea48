// shell/PickupSignals.cpp — clearing the pickup signals of the gems and the items.
#include "shell/PickupSignals.h"

#include "loot/ReturnRedGem.h"

// Switches off static pickup flags of ReturnRedGem, one function for the gems and one for the
// items, each walking its own list of flag addresses. On the phone, opening the treasures tab runs
// the first and opening the items tab the second, so each tab clears its own group and leaves the
// other's signals standing.
void ClearGemPickupSignals() {
    using R = ReturnRedGem;
    // The flags are static members, so each address is a plain bool pointer and one loop serves
    // them all; a flag left out of the list keeps its value.
    for (bool* signal : {&R::setQuartz,          &R::setAmethyst,          &R::setYellowTopaz,
                         &R::setAlbite,          &R::setRedGarnet,         &R::setAquamarine,
                         &R::setYellowSapphire,  &R::setPinkTourmaline,    &R::setAdventurine,
                         &R::setRedRuby,         &R::setDiamond,           &R::SetGrandiderite,
                         &R::setVioletCrystal,   &R::setAkoyaPearl,        &R::setPurpleRupee,
                         &R::setEmerald,         &R::setGreenDiamond,      &R::setFireOpal,
                         &R::setGemSilica,       &R::setPinkPlort,         &R::setGoldejSeaPearl,
                         &R::setKyanite,         &R::setBlackOpal,         &R::setPainite,
                         &R::setTanzanite,       &R::setAstralium,         &R::setElysiumPrism,
                         &R::setAetherfireOpal,  &R::setEldritchStarstone, &R::setChronolithShard,
                         &R::setSideriumEssence, &R::setQuasarite,         &R::setRadiantNovaStone,
                         &R::setSoluniumShard})
        *signal = false;
}

void ClearItemPickupSignals() {
    using R = ReturnRedGem;
    // Flags that are already false just stay false, so this can run at each opening of the tab.
    for (bool* signal : {&R::setLockPick, &R::setHammer, &R::setLootPotion, &R::setDamagePotion,
                         &R::setXPPotion, &R::setGoldenTouch, &R::setKey, &R::setScroll, &R::setGauntlet,
                         &R::setElixir, &R::setRelic, &R::setTreasurePotion, &R::setKnife})
        *signal = false;
}
