// The faces behind the game's font roles: one table from the font names that labels carry to a
// face, a weight and an outline, and the per-glyph fallback that keeps every language readable.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace app {

// The writing a role is made for; it picks the first face of the role's fallback chain.
enum class Script : std::uint8_t { Latin, Japanese, Chinese, Korean };

// The installed faces, regular and bold of each.
enum class FaceId : std::uint8_t {
    Sans,
    SansBold,
    CjkJapanese,
    CjkJapaneseBold,
    CjkKorean,
    CjkKoreanBold,
    CjkChinese,
    CjkChineseBold,
    CjkTraditional,
    CjkTraditionalBold,
};
inline constexpr int kFaceCount = 10;

struct FontRole {
    std::string_view name;  // the font name a label carries
    Script script;
    bool bold;
    bool outlined;  // drawn with a dark rim, for titles and text over busy backgrounds
};

// Every font role of the game, one row each.
std::span<const FontRole> FontRoles();
// The role of that name; a name the table lacks is drawn as plain body text.
const FontRole& FindFontRole(std::string_view name);

// Where a face lives: a file and, for a font collection, the family to take from it.
struct FaceSource {
    FaceId id;
    const char* file;
    const char* family;  // nullptr: the file holds one face
};
std::span<const FaceSource> FaceSources();

// One stretch of text drawn with one face.
struct TextRun {
    FaceId face;
    std::string utf8;
};

class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens every face it can find under `fontRoot` (the system's font folder by default).
    // False, with the reason in `error`, when no face at all could be opened; a face that is
    // missing alone is only written to the log, its glyphs then come from the next in the chain.
    bool Open(std::string& error, const std::string& fontRoot = "/usr/share/fonts");
    bool Has(FaceId face) const { return probes[static_cast<int>(face)] != nullptr; }

    // The faces that draw a role's text, best first; only faces that opened.
    std::vector<FaceId> Chain(const FontRole& role) const;
    bool Provides(FaceId face, char32_t codePoint) const;

    // Splits text into runs, each code point going to the first face of the chain that has it
    // (blanks stay with the run they are in). A code point no face has goes to the chain's first
    // face, which draws its empty box.
    std::vector<TextRun> SplitRuns(std::u32string_view text, std::span<const FaceId> chain) const;
    // The code points of `text` (line breaks and other controls aside) that no face of the chain has.
    std::vector<char32_t> MissingGlyphs(std::u32string_view text, std::span<const FaceId> chain) const;

    // The face at a pixel size, with an outline of `outline` pixels (0: none); kept open for reuse.
    TTF_Font* Sized(FaceId face, int pixelSize, int outline);

private:
    struct Opened {
        std::string file;
        long index = 0;
    };
    std::array<Opened, kFaceCount> sources{};
    std::array<TTF_Font*, kFaceCount> probes{};  // a small open copy of each face for glyph queries
    std::map<std::tuple<int, int, int>, TTF_Font*> sized;
    bool ownsTtf = false;
};

}  // namespace app
