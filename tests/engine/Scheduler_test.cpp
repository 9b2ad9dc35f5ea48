// The one timer queue: delayed calls, repeating calls, sequences and pauses run in due-time
// order, ties in scheduling order, and what is scheduled during the pass waits a frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"
#include "tests/support/Journal.h"

using engine::Scene;
using engine::Sequence;
using testsupport::Harness;
using testsupport::Journal;
using testsupport::journal;
using testsupport::Note;
using testsupport::Take;

namespace {

std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::frameCount);
}

class Owner : public engine::Component {
public:
    Sequence Waits(float seconds, std::string label) {
        co_await engine::Wait(seconds);
        Note(At(label));
    }
    // A step in each of the next `frames` frames, as a flight placing its piece every frame.
    Sequence EveryFrame(int frames, std::string label) {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame();
            Note(At(label));
        }
    }
};

engine::Task Pause(int milliseconds, std::string label) {
    co_await engine::Delay(milliseconds);
    Note(At(label));
}

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        h.StartUp();
    }
    Owner* owner = nullptr;
    Harness h{[this](Scene& s) { owner = &s.CreateObject("Owner").AddComponent<Owner>(); }};
};

TEST_F(SchedulerTest, DelayedCallDueEarlierRunsBeforeALaterSequenceInTheSameFrame) {
    // Scheduled in the opposite order of their due times; one long frame covers both.
    owner->StartSequence(owner->Waits(0.85f, "sequence"));
    owner->Invoke("call", 0.65f, [] { Note(At("call")); });
    h.Frames(1, 1.0f);
    EXPECT_EQ(Take(), (Journal{"call@1", "sequence@1"}));
}

TEST_F(SchedulerTest, OneQueueOrdersEveryKindByDueTimeThenBySchedulingOrder) {
    // Frame time 1 s: everything below is due in frame 1.
    owner->Invoke("a", 0.5f, [] { Note("call 0.5 first"); });
    Pause(250, "pause 0.25");
    owner->StartSequence(owner->Waits(0.5f, "sequence 0.5 second"));
    owner->InvokeRepeating("r", 0.75f, 10, [] { Note("repeating 0.75"); });
    Pause(500, "pause 0.5 third");
    owner->Invoke("z", 0.0f, [] { Note("call 0"); });
    h.Frames(1, 1.0f);
    EXPECT_EQ(Take(), (Journal{"call 0", "pause 0.25@1", "call 0.5 first", "sequence 0.5 second@1",
                               "pause 0.5 third@1", "repeating 0.75"}));
}

TEST_F(SchedulerTest, NextFrameResumesTakeTheirTurnByDueTimeThenBySchedulingOrder) {
    // Frame time 0.25 s. A next-frame resume is due when it was asked for, so it comes before work
    // due later in the frame before and after work due earlier, and among equals in the order
    // the waits were scheduled, whatever their kind.
    owner->StartSequence(owner->EveryFrame(3, "A"));
    owner->Invoke("call", 0.0f, [this] {
        Note(At("call"));
        owner->Invoke("inner", 0.0f, [] { Note(At("inner")); });  // after A's second wait
    });
    owner->StartSequence(owner->Waits(0.0f, "wait 0"));
    owner->StartSequence(owner->EveryFrame(3, "C"));
    owner->Invoke("mid", 0.125f, [] { Note(At("mid 0.125")); });
    owner->Invoke("long", 0.375f, [] { Note(At("long 0.375")); });
    owner->Invoke("late", 0.5f, [] { Note(At("late 0.5")); });
    h.Frames(4, 0.25f);
    EXPECT_EQ(Take(), (Journal{"A@1", "call@1", "wait 0@1", "C@1", "mid 0.125@1",      //
                               "A@2", "inner@2", "C@2", "long 0.375@2", "late 0.5@2",  //
                               "A@3", "C@3"}));
}

TEST_F(SchedulerTest, NextFrameResumesHoldWhileGameTimeStandsStill) {
    engine::Time::timeScale = 0;
    owner->StartSequence(owner->EveryFrame(2, "A"));
    owner->Invoke("call", 0.0f, [] { Note(At("call")); });
    owner->StartSequence(owner->EveryFrame(2, "B"));
    h.Frames(3, 0.25f);
    engine::Time::timeScale = 1;
    EXPECT_EQ(Take(), (Journal{"A@1", "call@1", "B@1", "A@2", "B@2"}));
}

