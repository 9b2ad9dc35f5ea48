// tests/localization/Labels_en_test.cpp — the English label table: its rows and their counts, what
// applying English writes into the scene's labels on a desktop, a phone and a fold phone, and
// the labels the scene gives the table in both layouts.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "localization/LabelTable.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LabelRows.h"

namespace {

using testsupport::GameHarness;

// --- The table ------------------------------------------------------------------------------

std::string RowName(const LabelRow& row) {
    // The index means a different enum depending on isArray, so it must be tested before the cast.
    // An array gives its bare name without a range, which lets a second row for the same array
    // show up as a duplicate.
    if (row.target.isArray) return std::string(LabelArray(static_cast<LabelArrayId>(row.target.index)).name);
    return std::string(LabelName(static_cast<LabelId>(row.target.index)));
}

TEST(EnglishLabelTable, HasOneRowPerDeclaredLabelWithTheCountsOfEachKind) {
    // The kinds are counted for single labels alone, as array rows leave the loop before that
    // point. They add up to the whole: 784 + 235 + 33 + 5 = 1057.
    std::map<LabelKind, int> kinds;
    std::set<std::string> singles, arrays;
    int arraysWithText = 0, elements = 0, written = 0, spaced = 0, phoneSpaced = 0;
    for (const LabelRow& row : EnglishLabels()) {
        const std::string name = RowName(row);
        if (row.lineSpacing) ++spaced;
        // The phone spacing is the same -101 wherever a row has one, and the count below fixes the
        // number of such rows at three.
        if (row.phone.lineSpacing) {
            ++phoneSpaced;
            EXPECT_EQ(*row.phone.lineSpacing, -101) << name;
        }
        if (row.target.isArray) {
            // insert reports false in second when the name is already in the set, so a label with
            // two rows fails here under its name instead of just upsetting a total.
            EXPECT_TRUE(arrays.insert(name).second) << name << " has two rows";
            const size_t count = LabelArray(static_cast<LabelArrayId>(row.target.index)).count;
            elements += static_cast<int>(count);
            // Both ends of the range belong to it, hence the + 1: a row from 0 to 16 writes 17
            // elements. The sum is compared with the full element count below, and 449 - 446
            // leaves three elements that no row writes.
            written += row.target.last - row.target.first + 1;
            EXPECT_LT(row.target.last, count) << name;
            if (row.kind == LabelKind::Text) ++arraysWithText;
            continue;
        }
        EXPECT_TRUE(singles.insert(name).second) << name << " has two rows";
        ++kinds[row.kind];
        // Texts and fonts come together; only the computed and untouched rows leave both out.
        const bool writesLook = row.kind == LabelKind::Text || row.kind == LabelKind::FontOnly;
        EXPECT_EQ(row.font != nullptr, writesLook) << name;
        EXPECT_EQ(row.text != nullptr, row.kind == LabelKind::Text) << name;
    }
    // The total is checked as a literal and against the constant. The second check ties the rows
    // to the declaration list; the first makes a label added to both of them fail until the number
    // here is changed too.
    EXPECT_EQ(singles.size(), 1057u);
    EXPECT_EQ(singles.size(), kSingleLabelCount);
    EXPECT_EQ(kinds[LabelKind::Text], 784);
    EXPECT_EQ(kinds[LabelKind::FontOnly], 235);
    EXPECT_EQ(kinds[LabelKind::StateDependent], 33);
    EXPECT_EQ(kinds[LabelKind::Untouched], 5);
    EXPECT_EQ(arrays.size(), 22u);
    EXPECT_EQ(arrays.size(), kLabelArrayCount);
    EXPECT_EQ(arraysWithText, 13);
    EXPECT_EQ(elements, 449);
    EXPECT_EQ(written, 446);
    EXPECT_EQ(spaced, 34);
    EXPECT_EQ(phoneSpaced, 3);
    // Each screen group starts where the declaration list puts it.
    EXPECT_EQ(static_cast<int>(LabelId::cursor1ActiveDamage_Text), 208);
    EXPECT_EQ(static_cast<int>(LabelId::treasureBar_text), 208 + 304);
    EXPECT_EQ(static_cast<int>(LabelId::prestigeTop_text), 208 + 304 + 245);
    for (const char* untouched :
         {"mimicChestMaxHover_text", "rareTreasuresTop_text", "skillPointsAmount_text",
          "skillPointsAmountInside_text", "bossChestPresige_text"})
        EXPECT_TRUE(singles.count(untouched)) << untouched;
}

// --- Applying English -----------------------------------------------------------------------

using Look = testsupport::LabelLook;
using testsupport::ExpectLooks;
using testsupport::LabelOfRow;

// The rows as they stand on every device but where a phone row says otherwise.
const std::vector<Look> kCommonLooks = {
    {"resetGame_text", "RESET GAME", "ChangaBoldSDF", 25, -90},
    {"gameSavesEvery15Seconds_text", "Game saves every 5 seconds", "ChangaBoldSDF1", 11, 0},
    {"passiveDamageBar_text", "PASSIVE  DAMAGE", "ChangaBoldSDF", 36, 0},
    {"receiveTotal20000SkillPoints_text", "Recieve a total of 20000 skill points", "MontserratMediumSDF1", 24,
     0},
    {"hundredVeryRareTreasures_text", "100 Very Rare treasures dropped from chests", "MontserratMediumSDF1",
     22, 0},
    {"skullDropChance_text", "0,0278%<color=white> Drop chance", "MontserratExtraLight", 10, 0},
    {"sscrollFoundReward_text", "Reward for finding the ancient scroll", "MontserratExtraLight", 6.8f, 0},
    {"autoClicker1_text", "Auto Clicker ", "ChangaBoldSDF", 26, 0},
    {"cursor1PassiveDamage_Text", "+0% Passive damage", "robotoBold", 20, 0},
    {"cursor20CritDamage_Text", std::nullopt, "robotoBold", 18, 0},
    {"relaxedPalm2_text", "RELAXED PALM", "changaMedium", 24, 0},
    {"cloverDescription_text",
     "\"Discover the luck - bringing charm\u2014the four-leafed Clover nestled within a chest.\"",
     "MontserratRegular", 7, 0},
    {"currentlyViewingPrestige_text",
     "You are currently only viewing the prestige screen. Press the <color=green>\"Prestige\"<color=white> "
     "button to prestige and start spending your skill points!",
     "MontserratMediumSDF1", 38, 0},
    {"loseText_text",
     "-All Gold\n-Treasures\n-Levels\n-Items\n-Item LVLS\n-Cursors\n-Cursor LVLS\n-Scroll stats",
     "ChangaBoldSDF1", 37, -70},
    {"activeCursorDes4_2_text",
     "Leveling up cursors with active damage, crit chance and crit damage makes them stronger",
     "MontserratSemiBold", 12.6f, 0},
    {"newChestsDes2_text", "A BOSS CHEST<color=white> has a<color=green> 0.1% <color=white>chance to appear",
     "MontserratSemiBold", 13, 0},
    {"xpDes6_text", "<color=green>+2500% <color=white>XP ", "MontserratSemiBold", 15, 0},
    {"lockedPrestige_text[88]", "LOCKED", "MontserratMediumSDF1", 12, 0},
    {"unlockedPrestige_text[0]", "UNLOCKED", "MontserratMediumSDF1", 8.6f, 0},
    {"levelUp_text[20]", "LEVEL UP", "changaMedium", 22, 0},
    {"itemsLevelUp_text[16]", "LEVEL UP", "changaMedium", 22, 0},
    {"eternal_text[2]", "ETERNAL", "ChangaBoldSDF", 13, 0},
    {"pirateSkull_text", std::nullopt, "changaMedium", 25, -105},
    {"findThePrestigeKeyAncChest_text", std::nullopt, "ChangaBoldSDF1", 14, -75},
    {"musicBy_text", "Music by: Jonah Whitcombe - \"Lanterns over Brindlemoor\"", "AlataRegular", 15, 0},
    {"developerInfo_text", "Brindlemoor is developed by: Elsie Brannock", "AlataRegular", 15, 0},
};

TEST(EnglishLabels, OnTheDesktop) {
    GameHarness game(GameSceneOptions{.desktop = true});
    // Starting the game already applies English, so the looks are read without a call to
    // EnglishLanguage.
    game.StartGame();
    ExpectLooks(game, kCommonLooks, "the desktop");
    // These rows have their own phone values, so they stay out of the common list. Each comes back
    // in the phone test with another text, size or spacing, such as the "WELCOME BACK!" that is 65
    // here and 55 on a phone.
    ExpectLooks(
        game,
        {
            {"welcomeBack", "WELCOME BACK!", "ChangaBoldSDF1", 65, 0},
            {"thisHappendWhileGone", "This happened while you were gone...", "MontserratMediumSDF1", 27, 0},
            {"youCanAlsoHoldDown_text", "You can also hold down LEFT CONTROL to purchase MAX",
             "MontserratBold", 12, 0},
            {"serendipityScroll_text", "Serendipity Scroll", "changaMedium", 25, 0},
            {"relaxedPalm_text", "RELAXED PALM", "changaMedium", 35, 0},
            {"damagePotion_text", "Damage Potion", "changaMedium", 25, 0},
        },
        "the desktop");
}

TEST(EnglishLabels, OnAPhone) {
    // Without options the harness builds the phone layout and sets the phone flag, which the
    // assertion confirms before any phone value is read.
    GameHarness game;
    game.StartGame();
    ASSERT_TRUE(PlaceMobileButtons::isMobile);
    ExpectLooks(game, kCommonLooks, "a phone");
    // A phone value replaces just the part it names. "Serendipity Scroll" gets a line break and
    // the spacing -101 but keeps the size 25, while "Damage Potion" changes nothing but its size,
    // from 25 to 21.5. An empty phone text is a value too: it blanks the label instead of falling
    // back to the desktop text.
    ExpectLooks(
        game,
        {
            {"welcomeBack", "WELCOME\nBACK!", "ChangaBoldSDF1", 55, 0},
            {"thisHappendWhileGone", "This happened while you were gone...", "MontserratMediumSDF1", 24, 0},
            {"youCanAlsoHoldDown_text", "", "MontserratBold", 12, 0},
            {"serendipityScroll_text", "Serendipity\nScroll", "changaMedium", 25, -101},
            {"gauntletOfGreed_text", "Gauntlet of\nGreed", "changaMedium", 25, -101},
            {"enchantedHammer_text", "Enchanted\nHammer", "changaMedium", 23, -101},
            {"enchantedHammer2_text", "ENCHANTED HAMMER", "changaMedium", 20, 0},
            {"relaxedPalm_text", "RELAXED PALM", "changaMedium", 30, 0},
            {"damagePotion_text", "Damage Potion", "changaMedium", 21.5f, 0},
            {"treasurePotion_text", "Treasure Potion", "changaMedium", 23.5f, 0},
        },
        "a phone");
    // The flag is static and outlives the harness, so it is put back for the tests that follow.
    PlaceMobileButtons::isMobile = false;
}

TEST(EnglishLabels, AFoldPhoneBreaksTheDeveloperCreditWhateverThePhoneFlag) {
    GameHarness game;
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // The fold values must win both over the phone values and over the plain ones, so the phone
    // flag is tried in both states while the fold flag stays on.
    for (bool phone : {true, false}) {
        PlaceMobileButtons::isMobile = phone;
        PlaceMobileButtons::isFoldPhone = true;
        // English was already written at the start under the earlier flags. The flags are looked
        // at when a language is applied, so it has to be applied again after they change.
        localization->EnglishLanguage();
        ExpectLooks(
            game,
            {{"developerInfo_text", "Brindlemoor is developed by:\nElsie Brannock", "AlataRegular", 12, 0},
             {"musicBy_text", "Music by: Jonah Whitcombe - \"Lanterns over Brindlemoor\"", "AlataRegular",
              13.5f, 0}},
            phone ? "a fold phone" : "a fold phone without the phone flag");
    }
    PlaceMobileButtons::isMobile = false;
    // Both device flags are static, so the fold flag has to be cleared along with the phone flag,
    // or later tests would get the fold texts.
    PlaceMobileButtons::isFoldPhone = false;
}

TEST(EnglishLabels, WriteOnlyWhatTheirRowsGive) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // Each of these labels stands for one kind of gap in a row: no text, nothing at all, an array
    // element outside the range, no size, or a spacing given for phones alone. The first one and
    // owned_text[13] are the counterparts that do get written.
    auto& reset = LabelOfRow(game, "resetGame_text");
    auto& stat = LabelOfRow(game, "goldCoinsDropped_text");
    auto& untouched = LabelOfRow(game, "skillPointsAmount_text");
    // Element 14 lies outside the range its row writes and 13 lies inside it. The pair shows that
    // the range ends where it should: 13 gets the English font and 14 keeps the Russian one set
    // below.
    auto& owned = LabelOfRow(game, "owned_text[14]");
    auto& ownedWritten = LabelOfRow(game, "owned_text[13]");
    auto& noSize = LabelOfRow(game, "treasureDes5_2_text");
    auto& phoneOnly = LabelOfRow(game, "serendipityScroll_text");
    // What another language, a component or the scene left on them.
    reset.SetLineSpacing(-40);
    // The values set here differ from what English would write, so a label that still has them
    // afterwards was left alone, and one that lost them was written.
    stat.SetText("Gold coins dropped: 12");
    untouched.SetText("7");
    untouched.SetFontSize(3);
    owned.SetFont({"russianLight"});
    owned.SetFontSize(9);
    noSize.SetFontSize(9);
    phoneOnly.SetLineSpacing(-12);
    stat.SetColor(engine::Color::Green());

