// scene/RareTreasureLabels.h — the label-table names of each rare treasure's texts in the
// collection, in collection order (1 is the Skull): its capital name, the caption and line of its
// reward, its description and its drop chance. The language switch writes them by these names.
#pragma once
#include <array>

namespace scene {

// Gives each rare treasure one row of label names, so code that fills the collection's texts can
// walk a table instead of naming every label itself. A row holds names to look up, never the shown
// words; the quoted samples beside the fields are what the named labels display. The array counts
// from 0, so treasure n sits at index n - 1: the fifth, the fallen star, is at index 4. Rows are
// filled by position, so the field order here must match the column order below.
struct RareTreasureLabels {
    // The name carries a 2 before its suffix in every row, as in "clover2_text"; the lookup needs
    // it exactly so.
    const char* title;        // the capital name, "PIRATE SKULL"
    // The heading above the bonus, a label apart from the bonus line itself. Its stem can be
    // shorter than the title's: "demonicSword2_text" goes with "swordFoundReward_text".
    const char* rewardTitle;  // "Reward for finding the pirate skull:"
    // The first fifteen rows begin with "all", the last ten with "found", and
    // "foundEnvelopeRewards" has no "_text" ending. Copy the name from the label rather than
    // building it from a pattern.
    const char* reward;       // "+3% Passive damage"
    // The stem may differ from the rest of its row: the mythrune's description is
    // "strangeRuneDescription_text".
    const char* description;  // the treasure's story, in quotes
    // Spelled as the label is, "democSwordDropChance_text" included. A row left out of the 25
    // would still compile and leave null pointers here.
    const char* dropChance;   // "0,0278% Drop chance"
};

// clang-format off
inline constexpr std::array<RareTreasureLabels, 25> kRareTreasureLabels{{
    {"pirateSkull2_text", "skullFoundReward_text", "allSkullRewards_text", "pirateSkullDescription_text", "skullDropChance_text"},
    {"trophy2_text", "trophyFoundReward_text", "allTrophyRewards_text", "trophyDescription_text", "trophyDropChance_text"},
    {"demonicSword2_text", "swordFoundReward_text", "allDemonicSwordRewards_text", "demonicSwordDescription_text", "democSwordDropChance_text"},
    {"mysticRing2_text", "ringFoundReward_text", "allMysticRingRewards_text", "mysticRingDescription_text", "mysticRingDropChance_text"},
    {"fallenStar2_text", "fallenStarFoundReward_text", "allFallenStarRewards_text", "fallenStarDescription_text", "fallenStarDropChance_text"},
    {"clover2_text", "cloverFoundReward_text", "allCloverRewards_text", "cloverDescription_text", "cloverDropChance_text"},
    {"kingsCrown2_text", "kingsCrownFoundReward_text", "allKingsCrownRewards_text", "kingsCrownDescription_text", "kingsCrownDropChance_text"},
    {"spellBook2_text", "spellBookFoundReward_text", "allSpellBookRewards_text", "spellBookDescription_text", "spellBookDropChance_text"},
    {"guitar2_text", "guitarFoundReward_text", "allGuitarRewards_text", "guitarDescription_text", "guitarDropChance_text"},
    {"talarian2_text", "talarianFoundReward_text", "allTalarianRewards_text", "talarianDescription_text", "talarianDropChance_text"},
    {"mythrune2_text", "mythruneFoundReward_text", "allMythruneRewards_text", "strangeRuneDescription_text", "mythRuneDropChance_text"},
    {"explorerBackpack2_text", "backPackFoundReward_text", "allExplorerBackpackRewards_text", "explorerBackpackDescription_text", "backPackDropChance_text"},
    {"vikingShield2_text", "shieldFoundReward_text", "allVikingShieldRewards_text", "vikingShieldDescription_text", "vikingShieldDropChance_text"},
    {"pillBottle2_text", "pillBottleFoundReward_text", "allPillBottleRewards_text", "pillBottleDescription_text", "pillBottleDropChance_text"},
    {"victoryMedal2_text", "medalFoundReward_text", "allVictoryMedalRewards_text", "victoryMedalDescription_text", "victoryMedalDropChance_text"},
    {"cookie2_text", "cookieFoundReward_text", "foundCookieRewards_text", "cookieDescription_text", "cookieDropChance_text"},
    {"christmasPresent2_text", "presentFoundReward_text", "foundChristmasPresentRewards_text", "christmasPresentDescription_text", "presentDropChance_text"},
    {"battleAxe2_text", "axeFoundReward_text", "foundBattleAxeRewards_text", "battleAxeDescription_text", "battleAxeDropChance_text"},
    {"goldCoin100X2_text", "coin100XFoundReward_text", "foundGoldCoin100XRewards_text", "goldCoin100XDescription_text", "coin100XDropChance_text"},
    {"sealedEnvelope2_text", "envelopeFoundReward_text", "foundEnvelopeRewards", "sealedEnvelopeDescription_text", "envelopeDropChance_text"},
    {"strangePotion2_text", "potionFoundReward_text", "foundPotionRewards_text", "strangePotionDescription_text", "strangePotionDropChance_text"},
    {"soulGem2_text", "soulGemFoundReward_text", "foundSoulGemRewards_text", "soulGemDescription_text", "soulGemDropChance_text"},
    {"ancientScroll2_text", "sscrollFoundReward_text", "foundAncientScrollRewards_text", "ancientScrollDescription_text", "ancientScrollDropChance_text"},
    {"brick2_text", "brickFoundReward_text", "foundBrickRewards_text", "brickDescription_text", "brickDropChance_text"},
    {"rubberChicken2_text", "chickenFoundReward_text", "foundRubberChickenRewards_text", "rubberChickenDescription_text", "chickenDropChance_text"},
}};
// clang-format on

}  // namespace scene
