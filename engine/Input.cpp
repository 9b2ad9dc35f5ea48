// engine/Input.cpp — taking in the fed input once per frame, and the pointer's events.
//   [State] the pointer, the button and the keys, and what was fed since the last frame
//   [Hits] what the pointer is over: the topmost UI graphic, the nearest world collider
//   [Events] enter and exit, press, release and click
//   [Cursor] [Gui] the system pointer and the pictures drawn at the pointer
//
// Objects remembered between frames (hovered, pressed) are checked in every input stage: the
// scene frees an object only at the end of the frame in which it was destroyed, after this stage,
// so one that was switched off or destroyed is seen inactive here and forgotten.
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "engine/Camera.h"
#include "engine/FrameSystemHook.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"

namespace engine {

// [State]

namespace {

constexpr size_t kKeyCount = 2;

size_t KeyIndex(KeyCode key) {
    return static_cast<size_t>(key);
}

struct Fed {
    enum Kind { Move, Down, Up, Key } kind;
    Vector2 position;
    KeyCode key = KeyCode::Escape;
    bool down = false;
};

// Where a press went: the control that took it, or (no control above the hit) the whole chain.
struct PressTargets {
    std::vector<Object*> objects;
    Object* key = nullptr;
};

struct State {
    bool present = false;
    Vector2 position;
    Vector2 pressPosition;
    bool held = false;
    bool downNow = false;
    bool upNow = false;
    std::array<bool, kKeyCount> keyHeld{};
    std::array<bool, kKeyCount> keyDownNow{};
    std::array<bool, kKeyCount> keyUpNow{};
    std::deque<Fed> fed;
    bool touch = false;

    // Objects of the scene, valid for the membership they were found under.
    unsigned long long membership = 0;
    std::vector<Object*> uiHovered;  // the hit first, then its parents
    Object* worldHovered = nullptr;  // the collider under the pointer (the mouse call-ins)
    Object* worldPointed = nullptr;  // the same, unless UI drawn over the world hides it (pointer events)
    PressTargets uiPress;
    Object* worldPressed = nullptr;

    void ForgetObjects() {
        uiHovered.clear();
        worldHovered = nullptr;
        worldPointed = nullptr;
        uiPress = {};
        worldPressed = nullptr;
    }
};

State& S() {
    static State state;
    return state;
}

class InputSystem : public FrameSystem {
public:
    void SampleInput() override;
    void InputEvents() override;
};

InputSystem& TheSystem() {
    static InputSystem system;
    return system;
}

void JoinCurrentScene() {
    JoinScene(TheSystem(), Scene::Current());
}

// Takes in what was fed, in order, up to the first event that would be a second change of the
// button or of one key in this frame; that one and the rest wait for the next frame.
void TakeFed() {
    State& s = S();
    s.downNow = s.upNow = false;
    s.keyDownNow.fill(false);
    s.keyUpNow.fill(false);
    bool buttonChanged = false;
    std::array<bool, kKeyCount> keyChanged{};
    while (!s.fed.empty()) {
        const Fed& f = s.fed.front();
        if (f.kind == Fed::Key) {
            const size_t k = KeyIndex(f.key);
            if (s.keyHeld[k] != f.down) {
                if (keyChanged[k]) break;
                keyChanged[k] = true;
                s.keyHeld[k] = f.down;
                (f.down ? s.keyDownNow : s.keyUpNow)[k] = true;
            }
        } else if (f.kind == Fed::Move) {
            // The pointer stays where the press or release of this frame happened.
            if (buttonChanged) break;
            s.position = f.position;
            s.present = true;
        } else {
            const bool down = f.kind == Fed::Down;
            if (s.held != down) {
                if (buttonChanged) break;
                buttonChanged = true;
                s.held = down;
                (down ? s.downNow : s.upNow) = true;
            }
        }
        s.fed.pop_front();
    }
}

void InputSystem::SampleInput() {
    TakeFed();
    Gui::Clear();
}

// [Hits]

// The screen rectangle of a UI object: the Canvas lays the UI out in screen pixels.
Rect ScreenRect(const Object& o) {
    const auto corners = o.rect().WorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A scroll view shows its content only inside its own rectangle, and only there does the content
// take the pointer: a row scrolled out of sight catches nothing over the controls beside the view.
// The view is the scroll view's own object, or the viewport of a scroll bar beside the content
// that moves it.
bool ShownThroughItsScrollViews(const Object& o, Vector2 point) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<ScrollRect>() && !ScreenRect(*p).Contains(point)) return false;
    for (const Object* p = &o; p && p->parent(); p = p->parent())
        for (const Object* beside : p->parent()->children()) {
            if (beside == p) continue;
            const auto* view = beside->GetComponent<ScrollRect>();
            if (view && view->content() == p && view->viewport() && view->viewport() != beside &&
                !ScreenRect(*view->viewport()).Contains(point))
                return false;
        }
    return true;
}

bool CatchesPointer(const Object& o, Vector2 point) {
    bool catches = false;
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget()) {
            catches = true;
            break;
        }
    }
    return catches && ScreenRect(o).Contains(point) && CanvasGroup::BlocksRaycastsAt(o) &&
           ShownThroughItsScrollViews(o, point);
}

