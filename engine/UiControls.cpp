// engine/UiControls.cpp — buttons, sliders, scroll bars, dropdowns and scroll views.
//
// Index: [Selectable] [Button] [Slider] [Scrollbar] [Dropdown] [ScrollRect]
#include "engine/UiControls.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"

namespace engine {

// [Selectable] ---------------------------------------------------------------------------------

namespace {
// Turns pointer events and the polled mouse into control values, change events and positions of
// handles and content. Pointer events set two flags in Selectable, from which the tint state is
// derived; sliders and scroll bars then follow the held mouse in Update. Value setters bring the
// input into range, store it and refresh the visuals before raising the event, so listeners see
// the finished state. ScrollRect compares each bar's value with the one it last recorded, moves
// the content on a difference, then writes the bars back without an event. The selected control is
// a single pointer shared by all controls.
Selectable* gSelected = nullptr;

// The extent of a rectangle in world space (for UI: screen pixels).
Rect WorldRect(const Object& o) {
    auto corners = o.rect().WorldCorners();
    // Taking the extremes of all the corners gives a box of non-negative size even when the
    // rectangle is rotated or mirrored.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// The pointer flags are not copied, so a control cloned during a press starts unpressed. The
// target still points at the source's graphic until RemapClonedReferences runs.
Selectable::Selectable(const Selectable& other)
    : Component(other), interactableFlag(other.interactableFlag), block(other.block), target(other.target) {}

Selectable::~Selectable() {
    // Without this, selected() would hand out a pointer to a destroyed control.
    if (gSelected == this) gSelected = nullptr;
}

bool Selectable::IsInteractable() const {
    return interactableFlag && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    return target ? target : gameObject().GetComponent<Graphic>();
}

// The order of the tests is the priority. A control pressed and then left with the button still
// held is no longer Pressed: it shows as Selected, because the press also set gSelected.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    if (gSelected == this) return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::tintColor() const {
    Color c = block.normalColor;
    switch (currentState()) {
        case SelectionState::Normal:
            c = block.normalColor;
            break;
        case SelectionState::Highlighted:
            c = block.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = block.pressedColor;
            break;
        case SelectionState::Selected:
            c = block.selectedColor;
            break;
        case SelectionState::Disabled:
            c = block.disabledColor;
            break;
    }
    return c * block.colorMultiplier;
}

Selectable* Selectable::selected() {
    return gSelected;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside = true;
}
void Selectable::OnPointerExit(const PointerEvent&) {
    pointerInside = false;
}
void Selectable::OnPointerDown(const PointerEvent&) {
    pointerDown = true;
    // The press is recorded even on a control that is not interactable, but the earlier selection
    // then stays.
    if (IsInteractable()) gSelected = this;
}
void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown = false;
}

// The flags are cleared here so that a control disabled under the pointer does not come back
// highlighted or pressed when it is enabled again.
void Selectable::OnDisable() {
    pointerInside = false;
    pointerDown = false;
    if (gSelected == this) gSelected = nullptr;
}

void Selectable::RemapClonedReferences(const CloneMap& map) {
    // A null target stays null, so the clone goes on looking up the graphic on its own object.
    if (target) target = map.Map(target);
}

// [Button] -------------------------------------------------------------------------------------

void Button::OnPointerClick(const PointerEvent&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::RemapClonedReferences(const CloneMap& map) {
    Selectable::RemapClonedReferences(map);
    onClick.RemapTargets(map);
}

// [Slider] -------------------------------------------------------------------------------------

void Slider::SetMinValue(float value) {
    lo = value;
    Set(current, true);
    // Set returns early when the value stays equal, yet its place in the range has moved: 5 in
    // 0..10 sits at 0.5, but in 4..10 at about 0.17. Hence the separate refresh.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    hi = value;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(current, true);
}

float Slider::Clamped(float value) const {
    float v = value;
    // Not-a-number must not be stored: it never equals itself, so Set would see a change on every
    // call.
    if (std::isnan(v)) v = lo;
    // The bounds are sorted because std::clamp-style limits need the lower one first, while lo may
    // lie above hi in a reversed slider.
    v = Clamp(v, std::min(lo, hi), std::max(lo, hi));
    if (whole) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamped(value);
    // Stopping on an equal value also ends the recursion when a listener sets the same value
    // again.
    if (v == current) return;
    current = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // A range of zero length would divide by zero below. A reversed range works: 7.5 between lo 10
    // and hi 0 gives -2.5 / -10 = 0.25.
    if (hi == lo) return 0;
    return Clamp01((current - lo) / (hi - lo));
}

void Slider::SetNormalizedValue(float value) {
    // Interpolates back into the range, so 0.25 in 20..60 asks for 30; SetValue then applies the
    // rounding and raises the event.
    SetValue(lo + (hi - lo) * Clamp01(value));
}

void Slider::SetFillRect(Object* object) {
    fill = object;
    UpdateVisuals();
}

void Slider::SetHandleRect(Object* object) {
    handle = object;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    // Only anchors are changed. At 0.25 the fill stretches from 0 to a quarter of its parent's
    // width, while both x anchors of the handle meet at that quarter.
    const float n = normalizedValue();
    if (fill) {
        fill->rect().SetAnchorMin({0, 0});
        fill->rect().SetAnchorMax({n, 1});
    }
    if (handle) {
        handle->rect().SetAnchorMin({n, 0});
        handle->rect().SetAnchorMax({n, 1});
    }
}

void Slider::SetValueFromScreenPoint(Vector2 point) {
    const Rect r = WorldRect(gameObject());
    if (r.width <= 0) return;
    // The fraction is measured from the left edge: x 150 on a slider starting at 100 and 200 wide
    // gives 0.25. Points beyond the edges are clamped by SetNormalizedValue.
    SetNormalizedValue((point.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetValueFromScreenPoint(e.position);
}

// While the player holds the button after pressing on the slider, the value follows the pointer.
void Slider::Update() {
    if (!pointerDown) return;
    // Polling the button ends the drag even if no pointer-up event reaches this control. A slider
    // made non-interactable during a drag keeps the flag and follows again if it becomes
    // interactable while the button is held.
    if (!Input::GetMouseButton(0)) {
        pointerDown = false;
        return;
    }
    if (IsInteractable()) SetValueFromScreenPoint(Input::mousePosition());
}

void Slider::RemapClonedReferences(const CloneMap& map) {
    Selectable::RemapClonedReferences(map);
    fill = map.Map(fill);
    handle = map.Map(handle);
    onValueChanged.RemapTargets(map);
}

// [Scrollbar] ----------------------------------------------------------------------------------

float Scrollbar::Snapped(float value) const {
    float v = std::isnan(value) ? 0.0f : Clamp01(value);
    // With 5 steps the values are multiples of 0.25: 0.3 * 4 = 1.2 rounds to 1 and gives 0.25. One
    // step is excluded because it would divide by zero.
    if (steps > 1) v = std::round(v * (steps - 1)) / (steps - 1);
    return v;
}

void Scrollbar::SetValue(float value) {
    const float v = Snapped(value);
    if (v == current) return;
    current = v;
    UpdateVisuals();
    onValueChanged.Invoke(current);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    current = Snapped(value);
    UpdateVisuals();
}

void Scrollbar::SetSize(float value) {
    handleSize = std::isnan(value) ? 0.0f : Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    steps = std::max(0, value);
    // Snaps the present value to the new steps, which raises the change event if the value moves.
    SetValue(current);
}

void Scrollbar::SetHandleRect(Object* object) {
    handle = object;
    UpdateVisuals();
}

// A vertical bar: value 0 puts the handle at the bottom, 1 at the top. The handle is its band of
// the track and no more: whatever size it was built with, it never reaches past the track. A bar
// whose handle fills the whole track has nothing to scroll, and is not drawn.
void Scrollbar::UpdateVisuals() {
    const bool shown = handleSize < 1;
    if (auto* track = gameObject().GetComponent<Graphic>(); track && track->enabled() != shown)
        track->SetEnabled(shown);
    if (!handle) return;
    if (auto* knob = handle->GetComponent<Graphic>(); knob && knob->enabled() != shown)
        knob->SetEnabled(shown);
    // The start runs over what the handle leaves free, so the band stays inside the track: size
    // 0.2 gives 0.4..0.6 at value 0.5 and 0.8..1 at value 1.
    const float start = current * (1 - handleSize);
    RectTransform& r = handle->rect();
    r.SetAnchorMin({0, start});
    r.SetAnchorMax({1, start + handleSize});
    r.SetSizeDelta({0, 0});
    r.SetAnchoredPosition({0, 0});
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
}

// The handle follows the pointer while the player drags it.
void Scrollbar::Update() {
    if (!pointerDown) return;
    if (!Input::GetMouseButton(0)) {
        pointerDown = false;
        return;
    }
    if (!IsInteractable()) return;
    const Rect r = WorldRect(gameObject());
    // The distance the handle's lower edge can move. It is zero when the handle fills the track,
    // and the division below needs it positive.
    const float travel = r.height * (1 - handleSize);
    if (travel <= 0) return;
    // Subtracting half the handle puts its centre under the pointer: on a track 100 high with size
    // 0.2, a pointer 50 above the bottom gives (50 - 10) / 80 = 0.5.
    SetValue((Input::mousePosition().y - r.y - r.height * handleSize * 0.5f) / travel);
}

void Scrollbar::RemapClonedReferences(const CloneMap& map) {
    Selectable::RemapClonedReferences(map);
    handle = map.Map(handle);
    onValueChanged.RemapTargets(map);
}

// [Dropdown] -----------------------------------------------------------------------------------

void Dropdown::ClearOptions() {
    optionTexts.clear();
    // The buttons of an open list carry indices into the texts just cleared, so the list has to
    // close.
    Hide();
    SetValueWithoutNotify(current);
    RefreshShownValue();
}

// The value does not change: after an empty list it is 0, so the first added text becomes the
// shown choice without an event. An open list keeps its present buttons until it is shown again.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    optionTexts.insert(optionTexts.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int n = static_cast<int>(optionTexts.size());
    // The empty list is handled apart because std::clamp must not get an upper bound of -1. With
    // three options, 7 becomes 2.
    const int v = n == 0 ? 0 : std::clamp(value, 0, n - 1);
    const bool changed = v != current;
    current = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::SetCaptionText(Label* label) {
    caption = label;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!caption) return;
    // Set keeps the value from going below 0, so only the upper bound needs a test; it fails for
    // an empty list, which blanks the caption.
    caption->SetText(current < static_cast<int>(optionTexts.size()) ? optionTexts[current] : std::string());
}

// The list: one button per option, stacked under the dropdown's own rectangle, on top of the UI.
void Dropdown::Show() {
    // A non-null list means expanded, so a second call does not build a second panel.
    if (list || !isActiveAndEnabled() || !IsInteractable()) return;
    Object& self = gameObject();
    const Vector2 size = self.rect().size();
    Object& panel = self.scene().CreateObject("Dropdown List", &self);
    // Anchors on the bottom edge and a pivot at the panel's top make it hang below the dropdown.
    // Its height is one dropdown height per option: four options at 30 give 120.
    panel.rect().SetAnchorMin({0, 0});
    panel.rect().SetAnchorMax({1, 0});
    panel.rect().SetPivot({0.5f, 1});
    panel.rect().SetSizeDelta({0, size.y * static_cast<float>(optionTexts.size())});
    panel.rect().SetAnchoredPosition({0, 0});
    panel.AddComponent<Image>("DropdownList");
    for (size_t i = 0; i < optionTexts.size(); ++i) {
        Object& item = self.scene().CreateObject("Item " + std::to_string(i) + ": " + optionTexts[i], &panel);
        item.rect().SetAnchorMin({0, 1});
        item.rect().SetAnchorMax({1, 1});
        item.rect().SetPivot({0.5f, 1});
        item.rect().SetSizeDelta({0, size.y});
        // Offsets run downward from the panel's top, so with a height of 30 the item at index 2
        // sits at -60.
        item.rect().SetAnchoredPosition({0, -size.y * static_cast<float>(i)});
        item.AddComponent<Image>(static_cast<int>(i) == current ? "DropdownItemChosen" : "DropdownItem");
        auto& button = item.AddComponent<Button>();
        const int index = static_cast<int>(i);
        button.onClick.AddListener([this, index] {
            // The list closes before the value is set, so listeners of onValueChanged already find
            // expanded() false.
            Hide();
            SetValue(index);
        });
        Object& text = self.scene().CreateObject("Item Label", &item);
        text.rect().SetAnchorMin({0, 0});
        text.rect().SetAnchorMax({1, 1});
        auto& label = text.AddComponent<Label>(optionTexts[i]);
        // Keeps the label, which covers the whole item, from taking the pointer hits meant for the
        // button beneath it.
        label.SetRaycastTarget(false);
        if (caption) {
            label.SetFont(caption->font());
            label.SetFontSize(caption->fontSize());
            label.SetColor(caption->color());
        }
    }
    // Drawn over everything else of the UI, so nothing laid out after the dropdown hides it.
    Object* top = nullptr;
    // The walk goes on to the root without stopping, so the outermost canvas wins. The panel
    // changes parent only now because its anchors were laid out against the dropdown's rectangle;
    // without a canvas it stays there.
    for (Object* o = &self; o; o = o->parent())
        if (o->GetComponent<Canvas>()) top = o;
    if (top) panel.SetParent(top, true);
    list = &panel;
}

void Dropdown::Hide() {
    if (!list) return;
    Object* panel = list;
    // Cleared before the destruction, so a call that comes back into Hide returns at once.
    list = nullptr;
    panel->scene().Destroy(*panel);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The open panel may hang under the canvas rather than under this object, so it has to be
    // removed explicitly.
    Hide();
}

void Dropdown::RemapClonedReferences(const CloneMap& map) {
    Selectable::RemapClonedReferences(map);
    caption = map.Map(caption);
    // The copied pointer refers to the original's open panel. Dropping it starts the clone closed
    // and keeps its Hide from destroying that panel.
    list = nullptr;
    onValueChanged.RemapTargets(map);
}

// [ScrollRect] ---------------------------------------------------------------------------------

void ScrollRect::SetContent(Object* content) {
    contentObject = content;
}

// The content's extent in world units: its rectangle, or with rows, from its top down to the
// lowest shown row.
Rect ScrollRect::ContentRect() const {
    // Needs contentObject to be set; the callers test it first.
    Rect c = WorldRect(*contentObject);
    if (!rowsObject) return c;
    const float top = c.y + c.height;
    // Starting at the top gives a height of zero when no row is shown. With the top at 500 and the
    // lowest shown row ending at 320, the height is 180.
    float bottom = top;
    for (const Object* row : rowsObject->children())
        if (row->activeSelf()) bottom = std::min(bottom, WorldRect(*row).y);
    return {c.x, bottom, c.width, top - bottom};
}

Rect ScrollRect::ViewRect() const {
    return WorldRect(viewportObject ? *viewportObject : gameObject());
}

// How much larger than the viewport the content is, in world units (never below 0).
Vector2 ScrollRect::Overflow() const {
    if (!contentObject) return {0, 0};
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

float ScrollRect::verticalNormalizedPosition() const {
    const Vector2 over = Overflow();
    // Content that fits counts as being at the top, which also avoids dividing by zero.
    if (over.y <= 0) return 1;
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    // World y grows upward, so the part hidden below the view sets the value: view bottom 100,
    // content bottom 40 and an overflow of 240 give 0.25.
    return Clamp01((v.y - c.y) / over.y);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Vector2 over = Overflow();
    // Horizontally the resting value is 0, where the left edges of content and view meet; 1 brings
    // the right edges together.
    if (over.x <= 0) return 0;
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    return Clamp01((v.x - c.x) / over.x);
}

namespace {
// Moves `o` by a world-space offset, through its parent's scale.
void MoveWorld(Object& o, Vector2 delta) {
    Vector3 p = o.transform().position();
    o.transform().SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}
}  // namespace

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    const Vector2 over = Overflow();
    if (!contentObject || over.y <= 0) return;
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    // The inverse of verticalNormalizedPosition: 0.25 with an overflow of 240 and the view's
    // bottom at 100 puts the content's bottom at 40. Only the difference from the present place is
    // moved.
    const float wantedBottom = v.y - Clamp01(value) * over.y;
    MoveWorld(*contentObject, {0, wantedBottom - c.y});
    SyncScrollbars();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    const Vector2 over = Overflow();
    if (!contentObject || over.x <= 0) return;
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    const float wantedLeft = v.x - Clamp01(value) * over.x;
    MoveWorld(*contentObject, {wantedLeft - c.x, 0});
    SyncScrollbars();
}

void ScrollRect::Scroll(float pixels) {
    const Vector2 over = Overflow();
    if (verticalOn && over.y > 0)
        SetVerticalNormalizedPosition(verticalNormalizedPosition() + pixels / over.y);
}

// Rows hidden again (a reset locks them) leave less to scroll: the content's top goes no lower
// than where the last rows just fill the view, and no higher than the view's top.
void ScrollRect::KeepRowsInView() {
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    const float top = c.y + c.height, viewTop = v.y + v.height;
    const float over = std::max(0.0f, c.height - v.height);
    // With the view's top at 400 and an overflow of 60, the content's top may lie in 400..460, so
    // a top at 520 moves down by 60. When the rows fit, the overflow is 0 and the top is pinned to
    // the view's.
    const float kept = std::clamp(top, viewTop, viewTop + over);
    if (kept != top) MoveWorld(*contentObject, {0, kept - top});
}

// The bars show where the view stands and, by their handles' length, how much of the content it
// shows: a content that fits fills the whole track, and its bar is not drawn.
void ScrollRect::SyncScrollbars() {
    // These records are what Update later compares the bars with, so they are refreshed together
    // with the bars.
    shownVertical = verticalNormalizedPosition();
    shownHorizontal = horizontalNormalizedPosition();
    Vector2 shown{1, 1};
    if (contentObject && (verticalBar || horizontalBar)) {
        const Rect c = ContentRect();
        const Rect v = ViewRect();
        // A view 300 wide onto content 1200 wide gives a handle of 0.25; content that fits keeps
        // the initial 1.
        if (c.width > v.width) shown.x = v.width / c.width;
        if (c.height > v.height) shown.y = v.height / c.height;
    }
    if (verticalBar) {
        verticalBar->SetSize(shown.y);
        // Written without an event, so content that moves by itself does not reach the bar's
        // listeners as a change of value.
        verticalBar->SetValueWithoutNotify(shownVertical);
    }
    if (horizontalBar) {
        horizontalBar->SetSize(shown.x);
        horizontalBar->SetValueWithoutNotify(shownHorizontal);
    }
}

// A scroll bar moved by the player moves the content; the content's own moves move the bars.
void ScrollRect::Update() {
    if (!contentObject) return;
    // Runs before the bars are read, so their values are applied to the range the shown rows now
    // have.
    if (rowsObject) KeepRowsInView();
    // The record starts at -1, which no bar value equals, so the first Update applies the bar's
    // own value to overflowing content unless an earlier sync has replaced the record.
    if (verticalOn && verticalBar && verticalBar->value() != shownVertical)
        SetVerticalNormalizedPosition(verticalBar->value());
    if (horizontalOn && horizontalBar && horizontalBar->value() != shownHorizontal)
        SetHorizontalNormalizedPosition(horizontalBar->value());
    // Runs even when no bar moved, because the content or the view may have changed its place or
    // size since the last frame.
    SyncScrollbars();
}

void ScrollRect::RemapClonedReferences(const CloneMap& map) {
    contentObject = map.Map(contentObject);
    rowsObject = map.Map(rowsObject);
    viewportObject = map.Map(viewportObject);
    verticalBar = map.Map(verticalBar);
    horizontalBar = map.Map(horizontalBar);
}

std::unordered_map<const Object*, const Object*> ViewportsOfOutsideContent(const Scene& scene) {
    std::unordered_map<const Object*, const Object*> viewports;
    for (const auto* view : scene.FindComponents<ScrollRect>(false)) {
        const Object* content = view->content();
        const Object* viewport = view->viewport();
        if (!content || !viewport || viewport == &view->gameObject()) continue;
        bool underView = false;
        // The search starts at the content's parent and stops at the first match, so a view at any
        // depth above the content counts.
        for (const Object* up = content->parent(); up && !underView; up = up->parent())
            underView = up == &view->gameObject();
        // When two views share a content, the one visited last decides. The map holds plain
        // pointers, usable only while those objects exist.
        if (!underView) viewports[content] = viewport;
    }
    return viewports;
}

}  // namespace engine
