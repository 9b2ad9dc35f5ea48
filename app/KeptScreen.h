// The window's picture, kept from one frame to the next. A window's own buffer is not kept
// between presents, so without this every frame that changed anything would draw the whole
// screen again. Here the drawing pass is played into a texture that keeps its pixels, only where
// it changed, and the texture is copied to the window, bars and all, before each present.
// A renderer that cannot draw into textures gets whole passes on the window.
// The pass is played in output pixels (at the renderer's own scale): then every area drawn
// again is clipped on whole pixels, as the pass itself is.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {
struct GuiDrawCall;
class Scene;
}  // namespace engine

namespace app {

class SceneRenderer;

// Where a game screen of `width` x `height` shows in an output of `outputWidth` x
// `outputHeight` pixels: as large as fits, centred, with bars on the sides left over.
struct ScreenFit {
    SDL_Rect view{};  // output pixels
    float scale = 1;  // output pixels per screen pixel
};
ScreenFit FitScreen(int outputWidth, int outputHeight, int width, int height);

class KeptScreen {
public:
    // `background`: what shows where nothing is drawn, and in the bars.
    KeptScreen(SDL_Renderer* renderer, SceneRenderer& drawer, SDL_Color background);
    ~KeptScreen();
    KeptScreen(const KeptScreen&) = delete;
    KeptScreen& operator=(const KeptScreen&) = delete;

    // The fit of a game screen of `width` x `height` in the renderer's output now.
    ScreenFit Fit(int width, int height) const;
    // Records the drawing pass of a game screen of `width` x `height` through the drawer, in
    // output pixels; the drawer's Changed tells whether it differs from the one shown.
    void Record(const engine::Scene& scene, int width, int height,
                const std::vector<engine::GuiDrawCall>& gui);
    // Plays the pass recorded last and puts the whole picture in the window's buffer, ready to be
    // presented or read back. Into the kept picture only what changed is drawn, unless all of it
    // must be (the first time, a new size, a lost picture).
    void Show();
    // The kept picture's pixels are gone (the renderer's targets were reset): the next Show
    // draws all of it.
    void Lose();
    // The renderer lost every texture: the kept one is made anew on the next Show.
    void Drop();

    // Whether the renderer keeps a picture (it can draw into textures); false: whole passes.
    bool keeping() const { return targets; }
    // Whether the last Show drew only what changed (tests and measurements).
    bool drewChangesOnly() const { return changesOnly; }
    // The kept picture itself (null before the first Show or without targets).
    SDL_Texture* picture() const { return texture; }

private:
    SDL_Renderer* renderer;
    SceneRenderer& drawer;
    SDL_Color background;
    bool targets = false;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    ScreenFit fit;  // of the pass recorded last
    bool whole = true;
    bool changesOnly = false;
};

}  // namespace app
