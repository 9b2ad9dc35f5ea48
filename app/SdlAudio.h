// The window's sound: the engine's audio back end on SDL_mixer, playing the synthesised clips
// through the two mixer groups' volumes.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"

namespace app {

class SdlAudioBackend : public engine::AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the audio device (SDL's audio must be initialised). False, with the reason in `error`,
    // when there is no device; the game then runs silent.
    bool Open(std::string& error);

    void Play(const engine::PlayRequest& request) override;
    void Stop(std::uint64_t source) override;
    void Change(std::uint64_t source, float volume, float pitch) override;
    void GroupVolume(const std::string& group, float decibels) override;

    // The device's sample rate and channels, as the clips are made.
    int sampleRate() const { return rate; }
    int channels() const { return outChannels; }
    // How many clips have been synthesised so far (each name and pitch once).
    std::size_t clipCount() const { return clips.size(); }

private:
    struct Clip {
        std::vector<std::int16_t> samples;
    };
    struct Voice {
        int channel = -1;
        std::vector<std::int16_t> samples;  // what this play hands the mixer: the clip from its start point
        Mix_Chunk* chunk = nullptr;
        float volume = 1;
        std::string group;
    };
    const Clip& ClipFor(const std::string& name, float pitch);
    void Release(std::uint64_t source);
    void ApplyVolume(const Voice& voice);

    // The music, made on a worker from the device's opening on, so that the window's start-up does
    // not wait for it; its first play takes it (waiting only for what is left).
    std::future<std::vector<std::int16_t>> musicAhead;

    bool open = false;
    int rate = 44100;
    int outChannels = 2;
    std::map<std::pair<std::string, float>, Clip> clips;
    std::map<std::uint64_t, Voice> voices;
    std::map<std::string, float> groupGains;
    std::set<std::string> warned;
};

}  // namespace app
