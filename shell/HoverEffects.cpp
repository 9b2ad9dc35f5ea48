// shell/HoverEffects.cpp — tooltip frames and hover effects. Most of them only act on the
// desktop; the phone opens its pop-ups through buttons instead.
#include "shell/HoverEffects.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <utf8cpp/utf8.h>

#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/Input.h"
#include "engine/LineBreaks.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/UiGraphic.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UiBehaviours.h"

static const engine::FieldTable kFields{
    "ToolTipUpgrades",
    {BRINDLE_FIELD(ToolTipUpgrades, hoveringChicken), BRINDLE_FIELD(ToolTipUpgrades, isBucketFrameOpen)}};
static const engine::FieldTable kBarFields{"UpgradeBarInactive",
                                           {BRINDLE_FIELD(UpgradeBarInactive, isMouseOver)}};
static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(ToolTipUpgrades, OpenFrameMobile), BRINDLE_HANDLER(ToolTipUpgrades, OpenPrestigeInfo),
    BRINDLE_HANDLER(ToolTipUpgrades, OpenBucket),      BRINDLE_HANDLER(ToolTipUpgrades, CloseBucker),
    BRINDLE_HANDLER(ToolTipUpgrades, CloseFrame),      BRINDLE_HANDLER(skillTreeHover, OpenFrame),
    BRINDLE_HANDLER(skillTreeHover, CloseFrame)};

namespace {

bool Desktop() {
    return !PlaceMobileButtons::isMobile;
}

}  // namespace

namespace {

// The letters of a piece of text with where each starts; a byte that starts no letter stands for
// one of its own.
struct Letter {
    char32_t code;
    std::size_t at;
};
std::vector<Letter> LettersOf(std::string_view text) {
    std::vector<Letter> letters;
    for (auto it = text.begin(); it != text.end();) {
        const std::size_t at = static_cast<std::size_t>(it - text.begin());
        char32_t code = static_cast<unsigned char>(*it);
        try {
            code = utf8::next(it, text.end());
        } catch (const utf8::exception&) {
            ++it;
        }
        letters.push_back({code, at});
    }
    return letters;
}

// The rows one line of a label's text (no line break in it) takes wrapped `room` wide, broken
// where the window breaks it (engine::MayBreakBefore). Each row is measured whole as the label
// measures its text, `scale` times (the drawn size over the font size). A word wider than the
// room takes as many rows as it spans.
int RowsOfLine(const engine::Label& label, std::string_view line, float room, float scale) {
    const std::vector<Letter> letters = LettersOf(line);
    std::u32string codePoints;
    codePoints.reserve(letters.size());
    for (const Letter& letter : letters) codePoints += letter.code;
    // Where a row may start, the line's end last.
    std::vector<std::size_t> breaks;
    for (std::size_t i = 1; i < letters.size(); ++i)
        if (engine::MayBreakBefore(codePoints, i)) breaks.push_back(letters[i].at);
    breaks.push_back(line.size());
    // The width of the row from `from` up to `to`, blanks at either end taking no room.
    const auto width = [&](std::size_t from, std::size_t to) {
        std::string_view row = line.substr(from, to - from);
        while (!row.empty() && row.front() == ' ') row.remove_prefix(1);
        while (!row.empty() && row.back() == ' ') row.remove_suffix(1);
        return row.empty() ? 0.0f : label.preferredWidth(row) * scale;
    };
    int rows = 0;
    std::size_t start = 0;
    std::size_t fits = start;  // the furthest break the row reaches up to, yet within the room
    for (std::size_t b = 0; b < breaks.size();) {
        const float wide = width(start, breaks[b]);
        if (wide <= room) {
            fits = breaks[b++];
            continue;
        }
        if (fits > start) {
            rows += 1;
            start = fits;
            continue;
        }
        // A word alone wider than the row: the window cuts it where the room ends, and what is
        // left of it goes on in the next row. Counted as rows of its own, it takes no fewer.
        rows += static_cast<int>(std::ceil(wide / room));
        start = fits = breaks[b++];
    }
    return width(start, line.size()) > 0 ? rows + 1 : rows;
}

// The rows a label's text takes in a box `width` wide at its drawn size. A line break starts a
// row; a line left empty at the text's end takes none.
int RowsOf(const engine::Label& label, float width) {
    const std::string text = engine::VisibleText(label.text());
    const float size = label.drawnFontSize();
    const float scale = label.fontSize() > 0 ? size / label.fontSize() : 1.0f;
    // The rim of an outlined face, a fourteenth of the size on each side, stays inside the box.
    const float room = std::max(width - size / 7, 1.0f);
    int rows = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        rows += end < text.size() ? std::max(1, RowsOfLine(label, line, room, scale))
                                  : RowsOfLine(label, line, room, scale);
        start = end + 1;
    }
    return rows;
}

