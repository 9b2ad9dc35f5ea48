// One frame, in its fixed order: clocks and input, start steps, per-frame steps, fixed physics
// steps, the timer queue, input events, drawing. And what "the next frame" means for the game.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"
#include "tests/support/Journal.h"

using engine::Object;
using engine::Scene;
using engine::Time;
using testsupport::Harness;
using testsupport::Journal;
using testsupport::journal;
using testsupport::Note;
using testsupport::Take;

namespace {

// Stands for input, physics and the window: notes each of its calls.
class RecordingSystem : public engine::FrameSystem {
public:
    void SampleInput() override { Note("sample input"); }
    void FixedStep(float step) override {
        Note("fixed step");
        // Records the clock's value as seen inside the step, not the argument, so a test can check
        // what game code would read there. The number of entries is also the number of steps run.
        stepTimes.push_back(Time::deltaTime);
        (void)step;
        // Calling an empty std::function throws, and most tests set only one of the two hooks or
        // neither.
        if (onFixedStep) onFixedStep();
    }
    void InputEvents() override {
        Note("input events");
        if (onInputEvents) onInputEvents();
    }
    void Draw() override { Note("draw"); }
    std::vector<float> stepTimes;
    std::function<void()> onFixedStep;
    std::function<void()> onInputEvents;
};

class Stepper : public engine::Component {
protected:
    void Start() override {
        Note("start");
        // A delay of 0 still doesn't run the call on the spot: it waits for the timer queue of the
        // frame, after the per-frame and fixed steps. It runs once, so later frames note no timer.
        Invoke("call", 0, [] { Note("timer queue"); });
    }
    void Update() override { Note("per-frame step"); }
    void OnGUI() override { Note("on gui"); }
};

TEST(Frame, RunsItsStepsInTheFixedOrder) {
    // Declared before the harness and so destroyed after it: the scene is handed this object by
    // reference and must not outlive it.
    RecordingSystem system;
    Harness h([&](Scene& s) {
        s.AddSystem(system);
        s.CreateObject("Stepper").AddComponent<Stepper>();
    });
    h.StartUp();
    // Take also empties the journal, so each check sees just the notes made since the one before.
    EXPECT_EQ(Take(), Journal{"start"}) << "start-up runs no frame";
    h.Frames(1, 0.04f);  // two fixed steps of 0.02 s
    EXPECT_EQ(Take(), (Journal{"sample input", "per-frame step", "fixed step", "fixed step", "timer queue",
                               "input events", "on gui", "draw"}));
    h.scene().RemoveSystem(system);
    h.Frames(1, 0.04f);
    // With the system gone its notes vanish, while the component still gets its per-frame step and
    // its OnGUI.
    EXPECT_EQ(Take(), (Journal{"per-frame step", "on gui"}));
}

TEST(Frame, StartStepsComeBeforeTheFrameOfAnObjectActivatedBetweenFrames) {
    RecordingSystem system;
    Harness h([&](Scene& s) {
        s.AddSystem(system);
        s.CreateObject("Stepper").AddComponent<Stepper>();
        // Switched off while the scene is still being built, the object has not started yet, so
        // its start step is still due when it is switched on.
        s.Find("Stepper")->SetActive(false);
    });
    h.Frames(1, 0.01f);
    Take();
    h.scene().FindIncludingInactive("Stepper")->SetActive(true);
    h.Frames(1, 0.01f);
    // The start step falls after input and before the object's first per-frame step. The one fixed
    // step comes from the two frames of 0.01 s together reaching 0.02 s.
    EXPECT_EQ(Take(), (Journal{"sample input", "start", "per-frame step", "fixed step", "timer queue",
                               "input events", "on gui", "draw"}));
}

// A refresh flag: the click raises it, the owner's next per-frame step serves and clears it.
class GoldLabel : public engine::Component {
public:
    // Static, so it outlives each test's scene; the tests using it lower it before they run
    // frames.
    static inline bool refresh = false;
    std::vector<int> servedInFrames;

protected:
    void Update() override {
        if (!refresh) return;
        // Lowered before the frame is noted, so one request is served once, however many frames
        // follow.
        refresh = false;
        servedInFrames.push_back(Time::frameCount);
    }
};

TEST(Frame, ARequestRaisedByAClickIsServedInTheNextFramesStep) {
    RecordingSystem input;
    GoldLabel* label = nullptr;
    Harness h([&](Scene& s) {
        s.AddSystem(input);
        label = &s.CreateObject("GoldLabel").AddComponent<GoldLabel>();
    });
    GoldLabel::refresh = false;
    input.onInputEvents = [] {
        // Input events come after the per-frame step of the same frame. The label's step in frame
        // 3 has already found the flag down, so frame 4 is the first to serve it.
        if (Time::frameCount == 3) GoldLabel::refresh = true;  // the click of frame 3
    };
    h.Frames(5);
    EXPECT_EQ(label->servedInFrames, std::vector<int>{4});
}

TEST(Frame, AContactInAPhysicsStepShowsInTheNextFrame) {
    RecordingSystem physics;
    GoldLabel* label = nullptr;
    Harness h([&](Scene& s) {
        s.AddSystem(physics);
        label = &s.CreateObject("GoldLabel").AddComponent<GoldLabel>();
    });
    GoldLabel::refresh = false;
    physics.onFixedStep = [] {
        // Fixed steps also follow the per-frame step, so a flag raised in frame 2 waits for frame
        // 3.
        if (Time::frameCount == 2) GoldLabel::refresh = true;  // a coin lands
    };
    h.Frames(4);
    EXPECT_EQ(label->servedInFrames, std::vector<int>{3});
}

TEST(Frame, FixedStepsFallIntoTheFramesThatReachThem) {
    struct Case {
        float frameTime;
        int frames;
        std::vector<int> stepsPerFrame;
    };
    // Time that doesn't fill a step is carried to the next frame: 0.05 s gives two steps and
    // leaves 0.01 s, and the next 0.05 s makes 0.06 s, or three steps. A third of a second holds
    // 16 steps, 0.32 s, with the rest left over.
    const Case cases[] = {
        {0.02f, 3, {1, 1, 1}},
        {0.01f, 4, {0, 1, 0, 1}},
        {0.05f, 4, {2, 3, 2, 3}},
        {1.0f / 3, 1, {16}},
    };
    for (const Case& c : cases) {
        RecordingSystem physics;
        // A new harness for each case, so that time left over from one frame length doesn't add a
        // step to the next.
        Harness h([&](Scene& s) { s.AddSystem(physics); });
        std::vector<int> steps;
        for (int i = 0; i < c.frames; ++i) {
            const size_t before = physics.stepTimes.size();
            h.Frames(1, c.frameTime);
            steps.push_back(static_cast<int>(physics.stepTimes.size() - before));
        }
        EXPECT_EQ(steps, c.stepsPerFrame) << "frame time " << c.frameTime;
        for (float dt : physics.stepTimes) EXPECT_EQ(dt, 0.02f) << "the frame time is the step meanwhile";
        // Once the frame is over the clock shows the frame's own time again, not the step's.
        EXPECT_EQ(Time::deltaTime, c.frameTime);
    }
}

TEST(Frame, ClocksAdvanceByTheFrameTimeScaledForGameTime) {
    Harness h;
    h.Frames(4, 0.25f);
    EXPECT_EQ(Time::frameCount, 4);
    EXPECT_EQ(Time::time, 1.0f);
    EXPECT_EQ(Time::deltaTime, 0.25f);
    Time::timeScale = 0.5f;
    h.Frames(2, 0.25f);
    // Half speed adds 2 × 0.125 s to the 1 s of game time, while unscaled time adds the full 2 ×
    // 0.25 s. All these values are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(Time::time, 1.25f);
    EXPECT_EQ(Time::deltaTime, 0.125f);
    EXPECT_EQ(Time::unscaledTime, 1.5f);
    EXPECT_EQ(Time::unscaledDeltaTime, 0.25f);
    h.Frames(1, -1.0f);
    EXPECT_EQ(Time::unscaledTime, 1.5f) << "a negative frame time counts as 0";
}

TEST(Frame, TheWindowClampsAStalledFrame) {
    struct Case {
        float measured, delivered;
    };
    // The cap is a third of a second and the floor is 0. NaN needs care, since every ordering
    // comparison with it is false and a plain clamp could let it through; it has to come out as 0,
    // while infinity takes the cap.
    const Case cases[] = {
        {0.016f, 0.016f}, {1.0f / 3, 1.0f / 3}, {2.5f, 1.0f / 3},
        {-0.1f, 0},       {std::nanf(""), 0},   {std::numeric_limits<float>::infinity(), 1.0f / 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Time::ClampFrameTime(c.measured), c.delivered) << c.measured;
}

// Draws at start-up (a pool prefill) and in every frame (a per-hit roll).
class Roller : public engine::Component {
public:
    // Kept apart because the two kinds of draw come from different sources: the seeded generator
    // at start-up, the script during frames.
    std::vector<int> startUpDraws, frameDraws;

protected:
    void Awake() override { startUpDraws.push_back(engine::Random::Range(1, 100)); }
    void Start() override { startUpDraws.push_back(engine::Random::Range(1, 100)); }
    void Update() override { frameDraws.push_back(engine::Random::Range(1, 100)); }
};

TEST(Frame, StartUpDrawsComeFromTheSeededGeneratorNotTheScript) {
    Roller* roller = nullptr;
    Harness h([&](Scene& s) { roller = &s.CreateObject("Roller").AddComponent<Roller>(); });
    h.ScriptInts({7, 3});
    h.Frames(2);
    // Awake and Start draw as well, yet the first frame still gets 7. Had start-up used the
    // script, both numbers would be gone before the first per-frame step.
    EXPECT_EQ(roller->frameDraws, (std::vector<int>{7, 3}));
    h.ExpectScriptUsed();

    // The same seed gives the same start-up draws.
    Roller* again = nullptr;
    Harness second([&](Scene& s) { again = &s.CreateObject("Roller").AddComponent<Roller>(); });
    // Start-up alone is enough here, as it already runs both Awake and Start; no frame is needed
    // and no script is set.
    second.StartUp();
    EXPECT_EQ(again->startUpDraws, roller->startUpDraws);
}

TEST(Frame, StrictScriptFailsTheTestOnAnUnexpectedDraw) {
    // The harness is built and destroyed inside the statement, so the failure is caught here
    // whether it is reported at the draw or at teardown. The macro passes only if the statement
    // reports exactly one non-fatal failure.
    EXPECT_NONFATAL_FAILURE(
        {
            Harness::Options strict;
            strict.strictRandom = true;
            Harness h([](Scene& s) { s.CreateObject("Roller").AddComponent<Roller>(); }, strict);
            h.ScriptInts({50});
            h.Frames(2);  // the second frame's draw is not scripted
        },
        "");
}

}  // namespace
