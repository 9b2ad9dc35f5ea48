// engine/Physics2D.cpp — the loot's physics over Box2D, which nothing outside this file sees.
//   [World] the one Box2D world, its layer filter and the contacts begun in a step
//   [Step] placing bodies from transforms, stepping, moving transforms, reporting contacts
//   [Rigidbody2D] [Collider2D] [Shapes] the components and their geometry
//   [Physics2D] settings and point queries
#include "engine/Physics2D.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/FrameSystemHook.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Below this a shape has no area worth simulating (a collider scaled to nothing).
constexpr float kSmallestExtent = 1e-4f;

// Row a holds a bit for every layer b that a touches.
std::array<uint32_t, 32>& LayerMatrix() {
    static std::array<uint32_t, 32> rows = [] {
        std::array<uint32_t, 32> r{};
        r.fill(0xFFFFFFFFu);
        return r;
    }();
    return rows;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

uint64_t& ColliderSerial() {
    static uint64_t next = 1;
    return next;
}

}  // namespace

// [World]

namespace physics_detail {

struct BodySlot {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the still body of a collider without a Rigidbody2D
    Object* object = nullptr;
    // The transform's place as the body last took it or gave it.
    Vector3 placedPosition{0, 0, 0};
    float placedTurn = 0;
    b2Vec2 bodyPosition{0, 0};
    float bodyAngle = 0;
    bool listed = false;
    size_t listIndex = 0;
    // Carried by its transform: the body is switched off in Box2D, which keeps its place, turn
    // and velocities for us, and the step moves it and finds its contacts itself.
    bool carried = false;
};

struct ShapeSlot {
    Collider2D* collider = nullptr;
    b2Fixture* fixture = nullptr;
    BodySlot* host = nullptr;
    BodySlot stillBody;
    int layer = 0;
    Vector2 builtScale{0, 0};
    bool shapeChanged = false;
    // Moves on whenever the collider stops touching things, so that a contact recorded before
    // is known to be stale.
    uint32_t epoch = 0;
    bool listed = false;
    size_t listIndex = 0;
};

struct ContactBegun {
    ShapeSlot* a;
    uint32_t epochA;
    ShapeSlot* b;
    uint32_t epochB;
    bool trigger;
};

// Two shapes touching, at least one of them on a carried body (or, just handed back to Box2D,
// touching when it was handed back); stale once either epoch moves on.
struct Touch {
    ShapeSlot* a;
    uint32_t epochA;
    ShapeSlot* b;
    uint32_t epochB;
    bool Fresh() const { return a->epoch == epochA && b->epoch == epochB; }
    bool Joins(const ShapeSlot* x, const ShapeSlot* y) const {
        return (a == x && b == y) || (a == y && b == x);
    }
};

ShapeSlot* SlotOf(b2Fixture* f) {
    return reinterpret_cast<ShapeSlot*>(f->GetUserData().pointer);
}

bool LayersTouch(const ShapeSlot& a, const ShapeSlot& b) {
    return (LayerMatrix()[a.layer] >> b.layer) & 1u;
}

// Whether two shapes touch where they stand, by the very test Box2D's contacts make: overlap for
// triggers, a manifold with points for solid shapes (fixture a first, as Box2D orders them).
bool ShapesTouch(b2Fixture& fa, const b2Transform& xa, b2Fixture& fb, const b2Transform& xb) {
    const b2Shape* a = fa.GetShape();
    const b2Shape* b = fb.GetShape();
    if (fa.IsSensor() || fb.IsSensor()) return b2TestOverlap(a, 0, b, 0, xa, xb);
    b2Manifold m;
    m.pointCount = 0;
    const bool circleA = a->GetType() == b2Shape::e_circle;
    const bool circleB = b->GetType() == b2Shape::e_circle;
    if (circleA && circleB)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b),
                         xb);
    else if (!circleA && circleB)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa,
                                  static_cast<const b2CircleShape*>(b), xb);
    else if (!circleA && !circleB)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa,
                          static_cast<const b2PolygonShape*>(b), xb);
    else
        return ShapesTouch(fb, xb, fa, xa);
    return m.pointCount > 0;
}

// Box2D makes a box and a circle touch as box first; other pairs keep the order given.
bool BoxFirst(const b2Fixture& first, const b2Fixture& second) {
    return !(first.GetShape()->GetType() == b2Shape::e_circle &&
             second.GetShape()->GetType() != b2Shape::e_circle);
}

// A carried body's step: its sweep from where it stands to where it moves, its new velocities,
// and the first still shape it sweeps into.
struct CarriedMove {
    b2Sweep sweep;
    b2Vec2 v;
    float w;
    float impactAlpha;
    b2Fixture* impactMine;
    b2Fixture* impactOther;
};

