// The procedural pictures. Index: [names] reading sprite names, [pen] drawing helpers,
// [loot] chests, coins, orbs and gems, [items] the shop's items, [ui] bars, panels and icons,
// [draw] painting into textures and putting them on screen.
#include "app/SpriteArt.h"

#include "app/ArtPen.h"
#include "app/TreasureArt.h"

#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

namespace app {
namespace {

// [names]
constexpr GemLook kGems[kGemKinds] = {
    {"quartz", 236, 236, 246, GemCut::Shard},
    {"amethyst", 150, 80, 205, GemCut::Brilliant},
    {"yellowtopaz", 255, 200, 40, GemCut::Step},
    {"albite", 200, 222, 232, GemCut::Cushion},
    {"redgarnet", 150, 20, 42, GemCut::Oval},
    {"aquamarine", 110, 222, 232, GemCut::Step},
    {"yellowsapphire", 250, 226, 80, GemCut::Oval},
    {"pinktourmaline", 246, 120, 172, GemCut::Baguette},
    {"aventurine", 60, 170, 92, GemCut::Cushion},
    {"redruby", 222, 20, 52, GemCut::Heart},
    {"diamond", 222, 246, 255, GemCut::Brilliant},
    {"grandidierite", 90, 202, 180, GemCut::Trillion},
    {"violetcrystal", 162, 90, 232, GemCut::Shard},
    {"akoyapearl", 246, 240, 236, GemCut::Pearl},
    {"purplerupee", 172, 40, 202, GemCut::Hexagon},
    {"emerald", 20, 182, 82, GemCut::Step},
    {"greendiamond", 122, 232, 122, GemCut::Princess},
    {"fireopal", 255, 102, 30, GemCut::Oval},
    {"gemsilica", 40, 182, 202, GemCut::Pear},
    {"pinkplort", 255, 142, 202, GemCut::Pearl},
    {"goldenseapearl", 242, 202, 92, GemCut::Pearl},
    {"kyanite", 40, 92, 202, GemCut::Baguette},
    {"blackopal", 34, 32, 62, GemCut::Oval},
    {"painite", 162, 52, 30, GemCut::Prism},
    {"tanzanite", 72, 62, 202, GemCut::Trillion},
    {"astralium", 122, 162, 255, GemCut::Star},
    {"elysiumprism", 202, 255, 242, GemCut::Prism},
    {"aetherfireopal", 255, 72, 122, GemCut::Marquise},
    {"eldritchstarstone", 70, 26, 102, GemCut::Star},
    {"chronolithshard", 182, 152, 92, GemCut::Shard},
    {"sideriumessence", 102, 255, 202, GemCut::Marquise},
    {"quasarite", 255, 232, 122, GemCut::Star},
    {"radiantnovastone", 255, 162, 62, GemCut::Brilliant},
    {"soluniumshard", 255, 250, 202, GemCut::Shard},
};

// Other spellings of gem names that the game's own fields use.
struct Alias {
    std::string_view word;
    int gem;
};
constexpr Alias kGemAliases[] = {
    {"adventurine", 8}, {"redgem", 9},    {"ruby", 9},       {"grandiderite", 11},
    {"violet", 12},     {"goldesea", 20}, {"quadarite", 31}, {"aerthfire", 27},
    {"aetherfire", 27}, {"eldrich", 28},  {"plost", 19},     {"quarts", 0},
};

struct ItemWord {
    std::string_view word;
    ItemKind item;
};
constexpr ItemWord kItemWords[] = {
    {"lockpick", ItemKind::LockPick},
    {"damagepotion", ItemKind::DamagePotion},
    {"lootpotion", ItemKind::LootPotion},
    {"xppotion", ItemKind::XpPotion},
    {"treasurepotion", ItemKind::TreasurePotion},
    {"goldentouch", ItemKind::GoldenTouch},
    {"elixir", ItemKind::Elixir},
    {"gauntlet", ItemKind::Gauntlet},
    {"relic", ItemKind::Relic},
    {"scroll", ItemKind::Scroll},
    {"knife", ItemKind::Knife},
    {"barrel", ItemKind::Barrel},
    {"hammer", ItemKind::Hammer},
    {"potion", ItemKind::LootPotion},
};

// The phone's tabs, left to right, by the first word of their names.
constexpr std::string_view kTabWords[] = {"cursor",   "shop",         "items",    "chest",
                                          "treasure", "raretreasure", "prestige", "misc"};
// The skill tree's branches, by a word of their icons' names.
constexpr std::string_view kSkillWords[] = {"active", "autoclicker",  "autodamage",     "crit",
                                            "drops",  "levelspecial", "strongerspecial"};

std::string Simplify(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) out += static_cast<char>(std::tolower(u));
    }
    return out;
}

bool Has(const std::string& s, std::string_view word) {
    return s.find(word) != std::string::npos;
}

// The number written right after `word` ("chest12" -> 12), or 0.
int NumberAfter(const std::string& s, std::string_view word) {
    const auto at = s.find(word);
    if (at == std::string::npos) return 0;
    int value = 0;
    for (std::size_t i = at + word.size(); i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
         ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > 1000) return 0;
    }
    return value;
}

int LastNumber(const std::string& s) {
    std::size_t end = s.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1]))) --begin;
    if (begin == end || end - begin > 4) return 0;
    return std::stoi(s.substr(begin, end - begin));
}

}  // namespace

std::span<const GemLook> GemLooks() {
    return kGems;
}

