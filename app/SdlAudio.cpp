// Playing the game's clips on SDL_mixer: one mixer channel per sounding source.
#include "app/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "app/SoundRecipes.h"
#include "engine/Log.h"

namespace app {

namespace {
// The clip the start-up plays at once, looping, and the longest to make.
constexpr std::string_view kMusic = "music";
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    if (!open) return;
    Mix_HaltChannel(-1);
    for (auto& [source, voice] : voices)
        if (voice.chunk) Mix_FreeChunk(voice.chunk);
    voices.clear();
    Mix_CloseAudio();
}

bool SdlAudioBackend::Open(std::string& error) {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("No sound: ") + Mix_GetError();
        return false;
    }
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &outChannels) == 0 || format != AUDIO_S16SYS) {
        error = "No sound: the audio device does not take 16-bit samples";
        Mix_CloseAudio();
        return false;
    }
    Mix_AllocateChannels(48);
    open = true;
    if (const ClipRecipe* music = FindRecipe(kMusic))
        musicAhead =
            std::async(std::launch::async, [recipe = *music, sampleRate = rate, channels = outChannels] {
                return Synthesize(recipe, sampleRate, channels);
            });
    return true;
}

const SdlAudioBackend::Clip& SdlAudioBackend::ClipFor(const std::string& name, float pitch) {
    const auto key = std::make_pair(name, pitch);
    if (auto it = clips.find(key); it != clips.end()) return it->second;
    if (musicAhead.valid() && name == kMusic && pitch == 1.0f)
        return clips.emplace(key, Clip{musicAhead.get()}).first->second;
    const ClipRecipe* recipe = FindRecipe(name);
    if (!recipe) {
        if (warned.insert(name).second) engine::LogWarning("No synthesised sound for clip: " + name);
        recipe = &FallbackRecipe();
    }
    return clips.emplace(key, Clip{Synthesize(*recipe, rate, outChannels, pitch)}).first->second;
}

void SdlAudioBackend::Release(std::uint64_t source) {
    auto it = voices.find(source);
    if (it == voices.end()) return;
    Voice& voice = it->second;
    // The channel may have moved on to another sound since; halt it only while it plays ours.
    if (voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.chunk) Mix_HaltChannel(voice.channel);
    if (voice.chunk) Mix_FreeChunk(voice.chunk);
    voices.erase(it);
}

void SdlAudioBackend::ApplyVolume(const Voice& voice) {
    if (voice.channel < 0 || Mix_GetChunk(voice.channel) != voice.chunk) return;
    float gain = 1;
    if (auto g = groupGains.find(voice.group); g != groupGains.end()) gain = g->second;
    const float level = std::clamp(voice.volume * gain, 0.0f, 1.0f);
    Mix_Volume(voice.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Play(const engine::PlayRequest& request) {
    if (!open) return;
    Release(request.source);
    const float pitch = std::isfinite(request.pitch) && request.pitch > 0 ? request.pitch : 1.0f;
    const Clip& clip = ClipFor(request.clip, pitch);
    const std::size_t frames = clip.samples.size() / static_cast<std::size_t>(outChannels);
    if (frames == 0) return;

    // The play starts `from` seconds in; a loop goes on from the clip's start, so the part before
    // the start point is put after the end and the whole turned buffer loops without a seam.
    double from = std::isfinite(request.from) ? std::max(0.0f, request.from) : 0.0;
    auto first = static_cast<std::size_t>(from / pitch * rate);
    if (request.loop) first %= frames;
    if (first >= frames) return;  // past the end: nothing left to hear
    Voice voice;
    const auto begin = clip.samples.begin() + static_cast<std::ptrdiff_t>(first * outChannels);
    voice.samples.assign(begin, clip.samples.end());
    if (request.loop) voice.samples.insert(voice.samples.end(), clip.samples.begin(), begin);
    voice.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.samples.data()),
                                    static_cast<Uint32>(voice.samples.size() * sizeof(std::int16_t)));
    if (!voice.chunk) return;
    voice.volume = request.volume;
    voice.group = request.group;
    voice.channel = Mix_PlayChannel(-1, voice.chunk, request.loop ? -1 : 0);
    if (voice.channel < 0) {
        // Every channel busy: this sound is dropped rather than cutting another.
        Mix_FreeChunk(voice.chunk);
        return;
    }
    auto& stored = voices[request.source] = std::move(voice);
    ApplyVolume(stored);
}

void SdlAudioBackend::Stop(std::uint64_t source) {
    if (open) Release(source);
}

void SdlAudioBackend::Change(std::uint64_t source, float volume, float pitch) {
    (void)pitch;  // a new pitch is heard from the next play
    auto it = voices.find(source);
    if (it == voices.end()) return;
    it->second.volume = volume;
    ApplyVolume(it->second);
}

void SdlAudioBackend::GroupVolume(const std::string& group, float decibels) {
    const float gain =
        decibels <= engine::AudioMixer::kMinDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
    groupGains[group] = gain;
    for (auto& [source, voice] : voices)
        if (voice.group == group) ApplyVolume(voice);
}

}  // namespace app
