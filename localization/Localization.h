// localization/Localization.h — the display language: the five language flags, the text table
// every other component builds its texts from, and the switch that rewrites both.
//
// Index: [flags and keys] [text table] [scene references] [the switch]
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/UiGraphic.h"
#include "localization/Captions.h"
#include "localization/LabelTable.h"
#include "localization/LanguageTexts.h"

// Forward declarations are enough here because the class below holds these four components only as
// pointers. A source file that calls into one of them needs that component's full definition.
// Keeping their headers out also lets them include this one for the texts without forming a circle
// of includes.
class PlaceMobileButtons;
class UpdateGame;
class ClickPower;
class RareTreasures;
class SelectChests;

// Two kinds of state live in this class. The flags, texts, sizes and captions are static, so code
// can read them without an instance and there is one copy for the whole program. The fonts,
// labels, component pointers and credits are ordinary members and belong to one component in the
// scene. A switch needs both: it changes the shared words, then pushes them into the labels of
// this instance. Calling WriteTextTable alone therefore changes what readers get from the table
// but leaves the labels on screen as they were.
class Localization : public engine::Component {
public:
    // [flags and keys] 1 for the language on show. All 0 until the start step applies the stored
    // choice; after any switch exactly one is 1.
    static inline int EnglishLanguageChosen = 0;
    // The choice is spread over five independent ints, so the type does not stop two from being 1
    // at once; only writing them together keeps the rule. Code that tests them one after another
    // must also cope with the all-zero state before the first switch, where none of the tests
    // succeeds and a result set only inside those branches stays unset.
    static inline int RussianLanguageChosen = 0;
    static inline int JapaneseLanguageChosen = 0;
    static inline int ChineseLanguageChosen = 0;
    static inline int KoreanLanguageChosen = 0;

    // The stored choice: one int preference per language, 1 for the chosen one.
    static constexpr std::array<std::string_view, 5> kPrefKeys{"SaveEnglish", "SaveRussian", "SaveJapanese",
                                                               "SaveChinese", "SaveKorean"};

    // [text table] Empty (sizes 0) until the first language is applied. Blanks at either end
    // and colour tags belong to the words: readers join them with numbers as they are.
#define BRINDLE_TEXT(name) static inline std::string name;
// The three macros turn the entries of TextFields.inc into static members, and are undefined right
// after the include so that the same list can be expanded again with other meanings. A new text
// therefore belongs in that list, not here. The count given there fixes the array's length, and
// the named references below rely on it: their highest index must stay below the count.
#define BRINDLE_TEXT_LIST(name, count) static inline std::array<std::string, count> name;
// Sizes are floats and not strings, so they need a macro of their own. The braces spell out the
// zero start; a reader that uses a size before a language is applied gets 0, not a usable font
// size.
#define BRINDLE_SIZE_LIST(name, count) static inline std::array<float, count> name{};
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST

    // The families' members by name.
    static inline std::string& goldCoinsDropped = statisticsCaptions[0];
    // Each name is a reference bound once to an array slot, not a copy of its text. When a
    // language switch assigns new words to statisticsCaptions[1], totalGoldReceived shows them at
    // once, and assigning through the name changes the array in the same way. The arrays must be
    // declared above these lines, because the initialiser of a static member can name only members
    // declared before it. Inserting an entry in the middle of an array shifts the meaning of the
    // later names, so the indexes here and the order of the language tables have to change
    // together.
    static inline std::string& totalGoldReceived = statisticsCaptions[1];
    static inline std::string& totalBarrelGold = statisticsCaptions[2];
    static inline std::string& treasuresDropped = statisticsCaptions[3];
    static inline std::string& commonTreasures = statisticsCaptions[4];
    static inline std::string& uncommonTreasures = statisticsCaptions[5];
    // The treasure tiers occupy one unbroken run, from commonTreasures at 4 to eternalTreasures at
    // 12, nine slots in rising order. Counting tiers from 0, the slot is 4 plus the tier, so this
    // one, tier 2, is at 6. Code that walks the run by index depends on nothing being inserted
    // inside it.
    static inline std::string& rareTreasures = statisticsCaptions[6];
    static inline std::string& veryRareTreasures = statisticsCaptions[7];
    static inline std::string& extremelyRareTreasures = statisticsCaptions[8];
    static inline std::string& legendaryTreasures = statisticsCaptions[9];
    static inline std::string& ultraTreasures = statisticsCaptions[10];
    static inline std::string& mythicTreasures = statisticsCaptions[11];
    static inline std::string& eternalTreasures = statisticsCaptions[12];
    static inline std::string& treasuresDoubled = statisticsCaptions[13];
    static inline std::string& chestsOpened = statisticsCaptions[14];
    static inline std::string& reinforcedChestsOpened = statisticsCaptions[15];
    static inline std::string& enchantedGoldenChestsOpened = statisticsCaptions[16];
    static inline std::string& bossChestsOpened = statisticsCaptions[17];
    static inline std::string& chestClicks = statisticsCaptions[18];
    static inline std::string& autoClicks = statisticsCaptions[19];
    static inline std::string& criticalHits = statisticsCaptions[20];
    static inline std::string& activeDamage = statisticsCaptions[21];
    static inline std::string& passiveDamage = statisticsCaptions[22];
    static inline std::string& critChance = statisticsCaptions[23];
    static inline std::string& critDamage = statisticsCaptions[24];
    static inline std::string& cursorsLeveledUp = statisticsCaptions[25];
    static inline std::string& coinsSpawnedFromClicks = statisticsCaptions[26];
    static inline std::string& treasuresSpawnedFromClicks = statisticsCaptions[27];
    static inline std::string& itemsUsed = statisticsCaptions[28];
    static inline std::string& itemsDropped = statisticsCaptions[29];
    static inline std::string& itemsPurchased = statisticsCaptions[30];
    static inline std::string& itemsLeveledUp = statisticsCaptions[31];
    static inline std::string& prestigeCount = statisticsCaptions[32];
    static inline std::string& prestigeUpgradesPurchased = statisticsCaptions[33];
    static inline std::string& skillPointsReceived = statisticsCaptions[34];
    // From here to slot 41 the captions name increases, not totals. Four of them have a partner
    // earlier in the array at a constant distance of 16: activeDamage is 21 and
    // activeDamageIncrease 37, critDamage is 24 and critDamageIncrease 40. The names are close
    // enough to swap by mistake, and the compiler would accept either one.
    static inline std::string& goldIncrease = statisticsCaptions[35];
    static inline std::string& xpIncrease = statisticsCaptions[36];
    static inline std::string& activeDamageIncrease = statisticsCaptions[37];
    static inline std::string& passiveDamageIncrease = statisticsCaptions[38];
    static inline std::string& critChanceIncrease = statisticsCaptions[39];
    static inline std::string& critDamageIncrease = statisticsCaptions[40];
    static inline std::string& treasureChanceIncrease = statisticsCaptions[41];
    // The captions for the multiplied coins sit at the end, in slots 42 to 45, far from
    // goldCoinsDropped in slot 0. Array order is thus not a grouping by subject, and a screen that
    // lists the coin lines together has to pick them by name or index instead of walking a range.
    // Slot 45 is the highest one used, so statisticsCaptions needs at least 46 entries.
    static inline std::string& goldCoins5xDropped = statisticsCaptions[42];
    static inline std::string& goldCoins10xDropped = statisticsCaptions[43];
    static inline std::string& goldCoins25xDropped = statisticsCaptions[44];
    static inline std::string& goldCoins100xDropped = statisticsCaptions[45];
    // Cursor names count from 1 and the array from 0, so cursor N is at index N - 1:
    // cursor1Equipped is slot 0 and cursor21Equipped is slot 20. Using the cursor's number
    // directly as the index would show the next cursor's text, and for cursor 21 would read past
    // the 21 slots named here.
    static inline std::string& cursor1Equipped = cursorEquippedTexts[0];
    static inline std::string& cursor2Equipped = cursorEquippedTexts[1];
    static inline std::string& cursor3Equipped = cursorEquippedTexts[2];
    static inline std::string& cursor4Equipped = cursorEquippedTexts[3];
    static inline std::string& cursor5Equipped = cursorEquippedTexts[4];
    static inline std::string& cursor6Equipped = cursorEquippedTexts[5];
    static inline std::string& cursor7Equipped = cursorEquippedTexts[6];
    static inline std::string& cursor8Equipped = cursorEquippedTexts[7];
    static inline std::string& cursor9Equipped = cursorEquippedTexts[8];
    static inline std::string& cursor10Equipped = cursorEquippedTexts[9];
    static inline std::string& cursor11Equipped = cursorEquippedTexts[10];
    static inline std::string& cursor12Equipped = cursorEquippedTexts[11];
    static inline std::string& cursor13Equipped = cursorEquippedTexts[12];
    static inline std::string& cursor14Equipped = cursorEquippedTexts[13];
    static inline std::string& cursor15Equipped = cursorEquippedTexts[14];
    static inline std::string& cursor16Equipped = cursorEquippedTexts[15];
    static inline std::string& cursor17Equipped = cursorEquippedTexts[16];
    static inline std::string& cursor18Equipped = cursorEquippedTexts[17];
    static inline std::string& cursor19Equipped = cursorEquippedTexts[18];
    static inline std::string& cursor20Equipped = cursorEquippedTexts[19];
    static inline std::string& cursor21Equipped = cursorEquippedTexts[20];
    // The names climb by a factor of a thousand per slot, starting at a million. In the short
    // scale, slot k stands for 10 to the power 6 + 3k: Quintillion is slot 4, which gives 18, and
    // Trevigintillion is slot 22, which gives 72. There is no slot for thousands, so an index
    // worked out from groups of three digits must subtract two: a million has two full groups
    // below it and lands on 0.
    static inline std::string& Million = numberNames[0];
    static inline std::string& Billion = numberNames[1];
    static inline std::string& Trillion = numberNames[2];
    static inline std::string& Quadrillion = numberNames[3];
    static inline std::string& Quintillion = numberNames[4];
    static inline std::string& Sextillion = numberNames[5];
    static inline std::string& Septillion = numberNames[6];
    static inline std::string& Octillion = numberNames[7];
    static inline std::string& Nonillion = numberNames[8];
    static inline std::string& Decillion = numberNames[9];
    static inline std::string& Undecillion = numberNames[10];
    static inline std::string& Duodecillion = numberNames[11];
    static inline std::string& Tredecillion = numberNames[12];
    static inline std::string& Quattuordecillion = numberNames[13];
    static inline std::string& Quindecillion = numberNames[14];
    static inline std::string& Sexdecillion = numberNames[15];
    static inline std::string& Septendecillion = numberNames[16];
    static inline std::string& Octodecillion = numberNames[17];
    static inline std::string& Novemdecillion = numberNames[18];
    static inline std::string& Vigintillion = numberNames[19];
    static inline std::string& Unvigintillion = numberNames[20];
    static inline std::string& Duovigintillion = numberNames[21];
    static inline std::string& Trevigintillion = numberNames[22];
    // The short forms use the same 23 positions as the full names, so one computed index serves
    // both arrays and a display setting need only choose the array. DecillionShort is slot 9, just
    // as Decillion is. A name added to one array has to be added at the same position in the
    // other.
    static inline std::string& MillionShort = numberNamesShort[0];
    static inline std::string& BillionShort = numberNamesShort[1];
    static inline std::string& TrillionShort = numberNamesShort[2];
    static inline std::string& QuadrillionShort = numberNamesShort[3];
    static inline std::string& QuintillionShort = numberNamesShort[4];
    static inline std::string& SextillionShort = numberNamesShort[5];
    static inline std::string& SeptillionShort = numberNamesShort[6];
    static inline std::string& OctillionShort = numberNamesShort[7];
    static inline std::string& NonillionShort = numberNamesShort[8];
    static inline std::string& DecillionShort = numberNamesShort[9];
    static inline std::string& UndecillionShort = numberNamesShort[10];
    static inline std::string& DuodecillionShort = numberNamesShort[11];
    static inline std::string& TredecillionShort = numberNamesShort[12];
    static inline std::string& QuattuordecillionShort = numberNamesShort[13];
    static inline std::string& QuindecillionShort = numberNamesShort[14];
    static inline std::string& SexdecillionShort = numberNamesShort[15];
    static inline std::string& SeptendecillionShort = numberNamesShort[16];
    static inline std::string& OctodecillionShort = numberNamesShort[17];
    static inline std::string& NovemdecillionShort = numberNamesShort[18];
    static inline std::string& VigintillionShort = numberNamesShort[19];
    static inline std::string& UnvigintillionShort = numberNamesShort[20];
    static inline std::string& DuovigintillionShort = numberNamesShort[21];
    static inline std::string& TrevigintillionShort = numberNamesShort[22];
    // The 34 gem texts run from slot 0 to slot 33. The link between a gem and its text is the
    // position alone, so code that goes from a gem's number to its text needs the same order as
    // this list. The spelling of a member name has no effect on the words shown, but changing it
    // means changing the code that uses it.
    static inline std::string& quartsGained = gemGainedTexts[0];
    static inline std::string& amethystGained = gemGainedTexts[1];
    static inline std::string& yellowTopazGained = gemGainedTexts[2];
    static inline std::string& albiteGained = gemGainedTexts[3];
    static inline std::string& redGarnetGained = gemGainedTexts[4];
    static inline std::string& aquamarineGained = gemGainedTexts[5];
    static inline std::string& yellowShapphireGained = gemGainedTexts[6];
    static inline std::string& pinkTourmalineGained = gemGainedTexts[7];
    static inline std::string& adventurineGained = gemGainedTexts[8];
    static inline std::string& redRubyGained = gemGainedTexts[9];
    static inline std::string& diamondGained = gemGainedTexts[10];
    static inline std::string& grandidieriteGained = gemGainedTexts[11];
    static inline std::string& violetCrystalGained = gemGainedTexts[12];
    static inline std::string& akoyaPearlGained = gemGainedTexts[13];
    static inline std::string& purpleRupeeGained = gemGainedTexts[14];
    static inline std::string& emeraldGained = gemGainedTexts[15];
    static inline std::string& greenDiamondGained = gemGainedTexts[16];
    static inline std::string& fireOpalGained = gemGainedTexts[17];
    static inline std::string& gemSilicaGained = gemGainedTexts[18];
    static inline std::string& pinkPlortGained = gemGainedTexts[19];
    static inline std::string& goldenSeaPearlGained = gemGainedTexts[20];
    static inline std::string& kyaniteGained = gemGainedTexts[21];
    static inline std::string& blackOpalGained = gemGainedTexts[22];
    static inline std::string& painiteGained = gemGainedTexts[23];
    static inline std::string& tanzaniteGained = gemGainedTexts[24];
    static inline std::string& astraliumGained = gemGainedTexts[25];
    static inline std::string& elysiumPrismGained = gemGainedTexts[26];
    static inline std::string& aerthfireOpalGained = gemGainedTexts[27];
    static inline std::string& eldrichStarStoneGained = gemGainedTexts[28];
    static inline std::string& chronolithChardGained = gemGainedTexts[29];
    static inline std::string& sideriumEssenceGained = gemGainedTexts[30];
    static inline std::string& quasariteGained = gemGainedTexts[31];
    static inline std::string& radiantNovaGained = gemGainedTexts[32];
    static inline std::string& soluniumShardGained = gemGainedTexts[33];
    // Three arrays describe the same 25 rare treasures and share one index: the name here, then
    // the size, then the found text. Slot 10, for example, holds MYTHRUNE, mythruneSize and
    // YOU_FOUND_A_STRANGE_RUNE. A treasure added or moved in one array must be added or moved in
    // the other two, or a find would show one treasure's name with another's size or message.
    static inline std::string& PIRATE_SKULL = rareTreasureNames[0];
    static inline std::string& TROPHY = rareTreasureNames[1];
    static inline std::string& DEMONIC_SWORD = rareTreasureNames[2];
    static inline std::string& MYSTIC_RING = rareTreasureNames[3];
    static inline std::string& FALLEN_STAR = rareTreasureNames[4];
    static inline std::string& CLOVER = rareTreasureNames[5];
    static inline std::string& KINGS_CROWN = rareTreasureNames[6];
    static inline std::string& SPELL_BOOK = rareTreasureNames[7];
    static inline std::string& GUITAR = rareTreasureNames[8];
    static inline std::string& TALARIAN = rareTreasureNames[9];
    static inline std::string& MYTHRUNE = rareTreasureNames[10];
    static inline std::string& EXPLORER_BACKPACK = rareTreasureNames[11];
    static inline std::string& VIKING_SHIELD = rareTreasureNames[12];
    static inline std::string& PILL_BOTTLE = rareTreasureNames[13];
    static inline std::string& VICTORY_MEDAL = rareTreasureNames[14];
    static inline std::string& COOKIE = rareTreasureNames[15];
    static inline std::string& CHRISTMAS_PRESENT = rareTreasureNames[16];
    static inline std::string& BATTLE_AXE = rareTreasureNames[17];
    static inline std::string& GOLD_COIN_100X = rareTreasureNames[18];
    static inline std::string& SEALED_ENVELOPE = rareTreasureNames[19];
    static inline std::string& STRANGE_POTION = rareTreasureNames[20];
    static inline std::string& SOUL_GEM = rareTreasureNames[21];
    static inline std::string& ANCIENT_SCROLL = rareTreasureNames[22];
    static inline std::string& BRICK = rareTreasureNames[23];
    static inline std::string& RUBBER_CHICKEN = rareTreasureNames[24];
    // Sizes are kept beside the words because they are part of the language's table: a translation
    // can be longer or shorter than the English name and may need a different size to fit. Being
    // references to floats, they follow a switch just as the strings do; a copy taken earlier
    // keeps the old language's size.
    static inline float& skullSize = rareTreasureSizes[0];
    static inline float& trophySize = rareTreasureSizes[1];
    static inline float& demonicSwordSize = rareTreasureSizes[2];
    static inline float& mysticRingSize = rareTreasureSizes[3];
    static inline float& fallenStarSize = rareTreasureSizes[4];
    static inline float& cloverSize = rareTreasureSizes[5];
    static inline float& kingsCrownSize = rareTreasureSizes[6];
    static inline float& spellBookSize = rareTreasureSizes[7];
    static inline float& guitarSize = rareTreasureSizes[8];
    static inline float& talarianSize = rareTreasureSizes[9];
    static inline float& mythruneSize = rareTreasureSizes[10];
    static inline float& explorerBackpackSize = rareTreasureSizes[11];
    static inline float& vikingShieldSize = rareTreasureSizes[12];
    static inline float& pillBottleSize = rareTreasureSizes[13];
    static inline float& victoryMedalSize = rareTreasureSizes[14];
    static inline float& cookieSize = rareTreasureSizes[15];
    static inline float& christmasPresentSize = rareTreasureSizes[16];
    static inline float& battleAxeSize = rareTreasureSizes[17];
    static inline float& goldCoin100XSize = rareTreasureSizes[18];
    static inline float& sealedEnvelopeSize = rareTreasureSizes[19];
    static inline float& strangePotionSize = rareTreasureSizes[20];
    static inline float& soulGemSize = rareTreasureSizes[21];
    static inline float& ancientScrollSize = rareTreasureSizes[22];
    static inline float& brickSize = rareTreasureSizes[23];
    static inline float& rubberChickenSize = rareTreasureSizes[24];
    static inline std::string& YOU_FOUND_A_SKULL = rareTreasureFoundTexts[0];
    // The member names here do not always repeat the treasure's name, so match them by index and
    // not by spelling. Slot 3 is MYSTIC_RING in the names but YOU_FOUND_A_RING here, and slot 11
    // is EXPLORER_BACKPACK but YOU_FOUND_A_BACKPACK.
    static inline std::string& YOU_FOUND_A_TROPHY = rareTreasureFoundTexts[1];
    static inline std::string& YOU_FOUND_A_DEMONIC_SWORD = rareTreasureFoundTexts[2];
    static inline std::string& YOU_FOUND_A_RING = rareTreasureFoundTexts[3];
    static inline std::string& YOU_FOUND_A_STAR = rareTreasureFoundTexts[4];
    static inline std::string& YOU_FOUND_A_CLOVER = rareTreasureFoundTexts[5];
    static inline std::string& YOU_FOUND_A_KINGS_CROWN = rareTreasureFoundTexts[6];
    static inline std::string& YOU_FOUND_A_BOOK = rareTreasureFoundTexts[7];
    static inline std::string& YOU_FOUND_A_GUITAR = rareTreasureFoundTexts[8];
    static inline std::string& YOU_FOUND_A_TALARIAN = rareTreasureFoundTexts[9];
    static inline std::string& YOU_FOUND_A_STRANGE_RUNE = rareTreasureFoundTexts[10];
    static inline std::string& YOU_FOUND_A_BACKPACK = rareTreasureFoundTexts[11];
    static inline std::string& YOU_FOUND_A_SHIELD = rareTreasureFoundTexts[12];
    static inline std::string& YOU_FOUND_A_PILL_BOTTLE = rareTreasureFoundTexts[13];
    static inline std::string& YOU_FOUND_A_MEDAL = rareTreasureFoundTexts[14];
    static inline std::string& YOU_FOUND_A_COOKIE = rareTreasureFoundTexts[15];
    static inline std::string& YOU_FOUND_A_CHRISTMAS_PRESENT = rareTreasureFoundTexts[16];
    static inline std::string& YOU_FOUND_A_BATTLE_AXE = rareTreasureFoundTexts[17];
    static inline std::string& YOU_FOUND_A_100X_GOLD_COIN = rareTreasureFoundTexts[18];
    static inline std::string& YOU_FOUND_A_SEALED_ENVELOPE = rareTreasureFoundTexts[19];
    static inline std::string& YOU_FOUND_A_STRANGE_POTION = rareTreasureFoundTexts[20];
    static inline std::string& YOU_FOUND_A_SOUL_GEM = rareTreasureFoundTexts[21];
    static inline std::string& YOU_FOUND_AN_ANCIENT_SCROLL = rareTreasureFoundTexts[22];
    static inline std::string& YOU_FOUND_A_BRICK = rareTreasureFoundTexts[23];
    static inline std::string& YOU_FOUND_A_RUBBER_CHICKEN = rareTreasureFoundTexts[24];
    static inline std::string& WoodenChest = chestNames[0];
    // The chest names fill 40 slots, with WoodenChest at 0 and ExquisiteAzureRadianceChest at 39.
    // The unlock texts further down follow the same order but are shifted by one slot, so an index
    // for this array must not be used there unchanged.
    static inline std::string& TimberwoodChest = chestNames[1];
    static inline std::string& RockboundChest = chestNames[2];
    static inline std::string& BronzeChest = chestNames[3];
    static inline std::string& SequoiaChest = chestNames[4];
    static inline std::string& IronboundChest = chestNames[5];
    static inline std::string& StoneshieldChest = chestNames[6];
    static inline std::string& OceanChest = chestNames[7];
    static inline std::string& PoisonousChest = chestNames[8];
    static inline std::string& GoldenChest = chestNames[9];
    static inline std::string& DesertChest = chestNames[10];
    static inline std::string& PirateChest = chestNames[11];
    static inline std::string& CrystalChest = chestNames[12];
    static inline std::string& CelestialChest = chestNames[13];
    static inline std::string& PhantomChest = chestNames[14];
    static inline std::string& PrismaticChest = chestNames[15];
    static inline std::string& AquaticChest = chestNames[16];
    static inline std::string& WindwalkersChest = chestNames[17];
    static inline std::string& EnchantedChest = chestNames[18];
    static inline std::string& RoyalChest = chestNames[19];
    static inline std::string& ArcaneChest = chestNames[20];
    static inline std::string& GrandioseChest = chestNames[21];
    static inline std::string& LuxuriousGoldenChest = chestNames[22];
    static inline std::string& SacredChest = chestNames[23];
    static inline std::string& EternitysEmbraceChest = chestNames[24];
    static inline std::string& ForgottenChest = chestNames[25];
    static inline std::string& LivingLuminousChest = chestNames[26];
    static inline std::string& FortressOfWealth = chestNames[27];
    static inline std::string& FortifiedTimberChest = chestNames[28];
    static inline std::string& RadiantFrostlock = chestNames[29];
    static inline std::string& InfernoEmbracedChest = chestNames[30];
    static inline std::string& DeathChest = chestNames[31];
    static inline std::string& AlienChest = chestNames[32];
    static inline std::string& CraftsmansReliquary = chestNames[33];
    static inline std::string& HellfireGuardianChest = chestNames[34];
    static inline std::string& GhastlySoulHoardChest = chestNames[35];
    static inline std::string& HighTechCache = chestNames[36];
    static inline std::string& EliteHackersStrongbox = chestNames[37];
    static inline std::string& CollectorsVault = chestNames[38];
    static inline std::string& ExquisiteAzureRadianceChest = chestNames[39];
    // There is no unlock text for WoodenChest, so this array starts with the second chest and is
    // one shorter than chestNames. The text for chest i is at i - 1: GoldenChest is name slot 9
    // and unlock slot 8, and the last chest is 39 and 38. Chest 0 has to be handled before
    // subtracting, since -1 is outside the array and std::array's operator[] is not required to
    // check it.
    static inline std::string& TimberwoodChestUnlocked = chestUnlockedTexts[0];
    static inline std::string& RockboundChestUnlocked = chestUnlockedTexts[1];
    static inline std::string& BronzeChestUnlocked = chestUnlockedTexts[2];
    static inline std::string& SequoiaChestUnlocked = chestUnlockedTexts[3];
    static inline std::string& IronboundChestUnlocked = chestUnlockedTexts[4];
    static inline std::string& StoneshieldChestUnlocked = chestUnlockedTexts[5];
    static inline std::string& OceanChestUnlocked = chestUnlockedTexts[6];
    static inline std::string& PoisonousChestUnlocked = chestUnlockedTexts[7];
    static inline std::string& GoldenChestUnlocked = chestUnlockedTexts[8];
    static inline std::string& DesertChestUnlocked = chestUnlockedTexts[9];
    static inline std::string& PirateChestUnlocked = chestUnlockedTexts[10];
    static inline std::string& CrystalChestUnlocked = chestUnlockedTexts[11];
    static inline std::string& CelestialChestUnlocked = chestUnlockedTexts[12];
    static inline std::string& PhantomChestUnlocked = chestUnlockedTexts[13];
    static inline std::string& PrismaticChestUnlocked = chestUnlockedTexts[14];
    static inline std::string& AquaticChestUnlocked = chestUnlockedTexts[15];
    static inline std::string& WindwalkersChestUnlocked = chestUnlockedTexts[16];
    static inline std::string& EnchantedChestUnlocked = chestUnlockedTexts[17];
    static inline std::string& RoyalChestUnlocked = chestUnlockedTexts[18];
    static inline std::string& ArcaneChestUnlocked = chestUnlockedTexts[19];
    static inline std::string& GrandioseChestUnlocked = chestUnlockedTexts[20];
    static inline std::string& LuxuriousGoldenChestUnlocked = chestUnlockedTexts[21];
    static inline std::string& SacredChestUnlocked = chestUnlockedTexts[22];
    static inline std::string& EternitysEmbraceChestUnlocked = chestUnlockedTexts[23];
    static inline std::string& ForgottenChestUnlocked = chestUnlockedTexts[24];
    static inline std::string& LivingLuminousChestUnlocked = chestUnlockedTexts[25];
    static inline std::string& FortressOfWealthUnlocked = chestUnlockedTexts[26];
    static inline std::string& FortifiedTimberChestUnlocked = chestUnlockedTexts[27];
    static inline std::string& RadiantFrostlockUnlocked = chestUnlockedTexts[28];
    static inline std::string& InfernoEmbracedChestUnlocked = chestUnlockedTexts[29];
    static inline std::string& DeathChestUnlocked = chestUnlockedTexts[30];
    static inline std::string& AlienChestUnlocked = chestUnlockedTexts[31];
    static inline std::string& CraftsmansReliquaryUnlocked = chestUnlockedTexts[32];
    static inline std::string& HellfireGuardianChestUnlocked = chestUnlockedTexts[33];
    static inline std::string& GhastlySoulHoardChestUnlocked = chestUnlockedTexts[34];
    static inline std::string& HighTechCacheUnlocked = chestUnlockedTexts[35];
    static inline std::string& EliteHackersStrongboxUnlocked = chestUnlockedTexts[36];
    static inline std::string& CollectorsVaultUnlocked = chestUnlockedTexts[37];
    static inline std::string& ExquisiteAzureRadianceChestUnlocked = chestUnlockedTexts[38];

