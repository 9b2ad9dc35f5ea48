// localization/Labels_ru.cpp — the Russian label table: the English desktop table in the Russian
// fonts at the English sizes, with the Russian texts, the sizes the Russian words need and the
// Russian line spacings. Russian has one form for phones, fold phones and desktops. A label
// that has no change here keeps its English desktop size, takes the mapped font and keeps its
// text (another component writes it, or the scene's text stays).
#include <vector>

#include "localization/LabelTable.h"
#include "localization/Localization.h"

namespace {

using namespace labelchanges;
using L = LabelId;
using A = LabelArrayId;

// A FontField is a pointer to a member of Localization, so these constants say which font field to
// read without holding a font or needing the object, and the tables below can be constexpr. This
// one is the target of both MontserratExtraLight and MontserratRegular. No change names it, so a
// label gets it only through the map, and labels that differ in English by these two fonts alone
// share one font in Russian unless a change gives them another.
constexpr FontField russianLight = &Localization::russianLight;
// Reached only through the map, from liberationSans and myriadPro. DeriveLabels compares the
// member pointer in the English row with the map's entries, so what counts is which field the
// English row names, not which font that field holds at run time.
constexpr FontField russianNono_SemiSkinny = &Localization::russianNono_SemiSkinny;
// Three English fonts end here: AlataRegular, MontserratSemiBold and MontserratBold. The mapping
// can't be followed backwards, because a derived row doesn't record which of the three it came
// from. A label that must stand out from its neighbours in this font needs a Font change of its
// own, since a different English font among these three makes no difference.
constexpr FontField russianNono_Medium = &Localization::russianNono_Medium;
// MontserratMediumSDF1 maps here, and the changes for elements 0 to 88 of lockedPrestige_text and
// unlockedPrestige_text name it outright. Those rows therefore get it whatever font the English
// rows carry, and editing the map entry alone doesn't move them. The two words are sized apart:
// ЗАБЛОКИРОВАНО with 13 letters takes 5.4, РАЗБЛОКИРОВАНО with 14 takes 5.
constexpr FontField russianNono_MediumOutLine = &Localization::russianNono_MediumOutLine;
// ChangaBoldSDF maps here, and many changes name it as well, among them the reset dialog's
// answers, the rare-treasure pop-up and the rarity words. A named font replaces the mapped one
// because changes are applied after the map. yes_text and no_text change the font alone and so
// keep their English size, while the rarity words also get a size to suit their length: РЕДКИЙ 15,
// ЛЕГЕНДАРНЫЙ 10, ЧРЕЗВЫЧАЙНО РЕДКИЙ 6.
constexpr FontField russianNono_Bold = &Localization::russianNono_Bold;
// changaMedium maps here. Take an English row for levelUp_text, elements 0 to 20, with "LEVEL UP"
// in changaMedium at 22: it derives to a FontOnly row in this font at 22 with no words, and the
// change for the same elements then makes it a Text row with УЛУЧШЕНИЕ at 21. The change names the
// font again, so its result doesn't depend on the map. The changes for level_text and owned_text
// set font and size only, which leaves the words to their other source.
constexpr FontField russian_SemiBold = &Localization::russian_SemiBold;
// Comes through the map alone, from ChangaBoldSDF1. A change that gives only a size or a spacing,
// such as the -40 of resetGame_text, doesn't touch the font, so such a label depends on the map
// for it. Dropping a map entry still compiles, but the labels that relied on it then get rows with
// no font.
constexpr FontField russianNonoBoldOutLine = &Localization::russianNonoBoldOutLine;
// The same Localization field serves both languages, so a different font put into it shows in
// both. Mapping it to itself is needed: DeriveLabels doesn't fall back to the English font, and a
// font missing from the map gives a null one. The change for elements 0 to 16 of
// itemsPriceHover_text also names this font, so that row would keep it even without the entry.
constexpr FontField robotoBold = &Localization::robotoBold;

// Every English font has one Russian font.
constexpr FontMapping kFonts[] = {
    {&Localization::AlataRegular, russianNono_Medium},
    {&Localization::MontserratSemiBold, russianNono_Medium},
    {&Localization::MontserratBold, russianNono_Medium},
    {&Localization::MontserratExtraLight, russianLight},
    {&Localization::MontserratRegular, russianLight},
    {&Localization::MontserratMediumSDF1, russianNono_MediumOutLine},
    {&Localization::ChangaBoldSDF, russianNono_Bold},
    {&Localization::ChangaBoldSDF1, russianNonoBoldOutLine},
    {&Localization::changaMedium, russian_SemiBold},
    {&Localization::liberationSans, russianNono_SemiSkinny},
    {&Localization::myriadPro, russianNono_SemiSkinny},
    {&Localization::robotoBold, robotoBold},
};

// The credits' names are settings of the Localization object: {composer}, {title}, {developer}.
constexpr LabelChange kRussian[] = {
    // Settings screen, with the chest-info and credits panel and the reset dialog
    Change(L::gameSavesEvery15Seconds_text).Font(russianNono_Bold),
    Change(L::resetGame_text).Spacing(-40),
    Change(L::resetConfirmation_text).Font(russianNono_Bold),
    Change(L::yes_text).Font(russianNono_Bold),
    Change(L::no_text).Font(russianNono_Bold),
    Change(L::gameSaves_Text).Font(russianNono_Bold),

    // Statistics screen

    // Achievements screen

    // Cursor panel
    Change(L::cursor1ActiveDamage_Text).Size(20),
    Change(L::cursor1PassiveDamage_Text).Size(20),
    Change(L::cursor1CritChance_Text).Size(20),
    Change(L::cursor1CritDamage_Text).Size(20),
    Change(L::cursor2ActiveDamage_Text).Size(20),
    Change(L::cursor2PassiveDamage_Text).Size(20),
    Change(L::cursor2CritChance_Text).Size(20),
    Change(L::cursor2CritDamage_Text).Size(20),
    Change(L::cursor3ActiveDamage_Text).Size(20),
    Change(L::cursor3PassiveDamage_Text).Size(20),
    Change(L::cursor3CritChance_Text).Size(20),
    Change(L::cursor3CritDamage_Text).Size(20),
    Change(L::cursor4ActiveDamage_Text).Size(20),
    Change(L::cursor4PassiveDamage_Text).Size(20),
    Change(L::cursor4CritChance_Text).Size(20),
    Change(L::cursor4CritDamage_Text).Size(20),
    Change(L::cursor5ActiveDamage_Text).Size(20),
    Change(L::cursor5PassiveDamage_Text).Size(20),
    Change(L::cursor5CritChance_Text).Size(20),
    Change(L::cursor5CritDamage_Text).Size(20),
    Change(L::cursor6ActiveDamage_Text).Size(20),
    Change(L::cursor6PassiveDamage_Text).Size(20),
    Change(L::cursor6CritChance_Text).Size(20),
    Change(L::cursor6CritDamage_Text).Size(20),
    Change(L::cursor7ActiveDamage_Text).Size(20),
    Change(L::cursor7PassiveDamage_Text).Size(20),
    Change(L::cursor7CritChance_Text).Size(20),
    Change(L::cursor7CritDamage_Text).Size(20),
    Change(L::cursor8ActiveDamage_Text).Size(20),
    Change(L::cursor8PassiveDamage_Text).Size(20),
    Change(L::cursor8CritChance_Text).Size(20),
    Change(L::cursor8CritDamage_Text).Size(20),
    Change(L::cursor9ActiveDamage_Text).Size(20),
    Change(L::cursor9PassiveDamage_Text).Size(20),
    Change(L::cursor9CritChance_Text).Size(20),
    Change(L::cursor9CritDamage_Text).Size(20),
    Change(L::cursor10ActiveDamage_Text).Size(20),
    Change(L::cursor10PassiveDamage_Text).Size(20),
    Change(L::cursor10CritChance_Text).Size(20),
    Change(L::cursor10CritDamage_Text).Size(20),
    Change(L::cursor11ActiveDamage_Text).Size(20),
    Change(L::cursor11PassiveDamage_Text).Size(20),
    Change(L::cursor11CritChance_Text).Size(20),
    Change(L::cursor11CritDamage_Text).Size(20),
    Change(L::cursor12ActiveDamage_Text).Size(20),
    Change(L::cursor12PassiveDamage_Text).Size(20),
    Change(L::cursor12CritChance_Text).Size(20),
    Change(L::cursor12CritDamage_Text).Size(20),
    Change(L::cursor13ActiveDamage_Text).Size(20),
    Change(L::cursor13PassiveDamage_Text).Size(20),
    Change(L::cursor13CritChance_Text).Size(20),
    Change(L::cursor13CritDamage_Text).Size(20),
    Change(L::cursor14ActiveDamage_Text).Size(20),
    Change(L::cursor14PassiveDamage_Text).Size(20),
    Change(L::cursor14CritChance_Text).Size(20),
    Change(L::cursor14CritDamage_Text).Size(20),
    Change(L::cursor15ActiveDamage_Text).Size(20),
    Change(L::cursor15PassiveDamage_Text).Size(20),
    Change(L::cursor15CritChance_Text).Size(20),
    Change(L::cursor15CritDamage_Text).Size(20),
    Change(L::cursor16ActiveDamage_Text).Size(20),
    Change(L::cursor16PassiveDamage_Text).Size(20),
    Change(L::cursor16CritChance_Text).Size(20),
    Change(L::cursor16CritDamage_Text).Size(20),
    Change(L::cursor17ActiveDamage_Text).Size(20),
    Change(L::cursor17PassiveDamage_Text).Size(20),
    Change(L::cursor17CritChance_Text).Size(20),
    Change(L::cursor17CritDamage_Text).Size(20),
    Change(L::cursor18ActiveDamage_Text).Size(20),
    Change(L::cursor18PassiveDamage_Text).Size(20),
    Change(L::cursor18CritChance_Text).Size(20),
    Change(L::cursor18CritDamage_Text).Size(20),
    Change(L::cursor19ActiveDamage_Text).Size(20),
    Change(L::cursor19PassiveDamage_Text).Size(20),
    Change(L::cursor19CritChance_Text).Size(20),
    Change(L::cursor19CritDamage_Text).Size(20),
    Change(L::cursor20ActiveDamage_Text).Size(20),
    Change(L::cursor20PassiveDamage_Text).Size(20),
    Change(L::cursor20CritChance_Text).Size(20),
    Change(L::cursor20CritDamage_Text).Size(20),
    Change(L::cursor21ActiveDamage_Text).Size(20),
    Change(L::cursor21PassiveDamage_Text).Size(20),
    Change(L::cursor21CritChance_Text).Size(20),
    Change(L::cursor21CritDamage_Text).Size(20),
    Change(L::dpsTopBar_text).Size(25),
    Change(L::clickDamageTopBar_text).Size(25),
    Change(L::critChanceTopBar_text).Size(25),
    Change(L::critDamageTopBar_text).Size(25),

    // Shop and items
    Change(L::lockPickDropChance_text).Size(17),
    Change(L::hammerDropChance_text).Size(17),
    Change(L::lootPotionDropChance_text).Size(17),
    Change(L::damagePotionDropChance_text).Size(17),
    Change(L::xpPotionDropChance_text).Size(17),
    Change(L::goldenTouchDropChance_text).Size(17),
    Change(L::keyDropChance_text).Size(17),
    Change(L::serendipityScollDropChance_text).Size(17),
    Change(L::gauntletOfGreenDropChance_text).Size(17),
    Change(L::magicalElixirDropChance_text).Size(17),
    Change(L::ancientRelicDropChance_text).Size(17),
    Change(L::enchantedHammerDropChance_text).Size(17),
    Change(L::treasurePotionDropChance_text).Size(17),

    // Buff bar
    Change(L::stack_text1).Size(23),
    Change(L::stack_text2).Size(23),
    Change(L::stack_text3).Size(23),
    Change(L::stack_text4).Size(23),
    Change(L::stack_text5).Size(23),
    Change(L::stack_text6).Size(23),
    Change(L::stack_text7).Size(23),
    Change(L::stack_text8).Size(23),
    Change(L::goldBuffText_text).Size(10),
    Change(L::lootPotionBuff_text).Size(10),
    Change(L::damagePotionBuff_text).Size(10),
    Change(L::damageBuff_text).Size(10),
    Change(L::treasureBuff_text).Size(10).Spacing(-40),
    Change(L::xpBuff_text).Size(10),
    Change(L::xpPotionBuff).Size(10),
    Change(L::elixirGoldBuff_text).Size(10),
    Change(L::elixirXPBuff_text).Size(10),
    Change(L::elixirDamageBuff_text).Size(10),
    Change(L::goldCoinsDropBuff_text).Size(10),
    Change(L::treasurePotionBuff_text).Size(10),
    Change(L::goldenTouchBuff).Size(10),
    Change(L::rareTreasureBuff_text).Size(7.4f),
    Change(L::negativeGold_text).Size(10),
    Change(L::negativeDamage_text).Size(10),
    Change(L::negativeTreasure_text).Size(10),
    Change(L::negativeXP_text).Size(10),
    Change(L::negativeGoldCoinsDrop_text).Size(10),
    Change(L::goldBuffTimer_text).Size(8),
    Change(L::lootPotionBuffTimer_text).Size(8),
    Change(L::damageBuffTimer_text).Size(8),
    Change(L::damagePotionTimer_text).Size(8),
    Change(L::treasureBuffTimer_text).Size(8),
    Change(L::xpBuffTimer_text).Size(8),
    Change(L::XpPotionTimer_text).Size(8),
    Change(L::elixirTimer_text).Size(8),
    Change(L::goldCoinsDropsTimer_text).Size(8),
    Change(L::treasurePotionTimer_Text).Size(8),
    Change(L::goldenTouchTimer_text).Size(8),
    Change(L::rareTreasuresTimer_text).Size(8),
    Change(L::negativeGoldtimer_Text).Size(8),
    Change(L::negativeDamageTimer_text).Size(8),
    Change(L::negativeTreasureTimer_text).Size(8),
    Change(L::negativeXPTimer_text).Size(8),
    Change(L::negativeGoldCoinsDropTimer_text).Size(8),

    // Treasure bar and sell bar
    Change(L::sellTreasureFor_text).Spacing(-35),

    // Rare-treasure collection
    Change(L::foundRareTreasurePopUp_text).Font(russianNono_Bold).Spacing(-50),
    Change(L::coose1_text).Size(19),
    Change(L::coose2_text).Size(19),
    Change(L::coose3_text).Size(19),
    Change(L::coose4_text).Size(19),
    Change(L::coose5_text).Size(19),
    Change(L::coose6_text).Size(19),
    Change(L::coose7_text).Size(19),
    Change(L::chooseText1_text).Size(15),
    Change(L::chooseText2_text).Size(15),
    Change(L::chooseText3_text).Size(15),
    Change(L::chooseText4_text).Size(15),
    Change(L::chooseText5_text).Size(15),
    Change(L::chooseText6_text).Size(15),
    Change(L::chooseText7_text).Size(15),

    // Chest panel

    // Prestige screen and skill tree
    Change(L::openPrestigeScreen_text).Spacing(-45),
    Change(L::keepText_text).Spacing(-30),
    Change(L::loseText_text).Spacing(-45),
    Change(L::activeCursorDes1_text).Size(10),
    Change(L::activeCursorDes2_text).Size(10),
    Change(L::activeCursorDes3_text).Size(10),
    Change(L::activeCursorDes4_text).Size(10),
    Change(L::activeCursorDes4_2_text).Size(10),
    Change(L::passiveCursorDes1_text).Size(12),
    Change(L::passiveCursorDes2_text).Size(12),
    Change(L::passiveCursorDes3_text).Size(12),
    Change(L::passiveCursorDes4_text).Size(12),
    Change(L::passiveCursorDes4_2_text).Size(12),
    Change(L::passiveCursorDes5_text).Size(12),
    Change(L::passiveCursorDes5_2_text).Size(12),

    // Return from prestige

    // Heads-up display

    // Welcome screen of a first start

    // Offline screen
    Change(L::youOpened).Spacing(-35),

    // The label rows
    SayElements(A::levelUp_text, 0, 20, "УЛУЧШЕНИЕ").Font(russian_SemiBold).Size(21),
    ChangeElements(A::lvlsHover_text, 0, 20).Font(russian_SemiBold).Size(14),
    ChangeElements(A::equippedHover_text, 0, 20).Font(russian_SemiBold).Size(23),
    ChangeElements(A::level_text, 0, 20).Font(russian_SemiBold).Size(30),
    SayElements(A::itemsLevelUp_text, 0, 16, "УЛУЧШЕНИЕ").Font(russian_SemiBold).Size(21),
    ChangeElements(A::itemsPrice_text, 0, 16).Font(russian_SemiBold).Size(19),
    ChangeElements(A::itemsLvlHover_text, 0, 16).Font(russian_SemiBold).Size(15),
    ChangeElements(A::itemsPriceHover_text, 0, 16).Font(robotoBold).Size(16),
    ChangeElements(A::owned_text, 0, 13).Font(russian_SemiBold).Size(22),
    SayElements(A::commonText_text, 0, 4, "ОБЫЧНЫЙ").Font(russianNono_Bold).Size(14),
    SayElements(A::unCommonText_text, 0, 3, "НЕОБЫЧНЫЙ").Font(russianNono_Bold).Size(11),
    SayElements(A::rareText_text, 0, 4, "РЕДКИЙ").Font(russianNono_Bold).Size(15),
    SayElements(A::veryRare_text, 0, 4, "ОЧЕНЬ РЕДКИЙ").Font(russianNono_Bold).Size(10),
    SayElements(A::extremelyRare_text, 0, 2, "ЧРЕЗВЫЧАЙНО РЕДКИЙ").Font(russianNono_Bold).Size(6),
    SayElements(A::legendary_text, 0, 2, "ЛЕГЕНДАРНЫЙ").Font(russianNono_Bold).Size(10),
    SayElements(A::ultra_text, 0, 2, "УЛЬТРА").Font(russianNono_Bold).Size(14),
    SayElements(A::mythic_text, 0, 2, "МИФИЧЕСКИЙ").Font(russianNono_Bold).Size(10),
    SayElements(A::eternal_text, 0, 2, "ВЕЧНЫЙ").Font(russianNono_Bold).Size(13),
    ChangeElements(A::treasureDropChanceText_text, 0, 33).Font(russianNono_Bold).Size(23),
    ChangeElements(A::treasreDoubleText_text, 0, 33).Font(russianNono_Bold).Size(18),
    SayElements(A::lockedPrestige_text, 0, 88, "ЗАБЛОКИРОВАНО").Font(russianNono_MediumOutLine).Size(5.4f),
    SayElements(A::unlockedPrestige_text, 0, 88, "РАЗБЛОКИРОВАНО").Font(russianNono_MediumOutLine).Size(5),
    // The price in the item's hover of the ninth item is smaller, written after the whole row.
    ChangeElements(A::itemsPriceHover_text, 8, 8).Size(14),
};

}  // namespace

// The rows depend on nothing but the English table and the two constant arrays above, not on the
// device or the game's state. They carry no phone or fold-phone values, so a caller has no reason
// to ask again when the device kind changes. The rows stay owned by this function, and the caller
// gets a read-only view.
std::span<const LabelRow> RussianLabels() {
    // Being local, the static is built on the first call rather than at program start, and C++
    // runs its initialisation once even if two threads arrive together. The order inside kRussian
    // counts where targets overlap: itemsPriceHover_text gets 16 for elements 0 to 16 and then 14
    // for element 8, and the later one has to be written last to show. A change such as the one
    // for cursor1ActiveDamage_Text replaces just the size with 20 and keeps the mapped font.
    static const std::vector<LabelRow> rows = DeriveLabels(EnglishLabels(), kFonts, kRussian);
    // The span points into the static vector, which doesn't change once built, so the view holds
    // until static objects are destroyed at exit. Were rows an ordinary local, the view would
    // dangle on return. The texts are pointers to string literals, so copying a row out of the
    // table is cheap and the copy's text stays valid.
    return rows;
}
