// engine/UiGraphic.h — what the UI draws: the graphic base (colour, alpha, whether it catches the
// pointer), images (a sprite by name, a fill amount), rich-text labels and the outline effect.
// Plain data; the window draws them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Shared by images and labels, so that colour and alpha can be set over a whole subtree.
class Graphic : public Component {
public:
    Color color() const { return graphicColor; }
    void SetColor(Color c) { graphicColor = c; }
    // The alpha alone; red, green and blue stay.
    void SetAlpha(float alpha) { graphicColor.a = alpha; }

    // Whether the pointer's hits stop at this graphic (and reach the controls above it).
    bool raycastTarget() const { return catchesPointer; }
    void SetRaycastTarget(bool value) { catchesPointer = value; }

    // The alpha as drawn: the own alpha times that of every canvas group above.
    float drawnAlpha() const;

private:
    Color graphicColor = Color::White();
    bool catchesPointer = true;
};

// A picture by sprite name; the window draws the sprite that name stands for.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite) : spriteName(std::move(sprite)) {}

    const std::string& sprite() const { return spriteName; }
    void SetSprite(std::string name) { spriteName = std::move(name); }

    // How much of the picture shows, 0 to 1 (bars and loading fills); clamped.
    float fillAmount() const { return fill; }
    void SetFillAmount(float amount) { fill = Clamp01(amount); }

private:
    std::string spriteName;
    float fill = 1;
};

// A font asset by name: a role of the window's font table ("english", "japanese", ...).
struct Font {
    std::string name;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class TextAlignment { Left, Center, Right };

class Label;

// Labels of one kind drawn at one size, such as the names across a collection: the largest at
// which every member's text fits its own box, from the largest size any member is given, none
// shrinking under its smallest size. A member's text is read where it stands, so it may be one
// the label does not show yet (a name not found). The members are labels of one scene; they keep
// the group, and it is read only while they stand.
struct LabelSizeGroup {
    struct Member {
        const Label* label;
        const std::string* text;
    };
    std::vector<Member> members;

    // What `label` fits at the group's size, or null when it is no member.
    const std::string* TextOf(const Label& label) const;
};

// A text label. The text is kept exactly as set, colour tags included, whether they are closed,
// repeated or used as closers; the window turns the tags into colours.
class Label : public Graphic {
public:
    Label() = default;
    explicit Label(std::string text) : labelText(std::move(text)) {}

    const std::string& text() const { return labelText; }
    void SetText(std::string text) { Change(labelText, std::move(text)); }

    const Font& font() const { return labelFont; }
    void SetFont(Font font) { Change(labelFont, std::move(font)); }
    float fontSize() const { return size; }
    void SetFontSize(float value) { Change(size, value); }
    // Added to the font's own line spacing; negative values bring the lines closer.
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value) { Change(spacing, value); }
    // The closest the layout draws the lines, in the same units (none by default): a line spacing
    // under it is drawn at it. For a text whose spacing was made for letters with more room
    // around them than the window's, so that its lines would lie on each other.
    void SetClosestLineSpacing(float value) {
        Change(closest, value);
        Change(hasClosest, true);
    }
    // The line spacing the text is drawn with.
    float drawnLineSpacing() const { return hasClosest && spacing < closest ? closest : spacing; }
    TextAlignment alignment() const { return align; }
    void SetAlignment(TextAlignment value) { Change(align, value); }
    // A label that shrinks its text below its font size when the text, wrapped, would not fit
    // its box (an amount that grows far beyond what the box was made for).
    bool autoSize() const { return shrinks; }
    void SetAutoSize(bool value) { Change(shrinks, value); }
    // The smallest size the layout draws the label at, in the label's own units (0: none): a
    // font size under it is drawn at it, and a label that shrinks to fit stops at it. For a box
    // whose languages give their words sizes made for a smaller one.
    float smallestSize() const { return floor; }
    void SetSmallestSize(float value) { Change(floor, value); }
    // The largest size the layout draws the label at, in the same units (0: none): a font size
    // over it is drawn at it. For a label among others of its kind that the languages size apart.
    float largestSize() const { return ceiling; }
    void SetLargestSize(float value) { Change(ceiling, value); }
    // The size the text is drawn at before any shrinking to fit.
    float drawnFontSize() const {
        const float capped = ceiling > 0 && size > ceiling ? ceiling : size;
        return capped > floor ? capped : floor;
    }

    // Joins `group` with `text`, read where it stands: while the label shows that text, it is
    // drawn at the group's size instead of its own. A label may be in several groups, one for
    // each text it shows (its name, and the caption of a thing not found).
    void JoinSizeGroup(const std::shared_ptr<LabelSizeGroup>& group, const std::string* text);
    // The group whose size the label is drawn at as it stands, or null.
    const LabelSizeGroup* DrawnSizeGroup() const;

    // The width the text needs on one line per line break, tags left out. Headless this is the
    // glyph count of the longest line times the font size times kGlyphWidth; the window installs
    // its real measurer.
    float preferredWidth() const;
    // The same for another text, tags already taken out, in this label's font at its font size:
    // what a part of the label's text needs (a row of it).
    float preferredWidth(std::string_view visibleText) const;
    static constexpr float kGlyphWidth = 0.5f;
    using Measurer = std::function<float(const Label& label, std::string_view visibleText)>;
    static void SetMeasurer(Measurer measurer);

    // Goes up whenever what the text is laid out from changes: the text, the font, the sizes,
    // the line spacing, the alignment, whether it shrinks to fit, or the box (the anchors, pivot
    // and size delta of the label's rectangle), and whenever another measurer is set. Setting a
    // value the label has already changes nothing. What was measured or laid out for the label
    // holds while this reads the same.
    std::uint64_t changeCount() const;

private:
    template <class T, class U>
    void Change(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        ++changes;
    }

    std::string labelText;
    Font labelFont{"english"};
    float size = 36;
    float spacing = 0;
    float closest = 0;
    bool hasClosest = false;
    TextAlignment align = TextAlignment::Center;
    bool shrinks = false;
    float floor = 0;
    float ceiling = 0;
    std::vector<std::shared_ptr<LabelSizeGroup>> sizeGroups;
    std::uint64_t changes = 0;
};

// The text a label shows, its colour and style tags taken out (a tag that cannot be read stays,
// as the window shows it).
std::string VisibleText(std::string_view richText);

// A rim drawn around the graphic of its object; switched by enabling or disabling it.
class Outline : public Component {
public:
    Color effectColor() const { return rimColor; }
    void SetEffectColor(Color c) { rimColor = c; }
    Vector2 effectDistance() const { return distance; }
    void SetEffectDistance(Vector2 d) { distance = d; }

private:
    Color rimColor{0, 0, 0, 0.5f};
    Vector2 distance{1, -1};
};

}  // namespace engine
