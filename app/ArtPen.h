// The pen the procedural pictures are drawn with: colours, points and a frame of -1..1 over a
// texture, drawn by SDL2_gfx's primitives. Shared by the painters of app/SpriteArt.cpp and
// app/TreasureArt.cpp.
#pragma once

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace app::art {

// Turns shapes given in a -1..1 frame into whole-pixel SDL2_gfx calls on one renderer. A Pen works
// out the texture's middle and the pixels per unit once, when it is built, and its drawing methods
// convert through that same scale, so shapes that share a point meet on the same pixel. Regular
// and StarPoints build corner lists round the middle of the frame, in the form that Poly and
// Outline take. The pen keeps no drawing state between calls, so order matters only as painting
// order: later shapes lie over earlier ones.
struct Rgba {
    Uint8 r, g, b, a = 255;
};

// Rounds first and clamps after, so a mix that overshoots stops at the end of the range instead of
// wrapping round in the byte: 260.4 gives 255 and -3 gives 0.
inline Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

// Above 1 towards white, below 1 towards black.
inline Rgba Shade(Rgba c, float f) {
    // At f = 1.5 a channel of 100 goes half the way to 255 and becomes 178; from f = 2 on the
    // result is white. Alpha is left as it was.
    if (f >= 1) {
        const float t = std::min(f - 1, 1.0f);
        return {Channel(c.r + (255 - c.r) * t), Channel(c.g + (255 - c.g) * t),
                Channel(c.b + (255 - c.b) * t), c.a};
    }
    return {Channel(c.r * f), Channel(c.g * f), Channel(c.b * f), c.a};
}
inline Rgba WithAlpha(Rgba c, Uint8 a) {
    return {c.r, c.g, c.b, a};
}

struct Pt {
    float x, y;
};

// Draws in a frame of -1..1 on both axes over the texture; `uniform` keeps shapes round
// whatever the texture's proportions.
class Pen {
public:
    Pen(SDL_Renderer* r, int w, int h, bool uniform)
        : r(r), w(static_cast<float>(w)), h(static_cast<float>(h)) {
        // The names here are the integer parameters, not the members; dividing by 2.0f keeps the
        // half pixel of an odd size.
        sx = w / 2.0f, sy = h / 2.0f;
        // A 200 x 100 texture gets 50 pixels per unit on both axes, so x from -1 to 1 spans only
        // columns 50 to 150.
        if (uniform) sx = sy = std::min(sx, sy);
    }
    Sint16 X(float u) const { return static_cast<Sint16>(std::lround(w / 2 + u * sx)); }
    Sint16 Y(float v) const { return static_cast<Sint16>(std::lround(h / 2 + v * sy)); }
    // Measured on the smaller scale, and at least one pixel, so fine details do not vanish in
    // small textures.
    Sint16 R(float radius) const {
        return static_cast<Sint16>(std::max(1L, std::lround(radius * std::min(sx, sy))));
    }

    // The anti-aliased outline smooths the stepped border of the fill. It paints the border a
    // second time, which shows with a translucent colour; `edge` false leaves it out.
    void Poly(std::span<const Pt> pts, Rgba c, bool edge = true) const {
        std::vector<Sint16> vx, vy;
        for (const Pt& p : pts) vx.push_back(X(p.x)), vy.push_back(Y(p.y));
        const int n = static_cast<int>(pts.size());
        filledPolygonRGBA(r, vx.data(), vy.data(), n, c.r, c.g, c.b, c.a);
        if (edge) aapolygonRGBA(r, vx.data(), vy.data(), n, c.r, c.g, c.b, c.a);
    }
    void Outline(std::span<const Pt> pts, Rgba c) const {
        std::vector<Sint16> vx, vy;
        for (const Pt& p : pts) vx.push_back(X(p.x)), vy.push_back(Y(p.y));
        aapolygonRGBA(r, vx.data(), vy.data(), static_cast<int>(pts.size()), c.r, c.g, c.b, c.a);
    }
    void Circle(float cx, float cy, float radius, Rgba c) const {
        filledCircleRGBA(r, X(cx), Y(cy), R(radius), c.r, c.g, c.b, c.a);
        aacircleRGBA(r, X(cx), Y(cy), R(radius), c.r, c.g, c.b, c.a);
    }
    // A band between two radii, its middle left clear, so what lies under the picture shows
    // through it: one outline running round the outside and back round the inside, filled by
    // the even-odd rule.
    void Ring(float cx, float cy, float inner, float outer, Rgba c) const {
        constexpr int kSteps = 96;
        const float k = std::min(sx, sy);
        std::vector<Sint16> vx, vy;
        for (const float radius : {outer, inner})
            for (int i = 0; i <= kSteps; ++i) {
                // The outer circle runs forwards and the inner one backwards. Both include step
                // 96, which closes them, so the line joining them at angle 0 is walked there and
                // back and encloses nothing.
                const float a = 2 * std::numbers::pi_v<float> * i / kSteps * (radius == outer ? 1 : -1);
                // Multiplying by k / sx cancels the scale X applies, so the radius counts in the
                // smaller scale on both axes and the ring stays round in a stretched frame.
                vx.push_back(X(cx + radius * std::cos(a) * k / sx));
                vy.push_back(Y(cy + radius * std::sin(a) * k / sy));
            }
        filledPolygonRGBA(r, vx.data(), vy.data(), static_cast<int>(vx.size()), c.r, c.g, c.b, c.a);
        aacircleRGBA(r, X(cx), Y(cy), R(outer), c.r, c.g, c.b, c.a);
        aacircleRGBA(r, X(cx), Y(cy), R(inner), c.r, c.g, c.b, c.a);
    }
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c) const {
        // Each half-axis follows the scale of its own axis, so unlike Circle this stretches with
        // the texture.
        const auto ex = static_cast<Sint16>(std::max(1L, std::lround(rx * sx)));
        const auto ey = static_cast<Sint16>(std::max(1L, std::lround(ry * sy)));
        filledEllipseRGBA(r, X(cx), Y(cy), ex, ey, c.r, c.g, c.b, c.a);
        aaellipseRGBA(r, X(cx), Y(cy), ex, ey, c.r, c.g, c.b, c.a);
    }
    void Box(float x1, float y1, float x2, float y2, Rgba c, float radius = 0) const {
        if (radius > 0)
            roundedBoxRGBA(r, X(x1), Y(y1), X(x2), Y(y2), R(radius), c.r, c.g, c.b, c.a);
        else
            boxRGBA(r, X(x1), Y(y1), X(x2), Y(y2), c.r, c.g, c.b, c.a);
    }
    void Line(float x1, float y1, float x2, float y2, float thick, Rgba c) const {
        // The width is clamped because thickLineRGBA takes it as a byte.
        const auto t = static_cast<Uint8>(std::clamp(std::lround(thick * std::min(sx, sy)), 1L, 255L));
        thickLineRGBA(r, X(x1), Y(y1), X(x2), Y(y2), t, c.r, c.g, c.b, c.a);
    }
    // Top to bottom, one row at a time.
    void Gradient(float x1, float y1, float x2, float y2, Rgba top, Rgba bottom) const {
        const int a = Y(y1), b = Y(y2);
        for (int y = a; y <= b; ++y) {
            // A single row would divide zero by zero; it takes the top colour instead.
            const float t = b == a ? 0 : static_cast<float>(y - a) / (b - a);
            hlineRGBA(r, X(x1), X(x2), static_cast<Sint16>(y), Channel(top.r + (bottom.r - top.r) * t),
                      Channel(top.g + (bottom.g - top.g) * t), Channel(top.b + (bottom.b - top.b) * t),
                      Channel(top.a + (bottom.a - top.a) * t));
        }
    }
    void Glow(float cx, float cy, float radius, Rgba c) const {
        // Eight discs, the largest first, each at 12% of the alpha. The middle lies under all of
        // them and the rim under one, so an opaque colour builds up to about 64% in the middle.
        for (int i = 8; i >= 1; --i) Circle(cx, cy, radius * i / 8.0f, WithAlpha(c, Channel(c.a * 0.12f)));
    }
    void Sparkle(float cx, float cy, float size, Rgba c) const {
        const Pt star[] = {{cx, cy - size}, {cx + size * 0.22f, cy - size * 0.22f},
                           {cx + size, cy}, {cx + size * 0.22f, cy + size * 0.22f},
                           {cx, cy + size}, {cx - size * 0.22f, cy + size * 0.22f},
                           {cx - size, cy}, {cx - size * 0.22f, cy - size * 0.22f}};
        Poly(star, c);
    }

    SDL_Renderer* r;
    float w, h, sx, sy;
};

// The quarter turn back puts the first corner at the top, since y runs down. With n = 4 the
// corners come as top, right, bottom, left.
inline std::vector<Pt> Regular(int n, float rx, float ry, float turn = 0, float cy = 0) {
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        const float a = turn + 2 * std::numbers::pi_v<float> * i / n - std::numbers::pi_v<float> / 2;
        pts.push_back({rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// Tips and notches alternate: 5 points make 10 corners 36 degrees apart, the first tip pointing
// up.
inline std::vector<Pt> StarPoints(int points, float outer, float inner) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float a = std::numbers::pi_v<float> * i / points - std::numbers::pi_v<float> / 2;
        pts.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return pts;
}

}  // namespace app::art
