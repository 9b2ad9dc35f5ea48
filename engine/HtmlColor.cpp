// engine/HtmlColor.cpp — HTML colour codes and names.
#include "engine/HtmlColor.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// `rgb` packs the channels as 0xRRGGBB; alpha is not stored and becomes 1 when a name is matched.
struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The HTML colour names the labels and settings may use, with their HTML values.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"black", 0x000000},    {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},     {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"lightblue", 0xADD8E6},
    {"darkblue", 0x0000A0}, {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
    {"fuchsia", 0xFF00FF},  {"lime", 0x00FF00},   {"grey", 0x808080},   {"gray", 0x808080},
    {"silver", 0xC0C0C0},   {"purple", 0x800080}, {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"navy", 0x000080},     {"teal", 0x008080},
}};

// The value 0..15 of a digit in either case, or -1, which ParseHtmlColor uses to tell codes from
// names.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(unsigned byte) {
    return static_cast<float>(byte) / 255.0f;
}

// NaN is replaced first, because converting it to an unsigned is undefined. In the default
// rounding mode halves go to the even number: 0.5 gives 127.5 and then 128.
unsigned ToByte(float channel) {
    float c = std::isnan(channel) ? 0.0f : Clamp01(channel);
    return static_cast<unsigned>(std::nearbyint(c * 255.0f));
}

// Only the low four bits count, so callers can pass a whole byte to get its second digit.
char HexChar(unsigned v) {
    return "0123456789ABCDEF"[v & 15];
}

}  // namespace

// Text made only of hexadecimal digits is judged by its length, and anything else is looked up as
// a name. Names must match exactly, in lower case: "Red" gives nothing.
std::optional<Color> ParseHtmlColor(std::string_view text) {
    bool hash = !text.empty() && text.front() == '#';
    std::string_view digits = hash ? text.substr(1) : text;
    bool allHex = !digits.empty();
    for (char c : digits) allHex = allHex && HexDigit(c) >= 0;
    if (allHex) {
        // The short forms need their '#', so that a name can never read as digits.
        if (hash && (digits.size() == 3 || digits.size() == 4)) {
            // A short digit stands for itself doubled, which is a multiplication by 17: "#F80"
            // gives 255, 136, 0. The preset 15 makes a missing alpha 255.
            unsigned v[4] = {15, 15, 15, 15};
            for (size_t i = 0; i < digits.size(); ++i) v[i] = HexDigit(digits[i]);
            return Color(Channel(v[0] * 17), Channel(v[1] * 17), Channel(v[2] * 17), Channel(v[3] * 17));
        }
        if (digits.size() == 6 || digits.size() == 8) {
            // Two digits make one channel, so "FF8000" gives 255, 128, 0, and the fourth value
            // stays 255 unless eight digits are given.
            unsigned v[4] = {255, 255, 255, 255};
            for (size_t i = 0; i < digits.size() / 2; ++i)
                v[i] = HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
            return Color(Channel(v[0]), Channel(v[1]), Channel(v[2]), Channel(v[3]));
        }
        // No name in the table consists of hexadecimal digits alone, so a wrong length can end the
        // search here.
        return std::nullopt;
    }
    if (hash) return std::nullopt;
    for (const auto& named : kNamedColors)
        if (named.name == text)
            return Color(Channel(named.rgb >> 16), Channel((named.rgb >> 8) & 255), Channel(named.rgb & 255),
                         1);
    return std::nullopt;
}

std::string ColorToHex(Color color) {
    std::string s;
    for (float c : {color.r, color.g, color.b}) {
        unsigned b = ToByte(c);
        // High digit first: 165 gives 10 and then 5, written "A5".
        s += HexChar(b >> 4);
        s += HexChar(b);
    }
    return s;
}

std::string ColorToHexRGBA(Color color) {
    unsigned a = ToByte(color.a);
    return ColorToHex(color) + HexChar(a >> 4) + HexChar(a);
}

}  // namespace engine
