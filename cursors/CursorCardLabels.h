// cursors/CursorCardLabels.h — the labels of each cursor's card, by the names the scene gives
// them (misspellings included): the level and hover level labels, one label per stat slot
// (active, passive, crit chance, crit damage; absent stats keep their scene text) and one per gem
// price, in the catalogue's price order.
#pragma once
#include <array>

// Holds, as compile-time constants, the names under which the text labels of the cursor cards are
// found, one row per cursor with cursor n at index n - 1. Within a row the stat names stand in the
// order of CursorStat and the price names in the order of the cursor's gem prices, the same
// indexing that ClickPower applies to cursorStatTexts and cursorPriceTexts. A row moved or a name
// swapped would therefore put a text on the wrong card or line. The names are lookup keys and have
// to match the scene letter for letter.
struct CursorCardLabels {
    // The names cannot be built from the cursor's number: the first card has "cursorLevelText"
    // with no digit, while the second has "cursor2LevelText".
    const char* level;
    // ServeCursorCard writes the same level text to this label and to the one above, so the card
    // and its hover panel agree after each refresh.
    const char* hoverLevel;
    // All four names are filled in every row, even for stats the cursor does not carry, because
    // ColourStatLabels colours those labels as well. Cursor 3 has no active damage, yet
    // "cursor3ActiveText" is listed for it. Spellings vary from row to row, as in
    // "cursors3CritChancePercentText" and "cursor3CritDamagePercentTect"; tidying one here without
    // renaming the label in the scene would break the match.
    std::array<const char*, 4> stats;
    // Names come first and nullptr fills the places left over, so the number of names equals the
    // catalogue's priceCount: one for cursor 1, two for cursor 3, three for cursor 15. The order
    // follows the catalogue's prices and not the gem numbers: cursor 11 lists Adventurine, kind 9,
    // before Pink Tourmaline, kind 8. Code that goes through all three places has to expect the
    // nulls.
    std::array<const char*, 3> prices;
};

