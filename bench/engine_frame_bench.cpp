// bench/engine_frame_bench.cpp — one frame of the engine with the loot pools full: 1,171 pooled
// loot objects made at start-up, 150 of them out of their pools with bodies: 75 lying on the
// floor between two walls at the loot cap (at rest) and 75 flying towards their bars (moved by
// their transforms every frame), the pointer over the play field. Reports the cost of one frame
// at 60 frames a second (the physics steps at 50 a second, so most frames run one fixed step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/MeasuredFrame.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

namespace {

using engine::Object;
using engine::Vector3;

constexpr int kPooled = 1171;
constexpr int kLying = 75;
constexpr int kFlying = 75;
constexpr int kLyingLayer = 5;
constexpr int kFlyingLayer = 12;
constexpr int kBarLayer = 8;

// What every pooled loot object carries besides its body: the per-frame sweep against the loot
// cap and a flight that moves it by its transform once started.
class Loot : public engine::Component {
public:
    static inline int onScreen = 0;
    // Everything thrown out is on screen: the count stands at the cap, so no sweep starts.
    static inline int cap = kLying + kFlying;
    bool flying = false;
    float phase = 0;  // 0 to 12: where along the floor its flights start, and how long they take

    void StartFlight() {
        flying = true;
        gameObject().SetLayer(kFlyingLayer);
        // As the game's flights do: the body is carried by its transform.
        gameObject().GetComponent<engine::Rigidbody2D>()->SetCarriedByTransform(true);
        StartSequence(Fly());
    }

protected:
    void Update() override {
        if (onScreen < 0) onScreen = 0;
        if (onScreen > cap && !flying) StartFlight();
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        if (flying && c.tag() == "GoldAmountBar") ++credited;
    }

private:
    // Flights from above the floor to just below the bar, over and over, as loot thrown out and
    // swept up again would fly. Each starts from rest; gravity works on the body during the
    // flight while the written position overrides it, as in the game.
    engine::Sequence Fly() {
        for (;;) {
            gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
            const Vector3 from{-8.0f + phase * (16.0f / 12.0f), -2.0f, 0};
            const Vector3 to{5.0f + phase / 6.0f, 3.5f, 0};
            const float duration = 0.55f + 0.8f * (phase / 12.0f);
            for (float elapsed = 0; elapsed < duration;) {
                elapsed += engine::Time::deltaTime;
                transform().SetPosition(engine::Lerp(from, to, elapsed / duration));
                co_await engine::NextFrame();
            }
        }
    }
    int credited = 0;
};

struct Field {
    std::unique_ptr<engine::Scene> scene;
    int rolling = 0;  // lying loot still moving when the measured frames start
};

Field BuildField() {
    Loot::onScreen = 0;
    Field f{std::make_unique<engine::Scene>()};
    engine::Scene& s = *f.scene;
    engine::Physics2D::ResetSettings();
    engine::Physics2D::IgnoreLayerCollision(kFlyingLayer, kLyingLayer);
    engine::Physics2D::IgnoreLayerCollision(kFlyingLayer, 0);
    engine::Physics2D::IgnoreLayerCollision(kLyingLayer, kBarLayer);
    // As in the game, flying coins pass each other.
    engine::Physics2D::IgnoreLayerCollision(kFlyingLayer, kFlyingLayer);

    Object& camera = s.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    Object& floor = s.CreateObject("Floor");
    floor.transform().SetPosition({0, -4.5f, 0});
    floor.AddComponent<engine::BoxCollider2D>().SetSize({40, 1});
    // The play field's sides, as in the game: loot rolling along the floor stops there instead of
    // falling off its ends for ever.
    for (const float side : {-10.5f, 10.5f}) {
        Object& wall = s.CreateObject(side < 0 ? "LeftWall" : "RightWall");
        wall.transform().SetPosition({side, 0, 0});
        wall.AddComponent<engine::BoxCollider2D>().SetSize({1, 20});
    }
    Object& bar = s.CreateObject("TotalGoldBar");
    bar.SetTag("GoldAmountBar");
    bar.SetLayer(kBarLayer);
    bar.transform().SetPosition({7, 4.5f, 0});
    bar.AddComponent<engine::BoxCollider2D>().SetSize({3, 0.6f});
    Object& holder = s.CreateObject("RewardSpawn");
    holder.SetTag("RewardSpawn");

    Object& coin = s.CreateTemplate("Gold");
    coin.AddComponent<engine::Rigidbody2D>();
    coin.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    coin.AddComponent<Loot>();

    s.RunStartUp();
    // The prefill: every copy made, queued and switched off, scaled as the pools scale coins.
    std::vector<Object*> pool;
    for (int i = 0; i < kPooled; ++i) {
        Object& copy = s.Instantiate(coin);
        copy.SetActive(false);
        copy.SetParent(&holder);
        const float scale = engine::Random::Range(0.23f, 0.44f);
        copy.transform().SetLocalScale({scale, scale, scale});
        pool.push_back(&copy);
    }
    // The loot on screen: thrown out of the chest; half of it flies, half settles on the floor.
    for (int i = 0; i < kLying + kFlying; ++i) {
        Object& o = *pool[i];
        o.SetActive(true);
        o.SetLayer(kLyingLayer);
        o.transform().SetPosition({-8.0f + 0.21f * (i % kLying), -3.0f + 0.3f * (i % 4), 0});
        o.GetComponent<engine::Rigidbody2D>()->SetVelocity(
            {engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(0.0f, 3.0f)});
        ++Loot::onScreen;
        if (i >= kLying) {
            Loot& loot = *o.GetComponent<Loot>();
            loot.phase = 12.0f * (i - kLying) / kFlying;
            loot.StartFlight();
        }
    }
    // A pile of round loot creeps and rolls along the floor for a minute or more of game time
    // before the physics lets it sleep; the frames measured start once the lying loot is at rest
    // (or after five minutes of game time). Measured five seconds after the throw and without
    // the walls instead, the figure mixed the pile's settling (and half of it rolling off the
    // floor's ends and falling for ever) with the resting frames, in a share set by how many
    // frames the benchmark ran (104 us a frame over 700 frames, 53 us over 23,000).
    auto rolling = [&] {
        int n = 0;
        for (int i = 0; i < kLying; ++i) {
            const auto* body = pool[i]->GetComponent<engine::Rigidbody2D>();
            const engine::Vector2 v = body->velocity();
            n += v.x != 0 || v.y != 0 || body->angularVelocity() != 0;
        }
        return n;
    };
    for (int i = 0; i < 300 || (i < 5 * 60 * 60 && rolling() > 0); ++i) s.RunFrame(1.0f / 60.0f);
    f.rolling = rolling();
    // The pointer rests over the lying loot, so every frame tests it against the colliders.
    engine::Input::FeedPointerMove(700, 120);
    s.RunFrame(1.0f / 60.0f);
    return f;
}

void BM_EngineFrameWithLootCap(benchmark::State& state) {
    engine::Time::Reset();
    engine::Random::Seed(20240601);
    Field field = BuildField();
    for (auto _ : state) MeasuredFrame(*field.scene, 1.0f / 60.0f);
    state.counters["colliders"] = static_cast<double>(engine::Physics2D::ActiveColliderCount());
    state.counters["pooled"] = kPooled;
    state.counters["rolling"] = field.rolling;
    state.SetLabel("one frame at 60 fps");
    field.scene.reset();
    engine::Input::Reset();
    engine::Physics2D::ResetSettings();
}
BENCHMARK(BM_EngineFrameWithLootCap)->Unit(benchmark::kMicrosecond);

}  // namespace
