// Every screen a player can open reads: in both layouts and all five languages, no text or
// control of a screen lies on another one (unless it belongs to it), every label's text stays
// inside its box with its lines clear of each other, and text stands out from what is drawn
// behind it (a contrast ratio of 4.5:1, 3:1 for text of 24 px and more); pictures beside each
// other and a pop-up beside the screen's controls keep a gap, scroll handles stay in their
// tracks, and flying loot is drawn over what lies on its bar. The numbers come from the scene
// itself, the text sizes from the window's fonts and the backgrounds from the window's own
// pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/RichText.h"
#include "app/SceneRenderer.h"
#include "app/SpriteArt.h"
#include "app/Window.h"
#include "chests/ChestCatalogue.h"
#include "chests/MiniChests.h"
#include "chests/mimicChest.h"
#include "core/UpdateGame.h"
#include "cursors/CursorCardLabels.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "items/MimicBuff.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/ScreenPlacement.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "shell/HoverEffects.h"
#include "shell/SettingsOptions.h"
#include "shell/UiBehaviours.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OpenScreens.h"
#include "tests/support/PlayedGame.h"
#include "tests/support/ScreenBox.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareTreasureKind.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::Contains;
using testsupport::Overlap;
using testsupport::Screen;
using testsupport::ScreenBox;

// The window measures its labels' texts with its faces, and lays out by them what is laid out by a
// text's measure (a desktop shop frame's lines): the screens are checked laid out so too.
class WindowMeasureEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        measure = std::make_unique<app::FaceMeasure>();
        ASSERT_EQ(measure->error(), "");
    }
    void TearDown() override { measure.reset(); }

private:
    std::unique_ptr<app::FaceMeasure> measure;
};
[[maybe_unused]] const ::testing::Environment* const kWindowMeasure =
    ::testing::AddGlobalTestEnvironment(new WindowMeasureEnvironment);

// One thing drawn on the canvas: a picture or a text, where it lands on screen.
struct Element {
    const engine::Object* object = nullptr;
    bool isText = false;
    bool isControl = false;      // a picture a player presses
    bool covers = false;         // a picture that hides what is under it (a panel, a dimming frame)
    bool veil = false;           // a covering picture that still lets what is under it show, dimmed
    bool plainFace = false;      // a picture with nothing drawn on it (a plain button or panel)
    bool clearFace = false;      // a control drawn clear: an area that takes presses over its parent
    bool tooltip = false;        // an opaque tooltip frame: drawn over whatever lies under it
    bool overItsScreen = false;  // (a tooltip) in a layer of frames that open over their screen
    bool mark = false;           // a small picture of its own (an icon, a padlock) that is not pressed
    bool linesMeet = false;      // a text of several lines set so close that they lie on each other
    bool cutsAWord = false;      // a text whose wrap breaks a word in two, its letters on two lines
    bool world = false;          // a picture standing in the world (the barrel), as the camera shows it
    bool rimmed = false;         // a button's face, drawn with a rim round it
    float alpha = 1;
    SDL_FRect box{};      // the picture, or the label's box
    SDL_FRect ink{};      // the text as laid out in the box
    SDL_FRect clip{};     // what a scrolling list above it lets show
    SDL_FRect painted{};  // (a mark) the part of its box its art paints
    std::string text;
    std::string sprite;  // the picture's name, for the listing of a screen
    app::TextStyle style;
    std::string fontRole;
    int order = 0;
};

// The opacity at or under which a text is dimmed on purpose: the game draws an unchosen tab at
// half, an unchosen buy mode at 0.45.
constexpr float kDimmed = 0.5f;
// The grey the game writes a thing not found yet in (a rare treasure's "?????"): a mid grey with
// no hue, white dimmed to under half. Black and dark captions on light buttons are no grey of it.
bool GreyedOut(const engine::Color& c) {
    const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    return spread < 0.01f && c.r >= 0.25f && c.r <= kDimmed;
}

// The opacity from which a covering frame hides what is under it; below it the screen shows through.
constexpr float kOpaque = 0.9f;

// Panels that still cut texts of their screen along their edges, left to their own screens' work.
// None is left; the list stays so that later work can name a panel it has still to mend.
bool StillCutsItsScreen(const std::string& panel) {
    static const std::set<std::string> panels{};
    return panels.contains(panel);
}

// How close two pictures may come before they touch, in pixels at the default window size: under
// a pixel apart, their edges run together.
constexpr float kTouching = 1;

// The most that one picture may reach over another and still be only touching it: a few pixels.
constexpr float kSliver = 6;

