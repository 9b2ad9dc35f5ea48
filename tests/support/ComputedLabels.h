// tests/support/ComputedLabels.h — a small scene for the language switch: the language component
// with every label it computes from the game's state, and the treasure name labels a test names,
// each showing "scene text" until a language writes it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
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

    Localization* loc = nullptr;
    Harness h;
};

}  // namespace testsupport
