// records/Achievements.h — the 120 achievements: their earned flags, the markers that show them
// on the achievements screen, and the test of every condition in every frame.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

namespace engine {
// A forward declaration is enough here because the class holds Object only through the pointers in
// markers. A source file that calls a method through one of those pointers needs the full type
// from engine/Object.h, or it will not compile.
class Object;
}

// Keeps what has been earned in static flags and shows it through marker objects that belong to
// the instance. Component brings the start and the step of every frame, IDataPersistence brings
// loading and saving. The flags are public and class-wide, so they can be read or cleared without
// an instance, while the markers need one. A flag is a plain int: assigning it touches no marker,
// which is why a reset has to call HideAllMarkers as well. There are 120 achievements but 122
// markers, so an achievement's position must not be used as a marker index.
class Achievements : public engine::Component, public IDataPersistence {
public:
    // Saved: achievements.
    // One flag per achievement slot; the array itself is never replaced.
    static inline std::array<int, 92> achSaves{};
    // The first of 28 flags kept as separate ints: the 92 slots of achSaves and these 28 make the
    // 120 achievements. A loop over achSaves reaches none of them, so a step that must cover every
    // achievement, such as a reset, needs that loop and each of these names too. They start at 0,
    // not earned, and being static they keep their values even if the component is destroyed and
    // created again.
    static inline int newAch1Novemdecillion = 0;
    static inline int newAch100EnchantedChest = 0;
    static inline int newAch100BossChest = 0;
    static inline int newAchLevel200 = 0;
    // Of the five marker names that begin with "all" (indexes 72 to 76), only allAdventurer has a
    // namesake among the named flags. Related achievements need not be stored side by side, so a
    // change to such a family has to look at achSaves as well as at this list.
    static inline int newAchAllAdventurer = 0;
    static inline int newAchEnchantedHammer = 0;
    // The number belongs to the name and is not a position: the marker purchaseChest32 stands at
    // index 98 of kMarkerNames. Use the list's order, not the digits, to reach a marker.
    static inline int newAchPurchaseChest32 = 0;
    static inline int newAch25XGoldCoin1000 = 0;
    static inline int newAch100XGoldCoin = 0;
    // From here to newAch1Octodecillion the names rise in size, yet newAch1Novemdecillion stands
    // apart at the top of the list, so declaration order gives no ranking. The flag records a
    // state and not an amount: numbers of this size are far beyond the int limit of 2,147,483,647,
    // and gold totals have to be held in a floating type, as the statistics screen does with
    // double.
    static inline int newAch1Undecillion = 0;
    static inline int newAch1Duodecillion = 0;
    static inline int newAch1Tredecillion = 0;
    static inline int newAch1Quattuordecillion = 0;
    static inline int newAch1Quindecillion = 0;
    static inline int newAch1Sexdecillion = 0;
    static inline int newAch1Septendecillion = 0;
    static inline int newAch1Octodecillion = 0;
    static inline int newAchLevel150 = 0;
    static inline int newAch20KSkillPoints = 0;
    static inline int newAch2MillionGoldCoins = 0;
    static inline int newAch100KTreasures = 0;
    // Among the nine rarity markers, common100 to eternal100 at indexes 44 to 52, only ultra100,
    // mythic100 and eternal100 have namesakes here. The other six, common100 to legendary100,
    // match no named flag, so code that walks the rarities cannot rely on this group alone.
    static inline int newAch100Ultra = 0;
    static inline int newAch100Mythic = 0;
    static inline int newAch100Eternal = 0;
    static inline int newAch2500Reinforced = 0;
    static inline int newAchUseChicken = 0;
    // The marker with the same number is spelled purchaseChest37, at index 99, while this flag
    // lacks the word Purchase. Flag names and marker names are not built by one rule, so neither
    // can be derived from the other by editing the text.
    static inline int newAchChest37 = 0;
    // The last named flag. A further achievement takes more than a line here: it needs its
    // condition in TestConditions, and if the screen is to show it, a new name in kMarkerNames, a
    // higher kMarkerCount and a caption from CaptionOfMarker.
    static inline int newAch5X250KDrop = 0;

