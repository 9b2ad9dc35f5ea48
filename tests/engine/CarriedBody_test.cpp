// tests/engine/CarriedBody_test.cpp — bodies carried by their transforms (loot flying to its
// bar): they move between the rewrites exactly as free bodies, and they hear every contact and
// trigger in the very step a body left to the simulation would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "tests/support/Harness.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Object;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Everything its object hears, with the frame it heard it in; optionally switches its object off
// (as a pool takes loot back) on a contact with a given tag.
class Ears : public engine::Component {
public:
    static inline int frame = 0;
    std::vector<std::string>* log = nullptr;
    std::string offOnTag;

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Heard("contact", c.gameObject()); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Heard("trigger", other.gameObject()); }

private:
    void Heard(const char* kind, Object& other) {
        log->push_back(std::to_string(frame) + " " + gameObject().name() + " " + kind + " " + other.name());
        if (!offOnTag.empty() && other.tag() == offOnTag) gameObject().SetActive(false);
    }
};

// A flight as the loot flies: the position written every frame along a straight line, the
// body's velocity and gravity left as they are.
class Flight : public engine::Component {
public:
    Vector3 from, to;
    float seconds = 1;
    bool carry = false;
    // Carrying ends when the flight does.
    void Begin() { StartSequence(Fly()); }

private:
    engine::Sequence Fly() {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        if (carry) body->SetCarriedByTransform(true);
        for (float elapsed = 0; elapsed < seconds;) {
            elapsed += engine::Time::deltaTime;
            transform().SetPosition(from + (to - from) * std::min(elapsed / seconds, 1.0f));
            co_await engine::NextFrame();
        }
        if (carry) body->SetCarriedByTransform(false);
    }
};

Object& Thing(engine::Scene& s, const char* name, const char* tag, int layer, Vector3 at) {
    Object& o = s.CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    return o;
}

Object& StillBox(engine::Scene& s, std::vector<std::string>& log, const char* name, Vector3 at, Vector2 size,
                 int layer, bool trigger) {
    Object& o = Thing(s, name, name, layer, at);
    o.AddComponent<Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    o.AddComponent<Ears>().log = &log;
    return o;
}

struct Flyer {
    const char* name;
    int layer;
    Vector3 from, to;
    float seconds;
    Vector2 velocity;
    float gravityScale;
    float radius;
    bool trigger = false;
    int startFrame = 0;
};

// Frames of a scene of still boxes and flyers; every flyer is carried or none is. Returns what
// each object heard, frame by frame.
struct Sky {
    std::vector<std::string> log;
    std::vector<Object*> flyers;
};

void Fly(Sky& sky, bool carried, const std::vector<Flyer>& flyers, int frames, float frameTime = 0.02f,
         void (*build)(engine::Scene&, std::vector<std::string>&) = nullptr) {
    Ears::frame = 0;
    std::vector<Flight*> flights;
    testsupport::Harness h([&](engine::Scene& s) {
        if (build) build(s, sky.log);
        for (const Flyer& f : flyers) {
            Object& o = Thing(s, f.name, "Loot", f.layer, f.from);
            auto& body = o.AddComponent<Rigidbody2D>();
            body.SetGravityScale(f.gravityScale);
            auto& circle = o.AddComponent<CircleCollider2D>();
            circle.SetRadius(f.radius);
            circle.SetTrigger(f.trigger);
            auto& ears = o.AddComponent<Ears>();
            ears.log = &sky.log;
            ears.offOnTag = "Bar";
            auto& flight = o.AddComponent<Flight>();
            flight.from = f.from;
            flight.to = f.to;
            flight.seconds = f.seconds;
            flight.carry = carried;
            flights.push_back(&flight);
            sky.flyers.push_back(&o);
        }
    });
    h.StartUp();
    for (size_t i = 0; i < flyers.size(); ++i)
        sky.flyers[i]->GetComponent<Rigidbody2D>()->SetVelocity(flyers[i].velocity);
    for (int frame = 0; frame < frames; ++frame) {
        Ears::frame = frame;
        for (size_t i = 0; i < flyers.size(); ++i)
            if (flyers[i].startFrame == frame) flights[i]->Begin();
        h.Frames(1, frameTime);
    }
    Ears::frame = 0;
}

// Within a frame the order of different pairs is the simulation's own; each object's own order
// and every frame's set are what count.
std::vector<std::string> Sorted(std::vector<std::string> log) {
    std::stable_sort(log.begin(), log.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b) || (std::stoi(a) == std::stoi(b) && a < b);
    });
    return log;
}