// One shape of a carried body for the step: where it stands, its box there and over its sweep.
struct CarriedShape {
    b2Fixture* fixture;
    ShapeSlot* slot;
    size_t move;
    b2Transform start;
    b2AABB box;
    b2AABB swept;
};

class FixtureQuery : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto* sa = reinterpret_cast<const ShapeSlot*>(a->GetUserData().pointer);
        const auto* sb = reinterpret_cast<const ShapeSlot*>(b->GetUserData().pointer);
        return (LayerMatrix()[sa->layer] >> sb->layer) & 1u;
    }
};

class ContactRecorder : public b2ContactListener {
public:
    ContactRecorder(std::vector<ContactBegun>& out, std::vector<Touch>& known)
        : begun(&out), handedBack(&known) {}
    void BeginContact(b2Contact* contact) override {
        auto* a = SlotOf(contact->GetFixtureA());
        auto* b = SlotOf(contact->GetFixtureB());
        // A body handed back from being carried meets again what it was touching: not news.
        for (const Touch& t : *handedBack)
            if (t.Joins(a, b) && t.Fresh()) return;
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        begun->push_back({a, a->epoch, b, b->epoch, trigger});
    }

private:
    std::vector<ContactBegun>* begun;
    std::vector<Touch>* handedBack;
};

class PhysicsSystem : public FrameSystem {
public:
    void FixedStep(float stepSeconds) override;
};

struct World {
    b2World world{b2Vec2(0, -9.81f)};
    LayerFilter filter;
    std::vector<ContactBegun> begun;
    // Carried bodies, in the order they were carried; the pairs touching with a carried side as
    // of the last step; the pairs touching when their body was handed back to Box2D, until the
    // next step has found them again.
    std::vector<BodySlot*> carriedBodies;
    std::vector<Touch> touches;
    std::vector<Touch> handedBack;
    std::vector<Touch> scratchTouches;
    FixtureQuery query;
    std::vector<CarriedMove> carriedMoves;
    std::vector<CarriedShape> carriedShapes;
    ContactRecorder recorder{begun, handedBack};
    PhysicsSystem system;
    std::deque<ShapeSlot> shapeSlots;
    std::vector<ShapeSlot*> freeShapes;
    std::deque<BodySlot> bodySlots;
    std::vector<BodySlot*> freeBodies;
    // Colliders taking part, and bodies whose place follows their transforms.
    std::vector<ShapeSlot*> shapes;
    std::vector<BodySlot*> bodies;
    bool stepping = false;

    World() {
        world.SetContactFilter(&filter);
        world.SetContactListener(&recorder);
    }

    static World& Get() {
        // Never destroyed: components may outlive everything else at exit.
        static World* w = new World;
        return *w;
    }

    template <class T>
    static void List(std::vector<T*>& list, T& slot) {
        if (slot.listed) return;
        slot.listed = true;
        slot.listIndex = list.size();
        list.push_back(&slot);
    }
    template <class T>
    static void Unlist(std::vector<T*>& list, T& slot) {
        if (!slot.listed) return;
        T* last = list.back();
        list[slot.listIndex] = last;
        last->listIndex = slot.listIndex;
        list.pop_back();
        slot.listed = false;
    }

    ShapeSlot& NewShapeSlot(Collider2D& c) {
        ShapeSlot* s;
        if (!freeShapes.empty()) {
            s = freeShapes.back();
            freeShapes.pop_back();
        } else {
            s = &shapeSlots.emplace_back();
        }
        s->collider = &c;
        return *s;
    }

    BodySlot& NewBodySlot(Rigidbody2D& rb) {
        BodySlot* s;
        if (!freeBodies.empty()) {
            s = freeBodies.back();
            freeBodies.pop_back();
        } else {
            s = &bodySlots.emplace_back();
        }
        s->rigidbody = &rb;
        s->object = &rb.gameObject();
        return *s;
    }

    static b2BodyType BoxType(RigidbodyType2D t) {
        switch (t) {
            case RigidbodyType2D::Dynamic:
                return b2_dynamicBody;
            case RigidbodyType2D::Kinematic:
                return b2_kinematicBody;
            case RigidbodyType2D::Static:
                return b2_staticBody;
        }
        return b2_dynamicBody;
    }

    // Puts the body where its object's transform is now.
    static void Place(BodySlot& s) {
        const Transform& t = s.object->transform();
        s.placedPosition = t.position();
        s.placedTurn = t.rotation();
        s.body->SetTransform(b2Vec2(s.placedPosition.x, s.placedPosition.y),
                             s.placedTurn * kRadiansPerDegree);
        s.bodyPosition = s.body->GetPosition();
        s.bodyAngle = s.body->GetAngle();
    }