namespace {

ArtKey ClassifyByWords(const std::string& s) {
    ArtKey key;
    if (s.empty() || s == "white" || s == "square" || s == "solid" || s == "uisprite") {
        key.kind = ArtKind::Solid;
        return key;
    }
    const bool locked = Has(s, "lock") && !Has(s, "lockpick") && !Has(s, "unlock");

    // Interface pictures whose names hold words of the loot pictures ("chest", "treasure", "drops").
    if (Has(s, "transform")) {
        for (int i = 0; i < static_cast<int>(std::size(kTabWords)); ++i)
            if (s.starts_with(kTabWords[i])) return {ArtKind::Tab, i};
    }
    if (Has(s, "skillicon")) {
        for (int i = 0; i < static_cast<int>(std::size(kSkillWords)); ++i)
            if (Has(s, kSkillWords[i])) return {ArtKind::SkillIcon, i};
        return {ArtKind::SkillIcon, 0};
    }
    // The red "!" of a new find ("exPopUp", "exPopUpNextPage"), though "ex" and "popup" spell an XP orb.
    if (s.starts_with("expopup")) return {ArtKind::Marker};
    if (Has(s, "skillnode")) return {ArtKind::SkillNode, Has(s, "unlocked") ? 1 : 0};
    if (Has(s, "hover") && !Has(s, "bar") && !Has(s, "text") && !Has(s, "price")) return {ArtKind::Tooltip};
    // The phone's tap tooltips: the same gold-rimmed card, its face near black.
    if (s == "taptooltip") return {ArtKind::Tooltip, 1};
    if (Has(s, "prestigescreen")) return {ArtKind::Panel, 2};
    // The settings and statistics pop-ups and the reset question are cards over the screen,
    // though their names end in "bar".
    if (s == "settingsbar" || s == "statsandachbar" || s == "wishtoresetbar") return {ArtKind::Panel};
    // The settings' sound switches name the mini chest but are plain buttons.
    if (Has(s, "soundon") || Has(s, "soundoff")) return {ArtKind::Button};
    // A button whose caption is written light (white, or the red and green of a state).
    if (Has(s, "darkbutton")) return {ArtKind::Button, 1};

    // Loot and items first: their names hold words ("gold", "chest") of the broader pictures.
    // The longest gem name in the sprite name wins: "greendiamond" is no "diamond".
    int gem = -1;
    for (int i = 0; i < kGemKinds; ++i)
        if (Has(s, kGems[i].name) && (gem < 0 || kGems[i].name.size() > kGems[gem].name.size())) gem = i;
    if (gem >= 0) return {ArtKind::Gem, gem};
    for (const auto& alias : kGemAliases)
        if (Has(s, alias.word)) return {ArtKind::Gem, alias.gem};
    if (Has(s, "gem") && !Has(s, "soulgem")) {
        const int n = NumberAfter(s, "gem");
        if (n >= 1 && n <= kGemKinds) return {ArtKind::Gem, n - 1};
    }
    if (Has(s, "soulgem") || Has(s, "soul")) return {ArtKind::SoulGem};
    if (Has(s, "prestigekey")) return {ArtKind::PrestigeKey};
    for (const auto& item : kItemWords)
        if (Has(s, item.word)) return {ArtKind::Item, static_cast<int>(item.item)};
    if (Has(s, "raretreasure") || (Has(s, "treasure") && LastNumber(s) > 0)) {
        const int n = LastNumber(s);
        return {ArtKind::RareTreasure, std::clamp(n, 1, 25)};
    }
    if (Has(s, "bag")) return {ArtKind::TreasureBag};
    if (Has(s, "chest") || Has(s, "mimic")) {
        key.kind = ArtKind::Chest;
        key.index = std::clamp(NumberAfter(s, "chest"), 0, 40);
        if (key.index == 0) key.index = std::clamp(LastNumber(s), 1, 40);
        if (Has(s, "mimic"))
            key.variant = ChestVariant::Mimic;
        else if (Has(s, "mini"))
            key.variant = ChestVariant::Mini;
        else if (Has(s, "prestige"))
            key.variant = ChestVariant::Prestige;
        else if (Has(s, "boss"))
            key.variant = ChestVariant::Boss;
        else if (Has(s, "golden") || Has(s, "enchanted"))
            key.variant = ChestVariant::Golden;
        else if (Has(s, "reinforced"))
            key.variant = ChestVariant::Reinforced;
        key.locked = locked;
        return key;
    }
    if (Has(s, "key")) return {ArtKind::Item, static_cast<int>(ItemKind::Key)};
    if (Has(s, "coin") || Has(s, "gold")) return {ArtKind::Coin};
    if (Has(s, "xp") || Has(s, "orb") || Has(s, "experience")) return {ArtKind::XpOrb};
    if (Has(s, "cursor") || Has(s, "pointer")) return {ArtKind::Cursor, std::clamp(LastNumber(s), 1, 21)};

    // Interface pieces.
    if (Has(s, "handle") || Has(s, "knob")) return {ArtKind::SliderHandle};
    if (Has(s, "fill")) return {ArtKind::BarFill};
    if (Has(s, "bar") || Has(s, "slider") || Has(s, "track")) return {ArtKind::BarBack};
    if (Has(s, "arrow")) {
        int direction = 1;  // right
        if (Has(s, "left") || Has(s, "back") || Has(s, "prev"))
            direction = 3;
        else if (Has(s, "up"))
            direction = 0;
        else if (Has(s, "down"))
            direction = 2;
        return {ArtKind::Arrow, direction};
    }
    if (locked) return {ArtKind::Lock};
    if (Has(s, "star")) return {ArtKind::Star};
    if (Has(s, "close") || Has(s, "cross") || s == "x") return {ArtKind::Close};
    if (Has(s, "dropdown")) return {ArtKind::Dropdown};
    // The sunken slot a switch's "OFF" is written in, and other dark slots under red text.
    if (Has(s, "switchoff") || Has(s, "sunken")) return {ArtKind::Toggle, 2};
    if (Has(s, "fullscreen") || Has(s, "toggleon") || Has(s, "toggleoff"))
        return {ArtKind::Toggle, s.ends_with("on") ? 1 : 0};
    if (Has(s, "exl") || Has(s, "exclamation")) return {ArtKind::Marker};
    // The mark of a switch that is off: a red disc with a white bar.
    if (Has(s, "officon")) return {ArtKind::Marker, 1};
    if (Has(s, "plus")) return {ArtKind::Plus};
    if (Has(s, "achievement") || Has(s, "medal")) return {ArtKind::Medal};
    if (Has(s, "statsandach")) return {ArtKind::StatsIcon};
    if (Has(s, "settingsbutton") || Has(s, "gear")) return {ArtKind::GearIcon};
    // The exits of panels are plain buttons: their "X" is a label of their own.
    if (Has(s, "exit")) return {ArtKind::Button};
    if (Has(s, "check") || Has(s, "tick")) return {ArtKind::Check};
    if (Has(s, "music")) return {ArtKind::MusicIcon};
    if (Has(s, "sound") || Has(s, "audio") || Has(s, "speaker")) return {ArtKind::SoundIcon};
    if (Has(s, "glow") || Has(s, "sparkle") || Has(s, "shine")) return {ArtKind::Glow};
    // A price's button: dark, since prices are written red or green.
    if (Has(s, "pricebutton")) return {ArtKind::Button, 2};
    if (Has(s, "button") || Has(s, "btn") || Has(s, "tab")) return {ArtKind::Button};
    // The view's backdrop behind everything: a dark field the chest's tint colours.
    if (s == "background") return {ArtKind::Panel, 1};
    if (Has(s, "panel") || Has(s, "frame") || Has(s, "background") || Has(s, "window") || Has(s, "bg") ||
        Has(s, "box") || Has(s, "popup"))
        return {ArtKind::Panel};
    if (Has(s, "circle") || Has(s, "dot")) return {ArtKind::Circle};
    return {ArtKind::Placeholder};
}

}  // namespace

bool IsIcon(ArtKind kind) {
    switch (kind) {
        case ArtKind::Coin:
        case ArtKind::XpOrb:
        case ArtKind::SoulGem:
        case ArtKind::Gem:
        case ArtKind::Item:
        case ArtKind::RareTreasure:
        case ArtKind::PrestigeKey:
        case ArtKind::Lock:
        case ArtKind::Medal:
            return true;
        default:
            return false;
    }
}

// A name that ends in a word of a card ("resetBlock", "rareTreasureUnder", "medalPopUp") is the
// card, though a word before it ("lock", "rareTreasure", "medal") names a small picture.
ArtKey ClassifySprite(std::string_view spriteName) {
    const std::string s = Simplify(spriteName);
    ArtKey key = ClassifyByWords(s);
    if (!IsIcon(key.kind)) return key;
    // A mimic's timed effects share their loot's pictures, a buff with its debuff; the frame
    // tells them apart. The gold-coin drops show a pile, apart from the gold effects' one coin.
    if (s.ends_with("icon")) {
        if (s.starts_with("positive") || s.starts_with("raretreasurebuff"))
            key.mark = EffectMark::Friendly;
        else if (s.starts_with("negative"))
            key.mark = EffectMark::Evil;
        if (key.mark != EffectMark::None && key.kind == ArtKind::Coin &&
            (Has(s, "coindrop") || Has(s, "goldcoin")))
            key.index = 1;
        if (key.mark != EffectMark::None) return key;
    }
    for (std::string_view card : {"block", "under", "paper", "popup"})
        if (s.ends_with(card)) return {ArtKind::Panel};
    return key;
}

namespace {

// [pen] (the pen itself: app/ArtPen.h)
using namespace art;

Rgba Hue(float hue, float saturation = 0.75f, float value = 0.95f) {
    const float h = std::fmod(std::fmod(hue, 1.0f) + 1.0f, 1.0f) * 6;
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f),
                t = value * (1 - saturation * (1 - f));
    float rgb[3];
    switch (sector) {
        case 0:
            rgb[0] = value, rgb[1] = t, rgb[2] = p;
            break;
        case 1:
            rgb[0] = q, rgb[1] = value, rgb[2] = p;
            break;
        case 2:
            rgb[0] = p, rgb[1] = value, rgb[2] = t;
            break;
        case 3:
            rgb[0] = p, rgb[1] = q, rgb[2] = value;
            break;
        case 4:
            rgb[0] = t, rgb[1] = p, rgb[2] = value;
            break;
        default:
            rgb[0] = value, rgb[1] = p, rgb[2] = q;
            break;
    }
    return {Channel(rgb[0] * 255), Channel(rgb[1] * 255), Channel(rgb[2] * 255)};
}

// The frame of `p` shrunk by `scale` about a centre `down` and `right` of its own (in the outer
// frame's units).
Pen Inset(const Pen& p, float scale, float down = 0, float right = 0) {
    Pen inner = p;
    inner.sx *= scale, inner.sy *= scale;
    inner.h += down * 2 * p.sy;  // moves the centre down by `down` of the outer frame
    inner.w += right * 2 * p.sx;
    return inner;
}

// [loot]
// Forty chests in eight materials, five steps each; later steps are brighter and more studded.
constexpr Rgba kMaterials[8] = {{140, 90, 50},  {120, 126, 138}, {182, 112, 52}, {192, 196, 212},
                                {232, 182, 52}, {42, 162, 92},   {182, 32, 52},  {132, 62, 182}};
constexpr Rgba kTrims[8] = {{88, 88, 100},  {60, 64, 74},   {110, 60, 24},  {120, 124, 150},
                            {150, 100, 30}, {230, 196, 90}, {236, 196, 90}, {236, 196, 90}};

