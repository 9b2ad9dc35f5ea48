// scene/ExecutionOrder.cpp — the one place where the game's component orders are written.
// Each subsystem adds its kinds here, in the order its rules need.
#include "scene/ExecutionOrder.h"

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ChestClickBounceEffect.h"
#include "core/ClickPower.h"
#include "core/HealthBar.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "cursors/ChestHover.h"
#include "cursors/HoverSetStrings.h"
#include "items/ItemHandles.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "loot/ReturnTextToPool.h"
#include "loot/ReturnToPools.h"
#include "loot/ScreenPlacement.h"
#include "loot/SoulGemClick.h"
#include "loot/SpawnRewards.h"
#include "loot/treasureBagClick.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/OfflineProgress.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/NodeFrame.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Achievements.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/SettingsOptions.h"
#include "shell/UIelementsClick.h"
#include "tooltips/HoverSpecialString.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"
#include "treasures/SellBarInavtice.h"

// The phone flag and the pool owner are set before anything else is made.
std::vector<std::type_index> GameCreatedOrder() {
    return {typeid(PlaceMobileButtons), typeid(ObjectPooling), typeid(AudioManager), typeid(SettingsOptions)};
}

// The save manager hands the saved state to every component first; the stored language fills
// the text table before anyone writes words; then the pools fill, the damage ladder is set, and
// the chest gets its first health.
std::vector<std::type_index> GameStartOrder() {
    return {typeid(DataPersistenceManager),
            typeid(Localization),
            typeid(SkillTree),
            typeid(PlayerLevel),
            typeid(ObjectPooling),
            typeid(AudioManager),
            typeid(AudioOptionsManager),
            typeid(SettingsOptions),
            typeid(UIelementsClick),
            typeid(ClickPower),
            typeid(HoverSetStrings),
            typeid(HealthBar),
            typeid(UpdateGame),
            typeid(TotalGoldAmount),
            typeid(SelectChests),
            typeid(UnlockChests),
            typeid(ChestClickBounceEffect),
            typeid(SaveAndLoad),
            typeid(OfflineProgress),
            typeid(SpawnRewards),
            typeid(RareTreasures),
            typeid(SpecialUpgradesButtons),
            typeid(UseConsumable)};
}

// The chest deals its ticks and serves a chest change before the panels and the gold label
// show the results.
std::vector<std::type_index> GameExecutionOrder() {
    // The barrel keeps to its strip once the strip stands where the screen shows its place.
    return {typeid(ScreenPlacement), typeid(BarrelStand), typeid(HealthBar), typeid(ReturnTextToPool),
            // The cursor lines rebuilt after a level reach the card in the same frame.
            typeid(HoverSetStrings), typeid(ClickPower), typeid(ChestHover), typeid(TotalGoldAmount),
            typeid(SelectChests), typeid(UnlockChests), typeid(SaveAndLoad),
            // The loot: the spawner serves this frame's hit flags, then every lying drop sweeps.
            typeid(SpawnRewards), typeid(ReturnRedGem), typeid(ReturnToPools), typeid(treasureBagClick),
            typeid(SoulGemClick),
            // The treasure bar redraws what this frame's pickups and sales changed.
            typeid(RareDropsCollected), typeid(SellBarInavtice),
            // The collection grants the treasures whose find ended in the last frame.
            typeid(RareTreasures),
            // The tooltip lines' requests, then the shop with its buy modes and texts.
            typeid(HoverSpecialString), typeid(SpecialUpgradesButtons),
            // The items bar redraws the counts the shop and this frame's uses changed.
            typeid(UseConsumable),
            // The late items' labels and the mimic requests of this frame's clicks.
            typeid(UpdateGame),
            // The level bar shows this frame's experience and levels up once when it is full.
            typeid(PlayerLevel),
            // An upgrade's open frame shows this frame's purchase and price colours.
            typeid(NodeFrame),
            // The records last (keep them at the end): the statistics lines and the achievement
            // tests see every count that this frame's steps raised.
            typeid(Stats), typeid(Achievements)};
}