TEST_F(SchedulerTest, AStoppedSequencesNextFrameResumeIsDropped) {
    // Stopped from outside a frame, and by work earlier in the pass that would resume it.
    engine::SequenceHandle first = owner->StartSequence(owner->EveryFrame(5, "first"));
    engine::SequenceHandle second{};
    owner->Invoke("stop", 0.0f, [&] {
        Note(At("stop"));
        owner->StopSequence(second);
    });
    second = owner->StartSequence(owner->EveryFrame(5, "second"));
    owner->StartSequence(owner->EveryFrame(2, "third"));
    EXPECT_EQ(h.scene().scheduler().PendingCount(), 4u);
    h.Frames(1, 0.25f);
    owner->StopSequence(first);
    EXPECT_EQ(h.scene().scheduler().PendingCount(), 1u);
    h.Frames(3, 0.25f);
    EXPECT_EQ(Take(), (Journal{"first@1", "stop@1", "third@1", "third@2"}));
    EXPECT_EQ(h.scene().scheduler().PendingCount(), 0u);
    EXPECT_EQ(h.scene().scheduler().RunningSequenceCount(), 0u);
}

TEST_F(SchedulerTest, WorkScheduledDuringThePassWaitsForTheNextFrame) {
    owner->Invoke("outer", 0.25f, [this] {
        Note(At("outer"));
        owner->Invoke("inner", 0.0f, [] { Note(At("inner")); });
        Pause(1, "pause");
        owner->StartSequence(owner->Waits(0.0f, "sequence"));
    });
    h.Frames(3, 0.25f);
    // In frame 2 by due time: the call and the sequence at 0.25 s, the pause at 0.251 s.
    EXPECT_EQ(Take(), (Journal{"outer@1", "inner@2", "sequence@2", "pause@2"}));
}

TEST_F(SchedulerTest, RepeatingCallRunsFirstAfterItsDelayThenEveryInterval) {
    struct Case {
        float first, every, frameTime;
        int frames;
        Journal calls;
    };
    const Case cases[] = {
        {0.5f, 0.25f, 0.25f, 4, {"tick@2", "tick@3", "tick@4"}},
        {0.0f, 1.0f, 0.25f, 8, {"tick@1", "tick@4", "tick@8"}},
        // Frames longer than the interval: once a frame, never two in one pass.
        {0.25f, 0.125f, 0.5f, 3, {"tick@1", "tick@2", "tick@3"}},
    };
    for (const Case& c : cases) {
        Harness run([](Scene& s) { s.CreateObject("Owner").AddComponent<Owner>(); });
        run.StartUp();
        journal.clear();
        run.scene().Find("Owner")->GetComponent<Owner>()->InvokeRepeating("tick", c.first, c.every,
                                                                          [] { Note(At("tick")); });
        run.Frames(c.frames, c.frameTime);
        EXPECT_EQ(Take(), c.calls) << "first " << c.first << " every " << c.every;
    }
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsCadenceFromItsDueTimes) {
    // Save ticks from 2 s on every 5 s, with frames that do not divide the interval.
    std::vector<float> times;
    owner->InvokeRepeating("save", 2, 5, [&] { times.push_back(engine::Time::time); });
    h.Frames(100, 0.375f);  // 37.5 s
    EXPECT_EQ(times, (std::vector<float>{2.25f, 7.125f, 12.0f, 17.25f, 22.125f, 27.0f, 32.25f, 37.125f}));
}

TEST_F(SchedulerTest, CancelInvokeByNameAlsoFromInsideTheCall) {
    int ticks = 0;
    owner->InvokeRepeating("tick", 0.25f, 0.25f, [&] {
        if (++ticks == 3) owner->CancelInvoke("tick");
    });
    owner->Invoke("once", 0.5f, [] { Note("once"); });
    owner->Invoke("other", 0.5f, [] { Note("other"); });
    EXPECT_TRUE(owner->IsInvoking("tick"));
    owner->CancelInvoke("once");
    h.Frames(8, 0.25f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Take(), Journal{"other"});
    EXPECT_FALSE(owner->IsInvoking("tick"));
    EXPECT_FALSE(owner->IsInvoking());
    EXPECT_EQ(h.scene().scheduler().PendingCount(), 0u);
}

TEST_F(SchedulerTest, DelayedCallsRunOnGameTimeAndSurviveDeactivation) {
    owner->Invoke("call", 0.5f, [] { Note(At("call")); });
    owner->gameObject().SetActive(false);
    engine::Time::timeScale = 0;
    h.Frames(4, 0.25f);
    engine::Time::timeScale = 1;
    h.Frames(2, 0.25f);
    EXPECT_EQ(Take(), Journal{"call@6"});
}

TEST_F(SchedulerTest, StoppingAComponentsSequencesLeavesItsDelayedCalls) {
    owner->StartSequence(owner->Waits(0.25f, "sequence"));
    owner->Invoke("call", 0.25f, [] { Note("call"); });
    owner->StopAllSequences();
    h.Frames(2, 0.25f);
    EXPECT_EQ(Take(), Journal{"call"});
}

}  // namespace
