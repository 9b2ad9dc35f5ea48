// The game's pictures, drawn by our own code: a sprite name from the scene picks a shape (a chest
// in its tier's colours, a coin, one of the gems with its own colour and cut, an item, a bar, a
// panel, a button...) that is painted once per size into a texture and reused. A picture is painted
// at the size it is drawn, so drawing it copies pixels without stretching them.
//
// Sprite names are read loosely: case, blanks, '_', '-' and '/' don't matter, so "gem/yellowTopaz",
// "Gem_YellowTopaz" and "gem3" are the same gem. Words that pick a picture:
//   chest[1-40] with reinforced | golden/enchanted | boss | mimic | mini | prestige, and lock(ed)
//   coin, gold; xp, orb, experience; soulgem; bag
//   positive...icon, raretreasurebufficon | negative...icon: a mimic's effect, framed green or red
//     (coindrop, goldcoin: a pile of coins)
//   a gem's name (quartz ... soluniumshard) or gem[1-34]
//   an item: lockpick, hammer, lootpotion, damagepotion, xppotion, goldentouch, key, scroll,
//     gauntlet, elixir, relic, treasurepotion, knife, barrel
//   raretreasure[1-25], cursor[1-21], prestigekey
//   panel, frame, background, window; button, btn, tab (pricebutton: a dark one); bar, slider,
//   fill, handle, knob
//   arrow (left, right, up, down), lock, star, close, check, sound, music, circle, glow, sparkle
//   white, square, "" (a plain rectangle in the image's colour)
//   ...transform (the phone's tabs), hover (hover cards), dropdown, fullscreenon/off, exl (a "!"),
//   officon (a switch's off mark),
//   plus, skillicon + branch, skillnode(unlocked), achievement, statsandach, settings, exit
// Any other name gets a neutral placeholder, never a failure.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

namespace app {

enum class ArtKind : std::uint8_t {
    Solid,
    Placeholder,
    Chest,
    Coin,
    XpOrb,
    SoulGem,
    TreasureBag,
    Gem,
    Item,
    RareTreasure,
    PrestigeKey,
    Cursor,
    Panel,
    Button,
    BarBack,
    BarFill,
    SliderHandle,
    Arrow,
    Lock,
    Star,
    Close,
    Check,
    SoundIcon,
    MusicIcon,
    Circle,
    Glow,
    Tab,        // a tab of the phone's bottom bar: index 0-7, cursors ... misc
    Tooltip,    // a hover card: a dark panel with a gold rim
    Dropdown,   // a closed list: a field with a down arrow
    Toggle,     // a switch: index 1 on, 0 off
    Marker,     // the red "!" that asks to look at a tab; index 1 a switch's off mark
    Plus,       // a green round plus
    SkillIcon,  // a skill-tree branch's icon: index 0-6, see kSkillWords
    SkillNode,  // a skill-tree node's ring: index 1 bought, 0 not yet
    Medal,      // an achievement's badge
    StatsIcon,  // the button that opens statistics and achievements
    GearIcon,   // the settings button
};

enum class ChestVariant : std::uint8_t { Plain, Reinforced, Golden, Boss, Mimic, Mini, Prestige };

// A timed effect's icon in the buff bar: its loot's picture in a frame that tells a friendly
// effect (green, an arrow up) from an evil one (red, an arrow down).
enum class EffectMark : std::uint8_t { None, Friendly, Evil };

enum class ItemKind : std::uint8_t {
    LockPick,
    Hammer,
    LootPotion,
    DamagePotion,
    XpPotion,
    GoldenTouch,
    Key,
    Scroll,
    Gauntlet,
    Elixir,
    Relic,
    TreasurePotion,
    Knife,
    Barrel,
};

enum class GemCut : std::uint8_t {
    Brilliant,
    Oval,
    Step,  // the long octagon with stepped facets
    Pear,
    Marquise,
    Heart,
    Trillion,
    Cushion,
    Baguette,
    Princess,
    Hexagon,
    Star,
    Pearl,
    Shard,
    Prism,
};

struct ArtKey {
    ArtKind kind = ArtKind::Placeholder;
    int index = 0;  // chest tier 1-40, gem 0-33, ItemKind, treasure 1-25, cursor 1-21, arrow 0-3,
                    // coin 0 or 1 (a pile)
    ChestVariant variant = ChestVariant::Plain;
    bool locked = false;
    EffectMark mark = EffectMark::None;
    bool operator==(const ArtKey&) const = default;
};

// What a sprite name shows.
ArtKey ClassifySprite(std::string_view spriteName);

// Whether a kind is a small picture of loot, an item, a padlock or a medal.
bool IsIcon(ArtKind kind);

struct GemLook {
    std::string_view name;  // the gem's name in sprite names, lower case without blanks
    std::uint8_t r, g, b;
    GemCut cut;
};
inline constexpr int kGemKinds = 34;
// The gems in catalogue order (quartz first), each its own colour and cut.
std::span<const GemLook> GemLooks();

// How much of a picture shows, as an image's fill amount does.
enum class FillKind : std::uint8_t { Full, Horizontal, Vertical, Radial };

struct SpriteDraw {
    std::string_view sprite;
    SDL_FRect box{};                  // renderer coordinates, before the turn
    float angle = 0;                  // degrees, clockwise on screen, about the box centre
    engine::Color color{1, 1, 1, 1};  // tint and opacity
    FillKind fill = FillKind::Full;
    float amount = 1;       // 0 to 1
    int origin = 0;         // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
    bool clockwise = true;  // radial fills
    bool hasPivot = false;  // turn about `pivot` (renderer coordinates) instead of the centre
    SDL_FPoint pivot{};
};

class SpriteArt {
public:
    // `format`: the pixel format the pictures are painted in, best the one of the surface drawn on.
    // `inMemory`: the kinds that paint alike on software are painted in memory (false: every
    // picture on `renderer` itself, as a test's reference).
    explicit SpriteArt(SDL_Renderer* renderer, Uint32 format = SDL_PIXELFORMAT_RGBA8888, bool inMemory = true)
        : renderer(renderer), format(format), inMemory(inMemory) {}
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // `pixelsPerUnit` is the output pixels per renderer unit, so pictures are painted sharp.
    void Draw(const SpriteDraw& draw, float pixelsPerUnit);
    // The painted picture of a sprite at a size in pixels (kept by this painter).
    SDL_Texture* Texture(std::string_view sprite, int width, int height);
    // The same picture seen through a tint and opacity, as a draw of that colour shows it (kept by
    // this painter too; the plain picture when the tint is white and opaque).
    SDL_Texture* Tinted(std::string_view sprite, int width, int height, SDL_Color tint);
    void EndFrame();
    // Drops every painted picture (the renderer lost its textures, or what was painted in them).
    void Forget();
    std::size_t CachedCount() const { return cache.size(); }

    // The upright rectangle that a draw can touch (renderer coordinates).
    static SDL_FRect Bounds(const SpriteDraw& draw);
    // Whether a draw covers its whole box with opaque pixels.
    static bool HidesWhatIsUnder(const SpriteDraw& draw);
    // Whether pictures of this kind come out the same, pixel for pixel, painted by SDL's software
    // renderer as by any other (so they are painted in memory, where that is much quicker).
    static bool PaintsAlikeOnSoftware(ArtKind kind);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Paint(const ArtKey& key, int width, int height);
    int LargestSide();

    SDL_Renderer* renderer;
    Uint32 format;
    bool inMemory;
    std::unordered_map<std::string, Entry> cache;
    std::uint64_t frame = 0;
    std::string scratchName;
    int largestSide = 0;
};

}  // namespace app
