// tests/scene/HeadlessDriver_test.cpp — the scripted headless run: a script clicks a button
// through the pointer, reads labels and fields, sweeps over every coin, and a bad line stops
// the run with a clear message.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "engine/Ui.h"
#include "scene/Handlers.h"
#include "scene/HeadlessDriver.h"
#include "scene/SceneBuilder.h"

namespace {

// A shop in miniature: a button that buys a hammer, its price label, coins the pointer touches.
class Shop : public engine::Component {
public:
    // These counters belong to the class, so they outlive the scene that a run builds. RunScript
    // sets them back to zero before each script, and scripts reach them by name through
    // kShopFields.
    static inline int hammers = 0;
    static inline int coinsTouched = 0;
    static inline int escapes = 0;

    // The label gets a line break and a colour tag on purpose: the text command must print it as
    // one line, with the break written as \n and the tag left in. Both pointers must be set by
    // BuildShop before a click arrives.
    void BuyHammer() {
        ++hammers;
        priceText->SetText("Bought " + engine::FormatNumber(hammers) + "\n<color=green>ok");
        sound->Play();
    }

    // Filled when the scene is finished, by the name given to Link; sound is set directly in
    // BuildShop. Through kShopRefs a script can name priceText and gems as objects, for example
    // Shop.gems[0].
    engine::Label* priceText = nullptr;
    engine::AudioSource* sound = nullptr;
    std::vector<engine::Object*> gems;

protected:
    void Update() override {
        // GetKeyDown holds for the frame in which the key goes down, so a key held over three
        // frames adds one escape and one log line.
        if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
        ++escapes;
        engine::LogInfo("Escape pressed");
    }
};

class Coin : public engine::Component {
public:
    // Counts into Shop's shared counter, so one number tells how many coins a sweep reached.
    void OnPointerEnter(const engine::PointerEvent&) override { ++Shop::coinsTouched; }
};

// No test refers to this table or the two below by variable: constructing them at start-up makes
// the names known that scripts and BindClick use as strings.
const engine::FieldTable kShopFields{
    "Shop", {BRINDLE_FIELD(Shop, hammers), BRINDLE_FIELD(Shop, coinsTouched), BRINDLE_FIELD(Shop, escapes)}};
const scene::HandlerTable kShopHandlers{BRINDLE_HANDLER(Shop, BuyHammer)};
const engine::ReferenceTable kShopRefs{"Shop", {BRINDLE_REF(Shop, priceText), BRINDLE_REF(Shop, gems)}};

void BuildShop(engine::Scene& s) {
    scene::Handlers::InstallDispatch();
    scene::SceneBuilder b(s);
    auto shopObject = b.Root("Shop");
    auto& shop = shopObject.Add<Shop>();
    auto& sound = shopObject.Add<engine::AudioSource>();
    sound.SetClip({"PurchaseSound", 1});
    shop.sound = &sound;
    // The centre of this 1080x1920 canvas is (540, 960), and the positions below are offsets from
    // it. The hammer button at (0, 100) therefore stands at (540, 1060), the point one script
    // presses by number.
    b.Root("Canvas").Add<engine::Canvas>().SetReferenceResolution({1080, 1920});
    // Adding the canvas gives back the component, so the object is looked up again and wrapped in
    // a Node to hang children on.
    auto canvas = scene::Node(*s.Find("Canvas"));
    auto panel = canvas.Child("shopPanel").Size({800, 600});
    auto hammer = panel.Child("hammerUpgrade").Size({400, 120}).Position({0, 100});
    hammer.Image("hammerUpgrade");
    b.BindClick(hammer.Button(), "Shop.BuyHammer");
    // The label lies across the button's centre, where a click lands, so it is taken out of the
    // pointer's targets.
    hammer.Child("hammerPriceText").Size({400, 60}).Label("Buy").SetRaycastTarget(false);
    panel.Child("lockedHammer").Active(false).Image("lock");
    // A second shop entry of the same name elsewhere, and a cover over a third button.
    canvas.Child("otherPanel").Child("hammerUpgrade").Position({0, -800});
    // Button and cover share the centre (540, 560). The cover is the larger and is declared later,
    // so it lies on top and the click aimed at the button meets it first.
    auto covered = canvas.Child("covered").Size({200, 100}).Position({0, -400});
    covered.Button();
    canvas.Child("cover").Size({300, 300}).Position({0, -400}).Image("cover");
    auto coins = b.Root("coins");
    // Three active coins at x 0, 1 and 2: a sweep over "coin" adds 3, and the position of
    // coins/coin is that of the first, 0 0 0.
    for (int i = 0; i < 3; ++i) coins.Child("coin").LocalPosition({float(i), 0, 0}).Add<Coin>();
    coins.Child("coin").Active(false).Add<Coin>();  // a coin back in its pool is not swept
    // Gems whose names hold blanks, one of them back in its pool.
    for (int i = 0; i < 3; ++i) coins.Child("Yellow Sapphire(Clone)").Active(i != 1).Add<Coin>();
    // A list taller than its view: 200 high content in a 100 high view at the canvas centre.
    auto list = canvas.Child("list").Size({300, 100}).Position({0, 600});
    // The list starts at its top: the content's centre is 50 below the view's and its half height
    // is 100, so its upper edge is at +50, level with the upper edge of the 100 high view.
    list.Add<engine::ScrollRect>().SetContent(
        &list.Child("listContent").Size({300, 200}).Position({0, -50}).object());
    auto hidden = b.Root("hiddenPanel").Active(false);
    // Its own flag stays on while its parent is off, which is the difference between the active
    // and active-self commands.
    hidden.Child("insideHidden");
    b.Link(shop.priceText, "hammerPriceText");
    // Two objects are named hammerUpgrade, so full paths are needed. The order fixes the indices:
    // gems[0] is the working button, gems[1] the one at (540, 160).
    b.LinkAll(shop.gems, {"Canvas/shopPanel/hammerUpgrade", "Canvas/otherPanel/hammerUpgrade"});
    scene::SceneBuilder::Finish(s);
}

struct ScriptRun {
    // 0 when the script ran to its end or to quit, 1 when a line was refused.
    int code;
    std::string out;
    std::string err;
};

// Runs one script on a freshly built shop and hands back the code and both streams. The fixed
// frame time and seed make the outcome repeatable; the frame time of 0.25 s also enters the limit
// that the wait command reports.
ScriptRun RunScript(const std::string& script) {
    Shop::hammers = Shop::coinsTouched = Shop::escapes = 0;
    DriverOptions options;
    options.frameTime = 0.25f;
    options.seed = 7;
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = RunDriverScript(options, BuildShop, in, out, err);
    return {code, out.str(), err.str()};
}

// Follows one purchase through several commands. The click raises hammers to 1, set makes it 5 and
// invoke runs the button's handler once more, giving 6. The line after quit names no existing
// object, so reading it would end the run with code 1 instead of 0.
TEST(HeadlessDriver, ClicksAButtonThroughThePointerAndReadsTheLabel) {
    ScriptRun r = RunScript(
        "# buy a hammer the way a player does\n"
        "frames 2\n"
        "text hammerPriceText\n"
        "click Canvas/shopPanel/hammerUpgrade\n"
        "text Canvas/shopPanel/hammerUpgrade/hammerPriceText\n"
        "get Shop.hammers\n"
        "sounds\n"
        "set Shop.hammers 5\n"
        "invoke Canvas/shopPanel/hammerUpgrade\n"
        "get Shop.hammers\n"
        "\n"
        "pointer-enter coin\n"
        "get Shop.coinsTouched\n"
        "press Escape\n"
        "get Shop.escapes\n"
        "active lockedHammer\n"
        "color lockedHammer\n"
        "sprite Canvas/shopPanel/hammerUpgrade\n"
        "interactable Canvas/shopPanel/hammerUpgrade\n"
        "position coins/coin\n"
        "quit\n"
        "text never-read\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "Buy\n"
              "Bought 1\\n<color=green>ok\n"
              "1\n"
              "PurchaseSound volume 1 pitch 1 from 0 at 1\n"
              "6\n"
              "3\n"
              "1\n"
              "false\n"
              "1 1 1 1\n"
              "hammerUpgrade\n"
              "true\n"
              "0 0 0\n");
}

// Each script stops with code 1 and says just `err` on stderr.
struct Refused {
    const char* script;
    const char* err;
};
// Each case gets its own run, so an earlier refusal leaves no changed scene or counters behind for
// the next.
void ExpectRefused(std::initializer_list<Refused> cases) {
    for (const Refused& c : cases) {
        ScriptRun r = RunScript(c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

// The first case fails on its second line to show that the message counts script lines from 1.
// Apart from that the cases go through unknown commands, ambiguous or hidden objects, covered
// buttons and values of the wrong kind.
TEST(HeadlessDriver, StopsAtABadLineWithAClearMessage) {
    ExpectRefused({
        {"frames 1\njump 3\n", "script:2: unknown command \"jump\"\n"},
        {"text nowhere\n", "script:1: no object \"nowhere\"\n"},
        {"text hammerUpgrade\n", "script:1: 2 objects are named \"hammerUpgrade\"; give a path\n"},
        {"text Canvas/shopPanel\n", "script:1: \"Canvas/shopPanel\" has no label\n"},
        {"click lockedHammer\n", "script:1: \"lockedHammer\" is not active\n"},
        {"click Canvas/covered\n",
         "script:1: the click at (540, 560) did not reach \"Canvas/covered\": \"Canvas/cover\" is over it\n"},
        {"frames many\n", "script:1: \"many\" is not a frame count\n"},
        {"frames\n", "script:1: usage: frames N\n"},
        {"get Shop.nothing\n", "script:1: unknown field \"Shop.nothing\"\n"},
        {"set Shop.hammers lots\n", "script:1: \"lots\" is not a value of Shop.hammers (int)\n"},
        {"press Space\n", "script:1: unknown key \"Space\" (Escape, LeftControl)\n"},
        {"pointer-enter coin(Clone)\n", "script:1: no active object \"coin(Clone)\"\n"},
        {"draws dice 3\n", "script:1: usage: draws int N... / draws float X...\n"},
    });
}

// Two of the three sapphires are active, so the count is 2 and the first sweep brings coinsTouched
// to 2, the second to 4. pointer-enter-all accepts a name that matches nothing and prints 0, where
// pointer-enter stops the script. The hammers rise to 1 by the click on gems[0], to 2 by press and
// release over the button, and to 3 by the same at its coordinates.
TEST(HeadlessDriver, ReachesObjectsByBlankNamesQuotesAndReferences) {
    ScriptRun r = RunScript(
        "count Yellow Sapphire(Clone)\n"
        "count \"coin\"\n"
        "count nothing here\n"
        "pointer-enter-all Yellow Sapphire(Clone)\n"
        "pointer-enter-all nothing here\n"
        "get Shop.coinsTouched\n"
        "pointer-enter \"Yellow Sapphire(Clone)\"\n"
        "get Shop.coinsTouched\n"
        // A reference names the object its field holds, whatever names repeat.
        "text Shop.priceText\n"
        "click Shop.gems[0]\n"
        "get Shop.hammers\n"
        "position Shop.gems[1]\n"
        // The own flag beside the shown one.
        "active insideHidden\n"
        "active-self insideHidden\n"
        "active-self hiddenPanel\n"
        // A press and a release through an object's screen point make a click.
        "pointer-down Canvas/shopPanel/hammerUpgrade\n"
        "pointer-move Canvas/shopPanel/hammerUpgrade\n"
        "pointer-up\n"
        "get Shop.hammers\n"
        "pointer-down 540 1060\n"
        "pointer-up\n"
        "get Shop.hammers\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "2\n3\n0\n"
              "2\n0\n2\n"
              "4\n"
              "Buy\n"
              "1\n"
              "540 160 0\n"
              "false\ntrue\nfalse\n"
              "2\n"
              "3\n");
}

// Index 2 is the first one outside a list of two. The wait of 1e10 seconds at 0.25 s a frame would
// be 4e10 frames, far above 2147483647, and must be refused before it is run.
TEST(HeadlessDriver, RefusesBadNamesReferencesAndWaits) {
    ExpectRefused({
        {"text \"hammerPriceText\n", "script:1: a quoted name needs its closing quote: \"hammerPriceText\n"},
        {"text\n", "script:1: usage: text OBJECT\n"},
        {"count\n", "script:1: usage: count NAME\n"},
        {"click Shop.gems\n", "script:1: \"Shop.gems\" is a list of 2 references: give an index\n"},
        {"click Shop.gems[2]\n", "script:1: index 2 is outside \"Shop.gems[2]\" (2 elements)\n"},
        {"pointer-down Canvas/nowhere\n", "script:1: no object \"Canvas/nowhere\"\n"},
        {"wait 1e10\n",
         "script:1: wait 1e10 is more frames than a run can take (at most 2147483647 frames of "
         "0.25 s)\n"},
    });
}

// The content's centre stands 50 under the view's at the top, 50 above it at the foot.
TEST(HeadlessDriver, ScrollsAListToAFractionOfItsLength) {
    ScriptRun r = RunScript(
        "position listContent\n"
        "scroll 0 list\n"
        "position listContent\n"
        "scroll 0.5 Canvas/list\n"
        "position listContent\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // The view's centre is at 960 + 600 = 1560. The content starts at 1510, the top; fraction 0
    // moves it to 1610, the foot; 0.5 puts it halfway, at 1560.
    EXPECT_EQ(r.out, "540 1510 0\n540 1610 0\n540 1560 0\n");
    const std::pair<const char*, const char*> refused[] = {
        {"scroll 0.5\n", "script:1: usage: scroll FRACTION OBJECT\n"},
        {"scroll 2 list\n", "script:1: scroll needs a fraction from 0 (foot) to 1 (top)\n"},
        {"scroll 1 shopPanel\n", "script:1: \"shopPanel\" is no scroll view\n"},
    };
    for (const auto& [script, err] : refused) {
        ScriptRun bad = RunScript(script);
        EXPECT_EQ(bad.code, 1) << script;
        EXPECT_EQ(bad.err, err) << script;
    }
}

// The first log prints the line of the key press, and the second prints nothing because that line
// was already shown. Holding Escape for three frames then adds a single new line for the last log.
TEST(HeadlessDriver, ScriptsDrawsAndPrintsTheLog) {
    ScriptRun r = RunScript(
        "draws int 7 3\n"
        "draws float 99.5\n"
        "press Escape\n"
        "log\n"
        "log\n"
        "hold Escape\n"
        "frames 3\n"
        "release Escape\n"
        "log\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // Each line once; a held key goes down once.
    EXPECT_EQ(r.out, "Info: Escape pressed\nInfo: Escape pressed\n");
    // The scripted draws are still waiting after the run, since nothing in the shop draws. Whole
    // and fractional numbers queue apart: the float draw between the two int draws gets 99.5 and
    // does not use up the 3.
    EXPECT_EQ(engine::Random::Range(1, 100), 7);
    EXPECT_EQ(engine::Random::Range(0.0f, 100.0f), 99.5f);
    EXPECT_EQ(engine::Random::Range(1, 100), 3);
}

TEST(HeadlessDriver, AnIncompleteSceneStopsTheStart) {
    DriverOptions options;
    std::istringstream in("frames 1\n");
    std::ostringstream out, err;
    int code = RunDriverScript(
        options,
        [](engine::Scene& s) {
            scene::SceneBuilder b(s);
            // The link's target is a local variable, so Finish, which fills in links, has to run
            // before this function returns.
            engine::Object* missing = nullptr;
            b.Link(missing, "TotalGoldBar");
            scene::SceneBuilder::Finish(s);
        },
        in, out, err);
    // A scene that cannot be built gives 2, unlike the 1 of a refused script line, and the message
    // carries the builder's full report.
    EXPECT_EQ(code, 2);
    EXPECT_EQ(err.str(),
              "the game cannot start: The scene is incomplete:\n  no scene object \"TotalGoldBar\"\n");
}

}  // namespace
