// tests/support/Harness.h — a headless scene for tests: builds it, runs start-up, steps frames
// with a chosen frame time, scripts random draws and captures the log. Each harness starts from
// fresh engine state and its own empty data folder; when it goes, every registered class-wide field
// goes back to its value at program start (and again after each test), so the tests of one program
// pass run together as well as one by one.
//
//   testsupport::Harness h([](engine::Scene& s) { s.CreateObject("Chest").AddComponent<Lid>(); });
//   h.ScriptInts({7, 3});
//   h.Frames(3);
//   EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Info, "..."));
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace testsupport {

class Harness {
public:
    // 50 frames a second: one fixed physics step per frame.
    static constexpr float kFrameTime = 0.02f;
    static constexpr uint32_t kSeed = 20240601;

    struct Options {
        // Empty: a fresh temporary folder, removed with the harness. Given: used as it is and
        // kept (a second harness can read what the first wrote).
        std::filesystem::path dataFolder;
        uint32_t seed = kSeed;
        // Every draw must be scripted: an unscripted one fails the test.
        bool strictRandom = false;
    };

    explicit Harness(std::function<void(engine::Scene&)> build = {});
    Harness(std::function<void(engine::Scene&)> build, Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Scene& scene() { return *sceneHolder; }
    engine::LogCapture& logs() { return *capture; }
    const std::filesystem::path& dataFolder() const { return folder; }

    // The created, enabled and start steps (done by the first frame if not called).
    void StartUp();
    void Frames(int count, float frameTime = kFrameTime);
    // Whole frames until at least `seconds` of frame time have passed.
    void RunFor(float seconds, float frameTime = kFrameTime);

    // The next int / float draws return these, in order.
    void ScriptInts(std::vector<int> values);
    void ScriptFloats(std::vector<float> values);
    void SetStrictRandom(bool strict);
    // Fails the test when scripted draws are left over.
    void ExpectScriptUsed();

    // Back to the values of a fresh process: clocks, random generator and script, wall clock,
    // storage faults. The harness does this on construction and destruction.
    static void ResetEngineState(uint32_t seed = kSeed);
    // Back to the start-up state of the input, the system pointer, the immediate-mode drawing
    // list, the physics settings, the sound mixer and the screen. The harness does this on
    // destruction, so what one test set never reaches the next; settings made before a harness
    // is built are left for it to use.
    static void ResetDeviceState();

private:
    std::unique_ptr<engine::LogCapture> capture;
    std::filesystem::path folder;
    bool ownsFolder = false;
    std::unique_ptr<engine::Scene> sceneHolder;
};

}  // namespace testsupport
