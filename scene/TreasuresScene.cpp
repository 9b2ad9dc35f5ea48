// scene/TreasuresScene.cpp — the scene objects of the gem inventory, the sell bar and the rare treasures.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Physics2D.h"
#include "localization/Localization.h"
#include "loot/LootLayers.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "scene/Handlers.h"
#include "scene/RareTreasureLabels.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/AudioManager.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UiBehaviours.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasureKind.h"
#include "treasures/RareTreasures.h"
#include "treasures/SellBarInavtice.h"
#include "treasures/treasuresClick.h"

namespace {
using scene::Node;
using scene::SceneBuilder;

// clang-format off
const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(RareDropsCollected, OpenSellQuartz), BRINDLE_HANDLER(RareDropsCollected, OpenSellAmethyst),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellYellopTopaz), BRINDLE_HANDLER(RareDropsCollected, OpenSellAlbite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellRedGarnet), BRINDLE_HANDLER(RareDropsCollected, OpenSellAquamarine),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellYellowSapphire), BRINDLE_HANDLER(RareDropsCollected, OpenSellPinkTourmaline),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellAdventurine), BRINDLE_HANDLER(RareDropsCollected, OpenSellRedRuby),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellDiamond), BRINDLE_HANDLER(RareDropsCollected, OpenSellGrandiderite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellVioletCrystal), BRINDLE_HANDLER(RareDropsCollected, OpenSellAkoyaPearl),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellPrupleRupee), BRINDLE_HANDLER(RareDropsCollected, OpenSellEmerald),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellGreenDiamond), BRINDLE_HANDLER(RareDropsCollected, OpenSellFireOpal),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellGemSilica), BRINDLE_HANDLER(RareDropsCollected, OpenSellPinkPlort),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellGoldenSeaPearl), BRINDLE_HANDLER(RareDropsCollected, OpenSellKyanite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellBlackOpal), BRINDLE_HANDLER(RareDropsCollected, OpenSellPainite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellTanzanite), BRINDLE_HANDLER(RareDropsCollected, OpenSellAstralium),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellElysiumPrism), BRINDLE_HANDLER(RareDropsCollected, OpenSellAetherfireOpal),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellEldritchStarstone), BRINDLE_HANDLER(RareDropsCollected, OpenSellChronolithShard),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellSideriumEssence), BRINDLE_HANDLER(RareDropsCollected, OpenSellQuasarite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellRadiantNovaStone), BRINDLE_HANDLER(RareDropsCollected, OpenSellSoluniumShard),
    BRINDLE_HANDLER(RareDropsCollected, SellTreasures), BRINDLE_HANDLER(RareDropsCollected, SellAllTreasures),
    BRINDLE_HANDLER(RareDropsCollected, ExitSellBar), BRINDLE_HANDLER(RareDropsCollected, SetSellZero),
    BRINDLE_HANDLER(RareDropsCollected, ResetLocked)};
// clang-format on

// The open operation each slot calls, in kind order.
const char* const kOpenHandlers[34] = {
    "OpenSellQuartz",          "OpenSellAmethyst",          "OpenSellYellopTopaz",
    "OpenSellAlbite",          "OpenSellRedGarnet",         "OpenSellAquamarine",
    "OpenSellYellowSapphire",  "OpenSellPinkTourmaline",    "OpenSellAdventurine",
    "OpenSellRedRuby",         "OpenSellDiamond",           "OpenSellGrandiderite",
    "OpenSellVioletCrystal",   "OpenSellAkoyaPearl",        "OpenSellPrupleRupee",
    "OpenSellEmerald",         "OpenSellGreenDiamond",      "OpenSellFireOpal",
    "OpenSellGemSilica",       "OpenSellPinkPlort",         "OpenSellGoldenSeaPearl",
    "OpenSellKyanite",         "OpenSellBlackOpal",         "OpenSellPainite",
    "OpenSellTanzanite",       "OpenSellAstralium",         "OpenSellElysiumPrism",
    "OpenSellAetherfireOpal",  "OpenSellEldritchStarstone", "OpenSellChronolithShard",
    "OpenSellSideriumEssence", "OpenSellQuasarite",         "OpenSellRadiantNovaStone",
    "OpenSellSoluniumShard"};

using engine::Color;
using engine::Vector2;

Node Box(Node parent, std::string name, Vector2 at, Vector2 size, bool active = true) {
    Node n = parent.Child(std::move(name));
    n.Position(at).Size(size).Active(active);
    return n;
}

Node Picture(Node parent, std::string name, Vector2 at, Vector2 size, bool active = true,
             Color color = Color::White()) {
    Node n = Box(parent, name, at, size, active);
    n.Image(std::move(name), color);
    return n;
}

Node Text(Node parent, std::string name, Vector2 at, Vector2 size, std::string text, float fontSize,
          Color color = Color::White()) {
    Node n = Box(parent, std::move(name), at, size);
    // Words never stand between the player's tap and the control under them.
    n.Label(std::move(text), fontSize, color).SetRaycastTarget(false);
    return n;
}

// A picture that only tells the player something: taps go through it to the controls around.
Node Note(Node parent, std::string name, Vector2 at, Vector2 size, bool active = true) {
    Node n = Box(parent, name, at, size, active);
    n.Image(std::move(name)).SetRaycastTarget(false);
    return n;
}

engine::Label* LabelOf(Node n) {
    return n.object().GetComponent<engine::Label>();
}

Node Control(SceneBuilder& b, Node parent, std::string name, Vector2 at, Vector2 size, std::string handler) {
    Node n = Picture(parent, std::move(name), at, size);
    b.BindClick(n.Button(), std::move(handler));
    return n;
}

