// Laying out and drawing label texts: colour spans, face runs, lines, then one texture per text.
#include "app/TextRenderer.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/RichText.h"
#include "engine/LineBreaks.h"

namespace app {
namespace {

// How long a text not drawn keeps its texture, in frames: counters that change every frame
// then cost one texture each, and a panel switched back and forth needs no new ones.
constexpr std::uint64_t kKeepFrames = 90;
constexpr int kMaxTextureSide = 8192;

struct Glyph {
    char32_t code;
    std::uint16_t span;
    FaceId face;
    int advance;
};

// Relative luminance (as the contrast rules count it) of a colour.
float Luminance(engine::Color c) {
    auto linear = [](float v) {
        v = engine::Clamp01(v);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

SDL_Color ToSdl(engine::Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

int OutlineFor(int pixelSize) {
    return std::max(1, pixelSize / 14);
}

// How wide the face lays out `utf8` as one piece. The shaper can set a glyph wider than its own
// advance says (a blank between hangul syllables takes half as much again), so a line is as wide
// as this, not as its advances added up.
int ShapedWidth(TTF_Font* font, const std::string& utf8) {
    int w = 0, h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The advance of each of a run's code points, stretched or squeezed so that they add up to the
// width the face lays the whole run out at: what a line break between two of them sees.
std::vector<int> RunAdvances(TTF_Font* font, const std::u32string& codes) {
    std::vector<int> advances(codes.size(), 0);
    // Line by line: a hard break takes no room.
    for (std::size_t begin = 0; begin < codes.size();) {
        std::size_t end = begin;
        long long sum = 0;
        for (; end < codes.size() && codes[end] != U'\n'; ++end) {
            if (font)
                TTF_GlyphMetrics32(font, codes[end], nullptr, nullptr, nullptr, nullptr, &advances[end]);
            sum += advances[end];
        }
        const int shaped = ShapedWidth(font, utf8::utf32to8(codes.substr(begin, end - begin)));
        if (sum > 0 && shaped > 0 && shaped != sum) {
            // Spread the difference over the glyphs in proportion to their advances, carrying
            // the rounding, so the total is exact.
            long long before = 0, placed = 0;
            for (std::size_t i = begin; i < end; ++i) {
                before += advances[i];
                const long long upTo = before * shaped / sum;
                advances[i] = static_cast<int>(upTo - placed);
                placed = upTo;
            }
        }
        begin = end + 1;
    }
    return advances;
}

}  // namespace

TextRenderer::~TextRenderer() {
    Forget();
}

void TextRenderer::Forget() {
    for (auto& [key, entry] : cache)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    cache.clear();
}

void TextRenderer::EndFrame() {
    ++frame;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

float TextRenderer::MeasureWidth(std::string_view visibleText, std::string_view fontRole, float size) {
    if (!(size > 0) || visibleText.empty()) return 0;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
    const auto chain = fonts.Chain(FindFontRole(fontRole));
    if (chain.empty()) return 0;
    std::string valid;
    utf8::replace_invalid(visibleText.begin(), visibleText.end(), std::back_inserter(valid));
    // Line by line, each run of one face as the face lays it out.
    int widest = 0;
    std::size_t begin = 0;
    while (begin <= valid.size()) {
        const std::size_t end = std::min(valid.find('\n', begin), valid.size());
        int line = 0;
        for (const auto& run : fonts.SplitRuns(utf8::utf8to32(valid.substr(begin, end - begin)), chain))
            line += ShapedWidth(fonts.Sized(run.face, pixelSize, 0), run.utf8);
        widest = std::max(widest, line);
        begin = end + 1;
    }
    return static_cast<float>(widest) * size / pixelSize;
}

TextRenderer::Entry* TextRenderer::Find(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                                        float pixelsPerUnit) {
    if (text.empty() || !(pixelsPerUnit > 0) || !(style.size > 0)) return nullptr;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(style.size * pixelsPerUnit)), 1, 1000);
    const int wrapWidth = style.wrap && box.w > 0 ? static_cast<int>(box.w * pixelsPerUnit) : 0;

    std::string& key = scratchKey;
    key.clear();
    key.append(text).append("\x1f").append(style.fontRole);
    for (float v :
         {static_cast<float>(pixelSize), style.lineSpacing, style.color.r, style.color.g, style.color.b,
          style.color.a, static_cast<float>(wrapWidth), static_cast<float>(style.hAlign)}) {
        key.append("\x1f").append(std::to_string(v));
    }
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Render(text, style, pixelSize, wrapWidth)).first;
    Entry& entry = it->second;
    entry.lastUsed = frame;
    return entry.texture ? &entry : nullptr;
}

SDL_FRect TextRenderer::Place(const Entry& entry, const TextStyle& style, const SDL_FRect& box,
                              float pixelsPerUnit) const {
    const float w = entry.width / pixelsPerUnit, h = entry.height / pixelsPerUnit;
    SDL_FRect dest{box.x, box.y, w, h};
    if (style.hAlign == HAlign::Center) dest.x = box.x + (box.w - w) / 2;
    if (style.hAlign == HAlign::Right) dest.x = box.x + box.w - w;
    if (style.vAlign == VAlign::Middle) dest.y = box.y + (box.h - h) / 2;
    if (style.vAlign == VAlign::Bottom) dest.y = box.y + box.h - h;
    return dest;
}

SDL_FRect TextRenderer::Bounds(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                               float pixelsPerUnit) {
    const Entry* entry = Find(text, style, box, pixelsPerUnit);
    return entry ? Place(*entry, style, box, pixelsPerUnit) : SDL_FRect{box.x, box.y, 0, 0};
}

bool TextRenderer::Fits(const SDL_FRect& ink, const SDL_FRect& box, float size) {
    return ink.w <= box.w + 2 && ink.h <= box.h + std::max(4.0f, size * 0.5f);
}

float TextRenderer::FittingSize(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                                float pixelsPerUnit, float smallestSize) {
    TextStyle fitted = style;
    const float smallest = std::max(style.size * 0.4f, smallestSize);
    // Smaller letters also where a word had to be cut in two to fit a line, or where the wrap
    // puts a line onto the one above (a spacing made for one line).
    while (fitted.size > smallest && (!Fits(Bounds(text, fitted, box, pixelsPerUnit), box, fitted.size) ||
                                      CutsAWord(text, fitted, box, pixelsPerUnit) ||
                                      WrapMakesLinesMeet(text, fitted, box, pixelsPerUnit)))
        fitted.size = std::max(smallest, fitted.size * 0.92f);
    return fitted.size;
}

bool TextRenderer::WrapMakesLinesMeet(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                                      float pixelsPerUnit) {
    const Entry* entry = Find(text, style, box, pixelsPerUnit);
    return entry && entry->wrapMeets;
}

bool TextRenderer::LinesMeet(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                             float pixelsPerUnit) {
    const Entry* entry = Find(text, style, box, pixelsPerUnit);
    return entry && entry->linesMeet;
}

bool TextRenderer::CutsAWord(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                             float pixelsPerUnit) {
    const Entry* entry = Find(text, style, box, pixelsPerUnit);
    return entry && entry->cutAWord;
}

SDL_Texture* TextRenderer::Picture(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                                   float pixelsPerUnit) {
    const Entry* entry = Find(text, style, box, pixelsPerUnit);
    return entry ? entry->texture : nullptr;
}

void TextRenderer::Draw(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                        float pixelsPerUnit, float alpha) {
    if (alpha <= 0) return;
    const Entry* entry = Find(text, style, box, pixelsPerUnit);
    if (!entry) return;
    const SDL_FRect dest = Place(*entry, style, box, pixelsPerUnit);
    SDL_SetTextureAlphaMod(entry->texture, static_cast<Uint8>(std::lround(engine::Clamp01(alpha) * 255.0f)));
    SDL_RenderCopyF(renderer, entry->texture, nullptr, &dest);
}

TextRenderer::Entry TextRenderer::Render(std::string_view text, const TextStyle& style, int pixelSize,
                                         int wrapWidth) {
    const FontRole& role = FindFontRole(style.fontRole);
    const auto chain = fonts.Chain(role);
    if (chain.empty()) return {};
    TTF_Font* primary = fonts.Sized(chain.front(), pixelSize, 0);
    if (!primary) return {};
    const int outline = role.outlined ? OutlineFor(pixelSize) : 0;

    // Colour spans, then each code point with its face and advance.
    const auto spans = ParseRichText(text, style.color);
    std::vector<Glyph> glyphs;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        std::u32string codes;
        try {
            codes = utf8::utf8to32(spans[s].utf8);
        } catch (const utf8::exception&) {
            // A broken byte sequence shows as replacement marks, never as a crash.
            std::string fixed;
            utf8::replace_invalid(spans[s].utf8.begin(), spans[s].utf8.end(), std::back_inserter(fixed));
            codes = utf8::utf8to32(fixed);
        }
        for (const auto& run : fonts.SplitRuns(codes, chain)) {
            TTF_Font* font = fonts.Sized(run.face, pixelSize, 0);
            const std::u32string runCodes = utf8::utf8to32(run.utf8);
            const std::vector<int> advances = RunAdvances(font, runCodes);
            for (std::size_t i = 0; i < runCodes.size(); ++i)
                glyphs.push_back({runCodes[i], static_cast<std::uint16_t>(s), run.face, advances[i]});
        }
    }

    // Lines: hard breaks, and word wrap at blanks, between wide characters and after a hyphen
    // that joins two words, by the rules every row count of a text shares.
    std::u32string codePoints;
    codePoints.reserve(glyphs.size());
    for (const Glyph& g : glyphs) codePoints += g.code;
    struct Line {
        std::size_t begin, end;
        int width;
    };
    // Whether the last breaking had to cut a word that has no place to break in two.
    bool cutAWord = false;
    auto breakLines = [&](int wrapAt) {
        std::vector<Line> broken;
        cutAWord = false;
        std::size_t begin = 0, lastBreak = std::string::npos;
        int width = 0;
        for (std::size_t i = 0; i <= glyphs.size(); ++i) {
            if (i == glyphs.size() || glyphs[i].code == U'\n') {
                broken.push_back({begin, i, width});
                begin = i + 1, width = 0, lastBreak = std::string::npos;
                continue;
            }
            const Glyph& g = glyphs[i];
            if (i > begin && engine::MayBreakBefore(codePoints, i)) lastBreak = i;
            if (wrapAt > 0 && width + g.advance > wrapAt && i > begin && g.code != U' ') {
                const bool canBreak = lastBreak != std::string::npos && lastBreak > begin;
                const std::size_t cut = canBreak ? lastBreak : i;
                cutAWord = cutAWord || !canBreak;
                int cutWidth = 0;
                for (std::size_t k = begin; k < cut; ++k) cutWidth += glyphs[k].advance;
                broken.push_back({begin, cut, cutWidth});
                begin = cut;
                while (begin < i && glyphs[begin].code == U' ') ++begin;  // the blank at the break goes
                width = 0;
                for (std::size_t k = begin; k < i; ++k) width += glyphs[k].advance;
                lastBreak = std::string::npos;
            }
            width += g.advance;
        }
        return broken;
    };
    // An outlined line is drawn its rim wider on each side: the rim stays inside the box too.
    const int wrapLimit = wrapWidth > 0 ? std::max(1, wrapWidth - 2 * outline) : 0;
    std::vector<Line> lines = breakLines(wrapLimit);
    const bool greedyCut = cutAWord;
    // A centred caption that wraps is balanced: its lines are as even as the same number of lines
    // allows, so a long word does not leave its last letter alone on the next line. The
    // narrowest wrap that still gives that many lines is what it breaks at.
    const bool softOnly =
        std::none_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.code == U'\n'; });
    if (wrapWidth > 0 && style.hAlign == HAlign::Center && softOnly && lines.size() >= 2 &&
        lines.size() <= 4) {
        int total = 0;
        for (const Glyph& g : glyphs) total += g.advance;
        int narrow = total / static_cast<int>(lines.size()), wide = wrapLimit;
        while (narrow < wide) {
            const int middle = narrow + (wide - narrow) / 2;
            if (breakLines(middle).size() <= lines.size() && (greedyCut || !cutAWord))
                wide = middle;
            else
                narrow = middle + 1;
        }
        if (wide < wrapLimit) lines = breakLines(wide);
    }
    cutAWord = greedyCut;

