// loot/LootLayers.h — the collision layers of the loot: lying on the screen, flying to a bar,
// the bars themselves, the floor and walls that keep lying loot on the screen, and the orbs.
#pragma once

inline constexpr int kLyingLootLayer = 5;
inline constexpr int kFlyingCoinLayer = 12;
inline constexpr int kFlyingGemLayer = 14;
inline constexpr int kLootBarLayer = 13;
inline constexpr int kLootFloorLayer = 8;
inline constexpr int kExperienceOrbLayer = 15;