namespace cursors {
// clang-format off
inline constexpr std::array<CursorCardLabels, 21> kCardLabels{{
    {"cursorLevelText", "cursor1LevelHoverText", {"cursor1ActivePercentText", "cursor1PassivePercentText", "cursor1CritChanceText", "cursor1CritDamageText"}, {"cursor1QuartzPriceText", nullptr, nullptr}},
    {"cursor2LevelText", "cursor2LevelHoverText", {"cursor2ActiveText", "cursor2PassivePercentText", "cursor2CritChanceText", "cursor2CritDamageText"}, {"cursor2QuartzPriceText", nullptr, nullptr}},
    {"cursor3LevelText", "cursor3LevelHoverText", {"cursor3ActiveText", "cursor3PassiveText", "cursors3CritChancePercentText", "cursor3CritDamagePercentTect"}, {"cursor3QuartzPriceText", "cursor3AmethystPriceText", nullptr}},
    {"cursor4LevelText", "cursor4LevelHoverText", {"cursor4ActiveDamagePercentText", "cursor4PassiveDamagePercentText", "cursor4CritChanceText", "cursor4CritDamageText"}, {"cursor4TopazPriceText", nullptr, nullptr}},
    {"cursor5LevelText", "cursor5LevelHoverText", {"cursor5ActiveDamagePercentText", "cursor5PassiveText", "cursor5CritChancePercentText", "cursor5CritDamagePercentText"}, {"cursor5AlbitePriceText", nullptr, nullptr}},
    {"cursor6LevelText", "cursor6LevelHoverText", {"cursor6ActiveDamagePercentText", "cursor6PassiveDamagePercentText", "cursor6CritChancePercentText", "cursor6CritDamagePercentText"}, {"cursor6AlbitePriceText", "cursor6ReGarnetPriceText", nullptr}},
    {"cursor7LevelText", "cursor7LevelHoverText", {"cursor7ActiveDamagePercentText", "cursor7PassiveText", "cursor7CritChancePercentText", "cursor7CritDamagePercentText"}, {"cursor7AquamarineText", nullptr, nullptr}},
    {"cursor8LevelText", "cursor8LevelHoverText", {"cursor8ActiveDamagePercentText", "cursor8PassiveDamagePercentText", "cursor8CritChancePercentText", "cursor8CritDamagePercentText"}, {"cursor8AquamarinePriceText", "cursor8YellowSapphirePriceText", nullptr}},
    {"cursor9LevelText", "cursor9LevelHoverText", {"cursor9ActiveDamagePercentText", "cursor9PassiveDamagePercentText", "cursor9CritChancePercentText", "cursor9CritDamagePercentText"}, {"cursor9PinkTourmalinePriceText", nullptr, nullptr}},
    {"cursor10LevelText", "cursor10LevelHoverText", {"cursor10ActiveText", "cursor10PassiveDamagePercentText", "cursor10CritChanceText", "cursor10CritDamageText"}, {"cursor10AdventurinePriceText", nullptr, nullptr}},
    {"cursor11LevelText", "cursor11LevelHoverText", {"cursor11ActiveDamagePercentText", "cursor11PassiveText", "cursor11CritChancePercentText", "cursor11CritDamagePercentText"}, {"cursor11AdventurinePriceText", "cursor11PinkTourmalinePriceText", nullptr}},
    {"cursor12LevelText", "cursor12LevelHoverText", {"cursor12ActiveDamagePercentText", "cursor12PassiveDamagePercentText", "cursor12CritChancePercentText", "cursor12CritDamagePercentText"}, {"cursor12AdventurinePriceText", "cursor12RedRubyPriceText", nullptr}},
    {"cursor13LevelText", "cursor13LevelHoverText", {"cursor13ActiveDamagePercentText", "cursor13PassiveDamagePercentText", "cursor13CritChancePercentText", "cursor13CritDamagePercentText"}, {"cursor13DiamondPriceText", "cursor13GrandideritePriceText", nullptr}},
    {"cursor14LevelText", "cursor14LevelHoverText", {"cursor14ActiveDamagePercentText", "cursor14PassiveDamagePercentText", "cursor14CritChancePercentText", "cursor14CritDamagePercentText"}, {"cursor14VioletCrystalPriceText", "cursor14GrandideritePriceText", nullptr}},
    {"cursor15LevelText", "cursor15LevelHoverText", {"cursor15ActiveDamagePercentText", "cursor15PassiveDamagePercentText", "cursor15CritChancePercentText", "cursor15CritDamagePercentText"}, {"cursor15AkoyaPeralPriceText", "cursor15PurpleRupeePriceText", "cursor15EmeraldPriceText"}},
    {"cursor16LevelText", "cursor16LevelHoverText", {"cursor16ActiveDamagePercentText", "cursor16PassiveDamagePercentText", "cursor16CritChancePercentText", "cursor16CritDamagePercentText"}, {"cursor16GreenDiamondPriceText", "cursor16FireOpalPriceText", "cursor16GemSilicaPriceText"}},
    {"cursor17LevelText", "cursor17LevelHoverText", {"cursor17ActiveDamagePercentText", "cursor17PassiveDamagePercentText", "cursor17CritChancePercentText", "cursor17CritDamagePercentText"}, {"cursor17PinkPlortPriceText", "cursor17GoldenSeaPEarlPriceText", "cursor17KyanitePriceText"}},
    {"cursor18LevelText", "cursor18LevelHoverText", {"cursor18ActiveDamagePercentText", "cursor18PassiveDamagePercentText", "cursor18CritChancePercentText", "cursor18CritDamagePercentText"}, {"cursor18BlackOpalPriceText", "cursor18PainitePriceText", "cursor18TanzanitePriceText"}},
    {"cursor19LevelText", "cursor19LevelHoverText", {"cursor19ActiveDamagePercentText", "cursor19PassiveDamagePercentText", "cursor19CritChancePercentText", "cursor19CritDamagePercentText"}, {"cursor19AstraliumPriceText", "cursor19ElysiumPrismPriceText", "cursor19AerthfireOpalPriceText"}},
    {"cursor20LevelText", "cursor20LevelHoverText", {"cursor20ActiveDamagePercentText", "cursor20PassiveDamagePercentText", "cursor20CritChancePercentText", "cursor20CritDamagePercentText"}, {"cursor20EldritchStarStonePriceText", "cursor20ChronolithShardPriceText", "cursor20SideriumEssencePriceText"}},
    {"cursor21LevelText", "cursor21LevelHoverText", {"cursor21ActiveDamagePercentText", "cursor21PassiveDamagePercentText", "cursor21CritChancePercentText", "cursor21CritDamagePercentText"}, {"cursor21QuasaritePriceText", "cursor21RadiantNovaStonePriceText", "cursor21SoluniumShardPriceText"}},
}};
// clang-format on
}  // namespace cursors
