// The rare treasures' pictures. Index: [pen] outlines and glints, [treasures] the 25 recipes in
// the collection's order, [paint] the one entry point.
//
// Each is flat-shaded like the chests and gems: a dark outline round the whole shape, a lit and a
// shaded side, a glint, over a faint glow that marks it rare. A missing treasure shows as its
// shape darkened, so the shapes differ from one another, not only their colours.
#include "app/TreasureArt.h"

#include <array>

namespace app::art {
namespace {

// [pen]
constexpr Rgba kInk{44, 30, 38};
// Alpha 220 of 255 keeps a glint slightly see-through, so the surface under it still tints it.
constexpr Rgba kWhite{255, 255, 255, 220};
// The full width of an outline, centred on a shape's edge: 0.04 lies outside and 0.04 inside,
// where the fill covers it. Discs therefore grow by kRim / 2 in radius and strokes by kRim in
// thickness, which gives the same visible margin everywhere.
constexpr float kRim = 0.08f;

// A round joint of a line: a disc without the smoothed edge, which strays round so small a disc.
void Joint(const Pen& p, float cx, float cy, float radius, Rgba c) {
    // The radius is judged in pixels, not in pen units, so the same joint may get the smoothed
    // circle in a large picture and the plain one in a small picture.
    const Sint16 r = p.R(radius);
    if (r >= 3)
        p.Circle(cx, cy, radius, c);
    else
        filledCircleRGBA(p.r, p.X(cx), p.Y(cy), r, c.r, c.g, c.b, c.a);
}

// The dark outline of a shape, painted before the shape: half of it shows round the fill.
void Rim(const Pen& p, std::span<const Pt> pts, float thick = kRim) {
    // With no points the loop below doesn't run, so the modulo never divides by zero.
    const std::size_t n = pts.size();
    // The inside is inked too, so if rounding leaves a sliver between the edge lines and the later
    // fill, it shows dark and not as background.
    p.Poly(pts, kInk);
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo joins the last point back to the first, so callers list a shape's corners
        // without repeating the start.
        const Pt a = pts[i], b = pts[(i + 1) % n];
        p.Line(a.x, a.y, b.x, b.y, thick, kInk);
        // Each corner is the start of exactly one edge, so one joint per pass rounds them all and
        // fills the notch between two thick lines that meet at an angle.
        Joint(p, a.x, a.y, thick / 2, kInk);
    }
}
// Fits a shape that stands alone or lies on top of finished ones. Where parts join, the painters
// call Rim for the whole group first and fill afterwards; outlining and filling part by part would
// draw a dark line across the part already filled.
void Shape(const Pen& p, std::span<const Pt> pts, Rgba fill) {
    Rim(p, pts);
    p.Poly(pts, fill);
}
// The round counterpart of Rim. A disc of radius 0.68 gets an ink disc of 0.72, and the later fill
// leaves a 0.04 ring showing.
void DiscRim(const Pen& p, float cx, float cy, float radius) {
    Joint(p, cx, cy, radius + kRim / 2, kInk);
}
// Outline and fill in one go, for details set on top of finished parts, such as a jewel, a knot or
// a seal. For a disc that should merge with its neighbours, call DiscRim early and Joint later.
void Disc(const Pen& p, float cx, float cy, float radius, Rgba fill) {
    DiscRim(p, cx, cy, radius);
    Joint(p, cx, cy, radius, fill);
}
// Adding kRim to the whole thickness leaves half of it on either side: a 0.11 stroke is backed by
// 0.19 of ink, 0.04 beyond each edge. The end discs grow alike, so the outline goes round the tips
// as well.
void StrokeRim(const Pen& p, float x1, float y1, float x2, float y2, float thick) {
    p.Line(x1, y1, x2, y2, thick + kRim, kInk);
    Joint(p, x1, y1, (thick + kRim) / 2, kInk);
    Joint(p, x2, y2, (thick + kRim) / 2, kInk);
}
// Covers the middle of an earlier StrokeRim only if it gets the same end points and thickness.
// Strokes that share an end point blend into one bent line, since both put a disc of the same size
// there.
void Stroke(const Pen& p, float x1, float y1, float x2, float y2, float thick, Rgba c) {
    p.Line(x1, y1, x2, y2, thick, c);
    Joint(p, x1, y1, thick / 2, c);
    Joint(p, x2, y2, thick / 2, c);
}
// An ellipse whose smoothed edge is left off when it is only a few pixels across: SDL2_gfx's
// smoothed edge of so small an ellipse strays outside it.
void Oval(const Pen& p, float cx, float cy, float rx, float ry, Rgba c) {
    // A radius that rounds to zero is raised to one pixel, so tiny details stay visible in small
    // pictures. The two radii use the pen's separate horizontal and vertical scales.
    const auto ex = static_cast<Sint16>(std::max(1L, std::lround(rx * p.sx)));
    const auto ey = static_cast<Sint16>(std::max(1L, std::lround(ry * p.sy)));
    filledEllipseRGBA(p.r, p.X(cx), p.Y(cy), ex, ey, c.r, c.g, c.b, c.a);
    // The smaller radius decides, as a long thin oval strays just as a small one does. At 20
    // pixels per unit, radii 0.19 and 0.22 both round to 4 and get the smoothed edge; at 10 they
    // round to 2 and go without.
    if (std::min(ex, ey) >= 4) aaellipseRGBA(p.r, p.X(cx), p.Y(cy), ex, ey, c.r, c.g, c.b, c.a);
}
void Glint(const Pen& p, float cx, float cy, float rx, float ry) {
    Oval(p, cx, cy, rx, ry, kWhite);
}
// Scales about the origin first and shifts afterwards, so `dx` and `dy` are not scaled. A shape
// whose middle isn't the origin also moves when scaled. The result is a copy in the same point
// order, which callers rely on when they pick points by index.
std::vector<Pt> Moved(std::span<const Pt> pts, float dx, float dy, float scale = 1) {
    std::vector<Pt> out;
    for (const Pt& v : pts) out.push_back({v.x * scale + dx, v.y * scale + dy});
    return out;
}
// A band of a ring, from angle `from` to `to` (degrees, clockwise from the right).
void Band(const Pen& p, float cx, float cy, float outer, float inner, float from, float to, Rgba c) {
    // One flat piece for about every ten degrees, and never fewer than two: a full ring takes 36
    // pieces, a 25 degree band two of 12.5 degrees. The absolute value lets a band run backwards
    // as well.
    const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 10));
    for (int i = 0; i < steps; ++i) {
        // The end angle of one piece comes from the same formula as the start of the next, so
        // neighbouring pieces share their edge and no gap opens between them.
        const float a = (from + (to - from) * i / steps) * std::numbers::pi_v<float> / 180;
        const float b = (from + (to - from) * (i + 1) / steps) * std::numbers::pi_v<float> / 180;
        // Goes forward along the outer arc and back along the inner one; any other order would
        // make the four-sided piece cross itself.
        const Pt quad[] = {{cx + outer * std::cos(a), cy + outer * std::sin(a)},
                           {cx + outer * std::cos(b), cy + outer * std::sin(b)},
                           {cx + inner * std::cos(b), cy + inner * std::sin(b)},
                           {cx + inner * std::cos(a), cy + inner * std::sin(a)}};
        p.Poly(quad, c);
    }
}
// Points along a line turned by `dir` from `origin`: `along` the line, `across` to its right.
struct Axis {
    // `dir` has to be of length one, or distances along and across the line would be stretched by
    // its length.
    Pt origin, dir;
    // The across direction is `dir` turned a quarter clockwise on screen, where y grows downwards.
    // With kUpRight a positive `across` leads down and to the right, and a negative one up and to
    // the left, the side the painters light.
    Pt operator()(float along, float across) const {
        return {origin.x + along * dir.x - across * dir.y, origin.y + along * dir.y + across * dir.x};
    }
};
// The square root of one half, which gives the diagonal direction below a length of one.
constexpr float kHalfRoot2 = 0.70710678f;
// Up and to the right, from lower left: long things lie this way, clear of the lower right corner.
constexpr Pt kUpRight{kHalfRoot2, -kHalfRoot2};

