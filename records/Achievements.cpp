// records/Achievements.cpp — the 120 achievements: storage, markers and the per-frame test.
//
// [table]       the markers and the 120 rows, one per achievement
// [storage]     save, load, the older file's import and the markers shown at start
// [frame]       the per-frame test of every row
#include "records/Achievements.h"

#include <string_view>

#include "chests/UnlockChests.h"
#include "core/HealthBar.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "items/UseConsumable.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "treasures/RareTreasures.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"Achievements",
                                             {
#define BRINDLE_SAVED_OWNER_Achievements BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// No function below calls HideAllMarkers; this entry offers it to the scene as a handler. A rename
// of the method has to be carried over here.
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(Achievements, HideAllMarkers)};

// [table]
namespace {

using A = Achievements;

// What one achievement tests: a count against a number, the gold balance against a threshold, or
// a flag of the game.
struct Condition {
    // The kind decides which of the other members count: AtLeast and Exactly read count and
    // number, GoldAtLeast reads gold, IsTrue reads flag. The members a kind does not use keep null
    // or zero.
    enum class Kind { AtLeast, Exactly, GoldAtLeast, IsTrue } kind;
    // Points at the live counter, so a row that is itself constant still sees the present value in
    // every test. This works because the counters are static and their addresses are known at
    // compile time.
    const int* count = nullptr;
    int number = 0;
    // A double because the thresholds go up to 1e60, far beyond an int and also beyond a float,
    // which ends near 3.4e38.
    double gold = 0;
    // Like count, the address of a live static value and not a copy of it, so a flag that turns
    // true during play is noticed at the next test.
    const bool* flag = nullptr;