SDL_FRect Grown(const SDL_FRect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// The smallest text a player reads at arm's length, in pixels of the layout's own size (a
// 1920x1080 desktop screen, a phone 1080 pixels wide): 10, the smallest size the label table gives
// a label of the desktop, where the layout draws it at its own size (the chest descriptions of the
// information tab). Under it, letters a few pixels high blur into each other; at 1920x1080 on a
// desktop monitor 10 px is about a 7.5 pt letter, the size of a footnote. Text the layout shrinks
// or scales below it has room to spare elsewhere.
constexpr float kSmallestText = 10;

// A phone player reads what a button says to know what a tap on it does: its caption is drawn at
// least as large as the smallest the label table's own sizes make a caption of the phone's
// buttons, the Korean reset caption at its table's 16 on the settings' button of scale 0.76,
// 13.4 px. A caption that the layout's own box draws smaller (a cursor card's info button, once
// 10.5 px) has room for more.
constexpr float kPhoneButtonCaption = 13;

// What a desktop player reads to use a control or a card is drawn larger: 12 px in the default
// 1280x720 window, which draws the layout at two thirds and text at whole pixel sizes, so 17.5 px
// at the layout's size. These are the captions over the settings' controls, the cursor cards'
// level, equipped line, gem prices and level-up caption, a skill-tree node's bought badge, and the
// gem slots' names and rarities.
constexpr float kDesktopCaptionText = 17.5f;
bool ReadToUseAControl(const engine::Object& object) {
    const std::string& name = object.name();
    static const std::vector<std::string> captions = {"sound_text",
                                                      "music_text",
                                                      "resolution_text",
                                                      "fullscreen_text",
                                                      "miniChestAndMimicChestSpawnSound_text",
                                                      "mimicChestSpawning_text",
                                                      "numberOfCoinsAndTreasuresOnScreen_text",
                                                      "findTheChestAndKeyText"};
    if (std::find(captions.begin(), captions.end(), name) != captions.end()) return true;
    // A card's gem prices, and a gem slot's name, which tells which gem pays them.
    static const std::set<std::string> named = [] {
        std::set<std::string> names;
        for (const CursorCardLabels& card : cursors::kCardLabels)
            for (const char* price : card.prices)
                if (price) names.insert(price);
        for (const GemKind& gem : gems::kCatalogue) names.insert(gem.nameLabel);
        return names;
    }();
    if (named.contains(name)) return true;
    // A gem slot's rarity, in the place the slot keeps for it.
    if (object.parent() && object.parent()->name().ends_with("Rarity")) return true;
    // A card's level (cursorLevelText, cursor2LevelText … cursor21LevelText) and its level-up
    // caption (Cursor1UpgradeText …); a skill-tree node's LOCKED / UNLOCKED badge.
    return name.starts_with("equippedTextCursor") || name.starts_with("lockedPrestige_text[") ||
           name.starts_with("unlockedPrestige_text[") ||
           (name.starts_with("cursor") && name.ends_with("LevelText")) ||
           (name.starts_with("Cursor") && name.ends_with("UpgradeText"));
}

// An item's name over its row in the shop is read to know what the row sells: drawn as large as
// the phone draws the names its table sizes at 25, or as the desktop's captions.
constexpr float kPhoneShopName = 20;
bool AShopItemsName(const engine::Object& o) {
    const engine::Object* row = o.parent();
    return o.name().ends_with("Title") && row && row->parent() && row->parent()->name() == "shopList";
}

// The rim round a button's face, in pixels of the window: the art draws it 2 wide at any size.
constexpr float kButtonRim = 2;

// The least room between two figures of the top bar, at the layout's size: half a letter of theirs.
constexpr float kTopBarGap = 12;

bool Inside(const engine::Object* child, const engine::Object* ancestor) {
    for (const engine::Object* o = child; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Whether the object stands in a layer the game marks as frames that open over their screen
// while the pointer rests on their control.
bool InFramesOverTheScreen(const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->parent())
        if (o->GetComponent<FramesOverTheScreen>()) return true;
    return false;
}

std::string Describe(const Element& e) {
    return e.isText ? "\"" + engine::VisibleText(e.text).substr(0, 40) + "\" (" + e.object->name() + ")"
                    : e.object->name();
}

double Luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The contrast ratio of a text of `color`, laid over `ground` at its own opacity, with what lies
// behind `ink`, where that is worst for it: the whole box by its mean colour, and each patch of
// it half a letter across (about a stroke and the opening beside it: half `textSize` pixels
// square, half a patch apart), by its own. A light letter that stands on a light part of a dark
// picture reads poorly there, however dark the picture is on average. Where nothing of the ground
// lies behind the box, nothing is wrong: infinity. A patch that one of `over` (a picture drawn
// over the text, a tooltip's face) reaches over is hidden, whole or in part, and not judged.
double LeastContrast(const SDL_Surface& ground, const SDL_FRect& ink, const engine::Color& color,
                     float textSize, const std::vector<SDL_FRect>& over = {}) {
    const int x0 = std::max(0, int(ink.x)), x1 = std::min(ground.w, int(ink.x + ink.w));
    const int y0 = std::max(0, int(ink.y)), y1 = std::min(ground.h, int(ink.y + ink.h));
    if (x1 <= x0 || y1 <= y0) return std::numeric_limits<double>::infinity();
    // Sums of the colour over every rectangle from the box's corner, so that a patch's mean costs
    // four look-ups.
    const int w = x1 - x0, h = y1 - y0;
    std::vector<std::array<double, 3>> sums(std::size_t(w + 1) * std::size_t(h + 1));
    auto at = [&](int x, int y) -> std::array<double, 3>& { return sums[std::size_t(y) * (w + 1) + x]; };
    for (int y = 0; y < h; ++y) {
        std::array<double, 3> row{};
        const auto* p = static_cast<const Uint8*>(ground.pixels) + (y0 + y) * ground.pitch + x0 * 4;
        for (int x = 0; x < w; ++x, p += 4) {
            for (int c = 0; c < 3; ++c) {
                row[c] += p[c];
                at(x + 1, y + 1)[c] = at(x + 1, y)[c] + row[c];
            }
        }
    }
    auto ratio = [&](int ax, int ay, int bx, int by) {
        double mean[3];
        const double n = double(bx - ax) * double(by - ay) * 255.0;
        for (int c = 0; c < 3; ++c)
            mean[c] = (at(bx, by)[c] - at(ax, by)[c] - at(bx, ay)[c] + at(ax, ay)[c]) / n;
        const double back = Luminance(mean[0], mean[1], mean[2]);
        const double a = color.a;
        const double fore = Luminance(color.r * a + mean[0] * (1 - a), color.g * a + mean[1] * (1 - a),
                                      color.b * a + mean[2] * (1 - a));
        return (std::max(fore, back) + 0.05) / (std::min(fore, back) + 0.05);
    };
    double least = ratio(0, 0, w, h);
    const int side = int(std::lround(textSize / 2));
    const int pw = std::clamp(side, 1, w), ph = std::clamp(side, 1, h);
    const int stepX = std::max(1, pw / 2), stepY = std::max(1, ph / 2);
    for (int y = 0;; y = std::min(y + stepY, h - ph)) {
        for (int x = 0;; x = std::min(x + stepX, w - pw)) {
            const SDL_FRect patch{float(x0 + x), float(y0 + y), float(pw), float(ph)};
            if (std::none_of(over.begin(), over.end(), [&](const SDL_FRect& o) {
                    const SDL_FRect meet = Overlap(o, patch);
                    return meet.w > 0 && meet.h > 0;
                }))
                least = std::min(least, ratio(x, y, x + pw, y + ph));
            if (x == w - pw) break;
        }
        if (y == h - ph) break;
    }
    return least;
}

// Each fault once, in order.
std::vector<std::string> Distinct(std::vector<std::string> faults) {
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

// The pointer moved onto the middle of the object at `path`, as a desktop player hovers it.
void PointAt(testsupport::GameHarness& game, std::string_view path) {
    const auto c = game.Object(path).rect().WorldCorners();
    engine::Input::FeedPointerMove((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
}

class ScreenCheck {
public:
    ScreenCheck() {
        std::string error;
        if (!fonts.Open(error)) ADD_FAILURE() << error;
    }

    // What is wrong with the screen the scene shows now, one line a fault.
    std::vector<std::string> Check(const engine::Scene& scene, bool dump = false) {
        const int w = engine::Screen::width(), h = engine::Screen::height();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::vector<std::string> faults;
        const auto* canvas = scene.FindComponent<engine::Canvas>();
        canvasScale = canvas ? canvas->scaleFactor() : 1;
        {
            app::SceneRenderer drawer(renderer, fonts);
            Collect(scene, drawer, w, h);
            // What lies under the texts: the screen's pictures without the world's (the loot flies
            // over the play screen, drawn after its texts: it passes over them, not under), then
            // every picture.
            PaintBackgrounds(scene, drawer, renderer, w, h, false);
            SDL_RenderPresent(renderer);
            SDL_Surface* underWorld = SDL_ConvertSurface(surface, surface->format, 0);
            PaintBackgrounds(scene, drawer, renderer, w, h, true);
            SDL_RenderPresent(renderer);
            FindFaults(surface, underWorld, faults);
            SDL_FreeSurface(underWorld);
            if (dump) Dump();
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return faults;
    }

    // The layout's size over this window's: 1 at the default window size.
    float sizeToLayout = 1;
    bool desktop = false;

    // Where the last check found the object of `name` drawn (its text's ink, or its picture), or
    // nothing when it was not drawn.
    std::optional<SDL_FRect> DrawnAt(std::string_view name) const {
        for (const Element& e : elements)
            if (e.object->name() == name) return Shown(e);
        return std::nullopt;
    }

    static std::string Figures(const SDL_FRect& r) {
        return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) +
               "x" + std::to_string(int(r.h));
    }
    // Where the window writes each floating text (a label with no rectangle of its own) reading
    // `text`, against the play field it is kept in and the chest's arrows and controls shown: one
    // line a text that reaches out of the field or over one of them; a line if none is written.
    std::vector<std::string> FloatingTextFaults(const engine::Scene& scene, std::string_view text) {
        const int w = engine::Screen::width(), h = engine::Screen::height();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::vector<std::string> faults;
        {
            app::SceneRenderer drawer(renderer, fonts);
            drawer.Draw(scene, w, h, 1);
            const float sh = static_cast<float>(h);
            SDL_FRect field{0, 0, static_cast<float>(w), sh};
            if (const auto* f = engine::FloatingTextField::InForce(scene)) {
                SDL_FRect box;
                if (ScreenBox(f->gameObject(), sh, box)) field = Overlap(field, box);
            }
            // The chest's arrows, and the phone's info button and auto-purchase switch beside the chest.
            std::vector<std::pair<std::string, SDL_FRect>> arrows;
            const auto keepClearOf = [&](const engine::Object* o) {
                SDL_FRect box;
                if (o && o->activeInHierarchy() && ScreenBox(*o, sh, box))
                    arrows.emplace_back(o->name(), box);
            };
            if (const engine::Object* holder = scene.Find("Canvas/chestArrowsHolder/chestArros"))
                for (const engine::Object* arrow : holder->children()) keepClearOf(arrow);
            for (const engine::Object* o : scene.AllObjects(false))
                if (o->name() == "infoTooltip" || o->name() == "autoPurchaseBTN") keepClearOf(o);
            int written = 0;
            for (const app::DrawCommand& c : drawer.commands()) {
                if (c.kind != app::DrawCommand::Kind::Text || c.name != text) continue;
                ++written;
                app::TextStyle style = c.style;
                style.fontRole = c.fontRole;
                const SDL_FRect ink = drawer.text().Bounds(c.name, style, c.box, 1);
                if (ink.x < field.x - 1 || ink.x + ink.w > field.x + field.w + 1 || ink.y < field.y - 1 ||
                    ink.y + ink.h > field.y + field.h + 1)
                    faults.push_back("runs out of the play field (" + Figures(ink) + " in " + Figures(field) +
                                     ")");
                for (const auto& [name, box] : arrows)
                    if (SDL_HasIntersectionF(&ink, &box)) faults.push_back("runs over " + name);
            }
            if (written == 0) faults.push_back("not written");
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return faults;
    }

private:
    void Collect(const engine::Scene& scene, app::SceneRenderer& drawer, int screenWidth, int screenHeight) {
        elements.clear();
        scrollBars.clear();
        lootBars.clear();
        // Each see-through backdrop with the pop-up it is shown for.
        backdropOf.clear();
        for (const auto* c : scene.FindComponents<PopUpBackdrop>(false))
            if (c->backdrop) backdropOf[c->backdrop] = &c->gameObject();
        for (const auto* c : scene.FindComponents<ShowBackdrop>(false))
            if (c->backdrop) backdropOf[c->backdrop] = &c->gameObject();
        const float h = static_cast<float>(screenHeight);
        const engine::Object* world = engine::WorldLayer::InForce(scene);
        worldAt = -1;
        // A scroll bar that moves a panel's content shows it only inside the panel, as the window
        // draws it (the view is then not the content's holder).
        const auto viewports = engine::ViewportsOfOutsideContent(scene);
        std::function<void(const engine::Object&, bool, SDL_FRect)> visit =
            [&](const engine::Object& o, bool underCanvas, SDL_FRect clip) {
                if (!o.activeInHierarchy()) return;
                underCanvas = underCanvas || o.GetComponent<engine::Canvas>();
                if (const auto it = viewports.find(&o); it != viewports.end()) {
                    SDL_FRect view;
                    if (ScreenBox(*it->second, h, view)) clip = Overlap(clip, view);
                }
                if (underCanvas) Add(o, drawer, h, clip);
                if (const auto* bar = o.GetComponent<engine::Scrollbar>()) {
                    SDL_FRect track, handle;
                    const engine::Object* knob = bar->handleRect();
                    if (knob && knob->activeInHierarchy() && ScreenBox(o, h, track) &&
                        ScreenBox(*knob, h, handle))
                        scrollBars.push_back({knob, track, handle});
                }
                // The pictures the loot flies into: the stand-ins' boxes cover them.
                if (const auto* place = o.GetComponent<ScreenPlacement>()) {
                    SDL_FRect box;
                    const bool bar = o.name() == "TotalGoldBar" || o.name() == "TreasureMobileBTN" ||
                                     o.name() == "ItemsDropBar" || o.name() == "XPBar";
                    if (bar && place->screenObject && place->screenObject->activeInHierarchy() &&
                        ScreenBox(*place->screenObject, h, box))
                        lootBars.push_back({place->screenObject, box});
                }
                // A scrolling list shows its content only inside its own rectangle, as the window
                // clips it.
                SDL_FRect box;
                if (o.GetComponent<engine::ScrollRect>() && ScreenBox(o, h, box)) clip = Overlap(clip, box);
                for (const engine::Object* child : o.children()) visit(*child, underCanvas, clip);
                // The world is drawn after the marker's object and its children.
                if (&o == world) {
                    for (const engine::Object* root : scene.roots())
                        if (!root->GetComponent<engine::Canvas>()) AddWorld(*root, h);
                    worldAt = static_cast<int>(elements.size());
                }
            };
        // Only a scrolling list clips; the screen's edge is a fault of its own.
        (void)screenWidth;
        const SDL_FRect everywhere{-1e5f, -1e5f, 2e5f, 2e5f};
        for (const engine::Object* root : scene.roots()) visit(*root, false, everywhere);
    }

    // The object's rectangle on screen, unless it is turned.
    static bool ScreenBox(const engine::Object& o, float screenHeight, SDL_FRect& box) {
        const auto c = o.rect().WorldCorners();
        const float bw = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
        const float bh = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
        if (std::abs(c[3].y - c[0].y) > 0.01f) return false;
        box = {(c[0].x + c[2].x) / 2 - bw / 2, screenHeight - (c[0].y + c[2].y) / 2 - bh / 2, bw, bh};
        return true;
    }

    // The world's pictures that stand in their place (the barrel of gold, its front and its handle,
    // the bonus chests), where the camera shows them. Loot, which falls and flies, is left out: a
    // dynamic body.
    void AddWorld(const engine::Object& o, float screenHeight) {
        if (!o.activeInHierarchy()) return;
        const auto* body = o.GetComponent<engine::Rigidbody2D>();
        if (body && body->bodyType() == engine::RigidbodyType2D::Dynamic) return;
        const engine::Camera* camera = engine::Camera::main();
        const auto* image = o.GetComponent<engine::Image>();
        const auto* button = o.GetComponent<engine::Button>();
        const bool pressable = button && button->enabled() && button->interactable();
        const bool sized = o.rect().size().x > 0 && o.rect().size().y > 0;
        // A pressed picture of no size of its own (a bonus chest) is one unit square of its object,
        // as the window draws it.
        if (camera && image && image->enabled() && (sized || pressable)) {
            const engine::Transform& t = o.transform();
            auto c = sized ? o.rect().WorldCorners()
                           : std::array<engine::Vector3, 4>{
                                 t.TransformPoint({-0.5f, -0.5f, 0}), t.TransformPoint({-0.5f, 0.5f, 0}),
                                 t.TransformPoint({0.5f, 0.5f, 0}), t.TransformPoint({0.5f, -0.5f, 0})};
            for (auto& p : c) p = camera->WorldToScreenPoint(p);
            const float bw = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
            const float bh = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
            if (bw >= 1 && bh >= 1 && (image->drawnAlpha() >= 0.05f || pressable)) {
                Element e;
                e.object = &o;
                e.world = true;
                e.box = {(c[0].x + c[2].x) / 2 - bw / 2, screenHeight - (c[0].y + c[2].y) / 2 - bh / 2, bw,
                         bh};
                e.clip = {-1e5f, -1e5f, 2e5f, 2e5f};
                e.isControl = pressable;
                e.clearFace = image->drawnAlpha() < 0.05f;
                e.alpha = image->drawnAlpha();
                e.order = static_cast<int>(elements.size());
                elements.push_back(e);
            }
        }
        for (const engine::Object* child : o.children()) AddWorld(*child, screenHeight);
    }

    void Add(const engine::Object& o, app::SceneRenderer& drawer, float screenHeight, const SDL_FRect& clip) {
        SDL_FRect box;
        if (!ScreenBox(o, screenHeight, box)) return;  // turned: not a screen's layout
        const float bw = box.w, bh = box.h;
        const float scale = std::abs(o.transform().lossyScale().y);
        for (const auto& component : o.components()) {
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
                // A button, or a scroll bar's track, which the player drags.
                const engine::Selectable* button = o.GetComponent<engine::Button>();
                if (!button) button = o.GetComponent<engine::Scrollbar>();
                const bool pressable = button && button->enabled() && button->interactable();
                // A control with a clear face is still where a press lands.
                if (bw < 1 || bh < 1 || (image->drawnAlpha() < 0.05f && !pressable)) continue;
                Element e;
                e.object = &o;
                e.box = box;
                e.clip = clip;
                e.isControl = pressable;
                e.clearFace = image->drawnAlpha() < 0.05f;
                e.sprite = image->sprite();
                const auto kind = app::ClassifySprite(image->sprite()).kind;
                e.alpha = image->drawnAlpha();
                // A tooltip is drawn over its screen whatever its size.
                e.tooltip = kind == app::ArtKind::Tooltip && e.alpha >= kOpaque;
                e.overItsScreen = e.tooltip && InFramesOverTheScreen(o);
                e.covers = e.tooltip || (e.alpha >= 0.6f &&
                                         (kind == app::ArtKind::Panel || kind == app::ArtKind::Tooltip ||
                                          kind == app::ArtKind::Solid) &&
                                         // large at the default window size, whatever this one's
                                         bw * bh * sizeToLayout * sizeToLayout > 40000);
                // Under a frame of 0.6 to 0.9 the screen is still read: what is drawn over the frame
                // must not lie on it.
                e.veil = e.covers && e.alpha < kOpaque;
                e.rimmed = kind == app::ArtKind::Button;
                e.plainFace = kind == app::ArtKind::Button || kind == app::ArtKind::Panel ||
                              kind == app::ArtKind::Solid || kind == app::ArtKind::Placeholder;
                // Bars, glows and the "!" markers lie on what they belong to on purpose.
                e.mark = !pressable && !e.covers && !e.plainFace && e.alpha > kDimmed &&
                         kind != app::ArtKind::BarBack && kind != app::ArtKind::BarFill &&
                         kind != app::ArtKind::Glow && kind != app::ArtKind::Marker &&
                         kind != app::ArtKind::Tooltip;
                if (e.mark) e.painted = PaintedPart(e.sprite, box);
                e.order = static_cast<int>(elements.size());
                elements.push_back(e);
            } else if (const auto* label = dynamic_cast<const engine::Label*>(component.get())) {
                if (label->text().empty() || label->drawnAlpha() < 0.05f) continue;
                if (engine::VisibleText(label->text()).find_first_not_of(" \n") == std::string::npos)
                    continue;
                Element e;
                e.object = &o;
                e.isText = true;
                e.box = box;
                e.text = label->text();
                e.fontRole = label->font().name;
                e.style.fontRole = e.fontRole;
                e.style.size = label->drawnFontSize() * scale;
                e.style.lineSpacing = label->drawnLineSpacing();
                e.style.hAlign = label->alignment() == engine::TextAlignment::Left    ? app::HAlign::Left
                                 : label->alignment() == engine::TextAlignment::Right ? app::HAlign::Right
                                                                                      : app::HAlign::Center;
                e.style.wrap = bw > 0 && bh > 0;
                e.style.color = label->color();
                e.style.color.a *= label->drawnAlpha();
                // At its group's size, or fitted to its box, as the window draws it.
                e.style.size = drawer.DrawnSize(*label, e.style, box, 1, scale);
                e.ink = drawer.text().Bounds(e.text, e.style, box, 1);
                e.linesMeet = drawer.text().LinesMeet(e.text, e.style, box, 1);
                e.cutsAWord = e.style.wrap && drawer.text().CutsAWord(e.text, e.style, box, 1);
                e.clip = clip;
                e.order = static_cast<int>(elements.size());
                elements.push_back(e);
            }
        }
    }

    // The part of a picture's box that its art paints: an icon is drawn in a square in the middle
    // of a wider box, a padlock leaves the corners of its box clear. The rectangle round the
    // pixels that show (a quarter opaque or more), found by painting the picture alone; the whole
    // box when nothing shows.
    SDL_FRect PaintedPart(const std::string& sprite, const SDL_FRect& box) {
        const int w = std::max(1, int(std::lround(box.w))), h = std::max(1, int(std::lround(box.h)));
        const auto key = std::make_tuple(sprite, w, h);
        auto it = painted.find(key);
        if (it == painted.end()) {
            SDL_Rect ink{0, 0, w, h};
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            if (surface && renderer) {
                {
                    app::SpriteArt art(renderer, SDL_PIXELFORMAT_RGBA32);
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                    SDL_RenderClear(renderer);
                    app::SpriteDraw draw;
                    draw.sprite = sprite;
                    draw.box = {0, 0, float(w), float(h)};
                    art.Draw(draw, 1);
                    SDL_RenderPresent(renderer);
                }
                int x0 = w, y0 = h, x1 = -1, y1 = -1;
                for (int y = 0; y < h; ++y) {
                    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
                    for (int x = 0; x < w; ++x)
                        if (p[x * 4 + 3] >= 64) {
                            x0 = std::min(x0, x), x1 = std::max(x1, x);
                            y0 = std::min(y0, y), y1 = std::max(y1, y);
                        }
                }
                if (x1 >= 0) ink = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
            }
            if (renderer) SDL_DestroyRenderer(renderer);
            if (surface) SDL_FreeSurface(surface);
            it = painted.emplace(key, ink).first;
        }
        const SDL_Rect& ink = it->second;
        const float sx = box.w / float(w), sy = box.h / float(h);
        return {box.x + float(ink.x) * sx, box.y + float(ink.y) * sy, float(ink.w) * sx, float(ink.h) * sy};
    }

    // The pictures alone, as the window draws them: what each text stands on.
    // `withWorld`: the world's pictures too, where its layer stands.
    static void PaintBackgrounds(const engine::Scene& scene, app::SceneRenderer& drawer,
                                 SDL_Renderer* renderer, int w, int h, bool withWorld) {
        SDL_SetRenderDrawColor(renderer, 22, 26, 38, 255);
        SDL_RenderClear(renderer);
        drawer.Record(scene, w, h, 1, {});
        const auto [worldBegin, worldEnd] = drawer.worldSteps();
        for (std::size_t i = 0; i < drawer.commands().size(); ++i) {
            const app::DrawCommand& command = drawer.commands()[i];
            // A scrolling list's content shows only inside it, as the window clips it.
            if (command.kind == app::DrawCommand::Kind::Clip)
                SDL_RenderSetClipRect(renderer, command.clipped ? &command.clip : nullptr);
            if (command.kind != app::DrawCommand::Kind::Sprite) continue;
            if (!withWorld && i >= worldBegin && i < worldEnd) continue;
            app::SpriteDraw draw = command.sprite;
            draw.sprite = command.name;
            drawer.art().Draw(draw, command.pixelsPerUnit);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // What shows of the element: its text or picture, inside the list that clips it.
    static SDL_FRect Shown(const Element& e) { return Overlap(e.isText ? e.ink : e.box, e.clip); }

    // Whether `area`, a clear area laid over its parent control, lies on `other`, a part of that
    // control.
    static bool OverItsControl(const Element& area, const Element& other) {
        const engine::Object* parent = area.object->parent();
        return area.clearFace && parent && parent->GetComponent<engine::Button>() &&
               Inside(other.object, parent);
    }

    // Whether a later panel hides the element (a pop-up over its screen), or only dims it (a
    // see-through backdrop, through which the element still shows).
    enum class Cover { None, Veiled, Hidden };
    Cover CoveredBy(const Element& e) const {
        const SDL_FRect r = Shown(e);
        Cover cover = Cover::None;
        for (const Element& c : elements) {
            if (!c.covers || c.order <= e.order || Inside(e.object, c.object)) continue;
            if (!Contains(Shown(c), r.x + r.w / 2, r.y + r.h / 2)) continue;
            if (!c.veil) return Cover::Hidden;
            cover = Cover::Veiled;
        }
        return cover;
    }
    bool Hidden(const Element& e) const { return CoveredBy(e) == Cover::Hidden; }

    // The last face drawn under the middle of a text's letters: a button, or a panel over one.
    const Element* FaceUnder(const Element& text) const {
        const SDL_FRect ink = Shown(text);
        const Element* face = nullptr;
        for (const Element& c : elements)
            if ((c.rimmed || c.covers) && c.order < text.order && c.alpha > kDimmed && !Hidden(c) &&
                Contains(Shown(c), ink.x + ink.w / 2, ink.y + ink.h / 2))
                face = &c;
        return face;
    }

    // Whether `inside` stands on a pop-up drawn after `under` (a tooltip frame, or an opaque panel
    // over a see-through backdrop) where the two meet: the pop-up's face lies between them, so
    // there only the pop-up's own text and controls show. A pop-up over its screen, dimmed under
    // the backdrop, lies on that screen on purpose.
    bool OnPopUpOver(const Element& inside, const Element& under) const {
        const SDL_FRect meet = Overlap(Shown(inside), Shown(under));
        for (const Element& c : elements) {
            if (!(c.tooltip || (c.covers && !c.veil)) || c.order <= under.order) continue;
            if (!Inside(inside.object, c.object) || Inside(under.object, c.object)) continue;
            const SDL_FRect face = Grown(Shown(c), 2);
            if (Contains(face, meet.x, meet.y) && Contains(face, meet.x + meet.w, meet.y + meet.h))
                return true;
        }
        return false;
    }

    // Whether the edge of `panel`, where it runs by `under`, lies on the face of a larger pop-up
    // that holds the panel and is drawn after `under`: that pop-up hides `under` along the edge.
    bool EdgeOnAPopUpOver(const Element& panel, const Element& under) const {
        const SDL_FRect near = Overlap(Grown(Shown(panel), 2 * kTouching / sizeToLayout), Shown(under));
        for (const Element& c : elements) {
            if (&c == &panel || !(c.tooltip || (c.covers && !c.veil)) || c.order <= under.order) continue;
            if (!Inside(panel.object, c.object) || Inside(under.object, c.object)) continue;
            const SDL_FRect face = Shown(c);
            if (Contains(face, near.x, near.y) && Contains(face, near.x + near.w, near.y + near.h))
                return true;
        }
        return false;
    }

    // Whether an opaque pop-up card drawn between the two hides the earlier one, a thing of the
    // screen dimmed behind the pop-up, where they meet: there only the card's own things show.
    bool UnderPopUpBetween(const Element& a, const Element& b) const {
        const Element& lower = a.order < b.order ? a : b;
        const Element& upper = a.order < b.order ? b : a;
        if (CoveredBy(lower) != Cover::Veiled) return false;
        const SDL_FRect meet = Overlap(Shown(a), Shown(b));
        for (const Element& c : elements) {
            if (!c.covers || c.veil || c.order <= lower.order || Inside(lower.object, c.object)) continue;
            if (c.order > upper.order && !Inside(upper.object, c.object)) continue;
            const SDL_FRect card = Grown(Shown(c), 1);
            if (Contains(card, meet.x, meet.y) && Contains(card, meet.x + meet.w, meet.y + meet.h))
                return true;
        }
        return false;
    }

    // Whether an opaque face drawn after the picture (a panel, a button, not one holding it) lies
    // over all that it paints, clear of the face's rounded rim: the picture does not show.
    bool UnderALaterFace(const Element& picture) const {
        return std::any_of(elements.begin(), elements.end(), [&](const Element& c) {
            if (c.isText || c.order <= picture.order || c.alpha < kOpaque || Inside(picture.object, c.object))
                return false;
            const auto kind = app::ClassifySprite(c.sprite).kind;
            if (kind != app::ArtKind::Panel && kind != app::ArtKind::Button && kind != app::ArtKind::Solid)
                return false;
            const SDL_FRect face = Grown(Shown(c), -2 * kButtonRim);
            const SDL_FRect& p = picture.painted;
            return Contains(face, p.x, p.y) && Contains(face, p.x + p.w, p.y + p.h);
        });
    }

    // Whether `mark` is the tick of an achievement laid on the place that shows its caption: the
    // place is made for the mark, under it, and takes the presses the mark leaves it.
    static bool TicksItsPlace(const Element& mark, const Element& place) {
        const std::string& name = mark.object->name();
        const std::string& placeName = place.object->name();
        return mark.object->parent() == place.object->parent() &&
               (placeName == name + "Ach" || (name == "useChicken" && placeName == "AchUseChicken"));
    }

    // Whether `chest` is a bonus chest and `under` the main chest's picture or name. Its health
    // (the bar, its number, the chest's kind over it) and the damage per second stay clear.
    static bool OverTheMainChest(const Element& chest, const Element& under) {
        if (!chest.world ||
            !(chest.object->GetComponent<MiniChests>() || chest.object->GetComponent<mimicChest>()))
            return false;
        for (const engine::Object* o = under.object; o; o = o->parent())
            for (const char* name : {"ChestButton", "chestInfoArea"})
                if (o->name() == name && o->parent() && o->parent()->GetComponent<engine::Canvas>())
                    return true;
        return false;
    }

    // Whether two elements belong together: one holds the other, or a clear press area lies over
    // its control or under what is drawn after it.
    static bool Related(const Element& a, const Element& b) {
        if (a.object == b.object || Inside(a.object, b.object) || Inside(b.object, a.object)) return true;
        // The world's pictures of one thing stand on each other (the barrel, its front, its handle).
        if (a.world && b.world) return true;
        // A bonus chest appears over the main chest and its name.
        if (OverTheMainChest(a, b) || OverTheMainChest(b, a)) return true;
        // A clear area over its parent control takes the presses meant for it; one under a later
        // text or control (drawn over it) leaves them the presses there.
        if (OverItsControl(a, b) || OverItsControl(b, a)) return true;
        return (a.clearFace && a.order < b.order) || (b.clearFace && b.order < a.order);
    }

    // Whether two pictures' edges run together: they meet with no gap, or one reaches over the
    // other by a sliver only. Pictures stacked on purpose overlap by more than that. The gap and
    // the sliver are measured at the default window's size: a smaller window shows the same layout
    // smaller.
    bool Touch(const SDL_FRect& a, const SDL_FRect& b) const {
        const SDL_FRect near = Overlap(Grown(a, kTouching / sizeToLayout), b);
        if (near.w <= 0 || near.h <= 0 || std::max(near.w, near.h) <= 2) return false;
        const SDL_FRect o = Overlap(a, b);
        const bool whole = o.w >= std::min(a.w, b.w) - 1 && o.h >= std::min(a.h, b.h) - 1;
        return !whole && std::min(o.w, o.h) <= kSliver / sizeToLayout;
    }

    // `underWorld`: the screen's pictures without the world's, the ground of the texts drawn
    // before it.
    void FindFaults(SDL_Surface* surface, SDL_Surface* underWorld, std::vector<std::string>& faults) const {
        // What a player reads or presses, and of it what a see-through backdrop dims: the dimmed
        // things are not read, but nothing drawn over the backdrop may lie on them.
        std::vector<const Element*> shown, read, marks;
        for (const Element& e : elements) {
            const SDL_FRect r = Shown(e);
            if (!(e.isText || e.isControl || e.mark || e.world) || r.w <= 0 || r.h <= 0) continue;
            const Cover cover = CoveredBy(e);
            if (cover == Cover::Hidden) continue;
            if (e.mark) {
                marks.push_back(&e);
                continue;
            }
            shown.push_back(&e);
            if (cover == Cover::None) read.push_back(&e);
        }

        for (const Element* e : read) {
            // A control drawn as a plain face carries a caption or a picture: a blank one tells the
            // player nothing. Faces dimmed on purpose (a place not yet filled) are left alone.
            if (!e->isControl || !e->plainFace || e->alpha <= kDimmed) continue;
            const SDL_FRect face = Shown(*e);
            bool carries = false;
            for (const Element& c : elements) {
                if (&c == e || c.order < e->order || (!c.isText && c.plainFace) || Hidden(c)) continue;
                const SDL_FRect r = Shown(c);
                if (r.w > 0 && r.h > 0 && Contains(face, r.x + r.w / 2, r.y + r.h / 2)) carries = true;
            }
            if (!carries) faults.push_back("blank control: " + Describe(*e));
        }

        for (const Element* e : read) {
            if (!e->isText || !e->style.wrap) continue;
            // The text stays in its box (a pixel of slack for rounding).
            const SDL_FRect& ink = e->ink;
            const bool wide = ink.w > e->box.w + 2;
            const bool tall = ink.h > e->box.h + std::max(4.0f, e->style.size * 0.5f);
            if (wide || tall)
                faults.push_back("spills out of its box: " + Describe(*e) + " (" +
                                 std::to_string(int(ink.w)) + "x" + std::to_string(int(ink.h)) + " in " +
                                 std::to_string(int(e->box.w)) + "x" + std::to_string(int(e->box.h)) + ")");
        }

        for (const Element* e : read)
            if (e->isText && e->linesMeet) faults.push_back("its lines lie on each other: " + Describe(*e));
        // A caption on a button stands on its face, clear of the rim round it: letters that reach
        // the rim run into the button's outline, as if cut by it. The face is the button less its
        // rim; the letters keep a tenth of their size from it at either side.
        for (const Element* e : read) {
            if (!e->isText) continue;
            const SDL_FRect ink = Shown(*e);
            const Element* button = FaceUnder(*e);
            if (!button || !button->rimmed) continue;
            const SDL_FRect b = Shown(*button);
            const float inset = kButtonRim + std::max(1.0f, e->style.size * 0.1f);
            if (ink.x < b.x + inset || ink.x + ink.w > b.x + b.w - inset)
                faults.push_back("reaches the rim of its button " + button->object->name() + ": " +
                                 Describe(*e));
        }

        // On the phone a button's caption is large enough to read before the tap.
        for (const Element* e : read) {
            if (desktop || !e->isText) continue;
            const Element* button = FaceUnder(*e);
            if (!button || !button->rimmed) continue;
            const float drawn = e->style.size / canvasScale;
            if (drawn < kPhoneButtonCaption) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", drawn);
                faults.push_back("too small for a caption of the phone's button " + button->object->name() +
                                 " (" + std::string(figure) + " px at the layout's size): " + Describe(*e));
            }
        }

        // A word too wide for its box is not broken in two ("SA" over "VE"): half of it on a line of
        // its own reads as two words.
        for (const Element* e : read)
            if (e->isText && e->cutsAWord) faults.push_back("cuts a word in two: " + Describe(*e));

        // The top bar's four figures stand apart, so that a figure written on one line with its
        // caption does not run on into the next column's figure: half a letter's width at least.
        {
            const char* const columns[] = {"topActiveDamage", "topPassiveDamage", "topCritChance",
                                           "topCritDamage"};
            const Element* left = nullptr;
            for (const char* name : columns) {
                const auto it = std::find_if(read.begin(), read.end(),
                                             [&](const Element* e) { return e->object->name() == name; });
                const Element* right = it == read.end() ? nullptr : *it;
                if (left && right) {
                    const float gap = (right->ink.x - (left->ink.x + left->ink.w)) / canvasScale;
                    if (gap < kTopBarGap)
                        faults.push_back("runs on into the next figure of the top bar (" +
                                         std::to_string(int(gap)) + " px apart): " + Describe(*left));
                }
                left = right;
            }
        }

        for (const Element* e : read) {
            // Every text is drawn large enough to read, measured at the layout's own size: a
            // smaller window shows the whole layout smaller, as a smaller screen shows the same page.
            if (!e->isText) continue;
            const float drawn = e->style.size / canvasScale;
            if (drawn < kSmallestText) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", drawn);
                faults.push_back("too small to read (" + std::string(figure) +
                                 " px at the layout's size): " + Describe(*e));
            } else if (desktop && drawn < kDesktopCaptionText && ReadToUseAControl(*e->object)) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", drawn);
                faults.push_back("too small for a caption of the desktop (" + std::string(figure) +
                                 " px at the layout's size): " + Describe(*e));
            } else if (drawn < (desktop ? kDesktopCaptionText : kPhoneShopName) &&
                       AShopItemsName(*e->object)) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.1f", drawn);
                faults.push_back("too small for an item's name in the shop (" + std::string(figure) +
                                 " px at the layout's size): " + Describe(*e));
            }
        }

        for (const Element* e : read) {
            // What stands on a panel stays on it: a control or text of the panel's own that
            // reaches past its edge is drawn over whatever lies beside the panel.
            const Element* panel = nullptr;
            for (const Element& c : elements)
                if (c.covers && c.object != e->object && Inside(e->object, c.object) &&
                    (!panel || Inside(c.object, panel->object)))
                    panel = &c;
            if (!panel) continue;
            const SDL_FRect r = Shown(*e), p = panel->box;
            if (r.x < p.x - 2 || r.y < p.y - 2 || r.x + r.w > p.x + p.w + 2 || r.y + r.h > p.y + p.h + 2)
                faults.push_back("sticks out of its panel " + panel->object->name() + ": " + Describe(*e));
        }

        // The phone gathers the info button, the auto-purchase switch and the two damage buttons
        // at the corners of the see-through backdrop behind the chest: each stands on it whole,
        // else its corner hangs half on the backdrop and half on the screen beside it. (The gold
        // bar, gathered with them, stands clear above the backdrop.)
        const Element* backdrop = nullptr;
        for (const Element& e : elements)
            if (e.object->name() == "chestBackground") backdrop = &e;
        if (backdrop && !Hidden(*backdrop)) {
            const SDL_FRect p = Shown(*backdrop);
            for (const Element& e : elements) {
                const engine::Object* holder = e.object->parent();
                while (holder && holder->name() != "chestBackgroundParent") holder = holder->parent();
                const SDL_FRect r = Shown(e);
                if (!holder || r.w <= 0 || r.h <= 0 || Hidden(e)) continue;
                const SDL_FRect met = Overlap(r, p);
                if (met.w <= 0 || met.h <= 0) continue;
                if (r.x < p.x - 1 || r.y < p.y - 1 || r.x + r.w > p.x + p.w + 1 || r.y + r.h > p.y + p.h + 1)
                    faults.push_back("hangs over the chest backdrop's edge: " + Describe(e));
            }
        }

        for (const Element* e : read) {
            // Nothing a player reads or presses is cut by the screen's edge.
            const SDL_FRect r = Shown(*e);
            if (r.x < -2 || r.y < -2 || r.x + r.w > surface->w + 2 || r.y + r.h > surface->h + 2)
                faults.push_back("cut by the screen's edge: " + Describe(*e));
        }

        // A backdrop dims the whole screen: on a screen of another shape than the layout's (the
        // fold phone opened) one of the layout's size leaves bands at its sides undimmed, the
        // screen there still bright beside the pop-up.
        const float screenArea = static_cast<float>(surface->w) * static_cast<float>(surface->h);
        for (const Element& e : elements) {
            const SDL_FRect r = Shown(e);
            if (!e.veil || r.w * r.h < screenArea / 2) continue;
            if (r.x > 1 || r.y > 1 || r.x + r.w < surface->w - 1 || r.y + r.h < surface->h - 1)
                faults.push_back("dims only part of the screen: " + Describe(e));
        }

        // Two things a player reads or presses never lie on each other.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Element& a = *shown[i];
                const Element& b = *shown[j];
                if (Related(a, b) || OnPopUpOver(a, b) || OnPopUpOver(b, a) || UnderPopUpBetween(a, b))
                    continue;
                const SDL_FRect ra = Shown(a), rb = Shown(b);
                const SDL_FRect o = Overlap(ra, rb);
                // Text that merely touches: a glyph's box is taller than its ink.
                const float slackY = (a.isText || b.isText) ? 4.0f : 1.0f;
                if (o.w > 2 && o.h > slackY)
                    faults.push_back("overlap: " + Describe(a) + " and " + Describe(b));
                else if (!a.isText && !b.isText && Touch(ra, rb))
                    faults.push_back("touching: " + Describe(a) + " and " + Describe(b));
            }
        }
        // A picture of its own (an icon, a padlock) laid on a control on purpose covers a good part
        // of it; one beside a control keeps clear of it. Either may stand on a pop-up over the other.
        for (const Element* mark : marks)
            for (const Element* e : shown)
                if (e->isControl && !Related(*mark, *e) && !OnPopUpOver(*e, *mark) &&
                    !OnPopUpOver(*mark, *e) && !UnderPopUpBetween(*mark, *e) &&
                    Touch(Shown(*mark), Shown(*e)))
                    faults.push_back("touching: " + Describe(*mark) + " and " + Describe(*e));
        // A picture of its own (an icon, a padlock) is drawn over no text and no control that is
        // not its own: over letters it hides or muddles them, over a control it hides what the
        // control shows or is taken for a part of it. A text or a control drawn after the picture
        // stands on it: a text whole on it is its own (a name over its chest), one over its edge
        // is found above; a control stands on it whole (a purchase button on the chest it buys)
        // or clear of it. What the picture paints is judged, not its box: an icon is drawn in a
        // square in the middle of a wider box. What belongs together is left alone (a button's
        // own picture), and so is one of them standing on a pop-up over the other, a clear area
        // that shows nothing, and a picture that a later face hides.
        for (const Element* mark : marks) {
            if (UnderALaterFace(*mark)) continue;
            const SDL_FRect painted = Overlap(mark->painted, mark->clip);
            for (const Element* e : shown) {
                if (!(e->isText || (e->isControl && !e->clearFace)) || Related(*mark, *e) ||
                    OnPopUpOver(*e, *mark) || OnPopUpOver(*mark, *e) || UnderPopUpBetween(*mark, *e) ||
                    TicksItsPlace(*mark, *e))
                    continue;
                const SDL_FRect r = Shown(*e);
                if (mark->order < e->order) {
                    if (e->isText) continue;
                    const SDL_FRect o = Overlap(mark->box, r);
                    if (o.w >= r.w - 1 && o.h >= r.h - 1) continue;
                }
                const SDL_FRect o = Overlap(painted, r);
                // A text's line box reaches a little past its letters; pictures that only touch are
                // judged above.
                const float slack =
                    e->isText ? std::max(2.0f, e->style.size * 0.15f) : kSliver / sizeToLayout;
                if (o.w > slack && o.h > slack)
                    faults.push_back("a picture drawn over " +
                                     std::string(e->isText ? "a text" : "a control") + ": " +
                                     Describe(*mark) + " over " + Describe(*e));
            }
        }
        // A pop-up panel over its screen hides what it covers; a control of the screen along its
        // edge keeps clear of it, else a sliver of it shows at the panel's side and its rounded
        // corners.
        // A panel on a larger pop-up (a note on a tooltip) has its edge on that pop-up's face,
        // which hides the control there already.
        for (const Element& panel : elements) {
            if (!panel.covers || panel.veil) continue;
            for (const Element* e : shown)
                if (e->isControl && e->order < panel.order && !Inside(e->object, panel.object) &&
                    !Inside(panel.object, e->object) && Touch(Shown(*e), Shown(panel)) &&
                    !EdgeOnAPopUpOver(panel, *e))
                    faults.push_back("along the edge of the pop-up panel " + panel.object->name() + ": " +
                                     Describe(*e));
        }

        // A pop-up panel hides a text of its screen whole or leaves it whole: one whose letters run
        // under the panel's edge reads cut in two. Only a frame the game lays over its screen
        // while its control is under the pointer may pass over anything; a frame that stands
        // beside its control (a cursor card's), and every tooltip of the phone, keep it whole.
        for (const Element& panel : elements) {
            if (!panel.covers || panel.veil || panel.overItsScreen ||
                StillCutsItsScreen(panel.object->name()))
                continue;
            const SDL_FRect p = Shown(panel);
            for (const Element& e : elements) {
                if (!e.isText || e.order > panel.order || Inside(e.object, panel.object)) continue;
                const SDL_FRect ink = Shown(e);
                const SDL_FRect o = Overlap(ink, p);
                if (o.w <= 2 || o.h <= 4 || (o.w >= ink.w - 2 && o.h >= ink.h - 2)) continue;
                // Unless another panel over it hides it whole, or a see-through backdrop under the
                // pop-up dims it (the screen behind is not read then).
                const bool hidden = std::any_of(elements.begin(), elements.end(), [&](const Element& c) {
                    if (!c.covers || c.order < e.order || Inside(e.object, c.object)) return false;
                    const SDL_FRect h = Overlap(ink, Shown(c));
                    if (c.veil) return Contains(Shown(c), ink.x + ink.w / 2, ink.y + ink.h / 2);
                    return h.w >= ink.w - 2 && h.h >= ink.h - 2;
                });
                if (!hidden)
                    faults.push_back("cut by the edge of the pop-up panel " + panel.object->name() + ": " +
                                     Describe(e));
            }
        }

        // A text drawn over a panel of its screen stands on it whole or clear of it: one whose
        // letters run over the panel's edge reads half on the panel and half on what lies beside
        // it. Unless a later panel under the text hides that edge (a pop-up card that holds it).
        for (const Element* e : read) {
            if (!e->isText) continue;
            const SDL_FRect ink = Shown(*e);
            for (const Element& panel : elements) {
                if (!panel.covers || panel.veil || panel.order > e->order ||
                    Inside(e->object, panel.object) || Hidden(panel))
                    continue;
                const SDL_FRect p = Shown(panel);
                const SDL_FRect o = Overlap(ink, p);
                if (o.w <= 2 || o.h <= 4) continue;
                // A line's box reaches a little above and below its letters (more in the scripts
                // of tall lines): only letters reaching past the edge by more than that cross it.
                const float slack = std::max(2.0f, e->style.size * 0.15f);
                const float past = std::max(
                    {p.x - ink.x, ink.x + ink.w - (p.x + p.w), p.y - ink.y, ink.y + ink.h - (p.y + p.h)});
                if (past <= slack) continue;
                const bool edgeHidden = std::any_of(elements.begin(), elements.end(), [&](const Element& c) {
                    if (!c.covers || c.veil || c.order <= panel.order || c.order > e->order) return false;
                    const SDL_FRect face = Grown(Shown(c), 2);
                    return Contains(face, ink.x, ink.y) && Contains(face, ink.x + ink.w, ink.y + ink.h);
                });
                if (!edgeHidden)
                    faults.push_back("runs over the edge of the panel " + panel.object->name() + ": " +
                                     Describe(*e));
            }
        }

        // A text over a picture of its screen (the chest, an icon) stands on it whole or clear of
        // it: one whose letters run over the picture's edge reads half on the picture's colours and
        // half on what lies beside it. Unless a plate drawn between them holds the text whole (a
        // dark slot the words are written on).
        for (const Element* e : read) {
            if (!e->isText) continue;
            const SDL_FRect ink = Shown(*e);
            for (const Element& picture : elements) {
                if (!picture.mark || picture.order > e->order || Inside(e->object, picture.object) ||
                    Hidden(picture))
                    continue;
                const SDL_FRect o = Overlap(ink, Shown(picture));
                if (o.w <= 2 || o.h <= 4) continue;
                const float slack = std::max(2.0f, e->style.size * 0.15f);
                const SDL_FRect p = Shown(picture);
                const float past = std::max(
                    {p.x - ink.x, ink.x + ink.w - (p.x + p.w), p.y - ink.y, ink.y + ink.h - (p.y + p.h)});
                if (past <= slack) continue;
                // Letters that reach into the picture's box by no more than the line's padding stand
                // beside it.
                if (std::min(o.w, o.h) <= slack) continue;
                const bool onAPlate = std::any_of(elements.begin(), elements.end(), [&](const Element& c) {
                    if (!(c.covers || c.mark || c.plainFace) || c.veil || c.order <= picture.order ||
                        c.order > e->order)
                        return false;
                    const SDL_FRect face = Grown(Shown(c), 2);
                    return Contains(face, ink.x, ink.y) && Contains(face, ink.x + ink.w, ink.y + ink.h);
                });
                if (!onAPlate)
                    faults.push_back("runs over the edge of the picture " + picture.object->name() + ": " +
                                     Describe(*e));
            }
        }

        // A see-through backdrop dims the whole screen behind its pop-up: nothing of that screen is
        // drawn after it, bright over the dim, as if it were the pop-up's own (a control there would
        // take the presses). Drawn after it are the pop-up's own things (which the backdrop's holder
        // or its pop-up holds, its close button too) and what stands on a panel drawn over the dim.
        // The phone's tab bar stands over every tab's frame, the dark frame behind them too, to go
        // from tab to tab.
        for (const Element& dim : elements) {
            if (!dim.veil || dim.object->name() == "blackFrame") continue;
            const engine::Object* popUp = nullptr;
            if (const auto it = backdropOf.find(dim.object); it != backdropOf.end())
                popUp = it->second;
            else if (dim.object->parent() && !dim.object->parent()->GetComponent<engine::Canvas>())
                popUp = dim.object->parent();
            const SDL_FRect dimmed = Shown(dim);
            for (const Element& e : elements) {
                if (e.order <= dim.order || e.clearFace || Inside(e.object, dim.object) ||
                    (popUp && Inside(e.object, popUp)))
                    continue;
                const SDL_FRect r = Shown(e);
                if (r.w <= 0 || r.h <= 0 || !Contains(dimmed, r.x + r.w / 2, r.y + r.h / 2)) continue;
                const bool onAPanel = std::any_of(elements.begin(), elements.end(), [&](const Element& c) {
                    return c.covers && c.order > dim.order && c.order <= e.order &&
                           Contains(Shown(c), r.x + r.w / 2, r.y + r.h / 2);
                });
                if (!onAPanel)
                    faults.push_back("drawn bright over the dim of " + dim.object->name() + ": " +
                                     Describe(e));
            }
        }

        // A picture of the world stands on a panel of the screen under it whole or lies clear of it:
        // one over a panel's edge (a side bar's, the top bar's) stands half on it.
        for (const Element* w : shown) {
            if (!w->world) continue;
            const SDL_FRect r = Shown(*w);
            for (const Element& panel : elements) {
                if (panel.world || panel.order > w->order || !(panel.covers || panel.plainFace) ||
                    panel.isControl || Hidden(panel))
                    continue;
                const SDL_FRect o = Overlap(r, Shown(panel));
                const bool whole = o.w >= r.w - 1 && o.h >= r.h - 1;
                if (o.w > 1 && o.h > 1 && !whole)
                    faults.push_back("over the edge of " + panel.object->name() + ": " + Describe(*w));
            }
        }

        // A scroll bar's handle lies in its track, whatever share of the list it shows.
        for (const ScrollBarBox& bar : scrollBars) {
            const SDL_FRect& t = bar.track;
            const SDL_FRect& k = bar.knob;
            if (k.x < t.x - 1 || k.y < t.y - 1 || k.x + k.w > t.x + t.w + 1 || k.y + k.h > t.y + t.h + 1)
                faults.push_back("scroll handle past its track: " + bar.handle->name() + " (" +
                                 std::to_string(int(k.w)) + "x" + std::to_string(int(k.h)) + " in " +
                                 std::to_string(int(t.w)) + "x" + std::to_string(int(t.h)) + ")");
        }

        // Loot flies into its bar over everything on the screen: nothing drawn after the world lies
        // on a bar's picture, unless a frame or backdrop covers the screen there (the loot is then
        // under it with the rest of the screen).
        if (worldAt >= 0) {
            for (const LootBarBox& bar : lootBars) {
                const SDL_FRect& b = bar.box;
                bool covered = false;
                for (const Element& e : elements)
                    if (e.order >= worldAt && e.covers && Contains(Shown(e), b.x + b.w / 2, b.y + b.h / 2))
                        covered = true;
                if (covered) continue;
                for (const Element& e : elements) {
                    if (e.order < worldAt || e.covers || e.clearFace || Inside(e.object, bar.picture))
                        continue;
                    const SDL_FRect o = Overlap(Shown(e), b);
                    if (o.w > 2 && o.h > 2)
                        faults.push_back("flying loot passes under " + Describe(e) + " at its bar " +
                                         bar.picture->name());
                }
            }
        }

        for (const Element* e : read) {
            const SDL_FRect ink = Shown(*e);
            if (!e->isText || ink.w < 1 || ink.h < 1) continue;
            // A text the game dims on purpose (an unchosen tab or buy mode, a locked thing) is
            // meant to read less.
            if (e->style.color.a <= kDimmed || GreyedOut(e->style.color)) continue;
            // What lies behind the text: loot flying past a text drawn before the world is drawn
            // over it.
            const SDL_Surface* ground = worldAt >= 0 && e->order < worldAt ? underWorld : surface;
            // Large text is judged at the layout's own size: a smaller window shrinks the whole
            // layout as one, as a smaller screen shows the same page.
            const double needed = e->style.size * sizeToLayout >= 24 ? 3.0 : 4.5;
            // Where a frame drawn after the text lies over part of it, that part is hidden.
            std::vector<SDL_FRect> over;
            for (const Element& c : elements)
                if ((c.covers || c.tooltip) && c.order > e->order && !Inside(e->object, c.object))
                    over.push_back(Shown(c));
            for (const app::ColoredText& part : app::ParseRichText(e->text, e->style.color)) {
                if (part.utf8.find_first_not_of(" \n") == std::string::npos) continue;
                const double ratio = LeastContrast(*ground, ink, part.color, e->style.size, over);
                if (ratio < needed) {
                    char figure[16];
                    std::snprintf(figure, sizeof figure, "%.2f", ratio);
                    faults.push_back("low contrast " + std::string(figure) + ":1: \"" +
                                     part.utf8.substr(0, 30) + "\" of " + Describe(*e));
                }
            }
        }
    }

    // Every element of the screen with its place (the ink of a text), for mending a layout.
    void Dump() const {
        for (const Element& e : elements) {
            const SDL_FRect r = Shown(e);
            if (r.w <= 0 || r.h <= 0) continue;
            std::fprintf(stderr, "%4d %-50s box %6.0f %6.0f %5.0f x %-5.0f", e.order, Describe(e).c_str(),
                         e.box.x, e.box.y, e.box.w, e.box.h);
            if (e.isText)
                std::fprintf(stderr, " ink %6.0f %6.0f %5.0f x %-5.0f size %.1f", e.ink.x, e.ink.y, e.ink.w,
                             e.ink.h, e.style.size);
            else
                std::fprintf(stderr, " [%s]", e.sprite.c_str());
            std::fprintf(stderr, "%s%s%s\n", e.isControl ? " control" : "", e.covers ? " covers" : "",
                         e.mark ? " mark" : "");
        }
    }

    struct ScrollBarBox {
        const engine::Object* handle;
        SDL_FRect track, knob;
    };
    struct LootBarBox {
        const engine::Object* picture;
        SDL_FRect box;
    };

    app::FontLibrary fonts;
    std::vector<Element> elements;
    std::map<const engine::Object*, const engine::Object*> backdropOf;  // a backdrop's pop-up
    std::vector<ScrollBarBox> scrollBars;
    std::vector<LootBarBox> lootBars;
    // The painted part of each picture at each size in pixels it is drawn at.
    std::map<std::tuple<std::string, int, int>, SDL_Rect> painted;
    int worldAt = -1;  // the first element drawn after the world, when a marker places it
    float canvasScale = 1;
};

// Opens a screen as a player does, in a language, and lists its faults.
// `played`: the game starts from the save of a game well under way (in a folder of its own, so
// what one run saves never reaches the next), not as a new game.
// `fold`: on the fold phone opened, instead of a phone's screen.
std::vector<std::string> FaultsOf(bool desktop, const char* language, const Screen& screen,
                                  ScreenCheck& check, bool dump, int windowSize = -1, bool played = false,
                                  bool fold = false) {
    testsupport::UseScreenOf(desktop);
    if (fold) testsupport::UseFoldPhoneScreen();
    testsupport::Harness::Options options;
    if (played) options.dataFolder = testsupport::FolderWithPlayedGame("layout", screen.everyNode);
    struct Removed {
        std::filesystem::path folder;
        ~Removed() {
            if (!folder.empty()) std::filesystem::remove_all(folder);
        }
    } removed{options.dataFolder};
    testsupport::GameHarness game(GameSceneOptions{desktop}, options, screen.newPlayer);
    game.StartGame();
    // A window size picked from the settings' list.
    check.sizeToLayout = 1;
    check.desktop = desktop;
    if (windowSize >= 0) {
        const auto& canvas = *game.Object("Canvas").GetComponent<engine::Canvas>();
        const float layoutScale = canvas.scaleFactor();
        game.Get<engine::Dropdown>("resolution").SetValue(windowSize);
        game.Frames(2);
        check.sizeToLayout = layoutScale / canvas.scaleFactor();
    }
    // The fold phone opened shows the layout 1.15 times as large as a phone does (its screen's
    // height over the layout's), and draws its pop-ups, bars and frames smaller by about as much:
    // they come to the phone's sizes in its pixels, which are as fine as a phone's. Its sizes are
    // measured in its own pixels, as a phone's are: `sizeToLayout` stays 1.
    testsupport::OpenScreen(game, language, screen);
    return check.Check(game.scene(), dump);
}

// clang-format on

// Faults of a game well under way that other work in progress mends; each goes with it. None
// is left.
bool LeftToOtherWork([[maybe_unused]] const std::string& id, [[maybe_unused]] const std::string& fault) {
    return false;
}

// Every screen of both layouts in every language, from a new game or a game well under way; the
// faults found, one line a fault under each screen that has any. `reportVariable` names the
// environment variable that may name a file for the report.
std::string FaultsOfEveryScreen(bool played, const char* reportVariable) {
    ScreenCheck check;
    std::map<std::string, std::vector<std::string>> report;
    // The phone, the desktop, and the phone layout on the fold phone opened.
    for (const auto& [desktop, fold] : {std::pair{false, false}, {true, false}, {false, true}}) {
        for (const char* language : testsupport::kLanguages) {
            for (const Screen& screen : testsupport::ScreensOf(desktop)) {
                // The welcome screen comes only to a player who never played.
                if (played && screen.newPlayer) continue;
                if (!played && screen.underWay) continue;
                const std::string id =
                    (fold ? "fold-" : "") + testsupport::ScreenId(desktop, language, screen);
                // BRINDLE_LAYOUT_ONLY=phone/English/main checks only the screens whose name holds
                // that text, and lists their elements with their places.
                const char* only = std::getenv("BRINDLE_LAYOUT_ONLY");
                if (only && id.find(only) == std::string::npos) continue;
                auto faults =
                    Distinct(FaultsOf(desktop, language, screen, check, only != nullptr, -1, played, fold));
                if (played)
                    std::erase_if(faults, [&](const std::string& f) { return LeftToOtherWork(id, f); });
                if (!faults.empty()) report[id] = faults;
            }
        }
    }
    std::string all;
    for (const auto& [id, faults] : report) {
        all += id + ": " + std::to_string(faults.size()) + " fault(s)\n";
        for (const auto& f : faults) all += "    " + f + "\n";
    }
    if (const char* path = std::getenv(reportVariable)) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fputs(all.c_str(), file);
            std::fclose(file);
        }
    }
    return all;
}

