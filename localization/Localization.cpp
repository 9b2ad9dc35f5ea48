// localization/Localization.cpp — the language switch: the stored choice at start, the five
// language methods, and the refresh that makes the other components rebuild their texts.
#include "localization/Localization.h"

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Prefs.h"
#include "items/SpecialUpgradesButtons.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "scene/Handlers.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

namespace {

// Every text-table field, by its own name and, for the families, by the names of the members.
const engine::FieldTable kFields{"Localization",
                                 {
                                     BRINDLE_FIELD(Localization, EnglishLanguageChosen),
                                     BRINDLE_FIELD(Localization, RussianLanguageChosen),
                                     BRINDLE_FIELD(Localization, JapaneseLanguageChosen),
                                     BRINDLE_FIELD(Localization, ChineseLanguageChosen),
                                     BRINDLE_FIELD(Localization, KoreanLanguageChosen),
                                     BRINDLE_FIELD(Localization, captions),
#define BRINDLE_TEXT(name) BRINDLE_FIELD(Localization, name),
#define BRINDLE_TEXT_LIST(name, count) BRINDLE_FIELD(Localization, name),
#define BRINDLE_SIZE_LIST(name, count) BRINDLE_FIELD(Localization, name),
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST
                                     // The families' members by their own names.
                                     BRINDLE_FIELD(Localization, goldCoinsDropped),
                                     BRINDLE_FIELD(Localization, totalGoldReceived),
                                     BRINDLE_FIELD(Localization, totalBarrelGold),
                                     BRINDLE_FIELD(Localization, treasuresDropped),
                                     BRINDLE_FIELD(Localization, commonTreasures),
                                     BRINDLE_FIELD(Localization, uncommonTreasures),
                                     BRINDLE_FIELD(Localization, rareTreasures),
                                     BRINDLE_FIELD(Localization, veryRareTreasures),
                                     BRINDLE_FIELD(Localization, extremelyRareTreasures),
                                     BRINDLE_FIELD(Localization, legendaryTreasures),
                                     BRINDLE_FIELD(Localization, ultraTreasures),
                                     BRINDLE_FIELD(Localization, mythicTreasures),
                                     BRINDLE_FIELD(Localization, eternalTreasures),
                                     BRINDLE_FIELD(Localization, treasuresDoubled),
                                     BRINDLE_FIELD(Localization, chestsOpened),
                                     BRINDLE_FIELD(Localization, reinforcedChestsOpened),
                                     BRINDLE_FIELD(Localization, enchantedGoldenChestsOpened),
                                     BRINDLE_FIELD(Localization, bossChestsOpened),
                                     BRINDLE_FIELD(Localization, chestClicks),
                                     BRINDLE_FIELD(Localization, autoClicks),
                                     BRINDLE_FIELD(Localization, criticalHits),
                                     BRINDLE_FIELD(Localization, activeDamage),
                                     BRINDLE_FIELD(Localization, passiveDamage),
                                     BRINDLE_FIELD(Localization, critChance),
                                     BRINDLE_FIELD(Localization, critDamage),
                                     BRINDLE_FIELD(Localization, cursorsLeveledUp),
                                     BRINDLE_FIELD(Localization, coinsSpawnedFromClicks),
                                     BRINDLE_FIELD(Localization, treasuresSpawnedFromClicks),
                                     BRINDLE_FIELD(Localization, itemsUsed),
                                     BRINDLE_FIELD(Localization, itemsDropped),
                                     BRINDLE_FIELD(Localization, itemsPurchased),
                                     BRINDLE_FIELD(Localization, itemsLeveledUp),
                                     BRINDLE_FIELD(Localization, prestigeCount),
                                     BRINDLE_FIELD(Localization, prestigeUpgradesPurchased),
                                     BRINDLE_FIELD(Localization, skillPointsReceived),
                                     BRINDLE_FIELD(Localization, goldIncrease),
                                     BRINDLE_FIELD(Localization, xpIncrease),
                                     BRINDLE_FIELD(Localization, activeDamageIncrease),
                                     BRINDLE_FIELD(Localization, passiveDamageIncrease),
                                     BRINDLE_FIELD(Localization, critChanceIncrease),
                                     BRINDLE_FIELD(Localization, critDamageIncrease),
                                     BRINDLE_FIELD(Localization, treasureChanceIncrease),
                                     BRINDLE_FIELD(Localization, goldCoins5xDropped),
                                     BRINDLE_FIELD(Localization, goldCoins10xDropped),
                                     BRINDLE_FIELD(Localization, goldCoins25xDropped),
                                     BRINDLE_FIELD(Localization, goldCoins100xDropped),
                                     BRINDLE_FIELD(Localization, cursor1Equipped),
                                     BRINDLE_FIELD(Localization, cursor2Equipped),
                                     BRINDLE_FIELD(Localization, cursor3Equipped),
                                     BRINDLE_FIELD(Localization, cursor4Equipped),
                                     BRINDLE_FIELD(Localization, cursor5Equipped),
                                     BRINDLE_FIELD(Localization, cursor6Equipped),
                                     BRINDLE_FIELD(Localization, cursor7Equipped),
                                     BRINDLE_FIELD(Localization, cursor8Equipped),
                                     BRINDLE_FIELD(Localization, cursor9Equipped),
                                     BRINDLE_FIELD(Localization, cursor10Equipped),
                                     BRINDLE_FIELD(Localization, cursor11Equipped),
                                     BRINDLE_FIELD(Localization, cursor12Equipped),
                                     BRINDLE_FIELD(Localization, cursor13Equipped),
                                     BRINDLE_FIELD(Localization, cursor14Equipped),
                                     BRINDLE_FIELD(Localization, cursor15Equipped),
                                     BRINDLE_FIELD(Localization, cursor16Equipped),
                                     BRINDLE_FIELD(Localization, cursor17Equipped),
                                     BRINDLE_FIELD(Localization, cursor18Equipped),
                                     BRINDLE_FIELD(Localization, cursor19Equipped),
                                     BRINDLE_FIELD(Localization, cursor20Equipped),
                                     BRINDLE_FIELD(Localization, cursor21Equipped),
                                     BRINDLE_FIELD(Localization, Million),
                                     BRINDLE_FIELD(Localization, Billion),
                                     BRINDLE_FIELD(Localization, Trillion),
                                     BRINDLE_FIELD(Localization, Quadrillion),
                                     BRINDLE_FIELD(Localization, Quintillion),
                                     BRINDLE_FIELD(Localization, Sextillion),
                                     BRINDLE_FIELD(Localization, Septillion),
                                     BRINDLE_FIELD(Localization, Octillion),
                                     BRINDLE_FIELD(Localization, Nonillion),
                                     BRINDLE_FIELD(Localization, Decillion),
                                     BRINDLE_FIELD(Localization, Undecillion),
                                     BRINDLE_FIELD(Localization, Duodecillion),
                                     BRINDLE_FIELD(Localization, Tredecillion),
                                     BRINDLE_FIELD(Localization, Quattuordecillion),
                                     BRINDLE_FIELD(Localization, Quindecillion),
                                     BRINDLE_FIELD(Localization, Sexdecillion),
                                     BRINDLE_FIELD(Localization, Septendecillion),
                                     BRINDLE_FIELD(Localization, Octodecillion),
                                     BRINDLE_FIELD(Localization, Novemdecillion),
                                     BRINDLE_FIELD(Localization, Vigintillion),
                                     BRINDLE_FIELD(Localization, Unvigintillion),
                                     BRINDLE_FIELD(Localization, Duovigintillion),
                                     BRINDLE_FIELD(Localization, Trevigintillion),
                                     BRINDLE_FIELD(Localization, MillionShort),
                                     BRINDLE_FIELD(Localization, BillionShort),
                                     BRINDLE_FIELD(Localization, TrillionShort),
                                     BRINDLE_FIELD(Localization, QuadrillionShort),
                                     BRINDLE_FIELD(Localization, QuintillionShort),
                                     BRINDLE_FIELD(Localization, SextillionShort),
                                     BRINDLE_FIELD(Localization, SeptillionShort),
                                     BRINDLE_FIELD(Localization, OctillionShort),
                                     BRINDLE_FIELD(Localization, NonillionShort),
                                     BRINDLE_FIELD(Localization, DecillionShort),
                                     BRINDLE_FIELD(Localization, UndecillionShort),
                                     BRINDLE_FIELD(Localization, DuodecillionShort),
                                     BRINDLE_FIELD(Localization, TredecillionShort),
                                     BRINDLE_FIELD(Localization, QuattuordecillionShort),
                                     BRINDLE_FIELD(Localization, QuindecillionShort),
                                     BRINDLE_FIELD(Localization, SexdecillionShort),
                                     BRINDLE_FIELD(Localization, SeptendecillionShort),
                                     BRINDLE_FIELD(Localization, OctodecillionShort),
                                     BRINDLE_FIELD(Localization, NovemdecillionShort),
                                     BRINDLE_FIELD(Localization, VigintillionShort),
                                     BRINDLE_FIELD(Localization, UnvigintillionShort),
                                     BRINDLE_FIELD(Localization, DuovigintillionShort),
                                     BRINDLE_FIELD(Localization, TrevigintillionShort),
                                     BRINDLE_FIELD(Localization, quartsGained),
                                     BRINDLE_FIELD(Localization, amethystGained),
                                     BRINDLE_FIELD(Localization, yellowTopazGained),
                                     BRINDLE_FIELD(Localization, albiteGained),
                                     BRINDLE_FIELD(Localization, redGarnetGained),
                                     BRINDLE_FIELD(Localization, aquamarineGained),
                                     BRINDLE_FIELD(Localization, yellowShapphireGained),
                                     BRINDLE_FIELD(Localization, pinkTourmalineGained),
                                     BRINDLE_FIELD(Localization, adventurineGained),
                                     BRINDLE_FIELD(Localization, redRubyGained),
                                     BRINDLE_FIELD(Localization, diamondGained),
                                     BRINDLE_FIELD(Localization, grandidieriteGained),
                                     BRINDLE_FIELD(Localization, violetCrystalGained),
                                     BRINDLE_FIELD(Localization, akoyaPearlGained),
                                     BRINDLE_FIELD(Localization, purpleRupeeGained),
                                     BRINDLE_FIELD(Localization, emeraldGained),
                                     BRINDLE_FIELD(Localization, greenDiamondGained),
                                     BRINDLE_FIELD(Localization, fireOpalGained),
                                     BRINDLE_FIELD(Localization, gemSilicaGained),
                                     BRINDLE_FIELD(Localization, pinkPlortGained),
                                     BRINDLE_FIELD(Localization, goldenSeaPearlGained),
                                     BRINDLE_FIELD(Localization, kyaniteGained),
                                     BRINDLE_FIELD(Localization, blackOpalGained),
                                     BRINDLE_FIELD(Localization, painiteGained),
                                     BRINDLE_FIELD(Localization, tanzaniteGained),
                                     BRINDLE_FIELD(Localization, astraliumGained),
                                     BRINDLE_FIELD(Localization, elysiumPrismGained),
                                     BRINDLE_FIELD(Localization, aerthfireOpalGained),
                                     BRINDLE_FIELD(Localization, eldrichStarStoneGained),
                                     BRINDLE_FIELD(Localization, chronolithChardGained),
                                     BRINDLE_FIELD(Localization, sideriumEssenceGained),
                                     BRINDLE_FIELD(Localization, quasariteGained),
                                     BRINDLE_FIELD(Localization, radiantNovaGained),
                                     BRINDLE_FIELD(Localization, soluniumShardGained),
                                     BRINDLE_FIELD(Localization, PIRATE_SKULL),
                                     BRINDLE_FIELD(Localization, TROPHY),
                                     BRINDLE_FIELD(Localization, DEMONIC_SWORD),
                                     BRINDLE_FIELD(Localization, MYSTIC_RING),
                                     BRINDLE_FIELD(Localization, FALLEN_STAR),
                                     BRINDLE_FIELD(Localization, CLOVER),
                                     BRINDLE_FIELD(Localization, KINGS_CROWN),
                                     BRINDLE_FIELD(Localization, SPELL_BOOK),
                                     BRINDLE_FIELD(Localization, GUITAR),
                                     BRINDLE_FIELD(Localization, TALARIAN),
                                     BRINDLE_FIELD(Localization, MYTHRUNE),
                                     BRINDLE_FIELD(Localization, EXPLORER_BACKPACK),
                                     BRINDLE_FIELD(Localization, VIKING_SHIELD),
                                     BRINDLE_FIELD(Localization, PILL_BOTTLE),
                                     BRINDLE_FIELD(Localization, VICTORY_MEDAL),
                                     BRINDLE_FIELD(Localization, COOKIE),
                                     BRINDLE_FIELD(Localization, CHRISTMAS_PRESENT),
                                     BRINDLE_FIELD(Localization, BATTLE_AXE),
                                     BRINDLE_FIELD(Localization, GOLD_COIN_100X),
                                     BRINDLE_FIELD(Localization, SEALED_ENVELOPE),
                                     BRINDLE_FIELD(Localization, STRANGE_POTION),
                                     BRINDLE_FIELD(Localization, SOUL_GEM),
                                     BRINDLE_FIELD(Localization, ANCIENT_SCROLL),
                                     BRINDLE_FIELD(Localization, BRICK),
                                     BRINDLE_FIELD(Localization, RUBBER_CHICKEN),
                                     BRINDLE_FIELD(Localization, skullSize),
                                     BRINDLE_FIELD(Localization, trophySize),
                                     BRINDLE_FIELD(Localization, demonicSwordSize),
                                     BRINDLE_FIELD(Localization, mysticRingSize),
                                     BRINDLE_FIELD(Localization, fallenStarSize),
                                     BRINDLE_FIELD(Localization, cloverSize),
                                     BRINDLE_FIELD(Localization, kingsCrownSize),
                                     BRINDLE_FIELD(Localization, spellBookSize),
                                     BRINDLE_FIELD(Localization, guitarSize),
                                     BRINDLE_FIELD(Localization, talarianSize),
                                     BRINDLE_FIELD(Localization, mythruneSize),
                                     BRINDLE_FIELD(Localization, explorerBackpackSize),
                                     BRINDLE_FIELD(Localization, vikingShieldSize),
                                     BRINDLE_FIELD(Localization, pillBottleSize),
                                     BRINDLE_FIELD(Localization, victoryMedalSize),
                                     BRINDLE_FIELD(Localization, cookieSize),
                                     BRINDLE_FIELD(Localization, christmasPresentSize),
                                     BRINDLE_FIELD(Localization, battleAxeSize),
                                     BRINDLE_FIELD(Localization, goldCoin100XSize),
                                     BRINDLE_FIELD(Localization, sealedEnvelopeSize),
                                     BRINDLE_FIELD(Localization, strangePotionSize),
                                     BRINDLE_FIELD(Localization, soulGemSize),
                                     BRINDLE_FIELD(Localization, ancientScrollSize),
                                     BRINDLE_FIELD(Localization, brickSize),
                                     BRINDLE_FIELD(Localization, rubberChickenSize),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_SKULL),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_TROPHY),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_DEMONIC_SWORD),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_RING),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_STAR),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_CLOVER),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_KINGS_CROWN),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_BOOK),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_GUITAR),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_TALARIAN),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_STRANGE_RUNE),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_BACKPACK),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_SHIELD),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_PILL_BOTTLE),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_MEDAL),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_COOKIE),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_CHRISTMAS_PRESENT),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_BATTLE_AXE),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_100X_GOLD_COIN),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_SEALED_ENVELOPE),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_STRANGE_POTION),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_SOUL_GEM),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_AN_ANCIENT_SCROLL),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_BRICK),
                                     BRINDLE_FIELD(Localization, YOU_FOUND_A_RUBBER_CHICKEN),
                                     BRINDLE_FIELD(Localization, WoodenChest),
                                     BRINDLE_FIELD(Localization, TimberwoodChest),
                                     BRINDLE_FIELD(Localization, RockboundChest),
                                     BRINDLE_FIELD(Localization, BronzeChest),
                                     BRINDLE_FIELD(Localization, SequoiaChest),
                                     BRINDLE_FIELD(Localization, IronboundChest),
                                     BRINDLE_FIELD(Localization, StoneshieldChest),
                                     BRINDLE_FIELD(Localization, OceanChest),
                                     BRINDLE_FIELD(Localization, PoisonousChest),
                                     BRINDLE_FIELD(Localization, GoldenChest),
                                     BRINDLE_FIELD(Localization, DesertChest),
                                     BRINDLE_FIELD(Localization, PirateChest),
                                     BRINDLE_FIELD(Localization, CrystalChest),
                                     BRINDLE_FIELD(Localization, CelestialChest),
                                     BRINDLE_FIELD(Localization, PhantomChest),
                                     BRINDLE_FIELD(Localization, PrismaticChest),
                                     BRINDLE_FIELD(Localization, AquaticChest),
                                     BRINDLE_FIELD(Localization, WindwalkersChest),
                                     BRINDLE_FIELD(Localization, EnchantedChest),
                                     BRINDLE_FIELD(Localization, RoyalChest),
                                     BRINDLE_FIELD(Localization, ArcaneChest),
                                     BRINDLE_FIELD(Localization, GrandioseChest),
                                     BRINDLE_FIELD(Localization, LuxuriousGoldenChest),
                                     BRINDLE_FIELD(Localization, SacredChest),
                                     BRINDLE_FIELD(Localization, EternitysEmbraceChest),
                                     BRINDLE_FIELD(Localization, ForgottenChest),
                                     BRINDLE_FIELD(Localization, LivingLuminousChest),
                                     BRINDLE_FIELD(Localization, FortressOfWealth),
                                     BRINDLE_FIELD(Localization, FortifiedTimberChest),
                                     BRINDLE_FIELD(Localization, RadiantFrostlock),
                                     BRINDLE_FIELD(Localization, InfernoEmbracedChest),
                                     BRINDLE_FIELD(Localization, DeathChest),
                                     BRINDLE_FIELD(Localization, AlienChest),
                                     BRINDLE_FIELD(Localization, CraftsmansReliquary),
                                     BRINDLE_FIELD(Localization, HellfireGuardianChest),
                                     BRINDLE_FIELD(Localization, GhastlySoulHoardChest),
                                     BRINDLE_FIELD(Localization, HighTechCache),
                                     BRINDLE_FIELD(Localization, EliteHackersStrongbox),
                                     BRINDLE_FIELD(Localization, CollectorsVault),
                                     BRINDLE_FIELD(Localization, ExquisiteAzureRadianceChest),
                                     BRINDLE_FIELD(Localization, TimberwoodChestUnlocked),
                                     BRINDLE_FIELD(Localization, RockboundChestUnlocked),
                                     BRINDLE_FIELD(Localization, BronzeChestUnlocked),
                                     BRINDLE_FIELD(Localization, SequoiaChestUnlocked),
                                     BRINDLE_FIELD(Localization, IronboundChestUnlocked),
                                     BRINDLE_FIELD(Localization, StoneshieldChestUnlocked),
                                     BRINDLE_FIELD(Localization, OceanChestUnlocked),
                                     BRINDLE_FIELD(Localization, PoisonousChestUnlocked),
                                     BRINDLE_FIELD(Localization, GoldenChestUnlocked),
                                     BRINDLE_FIELD(Localization, DesertChestUnlocked),
                                     BRINDLE_FIELD(Localization, PirateChestUnlocked),
                                     BRINDLE_FIELD(Localization, CrystalChestUnlocked),
                                     BRINDLE_FIELD(Localization, CelestialChestUnlocked),
                                     BRINDLE_FIELD(Localization, PhantomChestUnlocked),
                                     BRINDLE_FIELD(Localization, PrismaticChestUnlocked),
                                     BRINDLE_FIELD(Localization, AquaticChestUnlocked),
                                     BRINDLE_FIELD(Localization, WindwalkersChestUnlocked),
                                     BRINDLE_FIELD(Localization, EnchantedChestUnlocked),
                                     BRINDLE_FIELD(Localization, RoyalChestUnlocked),
                                     BRINDLE_FIELD(Localization, ArcaneChestUnlocked),
                                     BRINDLE_FIELD(Localization, GrandioseChestUnlocked),
                                     BRINDLE_FIELD(Localization, LuxuriousGoldenChestUnlocked),
                                     BRINDLE_FIELD(Localization, SacredChestUnlocked),
                                     BRINDLE_FIELD(Localization, EternitysEmbraceChestUnlocked),
                                     BRINDLE_FIELD(Localization, ForgottenChestUnlocked),
                                     BRINDLE_FIELD(Localization, LivingLuminousChestUnlocked),
                                     BRINDLE_FIELD(Localization, FortressOfWealthUnlocked),
                                     BRINDLE_FIELD(Localization, FortifiedTimberChestUnlocked),
                                     BRINDLE_FIELD(Localization, RadiantFrostlockUnlocked),
                                     BRINDLE_FIELD(Localization, InfernoEmbracedChestUnlocked),
                                     BRINDLE_FIELD(Localization, DeathChestUnlocked),
                                     BRINDLE_FIELD(Localization, AlienChestUnlocked),
                                     BRINDLE_FIELD(Localization, CraftsmansReliquaryUnlocked),
                                     BRINDLE_FIELD(Localization, HellfireGuardianChestUnlocked),
                                     BRINDLE_FIELD(Localization, GhastlySoulHoardChestUnlocked),
                                     BRINDLE_FIELD(Localization, HighTechCacheUnlocked),
                                     BRINDLE_FIELD(Localization, EliteHackersStrongboxUnlocked),
                                     BRINDLE_FIELD(Localization, CollectorsVaultUnlocked),
                                     BRINDLE_FIELD(Localization, ExquisiteAzureRadianceChestUnlocked),
                                 }};

