// engine/Animation.h — the clips an object plays by name (a chest opening, a number floating
// up): which clips it has and how long each lasts, which one plays, and since when. The window
// shows a clip by its name; the game only needs to start, rewind and ask.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
};

class Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);

    // The scene's clip table. The first clip added is the default one unless another is named.
    void AddClip(std::string name, float length, bool loop = false);
    const std::vector<AnimationClip>& clips() const { return clipTable; }
    const AnimationClip* FindClip(std::string_view name) const;
    // Seconds; 0 for a clip the object does not have.
    float ClipLength(std::string_view name) const;
    const std::string& defaultClip() const { return defaultName; }
    void SetDefaultClip(std::string name);

    // Starts the clip from its beginning, or lets it run on when it is playing already; any
    // other clip stops. A clip the object lacks is refused with a warning, and false.
    bool Play(std::string_view name);
    // The default clip.
    bool Play();
    // Back to the start of the clip (of every clip), playing or not.
    void Rewind(std::string_view name);
    void Rewind();
    void Stop();

    bool isPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && currentName == name; }
    // The clip playing now, or the last one played.
    const std::string& currentClip() const { return currentName; }
    // Seconds into the current clip.
    float time() const { return elapsed; }
    // Clips started so far (tests see a restart).
    int playCount() const { return plays; }

protected:
    // A clip runs on game time from the frame after it started; one that does not loop stops at
    // its end.
    void Update() override;
    void OnDisable() override;

private:
    std::vector<AnimationClip> clipTable;
    std::string defaultName;
    std::string currentName;
    float elapsed = 0;
    bool playing = false;
    int startFrame = -1;
    int plays = 0;
};

}  // namespace engine
