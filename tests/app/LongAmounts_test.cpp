// The largest amounts the game can show still read: in both layouts and all five languages, a
// label that shows gold, a price, a chest's health or a damage figure keeps the longest text the
// number formatter writes ("999.999 Quattuordecillion" and its like in each language) inside its
// own box, wrapping as the label does, and does not run onto a neighbour it did not touch with a
// new game's small numbers. Text sizes come from the window's fonts and text layout.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/SceneRenderer.h"
#include "app/SpriteArt.h"
#include "core/TotalGoldAmount.h"
#include "cursors/CursorCardLabels.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OpenScreens.h"

namespace {

// The labels that show a gold amount in the formatter's short names; the gold bar alone writes
// the long ones.
const std::set<std::string> kShortAmounts = {
    "chest1HealtchText",      "chestPriceText",   "damagePerSecondText",   "topActiveDamage",
    "topPassiveDamage",       "activeDamageText", "activeDamagePriceText", "passiveDamagePerSecond",
    "passiveDamagePriceText", "offlineGainsText",
};
const std::set<std::string> kLongAmounts = {"goldAmountText"};

// A gem price is a whole count; five digits is more than a player collects of one gem.
const char* const kLongestGemPrice = "99999";

enum class Amount { None, Short, Long, Gems };

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool IsCursorPrice(const std::string& name) {
    for (const CursorCardLabels& card : cursors::kCardLabels)
        for (const char* price : card.prices)
            if (price && name == price) return true;
    return false;
}

Amount AmountOf(const std::string& name) {
    if (kLongAmounts.contains(name)) return Amount::Long;
    if (kShortAmounts.contains(name)) return Amount::Short;
    if (IsCursorPrice(name)) return Amount::Gems;
    // The shop's and the items' prices: gold, or gems where the name says so. A hover card's
    // price line belongs to its tooltip, not to the screen.
    if (name.find("Hover") != std::string::npos) return Amount::None;
    if (EndsWith(name, "PriceText") || EndsWith(name, "PriceText2"))
        return name.find("Gem") != std::string::npos ? Amount::Gems : Amount::Short;
    return Amount::None;
}

// Every text the formatter can write for an amount below a thousand of its largest name, at its
// longest: 999.999 of each name.
std::vector<std::string> LongestAmounts(Amount kind) {
    if (kind == Amount::Gems) return {kLongestGemPrice};
    std::vector<std::string> texts{"999999"};
    for (double threshold = 1e6; threshold <= 1e72; threshold *= 1e3)
        texts.push_back(kind == Amount::Long
                            ? TotalGoldAmount::FormatCoinsDouble(999.9994 * threshold)
                            : TotalGoldAmount::FormatCoinsDoubleOneLetter(999.9994 * threshold));
    return texts;
}

// The text with every number outside a tag replaced by `amount`.
std::string WithAmount(const std::string& text, const std::string& amount) {
    std::string out;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '<') inTag = true;
        if (c == '>') inTag = false;
        if (!inTag && std::isdigit(static_cast<unsigned char>(c))) {
            while (i < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == ','))
                ++i;
            out += amount;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

using testsupport::Contains;
using testsupport::Overlap;
using testsupport::Screen;

// The screens that show amounts.
const std::vector<Screen> kPhoneScreens = testsupport::ScreensNamed(
    false, {"main", "cursors", "shop", "items", "chests", "next-chest", "active-damage", "passive-damage"});
const std::vector<Screen> kDesktopScreens = testsupport::ScreensNamed(
    true, {"main", "next-chest", "consumables", "special-upgrades", "active-damage", "passive-damage"});

// A text or a control on the canvas, where it lands on screen.
struct Element {
    const engine::Object* object = nullptr;
    const engine::Label* label = nullptr;
    SDL_FRect box{};
    SDL_FRect ink{};
    app::TextStyle style;
    std::string fontRole;
    float scale = 1;       // the object's and its holders' scale
    bool control = false;  // a picture a player presses
    bool covers = false;   // a panel that hides what was drawn before it
    int order = 0;
};

bool Touches(const SDL_FRect& a, const SDL_FRect& b) {
    const SDL_FRect o = Overlap(a, b);
    return o.w > 2 && o.h > 4;
}

bool Related(const engine::Object* a, const engine::Object* b) {
    for (const engine::Object* o = a; o; o = o->parent())
        if (o == b) return true;
    for (const engine::Object* o = b; o; o = o->parent())
        if (o == a) return true;
    return false;
}

std::string Size(const SDL_FRect& r) {
    return std::to_string(int(r.w)) + "x" + std::to_string(int(r.h));
}

class AmountCheck {
public:
    AmountCheck() {
        std::string error;
        if (!fonts.Open(error)) ADD_FAILURE() << error;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        drawer = std::make_unique<app::SceneRenderer>(renderer, fonts);
    }
    ~AmountCheck() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // What the largest amounts break on the screen the scene shows now, one line a fault.
    // `only`: the one label to check, or every amount label when empty.
    std::vector<std::string> Check(const engine::Scene& scene, std::set<std::string>& seen,
                                   const std::string& only = "") {
        Collect(scene);
        std::vector<std::string> faults;
        for (const Element& e : elements) {
            if (!e.label || Hidden(e)) continue;
            const Amount kind = AmountOf(e.object->name());
            if (kind == Amount::None || (!only.empty() && e.object->name() != only)) continue;
            seen.insert(e.object->name());
            // The first amount that breaks the label is enough to mend it.
            const std::size_t before = faults.size();
            for (const std::string& amount : LongestAmounts(kind)) {
                if (faults.size() > before) break;
                const std::string text = WithAmount(e.label->text(), amount);
                app::TextStyle style = e.style;
                if (e.label->autoSize())
                    style.size =
                        drawer->text().FittingSize(text, style, e.box, 1, e.label->smallestSize() * e.scale);
                const SDL_FRect ink = drawer->text().Bounds(text, style, e.box, 1);
                const std::string what = "\"" + engine::VisibleText(text) + "\" (" + e.object->name() + ")";
                if (!app::TextRenderer::Fits(ink, e.box, style.size)) {
                    faults.push_back("spills out of its box: " + what + " (" + Size(ink) + " in " +
                                     Size(e.box) + ")");
                    break;
                }
                for (const Element& other : elements) {
                    if (&other == &e || Related(other.object, e.object) || Hidden(other)) continue;
                    if (!other.label && !other.control) continue;
                    const SDL_FRect& shape = other.label ? other.ink : other.box;
                    if (Touches(ink, shape) && !Touches(e.ink, shape))
                        faults.push_back("runs onto " + other.object->name() + ": " + what);
                }
            }
        }
        std::sort(faults.begin(), faults.end());
        faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
        return faults;
    }

private:
    // Whether a panel drawn later hides the element's middle.
    bool Hidden(const Element& e) const {
        const SDL_FRect& r = e.label ? e.ink : e.box;
        for (const Element& c : elements)
            if (c.covers && c.order > e.order && !Related(e.object, c.object) &&
                Contains(c.box, r.x + r.w / 2, r.y + r.h / 2))
                return true;
        return false;
    }

