// Labels on screen: rich text laid out in its box (line breaks, word wrap, alignment), drawn with
// the role's faces and outline, and kept as a texture while it doesn't change.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/Fonts.h"
#include "engine/Math.h"

namespace app {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    std::string_view fontRole;
    float size = 24;        // in scene units
    float lineSpacing = 0;  // added to the face's own line height, in hundredths of the size
    engine::Color color{1, 1, 1, 1};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
};

class TextRenderer {
public:
    // `format`: the pixel format of the text pictures, best the one of the surface drawn on.
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : renderer(renderer), fonts(fonts), format(format) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws `text` in `box` (renderer coordinates). `pixelsPerUnit` is how many output pixels one
    // scene unit covers, so text is rasterised sharp at the window's real resolution.
    void Draw(std::string_view text, const TextStyle& style, const SDL_FRect& box, float pixelsPerUnit,
              float alpha = 1.0f);

    // Where Draw puts `text` (renderer coordinates); its texture is made if it wasn't yet.
    SDL_FRect Bounds(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                     float pixelsPerUnit);
    // The texture Draw copies for `text` (kept by this painter), or null when nothing shows.
    SDL_Texture* Picture(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                         float pixelsPerUnit);

    // Whether `ink` (from Bounds) fits `box`: a pixel of rounding each way, and the gap between a
    // glyph's box and its ink in height.
    static bool Fits(const SDL_FRect& ink, const SDL_FRect& box, float size);
    // Whether `text`, laid out in `box` in two lines or more, sets its lines so close that the
    // letters of one reach into the next: a line's advance under the face's ascent.
    bool LinesMeet(std::string_view text, const TextStyle& style, const SDL_FRect& box, float pixelsPerUnit);
    // Whether lines that meet are lines the wrap made (not the text's own line breaks).
    bool WrapMakesLinesMeet(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                            float pixelsPerUnit);
    // Whether wrapping `text` in `box` has to cut a word (one with no place to break) in two.
    bool CutsAWord(std::string_view text, const TextStyle& style, const SDL_FRect& box, float pixelsPerUnit);
    // The largest size, at most the style's own and at least two fifths of it (and at least
    // `smallest`), at which `text` wrapped in `box` fits it without cutting a word or setting a
    // line the wrap made onto the one above: what a label that shrinks to fit is drawn at.
    float FittingSize(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                      float pixelsPerUnit, float smallest = 0);

    // The width of the longest line of `visibleText` (no tags) at `size`, in scene units.
    float MeasureWidth(std::string_view visibleText, std::string_view fontRole, float size);

    // Drops the textures of texts that were not drawn for a while.
    void EndFrame();
    // Drops every text picture (the renderer lost its textures).
    void Forget();
    std::size_t CachedCount() const { return cache.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool cutAWord = false;
        bool linesMeet = false;
        bool wrapMeets = false;  // lines that meet, where the wrap broke the text
        std::uint64_t lastUsed = 0;
    };
    Entry Render(std::string_view text, const TextStyle& style, int pixelSize, int wrapWidth);
    Entry* Find(std::string_view text, const TextStyle& style, const SDL_FRect& box, float pixelsPerUnit);
    SDL_FRect Place(const Entry& entry, const TextStyle& style, const SDL_FRect& box,
                    float pixelsPerUnit) const;

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    Uint32 format;
    std::unordered_map<std::string, Entry> cache;
    std::uint64_t frame = 0;
    std::string scratchKey;
};

}  // namespace app
