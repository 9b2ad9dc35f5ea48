// The drawing pass of the window over the scene's objects.
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace app {
namespace {

// Which way a partly filled picture fills: round pictures sweep, bars run from the left.
FillKind FillFor(std::string_view sprite) {
    // Matching is done on a lower-case copy, so "HP_Vertical" and "hp_vertical" fill alike. The
    // cast to unsigned char matters: tolower on a negative char is undefined.
    std::string lower;
    for (char c : sprite) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The round words are looked for first, so a name holding both "timer" and "vertical" sweeps.
    if (lower.find("radial") != std::string::npos || lower.find("circle") != std::string::npos ||
        lower.find("cooldown") != std::string::npos || lower.find("timer") != std::string::npos)
        return FillKind::Radial;
    if (lower.find("vertical") != std::string::npos) return FillKind::Vertical;
    return FillKind::Horizontal;
}

// Alignments other than Left and Right, whatever they are, are centred.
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

// Where the two do not meet the result has no width or height, which keeps a nested clip empty
// however deep it goes: anything cut with an empty rectangle is empty again.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

// With no format asked for, takes the first 32-bit format with alpha that the renderer lists;
// ARGB8888 stands in when the query fails or none fits.
Uint32 PreferredFormat(SDL_Renderer* renderer, Uint32 asked) {
    if (asked != SDL_PIXELFORMAT_UNKNOWN) return asked;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) &&
                SDL_BITSPERPIXEL(info.texture_formats[i]) == 32)
                return info.texture_formats[i];
    return SDL_PIXELFORMAT_ARGB8888;
}

// Exact comparison on purpose: the smallest move counts as a change, and a box holding NaN equals
// nothing, so it is drawn again.
bool SameBox(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// Compares just the fields the kind uses. Add reuses old slots, so a sprite command may still
// carry the text style of an earlier pass, and comparing that would report changes that cannot be
// seen.
bool DrawCommand::operator==(const DrawCommand& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Clip:
            return clipped == o.clipped && (!clipped || (clip.x == o.clip.x && clip.y == o.clip.y &&
                                                         clip.w == o.clip.w && clip.h == o.clip.h));
        case Kind::Text:
            // The role is compared through the command's own string; RecordText leaves the one
            // inside the style empty.
            return name == o.name && fontRole == o.fontRole && SameBox(box, o.box) &&
                   pixelsPerUnit == o.pixelsPerUnit && style.size == o.style.size &&
                   style.lineSpacing == o.style.lineSpacing && style.color == o.style.color &&
                   style.hAlign == o.style.hAlign && style.vAlign == o.style.vAlign &&
                   style.wrap == o.style.wrap;
        case Kind::Sprite:
            return name == o.name && pixelsPerUnit == o.pixelsPerUnit && SameBox(sprite.box, o.sprite.box) &&
                   sprite.angle == o.sprite.angle && sprite.color == o.sprite.color &&
                   sprite.fill == o.sprite.fill && sprite.amount == o.sprite.amount &&
                   sprite.origin == o.sprite.origin && sprite.clockwise == o.sprite.clockwise &&
                   sprite.hasPivot == o.sprite.hasPivot &&
                   (!sprite.hasPivot ||
                    (sprite.pivot.x == o.sprite.pivot.x && sprite.pivot.y == o.sprite.pivot.y));
    }
    return false;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Uint32 textureFormat)
    : renderer(renderer),
      sprites(renderer, PreferredFormat(renderer, textureFormat)),
      texts(renderer, fonts, PreferredFormat(renderer, textureFormat)) {}

// Measured at the label's own font size: neither the canvas scale nor the group and play field
// fitting of a pass enters the result.
float SceneRenderer::MeasureLabel(const engine::Label& label, std::string_view visibleText) {
    return texts.MeasureWidth(visibleText, label.font().name, label.fontSize());
}

// Picks the size in order of precedence: the shared size of the label's group, then the size an
// auto-sized label fits its box at, then the size already in the style.
float SceneRenderer::DrawnSize(const engine::Label& label, const TextStyle& style, const SDL_FRect& box,
                               float pixelsPerUnit, float scale) {
    if (const engine::LabelSizeGroup* group = label.DrawnSizeGroup()) {
        // groupSizes is emptied when a pass begins and holds for that pass alone, so a question
        // asked between passes goes round it. GroupSize then still has its own memo to answer
        // from.
        if (!recording) return GroupSize(*group, style, pixelsPerUnit);
        auto it = groupSizes.find(group);
        if (it == groupSizes.end())
            it = groupSizes.emplace(group, GroupSize(*group, style, pixelsPerUnit)).first;
        return it->second;
    }
    if (!label.autoSize()) return style.size;
    // The style's size already includes the object's scale, so the lower bound is scaled too;
    // otherwise the two would be in different units.
    return texts.FittingSize(label.text(), style, box, pixelsPerUnit, label.smallestSize() * scale);
}

