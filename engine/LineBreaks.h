// engine/LineBreaks.h — where a text wrapped to a width may start a new line. The window's text
// renderer breaks its lines here, and whatever counts the rows a text will take asks the same.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Whether a wrapped line may start at `text[at]` (0 < at < text.size()) of a text of code points:
// after a blank, after a hyphen between two letters, and before or after a Chinese or Japanese
// letter unless a mark keeps the two together (a voicing mark, a small kana or a closing mark
// never starts a line, an opening mark never ends one, a small tsu keeps the kana after it).
// Korean breaks at its blanks, as Latin text does. A line break in the text starts a line of
// its own: the place just after one is not asked.
bool MayBreakBefore(std::u32string_view text, std::size_t at);

}  // namespace engine