    // Writes every field that the language's table gives a value.
    static void WriteTextTable(const LanguageTexts& texts);

    // [scene references] Font assets, by the window's font roles.
    engine::Font AlataRegular{"AlataRegular"};
    // The string is the role that the font is looked up by, and it is separate from the member
    // name even though the two match here. Renaming the member leaves the role alone, while
    // changing the string asks for a different role. Unlike the texts, the fonts are instance
    // members, so static code such as WriteTextTable cannot reach them without an object.
    engine::Font ChangaBoldSDF{"ChangaBoldSDF"};
    engine::Font ChangaBoldSDF1{"ChangaBoldSDF1"};
    engine::Font MontserratMediumSDF1{"MontserratMediumSDF1"};
    engine::Font MontserratExtraLight{"MontserratExtraLight"};
    engine::Font MontserratRegular{"MontserratRegular"};
    engine::Font MontserratBold{"MontserratBold"};
    engine::Font MontserratSemiBold{"MontserratSemiBold"};
    engine::Font changaMedium{"changaMedium"};
    engine::Font liberationSans{"liberationSans"};
    engine::Font robotoBold{"robotoBold"};
    engine::Font myriadPro{"myriadPro"};
    // Russian has seven roles of its own, covering several weights and two outlined forms. The
    // naming is uneven, with an underscore in some roles and not in others, so copy the strings
    // exactly when referring to them.
    engine::Font russianLight{"russianLight"};
    engine::Font russianNono_SemiSkinny{"russianNono_SemiSkinny"};
    engine::Font russianNono_Medium{"russianNono_Medium"};
    engine::Font russianNono_MediumOutLine{"russianNono_MediumOutLine"};
    engine::Font russianNono_Bold{"russianNono_Bold"};
    engine::Font russian_SemiBold{"russian_SemiBold"};
    engine::Font russianNonoBoldOutLine{"russianNonoBoldOutLine"};
    // Japanese also has seven roles, but they do not pair one to one with the Russian ones: there
    // is a regular weight here and no semi-skinny one. A label's font therefore has to be chosen
    // for each language and cannot be derived by swapping the language part of the name.
    engine::Font japaneseLight{"japaneseLight"};
    engine::Font japaneseRegular{"japaneseRegular"};
    engine::Font japaneseMedium{"japaneseMedium"};
    engine::Font japaneseMediumOutline{"japaneseMediumOutline"};
    engine::Font japaneseBold{"japaneseBold"};
    engine::Font japaneseBoldOutline{"japaneseBoldOutline"};
    engine::Font japaneseSemiBold{"japaneseSemiBold"};
    engine::Font chineseFont{"chineseFont"};
    engine::Font chineseRegulatOutline{"chineseRegulatOutline"};
    engine::Font chineseBoldOutline{"chineseBoldOutline"};
    // Korean has this single role, so labels that differ in weight or outline in the other
    // languages have no separate Korean font to choose from here.
    engine::Font koreanFont{"koreanFont"};