TEST(ScreenLayout, EveryScreenReadsInBothLayoutsAndAllLanguages) {
    const std::string faults = FaultsOfEveryScreen(false, "BRINDLE_LAYOUT_REPORT");
    EXPECT_TRUE(faults.empty()) << "screens that do not read:\n" << faults;
}

// The same screens once the game is well under way: levelled cursors with long stat lines, one
// of them equipped, gems and rare treasures found, every item bought and levelled, a prestige
// with skill-tree nodes bought, achievements earned, and gold, prices and counters in the long
// names of the formatter.
TEST(ScreenLayout, EveryScreenOfAGameWellUnderWayReads) {
    // BRINDLE_LAYOUT_PLAYED_SAVE=FOLDER also leaves the save in FOLDER, for a look at these screens
    // in the window (`brindlemoor --data-dir FOLDER`).
    if (const char* keep = std::getenv("BRINDLE_LAYOUT_PLAYED_SAVE")) {
        std::filesystem::create_directories(keep);
        engine::Storage::WriteAtomic(std::filesystem::path(keep) / "brindlemoor.json",
                                     WriteSaveText(testsupport::GameWellUnderWay()));
        // And in FOLDER/every-node the same game with every skill-tree node bought.
        std::filesystem::create_directories(std::filesystem::path(keep) / "every-node");
        engine::Storage::WriteAtomic(std::filesystem::path(keep) / "every-node" / "brindlemoor.json",
                                     WriteSaveText(testsupport::GameWithEveryNodeBought()));
    }
    const std::string faults = FaultsOfEveryScreen(true, "BRINDLE_LAYOUT_PLAYED_REPORT");
    EXPECT_TRUE(faults.empty()) << "screens of a game well under way that do not read:\n" << faults;
}

