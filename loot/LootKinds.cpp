// loot/LootKinds.cpp — where each gem and item kind keeps its chances, counts and signals.
#include "loot/LootKinds.h"

#include <string>

#include "core/UpdateGame.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/ReturnRedGem.h"
#include "loot/SpawnRewards.h"
#include "records/Stats.h"
#include "treasures/RareDropsCollected.h"

namespace {
// Ties each gem kind and item index to the static fields that hold its state in other classes, so
// loot code can work with a number instead of naming each field. GemKindOfName and ItemIndexOfName
// turn a pooled object's name into that number, and the accessors use it to pick a row of
// kGemFields or kItemFields and follow one of its pointers. No state is kept here: the accessors
// reach the live fields. Gem kinds start at 1 and items at 0, and the rows must keep the order of
// kGemKinds and kItemKinds, as position alone links them.
struct GemFields {
    // Repeats the spelling of the field that base points to, not that of current: kind 28 has
    // "aerthfireOpalBaseChance" here while its current chance is aetherfireOpalChance.
    const char* baseName;
    // A plain pointer is enough because the chances are static members: there is one value for the
    // whole program, not one per object.
    float* base;
    // A separate float from base, so writing one leaves the other as it was.
    float* current;
    int* count;
    // An int, not a bool, and it points to the BoughtFirstTime fields even though the accessor
    // speaks of found.
    int* firstFound;
    // The flags for gems and items all live in ReturnRedGem, one for each kind, so raising one
    // leaves the others alone.
    bool* signal;
    // Shared by several kinds, unlike the other pointers: the five gems from quartz to red garnet
    // all point to commonTreasureDrops.
    int* tier;
};

// Row i belongs to kind i + 1, so a gem inserted in the middle must go to the same place in
// kGemKinds, or every later kind would credit its neighbour's fields. The compiler rejects a 35th
// row, but a missing one would leave null pointers in the last row. The addresses are constants,
// so the table is ready before any code runs.
const GemFields kGemFields[34] = {
    {"quartzBaseChance", &SpawnRewards::quartzBaseChance, &SpawnRewards::quartzDropChance,
     &RareDropsCollected::quartzCount, &RareDropsCollected::quartzBoughtFirstTime, &ReturnRedGem::setQuartz,
     &Stats::commonTreasureDrops},
    {"amethystBaseChance", &SpawnRewards::amethystBaseChance, &SpawnRewards::amethystDropChance,
     &RareDropsCollected::amethystCount, &RareDropsCollected::amethystBoughtFirstTime,
     &ReturnRedGem::setAmethyst, &Stats::commonTreasureDrops},
    {"yellowTopacBaseChance", &SpawnRewards::yellowTopacBaseChance, &SpawnRewards::yellowTopacChance,
     &RareDropsCollected::yellowTopazCount, &RareDropsCollected::yellowTopazBoughtFirstTime,
     &ReturnRedGem::setYellowTopaz, &Stats::commonTreasureDrops},
    {"albiteBaseChance", &SpawnRewards::albiteBaseChance, &SpawnRewards::albiteChance,
     &RareDropsCollected::albiteCount, &RareDropsCollected::albiteBoughtFirstTime, &ReturnRedGem::setAlbite,
     &Stats::commonTreasureDrops},
    {"redGarnetBaseChance", &SpawnRewards::redGarnetBaseChance, &SpawnRewards::redGarnetDropChance,
     &RareDropsCollected::redGarnetCount, &RareDropsCollected::redGarnetBoughtFirstTime,
     &ReturnRedGem::setRedGarnet, &Stats::commonTreasureDrops},
    {"aquamarineBaseChance", &SpawnRewards::aquamarineBaseChance, &SpawnRewards::aquamarineChance,
     &RareDropsCollected::aquamarineCount, &RareDropsCollected::aquamarineBoughtFirstTime,
     &ReturnRedGem::setAquamarine, &Stats::uncommonTreasureDrops},
    {"yellowSapphireBaseChance", &SpawnRewards::yellowSapphireBaseChance, &SpawnRewards::yellowSapphireChance,
     &RareDropsCollected::yellowSapphireCount, &RareDropsCollected::yellowSapphireBoughtFirstTime,
     &ReturnRedGem::setYellowSapphire, &Stats::uncommonTreasureDrops},
    {"pinkTourmalineBaseChance", &SpawnRewards::pinkTourmalineBaseChance, &SpawnRewards::pinkTourmalineChance,
     &RareDropsCollected::pinkTourmalineCount, &RareDropsCollected::pinkTourmalineBoughtFirstTime,
     &ReturnRedGem::setPinkTourmaline, &Stats::uncommonTreasureDrops},
    {"adventurineBaseChance", &SpawnRewards::adventurineBaseChance, &SpawnRewards::adventurineChance,
     &RareDropsCollected::AdventurineCount, &RareDropsCollected::adventurineBoughtFirstTime,
     &ReturnRedGem::setAdventurine, &Stats::uncommonTreasureDrops},
    {"redGemCBaseChance", &SpawnRewards::redGemCBaseChance, &SpawnRewards::redGemChance,
     &RareDropsCollected::RedGemCount, &RareDropsCollected::redGemBoughtFirstTime, &ReturnRedGem::setRedRuby,
     &Stats::rareTreasureDrops},
    {"diamondBaseChance", &SpawnRewards::diamondBaseChance, &SpawnRewards::diamondDropChance,
     &RareDropsCollected::diamondCount, &RareDropsCollected::diamondBoughtFirstTime,
     &ReturnRedGem::setDiamond, &Stats::rareTreasureDrops},
    {"grandidieriteBaseChance", &SpawnRewards::grandidieriteBaseChance, &SpawnRewards::grandidieriteChance,
     &RareDropsCollected::grandidieriteCount, &RareDropsCollected::grandidieriteBoughtFirstTime,
     &ReturnRedGem::SetGrandiderite, &Stats::rareTreasureDrops},
    {"violetBaseChance", &SpawnRewards::violetBaseChance, &SpawnRewards::violetDropChance,
     &RareDropsCollected::violetCrystalCount, &RareDropsCollected::violetCrystalBoughtFirstTime,
     &ReturnRedGem::setVioletCrystal, &Stats::rareTreasureDrops},
    {"akoyaPearlBaseChance", &SpawnRewards::akoyaPearlBaseChance, &SpawnRewards::akoyaPearlChance,
     &RareDropsCollected::akoyaPearlCount, &RareDropsCollected::akoyaPearlBoughtFirstTime,
     &ReturnRedGem::setAkoyaPearl, &Stats::rareTreasureDrops},
    {"purpleRupeeBaseChance", &SpawnRewards::purpleRupeeBaseChance, &SpawnRewards::purpleRupeeDropChance,
     &RareDropsCollected::purpleRupeeCount, &RareDropsCollected::purpleRupeeBoughtFirstTime,
     &ReturnRedGem::setPurpleRupee, &Stats::veryRareTreasureDrops},
    {"emeraldDropBaseChance", &SpawnRewards::emeraldDropBaseChance, &SpawnRewards::emeraldDropChance,
     &RareDropsCollected::emeraldCount, &RareDropsCollected::emeraldBoughtFirstTime,
     &ReturnRedGem::setEmerald, &Stats::veryRareTreasureDrops},
    {"greenDiamondBaseChance", &SpawnRewards::greenDiamondBaseChance, &SpawnRewards::greenDiamondChance,
     &RareDropsCollected::greenDiamondCount, &RareDropsCollected::greenDiamondBoughtFirstTime,
     &ReturnRedGem::setGreenDiamond, &Stats::veryRareTreasureDrops},
    {"fireOpalBaseChance", &SpawnRewards::fireOpalBaseChance, &SpawnRewards::fireOpalChance,
     &RareDropsCollected::fireOpalCount, &RareDropsCollected::fireOpalBoughtFirstTime,
     &ReturnRedGem::setFireOpal, &Stats::veryRareTreasureDrops},
    {"gemSilicaBaseChance", &SpawnRewards::gemSilicaBaseChance, &SpawnRewards::gemSilicaChance,
     &RareDropsCollected::gemSilicaCount, &RareDropsCollected::gemSilicaBoughtFirstTime,
     &ReturnRedGem::setGemSilica, &Stats::veryRareTreasureDrops},
    {"pinkPlortBaseChance", &SpawnRewards::pinkPlortBaseChance, &SpawnRewards::pinkPlortDropChance,
     &RareDropsCollected::pinkPlostCount, &RareDropsCollected::pinkPlortBoughtFirstTime,
     &ReturnRedGem::setPinkPlort, &Stats::extremelyRareTreasureDrops},
    {"goldenSeaPearlBaseChance", &SpawnRewards::goldenSeaPearlBaseChance, &SpawnRewards::goldenSeaPearlChance,
     &RareDropsCollected::goldeSeaPearlCount, &RareDropsCollected::goldeSeaPearlBoughtFirstTime,
     &ReturnRedGem::setGoldejSeaPearl, &Stats::extremelyRareTreasureDrops},
    {"kyaniteBaseChance", &SpawnRewards::kyaniteBaseChance, &SpawnRewards::kyaniteChance,
     &RareDropsCollected::kyaniteCount, &RareDropsCollected::kyaniteBoughtFirstTime,
     &ReturnRedGem::setKyanite, &Stats::extremelyRareTreasureDrops},
    {"blackOpalBaseChance", &SpawnRewards::blackOpalBaseChance, &SpawnRewards::blackOpalChance,
     &RareDropsCollected::blackOpalCount, &RareDropsCollected::blackOpalBoughtFirstTime,
     &ReturnRedGem::setBlackOpal, &Stats::legendaryTreasureDrops},
    {"painiteBaseChance", &SpawnRewards::painiteBaseChance, &SpawnRewards::painiteChance,
     &RareDropsCollected::painiteCount, &RareDropsCollected::painiteBoughtFirstTime,
     &ReturnRedGem::setPainite, &Stats::legendaryTreasureDrops},
    {"tanzaniteBaseChance", &SpawnRewards::tanzaniteBaseChance, &SpawnRewards::tanzaniteChance,
     &RareDropsCollected::TanzaniteCount, &RareDropsCollected::tanzaniteBoughtFirstTime,
     &ReturnRedGem::setTanzanite, &Stats::legendaryTreasureDrops},
    {"astraliumBaseChance", &SpawnRewards::astraliumBaseChance, &SpawnRewards::astraliumChance,
     &RareDropsCollected::astraliumCount, &RareDropsCollected::astraliumBoughtFirstTime,
     &ReturnRedGem::setAstralium, &Stats::ultraTreasures},
    {"elysiumPrismBaseChance", &SpawnRewards::elysiumPrismBaseChance, &SpawnRewards::elysiumPrismChance,
     &RareDropsCollected::elysiumPrismCount, &RareDropsCollected::elysiumPrismBoughtFirstTime,
     &ReturnRedGem::setElysiumPrism, &Stats::ultraTreasures},
    {"aerthfireOpalBaseChance", &SpawnRewards::aerthfireOpalBaseChance, &SpawnRewards::aetherfireOpalChance,
     &RareDropsCollected::aetherfireOpalCount, &RareDropsCollected::aetherfireOpalBoughtFirstTime,
     &ReturnRedGem::setAetherfireOpal, &Stats::ultraTreasures},
    {"eldrichStarStoneBaseChance", &SpawnRewards::eldrichStarStoneBaseChance,
     &SpawnRewards::eldritchStarstoneChance, &RareDropsCollected::eldritchStarstoneCount,
     &RareDropsCollected::eldritchStarstoneBoughtFirstTime, &ReturnRedGem::setEldritchStarstone,
     &Stats::mythicTreasures},
    {"chronolithChardBaseChance", &SpawnRewards::chronolithChardBaseChance,
     &SpawnRewards::chronolithShardChance, &RareDropsCollected::chronolithShardCount,
     &RareDropsCollected::chronolithShardBoughtFirstTime, &ReturnRedGem::setChronolithShard,
     &Stats::mythicTreasures},
    {"sideriumEssenceBaseChance", &SpawnRewards::sideriumEssenceBaseChance,
     &SpawnRewards::sideriumEssenceChance, &RareDropsCollected::sideriumEssenceCount,
     &RareDropsCollected::sideriumEssenceBoughtFirstTime, &ReturnRedGem::setSideriumEssence,
     &Stats::mythicTreasures},
    {"quasariteBaseChance", &SpawnRewards::quasariteBaseChance, &SpawnRewards::quasariteChance,
     &RareDropsCollected::quasariteCount, &RareDropsCollected::quasariteBoughtFirstTime,
     &ReturnRedGem::setQuasarite, &Stats::eternalTreasures},
    {"radiantNovaStoneBaseChance", &SpawnRewards::radiantNovaStoneBaseChance,
     &SpawnRewards::radiantNovaStoneChance, &RareDropsCollected::radiantNovaStoneCount,
     &RareDropsCollected::radiantNovaStoneBoughtFirstTime, &ReturnRedGem::setRadiantNovaStone,
     &Stats::eternalTreasures},
    {"soluniumShardBaseChance", &SpawnRewards::soluniumShardBaseChance, &SpawnRewards::soluniumShardChance,
     &RareDropsCollected::soluniumShardCount, &RareDropsCollected::soluniumShardBoughtFirstTime,
     &ReturnRedGem::setSoluniumShard, &Stats::eternalTreasures},
};

// The item counterpart of GemFields. It has one drop chance instead of a base and a current one,
// and no tier counter.
struct ItemFields {
    // Points into UseConsumable for the first eleven items and into UpdateGame for the treasure
    // potion and the knife.
    int* count;
    bool* signal;
    // Read only through ItemBoughtFirstTime, which hands out a copy, so this table gives callers
    // no way to change it.
    int* bought;
    // Also handed out as a copy; a change made to the field itself is seen by the next call of
    // ItemDropChance.
    float* dropChance;
};

// Indexed from 0 without the shift that gems need: row 0 is the lock pick and row 12 the knife.
// The order is that of kItemKinds, not of PoolKind, which puts the loot potion after the damage
// and XP potions and the knife before the treasure potion.
const ItemFields kItemFields[13] = {
    {&UseConsumable::lockPickCount, &ReturnRedGem::setLockPick,
     &SpecialUpgradesButtons::lockPickBoughtFirstTime, &SpecialUpgradesButtons::lockPickDropChance},
    {&UseConsumable::hammerCount, &ReturnRedGem::setHammer, &SpecialUpgradesButtons::hammerBoughtFirstTime,
     &SpecialUpgradesButtons::hammerDropChance},
    {&UseConsumable::KeysCount, &ReturnRedGem::setKey, &SpecialUpgradesButtons::keyBoughtFirstTime,
     &SpecialUpgradesButtons::keyDropChance},
    {&UseConsumable::goldenTouchCount, &ReturnRedGem::setGoldenTouch,
     &SpecialUpgradesButtons::goldenTouchBoughtFirstTime, &SpecialUpgradesButtons::goldenTouchDropChance},
    {&UseConsumable::lootPotionCount, &ReturnRedGem::setLootPotion,
     &SpecialUpgradesButtons::lootPotionBoughtFirstTime, &SpecialUpgradesButtons::lootPotionDropChance},
    {&UseConsumable::damagePotioncount, &ReturnRedGem::setDamagePotion,
     &SpecialUpgradesButtons::damagePotionBoughtFirstTime, &SpecialUpgradesButtons::damagePotionDropChance},
    {&UseConsumable::XPPotionCount, &ReturnRedGem::setXPPotion,
     &SpecialUpgradesButtons::XPPotionBoughtFirstTime, &SpecialUpgradesButtons::XPPotionDropChance},
    {&UseConsumable::scrollCount, &ReturnRedGem::setScroll, &SpecialUpgradesButtons::scrollBoughtFirstTime,
     &SpecialUpgradesButtons::scrollDropChance},
    {&UseConsumable::gauntletCount, &ReturnRedGem::setGauntlet,
     &SpecialUpgradesButtons::gauntletBoughtFirstTime, &SpecialUpgradesButtons::gauntletDropChance},
    {&UseConsumable::elixirCount, &ReturnRedGem::setElixir, &SpecialUpgradesButtons::elixirBoughtFirstTime,
     &SpecialUpgradesButtons::elixirDropChance},
    {&UseConsumable::relicCount, &ReturnRedGem::setRelic, &SpecialUpgradesButtons::relicBoughtFirstTime,
     &SpecialUpgradesButtons::relicDropChance},
    {&UpdateGame::treasurePotionCount, &ReturnRedGem::setTreasurePotion,
     &UpdateGame::treasurePotionBoughtFirstTime, &UpdateGame::treasurePotionDropChance},
    {&UpdateGame::knifeCount, &ReturnRedGem::setKnife, &UpdateGame::knifeBoughtFirstTime,
     &UpdateGame::knifeDropChance},
};

// A pooled copy is named after its template with "(Clone)" behind.
bool IsCloneOf(std::string_view objectName, const char* templateName) {
    // Must match the ending that ObjectPooling::Get appends when it has to create an object
    // without a template.
    const std::string_view suffix = "(Clone)";
    // The length is found by reading up to the closing zero, so templateName must not be null.
    const std::string_view templ = templateName;
    // The length test makes the prefix and suffix tests add up to full equality without building a
    // joined string. "Quartz(Clone)" has 6 + 7 = 13 characters and matches "Quartz";
    // "Quartz2(Clone)" has the right start and end but 14 characters, so it fails.
    return objectName.size() == templ.size() + suffix.size() && objectName.starts_with(templ) &&
           objectName.ends_with(suffix);
}

}  // namespace