    // The components whose texts the language refresh rebuilds.
    UpdateGame* updateGame = nullptr;
    // These pointers start as null and nothing in this class declaration fills them, so they must
    // be set before the language refresh can reach the components. Being plain pointers, they do
    // not keep a component alive.
    ClickPower* clickPower = nullptr;
    // This name is one letter away from rareTreasures, the static caption text declared above. The
    // singular is the component to refresh and the plural is a string.
    RareTreasures* rareTreasure = nullptr;
    SelectChests* selectChests = nullptr;
    // The phone's info buttons, whose words are composed from the captions.
    PlaceMobileButtons* mobileButtons = nullptr;

    // [captions] The words of the game's own controls in the language on show (empty until the
    // first language is applied), and the labels that show them. A label shows its caption as it
    // stands, or its owner composes the words from it ("composed": the switch writes only the
    // font). The scene's font and size are kept for the languages that draw the words as the
    // scene does.
    static inline std::array<std::string, kCaptionCount> captions;
    // The caption's words on show, or the English words before any language is applied.
    static std::string CaptionText(Caption caption);
    // One entry ties a label to the caption it shows and remembers how the scene drew it. The
    // scene's font and size have to be saved before a switch overwrites them on the label;
    // otherwise, going from a language with its own font back to one that uses the scene's look
    // would have nothing to restore.
    struct CaptionLabel {
        engine::Label* label = nullptr;
        engine::Font sceneFont;
        // Zero only means that no size has been recorded yet. An entry has to carry the label's
        // real scene size before that value is written back to the label.
        float sceneSize = 0;
        // When this is true, the owner adds something to the caption, such as a number. Writing
        // the bare caption would wipe that part out, so the switch leaves the words to the owner
        // and changes the font alone.
        bool composed = false;
    };
    // The outer index is the caption's number and matches the index in captions, so slot i holds
    // the labels for the words in captions[i]. A vector is used because one caption can appear on
    // several labels, or on none. The words are static but these lists are not: the text can be
    // read without this component, while the labels belong to it.
    std::array<std::vector<CaptionLabel>, kCaptionCount> captionLabels;
    // The label comes in by reference but is kept as a pointer, so it must stay alive and at the
    // same address for as long as its entry is in the list. WriteCaptions can reach only labels
    // already registered, so a label added after a switch has missed that pass. Leave composed at
    // its default only if the label shows the caption and nothing else.
    void AddCaptionLabel(Caption caption, engine::Label& label, bool composed = false);

