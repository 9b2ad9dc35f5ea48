// scene/SceneBuilder.cpp — declared objects, deferred references and binding checks.
#include "scene/SceneBuilder.h"

#include <cxxabi.h>

#include <cmath>

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/UiLayout.h"
#include "scene/Handlers.h"

namespace scene {

// [Node] ---------------------------------------------------------------------------------------

Node& Node::Anchors(engine::Vector2 min, engine::Vector2 max) {
    obj->rect().SetAnchorMin(min);
    obj->rect().SetAnchorMax(max);
    return *this;
}
Node& Node::Pivot(engine::Vector2 pivot) {
    obj->rect().SetPivot(pivot);
    return *this;
}
Node& Node::Position(engine::Vector2 position) {
    // Relative to the anchors, unlike LocalPosition, which writes the transform directly.
    obj->rect().SetAnchoredPosition(position);
    return *this;
}
Node& Node::LocalPosition(engine::Vector3 position) {
    obj->transform().SetLocalPosition(position);
    return *this;
}
Node& Node::Size(engine::Vector2 sizeDelta) {
    obj->rect().SetSizeDelta(sizeDelta);
    return *this;
}
Node& Node::Scale(float s) {
    // Depth keeps scale 1, so only width and height change.
    return Scale(engine::Vector3{s, s, 1});
}
Node& Node::Scale(engine::Vector3 s) {
    obj->transform().SetLocalScale(s);
    return *this;
}
Node& Node::Rotation(float degrees) {
    obj->transform().SetLocalRotation(degrees);
    return *this;
}
Node& Node::Active(bool active) {
    obj->SetActive(active);
    return *this;
}
Node& Node::Tag(std::string tag) {
    obj->SetTag(std::move(tag));
    return *this;
}
Node& Node::Layer(int layer) {
    obj->SetLayer(layer);
    return *this;
}

engine::Image& Node::Image(std::string sprite, engine::Color color) {
    // The result is the new component, not the node, so this call ends a chain of setters; set
    // position and size before it or in a statement of their own.
    auto& image = obj->AddComponent<engine::Image>(std::move(sprite));
    image.SetColor(color);
    return image;
}

engine::Label& Node::Label(std::string text, float fontSize, engine::Color color, engine::Font font) {
    auto& label = obj->AddComponent<engine::Label>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetFont(std::move(font));
    return label;
}

engine::Button& Node::Button() {
    return obj->AddComponent<engine::Button>();
}

Node Node::Child(std::string name) const {
    // The child is made in the scene that owns this object, so no builder is needed to nest nodes.
    return Node(obj->scene().CreateObject(std::move(name), obj));
}

// [Pending references and bindings] ------------------------------------------------------------

namespace {

struct PendingLink {
    std::string nameOrPath;
    std::string kind;  // the component kind wanted, "" for the object itself
    // Run by Finish on the one object found; false means that the object lacks the wanted
    // component, and is reported with the kind.
    std::function<bool(engine::Object&)> set;
};

struct PendingBinding {
    engine::BoundHandler handler;
    // A value of the type the control's event sends, used only to check that the handler can take
    // it.
    engine::EventArgument sample;
    // The control's path as it was when bound; it only opens the problem's line in the message.
    std::string control;
};

struct Pending {
    std::vector<PendingLink> links;
    std::vector<PendingBinding> bindings;
};

// Keyed by scene rather than by builder, so several builders working on one scene add to the same
// lists. An entry lasts until Finish takes it out.
std::map<const engine::Scene*, Pending>& PendingByScene() {
    static std::map<const engine::Scene*, Pending> pending;
    return pending;
}

// Turns a type into the short name used in messages: engine::Button demangles to "engine::Button"
// and is cut after the last "::" to "Button". A void type stands for the object itself and gives
// "".
std::string KindName(const std::type_info& kind) {
    if (kind == typeid(void)) return "";
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : kind.name();
    // The kind as the game calls it: without its namespace.
    if (auto colon = text.rfind("::"); colon != std::string::npos) text = text.substr(colon + 2);
    return text;
}

// The scene's objects (active or not) by name, each list in scene order: made once for all the
// links of a scene, which only read it.
using NameIndex = std::unordered_map<std::string_view, std::vector<engine::Object*>>;

// The keys are views of the objects' own names, so no object may be renamed or destroyed while the
// index is in use.
NameIndex IndexByName(engine::Scene& scene) {
    NameIndex index;
    for (engine::Object* o : scene.AllObjects(true)) index[o->name()].push_back(o);
    return index;
}

// Every object (active or not) that a bare name or a path names.
std::vector<engine::Object*> Matches(engine::Scene& scene, const NameIndex& byName,
                                     std::string_view nameOrPath) {
    std::vector<engine::Object*> found;
    std::string_view p = nameOrPath;
    // A leading slash alone does not make a path: "/Canvas" becomes "Canvas" and is looked up as a
    // bare name, wherever that object stands.
    if (!p.empty() && p.front() == '/') p.remove_prefix(1);
    if (p.find('/') != std::string_view::npos) {
        // A path gives at most one object, so only bare names can be reported as ambiguous.
        if (engine::Object* o = scene.FindIncludingInactive(nameOrPath)) found.push_back(o);
        return found;
    }
    if (auto it = byName.find(p); it != byName.end()) found = it->second;
    return found;
}

}  // namespace

Node SceneBuilder::Root(std::string name) {
    return Node(target->CreateObject(std::move(name)));
}

Node SceneBuilder::Child(engine::Object& parent, std::string name) {
    return Node(target->CreateObject(std::move(name), &parent));
}

Node SceneBuilder::Template(std::string name) {
    return Node(target->CreateTemplate(std::move(name)));
}

void SceneBuilder::Link(engine::Object*& field, std::string nameOrPath) {
    // The field's address is kept until Finish writes through it, so the object holding the field
    // must neither move nor be destroyed before then.
    engine::Object** slot = &field;
    AddLink(std::move(nameOrPath), typeid(void), [slot](engine::Object& o) {
        *slot = &o;
        return true;
    });
}

void SceneBuilder::AddLink(std::string nameOrPath, const std::type_info& kind,
                           std::function<bool(engine::Object&)> set) {
    // Nothing is looked up yet, so a link may name an object that is created later.
    PendingByScene()[target].links.push_back({std::move(nameOrPath), KindName(kind), std::move(set)});
}

void SceneBuilder::AddBinding(engine::BoundHandler handler, engine::EventArgument sample,
                              std::string control) {
    PendingByScene()[target].bindings.push_back({std::move(handler), std::move(sample), std::move(control)});
}

void SceneBuilder::BindClick(engine::Button& button, std::string handler, engine::Object* targetObject,
                             engine::EventArgument argument) {
    // Registered before the next line moves the name and argument away; in the other order the
    // button would get emptied values.
    button.onClick.AddHandler(handler, targetObject, argument);
    // A click sends no value, so the sample is empty. The sliders and scrollbars below give a
    // float and the dropdown an int, matching what their events send.
    AddBinding({std::move(handler), targetObject, std::move(argument)}, {}, button.gameObject().Path());
}

void SceneBuilder::BindValueChanged(engine::Slider& slider, std::string handler,
                                    engine::Object* targetObject) {
    slider.onValueChanged.AddHandler(handler, targetObject);
    AddBinding({std::move(handler), targetObject, {}}, 0.0f, slider.gameObject().Path());
}

void SceneBuilder::BindValueChanged(engine::Scrollbar& bar, std::string handler,
                                    engine::Object* targetObject) {
    bar.onValueChanged.AddHandler(handler, targetObject);
    AddBinding({std::move(handler), targetObject, {}}, 0.0f, bar.gameObject().Path());
}

void SceneBuilder::BindValueChanged(engine::Dropdown& dropdown, std::string handler,
                                    engine::Object* targetObject) {
    dropdown.onValueChanged.AddHandler(handler, targetObject);
    AddBinding({std::move(handler), targetObject, {}}, 0, dropdown.gameObject().Path());
}

// Resolves every link and checks every binding once the whole scene is declared, then throws a
// single error listing all problems. Call it after the last object, link and binding; linked
// fields are not filled before it.
void SceneBuilder::Finish(engine::Scene& scene) {
    auto& all = PendingByScene();
    // Taken out of the shared map first, so a throw below leaves nothing pending for this scene.
    Pending pending = std::move(all[&scene]);
    all.erase(&scene);

    std::vector<std::string> problems;
    const NameIndex byName = IndexByName(scene);
    for (auto& link : pending.links) {
        auto found = Matches(scene, byName, link.nameOrPath);
        if (found.empty()) {
            problems.push_back("no scene object \"" + link.nameOrPath + "\"");
        } else if (found.size() > 1) {
            // Picking one of several namesakes would depend on scene order, so the field stays
            // unset and the author must give a path.
            problems.push_back("scene object name \"" + link.nameOrPath + "\" is carried by " +
                               std::to_string(found.size()) + " objects; give its path");
        } else if (!link.set(*found.front())) {
            problems.push_back("scene object \"" + link.nameOrPath + "\" has no " + link.kind);
        }
    }
    // The bindings' components are looked up once per kind and target.
    Handlers::FoundComponents found;
    // Runs after the links, so one message covers both kinds of problem.
    for (const auto& b : pending.bindings) {
        std::string problem = Handlers::Problem(scene, b.handler, b.sample, &found);
        if (!problem.empty()) problems.push_back(b.control + ": " + problem);
    }
    // Links that resolved keep their values even when others failed and the throw below follows.
    if (problems.empty()) return;
    std::string message = "The scene is incomplete:";
    for (const auto& p : problems) message += "\n  " + p;
    throw MissingSceneReference(message);
}

engine::Slider& TrackSlider(SceneBuilder& b, Node parent, const std::string& name, engine::Vector2 at,
                            float width, SliderRange range, std::string handler) {
    Node n = parent.Child(name);
    n.Position(at).Size({width, 40});
    n.Image("slider");
    auto& slider = n.Add<engine::Slider>();
    slider.SetMinValue(range.min);
    slider.SetMaxValue(range.max);
    // Set without an event, and before the handler is bound, so building the slider does not run
    // the game's reaction to a change.
    slider.SetValueWithoutNotify(range.start);
    Node fill = n.Child(name + "Fill");
    // The fill stretches over the value's share of the track: no size of its own.
    fill.Size({0, 0});
    fill.Image("fill");
    slider.SetFillRect(&fill.object());
    b.BindValueChanged(slider, std::move(handler));
    return slider;
}

// For lookups after the scene is built: a missing object is logged and gives null instead of
// throwing, so callers must check the result.
engine::Object* FindAtRunTime(engine::Scene& scene, std::string_view nameOrPath) {
    if (engine::Object* o = scene.Find(nameOrPath)) return o;
    engine::LogError("Scene object not found: " + std::string(nameOrPath));
    return nullptr;
}

// Lets the label shrink to fit, but not below the given size as drawn under the canvas. The scales
// are read once, so call it after the label's holders have theirs; a later change is not followed.
void KeepReadable(engine::Label& label, float smallest) {
    // The scale of its holders under the canvas: the canvas itself fits the layout to the screen.
    float scale = 1;
    // Starts at the label's own object and multiplies upward, stopping before the canvas. Only the
    // vertical scale counts, and its sign is dropped so a flipped holder does not give a negative
    // size.
    for (const engine::Object* o = &label.gameObject(); o && !o->GetComponent<engine::Canvas>();
         o = o->parent())
        scale *= std::abs(o->transform().localScale().y);
    // Rounded up so the drawn size never falls short: a smallest size of 20 under a scale of 0.7
    // gives 28.57, set as 29 and drawn at 20.3. The combined scale must not be zero.
    label.SetSmallestSize(std::ceil(smallest / scale));
    label.SetAutoSize(true);
}

}  // namespace scene