// Scene order is drawing order, so the last graphic found is the topmost.
void FindUiHit(Object& o, bool underCanvas, Vector2 point, Object*& hit) {
    if (!o.activeInHierarchy()) return;
    underCanvas = underCanvas || o.GetComponent<Canvas>() != nullptr;
    if (underCanvas && CatchesPointer(o, point)) hit = &o;
    for (Object* child : o.children()) FindUiHit(*child, underCanvas, point, hit);
}

// The objects that could catch the pointer, whatever is switched on now: every object on or
// under a Canvas with a graphic, in scene order, with its graphics. Made again whenever the
// scene's tree changes; activity and the graphics' flags are read at each test.
struct UiCandidates {
    const Scene* scene = nullptr;
    uint64_t stamp = 0;
    struct Entry {
        Object* object;
        uint32_t first, count;  // its graphics in `graphics`
    };
    std::vector<Entry> entries;
    std::vector<const Graphic*> graphics;
    // Each world layer marker, with the number of candidates drawn before the world it places.
    std::vector<std::pair<const Object*, size_t>> layers;

    void Collect(Object& o, bool underCanvas) {
        underCanvas = underCanvas || o.GetComponent<Canvas>() != nullptr;
        if (underCanvas) {
            const auto first = static_cast<uint32_t>(graphics.size());
            for (const auto& c : o.components())
                if (const auto* g = dynamic_cast<const Graphic*>(c.get())) graphics.push_back(g);
            if (graphics.size() > first)
                entries.push_back({&o, first, static_cast<uint32_t>(graphics.size()) - first});
        }
        for (Object* child : o.children()) Collect(*child, underCanvas);
        if (underCanvas && o.GetComponent<WorldLayer>()) layers.emplace_back(&o, entries.size());
    }

    const UiCandidates& For(const Scene& s) {
        if (scene == &s && stamp == s.structureStamp()) return *this;
        scene = &s;
        stamp = s.structureStamp();
        entries.clear();
        graphics.clear();
        layers.clear();
        for (Object* root : s.roots()) Collect(*root, false);
        return *this;
    }

    // The walk's answer: the last candidate in scene order that catches the point; `aboveWorld`
    // tells whether it is drawn after the world (false without a world layer in force).
    Object* Hit(Vector2 point, bool* aboveWorld = nullptr) const {
        if (aboveWorld) *aboveWorld = false;
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (!e->object->activeInHierarchy()) continue;
            bool catches = false;
            for (uint32_t i = e->first; i < e->first + e->count && !catches; ++i)
                catches = graphics[i]->enabled() && graphics[i]->raycastTarget();
            if (catches && ScreenRect(*e->object).Contains(point) &&
                CanvasGroup::BlocksRaycastsAt(*e->object) && ShownThroughItsScrollViews(*e->object, point)) {
                if (aboveWorld) {
                    const size_t index = static_cast<size_t>(entries.rend() - e) - 1;
                    const Object* layer = WorldLayer::InForce(*scene);
                    for (const auto& [marker, drawnBefore] : layers)
                        if (marker == layer) *aboveWorld = index >= drawnBefore;
                }
                return e->object;
            }
        }
        return nullptr;
    }
};