void PaintChestBody(const Pen& p, const ArtKey& key) {
    const int tier = std::clamp(key.index, 1, 40);
    const int material = (tier - 1) / 5, step = (tier - 1) % 5;
    Rgba body = Shade(kMaterials[material], 1.0f + 0.06f * step);
    Rgba trim = kTrims[material];
    // The mini chest is sky blue with gold bands: no chest of the forty is, so it never passes
    // for a corner of the chest it stands on.
    if (key.variant == ChestVariant::Mini) body = {56, 146, 226}, trim = {250, 206, 84};
    if (key.variant == ChestVariant::Golden) body = {250, 204, 64}, trim = {255, 246, 200};
    if (key.variant == ChestVariant::Boss) body = {92, 22, 32}, trim = {210, 44, 44};
    if (key.variant == ChestVariant::Prestige) body = {92, 40, 150}, trim = {250, 210, 90};
    if (key.variant == ChestVariant::Mimic) body = {120, 74, 44}, trim = {70, 44, 30};
    if (key.locked) body = Shade(body, 0.45f), trim = Shade(trim, 0.45f);

    p.Ellipse(0, 0.9f, 0.92f, 0.09f, {0, 0, 0, 70});
    // The lid: a dome over a band, lighter than the body.
    p.Ellipse(0, -0.5f, 0.9f, 0.3f, Shade(body, 1.12f));
    p.Gradient(-0.9f, -0.5f, 0.9f, -0.05f, Shade(body, 1.12f), body);
    p.Gradient(-0.9f, -0.05f, 0.9f, 0.86f, body, Shade(body, 0.7f));
    p.Box(-0.9f, -0.1f, 0.9f, 0.02f, trim);
    for (float x : {-0.56f, 0.56f}) p.Box(x - 0.07f, -0.78f, x + 0.07f, 0.86f, trim);
    p.Box(-0.9f, 0.78f, 0.9f, 0.86f, Shade(trim, 0.85f));
    if (key.variant == ChestVariant::Reinforced || step >= 3) {
        for (float x : {-0.56f, 0.56f})
            for (float y : {-0.55f, -0.3f, 0.25f, 0.55f}) p.Circle(x, y, 0.035f, Shade(trim, 1.4f));
    }
    if (key.variant == ChestVariant::Boss) {
        const Pt left[] = {{-0.82f, -0.62f}, {-0.98f, -0.98f}, {-0.6f, -0.75f}};
        const Pt right[] = {{0.82f, -0.62f}, {0.98f, -0.98f}, {0.6f, -0.75f}};
        p.Poly(left, {236, 226, 200});
        p.Poly(right, {236, 226, 200});
    }
    if (key.variant == ChestVariant::Mimic) {
        for (int i = 0; i < 9; ++i) {
            const float x = -0.8f + i * 0.2f;
            const Pt tooth[] = {{x - 0.08f, 0.02f}, {x + 0.08f, 0.02f}, {x, 0.2f}};
            p.Poly(tooth, {250, 250, 240});
        }
        for (float x : {-0.3f, 0.3f}) {
            p.Circle(x, -0.42f, 0.1f, {255, 220, 40});
            p.Ellipse(x, -0.42f, 0.025f, 0.08f, {20, 10, 10});
        }
    } else {
        // The lock plate with its keyhole.
        const Rgba plate = key.locked ? Rgba{150, 130, 70} : Rgba{255, 212, 84};
        p.Box(-0.15f, -0.16f, 0.15f, 0.22f, Shade(plate, 0.7f), 0.04f);
        p.Box(-0.12f, -0.13f, 0.12f, 0.19f, plate, 0.03f);
        p.Circle(0, 0.0f, 0.04f, {30, 20, 10});
        const Pt slot[] = {{-0.03f, 0.01f}, {0.03f, 0.01f}, {0.015f, 0.12f}, {-0.015f, 0.12f}};
        p.Poly(slot, {30, 20, 10});
    }
    if (key.variant == ChestVariant::Golden || key.variant == ChestVariant::Prestige) {
        p.Sparkle(-0.7f, -0.72f, 0.12f, {255, 255, 255, 230});
        p.Sparkle(0.72f, 0.45f, 0.09f, {255, 255, 255, 200});
        p.Sparkle(0.3f, -0.82f, 0.07f, {255, 255, 255, 200});
    }
    if (key.locked) {
        // A padlock over the whole chest: not yet bought.
        p.Line(-0.2f, -0.28f, -0.2f, -0.5f, 0.07f, {200, 200, 210});
        p.Line(0.2f, -0.28f, 0.2f, -0.5f, 0.07f, {200, 200, 210});
        p.Line(-0.2f, -0.5f, 0.2f, -0.5f, 0.07f, {200, 200, 210});
        p.Box(-0.32f, -0.3f, 0.32f, 0.2f, {226, 186, 64}, 0.06f);
        p.Circle(0, -0.08f, 0.06f, {40, 30, 10});
    }
}

// The chest's outline without its shadow: the lid's dome over the body.
void PaintChestShape(const Pen& p, Rgba c) {
    p.Ellipse(0, -0.5f, 0.9f, 0.3f, c);
    p.Box(-0.9f, -0.5f, 0.9f, 0.86f, c, 0.04f);
}

