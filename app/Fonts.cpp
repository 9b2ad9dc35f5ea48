// The font role table and the faces behind it, with the glyph-by-glyph fallback between them.
#include "app/Fonts.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"

namespace app {
namespace {

// Finds a role for a font name and draws its text from whichever installed faces have the glyphs.
// Open has to run first: it fills one slot per face with a small open font for glyph queries and
// with the file and index it came from. Chain then lists a role's opened faces in order of
// preference, SplitRuns and MissingGlyphs put each code point to them in that order, and Sized
// opens a face again at the size to draw. Fonts of both sorts stay open until the library is
// destroyed.
constexpr FontRole kBody{"", Script::Latin, false, false};

// English roles first, then the Russian, Japanese, Chinese and Korean ones.
constexpr FontRole kRoles[] = {
    {"ChangaBoldSDF1", Script::Latin, true, true},
    {"ChangaBoldSDF", Script::Latin, true, false},
    {"changaMedium", Script::Latin, true, false},
    {"MontserratMediumSDF1", Script::Latin, false, true},
    {"MontserratSemiBold", Script::Latin, true, false},
    {"MontserratExtraLight", Script::Latin, false, false},
    {"MontserratRegular", Script::Latin, false, false},
    {"MontserratBold", Script::Latin, true, false},
    {"AlataRegular", Script::Latin, false, false},
    {"liberationSans", Script::Latin, false, false},
    {"myriadPro", Script::Latin, false, false},
    {"robotoBold", Script::Latin, true, false},
    {"russianLight", Script::Latin, false, false},
    {"russianNono_SemiSkinny", Script::Latin, false, false},
    {"russianNono_Medium", Script::Latin, false, false},
    {"russianNono_MediumOutLine", Script::Latin, false, true},
    {"russianNono_Bold", Script::Latin, true, false},
    {"russian_SemiBold", Script::Latin, true, false},
    {"russianNonoBoldOutLine", Script::Latin, true, true},
    {"japaneseLight", Script::Japanese, false, false},
    {"japaneseRegular", Script::Japanese, false, false},
    {"japaneseMedium", Script::Japanese, false, false},
    {"japaneseMediumOutline", Script::Japanese, false, true},
    {"japaneseBold", Script::Japanese, true, false},
    {"japaneseBoldOutline", Script::Japanese, true, true},
    {"japaneseSemiBold", Script::Japanese, true, false},
    {"chineseFont", Script::Chinese, false, false},
    {"chineseRegulatOutline", Script::Chinese, false, true},
    {"chineseBoldOutline", Script::Chinese, true, true},
    {"koreanFont", Script::Korean, false, false},
    // The fonts of floating texts and pop-ups, one per language.
    {"english", Script::Latin, true, false},
    {"russian", Script::Latin, true, false},
    {"japanese", Script::Japanese, true, false},
    {"chinese", Script::Chinese, true, false},
    {"korean", Script::Korean, true, false},
};

// Rows that share a file have to spell it the same: Open compares these strings to fill several
// faces from one pass over a collection.
constexpr const char* kCjkRegular = "opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "opentype/noto/NotoSansCJK-Bold.ttc";
// Each FaceId has one row, and its number is the slot in the library's arrays, so a new face also
// needs a larger kFaceCount. A family has to match the name the font reports exactly.
constexpr FaceSource kSources[] = {
    {FaceId::Sans, "truetype/dejavu/DejaVuSans.ttf", nullptr},
    {FaceId::SansBold, "truetype/dejavu/DejaVuSans-Bold.ttf", nullptr},
    {FaceId::CjkJapanese, kCjkRegular, "Noto Sans CJK JP"},
    {FaceId::CjkJapaneseBold, kCjkBold, "Noto Sans CJK JP"},
    {FaceId::CjkKorean, kCjkRegular, "Noto Sans CJK KR"},
    {FaceId::CjkKoreanBold, kCjkBold, "Noto Sans CJK KR"},
    {FaceId::CjkChinese, kCjkRegular, "Noto Sans CJK SC"},
    {FaceId::CjkChineseBold, kCjkBold, "Noto Sans CJK SC"},
    {FaceId::CjkTraditional, kCjkRegular, "Noto Sans CJK TC"},
    {FaceId::CjkTraditionalBold, kCjkBold, "Noto Sans CJK TC"},
};

// The faces of each script, best first, in regular weight; bold is the next enumerator.
constexpr std::array<FaceId, 5> kLatinOrder{FaceId::Sans, FaceId::CjkJapanese, FaceId::CjkChinese,
                                            FaceId::CjkTraditional, FaceId::CjkKorean};
// The script's own family leads, because the CJK languages draw many shared characters
// differently. Sans comes last, so Latin letters in such a role also come from a CJK face that has
// them.
constexpr std::array<FaceId, 5> kJapaneseOrder{FaceId::CjkJapanese, FaceId::CjkChinese,
                                               FaceId::CjkTraditional, FaceId::CjkKorean, FaceId::Sans};
constexpr std::array<FaceId, 5> kChineseOrder{FaceId::CjkChinese, FaceId::CjkTraditional, FaceId::CjkJapanese,
                                              FaceId::CjkKorean, FaceId::Sans};
constexpr std::array<FaceId, 5> kKoreanOrder{FaceId::CjkKorean, FaceId::CjkJapanese, FaceId::CjkChinese,
                                             FaceId::CjkTraditional, FaceId::Sans};

// Only for a regular face: Sans (0) gives SansBold (1), but a bold one would land in the next
// family. This rests on FaceId alternating regular and bold.
FaceId Bold(FaceId regular) {
    return static_cast<FaceId>(static_cast<int>(regular) + 1);
}

// The ordinary, the ideographic and the no-break space. Tabs and line breaks are not among them.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u00A0';
}
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Writes one to four bytes, the first telling the length and the others carrying six bits each:
// U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::span<const FontRole> FontRoles() {
    return kRoles;
}

