// The window's kept picture: drawn into where it changed, copied to the window on each present.
#include "app/KeptScreen.h"

#include <algorithm>
#include <cmath>

#include "app/SceneRenderer.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace app {

// The fit SDL gives a renderer's logical size, to the pixel, so the picture lies exactly where
// the window maps the pointer from.
ScreenFit FitScreen(int outputWidth, int outputHeight, int width, int height) {
    ScreenFit fit;
    if (outputWidth <= 0 || outputHeight <= 0 || width <= 0 || height <= 0) return fit;
    const float wanted = static_cast<float>(width) / static_cast<float>(height);
    const float real = static_cast<float>(outputWidth) / static_cast<float>(outputHeight);
    if (std::fabs(wanted - real) < 0.0001f) {
        fit.scale = static_cast<float>(outputWidth) / static_cast<float>(width);
        fit.view = {0, 0, outputWidth, outputHeight};
    } else if (wanted > real) {
        // Wider than the output: bars above and below.
        fit.scale = static_cast<float>(outputWidth) / static_cast<float>(width);
        const int h = static_cast<int>(std::floor(static_cast<float>(height) * fit.scale));
        fit.view = {0, (outputHeight - h) / 2, outputWidth, h};
    } else {
        // Narrower: bars on the left and right.
        fit.scale = static_cast<float>(outputHeight) / static_cast<float>(height);
        const int w = static_cast<int>(std::floor(static_cast<float>(width) * fit.scale));
        fit.view = {(outputWidth - w) / 2, 0, w, outputHeight};
    }
    return fit;
}

KeptScreen::KeptScreen(SDL_Renderer* renderer, SceneRenderer& drawer, SDL_Color background)
    : renderer(renderer), drawer(drawer), background(background) {
    targets = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
}

KeptScreen::~KeptScreen() {
    if (texture) SDL_DestroyTexture(texture);
}

ScreenFit KeptScreen::Fit(int width, int height) const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    return FitScreen(outW, outH, width, height);
}

void KeptScreen::Lose() {
    whole = true;
}

void KeptScreen::Drop() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    textureWidth = textureHeight = 0;
    whole = true;
}

void KeptScreen::Record(const engine::Scene& scene, int width, int height,
                        const std::vector<engine::GuiDrawCall>& gui) {
    fit = Fit(width, height);
    drawer.Record(scene, width, height, fit.scale, gui);
    drawer.ScaleRecorded(fit.scale);
}

void KeptScreen::Show() {
    changesOnly = false;
    const int w = fit.view.w, h = fit.view.h;
    if (w <= 0 || h <= 0) return;  // nothing of the screen shows (minimised)
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    const bool bars = fit.view.x != 0 || fit.view.y != 0 || w != outW || h != outH;
    if (targets && (!texture || textureWidth != w || textureHeight != h)) {
        Drop();
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (texture) {
            textureWidth = w, textureHeight = h;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        } else {
            targets = false;  // whole passes on the window from now on
        }
    }

    if (texture) {
        SDL_SetRenderTarget(renderer, texture);
        changesOnly = !whole && drawer.PlayChanges(background, w, h);
        if (!changesOnly) drawer.PlayOver(background, w, h);
        whole = false;
        SDL_SetRenderTarget(renderer, nullptr);
    }
    // On the window in output pixels: the logical size is set aside meanwhile. Bars beside a
    // letterboxed screen are cleared; the screen itself, where an opaque backdrop covers it, is not.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    if (logicalW > 0 && logicalH > 0) SDL_RenderSetLogicalSize(renderer, 0, 0);
    if (bars) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
    }
    if (texture) {
        SDL_RenderCopy(renderer, texture, nullptr, &fit.view);
    } else {
        SDL_RenderSetViewport(renderer, &fit.view);
        drawer.PlayOver(background, w, h);
        SDL_RenderSetViewport(renderer, nullptr);
    }
    if (logicalW > 0 && logicalH > 0) SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
}

}  // namespace app