// Entries for the five argument-free language methods. Each one only hands its own Language value
// to ApplyLanguage, so whichever entry is run performs the whole switch, stored choice included.
const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(Localization, EnglishLanguage), BRINDLE_HANDLER(Localization, RussianLanguage),
    BRINDLE_HANDLER(Localization, JapaneseLanguage), BRINDLE_HANDLER(Localization, ChineseLanguage),
    BRINDLE_HANDLER(Localization, KoreanLanguage)};

// The collection screen's name label of each rare treasure and the flag that reveals it.
struct RareTreasureNameLabel {
    // A member pointer, because the label belongs to a Localization instance; WriteComputedLabels
    // resolves it with this->* and skips the row when the label turns out to be null.
    engine::Label* Localization::*label;
    // A plain pointer is enough here, since the found flags are static members of RareTreasures.
    // It is read at each refresh, so the table always sees the current value; only exactly 1
    // counts as found.
    int* found;
};
// The row number is also the index into rareTreasureSizes and rareTreasureNames, so the order of
// rows must match those two lists. Swapping the first two rows here alone would put the trophy's
// name and size on the skull's label. A row left out of the 25 would hold null member pointers,
// which WriteComputedLabels would then dereference.
const std::array<RareTreasureNameLabel, 25> kRareTreasureNameLabels{{
    {&Localization::pirateSkull_text, &RareTreasures::skullFound},
    {&Localization::trophy_text, &RareTreasures::trophyFound},
    {&Localization::demonicSword_text, &RareTreasures::swordFound},
    {&Localization::mysticRing_text, &RareTreasures::ringFound},
    {&Localization::fallenStar_text, &RareTreasures::starFound},
    {&Localization::clover_text, &RareTreasures::cloverFound},
    {&Localization::kingsCrown_text, &RareTreasures::crownFound},
    {&Localization::spellBook_text, &RareTreasures::bookFound},
    {&Localization::guitar_text, &RareTreasures::guitarFOund},
    {&Localization::talarian_text, &RareTreasures::talarianFound},
    {&Localization::mythrune_text, &RareTreasures::runeFound},
    {&Localization::explorerBackpack_text, &RareTreasures::backPackFound},
    {&Localization::vikingShield_text, &RareTreasures::shieldFound},
    {&Localization::pillBottle_text, &RareTreasures::pillBottleFound},
    {&Localization::victoryMedal_text, &RareTreasures::medalFound},
    {&Localization::cookie_text, &RareTreasures::cookieFound},
    {&Localization::christmasPresent_text, &RareTreasures::presentFound},
    {&Localization::battleAxe_text, &RareTreasures::axeFound},
    {&Localization::goldCoin100X_text, &RareTreasures::coin100XFound},
    {&Localization::sealedEnvelope_text, &RareTreasures::envelopeFound},
    {&Localization::strangePotion_text, &RareTreasures::potionFound},
    {&Localization::soulGem_text, &RareTreasures::soulGemFound},
    {&Localization::ancientScroll_text, &RareTreasures::scrollFound},
    {&Localization::brick_text, &RareTreasures::brickFound},
    {&Localization::rubberChicken_text, &RareTreasures::chickenFound},
}};

