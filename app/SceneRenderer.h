// Drawing the scene: every active object in hierarchy order, its image as procedural art and its
// label as text, tinted by the state of the control it belongs to and faded by its canvas groups
// (the world's objects where the scene's world layer stands among the UI, if it has one);
// then the pictures the components drew at the pointer in their immediate-mode call-ins.
// A pass is first written down as a list of drawing commands, then played; the window keeps the
// list it showed last, so a frame whose list is the same needs no drawing at all.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Fonts.h"
#include "app/SpriteArt.h"
#include "app/TextRenderer.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Graphic;
class Image;
class Label;
struct LabelSizeGroup;
class Object;
class Outline;
class Scene;
}  // namespace engine

namespace app {

// One step of a drawing pass: a picture, a text, or the clip rectangle that the next steps keep to.
struct DrawCommand {
    enum class Kind : std::uint8_t { Sprite, Text, Clip };
    Kind kind = Kind::Sprite;
    std::string name;   // the sprite's name or the text
    SpriteDraw sprite;  // its `sprite` is left empty: `name` holds it
    TextStyle style;    // its `fontRole` is left empty: `fontRole` holds it
    std::string fontRole;
    SDL_FRect box{};
    float pixelsPerUnit = 1;
    SDL_Rect clip{};
    bool clipped = false;  // a Clip step: false lifts the clip
    bool operator==(const DrawCommand& other) const;
};

class SceneRenderer {
public:
    // `textureFormat`: the pixel format of the pictures and texts, best the one of the surface
    // drawn on (no conversion on every copy); unknown takes the renderer's preferred format.
    SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Uint32 textureFormat = SDL_PIXELFORMAT_UNKNOWN);

    // Draws onto the renderer, whose coordinates are the screen's pixels (top left origin);
    // the scene's own (0, 0) is the lower left of a screen of `screenWidth` x `screenHeight`.
    // `pixelsPerUnit`: output pixels per screen pixel, for sharp text and pictures.
    void Draw(const engine::Scene& scene, int screenWidth, int screenHeight, float pixelsPerUnit);
    void DrawGui(const std::vector<engine::GuiDrawCall>& calls, float pixelsPerUnit);
    // Lets go of pictures and texts no longer shown.
    void EndFrame();
    // Drops every picture and text made so far and forgets the pass on screen (the renderer lost
    // its textures): the next pass paints them again and draws everything.
    void ForgetPictures();

    // The same in two halves: Record writes the pass down (scene, then the immediate-mode
    // pictures), Changed tells whether it differs from the pass played last, Play draws it.
    void Record(const engine::Scene& scene, int screenWidth, int screenHeight, float pixelsPerUnit,
                const std::vector<engine::GuiDrawCall>& gui);
    bool Changed() const { return !unplayed || recorded != played; }
    // Turns the pass just recorded from screen pixels into output pixels, `factor` of them to a
    // screen pixel, to be played at the renderer's own scale (clips rounded as the renderer
    // rounds them). Played so, every step and clip lies on whole output pixels.
    void ScaleRecorded(float factor);
    void Play();
    // Play over a screen cleared to `background`, unless the pass begins with an opaque picture
    // over the whole of a screen of `screenWidth` x `screenHeight` (then nothing of the clear shows).
    void PlayOver(SDL_Color background, int screenWidth, int screenHeight);
    bool CoversScreen(int screenWidth, int screenHeight) const;
    // For a target that keeps its pixels between passes (a software surface): draws again only
    // the areas where the recorded pass differs from the one played last, each by every step
    // that touches it, in order, so the picture is the one Play would give. False, drawing
    // nothing, when most of the screen changed or a clip did: then PlayOver.
    bool PlayChanges(SDL_Color background, int screenWidth, int screenHeight);
    // The pass recorded last (played or not).
    const std::vector<DrawCommand>& commands() const { return unplayed ? recorded : played; }
    // The steps of that pass that draw the world (lying and flying loot, the chest), first and one
    // past the last: where the scene's world layer stands among the UI. Empty without one.
    std::pair<std::size_t, std::size_t> worldSteps() const { return {worldBegin, worldEnd}; }

    // The label width the engine asks for (its preferred width), from the real faces.
    float MeasureLabel(const engine::Label& label, std::string_view visibleText);
    // The size `label` is drawn at in `box` (screen pixels), its text laid out in `style` at the
    // label's own size, `scale` the scale of the label's object: the size of the group it is
    // drawn with, else, for a label that shrinks to fit, the size its text fits the box at.
    float DrawnSize(const engine::Label& label, const TextStyle& style, const SDL_FRect& box,
                    float pixelsPerUnit, float scale);

