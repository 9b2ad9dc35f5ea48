// prestige/PrestigeCatalogue.h — the 89 skill-point upgrades: 15 branches in five archetypes, each
// node with its bought flag, its price field, its price and the handler that buys it.
#pragma once

#include <array>

#include "core/UpdateGame.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"

// Gives every upgrade of the prestige screen one fixed row, so that buying, drawing and resetting
// can be loops over data instead of code per upgrade. A node number is an index into the node
// table; the row leads by index to its branch, and its archetype leads to the counter a purchase
// raises. The tables are compile-time constants, but they hold pointers to static ints of the
// owner classes, so flags, prices and counters are read and written through them. Nothing is
// searched or range-checked: the order of the rows and of these enumerators is part of the
// contract.
enum class NodeArchetype { Clicker, Lounger, Pirate, Hoarder, Adventurer };

// An archetype picks the lifetime counter a purchase raises and the tint of a bought node.
struct ArchetypeDefinition {
    // Must equal the position of its row, because Archetype() indexes by the enum value and never
    // compares this field. Swapping two rows without swapping the enumerators would credit
    // purchases to the wrong counter.
    NodeArchetype archetype;
    const char* name;
    // Address of a static int, which is why a constexpr table can hold it while the counter itself
    // stays writable. BuyNode raises it through Stats::Add, next to the total over all archetypes.
    int* counter;
    // Holds the name of a setting, not a colour. The skill tree picks its tint in TintOf by
    // switching on the archetype, so a new archetype needs both a row here and a case there.
    const char* tintField;  // the colour-code setting of its owner
};

// clang-format off
inline constexpr std::array<ArchetypeDefinition, 5> kArchetypes{{
    {NodeArchetype::Clicker, "clicker", &Stats::clickerUpgradePurchased, "clickerHexValue"},
    {NodeArchetype::Lounger, "lounger", &Stats::loungerUpgradesPurchased, "loungerHexValue"},
    {NodeArchetype::Pirate, "pirate", &Stats::pirateUpgradesPurchased, "pirateHexValue"},
    {NodeArchetype::Hoarder, "hoarder", &Stats::hoarderUpgradeesPurchased, "hoarderHexValue"},
    {NodeArchetype::Adventurer, "adventurer", &Stats::adventurereUpgradesPurchased, "adventurerHexValue"},
}};
// clang-format on

constexpr const ArchetypeDefinition& Archetype(NodeArchetype a) {
    // The enum value is the row number: Pirate is 2 and lands on the third row. An enumerator
    // added without a row would index past the end of the array.
    return kArchetypes[static_cast<size_t>(a)];
}

// The scene lists of a branch's node widgets (the field names the screen uses).
struct BranchWidgetNames {
    // These strings are lookup data, so odd spellings such as "goldLockes" or "startWitchUnlcoked"
    // must stay exactly as the screen has them. The images are what gets tinted and faded; a node
    // of step k uses entry k-1, so crit 3 is entry 2.
    const char* images;
    // One button per node, at entry step-1. Refreshing turns off the buttons of bought nodes,
    // except on a phone, where they are all turned on again.
    const char* buttons;
    // Markers shown on bought nodes, also at entry step-1.
    const char* unlocked;
    // Price labels at entry step-1. Their text is written once during set-up, while their colour
    // is renewed whenever the skill points may have changed through a purchase.
    const char* prices;
    // The first node of a branch has no lock, so this list starts at step 2: the lock of step k is
    // entry k-2. The lock of gold 4 is therefore entry 2.
    const char* locks;
    // Follows the locks with entry k-2, except in the crit branch, whose list is used with entry
    // k-1. IconIndex in the skill tree holds that exception.
    const char* icons;
};