    b2Body* MakeBody(BodySlot& s, b2BodyType type, bool enabled) {
        b2BodyDef def;
        def.type = type;
        def.enabled = enabled;
        s.body = world.CreateBody(&def);
        Place(s);
        return s.body;
    }

    // The body of a Rigidbody2D, made on first need and again when its object comes back from
    // being switched off.
    BodySlot& BodyOf(Rigidbody2D& rb) {
        if (!rb.slot) rb.slot = &NewBodySlot(rb);
        BodySlot& s = *rb.slot;
        if (!s.body) {
            MakeBody(s, BoxType(rb.type), false);
            s.body->SetGravityScale(rb.gravity);
        }
        return s;
    }

    // Every contact recorded for the shapes of this body goes stale.
    static void Forget(BodySlot& s) {
        if (!s.body) return;
        for (b2Fixture* f = s.body->GetFixtureList(); f; f = f->GetNext())
            ++reinterpret_cast<ShapeSlot*>(f->GetUserData().pointer)->epoch;
    }

    void BuildFixture(ShapeSlot& s) {
        if (!s.host->body) return;  // its object is switched off: built again when it comes back
        const Vector3 lossy = s.collider->gameObject().transform().lossyScale();
        s.builtScale = {lossy.x, lossy.y};
        s.shapeChanged = false;
        b2CircleShape circle;
        b2PolygonShape box;
        b2Shape* shape = MakeShape(*s.collider, s.builtScale, circle, box);
        if (!shape) return;  // scaled to nothing: it touches nothing until it has a size again
        b2FixtureDef def;
        def.shape = shape;
        def.density = 1;
        def.friction = 0.4f;
        def.restitution = 0;
        def.isSensor = s.collider->trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        s.fixture = s.host->body->CreateFixture(&def);
    }

    // The collider's outline scaled as its object is; null when it has no area.
    static b2Shape* MakeShape(const Collider2D& c, Vector2 scale, b2CircleShape& circle,
                              b2PolygonShape& box) {
        if (scale.x == 0 || scale.y == 0) return nullptr;
        const Collider2D::Outline o = c.outline();
        const b2Vec2 centre(c.centre.x * scale.x, c.centre.y * scale.y);
        if (o.circle) {
            const float r = o.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            if (!(r >= kSmallestExtent)) return nullptr;
            circle.m_radius = r;
            circle.m_p = centre;
            return &circle;
        }
        const float hx = std::fabs(o.size.x * scale.x) * 0.5f;
        const float hy = std::fabs(o.size.y * scale.y) * 0.5f;
        if (!(hx >= kSmallestExtent) || !(hy >= kSmallestExtent)) return nullptr;
        box.SetAsBox(hx, hy, centre, 0);
        return &box;
    }

    // The layer filter is asked again, in this very step, about every pair this shape is in.
    static void Refilter(ShapeSlot& s) {
        if (!s.fixture) return;
        s.fixture->Refilter();
        // Box2D only looks for the new pairs of a step when told that something moved.
        b2Body* body = s.host->body;
        body->SetTransform(body->GetPosition(), body->GetAngle());
        // A resting body would not be looked at at all.
        if (body->GetType() != b2_staticBody && body->IsEnabled()) body->SetAwake(true);
    }

    void DropFixture(ShapeSlot& s) {
        ++s.epoch;
        if (s.fixture) {
            s.host->body->DestroyFixture(s.fixture);
            s.fixture = nullptr;
        }
    }

    void Join(Component& c) { JoinScene(system, c.scene()); }

    void EnableShape(Collider2D& c) {
        Join(c);
        ShapeSlot& s = c.slot ? *c.slot : NewShapeSlot(c);
        c.slot = &s;
        if (s.listed) return;
        if (Rigidbody2D* rb = c.gameObject().GetComponent<Rigidbody2D>()) {
            s.host = &BodyOf(*rb);
        } else {
            s.host = &s.stillBody;
            s.stillBody.object = &c.gameObject();
            MakeBody(s.stillBody, b2_staticBody, true);
            List(bodies, s.stillBody);
        }
        s.layer = c.gameObject().layer();
        BuildFixture(s);
        List(shapes, s);
    }

    void DisableShape(Collider2D& c) {
        if (!c.slot || !c.slot->listed) return;
        ShapeSlot& s = *c.slot;
        DropFixture(s);
        Unlist(shapes, s);
        if (s.host == &s.stillBody) {
            Unlist(bodies, s.stillBody);
            world.DestroyBody(s.stillBody.body);
            s.stillBody.body = nullptr;
        }
        s.host = nullptr;
    }

    void ReleaseShape(Collider2D& c) {
        if (!c.slot) return;
        DisableShape(c);
        ShapeSlot& s = *c.slot;
        ++s.epoch;
        s.collider = nullptr;
        freeShapes.push_back(&s);
        c.slot = nullptr;
    }