    // Blanks at a line's end take no room: they neither widen the text nor shift its centre.
    for (Line& line : lines)
        while (line.end > line.begin && glyphs[line.end - 1].code == U' ') --line.end;

    // Each line in pieces of one face and colour, each as wide as its face lays it out, so that
    // the picture holds every glyph whole.
    struct Piece {
        FaceId face;
        std::uint16_t span;
        std::string utf8;
        int width;
    };
    std::vector<std::vector<Piece>> pieces(lines.size());
    int blockWidth = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        line.width = 0;
        for (std::size_t i = line.begin; i < line.end;) {
            std::size_t j = i;
            std::u32string codes;
            int advances = 0;
            while (j < line.end && glyphs[j].face == glyphs[i].face && glyphs[j].span == glyphs[i].span) {
                codes += glyphs[j].code;
                advances += glyphs[j].advance;
                ++j;
            }
            Piece piece{glyphs[i].face, glyphs[i].span, utf8::utf32to8(codes), 0};
            piece.width = std::max(advances, ShapedWidth(fonts.Sized(piece.face, pixelSize, 0), piece.utf8));
            line.width += piece.width;
            pieces[l].push_back(std::move(piece));
            i = j;
        }
        blockWidth = std::max(blockWidth, line.width);
    }

    const int skip = std::max(
        1, static_cast<int>(std::lround(TTF_FontLineSkip(primary) + style.lineSpacing * pixelSize / 100.0f)));
    const int lineHeight = std::max(skip, std::max(1, pixelSize / 4));
    // Whether the letters of one line reach into the next: the deepest ink under a line's
    // baseline and the highest over the next one's take more than the lines' distance (a pixel
    // of it, which the faces' rounding at small sizes gives, only touches). Every face's
    // baseline lies on the first face's. Lines set closer than the face's own distance leave a
    // pixel between them: there letters that only touch run into each other as they are drawn.
    const int slack = style.lineSpacing < 0 ? -1 : 1;
    bool linesMeet = false, wrapMeets = false;
    std::size_t lastInked = 0;
    int lastDepth = -1;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int height = 0, depth = 0;
        bool inked = false;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            TTF_Font* font = fonts.Sized(glyphs[i].face, pixelSize, 0);
            if (glyphs[i].code == U' ' || !font ||
                TTF_GlyphMetrics32(font, glyphs[i].code, &minX, &maxX, &minY, &maxY, &advance) != 0 ||
                maxY <= minY)
                continue;
            height = std::max(height, maxY);
            depth = std::max(depth, -minY);
            inked = true;
        }
        if (!inked) continue;
        if (lastDepth >= 0 && static_cast<int>(l - lastInked) * lineHeight + slack < lastDepth + height) {
            linesMeet = true;
            // The wrap, not a line break of the text, put a line there.
            for (std::size_t k = lastInked + 1; k <= l; ++k)
                if (lines[k].begin > 0 && glyphs[lines[k].begin - 1].code != U'\n') wrapMeets = true;
        }
        lastInked = l;
        lastDepth = depth;
    }

    const int surfaceW = std::min(kMaxTextureSide, blockWidth + 2 * outline + 2);
    const int surfaceH =
        std::min(kMaxTextureSide, static_cast<int>(lines.size()) * lineHeight +
                                      std::max(0, TTF_FontHeight(primary) - lineHeight) + 2 * outline);
    if (blockWidth <= 0 || surfaceH <= 0) return {};
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, surfaceW, surfaceH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return {};
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 0, 0, 0, 0));
    const int primaryAscent = TTF_FontAscent(primary);

    auto blit = [&](SDL_Surface* piece, int x, int y, bool blend) {
        if (!piece) return;
        SDL_SetSurfaceBlendMode(piece, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, piece->w, piece->h};
        SDL_BlitSurface(piece, nullptr, block, &at);
        SDL_FreeSurface(piece);
    };

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        int pen = outline;
        if (style.hAlign == HAlign::Center) pen += (blockWidth - line.width) / 2;
        if (style.hAlign == HAlign::Right) pen += blockWidth - line.width;
        const int top = static_cast<int>(l) * lineHeight + outline;
        for (const Piece& piece : pieces[l]) {
            TTF_Font* font = fonts.Sized(piece.face, pixelSize, 0);
            if (font && !piece.utf8.empty()) {
                const int y = top + primaryAscent - TTF_FontAscent(font);
                const engine::Color color = spans[piece.span].color;
                // The dark rim sets light letters off whatever lies behind them; around dark
                // letters it only thickens them into blots, so they go without.
                const bool rimmed = outline > 0 && Luminance(color) >= 0.25f;
                if (rimmed) {
                    TTF_Font* rim = fonts.Sized(piece.face, pixelSize, outline);
                    const SDL_Color dark{0, 0, 0, ToSdl(color).a};
                    if (rim)
                        blit(TTF_RenderUTF8_Blended(rim, piece.utf8.c_str(), dark), pen - outline,
                             y - outline, false);
                }
                blit(TTF_RenderUTF8_Blended(font, piece.utf8.c_str(), ToSdl(color)), pen, y, outline > 0);
            }
            pen += piece.width;
        }
    }

    // In the drawing's own format, so that copying the text converts nothing.
    if (SDL_Surface* native = SDL_ConvertSurfaceFormat(block, format, 0)) {
        SDL_FreeSurface(block);
        block = native;
    }
    Entry entry;
    entry.cutAWord = cutAWord;
    entry.linesMeet = linesMeet;
    entry.wrapMeets = wrapMeets;
    entry.texture = SDL_CreateTextureFromSurface(renderer, block);
    entry.width = block->w;
    entry.height = block->h;
    SDL_FreeSurface(block);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

}  // namespace app