// One size for the whole group: the smallest of the sizes at which its members fit. With members
// given 40 and 30 at scale 1, both are tried from 40; if they fit at 36 and 28, all are drawn at
// 28.
float SceneRenderer::GroupSize(const engine::LabelSizeGroup& group, const TextStyle& style,
                               float pixelsPerUnit) {
    struct Placed {
        const engine::LabelSizeGroup::Member* member;
        SDL_FRect box;
        float scale;
    };
    // Every member where it stands, shown or not (a page not open), at the largest size given.
    std::vector<Placed> placed;
    float start = 0;
    for (const auto& m : group.members) {
        SDL_FRect box{};
        float angle = 0, scale = 1;
        // A member with no text or no usable box would say nothing about the size, so it is left
        // out. Members are placed as if under a canvas, without the camera.
        if (m.text->empty() || !Place(m.label->gameObject(), true, box, angle, scale)) continue;
        placed.push_back({&m, box, scale});
        start = std::max(start, m.label->drawnFontSize() * scale);
    }
    // With nobody to fit, the asking label keeps the size it came with.
    if (placed.empty()) return style.size;
    // What the size is found from; the same again gives the same size. A member's label counts
    // its own changes (its text, font, sizes and box); its place on the screen and the text it is
    // fitted with, which is read where it stands, are compared as they are.
    GroupMemo& memo = groupMemos[&group];
    // A memo just created has no members while `placed` has at least one, so it cannot match by
    // accident and the first call does the fitting.
    const auto same = [&] {
        if (memo.pixelsPerUnit != pixelsPerUnit || memo.vAlign != style.vAlign ||
            memo.members.size() != placed.size())
            return false;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const GroupMemo::Member& was = memo.members[i];
            const Placed& p = placed[i];
            if (was.label != p.member->label || was.changes != p.member->label->changeCount() ||
                !SameBox(was.box, p.box) || was.scale != p.scale || was.text != *p.member->text)
                return false;
        }
        return true;
    };
    if (same()) return memo.size;
    float size = start;
    // Font, line spacing and alignment are each member's own; what remains, such as the vertical
    // alignment, comes from the asking label's style. That is why the memo compares vAlign as
    // well.
    for (const Placed& p : placed) {
        const engine::Label& member = *p.member->label;
        TextStyle fitted = style;
        fitted.fontRole = member.font().name;
        fitted.lineSpacing = member.drawnLineSpacing();
        fitted.hAlign = AlignFor(member.alignment());
        fitted.wrap = true;
        fitted.size = start;
        // The fit may differ by member, so the minimum is carried along; each member's lower bound
        // is scaled as its box is.
        size = std::min(size, texts.FittingSize(*p.member->text, fitted, p.box, pixelsPerUnit,
                                                member.smallestSize() * p.scale));
    }
    // Written after the fitting, with all that `same` reads. A new input to the size has to be
    // added in both places, or a stale size would be handed out.
    memo.pixelsPerUnit = pixelsPerUnit;
    memo.vAlign = style.vAlign;
    memo.members.clear();
    for (const Placed& p : placed)
        memo.members.push_back(
            {p.member->label, p.member->label->changeCount(), p.box, p.scale, *p.member->text});
    memo.size = size;
    return size;
}

void SceneRenderer::EndFrame() {
    sprites.EndFrame();
    texts.EndFrame();
}

// Besides the pictures, drops what was worked out from them. With `played` empty PlayChanges
// refuses, so the next pass is drawn whole and does not build on pixels that may be gone.
void SceneRenderer::ForgetPictures() {
    sprites.Forget();
    texts.Forget();
    played.clear();
    groupMemos.clear();
    inkMemos.clear();
}

// Gives the object's box before turning, y running down, and the turn as an angle about its
// centre. False means there is no usable box; `scale` is set even then, and DrawObject relies on
// it for labels without a rectangle.
bool SceneRenderer::Place(const engine::Object& object, bool underCanvas, SDL_FRect& box, float& angle,
                          float& scale) const {
    auto corners = object.rect().WorldCorners();  // lower left, upper left, upper right, lower right
    // The magnitude is taken, so a mirrored object still gets a positive text scale.
    scale = std::abs(object.transform().lossyScale().y);
    if (!underCanvas) {
        const auto size = object.rect().size();
        if (size.x == 0 && size.y == 0) {
            // A world picture: one unit square, scaled and turned with its object.
            const engine::Transform& t = object.transform();
            corners = {t.TransformPoint({-0.5f, -0.5f, 0}), t.TransformPoint({-0.5f, 0.5f, 0}),
                       t.TransformPoint({0.5f, 0.5f, 0}), t.TransformPoint({0.5f, -0.5f, 0})};
        }
        // In the world the scale also takes in how many pixels one unit spans at the object, found
        // by projecting a point one unit above it. If the two points land 100 pixels apart and the
        // object's scale is 0.5, the result is 50. With no camera the corners stay in world units.
        if (camera) {
            const auto origin = camera->WorldToScreenPoint(object.transform().position());
            const auto above =
                camera->WorldToScreenPoint(object.transform().position() + engine::Vector3{0, 1, 0});
            scale *= std::abs(above.y - origin.y);
            for (auto& c : corners) c = camera->WorldToScreenPoint(c);
        }
    }
    // Written as a negated test so that NaN is caught along with zero; text sizes are multiplied
    // by this value.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    // Width and height are the lengths of two edges, not the extent on the screen, so a turned
    // picture keeps its true size.
    const engine::Vector2 ll{corners[0].x, corners[0].y};
    const engine::Vector2 across = engine::Vector2{corners[3].x, corners[3].y} - ll;
    const engine::Vector2 up = engine::Vector2{corners[1].x, corners[1].y} - ll;
    const float w = across.Magnitude(), h = up.Magnitude();
    // Boxes thinner than a hundredth of a pixel are refused, and the negated comparisons refuse
    // NaN too.
    if (!(w > 0.01f) || !(h > 0.01f) || !std::isfinite(w) || !std::isfinite(h)) return false;
    // The middle of two opposite corners is the centre whatever the turn. On a screen 720 high,
    // corners (100,50) and (300,150) give the centre (200,620) and, unturned, the box
    // {100,570,200,100}.
    const float cx = (corners[0].x + corners[2].x) / 2;
    const float cy = screenHeight - (corners[0].y + corners[2].y) / 2;
    box = {cx - w / 2, cy - h / 2, w, h};
    // The scene turns counter-clockwise with y up; on screen y runs down, and SDL turns clockwise.
    angle = -std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
    // Rounding noise from the projection is snapped to zero, because the clipping and the text
    // field ask for an angle of exactly 0.
    if (std::abs(angle) < 0.01f) angle = 0;
    return true;
}

// Records the scene alone and plays it at once, without clearing the target first.
void SceneRenderer::Draw(const engine::Scene& scene, int screenWidth, int screenHeight_,
                         float pixelsPerUnit) {
    used = 0;
    RecordScene(scene, screenWidth, screenHeight_, pixelsPerUnit);
    // Cuts off the slots left from a longer earlier pass; without this they would be played after
    // the new commands.
    recorded.resize(used);
    unplayed = true;
    Play();
}

