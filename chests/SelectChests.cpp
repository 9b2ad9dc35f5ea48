// chests/SelectChests.cpp — the selector's start-up: a new game shows chest 1.
#include "chests/SelectChests.h"

#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "prestige/PlayerLevel.h"
#include "treasures/RareTreasures.h"

#define CHEST_FLAGS(n)                                                         \
    engine::MakeField("chest" #n "Active", &SelectChests::chestActive[n - 1]), \
        engine::MakeField("chest" #n "Wait", &SelectChests::chestWait[n - 1])

static const engine::FieldTable kFields{"SelectChests",
                                        {BRINDLE_FIELD(SelectChests, notUnlockedChest),
                                         BRINDLE_FIELD(SelectChests, chestNotUnlocked),
                                         BRINDLE_FIELD(SelectChests, ChestHealth),
                                         BRINDLE_FIELD(SelectChests, chestPrice),
                                         BRINDLE_FIELD(SelectChests, randomMinGold),
                                         BRINDLE_FIELD(SelectChests, randomMaxGold),
                                         BRINDLE_FIELD(SelectChests, averageChestGoldSpawn),
                                         BRINDLE_FIELD(SelectChests, currentMiniChestGoldValue),
                                         BRINDLE_FIELD(SelectChests, reinforcedChestChance),
                                         BRINDLE_FIELD(SelectChests, changesChest),
                                         BRINDLE_FIELD(SelectChests, checkOverlap),
                                         BRINDLE_FIELD(SelectChests, returnText),
                                         BRINDLE_FIELD(SelectChests, changedColor),
                                         BRINDLE_FIELD(SelectChests, isAutoPurchaseOn),
                                         CHEST_FLAGS(1),
                                         CHEST_FLAGS(2),
                                         CHEST_FLAGS(3),
                                         CHEST_FLAGS(4),
                                         CHEST_FLAGS(5),
                                         CHEST_FLAGS(6),
                                         CHEST_FLAGS(7),
                                         CHEST_FLAGS(8),
                                         CHEST_FLAGS(9),
                                         CHEST_FLAGS(10),
                                         CHEST_FLAGS(11),
                                         CHEST_FLAGS(12),
                                         CHEST_FLAGS(13),
                                         CHEST_FLAGS(14),
                                         CHEST_FLAGS(15),
                                         CHEST_FLAGS(16),
                                         CHEST_FLAGS(17),
                                         CHEST_FLAGS(18),
                                         CHEST_FLAGS(19),
                                         CHEST_FLAGS(20),
                                         CHEST_FLAGS(21),
                                         CHEST_FLAGS(22),
                                         CHEST_FLAGS(23),
                                         CHEST_FLAGS(24),
                                         CHEST_FLAGS(25),
                                         CHEST_FLAGS(26),
                                         CHEST_FLAGS(27),
                                         CHEST_FLAGS(28),
                                         CHEST_FLAGS(29),
                                         CHEST_FLAGS(30),
                                         CHEST_FLAGS(31),
                                         CHEST_FLAGS(32),
                                         CHEST_FLAGS(33),
                                         CHEST_FLAGS(34),
                                         CHEST_FLAGS(35),
                                         CHEST_FLAGS(36),
                                         CHEST_FLAGS(37),
                                         CHEST_FLAGS(38),
                                         CHEST_FLAGS(39),
                                         CHEST_FLAGS(40)}};

#undef CHEST_FLAGS

void SelectChests::Start() {
    chestWait.fill(false);
    StartSequence(StartChest());
}

// Once the save is loaded, the selector shows the chest the player starts on.
engine::Sequence SelectChests::StartChest() {
    co_await engine::Wait(0.35f);
    chestActive.fill(false);
    chestActive[0] = true;
    notUnlockedChest = false;
    chestNotUnlocked = false;
    SetChest1Info();
}

void SelectChests::SetChest1Info() {
    ChestHealth = 20;
    randomMaxGold = 2;
    randomMinGold = 1;
    PlayerLevel::xpChestDrop = 3;
    // Coin value times the middle of the 3-5 coins a wooden chest drops.
    averageChestGoldSpawn = randomMaxGold * 4.0;
    reinforcedChestChance =
        (UpdateGame::reinforcedPrestigeChanceIncrease + 3.0f) + RareTreasures::envelopeReinforcedChance;
}
