// Reading the colour tags of label texts.
#include "app/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace app {
namespace {

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

// The colour names labels use, with the usual web values.
constexpr std::array<NamedColor, 22> kNamed{{
    {"aqua", {0, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647058845f, 0.164705887f, 0.164705887f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"darkblue", {0, 0, 0.627451003f, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"green", {0, 0.501960814f, 0, 1}},
    {"grey", {0.501960814f, 0.501960814f, 0.501960814f, 1}},
    {"gray", {0.501960814f, 0.501960814f, 0.501960814f, 1}},
    {"lightblue", {0.678431392f, 0.847058833f, 0.901960790f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"maroon", {0.501960814f, 0, 0, 1}},
    {"navy", {0, 0, 0.501960814f, 1}},
    {"olive", {0.501960814f, 0.501960814f, 0, 1}},
    {"orange", {1, 0.647058845f, 0, 1}},
    {"purple", {0.501960814f, 0, 0.501960814f, 1}},
    {"red", {1, 0, 0, 1}},
    {"silver", {0.752941191f, 0.752941191f, 0.752941191f, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Style tags that change nothing we draw: taken out of the text.
bool IsDroppedTag(std::string_view lowerTag) {
    constexpr std::string_view kPlain[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "/size"};
    for (auto tag : kPlain)
        if (lowerTag == tag) return true;
    return lowerTag.starts_with("size=");
}

}  // namespace

std::optional<engine::Color> ParseTagColor(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (text.starts_with('#')) {
        const auto hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<float, 4> channel{0, 0, 0, 1};
        const bool shortForm = hex.size() <= 4;
        const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (std::size_t i = 0; i < count; ++i) {
            int value;
            if (shortForm) {
                const int d = HexDigit(hex[i]);
                if (d < 0) return std::nullopt;
                value = d * 17;
            } else {
                const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
                if (hi < 0 || lo < 0) return std::nullopt;
                value = hi * 16 + lo;
            }
            channel[i] = value / 255.0f;
        }
        return engine::Color{channel[0], channel[1], channel[2], channel[3]};
    }
    const auto lower = Lower(text);
    for (const auto& named : kNamed)
        if (named.name == lower) return named.color;
    return std::nullopt;
}

std::vector<ColoredText> ParseRichText(std::string_view text, engine::Color base) {
    std::vector<ColoredText> spans;
    std::vector<engine::Color> stack;
    auto current = [&] { return stack.empty() ? base : stack.back(); };
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const auto color = current();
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
        if (close == std::string_view::npos) {
            append(text.substr(open));
            break;
        }
        const auto tag = text.substr(open + 1, close - open - 1);
        const auto lower = Lower(tag);
        bool understood = true;
        if (lower.starts_with("color=")) {
            if (auto color = ParseTagColor(tag.substr(6)))
                stack.push_back(*color);
            else
                understood = false;
        } else if (lower == "/color") {
            if (!stack.empty()) stack.pop_back();
        } else if (!IsDroppedTag(lower)) {
            understood = false;
        }
        if (understood) {
            i = close + 1;
        } else {
            // Shown literally; the text after the '<' is read again, so a real tag inside still works.
            append(text.substr(open, 1));
            i = open + 1;
        }
    }
    return spans;
}

}  // namespace app
