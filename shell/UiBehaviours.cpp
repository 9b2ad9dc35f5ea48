// shell/UiBehaviours.cpp — pointer looks and small UI behaviours.
// Index: [pointer] RotatingCursor, CursorUIElements, CursorHoverOver; [motion] RotationAnimation,
// OutsideScreen, PositionLerpAnimation, HoverAnimation; [panels] setTextBack, TextAdjust,
// NavManager, CanvasGroupAnimation, Loading, PopUpBackdrop, KeepBetween, KeepOverList; [sound] MySounder,
// ButtonSound.
#include "shell/UiBehaviours.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "loot/ObjectPooling.h"
#include "prestige/SkillTree.h"
#include "scene/Handlers.h"
#include "shell/PlaceMobileButtons.h"

static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(NavManager, SetActivePanel),     BRINDLE_HANDLER(NavManager, NextPanel),
    BRINDLE_HANDLER(NavManager, PrevPanel),          BRINDLE_HANDLER(MySounder, playSet1Sound_hover),
    BRINDLE_HANDLER(MySounder, playSet2Sound_hover), BRINDLE_HANDLER(MySounder, playSet1Sound_click),
    BRINDLE_HANDLER(MySounder, playSet2Sound_click), BRINDLE_HANDLER(Loading, StartGame)};

namespace {

// The signed difference brought into (-180, 180].
float DeltaDegrees(float from, float to) {
    float x = to - from;
    x -= 360.0f * std::floor(x / 360.0f);
    if (x > 180.0f) x -= 360.0f;
    return x;
}

bool Desktop() {
    return !PlaceMobileButtons::isMobile;
}

}  // namespace

// [pointer]
void RotatingCursor::Start() {
    engine::Cursor::SetVisible(false);
    const engine::Vector2 p = engine::Input::mousePosition();
    prev_position = {p.x, static_cast<float>(engine::Screen::height()) - p.y};
    started = true;
}

// The picture stands in for the system pointer only while it is drawn: on a screen that closes,
// the system pointer comes back, and goes again when the screen opens again.
void RotatingCursor::OnEnable() {
    if (started) engine::Cursor::SetVisible(false);
}

void RotatingCursor::OnDisable() {
    if (started) engine::Cursor::SetVisible(true);
}

// The picture turns toward the pointer's travel, by at most 10 degrees an update.
void RotatingCursor::UpdateCursor(engine::Vector2 pointer, float screenHeight) {
    pos = {pointer.x, screenHeight - pointer.y};
    const engine::Vector2 d = pos - prev_position;
    if (d.x * d.x + d.y * d.y >= 0.00001f * 0.00001f) {
        const float target = std::atan2(d.y, d.x) * 57.29578f;
        const float a = DeltaDegrees(angle, target);
        const float k = std::clamp(1.0f - smoothness, 0.0f, 1.0f);
        const float c = angle + k * a;
        const float b = DeltaDegrees(angle, c);
        if (b > -10.0f && b < 10.0f)
            angle = c;
        else
            angle += 10.0f * (b > 0 ? 1.0f : -1.0f);
    }
    prev_position = pos;
    rect = {pos.x - pixelsHotSpot.x, pos.y - pixelsHotSpot.y, scale * cursorTexture.width,
            scale * cursorTexture.height};
}

void RotatingCursor::OnGUI() {
    UpdateCursor(engine::Input::mousePosition(), static_cast<float>(engine::Screen::height()));
    engine::Gui::DrawTexture(rect, cursorTexture, textureAngle + 90.0f + angle, pos);
}

void CursorUIElements::OnPointerEnter(const engine::PointerEvent&) {
    if (Desktop()) engine::Cursor::SetCursor(&mainCursor, {0, 0}, engine::CursorMode::Auto);
}

void CursorUIElements::OnPointerExit(const engine::PointerEvent&) {
    if (Desktop()) engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto);
}

void CursorHoverOver::OnMouseEnter() {
    if (Desktop()) engine::Cursor::SetCursor(&handIcon, {0, 0}, engine::CursorMode::Auto);
}