    void Collect(const engine::Scene& scene) {
        elements.clear();
        const float h = static_cast<float>(engine::Screen::height());
        std::function<void(const engine::Object&, bool)> visit = [&](const engine::Object& o,
                                                                     bool underCanvas) {
            if (!o.activeInHierarchy()) return;
            underCanvas = underCanvas || o.GetComponent<engine::Canvas>();
            if (underCanvas) Add(o, h);
            for (const engine::Object* child : o.children()) visit(*child, underCanvas);
        };
        for (const engine::Object* root : scene.roots()) visit(*root, false);
    }

    void Add(const engine::Object& o, float screenHeight) {
        const auto c = o.rect().WorldCorners();
        if (std::abs(c[3].y - c[0].y) > 0.01f) return;  // turned: not a screen's layout
        const float bw = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
        const float bh = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
        if (bw < 1 || bh < 1) return;
        const SDL_FRect box{(c[0].x + c[2].x) / 2 - bw / 2, screenHeight - (c[0].y + c[2].y) / 2 - bh / 2, bw,
                            bh};
        if (const auto* label = o.GetComponent<engine::Label>();
            label && label->enabled() && label->drawnAlpha() >= 0.05f &&
            engine::VisibleText(label->text()).find_first_not_of(" \n") != std::string::npos) {
            Element e;
            e.object = &o;
            e.label = label;
            e.box = box;
            e.fontRole = label->font().name;
            e.style.fontRole = e.fontRole;
            e.scale = std::abs(o.transform().lossyScale().y);
            e.style.size = label->drawnFontSize() * e.scale;
            e.style.lineSpacing = label->lineSpacing();
            e.style.hAlign = label->alignment() == engine::TextAlignment::Left    ? app::HAlign::Left
                             : label->alignment() == engine::TextAlignment::Right ? app::HAlign::Right
                                                                                  : app::HAlign::Center;
            e.style.color = label->color();
            app::TextStyle shown = e.style;
            if (label->autoSize())
                shown.size =
                    drawer->text().FittingSize(label->text(), shown, box, 1, label->smallestSize() * e.scale);
            e.ink = drawer->text().Bounds(label->text(), shown, box, 1);
            e.order = static_cast<int>(elements.size());
            elements.push_back(e);
        }
        const auto* image = o.GetComponent<engine::Image>();
        if (!image || !image->enabled() || image->drawnAlpha() < 0.05f) return;
        const auto* button = o.GetComponent<engine::Button>();
        const auto kind = app::ClassifySprite(image->sprite()).kind;
        Element e;
        e.object = &o;
        e.box = box;
        e.control = button && button->enabled() && button->interactable();
        // A large panel drawn later hides what lies under it (a pop-up over its screen).
        e.covers =
            image->drawnAlpha() >= 0.6f &&
            (kind == app::ArtKind::Panel || kind == app::ArtKind::Tooltip || kind == app::ArtKind::Solid) &&
            bw * bh > 40000;
        e.order = static_cast<int>(elements.size());
        if (e.control || e.covers) elements.push_back(e);
    }

    app::FontLibrary fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::SceneRenderer> drawer;
    std::vector<Element> elements;
};

void Report(const std::string& id, const std::vector<std::string>& faults, std::string& all) {
    if (faults.empty()) return;
    all += id + ":\n";
    for (const std::string& f : faults) all += "    " + f + "\n";
}

TEST(LongAmounts, TheLargestAmountsStayInTheirBoxesOnEveryScreen) {
    AmountCheck check;
    std::string all;
    std::set<std::string> seen;
    for (const bool desktop : {false, true}) {
        for (const char* language : testsupport::kLanguages) {
            for (const Screen& screen : desktop ? kDesktopScreens : kPhoneScreens) {
                testsupport::UseScreenOf(desktop);
                testsupport::GameHarness game(GameSceneOptions{desktop});
                game.StartGame();
                testsupport::OpenScreen(game, language, screen);
                Report(testsupport::ScreenId(desktop, language, screen), check.Check(game.scene(), seen),
                       all);
            }
        }
    }
    EXPECT_EQ(all, "");
    // Every kind of amount label was reached, so a renamed label cannot slip out of the check.
    for (const char* name :
         {"goldAmountText", "chest1HealtchText", "chestPriceText", "damagePerSecondText", "topActiveDamage",
          "topPassiveDamage", "activeDamagePriceText", "passiveDamagePriceText", "cursor1QuartzPriceText",
          "lockPickPriceText", "lockPickGemPriceText"})
        EXPECT_TRUE(seen.contains(name)) << name << " was not on any screen checked";
}

// The welcome-back pop-up's earnings, written in the chosen language at start-up.
TEST(LongAmounts, TheLargestOfflineEarningsStayInThePopUp) {
    const engine::WallTime now = engine::WallTime(std::chrono::milliseconds(1'800'000'000'000));
    engine::WallClock::SetOverride(now);
    AmountCheck check;
    std::string all;
    std::set<std::string> seen;
    for (const bool desktop : {false, true}) {
        for (const char* language : testsupport::kLanguages) {
            testsupport::UseScreenOf(desktop);
            testsupport::GameHarness game(GameSceneOptions{desktop});
            engine::Prefs::SetString("OfflineProgress",
                                     engine::FormatTimestamp(now - std::chrono::hours(24)));
            game.harness().StartUp();
            game.RunFor(0.1f);
            if (std::string(language) != "English")
                game.Get<engine::Button>(std::string(language) + "LanguageButton").Invoke();
            game.RunFor(1.0f);
            Report(std::string(desktop ? "desktop" : "phone") + "/" + language + "/welcome-back",
                   check.Check(game.scene(), seen, "offlineGainsText"), all);
        }
    }
    engine::WallClock::SetOverride(std::nullopt);
    EXPECT_EQ(all, "");
    EXPECT_TRUE(seen.contains("offlineGainsText"));
}

}  // namespace