// A soft glow over the whole picture, full to 0.7 of the frame and fading out to its edge, in
// the shape of a rounded square. Painted first, into the cleared picture: its colour is written
// as it stands, so its faint edge lightens what it is drawn over instead of darkening it.
void PaintHalo(const Pen& p, Rgba c) {
    constexpr int kSteps = 72;
    constexpr float kSolid = 0.7f;
    const SDL_Color full{c.r, c.g, c.b, c.a}, clear{c.r, c.g, c.b, 0};
    auto at = [&](float angle, float size) {
        // A superellipse |x|^4 + |y|^4 = size^4.
        const float cs = std::cos(angle), sn = std::sin(angle);
        const float k = size / std::pow(std::pow(std::abs(cs), 4.0f) + std::pow(std::abs(sn), 4.0f), 0.25f);
        return SDL_FPoint{static_cast<float>(p.X(cs * k)), static_cast<float>(p.Y(sn * k))};
    };
    std::vector<SDL_Vertex> v;
    const SDL_FPoint centre{static_cast<float>(p.X(0)), static_cast<float>(p.Y(0))};
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSteps;
        const SDL_FPoint in0 = at(a0, kSolid), in1 = at(a1, kSolid), out0 = at(a0, 1), out1 = at(a1, 1);
        for (const auto& [point, colour] : {std::pair{centre, full},
                                            {in0, full},
                                            {in1, full},
                                            {in0, full},
                                            {out0, clear},
                                            {out1, clear},
                                            {in0, full},
                                            {out1, clear},
                                            {in1, full}})
            v.push_back({point, colour, {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(p.r, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(p.r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    SDL_SetRenderDrawBlendMode(p.r, SDL_BLENDMODE_BLEND);
}

void PaintChest(const Pen& p, const ArtKey& key) {
    if (key.variant != ChestVariant::Mini && key.variant != ChestVariant::Mimic) {
        PaintChestBody(p, key);
        return;
    }
    // A bonus chest appears anywhere around the chest, often over it: a glow round it, a light
    // rim and a dark one set it off as a small reward of its own, whatever stands under it. The
    // mini chest's glow is gold and it sparkles; the mimic's glow is an angry red.
    const bool mini = key.variant == ChestVariant::Mini;
    const Rgba glow = mini ? Rgba{255, 222, 96, 200} : Rgba{255, 56, 56, 190};
    const Rgba rim = mini ? Rgba{255, 246, 200} : Rgba{255, 150, 120};
    PaintHalo(p, glow);
    const Pen chest = Inset(p, 0.78f, 0.03f);
    PaintChestShape(Inset(chest, 1.1f), rim);
    PaintChestShape(Inset(chest, 1.04f), {24, 16, 12});
    PaintChestBody(chest, key);
    if (mini) {
        p.Sparkle(-0.8f, -0.8f, 0.16f, {255, 255, 255, 240});
        p.Sparkle(0.82f, -0.66f, 0.11f, {255, 255, 255, 220});
        p.Sparkle(0.8f, 0.8f, 0.12f, {255, 255, 255, 220});
    }
}

void PaintCoin(const Pen& p) {
    p.Circle(0, 0, 0.95f, {196, 140, 20});
    p.Circle(0, 0, 0.8f, {250, 200, 52});
    p.Circle(-0.05f, -0.05f, 0.62f, {255, 218, 90});
    const auto star = StarPoints(5, 0.42f, 0.18f);
    p.Poly(star, {222, 160, 30});
    p.Ellipse(-0.35f, -0.45f, 0.22f, 0.12f, {255, 248, 200, 190});
}

void PaintOrb(const Pen& p, Rgba c) {
    p.Glow(0, 0, 1.0f, WithAlpha(c, 200));
    p.Circle(0, 0, 0.66f, Shade(c, 0.7f));
    p.Circle(-0.05f, -0.05f, 0.56f, c);
    p.Circle(-0.12f, -0.14f, 0.34f, Shade(c, 1.35f));
    p.Ellipse(-0.24f, -0.3f, 0.14f, 0.09f, {255, 255, 255, 220});
}

void PaintGem(const Pen& p, int index) {
    const GemLook& look = kGems[std::clamp(index, 0, kGemKinds - 1)];
    const Rgba base{look.r, look.g, look.b};
    if (index >= 25) p.Glow(0, 0, 1.0f, WithAlpha(Shade(base, 1.3f), 230));
    if (look.cut == GemCut::Pearl) {
        p.Circle(0, 0.05f, 0.78f, Shade(base, 0.75f));
        p.Circle(-0.06f, 0, 0.7f, base);
        p.Circle(-0.15f, -0.12f, 0.42f, Shade(base, 1.25f));
        p.Ellipse(-0.3f, -0.32f, 0.16f, 0.1f, {255, 255, 255, 230});
        return;
    }
    std::vector<Pt> outline;
    switch (look.cut) {
        case GemCut::Brilliant:
            outline = Regular(8, 0.9f, 0.9f, std::numbers::pi_v<float> / 8);
            break;
        case GemCut::Oval:
            outline = Regular(14, 0.68f, 0.92f);
            break;
        case GemCut::Step:
            outline = {{-0.45f, -0.92f}, {0.45f, -0.92f}, {0.7f, -0.66f}, {0.7f, 0.66f},
                       {0.45f, 0.92f},   {-0.45f, 0.92f}, {-0.7f, 0.66f}, {-0.7f, -0.66f}};
            break;
        case GemCut::Pear:
            outline = {{0, -0.95f}, {0.35f, -0.5f}, {0.65f, 0.05f}, {0.7f, 0.4f},    {0.5f, 0.76f},
                       {0, 0.92f},  {-0.5f, 0.76f}, {-0.7f, 0.4f},  {-0.65f, 0.05f}, {-0.35f, -0.5f}};
            break;
        case GemCut::Marquise:
            outline = {{-0.95f, 0}, {-0.6f, -0.36f}, {0, -0.52f}, {0.6f, -0.36f},
                       {0.95f, 0},  {0.6f, 0.36f},   {0, 0.52f},  {-0.6f, 0.36f}};
            break;
        case GemCut::Heart:
            outline = {{0, -0.45f}, {0.3f, -0.8f},  {0.7f, -0.75f},   {0.92f, -0.35f}, {0.75f, 0.1f},
                       {0, 0.9f},   {-0.75f, 0.1f}, {-0.92f, -0.35f}, {-0.7f, -0.75f}, {-0.3f, -0.8f}};
            break;
        case GemCut::Trillion:
            outline = {{0, -0.9f}, {0.92f, 0.7f}, {-0.92f, 0.7f}};
            break;
        case GemCut::Cushion:
            outline = {{-0.55f, -0.85f}, {0.55f, -0.85f}, {0.85f, -0.55f}, {0.85f, 0.55f},
                       {0.55f, 0.85f},   {-0.55f, 0.85f}, {-0.85f, 0.55f}, {-0.85f, -0.55f}};
            break;
        case GemCut::Baguette:
            outline = {{-0.42f, -0.92f}, {0.42f, -0.92f}, {0.42f, 0.92f}, {-0.42f, 0.92f}};
            break;
        case GemCut::Princess:
            outline = {{0, -0.95f}, {0.95f, 0}, {0, 0.95f}, {-0.95f, 0}};
            break;
        case GemCut::Hexagon:
            outline = {{0, -0.95f}, {0.55f, -0.55f}, {0.55f, 0.55f},
                       {0, 0.95f},  {-0.55f, 0.55f}, {-0.55f, -0.55f}};
            break;
        case GemCut::Star:
            outline = StarPoints(5, 0.95f, 0.45f);
            break;
        case GemCut::Shard:
            outline = {{-0.2f, -0.95f}, {0.25f, -0.6f},  {0.55f, -0.8f}, {0.6f, -0.1f},
                       {0.4f, 0.9f},    {-0.35f, 0.85f}, {-0.6f, 0.1f},  {-0.45f, -0.45f}};
            break;
        case GemCut::Prism:
            outline = {{0, -0.95f}, {0.4f, -0.55f}, {0.4f, 0.82f}, {-0.4f, 0.82f}, {-0.4f, -0.55f}};
            break;
        case GemCut::Pearl:
            break;
    }
    // The stone, its lighter table, the facet lines between them and a glint.
    p.Poly(outline, base);
    std::vector<Pt> table;
    for (const Pt& v : outline) table.push_back({v.x * 0.5f, v.y * 0.5f - 0.08f});
    p.Poly(table, Shade(base, 1.3f));
    const Rgba facet = WithAlpha(Shade(base, 0.55f), 170);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        aalineRGBA(p.r, p.X(outline[i].x), p.Y(outline[i].y), p.X(table[i].x), p.Y(table[i].y), facet.r,
                   facet.g, facet.b, facet.a);
    }
    p.Outline(outline, Shade(base, 0.5f));
    p.Outline(table, WithAlpha(Shade(base, 0.8f), 200));
    if (look.name == "blackopal") {
        // Play of colour on the dark stone.
        p.Circle(-0.2f, 0.1f, 0.1f, {60, 220, 160, 200});
        p.Circle(0.2f, -0.15f, 0.08f, {230, 80, 200, 200});
        p.Circle(0.1f, 0.35f, 0.07f, {80, 140, 255, 200});
    }
    const Pt glint[] = {{-0.32f, -0.42f}, {-0.12f, -0.5f}, {-0.26f, -0.22f}};
    p.Poly(glint, {255, 255, 255, 210});
}

// [items]
void PaintPotion(const Pen& p, Rgba liquid) {
    p.Circle(0, 0.3f, 0.62f, {210, 232, 255, 150});
    filledPieRGBA(p.r, p.X(0), p.Y(0.3f), p.R(0.56f), 0, 180, liquid.r, liquid.g, liquid.b, 235);
    p.Ellipse(0, 0.3f, 0.56f, 0.1f, Shade(liquid, 1.3f));
    p.Box(-0.16f, -0.66f, 0.16f, -0.22f, {210, 232, 255, 170});
    p.Box(-0.21f, -0.88f, 0.21f, -0.64f, {150, 100, 60}, 0.05f);
    p.Ellipse(-0.28f, 0.08f, 0.1f, 0.18f, {255, 255, 255, 170});
}

void PaintHammer(const Pen& p, Rgba head, bool enchanted) {
    if (enchanted) p.Glow(0, 0, 1.0f, {120, 230, 255, 220});
    p.Line(-0.55f, 0.78f, 0.25f, -0.25f, 0.16f, {140, 90, 50});
    const Pt block[] = {{-0.05f, -0.7f}, {0.32f, -0.95f}, {0.88f, -0.2f}, {0.52f, 0.05f}};
    p.Poly(block, head);
    p.Outline(block, Shade(head, 0.6f));
}

void PaintGlove(const Pen& p, Rgba metal) {
    p.Box(-0.55f, -0.2f, 0.45f, 0.55f, metal, 0.15f);
    for (int i = 0; i < 4; ++i) {
        const float x = -0.5f + i * 0.25f;
        p.Box(x, -0.85f, x + 0.2f, -0.1f, Shade(metal, 1.0f + 0.05f * i), 0.08f);
    }
    const Pt thumb[] = {{0.4f, 0.0f}, {0.85f, -0.35f}, {0.95f, -0.2f}, {0.5f, 0.3f}};
    p.Poly(thumb, Shade(metal, 0.9f));
    p.Box(-0.6f, 0.5f, 0.5f, 0.9f, Shade(metal, 0.7f), 0.05f);
}

void PaintItem(const Pen& p, ItemKind item) {
    switch (item) {
        case ItemKind::LootPotion:
            PaintPotion(p, {240, 190, 40});
            break;
        case ItemKind::DamagePotion:
            PaintPotion(p, {220, 40, 40});
            break;
        case ItemKind::XpPotion:
            PaintPotion(p, {60, 210, 120});
            break;
        case ItemKind::TreasurePotion:
            PaintPotion(p, {160, 70, 220});
            break;
        case ItemKind::Elixir:
            p.Glow(0, 0.2f, 0.9f, {120, 255, 255, 200});
            PaintPotion(p, {40, 220, 230});
            break;
        case ItemKind::LockPick:
            p.Line(-0.7f, 0.7f, 0.45f, -0.45f, 0.07f, {190, 196, 210});
            p.Line(0.45f, -0.45f, 0.62f, -0.3f, 0.07f, {190, 196, 210});
            p.Line(-0.5f, 0.75f, 0.55f, -0.1f, 0.07f, {160, 166, 180});
            p.Box(-0.85f, 0.55f, -0.55f, 0.85f, {120, 70, 40}, 0.05f);
            break;
        case ItemKind::Hammer:
            PaintHammer(p, {150, 156, 170}, false);
            break;
        case ItemKind::Knife:
            PaintHammer(p, {120, 220, 255}, true);
            break;
        case ItemKind::GoldenTouch:
            p.Glow(0, 0, 1.0f, {255, 230, 120, 220});
            PaintGlove(p, {250, 204, 64});
            p.Sparkle(0.6f, -0.7f, 0.15f, {255, 255, 255});
            break;
        case ItemKind::Gauntlet:
            PaintGlove(p, {160, 166, 184});
            break;
        case ItemKind::Key:
            // The bow low on the left and the bit high on the right: the lower right corner, where
            // the items' counts stand, stays free.
            p.Circle(-0.45f, 0.45f, 0.34f, {230, 184, 52});
            p.Circle(-0.45f, 0.45f, 0.16f, {120, 84, 20});
            p.Line(-0.25f, 0.25f, 0.75f, -0.75f, 0.14f, {230, 184, 52});
            p.Line(0.45f, -0.45f, 0.25f, -0.65f, 0.12f, {230, 184, 52});
            p.Line(0.62f, -0.62f, 0.45f, -0.8f, 0.12f, {230, 184, 52});
            break;
        case ItemKind::Scroll:
            p.Box(-0.55f, -0.65f, 0.55f, 0.65f, {236, 216, 166});
            p.Ellipse(0, -0.7f, 0.68f, 0.14f, {200, 170, 110});
            p.Ellipse(0, 0.7f, 0.68f, 0.14f, {200, 170, 110});
            for (int i = 0; i < 4; ++i) {
                const float y = -0.35f + i * 0.22f;
                p.Line(-0.38f, y, 0.38f, y, 0.04f, {150, 110, 70});
            }
            break;
        case ItemKind::Relic:
            p.Line(-0.6f, -0.85f, 0, -0.25f, 0.05f, {200, 170, 80});
            p.Line(0.6f, -0.85f, 0, -0.25f, 0.05f, {200, 170, 80});
            p.Circle(0, 0.25f, 0.58f, {200, 150, 40});
            p.Circle(0, 0.25f, 0.46f, {236, 190, 70});
            p.Poly(Regular(6, 0.25f, 0.25f, 0, 0.25f), {200, 30, 60});
            break;
        case ItemKind::Barrel:
            p.Ellipse(0, 0, 0.7f, 0.88f, {150, 96, 52});
            p.Box(-0.62f, -0.7f, 0.62f, 0.7f, {160, 104, 58});
            for (float y : {-0.5f, 0.5f}) p.Box(-0.66f, y - 0.06f, 0.66f, y + 0.06f, {80, 80, 90});
            p.Ellipse(0, -0.72f, 0.6f, 0.14f, {120, 76, 40});
            for (float x : {-0.25f, 0.05f, 0.3f}) p.Circle(x, -0.8f, 0.14f, {250, 200, 52});
            break;
    }
}

// A pile of three coins: the gold-coin drops' effects.
void PaintCoinPile(const Pen& p) {
    PaintCoin(Inset(p, 0.5f, 0.42f, -0.44f));
    PaintCoin(Inset(p, 0.5f, 0.42f, 0.44f));
    PaintCoin(Inset(p, 0.56f, -0.36f));
}

// A piece of loot or an item: the one picture of each, whether it stands alone or in the frame of
// a mimic's effect. Other kinds paint nothing.
void PaintLoot(const Pen& p, const ArtKey& key) {
    switch (key.kind) {
        case ArtKind::Coin:
            if (key.index == 1)
                PaintCoinPile(p);
            else
                PaintCoin(p);
            break;
        case ArtKind::XpOrb:
            PaintOrb(p, {70, 210, 255});
            break;
        case ArtKind::SoulGem:
            PaintOrb(p, {170, 70, 240});
            break;
        case ArtKind::TreasureBag: {
            p.Ellipse(0, 0.3f, 0.75f, 0.62f, {166, 114, 62});
            const Pt neck[] = {{-0.25f, -0.3f}, {0.25f, -0.3f}, {0.45f, -0.8f}, {-0.45f, -0.8f}};
            p.Poly(neck, {150, 100, 54});
            p.Box(-0.32f, -0.42f, 0.32f, -0.3f, {230, 190, 80});
            p.Circle(0.3f, 0.35f, 0.16f, {250, 200, 52});
            break;
        }
        case ArtKind::Gem:
            PaintGem(p, key.index);
            break;
        case ArtKind::Item:
            PaintItem(p, static_cast<ItemKind>(key.index));
            break;
        case ArtKind::RareTreasure:
            PaintRareTreasure(p, key.index);
            break;
        case ArtKind::PrestigeKey:
            p.Glow(0, 0, 1.0f, {200, 120, 255, 220});
            PaintItem(p, ItemKind::Key);
            break;
        default:
            break;
    }
}

// A mimic's timed effect: its loot on a tile framed green for a buff, red for a debuff, with a
// badge in the lower right corner, an arrow up or down, so the two read apart at a glance.
void PaintEffectIcon(const Pen& p, const ArtKey& key) {
    const bool friendly = key.mark == EffectMark::Friendly;
    const Rgba frame = friendly ? Rgba{70, 200, 104} : Rgba{230, 62, 62};
    const Rgba ground = friendly ? Rgba{18, 58, 34} : Rgba{66, 16, 22};
    p.Box(-0.98f, -0.98f, 0.98f, 0.98f, Shade(frame, 0.55f), 0.26f);
    p.Box(-0.92f, -0.92f, 0.92f, 0.92f, frame, 0.22f);
    p.Box(-0.8f, -0.8f, 0.8f, 0.8f, ground, 0.14f);
    p.Glow(-0.06f, -0.06f, 0.78f, WithAlpha(Shade(frame, 1.2f), 150));
    PaintLoot(Inset(p, 0.7f, -0.06f, -0.06f), key);
    // The badge: a white-rimmed disc with a white arrow, up for a buff, down for a debuff.
    const float bx = 0.6f, by = 0.6f;
    p.Circle(bx, by, 0.4f, {255, 255, 255});
    p.Circle(bx, by, 0.33f, friendly ? Rgba{28, 150, 62} : Rgba{200, 30, 36});
    const float d = friendly ? 1.0f : -1.0f;  // the arrow's head up or down
    const Pt arrow[] = {{bx, by - 0.24f * d},         {bx + 0.2f, by - 0.02f * d},
                        {bx + 0.08f, by - 0.02f * d}, {bx + 0.08f, by + 0.22f * d},
                        {bx - 0.08f, by + 0.22f * d}, {bx - 0.08f, by - 0.02f * d},
                        {bx - 0.2f, by - 0.02f * d}};
    p.Poly(arrow, {255, 255, 255});
}

// [ui]
void PaintUi(SDL_Renderer* r, ArtKind kind, int w, int h, int index) {
    const Pen p(r, w, h, false);
    const Pen round(r, w, h, true);
    const float radius = std::min(w, h) * 0.12f;
    const auto rad = static_cast<Sint16>(std::clamp(radius, 2.0f, 28.0f));
    switch (kind) {
        case ArtKind::Panel:
            if (index == 1) {
                p.Gradient(-1, -1, 1, 1, {40, 46, 66}, {22, 25, 37});
                break;
            }
            if (index == 2) {
                // The prestige screen: a deep violet night.
                p.Gradient(-1, -1, 1, 1, {48, 30, 78}, {18, 12, 34});
                break;
            }
            // A dark slate card with a lighter rim, as the game's other panels: the game's
            // captions are written light on it.
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, rad, 104, 110, 140, 255);
            roundedBoxRGBA(r, 2, 2, w - 3, h - 3, rad, 50, 54, 78, 255);
            // A soft shade over the lower half, kept inside the rounded corners.
            for (int y = h / 2; y < h - 2 - rad; ++y) {
                const auto shade = static_cast<Uint8>(12 * (y - h / 2) / std::max(1, h / 2 - rad));
                hlineRGBA(r, 2, static_cast<Sint16>(w - 3), static_cast<Sint16>(y), 50 - shade, 54 - shade,
                          78 - shade, 255);
            }
            roundedBoxRGBA(r, 2, static_cast<Sint16>(h - 3 - 2 * rad), static_cast<Sint16>(w - 3),
                           static_cast<Sint16>(h - 3), rad, 38, 42, 66, 255);
            break;
        case ArtKind::Button: {
            const auto brad = static_cast<Sint16>(std::clamp(h * 0.25f, 2.0f, 40.0f));
            if (index == 2) {
                // A price's face: near black, on which red prices read too.
                roundedBoxRGBA(r, 0, 0, w - 1, h - 1, brad, 110, 116, 140, 255);
                roundedBoxRGBA(r, 2, 2, w - 3, h - 3, brad, 16, 17, 24, 255);
                break;
            }
            if (index == 1) {
                // The dark face: a slate rim round a deep face, lit a little at the top.
                roundedBoxRGBA(r, 0, 0, w - 1, h - 1, brad, 118, 124, 158, 255);
                roundedBoxRGBA(r, 2, 2, w - 3, h - 3, brad, 30, 33, 48, 255);
                p.Gradient(-0.9f, -0.85f, 0.9f, -0.55f, {44, 48, 68}, {30, 33, 48});
                break;
            }
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, brad, 110, 110, 116, 255);
            roundedBoxRGBA(r, 2, 2, w - 3, h - 3, brad, 236, 236, 240, 255);
            p.Gradient(-0.9f, 0.1f, 0.9f, 0.85f, {236, 236, 240}, {204, 204, 212});
            p.Gradient(-0.85f, -0.85f, 0.85f, -0.6f, {255, 255, 255}, {240, 240, 244});
            break;
        }
        case ArtKind::BarBack: {
            const auto brad = static_cast<Sint16>(std::clamp(h * 0.5f, 1.0f, 60.0f));
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, brad, 34, 34, 40, 255);
            roundedBoxRGBA(r, 2, 2, w - 3, h - 3, brad, 70, 70, 78, 255);
            break;
        }
        case ArtKind::BarFill: {
            const auto brad = static_cast<Sint16>(std::clamp(h * 0.5f, 1.0f, 60.0f));
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, brad, 230, 230, 230, 255);
            p.Gradient(-0.92f, 0.0f, 0.92f, 0.8f, {230, 230, 230}, {186, 186, 186});
            // The shine along the top stays as dark as the fill's face: a bar tinted red stays
            // dark enough there for the white figures written over it.
            p.Gradient(-0.9f, -0.7f, 0.9f, -0.35f, {236, 236, 236}, {230, 230, 230});
            break;
        }
        case ArtKind::SliderHandle:
            round.Circle(0, 0, 0.95f, {120, 120, 128});
            round.Circle(0, 0, 0.8f, {250, 250, 252});
            break;
        case ArtKind::Arrow: {
            std::vector<Pt> tri = {{-0.5f, -0.8f}, {0.75f, 0}, {-0.5f, 0.8f}};
            const float turn = (index - 1) * std::numbers::pi_v<float> / 2;
            for (Pt& v : tri)
                v = {v.x * std::cos(turn) - v.y * std::sin(turn),
                     v.x * std::sin(turn) + v.y * std::cos(turn)};
            round.Poly(tri, {250, 250, 250});
            round.Outline(tri, {90, 90, 96});
            break;
        }
        case ArtKind::Lock:
            round.Line(-0.35f, -0.1f, -0.35f, -0.55f, 0.14f, {180, 184, 196});
            round.Line(0.35f, -0.1f, 0.35f, -0.55f, 0.14f, {180, 184, 196});
            round.Line(-0.35f, -0.6f, 0.35f, -0.6f, 0.14f, {180, 184, 196});
            round.Box(-0.6f, -0.15f, 0.6f, 0.85f, {226, 186, 64}, 0.12f);
            round.Circle(0, 0.3f, 0.12f, {60, 40, 10});
            break;
        case ArtKind::Star:
            round.Poly(StarPoints(5, 0.95f, 0.42f), {255, 224, 80});
            break;
        case ArtKind::Close:
            round.Line(-0.6f, -0.6f, 0.6f, 0.6f, 0.22f, {250, 250, 250});
            round.Line(0.6f, -0.6f, -0.6f, 0.6f, 0.22f, {250, 250, 250});
            break;
        case ArtKind::Check:
            round.Line(-0.65f, 0.05f, -0.2f, 0.55f, 0.22f, {250, 250, 250});
            round.Line(-0.2f, 0.55f, 0.7f, -0.6f, 0.22f, {250, 250, 250});
            break;
        case ArtKind::SoundIcon: {
            const Pt speaker[] = {{-0.8f, -0.25f}, {-0.4f, -0.25f}, {0.1f, -0.7f},
                                  {0.1f, 0.7f},    {-0.4f, 0.25f},  {-0.8f, 0.25f}};
            round.Poly(speaker, {250, 250, 250});
            arcRGBA(r, round.X(0.1f), round.Y(0), round.R(0.45f), -45, 45, 250, 250, 250, 255);
            arcRGBA(r, round.X(0.1f), round.Y(0), round.R(0.7f), -45, 45, 250, 250, 250, 255);
            break;
        }
        case ArtKind::MusicIcon:
            round.Ellipse(-0.35f, 0.55f, 0.26f, 0.2f, {250, 250, 250});
            round.Line(-0.12f, 0.55f, -0.12f, -0.75f, 0.1f, {250, 250, 250});
            round.Line(-0.12f, -0.75f, 0.55f, -0.45f, 0.14f, {250, 250, 250});
            break;
        case ArtKind::Circle:
            round.Circle(0, 0, 0.97f, {255, 255, 255});
            break;
        case ArtKind::Glow:
            round.Glow(0, 0, 1.0f, {255, 255, 255, 255});
            break;
        default:
            // Neutral placeholder: a grey tile with a cross, so a missing picture is plain to see.
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, rad, 120, 120, 130, 255);
            roundedBoxRGBA(r, 2, 2, w - 3, h - 3, rad, 176, 176, 186, 255);
            aalineRGBA(r, 4, 4, static_cast<Sint16>(w - 5), static_cast<Sint16>(h - 5), 130, 130, 140, 255);
            aalineRGBA(r, static_cast<Sint16>(w - 5), 4, 4, static_cast<Sint16>(h - 5), 130, 130, 140, 255);
            break;
    }
}