    // Follows the pointer that belongs to the kind without a null test. A Condition should
    // therefore be made by one of the four helpers below, which fill in exactly the members their
    // kind reads. The call changes nothing, so it may be repeated or skipped freely.
    bool Holds() const {
        switch (kind) {
            case Kind::AtLeast:
                // Stays true once the number is passed, so a count that jumps from 20 to 40 still
                // meets a limit of 25, and a loaded count that is already high enough earns its
                // row at the first test.
                return *count >= number;
            case Kind::Exactly:
                // True only while the count stands on the number. For a number of 4, a count of 3
                // or 5 gives false, so the row has to be tested while the count is 4.
                return *count == number;
            case Kind::GoldAtLeast:
                // A balance that is not a number compares false and meets no threshold.
                return UpdateGame::totalGoldHigher >= gold;
            case Kind::IsTrue:
                return *flag;
        }
        // No listed kind gets here, as each case returns. The line gives the function a result for
        // a value outside the enumeration.
        return false;
    }
};

// The helpers are constexpr so that the whole table can be built at compile time and needs no
// set-up at start. The 0 and the null pointer fill the members this kind does not read, in the
// order the struct declares them.
constexpr Condition AtLeast(const int* count, int number) {
    return {Condition::Kind::AtLeast, count, number, 0, nullptr};
}
// For the chest rows the number is one less than the chest in the caption, since the count is of
// purchases: chest 2 asks for 1 purchase and chest 5 for 4.
constexpr Condition Exactly(const int* count, int number) {
    return {Condition::Kind::Exactly, count, number, 0, nullptr};
}
// The threshold is compared as a double. A row written as double{1e21f} passes on the nearest
// single-precision number, about 1.00000002e21, so a balance of exactly 1e21 does not meet it yet.
// Writing 1e21 there would move the threshold.
constexpr Condition GoldAtLeast(double threshold) {
    return {Condition::Kind::GoldAtLeast, nullptr, 0, threshold, nullptr};
}
// Takes the address of a bool, while the achievement's own flag in the row is an int. The two are
// separate: this one is the event in the game, the other records that the achievement was earned.
constexpr Condition IsTrue(const bool* flag) {
    return {Condition::Kind::IsTrue, nullptr, 0, 0, flag};
}

// Gives the address of one saved entry, counted from 0; the table uses 0 to 91. A slot is not the
// row's number: row 5 keeps its flag in newAch2MillionGoldCoins, so row 6 has Slot(4). Giving a
// row another slot would make existing saves credit a different achievement.
constexpr int* Slot(int slot) {
    return &Achievements::achSaves[slot];
}

// The marker's place in the declared order; a name that is not a marker does not compile.
consteval int Marker(std::string_view name) {
    // The search runs while compiling, so a row holds just the resulting index and no name is
    // compared during play. The index follows kMarkerNames, and the markers array must be filled
    // in that same order.
    for (int i = 0; i < A::kMarkerCount; ++i)
        if (A::kMarkerNames[i] == name) return i;
    // A consteval function has to finish as a constant, and a throw cannot, so reaching this line
    // stops the build. It is never thrown at run time.
    throw "not a marker";
}

// One achievement: its flag, its condition, its marker and the label that captions it.
struct AchievementRow {
    // Points at the saved int of this achievement. The value 1 means earned, and any other value
    // counts as not earned yet.
    int* flag;
    // Held by value inside the row, so testing needs no further lookup than the counter or flag it
    // points to.
    Condition test;
    // An index into markers, worked out by Marker() from the name. The object at that index may be
    // unset, so it is tested for null before use.
    int marker;
    // The name of a label, not the text a player reads. It is a string literal and lives as long
    // as the program, which lets CaptionOfMarker return a view of it.
    const char* caption;
};

// The 120 achievements in the order they are tested. Gold rows test the balance on hand, not a
// lifetime total; the sextillion to decillion rows were set as single-precision numbers and keep
// those slightly different thresholds. The chest rows, but for chest 37, need the exact count.
constexpr AchievementRow kAchievements[] = {
    {Slot(0), AtLeast(&Stats::goldCoinsDropped, 25), Marker("goldCoinAch1"), "drop25GoldCoins_text"},  // 1
    {Slot(1), AtLeast(&Stats::goldCoinsDropped, 1000), Marker("goldCoinAch2"),
     "drop1000GoldCoins_text"},  // 2
    {Slot(2), AtLeast(&Stats::goldCoinsDropped, 100000), Marker("goldCoinAch3"),
     "drop100000GoldCoins_text"},  // 3
    {Slot(3), AtLeast(&Stats::goldCoinsDropped, 1000000), Marker("goldCoinAch4"),
     "drop1MillionGoldCoins_text"},  // 4
    {&A::newAch2MillionGoldCoins, AtLeast(&Stats::goldCoinsDropped, 2000000), Marker("goldCoin2Million"),
     "drop2MillionGoldCoins_text"},                                                                 // 5
    {Slot(4), GoldAtLeast(100), Marker("goldAmountAch1"), "total100Gold_text"},                     // 6
    {Slot(5), GoldAtLeast(100000), Marker("goldAmountAch2"), "total100000Gold_text"},               // 7
    {Slot(6), GoldAtLeast(1e6), Marker("goldAmountAch3"), "total1MillionGold_text"},                // 8
    {Slot(7), GoldAtLeast(1e9), Marker("goldAmountAch4"), "total1BillionGold_text"},                // 9
    {Slot(8), GoldAtLeast(1e12), Marker("goldAmountAch5"), "total1TrillionGold_text"},              // 10
    {Slot(9), GoldAtLeast(1e15), Marker("goldAmountAch6"), "total1QuadrillionGold_text"},           // 11
    {Slot(10), GoldAtLeast(1e18), Marker("goldAmountAch7"), "total1QuintillionGold_text"},          // 12
    {Slot(11), GoldAtLeast(double{1e21f}), Marker("goldAmountAch8"), "total1SextillionGold_text"},  // 13
    {Slot(12), GoldAtLeast(double{1e24f}), Marker("goldAmountAch9"), "total1SeptillionGold_text"},  // 14
    {Slot(13), GoldAtLeast(double{1e27f}), Marker("goldAmountAch10"), "total1OctillionGold_text"},  // 15
    {Slot(14), GoldAtLeast(double{1e30f}), Marker("goldAmountAch11"), "total1NonillionGold_text"},  // 16
    {Slot(15), GoldAtLeast(double{1e33f}), Marker("goldAmountAch12"), "total1DecillionGold_text"},  // 17
    {&A::newAch1Undecillion, GoldAtLeast(1e36), Marker("goldUndecillion"),
     "haveTotal1UndecillionGold_text"},  // 18
    {&A::newAch1Duodecillion, GoldAtLeast(1e39), Marker("goldDuodecillion"),
     "haveTotal1DuodecillionGold_text"},  // 19
    {&A::newAch1Tredecillion, GoldAtLeast(1e42), Marker("goldTredecillion"),
     "haveTotal1TredecillionGold_text"},  // 20
    {&A::newAch1Quattuordecillion, GoldAtLeast(1e45), Marker("goldQuattuordecillion"),
     "haveTotal1QuattuordecillionGold_text"},  // 21
    {&A::newAch1Quindecillion, GoldAtLeast(1e48), Marker("goldQuindecillion"),
     "haveTotal1QuindecillionGold_text"},  // 22
    {&A::newAch1Sexdecillion, GoldAtLeast(1e51), Marker("goldSexdecillion"),
     "haveTotal1SexdecillionGold_text"},  // 23
    {&A::newAch1Septendecillion, GoldAtLeast(1e54), Marker("goldSeptendecillion"),
     "haveTotal1SeptendecillionGold_text"},  // 24
    {&A::newAch1Octodecillion, GoldAtLeast(1e57), Marker("goldOctodecillion"),
     "haveTotal1OctodecillionGold_text"},  // 25
    {&A::newAch1Novemdecillion, GoldAtLeast(1e60), Marker("goldAmountAch13"),
     "total1NovemdecillionGold_text"},                                                                // 26
    {Slot(16), AtLeast(&Stats::goldCoin5XDropped, 1), Marker("goldCoin5X1"), "drop5XGoldCoin_text"},  // 27
    {Slot(17), AtLeast(&Stats::goldCoin5XDropped, 1000), Marker("goldCoin5X2"),
     "drop1000_5XGoldCoins_text"},  // 28
    {Slot(18), AtLeast(&Stats::goldCoin5XDropped, 50000), Marker("goldCoin5X3"),
     "drop50000_5XGoldCoins_text"},  // 29
    {&A::newAch5X250KDrop, AtLeast(&Stats::goldCoin5XDropped, 250000), Marker("goldCoin5X250K"),
     "drop250000_5XGoldCoins_text"},  // 30
    {Slot(19), AtLeast(&Stats::goldCoins10XDropped, 1), Marker("goldCoin10X1"),
     "drop10XGoldCoin_text"},  // 31
    {Slot(20), AtLeast(&Stats::goldCoins10XDropped, 1000), Marker("goldCoin10X2"),
     "drop1000_10XGoldCoins_text"},  // 32
    {Slot(21), AtLeast(&Stats::goldCoins10XDropped, 15000), Marker("goldCoin10X3"),
     "drop15000_10XGoldCoins_text"},  // 33
    {&A::newAch25XGoldCoin1000, AtLeast(&Stats::goldCoin25XDropped, 1000), Marker("goldCoin25X"),
     "drop1000_25XGoldCoins_text"},  // 34
    {&A::newAch100XGoldCoin, AtLeast(&Stats::goldCoin100XDropped, 1), Marker("goldCoin100X"),
     "drop100XGoldCoin_text"},  // 35
    {Slot(22), AtLeast(&Stats::coinsSpawnedFromClicks, 10), Marker("clickSpawn1"),
     "spawn10GoldCoinsFromClicks_text"},  // 36
    {Slot(23), AtLeast(&Stats::coinsSpawnedFromClicks, 100), Marker("clickSpawn2"),
     "spawn100GoldCoinsFromClicks_text"},  // 37
    {Slot(24), AtLeast(&Stats::coinsSpawnedFromClicks, 1000), Marker("clickSpawn3"),
     "spawn1000GoldCoinsFromClicks_text"},                                                             // 38
    {Slot(25), AtLeast(&Stats::treasuresDropped, 1), Marker("treasure1"), "oneTreasureDropped_text"},  // 39
    {Slot(26), AtLeast(&Stats::treasuresDropped, 100), Marker("treasure2"),
     "hundredTreasuresDropped_text"},  // 40
    {Slot(27), AtLeast(&Stats::treasuresDropped, 1000), Marker("treasure3"),
     "thousandTreasuresDropped_text"},  // 41
    {Slot(28), AtLeast(&Stats::treasuresDropped, 10000), Marker("treasure4"),
     "tenThousandTreasuresDropped_text"},  // 42
    {Slot(29), AtLeast(&Stats::treasuresDropped, 50000), Marker("treasure5"),
     "fiftyThousandTreasuresDropped_text"},  // 43
    {&A::newAch100KTreasures, AtLeast(&Stats::treasuresDropped, 100000), Marker("treasure100K"),
     "chestsHaveDropped100KTreasures_text"},  // 44
    {Slot(30), AtLeast(&Stats::commonTreasureDrops, 100), Marker("common100"),
     "hundredCommonTreasures_text"},  // 45
    {Slot(31), AtLeast(&Stats::uncommonTreasureDrops, 100), Marker("uncommon100"),
     "hundredUncommonTreasures_text"},  // 46
    {Slot(32), AtLeast(&Stats::rareTreasureDrops, 100), Marker("rare100"),
     "hundredRareTreasures_text"},  // 47
    {Slot(33), AtLeast(&Stats::veryRareTreasureDrops, 100), Marker("veryRare100"),
     "hundredVeryRareTreasures_text"},  // 48
    {Slot(34), AtLeast(&Stats::extremelyRareTreasureDrops, 100), Marker("extremelyRare100"),
     "hundredExtremelyRareTreasures_text"},  // 49
    {Slot(35), AtLeast(&Stats::legendaryTreasureDrops, 100), Marker("legendary100"),
     "hundredLegendaryTreasures_text"},  // 50
    {&A::newAch100Ultra, AtLeast(&Stats::ultraTreasures, 100), Marker("ultra100"),
     "hundredUltraTreasuresDropped_text"},  // 51
    {&A::newAch100Mythic, AtLeast(&Stats::mythicTreasures, 100), Marker("mythic100"),
     "hundredMythicTreasuresDropped_text"},  // 52
    {&A::newAch100Eternal, AtLeast(&Stats::eternalTreasures, 100), Marker("eternal100"),
     "hundredEternalTreasuresDropped_text"},  // 53
    {Slot(36), AtLeast(&Stats::treasuredSpawnedFromClicks, 10), Marker("treasureClick1"),
     "spawn10TreasuresFromClicks_text"},  // 54
    {Slot(37), AtLeast(&Stats::treasuredSpawnedFromClicks, 100), Marker("treasureClick2"),
     "spawn100TreasuresFromClicks_text"},  // 55
    {Slot(38), AtLeast(&Stats::treasuredSpawnedFromClicks, 1000), Marker("treasureClick3"),
     "spawn1000TreasuresFromClicks_text"},  // 56
    {Slot(39), AtLeast(&Stats::treasuresDoubled, 100), Marker("treasuresDoubled"),
     "hundredTreasuresDoubled_text"},  // 57
    {Slot(40), AtLeast(&Stats::rareTreasuresFound, 1), Marker("rareTreasure1"),
     "find1RareTreasure_text"},  // 58
    {Slot(41), AtLeast(&Stats::rareTreasuresFound, 3), Marker("rareTreasure2"),
     "find3RareTreasures_text"},  // 59
    {Slot(42), AtLeast(&Stats::rareTreasuresFound, 5), Marker("rareTreasure3"),
     "find5RareTreasures_text"},  // 60
    {Slot(43), AtLeast(&Stats::rareTreasuresFound, 13), Marker("rareTreasure4"),
     "find13RareTreasures_text"},  // 61
    {Slot(44), AtLeast(&Stats::rareTreasuresFound, 25), Marker("rareTreasure5"),
     "findAll25RareTreasures_text"},                                                                  // 62
    {Slot(45), Exactly(&RareTreasures::cookieFound, 1), Marker("findCookie"), "findTheCookie_text"},  // 63
    {Slot(46), IsTrue(&RareTreasures::clickedCookie), Marker("clickCookie"), "cookieClicker_text"},   // 64
    {&A::newAchUseChicken, IsTrue(&RareTreasures::choseChickenReward), Marker("useChicken"),
     "useTheChicken_text"},                                                                             // 65
    {Slot(47), AtLeast(&Stats::prestigedTimesCount, 1), Marker("prestige1"), "prestige_text"},          // 66
    {Slot(48), AtLeast(&Stats::prestigedTimesCount, 5), Marker("prestige2"), "prestige5Times_text"},    // 67
    {Slot(49), AtLeast(&Stats::prestigedTimesCount, 15), Marker("prestige3"), "prestige15Times_text"},  // 68
    {Slot(50), AtLeast(&Stats::prestigeUpgradesPurchased, 5), Marker("purchasePrestigeUpgrade1"),
     "purchase5PrestigeUpgrades_text"},  // 69
    {Slot(51), AtLeast(&Stats::prestigeUpgradesPurchased, 15), Marker("purchasePrestigeUpgrade2"),
     "purchase15PrestigeUpgrades_text"},  // 70
    {Slot(52), AtLeast(&Stats::prestigeUpgradesPurchased, 35), Marker("purchasePrestigeUpgrade3"),
     "purchase35PrestigeUpgrades_text"},  // 71
    {Slot(53), AtLeast(&Stats::prestigeUpgradesPurchased, 60), Marker("purchasePrestigeUpgrade4"),
     "purchase60PrestigeUpgrades_text"},  // 72
    {Slot(54), AtLeast(&Stats::prestigeUpgradesPurchased, 89), Marker("purchasePrestigeUpgrade5"),
     "purchaseAllPrestigeUpgrades_text"},  // 73
    {Slot(55), AtLeast(&Stats::clickerUpgradePurchased, 16), Marker("allClicker"),
     "purchaseAllPrestigeClickerUpgrades_text"},  // 74
    {Slot(56), AtLeast(&Stats::loungerUpgradesPurchased, 17), Marker("allLounger"),
     "purchaseAllPrestigeLoungerUpgrades_text"},  // 75
    {Slot(57), AtLeast(&Stats::pirateUpgradesPurchased, 24), Marker("allPirate"),
     "purchaseAllPrestigePirateUpgrades_text"},  // 76
    {Slot(58), AtLeast(&Stats::hoarderUpgradeesPurchased, 16), Marker("allHoarder"),
     "purchaseAllPrestigeHoarderUpgrades_text"},  // 77
    {&A::newAchAllAdventurer, AtLeast(&Stats::adventurereUpgradesPurchased, 16), Marker("allAdventurer"),
     "purchaseAllPrestigeAdventurerUpgrades_text"},  // 78
    {Slot(59), AtLeast(&UseConsumable::lootPotionCount, 1), Marker("purchaseLoot"),
     "purchaseLootPotion_text"},  // 79
    {Slot(60), AtLeast(&UseConsumable::goldenTouchCount, 1), Marker("purchaseGolden"),
     "purchaseGoldenTouch_text"},  // 80
    {Slot(61), AtLeast(&UseConsumable::scrollCount, 1), Marker("purchaseScroll"),
     "purchaseSerendipityScroll_text"},                                                            // 81
    {Slot(62), AtLeast(&UseConsumable::KeysCount, 1), Marker("purchaseKey"), "purchaseKey_text"},  // 82
    {Slot(63), AtLeast(&UseConsumable::elixirCount, 1), Marker("purchaseElixir"),
     "purchaseMagicalElixir_text"},  // 83
    {Slot(64), AtLeast(&UseConsumable::relicCount, 1), Marker("purchaseRelic"),
     "purchaseAncientRelic_text"},  // 84
    {&A::newAchEnchantedHammer, AtLeast(&UpdateGame::knifeCount, 1), Marker("purchaseEnchantedHammer"),
     "purchaseEnchantedHammer_text"},                                                                  // 85
    {Slot(65), AtLeast(&Stats::chestOpened, 1), Marker("openChests1"), "openChest_text"},              // 86
    {Slot(66), AtLeast(&Stats::chestOpened, 100), Marker("openChests2"), "open100Chests_text"},        // 87
    {Slot(67), AtLeast(&Stats::chestOpened, 1000), Marker("openChests3"), "open1000Chests_text"},      // 88
    {Slot(68), AtLeast(&Stats::chestOpened, 10000), Marker("openChests4"), "open10000Chests_text"},    // 89
    {Slot(69), AtLeast(&Stats::chestOpened, 100000), Marker("openChests5"), "open100000Chests_text"},  // 90
    {Slot(70), AtLeast(&Stats::chestOpened, 200000), Marker("openChests6"), "open200000Chests_text"},  // 91
    {Slot(71), Exactly(&UnlockChests::timesPurchasedChests, 1), Marker("purchaseChest2"),
     "purchaseChestNo2_text"},  // 92
    {Slot(72), Exactly(&UnlockChests::timesPurchasedChests, 4), Marker("purchaseChest5"),
     "purchaseChestNo5_text"},  // 93
    {Slot(73), Exactly(&UnlockChests::timesPurchasedChests, 7), Marker("purchaseChest8"),
     "purchaseChestNo8_text"},  // 94
    {Slot(74), Exactly(&UnlockChests::timesPurchasedChests, 11), Marker("purchaseChest12"),
     "purchaseChestNo12_text"},  // 95
    {Slot(75), Exactly(&UnlockChests::timesPurchasedChests, 14), Marker("purchaseChest15"),
     "purchaseChestNo15_text"},  // 96
    {Slot(76), Exactly(&UnlockChests::timesPurchasedChests, 19), Marker("purchaseChest20"),
     "purchaseChestNo20_text"},  // 97
    {Slot(77), Exactly(&UnlockChests::timesPurchasedChests, 23), Marker("purchaseChest24"),
     "purchaseChestNo24_text"},  // 98
    {&A::newAchPurchaseChest32, Exactly(&UnlockChests::timesPurchasedChests, 31), Marker("purchaseChest32"),
     "purchaseChestNo32_text"},  // 99
    {&A::newAchChest37, AtLeast(&UnlockChests::timesPurchasedChests, 36), Marker("purchaseChest37"),
     "purchaseChestNo37_text"},  // 100
    {Slot(78), Exactly(&UnlockChests::timesPurchasedChests, 39), Marker("purchaseChest27"),
     "purchaseTheFinalChest_text"},  // 101
    {Slot(79), IsTrue(&HealthBar::openFinalChest), Marker("openFinalChest"),
     "openTheFinalChest_text"},  // 102
    {Slot(80), AtLeast(&Stats::reinforedChestsOpened, 1), Marker("openReinforcedChest1"),
     "openAReinforcedChest_text"},  // 103
    {Slot(81), AtLeast(&Stats::reinforedChestsOpened, 100), Marker("openReinforcedChest2"),
     "open100ReinforcedChests_text"},  // 104
    {Slot(82), AtLeast(&Stats::reinforedChestsOpened, 500), Marker("openReinforcedChest3"),
     "open500ReinforcedChests_text"},  // 105
    {Slot(83), AtLeast(&Stats::reinforedChestsOpened, 1000), Marker("openReinforcedChest4"),
     "open1000ReinforcedChests_text"},  // 106
    {&A::newAch2500Reinforced, AtLeast(&Stats::reinforedChestsOpened, 2500), Marker("reinforcedChests2500"),
     "open2500ReinforcedChests_text"},  // 107
    {&A::newAch100EnchantedChest, AtLeast(&Stats::enchantedGoldenChestsOpened, 100),
     Marker("enchantedGoldenChest100"), "open100EnchantedGoldenChests_text"},  // 108
    {&A::newAch100BossChest, AtLeast(&Stats::bossChestOpened, 100), Marker("bossChest100"),
     "open100BossChests_text"},  // 109
    {Slot(84), AtLeast(&Stats::totalSkillPoints, 50), Marker("skillPoints1"),
     "receiveTotal50SkillPoints_text"},  // 110
    {Slot(85), AtLeast(&Stats::totalSkillPoints, 500), Marker("skillPoints2"),
     "receiveTotal500SkillPoints_text"},  // 111
    {Slot(86), AtLeast(&Stats::totalSkillPoints, 1000), Marker("skillPoints3"),
     "receiveTotal1000SkillPoints_text"},  // 112
    {Slot(87), AtLeast(&Stats::totalSkillPoints, 10000), Marker("skillPoints4"),
     "receiveTotal10000SkillPoints_text"},  // 113
    {&A::newAch20KSkillPoints, AtLeast(&Stats::totalSkillPoints, 20000), Marker("skillPoints20K"),
     "receiveTotal20000SkillPoints_text"},                                                          // 114
    {Slot(88), AtLeast(&PlayerLevel::playerLevel, 10), Marker("level10"), "reachLevel10_text"},     // 115
    {Slot(89), AtLeast(&PlayerLevel::playerLevel, 25), Marker("level25"), "reachLevel25_text"},     // 116
    {Slot(90), AtLeast(&PlayerLevel::playerLevel, 50), Marker("level50"), "reachLevel50_text"},     // 117
    {Slot(91), AtLeast(&PlayerLevel::playerLevel, 100), Marker("level100"), "reachLevel100_text"},  // 118
    {&A::newAchLevel150, AtLeast(&PlayerLevel::playerLevel, 150), Marker("level150"),
     "reachLevel150_text"},  // 119
    {&A::newAchLevel200, AtLeast(&PlayerLevel::playerLevel, 200), Marker("level200"),
     "reachLevel200_text"},  // 120

};
// Stops the build when a row is lost or added without this number being changed. Only the count is
// checked: two rows that share a flag or a marker would still compile.
static_assert(std::size(kAchievements) == 120);

}  // namespace

