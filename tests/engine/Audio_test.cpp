// tests/engine/Audio_test.cpp — the sound table's lookup, sources and their play position, the
// mixer's two volumes, and the silent back end that records what would be heard.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

using engine::Audio;
using engine::AudioSource;
using engine::LogLevel;
using testsupport::Harness;

namespace {

// An entry of a sound table as the game keeps it.
struct Entry {
    // The lookup is handed this test's own type, so it relies on the entry's clipName rather than
    // on one fixed struct; id is there only to tell the two "UIClick1" entries apart.
    std::string clipName;
    int id;
};

TEST(SoundTable, FindsTheFirstEntryOfANameAndWarnsAboutAnUnknownOne) {
    Harness h;
    std::vector<Entry> table{{"music", 1}, {"UIClick1", 2}, {"UIClick1", 3}, {"Error", 4}};
    struct Case {
        const char* name;
        int id;  // 0: none
    };
    // Matching is exact: a different case, a trailing space or an empty name finds nothing. The
    // duplicated "UIClick1" must give id 2, the earlier entry, and not 3.
    const Case cases[] = {{"music", 1},    {"UIClick1", 2},  {"Error", 4},
                          {"uiclick1", 0}, {"UIClick1 ", 0}, {"", 0}};
    for (const auto& c : cases) {
        // Warnings add up in the log, so it is emptied for each case; the comparison below then
        // demands exactly one warning for a miss and no line at all for a hit.
        h.logs().Clear();
        Entry* e = engine::FindSound(table, c.name);
        EXPECT_EQ(e ? e->id : 0, c.id) << c.name;
        if (c.id == 0) {
            EXPECT_EQ(h.logs().Texts(LogLevel::Warning),
                      std::vector<std::string>{std::string("Sound clip not found: ") + c.name});
        } else {
            EXPECT_TRUE(h.logs().Lines().empty()) << c.name;
        }
    }
}

TEST(AudioSource, PlayPositionRunsOnUnscaledTimeAndIsKeptForTheNextPlay) {
    // The silent back end is shared by the whole process, and the exact count of plays below must
    // not include those of earlier tests.
    Audio::Reset();
    Harness h([](engine::Scene& s) {
        auto& src = s.CreateObject("Audio").AddComponent<AudioSource>();
        src.SetClip({"music", 120});
        src.SetLoop(true);
        src.SetOutputAudioMixerGroup(&Audio::musicGroup());
    });
    h.Frames(1);
    auto& src = *h.scene().Find("Audio")->GetComponent<AudioSource>();
    // A position set on a stopped source is where the next Play starts, which is why the first
    // recorded play has a from of 40.
    src.SetTime(40);
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    engine::Time::timeScale = 0;  // a paused game still plays its music
    h.Frames(100);                // 2 s
    EXPECT_NEAR(src.time(), 42.0f, 1e-3f);

    // What a sound switch does: remember the position, stop, and later play on from there.
    const float kept = src.time();
    // Stop puts the position back to 0, so it has to be read before this call, or the music would
    // later start from its beginning.
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.time(), 0);
    h.Frames(50);
    src.SetTime(kept);
    src.Play();
    EXPECT_NEAR(src.time(), 42.0f, 1e-3f);

    const auto& plays = Audio::silentBackend().plays;
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "music");
    EXPECT_EQ(plays[0].from, 40);
    EXPECT_EQ(plays[0].group, "Music");
    EXPECT_EQ(plays[0].object, "Audio");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_NEAR(plays[1].from, 42.0f, 1e-3f);
    // The back end's timestamps ignore the time scale too: 100 frames playing and 50 stopped, at
    // 0.02 s each, make 3 s although timeScale is 0.
    EXPECT_NEAR(plays[1].time - plays[0].time, 3.0, 1e-4);
}