    void EnableBody(Rigidbody2D& rb) {
        Join(rb);
        const bool wasOut = rb.slot && !rb.slot->body;
        BodySlot& s = BodyOf(rb);
        if (wasOut) Rebuild(s);
        Place(s);
        List(bodies, s);
        ApplySettings(rb);
        // Colliders that came first stood still on their own; they now ride on this body.
        for (Collider2D* c : rb.gameObject().GetComponents<Collider2D>())
            if (c->slot && c->slot->listed && c->slot->host == &c->slot->stillBody) {
                DisableShape(*c);
                EnableShape(*c);
            }
    }

    void ApplySettings(Rigidbody2D& rb) {
        BodySlot& s = *rb.slot;
        // Settings apply to the body as Box2D holds it; it is carried again after, if it still
        // may be.
        if (s.carried) HandBack(s);
        b2Body& body = *s.body;
        if (body.GetType() != BoxType(rb.type)) body.SetType(BoxType(rb.type));
        body.SetGravityScale(rb.gravity);
        const bool on = s.listed && rb.isSimulated;
        if (!on && body.IsEnabled()) Forget(s);
        if (body.IsEnabled() != on) body.SetEnabled(on);
        body.SetLinearVelocity(b2Vec2(rb.linearVelocity.x, rb.linearVelocity.y));
        body.SetAngularVelocity(rb.spin * kRadiansPerDegree);
        if (on && rb.type != RigidbodyType2D::Static) body.SetAwake(true);
        UpdateCarried(s);
    }

    void UpdateCarried(BodySlot& s) {
        const Rigidbody2D* rb = s.rigidbody;
        const bool want = rb && s.body && s.listed && rb->carried && rb->isSimulated &&
                          rb->type == RigidbodyType2D::Dynamic;
        if (want == s.carried) return;
        if (want)
            Carry(s);
        else
            HandBack(s);
    }

    // The body leaves Box2D's simulation (switched off there, its place and velocities kept);
    // what it touches now stays known, so touching it again is no news.
    void Carry(BodySlot& s) {
        for (b2ContactEdge* e = s.body->GetContactList(); e; e = e->next)
            if (e->contact->IsTouching()) {
                ShapeSlot* a = SlotOf(e->contact->GetFixtureA());
                ShapeSlot* b = SlotOf(e->contact->GetFixtureB());
                touches.push_back({a, a->epoch, b, b->epoch});
            }
        s.body->SetEnabled(false);
        s.carried = true;
        carriedBodies.push_back(&s);
    }

    static bool OnBody(const Touch& t, const BodySlot& s) { return t.a->host == &s || t.b->host == &s; }

    // Back into Box2D's simulation where the carried body stands, with its velocities.
    void HandBack(BodySlot& s) {
        StopCarrying(s);
        for (const Touch& t : touches)
            if (OnBody(t, s) && t.Fresh()) handedBack.push_back(t);
        std::erase_if(touches, [&](const Touch& t) { return OnBody(t, s); });
        s.body->SetEnabled(true);
    }

    void StopCarrying(BodySlot& s) {
        s.carried = false;
        std::erase(carriedBodies, &s);
    }

    void DisableBody(Rigidbody2D& rb) {
        if (!rb.slot || !rb.slot->listed) return;
        BodySlot& s = *rb.slot;
        // Carrying ends with the body; what it touched goes stale below.
        rb.carried = false;
        if (s.carried) {
            StopCarrying(s);
            std::erase_if(touches, [&](const Touch& t) { return OnBody(t, s); });
        }
        Unlist(bodies, s);
        Forget(s);
        // A body taken from a pool starts at rest.
        rb.linearVelocity = {0, 0};
        rb.spin = 0;
        s.body->SetLinearVelocity(b2Vec2(0, 0));
        s.body->SetAngularVelocity(0);
        s.body->SetEnabled(false);
        // A switched-off object (loot back in its pool) takes its body out of the world, so the
        // step does not walk past the pools' hundreds of idle bodies; everything the body held
        // is the component's and is given back when the object comes back.
        if (!rb.gameObject().activeInHierarchy()) TakeOut(s);
    }

    // Destroys the body of a slot; colliders riding on it keep their place in the list of
    // colliders but lose their fixtures (and every contact recorded for them) until it is made
    // again.
    void TakeOut(BodySlot& s) {
        for (b2Fixture* f = s.body->GetFixtureList(); f; f = f->GetNext()) {
            auto* shape = reinterpret_cast<ShapeSlot*>(f->GetUserData().pointer);
            ++shape->epoch;
            shape->fixture = nullptr;
        }
        world.DestroyBody(s.body);
        s.body = nullptr;
    }

