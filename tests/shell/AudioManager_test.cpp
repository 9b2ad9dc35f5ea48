// tests/shell/AudioManager_test.cpp — the sound player and the sound switch: sounds by name that
// restart rather than overlap, the music that resumes where it was switched off, the stored
// switch and volumes, and the mixer volumes in decibels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"

namespace {

using testsupport::GameHarness;
using testsupport::Harness;

// Drives the sound player, the sound switch and the volume sliders against a silent audio backend,
// then reads back what it recorded as played and stopped, the mixer's decibels, the stored
// preferences and the icons. The smaller tests build a bare scene with Harness and let StartUp
// wire it; the volume and game tests start the whole game with GameHarness and work its controls.
// Backend, mixer, preferences and the switch value are reached through static calls, not through a
// scene, so several tests empty the records or preferences to count only their own actions.
const engine::SilentAudioBackend& Backend() {
    return engine::Audio::silentBackend();
}

float Decibels(const char* parameter) {
    // A start value far from any expected decibel figure, so a parameter the mixer does not know
    // cannot pass for a real volume. The check below is an EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    float db = 1234;
    EXPECT_TRUE(engine::Audio::mixer().GetFloat(parameter, db)) << parameter;
    return db;
}

// A sound player with a looping music entry, two effects of one name and the switch icons.
struct SoundPlayer : ::testing::Test {
    // The three pointers are declared before h because members are initialised in order: placed
    // after it, their nullptr initialisers would wipe whatever the scene builder had stored during
    // h's construction.
    AudioManager* player = nullptr;
    engine::Object* mutedIcon = nullptr;
    engine::Object* unmutedIcon = nullptr;
    Harness h{[this](engine::Scene& s) {
        engine::Object& o = s.CreateObject("Audio");
        player = &o.AddComponent<AudioManager>();
        Sounds music;
        music.audioType = Sounds::AudioTypes::music;
        music.clipName = "music";
        // Long enough that the 42 seconds of the resume test stay within the first pass of the
        // loop.
        music.audioClip = {"music", 100};
        music.Loop = true;
        Sounds coin;
        coin.clipName = "CoinSound1";
        coin.audioClip = {"coin-first", 0.4f};
        // Not zero, so a play that ignored the entry's start position would show up in the
        // recorded value.
        coin.playbackPosition = 0.1f;
        // The copy shares name and start position and differs only in its clip, so the recorded
        // clip tells which entry was chosen.
        Sounds twin = coin;
        twin.audioClip = {"coin-second", 0.4f};
        // The order matters: the tests address the entries by index, and the lookup by name takes
        // the first match.
        player->sounds = {music, coin, twin};
        mutedIcon = &s.CreateObject("audioMutedIcon");
        unmutedIcon = &s.CreateObject("audioUnmutedIcon");
        player->audioMutedIcon = mutedIcon;
        player->audioUnmutedIcon = unmutedIcon;
    }};

    void SetUp() override {
        engine::Audio::silentBackend().plays.clear();
        engine::Audio::silentBackend().stops.clear();
    }
};

TEST_F(SoundPlayer, EveryEntryGetsItsOwnSourceInItsGroup) {
    h.StartUp();
    ASSERT_EQ(player->sounds.size(), 3u);
    EXPECT_EQ(player->sounds[0].source->outputAudioMixerGroup(), &engine::Audio::musicGroup());
    // The coin entries never set audioType, so this also pins the default group.
    EXPECT_EQ(player->sounds[1].source->outputAudioMixerGroup(), &engine::Audio::soundEffectsGroup());
    EXPECT_NE(player->sounds[1].source, player->sounds[2].source);
    EXPECT_TRUE(player->sounds[0].source->loop());
    EXPECT_EQ(AudioManager::Instance, player);
}

TEST_F(SoundPlayer, ASoundRestartsFromItsStartInsteadOfOverlapping) {
    h.StartUp();
    player->Play("CoinSound1");
    h.Frames(5);
    player->Play("CoinSound1");
    ASSERT_EQ(Backend().plays.size(), 2u);
    // The first entry of a name is the only one that ever plays.
    for (const auto& play : Backend().plays) {
        EXPECT_EQ(play.clip, "coin-first");
        EXPECT_FLOAT_EQ(play.from, 0.1f);
    }
    EXPECT_EQ(Backend().plays[0].source, Backend().plays[1].source);
    // The first Play has nothing to stop; the second stops the running source before starting it
    // again, which makes one stop for two plays.
    EXPECT_EQ(Backend().stops.size(), 1u);
}

TEST_F(SoundPlayer, AnUnknownNameIsAWarningAndPlaysNothing) {
    h.StartUp();
    // Differs from the entry's name only in case, so the lookup must be case-sensitive.
    player->Play("coinsound1");
    player->Stop("Fanfare");
    EXPECT_TRUE(Backend().plays.empty());
    EXPECT_EQ(
        h.logs().Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"Sound clip not found: coinsound1", "Sound clip not found: Fanfare"}));
}

