// engine/Audio.cpp — mixer parameters, sources and the audio back end.
#include "engine/Audio.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {

// [Mixer] --------------------------------------------------------------------------------------

AudioMixerGroup& AudioMixer::AddGroup(std::string group, std::string volumeParameter) {
    // Each group has its own heap allocation, so the returned reference stays valid when the
    // vector grows. The parameter name is copied here and moved into the map on the next line, so
    // the two steps cannot swap.
    auto g = std::make_unique<AudioMixerGroup>(AudioMixerGroup{std::move(group), this, volumeParameter});
    // emplace leaves an existing entry alone: a second group on the same parameter shares its
    // current volume instead of resetting it to 0 dB.
    parameters.emplace(std::move(volumeParameter), 0.0f);
    groups.push_back(std::move(g));
    return *groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view group) {
    for (auto& g : groups)
        if (g->name == group) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) return false;
    // A slider at 0 asks for log10(0) = minus infinity: that is silence, the mixer's floor.
    float db = std::isnan(decibels) ? kMinDecibels : decibels;
    // The not-a-number case is replaced before this clamp because it fails both comparisons and
    // would pass through unchanged.
    db = db < kMinDecibels ? kMinDecibels : (db > kMaxDecibels ? kMaxDecibels : db);
    it->second = db;
    // Several groups may share one parameter, so the search goes on after the first match.
    for (auto& g : groups)
        if (g->volumeParameter == parameter) Audio::backend().GroupVolume(g->name, db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) return false;
    decibels = it->second;
    return true;
}

// A group whose parameter the mixer lacks plays at full gain. For example, -20 dB gives 10^(-1) =
// 0.1.
float AudioMixer::GroupGain(const AudioMixerGroup& group) const {
    float db = 0;
    if (!GetFloat(group.volumeParameter, db)) return 1;
    // The formula would give 0.0001 at -80 dB; the floor has to be true silence.
    if (db <= kMinDecibels) return 0;
    return std::pow(10.0f, db / 20.0f);
}

// [Source] -------------------------------------------------------------------------------------

namespace {
uint64_t gNextSourceId = 1;
}

AudioSource::AudioSource() : sourceId(gNextSourceId++) {}

// The copy gets its own id, since the back end tells sources apart by it, and starts stopped at
// position 0 even when the original is playing.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      sourceClip(other.sourceClip),
      sourceVolume(other.sourceVolume),
      sourcePitch(other.sourcePitch),
      looping(other.looping),
      output(other.output),
      sourceId(gNextSourceId++) {}

AudioSource::~AudioSource() {
    // The flag is tested rather than isPlaying(), so a clip that has run out is also reported as
    // stopped.
    if (playing) Audio::backend().Stop(sourceId);
}

void AudioSource::SetClip(AudioClip clip) {
    if (playing) Stop();
    sourceClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    sourceVolume = std::isnan(volume) ? 0.0f : (volume < 0 ? 0.0f : (volume > 1 ? 1.0f : volume));
    if (isPlaying()) Audio::backend().Change(sourceId, sourceVolume, sourcePitch);
}

// Without moving the start point first, the new pitch would also apply to the time already played:
// 4 s in at pitch 1, a change to 2 would make time() jump to 8.
void AudioSource::SetPitch(float pitch) {
    // The position keeps running from where it is at the old speed.
    if (isPlaying()) {
        startPosition = time();
        startedAt = Time::unscaledTimeAsDouble;
    }
    sourcePitch = pitch;
    if (isPlaying()) Audio::backend().Change(sourceId, sourceVolume, sourcePitch);
}