// Turns the recorded pass from screen units into units `factor` times finer. It works in place, so
// a second call on the same pass scales again; KeptScreen calls it once, right after Record. Once
// a pass has been played it does nothing, since `recorded` then holds an older one.
void SceneRenderer::ScaleRecorded(float factor) {
    if (!unplayed || !(factor > 0) || !std::isfinite(factor)) return;
    auto scaled = [factor](const SDL_FRect& r) {
        return SDL_FRect{r.x * factor, r.y * factor, r.w * factor, r.h * factor};
    };
    for (DrawCommand& c : recorded) {
        switch (c.kind) {
            case DrawCommand::Kind::Clip:
                // As the renderer scales a clip: corner and sides each rounded down, in doubles.
                if (c.clipped) {
                    // Flooring differs from a plain cast below zero: with a factor of 1.5, -5
                    // becomes -8 and not -7, while 5 becomes 7 and 11 becomes 16.
                    auto down = [factor](int v) {
                        return static_cast<int>(
                            std::floor(static_cast<double>(v) * static_cast<double>(factor)));
                    };
                    c.clip = {down(c.clip.x), down(c.clip.y), down(c.clip.w), down(c.clip.h)};
                }
                break;
            case DrawCommand::Kind::Sprite:
                c.sprite.box = scaled(c.sprite.box);
                c.sprite.pivot = {c.sprite.pivot.x * factor, c.sprite.pivot.y * factor};
                // Box and resolution change in opposite directions, so the pixels asked for stay
                // the same. A text of size 20 at 1.5 pixels per unit becomes size 30 at 1: 30
                // pixels either way.
                c.pixelsPerUnit /= factor;
                break;
            case DrawCommand::Kind::Text:
                c.box = scaled(c.box);
                c.style.size *= factor;
                c.pixelsPerUnit /= factor;
                break;
        }
    }
}

// The calls form a pass of their own and take the place of the one played before, so a PlayChanges
// that follows compares with these calls.
void SceneRenderer::DrawGui(const std::vector<engine::GuiDrawCall>& calls, float pixelsPerUnit) {
    used = 0;
    RecordGui(calls, pixelsPerUnit);
    recorded.resize(used);
    unplayed = true;
    Play();
}

// Scene and GUI go into one pass, the GUI last and so on top. Nothing is drawn yet: the caller may
// scale the pass, then plays it with PlayOver or PlayChanges.
void SceneRenderer::Record(const engine::Scene& scene, int screenWidth, int screenHeight_,
                           float pixelsPerUnit, const std::vector<engine::GuiDrawCall>& gui) {
    used = 0;
    RecordScene(scene, screenWidth, screenHeight_, pixelsPerUnit);
    RecordGui(gui, pixelsPerUnit);
    recorded.resize(used);
    unplayed = true;
}

// Hands out the next slot, reusing those of earlier passes together with the storage of their
// strings. Old values are still in it, so the caller must set each field its kind uses. The
// reference holds until the next Add, which may move the vector.
DrawCommand& SceneRenderer::Add(DrawCommand::Kind kind) {
    if (used == recorded.size()) recorded.emplace_back();
    DrawCommand& command = recorded[used++];
    command.kind = kind;
    return command;
}

void SceneRenderer::RecordClip(const SDL_Rect* clip) {
    DrawCommand& command = Add(DrawCommand::Kind::Clip);
    // PlayChanges looks up partners by name. A name left from the slot's former use would hide an
    // equal clip from it and force a whole pass.
    command.name.clear();
    command.clipped = clip != nullptr;
    command.clip = clip ? *clip : SDL_Rect{};
}

// Draws the recorded commands in order on the current target, with no clearing and no culling.
void SceneRenderer::Play() {
    for (const DrawCommand& command : recorded) {
        switch (command.kind) {
            case DrawCommand::Kind::Clip:
                SDL_RenderSetClipRect(renderer, command.clipped ? &command.clip : nullptr);
                break;
            case DrawCommand::Kind::Sprite: {
                // The name is kept in the command and joined to a copy of the draw here, so the
                // recorded command stays as it was for later comparison.
                SpriteDraw draw = command.sprite;
                draw.sprite = command.name;
                sprites.Draw(draw, command.pixelsPerUnit);
                break;
            }
            case DrawCommand::Kind::Text: {
                TextStyle style = command.style;
                style.fontRole = command.fontRole;
                texts.Draw(command.name, style, command.box, command.pixelsPerUnit);
                break;
            }
        }
    }
    // The pass now on screen becomes the one to compare with, and the older one's storage is free
    // for the next recording. `unplayed` marks that `recorded` no longer holds a new pass.
    played.swap(recorded);
    unplayed = false;
}

// Judges by the first thing drawn: it must be an unclipped opaque picture reaching past all four
// edges. On 1280 x 720 a box {-10,-10,1300,740} passes, as it ends at 1290 and 730; one starting
// at x = 1 does not. A backdrop that comes second is not looked for.
bool SceneRenderer::CoversScreen(int screenWidth, int screenHeight) const {
    for (const DrawCommand& command : commands()) {
        if (command.kind == DrawCommand::Kind::Clip) {
            if (command.clipped) return false;
            continue;
        }
        if (command.kind != DrawCommand::Kind::Sprite) return false;
        SpriteDraw draw = command.sprite;
        draw.sprite = command.name;
        const SDL_FRect& b = draw.box;
        return SpriteArt::HidesWhatIsUnder(draw) && b.x <= 0 && b.y <= 0 && b.x + b.w >= screenWidth &&
               b.y + b.h >= screenHeight;
    }
    return false;
}

// Clearing is left out when the first picture will overwrite all of it anyway.
void SceneRenderer::PlayOver(SDL_Color background, int screenWidth, int screenHeight) {
    if (!CoversScreen(screenWidth, screenHeight)) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer);
    }
    Play();
}

