// Every word a screen shows speaks the chosen language: opened in English and in each other
// language, no label that shows a word keeps the English text, in either layout, except the few
// that rightly read the same in every language (listed below with the reason).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "chests/UnlockChests.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/OpenScreens.h"

namespace {

using testsupport::Screen;

// The path of names from the scene's root, which tells apart labels of one name.
std::string PathOf(const engine::Object& o) {
    std::string path = o.name();
    for (const engine::Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Every label the screen shows, by its path: its text as a player reads it.
std::map<std::string, std::string> ShownTexts(const engine::Scene& scene) {
    std::map<std::string, std::string> shown;
    std::function<void(const engine::Object&, bool)> visit = [&](const engine::Object& o, bool underCanvas) {
        if (!o.activeInHierarchy()) return;
        underCanvas = underCanvas || o.GetComponent<engine::Canvas>();
        if (underCanvas)
            if (const auto* label = o.GetComponent<engine::Label>())
                if (label->enabled() && label->drawnAlpha() >= 0.05f)
                    shown[PathOf(o)] = engine::VisibleText(label->text());
        for (const engine::Object* child : o.children()) visit(*child, underCanvas);
    };
    for (const engine::Object* root : scene.roots()) visit(*root, false);
    return shown;
}

// A word: two Latin letters in a row. Numbers, amounts with a one-letter suffix, signs and marks
// ("????") read the same in every language.
bool HasWord(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

// Texts that rightly stay as they are in every language.
bool StaysTheSame(const std::string& text) {
    // The names of the places the settings link to, and the English button naming its own
    // language (each language button is captioned in its own language).
    static const std::set<std::string> names{"DISCORD", "STEAM", "TWITTER", "ENGLISH"};
    if (names.count(text)) return true;
    // The phone's info buttons and its buy-mode caption are written by the game's own steps with
    // these words in every language.
    static const std::set<std::string> written{"Info", "PURCHASING 1X", "PURCHASING MAX"};
    if (written.count(text) || text.rfind("Chest\n", 0) == 0) return true;
    // An amount of experience: "XP" is the unit the Korean tables write too.
    const size_t xp = text.find("XP");
    return xp != std::string::npos && !HasWord(text.substr(0, xp) + text.substr(xp + 2));
}

std::map<std::string, std::string> TextsOf(bool desktop, const char* language, const Screen& screen) {
    testsupport::UseScreenOf(desktop);
    testsupport::GameHarness game(GameSceneOptions{desktop}, {}, screen.newPlayer);
    game.StartGame();
    testsupport::OpenScreen(game, language, screen);
    return ShownTexts(game.scene());
}

TEST(FixedCaptions, EveryWordOnEveryScreenFollowsTheLanguage) {
    std::map<std::string, std::set<std::string>> english;  // text -> where it stays English
    for (const bool desktop : {false, true}) {
        // The screens of the layout test, the skill tree's exit screen and the phone's auto-buy
        // pop-up among them.
        for (const Screen& screen : testsupport::ScreensOf(desktop)) {
            const auto inEnglish = TextsOf(desktop, "English", screen);
            for (const char* language : testsupport::kLanguages) {
                if (std::string(language) == "English") continue;
                const auto other = TextsOf(desktop, language, screen);
                // The exit screen opened: its answers show.
                if (std::string(screen.name) == "exit-screen") {
                    EXPECT_TRUE(std::any_of(inEnglish.begin(), inEnglish.end(),
                                            [](const auto& shown) { return shown.second == "STAY"; }));
                }
                for (const auto& [path, text] : inEnglish) {
                    const auto it = other.find(path);
                    if (it == other.end() || it->second != text || !HasWord(text) || StaysTheSame(text))
                        continue;
                    english[text].insert(testsupport::ScreenId(desktop, language, screen) + ": " + path);
                }
            }
        }
    }
    std::string all;
    for (const auto& [text, where] : english) {
        all += "\"" + text + "\" in " + std::to_string(where.size()) + " place(s), e.g.\n";
        int n = 0;
        for (const auto& w : where)
            if (n++ < 3) all += "    " + w + "\n";
    }
    EXPECT_TRUE(english.empty()) << "texts that stay English:\n" << all;
}

// A switch at run time rewrites the captions and the phone's info buttons, in the language's font;
// back in English they read and look as the scene built them. The switch leaves the info buttons
// as their last check made them: a locked cursor's stays locked, whatever it says.
TEST(FixedCaptions, ALanguageSwitchRewritesTheCaptionsAndTheInfoButtons) {
    testsupport::UseScreenOf(false);
    testsupport::GameHarness game(GameSceneOptions{false});
    game.StartGame();
    struct Case {
        const char* object;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"ViewPrestigeScreenText", "SKILL TREE", "ДРЕВО НАВЫКОВ"},
        {"exitPrestigeScreenButtonOnlyViewText", "EXIT", "ВЫХОД"},
        {"stayInSkillTreeText", "STAY", "ОСТАТЬСЯ"},
        {"shopInfoCaption", "Info", "Info"},
        {"cursorInfoCaption1", "Info", "Info"},
        // Locked cursors name the chest that unlocks them.
        {"cursorInfoText0", "Chest\n3", "Chest\n3"},
        {"cursorInfoText17", "Chest\n38", "Chest\n38"},
        {"shopInfoText0", "????", "????"},
        {"purchasingMaxText", "PURCHASING 1X", "PURCHASING 1X"},
    };
    std::map<std::string, std::pair<std::string, float>> built;  // font and size
    for (const Case& c : cases) {
        const auto& label = game.Get<engine::Label>(c.object);
        built[c.object] = {label.font().name, label.fontSize()};
        EXPECT_EQ(game.Text(c.object), c.english) << c.object;
    }
    auto& lockedBox = game.Get<engine::Button>("cursorInfoBox3");
    ASSERT_FALSE(lockedBox.interactable());

    game.Get<engine::Button>("RussianLanguageButton").Invoke();
    game.Frames(2);
    for (const Case& c : cases) {
        EXPECT_EQ(game.Text(c.object), c.russian) << c.object;
        EXPECT_EQ(game.Get<engine::Label>(c.object).font().name.rfind("russian", 0), 0u) << c.object;
    }
    EXPECT_FALSE(lockedBox.interactable());

    game.Get<engine::Button>("EnglishLanguageButton").Invoke();
    game.Frames(2);
    for (const Case& c : cases) {
        const auto& label = game.Get<engine::Label>(c.object);
        EXPECT_EQ(game.Text(c.object), c.english) << c.object;
        if (std::string(c.object) == "purchasingMaxText") continue;  // the label table's own look
        EXPECT_EQ(label.font().name, built[c.object].first) << c.object;
        EXPECT_EQ(label.fontSize(), built[c.object].second) << c.object;
    }
}

// A reinforced, enchanted golden or boss chest is named over its health bar in the language on
// show: the language tables write the three names (the screens above open only plain chests).
TEST(FixedCaptions, TheChestsKindOverItsHealthFollowsTheLanguage) {
    struct Kind {
        const char* object;
        const char* english;
    };
    const Kind kinds[] = {{"reinforcedChestPopUp", "REINFORCED CHEST"},
                          {"enchantedGoldenChestPopUp", "ENCHANTED GOLDEN CHEST"},
                          {"bossChestPopUp", "BOSS CHEST"}};
    for (const bool desktop : {false, true}) {
        testsupport::UseScreenOf(desktop);
        testsupport::GameHarness game(GameSceneOptions{desktop});
        game.StartGame();
        for (const char* language : testsupport::kLanguages) {
            game.Get<engine::Button>(std::string(language) + "LanguageButton").Invoke();
            game.Frames(2);
            for (const Kind& kind : kinds) {
                const std::string text = game.Text(kind.object);
                const std::string where =
                    std::string(desktop ? "desktop " : "phone ") + language + ": " + kind.object;
                if (std::string(language) == "English")
                    EXPECT_EQ(text, kind.english) << where;
                else
                    EXPECT_FALSE(text.empty() || HasWord(text)) << where << " reads \"" << text << "\"";
            }
        }
    }
}

// On the phone's cursor cards every unlocked cursor's info button reads "Info" alike: the first
// three, never locked, as large as the info check writes it on the others once they unlock.
TEST(FixedCaptions, TheInfoButtonsOfTheUnlockedCursorsReadAlike) {
    testsupport::UseScreenOf(false);
    testsupport::GameHarness game(GameSceneOptions{false});
    game.StartGame();
    UnlockChests::boughtChest3 = 1;
    game.scene().FindComponent<PlaceMobileButtons>(true)->CheckCursorInfo();
    const auto& unlocked = game.Get<engine::Label>("cursorInfoText0");
    ASSERT_EQ(engine::VisibleText(unlocked.text()), "Info");
    for (const char* first : {"cursorInfoCaption1", "cursorInfoCaption2", "cursorInfoCaption3"})
        EXPECT_EQ(game.Get<engine::Label>(first).fontSize(), unlocked.fontSize()) << first;
    UnlockChests::boughtChest3 = 0;
}

}  // namespace