// A branch is an unbroken run of node numbers, and the runs follow each other without gaps:
// firstNode plus nodeCount is the firstNode of the next branch. Drops start at 42 with 7 nodes, so
// XP starts at 49. Inserting a node shifts every later number, including the ones the purchase
// handlers pass.
struct PrestigeBranch {
    const char* name;
    // Ties number and step together: step = number - firstNode + 1. Node 45 in the drops branch,
    // which starts at 42, is step 4.
    int firstNode;
    // Also the step of the last node, which is what IsLastOfBranch compares against. If it were
    // too large, the node after the branch's end would be treated as its successor.
    int nodeCount;
    // Repeated in each node of the branch and must agree with it: the purchase takes its counter
    // from the node, while the tint is taken from the branch.
    NodeArchetype archetype;
    // "SkillTree" for branches 0 to 11 and "UpdateGame" for 12 to 14. It names the same class that
    // the flag and price pointers of the branch's nodes point into.
    const char* owner;
    BranchWidgetNames widgets;
};

// clang-format off
inline constexpr std::array<PrestigeBranch, 15> kBranches{{
    {"crit", 0, 5, NodeArchetype::Clicker, "SkillTree", {"critUpgrade", "critButtons", "critUnlocked", "critTextPricesText", "critLocks", "critIcons"}},
    {"active", 5, 7, NodeArchetype::Clicker, "SkillTree", {"activeDamageUpgrade", "activeButtons", "activeUnlocked", "activeDamagePricesText", "activeDamageLocks", "activeDamageIcons"}},
    {"active cursor", 12, 4, NodeArchetype::Clicker, "SkillTree", {"activeCursorUpgrades", "activeCursorsButtons", "activeCursorUnlocked", "activeCursorUpgradePricesText", "activeCursorLocks", "activeCursorIcons"}},
    {"auto clicker", 16, 4, NodeArchetype::Lounger, "SkillTree", {"autoClickerUpgrades", "autoClickerButtons", "autoClickerUnlocked", "autoClickerPricesText", "autoClickerLocks", "autoClickerIcons"}},
    {"auto damage", 20, 8, NodeArchetype::Lounger, "SkillTree", {"autoDamageUpgrades", "passiveButtons", "passiveUnlocked", "autoDamagePricesText", "autoDamageLocks", "autoDamageIcons"}},
    {"auto cursor", 28, 5, NodeArchetype::Lounger, "SkillTree", {"autoCursorUpgrades", "passiveCursorButtons", "passiveCursorUnlocked", "passiveCursorPricesText", "autoCursorLocks", "autoCursorsIcons"}},
    {"gold", 33, 9, NodeArchetype::Pirate, "SkillTree", {"goldUpgrades", "goldButtons", "goldUnlocked", "goldPricesText", "goldLockes", "goldIcons"}},
    {"drops", 42, 7, NodeArchetype::Pirate, "SkillTree", {"dropsUpgrades", "dropsButtons", "treasureUnlocked", "treasuresPriceText", "dropsLockes", "dropsIcons"}},
    {"XP", 49, 8, NodeArchetype::Pirate, "SkillTree", {"xpUpgrades", "XPButtons", "XPUnlocked", "XPPricesText", "xpLockes", "xpIcons"}},
    {"level special", 57, 5, NodeArchetype::Hoarder, "SkillTree", {"levelSpecialUpgrades", "levelUpSpecialButtons", "levelUpSpecialUnlocked", "levelUpSpeciaPriceslText", "levelSpecialLockes", "levelSpecialIcons"}},
    {"stronger special", 62, 7, NodeArchetype::Hoarder, "SkillTree", {"strongerSpecialUpgrades", "strongerSpecialButtons", "strongerSpecialUnlocked", "strongerSpecialPricesText", "strongerSpecialLockes", "strongerSpecialIcons"}},
    {"start with item", 69, 4, NodeArchetype::Hoarder, "SkillTree", {"startWithItemUpgrades", "startWithButtons", "startWitchUnlcoked", "startWithPricesText", "startWithItemLockes", "startWithItemIcons"}},
    {"reinforced", 73, 5, NodeArchetype::Adventurer, "UpdateGame", {"reinforcedUpgrades", "reinforcedButtons", "reinforcedUnlocked", "reinforcedTextPricesText", "reinforcedLocks", "reinforcedIcons"}},
    {"greater loot", 78, 5, NodeArchetype::Adventurer, "UpdateGame", {"greaterLootUpgrades", "greaterLootButtons", "greaterLootUnlocked", "greaterLootTextPricesText", "greaterLootLocks", "greaterLootIcons"}},
    {"new chests", 83, 6, NodeArchetype::Adventurer, "UpdateGame", {"newChestsUpgrades", "newChestsButtons", "newChestsUnlocked", "newChestsTextPricesText", "newChestsLocks", "newChestsIcons"}},
}};
// clang-format on

