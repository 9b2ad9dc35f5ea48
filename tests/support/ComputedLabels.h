// tests/support/ComputedLabels.h — a small scene for the language switch: the language component
// with every label it computes from the game's state, and the treasure name labels a test names,
// each showing "scene text" until a language writes it; and the checks of those labels that every
// language's tests make alike.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "chests/UnlockChests.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "tests/support/Harness.h"

namespace testsupport {

struct ComputedLabelsScene : ::testing::Test {
    // A treasure name label: the component's field and the object's name.
    struct TreasureLabel {
        engine::Label* Localization::*field;
        const char* name;
    };

    explicit ComputedLabelsScene(std::initializer_list<TreasureLabel> treasures)
        : h{[this, list = std::vector<TreasureLabel>(treasures)](engine::Scene& s) {
              loc = &s.CreateObject("Localization").AddComponent<Localization>();
              const auto label = [&s](const char* name) {
                  return &s.CreateObject(name).AddComponent<engine::Label>(std::string("scene text"));
              };
              loc->price200SkillPoints_text = label("price200SkillPoints_text");
              loc->chestPrice_text = label("chestPrice_text");
              loc->chestHP_text = label("chestHP_text");
              loc->findThePrestigeKeyAncChest_text = label("findThePrestigeKeyAncChest_text");
              loc->prestigeKeyDropChance_text = label("prestigeKeyDropChance_text");
              loc->prestigeChestDropChance_text = label("prestigeChestDropChance_text");
              loc->nextLeveEqualSkillPoints_text = label("nextLeveEqualSkillPoints_text");
              loc->levelText_text = label("levelText_text");
              for (const TreasureLabel& t : list) loc->*t.field = label(t.name);
          }} {}

    // A label's font and size, as "font size".
    static std::string Look(const engine::Label* l) {
        return l->font().name + " " + engine::FormatNumber(l->fontSize());
    }

    // A state of the game that the prestige and level labels are computed from, and the words
    // those labels then show.
    struct PrestigeWords {
        int skillPoints, level, chestsBought, keyFound, chestFound;
        const char *price, *find, *keyLine, *chestLine, *next, *levelText;
    };

    // Puts the game in the state of `w`, switches to `language` `times` times in a row and checks
    // the six labels' words.
    void SwitchAndExpect(const PrestigeWords& w, void (Localization::*language)(), int times = 1) {
        PlayerLevel::skillPoints = w.skillPoints;
        PlayerLevel::playerLevel = w.level;
        UnlockChests::timesPurchasedChests = w.chestsBought;
        SpawnRewards::prestigeKeyFound = w.keyFound;
        SpawnRewards::prestigeChestFound = w.chestFound;
        for (int i = 0; i < times; ++i) (loc->*language)();
        EXPECT_EQ(loc->price200SkillPoints_text->text(), w.price);
        EXPECT_EQ(loc->findThePrestigeKeyAncChest_text->text(), w.find);
        EXPECT_EQ(loc->prestigeKeyDropChance_text->text(), w.keyLine);
        EXPECT_EQ(loc->prestigeChestDropChance_text->text(), w.chestLine);
        EXPECT_EQ(loc->nextLeveEqualSkillPoints_text->text(), w.next);
        EXPECT_EQ(loc->levelText_text->text(), w.levelText);
    }

    // Each label's look, as Look writes it.
    static void ExpectLooks(std::initializer_list<std::pair<engine::Label*, const char*>> looks) {
        for (const auto& [label, look] : looks) EXPECT_EQ(Look(label), look) << label->text();
    }

    Localization* loc = nullptr;
    Harness h;
};

}  // namespace testsupport