// [treasures]
void PaintSkull(const Pen& p) {
    // The ink of cranium and jaw goes down before either is filled, so the two bone shapes run
    // into each other without a dark line between them.
    const Rgba bone{238, 230, 208};
    const Pt jaw[] = {{-0.4f, 0.16f}, {0.4f, 0.16f}, {0.34f, 0.74f}, {-0.34f, 0.74f}};
    DiscRim(p, 0, -0.2f, 0.68f);
    Rim(p, jaw);
    Joint(p, 0, -0.2f, 0.68f, Shade(bone, 0.8f));
    // The lit disc is smaller and moved up and to the left, which leaves a crescent of the shaded
    // one at the lower right: about 0.13 wide there, and nothing at the upper left.
    Joint(p, -0.05f, -0.25f, 0.62f, bone);
    p.Poly(jaw, bone);
    // The jaw narrows from 0.4 to 0.34 at its foot, so this upright shadow stops at 0.34 to stay
    // inside it all the way down.
    p.Box(0.16f, 0.16f, 0.34f, 0.74f, Shade(bone, 0.85f));
    Oval(p, -0.27f, -0.12f, 0.19f, 0.22f, kInk);
    Oval(p, 0.27f, -0.12f, 0.19f, 0.22f, kInk);
    const Pt nose[] = {{0, 0.12f}, {-0.1f, 0.32f}, {0.1f, 0.32f}};
    p.Poly(nose, kInk);
    p.Line(-0.32f, 0.47f, 0.32f, 0.47f, 0.05f, Shade(bone, 0.55f));
    for (float x : {-0.17f, 0.0f, 0.17f}) p.Line(x, 0.47f, x, 0.72f, 0.05f, Shade(bone, 0.55f));
    // A pirate's: a red scarf over the crown, knotted at the left.
    const Rgba scarf{206, 38, 48};
    std::vector<Pt> cap;
    // With y growing downwards, the angles from 186 to 354 run from the left over the top to the
    // right. The 15 points lie at radius 0.72 round the cranium's own centre, just enough to cover
    // its 0.68 disc and the ink round it.
    for (int degrees = 186; degrees <= 354; degrees += 12) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        cap.push_back({0.72f * std::cos(a), -0.2f + 0.72f * std::sin(a)});
    }
    // The arc ended on the right, so the lower hem returns from right to left to close the shape
    // without crossing. Its middle is higher than its ends, which bends the hem over the brow.
    cap.insert(cap.end(), {Pt{0.6f, -0.38f}, Pt{0, -0.46f}, Pt{-0.6f, -0.38f}});
    const Pt tailUp[] = {{-0.62f, -0.42f}, {-0.98f, -0.3f}, {-0.9f, -0.12f}, {-0.6f, -0.3f}};
    const Pt tailDown[] = {{-0.64f, -0.36f}, {-0.92f, 0.0f}, {-0.76f, 0.1f}, {-0.56f, -0.26f}};
    // Cap and tails are inked together before they are filled, for one outline round the whole
    // scarf. The knot comes last and hides the place where they meet.
    Rim(p, tailUp);
    Rim(p, tailDown);
    Rim(p, cap);
    p.Poly(tailDown, Shade(scarf, 0.75f));
    p.Poly(tailUp, Shade(scarf, 0.88f));
    p.Poly(cap, scarf);
    Disc(p, -0.64f, -0.36f, 0.1f, Shade(scarf, 0.9f));
    // Its white dots, where they are large enough to be round.
    if (p.R(0.05f) >= 2) {
        for (const Pt& dot : {Pt{-0.3f, -0.66f}, Pt{0.1f, -0.78f}, Pt{0.42f, -0.58f}, Pt{-0.04f, -0.56f}})
            Joint(p, dot.x, dot.y, 0.05f, {255, 240, 236});
    }
    Glint(p, -0.3f, -0.8f, 0.12f, 0.04f);
}

void PaintTrophy(const Pen& p) {
    const Rgba gold{248, 196, 52};
    const Pt cup[] = {{-0.6f, -0.8f}, {0.6f, -0.8f},   {0.54f, -0.36f},  {0.34f, -0.06f},
                      {0.12f, 0.06f}, {-0.12f, 0.06f}, {-0.34f, -0.06f}, {-0.54f, -0.36f}};
    const Pt stem[] = {{-0.09f, 0.02f}, {0.09f, 0.02f}, {0.14f, 0.44f}, {-0.14f, 0.44f}};
    const Pt foot[] = {{-0.42f, 0.42f}, {0.42f, 0.42f}, {0.5f, 0.62f}, {-0.5f, 0.62f}};
    const Pt plinth[] = {{-0.58f, 0.62f}, {0.58f, 0.62f}, {0.58f, 0.84f}, {-0.58f, 0.84f}};
    // Only the left handle is listed, as three strokes that share their end points; the right one
    // is the same with x negated. A change here keeps the trophy symmetric.
    const float handle[][4] = {
        {-0.56f, -0.64f, -0.86f, -0.62f}, {-0.86f, -0.62f, -0.8f, -0.3f}, {-0.8f, -0.3f, -0.42f, -0.14f}};
    for (const auto& h : handle) {
        StrokeRim(p, h[0], h[1], h[2], h[3], 0.11f);
        StrokeRim(p, -h[0], h[1], -h[2], h[3], 0.11f);
    }
    // The four arrays differ in length, so they are viewed as spans to go through one loop. Their
    // ink, like that of the handles, is complete before the first fill.
    for (const auto& part : {std::span<const Pt>(cup), std::span<const Pt>(stem), std::span<const Pt>(foot),
                             std::span<const Pt>(plinth)})
        Rim(p, part);
    // The handles are filled before the cup, which then covers the ends that reach into it.
    for (const auto& h : handle) {
        Stroke(p, h[0], h[1], h[2], h[3], 0.11f, Shade(gold, 0.85f));
        Stroke(p, -h[0], h[1], -h[2], h[3], 0.11f, Shade(gold, 0.85f));
    }
    p.Poly(cup, gold);
    // The right-hand points repeat the cup's own, so the shadow ends exactly on its edge. If the
    // cup's outline changes, these must follow.
    const Pt shade[] = {{0.2f, -0.8f}, {0.6f, -0.8f}, {0.54f, -0.36f}, {0.34f, -0.06f}, {0.12f, 0.06f}};
    p.Poly(shade, Shade(gold, 0.8f));
    // The dark mouth of the cup: an oval centred on the top edge, half of it above the edge, which
    // makes the flat outline look round.
    Oval(p, 0, -0.8f, 0.56f, 0.09f, Shade(gold, 0.6f));
    p.Poly(stem, Shade(gold, 0.85f));
    p.Poly(foot, gold);
    p.Poly(plinth, {120, 72, 40});
    p.Box(-0.3f, 0.68f, 0.3f, 0.78f, Shade(gold, 1.2f));
    p.Poly(Moved(StarPoints(5, 0.2f, 0.09f), 0, -0.42f), Shade(gold, 1.35f));
    Glint(p, -0.36f, -0.5f, 0.06f, 0.18f);
}

// A demon's sword: a crimson blade, a horned guard with an eye of red.
void PaintSword(const Pen& p) {
    // The origin is where blade and guard meet. Positive `along` runs to the tip, negative to the
    // pommel, so the tip at 1.45 lands near (0.73, -0.73) and the sword can be drawn as if it lay
    // straight.
    const Axis at{{-0.3f, 0.3f}, kUpRight};
    const Rgba blade{212, 56, 74}, guard{124, 88, 146}, eye{255, 70, 60};
    const Pt edge[] = {at(0, -0.12f), at(1.22f, -0.12f), at(1.45f, 0), at(1.22f, 0.12f), at(0, 0.12f)};
    // Listed down one side of the guard and back up the other with `across` negated, so both horns
    // are alike.
    const Pt horns[] = {at(-0.1f, -0.16f), at(-0.04f, -0.42f), at(0.28f, -0.58f), at(0.06f, -0.3f),
                        at(0.1f, -0.12f),  at(0.1f, 0.12f),    at(0.06f, 0.3f),   at(0.28f, 0.58f),
                        at(-0.04f, 0.42f), at(-0.1f, 0.16f)};
    const Pt grip[] = {at(-0.46f, -0.07f), at(-0.08f, -0.07f), at(-0.08f, 0.07f), at(-0.46f, 0.07f)};
    const Pt pommel = at(-0.54f, 0);
    Rim(p, edge);
    Rim(p, horns);
    Rim(p, grip);
    DiscRim(p, pommel.x, pommel.y, 0.12f);
    p.Poly(edge, Shade(blade, 0.75f));
    // The lit half ends on the line where `across` is zero and shares the blade's upper points,
    // leaving the darker fill below as the far side of the ridge.
    const Pt lit[] = {at(0, -0.12f), at(1.22f, -0.12f), at(1.45f, 0), at(0, 0)};
    p.Poly(lit, blade);
    const Pt a = at(0.16f, 0), b = at(1.1f, 0);
    p.Line(a.x, a.y, b.x, b.y, 0.035f, Shade(blade, 0.45f));
    const Pt e0 = at(0.1f, -0.1f), e1 = at(1.2f, -0.1f);
    p.Line(e0.x, e0.y, e1.x, e1.y, 0.025f, Shade(blade, 1.4f));
    p.Poly(grip, {62, 36, 44});
    for (float along : {-0.36f, -0.22f}) {
        const Pt l = at(along, -0.07f), r = at(along, 0.07f);
        p.Line(l.x, l.y, r.x, r.y, 0.03f, {30, 18, 24});
    }
    // The guard is filled after blade and grip, so it hides the end of the blade and sits in front
    // of the handle.
    p.Poly(horns, guard);
    const Pt centre = at(0, 0);
    Disc(p, centre.x, centre.y, 0.07f, eye);
    Joint(p, pommel.x, pommel.y, 0.12f, Shade(eye, 0.75f));
    Joint(p, pommel.x - 0.03f, pommel.y - 0.03f, 0.05f, Shade(eye, 1.4f));
    p.Sparkle(at(1.0f, -0.05f).x, at(1.0f, -0.05f).y, 0.13f, {255, 220, 210, 230});
}