// Exact match, case included. The reference points into static tables, so it stays valid for the
// whole run.
const FontRole& FindFontRole(std::string_view name) {
    for (const auto& role : kRoles)
        if (role.name == name) return role;
    return kBody;
}

std::span<const FaceSource> FaceSources() {
    return kSources;
}

// Sized fonts and probes are separate handles, so each is closed once, and all of them before the
// font library shuts down.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : sized) TTF_CloseFont(font);
    for (auto* probe : probes)
        if (probe) TTF_CloseFont(probe);
    // Only the object that started SDL_ttf stops it; when it was already running, its other users
    // keep it.
    if (ownsTtf) TTF_Quit();
}

bool FontLibrary::Open(std::string& error, const std::string& fontRoot) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            error = std::string("The font renderer could not start: ") + TTF_GetError();
            return false;
        }
        ownsTtf = true;
    }
    int opened = 0;
    for (const auto& source : kSources) {
        const auto path = (std::filesystem::path(fontRoot) / source.file).string();
        const int slot = static_cast<int>(source.id);
        // A collection holds several families: take the face whose family is the one asked for.
        // Each face of a file is opened once for all the sources in it (opening one reads much of
        // a large collection), the earlier ones found already skipped.
        if (!probes[slot]) {
            // The loop normally ends when an index past the last face fails to open; 32 is only an
            // upper bound.
            for (long index = 0; index < 32; ++index) {
                const bool taken =
                    std::any_of(std::begin(kSources), std::end(kSources), [&](const FaceSource& s) {
                        // If an earlier row kept face 0 of this file, the search for the next row
                        // starts by opening face 1.
                        const int other = static_cast<int>(s.id);
                        return probes[other] && sources[other].file == path && sources[other].index == index;
                    });
                if (taken) continue;
                TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 16, index);
                // A missing file fails at index 0 and ends the search at once.
                if (!font) break;
                const char* family = TTF_FontFaceFamilyName(font);
                bool kept = false;
                for (const auto& other : kSources) {
                    const int o = static_cast<int>(other.id);
                    if (probes[o] || std::string_view(other.file) != source.file) continue;
                    // Without a family the first face will do. The row filled here may be a later
                    // one than the row being searched for; the outer loop then goes on to the next
                    // index.
                    if (!other.family || (family && std::string_view(family) == other.family)) {
                        // The slot now owns the handle. The break below keeps a second row from
                        // taking the same one, which would close it twice.
                        probes[o] = font;
                        sources[o] = {path, index};
                        ++opened;
                        kept = true;
                        break;
                    }
                }
                if (!kept) TTF_CloseFont(font);
                if (probes[slot]) break;
            }
        }
        if (!probes[slot])
            engine::LogWarning("Font face not found: " + path +
                               (source.family ? std::string(" ") + source.family : ""));
    }
    if (opened == 0) {
        error = "No font face could be opened under " + fontRoot;
        return false;
    }
    return true;
}

