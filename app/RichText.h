// A label's rich text as the player sees it: the colour tags turned into coloured stretches of
// text, the other style tags taken out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace app {

struct ColoredText {
    std::string utf8;
    engine::Color color;
};

// Splits a label text at its tags. "<color=NAME>" or "<color=#RRGGBB[AA]>" colours what follows
// until the matching "</color>" (tags nest; a close with nothing open is dropped); bold, italic,
// underline, strike and size tags are dropped. A tag this list lacks, or a colour that cannot be
// read, is shown as it is written, so nothing the player should see goes missing.
std::vector<ColoredText> ParseRichText(std::string_view text, engine::Color base);

// A tag's colour: an HTML colour name or code as the engine reads them, quotes allowed.
std::optional<engine::Color> ParseTagColor(std::string_view text);

}  // namespace app