// Compares the name with each template in turn. The match is exact, including case and spaces, so
// "Fire Opal(Clone)" is kind 18 but "FireOpal(Clone)" is none.
int GemKindOfName(std::string_view objectName) {
    // The template names are all different, so at most one row can match and the search order does
    // not affect the result. The 1 added to the index makes the kind: "Kyanite(Clone)" is found at
    // index 21 and gives 22.
    for (std::size_t i = 0; i < kGemKinds.size(); ++i)
        if (IsCloneOf(objectName, kGemKinds[i].templateName)) return static_cast<int>(i) + 1;
    // Zero is free to mean no gem because kinds start at 1. Callers must test for it before using
    // an accessor, since the accessors subtract 1 and do not check the range.
    return 0;
}

// Works like GemKindOfName but returns the index unshifted, so "LockPick(Clone)" gives 0, a valid
// item. A caller must therefore compare with -1 and not treat the result as true or false.
int ItemIndexOfName(std::string_view objectName) {
    // Some item templates end in Prefab, so the scroll is found as "ScrollPrefab(Clone)" and not
    // as "Scroll(Clone)".
    for (std::size_t i = 0; i < kItemKinds.size(); ++i)
        if (IsCloneOf(objectName, kItemKinds[i].templateName)) return static_cast<int>(i);
    // Must be tested for before an item accessor is called, as those use the index as it comes.
    return -1;
}

