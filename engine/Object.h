// engine/Object.h — a scene object: name, tag, layer, active flag, its place in the hierarchy,
// its transform and UI rectangle, and the components attached to it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Object;
class Scene;

// Placement in the parent: position, scale (any axis may be 0, as flat UI scales (s, s, 0) are)
// and a turn about the z axis in degrees.
class Transform {
public:
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p) { localPos = p; }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s) { localScl = s; }
    // Degrees about z.
    float localRotation() const { return localRot; }
    void SetLocalRotation(float degrees) { localRot = degrees; }

    Vector3 position() const;
    // Where an axis of the parent's scale is 0 the object's own local value stays.
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float degrees);
    // Turns about the own z axis.
    void Rotate(float degrees) { localRot += degrees; }
    // The scale on screen: the product of the scales up to the root.
    Vector3 lossyScale() const;

    // A point of this object's local space in world space, and back (an axis of scale 0 maps
    // back to 0).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Object& gameObject() const { return *owner; }
    Transform* parent() const;

private:
    friend class Object;
    friend class Scene;
    explicit Transform(Object& o) : owner(&o) {}

    Object* owner;
    Vector3 localPos{0, 0, 0};
    Vector3 localScl{1, 1, 1};
    float localRot = 0;
};

// The UI rectangle of an object, laid out in its parent's rectangle. The anchors are fractions of
// the parent's rectangle, the pivot a fraction of the own one; the anchored position is the pivot
// relative to the anchor point, and it stays when anchors, pivot or the parent's size change.
// An object that is no UI element has a rectangle of size 0 anchored at its parent's centre, so
// its anchored position is its local position.
class RectTransform {
public:
    Vector2 anchorMin() const { return aMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return aMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return piv; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeD; }
    void SetSizeDelta(Vector2 v);

    // Width and height: the size delta plus the anchors' share of the parent's size.
    Vector2 size() const;
    // The rectangle in the object's own local space (the pivot at the origin).
    Rect localRect() const;
    // Lower left, upper left, upper right, lower right, in world space.
    std::array<Vector3, 4> WorldCorners() const;

    // Goes up by one whenever the anchors, the pivot or the size delta change (not when the
    // rectangle only moves, nor when its parent's size changes): what was laid out for this
    // rectangle holds while it reads the same.
    std::uint64_t changeCount() const { return changes; }

private:
    friend class Object;
    friend class Scene;
    explicit RectTransform(Object& o) : owner(&o) {}
    Vector2 AnchorReference() const;
    // Runs `change` while keeping the anchored positions of the rectangles laid out in this one.
    template <class F>
    void KeepingLayout(F change);

    Object* owner;
    Vector2 aMin{0.5f, 0.5f};
    Vector2 aMax{0.5f, 0.5f};
    Vector2 piv{0.5f, 0.5f};
    Vector2 sizeD{0, 0};
    std::uint64_t changes = 0;
};

// While a hierarchy is cloned: the original objects and components and their copies.
class CloneMap {
public:
    // The counterpart in the clone, or `o` itself when it is outside the cloned hierarchy.
    Object* Map(Object* o) const;
    template <class T>
    requires std::is_base_of_v<Component, T> T* Map(T* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : static_cast<T*>(it->second);
    }

private:
    friend class Scene;
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return objName; }
    void SetName(std::string name);
    const std::string& tag() const { return objTag; }
    void SetTag(std::string tag) { objTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objTag == tag; }
    int layer() const { return objLayer; }
    // 0 to 31; anything else is refused with an error.
    void SetLayer(int layer);

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool active);
    // A template (an object to clone from) never runs and is never found in the scene.
    bool isTemplate() const;

    Object* parent() const { return parentObj; }
    const std::vector<Object*>& children() const { return childObjs; }
    // Moves the object under `parent` (null: to the root), at the end of its children. With
    // worldPositionStays the object keeps its place, turn and scale on screen.
    void SetParent(Object* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves the object among its siblings to just before `sibling`, from wherever it stands (so
    // it is drawn just under it). An object of another parent is refused with an error.
    void MoveBefore(const Object& sibling);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Object& ancestor) const;
    // A direct child by name.
    Object* FindChild(std::string_view name) const;
    // A descendant by a path of names ("Panel/Title").
    Object* FindDescendant(std::string_view path) const;
    // The names from the root down to this object, joined by '/'.
    std::string Path() const;

    Transform& transform() { return objTransform; }
    const Transform& transform() const { return objTransform; }
    RectTransform& rect() { return objRect; }
    const RectTransform& rect() const { return objRect; }
    Scene& scene() const { return *ownerScene; }

    // Adds a component; on an active object of a running scene its created and enabled steps run
    // before this returns.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            component->cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : comps)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : comps)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const Object& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parentObj)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return comps; }

private:
    friend class Scene;
    friend class Component;
    Object(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Visits this object and its descendants in order while `visit` returns true; skips the
    // objects inactive in the hierarchy unless includeInactive.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !hierarchyActive) return true;
        if (!visit(*this)) return false;
        for (const Object* child : childObjs)
            if (!child->VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    Scene* ownerScene;
    std::string objName;
    std::string objTag = "Untagged";
    int objLayer = 0;
    bool selfActive = true;
    bool hierarchyActive = false;
    bool templateRoot = false;
    bool destroyed = false;
    Object* parentObj = nullptr;
    std::vector<Object*> childObjs;
    Transform objTransform{*this};
    RectTransform objRect{*this};
    std::vector<std::unique_ptr<Component>> comps;
};

// Shows or hides `object`: the game's views hold references that a scene may lack, and a missing
// one is left alone.
inline void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Puts `object` at (x, y) in its parent, at an even scale; a missing one is left alone, as above.
inline void Place(Object* object, float x, float y, float scale) {
    if (!object) return;
    object->transform().SetLocalPosition({x, y, 0});
    object->transform().SetLocalScale({scale, scale, 0});
}

}  // namespace engine