void AudioSource::Play() {
    if (playing) Audio::backend().Stop(sourceId);
    // A source still sounding restarts from its last start position, one that ran to its end
    // restarts from 0, and a stopped one starts where SetTime left it. This must be read before
    // startedAt changes, because isPlaying() depends on it.
    const float from = isPlaying() ? startPosition : (playing ? 0.0f : startPosition);
    playing = true;
    startPosition = from;
    startedAt = Time::unscaledTimeAsDouble;
    PlayRequest request;
    request.source = sourceId;
    request.clip = sourceClip.name;
    request.clipLength = sourceClip.length;
    request.volume = sourceVolume;
    request.pitch = sourcePitch;
    request.loop = looping;
    request.from = from;
    request.group = output ? output->name : std::string();
    // The source must sit on an object here, as gameObject() dereferences the owner.
    request.object = gameObject().Path();
    request.time = Time::unscaledTimeAsDouble;
    Audio::backend().Play(request);
}

void AudioSource::Stop() {
    if (playing) Audio::backend().Stop(sourceId);
    playing = false;
    startPosition = 0;
}

// The end of a clip is worked out from the clock; nothing clears the playing flag when it is
// reached. A looping clip or one of unknown length plays until stopped.
bool AudioSource::isPlaying() const {
    if (!playing) return false;
    if (looping || sourceClip.length <= 0) return true;
    const double elapsed = (Time::unscaledTimeAsDouble - startedAt) * sourcePitch;
    return startPosition + elapsed < sourceClip.length;
}

// A looping position wraps: 7.5 s into a 3 s clip reads 1.5.
float AudioSource::time() const {
    if (!playing) return startPosition;
    const double elapsed = (Time::unscaledTimeAsDouble - startedAt) * sourcePitch;
    double t = startPosition + elapsed;
    if (sourceClip.length > 0) {
        if (looping)
            t = std::fmod(t, static_cast<double>(sourceClip.length));
        else if (t >= sourceClip.length)
            return 0;  // played to its end: back at the start, as after a stop
    }
    return static_cast<float>(t);
}

void AudioSource::SetTime(float seconds) {
    float t = std::isnan(seconds) || seconds < 0 ? 0.0f : seconds;
    if (sourceClip.length > 0 && t > sourceClip.length) t = sourceClip.length;
    if (isPlaying()) {
        startPosition = t;
        // Play() takes its start from startPosition, so the position is set first; the back end
        // receives the seek as a stop and a new play.
        Play();
        return;
    }
    // Also clears the flag left by a clip that ran out; otherwise the next Play would start at 0
    // instead of t.
    playing = false;
    startPosition = t;
}

void AudioSource::OnDisable() {
    Stop();
}

// [Audio] --------------------------------------------------------------------------------------

namespace {

struct AudioState {
    AudioMixer mixer{"Master"};
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* effects = nullptr;
    SilentAudioBackend silent;
    AudioBackend* backend = nullptr;

    // This runs while State() is still initialising its static, so nothing here may call back into
    // Audio. AddGroup does not, but SetFloat would.
    AudioState() {
        music = &mixer.AddGroup("Music", "Music Volume");
        effects = &mixer.AddGroup("Sound Effects", "Audio Volume");
    }
};

// Never freed: sources destroyed late in the process's exit still find their back end.
AudioState*& State() {
    // A reference to the pointer is returned so that Reset() can put a new state in its place.
    static AudioState* state = new AudioState();
    return state;
}

}  // namespace

AudioMixer& Audio::mixer() {
    return State()->mixer;
}
AudioMixerGroup& Audio::musicGroup() {
    return *State()->music;
}
AudioMixerGroup& Audio::soundEffectsGroup() {
    return *State()->effects;
}

AudioBackend& Audio::backend() {
    auto& s = *State();
    return s.backend ? *s.backend : s.silent;
}

// Only the pointer changes: null returns to the silent back end, and plays or group volumes sent
// earlier are not repeated to the new one.
void Audio::SetBackend(AudioBackend* backend) {
    State()->backend = backend;
}
SilentAudioBackend& Audio::silentBackend() {
    return State()->silent;
}

// The old mixer goes with its groups, so references and group pointers obtained before this call
// must not be used after it.
void Audio::Reset() {
    delete State();
    State() = new AudioState();
}

}  // namespace engine