// The skill tree's own branches come first: nodes 0 to 72 in branches 0 to 11.
inline constexpr int kSkillTreeBranchCount = 12;
// The sum of the first twelve node counts, and so the firstNode of the "reinforced" branch: 69 + 4
// = 73. The loops of the skill tree stop here, which keeps their branch index at 11 or below and
// keeps them away from the flags of UpdateGame. It has to change together with the tables when one
// of those branches grows or shrinks.
inline constexpr int kSkillTreeNodeCount = 73;

// Nodes of a branch stand in buying order, so the row before is the prerequisite and the row after
// is what a purchase opens. Both relations rest on the row position alone; there is no explicit
// link to keep in step.
struct PrestigeNode {
    // Equal to the row's own index, so NodeAt(n).number is n. It is stored for readers of the
    // table, and a moved row must be renumbered.
    int number;
    const char* name;
    // Runs from 0 to 14. The skill tree also uses it to index its list of branch widgets, so that
    // list has to be in the same order as kBranches.
    int branch;  // index into kBranches
    // Counts from 1, so widget lists are entered with step-1. A step above 1 means that the
    // previous row must be bought first; step 1 has no prerequisite.
    int step;    // 1 for the first node of its branch
    // Decides which archetype counter BuyNode raises, and whether the bought marker is shown by
    // the refresh or by the purchase itself, as the clicker nodes are.
    NodeArchetype archetype;
    // The address serves as the node's identity too: the refresh compares it with, for example,
    // &drops6Bought to find nodes with an extra effect. Each node therefore needs a flag of its
    // own. Any value other than 1 counts as not bought.
    int* flag;  // 1 once bought
    // The live price, and the one that is checked, charged and displayed. For nodes 0 to 72 the
    // delayed set-up of the skill tree fills it from the constant below, so it does not hold that
    // price before then.
    int* priceField;
    // The source value, from 5 for "start with item 1" to 1600 for "gold 9". Within a branch it
    // never falls from one step to the next, though neighbours can be equal: "stronger special 3"
    // and 4 both cost 200.
    int price;  // in skill points
    // Kept as text, so the compiler does not notice when the method it names is renamed; the
    // string has to be changed along with it.
    const char* handler;
    // The class that holds the flag, the price field and the handler. It has to match the owner of
    // the node's branch.
    const char* owner;
};