// Every upgrade's frame reads in every language, not only the two the screens above open: on the
// phone opened by a tap, with its buy button as inside a prestige, on the desktop under the pointer.
TEST(ScreenLayout, EveryUpgradesFrameReadsInAllLanguages) {
    ScreenCheck check;
    std::string all;
    for (const bool desktop : {false, true}) {
        const Screen tree = testsupport::ScreensNamed(desktop, {"skill-tree"}).front();
        for (const char* language : testsupport::kLanguages) {
            testsupport::GameOnScreen game(desktop, language, tree);
            SkillTree::isInsideskillTree = true;
            for (const PrestigeNode& node : kPrestigeNodes) {
                const std::string button =
                    std::string(BranchOf(node).widgets.buttons) + "[" + std::to_string(node.step - 1) + "]";
                // A frame opens once the upgrade before it is bought.
                int* before = node.step > 1 ? NodeAt(node.number - 1).flag : nullptr;
                if (desktop) {
                    PointAt(game, button);
                } else {
                    if (before) *before = 1;
                    game.Get<engine::Button>(button).Invoke();
                }
                game.Frames(2);
                const auto faults = Distinct(check.Check(game.scene()));
                for (const std::string& f : faults)
                    all += testsupport::ScreenId(desktop, language, tree) + " " + node.name + ": " + f + "\n";
                if (!desktop) {
                    game.Get<engine::Button>("closePrestigeFrameBtn").Invoke();
                    if (before) *before = 0;
                }
            }
            SkillTree::isInsideskillTree = false;
        }
    }
    EXPECT_TRUE(all.empty()) << "upgrade frames that do not read:\n" << all;
}

