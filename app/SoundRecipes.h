// The game's sounds, made by our own code: each clip is a short table of tones and noise bursts
// that is turned into samples when the window starts. No recording ships with the game.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace app {

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw, Noise };

// One tone of a clip: it starts at `at`, lasts `length` and glides from `hzFrom` to `hzTo`
// (for noise the pitch is the brightness of the burst). It rises over `attack` and fades to
// silence at its end.
struct Voice {
    float at;
    float length;
    float hzFrom;
    float hzTo;
    Wave wave;
    float level;
    float attack;
};

struct ClipRecipe {
    std::string_view name;
    float seconds;
    bool loops;  // a looping clip wraps its tails around so the loop has no seam
    std::span<const Voice> voices;
};

// The recipe of a clip by its name in the sound table; nullptr when the game has none of that
// name (the caller then uses FallbackRecipe, a neutral blip, and says so in the log).
const ClipRecipe* FindRecipe(std::string_view clipName);
const ClipRecipe& FallbackRecipe();
std::span<const ClipRecipe> AllRecipes();

// Interleaved signed 16-bit samples of `recipe` at `sampleRate` with `channels` channels.
// A pitch above 1 plays the clip faster and higher, as a source's pitch does.
std::vector<std::int16_t> Synthesize(const ClipRecipe& recipe, int sampleRate, int channels,
                                     float pitch = 1.0f);

}  // namespace app
