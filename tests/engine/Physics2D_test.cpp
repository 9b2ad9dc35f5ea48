// tests/engine/Physics2D_test.cpp — coins touching their bar, falling into the barrel, the
// layers that keep lying loot apart, and the point query under a dragged handle.
#include "engine/Physics2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "tests/support/Harness.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Object;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

// Writes down every contact and trigger its object hears, as "kind:other name:other tag".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> heard;
    // Hands its object back (as a pool does) on the first thing it hears.
    bool switchOffOnFirst = false;

    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        heard.push_back("contact:" + c.gameObject().name() + ":" + c.tag());
        if (c.otherCollider->gameObject().name() != gameObject().name())
            heard.push_back("wrong own collider");
        Done();
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        heard.push_back("trigger:" + other.gameObject().name() + ":" + other.tag());
        Done();
    }

private:
    void Done() {
        if (switchOffOnFirst) gameObject().SetActive(false);
    }
};

struct Coin {
    Object* object;
    Rigidbody2D* body;
    ContactLog* log;
};

Coin MakeCoin(engine::Scene& s, const char* name, Vector3 at, int layer, float gravityScale = 0) {
    Object& o = s.CreateObject(name);
    o.SetTag("Coin");
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetGravityScale(gravityScale);
    o.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    return {&o, &body, &o.AddComponent<ContactLog>()};
}

ContactLog& MakeBox(engine::Scene& s, const char* name, const char* tag, Vector3 at, Vector2 size, int layer,
                    bool trigger) {
    Object& o = s.CreateObject(name);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return o.AddComponent<ContactLog>();
}

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { Physics2D::ResetSettings(); }
    void TearDown() override { Physics2D::ResetSettings(); }
};

// Lying loot (layer 5) passes the bar; flying coins (12) and gems (14) touch it. Each coin is
// put onto the bar by writing its position, as a flight does, and each side hears the other's
// tag.
TEST_F(Physics2DTest, ContactsFollowTheLayerMatrixAndCarryTags) {
    constexpr int kLying = 5, kFlyingCoins = 12, kFlyingGems = 14, kBar = 8;
    struct Case {
        int coinLayer;
        bool barHearsCoin;
    };
    const Case cases[] = {{kLying, false}, {kFlyingCoins, true}, {kFlyingGems, true}};
    for (const Case& c : cases) {
        Physics2D::ResetSettings();
        Physics2D::IgnoreLayerCollision(kLying, kBar);
        Coin coin;
        ContactLog* bar = nullptr;
        testsupport::Harness h([&](engine::Scene& s) {
            bar = &MakeBox(s, "TotalGoldBar", "GoldAmountBar", {0, 0, 0}, {2, 0.5f}, kBar, false);
            coin = MakeCoin(s, "Gold(Clone)", {0, 5, 0}, c.coinLayer);
        });
        h.Frames(2);
        EXPECT_TRUE(coin.log->heard.empty()) << c.coinLayer;
        coin.object->transform().SetPosition({0.2f, 0.1f, 0});
        h.Frames(2);
        if (c.barHearsCoin) {
            EXPECT_EQ(coin.log->heard, std::vector<std::string>{"contact:TotalGoldBar:GoldAmountBar"})
                << c.coinLayer;
            EXPECT_EQ(bar->heard, std::vector<std::string>{"contact:Gold(Clone):Coin"}) << c.coinLayer;
        } else {
            EXPECT_TRUE(coin.log->heard.empty()) << c.coinLayer;
            EXPECT_TRUE(bar->heard.empty()) << c.coinLayer;
        }
    }
}

// A coin lying on the bar starts to fly: the new layer lets it touch the bar at the next step.
TEST_F(Physics2DTest, ChangingLayerWhileOverlappingBeginsTheContact) {
    Physics2D::IgnoreLayerCollision(5, 8);
    Coin coin;
    testsupport::Harness h([&](engine::Scene& s) {
        MakeBox(s, "TotalGoldBar", "GoldAmountBar", {0, 0, 0}, {2, 0.5f}, 8, false);
        coin = MakeCoin(s, "Gold(Clone)", {0, 0, 0}, 5);
    });
    h.Frames(3);
    EXPECT_TRUE(coin.log->heard.empty());
    coin.object->SetLayer(12);
    h.Frames(1);
    EXPECT_EQ(coin.log->heard, std::vector<std::string>{"contact:TotalGoldBar:GoldAmountBar"});
}

// A coin falling through the barrel's trigger area is told once and keeps falling through it.
TEST_F(Physics2DTest, TriggerAreaReportsEntryAndLetsTheBodyPass) {
    Coin coin;
    ContactLog* barrel = nullptr;
    testsupport::Harness h([&](engine::Scene& s) {
        barrel = &MakeBox(s, "Barrel", "Barrel", {0, 0, 0}, {2, 1}, 0, true);
        coin = MakeCoin(s, "Gold(Clone)", {0, 1.5f, 0}, 5, 1);
    });
    h.RunFor(1.5f);
    EXPECT_EQ(coin.log->heard, std::vector<std::string>{"trigger:Barrel:Barrel"});
    EXPECT_EQ(barrel->heard, std::vector<std::string>{"trigger:Gold(Clone):Coin"});
    EXPECT_LT(coin.object->transform().position().y, -1.0f);
}