// Every rare treasure's note reads in every language, the found one and the one not found yet:
// on the desktop under the pointer, over the card beside the treasure; on the phone in the
// tooltip a tap opens. The screens above open one treasure's.
TEST(ScreenLayout, EveryRareTreasureNoteReadsInAllLanguages) {
    ScreenCheck check;
    std::string all;
    for (const bool desktop : {false, true}) {
        const Screen collection = testsupport::ScreensNamed(desktop, {"collection"}).front();
        for (const char* language : testsupport::kLanguages) {
            testsupport::GameOnScreen game(desktop, language, collection);
            check.sizeToLayout = 1;
            check.desktop = desktop;
            auto& rare = *game.scene().FindComponent<RareTreasures>(true);
            for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
                const auto i = static_cast<size_t>(kind.number - 1);
                if (desktop && kind.number == 17) game.Get<engine::Button>("nextPageBtn").Invoke();
                // Which note shows is the game's to choose, as a find or a reset sets it.
                for (const bool found : {false, true}) {
                    rare.foundHovers[i]->SetActive(found);
                    rare.notFoundHovers[i]->SetActive(!found);
                    if (desktop) {
                        PointAt(game, kind.slot);
                    } else {
                        game.Object(kind.slot).GetComponent<engine::Button>()->Invoke();
                    }
                    game.Frames(2);
                    const engine::Object* note = found ? rare.foundHovers[i] : rare.notFoundHovers[i];
                    if (!note->activeInHierarchy())
                        all += std::string(kind.slot) + ": its note did not open\n";
                    const auto faults = Distinct(check.Check(game.scene()));
                    for (const std::string& f : faults)
                        all += testsupport::ScreenId(desktop, language, collection) + " " + kind.slot +
                               (found ? " found: " : " not found: ") + f + "\n";
                    if (desktop)
                        engine::Input::FeedPointerMove(1, 1);
                    else
                        game.Get<engine::Button>("rareTreasureClose").Invoke();
                    game.Frames(2);
                }
                rare.foundHovers[i]->SetActive(false);
                rare.notFoundHovers[i]->SetActive(true);
            }
        }
    }
    EXPECT_TRUE(all.empty()) << "rare treasure notes that do not read:\n" << all;
}