// clang-format off
inline constexpr std::array<PrestigeNode, 89> kPrestigeNodes{{
    {0, "crit 1", 0, 1, NodeArchetype::Clicker, &SkillTree::crit1Bought, &SkillTree::crit1Price, 13, "BuyCrit1Upgrade", "SkillTree"},
    {1, "crit 2", 0, 2, NodeArchetype::Clicker, &SkillTree::crit2Bought, &SkillTree::crit2Price, 70, "BuyCrit2Upgrade", "SkillTree"},
    {2, "crit 3", 0, 3, NodeArchetype::Clicker, &SkillTree::crit3Bought, &SkillTree::crit3Price, 100, "BuyCrit3Upgrade", "SkillTree"},
    {3, "crit 4", 0, 4, NodeArchetype::Clicker, &SkillTree::crit4Bought, &SkillTree::crit4Price, 175, "BuyCrit4Upgrade", "SkillTree"},
    {4, "crit 5", 0, 5, NodeArchetype::Clicker, &SkillTree::crit5Bought, &SkillTree::crit5Price, 250, "BuyCrit5Upgrade", "SkillTree"},
    {5, "active 1", 1, 1, NodeArchetype::Clicker, &SkillTree::active1Bought, &SkillTree::active1Price, 9, "BuyActiveBranch1", "SkillTree"},
    {6, "active 2", 1, 2, NodeArchetype::Clicker, &SkillTree::active2Bought, &SkillTree::active2Price, 50, "BuyActiveBranch2", "SkillTree"},
    {7, "active 3", 1, 3, NodeArchetype::Clicker, &SkillTree::active3Bought, &SkillTree::active3Price, 100, "BuyActiveBranch3", "SkillTree"},
    {8, "active 4", 1, 4, NodeArchetype::Clicker, &SkillTree::active4Bought, &SkillTree::active4Price, 225, "BuyActiveBranch4", "SkillTree"},
    {9, "active 5", 1, 5, NodeArchetype::Clicker, &SkillTree::active5Bought, &SkillTree::active5Price, 290, "BuyActiveBranch5", "SkillTree"},
    {10, "active 6", 1, 6, NodeArchetype::Clicker, &SkillTree::active6Bought, &SkillTree::active6Price, 370, "BuyActiveBranch6", "SkillTree"},
    {11, "active 7", 1, 7, NodeArchetype::Clicker, &SkillTree::active7Bought, &SkillTree::active7Price, 410, "BuyActiveBranch7", "SkillTree"},
    {12, "active cursor 1", 2, 1, NodeArchetype::Clicker, &SkillTree::activeCursor1Bought, &SkillTree::activeCursor1Price, 25, "BuyActiveCursor1", "SkillTree"},
    {13, "active cursor 2", 2, 2, NodeArchetype::Clicker, &SkillTree::activeCursor2Bought, &SkillTree::activeCursor2Price, 50, "BuyActiveCursor2", "SkillTree"},
    {14, "active cursor 3", 2, 3, NodeArchetype::Clicker, &SkillTree::activeCursor3Bought, &SkillTree::activeCursor3Price, 150, "BuyActiveCursor3", "SkillTree"},
    {15, "active cursor 4", 2, 4, NodeArchetype::Clicker, &SkillTree::activeCursor4Bought, &SkillTree::activeCursor4Price, 185, "BuyActiveCursor4", "SkillTree"},
    {16, "auto clicker 1", 3, 1, NodeArchetype::Lounger, &SkillTree::autoClicker1Bought, &SkillTree::autoClicker1Price, 20, "BuyAutoClicker1", "SkillTree"},
    {17, "auto clicker 2", 3, 2, NodeArchetype::Lounger, &SkillTree::autoClicker2Bought, &SkillTree::autoClicker2Price, 70, "BuyAutoClicker2", "SkillTree"},
    {18, "auto clicker 3", 3, 3, NodeArchetype::Lounger, &SkillTree::autoClicker3Bought, &SkillTree::autoClicker3Price, 175, "BuyAutoClicker3", "SkillTree"},
    {19, "auto clicker 4", 3, 4, NodeArchetype::Lounger, &SkillTree::autoClicker4Bought, &SkillTree::autoClicker4Price, 280, "BuyAutoClicker4", "SkillTree"},
    {20, "auto damage 1", 4, 1, NodeArchetype::Lounger, &SkillTree::autoDamage1Bought, &SkillTree::autoDamage1Price, 6, "BuyAutoDamage1", "SkillTree"},
    {21, "auto damage 2", 4, 2, NodeArchetype::Lounger, &SkillTree::autoDamage2Bought, &SkillTree::autoDamage2Price, 60, "BuyAutoDamage2", "SkillTree"},
    {22, "auto damage 3", 4, 3, NodeArchetype::Lounger, &SkillTree::autoDamage3Bought, &SkillTree::autoDamage3Price, 120, "BuyAutoDamage3", "SkillTree"},
    {23, "auto damage 4", 4, 4, NodeArchetype::Lounger, &SkillTree::autoDamage4Bought, &SkillTree::autoDamage4Price, 230, "BuyAutoDamage4", "SkillTree"},
    {24, "auto damage 5", 4, 5, NodeArchetype::Lounger, &SkillTree::autoDamage5Bought, &SkillTree::autoDamage5Price, 250, "BuyAutoDamage5", "SkillTree"},
    {25, "auto damage 6", 4, 6, NodeArchetype::Lounger, &SkillTree::autoDamage6Bought, &SkillTree::autoDamage6Price, 380, "BuyAutoDamage6", "SkillTree"},
    {26, "auto damage 7", 4, 7, NodeArchetype::Lounger, &SkillTree::autoDamage7Bought, &SkillTree::autoDamage7Price, 500, "BuyAutoDamage7", "SkillTree"},
    {27, "auto damage 8", 4, 8, NodeArchetype::Lounger, &SkillTree::autoDamage8Bought, &SkillTree::autoDamage8Price, 650, "BuyAutoDamage8", "SkillTree"},
    {28, "auto cursor 1", 5, 1, NodeArchetype::Lounger, &SkillTree::autoCursor1Bought, &SkillTree::autoCursor1Price, 25, "BuyAutoCursor1", "SkillTree"},
    {29, "auto cursor 2", 5, 2, NodeArchetype::Lounger, &SkillTree::autoCursor2Bought, &SkillTree::autoCursor2Price, 90, "BuyAutoCursor2", "SkillTree"},
    {30, "auto cursor 3", 5, 3, NodeArchetype::Lounger, &SkillTree::autoCursor3Bought, &SkillTree::autoCursor3Price, 150, "BuyAutoCursor3", "SkillTree"},
    {31, "auto cursor 4", 5, 4, NodeArchetype::Lounger, &SkillTree::autoCursor4Bought, &SkillTree::autoCursor4Price, 290, "BuyAutoCursor4", "SkillTree"},
    {32, "auto cursor 5", 5, 5, NodeArchetype::Lounger, &SkillTree::autoCursor5Bought, &SkillTree::autoCursor5Price, 325, "BuyAutoCursor5", "SkillTree"},
    {33, "gold 1", 6, 1, NodeArchetype::Pirate, &SkillTree::gold1Bought, &SkillTree::gold1Price, 12, "BuyGold1", "SkillTree"},
    {34, "gold 2", 6, 2, NodeArchetype::Pirate, &SkillTree::gold2Bought, &SkillTree::gold2Price, 75, "BuyGold2", "SkillTree"},
    {35, "gold 3", 6, 3, NodeArchetype::Pirate, &SkillTree::gold3Bought, &SkillTree::gold3Price, 200, "BuyGold3", "SkillTree"},
    {36, "gold 4", 6, 4, NodeArchetype::Pirate, &SkillTree::gold4Bought, &SkillTree::gold4Price, 300, "BuyGold4", "SkillTree"},
    {37, "gold 5", 6, 5, NodeArchetype::Pirate, &SkillTree::gold5Bought, &SkillTree::gold5Price, 430, "BuyGold5", "SkillTree"},
    {38, "gold 6", 6, 6, NodeArchetype::Pirate, &SkillTree::gold6Bought, &SkillTree::gold6Price, 650, "BuyGold6", "SkillTree"},
    {39, "gold 7", 6, 7, NodeArchetype::Pirate, &SkillTree::gold7Bought, &SkillTree::gold7Price, 700, "BuyGold7", "SkillTree"},
    {40, "gold 8", 6, 8, NodeArchetype::Pirate, &SkillTree::gold8Bought, &SkillTree::gold8Price, 900, "BuyGold8", "SkillTree"},
    {41, "gold 9", 6, 9, NodeArchetype::Pirate, &SkillTree::gold9Bought, &SkillTree::gold9Price, 1600, "BuyGold9", "SkillTree"},
    {42, "drops 1", 7, 1, NodeArchetype::Pirate, &SkillTree::drops1Bought, &SkillTree::drops1Price, 7, "BuyDrops1", "SkillTree"},
    {43, "drops 2", 7, 2, NodeArchetype::Pirate, &SkillTree::drops2Bought, &SkillTree::drops2Price, 40, "BuyDrops2", "SkillTree"},
    {44, "drops 3", 7, 3, NodeArchetype::Pirate, &SkillTree::drops3Bought, &SkillTree::drops3Price, 80, "BuyDrops3", "SkillTree"},
    {45, "drops 4", 7, 4, NodeArchetype::Pirate, &SkillTree::drops4Bought, &SkillTree::drops4Price, 200, "BuyDrops4", "SkillTree"},
    {46, "drops 5", 7, 5, NodeArchetype::Pirate, &SkillTree::drops5Bought, &SkillTree::drops5Price, 210, "BuyDrops5", "SkillTree"},
    {47, "drops 6", 7, 6, NodeArchetype::Pirate, &SkillTree::drops6Bought, &SkillTree::drops6Price, 250, "BuyDrops6", "SkillTree"},
    {48, "drops 7", 7, 7, NodeArchetype::Pirate, &SkillTree::drops7Bought, &SkillTree::drops7Price, 390, "BuyDrops7", "SkillTree"},
    {49, "XP 1", 8, 1, NodeArchetype::Pirate, &SkillTree::xp1Bought, &SkillTree::xp1Price, 12, "BuyXP1", "SkillTree"},
    {50, "XP 2", 8, 2, NodeArchetype::Pirate, &SkillTree::xp2Bought, &SkillTree::xp2Price, 100, "BuyXP2", "SkillTree"},
    {51, "XP 3", 8, 3, NodeArchetype::Pirate, &SkillTree::xp3Bought, &SkillTree::xp3Price, 260, "BuyXP3", "SkillTree"},
    {52, "XP 4", 8, 4, NodeArchetype::Pirate, &SkillTree::xp4Bought, &SkillTree::xp4Price, 400, "BuyXP4", "SkillTree"},
    {53, "XP 5", 8, 5, NodeArchetype::Pirate, &SkillTree::xp5Bought, &SkillTree::xp5Price, 620, "BuyXP5", "SkillTree"},
    {54, "XP 6", 8, 6, NodeArchetype::Pirate, &SkillTree::xp6Bought, &SkillTree::xp6Price, 700, "BuyXP6", "SkillTree"},
    {55, "XP 7", 8, 7, NodeArchetype::Pirate, &SkillTree::xp7Bought, &SkillTree::xp7Price, 800, "BuyXP7", "SkillTree"},
    {56, "XP 8", 8, 8, NodeArchetype::Pirate, &SkillTree::xp8Bought, &SkillTree::xp8Price, 1000, "BuyXP8", "SkillTree"},
    {57, "level special 1", 9, 1, NodeArchetype::Hoarder, &SkillTree::levelSpecial1Bought, &SkillTree::levelSpecial1Price, 30, "BuyLevelSpecial1", "SkillTree"},
    {58, "level special 2", 9, 2, NodeArchetype::Hoarder, &SkillTree::levelSpecial2Bought, &SkillTree::levelSpecial2Price, 90, "BuyLevelSpecial2", "SkillTree"},
    {59, "level special 3", 9, 3, NodeArchetype::Hoarder, &SkillTree::levelSpecial3Bought, &SkillTree::levelSpecial3Price, 245, "BuyLevelSpecial3", "SkillTree"},
    {60, "level special 4", 9, 4, NodeArchetype::Hoarder, &SkillTree::levelSpecial4Bought, &SkillTree::levelSpecial4Price, 430, "BuyLevelSpecial4", "SkillTree"},
    {61, "level special 5", 9, 5, NodeArchetype::Hoarder, &SkillTree::levelSpecial5Bought, &SkillTree::levelSpecial5Price, 500, "BuyLevelSpecial5", "SkillTree"},
    {62, "stronger special 1", 10, 1, NodeArchetype::Hoarder, &SkillTree::strongerSpecial1Bought, &SkillTree::strongerSpecial1Price, 9, "BuyStrongerSpecial1", "SkillTree"},
    {63, "stronger special 2", 10, 2, NodeArchetype::Hoarder, &SkillTree::strongerSpecial2Bought, &SkillTree::strongerSpecial2Price, 25, "BuyStrongerSpecial2", "SkillTree"},
    {64, "stronger special 3", 10, 3, NodeArchetype::Hoarder, &SkillTree::strongerSpecial3Bought, &SkillTree::strongerSpecial3Price, 200, "BuyStrongerSpecial3", "SkillTree"},
    {65, "stronger special 4", 10, 4, NodeArchetype::Hoarder, &SkillTree::strongerSpecial4Bought, &SkillTree::strongerSpecial4Price, 200, "BuyStrongerSpecial4", "SkillTree"},
    {66, "stronger special 5", 10, 5, NodeArchetype::Hoarder, &SkillTree::strongerSpecial5Bought, &SkillTree::strongerSpecial5Price, 375, "BuyStrongerSpecial5", "SkillTree"},
    {67, "stronger special 6", 10, 6, NodeArchetype::Hoarder, &SkillTree::strongerSpecial6Bought, &SkillTree::strongerSpecial6Price, 500, "BuyStrongerSpecial6", "SkillTree"},
    {68, "stronger special 7", 10, 7, NodeArchetype::Hoarder, &SkillTree::strongerSpecial7Bought, &SkillTree::strongerSpecial7Price, 700, "BuyStrongerSpecial7", "SkillTree"},
    {69, "start with item 1", 11, 1, NodeArchetype::Hoarder, &SkillTree::startWithItem1Bought, &SkillTree::startWithItem1Price, 5, "BuyStartWithItem1", "SkillTree"},
    {70, "start with item 2", 11, 2, NodeArchetype::Hoarder, &SkillTree::startWithItem2Bought, &SkillTree::startWithItem2Price, 20, "BuyStartWithItem2", "SkillTree"},
    {71, "start with item 3", 11, 3, NodeArchetype::Hoarder, &SkillTree::startWithItem3Bought, &SkillTree::startWithItem3Price, 50, "BuyStartWithItem3", "SkillTree"},
    {72, "start with item 4", 11, 4, NodeArchetype::Hoarder, &SkillTree::startWithItem4Bought, &SkillTree::startWithItem4Price, 100, "BuyStartWithItem4", "SkillTree"},
    {73, "reinforced 1", 12, 1, NodeArchetype::Adventurer, &UpdateGame::reinforced1Bought, &UpdateGame::reinforced1Price, 15, "BuyReinforced1Upgrade", "UpdateGame"},
    {74, "reinforced 2", 12, 2, NodeArchetype::Adventurer, &UpdateGame::reinforced2Bought, &UpdateGame::reinforced2Price, 65, "BuyReinforced2Upgrade", "UpdateGame"},
    {75, "reinforced 3", 12, 3, NodeArchetype::Adventurer, &UpdateGame::reinforced3Bought, &UpdateGame::reinforced3Price, 175, "BuyReinforced3Upgrade", "UpdateGame"},
    {76, "reinforced 4", 12, 4, NodeArchetype::Adventurer, &UpdateGame::reinforced4Bought, &UpdateGame::reinforced4Price, 250, "BuyReinforced4Upgrade", "UpdateGame"},
    {77, "reinforced 5", 12, 5, NodeArchetype::Adventurer, &UpdateGame::reinforced5Bought, &UpdateGame::reinforced5Price, 500, "BuyReinforced5Upgrade", "UpdateGame"},
    {78, "greater loot 1", 13, 1, NodeArchetype::Adventurer, &UpdateGame::greaterLoot1Bought, &UpdateGame::greaterLoot1Price, 10, "BuyGreaterLoot1Upgrade", "UpdateGame"},
    {79, "greater loot 2", 13, 2, NodeArchetype::Adventurer, &UpdateGame::greaterLoot2Bought, &UpdateGame::greaterLoot2Price, 50, "BuyGreaterLoot2Upgrade", "UpdateGame"},
    {80, "greater loot 3", 13, 3, NodeArchetype::Adventurer, &UpdateGame::greaterLoot3Bought, &UpdateGame::greaterLoot3Price, 185, "BuyGreaterLoot3Upgrade", "UpdateGame"},
    {81, "greater loot 4", 13, 4, NodeArchetype::Adventurer, &UpdateGame::greaterLoot4Bought, &UpdateGame::greaterLoot4Price, 300, "BuyGreaterLoot4Upgrade", "UpdateGame"},
    {82, "greater loot 5", 13, 5, NodeArchetype::Adventurer, &UpdateGame::greaterLoot5Bought, &UpdateGame::greaterLoot5Price, 360, "BuyGreaterLoot5Upgrade", "UpdateGame"},
    {83, "new chests 1", 14, 1, NodeArchetype::Adventurer, &UpdateGame::newChests1Bought, &UpdateGame::newChests1Price, 50, "BuyNewChests1Upgrade", "UpdateGame"},
    {84, "new chests 2", 14, 2, NodeArchetype::Adventurer, &UpdateGame::newChests2Bought, &UpdateGame::newChests2Price, 50, "BuyNewChests2Upgrade", "UpdateGame"},
    {85, "new chests 3", 14, 3, NodeArchetype::Adventurer, &UpdateGame::newChests3Bought, &UpdateGame::newChests3Price, 125, "BuyNewChests3Upgrade", "UpdateGame"},
    {86, "new chests 4", 14, 4, NodeArchetype::Adventurer, &UpdateGame::newChests4Bought, &UpdateGame::newChests4Price, 200, "BuyNewChests4Upgrade", "UpdateGame"},
    {87, "new chests 5", 14, 5, NodeArchetype::Adventurer, &UpdateGame::newChests5Bought, &UpdateGame::newChests5Price, 350, "BuyNewChests5Upgrade", "UpdateGame"},
    {88, "new chests 6", 14, 6, NodeArchetype::Adventurer, &UpdateGame::newChests6Bought, &UpdateGame::newChests6Price, 750, "BuyNewChests6Upgrade", "UpdateGame"},
}};
// clang-format on

constexpr const PrestigeNode& NodeAt(int number) {
    // Valid for 0 to 88 only. A negative number becomes a huge index after the cast, so callers
    // asking for a neighbour first make sure it exists: number - 1 only when the step is above 1,
    // number + 1 only when the node is not the last of its branch. The reference is to the table
    // row itself and never expires.
    return kPrestigeNodes[static_cast<size_t>(number)];
}
constexpr const PrestigeBranch& BranchOf(const PrestigeNode& node) {
    // Uses the stored index instead of searching the number ranges: node 45 stores branch 7 and
    // gets "drops".
    return kBranches[static_cast<size_t>(node.branch)];
}
// Needed before looking at number + 1. Without this test the node after "drops 7" would be "XP 1",
// which belongs to a different branch and needs no predecessor.
constexpr bool IsLastOfBranch(const PrestigeNode& node) {
    // "drops 7" has step 7 of 7 and is last; "drops 6" is not.
    return node.step == BranchOf(node).nodeCount;
}
