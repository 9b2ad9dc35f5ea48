// Timed sequences and millisecond pauses: when they resume, how they stop, and what deactivating
// an object does to them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"
#include "tests/support/Journal.h"

using engine::Object;
using engine::Scene;
using engine::Sequence;
using engine::SequenceHandle;
using engine::Task;
using testsupport::Harness;
using testsupport::Journal;
using testsupport::journal;
using testsupport::Note;
using testsupport::Take;

namespace {

// Follows coroutine sequences and pauses through frames of chosen length. Components start
// sequences, the harness advances the frames, and each step notes its label with the frame number
// in a shared journal. Take returns the notes and empties the journal, so a later check sees just
// what came after the previous one. The fixture clears the journal before each test and offers an
// owner, a child object below it and an unrelated mover. At builds the "label@frame" text of these
// notes.
std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(engine::Time::frameCount);
}

// A component whose sequences are written by the tests.
class Owner : public engine::Component {
public:
    // The label is held as a pointer across the wait, so its text must outlive the sequence; the
    // tests pass string literals.
    Sequence Waits(float seconds, const char* label) {
        Note(At("begin"));
        co_await engine::Wait(seconds);
        Note(At(label));
    }
    Sequence Ticks(int count, float every) {
        for (int i = 0; i < count; ++i) {
            co_await engine::Wait(every);
            Note(At("tick"));
        }
    }
    Sequence NextFrames() {
        co_await engine::NextFrame();
        Note(At("next"));
        co_await engine::NextFrame();
        Note(At("next"));
    }
    Sequence Realtime(float seconds) {
        co_await engine::WaitRealtime(seconds);
        Note(At("realtime"));
    }
    // Stops itself halfway through a step: the rest of the step still runs.
    Sequence StopsItself() {
        co_await engine::Wait(0.25f);
        // StartSequence returns at the first wait, so the test has stored the handle in self
        // before this line runs.
        StopSequence(self);
        Note(At("rest of step"));
        co_await engine::Wait(0.25f);
        Note(At("never"));
    }
    Sequence StopsAll() {
        co_await engine::Wait(0.25f);
        StopAllSequences();
        Note(At("rest of step"));
        co_await engine::Wait(0.25f);
        Note(At("never"));
    }
    Sequence Throws() {
        co_await engine::Wait(0.25f);
        throw std::runtime_error("broken");
    }
    SequenceHandle self;
};

// Moves another object about from its own sequence, as a tween would.
class Mover : public engine::Component {
public:
    // The sequence belongs to the mover, not to the target, so deactivating the target does not
    // stop it. The target is held by reference and has to outlive the three steps.
    Sequence Move(Object& target) {
        for (int i = 1; i <= 3; ++i) {
            co_await engine::Wait(0.25f);
            target.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            Note(At("moved"));
        }
    }
};

// A free function with no component behind it, so no object's deactivation ends it.
Task PauseThenNote(int milliseconds, const char* label) {
    Note(At("pause"));
    co_await engine::Delay(milliseconds);
    Note(At(label));
}

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Set by the scene's build, so declared before the harness.
    Owner* owner = nullptr;
    Owner* child = nullptr;
    Mover* mover = nullptr;
    // Members are initialised in order of declaration. Were the pointers declared after the
    // harness, their nullptr would overwrite what the build stored.
    Harness h{[this](Scene& s) {
        Object& o = s.CreateObject("Owner");
        owner = &o.AddComponent<Owner>();
        s.CreateObject("Child", &o).AddComponent<Owner>();
        child = s.Find("Owner/Child")->GetComponent<Owner>();
        mover = &s.CreateObject("Mover").AddComponent<Mover>();
    }};
};

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWait) {
    h.StartUp();
    SequenceHandle handle = owner->StartSequence(owner->Waits(0.5f, "end"));
    EXPECT_EQ(Take(), Journal{"begin@0"});
    EXPECT_TRUE(owner->IsRunning(handle));
}

