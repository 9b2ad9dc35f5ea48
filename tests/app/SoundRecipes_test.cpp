// The synthesised clips: every name the game plays has a sound, and the samples are sane.
#include "app/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Every clip name that the game's components play through the sound table.
const char* const kGameClips[] = {"music",
                                  "UIClick1",
                                  "UIClick3",
                                  "Error",
                                  "PurchaseSound",
                                  "ChestClick",
                                  "ChestClick2",
                                  "ChestClick3",
                                  "ChestClick4",
                                  "ChestClick5",
                                  "ChestOpenSound1",
                                  "ChestOpenSound2",
                                  "ChestOpenSound3",
                                  "Hover1Swoosh",
                                  "Hover2Swoosh",
                                  "Hover3Swoosh",
                                  "CoinSound1",
                                  "CoinSound2",
                                  "CoinSound3",
                                  "CoinSound4",
                                  "CoinSound5",
                                  "TreasureBagClick",
                                  "SoulGem",
                                  "PrestigeKeyAndChestSound",
                                  "PrestigeAnimSound",
                                  "ChestPurchaseSound",
                                  "MiniChestClick",
                                  "EvilMimic",
                                  "MiniChestSpawn",
                                  "LevelUp",
                                  "LevelUp2",
                                  "LevelUp3",
                                  "UseItem",
                                  "BarrelEmpty",
                                  "SellItem",
                                  "RareTreasureSound1",
                                  "RareTreasureSound2",
                                  "PlayerLevelUp"};

// Gives the loudest sample's distance from zero, and 0 for an empty clip. Widening to int first
// matters at the bottom of the range: -32768 has a magnitude of 32768, which a 16-bit sample can't
// hold.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(SoundRecipes, EveryGameClipIsAudibleStereoOfItsLength) {
    // Pins the table's size, so adding or dropping a name fails to compile until this number is
    // changed with it.
    static_assert(std::size(kGameClips) == 38);
    for (const char* name : kGameClips) {
        const auto* recipe = app::FindRecipe(name);
        // Stops the test here, since the next line dereferences the recipe.
        ASSERT_NE(recipe, nullptr) << name;
        const auto samples = app::Synthesize(*recipe, 44100, 2);
        // Left and right samples alternate, so a frame is two of them. A clip of 0.5 seconds
        // should have 22050 frames, give or take two for rounding.
        const auto frames = samples.size() / 2;
        EXPECT_NEAR(static_cast<double>(frames), recipe->seconds * 44100.0, 2.0) << name;
        EXPECT_GT(Peak(samples), 3000) << name << " is nearly silent";
        // The limit works out at 29817.97, so a peak of 29817 passes and 29818 fails.
        EXPECT_LE(Peak(samples), 32767 * 0.91) << name << " clips";
        // Both channels must carry the same signal. Checking one frame in 97 keeps the loop short;
        // frame 97, for example, is samples 194 and 195.
        for (std::size_t i = 0; i < frames; i += 97) ASSERT_EQ(samples[2 * i], samples[2 * i + 1]) << name;
        // A clip ends in silence, so the next play doesn't start on a click of the last one.
        if (!recipe->loops) {
            // The second sample from the end is the last frame's left channel.
            EXPECT_LT(std::abs(samples[samples.size() - 2]), 1500) << name;
        }
    }
}

TEST(SoundRecipes, DifferentClipsSoundDifferent) {
    const auto a = app::Synthesize(*app::FindRecipe("CoinSound1"), 22050, 1);
    const auto b = app::Synthesize(*app::FindRecipe("CoinSound2"), 22050, 1);
    EXPECT_NE(a, b);
    // CoinSound2 was synthesised in between, so state carried over from one call to the next would
    // show here as well as random noise that isn't reseeded.
    EXPECT_EQ(a, app::Synthesize(*app::FindRecipe("CoinSound1"), 22050, 1)) << "synthesis is repeatable";
}

TEST(SoundRecipes, PitchChangesLengthAndOddInputStaysSane) {
    const auto& recipe = *app::FindRecipe("ChestOpenSound1");
    // In mono a sample is a frame, so the sizes compare directly as lengths. Pitch works as
    // playback speed: 44100 samples become about 22050 at pitch 2 and 88200 at 0.5.
    const auto normal = app::Synthesize(recipe, 44100, 1, 1.0f).size();
    EXPECT_NEAR(static_cast<double>(app::Synthesize(recipe, 44100, 1, 2.0f).size()), normal / 2.0, 2.0);
    EXPECT_NEAR(static_cast<double>(app::Synthesize(recipe, 44100, 1, 0.5f).size()), normal * 2.0, 2.0);
    // Dividing a length by these would give an infinite, negative or NaN size. The result must
    // still hold sound, yet stay within 21 times the normal length.
    for (float pitch : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const auto samples = app::Synthesize(recipe, 44100, 1, pitch);
        EXPECT_FALSE(samples.empty());
        EXPECT_LE(samples.size(), normal * 21) << pitch;
    }
}

TEST(SoundRecipes, MusicLoopHasNoSeam) {
    const auto* music = app::FindRecipe("music");
    ASSERT_TRUE(music->loops);
    const auto s = app::Synthesize(*music, 44100, 1);
    int largestStep = 0;
    // The samples are subtracted as ints, so even a step from -32768 to 32767 gives 65535 without
    // overflow.
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // When the loop restarts, the last sample is followed by the first. That jump may be no larger
    // than the largest step inside the clip, or it would stand out as a click.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    EXPECT_GT(music->seconds, 4.0f);
}

TEST(SoundRecipes, UnknownNamesHaveNoRecipeButAFallback) {
    EXPECT_EQ(app::FindRecipe("chestclick"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(app::FindRecipe(""), nullptr);
    // The fallback has to pass the same loudness bar as the named clips, so a sound with no recipe
    // can still be heard.
    EXPECT_GT(Peak(app::Synthesize(app::FallbackRecipe(), 44100, 2)), 3000);
}

}  // namespace