    // A collider enabled again on a body that is back in the world.
    void Rebuild(BodySlot& s) {
        for (ShapeSlot* shape : shapes)
            if (shape->host == &s && !shape->fixture) BuildFixture(*shape);
    }

    void ReleaseBody(Rigidbody2D& rb) {
        if (!rb.slot) return;
        DisableBody(rb);
        BodySlot& s = *rb.slot;
        // Colliders still riding on it lose their fixtures with it.
        for (ShapeSlot* shape : std::vector<ShapeSlot*>(shapes))
            if (shape->host == &s) {
                ++shape->epoch;
                shape->fixture = nullptr;
                shape->host = nullptr;
                Unlist(shapes, *shape);
            }
        if (s.body) world.DestroyBody(s.body);
        s.body = nullptr;
        s.rigidbody = nullptr;
        s.object = nullptr;
        freeBodies.push_back(&s);
        rb.slot = nullptr;
    }

    void Step(float seconds);
    void StepCarried(float seconds);
    void Impact(const CarriedMove& m);
    void Began(ShapeSlot& first, ShapeSlot& second, bool wasApart = false);
    void PrepareShapes();
    void PlaceMovedBodies();
    void MoveTransforms();
    void Report();
    static bool Live(const ShapeSlot& s, uint32_t epoch);
};

void PhysicsSystem::FixedStep(float stepSeconds) {
    World::Get().Step(stepSeconds);
}

// [Step]

