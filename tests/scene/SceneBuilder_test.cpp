// tests/scene/SceneBuilder_test.cpp — the declared scene: references by name that fail the start
// loudly when missing, handlers bound by name, and references missing at run time that are
// logged while the step goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "scene/Handlers.h"
#include "scene/SceneBuilder.h"
#include "tests/support/Harness.h"

using engine::LogLevel;
using scene::SceneBuilder;
using testsupport::Harness;

namespace {

// Declares small scenes through SceneBuilder and checks what Finish makes of them. Links and
// bindings are given as names, and Finish either resolves them or throws one report listing the
// failures. Bound handlers leave their trace in this shared list: a Selector method or a plain
// listener appends a line, and the test compares the whole list, which proves order and arguments
// together. The fixture empties it before each test, as it outlives them.
std::vector<std::string> calls;

// What finishing an incomplete scene reports; a scene that finishes fails the test.
std::string FinishRefusal(engine::Scene& s) {
    try {
        // Only the missing-reference exception is turned into text; another kind passes through
        // and fails the test by itself.
        SceneBuilder::Finish(s);
    } catch (const scene::MissingSceneReference& e) {
        return e.what();
    }
    // Reached only if Finish returned normally. The failure is recorded without ending the test,
    // so the caller's comparison still runs.
    ADD_FAILURE() << "an incomplete scene must not start";
    return "";
}

// A chest selector in miniature: scene references and handlers by name.
class Selector : public engine::Component {
public:
    // Records the name of the object it runs on, which lets a test tell a clone's component from
    // its template's.
    void NextChest() { calls.push_back(gameObject().name() + ".NextChest"); }
    void ShowChest(int n) { calls.push_back("ShowChest " + std::to_string(n)); }
    // std::to_string writes a float with six decimals, so 0.5 is recorded as "Volume 0.500000".
    void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
    void Resolution(int i) { calls.push_back("Resolution " + std::to_string(i)); }

    // The three fields cover the kinds of link: a component that the named object must carry, the
    // object itself, and a list of components.
    engine::Label* chestNameText = nullptr;
    engine::Object* lockIcon = nullptr;
    std::vector<engine::Image*> gems;
};

// Constructing the table registers the methods under these strings, and the tests bind by the same
// strings, so a renamed entry must be changed in both places.
const scene::HandlerTable kHandlers{
    scene::MakeHandler("Selector.NextChest", &Selector::NextChest),
    scene::MakeHandler("Selector.ShowChest", &Selector::ShowChest),
    scene::MakeHandler("Selector.Volume", &Selector::Volume),
    scene::MakeHandler("Selector.Resolution", &Selector::Resolution),
};

struct Fixture : ::testing::Test {
    void SetUp() override {
        calls.clear();
        scene::Handlers::InstallDispatch();
    }
};

using SceneReferences = Fixture;
using BoundHandlers = Fixture;

TEST_F(SceneReferences, AreSetOnceEveryObjectIsDeclared) {
    Harness h;
    SceneBuilder b(h.scene());
    auto selector = b.Root("SelectChests");
    auto& s = selector.Add<Selector>();
    // Declared before the objects they name, as subsystems declare in their own order.
    b.Link(s.chestNameText, "Canvas/chestPanel/chestNameText");
    // A bare name is enough while one object carries it; the list below mixes a bare name with a
    // path.
    b.Link(s.lockIcon, "lockIcon");
    b.LinkAll(s.gems, {"gem1", "Canvas/chestPanel/gem2"});
    auto canvas = b.Root("Canvas");
    auto panel = canvas.Child("chestPanel");
    panel.Child("chestNameText").Label("Chest 1");
    panel.Child("lockIcon").Active(false);  // hidden objects are found too
    panel.Child("gem1").Image("gem1");
    panel.Child("gem2").Image("gem2");
    SceneBuilder::Finish(h.scene());
    // Asserted, not just expected, because the next line reads through the pointer.
    ASSERT_NE(s.chestNameText, nullptr);
    EXPECT_EQ(s.chestNameText->text(), "Chest 1");
    EXPECT_EQ(s.lockIcon->name(), "lockIcon");
    ASSERT_EQ(s.gems.size(), 2u);
    EXPECT_EQ(s.gems[1]->sprite(), "gem2");
}

// Finish does not stop at the first problem: the four bad links below give four lines, in the
// order in which they were made. The same field may be linked twice, and both failures are still
// reported.
TEST_F(SceneReferences, MissingOnesStopTheStartNamingEachOne) {
    Harness h;
    SceneBuilder b(h.scene());
    auto& s = b.Root("SelectChests").Add<Selector>();
    auto canvas = b.Root("Canvas");
    canvas.Child("twin");
    // The second twin sits one level deeper, so a bare name is searched through the whole scene
    // and not just among siblings.
    canvas.Child("panel").Child("twin");
    canvas.Child("plain");
    b.Link(s.chestNameText, "chestNameText");  // no such object
    b.Link(s.lockIcon, "twin");                // two objects carry the name
    b.Link(s.chestNameText, "Canvas/plain");   // an object without a label
    b.LinkAll(s.gems, {"Canvas/nowhere"});
    EXPECT_EQ(FinishRefusal(h.scene()),
              "The scene is incomplete:\n"
              "  no scene object \"chestNameText\"\n"
              "  scene object name \"twin\" is carried by 2 objects; give its path\n"
              "  scene object \"Canvas/plain\" has no Label\n"
              "  no scene object \"Canvas/nowhere\"");
}

TEST_F(SceneReferences, OneMissingAtRunTimeIsLoggedAndTheStepGoesOn) {
    Harness h;
    // The object exists but is inactive. A declared link would find it, while the run-time search
    // does not: it returns null and logs one error instead of throwing.
    h.scene().CreateObject("CloseAch").SetActive(false);
    EXPECT_EQ(scene::FindAtRunTime(h.scene(), "CloseAch"), nullptr);  // only active objects
    EXPECT_EQ(h.logs().Texts(LogLevel::Error), std::vector<std::string>{"Scene object not found: CloseAch"});
}

TEST_F(BoundHandlers, RunByNameInOrderWithTheirArguments) {
    Harness h;
    SceneBuilder b(h.scene());
    // The component just has to be in the scene: handlers bound without a target object are run on
    // it.
    auto& s = b.Root("SelectChests").Add<Selector>();
    (void)s;
    auto canvas = b.Root("Canvas");
    auto& arrow = canvas.Child("rightArrow").Button();
    b.BindClick(arrow, "Selector.NextChest");
    // The null target leaves the choice of component to the scene, and 7 is the fixed argument
    // handed to ShowChest on each click.
    b.BindClick(arrow, "Selector.ShowChest", nullptr, 7);
    arrow.onClick.AddListener([] { calls.push_back("code"); });
    auto& slider = canvas.Child("musicSlider").Add<engine::Slider>();
    b.BindValueChanged(slider, "Selector.Volume");
    auto& dropdown = canvas.Child("resolutionDropdown").Add<engine::Dropdown>();
    // The options come first so that the value 2 set below is a valid index, that of the last of
    // three.
    dropdown.AddOptions({"a", "b", "c"});
    b.BindValueChanged(dropdown, "Selector.Resolution");
    SceneBuilder::Finish(h.scene());

    arrow.Invoke();
    slider.SetValue(0.5f);
    dropdown.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"SelectChests.NextChest", "ShowChest 7", "code",
                                               "Volume 0.500000", "Resolution 2"}));
    // A listener added from code has no registered name, so its place in the list is an empty
    // string.
    EXPECT_EQ(arrow.onClick.HandlerNames(),
              (std::vector<std::string>{"Selector.NextChest", "Selector.ShowChest", ""}));
}

