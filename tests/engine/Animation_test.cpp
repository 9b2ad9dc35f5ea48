// tests/engine/Animation_test.cpp — chest clips played by name, the pooled text's own clip, and
// how long each runs.
#include "engine/Animation.h"

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::Animation;
using engine::LogLevel;

class AnimationTest : public ::testing::Test {
protected:
    Animation* anim = nullptr;
    engine::Object* chest = nullptr;
    testsupport::Harness h{[this](engine::Scene& s) {
        chest = &s.CreateObject("chest1");
        anim = &chest->AddComponent<Animation>();
        anim->AddClip("Chest1OpenAnim", 0.25f);
        anim->AddClip("FirstChestOpen", 0.5f);
        anim->AddClip("Glow", 0.3f, true);
    }};
    void SetUp() override { h.StartUp(); }
};

// At 50 frames a second a clip of 0.25 s plays through 13 frames after the one that starts it.
TEST_F(AnimationTest, ClipPlaysForItsLengthThenStops) {
    struct Case {
        const char* clip;
        int framesAfterStart;
        bool playing;
    };
    const Case cases[] = {
        {"Chest1OpenAnim", 0, true},  {"Chest1OpenAnim", 12, true},  {"Chest1OpenAnim", 13, false},
        {"FirstChestOpen", 24, true}, {"FirstChestOpen", 26, false}, {"Glow", 100, true},
    };
    for (const Case& c : cases) {
        anim->Stop();
        ASSERT_TRUE(anim->Play(c.clip));
        h.Frames(c.framesAfterStart);
        EXPECT_EQ(anim->IsPlaying(c.clip), c.playing) << c.clip << " after " << c.framesAfterStart;
        EXPECT_EQ(anim->currentClip(), c.clip);
    }
    EXPECT_FLOAT_EQ(anim->ClipLength("FirstChestOpen"), 0.5f);
    EXPECT_EQ(anim->ClipLength("Missing"), 0);
}

TEST_F(AnimationTest, DefaultClipIsTheFirstUnlessNamed) {
    ASSERT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("Chest1OpenAnim"));
    anim->SetDefaultClip("Glow");
    anim->Play();
    EXPECT_TRUE(anim->IsPlaying("Glow"));
    EXPECT_FALSE(anim->IsPlaying("Chest1OpenAnim"));
}

// Playing the clip that plays already lets it run on; a rewind starts it over.
TEST_F(AnimationTest, PlayAgainRunsOnAndRewindStartsOver) {
    anim->Play("FirstChestOpen");
    h.Frames(10);
    const float reached = anim->time();
    EXPECT_GT(reached, 0.15f);
    anim->Play("FirstChestOpen");
    EXPECT_EQ(anim->time(), reached);
    EXPECT_EQ(anim->playCount(), 1);
    anim->Rewind("FirstChestOpen");
    EXPECT_EQ(anim->time(), 0);
    h.Frames(20);
    EXPECT_TRUE(anim->IsPlaying("FirstChestOpen"));
}

TEST_F(AnimationTest, MissingClipIsRefusedWithAWarning) {
    anim->Play("Glow");
    EXPECT_FALSE(anim->Play("Chest2OpenAnim"));
    EXPECT_TRUE(anim->IsPlaying("Glow"));
    EXPECT_TRUE(h.logs().Contains(LogLevel::Warning, "\"chest1\" has no animation clip \"Chest2OpenAnim\""));
}

// A pooled object handed back mid-clip comes out of the pool still.
TEST_F(AnimationTest, HidingTheObjectStopsItsClip) {
    anim->Play("Glow");
    h.Frames(3);
    chest->SetActive(false);
    chest->SetActive(true);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->time(), 0);
}

}  // namespace