void CursorHoverOver::OnMouseExit() {
    if (Desktop()) engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto);
}

// [motion]
void RotationAnimation::Start() {
    if (direction == 0) direction = 1;
}

void RotationAnimation::Update() {
    rotation = engine::Time::deltaTime * static_cast<float>(rotationSpeed) * static_cast<float>(direction);
    gameObject().transform().Rotate(rotation);
}

void OutsideScreen::Start() {
    objectImage = gameObject().GetComponent<engine::Image>();
    mainCamera = engine::Camera::main();
}

// Seen: within 0..1.2 of the view's height, and not fully transparent.
void OutsideScreen::Update() {
    bool visible = false;
    if (mainCamera) {
        const float y = mainCamera->WorldToViewportPoint(gameObject().transform().position()).y;
        visible = y >= 0 && y <= 1.2f && !(objectImage && objectImage->color().a <= 0);
    }
    if (visible) return;
    auto& transform = gameObject().transform();
    engine::Vector3 p = transform.position();
    p.y += 0.5f;
    transform.SetPosition(p);
}

void PositionLerpAnimation::OnEnable() {
    rectTransform = &gameObject();
    if (topbottomAnim) initialPos.y = std::fabs(initialPos.y);
    rectTransform->rect().SetAnchoredPosition(initialPos);
    StartSequence(Move());
}

