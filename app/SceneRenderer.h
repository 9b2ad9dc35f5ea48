// Drawing the scene: every active object in hierarchy order, its image as procedural art and its
// label as text, tinted by the state of the control it belongs to and faded by its canvas groups;
// then the pictures the components drew at the pointer in their immediate-mode call-ins.
#pragma once

#include <SDL.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Fonts.h"
#include "app/SpriteArt.h"
#include "app/TextRenderer.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Graphic;
class Label;
class Object;
class Scene;
}  // namespace engine

namespace app {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts);

    // Draws onto the renderer, whose coordinates are the screen's pixels (top left origin);
    // the scene's own (0, 0) is the lower left of a screen of `screenWidth` x `screenHeight`.
    // `pixelsPerUnit`: output pixels per screen pixel, for sharp text and pictures.
    void Draw(const engine::Scene& scene, int screenWidth, int screenHeight, float pixelsPerUnit);
    void DrawGui(const std::vector<engine::GuiDrawCall>& calls, float pixelsPerUnit);
    // Lets go of pictures and texts no longer shown.
    void EndFrame();

    // The label width the engine asks for (its preferred width), from the real faces.
    float MeasureLabel(const engine::Label& label, std::string_view visibleText);

    SpriteArt& art() { return sprites; }
    TextRenderer& text() { return texts; }
    // Graphics drawn in the last pass (tests and the benchmark).
    int drawnGraphics() const { return drawn; }

private:
    void DrawObject(const engine::Object& object, bool underCanvas);
    // Where the object's rectangle is on screen, and its turn; false when it has no area there.
    // UI under a canvas is laid out in screen pixels; other objects are seen through the camera,
    // a picture without a rectangle covering one world unit times its scale.
    bool Place(const engine::Object& object, bool underCanvas, SDL_FRect& box, float& angle,
               float& scale) const;

    SDL_Renderer* renderer;
    SpriteArt sprites;
    TextRenderer texts;
    std::unordered_map<const engine::Graphic*, engine::Color> tints;
    std::vector<SDL_Rect> clips;
    const engine::Camera* camera = nullptr;
    float screenHeight = 0;
    float pixelScale = 1;
    int drawn = 0;
};

}  // namespace app
