// treasures/RareTreasureKind.h — the 25 rare treasures in collection order (1 is the Skull): the
// dropped object's name, the found and pending flags, the collection screen's objects, the
// bonus method and the banner of the found sequence.
#pragma once
#include <array>

#include "treasures/RareTreasures.h"

// One row ties a treasure's number to what the code needs for it: pointers to its two flags, the
// bonus to run and the names of its screen objects. RareTreasures.cpp loops over kCatalogue
// instead of naming treasures one by one: a row whose pending flag is set gets its bonus run and
// its found flag set to 1, while a purchase reaches rows through Kind() in kPurchaseOrder. The
// flags are static members, so the table can hold plain addresses and be built at compile time;
// the bonus still needs a RareTreasures object to be called on.
struct RareTreasureKind {
    // Counts from 1 and must equal the row's position plus one. Kind() finds a row by position,
    // while the frame and start-up loops use this number to reach the icon, label and tooltip
    // lists, so a row moved without renumbering would pair one treasure's bonus with another's
    // icon.
    int number;
    // The dropped object's name; a click on it picks the found sequence by this name.
    const char* objectName;
    // 1 means owned, 0 not yet found. Several bonus methods read it to tell a first find from a
    // re-applied one, so it has to stay unset until the bonus has run.
    int* found;
    // Marks a treasure whose bonus is still to be run; ApplyPending clears it just before the
    // call. wait() also sets it for treasures already owned, so it does not by itself mean a new
    // find.
    bool* pending;
    void (RareTreasures::*bonus)();
    // The collection screen: its slot, icon, name label and the two tooltips.
    const char* slot;
    // Kept apart from bannerIcon because the two can differ: the Trophy has trophyIcon here and
    // throphyIcon there, the Talarian talarianIcon and talariaIcon. Neither can be derived from
    // the other.
    const char* icon;
    const char* nameLabel;
    const char* foundHover;
    const char* notFoundHover;
    // The found sequence: the banner's large icon, where it sits and how large, and the pop-up.
    const char* bannerIcon;
    // Rows 1 to 6 use -18, the Crown -25 and the remaining rows -17.
    float bannerY;
    // Set row by row, from 1.706918 for the Potion and the SoulGem up to 2.739123 for the Crown.
    float bannerScale;
    const char* popUp;
    // The collection page that shows it (1 or 2).
    int page;
};

