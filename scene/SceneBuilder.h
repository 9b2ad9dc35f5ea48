// scene/SceneBuilder.h — declaring the scene: objects with their layout, sprites, labels,
// colours and templates, the handler each control calls by name, and the references that
// components take by object name. References and bindings are checked once every subsystem has
// declared its objects (Finish): a missing one stops the start with its name.
//
//   scene::SceneBuilder b(scene);
//   auto chest = b.Child(canvas, "ChestButton").Size({300, 300}).Position({0, -40});
//   chest.Image("chest1");
//   b.BindClick(chest.Button(), "HealthBar.DealDamage");
//   b.Link(healthBar.chest1HealtchText, "Canvas/HealthBar/chest1HealtchText");
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiEvent.h"
#include "engine/UiGraphic.h"

namespace scene {

// A scene reference that cannot be resolved when the scene is built.
class MissingSceneReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One declared object, with chainable setters for its layout and look.
class Node {
public:
    explicit Node(engine::Object& object) : obj(&object) {}
    engine::Object& object() const { return *obj; }
    operator engine::Object&() const { return *obj; }

    Node& Anchors(engine::Vector2 min, engine::Vector2 max);
    Node& Pivot(engine::Vector2 pivot);
    // The anchored position (for UI) or the local position (for world objects).
    Node& Position(engine::Vector2 position);
    Node& LocalPosition(engine::Vector3 position);
    Node& Size(engine::Vector2 sizeDelta);
    // A flat scale (s, s, 1) or any.
    Node& Scale(float s);
    Node& Scale(engine::Vector3 s);
    Node& Rotation(float degrees);
    Node& Active(bool active);
    Node& Tag(std::string tag);
    Node& Layer(int layer);

    engine::Image& Image(std::string sprite, engine::Color color = engine::Color::White());
    engine::Label& Label(std::string text, float fontSize = 36, engine::Color color = engine::Color::White(),
                         engine::Font font = {"english"});
    engine::Button& Button();
    template <class T, class... A>
    T& Add(A&&... args) {
        return obj->AddComponent<T>(std::forward<A>(args)...);
    }

    Node Child(std::string name) const;

private:
    engine::Object* obj;
};

// The smallest text the layout draws, in pixels of the layout's own size (a 1920x1080 desktop
// screen, a phone 1080 pixels wide).
inline constexpr float kSmallestText = 10;

// The smallest size of the desktop's captions over its settings and the lines of its cursor
// cards, in the layout's pixels. A player reads them to know what a control does or what a card
// holds. The default 1280x720 window draws the layout at two thirds, and text at whole pixel
// sizes: these are drawn at 12 px there (and no larger than the layout in a smaller window,
// where a size rounded up would break the longest words).
inline constexpr float kDesktopCaptionText = 17.5f;

// Keeps the label drawn at least `smallest` high (in the layout's pixels) whatever scale its
// holders draw it at, and lets it shrink to fit its box down to that size: for a small box whose
// languages give their words sizes made for the box alone.
void KeepReadable(engine::Label& label, float smallest = kSmallestText);

class SceneBuilder {
public:
    explicit SceneBuilder(engine::Scene& scene) : target(&scene) {}
    engine::Scene& scene() const { return *target; }

    Node Root(std::string name);
    Node Child(engine::Object& parent, std::string name);
    // An object to clone at run time (a pool's template); never found by name.
    Node Template(std::string name);

    // A reference by object name, or by a path of names from a root where names repeat; set
    // when Finish runs. A name that several objects carry is refused: give its path.
    void Link(engine::Object*& field, std::string nameOrPath);
    template <class T>
    void Link(T*& field, std::string nameOrPath) {
        T** slot = &field;
        AddLink(std::move(nameOrPath), typeid(T), [slot](engine::Object& o) {
            *slot = o.GetComponent<T>();
            return *slot != nullptr;
        });
    }
    // A list of references, in the order given.
    template <class T>
    void LinkAll(std::vector<T*>& field, std::initializer_list<std::string> namesOrPaths) {
        field.assign(namesOrPaths.size(), nullptr);
        size_t i = 0;
        for (const auto& name : namesOrPaths) {
            T** slot = &field[i++];
            if constexpr (std::is_same_v<T, engine::Object>)
                AddLink(name, typeid(void), [slot](engine::Object& o) {
                    *slot = &o;
                    return true;
                });
            else
                AddLink(name, typeid(T), [slot](engine::Object& o) {
                    *slot = o.GetComponent<T>();
                    return *slot != nullptr;
                });
        }
    }

    // The handler a control's event calls, by name. The target object is the one whose
    // component answers (none: the scene's one component of the handler's kind); `argument` is
    // the fixed value passed (none: the event's own value).
    void BindClick(engine::Button& button, std::string handler, engine::Object* target = nullptr,
                   engine::EventArgument argument = {});
    void BindValueChanged(engine::Slider& slider, std::string handler, engine::Object* target = nullptr);
    void BindValueChanged(engine::Scrollbar& bar, std::string handler, engine::Object* target = nullptr);
    void BindValueChanged(engine::Dropdown& dropdown, std::string handler, engine::Object* target = nullptr);

    // Resolves every reference declared for `scene` and checks every binding. Throws
    // MissingSceneReference naming each reference that cannot be resolved.
    static void Finish(engine::Scene& scene);

private:
    void AddLink(std::string nameOrPath, const std::type_info& kind,
                 std::function<bool(engine::Object&)> set);
    void AddBinding(engine::BoundHandler handler, engine::EventArgument sample, std::string control);

    engine::Scene* target;
};

// What a slider runs over and where it starts.
struct SliderRange {
    float min, max, start;
};

// A slider `width` wide on the "slider" track at `at` under `parent`, from range.min to range.max,
// at range.start (set without a change event), with its "<name>Fill" child stretched over the
// value's share of the track; each change calls `handler`.
engine::Slider& TrackSlider(SceneBuilder& b, Node parent, const std::string& name, engine::Vector2 at,
                            float width, SliderRange range, std::string handler);

// A reference looked up while the game runs: the active object of that name, or none with the
// error "Scene object not found: <name>" in the log (the step then carries on without it).
engine::Object* FindAtRunTime(engine::Scene& scene, std::string_view nameOrPath);

}  // namespace scene
