// engine/UiControls.h — the controls the player works: buttons (with their colour block and
// state), sliders, scroll bars, dropdowns and scroll views. Each raises its events to ordered
// listeners; a new value set from code raises the change event as a player's move does.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UiEvent.h"

namespace engine {

class Graphic;
class Label;
class Object;
class Scene;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The tints of a control's graphic in each state, times the multiplier; the window fades
// between them over fadeDuration seconds.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// What buttons, sliders, scroll bars and dropdowns share: the interactable switch, the colour
// block and the state the pointer puts them in.
class Selectable : public Component {
public:
    bool interactable() const { return interactableFlag; }
    void SetInteractable(bool value) { interactableFlag = value; }
    // Interactable, and every canvas group above lets it be.
    bool IsInteractable() const;

    const ColorBlock& colors() const { return block; }
    void SetColors(const ColorBlock& colors) { block = colors; }

    // The graphic the state tints: by default the first graphic on the control's own object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { target = graphic; }

    SelectionState currentState() const;
    // The block's colour for the current state times the multiplier.
    Color tintColor() const;

    // The control the player pressed last (none once it is disabled or gone).
    static Selectable* selected();

    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void RemapClonedReferences(const CloneMap& map) override;

    Selectable() = default;
    Selectable(const Selectable& other);
    ~Selectable() override;

protected:
    void OnDisable() override;
    bool pointerInside = false;
    bool pointerDown = false;

private:
    bool interactableFlag = true;
    ColorBlock block;
    Graphic* target = nullptr;
};

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Raises the click from code: every listener, whatever the interactable switch says.
    void Invoke() const { onClick.Invoke(); }

    // A player's click reaches the listeners only while the button is active and interactable.
    void OnPointerClick(const PointerEvent& e) override;
    void RemapClonedReferences(const CloneMap& map) override;
};

// A value between minValue and maxValue, shown by a fill rectangle and a handle.
class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return lo; }
    float maxValue() const { return hi; }
    // A new range clamps the value into it (raising the change when the value moves).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);

    float value() const { return current; }
    // Clamped to the range (rounded with wholeNumbers); raises onValueChanged when the stored
    // value changes, not when it stays equal.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    // The rectangles the value moves: the fill spans 0..value of the width, the handle sits at it.
    void SetFillRect(Object* fill);
    void SetHandleRect(Object* handle);
    Object* fillRect() const { return fill; }
    Object* handleRect() const { return handle; }

    // The value under a screen point on the slider's rectangle (the player's press or drag).
    void SetValueFromScreenPoint(Vector2 point);

    void OnPointerDown(const PointerEvent& e) override;
    void RemapClonedReferences(const CloneMap& map) override;

protected:
    void Update() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();

    float lo = 0;
    float hi = 1;
    bool whole = false;
    float current = 0;
    Object* fill = nullptr;
    Object* handle = nullptr;
};

// A scroll bar: a value from 0 to 1 and the share of the content the handle shows. The handle
// rectangle is laid out as that band of the bar's track; with a share of 1 (nothing to scroll)
// the bar and its handle are not drawn.
class Scrollbar : public Selectable {
public:
    UiEvent<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return handleSize; }
    void SetSize(float value);
    // 0 or 1: any value; otherwise the value snaps to that many evenly spaced steps.
    int numberOfSteps() const { return steps; }
    void SetNumberOfSteps(int value);

    void SetHandleRect(Object* handle);
    Object* handleRect() const { return handle; }

    void OnPointerDown(const PointerEvent& e) override;
    void RemapClonedReferences(const CloneMap& map) override;

protected:
    void Update() override;

private:
    float Snapped(float value) const;
    void UpdateVisuals();

    float current = 0;
    float handleSize = 0.2f;
    int steps = 0;
    Object* handle = nullptr;
};

// A choice from a list of option texts. Clicking it shows the list as buttons under it
// ("Dropdown List"); choosing one sets the value and hides the list.
class Dropdown : public Selectable {
public:
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& options() const { return optionTexts; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);

    int value() const { return current; }
    // Clamped to the options (0 when there are none); raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // The label showing the chosen option's text.
    void SetCaptionText(Label* label);
    Label* captionText() const { return caption; }
    void RefreshShownValue();

    bool expanded() const { return list != nullptr; }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& e) override;
    void RemapClonedReferences(const CloneMap& map) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<std::string> optionTexts;
    int current = 0;
    Label* caption = nullptr;
    Object* list = nullptr;
};

// A view onto content larger than itself, moved by scroll bars or the wheel. Its bars' handles
// are as long as the share of the content in view; a content that all fits shows no bar.
class ScrollRect : public Component {
public:
    void SetContent(Object* content);
    Object* content() const { return contentObject; }
    // The visible area; by default the scroll view's own rectangle.
    void SetViewport(Object* viewport) { viewportObject = viewport; }
    Object* viewport() const { return viewportObject; }
    bool horizontal() const { return horizontalOn; }
    void SetHorizontal(bool value) { horizontalOn = value; }
    bool vertical() const { return verticalOn; }
    void SetVertical(bool value) { verticalOn = value; }
    // A list whose rows are shown one by one as the game reveals them: the content then reaches
    // from its top down to the lowest shown row of `rows` (hidden rows add no room to scroll into),
    // stays within that range as rows come and go, and the vertical bar's handle shows how much of
    // it the view holds.
    void SetRows(Object* rows) { rowsObject = rows; }
    void SetVerticalScrollbar(Scrollbar* bar) { verticalBar = bar; }
    void SetHorizontalScrollbar(Scrollbar* bar) { horizontalBar = bar; }
    Scrollbar* verticalScrollbar() const { return verticalBar; }
    Scrollbar* horizontalScrollbar() const { return horizontalBar; }

    // 1 shows the top (left edge for horizontal), 0 the bottom (right edge).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    // Moves the content by a wheel turn of `pixels` (positive scrolls toward the top).
    void Scroll(float pixels);

    void RemapClonedReferences(const CloneMap& map) override;

protected:
    void Update() override;

private:
    Rect ContentRect() const;
    Rect ViewRect() const;
    Vector2 Overflow() const;
    void KeepRowsInView();
    void SyncScrollbars();

    Object* contentObject = nullptr;
    Object* rowsObject = nullptr;
    Object* viewportObject = nullptr;
    bool horizontalOn = false;
    bool verticalOn = true;
    Scrollbar* verticalBar = nullptr;
    Scrollbar* horizontalBar = nullptr;
    float shownVertical = -1;
    float shownHorizontal = -1;
};

// Where the window cuts what scroll views show. Every scroll view shows its children only inside
// its own rectangle. A content that lies outside its view (a panel that a bar elsewhere moves)
// shows, with its children, only inside the view's viewport: this maps each such content, in the
// scene's active scroll views, to that viewport. A content under its own view is left out (the
// view's rectangle cuts it already), as is a view with no content, no viewport or itself as one.
std::unordered_map<const Object*, const Object*> ViewportsOfOutsideContent(const Scene& scene);

}  // namespace engine