// Gives the language flags in the order of the Language enum, so that
// static_cast<size_t>(language) picks the right one: Korean is 4 and the fifth entry is
// KoreanLanguageChosen. kPrefKeys is walked with the same index, so the enum, this list and the
// keys have to change together.
std::array<int*, 5> LanguageFlags() {
    // Addresses of static ints, not copies: Start and SetFlagsAndStoredChoice write through them,
    // and the flags are shared by the whole program rather than kept per component.
    return {&Localization::EnglishLanguageChosen, &Localization::RussianLanguageChosen,
            &Localization::JapaneseLanguageChosen, &Localization::ChineseLanguageChosen,
            &Localization::KoreanLanguageChosen};
}

// Null and the empty string mean different things here: null leaves the field alone, while "" is a
// real value and clears it.
void Write(std::string& field, const char* value) {
    if (value) field = value;
}

// The declared labels: names and member of each single label, name, length and elements of each
// row of labels.
constexpr std::string_view kSingleLabelNames[] = {
#define BRINDLE_LABEL(name) #name,
#define BRINDLE_LABEL_ARRAY(name, count)
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};
// Built from the same LabelFields.inc lines as the names above, so one LabelId selects both a
// label's name in LabelName and its member in SingleLabel. The row macro expands to nothing, which
// keeps the rows of labels from shifting the numbering.
constexpr engine::Label* Localization::*kSingleLabelFields[] = {
#define BRINDLE_LABEL(name) &Localization::name,
#define BRINDLE_LABEL_ARRAY(name, count)
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};
// Joins what is known about a row of labels without any component (info) to the way of reaching
// its elements in a given component.
struct LabelArrayField {
    // Name and declared length, filled from the macro arguments; LabelArray hands it out without
    // needing a Localization instance.
    LabelArrayInfo info;
    // A function rather than a member pointer, because arrays of different lengths are different
    // types and could not share one member-pointer type. The span it returns looks straight into
    // the component's own array, so it is valid only as long as that component lives.
    std::span<engine::Label*> (*elements)(Localization&);
};
// Here the single-label macro is the empty one, so a LabelArrayId counts only the rows of labels,
// in their order in LabelFields.inc. The lambdas capture nothing, which is what lets them convert
// to the plain function pointer in LabelArrayField.
const LabelArrayField kLabelArrayFields[] = {
#define BRINDLE_LABEL(name)
#define BRINDLE_LABEL_ARRAY(name, count) \
    {{#name, count}, [](Localization& l) { return std::span<engine::Label*>(l.name); }},
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY
};
// Stops the build when the count declared elsewhere and the lines of LabelFields.inc drift apart.
// Checking the names is enough for the members too, as both lists come from the same lines.
static_assert(std::size(kSingleLabelNames) == kSingleLabelCount);

// The credits' placeholders replaced by their settings.
std::string WithCredits(std::string text, const Localization& l) {
    // Pointers to the component's strings, so nothing is copied. The passes run in this order, so
    // a composer name that itself contained {title} would have it replaced by the second pass.
    const std::pair<std::string_view, const std::string*> names[] = {
        {"{composer}", &l.composerName}, {"{title}", &l.musicTitle}, {"{developer}", &l.developerName}};
    // Each placeholder is replaced wherever it occurs. After a replacement the search goes on
    // behind the inserted value, so a value containing its own placeholder cannot loop forever. In
    // "by {title}" the match is at 3; putting in the 4 letters of "Dawn" moves the search on to 7.
    for (const auto& [placeholder, value] : names)
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), *value), at += value->size();
    // Text without placeholders comes back unchanged; a setting that is empty simply removes its
    // placeholder.
    return text;
}

}  // namespace

