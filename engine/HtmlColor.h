// engine/HtmlColor.h — colours written as HTML colour codes or names, as the scene settings and
// the colour tags of labels write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// "#RRGGBB", "RRGGBB", "#RGB", "#RGBA", "#RRGGBBAA" (hexadecimal digits in either case; alpha 1
// when not given) or a colour name ("red", "green", "yellow", "white", "black", "orange",
// "lightblue", ...). Nothing for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);

// Each channel clamped to 0..1 and rounded to 0..255, in upper-case hexadecimal: "RRGGBB" and
// "RRGGBBAA".
std::string ColorToHex(Color color);
std::string ColorToHexRGBA(Color color);

}  // namespace engine