    // Every fixed label of every screen, in screen order (LabelFields.inc): its text, font, size
    // and line spacing are the language's label table. A label the scene does not give stays
    // unwritten. The rows of like labels have one label per cursor, shop entry, gem kind or
    // prestige upgrade.
#define BRINDLE_LABEL(name) engine::Label* name = nullptr;
// The braces matter here: these arrays are not static, so without them the pointers would hold
// indeterminate values. With them, a label that the scene does not supply is null, and that is
// what lets the writing code recognise and skip it.
#define BRINDLE_LABEL_ARRAY(name, count) std::array<engine::Label*, count> name{};
#include "localization/LabelFields.inc"
#undef BRINDLE_LABEL
#undef BRINDLE_LABEL_ARRAY

    // The declared labels by their place in the declaration list.
    engine::Label*& SingleLabel(LabelId id);
    // The span is a view of the member array, not a copy: storing a pointer through it sets the
    // label in this component, and the view must not outlive the component. It also hides the
    // differing array lengths behind one return type, so callers take the length from the span.
    // Elements can be null. SingleLabel gives the same kind of access to one label by returning a
    // reference to the pointer itself.
    std::span<engine::Label*> LabelArrayElements(LabelArrayId id);

    // The credits on the settings screen: who made the music, the music loop's title and who
    // makes the game.
    std::string composerName;
    // The credits are instance strings outside the text table. WriteTextTable is static and works
    // without an object, so it cannot fill them; they stay empty until something sets them on this
    // component.
    std::string musicTitle;
    std::string developerName;