// The rare treasures' names read at one size across the collection, both pages, in each layout
// and language, as the window draws them: found, not found, and some of each. So do the "?????"
// captions of the treasures not found yet; and none of them spills its box or cuts a word at that
// size, whether or not it would at its own.
TEST(ScreenLayout, TheCollectionsNamesShareOneSizeAndSoDoItsMissingCaptions) {
    app::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    std::string all;
    for (const bool desktop : {false, true}) {
        const Screen collection = testsupport::ScreensNamed(desktop, {"collection"}).front();
        for (const char* language : testsupport::kLanguages) {
            testsupport::GameOnScreen game(desktop, language, collection);
            auto& rare = *game.scene().FindComponent<RareTreasures>(true);
            const int w = engine::Screen::width(), h = engine::Screen::height();
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            {
                app::SceneRenderer drawer(renderer, fonts);
                // None found, every one, and every other one, as a find writes the name.
                for (const int found : {0, 1, 2}) {
                    for (size_t i = 0; i < rare.nameLabels.size(); ++i) {
                        const bool shows = found == 1 || (found == 2 && i % 2 == 0);
                        rare.nameLabels[i]->SetText(shows ? Localization::rareTreasureNames[i] : "?????");
                    }
                    const std::string id =
                        testsupport::ScreenId(desktop, language, collection) + (found == 0   ? " none found"
                                                                                : found == 1 ? " all found"
                                                                                             : " some found");
                    std::map<std::string, std::set<float>> sizes;  // "names", "?????": the sizes drawn
                    int seen = 0;
                    for (const bool secondPage : {false, true}) {
                        if (desktop) {
                            game.Get<engine::Button>(secondPage ? "nextPageBtn" : "previousPageBtn").Invoke();
                            game.Frames(2);
                        } else if (secondPage) {
                            break;  // the phone shows both pages at once
                        }
                        drawer.Record(game.scene(), w, h, 1, {});
                        for (const engine::Label* label : rare.nameLabels) {
                            const engine::Object& o = label->gameObject();
                            if (!o.activeInHierarchy()) continue;
                            const auto c = o.rect().WorldCorners();
                            const SDL_FRect box{c[0].x, static_cast<float>(h) - c[2].y, c[2].x - c[0].x,
                                                c[2].y - c[0].y};
                            const app::DrawCommand* drawn = nullptr;
                            for (const app::DrawCommand& command : drawer.commands())
                                if (command.kind == app::DrawCommand::Kind::Text &&
                                    command.name == label->text() && std::abs(command.box.x - box.x) < 1 &&
                                    std::abs(command.box.y - box.y) < 1)
                                    drawn = &command;
                            if (!drawn) {
                                all += id + ": " + o.name() + " is not drawn\n";
                                continue;
                            }
                            ++seen;
                            sizes[label->text() == "?????" ? "?????" : "names"].insert(drawn->style.size);
                            // Drawn at the group's size, a text spills nowhere it would not at its own.
                            app::TextStyle style = drawn->style;
                            style.fontRole = drawn->fontRole;
                            const float scale = std::abs(o.transform().lossyScale().y);
                            app::TextStyle own = style;
                            own.size = label->drawnFontSize() * scale;
                            own.size = drawer.text().FittingSize(drawn->name, own, drawn->box, 1,
                                                                 label->smallestSize() * scale);
                            const auto fits = [&](const app::TextStyle& at) {
                                return app::TextRenderer::Fits(
                                    drawer.text().Bounds(drawn->name, at, drawn->box, 1), drawn->box,
                                    at.size);
                            };
                            if (!fits(style) && fits(own))
                                all += id + ": \"" + label->text() + "\" spills out of its box at " +
                                       std::to_string(style.size) + ", not at " + std::to_string(own.size) +
                                       "\n";
                            // Nor does one spill, or cut a word in two, at any size: a name too
                            // long for its box at its smallest size is a fault of the layout too.
                            else if (!fits(style) ||
                                     drawer.text().CutsAWord(drawn->name, style, drawn->box, 1))
                                all += id + ": \"" + label->text() + "\" does not fit its box (at " +
                                       std::to_string(drawn->box.x) + ", " + std::to_string(drawn->box.w) +
                                       " x " + std::to_string(drawn->box.h) + ") at " +
                                       std::to_string(style.size) + ", even at its own " +
                                       std::to_string(own.size) + "\n";
                            // A name drawn on two lines keeps off the treasures above and below it,
                            // its own too, and off the chicken's plate under the last row, as the
                            // screens' check reads an overlap.
                            const SDL_FRect ink = drawer.text().Bounds(drawn->name, style, drawn->box, 1);
                            std::vector<const engine::Object*> around;
                            for (const engine::Image* icon : rare.icons)
                                around.push_back(&icon->gameObject());
                            around.push_back(game.scene().FindIncludingInactive("clickToUseChickenPlate"));
                            for (const engine::Object* other : around) {
                                if (!other || !other->activeInHierarchy()) continue;
                                const auto oc = other->rect().WorldCorners();
                                const SDL_FRect ob{oc[0].x, static_cast<float>(h) - oc[2].y,
                                                   oc[2].x - oc[0].x, oc[2].y - oc[0].y};
                                SDL_FRect o{};
                                if (SDL_IntersectFRect(&ink, &ob, &o) && o.w > 2 && o.h > 4)
                                    all += id + ": \"" + label->text() + "\" lies " +
                                           std::to_string(int(o.h)) + " px on " + other->name() + "\n";
                            }
                        }
                    }
                    if (seen != 25) all += id + ": " + std::to_string(seen) + " of the 25 names drawn\n";
                    for (const auto& [group, drawnSizes] : sizes) {
                        if (drawnSizes.size() == 1) continue;
                        all += id + ": the " + group + " are drawn at";
                        for (const float size : drawnSizes) all += " " + std::to_string(size);
                        all += "\n";
                    }
                }
                for (size_t i = 0; i < rare.nameLabels.size(); ++i) rare.nameLabels[i]->SetText("?????");
            }
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    }
    EXPECT_TRUE(all.empty()) << all;
}

namespace {

// Where the side bar's list stands when a sell bar opens: a scroll position that brings a slot to a
// place in the list's view.
struct SellBarScroll {
    const char* where;
    float position;
};

// The scroll positions that bring the slot to the view's top (and a little past it, the slot cut by
// the view's edge), to its middle and to its foot (and a little past it), as far as the list goes.
// The list moves in step with its scroll position: where the slot stands at the two ends tells
// where it stands at any position.
std::vector<SellBarScroll> ScrollsBringing(testsupport::GameHarness& game, const std::string& slot) {
    auto& scroll = game.Get<engine::ScrollRect>("treasuresScroll");
    const auto topAt = [&](float position) {
        scroll.SetVerticalNormalizedPosition(position);
        game.Frames(2);
        return game.Object(slot).rect().WorldCorners()[1].y;
    };
    const float head = topAt(1), foot = topAt(0);
    const auto slotBox = game.Object(slot).rect().WorldCorners();
    const float height = slotBox[1].y - slotBox[0].y;
    const auto viewBox = game.Object("treasuresView").rect().WorldCorners();
    const float top = viewBox[1].y, bottom = viewBox[0].y;
    const std::pair<const char*, float> tops[] = {{"at the view's top", top},
                                                  {"partly past the view's top", top + 0.4f * height},
                                                  {"in the view's middle", (top + bottom + height) / 2},
                                                  {"at the view's foot", bottom + height},
                                                  {"partly past the view's foot", bottom + 0.6f * height}};
    std::vector<SellBarScroll> scrolls;
    for (const auto& [where, slotTop] : tops) {
        const float position = std::clamp(1 - (slotTop - head) / (foot - head), 0.0f, 1.0f);
        const bool seen = std::any_of(scrolls.begin(), scrolls.end(), [&](const SellBarScroll& s) {
            return std::abs(s.position - position) < 0.002f;
        });
        if (!seen) scrolls.push_back({where, position});
    }
    return scrolls;
}

// What is wrong with where the open sell bar stands, from the rectangles alone: its face covers a
// control or a text that is not the list's (a gem slot's), leaves a sliver of a slot showing beside
// it, runs off the screen or stands off its slot (or, for a slot mostly past the view's edge, more
// than a row away from it). `sliver`: the check's sliver in this window's
// pixels.
std::vector<std::string> SellBarPlacementFaults(testsupport::GameHarness& game, const std::string& slot,
                                                float sliver) {
    std::vector<std::string> faults;
    const engine::Object& bar = game.Object("sellBar");
    const engine::Object& list = game.Object("treasureBar");
    const engine::Object& canvas = game.Object("Canvas");
    // Rectangles in the window's pixels (y up), as the canvas lays them out.
    const ScreenBox face(game.Object("sellBarFace"));
    const ScreenBox view(game.Object("treasuresView"));
    const auto meet = [](const ScreenBox& a, const ScreenBox& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
               std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > 1;
    };
    // What shows of a slot: the part inside the list's view.
    const auto shownOf = [&](const engine::Object& o) { return ScreenBox(o).Within(view); };
    for (const engine::Object* o : game.scene().AllObjects(false)) {
        if (Inside(o, &bar) || !Inside(o, &canvas)) continue;
        if (Inside(o, &list)) {
            if (!o->GetComponent<engine::Button>()) continue;
            const ScreenBox shown = shownOf(*o);
            if (!meet(shown, face)) continue;
            for (const float strip : {face.left - shown.left, shown.right - face.right,
                                      face.bottom - shown.bottom, shown.top - face.top})
                if (strip > 0.5f && strip <= sliver) {
                    faults.push_back("a sliver of " + o->name() + " shows beside the bar");
                    break;
                }
            continue;
        }
        const auto* label = o->GetComponent<engine::Label>();
        const auto* button = o->GetComponent<engine::Button>();
        const auto* scrollbar = o->GetComponent<engine::Scrollbar>();
        const bool reads = label && label->enabled() && label->drawnAlpha() >= 0.05f &&
                           engine::VisibleText(label->text()).find_first_not_of(" \n") != std::string::npos;
        const bool pressed =
            (button && button->enabled() && button->interactable()) || (scrollbar && scrollbar->enabled());
        // A text's box may be wider than its letters: one covered has its middle under the bar.
        const ScreenBox box(*o);
        const float middleX = box.MiddleX(), middleY = box.MiddleY();
        const bool underTheBar =
            middleX > face.left && middleX < face.right && middleY > face.bottom && middleY < face.top;
        if ((pressed && meet(box, face)) || (reads && underTheBar))
            faults.push_back("the bar covers " + o->name());
    }
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    if (face.left < -1 || face.bottom < -1 || face.right > w + 1 || face.top > h + 1)
        faults.push_back("the bar is cut by the screen's edge");
    // On its slot; beside it, on the rows next to it, where the slot is mostly past the view's edge.
    const ScreenBox shown = shownOf(game.Object(slot));
    const float height = ScreenBox(game.Object(slot)).Height();
    if (shown.Height() >= 0.6f * height ? !meet(shown, face)
                                        : std::max(face.bottom - shown.top, shown.bottom - face.top) > height)
        faults.push_back("the bar does not stand on its slot");
    return faults;
}

// Opens the sell bar on a slot of the list as a player does: the pointer comes to the slot first,
// leaving whatever it rested on (the last bar's close control may lie over the chest, whose panel
// it opens), then clicks it.
bool OpenSellBarOn(testsupport::GameHarness& game, const std::string& slot) {
    PointAt(game, slot);
    game.Frames(2);
    game.Click(slot);
    game.Frames(2);
    return game.Object("sellBar").activeInHierarchy();
}

// A run of the sell bars: a new game in English, or a game well under way (long prices) in
// Russian, the language of the longest texts; in the default window or one of the settings' list.
struct SellBarRun {
    bool played;
    int windowSize;  // an index into the settings' list, or -1 for the default window
};

// Opens the sell bar on every gem slot, with the list scrolled to bring the slot to each place of
// its view, and checks the screen: the bar covers what it covers whole or cuts it across its
// middle, never along a rim, whatever lies around it as the list scrolls, stands on its slot and
// stays whole on screen.
std::string SellBarsThatDoNotRead(const std::vector<SellBarRun>& runs) {
    ScreenCheck check;
    check.desktop = true;
    std::string all;
    for (const auto& [played, windowSize] : runs) {
        const char* language = played ? "Russian" : "English";
        testsupport::UseScreenOf(true);
        testsupport::Harness::Options options;
        if (played) options.dataFolder = testsupport::FolderWithPlayedGame("sellbar");
        testsupport::GameHarness game(GameSceneOptions{true}, options);
        game.StartGame();
        check.sizeToLayout = 1;
        std::string shape;
        if (windowSize >= 0) {
            const auto& canvas = *game.Object("Canvas").GetComponent<engine::Canvas>();
            const float layoutScale = canvas.scaleFactor();
            game.Get<engine::Dropdown>("resolution").SetValue(windowSize);
            game.Frames(2);
            check.sizeToLayout = layoutScale / canvas.scaleFactor();
            shape = " at " + std::to_string(kResolutions[windowSize].width) + "x" +
                    std::to_string(kResolutions[windowSize].height);
        }
        testsupport::OpenScreen(game, language, testsupport::ScreensNamed(true, {"main"}).front());
        for (const GemKind& gem : gems::kCatalogue) {
            const std::string slot = std::string(gem.nameLabel) + "Slot";
            for (const auto& [where, position] : ScrollsBringing(game, slot)) {
                char figure[16];
                std::snprintf(figure, sizeof figure, "%.3f", position);
                const std::string id = std::string(language) + (played ? " (played) " : " ") + gem.nameLabel +
                                       " " + where + " (list at " + figure + ")" + shape;
                game.Get<engine::ScrollRect>("treasuresScroll").SetVerticalNormalizedPosition(position);
                game.Frames(2);
                if (!OpenSellBarOn(game, slot)) {
                    all += id + ": the sell bar does not open\n";
                    continue;
                }
                auto faults = check.Check(game.scene(), std::getenv("BRINDLE_LAYOUT_ONLY") != nullptr);
                for (std::string& f : SellBarPlacementFaults(game, slot, kSliver / check.sizeToLayout))
                    faults.push_back(std::move(f));
                for (const std::string& f : Distinct(faults)) all += id + ": " + f + "\n";
                game.Click("sellTreasureCloseTopRight");
                game.Frames(1);
            }
        }
        if (played) std::filesystem::remove_all(options.dataFolder);
    }
    return all;
}

}  // namespace

// The desktop's sell bar reads wherever it opens: on each of the 34 gem slots' padlocks, over
// the side bar's other slots, beside the play screen, with the list scrolled to bring the slot
// to its view's top, middle and foot and partly past either edge. A new game in English, and a
// game well under way (long prices) in Russian.
TEST(ScreenLayout, TheDesktopSellBarReadsOnEveryGemSlot) {
    const std::string all = SellBarsThatDoNotRead({{false, -1}, {true, -1}});
    EXPECT_TRUE(all.empty()) << "sell bars that do not read:\n" << all;
}

// Wherever the list stands, in steps of a few pixels over its whole run, the bar opened on the
// slots nearest the view's top and foot in either column stands clear of everything but the list,
// leaves no sliver of a slot beside it, stays on screen and on its slot. (The checks above draw
// the screen at a few places of each slot; these rectangles are quick to check at every step.)
TEST(ScreenLayout, TheDesktopSellBarStandsOverTheListWhereverItScrolls) {
    testsupport::UseScreenOf(true);
    testsupport::GameHarness game(GameSceneOptions{true});
    game.StartGame();
    testsupport::OpenScreen(game, "English", testsupport::ScreensNamed(true, {"main"}).front());
    auto& scroll = game.Get<engine::ScrollRect>("treasuresScroll");
    const auto firstTop = [&](float position) {
        scroll.SetVerticalNormalizedPosition(position);
        game.Frames(1);
        return game.Object("quartz_textSlot").rect().WorldCorners()[1].y;
    };
    const float run = firstTop(0) - firstTop(1);
    ASSERT_GT(run, 100) << "the list no longer scrolls";
    const ScreenBox view(game.Object("treasuresView"));
    std::string all;
    int opened = 0;
    const int steps = static_cast<int>(run / 3);
    for (int step = 0; step <= steps; ++step) {
        const float position = 1 - static_cast<float>(step) / static_cast<float>(steps);
        scroll.SetVerticalNormalizedPosition(position);
        game.Frames(1);
        // In each column, the slots whose middles lie highest and lowest in the view.
        std::vector<std::string> picked;
        for (int column = 0; column < 2; ++column) {
            const GemKind* highest = nullptr;
            const GemKind* lowest = nullptr;
            float high = 0, low = 0;
            for (const GemKind& gem : gems::kCatalogue) {
                if ((gem.number - 1) % 2 != column) continue;
                const float middle = ScreenBox(game.Object(std::string(gem.nameLabel) + "Slot")).MiddleY();
                if (middle <= view.bottom + 2 || middle >= view.top - 2) continue;
                if (!highest || middle > high) highest = &gem, high = middle;
                if (!lowest || middle < low) lowest = &gem, low = middle;
            }
            for (const GemKind* gem : {highest, lowest})
                if (gem) picked.push_back(std::string(gem->nameLabel) + "Slot");
        }
        for (const std::string& slot : picked) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.3f", position);
            const std::string id = slot + " (list at " + figure + ")";
            if (!OpenSellBarOn(game, slot)) {
                all += id + ": the sell bar does not open\n";
                continue;
            }
            ++opened;
            for (const std::string& f : SellBarPlacementFaults(game, slot, kSliver))
                all += id + ": " + f + "\n";
            game.Click("sellTreasureCloseTopRight");
            game.Frames(1);
        }
    }
    EXPECT_GE(opened, 4 * steps) << "too few bars were opened";
    EXPECT_TRUE(all.empty()) << "sell bars that stand wrong:\n" << all;
}