// A coin that touches the bar and the barrel in the same step is handed back by the first
// callback; nothing more reaches it, nor the other side about it.
TEST_F(Physics2DTest, NoCallbackReachesAnObjectSwitchedOffEarlierInTheStep) {
    Coin coin;
    ContactLog* bar = nullptr;
    ContactLog* barrel = nullptr;
    testsupport::Harness h([&](engine::Scene& s) {
        bar = &MakeBox(s, "TotalGoldBar", "GoldAmountBar", {0, 0, 0}, {1, 1}, 0, false);
        barrel = &MakeBox(s, "Barrel", "Barrel", {0.5f, 0, 0}, {1, 1}, 0, true);
        coin = MakeCoin(s, "Gold(Clone)", {0, 5, 0}, 12);
        coin.log->switchOffOnFirst = true;
    });
    h.Frames(1);
    coin.object->transform().SetPosition({0.3f, 0, 0});
    h.Frames(3);
    ASSERT_EQ(coin.log->heard.size(), 1u);
    const bool creditedAtBar = coin.log->heard[0].starts_with("contact");
    // The side whose contact came first may have heard the coin; the other never does.
    EXPECT_TRUE((creditedAtBar ? barrel : bar)->heard.empty());
    EXPECT_LE((creditedAtBar ? bar : barrel)->heard.size(), 1u);
    EXPECT_FALSE(coin.object->activeSelf());
}

// Taken from its pool again, a body starts at rest where its transform now is, and a contact
// it had before it went back is not reported again.
TEST_F(Physics2DTest, ReusedBodyStartsAtRestWhereItIsPlaced) {
    Coin coin;
    testsupport::Harness h([&](engine::Scene& s) { coin = MakeCoin(s, "Gold(Clone)", {0, 0, 0}, 12, 0); });
    h.StartUp();
    coin.body->SetVelocity({3, 0});
    h.Frames(10);
    EXPECT_NEAR(coin.object->transform().position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(coin.body->velocity().x, 3.0f, 1e-5f);

    coin.object->SetActive(false);
    coin.object->transform().SetPosition({-4, 2, 0});
    coin.object->SetActive(true);
    EXPECT_EQ(coin.body->velocity(), (Vector2{0, 0}));
    h.Frames(5);
    EXPECT_EQ(coin.object->transform().position(), (Vector3{-4, 2, 0}));
}

TEST_F(Physics2DTest, BodiesFallUnderTheSceneGravityTimesTheirScale) {
    struct Case {
        Vector2 gravity;
        float scale;
        float expectedVelocityY;  // after 0.5 s
    };
    const Case cases[] = {{{0, -9.81f}, 1, -4.905f}, {{0, -9.81f}, 0, 0}, {{0, -4}, 2, -4}, {{0, 0}, 1, 0}};
    for (const Case& c : cases) {
        Physics2D::gravity = c.gravity;
        Coin coin;
        testsupport::Harness h([&](engine::Scene& s) {
            coin = MakeCoin(s, "Gold(Clone)", {0, 0, 0}, 0, c.scale);
        });
        h.Frames(25);
        EXPECT_NEAR(coin.body->velocity().y, c.expectedVelocityY, 1e-3f) << c.gravity.y << " x " << c.scale;
        EXPECT_EQ(coin.object->transform().position().y < 0, c.expectedVelocityY < 0) << c.gravity.y;
    }
}

// Every collider at a point, nearest the camera first; triggers count, switched-off ones and
// masked layers do not, and shapes turn and scale with their objects.
TEST_F(Physics2DTest, OverlapPointAllFindsEveryColliderAtThePoint) {
    std::vector<Object*> made;
    testsupport::Harness h([&](engine::Scene& s) {
        auto add = [&](const char* name, Vector3 at, int layer) -> Object& {
            Object& o = s.CreateObject(name);
            o.transform().SetPosition(at);
            o.SetLayer(layer);
            made.push_back(&o);
            return o;
        };
        add("ChestBackground", {0, 0, 0}, 0).AddComponent<BoxCollider2D>().SetSize({10, 4});
        add("Handle", {0.5f, 0, -1}, 0).AddComponent<CircleCollider2D>().SetRadius(1);
        add("BarrelArea", {0, 0, 2}, 0).AddComponent<BoxCollider2D>().SetTrigger(true);
        // A thin bar turned upright and doubled in length covers (0, 1.5).
        Object& turned = add("TurnedBar", {0, 0, 1}, 0);
        turned.AddComponent<BoxCollider2D>().SetSize({2, 0.2f});
        turned.transform().SetRotation(90);
        turned.transform().SetLocalScale({2, 1, 1});
        add("Hidden", {0, 0, -2}, 0).AddComponent<CircleCollider2D>();
        add("Disabled", {0, 0, -3}, 0).AddComponent<CircleCollider2D>().SetEnabled(false);
        add("OtherLayer", {0, 0, -4}, 9).AddComponent<CircleCollider2D>();
    });
    h.StartUp();
    made[4]->SetActive(false);
    auto names = [](const std::vector<engine::Collider2D*>& found) {
        std::vector<std::string> n;
        for (auto* c : found) n.push_back(c->gameObject().name());
        return n;
    };
    const uint32_t notLayer9 = ~(1u << 9);
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.05f, 0.1f}, notLayer9)),
              (std::vector<std::string>{"Handle", "ChestBackground", "TurnedBar", "BarrelArea"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0, 1.5f}, notLayer9)),
              (std::vector<std::string>{"ChestBackground", "TurnedBar"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.05f, 0.1f})).front(), "OtherLayer");
    EXPECT_TRUE(Physics2D::OverlapPointAll({20, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({4, 1.9f})->gameObject().name(), "ChestBackground");
}

}  // namespace