UiCandidates& Candidates() {
    static UiCandidates cache;
    return cache;
}

Object* UiHit(Vector2 point, bool* aboveWorld = nullptr) {
    return Candidates().For(Scene::Current()).Hit(point, aboveWorld);
}

Object* WorldHit(Vector2 point) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint({point.x, point.y, 0});
    Collider2D* c = Physics2D::OverlapPoint({world.x, world.y});
    return c ? &c->gameObject() : nullptr;
}

std::vector<Object*> Chain(Object* leaf) {
    std::vector<Object*> chain;
    for (Object* o = leaf; o; o = o->parent()) chain.push_back(o);
    return chain;
}

PressTargets TargetsOf(Object* hit) {
    PressTargets t;
    if (!hit) return t;
    for (Object* o = hit; o; o = o->parent())
        for (Selectable* sel : o->GetComponents<Selectable>())
            if (sel->isActiveAndEnabled()) {
                t.objects = {o};
                t.key = o;
                return t;
            }
    t.objects = Chain(hit);
    t.key = hit;
    return t;
}

// Whether a world object is a control a player presses: it or a parent has an enabled
// selectable that takes presses.
bool IsWorldControl(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        for (const Selectable* sel : p->GetComponents<Selectable>())
            if (sel->isActiveAndEnabled() && sel->interactable()) return true;
    return false;
}

// [Events]

template <class F>
void Tell(Object& o, F&& call) {
    std::vector<Component*> listeners;
    for (const auto& c : o.components()) listeners.push_back(c.get());
    for (Component* c : listeners)
        if (c->isActiveAndEnabled()) call(*c);
}

bool HasCollider(const Object& o) {
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<const Collider2D*>(c.get()); col && col->enabled()) return true;
    return false;
}

PointerEvent EventFor(Object* entered, Object* pressed) {
    const State& s = S();
    return {s.position, s.pressPosition, entered, pressed, s.touch};
}

bool Inactive(const Object* o) {
    return !o->activeInHierarchy();
}

// Drops what was switched off or destroyed since the last stage, before anything is told.
void Revalidate() {
    State& s = S();
    const unsigned long long membership = MembershipId(TheSystem(), Scene::Current());
    if (membership != s.membership) {
        s.ForgetObjects();
        s.membership = membership;
        return;
    }
    std::erase_if(s.uiHovered, Inactive);
    std::erase_if(s.uiPress.objects, Inactive);
    if (s.uiPress.key && Inactive(s.uiPress.key)) s.uiPress.key = nullptr;
    if (s.worldHovered && Inactive(s.worldHovered)) s.worldHovered = nullptr;
    if (s.worldPointed && Inactive(s.worldPointed)) s.worldPointed = nullptr;
    if (s.worldPressed && Inactive(s.worldPressed)) s.worldPressed = nullptr;
}

void HoverUi(Object* hit) {
    State& s = S();
    if (!s.uiHovered.empty() && s.uiHovered.front() == hit) return;
    if (s.uiHovered.empty() && !hit) return;
    const std::vector<Object*> old = s.uiHovered;
    const std::vector<Object*> now = Chain(hit);
    Object* common = nullptr;
    for (Object* o : now)
        if (std::find(old.begin(), old.end(), o) != old.end()) {
            common = o;
            break;
        }
    s.uiHovered = now;
    if (!old.empty()) {
        const PointerEvent e = EventFor(old.front(), s.uiPress.key);
        for (Object* o : old) {
            if (o == common) break;
            Tell(*o, [&](Component& c) { c.OnPointerExit(e); });
        }
    }
    const PointerEvent e = EventFor(hit, s.uiPress.key);
    for (Object* o : now) {
        if (o == common) break;
        Tell(*o, [&](Component& c) { c.OnPointerEnter(e); });
    }
}