// The view points at a string literal made by the macro, so it stays valid for the whole run. The
// id must be one of the declared single labels, since it is used directly as an index.
std::string_view LabelName(LabelId id) {
    return kSingleLabelNames[static_cast<size_t>(id)];
}

// Answers from the static table alone, so the length of a row can be asked before any component
// exists. The same index rule holds as for LabelName, counted over the rows of labels.
LabelArrayInfo LabelArray(LabelArrayId id) {
    return kLabelArrayFields[static_cast<size_t>(id)].info;
}

// Returns a reference to the pointer member itself, not the label, so a caller can also set which
// label the component uses. The pointer may be null, and WriteLabels checks for that before
// writing.
engine::Label*& Localization::SingleLabel(LabelId id) {
    return this->*kSingleLabelFields[static_cast<size_t>(id)];
}

// The elements are the component's own pointers and single ones may be null, so callers test each
// element, as WriteLabels does.
std::span<engine::Label*> Localization::LabelArrayElements(LabelArrayId id) {
    return kLabelArrayFields[static_cast<size_t>(id)].elements(*this);
}

// Maps the enum to its table. There is no default case, so a compiler that warns about unhandled
// enumerators can point here when a language is added to the enum.
const LanguageTexts& TextsOf(Language language) {
    switch (language) {
        case Language::Russian:
            return RussianTexts();
        case Language::Japanese:
            return JapaneseTexts();
        case Language::Chinese:
            return ChineseTexts();
        case Language::Korean:
            return KoreanTexts();
        // English leaves the switch instead of returning, which makes the return below serve both
        // English and a value outside the enum.
        case Language::English:
            break;
    }
    return EnglishTexts();
}