TEST_F(SoundPlayer, TheMusicResumesWhereItWasSwitchedOff) {
    h.StartUp();
    player->UnMuteAudio();
    EXPECT_FLOAT_EQ(Backend().plays.back().from, 0);
    // 42 seconds in steps of half a second.
    h.RunFor(42, 0.5f);
    player->MuteAudio();
    EXPECT_FALSE(player->sounds[0].source->isPlaying());
    // Switching off writes the source's position back into the entry, which is where the next
    // switch-on starts.
    EXPECT_NEAR(player->sounds[0].playbackPosition, 42, 0.01);
    // Despite the name, 0 means the sound is off and 1 means it is on.
    EXPECT_EQ(AudioManager::audioMuted, 0);
    // The fallback of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("saveMutedAudio", -1), 0);
    EXPECT_TRUE(mutedIcon->activeSelf());
    EXPECT_FALSE(unmutedIcon->activeSelf());

    h.RunFor(3, 0.5f);
    player->UnMuteAudio();
    EXPECT_EQ(Backend().plays.back().clip, "music");
    // The three seconds spent switched off do not count: 42, not 45.
    EXPECT_NEAR(Backend().plays.back().from, 42, 0.01);
    EXPECT_EQ(AudioManager::audioMuted, 1);
    EXPECT_EQ(engine::Prefs::GetInt("saveMutedAudio", -1), 1);
    EXPECT_FALSE(mutedIcon->activeSelf());
    EXPECT_TRUE(unmutedIcon->activeSelf());

    // Switching on while on restarts the music at the place of the last switch-off.
    h.RunFor(5, 0.5f);
    player->UnMuteAudio();
    // 42 again rather than 47, because playing on does not move the saved position; only a
    // switch-off does.
    EXPECT_NEAR(Backend().plays.back().from, 42, 0.01);
}

TEST_F(SoundPlayer, TheStoredSwitchDecidesTheIcons) {
    struct Case {
        const char* name;
        int stored;  // -1: nothing stored
        int audioMuted;
        bool mutedShown, unmutedShown;
    };
    // The icons start shown; a value other than 0 and 1 leaves them as the scene has them.
    const Case cases[] = {
        {"absent", -1, 1, false, true},
        {"off", 0, 0, true, false},
        {"on", 1, 1, false, true},
        {"edited", 7, 7, true, true},
    };
    for (const Case& c : cases) {
        Harness one{[&](engine::Scene& s) {
            auto& p = s.CreateObject("Audio").AddComponent<AudioManager>();
            p.audioMutedIcon = &s.CreateObject("audioMutedIcon");
            p.audioUnmutedIcon = &s.CreateObject("audioUnmutedIcon");
        }};
        // Stored before StartUp, as the switch is read while the scene starts.
        if (c.stored >= 0) engine::Prefs::SetInt("saveMutedAudio", c.stored);
        one.StartUp();
        EXPECT_EQ(AudioManager::audioMuted, c.audioMuted) << c.name;
        // The search includes inactive objects because one of the two icons is usually hidden.
        EXPECT_EQ(one.scene().FindIncludingInactive("audioMutedIcon")->activeSelf(), c.mutedShown) << c.name;
        EXPECT_EQ(one.scene().FindIncludingInactive("audioUnmutedIcon")->activeSelf(), c.unmutedShown)
            << c.name;
        // Falling back to "on" for an absent key must not write that default into the preferences.
        EXPECT_EQ(engine::Prefs::HasKey("saveMutedAudio"), c.stored >= 0) << c.name;
        // Leaves nothing stored for the next case or a later test.
        engine::Prefs::DeleteAll();
    }
}

TEST(VolumeSliders, EitherSliderSetsBothMixerVolumesInDecibels) {
    GameHarness game;
    game.StartGame();
    auto& volumes = game.Get<AudioOptionsManager>("UIelementsClick");
    struct Case {
        float effects, music;
        float effectsDb, musicDb;
    };
    // Decibels are 20 * log10(value): 1 gives 0, 0.5 about -6.02, 0.25 about -12.04 and 0.0001
    // gives -80. The two sliders differ in every row, so swapped parameters would fail, and no row
    // uses 0, which has no finite logarithm.
    const Case cases[] = {
        {1, 0.0001f, 0, -80},
        {0.5f, 1, 20 * std::log10(0.5f), 0},
        {0.0001f, 0.25f, -80, 20 * std::log10(0.25f)},
    };
    for (const Case& c : cases) {
        volumes.audioSlider->SetValue(c.effects);
        volumes.musicSlider->SetValue(c.music);
        EXPECT_NEAR(Decibels("Audio Volume"), c.effectsDb, 1e-3) << c.effects;
        EXPECT_NEAR(Decibels("Music Volume"), c.musicDb, 1e-3) << c.music;
        // The preference keeps the slider's own value, not the decibels, so it compares exactly.
        EXPECT_EQ(engine::Prefs::GetFloat("saveAudio", -1), c.effects);
        EXPECT_EQ(engine::Prefs::GetFloat("saveMusic", -1), c.music);
        EXPECT_EQ(AudioOptionsManager::soundEffectolume, c.effects);
        EXPECT_EQ(AudioOptionsManager::musicVolume, c.music);
    }
}

TEST(GameSound, AFirstRunHasSoundOnWithTheMusicAndBothSlidersAtHalf) {
    GameHarness game;
    game.StartGame();
    EXPECT_EQ(AudioManager::audioMuted, 1);
    EXPECT_FALSE(game.Object("audioMutedIcon").activeSelf());
    EXPECT_TRUE(game.Object("audioUnmutedIcon").activeSelf());
    auto& volumes = game.Get<AudioOptionsManager>("UIelementsClick");
    EXPECT_EQ(volumes.audioSlider->value(), 0.5f);
    EXPECT_EQ(volumes.musicSlider->value(), 0.5f);
    // The sliders already stood at their values, and still reach the mixer.
    EXPECT_NEAR(Decibels("Audio Volume"), -6.0206, 1e-3);
    // 20 * log10(0.5), the slider's half way expressed in decibels.
    EXPECT_NEAR(Decibels("Music Volume"), -6.0206, 1e-3);
    const auto sounds = game.Sounds();
    ASSERT_FALSE(sounds.empty());
    // Only the first sound is pinned; others may follow it.
    EXPECT_EQ(sounds[0], "music");
    EXPECT_FLOAT_EQ(Backend().plays[0].from, 0);
}

TEST(GameSound, StoredPreferencesComeBackAtStart) {
    GameHarness game;
    // The preferences must be in place before StartGame, which applies them to switch, icons and
    // sliders.
    engine::Prefs::SetInt("saveMutedAudio", 0);
    engine::Prefs::SetFloat("saveAudio", 0.25f);
    engine::Prefs::SetFloat("saveMusic", 1);
    game.StartGame();
    EXPECT_EQ(AudioManager::audioMuted, 0);
    EXPECT_TRUE(game.Object("audioMutedIcon").activeSelf());
    EXPECT_FALSE(game.Object("audioUnmutedIcon").activeSelf());
    auto& volumes = game.Get<AudioOptionsManager>("UIelementsClick");
    EXPECT_EQ(volumes.audioSlider->value(), 0.25f);
    EXPECT_EQ(volumes.musicSlider->value(), 1.0f);
    EXPECT_NEAR(Decibels("Music Volume"), 0, 1e-4);
    // No music, and the chest's click stays silent.
    game.Click("Canvas/ChestButton");
    EXPECT_TRUE(game.Sounds().empty());
}

TEST(GameSound, TheSoundButtonsSwitchAndStoreTheChoice) {
    GameHarness game;
    game.StartGame();
    game.Click("miscTransform");
    game.Click("miscSettingsBtn");
    // Forgets the sounds of opening the settings, so the final list holds only what the two switch
    // clicks cause.
    game.ClearSounds();
    game.Click("audioUnmutedIcon");
    EXPECT_EQ(AudioManager::audioMuted, 0);
    EXPECT_EQ(engine::Prefs::GetInt("saveMutedAudio", -1), 0);
    EXPECT_TRUE(game.Object("audioMutedIcon").activeSelf());
    // Each icon is also the button that leaves its state: the muted icon switches the sound on,
    // the unmuted one off.
    game.Click("audioMutedIcon");
    EXPECT_EQ(AudioManager::audioMuted, 1);
    EXPECT_EQ(engine::Prefs::GetInt("saveMutedAudio", -1), 1);
    // Switching off is silent; switching on plays the music.
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"music"});
}

// Panels with the shown-and-hidden sound play the scene's "OnEnableSound" source directly.
TEST(SoundOnEnableTest, PlaysTheSceneSourceWhenShownAndHiddenWhateverTheSwitch) {
    Harness h{[](engine::Scene& s) {
        s.CreateObject("OnEnableSound").AddComponent<engine::AudioSource>().SetClip({"whoosh", 0.1f});
        engine::Object& panel = s.CreateObject("panel");
        // Hidden before the component is attached, so the first showing is the one made below.
        panel.SetActive(false);
        panel.AddComponent<SoundOnEnable>();
    }};
    h.StartUp();
    // Drops anything recorded during start-up; the two plays counted below come from showing and
    // hiding alone.
    engine::Audio::silentBackend().plays.clear();
    // Sets the switch to off directly, as this scene has no AudioManager; the panel's sound plays
    // all the same.
    AudioManager::audioMuted = 0;
    engine::Object& panel = *h.scene().FindIncludingInactive("panel");
    panel.SetActive(true);
    panel.SetActive(false);
    ASSERT_EQ(Backend().plays.size(), 2u);
    EXPECT_EQ(Backend().plays[0].clip, "whoosh");
    EXPECT_EQ(Backend().plays[1].clip, "whoosh");
}

}  // namespace