// The mouse call-ins follow the collider under the pointer whatever lies over it; the pointer
// events follow it only where no UI drawn over the world hides it. Exits before enters, each the
// mouse call-in before the pointer event.
void HoverWorld(Object* hit, Object* pointed) {
    State& s = S();
    Object* oldHit = s.worldHovered;
    Object* oldPointed = s.worldPointed;
    s.worldHovered = hit;
    s.worldPointed = pointed;
    const bool hitChanged = oldHit != hit, pointedChanged = oldPointed != pointed;
    if (hitChanged && oldHit && HasCollider(*oldHit)) Tell(*oldHit, [](Component& c) { c.OnMouseExit(); });
    if (pointedChanged && oldPointed) {
        const PointerEvent e = EventFor(oldPointed, s.uiPress.key);
        Tell(*oldPointed, [&](Component& c) { c.OnPointerExit(e); });
    }
    if (hitChanged && hit && HasCollider(*hit)) Tell(*hit, [](Component& c) { c.OnMouseEnter(); });
    if (pointedChanged && pointed) {
        const PointerEvent e = EventFor(pointed, s.uiPress.key);
        Tell(*pointed, [&](Component& c) { c.OnPointerEnter(e); });
    }
}

void Press(Object* uiHit, Object* worldHit, Object* worldPointed) {
    State& s = S();
    s.pressPosition = s.position;
    s.uiPress = TargetsOf(uiHit);
    const PointerEvent e = EventFor(uiHit, s.uiPress.key);
    for (Object* o : s.uiPress.objects) Tell(*o, [&](Component& c) { c.OnPointerDown(e); });
    if (worldHit) Tell(*worldHit, [&](Component& c) { c.OnMouseDown(); });
    s.worldPressed = worldPointed;
    if (worldPointed) {
        const PointerEvent w = EventFor(worldPointed, worldPointed);
        Tell(*worldPointed, [&](Component& c) { c.OnPointerDown(w); });
    }
}

// The click goes where the press went, when the release lands on the same control.
void Release(Object* uiHit, Object* worldHit) {
    State& s = S();
    const PressTargets pressed = s.uiPress;
    s.uiPress = {};
    if (!pressed.objects.empty()) {
        const PointerEvent e = EventFor(uiHit, pressed.key);
        for (Object* o : pressed.objects) Tell(*o, [&](Component& c) { c.OnPointerUp(e); });
        if (pressed.key && TargetsOf(uiHit).key == pressed.key)
            for (Object* o : pressed.objects)
                if (!Inactive(o)) Tell(*o, [&](Component& c) { c.OnPointerClick(e); });
    }
    Object* worldPressed = s.worldPressed;
    s.worldPressed = nullptr;
    if (worldPressed) {
        const PointerEvent w = EventFor(worldHit, worldPressed);
        Tell(*worldPressed, [&](Component& c) { c.OnPointerUp(w); });
        if (worldHit == worldPressed && !Inactive(worldPressed))
            Tell(*worldPressed, [&](Component& c) { c.OnPointerClick(w); });
    }
}

void InputSystem::InputEvents() {
    State& s = S();
    Revalidate();
    if (!s.present) return;
    // A finger that is not on the screen is over nothing; one lifted in this frame still is.
    const bool pointing = !s.touch || s.held || s.upNow;
    bool uiAboveWorld = false;
    Object* uiHit = pointing ? UiHit(s.position, &uiAboveWorld) : nullptr;
    Object* worldHit = pointing ? WorldHit(s.position) : nullptr;
    // UI drawn over the world hides the world object under it from the pointer's events.
    Object* worldPointed = uiAboveWorld ? nullptr : worldHit;
    HoverUi(uiHit);
    HoverWorld(worldHit, worldPointed);
    // A control standing in the world, drawn over the UI under the pointer, takes the press and
    // its click alone, as a button drawn over another does; the UI under it hears neither.
    Object* uiPressed = worldPointed && IsWorldControl(*worldPointed) ? nullptr : uiHit;
    if (s.downNow) Press(uiPressed, worldHit, worldPointed);
    if (s.upNow) Release(uiPressed, worldPointed);
    if (s.touch && s.upNow) {
        Revalidate();
        HoverUi(nullptr);
        HoverWorld(nullptr, nullptr);
    }
}

}  // namespace

