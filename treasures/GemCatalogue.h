// treasures/GemCatalogue.h — the 34 gem kinds in the sell bar's order (kind 1 is Quartz): their
// names, tiers, sell factors, where the inventory keeps each count and which objects show it.
#pragma once
#include <array>

#include "loot/ReturnRedGem.h"
#include "treasures/RareDropsCollected.h"

// Ties the fixed facts about each gem to the variables that hold its changing state, in one
// constant table. The rows store addresses, so reading through them gives the live inventory while
// the table itself stays unchanged. The inventory's redraw walks all rows, whereas pricing and
// selling pick a single row by its kind. Row position, the number in the row and the order of the
// inventory's overlay and label lists must agree, so a row inserted in the middle would shift
// every kind after it.
enum class GemTier { Common, Uncommon, Rare, VeryRare, ExtremelyRare, Legendary, Ultra, Mythic, Eternal };

// The rows fill these members by position, so their order here is part of the table's format.
// Several neighbours share a type: swapping count with firstFound, or lockOverlay with countLabel,
// would still compile and silently mix up their meaning. The pointers own nothing; they refer to
// string literals and static variables.
struct GemKind {
    // Counts from 1 and must equal the row's index plus 1. Emerald is 16, sits at index 15 and is
    // drawn through countTexts[15]. Lookup by kind goes by position, while the redraw goes by this
    // number, so a mismatch would sell one gem and update the label of another.
    int number;
    // The display name may differ from the variable names: kind 9 reads AVENTURINE, while its
    // count is AdventurineCount.
    const char* englishName;
    // Written out for each row because it cannot be derived from the gem's name: AETHERFIRE OPAL
    // has the label "aerthfireOpal_text".
    const char* nameLabel;
    // The tier does not enter the price, which uses only the sell factor, so moving a gem to
    // another tier leaves its worth unchanged. The rows are arranged so that tiers do not fall as
    // the number rises.
    GemTier tier;
    // Kept in single precision and widened where a price uses it; Quartz has none.
    bool hasSellFactor;
    // Multiplies the base sell price. Widening keeps the float's rounding: 1.27f is about
    // 1.26999998, so a base of 1,000,000 gives roughly 1,269,999.98 for a Diamond before the skill
    // bonus. The 1.00f in the Quartz row is not read by the price.
    float gemSellMultiplier;
    // Points to a non-const int, so a sale can lower the stock through the constant table.
    int* count;
    // Works as a flag that counts as set only when it is exactly 1. Once set, the slot stays
    // unlocked even with no gems left, and a count of 0 is shown in red.
    int* firstFound;
    // The redraw reaches the overlay by index and does not use this name. Spellings such as
    // "violeyCrystalLocked" are separate from the display name.
    const char* lockOverlay;
    // Capitals vary from row to row, as in "QuartzCountText" and "amethystCountText", so the
    // string cannot be built from a pattern.
    const char* countLabel;
    // Raised for a pickup and lowered by the inventory once its pop-up has been handled. As a
    // single bool it cannot count: several pickups before the next pass give one pop-up.
    bool* pickupFlag;
};