class CarriedBodyTest : public ::testing::Test {
protected:
    void SetUp() override { Physics2D::ResetSettings(); }
    void TearDown() override {
        Physics2D::ResetSettings();
        Ears::frame = 0;
    }
};

// Carried and left to the simulation, side by side on layers that pass each other: every frame
// the same place, turn and velocities to the bit, through gravity, damping-free spin, the
// per-step limits on travel and turn, and frames of zero, one and two steps.
TEST_F(CarriedBodyTest, MovesBetweenRewritesExactlyAsAFreeBody) {
    struct Case {
        float gravityScale;
        Vector2 velocity;
        float spin;
        float frameTime;
    };
    const Case cases[] = {
        {1, {1.5f, 4}, 90, 0.02f},     {0, {0, 0}, 0, 0.02f},        {2, {-3, 0.5f}, -720, 1.0f / 30},
        {1, {250, -40}, 0, 1.0f / 60}, {1, {0.2f, 0}, 40000, 0.02f}, {0.5f, {-7, 9}, 15, 0.05f},
    };
    for (const Case& c : cases) {
        Physics2D::ResetSettings();
        Physics2D::IgnoreLayerCollision(3, 4);
        Rigidbody2D* bodies[2] = {};
        testsupport::Harness h([&](engine::Scene& s) {
            for (int i = 0; i < 2; ++i) {
                Object& o = Thing(s, i ? "carried" : "free", "Loot", 3 + i, {0.3f, 1.7f, 0});
                o.transform().SetRotation(10);
                bodies[i] = &o.AddComponent<Rigidbody2D>();
                bodies[i]->SetGravityScale(c.gravityScale);
                o.AddComponent<CircleCollider2D>().SetRadius(0.3f);
            }
        });
        h.StartUp();
        for (Rigidbody2D* b : bodies) {
            b->SetVelocity(c.velocity);
            b->SetAngularVelocity(c.spin);
        }
        bodies[1]->SetCarriedByTransform(true);
        ASSERT_TRUE(bodies[1]->carriedByTransform());
        for (int frame = 0; frame < 40; ++frame) {
            h.Frames(1, c.frameTime);
            const Vector3 p0 = bodies[0]->transform().position(), p1 = bodies[1]->transform().position();
            const Vector2 v0 = bodies[0]->velocity(), v1 = bodies[1]->velocity();
            ASSERT_TRUE(SameBits(p0.x, p1.x) && SameBits(p0.y, p1.y)) << c.velocity.x << " frame " << frame;
            ASSERT_TRUE(SameBits(bodies[0]->transform().rotation(), bodies[1]->transform().rotation()))
                << c.spin << " frame " << frame;
            ASSERT_TRUE(SameBits(v0.x, v1.x) && SameBits(v0.y, v1.y)) << c.velocity.x << " frame " << frame;
            ASSERT_TRUE(SameBits(bodies[0]->angularVelocity(), bodies[1]->angularVelocity())) << c.spin;
        }
        // Handed back, it goes on as the free body does.
        bodies[1]->SetCarriedByTransform(false);
        h.Frames(10, c.frameTime);
        EXPECT_TRUE(SameBits(bodies[0]->transform().position().y, bodies[1]->transform().position().y));
        EXPECT_TRUE(SameBits(bodies[0]->velocity().x, bodies[1]->velocity().x));
    }
}

constexpr int kFlying = 12, kFlyingGems = 14, kBars = 13, kLying = 5;

void BarsAndBarrel(engine::Scene& s, std::vector<std::string>& log) {
    StillBox(s, log, "Bar", {0, 4, 0}, {3, 0.5f}, kBars, false);
    StillBox(s, log, "Barrel", {-2, 1, 0}, {1.2f, 1.2f}, 0, true);
    StillBox(s, log, "Floor", {0, -3, 0}, {20, 1}, kLying, false);
}

void LootLayers() {
    Physics2D::IgnoreLayerCollision(kFlying, kFlying);
    Physics2D::IgnoreLayerCollision(kFlying, kLying);
    Physics2D::IgnoreLayerCollision(kFlyingGems, kLying);
    Physics2D::IgnoreLayerCollision(kBars, kLying);
}

