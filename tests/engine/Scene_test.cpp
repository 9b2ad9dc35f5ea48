// The scene's objects: finding them, their placement in the hierarchy, UI rectangles and clones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "tests/support/Harness.h"

using engine::Object;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;
using testsupport::Harness;

namespace {

// Builds small scenes in a Harness callback, changes them through the engine's own calls and
// compares names, paths, placements and logged errors with values worked out by hand. The order of
// the hierarchy runs through much of it: parents come before their children and siblings follow
// their list, whatever the order of creation. Names turns a list of objects into their names, so
// that an order can be compared as a whole. Pickup and Unique are the components used to see what
// cloning and component searches do. Object references taken from a scene are used only while its
// Harness lives.
std::vector<std::string> Names(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    for (const Object* o : objects) names.push_back(o->name());
    return names;
}

TEST(SceneFind, FindsActiveObjectsByNameOrPathAndChildrenDirectly) {
    Harness h([](Scene& s) {
        Object& canvas = s.CreateObject("Canvas");
        Object& bar = s.CreateObject("GoldBar", &canvas);
        s.CreateObject("Text", &bar);
        Object& shop = s.CreateObject("Shop", &canvas);
        // Only Shop itself is switched off. Its Text keeps its own switch, yet Find must pass over
        // it too, because an ancestor is inactive.
        shop.SetActive(false);
        s.CreateObject("Text", &shop);
        s.CreateObject("Audio");
        s.CreateTemplate("Coin");
    });
    Scene& s = h.scene();
    struct Case {
        const char* query;
        const char* path;  // of the object found, "" for none
        const char* pathIncludingInactive;
    };
    // A path without a leading slash may begin at any depth, so "GoldBar/Text" matches below
    // Canvas. A leading slash ties it to a root: "/GoldBar" finds nothing, since GoldBar is a
    // child. Where two objects share the name "Text", the one under GoldBar wins because it stands
    // first in the scene.
    const Case cases[] = {
        {"Audio", "Audio", "Audio"},
        {"Text", "Canvas/GoldBar/Text", "Canvas/GoldBar/Text"},
        {"GoldBar/Text", "Canvas/GoldBar/Text", "Canvas/GoldBar/Text"},
        {"Shop/Text", "", "Canvas/Shop/Text"},
        {"Shop", "", "Canvas/Shop"},
        {"/Canvas/GoldBar", "Canvas/GoldBar", "Canvas/GoldBar"},
        {"/GoldBar", "", ""},
        {"Coin", "", ""},  // templates live outside the scene
        {"Missing", "", ""},
    };
    for (const Case& c : cases) {
        Object* found = s.Find(c.query);
        Object* any = s.FindIncludingInactive(c.query);
        // A missing object is compared as the empty path, so a row with "" expects a null result.
        // Path() gives the names from the root down, without a leading slash.
        EXPECT_EQ(found ? found->Path() : "", c.path) << c.query;
        EXPECT_EQ(any ? any->Path() : "", c.pathIncludingInactive) << c.query;
    }

    Object& canvas = *s.Find("Canvas");
    EXPECT_EQ(canvas.FindChild("Text"), nullptr) << "only direct children";
    // FindChild also returns a switched-off child, unlike Find.
    ASSERT_NE(canvas.FindChild("Shop"), nullptr);
    EXPECT_EQ(canvas.FindDescendant("GoldBar/Text"), s.Find("Text"));

    // A new name counts at once: the old one must stop matching and the new one must match without
    // a frame in between.
    s.Find("Audio")->SetName("Sound");
    EXPECT_EQ(s.Find("Audio"), nullptr);
    EXPECT_NE(s.Find("Sound"), nullptr);
}

// A find answers as a walk of the tree in scene order would, whatever happened to the tree since
// it was built: clones made and destroyed, objects renamed, moved, reordered, switched off.
TEST(SceneFind, AnswersAsAWalkOfTheTreeAfterEveryChange) {
    Object* coinTemplate = nullptr;
    Harness h([&](Scene& s) {
        Object& a = s.CreateObject("A");
        s.CreateObject("Item", &a);
        Object& b = s.CreateObject("B");
        s.CreateObject("Item", &b).SetActive(false);
        s.CreateObject("Lone", &b);
        coinTemplate = &s.CreateTemplate("Coin");
        // This Item starts as a root of the scene and then moves under the template. That takes it
        // out of the scene, so a lookup of "Item" must no longer return it.
        s.CreateObject("Item", nullptr).SetParent(coinTemplate);
    });
    Scene& s = h.scene();
    // The yardstick: the first object of that name in a plain walk over AllObjects, or null. It
    // keeps no memory between calls, so it follows the tree as it is now.
    const auto walked = [&](const std::string& name, bool includeInactive) -> Object* {
        for (Object* o : s.AllObjects(includeInactive))
            if (o->name() == name) return o;
        return nullptr;
    };
    // Compares both kinds of find with the walk for names that exist at some steps and not at
    // others. "Coin" belongs to the template alone, so it should be null throughout, and "Renamed"
    // is null until the first change.
    const auto same = [&](const char* step) {
        for (const char* name : {"A", "B", "Item", "Lone", "Coin", "Coin(Clone)", "Renamed"}) {
            EXPECT_EQ(s.Find(name), walked(name, false)) << step << ": " << name;
            EXPECT_EQ(s.FindIncludingInactive(name), walked(name, true)) << step << ": " << name;
        }
    };
    same("built");
    Object& a = *s.Find("A");
    Object& b = *s.Find("B");
    // A's Item was the first match. Without it the name is left with B's switched-off Item: Find
    // gives null, while the search including inactive objects gives that one.
    a.FindChild("Item")->SetName("Renamed");
    same("renamed");
    // The clone brings its own active Item in under A, ahead of B's, so a name can gain an earlier
    // match through an object deep inside a clone.
    Object& clone = s.Instantiate(*coinTemplate, &a);
    same("cloned");
    b.FindChild("Item")->SetActive(true);
    same("switched on");
    // Moving A behind B changes no name and no switch, yet the first Item is now B's instead of
    // the clone's.
    a.SetAsLastSibling();
    same("reordered");
    // The child leaves the clone for B, so B now holds two objects named Item and the one standing
    // first must win.
    clone.FindChild("Item")->SetParent(&b);
    same("moved");
    s.Destroy(b);
    same("destroyed");
    // After this frame b refers to a freed object and must not be used again. Everything that
    // stood under B, the moved Item included, has gone with it.
    h.Frames(1);  // the destroyed go at the frame's end
    same("freed");
    // The clone is still waiting for the frame's end when a new root takes the same name, so for a
    // moment two objects can claim "Coin(Clone)".
    s.Destroy(clone);
    s.CreateObject("Coin(Clone)");
    same("made again");
}

TEST(SceneFind, TagsFindActiveObjectsInSceneOrder) {
    Harness h([](Scene& s) {
        Object& a = s.CreateObject("A");
        Object& b = s.CreateObject("B");
        s.CreateObject("B1", &b).SetTag("RewardSpawn");
        a.SetTag("RewardSpawn");
        Object& later = s.CreateObject("A1", &a);  // made last, but inside the first root
        later.SetTag("RewardSpawn");
        s.CreateObject("Off").SetTag("RewardSpawn");
        s.Find("Off")->SetActive(false);
    });
    // Creation order would give A, B1, A1. Scene order goes through all of A before it reaches B,
    // hence A, A1, B1; Off carries the tag but is inactive.
    EXPECT_EQ(Names(h.scene().FindAllWithTag("RewardSpawn")), (std::vector<std::string>{"A", "A1", "B1"}));
    EXPECT_EQ(h.scene().FindWithTag("RewardSpawn")->name(), "A");
    EXPECT_EQ(h.scene().FindWithTag("Missing"), nullptr);
    EXPECT_TRUE(h.scene().Find("A")->CompareTag("RewardSpawn"));
}

TEST(SceneObject, LayerOutsideTheRangeIsRefused) {
    Harness h([](Scene& s) { s.CreateObject("Coin"); });
    Object& coin = *h.scene().Find("Coin");
    coin.SetLayer(12);
    // A refused layer leaves the one before it in place, so after 32 and -1 the coin is still on
    // 12. The last valid layer, 31, is accepted below.
    coin.SetLayer(32);
    coin.SetLayer(-1);
    EXPECT_EQ(coin.layer(), 12);
    coin.SetLayer(31);
    EXPECT_EQ(coin.layer(), 31);
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error, "Layer 32 of \"Coin\" is outside 0 to 31"));
}