void PaintCursor(const Pen& p, int index) {
    const Rgba c = Hue((index - 1) / 21.0f);
    const Pt arrow[] = {{-0.7f, -0.9f}, {0.6f, 0.25f}, {0.02f, 0.3f}, {0.35f, 0.9f},
                        {0.12f, 0.98f}, {-0.2f, 0.4f}, {-0.7f, 0.75f}};
    p.Poly(arrow, c);
    p.Outline(arrow, {20, 20, 24});
}

// A dark rounded tile with a lighter rim: the ground of tabs and icon buttons.
void PaintTile(const Pen& p, Rgba ground, Rgba rim) {
    const auto rad = static_cast<Sint16>(std::clamp(std::min(p.w, p.h) * 0.18f, 2.0f, 30.0f));
    const auto w = static_cast<Sint16>(p.w), h = static_cast<Sint16>(p.h);
    roundedBoxRGBA(p.r, 0, 0, w - 1, h - 1, rad, rim.r, rim.g, rim.b, rim.a);
    roundedBoxRGBA(p.r, 2, 2, w - 3, h - 3, rad, ground.r, ground.g, ground.b, ground.a);
    p.Gradient(-0.86f, -0.9f, 0.86f, -0.55f, Shade(ground, 1.18f), ground);
}

void PaintChartBars(const Pen& p) {
    const Rgba gold{250, 204, 64};
    p.Box(-0.6f, 0.2f, -0.28f, 0.7f, gold, 0.06f);
    p.Box(-0.16f, -0.3f, 0.16f, 0.7f, Shade(gold, 1.15f), 0.06f);
    p.Box(0.28f, -0.65f, 0.6f, 0.7f, Shade(gold, 1.3f), 0.06f);
}