// The height of one row at the label's drawn size: the wide scripts' letters stand taller.
float RowHeight(const engine::Label& label) {
    const std::string& text = label.text();
    bool wide = false;
    for (auto it = text.begin(); it != text.end() && !wide;) {
        try {
            wide = utf8::next(it, text.end()) >= 0x800;
        } catch (const utf8::exception&) {
            ++it;
        }
    }
    return label.drawnFontSize() * (wide ? 1.5f : 1.25f);
}

}  // namespace

void StackedFrameLines::Stack() {
    std::vector<std::pair<engine::Label*, int>> lines;
    for (engine::Object* child : gameObject().children())
        if (auto* label = child->GetComponent<engine::Label>())
            lines.emplace_back(label, RowsOf(*label, width - 2 * margin));
    float used = 0;
    int shown = 0;
    for (const auto& [label, rows] : lines) {
        if (rows == 0) continue;
        used += static_cast<float>(rows) * RowHeight(*label) + (shown++ > 0 ? gap : 0);
    }
    const float height = std::max(used + 2 * margin, leastHeight);
    auto& frame = gameObject().rect();
    frame.SetPivot({0.5f, 1});
    frame.SetSizeDelta({width, height});
    float top = used / 2;
    for (const auto& [label, rows] : lines) {
        auto& box = label->gameObject().rect();
        const float tall = static_cast<float>(rows) * RowHeight(*label);
        box.SetSizeDelta({width - 2 * margin, std::max(tall, 1.0f)});
        box.SetAnchoredPosition({0, top - tall / 2});
        if (rows > 0) top -= tall + gap;
    }
    // What this was laid out from, read after the lines' boxes and the frame's were set.
    laidOut = LayoutKey();
}

std::vector<std::uint64_t> StackedFrameLines::LayoutKey() const {
    std::vector<std::uint64_t> key;
    for (float setting : {width, margin, gap, leastHeight})
        key.push_back(std::bit_cast<std::uint32_t>(setting));
    key.push_back(gameObject().rect().changeCount());
    for (engine::Object* child : gameObject().children())
        if (auto* label = child->GetComponent<engine::Label>()) {
            key.push_back(reinterpret_cast<std::uintptr_t>(label));
            key.push_back(label->changeCount());
        }
    return key;
}

void StackedFrameLines::StackIfChanged() {
    if (LayoutKey() != laidOut) Stack();
}

void ToolTipUpgrades::OnPointerEnter(const engine::PointerEvent&) {
    if (!Desktop() || !UpgradesHover) return;
    const bool shown = UpgradesHover->activeSelf();
    if (setBar) UpgradesHover->transform().SetPosition(setBar->transform().position());
    Show(UpgradesHover, true);
    // A frame that keeps clear of its screen's texts takes its place as it opens; one shown
    // already takes it again here.
    if (auto* keep = UpgradesHover->GetComponent<KeepBetween>(); keep && shown) keep->Keep();
}

void ToolTipUpgrades::OnPointerExit(const engine::PointerEvent&) {
    if (Desktop()) Show(UpgradesHover, false);
}