void World::Step(float seconds) {
    if (stepping) return;
    stepping = true;
    world.SetGravity(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
    PrepareShapes();
    PlaceMovedBodies();
    if (!carriedBodies.empty() || !touches.empty()) {
        carriedMoves.resize(carriedBodies.size());
        StepCarried(seconds);
    }
    world.Step(seconds, 8, 3);
    handedBack.clear();
    MoveTransforms();
    Report();
    stepping = false;
}

// A contact begins between two shapes, at least one of them carried: known from now on, and
// reported unless it was known already.
void World::Began(ShapeSlot& first, ShapeSlot& second, bool wasApart) {
    bool known = false;
    if (!wasApart)
        for (const Touch& t : touches)
            if (t.Joins(&first, &second) && t.Fresh()) known = true;
    scratchTouches.push_back({&first, first.epoch, &second, second.epoch});
    if (!known)
        begun.push_back({&first, first.epoch, &second, second.epoch,
                         first.fixture->IsSensor() || second.fixture->IsSensor()});
}

// Carried bodies step on their own, before Box2D's step (nothing in it moves them):
// - the contacts where the step starts, as Box2D's contact update finds them there: with every
//   shape of the world whose box overlaps, and with each other;
// - the move, as Box2D's solver moves a body touching nothing: gravity and damping on the
//   velocities, the same limits per step, then the place;
// - a solid still shape the move sweeps into is touched in this step, as Box2D's time of impact
//   finds it (the first one only; the body is not stopped there, the next rewrite places it).
void World::StepCarried(float h) {
    scratchTouches.clear();
    carriedShapes.clear();
    const b2Vec2 gravity = world.GetGravity();
    for (size_t i = 0; i < carriedBodies.size(); ++i) {
        b2Body& b = *carriedBodies[i]->body;
        CarriedMove& m = carriedMoves[i];
        m.sweep.localCenter = b.GetLocalCenter();
        m.sweep.c0 = b.GetWorldCenter();
        m.sweep.a0 = b.GetAngle();
        m.sweep.alpha0 = 0;
        const float mass = b.GetMass();
        const float invMass = 1.0f / mass;
        b2Vec2 v = b.GetLinearVelocity();
        float w = b.GetAngularVelocity();
        v += h * invMass * (b.GetGravityScale() * mass * gravity + b2Vec2(0.0f, 0.0f));
        w += 0.0f;  // no torque
        v *= 1.0f / (1.0f + h * b.GetLinearDamping());
        w *= 1.0f / (1.0f + h * b.GetAngularDamping());
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared)
            v *= b2_maxTranslation / translation.Length();
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
        m.sweep.c = m.sweep.c0 + h * v;
        m.sweep.a = m.sweep.a0 + h * w;
        m.v = v;
        m.w = w;
        m.impactAlpha = 1;
        m.impactMine = m.impactOther = nullptr;
        b2Transform end;
        m.sweep.GetTransform(&end, 1);
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            CarriedShape& c = carriedShapes.emplace_back();
            c.fixture = f;
            c.slot = SlotOf(f);
            c.move = i;
            c.start = b.GetTransform();
            f->GetShape()->ComputeAABB(&c.box, c.start, 0);
            b2AABB to;
            f->GetShape()->ComputeAABB(&to, end, 0);
            c.swept = c.box;
            c.swept.Combine(to);
        }
    }
    for (size_t i = 0; i < carriedShapes.size(); ++i) {
        CarriedShape& c = carriedShapes[i];
        b2Fixture& f = *c.fixture;
        ShapeSlot& mine = *c.slot;
        const uint32_t touchable = LayerMatrix()[mine.layer];
        CarriedMove& m = carriedMoves[c.move];
        query.found.clear();
        world.QueryAABB(&query, c.swept);
        for (b2Fixture* o : query.found) {
            ShapeSlot& other = *SlotOf(o);
            if (!((touchable >> other.layer) & 1u)) continue;
            const b2Transform& oxf = o->GetBody()->GetTransform();
            const bool otherFirst = BoxFirst(*o, f);
            if (b2TestOverlap(c.box, o->GetAABB(0)) &&
                (otherFirst ? ShapesTouch(*o, oxf, f, c.start) : ShapesTouch(f, c.start, *o, oxf))) {
                otherFirst ? Began(other, mine) : Began(mine, other);
                continue;
            }
            if (f.IsSensor() || o->IsSensor() || o->GetBody()->GetType() != b2_staticBody) continue;
            const b2Body& ob = *o->GetBody();
            b2Sweep still;
            still.localCenter = ob.GetLocalCenter();
            still.c0 = still.c = ob.GetWorldCenter();
            still.a0 = still.a = ob.GetAngle();
            still.alpha0 = 0;
            b2TOIInput in;
            in.proxyA.Set(otherFirst ? o->GetShape() : f.GetShape(), 0);
            in.proxyB.Set(otherFirst ? f.GetShape() : o->GetShape(), 0);
            in.sweepA = otherFirst ? still : m.sweep;
            in.sweepB = otherFirst ? m.sweep : still;
            in.tMax = 1;
            b2TOIOutput out;
            b2TimeOfImpact(&out, &in);
            const float alpha = out.state == b2TOIOutput::e_touching ? b2Min(out.t, 1.0f) : 1.0f;
            if (alpha < m.impactAlpha) {
                m.impactAlpha = alpha;
                m.impactMine = &f;
                m.impactOther = o;
            }
        }
        for (size_t j = i + 1; j < carriedShapes.size(); ++j) {
            CarriedShape& d = carriedShapes[j];
            if (d.move == c.move || !((touchable >> d.slot->layer) & 1u) || !b2TestOverlap(c.box, d.box))
                continue;
            const bool mineFirst = BoxFirst(f, *d.fixture);
            if (mineFirst ? ShapesTouch(f, c.start, *d.fixture, d.start)
                          : ShapesTouch(*d.fixture, d.start, f, c.start))
                mineFirst ? Began(mine, *d.slot) : Began(*d.slot, mine);
        }
    }
    for (size_t i = 0; i < carriedBodies.size(); ++i) {
        CarriedMove& m = carriedMoves[i];
        if (m.impactMine && !(1.0f - 10.0f * b2_epsilon < m.impactAlpha)) Impact(m);
        b2Body& b = *carriedBodies[i]->body;
        const b2Rot q(m.sweep.a);
        b.SetTransform(m.sweep.c - b2Mul(q, m.sweep.localCenter), m.sweep.a);
        b.SetLinearVelocity(m.v);
        b.SetAngularVelocity(m.w);
    }
    touches.swap(scratchTouches);
}

// Both sweeps advanced to the impact, as Box2D places the two bodies there, and the contact
// begins if the shapes touch there.
void World::Impact(const CarriedMove& m) {
    auto placeAt = [alpha = m.impactAlpha](b2Sweep at) {
        at.Advance(alpha);
        b2Transform xf;
        xf.q.Set(at.a0);
        xf.p = at.c0 - b2Mul(xf.q, at.localCenter);
        return xf;
    };
    const b2Body& ob = *m.impactOther->GetBody();
    b2Sweep still;
    still.localCenter = ob.GetLocalCenter();
    still.c0 = still.c = ob.GetWorldCenter();
    still.a0 = still.a = ob.GetAngle();
    still.alpha0 = 0;
    const b2Transform mineXf = placeAt(m.sweep);
    const b2Transform otherXf = placeAt(still);
    b2Fixture& mine = *m.impactMine;
    b2Fixture& other = *m.impactOther;
    if (BoxFirst(other, mine)) {
        if (ShapesTouch(other, otherXf, mine, mineXf)) Began(*SlotOf(&other), *SlotOf(&mine), true);
    } else if (ShapesTouch(mine, mineXf, other, otherXf)) {
        Began(*SlotOf(&mine), *SlotOf(&other), true);
    }
}