// Scenes of loot flying through a trigger area to a bar, past each other, triggers through
// triggers, a flight that starts on the bar, ends on it, and one whose velocity reaches the bar
// a frame before its written place does: carried or not, every object hears the same things in
// the same frames.
TEST_F(CarriedBodyTest, HearsWhatAFreeBodyHearsInTheSameFrames) {
    struct Scene {
        const char* what;
        std::vector<Flyer> flyers;
        float frameTime = 0.02f;
    };
    const std::vector<Scene> scenes = {
        {"through the barrel to the bar",
         {{"coin", kFlying, {-3, -1, 0}, {0.5f, 4, 0}, 0.9f, {1, 3}, 1, 0.2f},
          {"gem", kFlyingGems, {-2.5f, -2, 0}, {0, 4, 0}, 1.1f, {0, 0}, 1, 0.25f}}},
        {"gems crossing each other and a coin",
         {{"gem1", kFlyingGems, {-4, 0, 0}, {4, 0.2f, 0}, 1, {0, 0}, 0, 0.3f},
          {"gem2", kFlyingGems, {4, 0, 0}, {-4, -0.2f, 0}, 1, {0, 0}, 0, 0.3f},
          {"coin", kFlying, {0, -2, 0}, {0, 2, 0}, 1, {0, 0}, 0, 0.3f}}},
        {"a trigger through a trigger",
         {{"spark", kFlyingGems, {-4, 1, 0}, {2, 1, 0}, 1, {0, 0}, 0, 0.2f, true}}},
        {"starting on the bar and ending on it",
         {{"coin", kFlying, {0.5f, 4, 0}, {0, 4, 0}, 0.3f, {0, 0}, 0, 0.2f},
          {"gem", kFlyingGems, {3, 4.1f, 0}, {1.2f, 4, 0}, 0.4f, {0, 0}, 0, 0.2f, false, 12}}},
        {"velocity reaching the bar before the written place",
         {{"coin", kFlying, {0.4f, 1, 0}, {0.4f, 3.2f, 0}, 1, {0, 40}, 0, 0.2f},
          {"fast", kFlyingGems, {1, 7, 0}, {1, 4.9f, 0}, 1, {0, -35}, 1, 0.2f}}},
        {"two steps in some frames",
         {{"coin", kFlying, {-3, -1, 0}, {0.5f, 4, 0}, 0.7f, {2, 9}, 1, 0.2f},
          {"gem", kFlyingGems, {-1, -2, 0}, {-1, 4, 0}, 0.8f, {0, 12}, 1, 0.25f}},
         1.0f / 30},
    };
    for (const Scene& scene : scenes) {
        Sky carried, free;
        for (auto [sky, carry] : {std::pair{&carried, true}, std::pair{&free, false}}) {
            Physics2D::ResetSettings();
            LootLayers();
            Fly(*sky, carry, scene.flyers, 70, scene.frameTime, BarsAndBarrel);
        }
        EXPECT_FALSE(free.log.empty()) << scene.what;
        EXPECT_EQ(Sorted(carried.log), Sorted(free.log)) << scene.what;
    }
}

// Carried from where it touches the bar and handed back still touching it, a body hears nothing
// new; it hears the bar again only after leaving it.
TEST_F(CarriedBodyTest, TouchingWhenCarriedOrHandedBackIsNoNews) {
    for (bool carry : {true, false}) {
        Physics2D::ResetSettings();
        std::vector<std::string> log;
        Ears::frame = 0;
        Object* coin = nullptr;
        testsupport::Harness h([&](engine::Scene& s) {
            StillBox(s, log, "Bar", {0, 0, 0}, {2, 0.5f}, 0, false);
            coin = &Thing(s, "coin", "Loot", 0, {0, 0.3f, 0});
            coin->AddComponent<Rigidbody2D>().SetGravityScale(0);
            coin->AddComponent<CircleCollider2D>().SetRadius(0.2f);
            coin->AddComponent<Ears>().log = &log;
        });
        h.Frames(2);
        ASSERT_EQ(log.size(), 2u) << carry;
        auto* body = coin->GetComponent<Rigidbody2D>();
        body->SetCarriedByTransform(carry);
        for (int i = 0; i < 3; ++i) {
            coin->transform().SetPosition({0.1f * i, 0.3f, 0});
            h.Frames(1);
        }
        body->SetCarriedByTransform(false);
        h.Frames(2);
        EXPECT_EQ(log.size(), 2u) << carry;
        coin->transform().SetPosition({0, 3, 0});
        h.Frames(1);
        body->SetCarriedByTransform(carry);
        coin->transform().SetPosition({0.5f, 0.2f, 0});
        h.Frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"0 Bar contact coin", "0 coin contact Bar",
                                                 "0 Bar contact coin", "0 coin contact Bar"}))
            << carry;
        // Switched off, the body is no longer carried.
        coin->SetActive(false);
        EXPECT_FALSE(body->carriedByTransform());
    }
}

}  // namespace