void PaintGear(const Pen& p, Rgba c) {
    p.Poly(StarPoints(8, 0.82f, 0.64f), c);
    p.Circle(0, 0, 0.6f, c);
    p.Circle(0, 0, 0.26f, {40, 44, 62});
}

void PaintUpArrow(const Pen& p, Rgba c) {
    const Pt head[] = {{0, -0.9f},    {0.55f, -0.2f}, {0.2f, -0.2f},  {0.2f, 0.6f},
                       {-0.2f, 0.6f}, {-0.2f, -0.2f}, {-0.55f, -0.2f}};
    p.Poly(head, c);
    p.Outline(head, Shade(c, 0.5f));
}

void PaintStar(const Pen& p, Rgba c) {
    const auto star = StarPoints(5, 0.9f, 0.4f);
    p.Poly(star, c);
    p.Outline(star, Shade(c, 0.55f));
}

// The skill tree's branch icons on a dark round ground.
void PaintSkillIcon(const Pen& p, int branch) {
    p.Circle(0, 0, 0.96f, {200, 160, 70});
    p.Circle(0, 0, 0.86f, {36, 30, 58});
    const Pen icon = Inset(p, 0.6f);
    switch (branch) {
        case 0:  // active damage: the pointer that clicks
            PaintCursor(icon, 1);
            break;
        case 1:  // auto clicker: the pointer with the rings of its clicks
            aacircleRGBA(p.r, icon.X(-0.5f), icon.Y(-0.6f), icon.R(0.35f), 255, 230, 120, 255);
            aacircleRGBA(p.r, icon.X(-0.5f), icon.Y(-0.6f), icon.R(0.55f), 255, 230, 120, 200);
            PaintCursor(Inset(icon, 0.8f, 0.1f), 8);
            break;
        case 2:  // auto damage: a clock
            icon.Circle(0, 0, 0.9f, {230, 236, 246});
            icon.Circle(0, 0, 0.76f, {70, 110, 190});
            icon.Line(0, 0, 0, -0.6f, 0.12f, {255, 255, 255});
            icon.Line(0, 0, 0.45f, 0.2f, 0.12f, {255, 255, 255});
            break;
        case 3:  // crit: a red burst
            icon.Poly(StarPoints(8, 0.95f, 0.42f), {230, 50, 50});
            icon.Poly(StarPoints(8, 0.55f, 0.25f), {255, 210, 90});
            break;
        case 4:  // drops: a coin
            PaintCoin(icon);
            break;
        case 5:  // levelled specials: an arrow up over a star
            PaintStar(Inset(icon, 0.8f, 0.15f), {255, 210, 80});
            PaintUpArrow(Inset(icon, 0.55f, -0.3f), {90, 220, 120});
            break;
        default:  // stronger specials: the hammer
            PaintItem(icon, ItemKind::Hammer);
            break;
    }
}

// The phone's tabs: a dark tile with the screen's picture.
void PaintTab(const Pen& p, int tab) {
    PaintTile(p, {46, 50, 72}, {104, 110, 140});
    const Pen icon = Inset(p, 0.62f);
    switch (tab) {
        case 0:
            PaintCursor(icon, 1);
            break;
        case 1:
            PaintCoin(Inset(icon, 0.85f, 0.1f));
            PaintUpArrow(Inset(icon, 0.5f, -0.35f), {90, 220, 120});
            break;
        case 2:
            PaintPotion(icon, {220, 40, 40});
            break;
        case 3:
            PaintChest(Inset(icon, 0.9f), ArtKey{ArtKind::Chest, 1});
            break;
        case 4:
            PaintGem(icon, 1);
            break;
        case 5:  // the crown, as the desktop's way to the collection
            PaintRareTreasure(icon, 7);
            break;
        case 6:
            icon.Glow(0, 0, 1.0f, {200, 120, 255, 220});
            PaintStar(Inset(icon, 0.85f), {190, 120, 255});
            break;
        default:
            for (float x : {-0.6f, 0.0f, 0.6f}) icon.Circle(x, 0, 0.18f, {236, 236, 244});
            break;
    }
}