// The desktop's columns of treasures stand this far apart, reaching near the paper's edges: a name
// takes all but 10 of it, room for the longest word of the languages' names ("РОЖДЕСТВЕНСКИЙ")
// at the size of the desktop's captions.
constexpr float kDesktopColumnPitch = 230;

// The phone's re-layout draws the collection's card at this scale.
constexpr float kPhoneCardScale = 0.7f;

// The grey of a name not yet found, and the half-dark icon of a missing treasure.
constexpr Color kMissingName{0.376f, 0.376f, 0.376f, 1};
constexpr Color kMissingIcon{0, 0, 0, 0.5f};

// The notes' lines on their dark frames: the reward's caption and the drop chance's figure in
// gold, the reward's own figure in a green that reads on the frame (kRewardFigure), the story in a
// soft white.
constexpr Color kNoteTitle{1, 0.84f, 0.4f, 1};
constexpr Color kNoteStory{0.86f, 0.86f, 0.9f, 1};

// Every picture of a treasure, dropped, on the banner or in the collection, draws the same art.
std::string TreasureSprite(const RareTreasureKind& kind) {
    return "rareTreasure" + std::to_string(kind.number);
}

// The 25 dropped treasures: thrown out by a lucky opening like the prestige key, found by a click.
void BuildDroppedTreasures(SceneBuilder& b, engine::Scene& scene) {
    auto* spawner = scene.FindComponent<SpawnRewards>(true);
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        Node o = b.Root(kind.objectName).Layer(kLyingLootLayer).Scale(0.8f).Active(false);
        o.Image(TreasureSprite(kind));
        o.Add<engine::Rigidbody2D>();
        o.Add<engine::CircleCollider2D>().SetRadius(0.45f);
        auto& click = o.Add<treasuresClick>();
        b.BindClick(o.Button(), "treasuresClick.ClickOnTreasure", &o.object());
        if (spawner) spawner->rareTreasures[static_cast<size_t>(kind.number - 1)] = &o.object();
        b.Link(click.treasuresBar, "treasuresBar");
        b.Link(click.treasureText, "foundRareTreasurePopUp_text");
        b.Link(click.exPopUp, "exPopUp");
        b.Link(click.exPopUpPreviousPage, "exPopUpPreviousPage");
        b.Link(click.exPopUpNextPage, "exPopUpNextPage");
        b.Link(click.audioManager, "Audio");
        click.bannerIcons.assign(25, nullptr);
        click.popUps.assign(25, nullptr);
        for (const RareTreasureKind& other : raretreasures::kCatalogue) {
            const auto i = static_cast<size_t>(other.number - 1);
            b.Link(click.bannerIcons[i], std::string("banner.") + other.bannerIcon);
            b.Link(click.popUps[i], other.popUp);
        }
    }
}

// The found banner with its large icons, and the pop-up each find opens.
void BuildBanner(engine::Object& canvas) {
    Node holder = Box(Node(canvas), "rareTreasureBanner", {0, 250}, {900, 400});
    Node bar = Picture(holder, "treasuresBar", {0, 0}, {900, 160}, false);
    Text(bar, "foundRareTreasurePopUp_text", {0, 0}, {880, 120}, "", 32);
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        Node icon =
            Box(holder, std::string("banner.") + kind.bannerIcon, {0, kind.bannerY}, {100, 100}, false);
        icon.Image(TreasureSprite(kind));
        auto& animation = icon.Add<engine::Animation>();
        animation.AddClip("treasuresAnimation", 0.65f);
        animation.AddClip("TreasureAnimMobile", 0.65f);
    }
    Node popUps = Box(Node(canvas), "rareTreasurePopUps", {0, -300}, {600, 200});
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        // A note over the play field: it never takes the player's clicks.
        Note(popUps, kind.popUp, {0, 0}, {600, 200}, false);
    }
}

// A treasure's name box in the collection, in the card's units: as wide as its neighbours' leave
// it, 10 apart, and as tall as the room between its treasure and the one under it, less a little
// for the letters that reach past the box's edge; its place from the name bar's middle, 70 under
// the slot's.
struct NameBox {
    float width;
    float height;
    Vector2 shift;
};

// The phone's second page, where its re-layout puts it: closer rows of larger treasures. Each name
// stands in the middle of the room between its treasure and the one under it, measured from the
// re-layout's places and scales. The outer columns have the paper's wide margin on their outer
// side: a name there takes some of it, its box a little out from under its treasure. The
// envelope's name has least room, between the two largest treasures.
struct PhoneSecondPageName {
    int number;
    NameBox box;
};
constexpr PhoneSecondPageName kPhoneSecondPage[] = {
    {17, {200, 48, {-10, -12}}},  // the present, over the potion
    {18, {160, 56, {0, -3}}},     // the axe, over the soul gem
    {19, {160, 54, {0, 8}}},      // the gold coin, over the brick
    {20, {180, 40, {10, -3}}},    // the envelope, over the scroll
    {21, {200, 56, {-10, 0}}},    // the potion
    {22, {160, 56, {0, -6}}},     // the soul gem, over the chicken
    {23, {180, 56, {10, -12}}},   // the scroll
    {24, {160, 50, {0, -12}}},    // the brick, over the chicken
    {25, {300, 40, {0, 6}}},      // the chicken, alone in the middle, over the paper's foot
};

