// The flat pictures (panels, buttons, bars) are painted in memory and handed to the window's
// renderer whole; they must be the very pictures the window's own renderer paints, pixel for
// pixel, at every size. Run under a virtual X display on the window's renderer (GL).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/SpriteArt.h"
#include "tests/support/VirtualDisplay.h"

namespace {

// The picture's pixels, read back through a target of its size.
std::vector<Uint8> Pixels(SDL_Renderer* renderer, SDL_Texture* picture) {
    int w = 0, h = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    std::vector<Uint8> pixels(static_cast<std::size_t>(w) * h * 4);
    if (!target) return {};
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    return pixels;
}

TEST(PaintedInMemory, FlatPicturesAreTheOnesTheWindowsRendererPaints) {
    if (!testsupport::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.Start("640x480x24"));
    const char* before = std::getenv("DISPLAY");
    const std::string saved = before ? before : "";
    setenv("DISPLAY", display.display.c_str(), 1);
    ASSERT_EQ(SDL_VideoInit("x11"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("art", 0, 0, 64, 64, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        app::SpriteArt inMemory(renderer, SDL_PIXELFORMAT_ARGB8888);
        app::SpriteArt onRenderer(renderer, SDL_PIXELFORMAT_ARGB8888, false);
        // A sprite of every kind painted in memory, and its variants.
        const char* sprites[] = {"background",  "prestigeScreen", "panel",
                                 "settingsBar", "button",         "exitButton",
                                 "bar",         "fill",           "healthBarFill"};
        const int sizes[][2] = {{3, 3}, {35, 35}, {120, 40}, {228, 45}, {7, 300}, {472, 413}, {540, 960}};
        for (const char* sprite : sprites) {
            EXPECT_TRUE(app::SpriteArt::PaintsAlikeOnSoftware(app::ClassifySprite(sprite).kind)) << sprite;
            for (const auto& size : sizes) {
                SDL_Texture* a = inMemory.Texture(sprite, size[0], size[1]);
                SDL_Texture* b = onRenderer.Texture(sprite, size[0], size[1]);
                ASSERT_TRUE(a && b) << sprite;
                const auto pa = Pixels(renderer, a), pb = Pixels(renderer, b);
                ASSERT_EQ(pa.size(), pb.size());
                std::size_t differing = 0;
                for (std::size_t i = 0; i < pa.size(); ++i) differing += pa[i] != pb[i];
                EXPECT_EQ(differing, 0u) << sprite << " at " << size[0] << "x" << size[1];
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
    if (before)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace
