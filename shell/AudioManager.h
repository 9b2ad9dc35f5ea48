// shell/AudioManager.h — the sound player: the table of named sounds, the sound switch and the
// two mixer volumes; the volume sliders of the settings screen; the sound of objects shown and hidden.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

// One entry of the sound table.
struct Sounds {
    enum class AudioTypes { soundEffect = 0, music = 1 };
    AudioTypes audioType = AudioTypes::soundEffect;
    engine::AudioSource* source = nullptr;  // made at start-up, one per entry
    std::string clipName;
    engine::AudioClip audioClip;
    float volume = 1;
    float pitch = 1;
    bool Loop = false;
    // Seconds into the clip at which the next play starts it; a stop remembers its place here.
    float playbackPosition = 0;
};

class AudioManager : public engine::Component {
public:
    // 1 means sound on, 0 sound off, whatever the name says; callers test it before Play.
    static inline int audioMuted = 0;
    static inline AudioManager* Instance = nullptr;

    ~AudioManager() override;

    // Plays the first entry named `name` from its recorded position, starting it over when it
    // is already playing. An unknown name is logged as a warning.
    void Play(std::string_view name);
    // Stops the entry and remembers where it stood, so the next Play resumes there.
    void Stop(std::string_view name);

    // The sound-off and sound-on controls; the choice is kept in the preferences.
    void MuteAudio();
    void UnMuteAudio();

    // Both mixer volumes in decibels from both linear slider volumes.
    void UpdateMixerVolume();

    std::vector<Sounds> sounds;
    // The mixer groups of music and of effects; the game's own two when the scene names none.
    engine::AudioMixerGroup* musicEffectGroup = nullptr;
    engine::AudioMixerGroup* soundEffectsGroup = nullptr;
    engine::Object* audioMutedIcon = nullptr;
    engine::Object* audioUnmutedIcon = nullptr;

protected:
    void Awake() override;
    void Start() override;
};

// The two volume sliders of the settings screen: sound effects and music.
class AudioOptionsManager : public engine::Component {
public:
    // The linear volumes the mixer is set from (names as the game has always spelled them).
    static inline float soundEffectolume = 0;
    static inline float musicVolume = 0;

    void OnAudioSliderValueChange(float value);
    void OnMusicSliderValueChance(float value);

    engine::Slider* audioSlider = nullptr;
    engine::Slider* musicSlider = nullptr;

protected:
    void Start() override;
};

// Plays the scene's "OnEnableSound" source whenever its object is shown or hidden.
class SoundOnEnable : public engine::Component {
public:
    engine::AudioSource* onEnableSound = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayOnEnableSound();
};