NameBox NameBoxOf(const RareTreasureKind& kind, Vector2 at, bool phone) {
    // The desktop's rows stand 160 apart, 60 between its smaller icons; the first page's last
    // row has 54 over the chicken's plate. Its columns take all but 10 of their pitch.
    if (!phone) {
        if (kind.page == 1 && at.y < -100) return {kDesktopColumnPitch - 10, 44, {0, 2}};
        return {kDesktopColumnPitch - 10, 50, {0, 0}};
    }
    // The phone's first page: 60 between the icons. Its outer columns stand a little in from the
    // paper's edges, which their names keep inside: 190 reaches to 3 px of the paper's edge at
    // the phone's 0.7.
    if (kind.page == 1) return {std::abs(at.x) > 300 ? 190.0f : 200.0f, 50, {0, -5}};
    for (const PhoneSecondPageName& n : kPhoneSecondPage)
        if (n.number == kind.number) return n.box;
    return {160, 40, {0, 0}};
}

// One treasure's place in the collection: its icon and its name bar.
// A page whose units are `unit` times the card's holds its slots and bars that much smaller, so they
// keep the card's look.
Node BuildSlot(SceneBuilder& b, Node page, RareTreasures& treasures, const RareTreasureKind& kind, Vector2 at,
               bool phone, float unit = 1) {
    const auto i = static_cast<size_t>(kind.number - 1);
    std::string base = kind.slot;
    if (base.size() > 4 && base.ends_with("Slot")) base.resize(base.size() - 4);
    const float shrink = 1 / unit;
    // The slot is where a tap or the pointer finds the treasure: its icon and a little round it,
    // clear of its neighbours' names (the phone's second rows stand closer and larger).
    Node slot = Box(page, kind.slot, {at.x * shrink, at.y * shrink}, {150, 130});
    slot.object().transform().SetLocalScale({shrink, shrink, 0});
    // The desktop's icons are a little smaller than the phone's: the room under them holds a
    // name on two lines.
    const float iconSize = phone ? 110.0f : 100.0f;
    Node icon = Box(slot, kind.icon, {0, 10}, {iconSize, iconSize});
    icon.Image(TreasureSprite(kind), kMissingIcon);
    treasures.icons[i] = icon.object().GetComponent<engine::Image>();
    if (kind.number == 16) b.BindClick(icon.Button(), "RareTreasures.ClickCookie");
    if (kind.number == 25) b.BindClick(icon.Button(), "RareTreasures.ClickOnChicken");
    // A name's box: its width, up to two lines' height, and where it stands under its treasure.
    const NameBox box = NameBoxOf(kind, at, phone);
    Node textBar = Box(page, base + "TextBar", {at.x * shrink, (at.y - 70) * shrink}, {200, 40});
    textBar.object().transform().SetLocalScale({shrink, shrink, 0});
    engine::Label* name =
        LabelOf(Text(textBar, kind.nameLabel, box.shift, {box.width, box.height}, "?????", 36, kMissingName));
    treasures.nameLabels[i] = name;
    // A long name shrinks to its box, no smaller than reads: the phone draws the card at 0.7.
    name->SetSmallestSize(std::ceil(scene::kSmallestText / (phone ? kPhoneCardScale : 1.0f)));
    name->SetAutoSize(true);
    // The columns stand too close for the longest names on one line: those take two, drawn apart
    // (the languages' spacing would set them on each other).
    name->SetClosestLineSpacing(0);
    // The pointer finds the slot by its clear face.
    slot.Image("", Color::Clear());
    return slot;
}

// A treasure's two notes; the game chooses which of them shows. Found, its story (and on the
// desktop what finding it gave); not found yet, its chance to drop. The desktop shows them while
// the pointer rests on the slot, as a frame over the card beside the treasure (under the upper
// rows, over the lower ones), so the treasure itself stays in sight. The phone's tooltips take
// them, and show the reward themselves.
//
// The reward lines carry the rich text's green, which reads on a dark face only as large text
// (24 px and more): they are drawn that large whatever size the language gives them.
void BuildNotes(Node layer, engine::Object& slot, RareTreasures& treasures, const RareTreasureKind& kind,
                Vector2 onCard, bool desktop) {
    const auto i = static_cast<size_t>(kind.number - 1);
    const scene::RareTreasureLabels& labels = scene::kRareTreasureLabels[i];
    Node notes = Box(layer, kind.slot + std::string("Notes"), {0, 0}, {200, 160}, false);
    auto& hover = slot.AddComponent<ToolTipUpgrades>();
    hover.UpgradesHover = &notes.object();
    hover.setBar = &slot;

    // The found note holds four lines of the longest reward (the cookie's) and three of the
    // longest story; over the third row's treasures it still ends under the card's top.
    const Vector2 foundSize = desktop ? Vector2{860, 390} : Vector2{440, 92};
    const Vector2 missingSize = desktop ? Vector2{600, 84} : Vector2{440, 92};
    // Where a frame of that size stands around the slot, in the slot's units: on the card, clear of
    // the side bars' slots and cards that reach under the card's edges (to about 463 from its
    // middle) and of the close button at its top right corner.
    auto place = [&](Vector2 size) -> Vector2 {
        if (!desktop) return {0, 0};
        constexpr float kLeftReach = -450, kRightReach = 420;
        const float x = std::clamp(onCard.x, kLeftReach + size.x / 2, kRightReach - size.x / 2);
        // Under the treasure's name, or over its icon.
        const float y = onCard.y > 100 ? onCard.y - 95 - size.y / 2 : onCard.y + 70 + size.y / 2;
        return {x - onCard.x, y - onCard.y};
    };
    auto line = [](Node frame, const char* name, Vector2 at, Vector2 box, float size, Color color) {
        engine::Label* label = LabelOf(Text(frame, name, at, box, "", size, color));
        label->SetSmallestSize(size);
        label->SetAutoSize(true);
    };

    Node found = Note(notes, kind.foundHover, place(foundSize), foundSize, false);
    treasures.foundHovers[i] = &found.object();
    if (desktop) {
        line(found, labels.rewardTitle, {0, 168}, {830, 34}, 26, kNoteTitle);
        line(found, labels.reward, {0, 37}, {830, 220}, 36, scene::kRewardFigure);
        line(found, labels.description, {0, -131}, {830, 108}, 24, kNoteStory);
    } else {
        // The phone's tooltip shows the reward above the note, whether found or not.
        line(found, labels.description, {0, 0}, {424, 84}, 13, kNoteStory);
    }
    Node missing = Note(notes, kind.notFoundHover, place(missingSize), missingSize, false);
    treasures.notFoundHovers[i] = &missing.object();
    line(missing, labels.dropChance, {0, 0}, desktop ? Vector2{580, 50} : Vector2{424, 40}, desktop ? 30 : 16,
         kNoteTitle);
}

// The collection screen: two pages of treasures, the purchase of a missing one and the chicken's
// choice. The desktop shows it in the unique drops panel, the phone in its rare-treasure tab.
void BuildCollection(SceneBuilder& b, engine::Scene& scene, engine::Object& canvas, bool desktop,
                     RareTreasures& treasures) {
    engine::Object* holderObject =
        scene.FindIncludingInactive(desktop ? "uniqueDropsBar" : "rareTreasureActive");
    Node holder(holderObject ? *holderObject : canvas);
    if (desktop) {
        // The way to the collection, with the marker of a new find: a crown beside the chest,
        // clear of the chest's name and the top bar.
        Node open = Control(b, Node(canvas), "uniqueDropsButton", {-390, 190}, {100, 100},
                            "UIelementsClick.OpenUniqueDrops");
        open.object().GetComponent<engine::Image>()->SetSprite("rareTreasure7");
        Note(open, "exPopUp", {45, 45}, {30, 30}, false);
        // The phone's tab marker has no tab here: it waits in a hidden holder.
        Note(Box(Node(canvas), "mobileEXLiconHolder", {0, 0}, {30, 30}, false), "mobileEXLicon", {0, 0},
             {30, 30}, false);
    } else if (engine::Object* leftBar = scene.FindIncludingInactive("leftBarContent")) {
        // The rare-treasure tab shows the left bar; its opener leads to the collection frame. The
        // gem, item and prestige tabs show the left bar too, over their own frames: they hide the
        // opener as they open (the shell's screen switcher). It stands just above the tab bar.
        Node open = Control(b, Node(*leftBar), "rareTreasureOpenBtn", {0, -690}, {400, 160},
                            "PlaceMobileButtons.OpenRareTreasureFrame");
        Note(open, "exPopUp", {180, 60}, {30, 30}, false);
    } else {
        Note(holder, "exPopUp", {450, 700}, {30, 30}, false);
    }

    // The phone's card (the re-layout's, 850 x 1420 about y -36) is taller than the desktop's: the
    // page stands higher on it, so that the chicken's row under the second page's two still lies
    // on the card, and the title over the first row.
    const float rise = desktop ? 0.0f : 100.0f;
    Node frame = Box(holder, "rareTreasureFrame", {0, 0}, {1000, 900});
    // The paper lies on the card's rim, in its units: the phone scales the rim and the paper with it.
    // The desktop's card reaches a little under the frame, over the top of the auto-purchase line
    // and clear of the tab buttons under it.
    Node under = Picture(frame, "rareTreasureUnder", {0, -7.5f}, {1000, 915});
    Picture(under, "rareTreasurePaper", {0, 0}, {960, 875});
    Node title = Box(frame, "rareTreasureTextParent", {0, desktop ? 400.0f : 630.0f}, {600, 60});
    // The title keeps its size whatever smaller one a language gives it.
    LabelOf(Text(title, "rareTreasureText", {0, 0}, {600, 60}, "RARE TREASURES", 36))->SetSmallestSize(36);
    Node exit =
        Control(b, frame, "exitRareTbtn", {460, 410}, {60, 60},
                desktop ? "UIelementsClick.ExitUniqueDrops" : "PlaceMobileButtons.CloseRareTreasureFrame");
    // A cross, like the other frames' close buttons.
    exit.object().GetComponent<engine::Image>()->SetSprite("close");
    Node screen = Box(frame, "rareTreasureScreen", {0, 0}, {1000, 900});

    Node page1 = Box(screen, "page1", {0, 0}, {1000, 800});
    Node page2 = Box(screen, "page2", {0, 0}, {1000, 800}, false);
    // The foot of the card: the purchase on the left, the chicken's line in the middle, the page
    // and the way to the other page on the right.
    constexpr float kFoot = -405;
    Text(page1, "page1Text", {0, kFoot}, {200, 40}, "PAGE 1", 24);
    Text(page2, "page2Text", {0, kFoot}, {200, 40}, "PAGE 2", 24);
    Node next = Control(b, page1, "nextPageBtn", {440, kFoot}, {80, 60}, "RareTreasures.NextPage");
    next.object().GetComponent<engine::Image>()->SetSprite("arrow right");
    Note(next, "exPopUpNextPage", {30, 25}, {24, 24}, false);
    Node previous =
        Control(b, page2, "previousPageBtn", {-440, kFoot}, {80, 60}, "RareTreasures.PreviousPage");
    previous.object().GetComponent<engine::Image>()->SetSprite("arrow left");
    Note(previous, "exPopUpPreviousPage", {-30, 25}, {24, 24}, false);
    Node drops = Box(page1, "rareTreasureDropsFrame", {0, 0}, {1000, 800});
    // The phone moves the second page's treasures below the first page's, to places and sizes
    // measured in units eight times the card's: the treasures and the place they go to are laid
    // out in those units (the desktop keeps the card's own).
    const float unit = desktop ? 1.0f : 8.0f;
    Node rareParent = Box(page1, "rareTreasureParent", {0, 35 + rise}, {100, 200});
    rareParent.object().transform().SetLocalScale({unit, unit, 0});
    Node page2Treasures = Box(page2, "page2Treasures", {0, 0}, {1000 / unit, 800 / unit});
    page2Treasures.object().transform().SetLocalScale({unit, unit, 0});

    // The rows of treasures. The desktop's stand closer, leaving the card's foot two rows: the
    // chicken's line, and the purchase with the pages' controls. The phone's stand a little closer
    // than its second page's, so that the last one's names keep clear of the second page's larger
    // treasures under them.
    const float firstRow = desktop ? 305.0f : 290.0f;
    // The phone's second page stands where its re-layout puts it; its first page's outer columns
    // stand a little closer in than the inner ones, room for their names' boxes.
    const float columnPitch = desktop ? kDesktopColumnPitch : 220.0f;
    constexpr float kPhoneFirstPageColumns[4] = {-315, -110, 110, 315};
    const float rowPitch = desktop ? 160.0f : 170.0f;
    treasures.icons.assign(25, nullptr);
    treasures.nameLabels.assign(25, nullptr);
    treasures.foundHovers.assign(25, nullptr);
    treasures.notFoundHovers.assign(25, nullptr);
    // The treasures' notes lie over everything on the card but the chicken's choice.
    Node notesLayer = Box(frame, "treasureNotes", {0, 0}, {1000, 900});
    if (desktop) notesLayer.Add<FramesOverTheScreen>();
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        const int onPage = kind.page == 1 ? kind.number - 1 : kind.number - 17;
        const int column = onPage % 4;
        const Vector2 at{desktop || kind.page == 2
                             ? -1.5f * columnPitch + columnPitch * static_cast<float>(column)
                             : kPhoneFirstPageColumns[column],
                         firstRow - rowPitch * static_cast<float>(onPage / 4)};
        // On the desktop both pages lie on the card in its own units.
        Node slot = kind.page == 1 ? BuildSlot(b, drops, treasures, kind, {at.x, at.y + rise}, !desktop)
                                   : BuildSlot(b, page2Treasures, treasures, kind, at, !desktop, unit);
        BuildNotes(notesLayer, slot, treasures, kind, at, desktop);
    }
    // The names read at one size across the collection, both pages, and so do the captions of the
    // treasures not found yet: each the largest size at which every text of its kind fits its
    // box, a name not found yet too, so that no name stands out large or small among the others.
    static const std::string kNotFound = "?????";
    auto names = std::make_shared<engine::LabelSizeGroup>();
    auto missing = std::make_shared<engine::LabelSizeGroup>();
    for (size_t i = 0; i < treasures.nameLabels.size(); ++i) {
        engine::Label* name = treasures.nameLabels[i];
        if (!name) continue;
        name->JoinSizeGroup(names, &Localization::rareTreasureNames[i]);
        name->JoinSizeGroup(missing, &kNotFound);
    }

    // The rubber chicken's one choice of a stat to raise for good, asked for by a line that is
    // green, which reads only as large text on a dark ground: it is written large (24 px on the
    // screen) on a dark slot across the card, over the foot's controls on the desktop, under the
    // title on the phone, in up to two lines.
    const Vector2 hintAt = desktop ? Vector2{0, -320} : Vector2{0, 545};
    const Vector2 hintBox = desktop ? Vector2{920, 80} : Vector2{780, 90};
    // The slot reaches a little past the two lines, so that its lighter rim stays off the letters.
    Node plate = Box(frame, "clickToUseChickenPlate", hintAt, {hintBox.x + 16, hintBox.y + 16});
    plate.Image("sunkenSlot").SetRaycastTarget(false);
    treasures.clickToUseChickenText =
        LabelOf(Text(frame, "clickToUseChickenText", hintAt, hintBox, "", desktop ? 37.0f : 35.0f));

    // The purchase of a missing treasure, once every prestige upgrade is bought: at the foot's left
    // on the desktop, beside the chicken on the phone.
    const Vector2 buySize{240, 60};
    Node buy =
        Picture(frame, "RareTreasureButton", desktop ? Vector2{-300, kFoot} : Vector2{-271, -642}, buySize);
    // A dark face: the game writes the price in pure green or red, and "100%" in white.
    buy.object().GetComponent<engine::Image>()->SetSprite("darkButton");
    engine::Button& buyButton = buy.Button();
    b.BindClick(buyButton, "RareTreasures.PurchaseMissingTreasures");
    buyButton.SetInteractable(false);
    treasures.RareTreasureButton = &buyButton;
    Node price = Box(buy, "treasureButtonPriceText", {0, 0}, buySize, false);
    // Large enough for the red of a price not yet affordable to read on the dark face.
    treasures.rareTreasureBuyText = LabelOf(Text(price, "rareTreasureBuyText", {0, 0}, buySize, "200", 40));
    treasures.treasureButtonLockIcon = &Note(buy, "treasureButtonLockIcon", {0, 0}, {50, 50}).object();
    treasures.hudredPercentText = &Text(buy, "hudredPercentText", {0, 0}, buySize, "100%", 30).object();
    treasures.hudredPercentText->SetActive(false);
    // Its three frames (not unlocked yet, the price of a missing one, all found) stand over it,
    // drawn over the card's foot, while the pointer rests on it (desktop); which of them is the
    // game's to choose. They reach to the right of it, so their left edge stays on the card, clear
    // of the side bar's slots that reach under the card's edge.
    Node hovers = Box(buy, "treasureHovers", {0, 0}, buySize, false);
    if (desktop) hovers.Add<FramesOverTheScreen>();
    buy.object().AddComponent<ToolTipUpgrades>().UpgradesHover = &hovers.object();
    const Vector2 hoverAt{130, 140};
    const Vector2 hoverSize{560, 200};
    treasures.treasureHoverUnlocked =
        &Note(hovers, "treasureHoverUnlocked", hoverAt, hoverSize, false).object();
    // The price is written in the rich text's green (or red), which reads only as large text, on
    // up to two lines.
    engine::Label* priceLine = LabelOf(Text(Node(*treasures.treasureHoverUnlocked),
                                            "rareTreasureBuyTextHover", {0, -45}, {540, 90}, "", 36));
    priceLine->SetSmallestSize(36);
    treasures.rareTreasureBuyTextHover = priceLine;
    treasures.treasureHoverNotUnlocked =
        &Note(hovers, "treasureHoverNotUnlocked", hoverAt, hoverSize).object();
    treasures.allTreasuresHover = &Note(hovers, "allTreasuresHover", hoverAt, hoverSize, false).object();

    notesLayer.object().SetAsLastSibling();
    Node choose = Picture(frame, "chooseBar", {0, 0}, {700, 760}, false);
    treasures.chooseBar = &choose.object();
    struct Option {
        const char* handler;
        engine::Label* RareTreasures::*label;
        const char* labelName;
    };
    const Option options[] = {
        {"RareTreasures.ChooseActiveDamage", &RareTreasures::chooseActiveDamageText,
         "chooseActiveDamageText"},
        {"RareTreasures.ChoosePassiveDamage", &RareTreasures::choosePassiveDamageText,
         "choosePassiveDamageText"},
        {"RareTreasures.ChooseCriChance", &RareTreasures::chooseCritChanceText, "chooseCritChanceText"},
        {"RareTreasures.ChooseCritDamage", &RareTreasures::chooseCritDamageText, "chooseCritDamageText"},
        {"RareTreasures.ChooseXP", &RareTreasures::chooseXPText, "chooseXPText"},
        {"RareTreasures.ChooseGOLD", &RareTreasures::chooseGoldText, "chooseGoldText"},
        {"RareTreasures.ChooseTreasureDropChance", &RareTreasures::chooseTreasureDropChanceText,
         "chooseTreasureDropChanceText"},
    };
    float y = 270;
    int n = 1;
    for (const Option& o : options) {
        Node row = Box(choose, std::string("chooseOption") + std::to_string(n), {0, y}, {660, 80});
        treasures.*o.label = LabelOf(Text(row, o.labelName, {-100, 0}, {440, 70}, "", 25));
        Node button =
            Control(b, row, std::string("chooseButton") + std::to_string(n), {230, 0}, {180, 64}, o.handler);
        Text(button, "coose" + std::to_string(n) + "_text", {0, 0}, {180, 64}, "CHOOSE", 23);
        y -= 90;
        ++n;
    }
}
// The grid of gem slots and a slot's inside, in the bar's units.
struct GemSlotLayout {
    int columns;
    float columnAt;     // the first column's middle
    float columnPitch;  // from one column's middle to the next
    float width;
    float height;
    float firstRow;
    float rowPitch;
    float nameAt;
    Vector2 nameBox;
    float nameSmallest;  // the smallest size the name is drawn at, in the layout's pixels
    float countRow;
    float countHeight;
    float countWidth;
    float countSize;
    float iconAt;
    // The gem's middle: in the count's row, or lower, clear of a name's second line.
    float iconRow;
    float icon;
    float lockAt;
    float lock;
    Vector2 rarityAt;
    Vector2 rarityBox;
    // The count stands right of the gem, so that a long count keeps clear of it.
    float countAt;
    // The height of the bar's title over the first row.
    float titleAt;
    // The title's box: the side bar's is drawn so small in the smallest window that it is as tall
    // as the letters of the scripts whose glyphs stand tallest for their size.
    float titleHeight;
    Vector2 barSize;
};
// The phone's frame: four slots a row, each 230 wide, a gem's name inside its slot's rim, the
// rarity under the count, right of the gem; the title inside the frame's top edge, which cuts
// off whatever stands above it. A name on two lines fills its box down to the count's row: the
// gem stands a little lower than the count and a little smaller, so that its top keeps clear of
// the name's second line.
constexpr GemSlotLayout kFrameSlot{.columns = 4,
                                   .columnAt = -375,
                                   .columnPitch = 250,
                                   .width = 230,
                                   .height = 136,
                                   .firstRow = 607,
                                   .rowPitch = 145,
                                   .nameAt = 33,
                                   .nameBox = {206, 60},
                                   .nameSmallest = scene::kSmallestText,
                                   .countRow = -20,
                                   .countHeight = 50,
                                   .countWidth = 150,
                                   .countSize = 32,
                                   .iconAt = -80,
                                   .iconRow = -29,
                                   .icon = 56,
                                   .lockAt = 85,
                                   .lock = 50,
                                   .rarityAt = {40, -53},
                                   .rarityBox = {150, 24},
                                   .countAt = 30,
                                   .titleAt = 715,
                                   .titleHeight = 50,
                                   .barSize = {1000, 1500}};
