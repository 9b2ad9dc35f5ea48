// Every screen a player can open reads: in both layouts and all five languages, no text or
// control of a screen lies on another one (unless it belongs to it), every label's text stays
// inside its box, and text stands out from what is drawn behind it (a contrast ratio of 4.5:1,
// 3:1 for text of 24 px and more). The numbers come from the scene itself, the text sizes from
// the window's fonts and the backgrounds from the window's own pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/RichText.h"
#include "app/SceneRenderer.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiGraphic.h"
#include "tests/support/GameHarness.h"

namespace {

struct Screen {
    const char* name;
    std::vector<const char*> opens;  // the buttons a player presses, in order
};

// The screens of each layout and the buttons that open them (as the screenshot tour opens them).
const std::vector<Screen> kPhoneScreens = {
    {"main", {}},
    {"cursors", {"cursorTransform"}},
    {"shop", {"shopTransform"}},
    {"items", {"itemsTransform"}},
    {"chests", {"chestTransform"}},
    {"treasures", {"treasureTransform"}},
    {"rare-treasures", {"rareTreasureTransform"}},
    {"prestige", {"prestigeTransform"}},
    {"misc", {"miscTransform"}},
    {"settings", {"miscTransform", "miscSettingsBtn"}},
    {"information", {"miscTransform", "miscInfoBtn"}},
    {"achievements", {"miscTransform", "miscAchievementsBtn"}},
    {"statistics", {"miscTransform", "miscStatsBtn"}},
    {"active-damage", {"activeBTN"}},
    {"passive-damage", {"passiveBTN"}},
};
const std::vector<Screen> kDesktopScreens = {
    {"main", {}},
    {"consumables", {"conumableBar"}},
    {"prestige-bar", {"prestigeBarLeft"}},
    {"special-upgrades", {"specialBar"}},
    {"active-damage", {"activeBTN"}},
    {"passive-damage", {"passiveBTN"}},
    {"settings", {"settingsButton"}},
    {"settings-info", {"settingsButton", "infoTab"}},
    {"stats-achievements", {"OpenStatsAndAch"}},
};
const char* const kLanguages[] = {"English", "Russian", "Japanese", "Chinese", "Korean"};

// One thing drawn on the canvas: a picture or a text, where it lands on screen.
struct Element {
    const engine::Object* object = nullptr;
    bool isText = false;
    bool isControl = false;  // a picture a player presses
    bool covers = false;     // a picture that hides what is under it (a panel, a dimming frame)
    SDL_FRect box{};         // the picture, or the label's box
    SDL_FRect ink{};         // the text as laid out in the box
    std::string text;
    app::TextStyle style;
    std::string fontRole;
    int order = 0;
};

bool Inside(const engine::Object* child, const engine::Object* ancestor) {
    for (const engine::Object* o = child; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

SDL_FRect Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const SDL_FRect& outer, float x, float y) {
    return x >= outer.x && x <= outer.x + outer.w && y >= outer.y && y <= outer.y + outer.h;
}

std::string Describe(const Element& e) {
    return e.isText ? "\"" + engine::VisibleText(e.text).substr(0, 40) + "\" (" + e.object->name() + ")"
                    : e.object->name();
}

double Luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

class ScreenCheck {
public:
    ScreenCheck() {
        std::string error;
        if (!fonts.Open(error)) ADD_FAILURE() << error;
    }

    // What is wrong with the screen the scene shows now, one line a fault.
    std::vector<std::string> Check(const engine::Scene& scene) {
        const int w = engine::Screen::width(), h = engine::Screen::height();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::vector<std::string> faults;
        {
            app::SceneRenderer drawer(renderer, fonts);
            Collect(scene, drawer, h);
            PaintBackgrounds(scene, drawer, renderer, w, h);
            SDL_RenderPresent(renderer);
            FindFaults(surface, faults);
            if (dump) Dump();
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return faults;
    }

    bool dump = false;

private:
    // Every element of the screen, for a reader mending it (BRINDLE_LAYOUT_DUMP=desktop/English/main).
    void Dump() const {
        for (const Element& e : elements) {
            const SDL_FRect& r = e.isText ? e.ink : e.box;
            std::printf("%-5s %-28s %6.0f %6.0f %5.0f x %-5.0f box %5.0f x %-5.0f %s\n",
                        e.isText ? "text" : e.isControl ? "ctrl" : "pic", e.object->name().c_str(), r.x, r.y,
                        r.w, r.h, e.box.w, e.box.h,
                        e.isText ? engine::VisibleText(e.text).substr(0, 40).c_str() : "");
        }
    }

    void Collect(const engine::Scene& scene, app::SceneRenderer& drawer, int screenHeight) {
        elements.clear();
        std::function<void(const engine::Object&, bool)> visit = [&](const engine::Object& o,
                                                                     bool underCanvas) {
            if (!o.activeInHierarchy()) return;
            underCanvas = underCanvas || o.GetComponent<engine::Canvas>();
            if (underCanvas) Add(o, drawer, static_cast<float>(screenHeight));
            for (const engine::Object* child : o.children()) visit(*child, underCanvas);
        };
        for (const engine::Object* root : scene.roots()) visit(*root, false);
    }

    void Add(const engine::Object& o, app::SceneRenderer& drawer, float screenHeight) {
        const auto c = o.rect().WorldCorners();
        const float bw = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
        const float bh = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
        if (std::abs(c[3].y - c[0].y) > 0.01f) return;  // turned: not a screen's layout
        const SDL_FRect box{(c[0].x + c[2].x) / 2 - bw / 2, screenHeight - (c[0].y + c[2].y) / 2 - bh / 2, bw,
                            bh};
        const float scale = std::abs(o.transform().lossyScale().y);
        for (const auto& component : o.components()) {
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
                if (bw < 1 || bh < 1 || image->drawnAlpha() < 0.05f) continue;
                Element e;
                e.object = &o;
                e.box = box;
                const auto* button = o.GetComponent<engine::Button>();
                e.isControl = button && button->enabled() && button->interactable();
                const auto kind = app::ClassifySprite(image->sprite()).kind;
                e.covers = image->drawnAlpha() >= 0.6f &&
                           (kind == app::ArtKind::Panel || kind == app::ArtKind::Tooltip ||
                            kind == app::ArtKind::Solid) &&
                           bw * bh > 40000;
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
                e.style.size = label->fontSize() * scale;
                e.style.lineSpacing = label->lineSpacing();
                e.style.hAlign = label->alignment() == engine::TextAlignment::Left    ? app::HAlign::Left
                                 : label->alignment() == engine::TextAlignment::Right ? app::HAlign::Right
                                                                                      : app::HAlign::Center;
                e.style.wrap = bw > 0 && bh > 0;
                e.style.color = label->color();
                e.style.color.a *= label->drawnAlpha();
                e.ink = drawer.text().Bounds(e.text, e.style, box, 1);
                e.order = static_cast<int>(elements.size());
                elements.push_back(e);
            }
        }
    }

    // The pictures alone, as the window draws them: what each text stands on.
    static void PaintBackgrounds(const engine::Scene& scene, app::SceneRenderer& drawer,
                                 SDL_Renderer* renderer, int w, int h) {
        SDL_SetRenderDrawColor(renderer, 22, 26, 38, 255);
        SDL_RenderClear(renderer);
        drawer.Record(scene, w, h, 1, {});
        for (const app::DrawCommand& command : drawer.commands()) {
            if (command.kind != app::DrawCommand::Kind::Sprite) continue;
            app::SpriteDraw draw = command.sprite;
            draw.sprite = command.name;
            drawer.art().Draw(draw, command.pixelsPerUnit);
        }
    }

    // Whether a later panel hides the element (a pop-up over its screen).
    bool Hidden(const Element& e) const {
        const SDL_FRect& r = e.isText ? e.ink : e.box;
        for (const Element& c : elements) {
            if (!c.covers || c.order <= e.order || Inside(e.object, c.object)) continue;
            if (Contains(c.box, r.x + r.w / 2, r.y + r.h / 2)) return true;
        }
        return false;
    }

    void FindFaults(SDL_Surface* surface, std::vector<std::string>& faults) const {
        std::vector<const Element*> shown;
        for (const Element& e : elements)
            if ((e.isText || e.isControl) && !Hidden(e)) shown.push_back(&e);

        for (const Element* e : shown) {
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

        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Element& a = *shown[i];
                const Element& b = *shown[j];
                if (Inside(a.object, b.object) || Inside(b.object, a.object)) continue;
                if (a.object == b.object) continue;
                const SDL_FRect ra = a.isText ? a.ink : a.box, rb = b.isText ? b.ink : b.box;
                const SDL_FRect o = Overlap(ra, rb);
                // Text that merely touches: a glyph's box is taller than its ink.
                const float slackY = (a.isText || b.isText) ? 4.0f : 1.0f;
                if (o.w > 2 && o.h > slackY)
                    faults.push_back("overlap: " + Describe(a) + " and " + Describe(b));
            }
        }

        for (const Element* e : shown) {
            if (!e->isText || e->ink.w < 1 || e->ink.h < 1) continue;
            // The mean of what lies behind the text.
            double r = 0, g = 0, b = 0;
            int n = 0;
            const int x0 = std::max(0, int(e->ink.x)), x1 = std::min(surface->w, int(e->ink.x + e->ink.w));
            const int y0 = std::max(0, int(e->ink.y)), y1 = std::min(surface->h, int(e->ink.y + e->ink.h));
            for (int y = y0; y < y1; y += 2)
                for (int x = x0; x < x1; x += 2) {
                    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                    r += p[0], g += p[1], b += p[2], ++n;
                }
            if (n == 0) continue;
            r /= n * 255.0, g /= n * 255.0, b /= n * 255.0;
            const double back = Luminance(r, g, b);
            const double needed = e->style.size >= 24 ? 3.0 : 4.5;
            for (const app::ColoredText& part : app::ParseRichText(e->text, e->style.color)) {
                if (part.utf8.find_first_not_of(" \n") == std::string::npos) continue;
                const double a = part.color.a;
                const double fore = Luminance(part.color.r * a + r * (1 - a), part.color.g * a + g * (1 - a),
                                              part.color.b * a + b * (1 - a));
                const double ratio = (std::max(fore, back) + 0.05) / (std::min(fore, back) + 0.05);
                if (ratio < needed) {
                    char figure[16];
                    std::snprintf(figure, sizeof figure, "%.2f", ratio);
                    faults.push_back("low contrast " + std::string(figure) + ":1: \"" +
                                     part.utf8.substr(0, 30) + "\" of " + Describe(*e));
                }
            }
        }
    }

    app::FontLibrary fonts;
    std::vector<Element> elements;
};

// Opens a screen as a player does, in a language, and lists its faults.
std::vector<std::string> FaultsOf(bool desktop, const char* language, const Screen& screen,
                                  ScreenCheck& check) {
    testsupport::GameHarness game(GameSceneOptions{desktop});
    game.StartGame();
    if (std::string(language) != "English") {
        game.Get<engine::Button>(std::string(language) + "LanguageButton").Invoke();
        game.Frames(10);
    }
    for (const char* button : screen.opens) {
        game.Get<engine::Button>(button).Invoke();
        game.Frames(40);
    }
    game.Frames(30);
    const char* dump = std::getenv("BRINDLE_LAYOUT_DUMP");
    check.dump = dump && std::string(desktop ? "desktop/" : "phone/") + language + "/" + screen.name == dump;
    return check.Check(game.scene());
}

// The screens that read today; the others are still being built (see the layout notes). A
// screen joins this list once it passes, and never leaves it.
const std::set<std::string> kScreensThatRead = {
    "phone/English/rare-treasures",
    "phone/Russian/rare-treasures",
    "phone/Japanese/rare-treasures",
    "phone/Chinese/rare-treasures",
    "phone/Korean/rare-treasures",
    "phone/English/prestige",
    "phone/Russian/prestige",
    "phone/Japanese/prestige",
    "phone/Chinese/prestige",
    "phone/Korean/prestige",
    "phone/English/misc",
    "phone/Russian/misc",
    "phone/Japanese/misc",
    "phone/Chinese/misc",
    "phone/Korean/misc",
    "phone/English/settings",
    "phone/Russian/settings",
    "phone/Japanese/settings",
    "phone/Chinese/settings",
    "phone/Korean/settings",
    "phone/English/information",
    "phone/Russian/information",
    "phone/Japanese/information",
    "phone/Chinese/information",
    "phone/Korean/information",
};

TEST(ScreenLayout, EveryScreenReadsInBothLayoutsAndAllLanguages) {
    ScreenCheck check;
    std::map<std::string, std::vector<std::string>> report;
    for (const bool desktop : {false, true}) {
        for (const char* language : kLanguages) {
            for (const Screen& screen : desktop ? kDesktopScreens : kPhoneScreens) {
                const std::string id =
                    std::string(desktop ? "desktop" : "phone") + "/" + language + "/" + screen.name;
                auto faults = FaultsOf(desktop, language, screen, check);
                std::sort(faults.begin(), faults.end());
                faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
                if (!faults.empty()) report[id] = faults;
            }
        }
    }
    std::string all;
    for (const auto& [id, faults] : report) {
        all += id + ": " + std::to_string(faults.size()) + " fault(s)\n";
        for (const auto& f : faults) all += "    " + f + "\n";
    }
    if (const char* path = std::getenv("BRINDLE_LAYOUT_REPORT")) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fputs(all.c_str(), file);
            std::fclose(file);
        }
    }
    for (const auto& [id, faults] : report)
        EXPECT_FALSE(kScreensThatRead.contains(id)) << id << " no longer reads:\n" << all;
}

}  // namespace