void PaintRing(const Pen& p) {
    const Rgba gold{250, 200, 60}, stone{226, 36, 80};
    // Bands rather than discs keep the hole of the ring open, so the glow shows through it. The
    // ink reaches from 0.66 to 0.4 and the gold from 0.62 to 0.44, which leaves the usual 0.04 of
    // outline both outside and inside.
    Band(p, 0, 0.22f, 0.66f, 0.4f, 0, 360, kInk);
    Band(p, 0, 0.22f, 0.62f, 0.44f, 0, 360, gold);
    // Angles run clockwise from the right, so 10 to 150 degrees is the lower part, in shadow, and
    // 190 to 260 below is a highlight at the upper left.
    Band(p, 0, 0.22f, 0.62f, 0.54f, 10, 150, Shade(gold, 0.75f));
    Band(p, 0, 0.22f, 0.52f, 0.46f, 190, 260, Shade(gold, 1.4f));
    const Pt setting[] = {{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.18f, -0.3f}, {-0.18f, -0.3f}};
    Shape(p, setting, Shade(gold, 0.85f));
    const auto gem = Moved(Regular(8, 0.34f, 0.34f, std::numbers::pi_v<float> / 8), 0, -0.62f);
    Shape(p, gem, stone);
    p.Poly(Moved(Regular(8, 0.17f, 0.17f, std::numbers::pi_v<float> / 8), -0.02f, -0.66f),
           Shade(stone, 1.35f));
    const Pt glint[] = {{-0.2f, -0.8f}, {-0.06f, -0.86f}, {-0.15f, -0.68f}};
    p.Poly(glint, kWhite);
}

// A fallen star, with the trail of its fall behind it.
void PaintStar(const Pen& p) {
    const Rgba gold{255, 208, 52};
    const float trails[][4] = {
        {-0.36f, 0.2f, -0.8f, 0.58f}, {-0.26f, 0.4f, -0.9f, 0.9f}, {-0.06f, 0.46f, -0.5f, 0.84f}};
    // One loop inks the trails and a second fills them, so no trail's outline falls across
    // another's fill. The star is drawn afterwards and hides their near ends.
    for (const auto& t : trails) StrokeRim(p, t[0], t[1], t[2], t[3], 0.09f);
    for (const auto& t : trails) Stroke(p, t[0], t[1], t[2], t[3], 0.09f, {255, 236, 150});
    const auto star = Moved(StarPoints(5, 0.8f, 0.37f), 0.08f, 0.0f);
    Shape(p, star, gold);
    // Each arm lit on one side, shaded on the other.
    const Pt centre{0.08f, 0.0f};
    // An arm is two triangles that meet on the line from the centre to its tip. Stepping by two
    // darkens one of them and leaves the other in the plain gold of the shape.
    for (std::size_t i = 0; i < star.size(); i += 2) {
        const Pt side[] = {centre, star[i], star[(i + 1) % star.size()]};
        p.Poly(side, Shade(gold, 0.8f));
    }
    p.Poly(Moved(StarPoints(5, 0.28f, 0.13f), 0.08f, 0.0f), Shade(gold, 1.3f));
    p.Sparkle(0.72f, -0.72f, 0.17f, kWhite);
    p.Sparkle(-0.78f, -0.42f, 0.1f, kWhite);
}

void PaintClover(const Pen& p) {
    const Rgba leaf{72, 182, 82};
    struct Lobe {
        float x, y;
    };
    // Leaf i owns wedges[i] and the lobes 2 * i and 2 * i + 1. The filling loop below depends on
    // the two lobes being added together, in step with the wedge.
    std::vector<Lobe> lobes;
    std::vector<std::array<Pt, 3>> wedges;
    for (int i = 0; i < 4; ++i) {
        // The leaves lie on the diagonals, clockwise from the lower right: 0 is lower right, 1
        // lower left, 2 upper left and 3 upper right.
        const float a = (45.0f + 90.0f * i) * std::numbers::pi_v<float> / 180;
        const float cx = 0.5f * std::cos(a), cy = -0.08f + 0.5f * std::sin(a);
        // A step of 0.19 at right angles to the leaf's direction. It sets the two lobes on either
        // side of the leaf's middle, and 2.1 times it gives the wedge's outer corners, so the
        // wedge fills the space between lobes and hub.
        const float px = -std::sin(a) * 0.19f, py = std::cos(a) * 0.19f;
        lobes.push_back({cx + px, cy + py});
        lobes.push_back({cx - px, cy - py});
        wedges.push_back(
            {Pt{0, -0.08f}, Pt{cx + px * 2.1f, cy + py * 2.1f}, Pt{cx - px * 2.1f, cy - py * 2.1f}});
    }
    // The stem is inked and filled ahead of the leaves' fills, so its upper end disappears under
    // them.
    StrokeRim(p, 0, -0.08f, 0.12f, 0.5f, 0.1f);
    StrokeRim(p, 0.12f, 0.5f, -0.06f, 0.9f, 0.1f);
    for (const Lobe& l : lobes) DiscRim(p, l.x, l.y, 0.27f);
    for (const auto& w : wedges) Rim(p, w);
    Stroke(p, 0, -0.08f, 0.12f, 0.5f, 0.1f, Shade(leaf, 0.7f));
    Stroke(p, 0.12f, 0.5f, -0.06f, 0.9f, 0.1f, Shade(leaf, 0.7f));
    for (std::size_t i = 0; i < wedges.size(); ++i) {
        // Leaf 2, at the upper left, faces the light and leaf 0, at the lower right, lies in
        // shade; the other two keep the plain green.
        const Rgba c = i == 2 ? Shade(leaf, 1.15f) : i == 0 ? Shade(leaf, 0.85f) : leaf;
        p.Poly(wedges[i], c);
        Joint(p, lobes[2 * i].x, lobes[2 * i].y, 0.27f, c);
        Joint(p, lobes[2 * i + 1].x, lobes[2 * i + 1].y, 0.27f, c);
    }
    for (const auto& w : wedges) {
        // The middle of the wedge's outer side is the middle of the leaf. The vein goes 85
        // hundredths of the way there from the hub at (0, -0.08), which is why that offset is
        // taken out of y before scaling and put back after. For leaf 0 it ends near (0.30, 0.22).
        const float mx = (w[1].x + w[2].x) / 2, my = (w[1].y + w[2].y) / 2;
        p.Line(0, -0.08f, mx * 0.85f, -0.08f + (my + 0.08f) * 0.85f, 0.04f, Shade(leaf, 0.6f));
    }
    Glint(p, -0.5f, -0.62f, 0.12f, 0.07f);
}

void PaintCrown(const Pen& p) {
    const Rgba gold{252, 202, 60};
    const Pt top[] = {{-0.8f, 0.3f},  {-0.88f, -0.5f}, {-0.42f, -0.1f}, {0, -0.7f},
                      {0.42f, -0.1f}, {0.88f, -0.5f},  {0.8f, 0.3f}};
    const Pt band[] = {{-0.82f, 0.18f}, {0.82f, 0.18f}, {0.82f, 0.64f}, {-0.82f, 0.64f}};
    // The balls sit a little above the crown's three points. With a radius of 0.11 they still
    // overlap them, so they don't seem to float.
    const Pt tips[] = {{-0.88f, -0.58f}, {0, -0.8f}, {0.88f, -0.58f}};
    Rim(p, top);
    Rim(p, band);
    for (const Pt& t : tips) DiscRim(p, t.x, t.y, 0.11f);
    p.Poly(top, gold);
    const Pt shade[] = {{0, -0.7f}, {0.42f, -0.1f}, {0.88f, -0.5f}, {0.8f, 0.3f}, {0, 0.3f}};
    p.Poly(shade, Shade(gold, 0.85f));
    for (const Pt& t : tips) Joint(p, t.x, t.y, 0.11f, Shade(gold, 1.15f));
    // The band begins at 0.18 while the spiked part reaches down to 0.3, so it covers that part's
    // lower edge. The light and dark strips and then the jewels go on top of it.
    p.Poly(band, Shade(gold, 0.9f));
    p.Box(-0.82f, 0.52f, 0.82f, 0.64f, Shade(gold, 0.7f));
    p.Box(-0.82f, 0.18f, 0.82f, 0.26f, Shade(gold, 1.25f));
    Disc(p, 0, 0.4f, 0.13f, {220, 36, 60});
    Disc(p, -0.52f, 0.4f, 0.09f, {60, 120, 230});
    Disc(p, 0.52f, 0.4f, 0.09f, {50, 190, 100});
    Glint(p, -0.04f, 0.35f, 0.05f, 0.03f);
    p.Sparkle(-0.5f, -0.3f, 0.12f, kWhite);
}

