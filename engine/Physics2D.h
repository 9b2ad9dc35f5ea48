// engine/Physics2D.h — the 2D physics of the loot: bodies that fly and fall under gravity,
// circle and box colliders, trigger areas, collision layers, and the contact and trigger
// callbacks that credit loot when it touches its bar.
//
// Objects are placed by their transforms: before each fixed step every body takes the position
// and turn its transform has now (an object moved by code still touches what it lands on), and
// after the step the transforms of the moving bodies take the bodies' new places. Contacts that
// began during a step are then reported, contact by contact, to the components of both objects;
// a report is dropped when either side was switched off earlier in the same pass.
//
// Units are world units, as the transforms use them; angles are degrees about z.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class FrameSystem;
class Object;
class Collider2D;

namespace physics_detail {
struct BodySlot;
struct ShapeSlot;
struct World;
}  // namespace physics_detail

enum class RigidbodyType2D {
    Dynamic,    // moved by gravity, velocity and contacts
    Kinematic,  // moved by its velocity only
    Static,     // never moves by itself
};

// A body that the simulation moves. The colliders of the same object are its shape; without a
// body, a collider stands still where its transform puts it.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravity; }
    void SetGravityScale(float scale);
    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D t);
    // A body that is not simulated neither moves nor touches anything.
    bool simulated() const { return isSimulated; }
    void SetSimulated(bool value);
    // A body whose transform code rewrites every frame (loot flying to its bar). Between the
    // rewrites it still moves by its velocity and gravity, exactly as a free body, and it still
    // reports every contact and trigger it begins with what its layer touches, in the step it
    // begins; but it pushes nothing and nothing pushes it, so the simulation spends nothing on
    // knocks the next rewrite would undo. Lasts until cleared or until the body is switched
    // off. Only a simulated dynamic body is carried; others go on as before.
    bool carriedByTransform() const { return carried; }
    void SetCarriedByTransform(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::World;
    void Refresh();

    physics_detail::BodySlot* slot = nullptr;
    Vector2 linearVelocity{0, 0};
    float spin = 0;
    float gravity = 1;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    bool isSimulated = true;
    bool carried = false;
};

// The shape of an object for contacts, triggers, point queries and the pointer. Its place is
// its transform's: the offset and size are scaled and turned with the object.
class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // A trigger reports what enters it and lets it pass.
    bool isTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vector2 offset() const { return centre; }
    void SetOffset(Vector2 v);

    // The object's tag, the one the game compares on contact.
    const std::string& tag() const;
    // The body that carries this collider: the Rigidbody2D of its own object, if any.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies on the shape where the object stands now.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Enabled on an active object, and its body (if any) simulated.
    bool TakesPart() const;

protected:
    // The shape before the object's scale: a circle of a radius or a box of a size, about the
    // offset.
    struct Outline {
        bool circle = true;
        float radius = 0;
        Vector2 size{0, 0};
    };
    virtual Outline outline() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void MarkShapeChanged();

private:
    friend struct physics_detail::World;
    friend class Physics2D;

    Vector2 centre{0, 0};
    bool trigger = false;
    uint64_t order = 0;                        // creation order, for equal depths under the pointer
    mutable Rigidbody2D* body = nullptr;       // the object's first Rigidbody2D, as last looked up
    mutable size_t bodyLookedUpAt = SIZE_MAX;  // the object's number of components then
    physics_detail::ShapeSlot* slot = nullptr;
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return circleRadius; }
    void SetRadius(float r);
    bool OverlapPoint(Vector2 worldPoint) const override;
    // Centre and radius in the world, as the object stands now.
    Vector2 WorldCentre() const;
    float WorldRadius() const;

protected:
    Outline outline() const override { return {true, circleRadius, {0, 0}}; }

private:
    float circleRadius = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return boxSize; }
    void SetSize(Vector2 s);
    bool OverlapPoint(Vector2 worldPoint) const override;

protected:
    Outline outline() const override { return {false, 0, boxSize}; }

private:
    Vector2 boxSize{1, 1};
};

// What a contact tells each of the two objects about the other.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's own collider
    Object& gameObject() const;
    const std::string& tag() const { return collider->tag(); }
    Rigidbody2D* rigidbody() const { return collider->attachedRigidbody(); }
};

// The world's settings and queries. One world per process, stepped by the frame loop's physics
// stage of the scene that holds the bodies.
class Physics2D {
public:
    Physics2D() = delete;

    // Applies from the next step on.
    static inline Vector2 gravity{0, -9.81f};

    // Whether objects on layers a and b touch (both ways). Every pair touches at first.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    // Same as SetLayerCollision(a, b, !ignore).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);

    // Every enabled collider on an active object whose shape holds the point, nearest to the
    // camera first (smaller z), colliders made later first among equals. Triggers included.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = 0xFFFFFFFFu);
    // The first of OverlapPointAll, or null.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = 0xFFFFFFFFu);

    // The frame loop's physics stage. Bodies add it to their scene on their own; adding it
    // again does nothing.
    static FrameSystem& System();
    // Runs one fixed step with its callbacks at once (tests).
    static void Step(float seconds);

    // Every layer pair touching again and gravity back to its default (tests).
    static void ResetSettings();
    // The number of enabled colliders (benchmarks and tests).
    static size_t ActiveColliderCount();
};

}  // namespace engine