// Copies one language's words into the component by expanding TextFields.inc as assignments. The
// fields of LanguageTexts come from the same list, so a new entry there is copied here without
// further code. Since null values are skipped, the result can depend on the language shown before:
// a word that the new table lacks stays in the old language.
void Localization::WriteTextTable(const LanguageTexts& texts) {
#define BRINDLE_TEXT(name) Write(name, texts.name);
// Lists are written element by element, so one null entry keeps just that entry's old word while
// its neighbours change.
#define BRINDLE_TEXT_LIST(name, count) \
    for (size_t i = 0; i < (count); ++i) Write(name[i], texts.name[i]);
// Sizes have no value that means "keep", so the whole array is replaced. A language that gives no
// sizes writes the zeros from the default initialiser, and WriteComputedLabels would set those on
// the rare-treasure labels.
#define BRINDLE_SIZE_LIST(name, count) name = texts.name;
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST
}

// Restores the language of the last run. Testing the first key alone is enough, because
// SetFlagsAndStoredChoice writes all five keys on every switch, whichever language was chosen.
void Localization::Start() {
    // A first start has no stored choice: the game speaks English.
    if (!engine::Prefs::HasKey(kPrefKeys[0])) {
        // This also stores the choice, with English as 1 and the others as 0, so the next start
        // finds the key and takes the path below.
        EnglishLanguage();
        // The flags have been set by the switch already, so there is nothing left to read from
        // storage.
        return;
    }
    // All five flags are loaded before the first language method is called. That method overwrites
    // every flag and every key, so reading them one at a time between the tests would give the new
    // values instead of the stored ones.
    const auto flags = LanguageFlags();
    // A key that was never written reads as 0, which means not chosen.
    for (size_t i = 0; i < flags.size(); ++i) *flags[i] = engine::Prefs::GetInt(kPrefKeys[i], 0);
    // Each method clears the other flags, so only the first stored language is applied; with
    // none stored as 1 the table stays empty until a language button is pressed.
    if (EnglishLanguageChosen == 1) EnglishLanguage();
    // These tests are separate ifs, yet act like an else-if chain because each reads its flag
    // afresh. With 0, 1, 0, 1, 0 stored, Russian is applied and sets the Chinese flag to 0, so the
    // Chinese test fails. The Chinese key is rewritten as 0 at the same time, which leaves storage
    // with a single choice.
    if (RussianLanguageChosen == 1) RussianLanguage();
    if (JapaneseLanguageChosen == 1) JapaneseLanguage();
    if (ChineseLanguageChosen == 1) ChineseLanguage();
    if (KoreanLanguageChosen == 1) KoreanLanguage();
}