void PaintBook(const Pen& p) {
    const Rgba cover{160, 44, 60}, paper{246, 236, 210}, gold{246, 198, 70};
    const Pt back[] = {{-0.5f, -0.72f}, {0.68f, -0.72f}, {0.68f, 0.86f}, {-0.5f, 0.86f}};
    const Pt front[] = {{-0.68f, -0.88f}, {0.5f, -0.88f}, {0.5f, 0.68f}, {-0.68f, 0.68f}};
    Rim(p, back);
    Rim(p, front);
    // Painted from the back forwards: back cover, pages, then front cover, each hiding part of the
    // one before.
    p.Poly(back, Shade(cover, 0.7f));
    const Pt pages[] = {{-0.52f, -0.76f}, {0.62f, -0.76f}, {0.62f, 0.78f}, {-0.52f, 0.78f}};
    p.Poly(pages, paper);
    // The two page edges are 0.045 and 0.09 out from the front cover, along the bottom and the
    // right. Both stay within the paper, which ends at 0.62 and 0.78.
    for (float d : {0.1f, 0.2f}) {
        p.Line(-0.5f, 0.68f + d * 0.45f, 0.5f + d * 0.45f, 0.68f + d * 0.45f, 0.02f, Shade(paper, 0.75f));
        p.Line(0.5f + d * 0.45f, -0.74f, 0.5f + d * 0.45f, 0.68f + d * 0.45f, 0.02f, Shade(paper, 0.75f));
    }
    p.Poly(front, cover);
    // The back cover and pages have painted over the front cover's ink on the right and at the
    // bottom, so its outline is drawn again.
    p.Outline(front, kInk);
    p.Box(-0.68f, -0.88f, -0.5f, 0.68f, Shade(cover, 0.75f));
    for (float y : {-0.66f, 0.46f}) p.Box(-0.68f, y, -0.5f, y + 0.08f, gold);
    p.Box(-0.3f, -0.6f, 0.32f, -0.24f, Shade(gold, 0.7f), 0.05f);
    p.Box(-0.26f, -0.56f, 0.28f, -0.28f, gold, 0.04f);
    p.Poly(Moved(StarPoints(4, 0.2f, 0.07f), 0.01f, 0.16f), gold);
    Glint(p, -0.3f, -0.78f, 0.14f, 0.04f);
}

void PaintGuitar(const Pen& p) {
    const Rgba wood{222, 124, 44}, neck{112, 66, 36};
    // The axis goes through the origin, and the body's discs are placed by hand on the same
    // diagonal, where y is minus x. Moving a disc off it would leave neck, bridge and strings out
    // of line with the body.
    const Axis at{{0, 0}, kUpRight};
    const Pt head[] = {at(0.86f, -0.12f), at(1.2f, -0.14f), at(1.2f, 0.14f), at(0.86f, 0.12f)};
    const Pt n0 = at(-0.1f, 0), n1 = at(0.9f, 0);
    const Pt waist[] = {{-0.6f, 0.2f}, {-0.2f, -0.22f}, {0.18f, 0.14f}, {-0.22f, 0.56f}};
    StrokeRim(p, n0.x, n0.y, n1.x, n1.y, 0.14f);
    Rim(p, head);
    DiscRim(p, -0.4f, 0.4f, 0.42f);
    DiscRim(p, -0.1f, 0.1f, 0.31f);
    p.Line(n0.x, n0.y, n1.x, n1.y, 0.14f, neck);
    p.Poly(head, Shade(neck, 0.8f));
    // The tuning pegs are centred 0.2 from the axis, beyond the head's edges at 0.12 to 0.14, so
    // they stick out on both sides.
    for (float along : {0.95f, 1.1f}) {
        const Pt l = at(along, -0.2f), r = at(along, 0.2f);
        Joint(p, l.x, l.y, 0.05f, {230, 230, 236});
        Joint(p, r.x, r.y, 0.05f, {230, 230, 236});
    }
    // The darker lower disc comes first; the waist and a smaller disc moved up and left then leave
    // only a shaded rim at its lower right. The waist fills the notches between the two round
    // parts of the body.
    Joint(p, -0.4f, 0.4f, 0.42f, Shade(wood, 0.8f));
    p.Poly(waist, wood);
    Joint(p, -0.44f, 0.36f, 0.37f, wood);
    Joint(p, -0.1f, 0.1f, 0.31f, wood);
    Joint(p, -0.2f, 0.2f, 0.13f, kInk);
    const Pt bridge[] = {at(-0.72f, -0.14f), at(-0.64f, -0.14f), at(-0.64f, 0.14f), at(-0.72f, 0.14f)};
    p.Poly(bridge, kInk);
    for (float across : {-0.05f, 0.0f, 0.05f}) {
        const Pt s0 = at(-0.68f, across), s1 = at(0.88f, across);
        // The strings are a single smoothed pixel wide at every picture size. This draws straight
        // on the renderer, so the points are turned into pixels here.
        aalineRGBA(p.r, p.X(s0.x), p.Y(s0.y), p.X(s1.x), p.Y(s1.y), 240, 236, 220, 230);
    }
    Glint(p, -0.64f, 0.14f, 0.1f, 0.06f);
}

void PaintTalaria(const Pen& p) {
    const Rgba sole{118, 72, 38}, leather{222, 168, 78}, feather{246, 248, 255};
    const Pt soleShape[] = {{-0.62f, 0.46f}, {0.66f, 0.46f}, {0.88f, 0.54f}, {0.82f, 0.68f}, {-0.62f, 0.68f}};
    const Pt upper[] = {{-0.6f, 0.48f}, {-0.56f, 0.0f}, {-0.24f, -0.06f},
                        {-0.14f, 0.2f}, {0.38f, 0.26f}, {0.7f, 0.48f}};
    // A wing at the heel: four feathers, each shorter than the one over it, swept back and up.
    struct Feather {
        float x1, y1, x2, y2;
    };
    constexpr Feather kFeathers[] = {{-0.3f, -0.66f, -0.84f, -0.86f},
                                     {-0.32f, -0.44f, -0.8f, -0.56f},
                                     {-0.34f, -0.22f, -0.74f, -0.26f},
                                     {-0.36f, 0.0f, -0.66f, 0.0f}};
    constexpr float kWidth = 0.2f;
    // The wing's ink, the shoe's and the sole's are laid before the feathers are filled, so the
    // feathers overlap without dark lines between them.
    for (const Feather& f : kFeathers) StrokeRim(p, f.x1, f.y1, f.x2, f.y2, kWidth);
    // An ellipse has no outline helper, so both radii are widened by half of kRim, as DiscRim does
    // for a disc.
    Oval(p, -0.3f, -0.34f, 0.2f + kRim / 2, 0.4f + kRim / 2, kInk);
    Rim(p, upper);
    Rim(p, soleShape);
    // Runs from the lowest feather to the top one, so that each lies over the one below it. The
    // start is the last index of kFeathers and has to change if feathers are added or removed. Odd
    // ones are darker to set neighbours apart.
    for (int i = 3; i >= 0; --i) {
        const Feather& f = kFeathers[i];
        Stroke(p, f.x1, f.y1, f.x2, f.y2, kWidth, i % 2 ? Shade(feather, 0.86f) : feather);
        p.Line(f.x1, f.y1 + 0.03f, f.x1 + (f.x2 - f.x1) * 0.85f, f.y1 + 0.03f + (f.y2 - f.y1) * 0.85f, 0.025f,
               {170, 190, 222});
    }
    Oval(p, -0.3f, -0.34f, 0.2f, 0.4f, Shade(feather, 0.93f));
    Oval(p, -0.34f, -0.46f, 0.09f, 0.2f, feather);
    // The shoe is filled after the wing and covers the wing's root; the sole then covers the lower
    // edge of the shoe.
    p.Poly(upper, leather);
    p.Poly(soleShape, sole);
    p.Box(-0.62f, 0.46f, 0.74f, 0.52f, Shade(sole, 1.3f));
    for (float x : {0.02f, 0.3f}) p.Line(x, 0.22f, x + 0.12f, 0.46f, 0.06f, Shade(leather, 0.65f));
    p.Line(-0.56f, 0.14f, -0.18f, 0.1f, 0.06f, Shade(leather, 0.65f));
    Joint(p, -0.38f, 0.12f, 0.06f, {250, 210, 80});
    Glint(p, 0.2f, 0.32f, 0.12f, 0.03f);
}

