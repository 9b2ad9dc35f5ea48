// The window's sound on SDL_mixer, with SDL's silent "dummy" audio device.
#include "app/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace {

// Each test gets a fresh fixture, so channels, group volumes and source ids set by one test do not
// reach the next through the backend object. The tests send requests to the backend and then read
// the result from SDL_mixer's own channels.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come before SDL_InitSubSystem, which reads the variable when it picks a
        // driver. The final 1 replaces any value already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(audio.Open(error)) << error;
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    engine::PlayRequest Request(std::uint64_t source, std::string clip, float from = 0, bool loop = false) {
        engine::PlayRequest r;
        r.source = source;
        r.clip = std::move(clip);
        r.from = from;
        r.loop = loop;
        r.group = "Sound Effects";
        return r;
    }
    // The volumes of the channels that are playing.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> volumes;
        // An argument of -1 makes both Mix_AllocateChannels and Mix_Volume report their value
        // without changing it. Results come in channel order and carry no source id, so tests with
        // several sounds compare only the count.
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c)) volumes.push_back(Mix_Volume(c, -1));
        return volumes;
    }

    app::SdlAudioBackend audio;
};

TEST_F(SdlAudioTest, ASourcePlaysOneSoundAtATime) {
    audio.Play(Request(1, "ChestClick"));
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    audio.Play(Request(1, "ChestClick2"));
    EXPECT_EQ(PlayingVolumes().size(), 1u) << "playing again restarts, never overlaps";
    audio.Play(Request(2, "CoinSound1"));
    EXPECT_EQ(PlayingVolumes().size(), 2u);
    audio.Stop(1);
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    audio.Stop(1);  // stopping twice is harmless
    audio.Stop(77);
    EXPECT_EQ(PlayingVolumes().size(), 1u);
}

TEST_F(SdlAudioTest, VolumesFollowTheSourceAndItsGroup) {
    auto request = Request(1, "music", 0, true);
    // The expected numbers are MIX_MAX_VOLUME (128) times the source volume times the group's
    // gain: 128 * 0.5 = 64 while the group is at full.
    request.volume = 0.5f;
    audio.Play(request);
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{64});
    // Group volumes are in decibels: 10^(-6.0206 / 20) is about 0.5, so 64 drops to 32 on the
    // channel already playing.
    audio.GroupVolume("Sound Effects", -6.0206f);
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{32});
    audio.GroupVolume("Music", -80);  // another group: no change here
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{32});
    audio.GroupVolume("Sound Effects", -80);
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{0});
    audio.GroupVolume("Sound Effects", 20);  // louder than full is full
    audio.Change(1, 1.0f, 1.0f);
    EXPECT_EQ(PlayingVolumes(), std::vector<int>{MIX_MAX_VOLUME});
}

TEST_F(SdlAudioTest, StartPositionsAndLoops) {
    audio.Play(Request(1, "Error", 100));
    EXPECT_TRUE(PlayingVolumes().empty()) << "started past its end: nothing left to hear";
    audio.Play(Request(2, "music", 1000, true));
    EXPECT_EQ(PlayingVolumes().size(), 1u) << "a loop wraps its start point";
    // Source 2's loop is still playing, and source 3 replaces its own sound on the second pass, so
    // the count is 2 both times. NaN fails every ordered comparison, so a plain range check can
    // let it through.
    for (float odd : {-3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto r = Request(3, "UIClick1", odd);
        r.pitch = odd;
        audio.Play(r);
        EXPECT_EQ(PlayingVolumes().size(), 2u) << odd;
    }
}

TEST_F(SdlAudioTest, AClipWithoutARecipeStillSoundsAndIsReportedOnce) {
    engine::LogCapture log;
    audio.Play(Request(1, "NoSuchClip"));
    audio.Play(Request(2, "NoSuchClip"));
    EXPECT_EQ(PlayingVolumes().size(), 2u);
    // The whole list is compared, so a second warning for the same clip would fail here.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"No synthesised sound for clip: NoSuchClip"});
}

TEST_F(SdlAudioTest, TheEngineSourcesPlayThroughIt) {
    engine::Audio::SetBackend(&audio);
    {
        // The inner block destroys the scene while the backend is still set, so the source's last
        // stop can reach it.
        engine::Scene scene;
        auto& o = scene.CreateObject("Speaker");
        auto& source = o.AddComponent<engine::AudioSource>();
        source.SetClip({"CoinSound3", 0.35f});
        source.SetOutputAudioMixerGroup(&engine::Audio::soundEffectsGroup());
        scene.RunStartUp();
        source.Play();
        EXPECT_EQ(PlayingVolumes().size(), 1u);
        source.Stop();
        EXPECT_TRUE(PlayingVolumes().empty());
        source.Play();
    }
    EXPECT_TRUE(PlayingVolumes().empty()) << "a source that goes stops its sound";
    // The backend pointer is shared by the whole engine, while audio dies with this fixture, so it
    // is cleared before the test ends.
    engine::Audio::SetBackend(nullptr);
}

}  // namespace