// Returns the field itself and not a copy, so an assignment to the result changes SpawnRewards.
// gemKind must be 1 to 34: kind 1 reads row 0 and kind 34 reads row 33.
float& GemBaseChance(int gemKind) {
    return *kGemFields[gemKind - 1].base;
}
// The text is a literal that lasts for the whole run, so callers may keep the pointer. For kind 3
// it is the field's spelling, "yellowTopacBaseChance", which differs from the saved name given in
// the header, so a caller that saves has to treat that kind apart.
const char* GemBaseChanceKey(int gemKind) {
    return kGemFields[gemKind - 1].baseName;
}
// Gives write access too. Changing this chance does not touch the one behind GemBaseChance.
float& GemCurrentChance(int gemKind) {
    return *kGemFields[gemKind - 1].current;
}
// A pickup can be credited straight through the reference: ++GemCount(11) raises diamondCount by
// one.
int& GemCount(int gemKind) {
    return *kGemFields[gemKind - 1].count;
}
// The reference lets a caller both test the mark and set it in the same field.
int& GemFirstFound(int gemKind) {
    return *kGemFields[gemKind - 1].firstFound;
}
// Being a reference, it serves the side that raises the signal and the side that clears it.
bool& GemSignal(int gemKind) {
    return *kGemFields[gemKind - 1].signal;
}
// Kinds of one tier return the same int: kinds 1 and 5 both give commonTreasureDrops and kind 6
// gives uncommonTreasureDrops. An addition for one gem is therefore seen through every other gem
// of its tier, and a loop over the kinds that sums these would count a tier several times.
int& GemTierCounter(int gemKind) {
    return *kGemFields[gemKind - 1].tier;
}
// item must be 0 to 12, with no shift: 2 gives KeysCount and 11 gives treasurePotionCount.
int& ItemCount(int item) {
    return *kItemFields[item].count;
}
// Shares its index with ItemCount, so one result of ItemIndexOfName serves both the credit and the
// signal.
bool& ItemSignal(int item) {
    return *kItemFields[item].signal;
}
// Returned by value, unlike the count and the signal, so the rolls can read it but not change it.
int ItemBoughtFirstTime(int item) {
    return *kItemFields[item].bought;
}
// Reads the field anew at each call, so a chance changed between two openings counts for the
// second one.
float ItemDropChance(int item) {
    return *kItemFields[item].dropChance;
}