// The desktop's side bar draws the bar at about half size: two slots a row, so that a name and
// its rarity are written as large as the desktop's captions (each on up to two lines; the
// rarity's caption is the language's, made readable where the labels are linked), and the side
// bar scrolls the list. The columns keep clear of its scroll bar at the right.
constexpr float kSideBarRows = 17;
constexpr GemSlotLayout kSideBarSlot{.columns = 2,
                                     .columnAt = -252,
                                     .columnPitch = 470,
                                     .width = 455,
                                     .height = 256,
                                     .firstRow = 2092,
                                     .rowPitch = 266,
                                     .nameAt = 70,
                                     .nameBox = {430, 104},
                                     .nameSmallest = scene::kDesktopCaptionText,
                                     .countRow = -12,
                                     .countHeight = 48,
                                     .countWidth = 170,
                                     .countSize = 37,
                                     .iconAt = -170,
                                     .iconRow = -12,
                                     .icon = 56,
                                     .lockAt = 170,
                                     .lock = 44,
                                     .rarityAt = {0, -80},
                                     .rarityBox = {440, 80},
                                     .countAt = -40,
                                     .titleAt = 2290,
                                     .titleHeight = 80,
                                     .barSize = {1000, 4700}};
static_assert(kSideBarSlot.firstRow - kSideBarSlot.rowPitch * (kSideBarRows - 1) - kSideBarSlot.height / 2 >
              -kSideBarSlot.barSize.y / 2);
