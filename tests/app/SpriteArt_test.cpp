// The procedural pictures: which picture a sprite name stands for, and that each looks its own.
#include "app/SpriteArt.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using app::ArtKind;
using app::ChestVariant;
using app::EffectMark;

TEST(SpriteArt, SpriteNamesPickTheirPictures) {
    struct Case {
        const char* sprite;
        app::ArtKey key;
    };
    // An item's key carries its ItemKind as the number, where a chest's carries its level and a
    // gem's its index.
    const auto item = [](app::ItemKind k) { return app::ArtKey{ArtKind::Item, static_cast<int>(k)}; };
    // Fields left out of a key take ArtKey's defaults, and the comparison covers them too. Gem
    // numbers in names count from 1 but keys count from 0, so "gem34" expects 33. Chest numbers
    // are kept as they are, and one too large for an int falls back to chest 1.
    const Case cases[] = {
        {"chest12", {ArtKind::Chest, 12}},
        {"Chest_40", {ArtKind::Chest, 40}},
        {"chest3 locked", {ArtKind::Chest, 3, ChestVariant::Plain, true}},
        {"bossChest", {ArtKind::Chest, 1, ChestVariant::Boss}},
        {"enchantedGoldenChest", {ArtKind::Chest, 1, ChestVariant::Golden}},
        {"miniChest", {ArtKind::Chest, 1, ChestVariant::Mini}},
        {"mimic", {ArtKind::Chest, 1, ChestVariant::Mimic}},
        {"gem/yellowTopaz", {ArtKind::Gem, 2}},
        {"Yellow Topaz", {ArtKind::Gem, 2}},
        {"gem34", {ArtKind::Gem, 33}},
        {"goldenSeaPearl", {ArtKind::Gem, 20}},  // a gem, though its name says gold
        {"redGem", {ArtKind::Gem, 9}},
        {"coin", {ArtKind::Coin}},
        {"GoldCoin2", {ArtKind::Coin}},
        {"xpOrb", {ArtKind::XpOrb}},
        {"soulGem", {ArtKind::SoulGem}},
        {"treasureBag", {ArtKind::TreasureBag}},
        {"lockPick", item(app::ItemKind::LockPick)},  // an item, though its name says lock
        {"barrelOfGold", item(app::ItemKind::Barrel)},
        {"XPPotion", item(app::ItemKind::XpPotion)},
        {"key", item(app::ItemKind::Key)},
        {"rareTreasure7", {ArtKind::RareTreasure, 7}},
        {"cursor21", {ArtKind::Cursor, 21}},
        {"healthBarBack", {ArtKind::BarBack}},
        {"healthBarFill", {ArtKind::BarFill}},
        {"sliderHandle", {ArtKind::SliderHandle}},
        {"arrowLeft", {ArtKind::Arrow, 3}},
        {"panelBackground", {ArtKind::Panel}},
        {"buyButton", {ArtKind::Button}},
        {"darkButton", {ArtKind::Button, 1}},  // a face for light captions
        {"autoPurchaseSwitchOff", {ArtKind::Toggle, 2}},
        {"sunkenSlot", {ArtKind::Toggle, 2}},
        {"lockIcon", {ArtKind::Lock}},
        // Cards whose names hold the word of a small picture before their own.
        {"resetBlock", {ArtKind::Panel}},
        {"rareTreasureUnder", {ArtKind::Panel}},
        {"coin100XPopUp", {ArtKind::Panel}},
        {"exPopUp", {ArtKind::Marker}},  // the "!" of a new find, no XP orb
        {"", {ArtKind::Solid}},
        {"white", {ArtKind::Solid}},
        {"qwzx", {ArtKind::Placeholder}},
        {"chest99999999999", {ArtKind::Chest, 1}},
        // A mimic's effects: their loot, framed for a buff or a debuff; the coin drops a pile.
        {"positiveGoldIcon", {ArtKind::Coin, 0, ChestVariant::Plain, false, EffectMark::Friendly}},
        {"negativeGoldIcon", {ArtKind::Coin, 0, ChestVariant::Plain, false, EffectMark::Evil}},
        {"positiveCoinDropIcon", {ArtKind::Coin, 1, ChestVariant::Plain, false, EffectMark::Friendly}},
        {"negativeGoldCoinIcon", {ArtKind::Coin, 1, ChestVariant::Plain, false, EffectMark::Evil}},
        {"negativeXPIcon", {ArtKind::XpOrb, 0, ChestVariant::Plain, false, EffectMark::Evil}},
        {"rareTreasureBuffIcon",
         {ArtKind::RareTreasure, 1, ChestVariant::Plain, false, EffectMark::Friendly}},
        {"lootPotionBuffIcon", item(app::ItemKind::LootPotion)},  // a potion's own buff: no frame
    };
    // A mismatch doesn't end the loop, so one run reports all the names that went wrong.
    for (const auto& c : cases) EXPECT_EQ(app::ClassifySprite(c.sprite), c.key) << c.sprite;
}

