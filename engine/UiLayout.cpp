// engine/UiLayout.cpp — the canvas fit, canvas groups, grid layout and the world's place in the UI.
#include "engine/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

void Canvas::SetReferenceResolution(Vector2 size) {
    reference = size;
    FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float value) {
    match = Clamp01(value);
    FitToScreen();
}

void Canvas::SetFitsInside(bool value) {
    inside = value;
    FitToScreen();
}

void Canvas::FitToScreen() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // With no usable screen or reference size the last fit stays as it was; the logarithms and
    // divisions below need positive values.
    if (w <= 0 || h <= 0 || reference.x <= 0 || reference.y <= 0) return;
    // The scale between matching the width and the height, taken on a logarithmic scale so
    // that a screen twice as wide and half as high keeps the reference scale.
    const float logW = std::log2(w / reference.x);
    const float logH = std::log2(h / reference.y);
    // On a 2560 by 1080 screen with a 1920 by 1080 reference and a match of 0.5, the ratios 1.333
    // and 1 give about 1.155, while fitting inside takes the smaller, 1.
    scale = inside ? std::exp2(std::min(logW, logH)) : std::exp2(logW + (logH - logW) * match);
    Object& o = gameObject();
    o.transform().SetLocalScale({scale, scale, 1});
    o.transform().SetLocalPosition({w * 0.5f, h * 0.5f, 0});
    // The size is in canvas units, so that multiplied by the scale it covers the screen exactly.
    const Vector2 size{w / scale, h / scale};
    if (!(o.rect().sizeDelta() == size)) o.rect().SetSizeDelta(size);
}

namespace {

// Walks the enabled groups from `object` up, until a group that ignores those above it.
template <class F>
void VisitGroups(const Object& object, F&& visit) {
    for (const Object* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group neither counts nor stops the walk, even if it ignores its parents.
            if (!g->enabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups();
        }
        // Checked only after the whole object is done, so that other groups on the same object
        // still count.
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const Object& object) {
    // Stays 1 when no enabled group is met; two nested groups of 0.5 give 0.25.
    float a = 1;
    VisitGroups(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::InteractableAt(const Object& object) {
    bool yes = true;
    VisitGroups(object, [&](const CanvasGroup& g) { yes = yes && g.interactable(); });
    return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& object) {
    bool yes = true;
    VisitGroups(object, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts(); });
    return yes;
}

void GridLayout::SetCellSize(Vector2 size) {
    cell = size;
    Layout();
}

void GridLayout::SetSpacing(Vector2 value) {
    gap = value;
    Layout();
}

void GridLayout::SetFixedColumnCount(int count) {
    // A negative count becomes 0, which Layout takes as fitting the columns to the width.
    columns = std::max(0, count);
    Layout();
}

void GridLayout::SetPadding(Padding value) {
    pad = value;
    Layout();
}

void GridLayout::SetCentredRows(bool value) {
    centred = value;
    Layout();
}

void GridLayout::Layout() {
    Object& o = gameObject();
    const float width = o.rect().size().x - pad.left - pad.right;
    int perRow = columns;
    if (perRow <= 0) {
        // The last cell of a row needs no gap after it, so one gap is added to the width: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
        perRow = cell.x + gap.x > 0 ? static_cast<int>(std::floor((width + gap.x) / (cell.x + gap.x))) : 1;
        // At least one column, since the row and column below are found by dividing by this.
        perRow = std::max(perRow, 1);
    }
    int shown = 0;
    if (centred)
        for (const Object* child : o.children()) shown += child->activeSelf() ? 1 : 0;
    int index = 0;
    for (Object* child : o.children()) {
        // Inactive children take no index, so the shown ones close up without holes.
        if (!child->activeSelf()) continue;
        const int row = index / perRow;
        const int col = index % perRow;
        ++index;
        float left = pad.left;
        if (centred) {
            // The last row holds what is left: with 5 shown and 3 per row, row 1 has 2.
            const int inRow = std::min(perRow, shown - row * perRow);
            // Half of the width the row leaves free, its trailing gap not counted: two cells of
            // 100 with a gap of 10 in 320 start 55 further right.
            left += (width - (static_cast<float>(inRow) * (cell.x + gap.x) - gap.x)) / 2;
        }
        RectTransform& r = child->rect();
        // Both anchors go to the parent's upper left corner, from which the position below is
        // measured.
        if (!(r.anchorMin() == Vector2{0, 1})) r.SetAnchorMin({0, 1});
        if (!(r.anchorMax() == Vector2{0, 1})) r.SetAnchorMax({0, 1});
        if (!(r.sizeDelta() == cell)) r.SetSizeDelta(cell);
        const Vector2 pivot = r.pivot();
        // The position is that of the child's pivot, and y is negated because rows run downwards:
        // a centred pivot in a first cell of 100 by 100 without padding gives (50, -50).
        r.SetAnchoredPosition({left + col * (cell.x + gap.x) + cell.x * pivot.x,
                               -(pad.top + row * (cell.y + gap.y) + cell.y * (1 - pivot.y))});
    }
}

namespace {

template <class Marker>
void CollectMarkers(const Object& o, bool underCanvas, std::vector<const Object*>& out) {
    // A canvas on the object itself counts too, and the answer passes down to the whole subtree.
    underCanvas = underCanvas || o.GetComponent<Canvas>() != nullptr;
    // Parents are added before their children, which gives the scene order InForce relies on;
    // inactive markers are kept as well.
    if (underCanvas && o.GetComponent<Marker>()) out.push_back(&o);
    for (const Object* child : o.children()) CollectMarkers<Marker>(*child, underCanvas, out);
}

}  // namespace

const Object* WorldLayer::InForce(const Scene& scene) {
    // Found again only when the tree changes; whether one is in force is read each time.
    static uint64_t stamp = 0;
    static std::vector<const Object*> markers;
    if (stamp != scene.structureStamp()) {
        markers.clear();
        for (const Object* root : scene.roots()) CollectMarkers<WorldLayer>(*root, false, markers);
        stamp = scene.structureStamp();
    }
    for (const Object* o : markers)
        if (const auto* w = o->GetComponent<WorldLayer>(); w && w->isActiveAndEnabled()) return o;
    return nullptr;
}

// Works as WorldLayer::InForce does, with a stamp and list of its own, but returns the component
// instead of its object.
const FloatingTextField* FloatingTextField::InForce(const Scene& scene) {
    static uint64_t stamp = 0;
    static std::vector<const Object*> markers;
    if (stamp != scene.structureStamp()) {
        markers.clear();
        for (const Object* root : scene.roots()) CollectMarkers<FloatingTextField>(*root, false, markers);
        stamp = scene.structureStamp();
    }
    for (const Object* o : markers)
        if (const auto* f = o->GetComponent<FloatingTextField>(); f && f->isActiveAndEnabled()) return f;
    return nullptr;
}

}  // namespace engine