// [storage]
// The saved fields are copied as the save record's table lists them.
void Achievements::LoadData(const GameDataJSON& data) {
    // Fills the flags but shows no marker. The markers of loaded achievements appear in wait(), so
    // loading should be done before that sequence reaches its loop.
    LoadSavedState(SaveOwner::Achievements, data);
}
void Achievements::SaveData(GameDataJSON& data) {
    // Writes the flags out by the same owner key that LoadData reads them with. The two keys must
    // stay equal, or the achievements would not find their own fields again.
    StoreSavedState(SaveOwner::Achievements, data);
}

void Achievements::TriggerAch(const std::string& /*achName*/) {}

void Achievements::HideAllMarkers() {
    // Only the objects are switched off; the earned flags stay. TestConditions passes over rows
    // whose flag is 1, so it will not bring these markers back. For that the flag has to be
    // cleared and earned again, or wait() has to run.
    for (engine::Object* m : markers)
        if (m) m->SetActive(false);
}

void Achievements::Start() {
    // Hands wait() to the engine as a sequence, so Start returns without sitting through the
    // delay.
    StartSequence(wait());
}

// Goes from a marker index back to the label name by searching the rows, and the first match wins.
// The view points at a literal in the table, so the caller may keep it.
std::string_view Achievements::CaptionOfMarker(int marker) {
    for (const AchievementRow& row : kAchievements)
        if (row.marker == marker) return row.caption;
    // A marker that no row uses, or an index out of range, gives an empty view and no error, so
    // callers have to expect one.
    return {};
}

