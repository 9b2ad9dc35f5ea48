// engine/Animation.cpp — clip playback on game time.
#include "engine/Animation.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {

// Keeps a table of named clips and advances a clock for one of them at a time. Play picks the clip
// and starts the clock, Update adds the frame time and wraps or stops at the clip's end, and
// disabling the component stops it. A copy takes over the clips and the default name, but not the
// playback state.
Animation::Animation(const Animation& other)
    : Component(other), clipTable(other.clipTable), defaultName(other.defaultName) {}

void Animation::AddClip(std::string name, float length, bool loop) {
    if (defaultName.empty()) defaultName = name;
    for (AnimationClip& c : clipTable)
        if (c.name == name) {
            c.length = length;
            c.loop = loop;
            return;
        }
    clipTable.push_back({std::move(name), length, loop});
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    for (const AnimationClip& c : clipTable)
        if (c.name == name) return &c;
    return nullptr;
}

float Animation::ClipLength(std::string_view name) const {
    const AnimationClip* c = FindClip(name);
    return c ? c->length : 0;
}

void Animation::SetDefaultClip(std::string name) {
    defaultName = std::move(name);
}

bool Animation::Play(std::string_view name) {
    if (!FindClip(name)) {
        LogWarning("\"" + gameObject().Path() + "\" has no animation clip \"" + std::string(name) + "\"");
        return false;
    }
    // Playing the clip that is already running changes nothing; another clip, or one that was
    // stopped, starts from 0 and counts in plays.
    if (!playing || currentName != name) {
        currentName = std::string(name);
        elapsed = 0;
        startFrame = Time::frameCount;
        ++plays;
    }
    playing = true;
    return true;
}

bool Animation::Play() {
    return Play(defaultName);
}

void Animation::Rewind(std::string_view name) {
    if (currentName == name) {
        elapsed = 0;
        startFrame = Time::frameCount;
    }
}

void Animation::Rewind() {
    elapsed = 0;
    startFrame = Time::frameCount;
}

void Animation::Stop() {
    playing = false;
    elapsed = 0;
}

void Animation::Update() {
    // The frame of a start or rewind adds no time, so the clip's beginning is not skipped.
    if (!playing || Time::frameCount == startFrame) return;
    const AnimationClip* clip = FindClip(currentName);
    if (!clip) {
        Stop();
        return;
    }
    elapsed += Time::deltaTime;
    if (elapsed < clip->length) return;
    // Wrapping keeps the overshoot: at length 2, an elapsed 2.3 becomes 0.3. A looping clip of
    // length 0 stops instead, as fmod has no valid result for a zero divisor.
    if (clip->loop && clip->length > 0)
        elapsed = std::fmod(elapsed, clip->length);
    else
        Stop();
}

void Animation::OnDisable() {
    Stop();
}

}  // namespace engine
