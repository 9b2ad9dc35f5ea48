// chests/ChestCatalogue.h — the 40 chests, one row each: price, health, coin values, experience,
// reinforced chance, the info panel's texts and gem icons, and where the chest stands on screen.
#pragma once
#include <array>
#include <string>

#include "localization/Localization.h"

// The place and size a chest picture takes whenever its info is shown; each is captured at
// start-up from the chest picture the scene placed that way (the chest named in the comment).
enum class PositionPreset {
    // The enumerators count up from 0 with no values of their own, and that count is the place of
    // the source chest in kPositionPresetSource. The digits in a name play no part: yPos60 has the
    // value 9, and entry 9 of the array is chest 19. Inserting or moving a line here needs the
    // same change there.
    yPos39,  // chest 1
    yPos51,  // chest 2
    // Presets are shared between rows that need not be neighbours: chests 3 to 6 take this one,
    // and so does chest 29. Moving the picture of chest 3 in the scene therefore moves all five.
    yPos58,  // chest 3
    yPos40,  // chest 7
    yPos48,  // chest 8
    yPos32,  // chest 10
    yPos50,  // chest 11
    yPos64,  // chest 13
    yPos71,  // chest 14
    yPos60,  // chest 19
    yPos55,  // chest 26
    yPos87,  // chest 34
    yPos75,  // chest 37
};
// Kept apart from PositionPreset because a chest may borrow its place from one chest and its size
// from another. Chest 13 is the source of its own position, yet takes its scale from chest 12. The
// two lists run in step up to chest 11 and then differ, so a value of one enum must not index the
// other's array.
enum class ScalePreset {
    scale46,   // chest 1
    scale283,  // chest 2
    scale279,  // chest 3
    // Chests 34 to 36 use this scale as well as chest 7, each with a position taken from a later
    // chest.
    scale54,   // chest 7
    scale30,   // chest 8
    scale61,   // chest 10
    scale29,   // chest 11
    scale327,  // chest 12
    scale281,  // chest 14
    scale276,  // chest 23
    scale322,  // chest 26
    scale325,  // chest 27
    scale5,    // chest 37
};
// One count sizes both source arrays, so both enums must keep this many enumerators. If an array
// has fewer entries than this, the rest are filled with 0, which is no chest number, and it still
// compiles; too many entries do not compile.
inline constexpr int kPresetCount = 13;
// The chest each preset is captured from, in the order of the enums.
inline constexpr std::array<int, kPresetCount> kPositionPresetSource{1,  2,  3,  7,  8,  10, 11,
                                                                     13, 14, 19, 26, 34, 37};
// Read by the value of a ScalePreset: scale325 is 11, and entry 11 gives chest 27. The entries are
// chest numbers counted from 1, not indices into kChests.
inline constexpr std::array<int, kPresetCount> kScalePresetSource{1,  2,  3,  7,  8,  10, 11,
                                                                  12, 14, 23, 26, 27, 37};

// A plain aggregate that the table fills by position, so the order of the fields is part of the
// table's format. Swapping two neighbouring doubles, such as price and health, would still compile
// and silently exchange their values in all rows.
struct ChestDefinition {
    // Must equal the row's place in kChests plus one, because Chest() finds a row by its place and
    // does not look at this field.
    int number;
    // The text-table fields of the chest's name and of the message its purchase shows (none for
    // chest 1, which is owned from the start).
    const std::string* name;
    // Like the name, this is the address of a text and not a copy, so a reader that follows it
    // after a language switch gets the rewritten text. It must be tested for null before use
    // because of chest 1.
    const std::string* unlockedMessage;
    // Double because the late prices pass the largest float, about 3.4e38: chest 31 already costs
    // 3.3e39. Prices rise from each row to the next.
    double price;  // chest 1 is never bought: 0
    // Not bounded by the price: chest 16 has 9.3e13 health for a price of 8.8e13. It rises with
    // every row.
    double health;
    // Chests 28 to 40 have no lower coin value of their own.
    bool hasMinCoinValue;
    // Meaningful only when hasMinCoinValue is true. The 0 in the other rows fills the place and is
    // not a lower bound to draw from.
    double minCoinValue;
    double maxCoinValue;
    float xpPerOpening;
    // A value of 2.9 means 2.9 in a hundred, or 0.029 as a fraction. It never rises from one chest
    // to the next, going from 3 down to 0.1.
    float reinforcedChance;  // percent points
    // Display text only, with a colour tag that is opened and not closed here, so text appended
    // after it falls inside the tag. The numbers in it are repeated as a midpoint in
    // averageCoinCount.
    const char* coinCountText;
    // The midpoint of the range in coinCountText, written by hand: 9-12 gives (9 + 12) / 2 = 10.5.
    // Nothing ties the two together, so change both at once.
    double averageCoinCount;
    // An upper end and not a list, so a chest cannot leave out a lower kind. The count may jump:
    // chest 18 has 13 and chest 19 has 15, which brings in kinds 14 and 15 together.
    int gemIcons;  // gem kinds 1..gemIcons are shown
    PositionPreset position;
    ScalePreset scale;
};

