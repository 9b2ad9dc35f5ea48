// The game's one random generator: the integer and float draws every roll uses,
// seedable, with a scripted mode so tests can fix the exact sequence of draws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Random {
public:
    // Uniform over a..b, both ends included. A rule whose top is excluded passes b - 1.
    // With a > b the draw is over b..a.
    static int Range(int a, int b);
    // Uniform between a and b, both ends possible; a > b is allowed (a result between b and a).
    static float Range(float a, float b);
    static void Seed(uint32_t seed);

    // The float draw picks one of kFloatSteps + 1 evenly spaced steps from a (step 0) to b
    // (step kFloatSteps), both exact; Between gives the value of a step.
    static constexpr uint32_t kFloatSteps = 1u << 24;
    static float Between(float a, float b, uint32_t step);

    // Scripted draws for tests. Queued values are returned by the next draws of their kind,
    // in order (each call appends to the queue). A scripted value outside the draw's bounds is
    // still returned, and reported through the failure hook.
    static void ScriptInts(std::vector<int> values);
    static void ScriptFloats(std::vector<float> values);
    // When strict, a draw of a kind whose queue is empty is reported through the failure hook
    // (naming the kind and the bounds) and then served by the generator.
    static void SetScriptStrict(bool strict);
    // The harness sets this to ADD_FAILURE; without a hook, reports go to stderr.
    static void SetScriptFailureHook(std::function<void(const std::string&)> hook);
    static bool ScriptEmpty();
    static void ClearScript();
    // While suspended, every draw comes from the generator and the script is left untouched
    // (start-up draws: the pool prefill and the like).
    static void SuspendScript(bool suspended);
    static bool ScriptSuspended();
};

}  // namespace engine