engine::Sequence PositionLerpAnimation::Move() {
    auto& rect = rectTransform->rect();
    while (true) {
        const engine::Vector2 d = finalPos - rect.anchoredPosition();
        if (d.x * d.x + d.y * d.y <= 0) break;
        const engine::Vector2 current = rect.anchoredPosition();
        rect.SetAnchoredPosition(current +
                                 (finalPos - current) *
                                     std::clamp(engine::Time::deltaTime * animationSpeed, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

void HoverAnimation::OnPointerEnter(const engine::PointerEvent&) {
    if (!Desktop() || !animateOnHover) return;
    StopAllSequences();
    StartSequence(Grow());
}

void HoverAnimation::OnPointerExit(const engine::PointerEvent&) {
    if (!Desktop() || !animateOnHover) return;
    StopAllSequences();
    StartSequence(Shrink());
}

void HoverAnimation::OnPointerClick(const engine::PointerEvent&) {
    if (animateOnClick && !isRunningI && !isRunningD) StartSequence(GrowThenShrink());
}

// Grows by the first frame's time per frame.
engine::Sequence HoverAnimation::Grow() {
    const float step = engine::Time::deltaTime * animationSpeed;
    auto& transform = gameObject().transform();
    while (transform.localScale().x < maxScale) {
        const engine::Vector3 s = transform.localScale();
        transform.SetLocalScale({std::clamp(s.x + step, defaultScale, maxScale),
                                 std::clamp(s.y + step, defaultScale, maxScale),
                                 std::clamp(s.z + step, defaultScale, maxScale)});
        isRunningI = true;
        co_await engine::NextFrame();
    }
    isRunningI = false;
}

// Shrinks by a fixed amount per frame, whatever the frame time.
engine::Sequence HoverAnimation::Shrink() {
    const float step = 0.02f * animationSpeed;
    auto& transform = gameObject().transform();
    while (transform.localScale().x > defaultScale) {
        const engine::Vector3 s = transform.localScale();
        transform.SetLocalScale({std::clamp(s.x - step, defaultScale, maxScale),
                                 std::clamp(s.y - step, defaultScale, maxScale),
                                 std::clamp(s.z - step, defaultScale, maxScale)});
        isRunningD = true;
        co_await engine::NextFrame();
    }
    isRunningD = false;
}

engine::Sequence HoverAnimation::GrowThenShrink() {
    StartSequence(Grow());
    while (isRunningI) co_await engine::NextFrame();
    StartSequence(Shrink());
}

// [panels]
void setTextBack::OnEnable() {
    if (auto* animation = gameObject().GetComponent<engine::Animation>())
        animation->Play("miniChestTextAnim");
    // A return still pending from the text's last time out (delayed calls outlive the pool's
    // deactivation) would take this showing away early.
    CancelInvoke("GiveBack");
    Invoke("GiveBack", 1.317f, [this] { GiveBack(); });
}

void setTextBack::Update() {
    if (SkillTree::pressedPrestige) GiveBack();
}

// A text already back in its pool (hidden) is not given back a second time.
void setTextBack::GiveBack() {
    if (!gameObject().activeSelf()) return;
    if (auto* pools = scene().FindComponent<ObjectPooling>(true))
        pools->ReturnMiniChestTextFromPool(gameObject());
}

void TextAdjust::Awake() {
    label = gameObject().GetComponent<engine::Label>();
    Update();
}

void TextAdjust::Update() {
    if (!label) return;
    auto& rect = gameObject().rect();
    rect.SetSizeDelta({label->preferredWidth(), rect.sizeDelta().y});
}

void NavManager::Start() {
    SetActivePanel(0);
}

void NavManager::SetActivePanel(int i) {
    if (i < 0 || i >= static_cast<int>(panels.size())) return;
    if (currentPanel) currentPanel->SetActive(false);
    currentPanel = panels[i];
    if (currentPanel) currentPanel->SetActive(true);
}

// The index runs on unwrapped; the panel is its remainder toward minus infinity.
void NavManager::NextPanel() {
    ++index;
    const int n = static_cast<int>(panels.size());
    if (n > 0) SetActivePanel(((index % n) + n) % n);
}

void NavManager::PrevPanel() {
    --index;
    const int n = static_cast<int>(panels.size());
    if (n > 0) SetActivePanel(((index % n) + n) % n);
}

void CanvasGroupAnimation::Awake() {
    cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (cg) cg->SetAlpha(0);
}

void CanvasGroupAnimation::OnEnable() {
    if (!onEnable) return;
    cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (cg) cg->SetAlpha(0);
    ScheduleFadeIn();
}

void CanvasGroupAnimation::Start() {
    if (!onEnable) ScheduleFadeIn();
    if (onEnableAndStart) ScheduleFadeIn();
}

void CanvasGroupAnimation::ScheduleFadeIn() {
    Invoke("FadeIn", startDelay, [this] { StartSequence(FadeIn()); });
}

engine::Sequence CanvasGroupAnimation::FadeIn() {
    while (cg && cg->alpha() < 1) {
        cg->SetAlpha(cg->alpha() + engine::Time::deltaTime * static_cast<float>(animationSpeed));
        co_await engine::NextFrame();
    }
}

void Loading::Start() {
    if (loadingFill) loadingFill->SetFillAmount(0);
    Invoke("Fill", 0.2f, [this] { StartSequence(Fill()); });
}

engine::Sequence Loading::Fill() {
    while (loadingFill && loadingFill->fillAmount() < 1) {
        loadingFill->SetFillAmount(loadingFill->fillAmount() + 0.005f);
        co_await engine::NextFrame();
    }
    StartGame();
}

void Loading::StartGame() {
    if (MainScreen) MainScreen->SetActive(true);
    gameObject().SetActive(false);
}

// [sound]
MySounder::~MySounder() {
    if (instance == this) instance = nullptr;
}

void MySounder::Awake() {
    if (!instance) instance = this;
    audi = gameObject().GetComponent<engine::AudioSource>();
}

void MySounder::PlayClip(const engine::AudioClip& clip) {
    if (!audi) return;
    audi->SetClip(clip);
    audi->Play();
}

void MySounder::playSet1Sound_hover() {
    PlayClip(hoverSound);
}
void MySounder::playSet2Sound_hover() {
    PlayClip(hoverSound2);
}
void MySounder::playSet1Sound_click() {
    PlayClip(clickSound);
}
void MySounder::playSet2Sound_click() {
    PlayClip(clickSound2);
}

void MySounder::Click(bool set1sounds, bool set2sounds) {
    if (set2sounds && !set1sounds)
        playSet2Sound_click();
    else
        playSet1Sound_click();
}

void MySounder::Hover(bool set1sounds, bool set2sounds) {
    if (set2sounds && !set1sounds)
        playSet2Sound_hover();
    else
        playSet1Sound_hover();
}

void ButtonSound::OnPointerClick(const engine::PointerEvent&) {
    if (soundOnClick && MySounder::instance) MySounder::instance->Click(useSet1Sounds, useSet2Sounds);
}

void ButtonSound::OnPointerEnter(const engine::PointerEvent&) {
    if (soundOnHover && MySounder::instance) MySounder::instance->Hover(useSet1Sounds, useSet2Sounds);
}

void ButtonSound::OnPointerExit(const engine::PointerEvent&) {
    if (soundOnUnHover && MySounder::instance) MySounder::instance->Hover(useSet1Sounds, useSet2Sounds);
}

void PopUpBackdrop::OnEnable() {
    if (backdrop) backdrop->SetActive(true);
}

void PopUpBackdrop::OnDisable() {
    if (backdrop) backdrop->SetActive(false);
}

void KeepBetween::OnEnable() {
    Keep();
}

// Only a change of the window's size moves what the frame keeps clear of.
void KeepBetween::Update() {
    if (engine::Screen::width() != keptWidth || engine::Screen::height() != keptHeight) Keep();
}

namespace {

// An object's rectangle on the screen, in the canvas's world units (the screen's pixels); a
// picture of the world is taken through the camera.
struct ScreenRect {
    float left, bottom, right, top;
};

ScreenRect RectOnScreen(const engine::Object& o) {
    bool onCanvas = false;
    for (const engine::Object* p = &o; p && !onCanvas; p = p->parent())
        onCanvas = p->GetComponent<engine::Canvas>() != nullptr;
    const engine::Camera* camera = onCanvas ? nullptr : engine::Camera::main();
    ScreenRect r{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                 -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (engine::Vector3 p : o.rect().WorldCorners()) {
        if (camera) p = camera->WorldToScreenPoint(p);
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.bottom = std::min(r.bottom, p.y);
        r.top = std::max(r.top, p.y);
    }
    return r;
}

}  // namespace

void KeepBetween::Keep() {
    keptWidth = engine::Screen::width();
    keptHeight = engine::Screen::height();
    auto& transform = gameObject().transform();
    if (beside) transform.SetPosition(beside->transform().position());
    const float room = gap * std::abs(transform.lossyScale().y);
    const ScreenRect frame = RectOnScreen(gameObject());
    // Whether something stands in the frame's columns, or lies right or left of it with room.
    const auto inColumns = [&](const ScreenRect& r) {
        return r.right > frame.left - room && r.left < frame.right + room;
    };
    // The highest the frame's top may stand and the lowest its foot may: under what is above it,
    // over what is below it. Hidden things need no room.
    float ceiling = std::numeric_limits<float>::infinity();
    float floor = -std::numeric_limits<float>::infinity();
    for (const engine::Object* o : above)
        if (o && o->activeInHierarchy())
            if (const ScreenRect r = RectOnScreen(*o); inColumns(r))
                ceiling = std::min(ceiling, r.bottom - room);
    for (const engine::Object* o : below)
        if (o && o->activeInHierarchy())
            if (const ScreenRect r = RectOnScreen(*o); inColumns(r)) floor = std::max(floor, r.top + room);
    if (screen) {
        const ScreenRect r = RectOnScreen(*screen);
        ceiling = std::min(ceiling, r.top);
        floor = std::max(floor, r.bottom);
    }
    // Where there is too little room for the whole frame, its top keeps clear: the frame's first
    // line and what stands above it read.
    float between = 0;
    if (frame.bottom < floor) between = floor - frame.bottom;
    if (frame.top + between > ceiling) between = ceiling - frame.top;

    // What the frame covers whole or leaves whole: one within its columns it may cover, one that
    // runs out of them it only leaves.
    struct Whole {
        ScreenRect r;
        bool coverable;
    };
    std::vector<Whole> wholes;
    for (const engine::Object* o : whole)
        if (o && o->activeInHierarchy())
            if (const ScreenRect r = RectOnScreen(*o); inColumns(r))
                wholes.push_back({r, r.left >= frame.left && r.right <= frame.right});
    constexpr float kSlack = 0.01f;
    const auto allowed = [&](float shift) {
        const float low = frame.bottom + shift, high = frame.top + shift;
        if (low < floor - kSlack || high > ceiling + kSlack) return false;
        return std::all_of(wholes.begin(), wholes.end(), [&](const Whole& w) {
            const bool clear = high <= w.r.bottom - room + kSlack || low >= w.r.top + room - kSlack;
            const bool covered =
                w.coverable && low <= w.r.bottom - room + kSlack && high >= w.r.top + room - kSlack;
            return clear || covered;
        });
    };
    // The nearest allowed place is at the mark or has an edge at one of the bounds.
    std::vector<float> shifts{0, floor - frame.bottom, ceiling - frame.top};
    for (const Whole& w : wholes)
        for (const float edge : {w.r.bottom - room, w.r.top + room}) {
            shifts.push_back(edge - frame.top);
            shifts.push_back(edge - frame.bottom);
        }
    float shift = between;
    bool found = false;
    for (const float s : shifts)
        if (std::isfinite(s) && allowed(s) && (!found || std::abs(s) < std::abs(shift))) {
            shift = s;
            found = true;
        }
    if (shift == 0) return;
    engine::Vector3 p = transform.position();
    p.y += shift;
    transform.SetPosition(p);
}

void KeepOverList::OnEnable() {
    Keep();
}

void KeepOverList::Update() {
    Keep();
}

void KeepOverList::Keep() {
    if (!view || !firstSlot || !secondSlot || !nextRow || !firstMark) return;
    const auto middle = [](const engine::Object& o) {
        const ScreenRect r = RectOnScreen(o);
        return engine::Vector2{(r.left + r.right) / 2, (r.bottom + r.top) / 2};
    };
    const engine::Vector3 at = gameObject().transform().position();
    const engine::Vector2 first = middle(*firstSlot);
    const float pitch = first.y - middle(*nextRow).y;
    const engine::Vector3 scale = gameObject().transform().lossyScale();
    const engine::Vector2 size{gameObject().rect().size().x * std::abs(scale.x),
                               gameObject().rect().size().y * std::abs(scale.y)};
    if (size.x <= 0 || size.y <= 0) return;
    const float x = (first.x + middle(*secondSlot).x) / 2;
    // The middle of the bar's own row, then the nearest row's that keeps the bar in the view.
    float y = at.y + (first.y - firstMark->transform().position().y);
    const ScreenRect shown = RectOnScreen(*view);
    constexpr float kSlack = 0.01f;
    if (pitch > 0) {
        if (const float over = y + size.y / 2 - shown.top; over > kSlack)
            y -= std::ceil(over / pitch - kSlack) * pitch;
        else if (const float under = shown.bottom - (y - size.y / 2); under > kSlack)
            y += std::ceil(under / pitch - kSlack) * pitch;
    }
    // An edge a little inside the view's would leave a sliver of the list showing past it: it
    // moves onto the view's edge, where the list is cut off anyway.
    const float margin = room * std::abs(scale.y);
    if (const float below = shown.top - (y + size.y / 2); below > 0 && below < margin)
        y += below;
    else if (const float above = y - size.y / 2 - shown.bottom; above > 0 && above < margin)
        y -= above;
    // Each frame after the bar has stood still finds it where it was: nothing to move.
    const engine::Vector2 pivot{0.5f - (x - at.x) / size.x, 0.5f - (y - at.y) / size.y};
    const engine::Vector2 was = gameObject().rect().pivot();
    if (pivot.x == was.x && pivot.y == was.y) return;
    // The bar's things keep their places on it: each stands where it did from the bar's middle.
    std::vector<std::pair<engine::Object*, engine::Vector2>> onTheBar;
    for (engine::Object* child : gameObject().children())
        onTheBar.emplace_back(child, child->rect().anchoredPosition());
    gameObject().rect().SetPivot(pivot);
    for (const auto& [child, place] : onTheBar) child->rect().SetAnchoredPosition(place);
}