// Every achievement pop-up shares the one close button; the open one is found by its name.
void ToolTipUpgrades::OpenFrameMobile() {
    if (!foundClose) {
        closeBtn = scene().Find("CloseAch");
        foundClose = true;
    }
    hoveringChicken = gameObject().name() == "AchUseChicken";
    if (!UpgradesHover) return;
    UpgradesHover->SetName("CurrentAchOpen");
    if (closeBtn) {
        closeBtn->SetParent(UpgradesHover, true);
        Place(closeBtn, 0, -85.4f, 0.68f);
    }
    Place(UpgradesHover, 0, 0, PlaceMobileButtons::isFoldPhone ? 1.53f : 1.822f);
    Show(UpgradesHover, true);
}

void ToolTipUpgrades::OpenPrestigeInfo() {
    if (Desktop()) return;
    Show(UpgradesHover, true);
    if (PlaceMobileButtons::isFoldPhone)
        Place(UpgradesHover, 0, 5, 0.55f);
    else
        Place(UpgradesHover, 0, 15, 0.67f);
    Show(closeBtn, true);
    Show(dark, true);
}

void ToolTipUpgrades::OpenBucket() {
    isBucketFrameOpen = true;
    Show(bucketToolTip, true);
    Place(bucketToolTip, 0, 50, 4.4f);
    Show(bucketClose, true);
    Show(bucketCollect, true);
    Show(bucketDark, true);
}

void ToolTipUpgrades::CloseBucker() {
    isBucketFrameOpen = false;
    Show(bucketToolTip, false);
    Show(bucketClose, false);
    Show(bucketCollect, false);
    Show(bucketDark, false);
}

void ToolTipUpgrades::CloseFrame() {
    Show(UpgradesHover, false);
    Show(dark, false);
}

// A "PopUp" marker goes at the first visit.
void skillTreeHover::OnPointerEnter(const engine::PointerEvent&) {
    if (Desktop()) Show(bar, true);
    if (engine::Object* marker = gameObject().FindChild("PopUp")) marker->SetActive(false);
}

void skillTreeHover::OnPointerExit(const engine::PointerEvent&) {
    if (Desktop()) Show(bar, false);
}

void skillTreeHover::OpenFrame() {
    if (Desktop()) return;
    if (gameObject().name() == "AutoPurchaseChest" && AudioManager::audioMuted == 1 && audioManager)
        audioManager->Play("UIClick1");
    for (engine::Object* o : {offBtn, onBtn, closeBtn, dark, bar}) Show(o, true);
    if (PlaceMobileButtons::isFoldPhone)
        Place(bar, 0, 34, 3.12f);
    else
        Place(bar, 0, 64, 3.6f);
}

void skillTreeHover::CloseFrame() {
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    Show(dark, false);
    Show(bar, false);
}

void UniqueDropHover::Start() {
    rectTransform = &gameObject();
    image = gameObject().GetComponent<engine::Image>();
    defaultPosition = gameObject().transform().localPosition();
}

void UniqueDropHover::SetAlpha(float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

void UniqueDropHover::OnPointerEnter(const engine::PointerEvent&) {
    if (!Desktop()) return;
    isHovering = true;
    StopAllSequences();
    StartSequence(AnimateHover(true));
    SetAlpha(hoverAlpha);
}

void UniqueDropHover::OnPointerExit(const engine::PointerEvent&) {
    if (!Desktop()) return;
    isHovering = false;
    StopAllSequences();
    StartSequence(AnimateHover(false));
    SetAlpha(defaultAlpha);
}

// Eases toward the target; the step in which t reaches 1 lands exactly on it.
engine::Sequence UniqueDropHover::AnimateHover(bool up) {
    const engine::Vector3 target =
        up ? defaultPosition + engine::Vector3{0, hoverAnimationHeight, 0} : defaultPosition;
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime * hoverAnimationSpeed;
        auto& transform = gameObject().transform();
        const engine::Vector3 current = transform.localPosition();
        transform.SetLocalPosition(current + (target - current) * std::min(t, 1.0f));
        co_await engine::NextFrame();
        if (t >= 1) break;
    }
}

void UpgradesAlpha::OnMouseEnter() {
    if (Desktop()) FadeBoth(1);
}

void UpgradesAlpha::OnMouseExit() {
    FadeBoth(0.35f);
}