TEST_F(BoundHandlers, OfAClonedTemplateRunOnTheClonesOwnComponent) {
    Harness h;
    SceneBuilder b(h.scene());
    auto templ = b.Template("MiniChest");
    templ.Add<Selector>();
    auto& button = templ.Button();
    // The target is the template's own object. In a copy the binding must follow to the copy's
    // object, otherwise the click would record "MiniChest" and not "MiniChest(Clone)".
    b.BindClick(button, "Selector.NextChest", &templ.object());
    SceneBuilder::Finish(h.scene());
    auto& clone = h.scene().Instantiate(templ.object());
    clone.GetComponent<engine::Button>()->Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"MiniChest(Clone).NextChest"});
}

// No Selector is added anywhere in this scene. Even so, control c is reported for its missing int
// and not for the missing component, so a control gets one line, with the argument fault named
// first.
TEST_F(BoundHandlers, ThatCannotRunStopTheStartNamingTheControl) {
    Harness h;
    SceneBuilder b(h.scene());
    auto canvas = b.Root("Canvas");
    auto bare = canvas.Child("bare");
    b.BindClick(canvas.Child("a").Button(), "Selector.NoSuchHandler");
    b.BindClick(canvas.Child("b").Button(), "Selector.NextChest");  // the scene has no Selector
    b.BindClick(canvas.Child("c").Button(), "Selector.ShowChest");  // takes an int, given nothing
    // Here a target is given, so the message names that object instead of the scene.
    b.BindClick(canvas.Child("d").Button(), "Selector.NextChest", &bare.object());
    EXPECT_EQ(FinishRefusal(h.scene()),
              "The scene is incomplete:\n"
              "  Canvas/a: no handler is registered as \"Selector.NoSuchHandler\"\n"
              "  Canvas/b: handler \"Selector.NextChest\": the scene has no Selector\n"
              "  Canvas/c: handler \"Selector.ShowChest\" takes an int but is given nothing\n"
              "  Canvas/d: handler \"Selector.NextChest\": the object \"Canvas/bare\" has no Selector");
}

TEST_F(BoundHandlers, ThatLoseTheirComponentAtRunTimeAreLoggedAndTheOthersRun) {
    Harness h;
    SceneBuilder b(h.scene());
    auto holder = b.Root("SelectChests");
    auto& selector = holder.Add<Selector>();
    auto& button = b.Root("Canvas").Child("rightArrow").Button();
    b.BindClick(button, "Selector.NextChest");
    button.onClick.AddListener([] { calls.push_back("after"); });
    SceneBuilder::Finish(h.scene());
    selector.SetEnabled(false);  // a disabled component still answers, as bound calls do
    button.Invoke();
    // The selector reference above is not to be used from here on. A frame is run before the
    // second click so that the destruction has taken effect.
    h.scene().Destroy(holder.object());
    h.Frames(1);
    button.Invoke();
    // The first click runs both listeners, the disabled Selector's included. The second finds no
    // Selector, logs one error and still reaches the listener after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"SelectChests.NextChest", "after", "after"}));
    EXPECT_EQ(
        h.logs().Texts(LogLevel::Error),
        std::vector<std::string>{"Cannot run handler \"Selector.NextChest\": the scene has no Selector"});
}

}  // namespace
