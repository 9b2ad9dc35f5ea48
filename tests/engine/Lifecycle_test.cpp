// The lifecycle of components: created once, enabled on each activation (pool reuse), started
// once in the first frame they are active, stepped while active, in the written orders.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "tests/support/Harness.h"
#include "tests/support/Journal.h"

using engine::Object;
using engine::Scene;
using testsupport::Harness;
using testsupport::Journal;
using testsupport::journal;
using testsupport::Take;

namespace {

// Writes every lifecycle step to the journal as "<label>.<step>" (the label defaults to the
// object's name).
class Recorder : public engine::Component {
public:
    // An empty label is not replaced here; the object's name is looked up later, when a step is
    // noted.
    explicit Recorder(std::string label = "") : label(std::move(label)) {}
    std::string label;

protected:
    // Appends to the journal shared by all tests, so the order of the lines is the order in which
    // the steps ran across all recorders.
    void Note(const char* step) {
        journal.push_back((label.empty() ? gameObject().name() : label) + "." + step);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Three kinds, for the written orders.
class Alpha : public Recorder {
    using Recorder::Recorder;
};
// The kinds add no behaviour and differ only in their type, which is what the order lists in the
// scene are keyed by.
class Beta : public Recorder {
    using Recorder::Recorder;
};
class Gamma : public Recorder {
    using Recorder::Recorder;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is global, so lines left by an earlier test would otherwise show up in the first
    // expectation.
    void SetUp() override { journal.clear(); }
};

TEST_F(LifecycleTest, PoolReuseEnablesEachTimeButCreatesAndStartsOnce) {
    Harness h([](Scene& s) { s.CreateObject("Coin").AddComponent<Recorder>(); });
    h.StartUp();
    // Start-up runs Start but no Update. Taking the journal also empties it, so each later
    // expectation lists only what happened since.
    EXPECT_EQ(Take(), (Journal{"Coin.Awake", "Coin.OnEnable", "Coin.Start"}));
    Object& coin = *h.scene().Find("Coin");
    for (int use = 0; use < 2; ++use) {
        coin.SetActive(false);
        // The frame spent inactive must leave no line: each round adds just OnDisable, OnEnable
        // and Update.
        h.Frames(1);
        coin.SetActive(true);
        h.Frames(1);
    }
    EXPECT_EQ(Take(), (Journal{"Coin.OnDisable", "Coin.OnEnable", "Coin.Update", "Coin.OnDisable",
                               "Coin.OnEnable", "Coin.Update"}));
}

TEST_F(LifecycleTest, CloneOfActiveTemplateIsCreatedAndEnabledInsideTheCloneCall) {
    Object* gem = nullptr;
    Object* text = nullptr;
    // Captures by reference because the setup fills in both pointers; they are used only after
    // start-up.
    Harness h([&](Scene& s) {
        gem = &s.CreateTemplate("Gem");
        gem->AddComponent<Recorder>("gem");
        text = &s.CreateTemplate("Text");
        text->AddComponent<Recorder>("text");
        text->SetActive(false);
    });
    h.StartUp();
    EXPECT_EQ(Take(), Journal{}) << "templates never run";

    h.scene().Instantiate(*gem);
    // The marker separates what ran inside the call from what ran later. The second call leaves
    // nothing before its marker, because that template is inactive.
    journal.push_back("returned");
    Object& textClone = h.scene().Instantiate(*text);
    journal.push_back("returned");
    EXPECT_EQ(Take(), (Journal{"gem.Awake", "gem.OnEnable", "returned", "returned"}));

    h.Frames(1);
    // Start waits for the next frame even though the clone was enabled at once, and it still comes
    // before the first Update.
    EXPECT_EQ(Take(), (Journal{"gem.Start", "gem.Update"}));

    // A clone of an inactive template is created when it is first activated.
    textClone.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"text.Awake", "text.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsInTheFirstFrameTheObjectIsActiveBeforeItsFirstStep) {
    Harness h([](Scene& s) {
        s.CreateObject("Shown").AddComponent<Recorder>();
        Object& hidden = s.CreateObject("Hidden");
        hidden.AddComponent<Recorder>();
        hidden.SetActive(false);
    });
    h.StartUp();
    EXPECT_EQ(Take(), (Journal{"Shown.Awake", "Shown.OnEnable", "Shown.Start"}));
    h.Frames(2);
    EXPECT_EQ(Take(), (Journal{"Shown.Update", "Shown.Update"}));

    // The object is inactive at this point, so the lookup that includes inactive objects is used.
    h.scene().FindIncludingInactive("Hidden")->SetActive(true);
    h.Frames(1);
    // Hidden.Start comes before Shown.Update: pending starts run ahead of all steps of the frame,
    // not just ahead of the object's own. The steps then follow creation order.
    EXPECT_EQ(Take(),
              (Journal{"Hidden.Awake", "Hidden.OnEnable", "Hidden.Start", "Shown.Update", "Hidden.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNeitherStartedNorStepped) {
    Recorder* recorder = nullptr;
    Harness h([&](Scene& s) {
        // The pointer is kept so that the component can be switched on later; the object itself
        // stays active throughout.
        recorder = &s.CreateObject("Lid").AddComponent<Recorder>();
        recorder->SetEnabled(false);
    });
    // There is no separate start-up call: running frames brings the scene up first, as the Awake
    // line shows.
    h.Frames(2);
    EXPECT_EQ(Take(), (Journal{"Lid.Awake"}));
    recorder->SetEnabled(true);
    h.Frames(1);
    recorder->SetEnabled(false);
    h.Frames(1);
    // One enabled frame gives a single Update. The last frame, with the component off again, adds
    // nothing after OnDisable.
    EXPECT_EQ(Take(), (Journal{"Lid.OnEnable", "Lid.Start", "Lid.Update", "Lid.OnDisable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeOnce) {
    Harness h([](Scene& s) {
        Object& panel = s.CreateObject("Panel");
        panel.AddComponent<Recorder>();
        Object& button = s.CreateObject("Button", &panel);
        button.AddComponent<Recorder>();
        // Switched off before it gets its recorder, so it is never created, and its own flag keeps
        // it silent when the panel comes back.
        s.CreateObject("Hidden", &panel).SetActive(false);
        s.FindIncludingInactive("Hidden")->AddComponent<Recorder>();
    });
    h.StartUp();
    // Drops the start-up lines, which other tests cover.
    Take();
    Object& panel = *h.scene().Find("Panel");
    Object& button = *h.scene().Find("Panel/Button");
    panel.SetActive(false);
    // The two flags differ here: the button's own flag is still set, but an inactive parent makes
    // it inactive in the hierarchy.
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_TRUE(button.activeSelf());
    button.SetActive(false);  // already off in the hierarchy: nothing more to run
    button.SetActive(true);
    panel.SetActive(true);
    // The parent comes before the child both on the way out and on the way back.
    EXPECT_EQ(Take(), (Journal{"Panel.OnDisable", "Button.OnDisable", "Panel.OnEnable", "Button.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedToARunningActiveObjectIsCreatedAtOnce) {
    Harness h([](Scene& s) { s.CreateObject("Bar"); });
    // The frame makes sure the scene is already running when the component arrives.
    h.Frames(1);
    h.scene().Find("Bar")->AddComponent<Recorder>();
    // Shows that Awake and OnEnable ran inside the call that added the component, while Start was
    // left to the next frame.
    journal.push_back("added");
    h.Frames(1);
    EXPECT_EQ(Take(), (Journal{"Bar.Awake", "Bar.OnEnable", "added", "Bar.Start", "Bar.Update"}));
}

TEST_F(LifecycleTest, WrittenOrdersGovernCreationStartAndSteps) {
    Harness h([](Scene& s) {
        // Made in the order c1, b1, a1, b2 on different objects.
        s.CreateObject("O1").AddComponent<Gamma>("c1");
        s.CreateObject("O2").AddComponent<Beta>("b1");
        s.CreateObject("O3").AddComponent<Alpha>("a1");
        s.CreateObject("O4").AddComponent<Beta>("b2");
        // The three lists give three different sequences (a1 b1 b2 c1, then c1 b1 a1 b2, then b1
        // b2 a1 c1), so using one list in place of another would show. Awake and OnEnable run as a
        // pair for one component before the next is touched.
        s.SetCreatedOrder({typeid(Alpha), typeid(Beta)});
        s.SetStartOrder({typeid(Gamma)});
        s.SetExecutionOrder({typeid(Beta), typeid(Alpha)});
    });
    h.Frames(1);
    EXPECT_EQ(Take(), (Journal{// Listed kinds first, in list order; unlisted after; ties by creation.
                               "a1.Awake", "a1.OnEnable", "b1.Awake", "b1.OnEnable", "b2.Awake",
                               "b2.OnEnable", "c1.Awake", "c1.OnEnable",
                               // Start order: Gamma, then the unlisted in creation order.
                               "c1.Start", "b1.Start", "a1.Start", "b2.Start",
                               // Per-frame order: Beta, Alpha, then the rest.
                               "b1.Update", "b2.Update", "a1.Update", "c1.Update"}));
}

TEST_F(LifecycleTest, QuitReachesComponentsOfActiveObjectsOnce) {
    Harness h([](Scene& s) {
        s.CreateObject("Saver").AddComponent<Recorder>();
        s.CreateObject("Off").AddComponent<Recorder>();
        s.Find("Off")->SetActive(false);
    });
    h.Frames(1);
    Take();
    h.scene().Quit();
    // The second request must not notify anyone again; a single Quit line is expected below.
    h.scene().Quit();
    EXPECT_TRUE(h.scene().quitRequested());
    EXPECT_EQ(Take(), (Journal{"Saver.Quit"}));
}

// Turns its neighbour off from its own created step, as a panel that hides another at start-up.
class HidesNeighbour : public engine::Component {
protected:
    // The result of the lookup is used unchecked, so the scene needs an active object of this name
    // by the time this runs.
    void Awake() override { gameObject().scene().Find("Neighbour")->SetActive(false); }
};

TEST_F(LifecycleTest, ObjectDeactivatedDuringStartUpIsNeverEnabled) {
    Harness h([](Scene& s) {
        // Must be created before its neighbour: creation order decides whose Awake comes first.
        s.CreateObject("Hider").AddComponent<HidesNeighbour>();
        s.CreateObject("Neighbour").AddComponent<Recorder>();
    });
    h.Frames(1);
    // Not even Awake has run for the neighbour, since it was switched off before its turn came.
    EXPECT_EQ(Take(), Journal{});
    h.scene().FindIncludingInactive("Neighbour")->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"Neighbour.Awake", "Neighbour.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsDisabledAndGoneFromTheScene) {
    Harness h([](Scene& s) {
        Object& box = s.CreateObject("Box");
        box.AddComponent<Recorder>();
        s.CreateObject("Lid", &box).AddComponent<Recorder>();
    });
    h.Frames(1);
    Take();
    // Only the parent is named; the child goes with it. Both must be out of reach of lookups right
    // away, without waiting for a frame.
    h.scene().Destroy(*h.scene().Find("Box"));
    EXPECT_EQ(h.scene().FindIncludingInactive("Box"), nullptr);
    EXPECT_EQ(h.scene().FindIncludingInactive("Lid"), nullptr);
    // Further frames must add no line for either object, so the journal holds just one OnDisable
    // each, parent first.
    h.Frames(2);
    EXPECT_EQ(Take(), (Journal{"Box.OnDisable", "Lid.OnDisable"}));
    EXPECT_TRUE(h.scene().roots().empty());
}

}  // namespace