// The runs of a new game in the smallest window of each shape listed, from the settings' list.
std::vector<SellBarRun> SellBarRunsIn(std::initializer_list<std::pair<int, int>> shapes) {
    std::vector<SellBarRun> runs;
    for (const auto& [width, height] : shapes)
        for (int size = 0; size < static_cast<int>(kResolutions.size()); ++size)
            if (kResolutions[size].width == width && kResolutions[size].height == height)
                runs.push_back({false, size});
    EXPECT_EQ(runs.size(), shapes.size()) << "a window size of the list is no longer offered";
    return runs;
}

// So it does, in a new game, in the smallest window of each other shape the settings offer (4:3,
// 16:10, 5:4 and two wide ones), where the side bars stand elsewhere beside the play screen.
TEST(ScreenLayout, TheDesktopSellBarReadsOnEveryGemSlotInWindowsOfOtherShapes) {
    const std::string all = SellBarsThatDoNotRead(SellBarRunsIn({{800, 600}, {1280, 800}, {1280, 1024}}));
    EXPECT_TRUE(all.empty()) << "sell bars that do not read:\n" << all;
}
TEST(ScreenLayout, TheDesktopSellBarReadsOnEveryGemSlotInWideWindows) {
    const std::string all = SellBarsThatDoNotRead(SellBarRunsIn({{2560, 1080}, {3840, 1440}}));
    EXPECT_TRUE(all.empty()) << "sell bars that do not read:\n" << all;
}

// Every window size the settings offer shows the desktop's screens as they read at the default
// size: the layout is scaled as one to fit inside the window, so a size adds no fault. The
// languages' texts are the default size's concern; here each size is checked in English, the
// smallest one (the list's first) in every language (the longest texts, and the scripts whose
// glyphs stand tallest for their size in the smallest boxes), and a wide and the largest 16:9
// size also in Japanese, whose glyphs stand tallest of all. The screens are a new game's, and two
// shop frames of a game under way whose lines reach lowest over the play screen.
TEST(ScreenLayout, EveryDesktopScreenReadsAtEveryWindowSizeTheSettingsOffer) {
    ScreenCheck check;
    std::map<std::string, std::vector<std::string>> report;
    const char* only = std::getenv("BRINDLE_LAYOUT_ONLY");
    for (int size = 0; size < static_cast<int>(kResolutions.size()); ++size) {
        if (size == kDefaultResolutionIndex) continue;
        const std::string shape =
            std::to_string(kResolutions[size].width) + "x" + std::to_string(kResolutions[size].height);
        for (const char* language : testsupport::kLanguages) {
            const bool tallest =
                std::string(language) == "Japanese" && (shape == "2560x1440" || shape == "3840x2160");
            if (std::string(language) != "English" && size != 0 && !tallest) continue;
            for (const Screen& screen : testsupport::kDesktopScreens) {
                // Of a game under way, the shop frames of the most lines, which reach lowest.
                const bool tallFrame = std::string_view(screen.name) == "upgrade-frame-hammer" ||
                                       std::string_view(screen.name) == "upgrade-frame-scroll";
                if (screen.underWay && !tallFrame) continue;
                const std::string id = testsupport::ScreenId(true, language, screen);
                if (only && (id + "@" + shape).find(only) == std::string::npos) continue;
                auto faults =
                    Distinct(FaultsOf(true, language, screen, check, only != nullptr, size, screen.underWay));
                if (!faults.empty()) report[id + "@" + shape] = faults;
                EXPECT_TRUE(faults.empty()) << id << " does not read at " << shape << ":\n"
                                            << [&] {
                                                   std::string lines;
                                                   for (const auto& f : faults) lines += "    " + f + "\n";
                                                   return lines;
                                               }();
            }
        }
    }
    if (const char* path = std::getenv("BRINDLE_LAYOUT_SIZES_REPORT")) {
        if (FILE* file = std::fopen(path, "w")) {
            for (const auto& [id, faults] : report) {
                std::fprintf(file, "%s: %zu fault(s)\n", id.c_str(), faults.size());
                for (const auto& f : faults) std::fprintf(file, "    %s\n", f.c_str());
            }
            std::fclose(file);
        }
    }
}

// A new game has no cursor equipped ("NONE" in red); once one is, the line names it in green. The
// main screen of both layouts reads with the cursor of the longest name of each language equipped.
TEST(ScreenLayout, TheEquippedCursorsLineReadsInEveryLanguage) {
    ScreenCheck check;
    std::string all;
    for (const bool desktop : {false, true}) {
        for (const char* language : testsupport::kLanguages) {
            testsupport::GameOnScreen game(desktop, language,
                                           testsupport::ScreensNamed(desktop, {"main"}).at(0));
            const auto& lines = Localization::cursorEquippedTexts;
            size_t longest = 0;
            for (size_t i = 1; i < lines.size(); ++i)
                if (engine::VisibleText(lines[i]).size() > engine::VisibleText(lines[longest]).size())
                    longest = i;
            const std::string n = std::to_string(longest + 1);
            game.Get<engine::Button>("cursorCard" + n + "/" +
                                     (longest >= 3 ? "unlockedCursor" + n + "/" : "") + "Cursor" + n)
                .Invoke();
            game.Frames(5);
            ASSERT_EQ(game.Text("currentlyEquippedText"), lines[longest]);
            check.sizeToLayout = 1;
            check.desktop = desktop;
            const auto faults =
                Distinct(check.Check(game.scene(), std::getenv("BRINDLE_LAYOUT_ONLY") != nullptr));
            for (const auto& f : faults)
                all += std::string(desktop ? "desktop/" : "phone/") + language + ": " + f + "\n";
        }
    }
    EXPECT_TRUE(all.empty()) << all;
}

// On the desktop a shop row's frame opens over the chest's name: it hides the name whole, the
// longest chest's and its purchase note's in every language included, so no sliver of its last
// letters shows past the frame's side.
TEST(ScreenLayout, TheDesktopShopFrameHidesTheChestsNameWhole) {
    ScreenCheck check;
    check.desktop = true;
    std::string all;
    for (const char* language : testsupport::kLanguages) {
        testsupport::GameOnScreen game(true, language,
                                       testsupport::ScreensNamed(true, {"shop-row-frame"}).at(0));
        auto& name = game.Get<engine::Label>("chestName");
        for (int chest = 1; chest <= 40; ++chest) {
            for (const std::string* text : {Chest(chest).name, Chest(chest).unlockedMessage}) {
                if (!text || text->empty()) continue;
                name.SetText(*text);
                game.Frames(1);
                check.Check(game.scene());
                const auto ink = check.DrawnAt("chestName");
                const auto frame = check.DrawnAt("lockPickEntryInfo");
                ASSERT_TRUE(ink && frame) << language;
                if (ink->x < frame->x || ink->x + ink->w > frame->x + frame->w || ink->y < frame->y ||
                    ink->y + ink->h > frame->y + frame->h)
                    all += std::string(language) + ": \"" + *text + "\" reaches past the frame\n";
            }
        }
    }
    EXPECT_TRUE(all.empty()) << all;
}

// Text is judged against the worst patch of what lies behind it, half a letter across, not only
// against its mean: a white count over a dark picture whose corner is light (a cream scroll under
// the last figure) falls short there, though the picture is dark on average; a fine light line
// under a letter does not make it unreadable.
TEST(ScreenLayout, TextIsJudgedAgainstTheWorstPatchBehindIt) {
    struct Case {
        const char* what;
        SDL_Color ground, patch;
        SDL_Rect patchAt;
        engine::Color text;
        bool reads;
    };
    const SDL_Color dark{22, 26, 38, 255}, cream{236, 216, 166, 255}, paper{240, 240, 236, 255};
    const Case cases[] = {
        {"white on dark", dark, dark, {0, 0, 0, 0}, engine::Color::White(), true},
        {"white on dark, its last letter on cream",
         dark,
         cream,
         {90, 0, 30, 40},
         engine::Color::White(),
         false},
        {"white on dark, a light line under it", dark, cream, {0, 20, 120, 2}, engine::Color::White(), true},
        {"black on paper, its first letter on dark",
         paper,
         dark,
         {0, 0, 30, 40},
         engine::Color::Black(),
         false},
        {"black on paper", paper, paper, {0, 0, 0, 0}, engine::Color::Black(), true},
    };
    for (const Case& c : cases) {
        SDL_Surface* ground = SDL_CreateRGBSurfaceWithFormat(0, 160, 60, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(ground, nullptr);
        SDL_FillRect(ground, nullptr, SDL_MapRGBA(ground->format, c.ground.r, c.ground.g, c.ground.b, 255));
        // The text's box from (20, 10), 120 x 40; the patch is placed in it.
        SDL_Rect patch{20 + c.patchAt.x, 10 + c.patchAt.y, c.patchAt.w, c.patchAt.h};
        SDL_FillRect(ground, &patch, SDL_MapRGBA(ground->format, c.patch.r, c.patch.g, c.patch.b, 255));
        const double ratio = LeastContrast(*ground, {20, 10, 120, 40}, c.text, 36);
        EXPECT_EQ(ratio >= 4.5, c.reads) << c.what << ": " << ratio << ":1";
        SDL_FreeSurface(ground);
    }
}

// A picture that takes no presses, drawn over a text or a control that is not its own, hides or
// muddles it: the items bag of the desktop's top bar, laid on the ACTIVE button or on the top bar's
// crit damage, is a fault, where it stands it is none.
TEST(ScreenLayout, APictureDrawnOverATextOrAControlIsAFault) {
    ScreenCheck check;
    struct Case {
        const char* onto;   // what the bag is laid on, or nullptr where it stands
        const char* fault;  // the fault found, or nullptr for none
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"activeBTN", "a picture drawn over a control: itemsBarImage over activeBTN"},
        {"topCritDamage", "a picture drawn over a text: itemsBarImage over \"0% Crit"},
    };
    const testsupport::Screen main = testsupport::ScreensNamed(true, {"main"}).at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onto ? c.onto : "where it stands");
        testsupport::UseScreenOf(true);
        testsupport::GameHarness game(GameSceneOptions{true});
        game.StartGame();
        check.sizeToLayout = 1;
        check.desktop = true;
        testsupport::OpenScreen(game, "English", main);
        if (c.onto) {
            engine::Transform& bag = game.Object("itemsBarImage").transform();
            const auto at = game.Object(c.onto).rect().WorldCorners();
            const engine::Vector3 middle{(at[0].x + at[2].x) / 2, (at[0].y + at[2].y) / 2, bag.position().z};
            const auto from = game.Object("itemsBarImage").rect().WorldCorners();
            const engine::Vector3 itsMiddle{(from[0].x + from[2].x) / 2, (from[0].y + from[2].y) / 2, 0};
            bag.SetPosition({bag.position().x + middle.x - itsMiddle.x,
                             bag.position().y + middle.y - itsMiddle.y, bag.position().z});
            game.Frames(1);
        }
        const auto faults = check.Check(game.scene());
        const auto pictureFault = [](const std::string& f) { return f.starts_with("a picture drawn over"); };
        if (!c.fault) {
            EXPECT_TRUE(std::none_of(faults.begin(), faults.end(), pictureFault));
            continue;
        }
        const std::string expected = c.fault;
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.starts_with(expected); }))
            << "found instead:\n"
            << [&] {
                   std::string all;
                   for (const auto& f : faults) all += "  " + f + "\n";
                   return all;
               }();
    }
}

