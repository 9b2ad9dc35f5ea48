// tests/support/LabelRows.h — the labels of the language tables as the tests read them: a label by
// its row's name, and the look (text, font, size, line spacing) a row must leave on it.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "localization/LabelTable.h"
#include "localization/Localization.h"
#include "tests/support/GameHarness.h"

namespace testsupport {

// A table label by its row's name ("levelUp_text[20]"), wherever the scene keeps it.
inline engine::Label& LabelOfRow(GameHarness& game, const std::string& name) {
    auto& l = *game.scene().FindComponent<Localization>(true);
    const size_t bracket = name.find('[');
    engine::Label* found = nullptr;
    if (bracket == std::string::npos) {
        for (size_t i = 0; i < kSingleLabelCount; ++i)
            if (LabelName(static_cast<LabelId>(i)) == name) found = l.SingleLabel(static_cast<LabelId>(i));
    } else {
        const std::string array = name.substr(0, bracket);
        const size_t index = std::stoul(name.substr(bracket + 1));
        for (size_t a = 0; a < kLabelArrayCount; ++a)
            if (LabelArray(static_cast<LabelArrayId>(a)).name == array)
                found = l.LabelArrayElements(static_cast<LabelArrayId>(a))[index];
    }
    if (!found) ADD_FAILURE() << "no table label " << name;
    static engine::Label dummy;
    return found ? *found : dummy;
}

struct LabelLook {
    const char* label;
    std::optional<std::string> text;  // none: not checked
    const char* font;
    float size;
    float lineSpacing;
};

inline void ExpectLooks(GameHarness& game, const std::vector<LabelLook>& looks, const char* device) {
    for (const LabelLook& l : looks) {
        auto& label = LabelOfRow(game, l.label);
        if (l.text) {
            EXPECT_EQ(label.text(), *l.text) << l.label << " on " << device;
        }
        EXPECT_EQ(label.font().name, l.font) << l.label << " on " << device;
        EXPECT_EQ(label.fontSize(), l.size) << l.label << " on " << device;
        EXPECT_EQ(label.lineSpacing(), l.lineSpacing) << l.label << " on " << device;
    }
}

}  // namespace testsupport
