// The random generator: its integer and float draws, seeding, and the scripted draws of tests.
#include "engine/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>

using engine::Random;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records what the script reports instead of failing the test.
class RandomScript : public testing::Test {
protected:
    void SetUp() override {
        // The hook holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        Random::SetScriptFailureHook([this](const std::string& message) { reports.push_back(message); });
    }
    // Script, strictness and suspension are static and outlive a test; left as they were, they
    // would change the draws of the next one.
    void TearDown() override {
        Random::SetScriptFailureHook(nullptr);
        Random::ClearScript();
        Random::SetScriptStrict(false);
        Random::SuspendScript(false);
    }
    std::vector<std::string> reports;
};

TEST(RandomInt, CoversBothEndsAndNothingElse) {
    // A fixed seed makes the statistical checks below give the same result on every run.
    Random::Seed(1);
    // Both bounds can be drawn, and their order does not matter: {3, 1} must give the same values
    // as {1, 3}.
    const struct {
        int a, b, lo, hi;
    } cases[] = {{1, 3, 1, 3}, {0, 99, 0, 99}, {-2, 2, -2, 2}, {5, 5, 5, 5}, {3, 1, 1, 3}};
    for (const auto& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 20000; ++i) ++seen[Random::Range(c.a, c.b)];
        EXPECT_EQ(seen.begin()->first, c.lo) << c.a << ".." << c.b;
        EXPECT_EQ(seen.rbegin()->first, c.hi) << c.a << ".." << c.b;
        // With both ends already right, this count rules out gaps: -2 to 2 needs 5 different
        // values.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << c.a << ".." << c.b;
        // Uniform: each value within five standard deviations of its share.
        const double share = 20000.0 / seen.size();
        // For 0 to 99 the share is 200 and its root about 14.1, so counts from about 129 to 271
        // pass.
        for (auto [value, count] : seen) EXPECT_NEAR(count, share, 5 * std::sqrt(share) + 1) << value;
    }
    // The widest spans have no overflow.
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // This span holds 2^32 values, one more than a 32-bit count can express.
        const int v = Random::Range(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
        // Reversed bounds at the very top: stepping one past the upper bound would overflow.
        const int w = Random::Range(INT_MAX, INT_MAX - 1);
        EXPECT_TRUE(w == INT_MAX - 1 || w == INT_MAX);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomFloat, StaysBetweenTheBoundsEitherWayRound) {
    Random::Seed(2);
    const struct {
        float a, b;
    } cases[] = {{0, 100}, {100, 0}, {-7.2f, 7.2f}, {10.7f, 5.9f}, {3, 3}, {-FLT_MAX, FLT_MAX}};
    for (const auto& c : cases) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        double sum = 0;
        for (int i = 0; i < 20000; ++i) {
            const float v = Random::Range(c.a, c.b);
            // ASSERT ends the test at the first bad draw instead of reporting up to 20000 of them.
            ASSERT_GE(v, lo) << c.a << " " << c.b;
            ASSERT_LE(v, hi) << c.a << " " << c.b;
            sum += v;
        }
        // The mean must lie within 2% of the span from the middle, so 48 to 52 for 0 to 100. The
        // sums use double because the span from -FLT_MAX to FLT_MAX is infinite in float; the 1e-6
        // leaves room when both bounds are equal.
        EXPECT_NEAR(sum / 20000, (static_cast<double>(lo) + hi) / 2,
                    (static_cast<double>(hi) - lo) * 0.02 + 1e-6);
    }
}

// The first and last steps of a float draw are the bounds themselves, exactly.
TEST(RandomFloat, BothEndsArePossible) {
    const struct {
        float a, b;
    } cases[] = {{0, 100}, {100, 0}, {0.1f, 100}, {0.3f, 0.7f}, {-7.2f, 7.2f}, {1e-30f, 1e30f}};
    for (const auto& c : cases) {
        // Between takes the step as an argument and so needs no luck to reach an end. Exact
        // equality matters, since a + (b - a) in floats need not round back to b.
        EXPECT_EQ(Random::Between(c.a, c.b, 0), c.a);
        EXPECT_EQ(Random::Between(c.a, c.b, Random::kFloatSteps), c.b);
        float previous = c.a;
        // Steps rise, so values may only move from a towards b; neighbours may be equal, as small
        // steps can round to the same float.
        for (uint32_t step : {1u, 1000u, Random::kFloatSteps / 2, Random::kFloatSteps - 1}) {
            const float v = Random::Between(c.a, c.b, step);
            EXPECT_TRUE(c.a < c.b ? v >= previous : v <= previous) << step;
            previous = v;
        }
    }
    EXPECT_EQ(Random::Between(100, 0, Random::kFloatSteps / 2), 50.0f);
}