Vector2 Input::mousePosition() {
    return S().position;
}
bool Input::mousePresent() {
    return S().present;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().downNow;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().upNow;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keyDownNow[KeyIndex(key)];
}
bool Input::GetKey(KeyCode key) {
    return S().keyHeld[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keyUpNow[KeyIndex(key)];
}

bool Input::touchMode() {
    return S().touch;
}
void Input::SetTouchMode(bool touch) {
    S().touch = touch;
}

void Input::FeedPointerMove(float x, float y) {
    JoinCurrentScene();
    S().fed.push_back({Fed::Move, {x, y}});
}
void Input::FeedPointerDown() {
    JoinCurrentScene();
    S().fed.push_back({Fed::Down, {}});
}
void Input::FeedPointerUp() {
    JoinCurrentScene();
    S().fed.push_back({Fed::Up, {}});
}
void Input::FeedKey(KeyCode key, bool down) {
    JoinCurrentScene();
    S().fed.push_back({Fed::Key, {}, key, down});
}

Object* Input::hoveredUi() {
    const auto& h = S().uiHovered;
    return h.empty() ? nullptr : h.front();
}
Object* Input::hoveredWorld() {
    return S().worldPointed;
}

Object* Input::UiObjectAt(Vector2 screenPoint) {
    return UiHit(screenPoint);
}

bool Input::UiCoversWorldAt(Vector2 screenPoint) {
    bool covers = false;
    UiHit(screenPoint, &covers);
    return covers;
}

Object* Input::UiObjectAtByWalk(Vector2 screenPoint) {
    Object* hit = nullptr;
    for (Object* root : Scene::Current().roots()) FindUiHit(*root, false, screenPoint, hit);
    return hit;
}

void Input::SendEnter(Object& object) {
    const PointerEvent e = EventFor(&object, S().uiPress.key);
    if (HasCollider(object)) Tell(object, [](Component& c) { c.OnMouseEnter(); });
    Tell(object, [&](Component& c) { c.OnPointerEnter(e); });
}

void Input::SendExit(Object& object) {
    const PointerEvent e = EventFor(&object, S().uiPress.key);
    if (HasCollider(object)) Tell(object, [](Component& c) { c.OnMouseExit(); });
    Tell(object, [&](Component& c) { c.OnPointerExit(e); });
}

FrameSystem& Input::System() {
    return TheSystem();
}

void Input::Reset() {
    S() = State{};
}

// [Cursor]

namespace {

struct CursorState {
    bool visible = true;
    Texture texture;
    Vector2 hotspot;
    CursorMode mode = CursorMode::Auto;
    uint64_t changes = 0;
};

CursorState& C() {
    static CursorState state;
    return state;
}

}  // namespace

bool Cursor::visible() {
    return C().visible;
}
void Cursor::SetVisible(bool visible) {
    C().visible = visible;
    ++C().changes;
}

void Cursor::SetCursor(const Texture* texture, Vector2 hotspot, CursorMode mode) {
    CursorState& c = C();
    c.texture = texture ? *texture : Texture{};
    c.hotspot = hotspot;
    c.mode = mode;
    ++c.changes;
}

bool Cursor::isDefault() {
    return C().texture.name.empty();
}
const Texture& Cursor::texture() {
    return C().texture;
}
Vector2 Cursor::hotspot() {
    return C().hotspot;
}
CursorMode Cursor::mode() {
    return C().mode;
}
uint64_t Cursor::changeCount() {
    return C().changes;
}
void Cursor::Reset() {
    C() = CursorState{};
}

// [Gui]

namespace {

std::vector<GuiDrawCall>& DrawList() {
    static std::vector<GuiDrawCall> list;
    return list;
}

}  // namespace

void Gui::DrawTexture(const Rect& rect, const Texture& texture, float angle, Vector2 pivot) {
    // The list starts afresh with each frame, which the input stage marks.
    JoinCurrentScene();
    DrawList().push_back({texture.name, rect, angle, pivot});
}

const std::vector<GuiDrawCall>& Gui::drawCalls() {
    return DrawList();
}
void Gui::Clear() {
    DrawList().clear();
}

}  // namespace engine
