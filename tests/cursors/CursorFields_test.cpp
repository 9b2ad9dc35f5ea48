// tests/cursors/CursorFields_test.cpp — the cursor flags other parts of the game read by name.
#include <gtest/gtest.h>

#include "core/ClickPower.h"
#include "cursors/ChestHover.h"
#include "engine/Fields.h"

namespace {

TEST(CursorFields, ChangeFlagsAreTheArrayUnderTheirOwnNames) {
    ClickPower::cursorChange.fill(false);
    // Cursor numbers start at 1 and the array at 0, so cursor12Change is element 11. Writing by
    // name must reach the array itself, not a copy.
    ASSERT_TRUE(engine::Fields::Set("ClickPower.cursor12Change", "true").ok);
    EXPECT_TRUE(ClickPower::cursorChange[11]);
    // The other direction: a write to the last element, 20, is read back as cursor21Change.
    ClickPower::cursorChange[20] = true;
    EXPECT_EQ(engine::Fields::Get("ClickPower.cursor21Change").text, "true");
    EXPECT_EQ(engine::Fields::Get("ClickPower.cursor1Change").text, "false");
    // There are 21 cursors, so no name may exist past the end of the array.
    EXPECT_FALSE(engine::Fields::Has("ClickPower.cursor22Change"));
    ClickPower::cursorChange.fill(false);
}

TEST(CursorFields, HoverFlagsBuyModeAndChestPointerAreReachable) {
    ClickPower::cursorHoverChange.fill(false);
    // The hover flags are reached by index, which starts at 0, and not by a name for each cursor.
    ASSERT_TRUE(engine::Fields::Set("ClickPower.cursorHoverChange[11]", "true").ok);
    EXPECT_TRUE(ClickPower::cursorHoverChange[11]);
    EXPECT_EQ(engine::Fields::TypeName("ClickPower.cursorHoverChange"), "bool[21]");
    EXPECT_EQ(engine::Fields::Get("ClickPower.isCursorMax").text, "false");
    EXPECT_EQ(engine::Fields::Get("ChestHover.itemCursorActive").text, "false");
    // The array is static, so it is cleared again for the tests that follow.
    ClickPower::cursorHoverChange.fill(false);
}

}  // namespace
