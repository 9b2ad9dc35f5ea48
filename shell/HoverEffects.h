// shell/HoverEffects.h — tooltip frames and the small effects of controls under the pointer: the
// upgrade and barrel frames, the information bars, rising icons, fading upgrade images, the
// sliding buy-amount control, outlines, and bars that close when the player clicks elsewhere.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Object;
class Outline;
}  // namespace engine

class AudioManager;

// A frame beside a bar while the pointer is over a control (desktop), or a pop-up (phone).
class ToolTipUpgrades : public engine::Component {
public:
    // The last achievement pop-up was the chicken's.
    static inline bool hoveringChicken = false;
    // The barrel's gold can be collected only while its frame is open.
    static inline bool isBucketFrameOpen = false;

    void OpenFrameMobile();
    void OpenPrestigeInfo();
    void OpenBucket();
    void CloseBucker();
    void CloseFrame();

    engine::Object* UpgradesHover = nullptr;
    engine::Object* setBar = nullptr;
    engine::Object* dark = nullptr;
    engine::Object* closeBtn = nullptr;
    bool foundClose = false;
    engine::Object* bucketToolTip = nullptr;
    engine::Object* bucketClose = nullptr;
    engine::Object* bucketCollect = nullptr;
    engine::Object* bucketDark = nullptr;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};

// Stands a desktop frame's lines one under the other, each line's box as tall as the rows its
// text wraps to, and the frame as tall as its lines, hanging from its top edge; a line left empty
// takes no room. The rows are those the window breaks the text into: each row is measured as the
// label measures its text (the window's faces; headless the stand-in measure). The game writes
// other lines into the frame as the pointer moves from one of its controls to the next; the frame
// is laid out again, after the lines are written, in the frame in which a line's text, font, size
// or box, the frame's size or its settings changed.
class StackedFrameLines : public engine::Component {
public:
    float width = 0;   // the frame's
    float margin = 0;  // above the first line and below the last, and left and right of each
    float gap = 0;     // between two lines
    // The least height: a frame of few lines is drawn this tall, its lines in its middle.
    float leastHeight = 0;
    void Stack();

protected:
    void OnEnable() override { StackIfChanged(); }
    void OnGUI() override { StackIfChanged(); }

private:
    // What the frame is laid out from: its settings, its size and each line's label with the
    // label's change count.
    std::vector<std::uint64_t> LayoutKey() const;
    void StackIfChanged();
    std::vector<std::uint64_t> laidOut;
};

// Marks a layer of desktop frames that open over their screen while the pointer rests on their
// control: the shop's and items' frames over the play screen, a rare treasure's notes and its
// purchase's frames over the collection's card. What lies under such a frame's edges is hidden
// only while the player reads the frame. A frame outside such a layer stands where it leaves its
// screen's texts whole, as the cursor cards' frames do.
class FramesOverTheScreen : public engine::Component {};

// An information bar on hover (desktop) or a pop-up with on, off and close buttons (phone).
class skillTreeHover : public engine::Component {
public:
    void OpenFrame();
    void CloseFrame();

    engine::Object* bar = nullptr;
    engine::Object* offBtn = nullptr;
    engine::Object* onBtn = nullptr;
    engine::Object* closeBtn = nullptr;
    engine::Object* dark = nullptr;
    AudioManager* audioManager = nullptr;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};

// An icon that rises and brightens under the pointer.
class UniqueDropHover : public engine::Component {
public:
    float hoverAlpha = 1;
    float defaultAlpha = 0.6f;
    float hoverAnimationHeight = 0.1f;
    float hoverAnimationSpeed = 2;
    engine::Vector3 defaultPosition;
    bool isHovering = false;
    engine::Object* rectTransform = nullptr;
    engine::Image* image = nullptr;

protected:
    void Start() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

private:
    engine::Sequence AnimateHover(bool up);
    void SetAlpha(float alpha);
};

// Two upgrade images that fade in while the pointer is over the object and back out after.
class UpgradesAlpha : public engine::Component {
public:
    engine::Image* passiveUpgrade = nullptr;
    engine::Image* activeUpgrade = nullptr;
    float fadeDuration = 0.1f;
    engine::SequenceHandle fadeCoroutine{};

protected:
    void OnMouseEnter() override;
    void OnMouseExit() override;

private:
    void FadeBoth(float alpha);
    engine::Sequence Fade(engine::Image* image, float targetAlpha, float duration);
    bool fading = false;
};

// The same fields, without behaviour.
class AlphaHalf : public engine::Component {
public:
    engine::Image* passiveUpgrade = nullptr;
    engine::Image* activeUpgrade = nullptr;
    float fadeDuration = 0.1f;
};

// A control that slides 205 units to the left while the pointer is over it.
class HoverMax : public engine::Component {
public:
    engine::Vector3 originalPosition;
    bool isHovering = false;
    float animationSpeed = 10;
    engine::Object* openArrow = nullptr;
    engine::Object* backArrow = nullptr;

protected:
    void Start() override;
    void Update() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};

// An outline under the pointer, on white images only.
class outlineHover : public engine::Component {
public:
    engine::Outline* outline = nullptr;
    std::string targetHexColor = "FFFFFF";

protected:
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

// A see-through backdrop shown while its pop-up is (the component sits on the pop-up): it dims
// the screen behind the pop-up and takes no press itself.
class ShowBackdrop : public engine::Component {
public:
    engine::Object* backdrop = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// While the pop-up it sits on is shown, the pointer's reactions of the screen behind its dim are
// off: the pointer over the dimmed screen opens nothing of that screen over the dim. Clicks still
// reach the screen behind (a click there closes the pop-up). A reaction another shown pop-up also
// holds off stays off until that one closes too.
class HoversOffBehind : public engine::Component {
public:
    std::vector<engine::Component*> hovers;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A bar that closes itself when the player clicks anywhere else.
class UpgradeBarInactive : public engine::Component {
public:
    static inline bool isMouseOver = false;

protected:
    void Update() override;
    void OnDisable() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

private:
    engine::Sequence closeAfterClick();
    // The pointer came onto this bar and has not left it: a bar hidden under the pointer (its own
    // X) hears no leave, yet the pointer is no longer over it.
    bool pointerOnThisBar = false;
};
