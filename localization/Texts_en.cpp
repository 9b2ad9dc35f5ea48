// localization/Texts_en.cpp — the English words of the text table and the English look of the
// labels computed from the game's state.
#include "localization/Localization.h"

namespace {

// Builds a complete table by value, one assignment per field, and hands it back whole. A field
// left out here keeps whatever LanguageTexts itself starts it with. Two kinds of entry need care:
// fragments whose leading or trailing blanks are part of the wording, and lists that are matched
// by position, where inserting or dropping an entry moves the ones after it.
LanguageTexts MakeEnglish() {
    LanguageTexts t;

    // Nothing shows these; English writes them empty.
    t.enchantedGoldenChestHealth = "";
    t.enchantedGoldenChestTreasureDrops = "";
    t.enchantedGoldenChestXPDrop = "";
    t.bossChestHealth = "";
    t.bossChestGoldValue = "";
    t.bossChestGoldCoins = "";
    t.bossChestGoldCoins2 = "";
    t.bossChestXP = "";
    t.reinforcedHealth = "";
    t.reinforcedGold = "";
    t.reinforcedXP = "";
    t.reinforcedInfo = "";
    t.enchantedChestInfo = "";
    t.bossChestInfo1 = "";
    t.bossChestInfo2 = "";
    // The escaped quotes belong to the sentence, so the name of the upgrade appears in quotation
    // marks. The upgrade names are spelled out here as plain text, so renaming an upgrade means
    // editing these sentences too.
    t.purchaseTheEnchanted = "Purchase the \"enchanted golden chest\" prestige upgrade to view info";
    t.purchaseTheBossChest = "Purchase the \"boss chest\" prestige upgrade to view info";

    // Each statistics line is its caption followed by the value.
    t.statisticsCaptions = {
        "Gold coins dropped: ",              // goldCoinsDropped
        "Total gold received: ",             // totalGoldReceived
        "Total barrel gold: ",               // totalBarrelGold
        "Treasures dropped: ",               // treasuresDropped
        "Common treasures: ",                // commonTreasures
        "Uncommon treasures: ",              // uncommonTreasures
        "Rare treasures: ",                  // rareTreasures
        "Very Rare treasures: ",             // veryRareTreasures
        "Extremely Rare treasures: ",        // extremelyRareTreasures
        "Legendary treasures: ",             // legendaryTreasures
        "Ultra treasures: ",                 // ultraTreasures
        "Mythic treasures: ",                // mythicTreasures
        "Eternal treasures: ",               // eternalTreasures
        "Treasures doubled: ",               // treasuresDoubled
        "Chests opened: ",                   // chestsOpened
        "Reinforced chests opened: ",        // reinforcedChestsOpened
        "Enchanted golden chests opened: ",  // enchantedGoldenChestsOpened
        "Boss chests opened: ",              // bossChestsOpened
        "Chest clicks: ",                    // chestClicks
        "Auto clicks: ",                     // autoClicks
        "Critical hits: ",                   // criticalHits
        "Active damage: ",                   // activeDamage
        "Passive damage: ",                  // passiveDamage
        "Crit chance: ",                     // critChance
        "Crit damage: ",                     // critDamage
        "Cursors leveled up: ",              // cursorsLeveledUp
        "Coins spawned from clicks: ",       // coinsSpawnedFromClicks
        "Treasures spawned from clicks: ",   // treasuresSpawnedFromClicks
        "Items used: ",                      // itemsUsed
        "Items dropped: ",                   // itemsDropped
        "Items purchased: ",                 // itemsPurchased
        "Items leveled up: ",                // itemsLeveledUp
        "Prestige count: ",                  // prestigeCount
        "Prestige upgrades purchased: ",     // prestigeUpgradesPurchased
        "Skill points received: ",           // skillPointsReceived
        "Gold increase: ",                   // goldIncrease
        "XP increase: ",                     // xpIncrease
        "Active damage increase: ",          // activeDamageIncrease
        "Passive damage increase: ",         // passiveDamageIncrease
        "Crit chance increase: ",            // critChanceIncrease
        "Crit damage increase: ",            // critDamageIncrease
        "Treasure chance increase: ",        // treasureChanceIncrease
        "5X Gold coins dropped:  ",          // goldCoins5xDropped
        "10X Gold coins dropped: ",          // goldCoins10xDropped
        "25X Gold coins dropped: ",          // goldCoins25xDropped
        "100X Gold coins dropped: ",         // goldCoins100xDropped
    };
    // These four begin with the percent sign because they are shaped to follow a number directly:
    // 15 in front gives "15% Passive damage ". The closing blank keeps the next piece from running
    // into the last word, so it must survive any tidying of the strings.
    t.passiveDamageString = "% Passive damage ";
    t.activeDamageScring = "% Active damage ";
    t.critChanceString = "% Crit chance ";
    t.critDamageString = "% Crit damage ";
    t.equipped = "Equipped";
    t.unequpped = "Unequipped";
    // Twenty-one complete lines, one per cursor, found by position: index 0 is GENTLE TAP and
    // index 20 is INFERNO FIST. The colour tag is opened after the equals sign and not closed, so
    // in rich text the green runs on to the end, and anything appended to the string would turn
    // green as well.
    t.cursorEquippedTexts = {
        "Equipped = <color=green>GENTLE TAP",      "Equipped = <color=green>RELAXED PALM",
        "Equipped = <color=green>GALE FORCE",      "Equipped = <color=green>RADIANT TOUCH",
        "Equipped = <color=green>ENERGY SURGE",    "Equipped = <color=green>PHANTOM PALM",
        "Equipped = <color=green>STEEL STRIKE",    "Equipped = <color=green>LETHAL TOUCH",
        "Equipped = <color=green>PRECISION POINT", "Equipped = <color=green>VORTEX TAP",
        "Equipped = <color=green>CURSED CLAW",     "Equipped = <color=green>SNIPER CLICK",
        "Equipped = <color=green>SHADOW SURGE",    "Equipped = <color=green>CRIPPLING CRUSH",
        "Equipped = <color=green>RAPID CLICK",     "Equipped = <color=green>CELESTIAL TOUCH",
        "Equipped = <color=green>ARCANE CLICK",    "Equipped = <color=green>ETERNAL TOUCH",
        "Equipped = <color=green>DOOM TOUCH",      "Equipped = <color=green>SOLAR SWEEP",
        "Equipped = <color=green>INFERNO FIST",
    };
    // The line for no cursor has a field of its own, so no index of the list above stands for
    // "nothing equipped". It follows the same pattern but switches the tag to red.
    t.equippedNONE = "Equipped = <color=red>NONE";

    // The blanks on both sides let this sit between two other pieces without either touching the
    // words.
    t.clickDamage = " CLICK DAMAGE ";
    t.activeDamageTop = " Active damage";
    t.dps = "DPS";
    // Captions that come before a value end in a blank, and units that come after one begin with
    // it. With 12, "Lvl " reads "Lvl 12"; with 500, the price caption and the gold unit read
    // "PRICE: 500 GOLD". Trimming either side would glue the number to the word.
    t.lvl = "Lvl ";
    t.price = "PRICE: ";
    t.gold = " GOLD";
    t.damage = "DAMAGE: ";
    t.upgrade = "UPGRADE";
    t.upgradeMax = "UPGRADE (MAX)";
    t.NOdot = "NO.";

    // Long names follow the number after a blank; of the short names only the octillion and
    // octodecillion ones bring a blank of their own.
    t.numberNames = {
        " Million",        " Billion",         " Trillion",        " Quadrillion",       " Quintillion",
        " Sextillion",     " Septillion",      " Octillion",       " Nonillion",         " Decillion",
        " Undecillion",    " Duodecillion",    " Tredecillion",    " Quattuordecillion", " Quindecillion",
        " Sexdecillion",   " Septendecillion", " Octodecillion",   " Novemdecillion",    " Vigintillion",
        " Unvigintillion", " Duovigintillion", " Trevigintillion",
    };
    // Must keep the order and length of the long names, 23 in each list, so that one index serves
    // both. The names start at a million and climb by a factor of a thousand, so index i stands
    // for 10^(6+3i): index 0 is 10^6, index 7 is 10^27 (octillion) and index 22 is 10^72
    // (trevigintillion). Thousands have no entry.
    t.numberNamesShort = {
        "M",     // MillionShort
        "B",     // BillionShort
        "T",     // TrillionShort
        "QD",    // QuadrillionShort
        "QT",    // QuintillionShort
        "SXT",   // SextillionShort
        "SPT",   // SeptillionShort
        " OCT",  // OctillionShort
        "N",     // NonillionShort
        "D",     // DecillionShort
        "U",     // UndecillionShort
        "DUO",   // DuodecillionShort
        "TRE",   // TredecillionShort
        "QTD",   // QuattuordecillionShort
        "QUD",   // QuindecillionShort
        "SXD",   // SexdecillionShort
        "SPD",   // SeptendecillionShort
        " OCD",  // OctodecillionShort
        "NOV",   // NovemdecillionShort
        "VIG",   // VigintillionShort
        "UNV",   // UnvigintillionShort
        "DVG",   // DuovigintillionShort
        "TRE",   // TrevigintillionShort
    };
    t.MAX = "MAX";
    t.owned = "Owned: ";
    t.treasuresExplinationMark = "TREASURES!";
    t.skillPointsExplinatinMark = " SKILL POINTS!";
    // Ends in the X with no blank, so a count of 3 reads "STACK X3".
    t.stack = "STACK X";
    // Shaped to wrap a number together with the seconds piece that follows: 30 gives "For the next
    // 30 seconds". The blank at the end of this one and the blank at the start of the next are
    // both needed.
    t.forTheNext = "For the next ";
    t.seconds = " seconds";
    t.damagePercent = "% DAMAGE";
    // The percent form is for a bonus and reads "20% XP" after a number. The form without percent
    // has no leading blank either, so a number placed straight before it would read "20XP" unless
    // a blank is added between them.
    t.xp = "% XP";
    t.xpNoPercent = "XP";
    t.treasureDropChance = "% TREASURE DROP CHANCE";
    // Differs from GoldCoinsDrop further down by the case of one letter, and the compiler treats
    // them as separate fields. This one starts with a blank to follow a value; the other ends in a
    // colon and a blank to precede one.
    t.goldCoinsDrop = " Gold Coins Drop";
    t.goldPercentString = "% GOLD";
    t.tDropChanceRussAndEng = "% Chance to drop from a chest";
    // Second half of the sentence that the gem texts below begin. It carries no percent sign,
    // unlike its neighbours, so the sign has to come with the value: "5%" gives "Quartz gained has
    // a 5% chance to double in value".
    t.doubleInValue = " chance to double in value";
    // Thirty-four sentence openings, one per gem, from Quartz at index 0 to Solunium Shard at
    // index 33. Each ends in a blank so that the value can follow directly.
    t.gemGainedTexts = {
        "Quartz gained has a ",
        "Amethyst gained has a ",
        "Yellow Topaz gained has a ",
        "Albite gained has a ",
        "Red Garnet gained has a ",
        "Aquamarine gained has a ",
        "Yellow Shapphire gained has a ",
        "Pink Tourmaline gained has a ",
        "Adventurine gained has a ",
        "Red Ruby gained has a ",
        "Diamond gained has a ",
        "Grandidierite gained has a ",
        "Violet Crystal gained has a ",
        "Akoya Pearl gained has a ",
        "Purple Rupee gained has a ",
        "Emerald gained has a ",
        "Green Diamond gained has a ",
        "Fire Opal gained has a ",
        "Gem Silica gained has a ",
        "Pink Plort gained has a ",
        "Golden Sea Pearl gained has a ",
        "Kyanite gained has a ",
        "Black Opal gained has a ",
        "Painite gained has a ",
        "Tanzanite gained has a ",
        "Astralium gained has a ",
        "Elysium Prism gained has a ",
        "Aetherfire Opal gained has a ",
        "Eldritch Starstone gained has a ",
        "Chronolith Shard gained has a ",
        "Siderium Essence gained has a ",
        "Quasarite gained has a ",
        "Radiant Nova Stone gained has a ",
        "Solunium Shard gained has a ",
    };
    // Wraps an amount with the piece below: 250 gives "Sell for 250 Gold". The unit here is in
    // mixed case, which is why it is kept apart from the capitalised one used with prices.
    t.sellTreasureFor = "Sell for ";
    t.sellGold = " Gold";

    // First of three lists with 25 entries that run in step: name, size and found text. A new
    // treasure has to go in at the same index in all three, or the later ones will pair a name
    // with another treasure's size and message.
    t.rareTreasureNames = {
        "PIRATE SKULL",
        "TROPHY",
        "DEMONIC SWORD",
        "MYSTIC RING",
        "FALLEN STAR",
        "CLOVER",
        "KINGS CROWN",
        "SPELL BOOK",
        "GUITAR",
        "TALARIAN",
        "MYTHRUNE",
        "EXPLORER BACKPACK",
        "VIKING SHIELD",
        "PILL BOTTLE",
        "VICTORY MEDAL",
        "COOKIE",
        "CHRISTMAS PRESENT",
        "BATTLE AXE",
        "100X GOLD COIN",
        "SEALED ENVELOPE",
        "STRANGE POTION",
        "SOUL GEM",
        "ANCIENT SCROLL",
        "brick",
        "RUBBER CHICKEN",
    };
    // One number per name above, in the same order. Long names tend to get smaller values:
    // CHRISTMAS PRESENT at index 16 has the lowest, 18, while TROPHY, CLOVER and brick have 30.
    // Rewording a name may call for a new number here.
    t.rareTreasureSizes = {25, 30, 22, 25, 21, 30, 24, 22, 29, 25, 23, 21, 25,
                           24, 25, 29, 18, 22, 19, 20, 22, 22, 22, 30, 22};
    // Written out as whole sentences because they can't be assembled from the names: PIRATE SKULL
    // becomes "A SKULL", MYTHRUNE becomes "A STRANGE RUNE", and ANCIENT SCROLL needs "AN" instead
    // of "A".
    t.rareTreasureFoundTexts = {
        "YOU FOUND A SKULL!",
        "YOU FOUND A TROPHY!",
        "YOU FOUND A DEMONIC SWORD!",
        "YOU FOUND A RING!",
        "YOU FOUND A STAR!",
        "YOU FOUND A CLOVER!",
        "YOU FOUND A KINGS CROWN!",
        "YOU FOUND A BOOK!",
        "YOU FOUND A GUITAR!",
        "YOU FOUND A TALARIAN!",
        "YOU FOUND A STRANGE RUNE!",
        "YOU FOUND A BACKPACK!",
        "YOU FOUND A SHIELD!",
        "YOU FOUND A PILL BOTTLE!",
        "YOU FOUND A MEDAL!",
        "YOU FOUND A COOKIE!",
        "YOU FOUND A CHRISTMAS PRESENT!",
        "YOU FOUND A BATTLE AXE!",
        "YOU FOUND A 100X GOLD COIN!",
        "YOU FOUND A SEALED ENVELOPE!",
        "YOU FOUND A STRANGE POTION!",
        "YOU FOUND A SOUL GEM!",
        "YOU FOUND AN ANCIENT SCROLL!",
        "YOU FOUND A BRICK!",
        "YOU FOUND A RUBBER CHICKEN!",
    };
    t.priceEqual = "PRICE =";
    // The amount is part of the text, so a different cost would need this string edited as well.
    t.skillPoints200 = "200 SKILL POINTS";
    t.chooseChickenBuff = "<color=green>CLICK ON THE CHICKEN TO CHOOSE BUFF";

    t.ON = "ON";
    t.OFF = "OFF";
    // Forty names, with Wooden Chest at index 0. The list of unlock messages below repeats these
    // words in full, so a renamed chest must be changed in both places.
    t.chestNames = {
        "Wooden Chest",
        "Timberwood Chest",
        "Rockbound Chest",
        "Bronze Chest",
        "Sequoia Chest",
        "Ironbound Chest",
        "Stoneshield Chest",
        "Ocean Chest",
        "Poisonous Chest",
        "Golden Chest",
        "Desert Chest",
        "Pirate Chest",
        "Crystal Chest",
        "Celestial Chest",
        "Phantom Chest",
        "Prismatic Chest",
        "Aquatic Chest",
        "Windwalker's Chest",
        "Enchanted Chest",
        "Royal Chest",
        "Arcane Chest",
        "Grandiose Chest",
        "Luxurious Golden Chest",
        "Sacred Chest",
        "Eternity's Embrace Chest",
        "Forgotten Chest",
        "Living Luminous Chest",
        "Fortress of Wealth",
        "Fortified Timber Chest",
        "Radiant Frostlock",
        "Inferno-Embraced Chest",
        "Death Chest",
        "Alien Chest",
        "Craftsman's Reliquary",
        "Hellfire Guardian Chest",
        "Ghastly Soul-Hoard Chest",
        "High-Tech Cache",
        "Elite Hacker's Strongbox",
        "Collector's Vault",
        "Exquisite Azure Radiance Chest",
    };
    // One entry shorter than the names, 39 against 40, because Wooden Chest has no unlock message.
    // The two lists are therefore offset by one: message i belongs to name i + 1. Message 0 is for
    // Timberwood Chest, name 1, and message 38 is for Exquisite Azure Radiance Chest, name 39.
    t.chestUnlockedTexts = {
        "Timberwood Chest Unlocked",
        "Rockbound Chest Unlocked",
        "Bronze Chest Unlocked",
        "Sequoia Chest Unlocked",
        "Ironbound Chest Unlocked",
        "Stoneshield Chest Unlocked",
        "Ocean Chest Unlocked",
        "Poisonous Chest Unlocked",
        "Golden Chest Unlocked",
        "Desert Chest Unlocked",
        "Pirate Chest Unlocked",
        "Crystal Chest Unlocked",
        "Celestial Chest Unlocked",
        "Phantom Chest Unlocked",
        "Prismatic Chest Unlocked",
        "Aquatic Chest Unlocked",
        "Windwalker's Chest Unlocked",
        "Enchanted Chest Unlocked",
        "Royal Chest Unlocked",
        "Arcane Chest Unlocked",
        "Grandiose Chest Unlocked",
        "Luxurious Golden Chest Unlocked",
        "Sacred Chest Unlocked",
        "Eternity's Embrace Chest Unlocked",
        "Forgotten Chest Unlocked",
        "Living Luminous Chest Unlocked",
        "Fortress of Wealth Unlocked",
        "Fortified Timber Chest Unlocked",
        "Radiant Frostlock Unlocked",
        "Inferno-Embraced Chest Unlocked",
        "Death Chest Unlocked",
        "Alien Chest Unlocked",
        "Craftsman's Reliquary Unlocked",
        "Hellfire Guardian Chest Unlocked",
        "Ghastly Soul-Hoard Chest Unlocked",
        "High-Tech Cache Unlocked",
        "Elite Hacker's Strongbox Unlocked",
        "Collector's Vault Unlocked",
        "Exquisite Azure Radiance Chest Unlocked",
    };
    t.GoldCoinsDrop = "Gold coins drop: ";
    t.goldCoinValue = "Gold coin value: ";
    t.XPDrop = "XP Drop: ";
    t.chestNumber = "Chest no. ";
    t.chestNO = "";
    t.reinforcedChestChance1 = "";
    // Has no percent sign, whereas the prestige key and prestige chest pieces below start with
    // one. A value placed before this text must bring its own sign, and a value placed before
    // those must not.
    t.reinforcedChestChance2 = " Reinforced chest chance";
    t.FindThePrestigeKeyandChest = "Find the Prestige Key and Prestige Chest";
    t.youFoundThePrestigeKetAndChest = "You found the Prestige Key and Prestige Chest!";
    t.prestigeKeyChance1 = "";
    t.prestigeKeyChance2 = "% Prestige key drop chance";
    t.prestieChestKey1 = "";
    t.prestieChestKey2 = "% Prestige chest drop chance";

    t.youFoundPrestigeKey = "You found the Prestige Key!";
    t.youFoundPrestigeChest = "You found the Prestige Chest";
    // Pairs with the hover text for skill points: a value of 3 between them reads "Next level = 3
    // skill points".
    t.nextLevelHover = "Next level = ";
    t.skillPointsHover = " skill points";
    // The count is written into each sentence, with the singular "item" for one, so these are
    // picked whole and not built from a number. There are sentences for 1, 2, 3 and 5 items.
    t.choseItemToStartWith = "Choose 1 item to start with";
    t.chooseItemsToStartWith2 = "Choose 2 items to start with";
    t.chooseItemsToStartWith3 = "Choose 3 items to start with";
    t.chooseItemsToStartWith5 = "Choose 5 items to start with";
    t.level = "LEVEL ";
    t.crit = "CRIT!";
    t.friendlyMimic = "FRIENDLY MIMIC! ";
    t.evilMimic = "EVIL MIMIC! ";
    t.secondsMimic = " SECONDS";
    t.rareTreasureDropChance = "+RARE TREASURE DROP CHANCE ";

    // Despite the similar name, this is a font entry and not part of the list of treasure names.
    // Fonts are given by naming the member of Localization, so the table can be built without a
    // Localization object at hand. This entry has three values; the other font entries below give
    // two and leave the rest to the defaults of their type.
    t.rareTreasureName = {&Localization::changaMedium, 0, -105};
    t.price200SkillPoints = {&Localization::changaMedium, 12.6f};
    t.chestPrice = {&Localization::robotoBold, 25};
    t.chestHP = {&Localization::robotoBold, 34};
    t.findThePrestigeKeyAncChest = {&Localization::ChangaBoldSDF1, 14};
    t.prestigeKeyDropChance = {&Localization::MontserratExtraLight, 20};
    t.prestigeChestDropChance = {&Localization::MontserratExtraLight, 20};
    t.nextLeveEqualSkillPoints = {&Localization::changaMedium, 55};
    t.levelText = {&Localization::MontserratSemiBold, 36};
    // Holds the same word and trailing blank as the level field above, so a change of wording
    // belongs in both.
    t.levelTextWord = "LEVEL ";
    // The words of the game's own controls, drawn as the scene draws them.
    SetCaption(t.captions, Caption::SkillTree, "SKILL TREE");
    // Captions are stored under their enumerator, so the order of these calls carries no meaning,
    // unlike the lists above, where position decides which text belongs to what.
    SetCaption(t.captions, Caption::Exit, "EXIT");
    SetCaption(t.captions, Caption::Stay, "STAY");
    SetCaption(t.captions, Caption::Leave, "LEAVE");
    SetCaption(t.captions, Caption::Undo, "UNDO");
    SetCaption(t.captions, Caption::Info, "Info");
    SetCaption(t.captions, Caption::Chest, "Chest");
    SetCaption(t.captions, Caption::LockPickBroke, "THE LOCK PICK BROKE!");
    SetCaption(t.captions, Caption::LockPickRefused, "UNLOCK THE CHEST BEFORE USING A LOCK PICK");
    SetCaption(t.captions, Caption::KeyRefused, "UNLOCK THE CHEST BEFORE USING A KEY");
    SetCaption(t.captions, Caption::BarrelTitle, "BARREL OF GOLD");
    SetCaption(t.captions, Caption::Collect, "COLLECT");
    SetCaption(t.captions, Caption::AutoBuyHint,
               "Buys the next chest by itself once the gold for it is there.");
    // The same words as the ON and OFF fields above, held separately; changing one pair leaves the
    // other as it was.
    SetCaption(t.captions, Caption::On, "ON");
    SetCaption(t.captions, Caption::Off, "OFF");
    SetCaption(t.captions, Caption::PurchasingMax, "PURCHASING MAX");
    SetCaption(t.captions, Caption::Purchasing1X, "PURCHASING 1X");
    SetCaption(t.captions, Caption::Buy, "BUY");
    // The labels come ready-made from their own function, so editing the words above does not
    // change them.
    t.labels = EnglishLabels();
    return t;
}

}  // namespace

// The table is built on the first call and kept until the program ends; later calls return the
// same object. Since C++11 the language guarantees that threads arriving together during that
// first call wait for a single construction. Callers get a const reference, so they can hold on to
// it without copying the lists but can't alter the shared words.
const LanguageTexts& EnglishTexts() {
    static const LanguageTexts texts = MakeEnglish();
    return texts;
}
