// tests/support/GameHarness.cpp — the game scene for tests.
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "persistence/SaveAndLoad.h"

namespace testsupport {

namespace {

// Starts after the saved state is loaded, before the welcome decision at 0.25 s.
class ReturningPlayer : public engine::Component {
protected:
    void Start() override { SaveAndLoad::firstClick = 1; }
};

}  // namespace

// The scene is built inside the base constructor, so the resets in the body come after it: sounds
// asked for while building are dropped, and so are device settings made before this harness.
GameHarness::GameHarness(GameSceneOptions options, Harness::Options harnessOptions, bool newPlayer)
    : base(
          [options, newPlayer](engine::Scene& s) {
              BuildGameScene(s, options);
              // Added after the game's own objects. Without it a test begins as a player who has
              // yet to accept the welcome screen.
              if (!newPlayer) s.CreateObject("ReturningPlayer").AddComponent<ReturningPlayer>();
          },
          harnessOptions) {
    engine::Audio::Reset();
    engine::Input::Reset();
}

void GameHarness::StartGame(float seconds, float frameTime) {
    base.StartUp();
    // The defaults give 35 frames: 0.7 s at 0.02 s each.
    base.RunFor(seconds, frameTime);
}

engine::Object& GameHarness::Object(std::string_view nameOrPath) {
    engine::Object* found = scene().FindIncludingInactive(nameOrPath);
    if (!found) {
        Fail("no object " + std::string(nameOrPath));
        // Static, so the returned reference outlives the call; failed lookups share this one
        // object.
        static engine::Scene spare;
        static engine::Object& nothing = spare.CreateObject("missing");
        return nothing;
    }
    return *found;
}

std::string GameHarness::Text(std::string_view nameOrPath) {
    engine::Label* label = Object(nameOrPath).GetComponent<engine::Label>();
    if (!label) {
        Fail("no label on " + std::string(nameOrPath));
        return {};
    }
    return label->text();
}

void GameHarness::Click(std::string_view nameOrPath) {
    const auto corners = Object(nameOrPath).rect().WorldCorners();
    // Corners 0 and 2 are opposite, so their average is the middle: x of 10 and 50 gives 30.
    const float x = (corners[0].x + corners[2].x) / 2;
    const float y = (corners[0].y + corners[2].y) / 2;
    // The move comes first so that the press lands on the object; all three events are queued
    // before a frame runs.
    engine::Input::FeedPointerMove(x, y);
    engine::Input::FeedPointerDown();
    engine::Input::FeedPointerUp();
    // The press is taken in by the first frame, the release and its click by the second.
    base.Frames(2);
}

std::vector<std::string> GameHarness::Sounds() const {
    std::vector<std::string> clips;
    // Copies the names, so the result survives a later ClearSounds.
    for (const engine::PlayRequest& play : engine::Audio::silentBackend().plays) clips.push_back(play.clip);
    return clips;
}

void GameHarness::ClearSounds() {
    engine::Audio::silentBackend().plays.clear();
}

void GameHarness::Fail(const std::string& message) {
    // Does not stop the test, which is why the lookups above still return something usable.
    ADD_FAILURE() << message;
}

}  // namespace testsupport
