// shell/AudioManager.cpp — making a source for every sound and playing sounds by name.
#include "shell/AudioManager.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Prefs.h"

static const engine::FieldTable kFields{"AudioManager", {BRINDLE_FIELD(AudioManager, audioMuted)}};

AudioManager::~AudioManager() {
    if (Instance == this) Instance = nullptr;
}

void AudioManager::Awake() {
    Instance = this;
    for (Sounds& s : sounds) {
        engine::AudioSource& source = gameObject().AddComponent<engine::AudioSource>();
        source.SetClip(s.audioClip);
        source.SetVolume(s.volume);
        source.SetPitch(s.pitch);
        source.SetLoop(s.Loop);
        source.SetOutputAudioMixerGroup(s.audioType == Sounds::AudioTypes::music
                                            ? &engine::Audio::musicGroup()
                                            : &engine::Audio::soundEffectsGroup());
        s.source = &source;
    }
}

// The sound switch the player chose last time; sound is on when nothing was stored.
void AudioManager::Start() {
    audioMuted = engine::Prefs::GetInt("saveMutedAudio", 1);
}

void AudioManager::Play(std::string_view name) {
    Sounds* s = engine::FindSound(sounds, name);
    if (!s || !s->source) return;
    if (s->source->isPlaying()) s->source->Stop();
    s->source->SetTime(s->playbackPosition);
    s->source->Play();
}