void PaintRune(const Pen& p) {
    const Rgba stone{150, 152, 164}, glow{90, 226, 255};
    const Pt rock[] = {{-0.52f, -0.82f}, {0.3f, -0.9f},  {0.72f, -0.52f}, {0.76f, 0.3f},
                       {0.44f, 0.84f},   {-0.4f, 0.86f}, {-0.78f, 0.36f}, {-0.76f, -0.42f}};
    Shape(p, rock, Shade(stone, 0.8f));
    // The first two points are the rock's own, while those on the right and at the bottom are
    // drawn in. The darker fill shows there as the stone's thickness.
    const Pt lit[] = {{-0.52f, -0.82f}, {0.3f, -0.9f}, {0.62f, -0.5f}, {0.6f, 0.3f},
                      {0.3f, 0.66f},    {-0.4f, 0.7f}, {-0.66f, 0.3f}, {-0.64f, -0.42f}};
    p.Poly(lit, stone);
    const Pt top[] = {{-0.52f, -0.82f}, {0.3f, -0.9f}, {0.5f, -0.66f}, {-0.6f, -0.56f}};
    p.Poly(top, Shade(stone, 1.2f));
    // The light is laid on the finished stone but under the strokes, so it spreads over the rock
    // and the rune itself stays sharp.
    p.Glow(0.04f, 0.02f, 0.62f, WithAlpha(glow, 200));
    const float strokes[][4] = {{-0.14f, -0.5f, -0.14f, 0.52f},
                                {-0.14f, -0.5f, 0.26f, -0.24f},
                                {0.26f, -0.24f, -0.14f, 0.02f},
                                {-0.14f, 0.02f, 0.28f, 0.5f}};
    // The wide dark strokes are finished before the narrow bright ones start. In a single loop a
    // later dark stroke would cut across the bright line where two strokes meet.
    for (const auto& s : strokes) Stroke(p, s[0], s[1], s[2], s[3], 0.13f, Shade(glow, 0.55f));
    for (const auto& s : strokes) Stroke(p, s[0], s[1], s[2], s[3], 0.07f, Shade(glow, 1.3f));
    p.Line(0.56f, 0.4f, 0.36f, 0.56f, 0.03f, Shade(stone, 0.5f));
    p.Line(-0.6f, -0.2f, -0.44f, -0.1f, 0.03f, Shade(stone, 0.5f));
}

void PaintBackpack(const Pen& p) {
    const Rgba cloth{76, 146, 84}, strap{122, 78, 42}, gold{240, 196, 70};
    StrokeRim(p, -0.22f, -0.66f, -0.16f, -0.94f, 0.09f);
    StrokeRim(p, -0.16f, -0.94f, 0.16f, -0.94f, 0.09f);
    StrokeRim(p, 0.16f, -0.94f, 0.22f, -0.66f, 0.09f);
    // Boxes get their outline from a larger ink box behind them: 0.84 against 0.8 for the pockets,
    // 0.68 against 0.64 for the bag. Resizing one means resizing its partner.
    p.Box(-0.84f, -0.24f, 0.84f, 0.62f, kInk, 0.12f);
    p.Box(-0.68f, -0.8f, 0.68f, 0.9f, kInk, 0.3f);
    Stroke(p, -0.22f, -0.66f, -0.16f, -0.94f, 0.09f, strap);
    Stroke(p, -0.16f, -0.94f, 0.16f, -0.94f, 0.09f, strap);
    Stroke(p, 0.16f, -0.94f, 0.22f, -0.66f, 0.09f, strap);
    // The side pockets, the bag, its flap and front pocket.
    p.Box(-0.8f, -0.2f, 0.8f, 0.58f, Shade(cloth, 0.7f), 0.1f);
    p.Box(-0.64f, -0.76f, 0.64f, 0.86f, cloth, 0.28f);
    p.Box(0.3f, -0.6f, 0.64f, 0.8f, Shade(cloth, 0.85f), 0.2f);
    // The flap covers the upper part of the bag and its shading. The strap and buckle come later,
    // as they hang over its lower edge onto the front pocket.
    p.Box(-0.64f, -0.76f, 0.64f, -0.08f, Shade(cloth, 1.18f), 0.28f);
    p.Line(-0.62f, -0.1f, 0.62f, -0.1f, 0.04f, Shade(cloth, 0.55f));
    p.Box(-0.44f, 0.18f, 0.44f, 0.72f, Shade(cloth, 0.8f), 0.12f);
    p.Line(-0.4f, 0.3f, 0.4f, 0.3f, 0.03f, Shade(cloth, 0.55f));
    p.Box(-0.08f, -0.3f, 0.08f, 0.14f, strap);
    p.Box(-0.13f, -0.02f, 0.13f, 0.1f, gold, 0.02f);
    Glint(p, -0.38f, -0.56f, 0.14f, 0.06f);
}

void PaintShield(const Pen& p) {
    const Rgba rim{200, 204, 218}, field{48, 92, 196}, gold{248, 200, 64};
    const Pt outline[] = {{-0.74f, -0.84f}, {0, -0.72f}, {0.74f, -0.84f}, {0.74f, -0.1f},
                          {0.52f, 0.44f},   {0, 0.92f},  {-0.52f, 0.44f}, {-0.74f, -0.1f}};
    Shape(p, outline, rim);
    // The same outline at four fifths, moved up by 0.03, leaves the metal border. The point order
    // is kept, so inner[1] is the top middle, at (0, -0.606), and inner[5] the bottom point, at
    // (0, 0.706); the shaded half below relies on those two positions.
    const auto inner = Moved(outline, 0, -0.03f, 0.8f);
    p.Poly(inner, field);
    std::vector<Pt> right;
    for (const Pt& v : inner)
        if (v.x >= 0) right.push_back(v);
    right.insert(right.begin(), Pt{0, inner[1].y});
    right.push_back(Pt{0, inner[5].y});
    p.Poly(right, Shade(field, 0.8f));
    // The upright and crossbar share one gold, so they merge where they cross. The darker line
    // after them shades the right half of the upright.
    p.Line(0, -0.58f, 0, 0.62f, 0.16f, gold);
    p.Line(-0.52f, -0.18f, 0.52f, -0.18f, 0.16f, gold);
    p.Line(0.02f, -0.58f, 0.02f, 0.62f, 0.05f, Shade(gold, 0.8f));
    for (const Pt& v : {Pt{-0.62f, -0.7f}, Pt{0.62f, -0.7f}, Pt{-0.62f, -0.08f}, Pt{0.62f, -0.08f}})
        Joint(p, v.x, v.y, 0.04f, Shade(rim, 0.6f));
    Glint(p, -0.42f, -0.5f, 0.08f, 0.16f);
}

void PaintPillBottle(const Pen& p) {
    const Rgba amber{234, 128, 36}, cap{240, 242, 248}, red{214, 40, 50};
    // Both ink boxes come before the fills, and the cap is filled after the bottle, so it sits
    // over the neck with its own outline's lower edge hidden or shown by that order alone.
    p.Box(-0.52f, -0.54f, 0.52f, 0.92f, kInk, 0.16f);
    p.Box(-0.58f, -0.92f, 0.58f, -0.4f, kInk, 0.1f);
    p.Box(-0.46f, -0.48f, 0.46f, 0.86f, amber, 0.12f);
    p.Box(0.22f, -0.48f, 0.46f, 0.86f, Shade(amber, 0.8f), 0.1f);
    p.Box(-0.52f, -0.88f, 0.52f, -0.44f, cap, 0.07f);
    for (float x : {-0.34f, -0.17f, 0.0f, 0.17f, 0.34f})
        p.Line(x, -0.84f, x, -0.48f, 0.03f, Shade(cap, 0.78f));
    p.Box(-0.46f, -0.14f, 0.46f, 0.5f, {250, 248, 240});
    p.Box(-0.06f, 0.0f, 0.06f, 0.36f, red);
    p.Box(-0.18f, 0.12f, 0.18f, 0.24f, red);
    for (float x : {-0.22f, 0.04f}) Oval(p, x, 0.7f, 0.1f, 0.06f, Shade(amber, 1.35f));
    // The shine on the glass is split in two, above and below the label, which covers the heights
    // from -0.14 to 0.5.
    p.Box(-0.38f, -0.42f, -0.3f, -0.18f, {255, 255, 255, 190});
    p.Box(-0.38f, 0.56f, -0.3f, 0.76f, {255, 255, 255, 190});
}

