// tests/support/GameHarness.h — the whole game scene, headless, for tests: builds it as the
// window does, runs its start-up and frames, clicks controls through the pointer, and reads
// labels and the sounds played.
//
//   testsupport::GameHarness game;
//   game.StartGame();               // start-up and the delayed set-up steps
//   game.Click("ChestButton");
//   EXPECT_EQ(game.Text("chest1HealtchText"), "19");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "scene/GameScene.h"
#include "tests/support/Harness.h"

namespace testsupport {

class GameHarness {
public:
    // A returning player unless `newPlayer`: the welcome screen and its reset of all progress
    // come only to a player who has never accepted it.
    explicit GameHarness(GameSceneOptions options = {}, Harness::Options harnessOptions = {},
                         bool newPlayer = false);

    Harness& harness() { return base; }
    engine::Scene& scene() { return base.scene(); }
    engine::LogCapture& logs() { return base.logs(); }

    // Start-up, then frames until `seconds` of game time have passed (0.7 s: every delayed
    // set-up step of a start has run).
    void StartGame(float seconds = 0.7f, float frameTime = Harness::kFrameTime);
    void Frames(int count, float frameTime = Harness::kFrameTime) { base.Frames(count, frameTime); }
    void RunFor(float seconds, float frameTime = Harness::kFrameTime) { base.RunFor(seconds, frameTime); }

    // An object by name or path, shown or hidden; fails the test (and returns a dummy) when
    // there is none.
    engine::Object& Object(std::string_view nameOrPath);
    template <class T>
    T& Get(std::string_view nameOrPath) {
        T* component = Object(nameOrPath).GetComponent<T>();
        if (!component) Fail("no such component on " + std::string(nameOrPath));
        return component ? *component : Dummy<T>();
    }
    // The text of the label on the object.
    std::string Text(std::string_view nameOrPath);

    // A player's click: the pointer moves over the object's middle, presses and releases; the
    // frames run until the click has reached the control.
    void Click(std::string_view nameOrPath);

    // The clip names played since the start (or the last ClearSounds), in order.
    std::vector<std::string> Sounds() const;
    void ClearSounds();

private:
    void Fail(const std::string& message);
    template <class T>
    static T& Dummy() {
        static T dummy;
        return dummy;
    }

    Harness base;
};

}  // namespace testsupport