    localization->EnglishLanguage();
    localization->EnglishLanguage();  // twice is the same as once
    // The row gives -90, so the -40 left behind is overwritten. The label with a spacing for
    // phones only keeps its -12 on this desktop.
    EXPECT_EQ(reset.lineSpacing(), -90);
    EXPECT_EQ(stat.text(), "Gold coins dropped: 12");
    // This row has a font and a size but no text. The size becomes 27 while the number a component
    // wrote stays in the label.
    EXPECT_EQ(stat.fontSize(), 27);
    EXPECT_EQ(stat.color(), engine::Color::Green());  // no colour is set
    EXPECT_EQ(untouched.text(), "7");
    EXPECT_EQ(untouched.fontSize(), 3);
    EXPECT_EQ(owned.font().name, "russianLight");
    EXPECT_EQ(owned.fontSize(), 9);
    EXPECT_EQ(ownedWritten.font().name, "changaMedium");
    // A row can give a text and no size. The text is replaced here, and the size set above stays
    // at 9.
    EXPECT_EQ(noSize.text(), "<color=green>+0.2% <color=white>Treasure drop chance");
    EXPECT_EQ(noSize.fontSize(), 9);
    EXPECT_EQ(phoneOnly.lineSpacing(), -12);  // the -101 is a phone value
}