void PaintMedal(const Pen& p) {
    const Rgba gold{246, 190, 50}, ribbon{60, 110, 214}, stripe{236, 236, 244};
    const Pt left[] = {{-0.54f, -0.96f}, {-0.2f, -0.96f}, {0.12f, -0.2f}, {-0.2f, -0.2f}};
    const Pt right[] = {{0.54f, -0.96f}, {0.2f, -0.96f}, {-0.12f, -0.2f}, {0.2f, -0.2f}};
    // The two ribbons cross on their way down. The right one is filled last and darker, so it
    // passes in front, and the clasp and rosette then cover their lower ends.
    Rim(p, left);
    Rim(p, right);
    const auto rosette = Moved(StarPoints(16, 0.62f, 0.54f), 0, 0.3f);
    Rim(p, rosette);
    p.Poly(left, ribbon);
    p.Line(-0.37f, -0.96f, -0.04f, -0.2f, 0.08f, stripe);
    p.Poly(right, Shade(ribbon, 0.75f));
    p.Line(0.37f, -0.96f, 0.04f, -0.2f, 0.08f, Shade(stripe, 0.8f));
    p.Box(-0.28f, -0.3f, 0.28f, -0.16f, Shade(gold, 0.8f), 0.04f);
    p.Poly(rosette, Shade(gold, 0.85f));
    Joint(p, 0, 0.3f, 0.46f, gold);
    Joint(p, 0, 0.3f, 0.38f, Shade(gold, 1.12f));
    p.Poly(Moved(StarPoints(5, 0.28f, 0.12f), 0, 0.31f), Shade(gold, 0.75f));
    Glint(p, -0.2f, 0.08f, 0.1f, 0.05f);
}

void PaintCookie(const Pen& p) {
    const Rgba dough{216, 160, 88}, chip{86, 50, 30};
    // A round cookie with a bite out of its upper right.
    const Pt bite{0.62f, -0.6f};
    constexpr float kBite = 0.36f;
    std::vector<Pt> edge;
    // 48 points, one every 7.5 degrees, enough to follow both the wavy edge and the bite.
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / 48;
        // The radius wavers by 2.5 hundredths, between about 0.80 and 0.84. Seven is a whole
        // number of waves, so the edge closes without a step.
        const float radius = 0.82f * (1 + 0.025f * std::sin(7 * a));
        Pt v{radius * std::cos(a), 0.04f + radius * std::sin(a)};
        const float dx = v.x - bite.x, dy = v.y - bite.y, d = std::hypot(dx, dy);
        // An edge point inside the bite circle is pushed straight away from its centre onto the
        // circle. That centre is about 0.89 from the cookie's, beyond the widest edge of 0.84, so
        // points move inwards and the edge turns hollow, and `d` can't be zero. A centre inside
        // the edge would push points outwards instead.
        if (d < kBite) v = {bite.x + dx / d * kBite, bite.y + dy / d * kBite};
        edge.push_back(v);
    }
    Shape(p, edge, Shade(dough, 0.82f));
    // The lighter top is derived from the bitten edge, so it has the same bite.
    p.Poly(Moved(edge, -0.04f, -0.04f, 0.9f), dough);
    const Pt chips[] = {{-0.42f, -0.3f}, {0.02f, -0.42f}, {-0.1f, 0.06f}, {0.4f, 0.06f},
                        {-0.46f, 0.34f}, {0.08f, 0.44f},  {0.46f, 0.44f}};
    for (const Pt& c : chips) {
        Oval(p, c.x, c.y, 0.1f, 0.08f, chip);
        Joint(p, c.x - 0.03f, c.y - 0.03f, 0.025f, Shade(chip, 1.4f));
    }
    Glint(p, -0.34f, -0.58f, 0.13f, 0.05f);
}

void PaintPresent(const Pen& p) {
    const Rgba paper{214, 40, 64}, ribbon{252, 208, 70};
    const Pt loopL[] = {{0, -0.48f}, {-0.52f, -0.9f}, {-0.64f, -0.62f}, {-0.3f, -0.46f}};
    const Pt loopR[] = {{0, -0.48f}, {0.52f, -0.9f}, {0.64f, -0.62f}, {0.3f, -0.46f}};
    Rim(p, loopL);
    Rim(p, loopR);
    // The bow's loops are inked before the box and lid, which therefore stand in front of them.
    // The lid is wider than the box, 0.76 against 0.66, and the dark strip under it is its shadow.
    p.Box(-0.7f, -0.24f, 0.7f, 0.88f, kInk);
    p.Box(-0.8f, -0.5f, 0.8f, -0.12f, kInk);
    p.Poly(loopL, ribbon);
    p.Poly(loopR, Shade(ribbon, 0.82f));
    p.Box(-0.66f, -0.2f, 0.66f, 0.84f, paper);
    p.Box(0.34f, -0.2f, 0.66f, 0.84f, Shade(paper, 0.8f));
    p.Box(-0.76f, -0.46f, 0.76f, -0.16f, Shade(paper, 1.12f));
    p.Box(-0.66f, -0.16f, 0.66f, -0.1f, Shade(paper, 0.6f));
    // One ribbon runs down over lid and box after both are painted; the knot drawn later hides the
    // point where the two loops meet.
    p.Box(-0.13f, -0.46f, 0.13f, 0.84f, ribbon);
    p.Box(0.05f, -0.46f, 0.13f, 0.84f, Shade(ribbon, 0.8f));
    Disc(p, 0, -0.5f, 0.12f, Shade(ribbon, 1.1f));
    Glint(p, -0.48f, -0.36f, 0.14f, 0.04f);
}

void PaintAxe(const Pen& p) {
    const Rgba wood{150, 94, 50}, steel{176, 186, 204};
    const Pt head[] = {{0.06f, -0.8f}, {-0.2f, -0.82f}, {-0.56f, -0.98f}, {-0.76f, -0.8f}, {-0.86f, -0.55f},
                       {-0.8f, -0.3f}, {-0.7f, -0.16f}, {-0.3f, -0.42f},  {0.2f, -0.46f}};
    const Pt poll[] = {{0.04f, -0.82f}, {0.4f, -0.74f}, {0.32f, -0.46f}, {0.18f, -0.46f}};
    // The handle goes down first and the head over it, so the wood seems to pass behind the steel.
    StrokeRim(p, -0.46f, 0.88f, 0.22f, -0.8f, 0.14f);
    Rim(p, head);
    Rim(p, poll);
    Stroke(p, -0.46f, 0.88f, 0.22f, -0.8f, 0.14f, wood);
    p.Line(-0.42f, 0.88f, 0.26f, -0.8f, 0.04f, Shade(wood, 0.7f));
    p.Poly(head, steel);
    const Pt edge[] = {{-0.56f, -0.98f}, {-0.76f, -0.8f},  {-0.86f, -0.55f}, {-0.8f, -0.3f}, {-0.7f, -0.16f},
                       {-0.6f, -0.3f},   {-0.66f, -0.55f}, {-0.6f, -0.78f},  {-0.46f, -0.9f}};
    p.Poly(edge, Shade(steel, 1.4f));
    const Pt lower[] = {{-0.3f, -0.42f}, {0.2f, -0.46f}, {0.06f, -0.6f}, {-0.4f, -0.5f}};
    p.Poly(lower, Shade(steel, 0.8f));
    p.Poly(poll, Shade(steel, 0.75f));
    for (float t : {0.55f, 0.7f}) {
        // A point at the fraction `t` of the handle, from (-0.46, 0.88) to (0.22, -0.8); 0.68 and
        // 1.68 are the differences of those ends and must follow them. At 0.55 it is about (-0.09,
        // -0.04). The short line drawn there is nearly square to the handle.
        const float x = -0.46f + 0.68f * t, y = 0.88f - 1.68f * t;
        p.Line(x - 0.09f, y - 0.04f, x + 0.09f, y + 0.04f, 0.04f, Shade(wood, 0.55f));
    }
    p.Sparkle(-0.68f, -0.62f, 0.12f, kWhite);
}