// The five methods take no argument so that they fit the handler table; Start calls them as well,
// so a restored choice and a fresh one go through the same steps.
void Localization::EnglishLanguage() {
    ApplyLanguage(Language::English);
}
void Localization::RussianLanguage() {
    ApplyLanguage(Language::Russian);
}
void Localization::JapaneseLanguage() {
    ApplyLanguage(Language::Japanese);
}
void Localization::ChineseLanguage() {
    ApplyLanguage(Language::Chinese);
}
void Localization::KoreanLanguage() {
    ApplyLanguage(Language::Korean);
}

// Performs the whole switch. The order matters: the text table is filled first, because the
// computed labels and the components refreshed at the end build their strings from it. Applying
// the language already in use is allowed and works as a full refresh.
void Localization::ApplyLanguage(Language language) {
    // The choice is recorded before any text changes, so code run by the refresh below already
    // finds the new language in the flags.
    SetFlagsAndStoredChoice(language);
    const LanguageTexts& texts = TextsOf(language);
    // Has to precede WriteComputedLabels, which joins words such as priceEqual and nextLevelHover
    // from the component's fields and would otherwise show the previous language.
    WriteTextTable(texts);
    // Fixed labels go first; where a row is state-dependent, its text and font are left for the
    // next step.
    WriteLabels(texts.labels);
    // Takes the component's freshly written words for the texts and the language's Look values for
    // the fonts and sizes. As it runs after WriteLabels, its values stand on a label that both of
    // them write.
    WriteComputedLabels(texts);
    // Comes before the refresh so that a component asking for CaptionText while it rebuilds gets
    // the new words.
    WriteCaptions(texts.captions);
    // Last, because the other components compose their texts from what the steps above have
    // written.
    ChangeAllText();
}

// Keeps the rule that exactly one flag is 1, and mirrors the flags into the preferences. Nothing
// on screen changes here.
void Localization::SetFlagsAndStoredChoice(Language language) {
    const auto flags = LanguageFlags();
    // For Japanese, which has index 2, the flags become 0, 0, 1, 0, 0.
    for (size_t i = 0; i < flags.size(); ++i) *flags[i] = i == static_cast<size_t>(language) ? 1 : 0;
    // The chosen language's key first, then the others in language order.
    const size_t chosen = static_cast<size_t>(language);
    // Written as a literal 1 and then skipped in the loop below, so each key is set once.
    engine::Prefs::SetInt(kPrefKeys[chosen], 1);
    // The flags were set just above, so this stores 0 for the four other languages. Writing the
    // zeros is needed: an old 1 left under an earlier language would win at the next start, where
    // the first stored language is the one applied.
    for (size_t i = 0; i < flags.size(); ++i)
        if (i != chosen) engine::Prefs::SetInt(kPrefKeys[i], *flags[i]);
}

// Writes the rows in layers: first the row's own values, then the phone values, then the
// fold-phone values, each replacing only what it sets. With sizes 30, 24 and 20 on a device with
// both flags set, the label ends at 20; without a fold size it ends at 24. An empty span changes
// nothing.
void Localization::WriteLabels(std::span<const LabelRow> rows) {
    // Both device flags are read once, so all rows of one call follow the same layout.
    const bool phone = PlaceMobileButtons::isMobile;
    const bool foldPhone = PlaceMobileButtons::isFoldPhone;
    // A null value keeps the label's present text. Placeholders are searched only in rows marked
    // as credits, so braces in other texts reach the label as written.
    const auto text = [this](engine::Label& label, const char* value, bool credits) {
        if (value) label.SetText(credits ? WithCredits(value, *this) : std::string(value));
    };
    // A device variant can replace text, size and line spacing, each on its own. It sets no font,
    // so the row's font carries over to phones.
    const auto variant = [&](engine::Label& label, const LabelRow& row, const LabelVariant& v) {
        text(label, v.text, row.credits);
        if (v.size) label.SetFontSize(*v.size);
        if (v.lineSpacing) label.SetLineSpacing(*v.lineSpacing);
    };
    // An unassigned label is skipped, so a scene without some labels can still switch language.
    // Untouched rows stop here too, which means that their device variants are not applied either.
    const auto write = [&](engine::Label* label, const LabelRow& row) {
        if (!label || row.kind == LabelKind::Untouched) return;
        // A state-dependent label's text, font and size come with the computed labels.
        if (row.kind != LabelKind::StateDependent) {
            // Only the Text kind brings words. The other kinds that get this far still take the
            // font and size, so a label can change its look and keep its text.
            if (row.kind == LabelKind::Text) text(*label, row.text, row.credits);
            // The row names one of the component's font assets by member pointer, which lets the
            // static tables refer to fonts that belong to an instance. No font leaves the present
            // one.
            if (row.font) label->SetFont(this->*row.font);
            if (row.size) label->SetFontSize(*row.size);
        }
        // Outside the block above on purpose: line spacing applies to state-dependent labels as
        // well.
        if (row.lineSpacing) label->SetLineSpacing(*row.lineSpacing);
        // State-dependent labels get their device values here too. Where the computed step later
        // sets a size or spacing for the same label, that later value is the one that remains.
        if (phone) variant(*label, row, row.phone);
        // The fold values hold on a fold phone whatever the phone flag says.
        if (foldPhone) variant(*label, row, row.foldPhone);
    };
    // Rows are applied in table order, so when two rows reach the same label, the later one wins
    // for each value it sets.
    for (const LabelRow& row : rows) {
        // The same index field is read as a LabelId or as a LabelArrayId depending on this flag;
        // the two ids number separate lists, so the flag must be tested before the index is used.
        if (!row.target.isArray) {
            write(SingleLabel(static_cast<LabelId>(row.target.index)), row);
            continue;
        }
        // Looked up once per row; the span refers to the component's array and the loop only reads
        // the pointers in it.
        const auto elements = LabelArrayElements(static_cast<LabelArrayId>(row.target.index));
        // Both ends of the range count, and the array's length cuts it off. A row from 2 to 5 on
        // an array of four labels writes elements 2 and 3.
        for (size_t i = row.target.first; i <= row.target.last && i < elements.size(); ++i)
            write(elements[i], row);
    }
}

// Writes the labels whose text depends on the player's progress. The values are read at the moment
// of the switch and joined with words from the text table, so WriteTextTable must have run for the
// same language first.
void Localization::WriteComputedLabels(const LanguageTexts& texts) {
    // The font decides whether a Look counts at all: without one, its size and line spacing are
    // ignored too. Lambdas here accept a null label, so the calls below need no checks of their
    // own.
    const auto look = [this](engine::Label* label, const LanguageTexts::Look& l) {
        if (!label || !l.font) return;
        label->SetFont(this->*l.font);
        label->SetFontSize(l.size);
        if (l.lineSpacing) label->SetLineSpacing(*l.lineSpacing);
    };
    // Takes the finished string by value and moves it on; for a null label it is simply dropped.
    const auto text = [](engine::Label* label, std::string value) {
        if (label) label->SetText(std::move(value));
    };

    // Every name label takes the language's font and size; only a found treasure shows its name.
    for (size_t k = 0; k < kRareTreasureNameLabels.size(); ++k) {
        // The member pointer from the table is resolved against this component; the index k is
        // needed further down for the size and the name.
        engine::Label* label = this->*kRareTreasureNameLabels[k].label;
        if (!label) continue;
        // Unlike the look helper, this loop treats the font as optional on its own: without one
        // the label keeps its font but still gets the size below.
        if (texts.rareTreasureName.font) label->SetFont(this->*texts.rareTreasureName.font);
        // The size is set per treasure and not from the Look, since names of different length need
        // to fit their labels; rareTreasureName.size is not used here.
        label->SetFontSize(rareTreasureSizes[k]);
        if (texts.rareTreasureName.lineSpacing) label->SetLineSpacing(*texts.rareTreasureName.lineSpacing);
        // For a treasure not yet found the text is left alone, so the label goes on showing
        // whatever it held before the switch.
        if (*kRareTreasureNameLabels[k].found == 1) label->SetText(rareTreasureNames[k]);
    }

    // Look first, then text, is the pattern for the labels below. The two are independent: a
    // language without a Look still gets its translated text.
    look(price200SkillPoints_text, texts.price200SkillPoints);
    // The colour tells whether the player can pay: 199 skill points give red, 200 give green. The
    // tag stands between the two words, so it colours the amount and not the words in front. The
    // leading space in both tags is what separates the two parts.
    text(price200SkillPoints_text,
         priceEqual + (PlayerLevel::skillPoints >= 200 ? " <color=green>" : " <color=red>") + skillPoints200);

    // Their texts come with the language refresh.
    look(chestPrice_text, texts.chestPrice);
    // Only the look is set here; ChangeAllText writes the chest's health into this label at the
    // end of the switch.
    look(chestHP_text, texts.chestHP);

    look(findThePrestigeKeyAncChest_text, texts.findThePrestigeKeyAncChest);
    // Both finds are required. With only the key or only the chest found, the label keeps asking
    // the player to look for them.
    text(findThePrestigeKeyAncChest_text,
         SpawnRewards::prestigeKeyFound == 1 && SpawnRewards::prestigeChestFound == 1
             ? youFoundThePrestigeKetAndChest
             : FindThePrestigeKeyandChest);

    // Both prestige finds get likelier with every chest bought.
    const double chance = (static_cast<double>(UnlockChests::timesPurchasedChests) + 1) * 0.017;
    // The key and chest labels share one computed number. With no chest bought it is (0 + 1) *
    // 0.017 = 0.017, so the chance is never shown as zero at the start; with 9 bought it is 10 *
    // 0.017 = 0.17.
    look(prestigeKeyDropChance_text, texts.prestigeKeyDropChance);
    // The number sits between two separately translated parts, so each language can place words
    // before and after it. Spaces and signs around the number have to be part of those words, as
    // none are added here.
    text(prestigeKeyDropChance_text, prestigeKeyChance1 + engine::FormatNumber(chance) + prestigeKeyChance2);
    // The chest's label has its own look and its own pair of words, so it can be phrased
    // differently although the number is the same.
    look(prestigeChestDropChance_text, texts.prestigeChestDropChance);
    text(prestigeChestDropChance_text, prestieChestKey1 + engine::FormatNumber(chance) + prestieChestKey2);

    // Every fifth level adds a skill point to each level-up.
    const int nextLevelPoints = PlayerLevel::playerLevel / 5 + 1;
    // The points come from an integer division that drops the remainder: levels 0 to 4 give 1,
    // levels 5 to 9 give 2, and level 10 gives 3.
    look(nextLeveEqualSkillPoints_text, texts.nextLeveEqualSkillPoints);
    // Only the plus sign and the number are green; the white tag sets the colour back for the
    // words that follow. The tags belong to the code and not to the translations, so all languages
    // colour the same part.
    text(nextLeveEqualSkillPoints_text, nextLevelHover + "<color=green>+" +
                                            engine::FormatNumber(nextLevelPoints) + "<color=white>" +
                                            skillPointsHover);

    // Applied even when the language has no word for the level, so the look can change while the
    // text stays.
    look(levelText_text, texts.levelText);
    // The word and the number are joined directly, so a language that wants a space between them
    // has to end its word with one. The check is also needed because a null pointer cannot be
    // joined to a string.
    if (texts.levelTextWord)
        text(levelText_text, texts.levelTextWord + engine::FormatNumber(PlayerLevel::playerLevel));
}

// Finds the words for a caption in three steps: the words of the current language, then the
// English table, then an empty string. The fallback makes it usable before any language has been
// applied, when the captions are still empty.
std::string Localization::CaptionText(Caption caption) {
    // Holds the words last written by WriteCaptions. A language without words for this caption
    // leaves the earlier ones, so those are returned in preference to English.
    const std::string& shown = captions[CaptionIndex(caption)];
    if (!shown.empty()) return shown;
    // Read straight from the English table, so no language switch is needed and nothing is stored:
    // the caption stays empty until WriteCaptions fills it.
    const char* english = EnglishTexts().captions[CaptionIndex(caption)].text;
    // The null case must be turned into "" because a std::string may not be built from a null
    // pointer.
    return english ? english : "";
}

// Remembers the label together with the font and size it has right now, which WriteCaptions later
// treats as its original look. It must therefore be called before a language has changed that
// look, or the language's font would be kept as the original. The label itself is not written
// here, so its first words must come from the caller or from the next switch. Registering a label
// twice makes it be written twice.
void Localization::AddCaptionLabel(Caption caption, engine::Label& label, bool composed) {
    captionLabels[CaptionIndex(caption)].push_back({&label, label.font(), label.fontSize(), composed});
}

// Updates the stored words and then every label registered for them. One caption may have several
// labels or none; without labels the words are still kept for CaptionText.
void Localization::WriteCaptions(const CaptionTable& table) {
    for (size_t c = 0; c < kCaptionCount; ++c) {
        const CaptionWords& words = table[c];
        // Runs whether or not labels are registered, so a label created later can ask CaptionText
        // for the right words.
        if (words.text) captions[c] = words.text;
        for (const CaptionLabel& shown : captionLabels[c]) {
            if (!shown.label) continue;
            // Going back to the scene's font matters when switching between languages: without it,
            // a font set by one language would stay on the label after changing to a language that
            // names none.
            shown.label->SetFont(words.font ? this->*words.font : shown.sceneFont);
            // A composed label gets only its font here. Its text contains more than the caption
            // and is built elsewhere, so writing the bare words would wipe out the rest; its size
            // is left alone as well.
            if (shown.composed) continue;
            if (words.text) shown.label->SetText(words.text);
            // The fallback is the size noted at registration and not the present one. A label
            // registered at 24 and shrunk to 20 by one language returns to 24 under a language
            // that gives no size.
            shown.label->SetFontSize(words.size.value_or(shown.sceneSize));
        }
    }
}

// Makes the other components rebuild texts that they compose themselves. Some are called directly,
// others are asked through static flags that their owners pick up later, so right after this call
// a few lines may still show the old language.
void Localization::ChangeAllText() {
    // Every component is optional: a null pointer just skips its part, so the switch also works in
    // a scene that lacks some of them.
    if (updateGame) updateGame->SetInfoText();
    if (clickPower) clickPower->SetTopText();
    if (clickPower) clickPower->ChangeText();
    // Both calls share one check and keep this order, with the buff text chosen before the general
    // text is rebuilt.
    if (rareTreasure) {
        rareTreasure->ChoseChickenBuff();
        rareTreasure->ChangeText();
    }
    if (selectChests) selectChests->CheckChestText();
    if (mobileButtons) mobileButtons->WriteInfoWords();
    // The amount is formatted again although the price has not changed, since it is the text
    // around the value, not the value, that a switch can alter. Price and formatter are both
    // static, so no SelectChests instance is needed.
    if (chestPrice_text)
        chestPrice_text->SetText(TotalGoldAmount::FormatCoinsDoubleOneLetter(SelectChests::chestPrice));
    // This and the price above complete the two labels that WriteComputedLabels gave only a look.
    if (chestHP_text)
        chestHP_text->SetText(TotalGoldAmount::FormatCoinsDoubleOneLetter(SelectChests::ChestHealth));
    // The gem chance lines and the item texts are rebuilt by their owners in the next frame.
    SpawnRewards::changeDropChanceValues = true;
    // A request and not a call, so it can be set even when this component holds no pointer to the
    // owner.
    UpdateGame::changeItemUpdate = true;
    // The shop entries' level and owned lines and the damage panel's price lines are composed from
    // the table only when their owners rebuild them; without these requests they would keep the old
    // language until the next purchase, beside labels already in the new one.
    SpecialUpgradesButtons::changeText = true;
    // No cursor price has changed at this point; the flag is raised only to have the price lines
    // composed again in the new language.
    ClickPower::cursorsPriceChanged = true;
}