    // The 122 marker objects of the achievements screen, in their declared order
    // (goldCoinAch1 … useChicken); names in kMarkerNames.
    static constexpr int kMarkerCount = 122;
    // The position of a name is its marker index: goldCoin2Million is 4, findCookie is 62 and
    // useChicken is 121. Inserting or moving an entry shifts the index of those after it, so code
    // that uses marker numbers must change with it. The compiler catches only half of a wrong
    // count: a 123rd name is an error, while a missing one compiles and leaves an empty name at
    // the end. The views point at string literals, which live as long as the program.
    static constexpr std::array<std::string_view, kMarkerCount> kMarkerNames{"goldCoinAch1",
                                                                             "goldCoinAch2",
                                                                             "goldCoinAch3",
                                                                             "goldCoinAch4",
                                                                             "goldCoin2Million",
                                                                             "goldAmountAch1",
                                                                             "goldAmountAch2",
                                                                             "goldAmountAch3",
                                                                             "goldAmountAch4",
                                                                             "goldAmountAch5",
                                                                             "goldAmountAch6",
                                                                             "goldAmountAch7",
                                                                             "goldAmountAch8",
                                                                             "goldAmountAch9",
                                                                             "goldAmountAch10",
                                                                             "goldAmountAch11",
                                                                             "goldAmountAch12",
                                                                             "goldAmountAch13",
                                                                             "goldUndecillion",
                                                                             "goldDuodecillion",
                                                                             "goldTredecillion",
                                                                             "goldQuattuordecillion",
                                                                             "goldQuindecillion",
                                                                             "goldSexdecillion",
                                                                             "goldSeptendecillion",
                                                                             "goldOctodecillion",
                                                                             "goldVingintillion",
                                                                             "goldCoin5X1",
                                                                             "goldCoin5X2",
                                                                             "goldCoin5X3",
                                                                             "goldCoin5X250K",
                                                                             "goldCoin10X1",
                                                                             "goldCoin10X2",
                                                                             "goldCoin10X3",
                                                                             "goldCoin25X",
                                                                             "clickSpawn1",
                                                                             "clickSpawn2",
                                                                             "clickSpawn3",
                                                                             "treasure1",
                                                                             "treasure2",
                                                                             "treasure3",
                                                                             "treasure4",
                                                                             "treasure5",
                                                                             "treasure100K",
                                                                             "common100",
                                                                             "uncommon100",
                                                                             "rare100",
                                                                             "veryRare100",
                                                                             "extremelyRare100",
                                                                             "legendary100",
                                                                             "ultra100",
                                                                             "mythic100",
                                                                             "eternal100",
                                                                             "treasureClick1",
                                                                             "treasureClick2",
                                                                             "treasureClick3",
                                                                             "treasuresDoubled",
                                                                             "rareTreasure1",
                                                                             "rareTreasure2",
                                                                             "rareTreasure3",
                                                                             "rareTreasure4",
                                                                             "rareTreasure5",
                                                                             "findCookie",
                                                                             "clickCookie",
                                                                             "prestige1",
                                                                             "prestige2",
                                                                             "prestige3",
                                                                             "purchasePrestigeUpgrade1",
                                                                             "purchasePrestigeUpgrade2",
                                                                             "purchasePrestigeUpgrade3",
                                                                             "purchasePrestigeUpgrade4",
                                                                             "purchasePrestigeUpgrade5",
                                                                             "allClicker",
                                                                             "allLounger",
                                                                             "allPirate",
                                                                             "allHoarder",
                                                                             "allAdventurer",
                                                                             "purchaseLoot",
                                                                             "purchaseGolden",
                                                                             "purchaseScroll",
                                                                             "purchaseKey",
                                                                             "purchaseElixir",
                                                                             "purchaseRelic",
                                                                             "purchaseEnchantedHammer",
                                                                             "openChests1",
                                                                             "openChests2",
                                                                             "openChests3",
                                                                             "openChests4",
                                                                             "openChests5",
                                                                             "openChests6",
                                                                             "purchaseChest2",
                                                                             "purchaseChest5",
                                                                             "purchaseChest8",
                                                                             "purchaseChest12",
                                                                             "purchaseChest15",
                                                                             "purchaseChest20",
                                                                             "purchaseChest24",
                                                                             "purchaseChest27",
                                                                             "purchaseChest32",
                                                                             "purchaseChest37",
                                                                             "openFinalChest",
                                                                             "openReinforcedChest1",
                                                                             "openReinforcedChest2",
                                                                             "openReinforcedChest3",
                                                                             "openReinforcedChest4",
                                                                             "reinforcedChests2500",
                                                                             "enchantedGoldenChest100",
                                                                             "bossChest100",
                                                                             "skillPoints1",
                                                                             "skillPoints2",
                                                                             "skillPoints3",
                                                                             "skillPoints4",
                                                                             "skillPoints5",
                                                                             "skillPoints20K",
                                                                             "level10",
                                                                             "level25",
                                                                             "level50",
                                                                             "level100",
                                                                             "level150",
                                                                             "level200",
                                                                             "goldCoin100X",
                                                                             "useChicken"};
    // The label that captions the achievement a marker shows; empty for a marker no achievement
    // shows.
    static std::string_view CaptionOfMarker(int marker);
    // Runs parallel to kMarkerNames, one pointer per name, and takes its size from the same
    // constant, so both grow together. The braces make every slot null until it is filled. The
    // pointers do not own their objects: destroying this component deletes none of them, and an
    // object destroyed elsewhere leaves its pointer dangling here. Unlike the flags, the array
    // belongs to one instance.
    std::array<engine::Object*, kMarkerCount> markers{};

    // Kept for callers that announce an achievement by name; earning is the frame step's alone.
    void TriggerAch(const std::string& achName);
    // The test of all 120 achievements that every frame runs.
    void TestConditions();
    // Hides every marker: the full reset's button clears the flags and calls this too.
    void HideAllMarkers();

    // The record comes in as const, so loading can read the save but not alter it. The flags it
    // concerns are static, which means a second instance would share them and not hold a set of
    // its own.
    void LoadData(const GameDataJSON& data) override;
    // Takes the record by writable reference and returns nothing: what is to be saved has to be
    // written into the caller's record. The signature must match the one in IDataPersistence,
    // since override turns any difference into a compile error.
    void SaveData(GameDataJSON& data) override;

protected:
    // Protected, like Update, so outside code cannot call it on an Achievements object. The marker
    // work that depends on the older achievements file belongs in wait, half a second later,
    // because at this point that file has not been read yet.
    void Start() override;
    // The test of the conditions repeats here in every frame. At 60 frames a second, 120
    // achievements come to as many as 7,200 tests a second, so a condition should stay a cheap
    // comparison; file access or a search through objects would be paid for again and again.
    void Update() override;

private:
    // Half a second after the start: the older achievements file, then the earned markers.
    engine::Sequence wait();
};
