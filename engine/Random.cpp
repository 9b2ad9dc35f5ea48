// The game's random generator (stub while the draws are written).
#include "engine/Random.h"

namespace engine {
int Random::Range(int a, int) {
    return a;
}
float Random::Range(float a, float) {
    return a;
}
void Random::Seed(uint32_t) {}
void Random::ScriptInts(std::vector<int>) {}
void Random::ScriptFloats(std::vector<float>) {}
void Random::SetScriptStrict(bool) {}
void Random::SetScriptFailureHook(std::function<void(const std::string&)>) {}
bool Random::ScriptEmpty() {
    return true;
}
void Random::ClearScript() {}
void Random::SuspendScript(bool) {}
bool Random::ScriptSuspended() {
    return false;
}
}  // namespace engine
