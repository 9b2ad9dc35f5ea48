// engine/Input.h — the player's hands: the pointer (mouse or finger) and the keys the game
// reads, the pointer's enter, exit, press and click events on UI controls and on world objects
// with 2D colliders, the system pointer's look, and the immediate-mode drawing of pictures at
// the pointer.
//
// The window and the headless driver feed what happened (Feed*); the frame loop takes it in at
// the start of the next frame, so "went down in this frame" means the same to every component.
// The events are dispatched later in the frame, after the timer queue:
//   - UI: the topmost graphic that catches the pointer (drawn last, under a Canvas, not under a
//     canvas group that lets the pointer through) is the object hit. It and its parents hear
//     OnPointerEnter / OnPointerExit as the pointer comes and goes; a press and its click go to
//     the nearest control (Selectable) from the hit upward, or to the whole chain when it has none.
//   - World: the collider under the pointer nearest to the camera (as Physics2D::OverlapPoint)
//     is the object hit. It hears OnMouseEnter / OnMouseExit / OnMouseDown and the OnPointer*
//     call-ins. UI does not hide world objects from the pointer, nor the reverse, except where
//     the scene places its world among the UI (a WorldLayer): there the UI drawn after the world
//     hides the world object under it from the OnPointer* events (the UI takes them); the
//     OnMouse* call-ins, like the mouse messages of a desktop, still reach it.
// Both are checked every frame, so an object that appears or moves under a still pointer is
// entered, and one that leaves it is exited. An object switched off while the pointer is over it
// hears no exit. On a phone (touch mode) nothing is entered while no finger is down; lifting the
// finger exits everything after its release and click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class FrameSystem;
class Object;

enum class KeyCode {
    Escape,
    LeftControl,
};

// What a pointer call-in is told.
struct PointerEvent {
    // Screen pixels, (0, 0) at the lower left.
    Vector2 position;
    // Where the primary button last went down.
    Vector2 pressPosition;
    // The object actually under the pointer (for an exit: the one it was over).
    Object* pointerEnter = nullptr;
    // The object that took the press, if any.
    Object* pointerPress = nullptr;
    bool touch = false;
};

class Input {
public:
    Input() = delete;

    // The pointer in screen pixels, (0, 0) at the lower left, as taken in this frame.
    static Vector2 mousePosition();
    // Whether the window or the driver has placed the pointer at all.
    static bool mousePresent();
    // Button 0 is the primary button (or the finger); others are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Phone input: there is no hover, the pointer only enters while a finger is down.
    static bool touchMode();
    static void SetTouchMode(bool touch);

    // Feeding, from the window or the driver. Taken in at the start of the next frame, in order;
    // at most one change of the button (and of each key) per frame: a press and its release fed
    // together take two frames, and the pointer stays where the press happened in the frame of
    // the press.
    static void FeedPointerMove(float x, float y);
    static void FeedPointerDown();
    static void FeedPointerUp();
    static void FeedKey(KeyCode key, bool down);

    // What the pointer is over after this frame's events (null: nothing); in the world, the
    // object that hears the pointer events (none under UI drawn over the world).
    static Object* hoveredUi();
    static Object* hoveredWorld();
    // The topmost UI object whose enabled raycast graphic holds the screen point now, as the
    // frame finds it (from a list of the UI objects with graphics kept while the scene's tree
    // stands), and as a walk of the whole tree finds it; the two always agree.
    static Object* UiObjectAt(Vector2 screenPoint);
    static Object* UiObjectAtByWalk(Vector2 screenPoint);
    // Whether that object is drawn over the world (after the scene's WorldLayer in force), so
    // that the world object at the point does not get the pointer.
    static bool UiCoversWorldAt(Vector2 screenPoint);

    // The pointer call-ins of `object` as if the pointer came over it or left it, outside the
    // hit test (the driver's sweeps): OnMouseEnter/Exit when it has a 2D collider, then
    // OnPointerEnter/Exit, to every enabled component of the object.
    static void SendEnter(Object& object);
    static void SendExit(Object& object);

    // The frame loop's input stages. Feeding input adds it to the current scene on its own.
    static FrameSystem& System();

    // Back to no pointer, nothing held, nothing queued, desktop input (tests).
    static void Reset();
};

// A picture by name, with its size in pixels (the system pointer's pictures and those drawn
// at the pointer).
struct Texture {
    std::string name;
    float width = 0;
    float height = 0;
    friend bool operator==(const Texture&, const Texture&) = default;
};

enum class CursorMode {
    Auto,           // the platform draws a hardware pointer where it can
    ForceSoftware,  // the game draws it
};

// The system pointer: shown or hidden, and its picture. The window applies what is set here.
class Cursor {
public:
    Cursor() = delete;

    static bool visible();
    static void SetVisible(bool visible);
    // A picture with its hot spot in pixels from the picture's top left; null brings back the
    // system's default pointer.
    static void SetCursor(const Texture* texture, Vector2 hotspot, CursorMode mode);
    static bool isDefault();
    // The picture set last (empty name for the default pointer).
    static const Texture& texture();
    static Vector2 hotspot();
    static CursorMode mode();
    // Every change counts (tests see a picture set again to the same value).
    static uint64_t changeCount();

    static void Reset();
};

// One picture drawn by an OnGUI call-in in this frame's drawing pass.
struct GuiDrawCall {
    std::string texture;
    // Drawing coordinates: pixels, (0, 0) at the top left, y growing downward.
    Rect rect;
    // Turned clockwise on screen by this many degrees about the pivot.
    float angle = 0;
    Vector2 pivot;
};

// Immediate-mode drawing, called from OnGUI. Headless the calls are only recorded; the window
// draws the list of the last frame.
class Gui {
public:
    Gui() = delete;

    static void DrawTexture(const Rect& rect, const Texture& texture, float angle = 0, Vector2 pivot = {});
    // The pictures of the last drawing pass, in the order drawn.
    static const std::vector<GuiDrawCall>& drawCalls();
    static void Clear();
};

}  // namespace engine