// Only the second fade is remembered and so stopped by the next event; the first runs on.
void UpgradesAlpha::FadeBoth(float alpha) {
    if (fading) StopSequence(fadeCoroutine);
    StartSequence(Fade(passiveUpgrade, alpha, fadeDuration));
    fadeCoroutine = StartSequence(Fade(activeUpgrade, alpha, fadeDuration));
    fading = true;
}

engine::Sequence UpgradesAlpha::Fade(engine::Image* image, float targetAlpha, float duration) {
    if (!image) co_return;
    const engine::Color start = image->color();
    engine::Color goal = start;
    goal.a = targetAlpha;
    float elapsed = 0;
    while (elapsed < duration) {
        const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
        image->SetColor(engine::Color{start.r + (goal.r - start.r) * f, start.g + (goal.g - start.g) * f,
                                      start.b + (goal.b - start.b) * f, start.a + (goal.a - start.a) * f});
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    image->SetColor(goal);
}

void HoverMax::Start() {
    animationSpeed = 10;
    originalPosition = gameObject().transform().localPosition();
}

void HoverMax::Update() {
    if (!Desktop()) return;
    const engine::Vector3 target =
        isHovering ? originalPosition - engine::Vector3{205, 0, 0} : originalPosition;
    auto& transform = gameObject().transform();
    const engine::Vector3 current = transform.localPosition();
    transform.SetLocalPosition(
        current + (target - current) * std::clamp(engine::Time::deltaTime * animationSpeed, 0.0f, 1.0f));
}

void HoverMax::OnPointerEnter(const engine::PointerEvent&) {
    if (!Desktop()) return;
    Show(openArrow, false);
    Show(backArrow, true);
    isHovering = true;
}

void HoverMax::OnPointerExit(const engine::PointerEvent&) {
    if (!Desktop()) return;
    Show(openArrow, true);
    Show(backArrow, false);
    isHovering = false;
}

void outlineHover::Start() {
    targetHexColor = "FFFFFF";
    outline = gameObject().GetComponent<engine::Outline>();
}

void outlineHover::OnMouseEnter() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (image && outline && engine::ColorToHex(image->color()) == targetHexColor) outline->SetEnabled(true);
}

void outlineHover::OnMouseExit() {
    if (outline) outline->SetEnabled(false);
}

void ShowBackdrop::OnEnable() {
    if (backdrop) backdrop->SetActive(true);
}

void ShowBackdrop::OnDisable() {
    if (backdrop) backdrop->SetActive(false);
}

void HoversOffBehind::OnEnable() {
    for (engine::Component* hover : hovers)
        if (hover) hover->SetEnabled(false);
}

void HoversOffBehind::OnDisable() {
    const auto shown = scene().FindComponents<HoversOffBehind>(false);
    for (engine::Component* hover : hovers) {
        if (!hover) continue;
        const bool heldElsewhere = std::any_of(shown.begin(), shown.end(), [&](const HoversOffBehind* other) {
            return other != this && other->isActiveAndEnabled() &&
                   std::find(other->hovers.begin(), other->hovers.end(), hover) != other->hovers.end();
        });
        if (!heldElsewhere) hover->SetEnabled(true);
    }
}

void UpgradeBarInactive::OnPointerEnter(const engine::PointerEvent&) {
    if (!Desktop()) return;
    isMouseOver = true;
    pointerOnThisBar = true;
}

void UpgradeBarInactive::OnPointerExit(const engine::PointerEvent&) {
    if (!Desktop()) return;
    isMouseOver = false;
    pointerOnThisBar = false;
}

// A bar closed while the pointer rests on it (from its own exit button) is left by the pointer
// all the same: opened again, it closes on the next click elsewhere, as it did the first time.
void UpgradeBarInactive::OnDisable() {
    if (pointerOnThisBar) isMouseOver = false;
    pointerOnThisBar = false;
}

void UpgradeBarInactive::Update() {
    if (!Desktop()) return;
    if (!isMouseOver && engine::Input::GetMouseButtonDown(0)) StartSequence(closeAfterClick());
}

engine::Sequence UpgradeBarInactive::closeAfterClick() {
    co_await engine::Wait(0.12f);
    if (!isMouseOver) gameObject().SetActive(false);
}
