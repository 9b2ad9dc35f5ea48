// engine/Audio.h — the game's sound: clips, sources that play them, the mixer with its two
// groups (music and sound effects) and their exposed volumes "Music Volume" and "Audio Volume"
// in decibels, and the back end that makes the sound. Headless the back end is silent and
// records every play, so tests can read what the player would have heard.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

// A sound by name, with its length in seconds (0: unknown, it then plays until stopped).
struct AudioClip {
    std::string name;
    float length = 0;
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

class AudioMixer;

// A mixer group: sources routed to it are attenuated by its mixer's volume parameter.
struct AudioMixerGroup {
    std::string name;
    AudioMixer* audioMixer = nullptr;
    std::string volumeParameter;
};

// Exposed parameters are volumes in decibels, kept within -80 dB (silence) to +20 dB.
class AudioMixer {
public:
    explicit AudioMixer(std::string name) : mixerName(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return mixerName; }
    AudioMixerGroup& AddGroup(std::string group, std::string volumeParameter);
    AudioMixerGroup* FindGroup(std::string_view group);

    // False (and nothing changes) for a parameter the mixer does not expose. A value below
    // -80 dB, minus infinity (the volume of a silent slider) or not a number is taken as -80 dB.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // The linear gain of a group: 10^(dB/20), 0 at -80 dB.
    float GroupGain(const AudioMixerGroup& group) const;

    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;

private:
    std::string mixerName;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::map<std::string, float, std::less<>> parameters;
};

// One start of a clip, as the back end is told it.
struct PlayRequest {
    uint64_t source = 0;  // which source plays it; a new play of a source replaces its last one
    std::string clip;
    float clipLength = 0;
    float volume = 1;  // the source's own volume, before the group's
    float pitch = 1;
    bool loop = false;
    float from = 0;      // seconds into the clip
    std::string group;   // the mixer group's name, "" for the default output
    std::string object;  // the path of the object playing it
    double time = 0;     // unscaled time of the play
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const PlayRequest& request) = 0;
    virtual void Stop(uint64_t source) = 0;
    // A playing source's volume or pitch changed.
    virtual void Change(uint64_t source, float volume, float pitch) = 0;
    // A group's volume in decibels.
    virtual void GroupVolume(const std::string& group, float decibels) = 0;
};

// Makes no sound; keeps every play, in order.
class SilentAudioBackend : public AudioBackend {
public:
    void Play(const PlayRequest& request) override { plays.push_back(request); }
    void Stop(uint64_t source) override { stops.push_back(source); }
    void Change(uint64_t, float, float) override {}
    void GroupVolume(const std::string& group, float decibels) override { groupVolumes[group] = decibels; }

    std::vector<PlayRequest> plays;
    std::vector<uint64_t> stops;
    std::map<std::string, float> groupVolumes;
};

// A source of sound on an object: its clip, volume, pitch, loop flag and play position. The
// position runs on unscaled time (sound does not pause with the game), times the pitch.
class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip& clip() const { return sourceClip; }
    void SetClip(AudioClip clip);
    float volume() const { return sourceVolume; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return sourcePitch; }
    void SetPitch(float pitch);
    bool loop() const { return looping; }
    void SetLoop(bool loop) { looping = loop; }
    AudioMixerGroup* outputAudioMixerGroup() const { return output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output = group; }

    // Starts the clip at the play position (0 after a stop, or where SetTime put it); a source
    // that is playing starts over from there.
    void Play();
    // Stops; the position goes back to 0.
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip: while playing, where the sound is now; else where the next Play starts.
    float time() const;
    void SetTime(float seconds);

    uint64_t id() const { return sourceId; }

protected:
    void OnDisable() override;

private:
    AudioClip sourceClip;
    float sourceVolume = 1;
    float sourcePitch = 1;
    bool looping = false;
    AudioMixerGroup* output = nullptr;
    uint64_t sourceId = 0;
    bool playing = false;
    float startPosition = 0;  // seconds into the clip at the start (or the seek position)
    double startedAt = 0;     // unscaled time of the start
};

// The process-wide audio: the game's mixer and its two groups, and the back end.
class Audio {
public:
    Audio() = delete;

    // The mixer "Master" with the group "Music" (volume "Music Volume") and the group
    // "Sound Effects" (volume "Audio Volume"), both at 0 dB at start.
    static AudioMixer& mixer();
    static AudioMixerGroup& musicGroup();
    static AudioMixerGroup& soundEffectsGroup();

    // The back end in use; the silent one unless the window installs its own (not owned).
    static AudioBackend& backend();
    static void SetBackend(AudioBackend* backend);
    static SilentAudioBackend& silentBackend();

    // Back to the start-up state: a fresh mixer at 0 dB, the silent back end, no plays (tests).
    static void Reset();
};

// The first entry of a sound table whose `clipName` is `name` (exact, case-sensitive); none, with
// the warning "Sound clip not found: <name>" in the log, when no entry has that name.
template <class Entry>
Entry* FindSound(std::vector<Entry>& table, std::string_view name) {
    for (Entry& entry : table)
        if (entry.clipName == name) return &entry;
    LogWarning("Sound clip not found: " + std::string(name));
    return nullptr;
}

}  // namespace engine
