// Reading the colour tags of label texts.
#include "app/RichText.h"

#include "engine/HtmlColor.h"

namespace app {
namespace {

// Style tags that change nothing we draw: taken out of the text.
bool IsDroppedTag(std::string_view tag) {
    // Matched exactly, in lower case.
    constexpr std::string_view kPlain[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "/size"};
    for (auto plain : kPlain)
        if (tag == plain) return true;
    // "size=" with no value after it is not a size tag and stays visible.
    return tag.starts_with("size=") && tag.size() > 5;
}

}  // namespace

std::optional<engine::Color> ParseTagColor(std::string_view text) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return engine::ParseHtmlColor(text);
}

std::vector<ColoredText> ParseRichText(std::string_view text, engine::Color base) {
    std::vector<ColoredText> spans;
    std::vector<engine::Color> stack;
    auto current = [&] { return stack.empty() ? base : stack.back(); };
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const auto color = current();
        // Neighbouring pieces of one colour join, so a dropped tag leaves no seam: "a<b>b</b>c"
        // gives a single span.
        if (spans.empty() || !(spans.back().color == color)) spans.push_back({{}, color});
        spans.back().utf8 += piece;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const auto open = text.find('<', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, open - i));
        const auto close = text.find('>', open + 1);
        // No '>' is left in the text, so no further tag can follow and the rest is shown as
        // written.
        if (close == std::string_view::npos) {
            append(text.substr(open));
            break;
        }
        const auto tag = text.substr(open + 1, close - open - 1);
        bool understood = true;
        if (tag.starts_with("color=")) {
            if (auto color = ParseTagColor(tag.substr(6)))
                stack.push_back(*color);
            else
                understood = false;
        } else if (tag == "/color") {
            // Back to the colour of the enclosing tag, or to the base colour when none is open.
            if (!stack.empty()) stack.pop_back();
        } else if (!IsDroppedTag(tag)) {
            understood = false;
        }
        if (understood) {
            i = close + 1;
        } else {
            // Shown literally; the text after the '<' is read again, so a real tag inside still works.
            append(text.substr(open, 1));
            // In "a<<b>c" the first '<' pairs with the '>' into the unknown tag "<b". Only that
            // '<' is shown, then "<b>" is read and dropped, leaving "a<c".
            i = open + 1;
        }
    }
    return spans;
}

}  // namespace app
