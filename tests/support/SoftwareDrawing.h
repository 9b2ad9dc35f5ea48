// A drawing pass into memory: the window's renderer over SDL's software renderer on a surface of
// the given size, with the window's fonts, so a test can read back the pixels it drew.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SceneRenderer.h"

namespace testsupport {

template <int Width, int Height>
class SoftwareDrawingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = Width, kHeight = Height;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.Open(error)) << error;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawer = std::make_unique<app::SceneRenderer>(renderer, fonts);
    }
    void TearDown() override {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // The four bytes (red, green, blue, alpha) of the pixel at (x, y) from the top left.
    const Uint8* Pixel(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }

    app::FontLibrary fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::SceneRenderer> drawer;
};

}  // namespace testsupport
