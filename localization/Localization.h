// localization/Localization.h — the shared text table and the chosen display language.
// Every text the game shows in words comes from these class-wide strings; each
// language method rewrites them. The values below are the English texts.
#pragma once
#include <string>

#include "engine/Component.h"

class Localization : public engine::Component {
public:
    // The chosen language: 1 for the one in use. Floating texts test them in this
    // order and the last one set wins.
    static inline int EnglishLanguageChosen = 1;
    static inline int RussianLanguageChosen = 0;
    static inline int JapaneseLanguageChosen = 0;
    static inline int ChineseLanguageChosen = 0;
    static inline int KoreanLanguageChosen = 0;

    // Long number names, 10^6 to 10^72 in steps of 10^3 (the blank belongs to the name).
    static inline std::string Million = " Million";
    static inline std::string Billion = " Billion";
    static inline std::string Trillion = " Trillion";
    static inline std::string Quadrillion = " Quadrillion";
    static inline std::string Quintillion = " Quintillion";
    static inline std::string Sextillion = " Sextillion";
    static inline std::string Septillion = " Septillion";
    static inline std::string Octillion = " Octillion";
    static inline std::string Nonillion = " Nonillion";
    static inline std::string Decillion = " Decillion";
    static inline std::string Undecillion = " Undecillion";
    static inline std::string Duodecillion = " Duodecillion";
    static inline std::string Tredecillion = " Tredecillion";
    static inline std::string Quattuordecillion = " Quattuordecillion";
    static inline std::string Quindecillion = " Quindecillion";
    static inline std::string Sexdecillion = " Sexdecillion";
    static inline std::string Septendecillion = " Septendecillion";
    static inline std::string Octodecillion = " Octodecillion";
    static inline std::string Novemdecillion = " Novemdecillion";
    static inline std::string Vigintillion = " Vigintillion";
    static inline std::string Unvigintillion = " Unvigintillion";
    static inline std::string Duovigintillion = " Duovigintillion";
    static inline std::string Trevigintillion = " Trevigintillion";

    // Short number names, same steps.
    static inline std::string MillionShort = "M";
    static inline std::string BillionShort = "B";
    static inline std::string TrillionShort = "T";
    static inline std::string QuadrillionShort = "QD";
    static inline std::string QuintillionShort = "QT";
    static inline std::string SextillionShort = "SXT";
    static inline std::string SeptillionShort = "SPT";
    static inline std::string OctillionShort = " OCT";
    static inline std::string NonillionShort = "N";
    static inline std::string DecillionShort = "D";
    static inline std::string UndecillionShort = "U";
    static inline std::string DuodecillionShort = "DUO";
    static inline std::string TredecillionShort = "TRE";
    static inline std::string QuattuordecillionShort = "QTD";
    static inline std::string QuindecillionShort = "QUD";
    static inline std::string SexdecillionShort = "SXD";
    static inline std::string SeptendecillionShort = "SPD";
    static inline std::string OctodecillionShort = " OCD";
    static inline std::string NovemdecillionShort = "NOV";
    static inline std::string VigintillionShort = "VIG";
    static inline std::string UnvigintillionShort = "UNV";
    static inline std::string DuovigintillionShort = "DVG";
    static inline std::string TrevigintillionShort = "TRE";

    // Damage panel and floating numbers.
    static inline std::string crit = "CRIT!";
    static inline std::string upgrade = "UPGRADE";
    static inline std::string upgradeMax = "UPGRADE (MAX)";
    static inline std::string price = "PRICE: ";
    static inline std::string gold = " GOLD";
    static inline std::string clickDamage = " CLICK DAMAGE ";
    static inline std::string dps = "DPS";
    static inline std::string activeDamageTop = " Active damage";
    static inline std::string equippedNONE = "Equipped = <color=red>NONE";
    static inline std::string unequpped = "Unequipped";

    // Bonus words of the scroll, soul gem and top bar.
    static inline std::string treasureDropChance = "% TREASURE DROP CHANCE";
    static inline std::string critChanceString = "% Crit chance ";
    static inline std::string critDamageString = "% Crit damage ";
    static inline std::string activeDamageScring = "% Active damage ";
    static inline std::string passiveDamageString = "% Passive damage ";
    static inline std::string xp = "% XP";
    static inline std::string goldPercentString = "% GOLD";

    // Gem chance labels.
    static inline std::string tDropChanceRussAndEng = "% Chance to drop from a chest";
    static inline std::string doubleInValue = " chance to double in value";
    static inline std::string quartsGained = "Quartz gained has a ";
    static inline std::string amethystGained = "Amethyst gained has a ";
    static inline std::string yellowTopazGained = "Yellow Topaz gained has a ";
    static inline std::string albiteGained = "Albite gained has a ";
    static inline std::string redGarnetGained = "Red Garnet gained has a ";
    static inline std::string aquamarineGained = "Aquamarine gained has a ";
    static inline std::string yellowShapphireGained = "Yellow Shapphire gained has a ";
    static inline std::string pinkTourmalineGained = "Pink Tourmaline gained has a ";
    static inline std::string adventurineGained = "Adventurine gained has a ";
    static inline std::string redRubyGained = "Red Ruby gained has a ";
    static inline std::string diamondGained = "Diamond gained has a ";
    static inline std::string grandidieriteGained = "Grandidierite gained has a ";
    static inline std::string violetCrystalGained = "Violet Crystal gained has a ";
    static inline std::string akoyaPearlGained = "Akoya Pearl gained has a ";
    static inline std::string purpleRupeeGained = "Purple Rupee gained has a ";
    static inline std::string emeraldGained = "Emerald gained has a ";
    static inline std::string greenDiamondGained = "Green Diamond gained has a ";
    static inline std::string fireOpalGained = "Fire Opal gained has a ";
    static inline std::string gemSilicaGained = "Gem Silica gained has a ";
    static inline std::string pinkPlortGained = "Pink Plort gained has a ";
    static inline std::string goldenSeaPearlGained = "Golden Sea Pearl gained has a ";
    static inline std::string kyaniteGained = "Kyanite gained has a ";
    static inline std::string blackOpalGained = "Black Opal gained has a ";
    static inline std::string painiteGained = "Painite gained has a ";
    static inline std::string tanzaniteGained = "Tanzanite gained has a ";
    static inline std::string astraliumGained = "Astralium gained has a ";
    static inline std::string elysiumPrismGained = "Elysium Prism gained has a ";
    static inline std::string aerthfireOpalGained = "Aetherfire Opal gained has a ";
    static inline std::string eldrichStarStoneGained = "Eldritch Starstone gained has a ";
    static inline std::string chronolithChardGained = "Chronolith Shard gained has a ";
    static inline std::string sideriumEssenceGained = "Siderium Essence gained has a ";
    static inline std::string quasariteGained = "Quasarite gained has a ";
    static inline std::string radiantNovaGained = "Radiant Nova Stone gained has a ";
    static inline std::string soluniumShardGained = "Solunium Shard gained has a ";

    // Prestige key and chest texts.
    static inline std::string FindThePrestigeKeyandChest = "Find the Prestige Key and Prestige Chest";
    static inline std::string youFoundThePrestigeKetAndChest =
        "You found the Prestige Key and Prestige Chest!";
    static inline std::string youFoundPrestigeKey = "You found the Prestige Key!";
    static inline std::string youFoundPrestigeChest = "You found the Prestige Chest";
    static inline std::string prestigeKeyChance1 = "";
    static inline std::string prestigeKeyChance2 = "% Prestige key drop chance";
    static inline std::string prestieChestKey1 = "";
    static inline std::string prestieChestKey2 = "% Prestige chest drop chance";

    // Chest information words; a pair stands first word, number, second word.
    static inline std::string chestNumber = "Chest no. ";
    static inline std::string chestNO = "";
    static inline std::string GoldCoinsDrop = "Gold coins drop: ";
    static inline std::string goldCoinValue = "Gold coin value: ";
    static inline std::string XPDrop = "XP Drop: ";
    static inline std::string reinforcedChestChance1 = "";
    static inline std::string reinforcedChestChance2 = " Reinforced chest chance";

    // Chest names, chests 1 to 40.
    static inline std::string WoodenChest = "Wooden Chest";
    static inline std::string TimberwoodChest = "Timberwood Chest";
    static inline std::string RockboundChest = "Rockbound Chest";
    static inline std::string BronzeChest = "Bronze Chest";
    static inline std::string SequoiaChest = "Sequoia Chest";
    static inline std::string IronboundChest = "Ironbound Chest";
    static inline std::string StoneshieldChest = "Stoneshield Chest";
    static inline std::string OceanChest = "Ocean Chest";
    static inline std::string PoisonousChest = "Poisonous Chest";
    static inline std::string GoldenChest = "Golden Chest";
    static inline std::string DesertChest = "Desert Chest";
    static inline std::string PirateChest = "Pirate Chest";
    static inline std::string CrystalChest = "Crystal Chest";
    static inline std::string CelestialChest = "Celestial Chest";
    static inline std::string PhantomChest = "Phantom Chest";
    static inline std::string PrismaticChest = "Prismatic Chest";
    static inline std::string AquaticChest = "Aquatic Chest";
    static inline std::string WindwalkersChest = "Windwalker's Chest";
    static inline std::string EnchantedChest = "Enchanted Chest";
    static inline std::string RoyalChest = "Royal Chest";
    static inline std::string ArcaneChest = "Arcane Chest";
    static inline std::string GrandioseChest = "Grandiose Chest";
    static inline std::string LuxuriousGoldenChest = "Luxurious Golden Chest";
    static inline std::string SacredChest = "Sacred Chest";
    static inline std::string EternitysEmbraceChest = "Eternity's Embrace Chest";
    static inline std::string ForgottenChest = "Forgotten Chest";
    static inline std::string LivingLuminousChest = "Living Luminous Chest";
    static inline std::string FortressOfWealth = "Fortress of Wealth";
    static inline std::string FortifiedTimberChest = "Fortified Timber Chest";
    static inline std::string RadiantFrostlock = "Radiant Frostlock";
    static inline std::string InfernoEmbracedChest = "Inferno-Embraced Chest";
    static inline std::string DeathChest = "Death Chest";
    static inline std::string AlienChest = "Alien Chest";
    static inline std::string CraftsmansReliquary = "Craftsman's Reliquary";
    static inline std::string HellfireGuardianChest = "Hellfire Guardian Chest";
    static inline std::string GhastlySoulHoardChest = "Ghastly Soul-Hoard Chest";
    static inline std::string HighTechCache = "High-Tech Cache";
    static inline std::string EliteHackersStrongbox = "Elite Hacker's Strongbox";
    static inline std::string CollectorsVault = "Collector's Vault";
    static inline std::string ExquisiteAzureRadianceChest = "Exquisite Azure Radiance Chest";

    // Unlock messages, chests 2 to 40.
    static inline std::string TimberwoodChestUnlocked = "Timberwood Chest Unlocked";
    static inline std::string RockboundChestUnlocked = "Rockbound Chest Unlocked";
    static inline std::string BronzeChestUnlocked = "Bronze Chest Unlocked";
    static inline std::string SequoiaChestUnlocked = "Sequoia Chest Unlocked";
    static inline std::string IronboundChestUnlocked = "Ironbound Chest Unlocked";
    static inline std::string StoneshieldChestUnlocked = "Stoneshield Chest Unlocked";
    static inline std::string OceanChestUnlocked = "Ocean Chest Unlocked";
    static inline std::string PoisonousChestUnlocked = "Poisonous Chest Unlocked";
    static inline std::string GoldenChestUnlocked = "Golden Chest Unlocked";
    static inline std::string DesertChestUnlocked = "Desert Chest Unlocked";
    static inline std::string PirateChestUnlocked = "Pirate Chest Unlocked";
    static inline std::string CrystalChestUnlocked = "Crystal Chest Unlocked";
    static inline std::string CelestialChestUnlocked = "Celestial Chest Unlocked";
    static inline std::string PhantomChestUnlocked = "Phantom Chest Unlocked";
    static inline std::string PrismaticChestUnlocked = "Prismatic Chest Unlocked";
    static inline std::string AquaticChestUnlocked = "Aquatic Chest Unlocked";
    static inline std::string WindwalkersChestUnlocked = "Windwalker's Chest Unlocked";
    static inline std::string EnchantedChestUnlocked = "Enchanted Chest Unlocked";
    static inline std::string RoyalChestUnlocked = "Royal Chest Unlocked";
    static inline std::string ArcaneChestUnlocked = "Arcane Chest Unlocked";
    static inline std::string GrandioseChestUnlocked = "Grandiose Chest Unlocked";
    static inline std::string LuxuriousGoldenChestUnlocked = "Luxurious Golden Chest Unlocked";
    static inline std::string SacredChestUnlocked = "Sacred Chest Unlocked";
    static inline std::string EternitysEmbraceChestUnlocked = "Eternity's Embrace Chest Unlocked";
    static inline std::string ForgottenChestUnlocked = "Forgotten Chest Unlocked";
    static inline std::string LivingLuminousChestUnlocked = "Living Luminous Chest Unlocked";
    static inline std::string FortressOfWealthUnlocked = "Fortress of Wealth Unlocked";
    static inline std::string FortifiedTimberChestUnlocked = "Fortified Timber Chest Unlocked";
    static inline std::string RadiantFrostlockUnlocked = "Radiant Frostlock Unlocked";
    static inline std::string InfernoEmbracedChestUnlocked = "Inferno-Embraced Chest Unlocked";
    static inline std::string DeathChestUnlocked = "Death Chest Unlocked";
    static inline std::string AlienChestUnlocked = "Alien Chest Unlocked";
    static inline std::string CraftsmansReliquaryUnlocked = "Craftsman's Reliquary Unlocked";
    static inline std::string HellfireGuardianChestUnlocked = "Hellfire Guardian Chest Unlocked";
    static inline std::string GhastlySoulHoardChestUnlocked = "Ghastly Soul-Hoard Chest Unlocked";
    static inline std::string HighTechCacheUnlocked = "High-Tech Cache Unlocked";
    static inline std::string EliteHackersStrongboxUnlocked = "Elite Hacker's Strongbox Unlocked";
    static inline std::string CollectorsVaultUnlocked = "Collector's Vault Unlocked";
    static inline std::string ExquisiteAzureRadianceChestUnlocked = "Exquisite Azure Radiance Chest Unlocked";

    // Switch words and mini-chest pop-up words.
    static inline std::string ON = "ON";
    static inline std::string OFF = "OFF";
    static inline std::string skillPointsExplinatinMark = " SKILL POINTS!";
    static inline std::string treasuresExplinationMark = "TREASURES!";
};