std::vector<FaceId> FontLibrary::Chain(const FontRole& role) const {
    std::span<const FaceId> order = kLatinOrder;
    if (role.script == Script::Japanese) order = kJapaneseOrder;
    if (role.script == Script::Chinese) order = kChineseOrder;
    if (role.script == Script::Korean) order = kKoreanOrder;
    // At most one face per family goes in, so the chain has up to five entries, and none when
    // nothing opened.
    std::vector<FaceId> chain;
    for (FaceId regular : order) {
        // The wanted weight first; the other weight of the same face still beats a box.
        const FaceId first = role.bold ? Bold(regular) : regular;
        const FaceId second = role.bold ? regular : Bold(regular);
        if (Has(first))
            chain.push_back(first);
        else if (Has(second))
            chain.push_back(second);
    }
    return chain;
}

bool FontLibrary::Provides(FaceId face, char32_t codePoint) const {
    TTF_Font* probe = probes[static_cast<int>(face)];
    return probe && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(codePoint)) != 0;
}

std::vector<TextRun> FontLibrary::SplitRuns(std::u32string_view text, std::span<const FaceId> chain) const {
    std::vector<TextRun> runs;
    // Without a face there is no front() to fall back on, so the text gives no runs.
    if (chain.empty()) return runs;
    for (char32_t c : text) {
        FaceId face = chain.front();
        // With a chain of Sans then Japanese, a space between two kanji would go to Sans and cut
        // the text into three runs; this keeps it as one.
        if (IsBlank(c) && !runs.empty() && Provides(runs.back().face, c)) {
            face = runs.back().face;
        } else {
            for (FaceId candidate : chain)
                if (Provides(candidate, c)) {
                    face = candidate;
                    break;
                }
        }
        // A run ends only where the face changes, so the runs joined in order give the whole text
        // back.
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        AppendUtf8(runs.back().utf8, c);
    }
    return runs;
}

std::vector<char32_t> FontLibrary::MissingGlyphs(std::u32string_view text,
                                                 std::span<const FaceId> chain) const {
    std::vector<char32_t> missing;
    for (char32_t c : text) {
        if (IsControl(c)) continue;
        const bool found = std::any_of(chain.begin(), chain.end(), [&](FaceId f) { return Provides(f, c); });
        // Each missing code point is listed once, in order of first appearance. With an empty
        // chain everything but controls is missing.
        if (!found && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

TTF_Font* FontLibrary::Sized(FaceId face, int pixelSize, int outline) {
    const int slot = static_cast<int>(face);
    if (!probes[slot]) return nullptr;
    // Clamped before the key is made, so requests for 1000 and 1500 pixels share one font.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    outline = std::clamp(outline, 0, 64);
    const auto key = std::make_tuple(slot, pixelSize, outline);
    if (auto it = sized.find(key); it != sized.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(sources[slot].file.c_str(), pixelSize, sources[slot].index);
    // A failure is not remembered; the next request tries again.
    if (!font) return nullptr;
    // The outline is a setting of the font itself, hence its place in the key: plain and rimmed
    // text use separate fonts.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    // The library keeps ownership, so callers must not close what they get.
    sized.emplace(key, font);
    return font;
}

}  // namespace app