TEST(RandomSeed, SameSeedSameDraws) {
    auto draws = [](uint32_t seed) {
        Random::Seed(seed);
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            // Int and float draws alternate, so the seed has to fix the sequence across both
            // kinds.
            values.push_back(Random::Range(1, 100));
            values.push_back(Random::Range(0.0f, 100.0f));
        }
        return values;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

// Ints and floats wait in separate queues, and a later call appends: the ints come as 7, 3, 50,
// undisturbed by the float drawn between them.
TEST_F(RandomScript, ScriptedValuesComeFirstInOrderPerKind) {
    Random::ScriptInts({7, 3});
    Random::ScriptFloats({99.9f});
    Random::ScriptInts({50});
    EXPECT_FALSE(Random::ScriptEmpty());
    EXPECT_EQ(Random::Range(1, 100), 7);
    EXPECT_EQ(Random::Range(0.0f, 100.0f), 99.9f);
    EXPECT_EQ(Random::Range(0, 9), 3);
    EXPECT_EQ(Random::Range(1, 100), 50);
    EXPECT_TRUE(Random::ScriptEmpty());
    EXPECT_THAT(reports, ElementsAre());

    // Not strict: further draws come from the generator without complaint.
    const int free = Random::Range(1, 6);
    EXPECT_GE(free, 1);
    EXPECT_LE(free, 6);
    EXPECT_THAT(reports, ElementsAre());
}

// A draw that finds its queue empty is reported but still gets a generated value within its
// bounds. The message keeps the caller's order of bounds, even when reversed.
TEST_F(RandomScript, StrictScriptReportsEveryUnexpectedDraw) {
    Random::SetScriptStrict(true);
    Random::ScriptInts({4});
    EXPECT_EQ(Random::Range(1, 100), 4);
    const float f = Random::Range(100.0f, 0.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 100.0f);
    const int i = Random::Range(0, 99);
    EXPECT_GE(i, 0);
    EXPECT_LE(i, 99);
    EXPECT_THAT(reports,
                ElementsAre("unscripted float draw Random.Range(100f, 0.5f): the script has no float left",
                            "unscripted int draw Random.Range(0, 99): the script has no int left"));
}

// Four values are drawn and three reported: 100 is above 99, 0 is below 1 and -1 is below 0. Each
// is still returned unchanged.
TEST_F(RandomScript, ScriptedValueOutsideTheBoundsIsReportedAndReturned) {
    Random::ScriptInts({100, 0});
    Random::ScriptFloats({-1.0f, 5.0f});
    EXPECT_EQ(Random::Range(0, 99), 100);
    EXPECT_EQ(Random::Range(1, 100), 0);
    EXPECT_EQ(Random::Range(0.0f, 100.0f), -1.0f);
    EXPECT_EQ(Random::Range(10.0f, 5.0f), 5.0f);  // a bound itself is inside, either way round
    // ASSERT, because the lines below index into the reports.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "scripted int 100 lies outside the draw Random.Range(0, 99)");
    EXPECT_THAT(reports[1], HasSubstr("Random.Range(1, 100)"));
    EXPECT_EQ(reports[2], "scripted float -1 lies outside the draw Random.Range(0f, 100f)");
}

// Start-up draws come from the seeded generator and leave the script for the test's own draws.
TEST_F(RandomScript, SuspendedScriptIsKeptForLater) {
    // Strict, so a suspended draw wrongly treated as unscripted would show up in the reports.
    Random::SetScriptStrict(true);
    Random::ScriptInts({7});
    Random::ScriptFloats({99.9f});

    Random::Seed(5);
    Random::SuspendScript(true);
    std::vector<int> startUp;
    for (int i = 0; i < 300; ++i) startUp.push_back(Random::Range(1, 100000));
    // A float draw during suspension must leave the scripted 99.9f in place as well.
    Random::Range(0.0f, 1.0f);
    Random::SuspendScript(false);

    // The same seed must repeat all 300 draws, which shows that the waiting script does not affect
    // them.
    Random::Seed(5);
    Random::SuspendScript(true);
    std::vector<int> again;
    for (int i = 0; i < 300; ++i) again.push_back(Random::Range(1, 100000));
    Random::SuspendScript(false);
    EXPECT_EQ(startUp, again);

    // Both scripted values are still there once the suspension ends.
    EXPECT_EQ(Random::Range(1, 100), 7);
    EXPECT_EQ(Random::Range(0.0f, 100.0f), 99.9f);
    EXPECT_THAT(reports, ElementsAre());

    Random::ScriptInts({1, 2});
    Random::ClearScript();
    EXPECT_TRUE(Random::ScriptEmpty());
}

}  // namespace