engine::Sequence Achievements::wait() {
    // Gives control back to the engine for half a second; everything below runs after that. Code
    // that needs the import or the start markers cannot count on them as soon as Start returns.
    co_await engine::Wait(0.5f);
    // A player coming from an earlier version brings the older file's 92 slots; a file that
    // cannot be read is logged by the loader and the loaded flags stay.
    SaveSystem::ImportOlderFile(SaveOwner::Achievements);
    // Has to follow the import, so that flags brought in from the older file get their markers
    // too. This is the one place that shows achievements already earned when the game starts,
    // because the per-frame test skips them. A marker that is on already is simply switched on
    // again.
    for (const AchievementRow& row : kAchievements)
        if (*row.flag == 1 && markers[row.marker]) markers[row.marker]->SetActive(true);
}

// [frame]
// Every row in every frame: a condition that holds on a flag not yet 1 earns it and shows its
// marker at once. Nothing is allocated and no text is built.
void Achievements::Update() {
    // The test is a method of its own, so the rows can also be checked outside the frame call with
    // the same result.
    TestConditions();
}

void Achievements::TestConditions() {
    // One pass can earn several rows. With 1000 gold coins dropped and both flags at 0, rows 1 and
    // 2, with limits 25 and 1000, are earned together, while row 3 waits for 100000.
    for (const AchievementRow& row : kAchievements) {
        // Skips a row that does not hold or is already earned. The second half keeps an earned
        // flag for good: a gold balance that later falls below its threshold takes nothing away,
        // and the marker is not switched on again in every frame.
        if (!row.test.Holds() || *row.flag == 1) continue;
        *row.flag = 1;
        // The flag is set before this test, so an achievement without a marker object is still
        // earned and saved; only the display is left out.
        if (markers[row.marker]) markers[row.marker]->SetActive(true);
    }
}