// A bought barrel of gold stands in the world, where the camera shows it, and the player drags it
// along its strip: it stands clear of the play screen's texts and controls, and of the side bars'
// edges, at either end of its strip, on the phone and at every window size the desktop's settings
// offer.
TEST(ScreenLayout, TheBarrelOfGoldStandsClearOfThePlayScreenAtEveryWindowSize) {
    ScreenCheck check;
    std::string all;
    for (const bool desktop : {false, true}) {
        const testsupport::Screen main = testsupport::ScreensNamed(desktop, {"main"}).at(0);
        const int sizes = desktop ? static_cast<int>(kResolutions.size()) : 1;
        for (int size = 0; size < sizes; ++size) {
            testsupport::UseScreenOf(desktop);
            testsupport::GameHarness game(GameSceneOptions{desktop});
            game.StartGame();
            check.sizeToLayout = 1;
            check.desktop = desktop;
            std::string shape = "phone";
            if (desktop) {
                const auto& canvas = *game.Object("Canvas").GetComponent<engine::Canvas>();
                const float layoutScale = canvas.scaleFactor();
                game.Get<engine::Dropdown>("resolution").SetValue(size);
                game.Frames(2);
                if (size != kDefaultResolutionIndex) check.sizeToLayout = layoutScale / canvas.scaleFactor();
                shape = std::to_string(kResolutions[size].width) + "x" +
                        std::to_string(kResolutions[size].height);
            }
            testsupport::OpenScreen(game, "English", main);
            for (const char* name : {"realBarrel", "fakfeBarrel", "barrelDrag"})
                game.Object(name).SetActive(true);
            // Left past either end of the strip, it stands at that end.
            for (const float past : {-100.0f, 100.0f}) {
                for (const char* name : {"realBarrel", "fakfeBarrel", "barrelDrag"}) {
                    engine::Transform& t = game.Object(name).transform();
                    t.SetPosition({past, t.position().y, t.position().z});
                }
                game.Frames(3);
                const auto faults =
                    Distinct(check.Check(game.scene(), std::getenv("BRINDLE_LAYOUT_ONLY") != nullptr));
                const std::string where = shape + (past < 0 ? " left" : " right");
                for (const auto& f : faults) all += where + ": " + f + "\n";
                EXPECT_TRUE(game.Get<engine::Button>("barrelDrag").interactable()) << where;
            }
        }
    }
    EXPECT_TRUE(all.empty()) << all;
}

// The play screen's shapes a test of it runs on: the phone, the fold phone opened, and every
// window size the desktop's settings offer, in each of the five languages.
struct PlayScreenShape {
    bool desktop;
    bool fold;
    int size;  // an index into the settings' list
    const char* language;
};
std::vector<PlayScreenShape> PlayScreenShapes() {
    std::vector<PlayScreenShape> shapes;
    for (const char* language : testsupport::kLanguages) {
        shapes.push_back({false, false, 0, language});
        shapes.push_back({false, true, 0, language});
        for (int size = 0; size < static_cast<int>(kResolutions.size()); ++size)
            shapes.push_back({true, false, size, language});
    }
    return shapes;
}
// The screen a game of `s` is made for; before the game is made.
void UseScreenOf(const PlayScreenShape& s) {
    testsupport::UseScreenOf(s.desktop);
    if (s.fold) testsupport::UseFoldPhoneScreen();
}
// Sets a started game's window to the shape's size and `check` to measure it; its name.
std::string SizeTheWindow(testsupport::GameHarness& game, const PlayScreenShape& s, ScreenCheck& check) {
    check.sizeToLayout = 1;
    check.desktop = s.desktop;
    if (!s.desktop) return s.fold ? "fold phone" : "phone";
    const auto& canvas = *game.Object("Canvas").GetComponent<engine::Canvas>();
    const float layoutScale = canvas.scaleFactor();
    game.Get<engine::Dropdown>("resolution").SetValue(s.size);
    game.Frames(2);
    if (s.size != kDefaultResolutionIndex) check.sizeToLayout = layoutScale / canvas.scaleFactor();
    return std::to_string(kResolutions[s.size].width) + "x" + std::to_string(kResolutions[s.size].height);
}

// A bonus chest stands at random within its box; at each corner of the box, a mini chest and a
// mimic chest stand whole on the screen, clear of every text and control of the play screen but
// the main chest's picture and name, which the bonus chests appear over (the chest's health, the
// kind written over it and the damage per second stay in sight): on the phone, on the fold phone
// opened, and at every window size the desktop's settings offer, in every language.
TEST(ScreenLayout, BonusChestsStandClearOfThePlayScreensControlsAtEveryWindowSize) {
    ScreenCheck check;
    std::string all;
    const std::vector<PlayScreenShape> shapes = PlayScreenShapes();
    for (const PlayScreenShape& s : shapes) {
        UseScreenOf(s);
        testsupport::GameHarness game(GameSceneOptions{s.desktop});
        game.StartGame();
        const std::string shape = s.language + std::string(" ") + SizeTheWindow(game, s, check);
        testsupport::OpenScreen(game, s.language, testsupport::ScreensNamed(s.desktop, {"main"}).at(0));
        // The chest's kind written over its health (the longest of the three names) stays in sight.
        game.Object("enchantedGoldenChestPopUp").SetActive(true);
        // The box the layout draws in: a chest handed out shows it, then goes back.
        game.harness().ScriptFloats({0, 0});
        engine::Object& first = ObjectPooling::instance->GetMiniChestFromPool();
        const auto* drawn = first.GetComponent<MiniChests>();
        const float x0 = drawn->minX, x1 = drawn->maxX, y0 = drawn->minY, y1 = drawn->maxY;
        ObjectPooling::instance->ReturnMiniChestFromPool(first);
        for (const auto& [x, y] :
             {std::pair{x0, y0}, std::pair{x0, y1}, std::pair{x1, y0}, std::pair{x1, y1}}) {
            game.harness().ScriptFloats({x, y});
            ObjectPooling::instance->GetMiniChestFromPool();
            game.harness().ScriptFloats({x, y});
            ObjectPooling::instance->GetMimicChestFromPool();
        }
        game.harness().ExpectScriptUsed();
        game.Frames(10);
        for (const auto& f :
             Distinct(check.Check(game.scene(), std::getenv("BRINDLE_LAYOUT_ONLY") != nullptr)))
            all += shape + ": " + f + "\n";
        // A mimic opened where it stands writes its effect where the pointer was: the longest, the
        // rare treasures', stays in the play field and clear of the chest's arrows and controls,
        // from the mimic at each corner of the box.
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        int mimics = 0;
        for (const engine::Object* mimic : game.scene().AllObjects(false)) {
            if (mimic->name() != "MimicChest(Clone)") continue;
            ++mimics;
            const engine::Vector3 at = camera->WorldToScreenPoint(mimic->transform().position());
            engine::Input::FeedPointerMove(at.x, at.y);
            game.Frames(1);
            *mimicbuffs::Kinds()[mimicbuffs::kRareTreasureBuff].request = true;
            game.Frames(1);
            const std::string text = mimicbuffs::PopUpText(mimicbuffs::kRareTreasureBuff);
            for (const auto& f : check.FloatingTextFaults(game.scene(), text))
                all += shape + ", a mimic's pop-up at (" + std::to_string(int(at.x)) + ", " +
                       std::to_string(int(at.y)) + "): " + f + "\n";
        }
        EXPECT_EQ(mimics, 4) << shape;
    }
    EXPECT_TRUE(all.empty()) << all;
}

// The lines of the potions' panels, each written while its potion runs.
constexpr const char* kPotionPanelLines[] = {
    "lootPotionBuffText",       "lootPotionBuffTimer", "damagePotionBuffText",
    "damagePotionBuffTimer",    "xpPotionBuffText",    "xpPotionBuffTimer",
    "goldenTouchBuffTextTimer", "elixirGoldBuffText",  "elixirDamageBuffText",
    "elixirXPBuffText",         "elixirBuffTextTimer", "treasurePotionBuffHoverText",
    "treasurePotionTimerrText"};

// A mimic's buff or debuff shows its icon in the buff bar while it runs. With all eleven running
// at once, beside the icons of every running potion, each icon stands whole on the screen, clear
// of the play screen's texts and controls and of the other icons: on the phone, on the fold phone
// opened, and at every window size the desktop's settings offer, in every language. So does each
// icon's panel, the potions' and the mimics', which a tap (the phone) or the pointer (the
// desktop) opens.
TEST(ScreenLayout, TheMimicBuffIconsStandClearOfThePlayScreenAtEveryWindowSize) {
    ScreenCheck check;
    std::string all;
    const std::vector<PlayScreenShape> shapes = PlayScreenShapes();
    const char* only = std::getenv("BRINDLE_LAYOUT_ONLY");
    for (const PlayScreenShape& s : shapes) {
        // Each shape's game starts as a new one: the potions drunk in the last one have run out.
        engine::Fields::ResetAll();
        UseScreenOf(s);
        testsupport::GameHarness game(GameSceneOptions{s.desktop});
        game.StartGame();
        std::string shape = SizeTheWindow(game, s, check);
        shape = s.language + std::string(" ") + shape;
        if (only && shape.find(only) == std::string::npos) continue;
        testsupport::OpenScreen(game, s.language, testsupport::ScreensNamed(s.desktop, {"main"}).at(0));
        // Every mimic effect, as a mimic's click asks for it; every potion, drunk.
        for (const MimicBuffKind& kind : mimicbuffs::Kinds()) *kind.request = true;
        UseConsumable& items = game.Get<UseConsumable>("UseConsumable");
        UseConsumable::lootPotionCount = UseConsumable::damagePotioncount = UseConsumable::XPPotionCount =
            UseConsumable::goldenTouchCount = UseConsumable::elixirCount = 1;
        UpdateGame::treasurePotionCount = 1;
        items.UseLootPotion();
        items.UseDamagePotion();
        items.UseXPPotion();
        items.UseGoldenTouch();
        items.UseElixirn();
        game.Get<UpdateGame>("UpdateGame").UseTreasurePotion();
        game.Frames(2);
        for (const char* label : kPotionPanelLines)
            EXPECT_FALSE(game.Text(label).empty()) << label << " on the " << shape;
        for (const char* potion : {"lootPotionBuffIcon", "damagePotionBuffIcon", "xpPotionBuffIcon",
                                   "goldenTouchBuffIcon", "elixirBuffIcon", "treasurePotionIcon"})
            game.Object(potion).SetActive(true);
        game.Frames(2);
        for (const MimicBuffKind& kind : mimicbuffs::Kinds())
            EXPECT_TRUE(game.Object(kind.iconName).activeInHierarchy())
                << kind.iconName << " on the " << shape;
        for (const auto& f : Distinct(check.Check(game.scene(), only != nullptr)))
            all += shape + ": " + f + "\n";
        // Each icon's panel, one at a time, over the rest, opened as a player opens it: the
        // pointer over its icon on the desktop, a tap on it on a phone (whose pop-up takes its
        // own place and scale as it opens).
        std::vector<std::pair<const char*, const char*>> panels = {
            {"lootPotionBuffIcon", "lootPotionBuffHover"}, {"damagePotionBuffIcon", "damagePotionBuffHover"},
            {"xpPotionBuffIcon", "xpPotionBuffHover"},     {"goldenTouchBuffIcon", "goldenTouchBuffHover"},
            {"elixirBuffIcon", "elixirBuffHover"},         {"treasurePotionIcon", "treasurePotionHover"}};
        for (const MimicBuffKind& kind : mimicbuffs::Kinds())
            panels.emplace_back(kind.iconName, kind.hoverName);
        for (const auto& [iconName, panel] : panels) {
            engine::Object& icon = game.Object(iconName);
            if (s.desktop)
                engine::Input::SendEnter(icon);
            else
                icon.GetComponent<ToolTipUpgrades>()->OpenPrestigeInfo();
            game.Frames(1);
            EXPECT_TRUE(game.Object(panel).activeInHierarchy()) << panel << " on the " << shape;
            for (const auto& f : Distinct(check.Check(game.scene(), only != nullptr)))
                all += shape + ", " + panel + " open: " + f + "\n";
            if (s.desktop)
                engine::Input::SendExit(icon);
            else
                icon.GetComponent<ToolTipUpgrades>()->CloseFrame();
            game.Frames(1);
        }
    }
    EXPECT_TRUE(all.empty()) << all;
}

}  // namespace
