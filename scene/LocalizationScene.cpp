// scene/LocalizationScene.cpp — the scene objects of the language switch: the component with the
// components it refreshes, and the row of language buttons on the settings screen.
#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "localization/Localization.h"
#include "scene/SceneBuilder.h"
#include "scene/SubsystemScenes.h"

namespace {

// One button per language, each captioned in its own language and script.
struct LanguageButton {
    const char* name;
    const char* caption;
    const char* font;
    const char* handler;
};
constexpr LanguageButton kLanguageButtons[] = {
    {"EnglishLanguageButton", "ENGLISH", "AlataRegular", "Localization.EnglishLanguage"},
    {"RussianLanguageButton", "РУССКИЙ", "russianNono_Medium", "Localization.RussianLanguage"},
    {"JapaneseLanguageButton", "日本語", "japaneseMedium", "Localization.JapaneseLanguage"},
    {"ChineseLanguageButton", "中文", "chineseFont", "Localization.ChineseLanguage"},
    {"KoreanLanguageButton", "한국어", "koreanFont", "Localization.KoreanLanguage"},
};

}  // namespace

void BuildLocalizationScene(engine::Scene& scene, const GameSceneOptions& /*options*/) {
    scene::SceneBuilder b(scene);
    auto& localization = b.Root("Localization").Add<Localization>();
    // The components whose texts the language refresh rebuilds.
    b.Link(localization.updateGame, "UpdateGame");
    b.Link(localization.clickPower, "ClickPower");
    b.Link(localization.selectChests, "SelectChests");

    // The language row sits at the foot of the general settings page.
    engine::Object* page = scene.FindIncludingInactive("generalSettings");
    if (!page) page = scene.FindIncludingInactive("Canvas");
    if (!page) throw scene::MissingSceneReference("Canvas");
    scene::Node row = b.Child(*page, "languageButtons");
    row.Position({0, -385}).Size({950, 56});
    float x = -380;
    for (const LanguageButton& l : kLanguageButtons) {
        scene::Node button = row.Child(l.name);
        button.Position({x, 0}).Size({170, 52});
        button.Image("button");
        b.BindClick(button.Button(), l.handler);
        button.Child(std::string(l.name) + "Text")
            .Size({170, 52})
            .Label(l.caption, 26, engine::Color::White(), engine::Font{l.font});
        x += 190;
    }
}