void PaintCoin100X(const Pen& p) {
    const Rgba gold{244, 186, 40}, face{255, 214, 84}, mark{150, 92, 18};
    DiscRim(p, 0, 0.04f, 0.84f);
    Joint(p, 0, 0.04f, 0.84f, Shade(gold, 0.82f));
    Joint(p, -0.03f, 0.01f, 0.8f, gold);
    // A notch every 15 degrees, from radius 0.7 to 0.8, in the border left round the face disc of
    // 0.64.
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / 24;
        p.Line(0.7f * std::cos(a), 0.04f + 0.7f * std::sin(a), 0.8f * std::cos(a), 0.04f + 0.8f * std::sin(a),
               0.025f, Shade(gold, 0.7f));
    }
    Joint(p, 0, 0.04f, 0.64f, face);
    // "100" over a small "X".
    Stroke(p, -0.42f, -0.28f, -0.42f, 0.2f, 0.1f, mark);
    Stroke(p, -0.42f, -0.28f, -0.52f, -0.18f, 0.08f, mark);
    for (float x : {-0.1f, 0.28f}) {
        // A zero is a dark oval with a smaller one in the face's colour on top. The hole is
        // painted, not open, so it must keep the colour of the disc behind it.
        Oval(p, x, -0.04f, 0.15f, 0.26f, mark);
        Oval(p, x, -0.04f, 0.06f, 0.16f, face);
    }
    Stroke(p, -0.1f, 0.32f, 0.1f, 0.52f, 0.07f, {200, 40, 40});
    Stroke(p, 0.1f, 0.32f, -0.1f, 0.52f, 0.07f, {200, 40, 40});
    Glint(p, -0.36f, -0.46f, 0.16f, 0.07f);
    p.Sparkle(0.74f, -0.74f, 0.18f, kWhite);
}

void PaintEnvelope(const Pen& p) {
    const Rgba paper{246, 240, 226}, seal{200, 36, 48};
    const Pt body[] = {{-0.86f, -0.56f}, {0.86f, -0.56f}, {0.86f, 0.58f}, {-0.86f, 0.58f}};
    Shape(p, body, paper);
    const Pt bottom[] = {{-0.86f, 0.58f}, {0, 0.02f}, {0.86f, 0.58f}};
    // The folds overlap in order: bottom, right side, flap, then the seal over the flap's tip at
    // (0, 0.16). The left side is simply the bare body.
    p.Poly(bottom, Shade(paper, 0.9f));
    p.Outline(bottom, Shade(paper, 0.65f));
    const Pt sideR[] = {{0.86f, -0.56f}, {0.86f, 0.58f}, {0.2f, 0.06f}};
    p.Poly(sideR, Shade(paper, 0.84f));
    const Pt flap[] = {{-0.86f, -0.56f}, {0.86f, -0.56f}, {0, 0.16f}};
    p.Poly(flap, Shade(paper, 0.96f));
    p.Outline(flap, Shade(paper, 0.6f));
    Disc(p, 0, 0.14f, 0.17f, seal);
    Joint(p, 0, 0.14f, 0.1f, Shade(seal, 0.78f));
    Joint(p, -0.05f, 0.09f, 0.035f, Shade(seal, 1.5f));
}

void PaintPotion(const Pen& p) {
    const Rgba glass{206, 230, 255, 170}, liquid{226, 58, 170}, cork{156, 102, 60};
    const Pt flask[] = {{-0.16f, -0.62f}, {0.16f, -0.62f}, {0.16f, -0.22f}, {0.72f, 0.62f},
                        {0.64f, 0.82f},   {-0.64f, 0.82f}, {-0.72f, 0.62f}, {-0.16f, -0.22f}};
    Rim(p, flask);
    p.Box(-0.25f, -0.7f, 0.25f, -0.54f, kInk, 0.04f);
    p.Box(-0.17f, -0.96f, 0.17f, -0.6f, kInk, 0.06f);
    // The glass over the dark rim stays translucent: a lit pane in the rim's place.
    p.Poly(flask, {236, 244, 255});
    p.Poly(flask, glass);
    // The liquid is drawn in from the flask's walls, so a margin of glass stays round it.
    const Pt fill[] = {{-0.38f, 0.16f}, {0.38f, 0.16f}, {0.66f, 0.6f},
                       {0.6f, 0.76f},   {-0.6f, 0.76f}, {-0.66f, 0.6f}};
    p.Poly(fill, liquid);
    const Pt deep[] = {{0.2f, 0.16f}, {0.38f, 0.16f}, {0.66f, 0.6f}, {0.6f, 0.76f}, {0.3f, 0.76f}};
    p.Poly(deep, Shade(liquid, 0.78f));
    // The liquid's surface, at the height of its top edge and with the same half width of 0.38. To
    // change the level, move `fill`, `deep` and this oval together.
    Oval(p, 0, 0.16f, 0.38f, 0.05f, Shade(liquid, 1.35f));
    p.Box(-0.22f, -0.67f, 0.22f, -0.57f, Shade(glass, 1.1f), 0.03f);
    p.Box(-0.13f, -0.92f, 0.13f, -0.64f, cork, 0.05f);
    p.Box(0.03f, -0.92f, 0.13f, -0.64f, Shade(cork, 0.8f), 0.03f);
    for (const Pt& b : {Pt{-0.22f, 0.46f}, Pt{0.14f, 0.36f}, Pt{0.02f, -0.02f}, Pt{-0.06f, -0.36f}})
        Joint(p, b.x, b.y, 0.05f, {255, 230, 250, 230});
    p.Line(-0.5f, 0.58f, -0.14f, 0.02f, 0.06f, {255, 255, 255, 200});
    p.Sparkle(0.44f, -0.52f, 0.14f, {255, 190, 240, 230});
}

void PaintSoulGem(const Pen& p) {
    const Rgba crystal{172, 80, 236}, gold{240, 192, 64};
    const Pt gem[] = {{0, -0.94f}, {0.3f, -0.58f},  {0.5f, -0.14f},  {0.48f, 0.22f},  {0.28f, 0.46f},
                      {0, 0.52f},  {-0.28f, 0.46f}, {-0.48f, 0.22f}, {-0.5f, -0.14f}, {-0.3f, -0.58f}};
    const Pt claw[] = {{-0.42f, 0.34f}, {0.42f, 0.34f},  {0.3f, 0.6f},
                       {0.48f, 0.88f},  {-0.48f, 0.88f}, {-0.3f, 0.6f}};
    // The glow is painted before the gem and its stand, so it surrounds them and doesn't wash over
    // their colours.
    p.Glow(0, -0.16f, 0.95f, {200, 130, 255, 170});
    Rim(p, claw);
    Rim(p, gem);
    p.Poly(claw, gold);
    p.Box(-0.48f, 0.76f, 0.48f, 0.88f, Shade(gold, 0.75f));
    // The stone is filled after the stand and covers its upper part, so it appears to rest in
    // front.
    p.Poly(gem, crystal);
    const Pt right[] = {{0, -0.94f},    {0.3f, -0.58f}, {0.5f, -0.14f},
                        {0.48f, 0.22f}, {0.28f, 0.46f}, {0, 0.52f}};
    p.Poly(right, Shade(crystal, 0.78f));
    const Pt table[] = {{0, -0.6f}, {0.22f, -0.18f}, {0, 0.24f}, {-0.22f, -0.18f}};
    p.Poly(table, Shade(crystal, 1.25f));
    p.Outline(table, Shade(crystal, 0.6f));
    // The soul inside: a pale wisp.
    for (int i = 0; i < 5; ++i) {
        // The float divisor matters: `t` runs 0, 0.25, 0.5, 0.75, 1. As it grows the discs rise
        // from y 0.18 to -0.32, shrink from 0.1 to 0.05 and sway along a sine, which makes a wisp
        // that thins towards its top.
        const float t = i / 4.0f;
        Joint(p, -0.1f + 0.2f * std::sin(t * 5), 0.18f - 0.5f * t, 0.1f - 0.05f * t, {240, 220, 255, 200});
    }
    const Pt glint[] = {{-0.28f, -0.4f}, {-0.12f, -0.62f}, {-0.2f, -0.24f}};
    p.Poly(glint, kWhite);
}

