// scene/PrestigeScene.cpp — the scene objects of the player level, the prestige screen and the skill tree.
#include <string>

#include "engine/Animation.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "scene/SceneBuilder.h"
#include "shell/AudioManager.h"
#include "scene/SubsystemScenes.h"
#include "shell/PlaceMobileButtons.h"

namespace {
using engine::Color;
using engine::Vector2;
using scene::Node;
using scene::SceneBuilder;

std::string Entry(const char* list, int index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

engine::Label& Text(Node parent, const std::string& name, Vector2 at, Vector2 size, float fontSize,
                    std::string text = "") {
    return parent.Child(name).Position(at).Size(size).Label(std::move(text), fontSize);
}

// The level on the experience bar: the bar's value, the level, the experience and the balance,
// and the pop-up of a level-up's skill points.
void BuildPlayerLevel(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options) {
    engine::Object* bar = scene.FindIncludingInactive("experienceBarImage");
    if (!bar) throw scene::MissingSceneReference("experienceBarImage");
    auto& level = b.Root("PlayerLevel").Add<PlayerLevel>();
    Node xpBar(*bar);

    Node sliderNode = xpBar.Child("LevelSlider").Size({0, 0});
    Node fill = sliderNode.Child("LevelSliderFill").Size({0, 0});
    fill.Image("barFill", Color{0.3f, 0.8f, 1, 1});
    auto& slider = sliderNode.Add<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&fill.object());
    slider.SetMaxValue(250);
    level.LevelSlider = &slider;

    const float y = options.desktop ? 30 : 28;
    level.PlayerLevelText = &Text(xpBar, "PlayerLevelText", {-300, y}, {200, 40}, 30, "LEVEL 0");
    level.xpNeededtext = &Text(xpBar, "xpNeededtext", {0, 0}, {400, 30}, 22, "0/250XP");
    level.skillPointsText = &Text(xpBar, "skillPointsText", {300, y}, {120, 40}, 30, "0");
    level.nextSkillPoints = &Text(xpBar, "nextSkillPoints", {0, -34}, {600, 34}, 24);

    Node anim = xpBar.Child("skillPointAnim").Position({300, y + 40}).Size({120, 40}).Active(false);
    anim.Label("+1", 34, Color::Green());
    anim.Add<engine::Animation>().AddClip("skillPointAnim", 0.7f);
    level.skillPointAnim = &anim.object();
    b.Link(level.audioManager, "Audio");
}

// One node: its button carries the picture (with one child graphic), the marker, the price and,
// from the second node of its branch on, the lock over it and the icon under it.
void BuildNode(SceneBuilder& b, Node branch, SkillTree& tree, const PrestigeNode& node, Vector2 at,
               bool desktop) {
    const PrestigeBranch& br = BranchOf(node);
    SkillTreeBranchWidgets& w = tree.branchWidgets[static_cast<size_t>(node.branch)];
    const int i = node.step - 1;

    Node button = branch.Child(Entry(br.widgets.buttons, i)).Position(at).Size({110, 110});
    button.Image("", Color::Clear());
    w.buttons[static_cast<size_t>(i)] = &button.Button();
    if (desktop) b.BindClick(*w.buttons[static_cast<size_t>(i)], std::string("SkillTree.") + node.handler);

    const std::string imageName = Entry(br.widgets.images, i);
    Node image = button.Child(imageName).Size({100, 100});
    // The not-bought look, as the screen holds it before anything is bought.
    w.images[static_cast<size_t>(i)] = &image.Image("skillNode", Color{1, 1, 1, 0.45f});
    image.Child(imageName + "Frame").Size({100, 100}).Image("skillNodeFrame");

    Node marker = button.Child(Entry(br.widgets.unlocked, i)).Size({110, 110}).Active(false);
    marker.Image("skillNodeUnlocked", Color{1, 1, 1, 0.6f});
    w.unlocked[static_cast<size_t>(i)] = &marker.object();

    w.prices[static_cast<size_t>(i)] =
        &Text(button, Entry(br.widgets.prices, i), {0, -66}, {110, 28}, 22, "0");

    if (node.step >= 2) {
        Node lock = button.Child(Entry(br.widgets.locks, i - 1)).Size({60, 60});
        lock.Image("lock");
        w.locks[static_cast<size_t>(i - 1)] = &lock.object();
    }
    // The crit branch keeps one icon per node, the first never used.
    const bool crit = node.branch == 0;
    if (node.step >= 2 || crit) {
        const int icon = crit ? i : i - 1;
        Node o = button.Child(Entry(br.widgets.icons, icon)).Size({70, 70}).Active(false);
        o.Image(std::string("skillIcon ") + br.name);
        w.icons[static_cast<size_t>(icon)] = &o.object();
    }
}

// The skill-tree screen: twelve branches of nodes, the balance, and the missing-treasure button.
void BuildSkillTree(SceneBuilder& b, engine::Scene& scene, const GameSceneOptions& options) {
    engine::Object* canvas = scene.FindIncludingInactive("Canvas");
    if (!canvas) throw scene::MissingSceneReference("Canvas");
    auto& tree = b.Root("SkillTree").Add<SkillTree>();

    Node screen = b.Child(*canvas, "prestigeScreenAnim")
                      .Size(options.desktop ? Vector2{1920, 1080} : Vector2{1080, 1920});
    screen.Active(false);
    screen.Image("prestigeScreen");
    if (auto* level = scene.FindComponent<PlayerLevel>(true))
        level->youHaveSkillPointText = &Text(screen, "youHaveSkillPointText",
                                             {0, options.desktop ? 500.0f : 900.0f}, {300, 50}, 36, "0");

    // Desktop: twelve columns side by side. Phone: three rows of four columns.
    for (int bi = 0; bi < kSkillTreeBranchCount; ++bi) {
        const PrestigeBranch& br = kBranches[static_cast<size_t>(bi)];
        SkillTreeBranchWidgets& w = tree.branchWidgets[static_cast<size_t>(bi)];
        const size_t n = static_cast<size_t>(br.nodeCount);
        w.images.assign(n, nullptr);
        w.buttons.assign(n, nullptr);
        w.unlocked.assign(n, nullptr);
        w.prices.assign(n, nullptr);
        w.locks.assign(n - 1, nullptr);
        w.icons.assign(bi == 0 ? n : n - 1, nullptr);

        const Vector2 origin = options.desktop ? Vector2{-880.0f + 160.0f * static_cast<float>(bi), 400}
                                               : Vector2{-405.0f + 270.0f * static_cast<float>(bi % 4),
                                                         780.0f - 560.0f * static_cast<float>(bi / 4)};
        const float step = options.desktop ? 110 : 58;
        Node branch = screen.Child(std::string(br.widgets.images) + "Branch").Position(origin).Size({0, 0});
        for (int k = 0; k < br.nodeCount; ++k) {
            const Vector2 at = options.desktop
                                   ? Vector2{0, -step * static_cast<float>(k)}
                                   : Vector2{(k % 2) * 120.0f - 60.0f, -step * static_cast<float>(k)};
            BuildNode(b, branch, tree, NodeAt(br.firstNode + k), at, options.desktop);
        }
    }

    // The missing-treasure button stands on the collection screen; the tree unlocks it.
    b.Link(tree.RareTreasureButton, "RareTreasureButton");
    b.Link(tree.treasureHoverUnlocked, "treasureHoverUnlocked");
    b.Link(tree.treasureHoverNotUnlocked, "treasureHoverNotUnlocked");
    b.Link(tree.treasureButtonLockIcon, "treasureButtonLockIcon");
    b.Link(tree.treasureButtonPriceText, "treasureButtonPriceText");
    b.Link(tree.hudredPercentText, "hudredPercentText");
    b.Link(tree.allTreasuresHover, "allTreasuresHover");

    // The exit screen's start items: a lock, an icon and a count per item.
    Node exit = screen.Child("exitScreen").Size({900, 700}).Active(false);
    exit.Image("panel");
    tree.startWithLocks.assign(14, nullptr);
    tree.startWithIcons.assign(14, nullptr);
    tree.itemsCountText.assign(14, nullptr);
    for (int k = 0; k < 14; ++k) {
        const Vector2 at{-390.0f + 130.0f * static_cast<float>(k % 7),
                         120.0f - 220.0f * static_cast<float>(k / 7)};
        Node icon = exit.Child(Entry("startWithIcons", k)).Position(at).Size({110, 110}).Active(false);
        icon.Image("startItem" + std::to_string(k + 1));
        tree.startWithIcons[static_cast<size_t>(k)] = &icon.object();
        Node lock = exit.Child(Entry("startWithLocks", k)).Position(at).Size({110, 110});
        lock.Image("lock");
        tree.startWithLocks[static_cast<size_t>(k)] = &lock.object();
        Node count = exit.Child(Entry("itemsCountText", k)).Position({at.x + 40, at.y + 40}).Size({40, 40});
        count.Active(false).Label("0", 26);
        tree.itemsCountText[static_cast<size_t>(k)] = &count.object();
    }

    if (auto* level = scene.FindComponent<PlayerLevel>(true)) tree.nextSkillPoints = level->nextSkillPoints;
    tree.mobileScript = scene.FindComponent<PlaceMobileButtons>(true);
}

}  // namespace

void BuildPrestigeScene(engine::Scene& scene, const GameSceneOptions& options) {
    SceneBuilder b(scene);
    BuildPlayerLevel(b, scene, options);
    BuildSkillTree(b, scene, options);

    // The language switch rewrites the same labels: the level's are table labels under their
    // own names (the table's links are made where it is built).
    // Resetting all progress brings the level and every node back to their start look.
    if (engine::Object* reset = scene.FindIncludingInactive("lootSliderSettings/resetButton"))
        if (auto* button = reset->GetComponent<engine::Button>()) {
            b.BindClick(*button, "SkillTree.ResetSkillTree");
            b.BindClick(*button, "PlayerLevel.ResetPlayerLevel");
        }
}