TEST(EnglishLabels, ThePhonesTwoLineItemNamesKeepTheirSpacingInAnotherLanguage) {
    GameHarness game;
    game.StartGame();
    auto* localization = game.scene().FindComponent<Localization>(true);
    // The -101 was written by English at the start, and the switch must leave it in place. If
    // Russian reset the spacing to 0, the names broken over two lines would spread apart.
    localization->RussianLanguage();
    for (const char* name : {"serendipityScroll_text", "gauntletOfGreed_text", "enchantedHammer_text"})
        EXPECT_EQ(LabelOfRow(game, name).lineSpacing(), -101) << name;
    PlaceMobileButtons::isMobile = false;
}

TEST(EnglishLabels, ARareTreasureNotFoundKeepsItsNameButTakesTheSpacing) {
    GameHarness game(GameSceneOptions{.desktop = true});
    game.StartGame();
    auto& name = LabelOfRow(game, "pirateSkull_text");
    // The question marks stand in the label as the name of a treasure not yet found. The row has
    // no text, so applying English must not reveal the name, but it does give a spacing, which
    // replaces the 0 set here.
    name.SetText("???");
    name.SetLineSpacing(0);
    game.scene().FindComponent<Localization>(true)->EnglishLanguage();
    EXPECT_EQ(name.text(), "???");
    EXPECT_EQ(name.lineSpacing(), -105);
    // The look of the computed names states the same spacing, so English sets it for every name
    // label itself rather than keeping what the language before it left.
    EXPECT_EQ(EnglishTexts().rareTreasureName.lineSpacing, -105);
}