// The interface's own pictures that are more than a shape.
void PaintInterface(const Pen& stretched, const Pen& round, const ArtKey& key) {
    SDL_Renderer* r = stretched.r;
    const auto w = static_cast<Sint16>(stretched.w), h = static_cast<Sint16>(stretched.h);
    const auto rad = static_cast<Sint16>(std::clamp(std::min(stretched.w, stretched.h) * 0.16f, 2.0f, 28.0f));
    switch (key.kind) {
        case ArtKind::Tab:
            PaintTab(round, key.index);
            break;
        case ArtKind::Tooltip: {
            // A card's corners are tighter than a panel's, and the face's follow the rim's, so the
            // gold is an even band all the way round, clear of the lines in the card's corners.
            const auto corner =
                static_cast<Sint16>(std::clamp(std::min(stretched.w, stretched.h) * 0.1f, 4.0f, 18.0f));
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, corner, 200, 160, 70, 255);
            // A tap tooltip's face is near black and solid: it opens over a darkened screen, which
            // its rim sets it apart from, and the red of a price short of the balance reads on it.
            if (key.index == 1)
                roundedBoxRGBA(r, 3, 3, w - 4, h - 4, static_cast<Sint16>(corner - 3), 10, 11, 18, 255);
            else
                roundedBoxRGBA(r, 3, 3, w - 4, h - 4, static_cast<Sint16>(corner - 3), 28, 30, 46, 250);
            break;
        }
        case ArtKind::Dropdown: {
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, rad, 120, 126, 150, 255);
            roundedBoxRGBA(r, 2, 2, w - 3, h - 3, rad, 40, 44, 62, 255);
            // The down arrow in a square at the right end.
            const float side = stretched.h * 0.4f;
            const float cx = stretched.w - stretched.h * 0.5f, cy = stretched.h * 0.5f;
            filledTrigonRGBA(r, static_cast<Sint16>(cx - side / 2), static_cast<Sint16>(cy - side / 4),
                             static_cast<Sint16>(cx + side / 2), static_cast<Sint16>(cy - side / 4),
                             static_cast<Sint16>(cx), static_cast<Sint16>(cy + side / 3), 236, 236, 244, 255);
            break;
        }
        case ArtKind::Toggle: {
            // One of a pair of choices ("ON", "OFF"), its caption a label of its own: the on
            // choice green, the off one a cool grey, both light enough for dark text.
            const auto trad = static_cast<Sint16>(std::max(1, h / 2 - 1));
            if (key.index == 2) {
                // Sunken and dark, for a state written in red.
                roundedBoxRGBA(r, 0, 0, w - 1, h - 1, trad, 84, 90, 118, 255);
                roundedBoxRGBA(r, 2, 2, w - 3, h - 3, std::max<Sint16>(1, trad - 2), 16, 18, 27, 255);
                break;
            }
            const bool on = key.index == 1;
            const Rgba face = on ? Rgba{96, 196, 120} : Rgba{170, 174, 190};
            roundedBoxRGBA(r, 0, 0, w - 1, h - 1, trad, 30, 32, 44, 255);
            roundedBoxRGBA(r, 2, 2, w - 3, h - 3, std::max<Sint16>(1, trad - 2), face.r, face.g, face.b, 255);
            stretched.Gradient(-0.8f, -0.7f, 0.8f, -0.45f, Shade(face, 1.25f), face);
            break;
        }
        case ArtKind::Marker:
            round.Circle(0, 0, 0.95f, {150, 20, 20});
            round.Circle(0, 0, 0.82f, {230, 50, 50});
            if (key.index == 1) {
                round.Box(-0.52f, -0.14f, 0.52f, 0.14f, {255, 255, 255}, 0.06f);
                break;
            }
            round.Line(0, -0.5f, 0, 0.15f, 0.2f, {255, 255, 255});
            round.Circle(0, 0.46f, 0.11f, {255, 255, 255});
            break;
        case ArtKind::Plus:
            round.Circle(0, 0, 0.95f, {30, 110, 50});
            round.Circle(0, 0, 0.82f, {60, 180, 90});
            round.Line(-0.5f, 0, 0.5f, 0, 0.22f, {255, 255, 255});
            round.Line(0, -0.5f, 0, 0.5f, 0.22f, {255, 255, 255});
            break;
        case ArtKind::SkillIcon:
            PaintSkillIcon(round, key.index);
            break;
        case ArtKind::SkillNode:
            if (key.index == 1) {
                // A bought node's marker: a gold ring with a soft glow round it, laid over the
                // node's own grey ring and open in the middle, so the node's icon under it (the
                // first node of a branch carries its icon in its picture) keeps its full colour.
                for (int i = 8; i >= 1; --i)
                    round.Ring(0, 0, 0.86f, 0.86f + 0.14f * static_cast<float>(i) / 8, {255, 220, 120, 24});
                round.Ring(0, 0, 0.62f, 0.86f, {240, 196, 70});
                break;
            }
            round.Circle(0, 0, 0.86f, {110, 110, 124});
            round.Circle(0, 0, 0.7f, {36, 30, 58});
            break;
        case ArtKind::Medal: {
            const Pt left[] = {{-0.45f, -0.95f}, {-0.1f, -0.95f}, {0.1f, -0.25f}, {-0.2f, -0.25f}};
            const Pt right[] = {{0.45f, -0.95f}, {0.1f, -0.95f}, {-0.1f, -0.25f}, {0.2f, -0.25f}};
            round.Poly(left, {60, 110, 210});
            round.Poly(right, {210, 50, 60});
            round.Circle(0, 0.28f, 0.62f, {196, 140, 20});
            round.Circle(0, 0.28f, 0.5f, {250, 204, 64});
            PaintStar(Inset(round, 0.36f, 0.28f), {255, 240, 170});
            break;
        }
        case ArtKind::StatsIcon:
            PaintTile(stretched, {46, 50, 72}, {104, 110, 140});
            PaintChartBars(Inset(round, 0.75f));
            break;
        case ArtKind::GearIcon:
            PaintTile(stretched, {46, 50, 72}, {104, 110, 140});
            PaintGear(Inset(round, 0.72f), {236, 236, 244});
            break;
        default:
            break;
    }
}

// The side of a picture in pixels: as drawn (a full-screen backdrop included), within what a
// texture can hold.
int TextureSide(int size, int largest) {
    return std::clamp(size, 1, largest);
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(engine::Clamp01(v) * 255.0f));
}

// A plain rectangle, and the screen's backdrop gradient: no pixel of theirs lets anything through.
bool PaintsOpaque(const ArtKey& key) {
    return key.kind == ArtKind::Solid || (key.kind == ArtKind::Panel && key.index == 1);
}

}  // namespace

// [draw]
namespace {

// Paints into a picture while it lives, then draws on where the drawing was before. A picture is
// often painted in the middle of a pass; when that pass draws into a texture (the window's kept
// screen), switching back to it would lose its scale and clip, so they are put back as they were.
class PaintingInto {
public:
    PaintingInto(SDL_Renderer* renderer, SDL_Texture* picture)
        : renderer(renderer), previous(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        clipped = SDL_RenderIsClipEnabled(renderer);
        if (clipped) SDL_RenderGetClipRect(renderer, &clip);
        SDL_SetRenderTarget(renderer, picture);
    }
    ~PaintingInto() {
        SDL_SetRenderTarget(renderer, previous);
        // The window's own state comes back with it; a texture's has to be set again.
        if (previous) SDL_RenderSetScale(renderer, scaleX, scaleY);
        if (previous || clipped) SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }
    PaintingInto(const PaintingInto&) = delete;
    PaintingInto& operator=(const PaintingInto&) = delete;

private:
    SDL_Renderer* renderer;
    SDL_Texture* previous;
    float scaleX = 1, scaleY = 1;
    bool clipped = false;
    SDL_Rect clip{};
};

}  // namespace

SpriteArt::~SpriteArt() {
    Forget();
}

void SpriteArt::Forget() {
    for (auto& [key, entry] : cache)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    cache.clear();
}

