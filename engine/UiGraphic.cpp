// engine/UiGraphic.cpp — graphic alpha, label measuring and the text a label shows.
#include "engine/UiGraphic.h"

#include <algorithm>
#include <array>

#include <utf8cpp/utf8.h>

#include "engine/HtmlColor.h"
#include "engine/Object.h"
#include "engine/UiLayout.h"

namespace engine {

float Graphic::drawnAlpha() const {
    return graphicColor.a * CanvasGroup::AlphaAt(gameObject());
}

namespace {

Label::Measurer& CurrentMeasurer() {
    static Label::Measurer measurer;
    return measurer;
}

// How many times the measurer was set: what was measured before holds no longer.
std::uint64_t& MeasurerChanges() {
    static std::uint64_t changes = 0;
    return changes;
}

size_t CodePoints(std::string_view s) {
    // An invalid byte counts as one glyph (the window shows a replacement for it).
    size_t n = 0;
    auto it = s.begin();
    while (it != s.end()) {
        try {
            utf8::next(it, s.end());
        } catch (const utf8::exception&) {
            ++it;
        }
        ++n;
    }
    return n;
}

// The length of a style tag starting at `text[0]` == '<' that the window takes out; 0 when the
// text there is no tag it knows.
size_t StyleTagLength(std::string_view text) {
    size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(1, close - 1);
    static constexpr std::array<std::string_view, 10> kPlain{"b",  "/b", "i",  "/i",     "u",
                                                             "/u", "s",  "/s", "/color", "/size"};
    if (std::find(kPlain.begin(), kPlain.end(), inner) != kPlain.end()) return close + 1;
    auto value = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (inner.substr(0, prefix.size()) != prefix) return std::nullopt;
        std::string_view v = inner.substr(prefix.size());
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    };
    if (auto c = value("color=")) return ParseHtmlColor(*c) ? close + 1 : 0;
    if (auto s = value("size=")) return s->empty() ? 0 : close + 1;
    return 0;
}

}  // namespace

std::string VisibleText(std::string_view richText) {
    std::string out;
    size_t i = 0;
    while (i < richText.size()) {
        if (richText[i] == '<') {
            if (size_t n = StyleTagLength(richText.substr(i))) {
                i += n;
                continue;
            }
        }
        out += richText[i++];
    }
    return out;
}

const std::string* LabelSizeGroup::TextOf(const Label& label) const {
    for (const Member& m : members)
        if (m.label == &label) return m.text;
    return nullptr;
}

void Label::JoinSizeGroup(const std::shared_ptr<LabelSizeGroup>& group, const std::string* text) {
    if (!group || !text) return;
    group->members.push_back({this, text});
    sizeGroups.push_back(group);
}

const LabelSizeGroup* Label::DrawnSizeGroup() const {
    for (const auto& group : sizeGroups)
        if (const std::string* text = group->TextOf(*this); text && *text == labelText) return group.get();
    return nullptr;
}

std::uint64_t Label::changeCount() const {
    // The counts only go up, so their sum goes up whenever any of them does.
    return changes + MeasurerChanges() + (hasObject() ? gameObject().rect().changeCount() : 0);
}

void Label::SetMeasurer(Measurer measurer) {
    CurrentMeasurer() = std::move(measurer);
    ++MeasurerChanges();
}

float Label::preferredWidth() const {
    return preferredWidth(VisibleText(labelText));
}

float Label::preferredWidth(std::string_view visible) const {
    if (const auto& measure = CurrentMeasurer()) return measure(*this, visible);
    size_t longest = 0;
    size_t start = 0;
    while (start <= visible.size()) {
        size_t end = visible.find('\n', start);
        if (end == std::string::npos) end = visible.size();
        longest = std::max(longest, CodePoints(visible.substr(start, end - start)));
        start = end + 1;
    }
    return static_cast<float>(longest) * size * kGlyphWidth;
}

}  // namespace engine
