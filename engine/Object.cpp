// engine/Object.cpp — placement in the hierarchy: transforms, UI rectangles, parents and children.
//   [Transform] world placement from the chain of parents
//   [RectTransform] anchors, pivot and size in the parent's rectangle
//   [Object] names, activity, re-parenting and components
#include "engine/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// [Transform]

namespace {

// A turn about z; no turn leaves the point bit for bit as it was.
Vector3 Turn(float degrees, Vector3 p) {
    if (degrees == 0) return p;
    // Positive degrees turn from x towards y: 90 takes (1, 0) to about (0, 1). Depth passes
    // through.
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// a / b per axis; an axis of b that is 0 gives `fallback`'s value there.
Vector3 DivideOr(Vector3 a, Vector3 b, Vector3 fallback) {
    return {b.x != 0 ? a.x / b.x : fallback.x, b.y != 0 ? a.y / b.y : fallback.y,
            b.z != 0 ? a.z / b.z : fallback.z};
}

}  // namespace

// Asked from the hierarchy on every call, so there is no second parent link to keep in step when
// an object moves.
Transform* Transform::parent() const {
    Object* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

// Scale, then turn, then move, repeated up to the root. With scale 2, turn 90 and position (10,
// 0), the point (1, 0) becomes (2, 0), (0, 2), then (10, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPos + Turn(localRot, Scale(localScl, local));
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// The recursion undoes the outermost parent first, then this object's move, turn and scale, the
// reverse of TransformPoint: (10, 2) goes back through (0, 2) and (2, 0) to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    return DivideOr(Turn(-localRot, inParent - localPos), localScl, Vector3{0, 0, 0});
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localPos = world;
        return;
    }
    const Vector3 parentScale = p->lossyScale();
    const Vector3 local = p->InverseTransformPoint(world);
    // InverseTransformPoint answers 0 on an axis the parents flatten. Storing that would wipe the
    // object's depth under a flat UI scale such as (2, 2, 0).
    localPos = {parentScale.x != 0 ? local.x : localPos.x, parentScale.y != 0 ? local.y : localPos.y,
                parentScale.z != 0 ? local.z : localPos.z};
}

// A plain sum, not wrapped to a full turn: a parent at 350 and an own turn of 20 read 370.
float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRot : localRot;
}

void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    localRot = p ? degrees - p->rotation() : degrees;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScl) : localScl;
}

// [RectTransform]

namespace {

Vector2 ParentSize(const Object& o) {
    return o.parent() ? o.parent()->rect().size() : Vector2{0, 0};
}
Vector2 ParentPivot(const Object& o) {
    return o.parent() ? o.parent()->rect().pivot() : Vector2{0.5f, 0.5f};
}

}  // namespace

// Needs the parent's size, which needs its own parent's, up to a root, where only the size delta
// counts. Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give 380.
Vector2 RectTransform::size() const {
    const Vector2 p = ParentSize(*owner);
    return {sizeD.x + (aMax.x - aMin.x) * p.x, sizeD.y + (aMax.y - aMin.y) * p.y};
}

// The anchor point in the parent's local space, from which the anchored position counts.
Vector2 RectTransform::AnchorReference() const {
    const Vector2 p = ParentSize(*owner);
    if (p.x == 0 && p.y == 0) return {0, 0};
    const Vector2 pp = ParentPivot(*owner);
    // The parent's local origin is its pivot, so its left edge lies at minus pivot times width.
    // Parent 200 wide with pivot 0.5, anchors 0 to 1, own pivot 0.25: -100 + 200 * 0.25 = -50.
    return {-pp.x * p.x + p.x * (aMin.x + piv.x * (aMax.x - aMin.x)),
            -pp.y * p.y + p.y * (aMin.y + piv.y * (aMax.y - aMin.y))};
}