void SpriteArt::EndFrame() {
    ++frame;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SpriteArt::Texture(std::string_view sprite, int width, int height) {
    const int w = TextureSide(width, LargestSide()), h = TextureSide(height, LargestSide());
    std::string name;
    name.reserve(sprite.size() + 16);
    name.append(sprite).append("\x1f").append(std::to_string(w)).append("x").append(std::to_string(h));
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, Entry{Paint(ClassifySprite(sprite), w, h), 0}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

int SpriteArt::LargestSide() {
    if (largestSide == 0) {
        SDL_RendererInfo info{};
        largestSide = 4096;
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            if (info.max_texture_width > 0) largestSide = std::min(largestSide, info.max_texture_width);
            if (info.max_texture_height > 0) largestSide = std::min(largestSide, info.max_texture_height);
        }
    }
    return largestSide;
}

SDL_Texture* SpriteArt::Tinted(std::string_view sprite, int width, int height, SDL_Color tint) {
    SDL_Texture* base = Texture(sprite, width, height);
    if (!base || (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255)) return base;
    const int w = TextureSide(width, LargestSide()), h = TextureSide(height, LargestSide());
    std::string& name = scratchName;
    name.clear();
    name.append(sprite).append("\x1f").append(std::to_string(w)).append("x").append(std::to_string(h));
    for (const Uint8 channel : {tint.r, tint.g, tint.b, tint.a})
        name.append("\x1f").append(std::to_string(channel));
    auto it = cache.find(name);
    if (it == cache.end()) {
        // The plain picture copied once through the tint, alpha and all.
        SDL_Texture* tinted = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (tinted) {
            const PaintingInto painting(renderer, tinted);
            SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(base, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(base, tint.a);
            SDL_RenderCopy(renderer, base, nullptr, nullptr);
            SDL_SetTextureColorMod(base, 255, 255, 255);
            SDL_SetTextureAlphaMod(base, 255);
        }
        it = cache.emplace(name, Entry{tinted, 0}).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture;
}

namespace {

// The art of a picture, drawn with `r` on a cleared target of `width` x `height`.
void PaintArt(SDL_Renderer* r, const ArtKey& key, int width, int height) {
    const Pen stretched(r, width, height, false);
    const Pen uniform(r, width, height, true);
    if (key.mark != EffectMark::None) {
        PaintEffectIcon(uniform, key);
        return;
    }
    switch (key.kind) {
        case ArtKind::Chest:
            PaintChest(stretched, key);
            break;
        case ArtKind::Coin:
        case ArtKind::XpOrb:
        case ArtKind::SoulGem:
        case ArtKind::TreasureBag:
        case ArtKind::Gem:
        case ArtKind::Item:
        case ArtKind::RareTreasure:
        case ArtKind::PrestigeKey:
            PaintLoot(uniform, key);
            break;
        case ArtKind::Cursor:
            PaintCursor(uniform, key.index);
            break;
        case ArtKind::Solid:
            SDL_SetRenderDrawColor(r, 255, 255, 255, 255), SDL_RenderClear(r);
            break;
        case ArtKind::Tab:
        case ArtKind::Tooltip:
        case ArtKind::Dropdown:
        case ArtKind::Toggle:
        case ArtKind::Marker:
        case ArtKind::Plus:
        case ArtKind::SkillIcon:
        case ArtKind::SkillNode:
        case ArtKind::Medal:
        case ArtKind::StatsIcon:
        case ArtKind::GearIcon:
            PaintInterface(stretched, uniform, key);
            break;
        default:
            PaintUi(r, key.kind, width, height, key.index);
            break;
    }
}

}  // namespace

bool SpriteArt::PaintsAlikeOnSoftware(ArtKind kind) {
    switch (kind) {
        case ArtKind::Panel:
        case ArtKind::Button:
        case ArtKind::BarBack:
        case ArtKind::BarFill:
            return true;
        default:
            return false;
    }
}

SDL_Texture* SpriteArt::Paint(const ArtKey& key, int width, int height) {
    if (inMemory && PaintsAlikeOnSoftware(key.kind)) {
        // Flat shapes, painted in memory (on the GL renderer each of their many rows would be a
        // draw call of its own), then handed over whole.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        SDL_Renderer* painter = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        SDL_Texture* texture = nullptr;
        if (painter) {
            SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(painter, 0, 0, 0, 0);
            SDL_RenderClear(painter);
            SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_BLEND);
            PaintArt(painter, key, width, height);
            SDL_RenderFlush(painter);
            texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
            if (texture) {
                SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
            SDL_DestroyRenderer(painter);
        }
        if (surface) SDL_FreeSurface(surface);
        if (texture) return texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const PaintingInto painting(renderer, texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    PaintArt(renderer, key, width, height);
    return texture;
}

void SpriteArt::Draw(const SpriteDraw& draw, float pixelsPerUnit) {
    const SDL_FRect& box = draw.box;
    if (!(box.w > 0) || !(box.h > 0) || !(pixelsPerUnit > 0) || draw.color.a <= 0) return;
    const float amount = std::isnan(draw.amount) ? 0.0f : engine::Clamp01(draw.amount);
    if (draw.fill != FillKind::Full && amount <= 0) return;
    const SDL_Color tint{Byte(draw.color.r), Byte(draw.color.g), Byte(draw.color.b), Byte(draw.color.a)};

    const ArtKey key = ClassifySprite(draw.sprite);
    const bool plain = key.kind == ArtKind::Solid;
    // What hides everything under it is copied over it, without blending.
    const SDL_BlendMode blend = PaintsOpaque(key) && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (plain && draw.angle == 0 && (draw.fill == FillKind::Full || amount >= 1)) {
        // A plain rectangle needs no picture.
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer, &box);
        return;
    }
    const int pw = std::max(1, static_cast<int>(std::lround(box.w * pixelsPerUnit)));
    const int ph = std::max(1, static_cast<int>(std::lround(box.h * pixelsPerUnit)));
    const std::string_view sprite = plain ? std::string_view("white") : draw.sprite;
    const bool radial = draw.fill == FillKind::Radial && amount < 1;
    // A tinted picture is kept tinted: copying it needs no per-pixel colour work.
    SDL_Texture* texture = radial ? Texture(sprite, pw, ph) : Tinted(sprite, pw, ph, tint);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);

    const SDL_FPoint centre{box.x + box.w / 2, box.y + box.h / 2};
    if (draw.fill == FillKind::Radial && amount < 1) {
        // A fan from the centre, swept from the top, turned with the picture.
        const float turn = draw.angle * std::numbers::pi_v<float> / 180;
        auto place = [&](float u, float v) {
            const float x = (u - 0.5f) * box.w, y = (v - 0.5f) * box.h;
            return SDL_FPoint{centre.x + x * std::cos(turn) - y * std::sin(turn),
                              centre.y + x * std::sin(turn) + y * std::cos(turn)};
        };
        std::vector<SDL_Vertex> fan;
        const int steps = std::max(2, static_cast<int>(std::ceil(amount * 48)));
        for (int i = 0; i < steps; ++i) {
            auto edge = [&](float t) {
                float a = t * amount * 2 * std::numbers::pi_v<float>;
                if (!draw.clockwise) a = -a;
                // The square's edge in the direction a, from straight up.
                const float dx = std::sin(a), dy = -std::cos(a);
                const float scale = 0.5f / std::max(std::abs(dx), std::abs(dy));
                return std::pair{0.5f + dx * scale, 0.5f + dy * scale};
            };
            const auto [u0, v0] = edge(static_cast<float>(i) / steps);
            const auto [u1, v1] = edge(static_cast<float>(i + 1) / steps);
            for (auto [u, v] : {std::pair{0.5f, 0.5f}, std::pair{u0, v0}, std::pair{u1, v1}})
                fan.push_back({place(u, v), tint, {u, v}});
        }
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(renderer, texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
        return;
    }

    SDL_Rect source{0, 0, tw, th};
    SDL_FRect dest = box;
    if (draw.angle == 0 && tw == pw && th == ph) {
        // Upright and painted at its size: on whole output pixels, copied one to one.
        const float left = std::round(box.x * pixelsPerUnit), top = std::round(box.y * pixelsPerUnit);
        dest = {left / pixelsPerUnit, top / pixelsPerUnit, tw / pixelsPerUnit, th / pixelsPerUnit};
    }
    const SDL_FRect whole = dest;
    if (draw.fill == FillKind::Horizontal) {
        source.w = std::max(1, static_cast<int>(std::lround(tw * amount)));
        dest.w = whole.w * source.w / tw;
        if (draw.origin == 1) source.x = tw - source.w, dest.x = whole.x + whole.w - dest.w;
    } else if (draw.fill == FillKind::Vertical) {
        source.h = std::max(1, static_cast<int>(std::lround(th * amount)));
        dest.h = whole.h * source.h / th;
        // Origin 0 fills from the bottom up, as a bar that rises.
        if (draw.origin == 0) source.y = th - source.h, dest.y = whole.y + whole.h - dest.h;
    }
    if (draw.angle == 0) {
        // Only the part on screen is handed over: a picture far larger than the screen would
        // otherwise be stretched beyond what the renderer takes.
        SDL_Rect view;
        SDL_RenderGetViewport(renderer, &view);
        const SDL_FRect screen{-1, -1, static_cast<float>(view.w) + 2, static_cast<float>(view.h) + 2};
        SDL_FRect shown;
        if (!SDL_IntersectFRect(&dest, &screen, &shown)) return;
        if (shown.w < dest.w || shown.h < dest.h) {
            const float sx = source.w / dest.w, sy = source.h / dest.h;
            source = {source.x + static_cast<int>((shown.x - dest.x) * sx),
                      source.y + static_cast<int>((shown.y - dest.y) * sy),
                      std::max(1, static_cast<int>(std::ceil(shown.w * sx))),
                      std::max(1, static_cast<int>(std::ceil(shown.h * sy)))};
            dest = shown;
        }
        SDL_RenderCopyF(renderer, texture, &source, &dest);
        return;
    }
    const SDL_FPoint turnAbout = draw.hasPivot ? draw.pivot : centre;
    const SDL_FPoint pivot{turnAbout.x - dest.x, turnAbout.y - dest.y};
    SDL_RenderCopyExF(renderer, texture, &source, &dest, draw.angle, &pivot, SDL_FLIP_NONE);
}

SDL_FRect SpriteArt::Bounds(const SpriteDraw& draw) {
    const SDL_FRect& box = draw.box;
    if (draw.angle == 0) return box;
    // The turned box's corners, about its centre or its pivot.
    const SDL_FPoint about = draw.hasPivot ? draw.pivot : SDL_FPoint{box.x + box.w / 2, box.y + box.h / 2};
    const float turn = draw.angle * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), s = std::sin(turn);
    float x0 = about.x, x1 = about.x, y0 = about.y, y1 = about.y;
    for (const SDL_FPoint corner : {SDL_FPoint{box.x, box.y},
                                    {box.x + box.w, box.y},
                                    {box.x, box.y + box.h},
                                    {box.x + box.w, box.y + box.h}}) {
        const float dx = corner.x - about.x, dy = corner.y - about.y;
        const float x = about.x + dx * c - dy * s, y = about.y + dx * s + dy * c;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SpriteArt::HidesWhatIsUnder(const SpriteDraw& draw) {
    return draw.angle == 0 && (draw.fill == FillKind::Full || !(draw.amount < 1)) && draw.color.a >= 1 &&
           PaintsOpaque(ClassifySprite(draw.sprite));
}

}  // namespace app