TEST(AudioSource, EndsAtTheClipsEndUnlessItLoops) {
    Audio::Reset();
    Harness h([](engine::Scene& s) {
        auto& once = s.CreateObject("once").AddComponent<AudioSource>();
        once.SetClip({"CoinSound1", 0.5f});
        auto& loop = s.CreateObject("loop").AddComponent<AudioSource>();
        loop.SetClip({"music", 0.5f});
        loop.SetLoop(true);
        auto& fast = s.CreateObject("fast").AddComponent<AudioSource>();
        fast.SetClip({"ChestClick", 0.5f});
        // Pitch shortens the playing time: 0.5 s of clip at pitch 2 lasts 0.25 s.
        fast.SetPitch(2);
    });
    h.Frames(1);
    for (const char* name : {"once", "loop", "fast"})
        h.scene().Find(name)->GetComponent<AudioSource>()->Play();
    h.Frames(15);  // 0.3 s
    auto* once = h.scene().Find("once")->GetComponent<AudioSource>();
    auto* loop = h.scene().Find("loop")->GetComponent<AudioSource>();
    auto* fast = h.scene().Find("fast")->GetComponent<AudioSource>();
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FALSE(fast->isPlaying());  // twice the speed: done after 0.25 s
    h.Frames(15);                     // 0.6 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    // The loop carries the overshoot into its next round: 0.6 s played less the 0.5 s clip leaves
    // 0.1 s.
    EXPECT_NEAR(loop->time(), 0.1f, 1e-4f);

    // Playing again while playing starts over; a disabled source falls silent.
    loop->Play();
    EXPECT_NEAR(loop->time(), 0.0f, 1e-6f);
    loop->SetEnabled(false);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_FALSE(Audio::silentBackend().stops.empty());
}

TEST(AudioMixer, ExposesTheTwoVolumesInDecibelsWithinTheMixersRange) {
    Audio::Reset();
    auto& mixer = Audio::mixer();
    EXPECT_EQ(Audio::musicGroup().audioMixer, &mixer);
    EXPECT_EQ(Audio::soundEffectsGroup().volumeParameter, "Audio Volume");
    struct Case {
        float set;
        float stored;
        float gain;
    };
    // Stored values are held between -80 and 20 dB, and the gain is 10^(dB/20): about -6.02 dB
    // gives 0.5, and 35 is cut to 20, which gives 10. The floor counts as full silence: the
    // formula would give 0.0001 at -80, which the 1e-5 tolerance below rejects. NaN needs its own
    // care, since ordinary range comparisons are false for it and would let it through.
    const Case cases[] = {
        {0, 0, 1},
        {20 * std::log10(0.5f), 20 * std::log10(0.5f), 0.5f},
        {-80, -80, 0},
        {-std::numeric_limits<float>::infinity(), -80, 0},  // a slider at 0: log10(0)
        {std::numeric_limits<float>::quiet_NaN(), -80, 0},
        {-200, -80, 0},
        {35, 20, 10},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("Music Volume", c.set)) << c.set;
        float db = 1;
        ASSERT_TRUE(mixer.GetFloat("Music Volume", db));
        EXPECT_FLOAT_EQ(db, c.stored) << c.set;
        EXPECT_NEAR(mixer.GroupGain(Audio::musicGroup()), c.gain, 1e-5f) << c.set;
        // The back end is told the limited value, not the requested one, and files it under the
        // group's name "Music" rather than the parameter's "Music Volume".
        EXPECT_FLOAT_EQ(Audio::silentBackend().groupVolumes.at("Music"), c.stored);
    }
    // The other group is untouched, and a name the mixer does not expose is refused.
    float fx = 1;
    // fx starts at 1 so that reading 0 proves the call wrote to it.
    EXPECT_TRUE(mixer.GetFloat("Audio Volume", fx));
    EXPECT_EQ(fx, 0);
    EXPECT_FALSE(mixer.SetFloat("Master Volume", -10));
    EXPECT_FALSE(mixer.GetFloat("Master Volume", fx));
}

TEST(AudioSource, ClonesAreSourcesOfTheirOwn) {
    Audio::Reset();
    Harness h;
    // The template gets its clip and volume before it is instantiated, so both clones must carry
    // them over while receiving ids of their own.
    auto& templ = h.scene().CreateTemplate("coin");
    auto& src = templ.AddComponent<AudioSource>();
    src.SetClip({"CoinSound2", 1});
    src.SetVolume(0.4f);
    auto& a = h.scene().Instantiate(templ);
    auto& b = h.scene().Instantiate(templ);
    auto* sa = a.GetComponent<AudioSource>();
    auto* sb = b.GetComponent<AudioSource>();
    ASSERT_NE(sa, nullptr);
    EXPECT_NE(sa->id(), sb->id());
    EXPECT_EQ(sb->clip(), (engine::AudioClip{"CoinSound2", 1}));
    EXPECT_EQ(sb->volume(), 0.4f);
    h.Frames(1);
    sa->Play();
    EXPECT_TRUE(sa->isPlaying());
    // Playing state belongs to each clone: starting one must not start its sibling.
    EXPECT_FALSE(sb->isPlaying());
}

}  // namespace