// The whole pixels a command may colour, rounded outwards. Clips, empty draws and boxes that are
// not finite give an empty rectangle.
SDL_Rect SceneRenderer::Touched(const DrawCommand& command) {
    SDL_FRect b{};
    if (command.kind == DrawCommand::Kind::Sprite) {
        b = SpriteArt::Bounds(command.sprite);
    } else if (command.kind == DrawCommand::Kind::Text) {
        TextStyle style = command.style;
        style.fontRole = command.fontRole;
        b = texts.Bounds(command.name, style, command.box, command.pixelsPerUnit);
    }
    if (!(b.w > 0) || !(b.h > 0) || !std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.w) ||
        !std::isfinite(b.h))
        return {};
    // A pixel more on every side, for the filtering at the picture's edge.
    const float x0 = std::floor(b.x) - 1, y0 = std::floor(b.y) - 1;
    // For example x = 10.4 and w = 20.2 run from 9 to 32, so the width is 23.
    const float x1 = std::ceil(b.x + b.w) + 1, y1 = std::ceil(b.y + b.h) + 1;
    // Turning a float beyond int's range into an int is undefined, so far-off boxes are held
    // within a million pixels first.
    const float limit = 1e6f;
    return {static_cast<int>(std::clamp(x0, -limit, limit)), static_cast<int>(std::clamp(y0, -limit, limit)),
            static_cast<int>(std::clamp(x1 - x0, 0.0f, 2 * limit)),
            static_cast<int>(std::clamp(y1 - y0, 0.0f, 2 * limit))};
}

// Brings the target from the pass played last to the recorded one by redrawing the areas that
// differ. The target must still hold that last pass. Each false is returned before anything is
// drawn and with the new pass still waiting, so the caller can go on to PlayOver, as KeptScreen
// does.
bool SceneRenderer::PlayChanges(SDL_Color background, int screenWidth, int screenHeight) {
    if (!unplayed || played.empty() || recorded.empty()) return false;
    // Pair each new step with an equal one of the pass on screen, in the same order.
    std::unordered_multimap<std::string_view, std::size_t> before;
    // The keys look into the names held by `played`, so that vector must not change while the map
    // is in use.
    before.reserve(played.size());
    for (std::size_t i = 0; i < played.size(); ++i) before.emplace(played[i].name, i);
    // `kept` marks old steps that found a partner, `fresh` new steps that did not.
    std::vector<bool> kept(played.size(), false), fresh(recorded.size(), true);
    std::size_t last = 0;
    bool first = true;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        auto [from, to] = before.equal_range(recorded[i].name);
        // The size of `played` stands for no partner. Among equal steps the earliest one after the
        // last pairing is taken, so pairs do not cross and the drawing order holds. From A B C to
        // B C A, B and C pair; A would have to step back, so it counts as gone and as new.
        std::size_t match = played.size();
        for (auto it = from; it != to; ++it)
            if (!kept[it->second] && (first || it->second > last) && played[it->second] == recorded[i] &&
                it->second < match)
                match = it->second;
        if (match == played.size()) continue;
        kept[match] = true, fresh[i] = false, last = match, first = false;
    }
    // The areas that changed: where the steps that came or went draw.
    std::vector<SDL_Rect> areas;
    // Adds the area a changed step draws in. False asks for a whole pass; true covers the case
    // where the step shows nothing and needs no area.
    auto add = [&](const DrawCommand& c) {
        if (c.kind == DrawCommand::Kind::Clip) return false;  // a clip that changed: all of it
        SDL_Rect r = Touched(c);
        if (r.w <= 0 || r.h <= 0) return true;
        const SDL_Rect screen{0, 0, screenWidth, screenHeight};
        // Cuts the area to the screen, so parts outside it neither get drawn nor count towards the
        // total below.
        if (!SDL_IntersectRect(&r, &screen, &r)) return true;
        // Areas that overlap become one.
        for (bool merged = true; merged;) {
            // A union may reach areas already passed over, so the search starts again after each
            // merge. New {8,0,6,10} with {0,0,10,10} and {12,0,10,10} ends as one area
            // {0,0,22,10}. Areas in the list thus never overlap, and no pixel is counted or
            // redrawn twice.
            merged = false;
            for (std::size_t k = 0; k < areas.size(); ++k)
                if (SDL_HasIntersection(&areas[k], &r)) {
                    SDL_UnionRect(&areas[k], &r, &r);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
                    merged = true;
                    break;
                }
        }
        areas.push_back(r);
        return true;
    };
    // Old steps matter as much as new ones: where something left, what lay beneath must show
    // again. A picture that moved adds both its old and its new place.
    for (std::size_t i = 0; i < played.size(); ++i)
        if (!kept[i] && !add(played[i])) return false;
    for (std::size_t i = 0; i < recorded.size(); ++i)
        if (fresh[i] && !add(recorded[i])) return false;
    // Counted in long long, so large outputs cannot overflow. On 1280 x 720, 921600 pixels, a
    // changed area of 800 x 600 is 480000, more than half, and a whole pass is played instead.
    long long area = 0;
    for (const SDL_Rect& a : areas) area += static_cast<long long>(a.w) * a.h;
    if (area * 2 > static_cast<long long>(screenWidth) * screenHeight) return false;  // most of it

    // Each area drawn again, by every step that touches it, in the pass's order.
    const bool covered = CoversScreen(screenWidth, screenHeight);
    // If the passes are equal there are no areas: nothing is drawn, yet the new pass is still
    // taken over at the end.
    for (const SDL_Rect& a : areas) {
        SDL_RenderSetClipRect(renderer, &a);
        // The area has to start from clean ground, or translucent steps would pile up on their own
        // earlier pixels. Blending is off so the background replaces what is there, alpha
        // included. An opaque backdrop does this job by itself.
        if (!covered) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
            SDL_RenderFillRect(renderer, &a);
        }
        // Recorded clips are cut down to the area as they come, because setting one as it stands
        // would let steps draw outside the area a second time.
        SDL_Rect clip = a;
        bool shown = true;
        for (const DrawCommand& c : recorded) {
            if (c.kind == DrawCommand::Kind::Clip) {
                clip = a;
                // When the clip misses the area, the steps under it are skipped until the next
                // clip command.
                shown = !c.clipped || SDL_IntersectRect(&c.clip, &a, &clip);
                if (shown) SDL_RenderSetClipRect(renderer, &clip);
                continue;
            }
            if (!shown) continue;
            const SDL_Rect r = Touched(c);
            // Steps that do not reach the visible part are left out; the others keep the order of
            // the pass, so overlaps come out as in a whole pass.
            if (!SDL_HasIntersection(&r, &clip)) continue;
            if (c.kind == DrawCommand::Kind::Sprite) {
                SpriteDraw draw = c.sprite;
                draw.sprite = c.name;
                sprites.Draw(draw, c.pixelsPerUnit);
            } else {
                TextStyle style = c.style;
                style.fontRole = c.fontRole;
                texts.Draw(c.name, style, c.box, c.pixelsPerUnit);
            }
        }
    }
    // The clip belongs to the renderer and would cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
    played.swap(recorded);
    unplayed = false;
    return true;
}