// Derived from the local position on each read and stored nowhere, so a shift of the anchor
// reference changes the result unless the local position is rewritten too.
Vector2 RectTransform::anchoredPosition() const {
    const Vector2 ref = AnchorReference();
    const Vector3 local = owner->transform().localPosition();
    if (ref.x == 0 && ref.y == 0) return {local.x, local.y};
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    const Vector2 ref = AnchorReference();
    Transform& t = owner->transform();
    const Vector3 local = t.localPosition();
    if (ref.x == 0 && ref.y == 0)
        t.SetLocalPosition({v.x, v.y, local.z});
    else
        t.SetLocalPosition({ref.x + v.x, ref.y + v.y, local.z});
}

template <class F>
void RectTransform::KeepingLayout(F change) {
    // Who is laid out in a rectangle whose size this change may alter: every descendant, each
    // with its parent's size before the change.
    struct Kept {
        Object* object;
        Vector2 parentSize;
        Vector2 anchored;
    };
    std::vector<Kept> kept;
    // Entry 0 is the rectangle being changed. It is restored by its anchor reference, the others
    // by their parent's size.
    kept.push_back({owner, ParentSize(*owner), anchoredPosition()});
    // The list grows while it is walked, which reaches every descendant, parents before children.
    // An index is used because push_back may move the entries.
    for (size_t i = 0; i < kept.size(); ++i)
        for (Object* child : kept[i].object->children())
            kept.push_back({child, ParentSize(*child), child->rect().anchoredPosition()});
    const Vector2 ownReference = AnchorReference();
    change();
    // A change of size delta alone leaves the reference as it was, so the local position is not
    // touched.
    if (!(AnchorReference() == ownReference)) SetAnchoredPosition(kept[0].anchored);
    // Restoring writes local positions only, and no size depends on those, so these comparisons
    // hold whatever was restored before.
    for (size_t i = 1; i < kept.size(); ++i)
        if (!(ParentSize(*kept[i].object) == kept[i].parentSize))
            kept[i].object->rect().SetAnchoredPosition(kept[i].anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v != aMin) ++changes;
    KeepingLayout([&] { aMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v != aMax) ++changes;
    KeepingLayout([&] { aMax = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v != piv) ++changes;
    // With equal anchors the reference does not depend on the pivot: the pivot point stays put and
    // the rectangle shifts around it.
    KeepingLayout([&] { piv = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != sizeD) ++changes;
    KeepingLayout([&] { sizeD = v; });
}

// A width of 200 with pivot 0.25 puts the left edge at -50.
Rect RectTransform::localRect() const {
    const Vector2 s = size();
    return {-piv.x * s.x, -piv.y * s.y, s.x, s.y};
}

// Corners are named before any turn is applied; on a turned object the first need not be the
// lowest or leftmost.
std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = localRect();
    const Transform& t = owner->transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

// [Object]

Object* CloneMap::Map(Object* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
}

Object::Object(Scene& scene, std::string name) : ownerScene(&scene), objName(std::move(name)) {}

// Frees the components, which the object owns. Parent and children are plain pointers, and no list
// of them is updated here.
Object::~Object() = default;

void Object::SetLayer(int layer) {
    // The physics layer matrix has 32 rows of 32 bits and is indexed by this number.
    if (layer < 0 || layer > 31) {
        LogError("Layer " + std::to_string(layer) + " of \"" + Path() + "\" is outside 0 to 31");
        return;
    }
    objLayer = layer;
}

// Only the root's flag counts: a child of a template is one too, and a template moved under an
// ordinary object stops being one while it is there.
bool Object::isTemplate() const {
    const Object* o = this;
    while (o->parentObj) o = o->parentObj;
    return o->templateRoot;
}

void Object::SetActive(bool active) {
    if (selfActive == active || destroyed) return;
    selfActive = active;
    ownerScene->RefreshActivation(*this);
}

// An object counts as a child of itself.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o; o = o->parentObj)
        if (o == &ancestor) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parentObj || destroyed) return;
    // This also refuses the object itself as parent. A loop in the hierarchy would keep walks such
    // as Path() from ending.
    if (newParent && newParent->IsChildOf(*this)) {
        LogError("\"" + Path() + "\" cannot be placed under its own descendant \"" + newParent->Path() +
                 "\"");
        return;
    }
    if (newParent && &newParent->scene() != ownerScene) {
        LogError("\"" + Path() + "\" cannot be placed under an object of another scene");
        return;
    }
    // These are computed through the chain of parents, so they must be read before parentObj
    // changes.
    const Vector3 worldPosition = objTransform.position();
    const float worldRotation = objTransform.rotation();
    const Vector3 worldScale = objTransform.lossyScale();

    ownerScene->DetachFromParent(*this);
    parentObj = newParent;
    // The choice among these three lists must match the one in siblingIndex() and
    // SetSiblingIndex(), or the object is not found there.
    if (newParent)
        newParent->childObjs.push_back(this);
    else if (templateRoot)
        ownerScene->templates.push_back(this);
    else
        ownerScene->rootObjs.push_back(this);

    if (worldPositionStays) {
        objTransform.SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3; where the parent's scale
        // is 0, the local scale stays.
        const Vector3 parentScale = newParent ? newParent->transform().lossyScale() : Vector3{1, 1, 1};
        objTransform.SetLocalScale(DivideOr(worldScale, parentScale, objTransform.localScale()));
        objTransform.SetPosition(worldPosition);
    }
    ownerScene->RefreshActivation(*this);
}

int Object::siblingIndex() const {
    const auto& list =
        parentObj ? parentObj->childObjs : (templateRoot ? ownerScene->templates : ownerScene->rootObjs);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& list =
        parentObj ? parentObj->childObjs : (templateRoot ? ownerScene->templates : ownerScene->rootObjs);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    ownerScene->Restamp();
    // The index counts the siblings left after removal, and their number means the end. In A B C
    // D, moving A to 2 gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Object::MoveBefore(const Object& sibling) {
    if (&sibling == this) return;
    if (sibling.ownerScene != ownerScene || sibling.parentObj != parentObj ||
        (!parentObj && sibling.templateRoot != templateRoot)) {
        LogError("\"" + Path() + "\" cannot be placed before \"" + sibling.Path() +
                 "\", which is not its sibling");
        return;
    }
    // In A B C D, putting A before D finds 3 and 0 and inserts at 2: B C A D. Putting D before B
    // inserts at 1: A D B C.
    const int at = sibling.siblingIndex();
    const int from = siblingIndex();
    if (at < 0 || from < 0) return;
    // Taken out of the list first, the object leaves a gap that moves a later sibling up by one.
    SetSiblingIndex(from < at ? at - 1 : at);
}

void Object::SetAsLastSibling() {
    // Any index past the end is clamped to it.
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Among children of the same name the first in sibling order wins, active or not.
Object* Object::FindChild(std::string_view name) const {
    for (Object* child : childObjs)
        if (child->objName == name) return child;
    return nullptr;
}

// Empty parts are skipped, so "Panel//Title" reads as "Panel/Title" and an empty path gives this
// object. There is no backtracking: if the first "Panel" lacks a "Title", a second "Panel" is not
// tried.
Object* Object::FindDescendant(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

// Starts with the root's own name, while FindDescendant() starts below the object it is called on.
std::string Object::Path() const {
    std::string path = objName;
    for (const Object* o = parentObj; o; o = o->parentObj) path = o->objName + "/" + path;
    return path;
}

void Object::SetName(std::string name) {
    if (name == objName) return;
    const std::string before = std::exchange(objName, std::move(name));
    ownerScene->Renamed(*this, before);
}

void Object::Attach(std::unique_ptr<Component> component) {
    // The owner must be set before Register, which may run the component's first steps.
    component->owner = this;
    // The component itself stays where it is when the pointer moves into the list or the list
    // grows, so this reference remains good.
    Component& added = *component;
    comps.push_back(std::move(component));
    ownerScene->Restamp();
    ownerScene->Register(added);
}

}  // namespace engine