// --- The scene's labels ---------------------------------------------------------------------

// Every label the table writes, by its object name and its reference.
struct TableLabel {
    std::string name;
    // Null if the scene lacks the label. The list keeps such entries, so the caller can report
    // them by name and must check before using the pointer.
    engine::Label* reference;
};
// The list is built from the declarations and not from the table's rows, so it also holds the
// untouched labels and the array elements outside the written ranges. An element is named like
// "owned_text[14]", and the array lengths come from the scene.
std::vector<TableLabel> TableLabels(Localization& l) {
    std::vector<TableLabel> all;
    for (size_t i = 0; i < kSingleLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        all.push_back({std::string(LabelName(id)), l.SingleLabel(id)});
    }
    for (size_t a = 0; a < kLabelArrayCount; ++a) {
        const auto id = static_cast<LabelArrayId>(a);
        const auto elements = l.LabelArrayElements(id);
        for (size_t i = 0; i < elements.size(); ++i)
            all.push_back({std::string(LabelArray(id).name) + "[" + std::to_string(i) + "]", elements[i]});
    }
    return all;
}

TEST(SceneLabels, EveryTableLabelIsOneLabelInBothLayouts) {
    for (bool desktop : {false, true}) {
        GameHarness game(GameSceneOptions{.desktop = desktop});
        const char* layout = desktop ? "desktop" : "phone";
        auto* localization = game.scene().FindComponent<Localization>(true);
        // Counts how many objects carry each name, so that two objects with the same name can be
        // told from one. Looking up an absent name gives 0, which the checks below rely on.
        std::map<std::string, int> objectsNamed;
        for (engine::Object* o : game.scene().AllObjects(true)) ++objectsNamed[o->name()];
        std::set<engine::Label*> seen;
        const auto all = TableLabels(*localization);
        // The arrays count with all their 449 elements here, not with the 446 that the rows write,
        // which makes 1506 labels in all.
        EXPECT_EQ(all.size(), 1057u + 449u);
        for (const TableLabel& t : all) {
            // This has to stop the test and not just record a failure, because the reference is
            // followed further down to read its object's name.
            ASSERT_NE(t.reference, nullptr) << t.name << " in the " << layout << " layout";
            // The set holds addresses, so a second entry for the same label fails even though its
            // name differs. Two rows sharing a label would overwrite each other on a language
            // switch.
            EXPECT_TRUE(seen.insert(t.reference).second)
                << t.name << " shares a label in the " << layout << " layout";
            EXPECT_LE(objectsNamed[t.name], 1) << t.name << " is there twice in the " << layout << " layout";
            // A label the screens keep under their own name has no second one under the row's.
            if (t.reference->gameObject().name() != t.name) {
                // The label was found under another name, so any object with the row's name would
                // be a second, unconnected one.
                EXPECT_EQ(objectsNamed[t.name], 0) << t.name << " in the " << layout << " layout";
            }
        }
        // The phone layout raised the static flag. It is lowered before the desktop harness or a
        // later test is built.
        if (PlaceMobileButtons::isMobile) PlaceMobileButtons::isMobile = false;
    }
}