TEST(SceneObject, ReparentingKeepsOrDropsTheWorldPlacement) {
    Harness h([](Scene& s) {
        Object& panel = s.CreateObject("Panel");
        panel.transform().SetLocalPosition({10, 5, 0});
        panel.transform().SetLocalScale({2, 2, 0});  // a flat UI scale
        Object& icon = s.CreateObject("Icon", &panel);
        icon.transform().SetLocalPosition({1, 1, 3});
        Object& tooltip = s.CreateObject("Tooltip");
        tooltip.transform().SetLocalPosition({4, 1, 0});
        tooltip.transform().SetLocalScale({0.5f, 0.25f, 1});
        s.CreateObject("Loose").transform().SetLocalPosition({6, 7, 5});
    });
    Scene& s = h.scene();
    Object& icon = *s.Find("Icon");
    Object& tooltip = *s.Find("Tooltip");
    Object& loose = *s.Find("Loose");
    // World position is the parent's position plus its scale times the local one: 10 + 2 * 1 = 12
    // and 5 + 2 * 1 = 7.
    EXPECT_EQ(icon.transform().position(), (Vector3{12, 7, 0})) << "the depth vanishes under a scale z of 0";
    EXPECT_EQ(icon.transform().lossyScale(), (Vector3{2, 2, 0}));

    icon.SetParent(&tooltip);  // keeps its place on screen
    EXPECT_EQ(icon.transform().position(), (Vector3{12, 7, 0}));
    // Keeping the world place means solving for new local values: (12 - 4) / 0.5 = 16 and (7 - 1)
    // / 0.25 = 24. The scale follows the same way, 2 / 0.5 = 4 and 2 / 0.25 = 8.
    EXPECT_EQ(icon.transform().localPosition(), (Vector3{16, 24, 0}));
    EXPECT_EQ(icon.transform().localScale(), (Vector3{4, 8, 0}));
    EXPECT_EQ(icon.transform().lossyScale(), (Vector3{2, 2, 0}));
    EXPECT_EQ(icon.parent(), &tooltip);
    EXPECT_TRUE(s.Find("Panel")->children().empty());

    icon.SetParent(s.Find("Panel"), false);  // keeps its local values
    EXPECT_EQ(icon.transform().localPosition(), (Vector3{16, 24, 0}));
    // With the local values kept, the world place jumps: 10 + 2 * 16 = 42 and 5 + 2 * 24 = 53.
    EXPECT_EQ(icon.transform().position(), (Vector3{42, 53, 0}));

    // Under a parent whose scale z is 0 the local depth cannot be derived: it stays as it was.
    loose.SetParent(s.Find("Panel"));
    // (6 - 10) / 2 = -2 and (7 - 5) / 2 = 1. Depth would need a division by 0, so the local 5
    // stays, and in the world it is flattened to 0.
    EXPECT_EQ(loose.transform().localPosition(), (Vector3{-2, 1, 5}));
    EXPECT_EQ(loose.transform().localScale(), (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(loose.transform().position(), (Vector3{6, 7, 0}));

    // Leaving the parent turns the current world place into the local one. The depth was 0 under
    // Panel, so the original 5 does not come back. The object joins the end of the roots.
    loose.SetParent(nullptr);
    EXPECT_EQ(loose.parent(), nullptr);
    EXPECT_EQ(loose.transform().localPosition(), (Vector3{6, 7, 0}));
    EXPECT_EQ(s.roots().back(), &loose);
}

TEST(SceneObject, ReparentingUnderATurnedParentKeepsTheTurnOnScreen) {
    Harness h([](Scene& s) {
        Object& wheel = s.CreateObject("Wheel");
        wheel.transform().SetLocalRotation(90);
        s.CreateObject("Spoke").transform().SetLocalPosition({0, 2, 0});
    });
    Object& spoke = *h.scene().Find("Spoke");
    spoke.SetParent(h.scene().Find("Wheel"));
    const Vector3 local = spoke.transform().localPosition();
    // The spoke stays at (0, 2) in the world. Seen from a wheel turned by 90 degrees that point
    // lies at (2, 0), and a local turn of -90 cancels the wheel's. The sine and cosine of a right
    // angle are not exact in floating point, hence the tolerance.
    EXPECT_NEAR(local.x, 2, 1e-6);
    EXPECT_NEAR(local.y, 0, 1e-6);
    EXPECT_FLOAT_EQ(spoke.transform().rotation(), 0);
    EXPECT_FLOAT_EQ(spoke.transform().localRotation(), -90);
    h.scene().Find("Wheel")->transform().Rotate(90);
    // The wheel now stands at 180 degrees and carries the spoke along, from local (2, 0) to (-2,
    // 0) in the world.
    EXPECT_NEAR(spoke.transform().position().x, -2, 1e-6);
    EXPECT_NEAR(spoke.transform().position().y, 0, 1e-6);
}

TEST(SceneObject, ReparentingUnderItsOwnDescendantIsRefused) {
    Harness h([](Scene& s) { s.CreateObject("Child", &s.CreateObject("Parent")); });
    Object& parent = *h.scene().Find("Parent");
    // Accepting this would close a loop of parents with no root above it. The call must leave the
    // hierarchy alone and log one error.
    parent.SetParent(h.scene().Find("Child"));
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(h.logs().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(SceneObject, SiblingOrderCanBeChanged) {
    Harness h([](Scene& s) {
        Object& list = s.CreateObject("List");
        for (const char* n : {"a", "b", "c"}) s.CreateObject(n, &list);
    });
    Object& list = *h.scene().Find("List");
    list.FindChild("a")->SetAsLastSibling();
    EXPECT_EQ(Names(list.children()), (std::vector<std::string>{"b", "c", "a"}));
    // From b, c, a this gives b, a, c; moving c to the front then gives c, b, a.
    list.FindChild("a")->SetSiblingIndex(1);
    list.FindChild("c")->SetAsFirstSibling();
    EXPECT_EQ(Names(list.children()), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(list.FindChild("b")->siblingIndex(), 1);
}

// Wherever the object stands, it ends just before the sibling; the others keep their order.
TEST(SceneObject, AnObjectMovesToJustBeforeASibling) {
    struct Case {
        const char* moved;
        const char* before;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"a", "d", {"b", "c", "a", "d", "e"}},  // from before it
        {"e", "b", {"a", "e", "b", "c", "d"}},  // from after it
        {"b", "c", {"a", "b", "c", "d", "e"}},  // already there
        {"c", "b", {"a", "c", "b", "d", "e"}},  // from just after it
        {"e", "a", {"e", "a", "b", "c", "d"}},  // to the front
        {"c", "c", {"a", "b", "c", "d", "e"}},  // before itself: stays
    };
    for (const auto& c : cases) {
        // Each row gets a fresh list, since a move would otherwise change the starting order of
        // the next one.
        Harness h([](Scene& s) {
            Object& list = s.CreateObject("List");
            for (const char* n : {"a", "b", "c", "d", "e"}) s.CreateObject(n, &list);
        });
        Object& list = *h.scene().Find("List");
        // Taking the object out shifts the siblings behind it. For a before d, d drops from index
        // 3 to 2 once a is gone, so a belongs at 2; for e before b, b keeps index 1.
        list.FindChild(c.moved)->MoveBefore(*list.FindChild(c.before));
        EXPECT_EQ(Names(list.children()), c.order) << c.moved << " before " << c.before;
        EXPECT_TRUE(h.logs().Texts(engine::LogLevel::Error).empty());
    }
}

TEST(SceneObject, MovingBeforeAnObjectOfAnotherParentIsRefused) {
    Harness h([](Scene& s) {
        Object& list = s.CreateObject("List");
        for (const char* n : {"a", "b"}) s.CreateObject(n, &list);
        s.CreateObject("Loose");
    });
    Object& list = *h.scene().Find("List");
    h.scene().Find("Loose")->MoveBefore(*list.FindChild("b"));
    // Here the target is the object's own parent, which is a root and so no sibling of b.
    // MoveBefore reorders within one parent and never moves an object to another.
    list.FindChild("b")->MoveBefore(list);
    EXPECT_EQ(Names(list.children()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(h.scene().Find("Loose")->parent(), nullptr);
    EXPECT_EQ(h.logs().Texts(engine::LogLevel::Error).size(), 2u);
}

TEST(SceneRect, AnchoredPositionCountsFromTheAnchorPointInTheParent) {
    Harness h([](Scene& s) {
        Object& panel = s.CreateObject("Panel");
        panel.rect().SetSizeDelta({200, 100});
        s.CreateObject("Title", &panel);
        s.CreateObject("Fill", &panel);
        s.CreateObject("Corner", &panel);
        s.CreateObject("Plain").transform().SetLocalPosition({3, 4, 5});
    });
    Scene& s = h.scene();
    Object& title = *s.Find("Title");
    // Pinned to the top centre, as the phone layout does: anchors, pivot, then position (0, 0).
    title.rect().SetAnchorMin({0.5f, 1});
    title.rect().SetAnchorMax({0.5f, 1});
    title.rect().SetPivot({0.5f, 1});
    title.rect().SetAnchoredPosition({0, 0});
    // Panel is 200 by 100 around its centre, so its top centre lies at (0, 50). The pivot sits
    // exactly there when the anchored position is (0, 0).
    EXPECT_EQ(title.transform().localPosition(), (Vector3{0, 50, 0}));

    Object& fill = *s.Find("Fill");
    fill.rect().SetAnchorMin({0, 0});
    fill.rect().SetAnchorMax({1, 1});
    fill.rect().SetSizeDelta({-20, -20});
    // With anchors on opposite corners the size delta is added to the parent's size: 200 - 20 =
    // 180 and 100 - 20 = 80.
    EXPECT_EQ(fill.rect().size(), (Vector2{180, 80}));
    EXPECT_EQ(fill.rect().localRect(), (engine::Rect{-90, -40, 180, 80}));

    Object& corner = *s.Find("Corner");
    corner.rect().SetAnchorMin({0, 1});
    corner.rect().SetAnchorMax({0, 1});
    corner.rect().SetPivot({0, 1});
    corner.rect().SetAnchoredPosition({10, -10});
    // The top left corner of Panel is (-100, 50), and the offset (10, -10) leads to (-90, 40).
    EXPECT_EQ(corner.transform().localPosition(), (Vector3{-90, 40, 0}));

    // The parent grows: its children keep their anchored positions and move with their anchors.
    s.Find("Panel")->rect().SetSizeDelta({300, 200});
    EXPECT_EQ(corner.rect().anchoredPosition(), (Vector2{10, -10}));
    // The corner has moved to (-150, 100), so the same offset now gives (-140, 90). The stretched
    // Fill grows with the panel, 300 - 20 by 200 - 20.
    EXPECT_EQ(corner.transform().localPosition(), (Vector3{-140, 90, 0}));
    EXPECT_EQ(title.transform().localPosition(), (Vector3{0, 100, 0}));
    EXPECT_EQ(fill.rect().size(), (Vector2{280, 180}));

    // An object that is no UI element: its anchored position is its local position.
    EXPECT_EQ(s.Find("Plain")->rect().anchoredPosition(), (Vector2{3, 4}));
}

// A loot object's behaviour: a setting, a reference into its own hierarchy and one outside it.
class Pickup : public engine::Component {
public:
    int value = 0;
    Object* sparkle = nullptr;
    Object* bar = nullptr;
    // Swaps references to objects inside the cloned hierarchy for their copies; Map hands back
    // others, such as bar, as they are. Without this the clone's sparkle would still point into
    // the template.
    void RemapClonedReferences(const engine::CloneMap& map) override {
        sparkle = map.Map(sparkle);
        bar = map.Map(bar);
    }
};

// Holds something that cannot be copied.
class Unique : public engine::Component {
public:
    // A unique_ptr member deletes the copy constructor of the class, which is what makes this
    // component impossible to clone.
    std::unique_ptr<int> handle = std::make_unique<int>(1);
};

TEST(SceneClone, CloneCopiesTheTemplateWithItsPlacementAndState) {
    Object* coin = nullptr;
    Harness h([&](Scene& s) {
        Object& bar = s.CreateObject("GoldBar");
        coin = &s.CreateTemplate("GoldCoin");
        coin->SetTag("GoldCoin");
        coin->SetLayer(12);
        coin->transform().SetLocalPosition({1, 2, 0});
        coin->transform().SetLocalScale({0.5f, 0.5f, 0});
        // The template's own switch is copied as well, so its clones start switched off.
        coin->SetActive(false);
        Object& sparkle = s.CreateObject("Sparkle", coin);
        Pickup& p = coin->AddComponent<Pickup>();
        p.value = 7;
        p.sparkle = &sparkle;
        p.bar = &bar;
        coin->AddComponent<Unique>();
    });
    h.StartUp();
    Scene& s = h.scene();
    Object& clone = s.Instantiate(*coin);
    EXPECT_EQ(clone.name(), "GoldCoin(Clone)");
    EXPECT_EQ(clone.parent(), nullptr);
    EXPECT_EQ(clone.tag(), "GoldCoin");
    EXPECT_EQ(clone.layer(), 12);
    EXPECT_FALSE(clone.activeSelf());
    EXPECT_EQ(clone.transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(clone.transform().localScale(), (Vector3{0.5f, 0.5f, 0}));
    ASSERT_EQ(clone.children().size(), 1u);
    EXPECT_EQ(clone.children()[0]->name(), "Sparkle");

    Pickup* p = clone.GetComponent<Pickup>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 7);
    EXPECT_EQ(p->sparkle, clone.children()[0]) << "points into the clone";
    EXPECT_EQ(p->bar, s.Find("GoldBar")) << "points outside, unchanged";
    // The copied component must belong to the clone and not to the object it was copied from.
    EXPECT_EQ(&p->gameObject(), &clone);
    EXPECT_EQ(clone.GetComponent<Unique>(), nullptr);
    EXPECT_TRUE(h.logs().Contains(engine::LogLevel::Error,
                                  "A component of \"GoldCoin\" cannot be copied; the clone goes without it"));

    EXPECT_EQ(s.FindIncludingInactive("GoldCoin(Clone)"), &clone);
    // The suffix is added to whatever name the source has, so a clone of a clone carries it twice.
    EXPECT_EQ(s.Instantiate(clone).name(), "GoldCoin(Clone)(Clone)");

    Object& holder = s.CreateObject("Holder");
    holder.transform().SetLocalPosition({100, 0, 0});
    Object& held = s.Instantiate(*coin, &holder);
    EXPECT_EQ(held.parent(), &holder);
    // Under a parent the template's placement is taken as local, not as a place in the world: x
    // becomes 100 + 1 = 101.
    EXPECT_EQ(held.transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(held.transform().position(), (Vector3{101, 2, 0}));
}

TEST(SceneComponents, FoundInSceneOrderAndByKind) {
    Harness h([](Scene& s) {
        Object& a = s.CreateObject("A");
        s.CreateObject("B").AddComponent<Pickup>().value = 3;
        s.CreateObject("A1", &a).AddComponent<Pickup>().value = 2;
        // The values number the components in scene order, while they are added in the order 3, 2,
        // 1, 4. A search that followed creation would fail.
        a.AddComponent<Pickup>().value = 1;
        Object& off = s.CreateObject("Off");
        off.AddComponent<Pickup>().value = 4;
        off.SetActive(false);
    });
    std::vector<int> all, active;
    // FindComponents includes inactive objects unless told otherwise, whereas
    // GetComponentsInChildren leaves them out by default.
    for (Pickup* p : h.scene().FindComponents<Pickup>()) all.push_back(p->value);
    for (Pickup* p : h.scene().FindComponents<Pickup>(false)) active.push_back(p->value);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(active, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h.scene().FindComponent<Pickup>()->value, 1);
    Object& a = *h.scene().Find("A");
    EXPECT_EQ(a.GetComponentInChildren<Pickup>()->value, 1);
    EXPECT_EQ(a.GetComponentsInChildren<Pickup>().size(), 2u);
    // The search upwards begins at the object itself, so A1 yields its own 2 and not its parent's
    // 1.
    EXPECT_EQ(h.scene().Find("A1")->GetComponentInParent<Pickup>()->value, 2);
    a.FindChild("A1")->SetActive(false);
    EXPECT_EQ(a.GetComponentsInChildren<Pickup>().size(), 1u);
    EXPECT_EQ(a.GetComponentsInChildren<Pickup>(true).size(), 2u);
}

}  // namespace