// Layers and sizes changed by the game since the last step.
void World::PrepareShapes() {
    for (size_t i = 0; i < shapes.size(); ++i) {
        ShapeSlot& s = *shapes[i];
        const Object& o = s.collider->gameObject();
        if (o.layer() != s.layer) {
            s.layer = o.layer();
            Refilter(s);
        }
        const Vector3 lossy = o.transform().lossyScale();
        if (s.shapeChanged || lossy.x != s.builtScale.x || lossy.y != s.builtScale.y) {
            DropFixture(s);
            BuildFixture(s);
        }
    }
}

// Objects moved by code since the last step: their bodies jump there and wake up.
void World::PlaceMovedBodies() {
    for (BodySlot* slot : bodies) {
        BodySlot& s = *slot;
        const Transform& t = s.object->transform();
        const Vector3 p = t.position();
        const float turn = t.rotation();
        if (p.x == s.placedPosition.x && p.y == s.placedPosition.y && turn == s.placedTurn) continue;
        Place(s);
        if (s.body->GetType() != b2_staticBody) s.body->SetAwake(true);
    }
}

// Bodies the step moved carry their transforms along; depth stays as it was.
void World::MoveTransforms() {
    for (BodySlot* slot : bodies) {
        BodySlot& s = *slot;
        if (!s.rigidbody || !(s.body->IsEnabled() || s.carried)) continue;
        const b2Vec2 p = s.body->GetPosition();
        const float angle = s.body->GetAngle();
        if (p == s.bodyPosition && angle == s.bodyAngle) continue;
        Transform& t = s.object->transform();
        if (!(p == s.bodyPosition)) t.SetPosition({p.x, p.y, t.position().z});
        if (angle != s.bodyAngle) t.SetRotation(angle * kDegreesPerRadian);
        s.bodyPosition = p;
        s.bodyAngle = angle;
        s.placedPosition = t.position();
        s.placedTurn = t.rotation();
    }
}

bool World::Live(const ShapeSlot& s, uint32_t epoch) {
    return s.epoch == epoch && s.collider && s.fixture && s.host &&
           (s.host->body->IsEnabled() || s.host->carried) && s.collider->isActiveAndEnabled();
}

// Each contact begun in the step reaches both objects, the first fixture's first. A side that a
// callback has switched off (a coin handed back to its pool) hears nothing more, and neither
// does the other side about it.
void World::Report() {
    std::vector<ContactBegun> pending;
    pending.swap(begun);
    for (const ContactBegun& e : pending) {
        const std::array<std::pair<ShapeSlot*, ShapeSlot*>, 2> sides{{{e.a, e.b}, {e.b, e.a}}};
        for (const auto& [self, other] : sides) {
            if (!Live(*e.a, e.epochA) || !Live(*e.b, e.epochB)) break;
            Object& receiver = self->collider->gameObject();
            std::vector<Component*> listeners;
            for (const auto& c : receiver.components()) listeners.push_back(c.get());
            for (Component* c : listeners) {
                if (!Live(*e.a, e.epochA) || !Live(*e.b, e.epochB)) break;
                if (!c->isActiveAndEnabled()) continue;
                if (e.trigger)
                    c->OnTriggerEnter2D(*other->collider);
                else
                    c->OnCollisionEnter2D(Collision2D{other->collider, self->collider});
            }
        }
    }
    // Contacts begun while callbacks ran (none are expected) wait for the next step's report.
}

}  // namespace physics_detail

using physics_detail::World;

// [Rigidbody2D]

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      linearVelocity(other.linearVelocity),
      spin(other.spin),
      gravity(other.gravity),
      type(other.type),
      isSimulated(other.isSimulated) {}

Rigidbody2D::~Rigidbody2D() {
    World::Get().ReleaseBody(*this);
}

void Rigidbody2D::OnEnable() {
    World::Get().EnableBody(*this);
}
void Rigidbody2D::OnDisable() {
    World::Get().DisableBody(*this);
}