// The side bar draws the treasure bar at this scale.
constexpr float kSideBarScale = 0.48f;
// A slot's padlock stands this far above its count row.
constexpr float kLockAboveCount = 5;
// The sell bar's size in the phone's sell frame, and over the desktop's side bar: there a little
// narrower than the list's two columns (444 wide at the side bar's scale), a little over two rows
// high (a pitch of 128).
constexpr engine::Vector2 kSellBarSize{420, 260};
constexpr engine::Vector2 kDesktopSellBarSize{400, 260};

}  // namespace

void BuildTreasuresScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");
    // The phone shows the treasure bar in its treasures frame, the desktop in its side bar.
    engine::Object* frame = scene.FindIncludingInactive("treasuresFrame");
    engine::Object* sideBar = frame ? nullptr : scene.FindIncludingInactive("rareDropsBar");
    engine::Object& holder = frame ? *frame : sideBar ? *sideBar : *canvas;

    auto& gems = b.Root("RareDropsCollected").Add<RareDropsCollected>();

    // The treasure bar: a grid of 34 slots, each with a name, a count and a lock over it.
    Node bar = b.Child(holder, "treasureBar");
    // Without either holder the bar waits hidden until a panel shows it.
    const GemSlotLayout& at = sideBar ? kSideBarSlot : kFrameSlot;
    bar.Size(at.barSize).Position({0, 0}).Active(frame || sideBar);
    if (sideBar) bar.Scale(kSideBarScale);
    // Leaving the bar counts as leaving the sell bar, so a later click elsewhere closes it.
    bar.Image("", engine::Color{0, 0, 0, 0});
    gems.treasureBar = &bar.object();
    gems.lockedOverlays.assign(34, nullptr);
    gems.countTexts.assign(34, nullptr);
    std::vector<engine::Object*> slots(34, nullptr);
    // The side bar's list scrolls in a view below the statistics control over the bar's top edge,
    // so the rows that scroll up pass clear of it.
    if (sideBar) b.Child(*sideBar, "treasuresView").Size({480, 770}).Position({0, -5});
    // Where the bar's title stands (the language labels take its place and box).
    Node title = b.Child(bar, "treasureBarTitle");
    title.Size({900, at.titleHeight}).Position({0, at.titleAt});
    for (const GemKind& gem : gems::kCatalogue) {
        const int i = gem.number - 1;
        const float x = at.columnAt + at.columnPitch * static_cast<float>(i % at.columns);
        const float y = at.firstRow - at.rowPitch * static_cast<float>(i / at.columns);
        Node slot = b.Child(bar, std::string(gem.nameLabel) + "Slot");
        slot.Size({at.width, at.height}).Position({x, y});
        slot.Image("panel");
        slots[static_cast<size_t>(i)] = &slot.object();
        b.BindClick(slot.Button(), std::string("RareDropsCollected.") + kOpenHandlers[i]);
        Node icon = b.Child(slot, std::string(gem.nameLabel) + "Icon");
        icon.Size({at.icon, at.icon}).Position({at.iconAt, at.iconRow});
        icon.Image("gem" + std::to_string(gem.number));
        Node name = b.Child(slot, gem.nameLabel);
        // Room for a name on two lines in the tallest script, clear of the slot's rim.
        name.Size(at.nameBox).Position({0, at.nameAt});
        scene::KeepReadable(name.Label(gem.englishName, 22), at.nameSmallest);
        Node count = b.Child(slot, gem.countLabel);
        count.Size({at.countWidth, at.countHeight}).Position({at.countAt, at.countRow});
        gems.countTexts[static_cast<size_t>(i)] = &count.Label("0", at.countSize, engine::Color::White());
        // A gem not found yet carries a padlock beside its count, clear of its name: the gold
        // padlock of the locked items and cursors, a little dimmed, which stands out from the
        // slot's dark face as a black one did not.
        Node lock = b.Child(slot, gem.lockOverlay);
        lock.Size({at.lock, at.lock}).Position({at.lockAt, at.countRow + kLockAboveCount});
        lock.Image("lock", engine::Color{0.8f, 0.8f, 0.8f, 1});
        gems.lockedOverlays[static_cast<size_t>(i)] = &lock.object();
        // Where the rarity caption stands; the language labels take its place and box.
        Node rarity = b.Child(slot, std::string(gem.nameLabel) + "Rarity");
        rarity.Size(at.rarityBox).Position(at.rarityAt);
    }

    // The sell bar: the price of one gem and the two sell controls.
    Node transformBar = b.Child(bar, "transformBar");
    gems.transformBar = &transformBar.object();
    Node sell = b.Child(*canvas, "sellBar");
    const engine::Vector2 sellSize = options.desktop ? kDesktopSellBarSize : kSellBarSize;
    sell.Size(sellSize).Active(false);
    if (options.desktop) {
        // On the desktop the bar opens on the chosen slot's padlock and stands over the side bar's
        // list, never beside it: the play screen's controls there stay put while the list scrolls,
        // so a bar reaching over them ran along one's rim at some scroll of the list. It stands
        // across the middle of the two columns, its sides inside the outer slots' (clear of their
        // rims and of the list's scroll bar), and centred on its slot's row, its top and foot
        // through the middles of the rows above and below; a slot at the view's top or foot has the
        // bar on the row next to it, inside the view, clear of the statistics control over the list
        // and the tabs under it.
        if (sideBar) {
            auto& keep = sell.Add<KeepOverList>();
            keep.view = scene.FindIncludingInactive("treasuresView");
            keep.firstSlot = slots[0];
            keep.secondSlot = slots[1];
            keep.nextRow = slots[2];
            keep.firstMark = gems.lockedOverlays[0];
        }
        // The desktop's bar lies over the side bar's slots: it dims the screen behind it, so the
        // names of the slots around it do not read cut along its edges. The bar itself is clear
        // (it still takes the pointer, so a click on it does not close it), its face drawn over
        // the dim; a click on the dimmed screen closes the bar as any click outside it does.
        sell.Image("", engine::Color::Clear());
        b.Child(sell, "sellBarDim")
            .Size(scene::kPastEveryScreenEdge)
            .Position({0, 0})
            .Image("solid", engine::Color{0, 0, 0, 0.7f})
            .SetRaycastTarget(false);
        b.Child(sell, "sellBarFace").Size(sellSize).Position({0, 0}).Image("panel").SetRaycastTarget(false);
    } else {
        sell.Image("panel");
    }
    sell.Add<SellBarInavtice>();
    gems.sellBar = &sell.object();
    // The price stands on one line, in a box too low for two (the languages' line spacings are
    // made for one): a long amount shrinks it instead. Below the close control's corner.
    Node price = b.Child(sell, "sellText");
    price.Size({sellSize.x - 20, 30}).Position({0, 62});
    gems.sellText = &price.Label("", 28);
    scene::KeepReadable(*gems.sellText);
    Node sellOne = b.Child(sell, "sellOneBtn");
    sellOne.Size({180, 70}).Position({-100, -40});
    sellOne.Image("darkButton");
    b.BindClick(sellOne.Button(), "RareDropsCollected.SellTreasures");
    b.Child(sellOne, "sell_text").Label("SELL", 28);
    Node sellAll = b.Child(sell, "sellAllBtn");
    sellAll.Size({180, 70}).Position({100, -40});
    sellAll.Image("darkButton");
    b.BindClick(sellAll.Button(), "RareDropsCollected.SellAllTreasures");
    b.Child(sellAll, "sellAll_text").Label("SELL ALL", 28);
    Node close = b.Child(sell, "sellTreasureCloseTopRight");
    close.Size({50, 50}).Position({sellSize.x / 2 - 25, 105});
    close.Image("close");
    b.BindClick(close.Button(), "RareDropsCollected.ExitSellBar");
    bar.Add<setInactive>();

    // The rare treasures: the collection, the found banner and the treasures a chest can throw.
    auto& treasures = b.Root("RareTreasures").Add<RareTreasures>();
    b.Link(treasures.audioManager, "Audio");
    BuildCollection(b, scene, *canvas, options.desktop, treasures);
    b.Link(treasures.rareTreasureScreen, "rareTreasureScreen");
    b.Link(treasures.rareTreasureFrame, "rareTreasureFrame");
    b.Link(treasures.page1, "page1");
    b.Link(treasures.page2, "page2");
    b.Link(treasures.exPopUp, "exPopUp");
    b.Link(treasures.previousPagePopUp, "exPopUpPreviousPage");
    b.Link(treasures.nextPagePopUp, "exPopUpNextPage");
    b.Link(treasures.mobileEXLicon, "mobileEXLicon");
    BuildBanner(*canvas);
    BuildDroppedTreasures(b, scene);
    if (auto* localization = scene.FindComponent<Localization>(true))
        b.Link(localization->rareTreasure, "RareTreasures");
    // The reset screen and the phone's tab switch the purchase's objects by their own names.
    if (auto* save = scene.FindComponent<SaveAndLoad>(true)) {
        b.Link(save->purchaseTreasure, "RareTreasureButton");
        b.Link(save->purchaseTreasureUnlocked, "treasureHoverUnlocked");
        b.Link(save->purchaseTreasureLocked, "treasureHoverNotUnlocked");
        b.Link(save->purchaeTreasureAll, "allTreasuresHover");
        b.Link(save->hunderPercentText, "hudredPercentText");
        b.Link(save->treasureLockIcon, "treasureButtonLockIcon");
        b.Link(save->treasurePriceText, "treasureButtonPriceText");
    }
    if (auto* phone = scene.FindComponent<PlaceMobileButtons>(true))
        b.Link(phone->purchaseTreasureBTN, "RareTreasureButton");

    // Resetting all progress covers every gem slot with its lock again and darkens the collection.
    if (engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton"))
        if (auto* button = reset->GetComponent<engine::Button>()) {
            b.BindClick(*button, "RareDropsCollected.ResetLocked");
            b.BindClick(*button, "RareTreasures.ResetRareTreasures");
        }
}
