// prestige/SpecialChestTexts.h — the fixed pieces of the special chests' hover lines and
// paragraphs, per language; the values of the adventurer upgrades go between them.
#pragma once

#include <array>

// The pieces of one language, in this order. A hover line is its Before piece, the value and its
// After piece; a paragraph alternates its pieces with its values.
enum ChestTextSlot {
    kH1Before,
    kH1After,  // reinforced health
    kH2Before,
    kH2After,  // reinforced coin value
    kH3Before,
    kH3After,  // reinforced XP
    kH4Before,
    kH4After,  // enchanted golden chest health
    kH5Before,
    kH5After,  // enchanted golden chest treasures
    kH6Before,
    kH6After,  // enchanted golden chest XP
    kH7Before,
    kH7After,  // boss chest health
    kH8Before,
    kH8After,  // boss chest coin value
    kH9Before,
    kH9After,  // boss chest coins, 10X and 25X
    kH9aBefore,
    kH9aAfter,  // boss chest coins, all 25X
    kH10Before,
    kH10After,  // boss chest XP
    kR1,
    kR2,
    kR3,
    kR4,  // the reinforced paragraph
    kE1,
    kE2,
    kE3,
    kE4,  // the enchanted golden chest paragraph, after its chance
    kB1,
    kB2,
    kB3,
    kB4,
    kB5,   // the boss chest paragraph, after its chance
    kB4a,  // kB4 once every boss coin is promised as 25X
    kChestTextSlotCount
};

using ChestTextPieces = std::array<const char*, kChestTextSlotCount>;

// English, Russian, Japanese, Chinese, Korean. Every piece stands exactly as the players read
// it, blanks and colour tags included.
extern const std::array<ChestTextPieces, 5> kChestTextPieces;