void Rigidbody2D::Refresh() {
    if (slot && slot->listed) World::Get().ApplySettings(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (slot && slot->listed && (slot->body->IsEnabled() || slot->carried)) {
        const b2Vec2 v = slot->body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return linearVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    linearVelocity = v;
    if (slot && slot->listed) slot->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (slot && slot->listed && (slot->body->IsEnabled() || slot->carried))
        return slot->body->GetAngularVelocity() * kDegreesPerRadian;
    return spin;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    spin = degreesPerSecond;
    if (slot && slot->listed) slot->body->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravity = scale;
    if (slot && slot->listed) {
        slot->body->SetGravityScale(scale);
        if (slot->body->IsEnabled() && type != RigidbodyType2D::Static) slot->body->SetAwake(true);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    if (slot && slot->listed) {
        linearVelocity = velocity();
        spin = angularVelocity();
    }
    type = t;
    if (slot && slot->body) slot->body->SetType(World::BoxType(t));
    Refresh();
}

void Rigidbody2D::SetCarriedByTransform(bool value) {
    carried = value;
    if (slot && slot->listed) World::Get().UpdateCarried(*slot);
}

void Rigidbody2D::SetSimulated(bool value) {
    if (slot && slot->listed) {
        linearVelocity = velocity();
        spin = angularVelocity();
    }
    isSimulated = value;
    Refresh();
}

// [Collider2D]

Collider2D::Collider2D() : order(ColliderSerial()++) {}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), centre(other.centre), trigger(other.trigger), order(ColliderSerial()++) {}

Collider2D::~Collider2D() {
    World::Get().ReleaseShape(*this);
}

void Collider2D::OnEnable() {
    World::Get().EnableShape(*this);
}
void Collider2D::OnDisable() {
    World::Get().DisableShape(*this);
}

void Collider2D::MarkShapeChanged() {
    if (slot) slot->shapeChanged = true;
}

void Collider2D::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    MarkShapeChanged();
}

void Collider2D::SetOffset(Vector2 v) {
    centre = v;
    MarkShapeChanged();
}

const std::string& Collider2D::tag() const {
    return gameObject().tag();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Components are only ever added to an object, so the first body stays the first body
    // while the object has as many components as when it was looked up.
    const size_t count = gameObject().components().size();
    if (count != bodyLookedUpAt) {
        body = gameObject().GetComponent<Rigidbody2D>();
        bodyLookedUpAt = count;
    }
    return body;
}

bool Collider2D::TakesPart() const {
    if (!slot || !slot->listed || !isActiveAndEnabled()) return false;
    if (const Rigidbody2D* rb = attachedRigidbody()) return rb->isActiveAndEnabled() && rb->simulated();
    return true;
}

Object& Collision2D::gameObject() const {
    return collider->gameObject();
}

// [Shapes]

void CircleCollider2D::SetRadius(float r) {
    circleRadius = r;
    MarkShapeChanged();
}

Vector2 CircleCollider2D::WorldCentre() const {
    return Vector2(transform().TransformPoint(Vector3(offset().x, offset().y, 0)));
}

float CircleCollider2D::WorldRadius() const {
    const Vector3 lossy = transform().lossyScale();
    if (lossy.x == 0 || lossy.y == 0) return 0;
    return circleRadius * std::max(std::fabs(lossy.x), std::fabs(lossy.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const float r = WorldRadius();
    if (r <= 0) return false;
    // A circle about the object's own origin is centred where the object stands, whatever
    // its turn: no need to turn the offset.
    const Vector2 centre = offset() == Vector2{0, 0} ? Vector2(transform().position()) : WorldCentre();
    const Vector2 d = worldPoint - centre;
    return Dot(d, d) <= r * r;
}

void BoxCollider2D::SetSize(Vector2 s) {
    boxSize = s;
    MarkShapeChanged();
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 lossy = transform().lossyScale();
    if (lossy.x == 0 || lossy.y == 0) return false;
    const Vector3 local = transform().InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, 0));
    return std::fabs(local.x - offset().x) <= std::fabs(boxSize.x) * 0.5f &&
           std::fabs(local.y - offset().y) <= std::fabs(boxSize.y) * 0.5f;
}

// [Physics2D]

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& rows = LayerMatrix();
    if (collide) {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
    // Pairs already touching or apart are looked at again in the next step.
    for (physics_detail::ShapeSlot* s : World::Get().shapes) World::Refilter(*s);
}

bool Physics2D::GetLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (LayerMatrix()[a] >> b) & 1u;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    SetLayerCollision(a, b, !ignore);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> found;
    for (physics_detail::ShapeSlot* s : World::Get().shapes) {
        Collider2D* c = s->collider;
        const int layer = c->gameObject().layer();
        if (!ValidLayer(layer) || !((layerMask >> layer) & 1u) || !c->TakesPart()) continue;
        if (c->OverlapPoint(point)) found.push_back(c);
    }
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->transform().position().z;
        const float zb = b->transform().position().z;
        return za != zb ? za < zb : a->order > b->order;
    });
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    const std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

FrameSystem& Physics2D::System() {
    return World::Get().system;
}

void Physics2D::Step(float seconds) {
    World::Get().Step(seconds);
}

void Physics2D::ResetSettings() {
    gravity = {0, -9.81f};
    LayerMatrix().fill(0xFFFFFFFFu);
    for (physics_detail::ShapeSlot* s : World::Get().shapes) World::Refilter(*s);
}

size_t Physics2D::ActiveColliderCount() {
    return World::Get().shapes.size();
}

}  // namespace engine
