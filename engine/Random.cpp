// The game's random generator and the scripted draws of tests.
#include "engine/Random.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>

#include "engine/NumberFormat.h"

namespace engine {

namespace {

// One instance serves the whole process and nothing locks it, so draws and script changes belong
// on one thread. Seed touches only the generator and ClearScript only the two queues: strict,
// suspended and the hook outlive both, and a test that sets them has to put them back itself.
struct RandomState {
    std::mt19937 generator;
    std::deque<int> ints;
    std::deque<float> floats;
    bool strict = false;
    bool suspended = false;
    std::function<void(const std::string&)> failureHook;
};

RandomState& State() {
    static RandomState state;
    return state;
}

void Report(const std::string& message) {
    RandomState& s = State();
    if (s.failureHook) {
        s.failureHook(message);
    } else {
        std::fprintf(stderr, "Random: %s\n", message.c_str());
    }
}

// Uniform over lo..hi (lo <= hi) by rejection, so every value is equally likely and the
// sequence is the same with every standard library.
int64_t UniformBetween(int64_t lo, int64_t hi) {
    std::mt19937& g = State().generator;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;  // 1 .. 2^32
    uint64_t r = g();
    if (span == (uint64_t{1} << 32)) return lo + static_cast<int64_t>(r);
    // The largest multiple of span within the generator's 2^32 outputs. Taking the remainder of
    // outputs above it would favour the low results. For a draw over 1..10, span is 10 and limit
    // 4294967290, so the six outputs from there up are drawn again.
    const uint64_t limit = ((uint64_t{1} << 32) / span) * span;
    while (r >= limit) r = g();
    return lo + static_cast<int64_t>(r % span);
}

std::string IntCall(int a, int b) {
    return "Random.Range(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

std::string FloatCall(float a, float b) {
    return "Random.Range(" + ShortestText(a) + "f, " + ShortestText(b) + "f)";
}

}  // namespace

int Random::Range(int a, int b) {
    RandomState& s = State();
    const int lo = std::min(a, b), hi = std::max(a, b);
    if (!s.suspended) {
        if (!s.ints.empty()) {
            const int value = s.ints.front();
            // A scripted draw leaves the generator where it was, so adding one to a test does not
            // use up a number of the seeded sequence.
            s.ints.pop_front();
            if (value < lo || value > hi)
                Report("scripted int " + std::to_string(value) + " lies outside the draw " + IntCall(a, b));
            return value;
        }
        if (s.strict) Report("unscripted int draw " + IntCall(a, b) + ": the script has no int left");
    }
    // Even a draw with a == b takes a generator output; skipping it would shift every later draw
    // of the same seed.
    return static_cast<int>(UniformBetween(lo, hi));
}

float Random::Between(float a, float b, uint32_t step) {
    if (step == 0) return a;
    if (step >= kFloatSteps) return b;
    // In double, so that the widest bounds cannot overflow; the steps are exact fractions.
    const double u = static_cast<double>(step) / kFloatSteps;
    const float value = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * u);
    // Rounding may put the value just past a bound, and clamp needs its bounds in order while a
    // may exceed b. A quarter of the way, Between(1, 3, 1 << 22) gives 1.5 and Between(3, 1, 1 <<
    // 22) gives 2.5.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Range(float a, float b) {
    RandomState& s = State();
    if (!s.suspended) {
        if (!s.floats.empty()) {
            const float value = s.floats.front();
            s.floats.pop_front();
            // Written as a negation so that a scripted NaN, which fails both comparisons, is
            // reported too.
            if (!(value >= std::min(a, b) && value <= std::max(a, b)))
                Report("scripted float " + ShortestText(value) + " lies outside the draw " + FloatCall(a, b));
            return value;
        }
        if (s.strict) Report("unscripted float draw " + FloatCall(a, b) + ": the script has no float left");
    }
    // Both ends count, so the span is 2^24 + 1 steps. That does not divide 2^32, so a float draw
    // may also take more than one generator output.
    return Between(a, b, static_cast<uint32_t>(UniformBetween(0, kFloatSteps)));
}

void Random::Seed(uint32_t seed) {
    State().generator.seed(seed);
}

void Random::ScriptInts(std::vector<int> values) {
    auto& queue = State().ints;
    queue.insert(queue.end(), values.begin(), values.end());
}

void Random::ScriptFloats(std::vector<float> values) {
    auto& queue = State().floats;
    queue.insert(queue.end(), values.begin(), values.end());
}

void Random::SetScriptStrict(bool strict) {
    State().strict = strict;
}

// An empty function brings back the reports on stderr.
void Random::SetScriptFailureHook(std::function<void(const std::string&)> hook) {
    State().failureHook = std::move(hook);
}

bool Random::ScriptEmpty() {
    return State().ints.empty() && State().floats.empty();
}

void Random::ClearScript() {
    State().ints.clear();
    State().floats.clear();
}

// Suspending also silences strict mode, since the draws then skip the queues and their checks
// altogether.
void Random::SuspendScript(bool suspended) {
    State().suspended = suspended;
}

bool Random::ScriptSuspended() {
    return State().suspended;
}

}  // namespace engine
