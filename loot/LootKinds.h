// loot/LootKinds.h — the 34 gems and 13 items as the loot sees them: the pool each comes from,
// its template name, its drop chances, where a pickup credits it and which signal it raises.
#pragma once
#include <array>
#include <string_view>

#include "loot/ObjectPooling.h"

// One gem kind, in the sell bar's order (kind 1 is Quartz).
struct GemKindRow {
    const char* templateName;
    PoolKind pool;
    // Offset to the right of a bag's second gem of this kind (kinds 26 to 34 never come second).
    float bagOffset;
};

inline constexpr std::array<GemKindRow, 34> kGemKinds{{
    {"Quartz", PoolKind::Quartz, 0.4f},
    {"Amethyst", PoolKind::Amethyst, 0.1f},
    {"YellowTopaz", PoolKind::YellowTopaz, 0.1f},
    {"Albite", PoolKind::Albite, 0.5f},
    {"RedGarnet", PoolKind::RedGarnet, 0.25f},
    {"Aquamarine", PoolKind::Aquamarine, 0},  // two additions, see BagOffset
    {"Yellow Sapphire", PoolKind::YellowSapphire, 0.3f},
    {"Pink Tourmaline", PoolKind::PinkTourmaline, 0.35f},
    {"Aventurine", PoolKind::Adventurine, 0.23f},
    {"RedRuby", PoolKind::RedGem, 0.24f},
    {"Diamond", PoolKind::Diamond, 0.3f},
    {"Grandidierite", PoolKind::Grandidierite, 0.24f},
    {"VioletCrystal", PoolKind::Voilet, 0.3f},
    {"Akoya Pearl", PoolKind::AkoyaPearl, 0.3f},
    {"PurpleRupee", PoolKind::PurpleRupee, 0.3f},
    {"Emerald", PoolKind::Emerald, 0.3f},
    {"GreenDiamond", PoolKind::GreenDiamond, 0.2f},
    {"Fire Opal", PoolKind::FireOpal, 0.3f},
    {"Gem Silica", PoolKind::GemSilica, 0.3f},
    {"PinkPlort", PoolKind::PinkPlort, 0.3f},
    {"Golden Sea Pearl", PoolKind::GoldenSeaPearl, 0.2f},
    {"Kyanite", PoolKind::Kyanite, 0.3f},
    {"BlackOpal", PoolKind::BlackOpal, 0.3f},
    {"Painite", PoolKind::Painite, 0.3f},
    {"Tanzanite", PoolKind::Tanzanite, 0.3f},
    {"Astralium", PoolKind::Astralium, 0},
    {"ElysiumPrism", PoolKind::ElysiumPrism, 0},
    {"AetherfireOpal", PoolKind::AetherfireOpal, 0},
    {"EldritchStarstone", PoolKind::EldritchStarstone, 0},
    {"ChronolithShard", PoolKind::ChronolithShard, 0},
    {"SideriumEssence", PoolKind::SideriumEssence, 0},
    {"Quasarite", PoolKind::Quasarite, 0},
    {"RadiantNovaStone", PoolKind::RadiantNovaStone, 0},
    {"SoluniumShard", PoolKind::SoluniumShard, 0},
}};

// The 13 item drops, in the order an opening rolls them.
struct ItemKindRow {
    const char* templateName;
    PoolKind pool;
};

inline constexpr std::array<ItemKindRow, 13> kItemKinds{{
    {"LockPick", PoolKind::LockPick},
    {"Hammer", PoolKind::Hammer},
    {"Key", PoolKind::Key},
    {"GoldenTouch", PoolKind::GoldenTouch},
    {"LootPotion", PoolKind::LootPotion},
    {"DamagePotion", PoolKind::DamagePotion},
    {"XPPotion", PoolKind::XPPotion},
    {"ScrollPrefab", PoolKind::Scroll},
    {"GauntletPrefab", PoolKind::Gauntlet},
    {"ElixirPrefab", PoolKind::Elixir},
    {"RelicPrefab", PoolKind::Relic},
    {"TreasurePotionPrefab", PoolKind::TreasurePotion},
    {"KnifePrefab", PoolKind::Knife},
}};

// The second gem's offset of a bag, as a float sum (the aquamarine's is 0.13 then 0.21 more).
inline float BagOffset(int gemKind) {
    if (gemKind == 6) {
        float d = 0.13f;
        d += 0.21f;
        return d;
    }
    return kGemKinds[gemKind - 1].bagOffset;
}

// The gem kind (1 to 34) or item index (0 to 12) of a pooled copy's name "<template>(Clone)";
// 0 / -1 when it matches none.
int GemKindOfName(std::string_view objectName);
int ItemIndexOfName(std::string_view objectName);

// The class-wide fields each kind lives in (kind 1 to 34, item 0 to 12).
float& GemBaseChance(int gemKind);
// The base chance's field name (kind 3 is saved as "yellowTopazBaseChance").
const char* GemBaseChanceKey(int gemKind);
float& GemCurrentChance(int gemKind);
int& GemCount(int gemKind);
int& GemFirstFound(int gemKind);
bool& GemSignal(int gemKind);
int& GemTierCounter(int gemKind);
int& ItemCount(int item);
bool& ItemSignal(int item);
// Item drop rolls: bought once, and the percent chance per opening.
int ItemBoughtFirstTime(int item);
float ItemDropChance(int item);