TEST(SpriteArt, EveryGemHasItsOwnColourAndCut) {
    const auto gems = app::GemLooks();
    ASSERT_EQ(gems.size(), 34u);
    // Equal looks collapse into one entry: if two of the 34 gems shared both colour and cut, the
    // set would hold 33 and the size check at the end would fail.
    std::set<std::tuple<int, int, int, int>> looks;
    for (std::size_t i = 0; i < gems.size(); ++i) {
        looks.insert({gems[i].r, gems[i].g, gems[i].b, static_cast<int>(gems[i].cut)});
        // A gem's name must lead back to its own position in the list, even behind a prefix. This
        // catches a name that an earlier gem's or another picture's word would claim.
        EXPECT_EQ(app::ClassifySprite(std::string("gem_") + std::string(gems[i].name)),
                  (app::ArtKey{ArtKind::Gem, static_cast<int>(i)}))
            << gems[i].name;
    }
    EXPECT_EQ(looks.size(), gems.size());
}

// Paints into a 64 by 64 surface in memory through SDL's software renderer, so the tests can read
// the pixels back without a window.
class PaintedArt : public ::testing::Test {
protected:
    void SetUp() override {
        // RGBA32 puts the bytes in the order red, green, blue, alpha on either endianness, which
        // the pixel loops below rely on.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // A fatal failure in SetUp makes gtest skip the test's body, so no test draws with a null
        // renderer.
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        art = std::make_unique<app::SpriteArt>(renderer);
    }
    void TearDown() override {
        // The order matters: the art works through the renderer, and the renderer draws into the
        // surface, so they go in the reverse of the order they were made.
        art.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Starts from opaque black so nothing of the previous picture remains, then returns a copy of
    // the pixels. Two results can therefore be compared after the surface has been painted over.
    std::vector<Uint8> Picture(const app::SpriteDraw& draw) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        art->Draw(draw, 1);
        // SDL may queue drawing commands; presenting carries them out before the surface's memory
        // is read.
        SDL_RenderPresent(renderer);
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return {p, p + surface->pitch * surface->h};
    }
    std::vector<Uint8> Picture(const std::string& sprite) { return Picture({sprite, {0, 0, 64, 64}}); }
    // Alpha is left out because the black background is opaque already. A picture painted in pure
    // black would count as blank too.
    static bool Blank(const std::vector<Uint8>& pixels) {
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i] || pixels[i + 1] || pixels[i + 2]) return false;
        return true;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::SpriteArt> art;
};

TEST_F(PaintedArt, PicturesThatShouldDifferDo) {
    std::vector<std::vector<Uint8>> gems;
    for (const auto& gem : app::GemLooks()) {
        gems.push_back(Picture(std::string(gem.name)));
        EXPECT_FALSE(Blank(gems.back())) << gem.name;
    }
    // Compares each pair once, 561 pairs for 34 gems. Distinct colours and cuts in the table
    // aren't enough: the painted pixels have to differ as well.
    for (std::size_t a = 0; a < gems.size(); ++a)
        for (std::size_t b = a + 1; b < gems.size(); ++b) EXPECT_NE(gems[a], gems[b]) << a << " and " << b;

    EXPECT_NE(Picture("chest5"), Picture("chest5 locked"));
    EXPECT_NE(Picture("chest1"), Picture("chest40"));
    EXPECT_NE(Picture("chest1"), Picture("bossChest"));
    // The bonus chests never pass for the first chest they stand on; a buff's icon is not its
    // debuff's.
    EXPECT_NE(Picture("MiniChest"), Picture("chest1"));
    EXPECT_NE(Picture("MimicChest"), Picture("chest1"));
    EXPECT_NE(Picture("positiveGoldIcon"), Picture("negativeGoldIcon"));
    EXPECT_NE(Picture("positiveXPIcon"), Picture("negativeXPIcon"));
    EXPECT_EQ(Picture("no such sprite"), Picture("another unknown")) << "one neutral placeholder";
    // Equal pictures alone would also pass if unknown names drew nothing, so the placeholder must
    // be visible too.
    EXPECT_FALSE(Blank(Picture("no such sprite")));
}