namespace gems {
using R = RareDropsCollected;
using P = ReturnRedGem;
using T = GemTier;
// clang-format off
inline constexpr std::array<GemKind, 34> kCatalogue{{
    {1, "QUARTZ", "quartz_text", T::Common, false, 1.00f, &R::quartzCount, &R::quartzBoughtFirstTime, "quartzLocked", "QuartzCountText", &P::setQuartz},
    {2, "AMETHYST", "amethyst_text", T::Common, true, 1.01f, &R::amethystCount, &R::amethystBoughtFirstTime, "amethystLocked", "amethystCountText", &P::setAmethyst},
    {3, "YELLOW TOPAZ", "yellowTopaz_text", T::Common, true, 1.02f, &R::yellowTopazCount, &R::yellowTopazBoughtFirstTime, "yellowTopazLocked", "YellowTopazCountText", &P::setYellowTopaz},
    {4, "ALBITE", "albite_text", T::Common, true, 1.03f, &R::albiteCount, &R::albiteBoughtFirstTime, "albiteLocked", "AlbiteCountText", &P::setAlbite},
    {5, "RED GARNET", "redGarnet_text", T::Common, true, 1.04f, &R::redGarnetCount, &R::redGarnetBoughtFirstTime, "redGarnetLocked", "RedGarnetCountText", &P::setRedGarnet},
    {6, "AQUAMARINE", "aquamarine_text", T::Uncommon, true, 1.10f, &R::aquamarineCount, &R::aquamarineBoughtFirstTime, "aquamarineLocked", "AquamarineCountText", &P::setAquamarine},
    {7, "YELLOW SAPPHIRE", "yellowSapphire_text", T::Uncommon, true, 1.12f, &R::yellowSapphireCount, &R::yellowSapphireBoughtFirstTime, "yellowSapphireLocked", "yellowSapphireCountText", &P::setYellowSapphire},
    {8, "PINK TOURMALINE", "pinkTourmaline_text", T::Uncommon, true, 1.13f, &R::pinkTourmalineCount, &R::pinkTourmalineBoughtFirstTime, "pinkTourmalineLocked", "PinkTourmalineCountText", &P::setPinkTourmaline},
    {9, "AVENTURINE", "aventurine_text", T::Uncommon, true, 1.14f, &R::AdventurineCount, &R::adventurineBoughtFirstTime, "adventurineLocked", "AdventurineCountText", &P::setAdventurine},
    {10, "RED RUBY", "redRuby_text", T::Rare, true, 1.25f, &R::RedGemCount, &R::redGemBoughtFirstTime, "redGemLocked", "redGemCountText", &P::setRedRuby},
    {11, "DIAMOND", "diamond_text", T::Rare, true, 1.27f, &R::diamondCount, &R::diamondBoughtFirstTime, "diamondLocked", "diamondCountText", &P::setDiamond},
    {12, "GRANDIDIERITE", "grandidierite_text", T::Rare, true, 1.29f, &R::grandidieriteCount, &R::grandidieriteBoughtFirstTime, "grandidieriteLocked", "grandidieriteCountText", &P::SetGrandiderite},
    {13, "VIOLET CRYSTAL", "violetCrystal_text", T::Rare, true, 1.30f, &R::violetCrystalCount, &R::violetCrystalBoughtFirstTime, "violeyCrystalLocked", "violetCountText", &P::setVioletCrystal},
    {14, "AKOYA PEARL", "akoyaPearl_text", T::Rare, true, 1.31f, &R::akoyaPearlCount, &R::akoyaPearlBoughtFirstTime, "akoyaPearlLocked", "AkoyaPearlCountText", &P::setAkoyaPearl},
    {15, "PURPLE RUPEE", "purpleRupee_text", T::VeryRare, true, 1.41f, &R::purpleRupeeCount, &R::purpleRupeeBoughtFirstTime, "purpleRupeeLocked", "purpleRupeeCountText", &P::setPurpleRupee},
    {16, "EMERALD", "emerald_text", T::VeryRare, true, 1.42f, &R::emeraldCount, &R::emeraldBoughtFirstTime, "emeraldLocked", "emeraldCountText", &P::setEmerald},
    {17, "GREEN DIAMOND", "greenDiamond_text", T::VeryRare, true, 1.44f, &R::greenDiamondCount, &R::greenDiamondBoughtFirstTime, "greenDiamondLocked", "greenDiamondCountText", &P::setGreenDiamond},
    {18, "FIRE OPAL", "fireOpal_text", T::VeryRare, true, 1.45f, &R::fireOpalCount, &R::fireOpalBoughtFirstTime, "fireOpalLocked", "fireOpalCountText", &P::setFireOpal},
    {19, "GEM SILICA", "gemSilica_text", T::VeryRare, true, 1.48f, &R::gemSilicaCount, &R::gemSilicaBoughtFirstTime, "gemSilicaLocked", "gemSilicaCountText", &P::setGemSilica},
    {20, "PINK PLORT", "pinkPlort_text", T::ExtremelyRare, true, 1.80f, &R::pinkPlostCount, &R::pinkPlortBoughtFirstTime, "pinkPlortLocked", "PinkPlortCountText", &P::setPinkPlort},
    {21, "GOLDEN SEA PEARL", "goldenSeaPearl_text", T::ExtremelyRare, true, 1.85f, &R::goldeSeaPearlCount, &R::goldeSeaPearlBoughtFirstTime, "goldenSeaPearlLocked", "goldenSeaPearlCountText", &P::setGoldejSeaPearl},
    {22, "KYANITE", "kyanite_text", T::ExtremelyRare, true, 1.90f, &R::kyaniteCount, &R::kyaniteBoughtFirstTime, "kyaniteLocked", "KyaniteCountText", &P::setKyanite},
    {23, "BLACK OPAL", "blackOpal_text", T::Legendary, true, 2.25f, &R::blackOpalCount, &R::blackOpalBoughtFirstTime, "blackOpalLocked", "blackOpalCountText", &P::setBlackOpal},
    {24, "PAINITE", "painite_text", T::Legendary, true, 2.27f, &R::painiteCount, &R::painiteBoughtFirstTime, "painiteLocked", "painiteCountText", &P::setPainite},
    {25, "TANZANITE", "tanzanite_text", T::Legendary, true, 2.30f, &R::TanzaniteCount, &R::tanzaniteBoughtFirstTime, "tanzaniteLocked", "tanzaniteCountText", &P::setTanzanite},
    {26, "ASTRALIUM", "astralium_text", T::Ultra, true, 2.40f, &R::astraliumCount, &R::astraliumBoughtFirstTime, "astraliumLocked", "astraliumCountText", &P::setAstralium},
    {27, "ELYSIUM PRISM", "elysiumPrism_text", T::Ultra, true, 2.50f, &R::elysiumPrismCount, &R::elysiumPrismBoughtFirstTime, "elysiumPrismLocked", "elysiumPrismCountText", &P::setElysiumPrism},
    {28, "AETHERFIRE OPAL", "aerthfireOpal_text", T::Ultra, true, 2.60f, &R::aetherfireOpalCount, &R::aetherfireOpalBoughtFirstTime, "aetherfireOpalLocked", "aetherfireOpalCountText", &P::setAetherfireOpal},
    {29, "ELDRITCH STARSTONE", "eldrichStarstone_text", T::Mythic, true, 2.70f, &R::eldritchStarstoneCount, &R::eldritchStarstoneBoughtFirstTime, "eldritchStarstoneLocked", "eldritchStarstoneCountText", &P::setEldritchStarstone},
    {30, "CHRONOLITH SHARD", "chronolithShard_text", T::Mythic, true, 2.80f, &R::chronolithShardCount, &R::chronolithShardBoughtFirstTime, "chronolithShardLocked", "chronolithShardCountText", &P::setChronolithShard},
    {31, "SIDERIUM ESSENCE", "sideriumEssence_text", T::Mythic, true, 2.90f, &R::sideriumEssenceCount, &R::sideriumEssenceBoughtFirstTime, "sideriumEssenceLocked", "sideriumEssenceCountText", &P::setSideriumEssence},
    {32, "QUASARITE", "quadarite_text", T::Eternal, true, 3.00f, &R::quasariteCount, &R::quasariteBoughtFirstTime, "quasariteLocked", "quasariteCountText", &P::setQuasarite},
    {33, "RADIANT NOVA STONE", "radiantNovaStone_text", T::Eternal, true, 3.10f, &R::radiantNovaStoneCount, &R::radiantNovaStoneBoughtFirstTime, "radiantNovaStoneLocked", "radiantNovaStoneCountText", &P::setRadiantNovaStone},
    {34, "SOLUNIUM SHARD", "soluniumShard_text", T::Eternal, true, 3.20f, &R::soluniumShardCount, &R::soluniumShardBoughtFirstTime, "soluniumShardLocked", "soluniumShardCountText", &P::setSoluniumShard},
}};
// clang-format on
}  // namespace gems