void PaintScroll(const Pen& p) {
    const Rgba paper{240, 222, 172}, wood{150, 94, 50}, gold{246, 198, 70}, seal{200, 36, 48};
    const Pt sheet[] = {{-0.62f, -0.52f}, {0.62f, -0.52f}, {0.62f, 0.52f}, {-0.62f, 0.52f}};
    const Pt tailL[] = {{-0.04f, 0.52f}, {-0.2f, 0.9f}, {-0.1f, 0.86f}, {0.02f, 0.6f}};
    const Pt tailR[] = {{0.04f, 0.52f}, {0.2f, 0.9f}, {0.1f, 0.86f}, {-0.02f, 0.6f}};
    Rim(p, sheet);
    Rim(p, tailL);
    Rim(p, tailR);
    for (float x : {-0.68f, 0.68f}) {
        p.Box(x - 0.16f, -0.68f, x + 0.16f, 0.68f, kInk, 0.1f);
        DiscRim(p, x, -0.74f, 0.09f);
        DiscRim(p, x, 0.74f, 0.09f);
    }
    p.Poly(sheet, paper);
    // Four lines of writing, 0.18 apart. The last stops at 0.1 and not at 0.44, like the end of a
    // paragraph.
    for (int i = 0; i < 4; ++i) {
        const float y = -0.32f + i * 0.18f;
        p.Line(-0.44f, y, i == 3 ? 0.1f : 0.44f, y, 0.04f, Shade(paper, 0.6f));
    }
    p.Poly(tailL, seal);
    p.Poly(tailR, Shade(seal, 0.8f));
    Disc(p, 0, 0.46f, 0.14f, seal);
    Joint(p, 0, 0.46f, 0.08f, Shade(seal, 0.75f));
    // The rollers are filled after the sheet and cover its side edges: each spans 0.12 either way
    // of 0.68, while the sheet ends at 0.62.
    for (float x : {-0.68f, 0.68f}) {
        p.Box(x - 0.12f, -0.64f, x + 0.12f, 0.64f, wood, 0.08f);
        p.Box(x + 0.02f, -0.64f, x + 0.12f, 0.64f, Shade(wood, 0.75f), 0.05f);
        Joint(p, x, -0.74f, 0.09f, gold);
        Joint(p, x, 0.74f, 0.09f, gold);
    }
    Glint(p, -0.72f, -0.4f, 0.03f, 0.14f);
}

void PaintBrick(const Pen& p) {
    const Rgba clay{192, 76, 52};
    // The silhouette of the three visible faces together. It is filled in the front's colour, so
    // only top and side are painted again and the front just gets an outline. The faces reuse its
    // corners and must move with it.
    const Pt hull[] = {{-0.86f, -0.1f}, {-0.48f, -0.48f}, {0.86f, -0.48f},
                       {0.86f, 0.2f},   {0.48f, 0.58f},   {-0.86f, 0.58f}};
    const Pt front[] = {{-0.86f, -0.1f}, {0.48f, -0.1f}, {0.48f, 0.58f}, {-0.86f, 0.58f}};
    const Pt top[] = {{-0.86f, -0.1f}, {-0.48f, -0.48f}, {0.86f, -0.48f}, {0.48f, -0.1f}};
    const Pt side[] = {{0.48f, -0.1f}, {0.86f, -0.48f}, {0.86f, 0.2f}, {0.48f, 0.58f}};
    Shape(p, hull, clay);
    p.Poly(top, Shade(clay, 1.2f));
    p.Poly(side, Shade(clay, 0.72f));
    p.Outline(front, Shade(clay, 0.5f));
    p.Outline(top, Shade(clay, 0.5f));
    for (float x : {-0.46f, -0.02f, 0.42f}) {
        Oval(p, x, -0.29f, 0.12f, 0.07f, Shade(clay, 0.45f));
        // The lighter look of depth comes from a smaller, still darker oval set a little to the
        // right and down, which leaves a strip of the hole's wall visible.
        Oval(p, x + 0.02f, -0.27f, 0.08f, 0.04f, Shade(clay, 0.3f));
    }
    for (const Pt& d :
         {Pt{-0.6f, 0.12f}, Pt{-0.2f, 0.34f}, Pt{0.2f, 0.1f}, Pt{0.3f, 0.42f}, Pt{-0.5f, 0.44f}})
        Joint(p, d.x, d.y, 0.03f, Shade(clay, 0.78f));
    p.Line(-0.7f, -0.2f, -0.46f, -0.42f, 0.03f, {255, 255, 255, 170});
}

void PaintChicken(const Pen& p) {
    const Rgba rubber{252, 216, 72}, comb{222, 40, 40}, beak{246, 142, 30};
    const Pt tail[] = {{0.6f, 0.1f}, {0.9f, -0.2f}, {0.86f, 0.1f}, {0.72f, 0.3f}};
    const Pt bill[] = {{-0.7f, -0.62f}, {-0.98f, -0.5f}, {-0.7f, -0.42f}};
    for (float x : {0.04f, 0.36f}) StrokeRim(p, x, 0.5f, x - 0.04f, 0.88f, 0.05f);
    Rim(p, tail);
    Rim(p, bill);
    // Body, neck, comb and head are inked one after another before the fills, so the same-coloured
    // parts merge into one bird with a single outline.
    Oval(p, 0.18f, 0.26f, 0.56f + kRim / 2, 0.34f + kRim / 2, kInk);
    StrokeRim(p, -0.12f, 0.16f, -0.5f, -0.42f, 0.22f);
    for (const Pt& c : {Pt{-0.66f, -0.8f}, Pt{-0.52f, -0.86f}, Pt{-0.38f, -0.8f}})
        DiscRim(p, c.x, c.y, 0.09f);
    DiscRim(p, -0.52f, -0.56f, 0.22f);
    for (float x : {0.04f, 0.36f}) {
        Stroke(p, x, 0.5f, x - 0.04f, 0.88f, 0.05f, beak);
        // Two toes start at the foot of the leg, where the leg's stroke ended, so their round ends
        // join it.
        Stroke(p, x - 0.04f, 0.88f, x - 0.16f, 0.9f, 0.04f, beak);
        Stroke(p, x - 0.04f, 0.88f, x + 0.08f, 0.92f, 0.04f, beak);
    }
    p.Poly(tail, Shade(rubber, 0.85f));
    for (const Pt& c : {Pt{-0.66f, -0.8f}, Pt{-0.52f, -0.86f}, Pt{-0.38f, -0.8f}})
        Joint(p, c.x, c.y, 0.09f, comb);
    Oval(p, 0.18f, 0.26f, 0.56f, 0.34f, rubber);
    Oval(p, 0.24f, 0.34f, 0.46f, 0.24f, Shade(rubber, 0.88f));
    Oval(p, 0.14f, 0.2f, 0.28f, 0.13f, Shade(rubber, 0.78f));
    // The neck is filled after the body and in its colour, which hides the seam. The head goes
    // over the neck and the lower part of the comb, and the bill over the head.
    Stroke(p, -0.12f, 0.16f, -0.5f, -0.42f, 0.22f, rubber);
    Joint(p, -0.52f, -0.56f, 0.22f, rubber);
    p.Poly(bill, beak);
    Oval(p, -0.66f, -0.33f, 0.06f, 0.1f, comb);
    Joint(p, -0.5f, -0.6f, 0.05f, kInk);
    Glint(p, -0.58f, -0.7f, 0.08f, 0.04f);
    Glint(p, -0.02f, 0.04f, 0.14f, 0.05f);
}

// The colour of each treasure's glow, in the collection's order.
constexpr Rgba kGlows[kRareTreasureKinds] = {
    {236, 230, 210}, {255, 214, 90},  {255, 90, 90},   {255, 120, 160}, {255, 224, 90},
    {120, 230, 120}, {255, 214, 90},  {230, 110, 120}, {255, 170, 90},  {210, 230, 255},
    {110, 230, 255}, {130, 210, 130}, {120, 160, 255}, {255, 170, 90},  {255, 214, 90},
    {240, 190, 120}, {255, 120, 140}, {200, 210, 230}, {255, 220, 90},  {255, 240, 220},
    {255, 120, 210}, {200, 130, 255}, {240, 220, 170}, {230, 120, 90},  {255, 236, 110},
};

}  // namespace

// [paint]
void PaintRareTreasure(const Pen& p, int index) {
    using Recipe = void (*)(const Pen&);
    // A recipe's place is its treasure's number less one and must match its colour in kGlows. A
    // recipe too many won't compile, but a missing one leaves a null pointer at the end, which the
    // call below would follow.
    static constexpr Recipe kRecipes[kRareTreasureKinds] = {
        PaintSkull,   PaintTrophy, PaintSword,   PaintRing,    PaintStar,     PaintClover,   PaintCrown,
        PaintBook,    PaintGuitar, PaintTalaria, PaintRune,    PaintBackpack, PaintShield,   PaintPillBottle,
        PaintMedal,   PaintCookie, PaintPresent, PaintAxe,     PaintCoin100X, PaintEnvelope, PaintPotion,
        PaintSoulGem, PaintScroll, PaintBrick,   PaintChicken,
    };
    // Callers count from one. Numbers out of range take the nearest treasure: 0 or less gives the
    // first, anything above the last gives the last, so neither table is read outside its bounds.
    const int i = std::clamp(index, 1, kRareTreasureKinds) - 1;
    // Painted before the recipe, so the glow lies behind the treasure. The alpha of 110 replaces
    // the table's own and keeps it faint.
    p.Glow(0, 0, 1.0f, WithAlpha(kGlows[i], 110));
    kRecipes[i](p);
}

}  // namespace app::art
