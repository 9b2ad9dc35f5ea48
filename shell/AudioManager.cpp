// shell/AudioManager.cpp — making a source for every sound, playing and stopping sounds by name,
// the sound switch, the volume sliders and the sound of objects shown and hidden.
#include "shell/AudioManager.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "scene/Handlers.h"

static const engine::FieldTable kFields{"AudioManager", {BRINDLE_FIELD(AudioManager, audioMuted)}};
static const engine::FieldTable kOptionFields{
    "AudioOptionsManager",
    {BRINDLE_FIELD(AudioOptionsManager, soundEffectolume), BRINDLE_FIELD(AudioOptionsManager, musicVolume)}};
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(AudioManager, MuteAudio),
                                           BRINDLE_HANDLER(AudioManager, UnMuteAudio),
                                           BRINDLE_HANDLER(AudioOptionsManager, OnAudioSliderValueChange),
                                           BRINDLE_HANDLER(AudioOptionsManager, OnMusicSliderValueChance)};

AudioManager::~AudioManager() {
    if (Instance == this) Instance = nullptr;
}

// Every sound gets its own source before anything can play.
void AudioManager::Awake() {
    Instance = this;
    if (!musicEffectGroup) musicEffectGroup = &engine::Audio::musicGroup();
    if (!soundEffectsGroup) soundEffectsGroup = &engine::Audio::soundEffectsGroup();
    for (Sounds& s : sounds) {
        engine::AudioSource& source = gameObject().AddComponent<engine::AudioSource>();
        source.SetClip(s.audioClip);
        source.SetVolume(s.volume);
        source.SetPitch(s.pitch);
        source.SetLoop(s.Loop);
        if (s.audioType == Sounds::AudioTypes::music)
            source.SetOutputAudioMixerGroup(musicEffectGroup);
        else if (s.audioType == Sounds::AudioTypes::soundEffect)
            source.SetOutputAudioMixerGroup(soundEffectsGroup);
        s.source = &source;
    }
}

// The sound switch the player chose last time; sound is on when nothing was stored.
void AudioManager::Start() {
    if (!engine::Prefs::HasKey("saveMutedAudio")) {
        audioMuted = 1;
        Show(audioMutedIcon, false);
        Show(audioUnmutedIcon, true);
        return;
    }
    audioMuted = engine::Prefs::GetInt("saveMutedAudio", 0);
    if (audioMuted == 0) {
        Show(audioMutedIcon, true);
        Show(audioUnmutedIcon, false);
    } else if (audioMuted == 1) {
        Show(audioMutedIcon, false);
        Show(audioUnmutedIcon, true);
    }
}

void AudioManager::Play(std::string_view name) {
    Sounds* s = engine::FindSound(sounds, name);
    if (!s || !s->source) return;
    if (s->source->isPlaying()) s->source->Stop();
    s->source->SetTime(s->playbackPosition);
    s->source->Play();
}

void AudioManager::Stop(std::string_view name) {
    Sounds* s = engine::FindSound(sounds, name);
    if (!s || !s->source || !s->source->isPlaying()) return;
    s->playbackPosition = s->source->time();
    s->source->Stop();
}

// Only the music stops; effects already playing run to their end.
void AudioManager::MuteAudio() {
    Stop("music");
    Show(audioMutedIcon, true);
    Show(audioUnmutedIcon, false);
    audioMuted = 0;
    engine::Prefs::SetInt("saveMutedAudio", 0);
}

// The music resumes where the last switch-off left it.
void AudioManager::UnMuteAudio() {
    Play("music");
    Show(audioMutedIcon, false);
    Show(audioUnmutedIcon, true);
    audioMuted = 1;
    engine::Prefs::SetInt("saveMutedAudio", 1);
}

void AudioManager::UpdateMixerVolume() {
    if (musicEffectGroup && musicEffectGroup->audioMixer)
        musicEffectGroup->audioMixer->SetFloat("Music Volume",
                                               20.0f * std::log10(AudioOptionsManager::musicVolume));
    if (soundEffectsGroup && soundEffectsGroup->audioMixer)
        soundEffectsGroup->audioMixer->SetFloat("Audio Volume",
                                                20.0f * std::log10(AudioOptionsManager::soundEffectolume));
}

void AudioOptionsManager::OnAudioSliderValueChange(float value) {
    soundEffectolume = value;
    if (audioSlider) engine::Prefs::SetFloat("saveAudio", audioSlider->value());
    if (AudioManager::Instance) AudioManager::Instance->UpdateMixerVolume();
}

void AudioOptionsManager::OnMusicSliderValueChance(float value) {
    musicVolume = value;
    if (musicSlider) engine::Prefs::SetFloat("saveMusic", musicSlider->value());
    if (AudioManager::Instance) AudioManager::Instance->UpdateMixerVolume();
}

// The sliders come back to the player's last values, and the music starts when sound is on.
// A slider that already stands at its stored value raises no change, so both linear volumes are
// also taken from the sliders here: otherwise the first move of one slider would silence the other
// group (the log of a volume of 0).
void AudioOptionsManager::Start() {
    if (audioSlider) audioSlider->SetValue(engine::Prefs::GetFloat("saveAudio", 0.5f));
    if (musicSlider) musicSlider->SetValue(engine::Prefs::GetFloat("saveMusic", 0.5f));
    if (audioSlider) soundEffectolume = audioSlider->value();
    if (musicSlider) musicVolume = musicSlider->value();
    AudioManager* player = scene().FindComponent<AudioManager>(true);
    if (player) player->UpdateMixerVolume();
    if (AudioManager::audioMuted == 1 && player) player->Play("music");
}

void SoundOnEnable::OnEnable() {
    PlayOnEnableSound();
}

void SoundOnEnable::OnDisable() {
    PlayOnEnableSound();
}

// The source is found on first use; no such object means no sound.
void SoundOnEnable::PlayOnEnableSound() {
    if (!onEnableSound) {
        engine::Object* holder = scene().Find("OnEnableSound");
        if (holder) onEnableSound = holder->GetComponent<engine::AudioSource>();
    }
    if (onEnableSound) onEnableSound->Play();
}
