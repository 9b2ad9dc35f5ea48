// scene/GameScene.cpp — the game's scene: the orders, the camera, the Canvas, then every
// subsystem's objects, then the check of every reference and binding.
#include "scene/GameScene.h"

#include <algorithm>
#include <utility>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "scene/ExecutionOrder.h"
#include "scene/Handlers.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"
#include "shell/HoverEffects.h"
#include "shell/UiBehaviours.h"

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
    scene::Handlers::InstallDispatch();
    scene.SetCreatedOrder(GameCreatedOrder());
    scene.SetStartOrder(GameStartOrder());
    scene.SetExecutionOrder(GameExecutionOrder());

    scene::SceneBuilder b(scene);
    b.Root("Main Camera").Tag("MainCamera").Add<engine::Camera>();
    // The UI is laid out for a portrait phone, or for a wide desktop screen.
    auto& canvas = b.Root("Canvas").Add<engine::Canvas>();
    canvas.SetReferenceResolution(options.desktop ? engine::Vector2{1920, 1080}
                                                  : engine::Vector2{1080, 1920});
    // Every window size the desktop settings offer shows the whole layout, and so does every phone
    // screen: one wider for its height than the layout (a fold phone opened) shows it whole
    // between bands at its sides, at the scale the world's camera takes from the screen's height.
    canvas.SetFitsInside(true);

    BuildCoreScene(scene, options);
    BuildLootScene(scene, options);
    BuildChestsScene(scene, options);
    BuildPersistenceScene(scene, options);
    BuildShellScene(scene, options);
    BuildLocalizationScene(scene, options);
    BuildTreasuresScene(scene, options);
    BuildCursorsScene(scene, options);
    BuildItemsScene(scene, options);
    BuildTooltipsScene(scene, options);
    BuildPrestigeScene(scene, options);
    BuildRecordsScene(scene, options);
    BuildShellTapTooltips(scene, options);
    BuildShellHovers(scene, options);
    BuildPhoneTooltipLists(scene, options);
    BuildLocalizationLabels(scene, options);

    // The way to the unique drops rises and brightens under the pointer (desktop).
    if (engine::Object* open = scene.FindIncludingInactive("uniqueDropsButton")) {
        auto& hover = open->AddComponent<UniqueDropHover>();
        hover.hoverAnimationHeight = 8;
        if (auto* image = open->GetComponent<engine::Image>()) image->SetAlpha(hover.defaultAlpha);
    }
    // It stands on the screen under the settings pop-up, not over it.
    engine::Object* open = scene.FindIncludingInactive("Canvas/uniqueDropsButton");
    engine::Object* settings = scene.FindIncludingInactive("Canvas/settingsPanels");
    if (open && settings) open->MoveBefore(*settings);

    // The desktop's settings and statistics pop-ups dim the screen around them, as the collection
    // does: the side bars and the top bar reach under their edges, and a name or a figure half
    // under a pop-up's edge reads cut in two. Each backdrop is drawn just before its pop-up and
    // shown with it; like the collection's, it leaves the presses to the screen behind. The
    // statistics and their control lie under the settings (the two never show together), so the
    // settings' backdrop dims that control as well.
    if (options.desktop && settings) {
        for (const char* name : {"Canvas/statsAndAchPanels", "Canvas/OpenStatsAndAch"})
            if (engine::Object* o = scene.FindIncludingInactive(name)) o->MoveBefore(*settings);
        for (const auto& [popUp, backdrop] :
             {std::pair{"settingsBar", "settingsDim"}, std::pair{"statsAndAchBar", "statsAndAchDim"}}) {
            engine::Object* panel = scene.FindIncludingInactive(popUp);
            if (!panel || !panel->parent()) continue;
            auto dim = b.Child(*panel->parent(), backdrop);
            dim.Size(scene::kPastEveryScreenEdge).Active(false);
            dim.Image("solid", engine::Color{0, 0, 0, 0.7f}).SetRaycastTarget(false);
            dim.object().SetSiblingIndex(panel->siblingIndex());
            panel->AddComponent<PopUpBackdrop>().backdrop = &dim.object();
        }
        // The reset question darkens the whole settings page under it, the page's title too
        // (which the language tables add to the page after the question).
        if (engine::Object* question =
                scene.FindIncludingInactive("Canvas/settingsPanels/settingsBar/wishToResetBar"))
            question->SetAsLastSibling();
    }

    // The lying loot, its flights and the rest of the world are drawn over the play screen (the
    // chest, its bars and buttons, the gold and items bars they fly to), and under every tab,
    // panel and pop-up that opens over it, which also take the pointer from the loot under them.
    // The damage panels open over the play screen, so they come after the world; on the desktop
    // after the collection's opener and the statistics' control as well, which stand on the play
    // screen over the world (the statistics' over its own pop-up): the panels' backdrop dims them
    // with the rest of the screen.
    engine::Object& ui = *scene.Find("Canvas");
    int playScreenEnd = 0;
    for (const char* last : {"Canvas/chestInfoArea", "Canvas/infoTooltip", "Canvas/autoPurchaseBTN"})
        if (engine::Object* o = scene.FindIncludingInactive(last))
            playScreenEnd = std::max(playScreenEnd, o->siblingIndex() + 1);
    engine::Object& world = b.Child(ui, "worldLayer").object();
    world.AddComponent<engine::WorldLayer>();
    world.SetSiblingIndex(playScreenEnd);
    // (The builders leave the damage panels before the world: taking its place puts them just
    // after it.)
    engine::Object* panels = scene.FindIncludingInactive("Canvas/DamagePanels");
    if (panels && options.desktop && settings)
        panels->MoveBefore(*settings);
    else if (panels)
        panels->SetSiblingIndex(world.siblingIndex());
    // The buff bar and the items' effects over the chest (the openers, the golden touch's glow)
    // are the play screen's too: over the lying loot, so a coin never hides an icon or a buff's
    // panel, but under every tab, panel and pop-up, which would otherwise wear the icons and the
    // glow on their faces. The openers and the glow lie under the bar. They go just before the
    // first screen over the world: on the phone the damage panels; on the desktop the statistics'
    // panels (and their control), after the collection's crown, which stands on the play screen
    // over the world: a buff's panel opened beside the crown is whole.
    engine::Object* firstOver =
        options.desktop ? scene.FindIncludingInactive("Canvas/statsAndAchPanels") : panels;
    for (const char* play : {"Canvas/itemEffects", "Canvas/allBuffsHolder"})
        if (engine::Object* o = scene.FindIncludingInactive(play); o && firstOver) o->MoveBefore(*firstOver);

    // The floating texts (a bonus chest's reward, a mimic's effect) show in the play field: on the
    // desktop between the side bars' cards, on a phone across the screen; clear of the chest's
    // arrows (and the desktop's fold switches, the phone's info button and auto-purchase switch
    // beside the chest) where they pass between them, written no smaller
    // than the desktop's captions, the largest of the sizes the game's small print keeps to.
    {
        auto field = b.Child(ui, "floatingTextField");
        if (options.desktop)
            field.Size({912, 1080});
        else
            field.Size(scene::kPastEveryScreenEdge);
        auto& texts = field.Add<engine::FloatingTextField>();
        texts.SetSmallestSize(scene::kDesktopCaptionText);
        for (const char* clear : {"Canvas/chestArrowsHolder", "leftBarToggle", "rightBarToggle",
                                  "infoTooltip", "autoPurchaseBTN"})
            if (engine::Object* o = scene.FindIncludingInactive(clear)) texts.KeepClearOf(*o);
    }

    // The chest info panel and the prestige question, and the backdrop they share, lie over every
    // screen, so nothing drawn later covers the opened one or takes its taps; the welcome and
    // welcome-back pop-ups of a start lie over everything (the phone's welcome on its holder, with
    // the backdrop that dims the screen behind it).
    // The desktop's cursor stat frames stand over the play screen and the side bars, under those.
    // So does the desktop's sell bar, opened on a gem slot (the phone's lies in its sell frame).
    for (const char* over : {"Canvas/cursorStatsFrames", "Canvas/sellBar"})
        if (engine::Object* o = scene.FindIncludingInactive(over)) o->SetAsLastSibling();
    for (const char* top :
         {"Canvas/dark", "Canvas/wouldLikeToPrestigeScreen", "Canvas/chestHoverBackdrop",
          "Canvas/chestHoverBar", "Canvas/Welcomebar", "Canvas/firstTimePlayingHolder", "Canvas/offlineBar"})
        if (engine::Object* o = scene.FindIncludingInactive(top)) o->SetAsLastSibling();

    scene::SceneBuilder::Finish(scene);
}