// Appends the scene to the commands; the caller resets `used` before and trims the list after. The
// state set up here must be in place before the first DrawObject, which reads it all the way down
// the tree.
void SceneRenderer::RecordScene(const engine::Scene& scene, int screenWidth, int screenHeight_,
                                float pixelsPerUnit) {
    // Place turns y over with this height, so it has to be set before FindTextField and the
    // objects use it.
    screenHeight = static_cast<float>(screenHeight_);
    pixelScale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    drawn = 0;
    recording = true;
    // Numbers the pass; KeepInField stamps its memos with it, so unused ones can be told apart at
    // the end.
    ++passes;
    groupSizes.clear();
    // A control tints its target graphic with the colour of its state.
    tints.clear();
    // If two controls share a target graphic, the one found last gives the tint.
    for (auto* control : scene.FindComponents<engine::Selectable>(false))
        if (control->enabled())
            if (auto* target = control->targetGraphic()) tints[target] = control->tintColor();
    // The bottom entry is the whole screen and stays for the whole pass. So back() is always there
    // to cut against, a stack of one means no clip, and front() gives the screen's size to the
    // text fitting.
    clips.assign(1, SDL_Rect{0, 0, screenWidth, screenHeight_});
    RecordClip(nullptr);
    // A scroll bar that moves a panel's content shows it only inside the panel.
    viewports = engine::ViewportsOfOutsideContent(scene);
    camera = engine::Camera::main();
    // The world's roots are drawn where the scene's world layer stands among the UI, if it has one.
    worldLayer = engine::WorldLayer::InForce(scene);
    // Equal bounds mean no separate world stretch was recorded.
    worldBegin = worldEnd = 0;
    FindTextField(scene);
    // Set for the length of the walk, since DrawObject calls DrawWorld when it comes to the world
    // layer.
    roots = &scene.roots();
    // Without a world layer all roots are drawn in their own order. With one, just the canvases
    // are drawn here and the rest wait for DrawWorld.
    for (const engine::Object* root : scene.roots())
        if (!worldLayer || root->GetComponent<engine::Canvas>()) DrawObject(*root, false);
    roots = nullptr;
    recording = false;
    // Ends without a clip, so GUI calls recorded after the scene are not cut.
    RecordClip(nullptr);
    // Labels not fitted in this pass lose their memo, so the map does not keep entries for labels
    // that are gone.
    std::erase_if(inkMemos, [this](const auto& memo) { return memo.second.pass != passes; });
}

// Reads where floating texts may stand and what they must not cover. With no field in force the
// rectangle stays empty, which FitInField takes as the whole screen.
void SceneRenderer::FindTextField(const engine::Scene& scene) {
    textField = {};
    keptClear.clear();
    smallestFloatingText = 0;
    const engine::FloatingTextField* field = engine::FloatingTextField::InForce(scene);
    if (!field) return;
    SDL_FRect box{};
    float angle = 0, scale = 1;
    // A turned field cannot be told by an upright rectangle, so it is ignored.
    if (Place(field->gameObject(), true, box, angle, scale) && angle == 0) {
        textField = box;
        smallestFloatingText = field->smallestSize() * scale;
    }
    // Every picture shown under the objects it keeps clear of.
    const auto collect = [&](const auto& self, const engine::Object& o) -> void {
        // An inactive object takes its whole branch out; one without an enabled picture still has
        // its children looked at.
        if (!o.activeInHierarchy()) return;
        if (const auto* image = o.GetComponent<engine::Image>(); image && image->enabled())
            if (SDL_FRect r{}; Place(o, true, r, angle, scale)) keptClear.push_back(r);
        for (const engine::Object* child : o.children()) self(self, *child);
    };
    for (const engine::Object* o : field->keepsClearOf())
        if (o) collect(collect, *o);
}

// A text too wide that one line would write under this share of its size is broken in lines.
constexpr float kBreakUnder = 2.0f / 3.0f;