namespace chestcatalogue {
// A price or value the game keeps in single precision, widened as held.
constexpr double S(float value) {
    // Widening is exact, so the rounding done by the float literal stays in the double. S(5.6e15f)
    // is 5600000088211456, while the literal 5.6e15 is exactly 5600000000000000. Dropping S from a
    // row, or adding it to one, changes the number the game works with.
    return static_cast<double>(value);
}
}  // namespace chestcatalogue

// clang-format off
inline constexpr std::array<ChestDefinition, 40> kChests = [] {
    using chestcatalogue::S;
    // The outer braces are for std::array and the inner ones for the array it holds. A missing row
    // would not stop the build: the last element would be left with number 0 and null texts. The
    // size 40 is written here, in the type of kChests and in kChestCount, and the three must
    // change together. The table is built at compile time, which works because it holds only the
    // addresses of the texts.
    return std::array<ChestDefinition, 40>{{
        {1, &Localization::WoodenChest, nullptr, 0.0, 20.0, true, 1.0, 2.0, 3.0f, 3.0f, "<color=yellow>3-5", 4.0, 1, PositionPreset::yPos39, ScalePreset::scale46},
        {2, &Localization::TimberwoodChest, &Localization::TimberwoodChestUnlocked, 220.0, 125.0, true, 3.0, 4.0, 5.0f, 2.9f, "<color=yellow>3-5", 4.0, 2, PositionPreset::yPos51, ScalePreset::scale283},
        {3, &Localization::RockboundChest, &Localization::RockboundChestUnlocked, 1000.0, 800.0, true, 8.0, 13.0, 7.0f, 2.8f, "<color=yellow>5-7", 6.0, 3, PositionPreset::yPos58, ScalePreset::scale279},
        {4, &Localization::BronzeChest, &Localization::BronzeChestUnlocked, 7000.0, 4000.0, true, 20.0, 30.0, 9.0f, 2.8f, "<color=yellow>5-7", 6.0, 4, PositionPreset::yPos58, ScalePreset::scale279},
        {5, &Localization::SequoiaChest, &Localization::SequoiaChestUnlocked, 23000.0, 13000.0, true, 50.0, 70.0, 13.0f, 2.7f, "<color=yellow>5-7", 6.0, 5, PositionPreset::yPos58, ScalePreset::scale279},
        {6, &Localization::IronboundChest, &Localization::IronboundChestUnlocked, 85000.0, 45000.0, true, 105.0, 135.0, 18.0f, 2.5f, "<color=yellow>7-9", 8.0, 5, PositionPreset::yPos58, ScalePreset::scale279},
        {7, &Localization::StoneshieldChest, &Localization::StoneshieldChestUnlocked, 300000.0, 220000.0, true, 380.0, 420.0, 25.0f, 2.3f, "<color=yellow>7-9", 8.0, 6, PositionPreset::yPos40, ScalePreset::scale54},
        {8, &Localization::OceanChest, &Localization::OceanChestUnlocked, 1.3e6, 500000.0, true, 850.0, 950.0, 41.0f, 2.3f, "<color=yellow>7-9", 8.0, 7, PositionPreset::yPos48, ScalePreset::scale30},
        {9, &Localization::PoisonousChest, &Localization::PoisonousChestUnlocked, 5.5e6, 1.7e6, true, 1800.0, 2000.0, 70.0f, 2.2f, "<color=yellow>9-12", 10.5, 7, PositionPreset::yPos48, ScalePreset::scale30},
        {10, &Localization::GoldenChest, &Localization::GoldenChestUnlocked, 2e7, 1.35e7, true, 6500.0, 7250.0, 135.0f, 2.1f, "<color=yellow>9-12", 10.5, 8, PositionPreset::yPos32, ScalePreset::scale61},
        {11, &Localization::DesertChest, &Localization::DesertChestUnlocked, 1.25e8, 8.8e7, true, 15000.0, 17000.0, 250.0f, 1.9f, "<color=yellow>9-12", 10.5, 8, PositionPreset::yPos50, ScalePreset::scale29},
        {12, &Localization::PirateChest, &Localization::PirateChestUnlocked, 6.2e8, 2.4e8, true, 44000.0, 53000.0, 615.0f, 1.9f, "<color=yellow>10-13", 11.5, 9, PositionPreset::yPos50, ScalePreset::scale327},
        {13, &Localization::CrystalChest, &Localization::CrystalChestUnlocked, 3.3e9, 2.1e9, true, 520000.0, 560000.0, 1400.0f, 1.8f, "<color=yellow>10-13", 11.5, 9, PositionPreset::yPos64, ScalePreset::scale327},
        {14, &Localization::CelestialChest, &Localization::CelestialChestUnlocked, 6.7e10, 6.5e10, true, 7e6, 7.6e6, 3500.0f, 1.6f, "<color=yellow>10-13", 11.5, 10, PositionPreset::yPos71, ScalePreset::scale281},
        {15, &Localization::PhantomChest, &Localization::PhantomChestUnlocked, 1.45e12, 1e12, true, 3.5e8, 3.95e8, 10000.0f, 1.6f, "<color=yellow>10-13", 11.5, 11, PositionPreset::yPos71, ScalePreset::scale281},
        {16, &Localization::PrismaticChest, &Localization::PrismaticChestUnlocked, 8.8e13, 9.3e13, true, 1.9e10, 2.05e10, 43000.0f, 1.5f, "<color=yellow>10-13", 11.5, 12, PositionPreset::yPos71, ScalePreset::scale281},
        {17, &Localization::AquaticChest, &Localization::AquaticChestUnlocked, S(5.6e15f), 8e15, true, 4.5e11, 5e11, 140000.0f, 1.4f, "<color=yellow>11-14", 12.5, 12, PositionPreset::yPos71, ScalePreset::scale281},
        {18, &Localization::WindwalkersChest, &Localization::WindwalkersChestUnlocked, 3.2e17, 6.5e17, true, 4.3e13, 5.1e13, 720000.0f, 1.3f, "<color=yellow>11-14", 12.5, 13, PositionPreset::yPos71, ScalePreset::scale281},
        {19, &Localization::EnchantedChest, &Localization::EnchantedChestUnlocked, S(5.7e19f), S(1.8e19f), true, 4.2e14, 4.6e14, 1.7e6f, 1.1f, "<color=yellow>11-14", 12.5, 15, PositionPreset::yPos60, ScalePreset::scale281},
        {20, &Localization::RoyalChest, &Localization::RoyalChestUnlocked, S(2.9e20f), S(7e20f), true, S(7e16f), S(7.5e16f), 5e6f, 1.0f, "<color=yellow>11-14", 12.5, 16, PositionPreset::yPos60, ScalePreset::scale281},
        {21, &Localization::ArcaneChest, &Localization::ArcaneChestUnlocked, S(8.1e22f), S(4e22f), true, S(1e19f), S(1.15e19f), 1.5e7f, 1.0f, "<color=yellow>11-14", 12.5, 17, PositionPreset::yPos60, ScalePreset::scale281},
        {22, &Localization::GrandioseChest, &Localization::GrandioseChestUnlocked, S(2e25f), S(7.2e24f), true, S(6e20f), S(7.15e20f), 4e7f, 0.9f, " <color=yellow>12-15", 13.5, 18, PositionPreset::yPos60, ScalePreset::scale281},
        {23, &Localization::LuxuriousGoldenChest, &Localization::LuxuriousGoldenChestUnlocked, S(7.2e26f), S(2.7e26f), true, S(1.5e22f), S(1.85e22f), 1e8f, 0.8f, "<color=yellow>12-15", 13.5, 20, PositionPreset::yPos60, ScalePreset::scale276},
        {24, &Localization::SacredChest, &Localization::SacredChestUnlocked, 6.3e28, S(1e28f), true, S(1.9e23f), S(2.45e23f), 2e8f, 0.7f, "<color=yellow>12-15", 13.5, 22, PositionPreset::yPos60, ScalePreset::scale276},
        {25, &Localization::EternitysEmbraceChest, &Localization::EternitysEmbraceChestUnlocked, S(8e29f), S(3.5e29f), true, S(1e25f), S(1.65e25f), 9e8f, 0.6f, "<color=yellow>12-15", 13.5, 23, PositionPreset::yPos60, ScalePreset::scale276},
        {26, &Localization::ForgottenChest, &Localization::ForgottenChestUnlocked, 6.7e31, 1.1e31, true, S(9e25f), S(1.2e26f), 1.5e9f, 0.5f, "<color=yellow>12-15", 13.5, 24, PositionPreset::yPos55, ScalePreset::scale322},
        {27, &Localization::LivingLuminousChest, &Localization::LivingLuminousChestUnlocked, S(7.5e32f), S(2.2e32f), true, S(1e27f), S(4.5e27f), 2e10f, 0.3f, "<color=yellow>12-15", 13.5, 25, PositionPreset::yPos60, ScalePreset::scale325},
        {28, &Localization::FortressOfWealth, &Localization::FortressOfWealthUnlocked, 4.5e34, S(6e33f), false, 0.0, S(7e28f), 9e10f, 0.3f, "<color=yellow>12-15", 13.5, 25, PositionPreset::yPos60, ScalePreset::scale325},
        {29, &Localization::FortifiedTimberChest, &Localization::FortifiedTimberChestUnlocked, 1e36, S(9e34f), false, 0.0, 3.9e30, 2.2e11f, 0.3f, "<color=yellow>12-15", 13.5, 26, PositionPreset::yPos58, ScalePreset::scale281},
        {30, &Localization::RadiantFrostlock, &Localization::RadiantFrostlockUnlocked, 1.25e38, S(3e36f), false, 0.0, 7.2e31, 8e11f, 0.3f, "<color=yellow>13-16", 14.5, 27, PositionPreset::yPos60, ScalePreset::scale325},
        {31, &Localization::InfernoEmbracedChest, &Localization::InfernoEmbracedChestUnlocked, 3.3e39, 1.9e38, false, 0.0, 6e33, 2e12f, 0.25f, "<color=yellow>13-16", 14.5, 28, PositionPreset::yPos60, ScalePreset::scale325},
        {32, &Localization::DeathChest, &Localization::DeathChestUnlocked, 4.2e41, 3.33e39, false, 0.0, 8.3e34, 2.5e13f, 0.25f, "<color=yellow>13-16", 14.5, 28, PositionPreset::yPos60, ScalePreset::scale325},
        {33, &Localization::AlienChest, &Localization::AlienChestUnlocked, 8.5e42, 1.3e41, false, 0.0, 1.1e37, 1.75e14f, 0.25f, "<color=yellow>13-16", 14.5, 29, PositionPreset::yPos60, ScalePreset::scale325},
        {34, &Localization::CraftsmansReliquary, &Localization::CraftsmansReliquaryUnlocked, 1.5e45, 1e43, false, 0.0, 7.77e38, 6.8e14f, 0.2f, "<color=yellow>13-16", 14.5, 30, PositionPreset::yPos87, ScalePreset::scale54},
        {35, &Localization::HellfireGuardianChest, &Localization::HellfireGuardianChestUnlocked, 1.4e47, 3.3e44, false, 0.0, 4.3e40, 3.5e15f, 0.2f, "<color=yellow>13-16", 14.5, 31, PositionPreset::yPos64, ScalePreset::scale54},
        {36, &Localization::GhastlySoulHoardChest, &Localization::GhastlySoulHoardChestUnlocked, 1.1e49, 3.6e46, false, 0.0, 2e42, 6.1e16f, 0.2f, "<color=yellow>14-17", 15.5, 32, PositionPreset::yPos87, ScalePreset::scale54},
        {37, &Localization::HighTechCache, &Localization::HighTechCacheUnlocked, 7e50, 5.2e47, false, 0.0, 2.9e44, 2e17f, 0.15f, " <color=yellow>14-17", 15.5, 33, PositionPreset::yPos75, ScalePreset::scale5},
        {38, &Localization::EliteHackersStrongbox, &Localization::EliteHackersStrongboxUnlocked, 2e53, 6.8e49, false, 0.0, 4.5e46, 9.5e17f, 0.15f, "<color=yellow>14-17", 15.5, 34, PositionPreset::yPos75, ScalePreset::scale5},
        {39, &Localization::CollectorsVault, &Localization::CollectorsVaultUnlocked, 3.5e55, 9e50, false, 0.0, 2.4e49, 6e18f, 0.1f, "<color=yellow>14-17", 15.5, 34, PositionPreset::yPos75, ScalePreset::scale5},
        {40, &Localization::ExquisiteAzureRadianceChest, &Localization::ExquisiteAzureRadianceChestUnlocked, 5e58, 1.5e54, false, 0.0, 2e52, 6e19f, 0.1f, "<color=yellow>14-17", 15.5, 34, PositionPreset::yPos75, ScalePreset::scale5},

    }};
}();
// clang-format on

inline constexpr int kChestCount = 40;

// The chest with this number (1 to 40).
constexpr const ChestDefinition& Chest(int number) {
    // The number must already be within range. A 0 would become -1 and then, as an unsigned index,
    // a huge one far outside the table. Chest(1) reads element 0 and Chest(40) element 39. The
    // reference stays valid for the whole run, since the table is a constant.
    return kChests[static_cast<std::size_t>(number - 1)];
}
