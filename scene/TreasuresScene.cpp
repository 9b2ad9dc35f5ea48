// scene/TreasuresScene.cpp — the scene objects of the gem inventory, the sell bar and the rare treasures.
#include <string>

#include "scene/Handlers.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "treasures/GemCatalogue.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/SellBarInavtice.h"

namespace {
using scene::Node;
using scene::SceneBuilder;

// clang-format off
const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(RareDropsCollected, OpenSellQuartz), BRINDLE_HANDLER(RareDropsCollected, OpenSellAmethyst),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellYellopTopaz), BRINDLE_HANDLER(RareDropsCollected, OpenSellAlbite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellRedGarnet), BRINDLE_HANDLER(RareDropsCollected, OpenSellAquamarine),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellYellowSapphire), BRINDLE_HANDLER(RareDropsCollected, OpenSellPinkTourmaline),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellAdventurine), BRINDLE_HANDLER(RareDropsCollected, OpenSellRedRuby),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellDiamond), BRINDLE_HANDLER(RareDropsCollected, OpenSellGrandiderite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellVioletCrystal), BRINDLE_HANDLER(RareDropsCollected, OpenSellAkoyaPearl),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellPrupleRupee), BRINDLE_HANDLER(RareDropsCollected, OpenSellEmerald),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellGreenDiamond), BRINDLE_HANDLER(RareDropsCollected, OpenSellFireOpal),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellGemSilica), BRINDLE_HANDLER(RareDropsCollected, OpenSellPinkPlort),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellGoldenSeaPearl), BRINDLE_HANDLER(RareDropsCollected, OpenSellKyanite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellBlackOpal), BRINDLE_HANDLER(RareDropsCollected, OpenSellPainite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellTanzanite), BRINDLE_HANDLER(RareDropsCollected, OpenSellAstralium),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellElysiumPrism), BRINDLE_HANDLER(RareDropsCollected, OpenSellAetherfireOpal),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellEldritchStarstone), BRINDLE_HANDLER(RareDropsCollected, OpenSellChronolithShard),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellSideriumEssence), BRINDLE_HANDLER(RareDropsCollected, OpenSellQuasarite),
    BRINDLE_HANDLER(RareDropsCollected, OpenSellRadiantNovaStone), BRINDLE_HANDLER(RareDropsCollected, OpenSellSoluniumShard),
    BRINDLE_HANDLER(RareDropsCollected, SellTreasures), BRINDLE_HANDLER(RareDropsCollected, SellAllTreasures),
    BRINDLE_HANDLER(RareDropsCollected, ExitSellBar), BRINDLE_HANDLER(RareDropsCollected, SetSellZero),
    BRINDLE_HANDLER(RareDropsCollected, ResetLocked)};
// clang-format on

// The open operation each slot calls, in kind order.
const char* const kOpenHandlers[34] = {
    "OpenSellQuartz",          "OpenSellAmethyst",          "OpenSellYellopTopaz",
    "OpenSellAlbite",          "OpenSellRedGarnet",         "OpenSellAquamarine",
    "OpenSellYellowSapphire",  "OpenSellPinkTourmaline",    "OpenSellAdventurine",
    "OpenSellRedRuby",         "OpenSellDiamond",           "OpenSellGrandiderite",
    "OpenSellVioletCrystal",   "OpenSellAkoyaPearl",        "OpenSellPrupleRupee",
    "OpenSellEmerald",         "OpenSellGreenDiamond",      "OpenSellFireOpal",
    "OpenSellGemSilica",       "OpenSellPinkPlort",         "OpenSellGoldenSeaPearl",
    "OpenSellKyanite",         "OpenSellBlackOpal",         "OpenSellPainite",
    "OpenSellTanzanite",       "OpenSellAstralium",         "OpenSellElysiumPrism",
    "OpenSellAetherfireOpal",  "OpenSellEldritchStarstone", "OpenSellChronolithShard",
    "OpenSellSideriumEssence", "OpenSellQuasarite",         "OpenSellRadiantNovaStone",
    "OpenSellSoluniumShard"};
}  // namespace

