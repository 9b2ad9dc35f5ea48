// shell/UiBehaviours.h — the pointer's looks and the one-purpose behaviours scene objects carry:
// spinning, climbing back on screen, fitting a label, stepping through panels, button sounds,
// fading and sliding in, growing under the pointer, the loading bar, the mini-chest text's
// return to its pool, a pop-up's backdrop, a frame that keeps clear of its screen's texts and a
// bar that stands over a scrolling list.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Label;
class Object;
}  // namespace engine

// Draws the pointer's picture in place of the system pointer, turned toward its travel.
class RotatingCursor : public engine::Component {
public:
    engine::Texture cursorTexture;
    float textureAngle = 0;
    float scale = 1;
    engine::Vector2 pixelsHotSpot;
    float smoothness = 0.8f;
    engine::Vector2 pos;
    engine::Rect rect;
    float angle = 0;
    engine::Vector2 prev_position;

    // One update from the pointer at `pointer` (platform coordinates, origin bottom left).
    void UpdateCursor(engine::Vector2 pointer, float screenHeight);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    bool started = false;
};

// The pointer's picture over a control (desktop).
class CursorUIElements : public engine::Component {
public:
    engine::Texture mainCursor;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};

// The pointer's picture over a scene object (desktop).
class CursorHoverOver : public engine::Component {
public:
    engine::Texture handIcon;

protected:
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

class RotationAnimation : public engine::Component {
public:
    int rotationSpeed = 0;
    int direction = 1;
    float rotation = 0;

protected:
    void Start() override;
    void Update() override;
};

// Moves an object that is below the view (or invisible) up until it is seen again.
class OutsideScreen : public engine::Component {
public:
    engine::Image* objectImage = nullptr;
    engine::Camera* mainCamera = nullptr;

protected:
    void Start() override;
    void Update() override;
};

// Gives a mini-chest text back to its pool when its animation is over, or at once at a prestige.
class setTextBack : public engine::Component {
protected:
    void OnEnable() override;
    void Update() override;

private:
    void GiveBack();
};

// Keeps a label's rectangle as wide as its text.
class TextAdjust : public engine::Component {
public:
    engine::Label* label = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

// Shows one panel of a list at a time.
class NavManager : public engine::Component {
public:
    void SetActivePanel(int index);
    void NextPanel();
    void PrevPanel();

    std::vector<engine::Object*> panels;
    engine::Object* currentPanel = nullptr;
    int index = 0;

protected:
    void Start() override;
};

// The shared player of button sounds, with two sets of hover and click sounds.
class MySounder : public engine::Component {
public:
    static inline MySounder* instance = nullptr;

    ~MySounder() override;

    void playSet1Sound_hover();
    void playSet2Sound_hover();
    void playSet1Sound_click();
    void playSet2Sound_click();
    void Click(bool set1sounds, bool set2sounds);
    void Hover(bool set1sounds, bool set2sounds);

    engine::AudioClip hoverSound, clickSound, hoverSound2, clickSound2;
    engine::AudioSource* audi = nullptr;

protected:
    void Awake() override;

private:
    void PlayClip(const engine::AudioClip& clip);
};

// Hover and click sounds of a control, through the shared button-sound player.
class ButtonSound : public engine::Component {
public:
    bool soundOnClick = true;
    bool soundOnHover = true;
    bool soundOnUnHover = true;
    bool useSet1Sounds = false;
    bool useSet2Sounds = false;

    void OnPointerClick(const engine::PointerEvent& e) override;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;
};

// Fades its canvas group in after a short delay.
class CanvasGroupAnimation : public engine::Component {
public:
    float startDelay = 0.1f;
    int animationSpeed = 1;
    bool onEnable = false;
    bool onEnableAndStart = false;
    engine::CanvasGroup* cg = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Sequence FadeIn();
    void ScheduleFadeIn();
};

// Grows under the pointer (desktop) or on a click, and shrinks back.
class HoverAnimation : public engine::Component {
public:
    float maxScale = 1.2f;
    float defaultScale = 1;
    float animationSpeed = 2;
    bool animateOnClick = false;
    bool animateOnHover = true;
    bool isRunningI = false;
    bool isRunningD = false;

