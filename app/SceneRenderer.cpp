// The drawing pass of the window over the scene's objects.
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace app {
namespace {

// Which way a partly filled picture fills: round pictures sweep, bars run from the left.
FillKind FillFor(std::string_view sprite) {
    std::string lower;
    for (char c : sprite) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("radial") != std::string::npos || lower.find("circle") != std::string::npos ||
        lower.find("cooldown") != std::string::npos || lower.find("timer") != std::string::npos)
        return FillKind::Radial;
    if (lower.find("vertical") != std::string::npos) return FillKind::Vertical;
    return FillKind::Horizontal;
}

HAlign AlignFor(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::Left:
            return HAlign::Left;
        case engine::TextAlignment::Right:
            return HAlign::Right;
        default:
            return HAlign::Center;
    }
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer(renderer), sprites(renderer), texts(renderer, fonts) {}

float SceneRenderer::MeasureLabel(const engine::Label& label, std::string_view visibleText) {
    return texts.MeasureWidth(visibleText, label.font().name, label.fontSize());
}

void SceneRenderer::EndFrame() {
    sprites.EndFrame();
    texts.EndFrame();
}

bool SceneRenderer::Place(const engine::Object& object, bool underCanvas, SDL_FRect& box, float& angle,
                          float& scale) const {
    auto corners = object.rect().WorldCorners();  // lower left, upper left, upper right, lower right
    scale = std::abs(object.transform().lossyScale().y);
    if (!underCanvas) {
        const auto size = object.rect().size();
        if (size.x == 0 && size.y == 0) {
            // A world picture: one unit square, scaled and turned with its object.
            const engine::Transform& t = object.transform();
            corners = {t.TransformPoint({-0.5f, -0.5f, 0}), t.TransformPoint({-0.5f, 0.5f, 0}),
                       t.TransformPoint({0.5f, 0.5f, 0}), t.TransformPoint({0.5f, -0.5f, 0})};
        }
        if (camera) {
            const auto origin = camera->WorldToScreenPoint(object.transform().position());
            const auto above =
                camera->WorldToScreenPoint(object.transform().position() + engine::Vector3{0, 1, 0});
            scale *= std::abs(above.y - origin.y);
            for (auto& c : corners) c = camera->WorldToScreenPoint(c);
        }
    }
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const engine::Vector2 ll{corners[0].x, corners[0].y};
    const engine::Vector2 across = engine::Vector2{corners[3].x, corners[3].y} - ll;
    const engine::Vector2 up = engine::Vector2{corners[1].x, corners[1].y} - ll;
    const float w = across.Magnitude(), h = up.Magnitude();
    if (!(w > 0.01f) || !(h > 0.01f) || !std::isfinite(w) || !std::isfinite(h)) return false;
    const float cx = (corners[0].x + corners[2].x) / 2;
    const float cy = screenHeight - (corners[0].y + corners[2].y) / 2;
    box = {cx - w / 2, cy - h / 2, w, h};
    // The scene turns counter-clockwise with y up; on screen y runs down, and SDL turns clockwise.
    angle = -std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
    if (std::abs(angle) < 0.01f) angle = 0;
    return true;
}

void SceneRenderer::Draw(const engine::Scene& scene, int screenWidth, int screenHeight_,
                         float pixelsPerUnit) {
    screenHeight = static_cast<float>(screenHeight_);
    pixelScale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    drawn = 0;
    // A control tints its target graphic with the colour of its state.
    tints.clear();
    for (auto* control : scene.FindComponents<engine::Selectable>(false))
        if (control->enabled())
            if (auto* target = control->targetGraphic()) tints[target] = control->tintColor();
    clips.assign(1, SDL_Rect{0, 0, screenWidth, screenHeight_});
    SDL_RenderSetClipRect(renderer, nullptr);
    camera = engine::Camera::main();
    for (const engine::Object* root : scene.roots()) DrawObject(*root, false);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SceneRenderer::DrawObject(const engine::Object& object, bool underCanvas) {
    if (!object.activeInHierarchy()) return;
    underCanvas = underCanvas || object.GetComponent<engine::Canvas>() != nullptr;
    SDL_FRect box{};
    float angle = 0, scale = 1;
    const bool placed = Place(object, underCanvas, box, angle, scale);

    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
            if (!placed) continue;
            engine::Color tint{1, 1, 1, 1};
            if (auto it = tints.find(image); it != tints.end()) tint = it->second;
            const engine::Color own = image->color();
            SpriteDraw draw;
            draw.sprite = image->sprite();
            draw.box = box;
            draw.angle = angle;
            draw.color = {own.r * tint.r, own.g * tint.g, own.b * tint.b, image->drawnAlpha() * tint.a};
            if (image->fillAmount() < 1) {
                draw.fill = FillFor(image->sprite());
                draw.amount = image->fillAmount();
            }
            sprites.Draw(draw, pixelScale);
            ++drawn;
        } else if (const auto* label = dynamic_cast<const engine::Label*>(component.get())) {
            if (label->text().empty()) continue;
            SDL_FRect textBox = box;
            const auto size = object.rect().size();
            const bool wrap = placed && size.x > 0 && size.y > 0;
            if (!wrap) {
                // A label with no rectangle of its own is centred on its position, on one line a break.
                engine::Vector3 p = object.transform().position();
                if (!underCanvas && camera) p = camera->WorldToScreenPoint(p);
                textBox = {p.x, screenHeight - p.y, 0, 0};
            }
            engine::Color tint{1, 1, 1, 1};
            if (auto it = tints.find(label); it != tints.end()) tint = it->second;
            const engine::Color own = label->color();
            const engine::Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b,
                                      label->drawnAlpha() * tint.a};
            // Text grows with the scale of the canvas and of every object above it.
            TextStyle style;
            style.fontRole = label->font().name;
            style.size = label->fontSize() * scale;
            style.lineSpacing = label->lineSpacing();
            style.hAlign = AlignFor(label->alignment());
            style.wrap = wrap;
            if (const auto* outline = object.GetComponent<engine::Outline>(); outline && outline->enabled()) {
                // The rim: the same text in the outline's colour, set off by its distance.
                TextStyle rim = style;
                const engine::Color c = outline->effectColor();
                rim.color = {c.r, c.g, c.b, c.a * color.a};
                const auto d = outline->effectDistance();
                SDL_FRect shifted{textBox.x + d.x, textBox.y - d.y, textBox.w, textBox.h};
                texts.Draw(label->text(), rim, shifted, pixelScale);
            }
            style.color = color;
            texts.Draw(label->text(), style, textBox, pixelScale);
            ++drawn;
        }
    }

    // A scroll view shows its content only inside its own rectangle.
    const bool clipsChildren = placed && angle == 0 && object.GetComponent<engine::ScrollRect>() != nullptr;
    if (clipsChildren) {
        const SDL_Rect own{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                           static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
        clips.push_back(Intersect(clips.back(), own));
        SDL_RenderSetClipRect(renderer, &clips.back());
    }
    for (const engine::Object* child : object.children()) DrawObject(*child, underCanvas);
    if (clipsChildren) {
        clips.pop_back();
        if (clips.size() == 1)
            SDL_RenderSetClipRect(renderer, nullptr);
        else
            SDL_RenderSetClipRect(renderer, &clips.back());
    }
}

void SceneRenderer::DrawGui(const std::vector<engine::GuiDrawCall>& calls, float pixelsPerUnit) {
    for (const auto& call : calls) {
        SpriteDraw draw;
        draw.sprite = call.texture;
        draw.box = {call.rect.x, call.rect.y, call.rect.width, call.rect.height};
        draw.angle = call.angle;
        draw.hasPivot = true;
        draw.pivot = {call.pivot.x, call.pivot.y};
        sprites.Draw(draw, pixelsPerUnit);
    }
}

}  // namespace app
