// tests/core/ChestClickBounceEffect_test.cpp — the chest's squash at each click.
#include <gtest/gtest.h>

#include "core/ChestClickBounceEffect.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "tests/support/Harness.h"

namespace {

struct Bounce : ::testing::Test {
    ChestClickBounceEffect* bounce = nullptr;
    engine::Object* chest = nullptr;
    testsupport::Harness h{[this](engine::Scene& s) {
        chest = &s.CreateObject("Chest");
        chest->transform().SetLocalScale({2, 2, 1});
        bounce = &chest->AddComponent<ChestClickBounceEffect>();
    }};
};

TEST_F(Bounce, SwellsByTheDrawnFactorOfTheOwnScaleAndSpringsBack) {
    bounce->minScale = 0.8f;
    bounce->maxScale = 1.2f;
    h.StartUp();
    h.ScriptFloats({0.9f});
    bounce->OnClick();
    h.ExpectScriptUsed();
    // The first step comes at once; 0.08 s out in four frames of 0.02 s, as many back.
    h.Frames(4);
    // The factor is the target's x: 0.9 × 2 = 1.8, on all three axes.
    EXPECT_EQ(chest->transform().localScale(), (engine::Vector3{3.6f, 3.6f, 1.8f}));
    h.Frames(5);
    EXPECT_EQ(chest->transform().localScale(), (engine::Vector3{2, 2, 1}));
}

TEST_F(Bounce, EqualBoundsOfOneShowNoBounceOnAChestOfScaleOne) {
    chest->transform().SetLocalScale({1, 1, 1});
    h.StartUp();
    bounce->OnClick();
    for (int i = 0; i < 10; ++i) {
        h.Frames(1);
        EXPECT_EQ(chest->transform().localScale(), (engine::Vector3{1, 1, 1}));
    }
}

}  // namespace