    // A click on the control (also on a phone).
    void OnPointerClick(const engine::PointerEvent& e) override;

protected:
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

private:
    engine::Sequence Grow();
    engine::Sequence Shrink();
    engine::Sequence GrowThenShrink();
};

// The loading bar that fills and then shows the main screen.
class Loading : public engine::Component {
public:
    void StartGame();

    engine::Image* loadingFill = nullptr;
    engine::Object* MainScreen = nullptr;

protected:
    void Start() override;

private:
    engine::Sequence Fill();
};

// Slides a rectangle from one anchored position to another when shown.
class PositionLerpAnimation : public engine::Component {
public:
    engine::Vector2 initialPos;
    engine::Vector2 finalPos;
    float animationSpeed = 5;
    bool topbottomAnim = false;
    engine::Object* rectTransform = nullptr;

protected:
    void OnEnable() override;

private:
    engine::Sequence Move();
};

// The objects the chest and level rewards refer to; no behaviour.
class buttonRemoveListeners : public engine::Component {
public:
    engine::Object *purchaseChest2 = nullptr, *purchaseChest5 = nullptr, *purchaseChest8 = nullptr,
                   *purchaseChest12 = nullptr, *purchaseChest15 = nullptr, *purchaseChest20 = nullptr,
                   *purchaseChest24 = nullptr, *purchaseChest27 = nullptr, *openFinalChest = nullptr;
    std::array<engine::Object*, 4> openReinforcedChest{};
    std::array<engine::Object*, 4> skillPoints{};
    engine::Object *level10 = nullptr, *level25 = nullptr, *level50 = nullptr, *level100 = nullptr;
};

// Shows the dark backdrop behind the pop-up it sits on for as long as the pop-up is shown, however
// it opens and closes: the screen behind dims. Whether a tap beside the pop-up reaches what lies
// under it is the backdrop's own choice. The backdrop is drawn before the pop-up, so it cannot be
// the pop-up's child.
class PopUpBackdrop : public engine::Component {
public:
    engine::Object* backdrop = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Places the frame it sits on beside the control that opened it (at the `beside` mark) where that
// leaves the things `above` and `below` whole, else moves it up or down just far enough to stand
// between them, and keeps it inside `screen`. The things `whole` (buttons, a picture of the world)
// it covers whole or leaves whole, never a part of one: of the places that allow, it takes the
// nearest to its mark. Only what is shown and lies in the frame's columns counts. The desktop's
// cursor frames stand so between the chest's name and its health. It acts when the frame opens
// and when the window changes size, which moves the side bars. A frame without a mark moves from
// the place it was given.
class KeepBetween : public engine::Component {
public:
    engine::Object* beside = nullptr;
    std::vector<engine::Object*> above;
    std::vector<engine::Object*> below;
    std::vector<engine::Object*> whole;
    engine::Object* screen = nullptr;
    // The room left to the things around it, in the frame's own units.
    float gap = 8;

    void Keep();

protected:
    void OnEnable() override;
    void Update() override;

private:
    int keptWidth = 0, keptHeight = 0;
};

// Stands the bar it sits on over the scrolling list `view` shows, on the slot it was opened at.
// The bar's position is a slot's mark: `firstMark` is the mark of `firstSlot`, which tells where
// the middle of a slot lies from its mark. Across, the bar stands in the middle of the list's two
// columns (`firstSlot` and `secondSlot`, the first row's); up and down it is centred on its slot's
// row, or, where that would take it past the view's top or foot, on the nearest row that leaves it
// inside the view (`nextRow`, the slot under `firstSlot`, gives the rows' pitch); an edge that
// would stand within `room` of the view's own moves onto it, leaving no sliver of the list past the
// bar. A slot mostly past the view's edge so has the bar on the rows beside it. A bar about two
// rows high and a little narrower than the two columns so cuts the rows around it across their
// middles, never along a rim, wherever the list is scrolled, and covers nothing beside the list.
// Only the bar's pivot changes: its position stays the mark's. It acts when the bar opens and on
// every frame after, as the bar is opened on another slot or the window changes size.
class KeepOverList : public engine::Component {
public:
    engine::Object* view = nullptr;
    engine::Object* firstSlot = nullptr;
    engine::Object* secondSlot = nullptr;
    engine::Object* nextRow = nullptr;
    engine::Object* firstMark = nullptr;
    // In the bar's own units.
    float room = 16;

    void Keep();

protected:
    void OnEnable() override;
    void Update() override;
};
