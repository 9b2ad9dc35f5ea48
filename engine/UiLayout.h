// engine/UiLayout.h — how the UI is laid out on the screen: the canvas that maps the UI onto the
// screen, canvas groups (alpha, interactable, blocks the pointer over a subtree), grids that
// place their children in cells, and the place of the camera's world among the UI.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Object;
class Scene;

// The root of the UI. It scales the UI laid out for `referenceResolution` to the screen
// (between matching the width, 0, and the height, 1), so that UI positions in the world are
// screen pixels: (0, 0) at the lower left, as the pointer reports them.
class Canvas : public Component {
public:
    Vector2 referenceResolution() const { return reference; }
    void SetReferenceResolution(Vector2 size);
    float matchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    // Whether the whole reference layout stays on the screen at every shape of screen, scaled
    // as one; the screen's extra width or height is a margin around it (instead of the match).
    bool fitsInside() const { return inside; }
    void SetFitsInside(bool value);
    float scaleFactor() const { return scale; }

    // Fits the canvas to the current screen size; runs at creation and every frame.
    void FitToScreen();

protected:
    void Awake() override { FitToScreen(); }
    void Update() override { FitToScreen(); }

private:
    Vector2 reference{1920, 1080};
    float match = 0.5f;
    bool inside = false;
    float scale = 1;
};

// Alpha, interactable and blocksRaycasts over the object's subtree. Groups combine down the
// hierarchy (alphas multiply, a false wins) unless a group ignores the groups above it.
class CanvasGroup : public Component {
public:
    float alpha() const { return groupAlpha; }
    void SetAlpha(float value) { groupAlpha = Clamp01(value); }
    bool interactable() const { return canInteract; }
    void SetInteractable(bool value) { canInteract = value; }
    bool blocksRaycasts() const { return blocks; }
    void SetBlocksRaycasts(bool value) { blocks = value; }
    bool ignoreParentGroups() const { return ignoreParents; }
    void SetIgnoreParentGroups(bool value) { ignoreParents = value; }

    // What the enabled groups on `object` and above make of it.
    static float AlphaAt(const Object& object);
    static bool InteractableAt(const Object& object);
    static bool BlocksRaycastsAt(const Object& object);

private:
    float groupAlpha = 1;
    bool canInteract = true;
    bool blocks = true;
    bool ignoreParents = false;
};

// Places the active children in cells of `cellSize`, row by row from the upper left corner of
// its own rectangle, as many per row as fit (or a fixed number of columns). Every child takes
// the cell's size. With centred rows, each row, a short last one too, stands in the middle of
// the width between the paddings.
class GridLayout : public Component {
public:
    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 value);
    // 0: as many columns as the width holds (at least one).
    int fixedColumnCount() const { return columns; }
    void SetFixedColumnCount(int count);
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding() const { return pad; }
    void SetPadding(Padding value);
    bool centredRows() const { return centred; }
    void SetCentredRows(bool value);

    // Lays the children out now; runs every frame, as it is shown and after each change of the
    // settings.
    void Layout();

protected:
    void Awake() override { Layout(); }
    void OnEnable() override { Layout(); }
    void Update() override { Layout(); }

private:
    Vector2 cell{100, 100};
    Vector2 gap{0, 0};
    int columns = 0;
    Padding pad;
    bool centred = false;
};

// Where the camera's world stands among the UI. Without one, the world's objects (every root
// without a Canvas, as the camera sees it) are drawn in the order of the roots, and the UI never
// hides them from the pointer. With one under a canvas, active and enabled, the world is drawn
// right after this object and its children: the UI drawn before lies under the world, the UI drawn
// after covers it. The pointer meets them in the same order: a graphic after the marker that
// catches the pointer takes its events, and the world object under it hears none of them
// (enter, exit, press and click alike; the mouse call-ins still reach it); one before it leaves
// the world object its share, as without a marker, unless the world object is a control (it
// carries a selectable that takes presses): that takes the press and the click alone. Where
// several are in force, the first in scene order counts.
class WorldLayer : public Component {
public:
    // The object of the marker in force in `scene`, or null.
    static const Object* InForce(const Scene& scene);
};

// The part of the screen where the world's floating texts show (a label with no rectangle of its
// own, centred on its position: a bonus chest's reward, a mimic's effect, a damage number): its
// object's rectangle under a canvas, the play field between the side columns. A text is kept
// inside it, and clear of the pictures under the objects it keeps clear of (the chest's arrows)
// where it can pass between them written smaller or on more lines, but never under the smallest
// size, in the canvas's units. Where several are in force, the first in scene order counts.
class FloatingTextField : public Component {
public:
    const std::vector<const Object*>& keepsClearOf() const { return clearOf; }
    void KeepClearOf(const Object& object) { clearOf.push_back(&object); }
    float smallestSize() const { return smallest; }
    void SetSmallestSize(float size) { smallest = size; }

    // The field in force in `scene` (active and enabled), or null.
    static const FloatingTextField* InForce(const Scene& scene);

private:
    std::vector<const Object*> clearOf;
    float smallest = 0;
};

}  // namespace engine
