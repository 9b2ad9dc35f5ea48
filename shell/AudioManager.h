// shell/AudioManager.h — the sound player: the table of named sounds and the sound switch.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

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
    // Seconds into the clip at which the next play starts it.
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

    std::vector<Sounds> sounds;

protected:
    void Awake() override;
    void Start() override;
};