namespace raretreasures {
using R = RareTreasures;
// clang-format off
inline constexpr std::array<RareTreasureKind, 25> kCatalogue{{
    {1, "Skull", &R::skullFound, &R::gotSkull, &R::SkullBonus, "skullSlot", "skullIcon", "skullText", "skullFoundHover", "skullNotFoundHover", "skullIcon", -18, 2.072227f, "skullPopUp", 1},
    {2, "Trophy", &R::trophyFound, &R::gotTrophy, &R::TrophyBonus, "trophySlot", "trophyIcon", "trophyText", "trophyFoundHover", "trophyNotFoundHover", "throphyIcon", -18, 2.072227f, "trophyPopUp", 1},
    {3, "Sword", &R::swordFound, &R::gotSword, &R::SwordBonus, "swordSlot", "swordIcon", "swordText", "swordFoundHover", "swordNotFoundHover", "swordIcon", -18, 2.072227f, "swordPopUp", 1},
    {4, "Ring", &R::ringFound, &R::gotRing, &R::RingBonus, "ringSlot", "ringIcon", "ringText", "ringFoundHover", "ringNotFoundHover", "ringIcon", -18, 2.072227f, "ringPopUp", 1},
    {5, "Star", &R::starFound, &R::gotStar, &R::StarBonus, "starSlot", "starIcon", "starText", "starFoundHover", "starNotFoundHover", "starIcon", -18, 2.072227f, "starPopUp", 1},
    {6, "Clover", &R::cloverFound, &R::gotClover, &R::CloverBonus, "cloverSlot", "cloverIcon", "cloverText", "cloverFoundHover", "cloverNotFoundHover", "cloverIcon", -18, 2.072227f, "cloverPopUp", 1},
    {7, "Crown", &R::crownFound, &R::gotCrown, &R::CrownBonus, "crownSlot", "crownIcon", "crownText", "crownFoundHover", "crownNotFoundHover", "crownIcon", -25, 2.739123f, "crownPopUp", 1},
    {8, "Book", &R::bookFound, &R::gotBook, &R::BookBonus, "bookSlot", "bookIcon", "bookText", "bookFoundHover", "bookNotFoundHover", "bookIcon", -17, 2.061217f, "bookPopUp", 1},
    {9, "Guitar", &R::guitarFOund, &R::gotGuitar, &R::GuitarBonus, "guitarSlot", "guitarIcon", "guitarText", "guitarFOundHover", "guitarNotFOundHover", "guitarIcon", -17, 2.061217f, "guitarPopUp", 1},
    {10, "Talarian", &R::talarianFound, &R::gotTalarian, &R::TalarianBonus, "talarianSlot", "talarianIcon", "talarianText", "talarianFoundHover", "talarianNotFoundHover", "talariaIcon", -17, 2.061217f, "talariaPopUp", 1},
    {11, "Rune", &R::runeFound, &R::gotRune, &R::RuneBonus, "runeSlot", "runeIcon", "runeText", "runeFoundHover", "runeNotFoundHover", "runeIcon", -17, 2.061217f, "runePopUp", 1},
    {12, "BackPack", &R::backPackFound, &R::gotBackPack, &R::BackPackBonus, "backPackSlot", "backPackIcon", "backPackText", "backPackFoundHover", "backPackNotFoundHover", "backPackIcon", -17, 2.061217f, "backPackPopUp", 1},
    {13, "Shield", &R::shieldFound, &R::gotShield, &R::ShieldBonus, "shieldSlot", "shieldIcon", "shieldText", "shieldFoundHover", "shieldFoundNotHover", "shieldIcon", -17, 2.061217f, "shieldPopUp", 1},
    {14, "PillBottle", &R::pillBottleFound, &R::gotPillBottle, &R::PillBottleBonus, "pillBottleSlot", "pillBottleIcon", "pillBottleText", "pillBottleFoundHover", "pillBottleFoundNotHover", "pillBottleIcon", -17, 1.814087f, "pillBottlePopUp", 1},
    {15, "Medal", &R::medalFound, &R::gotMedal, &R::MedaLBonus, "medalSlot", "medalIcon", "medalText", "medalFoundHover", "medalNotFoundHover", "medalIcon", -17, 2.054635f, "medalPopUp", 1},
    {16, "Cookie", &R::cookieFound, &R::gotCookie, &R::CookieBonus, "cookieSlot", "cookieIcon", "cookieText", "cookieFoundHover", "cookieNotFoundHover", "cookieIcon", -17, 2.054635f, "cookiePopUp", 1},
    {17, "Present", &R::presentFound, &R::gotPresent, &R::PresentBonus, "present", "presentIcon", "presentText", "presentFoundHover", "presentNotFoundHover", "presentIcon", -17, 2.054635f, "presentPopUp", 2},
    {18, "Axe", &R::axeFound, &R::gotAxe, &R::AxeBonus, "axe", "axeIcon", "axeText", "axeFoundHover", "axeNotFoundHover", "axeIcon", -17, 2.054635f, "axePopUp", 2},
    {19, "100XCoin", &R::coin100XFound, &R::got100X, &R::Coin100XBonus, "coin100X", "coin100XIcon", "coin100XText", "coin100XFoundHover", "coin100XNotFoundHover", "coin100XIcon", -17, 2.054635f, "coin100XPopUp", 2},
    {20, "Envelope", &R::envelopeFound, &R::gotEnvelope, &R::EnvelopeBonus, "envelope", "envelopeIcon", "envelopeText", "envelopeFoundHover", "envelopeNotFoundHover", "envelopeIcon", -17, 2.054635f, "envelopePopUp", 2},
    {21, "Potion", &R::potionFound, &R::gotPotion, &R::PotionBonus, "potion", "potionIcon", "potionText", "potionFoundHover", "potionNotFoundHover", "potionIcon", -17, 1.706918f, "potionPopUp", 2},
    {22, "SoulGem", &R::soulGemFound, &R::gotSoulGem, &R::SoulGemBonus, "heart", "soulGemIcon", "soulGemText", "soulGemFoundHover", "soulGemNotFoundHover", "souldGemIcon", -17, 1.706918f, "soulGemPopUp", 2},
    {23, "Scroll", &R::scrollFound, &R::gotScroll, &R::ScrollBonus, "scroll", "scrollIcon", "scrollText", "scrollFoundHover", "scrollNotFoundHover", "scrollIcon", -17, 2.173478f, "scrollPopUp", 2},
    {24, "Brick", &R::brickFound, &R::gotBrick, &R::BrickBonus, "brick", "brickIcon", "brickText", "brickFoundHover", "brickNotFoundHover", "brickIcon", -17, 2.173478f, "brickPopUp", 2},
    {25, "Chicken", &R::chickenFound, &R::gotChicken, &R::ChickenBonus, "chicken", "chickenIcon", "chickenText", "chickenGoundHover", "chickenNotFoundHover", "chickenIcon", -17, 2.173478f, "chickenPopUp", 2},
}};
// clang-format on

// The order in which a purchase picks the first missing treasure (Sword and Ring before the
// Trophy), by catalogue number.
inline constexpr std::array<int, 25> kPurchaseOrder{1,  3,  4,  2,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// Takes a catalogue number, not an index: Kind(1) is row 0, the Skull, and Kind(25) is row 24, the
// Chicken. The reference points into the constant table, so it stays valid for the whole run.
inline const RareTreasureKind& Kind(int number) {
    // operator[] does no range check here, so the number must lie between 1 and 25; 0 would turn
    // into a huge index once -1 is cast to an unsigned type.
    return kCatalogue[static_cast<std::size_t>(number - 1)];
}
}  // namespace raretreasures