// A treasure not found yet shows as its shape darkened, so each of the 25 has a shape of its own:
// their masks (the pixels at least half opaque) differ pairwise in a tenth of what either covers,
// at the size of a dropped treasure as at a collection slot's.
TEST(TreasurePictures, EachRareTreasureHasItsOwnShape) {
    for (const int side : {48, 110}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        std::vector<std::vector<bool>> masks;
        {
            // The inner block ends the art's life before the renderer is destroyed further down.
            app::SpriteArt art(renderer);
            for (int treasure = 1; treasure <= 25; ++treasure) {
                const std::string sprite = "rareTreasure" + std::to_string(treasure);
                // Makes sure the name reaches the intended treasure; otherwise the masks below
                // would compare the wrong pictures.
                ASSERT_EQ(app::ClassifySprite(sprite), (app::ArtKey{ArtKind::RareTreasure, treasure}));
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                // Clears to full transparency, unlike the fixture's black, so the alpha read back
                // comes from the picture alone.
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                SDL_RenderClear(renderer);
                art.Draw({sprite, {0, 0, static_cast<float>(side), static_cast<float>(side)}}, 1);
                SDL_RenderPresent(renderer);
                std::vector<bool> mask;
                int solid = 0;
                for (int y = 0; y < side; ++y) {
                    // Steps by the surface's pitch, since a row in memory may be longer than its
                    // pixels.
                    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
                    for (int x = 0; x < side; ++x) {
                        mask.push_back(row[x * 4 + 3] >= 128);
                        solid += mask.back();
                    }
                }
                // The object fills a good part of its picture, and not all of it.
                EXPECT_GT(solid, side * side / 6) << sprite << " at " << side;
                // At 48 pixels the object must cover more than 384 and fewer than 1728 of 2304
                // pixels; at 110, more than 2016 and fewer than 9075 of 12100.
                EXPECT_LT(solid, side * side * 3 / 4) << sprite << " at " << side;
                masks.push_back(std::move(mask));
            }
        }
        for (std::size_t a = 0; a < masks.size(); ++a) {
            for (std::size_t b = a + 1; b < masks.size(); ++b) {
                // The union is the yardstick rather than the whole square, so the empty margin
                // around two small objects doesn't dilute their difference.
                int differ = 0, either = 0;
                for (std::size_t i = 0; i < masks[a].size(); ++i) {
                    differ += masks[a][i] != masks[b][i];
                    either += masks[a][i] || masks[b][i];
                }
                // Multiplying keeps the test in whole numbers: if two treasures together cover
                // 1000 pixels, at least 101 must belong to just one of them.
                EXPECT_GT(differ * 10, either)
                    << "treasures " << a + 1 << " and " << b + 1 << " share their shape at " << side << " px";
            }
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

TEST_F(PaintedArt, OddSizesAndAmountsDrawNothingOrStayInBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A width of zero, below zero or NaN must draw nothing. NaN needs its own case because it
    // compares false with everything, so a plain check for "zero or less" lets it through.
    for (const SDL_FRect box : {SDL_FRect{0, 0, 0, 10}, SDL_FRect{0, 0, -5, 10}, SDL_FRect{0, 0, nan, 10}})
        EXPECT_TRUE(Blank(Picture({"coin", box}))) << box.w;
    app::SpriteDraw empty{"coin", {0, 0, 64, 64}};
    empty.fill = app::FillKind::Radial;
    empty.amount = 0;
    EXPECT_TRUE(Blank(Picture(empty)));
    // A NaN amount counts as an empty fill, not a full one.
    empty.amount = nan;
    EXPECT_TRUE(Blank(Picture(empty)));
    // The last value of the colour is its alpha, so this coin is fully transparent.
    app::SpriteDraw invisible{"coin", {0, 0, 64, 64}, 0, {1, 1, 1, 0}};
    EXPECT_TRUE(Blank(Picture(invisible)));

    // A picture far larger than any texture is painted at the largest size, not refused.
    EXPECT_FALSE(Blank(Picture({"panel", {-50000, -50000, 100000, 100000}})));
    // Asking for a texture directly must also give one when a side is far beyond what can be made,
    // here with a very lopsided shape.
    EXPECT_NE(art->Texture("coin", 100000, 3), nullptr);

    // A half radial fill shows about half of a full picture's pixels.
    app::SpriteDraw half{"white", {0, 0, 64, 64}};
    // The plain white picture lights its whole box, so the number of lit pixels measures the fill
    // itself.
    half.fill = app::FillKind::Radial;
    half.amount = 0.5f;
    const auto pixels = Picture(half);
    int lit = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 128;
    // Half of 4096 is 2048. The slack of 192 pixels, three rows' worth, leaves room for the jagged
    // edges of the cut.
    EXPECT_NEAR(lit, 64 * 64 / 2, 64 * 3);
}

TEST_F(PaintedArt, UnusedPicturesAreLetGo) {
    // Asks for ten sizes, from 8 to 368. The count below needs only six cached pictures, so nearby
    // sizes may share one.
    for (int size = 8; size <= 400; size += 40) art->Texture("coin", size, size);
    EXPECT_GT(art->CachedCount(), 5u);
    // Nothing is drawn during these frames, so the pictures go unused until the cache drops them.
    // It must end up empty, not just smaller.
    for (int frame = 0; frame < 200; ++frame) art->EndFrame();
    EXPECT_EQ(art->CachedCount(), 0u);
}

}  // namespace