    // Writes one label table: text, font, size and line spacing of every row, then the phone
    // values on a phone and the fold-phone values on a fold phone.
    void WriteLabels(std::span<const LabelRow> rows);

    // [the switch] Each applies its language whole: flags, stored choice, text table, labels,
    // then the language refresh. Bound to the language buttons; pressing the active language
    // writes everything again.
    void EnglishLanguage();
    // The five language methods take no arguments, which lets a button call one directly.
    // ApplyLanguage is the form for code that already holds the language as a value.
    void RussianLanguage();
    void JapaneseLanguage();
    void ChineseLanguage();
    void KoreanLanguage();
    // The order of the steps matters. The refresh comes last because the other components rebuild
    // their texts from the static table; run earlier, it would join their numbers to the previous
    // language's words. Composed captions depend on this too: the switch gives them only a font,
    // so their words stay in the old language until their owners rebuild them from captions that
    // are already new.
    void ApplyLanguage(Language language);

    // The language refresh: the other components rebuild the texts they wrote earlier.
    void ChangeAllText();

protected:
    // Applies the stored choice: English when none is stored, else the first stored flag that
    // is 1, and nothing when all are 0.
    void Start() override;

private:
    // Flags and stored preferences are handled together so that the running game and the next
    // start agree. The other four languages must be set to 0 as well as the chosen one to 1,
    // because the start step takes the first stored 1. If a switch from English to Korean left
    // SaveEnglish at 1, the stored values would be 1, 0, 0, 0, 1 and the next start would choose
    // English.
    void SetFlagsAndStoredChoice(Language language);
    // This takes the whole LanguageTexts instead of rows of a label table, for labels whose words
    // have to be put together. It is an instance method, unlike WriteTextTable, because the labels
    // it writes belong to this component.
    void WriteComputedLabels(const LanguageTexts& texts);
    // This updates both halves of the caption state: the shared words in captions and the labels
    // listed in captionLabels. Ordinary entries take words and font, while composed ones take only
    // the font. The words have to be stored before the language refresh, since owners of composed
    // labels read them from captions.
    void WriteCaptions(const CaptionTable& table);
};