TEST(SceneLabels, ComponentsThatWriteARowsTextShareItsLabel) {
    GameHarness game(GameSceneOptions{.desktop = true});
    auto* l = game.scene().FindComponent<Localization>(true);
    auto* spawner = game.scene().FindComponent<SpawnRewards>(true);
    auto* select = game.scene().FindComponent<SelectChests>(true);
    auto* unlock = game.scene().FindComponent<UnlockChests>(true);
    for (size_t i = 0; i < 34; ++i) {
        // The comparison is between pointers. The spawner writes its numbers through its own
        // reference and the language sets the look through the table's, so both must lead to one
        // label, or the number would appear in a label that never gets the language's font.
        EXPECT_EQ(spawner->chanceTexts[i], l->treasureDropChanceText_text[i]) << i;
        EXPECT_EQ(spawner->doubleValueTexts[i], l->treasreDoubleText_text[i]) << i;
    }
    EXPECT_EQ(select->prestigeKeyDropChance, l->prestigeKeyDropChance_text);
    EXPECT_EQ(unlock->prestigeChestDropChance, l->prestigeChestDropChance_text);
    // The built controls carry their captions.
    const std::pair<engine::Label*, const char*> captions[] = {
        {l->playGame, "welcomeButton"},
        {l->cool, "offlineOkButton"},
        {l->yes_text, "yesResetBtn"},
        {l->no_text, "noResetBtn"},
        {l->chestPurchase_text, "purchaseChest"},
        {l->activeDamageACTIVE_text, "activeBTN"},
        {l->X1_text2, "active1XButton"},
        {l->MAX_text3, "passiveMaxButton"},
        {l->resetGame_text, "resetBtn"},
    };
    // The caption must be a direct child of the control's object, compared by address. A label
    // placed deeper inside, or one beside the button, fails under the name of the control.
    for (const auto& [label, control] : captions)
        EXPECT_EQ(label->gameObject().parent(), &game.Object(control)) << control;
}

}  // namespace