void BuildTreasuresScene(engine::Scene& scene, const GameSceneOptions& /*options*/) {
    SceneBuilder b(scene);
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");
    // The phone shows the treasure bar in its treasures frame, the desktop in its side bar.
    engine::Object* frame = scene.FindIncludingInactive("treasuresFrame");
    engine::Object* sideBar = frame ? nullptr : scene.FindIncludingInactive("rareDropsBar");
    engine::Object& holder = frame ? *frame : sideBar ? *sideBar : *canvas;

    auto& gems = b.Root("RareDropsCollected").Add<RareDropsCollected>();

    // The treasure bar: a grid of 34 slots, each with a name, a count and a lock over it.
    Node bar = b.Child(holder, "treasureBar");
    // Without either holder the bar waits hidden until a panel shows it.
    bar.Size({1000, 1500}).Position({0, 0}).Active(frame || sideBar);
    if (sideBar) bar.Scale(0.48f);
    // Leaving the bar counts as leaving the sell bar, so a later click elsewhere closes it.
    bar.Image("", engine::Color{0, 0, 0, 0});
    gems.treasureBar = &bar.object();
    gems.lockedOverlays.assign(34, nullptr);
    gems.countTexts.assign(34, nullptr);
    for (const GemKind& gem : gems::kCatalogue) {
        const int i = gem.number - 1;
        const float x = -375.0f + 250.0f * static_cast<float>(i % 4);
        const float y = 650.0f - 150.0f * static_cast<float>(i / 4);
        Node slot = b.Child(bar, std::string(gem.nameLabel) + "Slot");
        slot.Size({230, 140}).Position({x, y});
        slot.Image("panel");
        b.BindClick(slot.Button(), std::string("RareDropsCollected.") + kOpenHandlers[i]);
        Node icon = b.Child(slot, std::string(gem.nameLabel) + "Icon");
        icon.Size({60, 60}).Position({-80, -20});
        icon.Image("gem" + std::to_string(gem.number));
        Node name = b.Child(slot, gem.nameLabel);
        name.Size({220, 40}).Position({0, 40});
        name.Label(gem.englishName, 22);
        Node count = b.Child(slot, gem.countLabel);
        count.Size({220, 50}).Position({0, -20});
        gems.countTexts[static_cast<size_t>(i)] = &count.Label("0", 32, engine::Color::White());
        Node lock = b.Child(slot, gem.lockOverlay);
        lock.Size({230, 140});
        lock.Image("lock", engine::Color{0, 0, 0, 0.85f});
        gems.lockedOverlays[static_cast<size_t>(i)] = &lock.object();
    }

    // The sell bar: the price of one gem and the two sell controls.
    Node transformBar = b.Child(bar, "transformBar");
    gems.transformBar = &transformBar.object();
    Node sell = b.Child(*canvas, "sellBar");
    sell.Size({420, 260}).Active(false);
    sell.Image("panel");
    sell.Add<SellBarInavtice>();
    gems.sellBar = &sell.object();
    Node price = b.Child(sell, "sellText");
    price.Size({400, 60}).Position({0, 80});
    gems.sellText = &price.Label("", 28);
    Node sellOne = b.Child(sell, "sellOneBtn");
    sellOne.Size({180, 70}).Position({-100, -40});
    sellOne.Image("button");
    b.BindClick(sellOne.Button(), "RareDropsCollected.SellTreasures");
    b.Child(sellOne, "sell_text").Label("SELL", 28);
    Node sellAll = b.Child(sell, "sellAllBtn");
    sellAll.Size({180, 70}).Position({100, -40});
    sellAll.Image("button");
    b.BindClick(sellAll.Button(), "RareDropsCollected.SellAllTreasures");
    b.Child(sellAll, "sellAll_text").Label("SELL ALL", 28);
    Node close = b.Child(sell, "sellBarClose");
    close.Size({50, 50}).Position({185, 105});
    close.Image("close");
    b.BindClick(close.Button(), "RareDropsCollected.ExitSellBar");
    bar.Add<setInactive>();

    // Resetting all progress covers every gem slot with its lock again.
    if (engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton"))
        if (auto* button = reset->GetComponent<engine::Button>())
            b.BindClick(*button, "RareDropsCollected.ResetLocked");
}
