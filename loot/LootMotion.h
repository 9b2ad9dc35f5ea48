// loot/LootMotion.h — what every piece of lying loot does alike, coins and drops: it is thrown out
// of the chest, it swooshes when the pointer passes over it, and it must fly to its bar when the
// screen holds too much loot or a reset or a prestige runs.
#pragma once

namespace engine {
class Rigidbody2D;
}  // namespace engine
class AudioManager;

// Gravity on and a random throw within the spawner's speed ranges (across first, then up).
void ThrowOutLoot(engine::Rigidbody2D* body);

// One of the three hover swooshes at random, when the sound is on.
void PlayHoverSwoosh(AudioManager* audioManager);

// Whether lying loot must fly to its bar now.
bool LootMustFly();
