// bench/engine_core_bench.cpp — the scene core alone, without physics or drawing: one frame of
// per-frame steps over a scene the size of the game's (the pools' 1,171 objects mostly parked),
// a busy timer queue (countdowns, delayed calls, pauses), taking an object from its pool and
// handing it back, and finding objects by name in the full game scene.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

namespace {

using engine::Object;
using engine::Scene;

constexpr int kPooled = 1171;
constexpr int kOnScreen = 150;
constexpr int kSceneComponents = 400;  // the screens, bars and labels with a per-frame step

class Step : public engine::Component {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

class Pickup : public engine::Component {
public:
    int uses = 0;
    engine::Sequence Return() {
        co_await engine::Wait(0.5f);
        gameObject().SetActive(false);
    }

protected:
    void OnEnable() override { ++uses; }
    void Update() override {
        transform().SetLocalPosition(transform().localPosition() + engine::Vector3{0.01f, 0, 0});
    }
};

// The game's scene shape: UI components stepping every frame, the pools full, some loot out.
struct GameSizedScene {
    Scene scene;
    std::vector<Object*> pooled;

    GameSizedScene() {
        engine::Time::Reset();
        Object& canvas = scene.CreateObject("Canvas");
        for (int i = 0; i < kSceneComponents; ++i)
            scene.CreateObject("Control", &canvas).AddComponent<Step>();
        Object& pools = scene.CreateObject("Pools");
        Object& coin = scene.CreateTemplate("GoldCoin");
        coin.AddComponent<Pickup>();
        scene.RunStartUp();
        for (int i = 0; i < kPooled; ++i) {
            Object& o = scene.Instantiate(coin, &pools);
            o.SetActive(i < kOnScreen);
            pooled.push_back(&o);
        }
    }
};

void BM_FrameOfSteps(benchmark::State& state) {
    GameSizedScene g;
    for (auto _ : state) g.scene.RunFrame(1.0f / 60);
}
BENCHMARK(BM_FrameOfSteps);

engine::Task Pause(int ms) {
    co_await engine::Delay(ms);
}

class Countdown : public engine::Component {
public:
    engine::Sequence Run() {
        for (;;) co_await engine::Wait(1.0f);
    }
};

void BM_FrameWithBusyTimerQueue(benchmark::State& state) {
    GameSizedScene g;
    Object& timers = g.scene.CreateObject("Timers");
    for (int i = 0; i < 100; ++i) {
        Countdown& c = g.scene.CreateObject("Countdown", &timers).AddComponent<Countdown>();
        c.StartSequence(c.Run());
        c.InvokeRepeating("tick", 0.01f * i, 0.1f, [] {});
    }
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) Pause(16 * i);
        g.scene.RunFrame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithBusyTimerQueue);

void BM_TakeFromPoolAndHandBack(benchmark::State& state) {
    GameSizedScene g;
    Object& coin = *g.pooled.back();
    Pickup& pickup = *coin.GetComponent<Pickup>();
    for (auto _ : state) {
        coin.SetActive(true);
        pickup.StartSequence(pickup.Return());
        coin.SetActive(false);  // stops the return sequence again
    }
    benchmark::DoNotOptimize(pickup.uses);
}
BENCHMARK(BM_TakeFromPoolAndHandBack);

// The names of the started game's objects (active ones only, or all) that stand once among them,
// or that stand several times, in scene order.
std::vector<std::string> NamesOfGame(const Scene& scene, bool includeInactive, bool several) {
    std::map<std::string, int> count;
    const std::vector<Object*> objects = scene.AllObjects(includeInactive);
    for (const Object* o : objects) ++count[o->name()];
    std::vector<std::string> names;
    for (const Object* o : objects) {
        int& n = count[o->name()];
        if (n == 0 || (n > 1) != several) continue;
        names.push_back(o->name());
        n = 0;  // each name once
    }
    return names;
}

// One find an iteration, by turns over the names of the started game's scene. The usual find is
// of a name that stands once, answered from the name index alone, among the active objects or
// among all (the hidden screens and pop-ups too, as the scene's build and the driver find them);
// of a name several objects share the first in scene order is the answer, which takes a walk.
void BM_FindByNameInGameScene(benchmark::State& state, bool includeInactive, bool shared) {
    auto scene = StartedBenchGame(1);
    const auto names = NamesOfGame(*scene, includeInactive, shared);
    if (names.empty()) {
        state.SkipWithError("no such names in the game scene");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(includeInactive ? scene->FindIncludingInactive(names[i])
                                                 : scene->Find(names[i]));
        if (++i == names.size()) i = 0;
    }
    state.SetLabel(std::to_string(names.size()) + (shared ? " shared names" : " names, each once"));
}
BENCHMARK_CAPTURE(BM_FindByNameInGameScene, Active, false, false);
BENCHMARK_CAPTURE(BM_FindByNameInGameScene, IncludingInactive, true, false);
BENCHMARK_CAPTURE(BM_FindByNameInGameScene, SharedName, true, true);

}  // namespace