    SpriteArt& art() { return sprites; }
    TextRenderer& text() { return texts; }
    // Graphics drawn in the last pass (tests and the benchmark).
    int drawnGraphics() const { return drawn; }

private:
    void RecordScene(const engine::Scene& scene, int screenWidth, int screenHeight, float pixelsPerUnit);
    void RecordGui(const std::vector<engine::GuiDrawCall>& calls, float pixelsPerUnit);
    DrawCommand& Add(DrawCommand::Kind kind);
    void RecordClip(const SDL_Rect* clip);
    void RecordText(std::string_view text, const TextStyle& style, const SDL_FRect& box);
    // A floating text rises where something happened, often at a side of the play field (a bonus
    // chest tapped by its edge, a chest's reward): it is kept inside the scene's floating text
    // field (the screen without one) and, where it can pass between them at a readable size,
    // clear of the pictures the field keeps clear of. `box` is moved just far enough for the
    // whole text to show; a text too wide is written smaller or on more lines.
    // `label` keeps where and at what size its text was written while it reads the same and
    // stands in the same place.
    void KeepInField(const engine::Label& label, std::string_view text, TextStyle& style, SDL_FRect& box);
    void FitInField(std::string_view text, TextStyle& style, SDL_FRect& box);
    // Writes `text` to fit across `room` less `margin` each side: as it is where it fits, else
    // smaller, or, where its lines would have to shrink under two thirds of their size, broken
    // at its spaces into one line more than it has, if that writes it larger; never under
    // `smallest`. Then moves it into the room as far as needed (a text still too wide keeps its
    // start in it). Where it is drawn.
    SDL_FRect FitInto(std::string_view text, TextStyle& style, SDL_FRect& box, const SDL_FRect& room,
                      float margin, float smallest);
    // The scene's floating text field and what it keeps clear of, on the screen, for this pass.
    void FindTextField(const engine::Scene& scene);
    void RecordRim(const engine::Image& image, const engine::Outline& outline, const SDL_FRect& box,
                   float angle, float alpha);
    // The pixels a step can touch (renderer coordinates, rounded out).
    SDL_Rect Touched(const DrawCommand& command);
    void DrawObject(const engine::Object& object, bool underCanvas);
    // The roots without a canvas, in their order.
    void DrawWorld();
    // Where the object's rectangle is on screen, and its turn; false when it has no area there.
    // UI under a canvas is laid out in screen pixels; other objects are seen through the camera,
    // a picture without a rectangle covering one world unit times its scale.
    bool Place(const engine::Object& object, bool underCanvas, SDL_FRect& box, float& angle,
               float& scale) const;
    // The size a group of labels is drawn at, in screen pixels.
    float GroupSize(const engine::LabelSizeGroup& group, const TextStyle& style, float pixelsPerUnit);

    SDL_Renderer* renderer;
    SpriteArt sprites;
    TextRenderer texts;
    std::unordered_map<const engine::Graphic*, engine::Color> tints;
    std::vector<DrawCommand> recorded, played;
    std::size_t used = 0;
    bool unplayed = false;  // commands of `recorded` written in this pass; the rest are kept for reuse
    std::vector<SDL_Rect> clips;
    // A scroll view's content that does not lie under the view itself -> the viewport it shows in.
    std::unordered_map<const engine::Object*, const engine::Object*> viewports;
    const engine::Camera* camera = nullptr;
    const engine::Object* worldLayer = nullptr;  // the world is drawn after it, in this pass
    // The floating texts' field in this pass (empty without one), the pictures they keep clear
    // of, and the smallest size they are written at, in screen pixels.
    SDL_FRect textField{};
    std::vector<SDL_FRect> keptClear;
    float smallestFloatingText = 0;
    std::size_t worldBegin = 0, worldEnd = 0;  // its steps in this pass
    const std::vector<engine::Object*>* roots = nullptr;
    float screenHeight = 0;
    float pixelScale = 1;
    int drawn = 0;
    // The groups' sizes, found once in a pass (while one is recorded).
    bool recording = false;
    std::unordered_map<const engine::LabelSizeGroup*, float> groupSizes;
    // The size each group was last found at, with what it was found from: each member's label
    // with its change count (its text, font, sizes and box), where it stood on the screen and
    // the text it was fitted with (a language or a window size of its own). Measured again only
    // when any of them changes.
    struct GroupMemo {
        struct Member {
            const engine::Label* label = nullptr;
            std::uint64_t changes = 0;
            SDL_FRect box{};
            float scale = 0;
            std::string text;
        };
        float pixelsPerUnit = 0;
        VAlign vAlign = VAlign::Middle;
        std::vector<Member> members;
        float size = 0;
    };
    std::unordered_map<const engine::LabelSizeGroup*, GroupMemo> groupMemos;
    // Where a floating text was written and at what size, with what it was fitted from (its text,
    // font, size, line spacing and alignment, the output's pixels, the screen, its place, the
    // field, its smallest size and what it keeps clear of): a text that stays keeps its fit from pass to pass
    // instead of asking the text painter again. Kept for the labels drawn in the last pass.
    struct InkMemo {
        std::string text, fontRole;
        float size = 0, lineSpacing = 0, pixelsPerUnit = 0;
        HAlign hAlign = HAlign::Center;
        VAlign vAlign = VAlign::Middle;
        int screenWidth = 0, screenHeight = 0;
        SDL_FRect box{}, field{};
        float smallest = 0;
        std::vector<SDL_FRect> clear;
        float drawnSize = 0;
        bool drawnWrapped = false;
        SDL_FRect drawnBox{};
        std::uint64_t pass = 0;  // the pass that drew it last
    };
    std::unordered_map<const engine::Label*, InkMemo> inkMemos;
    std::uint64_t passes = 0;
};

}  // namespace app