// Fits a text into `room` by width, changing `style` and `box`, and returns where the letters then
// lie. Too wide a text is written smaller or broken in lines, then moved inside. Height alone does
// not shrink it, and a text that draws nothing comes back untouched.
SDL_FRect SceneRenderer::FitInto(std::string_view text, TextStyle& style, SDL_FRect& box,
                                 const SDL_FRect& room, float margin, float smallest) {
    SDL_FRect ink = texts.Bounds(text, style, box, pixelScale);
    if (!(ink.w > 0)) return ink;
    // In a room narrower than its two margins the usable width would be zero or less, so the
    // margin is given up.
    if (room.w <= 2 * margin) margin = 0;
    const float width = room.w - 2 * margin;
    if (ink.w > width) {
        const float own = style.size;
        // At size 30, letters 600 wide in a width of 300 give 15.
        const float oneLine = own * width / ink.w;  // the size its lines fit the room at
        TextStyle line = style;
        line.size = std::max(smallest, oneLine);
        // Broken at its spaces into lines of the room's width, one line more than it has (a line
        // too long goes on two): the largest size at which it fits so without cutting a word.
        TextStyle broken = style;
        broken.wrap = true;
        const std::string plain = engine::VisibleText(text);
        // Counted on the visible text, so tags do not matter; one line feed makes two lines.
        const float lines = static_cast<float>(std::count(plain.begin(), plain.end(), '\n') + 1);
        const float middleX = box.x + box.w / 2, middleY = box.y + box.h / 2;
        SDL_FRect brokenBox{};
        bool breaks = false;
        // Breaking is tried when one line would fall under two thirds, that is when the letters
        // are over 1.5 times too wide. In the example 15 is under 20, so sizes 30, 27.6, 25.4 and
        // so on are tried down towards 15.
        if (oneLine < own * kBreakUnder)
            for (float size = own; !breaks; size *= 0.92f) {
                broken.size = std::max(size, smallest);
                if (broken.size <= oneLine) break;  // on its own lines it is as large
                const float height = ink.h * (lines + 1) / lines * broken.size / own;
                // Centred where the old box was, so breaking does not shift the text.
                brokenBox = {middleX - width / 2, middleY - height / 2, width, height};
                // The first size to pass all three tests wins, and as sizes fall it is the largest
                // of those tried.
                breaks = TextRenderer::Fits(texts.Bounds(text, broken, brokenBox, pixelScale), brokenBox,
                                            broken.size) &&
                         !texts.CutsAWord(text, broken, brokenBox, pixelScale) &&
                         !texts.WrapMakesLinesMeet(text, broken, brokenBox, pixelScale);
                // Comes after the test, so the smallest size itself still gets its chance.
                if (broken.size <= smallest) break;
            }
        if (breaks) {
            style = broken;
            box = brokenBox;
        } else {
            style = line;
        }
        ink = texts.Bounds(text, style, box, pixelScale);
        // Letters are drawn at whole pixel sizes: a line a little wider than its share is written
        // a little smaller again.
        for (int tries = 0; !breaks && tries < 3 && ink.w > width && style.size > smallest; ++tries) {
            // The extra hundredth helps the next try get under the width: 306 at size 15 in 300
            // goes to about 14.56. Three tries at most, so rounding cannot keep it going.
            style.size = std::max(smallest, style.size * width / ink.w * 0.99f);
            ink = texts.Bounds(text, style, box, pixelScale);
        }
    }
    // Moves [from, from + length) into [low, high) as far as it is needed; a text still longer
    // keeps its start in it.
    auto inward = [](float from, float length, float low, float high) {
        // From 90 with length 30 and a limit of 100, the shift is -20. With length 150 from 10 in
        // 0 to 100 it is -10: the start lands on 0 and the end hangs over.
        if (from + length > high) return std::max(low, high - length) - from;
        return from < low ? low - from : 0.0f;
    };
    const float dx = inward(ink.x, ink.w, room.x + margin, room.x + room.w - margin);
    const float dy = inward(ink.y, ink.h, room.y + margin, room.y + room.h - margin);
    // Box and letters move by the same amount, so the returned rectangle stays true without
    // measuring again.
    box.x += dx;
    box.y += dy;
    return {ink.x + dx, ink.y + dy, ink.w, ink.h};
}