TEST_F(SequenceTest, WaitResumesInTheFirstFrameAtOrAfterItsDueTime) {
    struct Case {
        float wait;
        float frameTime;
        int frame;  // the frame whose timer pass resumes it
    };
    // With frames of 0.1 s a wait of 0.45 is not yet due at 0.4 and resumes in frame 5. A wait of
    // 0 still takes until frame 1, and 0.4 s at 60 frames a second is frame 24.
    const Case cases[] = {
        {0.4f, 0.1f, 4},   {0.45f, 0.1f, 5}, {0.4f, 1.0f / 60, 24},
        {0.01f, 0.02f, 1}, {0.0f, 0.02f, 1}, {2.0f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        // A harness of its own for each case, so that frames count from 0 again.
        Harness run([](Scene& s) { s.CreateObject("Owner").AddComponent<Owner>(); });
        Owner& o = *run.scene().Find("Owner")->GetComponent<Owner>();
        run.StartUp();
        journal.clear();
        o.StartSequence(o.Waits(c.wait, "end"));
        // Runs two frames past the expected one, so a second resume would show in the journal.
        run.Frames(c.frame + 2, c.frameTime);
        EXPECT_EQ(Take(), (Journal{"begin@0", "end@" + std::to_string(c.frame)}))
            << "wait " << c.wait << " at frame time " << c.frameTime;
    }
}

TEST_F(SequenceTest, NextFrameResumesInEachFollowingFrame) {
    // The sequence starts after frame 1, so its resumes fall in frames 2 and 3. The last of the
    // three frames after that must add nothing.
    h.Frames(1);
    owner->StartSequence(owner->NextFrames());
    h.Frames(3);
    EXPECT_EQ(Take(), (Journal{"next@2", "next@3"}));
}

// Frame times below are binary fractions, so that due times fall exactly on frames.
TEST_F(SequenceTest, TimeScaleZeroHoldsGameTimeWaitsButNotRealtimeOnes) {
    h.StartUp();
    owner->StartSequence(owner->Waits(0.5f, "game"));
    owner->StartSequence(owner->Realtime(0.5f));
    engine::Time::timeScale = 0;
    h.Frames(4, 0.25f);
    // Real time reaches 0.5 s after two frames of 0.25 s. Game time stands at 0 for all four
    // frames and needs two more at normal speed, hence frame 6.
    EXPECT_EQ(Take(), (Journal{"begin@0", "realtime@2"}));
    engine::Time::timeScale = 1;
    h.Frames(2, 0.25f);
    EXPECT_EQ(Take(), Journal{"game@6"});
}

TEST_F(SequenceTest, StopEndsASequenceAndDropsItsWait) {
    h.StartUp();
    SequenceHandle a = owner->StartSequence(owner->Ticks(5, 0.5f));
    SequenceHandle b = owner->StartSequence(owner->Waits(1.5f, "b"));
    h.Frames(5, 0.25f);
    // Ticks came at 0.5 s and 1 s, frames 2 and 4. The stop after frame 5 comes just before the
    // third, due in frame 6, where b resumes as planned.
    owner->StopSequence(a);
    EXPECT_FALSE(owner->IsRunning(a));
    EXPECT_TRUE(owner->IsRunning(b));
    h.Frames(10, 0.25f);
    EXPECT_EQ(Take(), (Journal{"begin@0", "tick@2", "tick@4", "b@6"}));
    EXPECT_FALSE(owner->IsRunning(b)) << "a finished sequence no longer runs";
    // A stopped sequence must not leave its wait behind in the queue.
    EXPECT_EQ(h.scene().scheduler().PendingCount(), 0u);
}

TEST_F(SequenceTest, StopFromInsideItsOwnStepLetsTheStepFinish) {
    h.StartUp();
    owner->self = owner->StartSequence(owner->StopsItself());
    h.Frames(5, 0.25f);
    EXPECT_EQ(Take(), Journal{"rest of step@1"});
    EXPECT_FALSE(owner->IsRunning(owner->self));
}

TEST_F(SequenceTest, StopAllFromInsideAStepEndsEveryOtherSequenceOfTheComponent) {
    h.StartUp();
    owner->StartSequence(owner->StopsAll());
    owner->StartSequence(owner->Waits(0.5f, "other"));
    child->StartSequence(child->Waits(0.5f, "child"));
    h.Frames(5, 0.25f);
    // The stop comes in frame 1, before the other wait is due in frame 2. The child's sequence
    // belongs to another component and carries on.
    EXPECT_EQ(Take(), (Journal{"begin@0", "begin@0", "rest of step@1", "child@2"}));
    EXPECT_EQ(h.scene().scheduler().RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, DeactivatingStopsSequencesOfTheObjectAndItsDescendantsOnly) {
    h.StartUp();
    Object& ownerObject = owner->gameObject();
    owner->StartSequence(owner->Waits(0.25f, "owner"));
    child->StartSequence(child->Waits(0.25f, "child"));
    mover->StartSequence(mover->Move(ownerObject));  // moves the object from outside
    // A delayed call survives the deactivation of its object, unlike the two sequences above.
    owner->Invoke("later", 0.5f, [] { Note(At("invoke")); });
    PauseThenNote(500, "paused");
    ownerObject.SetActive(false);
    h.Frames(6, 0.25f);
    // Due together at 0.5 s: in the order they were scheduled, whatever their kind.
    EXPECT_EQ(Take(), (Journal{"begin@0", "begin@0", "pause@0", "moved@1", "invoke@2", "paused@2", "moved@2",
                               "moved@3"}));
    EXPECT_EQ(ownerObject.transform().localPosition(), (engine::Vector3{3, 0, 0}));

    ownerObject.SetActive(true);
    // Reactivating does not bring the stopped sequences back, however many frames follow.
    h.Frames(6, 0.25f);
    EXPECT_EQ(Take(), Journal{}) << "stopped sequences stay stopped";
}

TEST_F(SequenceTest, AnInactiveObjectCannotStartASequence) {
    h.StartUp();
    owner->gameObject().SetActive(false);
    // The body does not run when the start is refused: there is no "begin" in the journal, and the
    // handle tests false.
    SequenceHandle handle = owner->StartSequence(owner->Waits(0.25f, "x"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_TRUE(
        h.logs().Contains(engine::LogLevel::Error, "Sequence not started: the object \"Owner\" is inactive"));
}

TEST_F(SequenceTest, ZeroMillisecondPauseCompletesAtOnce) {
    h.StartUp();
    PauseThenNote(0, "done");
    Note("returned");
    // A negative pause is treated like 0: the rest runs within the call, which is why "done" comes
    // before "returned" above.
    PauseThenNote(-5, "done");
    EXPECT_EQ(Take(), (Journal{"pause@0", "done@0", "returned", "pause@0", "done@0"}));
}

TEST_F(SequenceTest, MillisecondPauseContinuesOnTheFrameLoopAtItsDueTime) {
    h.StartUp();
    PauseThenNote(500, "done");
    Note("returned");
    h.Frames(1, 0.25f);
    // After one frame 250 of the 500 ms have passed, so the pause must still be open.
    EXPECT_EQ(Take(), (Journal{"pause@0", "returned"}));
    h.Frames(1, 0.25f);
    EXPECT_EQ(Take(), Journal{"done@2"});
}

TEST_F(SequenceTest, AnErrorInsideASequenceReachesTheFrameLoopAndEndsIt) {
    h.StartUp();
    SequenceHandle handle = owner->StartSequence(owner->Throws());
    // The error is thrown in the first frame, when the wait of 0.25 s is due, and leaves Frames as
    // an exception. The sequence must still be taken off the scheduler's count.
    EXPECT_THROW(h.Frames(2, 0.25f), std::runtime_error);
    EXPECT_FALSE(owner->IsRunning(handle));
    EXPECT_EQ(h.scene().scheduler().RunningSequenceCount(), 0u);
}

}  // namespace
