// core/ChestClips.h — the animation clips of the 40 chests: the open clip played on a chest's
// open view when it opens, and the drop-in clip played on its closed view as the next one drops in.
#pragma once
#include <array>

// The open clip and the drop-in clip of each chest; the last chests reuse earlier clips.
struct ChestClips {
    const char* open;
    const char* dropIn;
};
inline constexpr std::array<ChestClips, 40> kChestClips{{
    {"Chest1OpenAnim", "FirstChestOpen"}, {"Chest2OpenAnim", "Chest2Down"},
    {"Chest3OpenAnim", "Chest3Down"},     {"Chest4OpenAnim", "Chest4Down"},
    {"Chest5OpenAnim", "Chest5Down"},     {"Chest6OpenAnim", "Chest6Down"},
    {"Chest7OpenAnim", "Chest7Down"},     {"Chest8OpenAnim", "Chest8Down"},
    {"Chest9OpenAnim", "Chest9Down"},     {"Chest10OpenAnim", "Chest10Down"},
    {"Chest11OpenAnim", "Chest11Down"},   {"Chest12OpenAnim", "Chest12Down"},
    {"Chest13OpenAnim", "Chest13Down"},   {"Chest14OpenAnim", "Chest14Down"},
    {"Chest15OpenAnim", "Chest15Down"},   {"Chest16OpenAnim", "Chest16Down"},
    {"Chest17OpenAnim", "Chest17Down"},   {"Chest18OpenAnim", "Chest18Down"},
    {"Chest19OpenAnim", "Chest19Down"},   {"Chest20OpenAnim", "Chest20Down"},
    {"Chest21OpenAnim", "Chest21Down"},   {"Chest22OpenAnim", "Chest22Down"},
    {"Chest23OpenAnim", "Chest23Down"},   {"Chest24OpenAnim", "Chest24Down"},
    {"Chest25OpenAnim", "Chest25Down"},   {"Chest26OpenAnim", "Chest26Down"},
    {"Chest27OpenAnim", "Chest27Down"},   {"Chest27OpenAnim", "Chest27Down"},
    {"Chest29OpenAnim", "Chest29Down"},   {"Chest30OpenAnim", "Chest27Down"},
    {"Chest27OpenAnim", "Chest27Down"},   {"Chest26OpenAnim", "Chest26Down"},
    {"Chest27OpenAnim", "Chest27Down"},   {"Chest34OpenAnim", "Chest34Down"},
    {"Chest35OpenAnim", "Chest35Down"},   {"Chest34OpenAnim", "Chest34Down"},
    {"Chest38OpenAnim", "Chest38Down"},   {"Chest38OpenAnim", "Chest38Down"},
    {"Chest38OpenAnim", "Chest38Down"},   {"Chest38OpenAnim", "Chest38Down"},
}};