// Keeps a floating label inside the play field, remembering the answer per label because fitting
// measures the text many times. The colour is not among the inputs compared, so a fading text is
// not fitted anew.
void SceneRenderer::KeepInField(const engine::Label& label, std::string_view text, TextStyle& style,
                                SDL_FRect& box) {
    if (clips.empty()) return;
    const SDL_Rect& whole = clips.front();
    const auto same = [](const SDL_FRect& a, const SDL_FRect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    InkMemo& memo = inkMemos[&label];
    // Stamped on each use, whether or not the memo matches, or RecordScene would drop it at the
    // end of the pass.
    memo.pass = passes;
    // Everything the fit depends on is listed here and stored below; an input missing from either
    // would leave labels at an outdated size or place. A fresh memo has no text and so differs
    // from a label, which is not drawn when empty.
    if (memo.text != text || memo.fontRole != style.fontRole || memo.size != style.size ||
        memo.lineSpacing != style.lineSpacing || memo.hAlign != style.hAlign || memo.vAlign != style.vAlign ||
        memo.pixelsPerUnit != pixelScale || memo.screenWidth != whole.w || memo.screenHeight != whole.h ||
        !same(memo.box, box) || !same(memo.field, textField) || memo.smallest != smallestFloatingText ||
        !std::equal(memo.clear.begin(), memo.clear.end(), keptClear.begin(), keptClear.end(), same)) {
        memo.text.assign(text);
        memo.fontRole.assign(style.fontRole);
        memo.size = style.size;
        memo.lineSpacing = style.lineSpacing;
        memo.hAlign = style.hAlign;
        memo.vAlign = style.vAlign;
        memo.pixelsPerUnit = pixelScale;
        memo.screenWidth = whole.w;
        memo.screenHeight = whole.h;
        memo.box = box;
        memo.field = textField;
        memo.smallest = smallestFloatingText;
        memo.clear = keptClear;
        // Fitted in the style it is drawn in, so the picture measured is the one drawn.
        TextStyle fitted = style;
        SDL_FRect at = box;
        FitInField(text, fitted, at);
        memo.drawnSize = fitted.size;
        memo.drawnWrapped = fitted.wrap;
        memo.drawnBox = at;
    }
    // Size, wrapping and box belong together, since a text broken in lines was fitted to its new
    // box. The rest of the style stays the caller's.
    style.size = memo.drawnSize;
    style.wrap = memo.drawnWrapped;
    box = memo.drawnBox;
}

// Tries the field first, then the whole screen if the text is still too wide, and last a lane
// between pictures that must stay clear.
void SceneRenderer::FitInField(std::string_view text, TextStyle& style, SDL_FRect& box) {
    if (clips.empty()) return;
    const SDL_Rect& whole = clips.front();
    const SDL_FRect screen{static_cast<float>(whole.x), static_cast<float>(whole.y),
                           static_cast<float>(whole.w), static_cast<float>(whole.h)};
    SDL_FRect field = screen;
    // The field is cut to the screen; if there is none, or it lies wholly outside, the screen
    // serves instead.
    if (textField.w > 0 && !SDL_IntersectFRect(&textField, &screen, &field)) field = screen;
    // Two hundredths of the screen's width, 25.6 on a screen 1280 wide, also when the room is just
    // the field.
    const float margin = screen.w * 0.02f;
    TextStyle shown = style;
    SDL_FRect at = box;
    SDL_FRect ink = FitInto(text, shown, at, field, margin, smallestFloatingText);
    if (!(ink.w > 0)) return;
    // Two units of slack keep rounding in the letters' width from giving up the field.
    if (ink.w > field.w - 2 * margin + 2) {
        // Too long for the field even at the smallest size: the screen's width, whatever size it takes.
        shown = style;
        at = box;
        ink = FitInto(text, shown, at, screen, margin, 0);
    }
    const auto crosses = [&](const SDL_FRect& r) {
        return std::any_of(keptClear.begin(), keptClear.end(),
                           [&](const SDL_FRect& k) { return SDL_HasIntersectionF(&k, &r); });
    };
    // The lane between the nearest pictures either side of the pointer, at the text's height;
    // the text written to pass along it may stand taller, reaching the height of others.
    SDL_FRect band = ink;
    // Each failed try makes the band taller, so more pictures can count and the lane can narrow.
    // Three tries bound the work; if none succeeds, the fit found above stands although it crosses
    // a picture.
    for (int tries = 0; tries < 3 && crosses(ink); ++tries) {
        const float x = box.x + box.w / 2;
        float left = field.x, right = field.x + field.w;
        bool onOne = false;
        for (const SDL_FRect& k : keptClear) {
            // Pictures wholly above or below the band do not narrow the lane.
            if (k.y >= band.y + band.h || k.y + k.h <= band.y) continue;
            // With pictures at 100 to 300 and 700 to 900 and the text's middle at 500, the lane is
            // 300 to 700. A picture over the middle itself leaves no side to choose.
            if (k.x + k.w <= x)
                left = std::max(left, k.x + k.w);
            else if (k.x >= x)
                right = std::min(right, k.x);
            else
                onOne = true;
        }
        if (onOne || right - left <= 2 * margin) break;
        const SDL_FRect lane{left, field.y, right - left, field.h};
        // Starts again from the given style and box, so the shrinking of earlier tries does not
        // add up.
        TextStyle between = style;
        SDL_FRect betweenBox = box;
        const SDL_FRect passed = FitInto(text, between, betweenBox, lane, margin, smallestFloatingText);
        // Taken when the letters lie in the lane and clear of all the pictures, including those a
        // taller text newly reaches.
        if (passed.x >= lane.x && passed.x + passed.w <= lane.x + lane.w && !crosses(passed)) {
            shown = between;
            at = betweenBox;
            break;
        }
        const float top = std::min(band.y, passed.y);
        band.h = std::max(band.y + band.h, passed.y + passed.h) - top;
        band.y = top;
    }
    style = shown;
    box = at;
}

// Records the roots that carry no canvas and notes the stretch of commands they fill, the end not
// included. `roots` must be set; DrawObject checks it before calling.
void SceneRenderer::DrawWorld() {
    worldBegin = used;
    for (const engine::Object* root : *roots)
        if (!root->GetComponent<engine::Canvas>()) DrawObject(*root, false);
    worldEnd = used;
}

// Records an object and then its children, so children lie over their parent. Clips go into the
// same flat list, and each one pushed here is popped and the outer one recorded again before
// returning.
void SceneRenderer::DrawObject(const engine::Object& object, bool underCanvas) {
    if (!object.activeInHierarchy()) return;
    // Once under a canvas, all objects below are too; their positions are already on the screen
    // and skip the camera.
    underCanvas = underCanvas || object.GetComponent<engine::Canvas>() != nullptr;
    SDL_FRect box{};
    float angle = 0, scale = 1;
    // Having no box does not end the visit: labels can stand on a point, and children have boxes
    // of their own.
    const bool placed = Place(object, underCanvas, box, angle, scale);
    // Content a scroll bar moves from outside it is cut at its panel's edge.
    bool clippedToViewport = false;
    if (auto it = viewports.find(&object); it != viewports.end()) {
        SDL_FRect view{};
        float viewAngle = 0, viewScale = 1;
        if (Place(*it->second, underCanvas, view, viewAngle, viewScale) && viewAngle == 0) {
            const SDL_Rect own{static_cast<int>(std::floor(view.x)), static_cast<int>(std::floor(view.y)),
                               static_cast<int>(std::ceil(view.w)), static_cast<int>(std::ceil(view.h))};
            // Cut with the clip already in force, so a nested panel cannot show more than the one
            // around it.
            clips.push_back(Intersect(clips.back(), own));
            RecordClip(&clips.back());
            clippedToViewport = true;
        }
    }

    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
            if (!placed) continue;
            engine::Color tint{1, 1, 1, 1};
            if (auto it = tints.find(image); it != tints.end()) tint = it->second;
            const engine::Color own = image->color();
            // Recorded before the picture's own command, both to lie under it and because adding
            // commands could move the one being filled.
            if (const auto* outline = object.GetComponent<engine::Outline>(); outline && outline->enabled())
                RecordRim(*image, *outline, box, angle, image->drawnAlpha() * tint.a);
            DrawCommand& command = Add(DrawCommand::Kind::Sprite);
            command.name.assign(image->sprite());
            command.pixelsPerUnit = pixelScale;
            SpriteDraw& draw = command.sprite;
            // The slot may hold a sprite from an earlier pass. Its fill or pivot would otherwise
            // show up here and in the comparison of passes.
            draw = SpriteDraw{};
            draw.box = box;
            draw.angle = angle;
            // The alpha comes from drawnAlpha, not from the colour; the tint's alpha multiplies
            // it.
            draw.color = {own.r * tint.r, own.g * tint.g, own.b * tint.b, image->drawnAlpha() * tint.a};
            if (image->fillAmount() < 1) {
                draw.fill = FillFor(image->sprite());
                draw.amount = image->fillAmount();
            }
            ++drawn;
        } else if (const auto* label = dynamic_cast<const engine::Label*>(component.get())) {
            if (label->text().empty()) continue;
            SDL_FRect textBox = box;
            const auto size = object.rect().size();
            // A label wraps when it has a rectangle to wrap in; this also decides below between
            // fitting to its box and keeping it in the play field.
            const bool wrap = placed && size.x > 0 && size.y > 0;
            if (!wrap) {
                // A label with no rectangle of its own is centred on its position, on one line a break.
                engine::Vector3 p = object.transform().position();
                // Labels in the world stand where the camera shows them; those under a canvas are
                // at screen positions already.
                if (!underCanvas && camera) p = camera->WorldToScreenPoint(p);
                // A box without size at the point, y turned over: on a screen 720 high, (200,100)
                // becomes (200,620).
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
            style.size = label->drawnFontSize() * scale;
            style.lineSpacing = label->drawnLineSpacing();
            style.hAlign = AlignFor(label->alignment());
            style.wrap = wrap;
            if (wrap) style.size = DrawnSize(*label, style, textBox, pixelScale, scale);
            style.color = color;
            // A floating text written smaller to fit the play field keeps its rim in proportion
            // (a pixel at least), so the rim does not swallow small letters.
            float rimScale = 1;
            // Floating texts are the labels in the world without a rectangle; they alone are held
            // in the play field.
            if (!wrap && !underCanvas) {
                const float own = style.size;
                KeepInField(*label, label->text(), style, textBox);
                // A text brought from 30 down to 20 gives 2/3, so a rim distance of 3 becomes 2
                // and one of 1 stays 1.
                if (own > 0 && style.size < own) rimScale = style.size / own;
            }
            if (const auto* outline = object.GetComponent<engine::Outline>(); outline && outline->enabled()) {
                // The rim: the same letters in the outline's colour (whatever colours the text's
                // tags give), set off by its distance on all four diagonals, round the letters.
                TextStyle rim = style;
                const engine::Color c = outline->effectColor();
                // Multiplied by the text's alpha, so the rim fades together with its letters.
                rim.color = {c.r, c.g, c.b, c.a * color.a};
                auto d = outline->effectDistance();
                // The sign is kept while the length is scaled, and a distance of 0 stays 0 instead
                // of being raised to a pixel.
                if (rimScale < 1)
                    for (float* v : {&d.x, &d.y})
                        if (*v != 0) *v = std::copysign(std::max(1.0f, std::abs(*v) * rimScale), *v);
                const std::string plain = engine::VisibleText(label->text());
                for (const float sx : {1.0f, -1.0f})
                    for (const float sy : {1.0f, -1.0f}) {
                        SDL_FRect shifted{textBox.x + sx * d.x, textBox.y - sy * d.y, textBox.w, textBox.h};
                        RecordText(plain, rim, shifted);
                    }
            }
            // After the four rim copies, so the letters lie on top of them.
            RecordText(label->text(), style, textBox);
            ++drawn;
        }
    }

    // A scroll view shows its content only inside its own rectangle.
    const bool clipsChildren = placed && angle == 0 && object.GetComponent<engine::ScrollRect>() != nullptr;
    // The clip starts after the object's own components, so a scroll view's own picture is not cut
    // by it. A turned view does not clip, since a clip rectangle cannot turn.
    if (clipsChildren) {
        const SDL_Rect own{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                           static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
        clips.push_back(Intersect(clips.back(), own));
        RecordClip(&clips.back());
    }
    for (const engine::Object* child : object.children()) DrawObject(*child, underCanvas);
    if (clipsChildren) {
        clips.pop_back();
        // The list has no notion of nesting, so the outer clip is written out again; without this
        // the following siblings would be cut as well.
        RecordClip(clips.size() == 1 ? nullptr : &clips.back());
    }
    // Popped in the reverse order of pushing, after the scroll view's clip, which was cut from
    // this one.
    if (clippedToViewport) {
        clips.pop_back();
        RecordClip(clips.size() == 1 ? nullptr : &clips.back());
    }
    // The world comes after the layer object and its children and before its later siblings. Clips
    // of objects above the layer are still in force for it.
    if (&object == worldLayer && roots) DrawWorld();
}

// The rim: the picture in the outline's colour, set off by its distance each way, under the
// picture itself.
void SceneRenderer::RecordRim(const engine::Image& image, const engine::Outline& outline,
                              const SDL_FRect& box, float angle, float alpha) {
    // Like the text's rim, four copies at the diagonals. `alpha` is that of the picture, so a rim
    // at 0.5 under a picture at 0.8 is drawn at 0.4.
    const engine::Color c = outline.effectColor();
    const auto d = outline.effectDistance();
    for (const float sx : {1.0f, -1.0f})
        for (const float sy : {1.0f, -1.0f}) {
            DrawCommand& command = Add(DrawCommand::Kind::Sprite);
            command.name.assign(image.sprite());
            command.pixelsPerUnit = pixelScale;
            SpriteDraw& draw = command.sprite;
            draw = SpriteDraw{};
            // The distance counts y upwards and the box downwards, hence the minus.
            draw.box = {box.x + sx * d.x, box.y - sy * d.y, box.w, box.h};
            draw.angle = angle;
            draw.color = {c.r, c.g, c.b, c.a * alpha};
        }
}

void SceneRenderer::RecordText(std::string_view text, const TextStyle& style, const SDL_FRect& box) {
    DrawCommand& command = Add(DrawCommand::Kind::Text);
    command.name.assign(text);
    // The role goes into the command's own string and is taken out of the style, so the recorded
    // command does not lean on the label's font name. Play and PlayChanges put it back just before
    // drawing.
    command.fontRole.assign(style.fontRole);
    command.style = style;
    command.style.fontRole = {};
    command.box = box;
    command.pixelsPerUnit = pixelScale;
}

// Rectangles are taken as they are, with y already running down, and unlike scene pictures each
// turns about a pivot given with the call. No clip or tint is applied.
void SceneRenderer::RecordGui(const std::vector<engine::GuiDrawCall>& calls, float pixelsPerUnit) {
    for (const auto& call : calls) {
        DrawCommand& command = Add(DrawCommand::Kind::Sprite);
        command.name.assign(call.texture);
        command.pixelsPerUnit = pixelsPerUnit;
        SpriteDraw& draw = command.sprite;
        draw = SpriteDraw{};
        draw.box = {call.rect.x, call.rect.y, call.rect.width, call.rect.height};
        draw.angle = call.angle;
        draw.hasPivot = true;
        draw.pivot = {call.pivot.x, call.pivot.y};
    }
}

}  // namespace app
