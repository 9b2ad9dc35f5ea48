// tests/localization/Localization_test.cpp — the display language: the English text table, the
// stored choice applied at start, the switch and the labels it writes, and the refresh of the
// texts other components built earlier.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "tests/support/ComputedLabels.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"
#include "tests/support/LanguageChecks.h"
#include "treasures/RareTreasures.h"

namespace {

using testsupport::GameHarness;
using testsupport::Harness;

// --- The text table ---------------------------------------------------------------------------

TEST(TextTable, IsEmptyUntilALanguageIsAppliedSoBigNumbersHaveNoName) {
    // These fields are static, so the empty values hold only where no earlier test has left a
    // table in them.
    EXPECT_EQ(Localization::gold, "");
    EXPECT_EQ(Localization::skullSize, 0.0f);
    // The value is still scaled, from 1.5e6 to 1.5; only the word after it is missing, because the
    // formatter takes it from the empty table.
    EXPECT_EQ(TotalGoldAmount::FormatCoinsDoubleOneLetter(1.5e6), "1.5");
    EXPECT_EQ(TotalGoldAmount::FormatCoinsDouble(1.5e6), "1.5");
}

// Shows the path from table to number: WriteTextTable fills the static fields, and both formatters
// read their suffixes from there.
TEST(TextTable, EnglishNumberNamesReachTheFormatter) {
    Localization::WriteTextTable(EnglishTexts());
    // Each row holds the value, the short form and the long form. The formatter adds no blank of
    // its own: "1.5 Million" gets its blank from the field " Million", and "1.5M" has none because
    // the short name has none. For 2e42 and 2e72 only the long form tells the two apart.
    testsupport::ExpectNumberNames({
        {1.5e6, "1.5M", "1.5 Million"},
        {1.5e24, "1.5SPT", "1.5 Septillion"},
        {1.5e27, "1.5 OCT", "1.5 Octillion"},  // the blank comes with the short name
        {1.5e57, "1.5 OCD", "1.5 Octodecillion"},
        {2e42, "2TRE", "2 Tredecillion"},
        {2e72, "2TRE", "2 Trevigintillion"},  // two steps share a short name
    });
}

// Walks the complete field list by giving the list macros a meaning of its own and then including
// the list, so a field added there is checked here without further work.
TEST(TextTable, EnglishGivesEveryFieldButTheOneNoLanguageUses) {
    const LanguageTexts& en = EnglishTexts();
    std::vector<std::string> missing;
    // Counts single texts and each entry of the text lists; the font sizes are not part of it.
    int strings = 0;
// Only a null pointer counts as missing. An empty string is a text the language gives, as with
// chestNO. The field's name is turned into a string so that a failure says which one it was.
#define BRINDLE_TEXT(name) \
    ++strings;             \
    if (!en.name) missing.push_back(#name);
// A gap in a list is reported with its index, in the form chestNames[1].
#define BRINDLE_TEXT_LIST(name, count)                                           \
    for (size_t i = 0; i < (count); ++i) {                                       \
        ++strings;                                                               \
        if (!en.name[i]) missing.push_back(#name "[" + std::to_string(i) + "]"); \
    }
// A size has no null to mark it as absent, so zero or less is taken as not given.
#define BRINDLE_SIZE_LIST(name, count) \
    for (float size : en.name)         \
        if (size <= 0) missing.push_back(#name);
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST
    // Pins the length of the field list: adding or dropping one text changes this number, and a
    // list of n entries changes it by n.
    EXPECT_EQ(strings, 360);
    // The comparison covers the whole vector, so it fails both when another field is null and when
    // this one is given a text.
    EXPECT_EQ(missing, std::vector<std::string>{"tDropChanceJapChiKor"});
}

TEST(TextTable, EnglishValuesKeepTheirBlanksTagsAndSpellings) {
    Localization::WriteTextTable(EnglishTexts());
    struct Case {
        // A reference to the static field, not a copy, so the check reads what the field holds at
        // that moment.
        const std::string& field;
        const char* text;
    };
    // Many of these texts are joined to a number or a name, so a leading or trailing blank is part
    // of the value: the 5X line ends in two blanks, the 100X line in one. The spellings are pinned
    // as the table has them, and the two empty texts differ from null in that they are written
    // into their fields.
    const Case cases[] = {
        {Localization::goldCoinsDropped, "Gold coins dropped: "},
        {Localization::goldCoins5xDropped, "5X Gold coins dropped:  "},
        {Localization::goldCoins100xDropped, "100X Gold coins dropped: "},
        {Localization::passiveDamage, "Passive damage: "},
        {Localization::critChance, "Crit chance: "},
        {Localization::cursor1Equipped, "Equipped = <color=green>GENTLE TAP"},
        {Localization::cursor21Equipped, "Equipped = <color=green>INFERNO FIST"},
        {Localization::Million, " Million"},
        {Localization::OctillionShort, " OCT"},
        {Localization::quartsGained, "Quartz gained has a "},
        {Localization::yellowShapphireGained, "Yellow Shapphire gained has a "},
        {Localization::aerthfireOpalGained, "Aetherfire Opal gained has a "},
        {Localization::soluniumShardGained, "Solunium Shard gained has a "},
        {Localization::TROPHY, "TROPHY"},
        {Localization::MYSTIC_RING, "MYSTIC RING"},
        {Localization::GOLD_COIN_100X, "100X GOLD COIN"},
        {Localization::BRICK, "brick"},
        {Localization::YOU_FOUND_A_RING, "YOU FOUND A RING!"},
        {Localization::YOU_FOUND_AN_ANCIENT_SCROLL, "YOU FOUND AN ANCIENT SCROLL!"},
        {Localization::WoodenChest, "Wooden Chest"},
        {Localization::FortressOfWealth, "Fortress of Wealth"},
        {Localization::ExquisiteAzureRadianceChest, "Exquisite Azure Radiance Chest"},
        {Localization::TimberwoodChestUnlocked, "Timberwood Chest Unlocked"},
        {Localization::FortressOfWealthUnlocked, "Fortress of Wealth Unlocked"},
        {Localization::ExquisiteAzureRadianceChestUnlocked, "Exquisite Azure Radiance Chest Unlocked"},
        {Localization::purchaseTheEnchanted,
         "Purchase the \"enchanted golden chest\" prestige upgrade to view info"},
        {Localization::chestNO, ""},
        {Localization::reinforcedChestChance2, " Reinforced chest chance"},
        {Localization::prestigeKeyChance1, ""},
        {Localization::chooseChickenBuff, "<color=green>CLICK ON THE CHICKEN TO CHOOSE BUFF"},
        {Localization::rareTreasureDropChance, "+RARE TREASURE DROP CHANCE "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.field, c.text);

    struct SizeCase {
        const float& size;
        float points;
    };
    // Whole numbers of this size are exact in a float, so a plain equality check is enough.
    const SizeCase sizes[] = {{Localization::skullSize, 25},        {Localization::trophySize, 30},
                              {Localization::demonicSwordSize, 22}, {Localization::christmasPresentSize, 18},
                              {Localization::goldCoin100XSize, 19}, {Localization::rubberChickenSize, 22}};
    for (const SizeCase& s : sizes) EXPECT_EQ(s.size, s.points);
}

// Null in a table means "leave the field alone", so writing a table lays it over the last one and
// does not clear the fields first.
TEST(TextTable, AFieldTheLanguageLeavesNullKeepsItsWords) {
    Localization::WriteTextTable(EnglishTexts());
    // English leaves this field null, so the planted word must outlast all the table writes that
    // follow.
    Localization::tDropChanceJapChiKor = "kept";
    LanguageTexts partial;
    partial.gold = " ZOLOTO";
    // The entries of the list go to fields with names of their own: index 1 lands in
    // TimberwoodChest. Index 0 stays null here, so WoodenChest keeps its English name.
    partial.chestNames[1] = "Timber";
    Localization::WriteTextTable(partial);
    EXPECT_EQ(Localization::gold, " ZOLOTO");
    EXPECT_EQ(Localization::TimberwoodChest, "Timber");
    EXPECT_EQ(Localization::WoodenChest, "Wooden Chest");
    EXPECT_EQ(Localization::price, "PRICE: ");
    // A second full English write still has nothing for the planted field, so even a complete
    // language does not empty it.
    Localization::WriteTextTable(EnglishTexts());
    EXPECT_EQ(Localization::tDropChanceJapChiKor, "kept");
}

// --- The switch on a small scene ------------------------------------------------------------

// A Localization with every state-computed label of its own.
struct Switch : testsupport::ComputedLabelsScene {
    // Adds the labels of two rare treasures to those the base scene builds, each as a member
    // pointer with the object's name. The test about found treasures needs one of each kind, found
    // and not found.
    Switch()
        : ComputedLabelsScene({{&Localization::pirateSkull_text, "pirateSkull_text"},
                               {&Localization::brick_text, "brick_text"}}) {}

    // The order is English, Russian, Japanese, Chinese, Korean. The stored keys come in the same
    // order, so one row of numbers can be compared with either.
    static std::vector<int> Flags() {
        return {Localization::EnglishLanguageChosen, Localization::RussianLanguageChosen,
                Localization::JapaneseLanguageChosen, Localization::ChineseLanguageChosen,
                Localization::KoreanLanguageChosen};
    }
    static std::vector<int> StoredKeys() { return testsupport::StoredLanguageKeys(); }
};

TEST_F(Switch, StartAppliesTheStoredChoice) {
    struct Case {
        const char* what;
        std::vector<int> stored;  // -1: key absent
        std::vector<int> flags;
        std::vector<int> keysAfter;
    };
    // An absent English key means a first start, and English is taken even if Russian is stored as
    // 1. Once the key is there, one language wins: English over all, Japanese over Korean. The
    // start then writes the result back, so {0, 0, 1, 0, 1} is stored as {0, 0, 1, 0, 0} and
    // absent keys become 0. Five stored zeros stay as they are; they do not fall back to English.
    const Case cases[] = {
        {"first start", {-1, -1, -1, -1, -1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"no English key", {-1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"Russian", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
        {"Japanese before Korean", {0, 0, 1, 0, 1}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}},
        {"English wins over all", {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"Korean", {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
        {"none chosen", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"a missing key reads 0", {0, -1, -1, 1, -1}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run in one process, so keys left by the case before would make an absent key
        // look present.
        engine::Prefs::DeleteAll();
        // A key marked -1 is skipped, not stored as -1, because an absent key and a stored number
        // lead to different starts.
        for (size_t i = 0; i < 5; ++i)
            if (c.stored[i] >= 0) engine::Prefs::SetInt(Localization::kPrefKeys[i], c.stored[i]);
        for (int* flag : {&Localization::EnglishLanguageChosen, &Localization::RussianLanguageChosen,
                          &Localization::JapaneseLanguageChosen, &Localization::ChineseLanguageChosen,
                          &Localization::KoreanLanguageChosen})
            *flag = 0;
        // The start step, as the scene runs it once.
        struct Starter : Localization {
            using Localization::Start;
        } fresh;
        // Starter makes Start callable from here. It is called on a new object outside the scene,
        // so this test looks only at the flags and the stored keys and not at labels.
        fresh.Start();
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_EQ(StoredKeys(), c.keysAfter);
    }
}

TEST_F(Switch, WithNoLanguageStoredTheWordsStayEmptyAndTheLabelsKeepTheirSceneTexts) {
    // The zeros have to be stored: with the keys absent the start would choose English.
    for (auto key : Localization::kPrefKeys) engine::Prefs::SetInt(key, 0);
    // The first frame runs the start step of the scene.
    h.Frames(1);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Localization::gold, "");
    // The text the labels were built with is still there, which shows that a start without a
    // language does not write them, not even with empty words.
    EXPECT_EQ(loc->levelText_text->text(), "scene text");
    EXPECT_EQ(loc->chestPrice_text->text(), "scene text");
}

TEST_F(Switch, TheSceneStartSpeaksEnglishOnAFirstStart) {
    h.Frames(1);
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(StoredKeys(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Localization::gold, " GOLD");
    // The table alone would not change this label, so the line shows that the start also writes
    // the labels.
    EXPECT_EQ(loc->levelText_text->text(), "LEVEL 0");
}

TEST_F(Switch, APressedLanguageButtonReplacesTheStoredChoice) {
    // The start has to run first, so that the press has a stored English choice to replace.
    h.Frames(1);
    loc->KoreanLanguage();
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 1}));
    // The old key goes to 0 in the same call that stores the new one. Otherwise the next start
    // would find two languages and take English.
    EXPECT_EQ(StoredKeys(), (std::vector<int>{0, 0, 0, 0, 1}));
    loc->EnglishLanguage();
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(StoredKeys(), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(Switch, TheSkillPointPriceTurnsGreenAtTwoHundred) {
    h.Frames(1);
    // The limit is inclusive: 199 points still give red and 200 give green. The 200 in the text is
    // the fixed price and does not follow the points.
    const std::pair<int, const char*> cases[] = {
        {0, "PRICE = <color=red>200 SKILL POINTS"},
        {199, "PRICE = <color=red>200 SKILL POINTS"},
        {200, "PRICE = <color=green>200 SKILL POINTS"},
        {5000, "PRICE = <color=green>200 SKILL POINTS"},
    };
    for (const auto& [points, text] : cases) {
        PlayerLevel::skillPoints = points;
        // Changing the points does not touch the label by itself. Pressing the active language is
        // what makes it be composed again, and the tests below use the same way.
        loc->EnglishLanguage();
        EXPECT_EQ(loc->price200SkillPoints_text->text(), text) << points;
    }
    EXPECT_EQ(loc->price200SkillPoints_text->font().name, "changaMedium");
    // The literal needs its f: 12.6 as a double is not equal to the float nearest to it.
    EXPECT_EQ(loc->price200SkillPoints_text->fontSize(), 12.6f);
}

TEST_F(Switch, TheLevelLinesFollowThePlayerLevel) {
    h.Frames(1);
    struct Case {
        int level;
        const char* next;
        const char* levelText;
    };
    // The rows fit level / 5 in whole numbers, plus one: 4 gives 0 + 1 = 1, 5 gives 1 + 1 = 2, and
    // 123 gives 24 + 1 = 25. Levels 4 and 5 stand on either side of a step.
    const Case cases[] = {
        {0, "Next level = <color=green>+1<color=white> skill points", "LEVEL 0"},
        {4, "Next level = <color=green>+1<color=white> skill points", "LEVEL 4"},
        {5, "Next level = <color=green>+2<color=white> skill points", "LEVEL 5"},
        {123, "Next level = <color=green>+25<color=white> skill points", "LEVEL 123"},
    };
    for (const Case& c : cases) {
        PlayerLevel::playerLevel = c.level;
        loc->EnglishLanguage();
        EXPECT_EQ(loc->nextLeveEqualSkillPoints_text->text(), c.next) << c.level;
        EXPECT_EQ(loc->levelText_text->text(), c.levelText) << c.level;
    }
    EXPECT_EQ(loc->nextLeveEqualSkillPoints_text->fontSize(), 55);
    EXPECT_EQ(loc->levelText_text->font().name, "MontserratSemiBold");
    EXPECT_EQ(loc->levelText_text->fontSize(), 36);
}

TEST_F(Switch, ThePrestigeLinesFollowTheFindsAndTheChestsBought) {
    h.Frames(1);
    struct Case {
        int key, chest;
        const char* line;
    };
    // Both finds are needed for the second sentence; either one alone still reads as not found.
    const Case finds[] = {
        {0, 0, "Find the Prestige Key and Prestige Chest"},
        {1, 0, "Find the Prestige Key and Prestige Chest"},
        {0, 1, "Find the Prestige Key and Prestige Chest"},
        {1, 1, "You found the Prestige Key and Prestige Chest!"},
    };
    for (const Case& c : finds) {
        SpawnRewards::prestigeKeyFound = c.key;
        SpawnRewards::prestigeChestFound = c.chest;
        loc->EnglishLanguage();
        EXPECT_EQ(loc->findThePrestigeKeyAncChest_text->text(), c.line) << c.key << c.chest;
    }
    // The chance grows by 0.017 with each chest bought, starting from one share: 0.017 * (bought +
    // 1). So 9 gives 0.17 and 39 gives 0.68, written without trailing zeros. Key and chest share
    // the same number.
    const std::pair<int, const char*> chances[] = {{0, "0.017"}, {1, "0.034"}, {9, "0.17"}, {39, "0.68"}};
    for (const auto& [bought, p] : chances) {
        UnlockChests::timesPurchasedChests = bought;
        loc->EnglishLanguage();
        EXPECT_EQ(loc->prestigeKeyDropChance_text->text(), std::string(p) + "% Prestige key drop chance");
        EXPECT_EQ(loc->prestigeChestDropChance_text->text(), std::string(p) + "% Prestige chest drop chance");
    }
    EXPECT_EQ(loc->findThePrestigeKeyAncChest_text->font().name, "ChangaBoldSDF1");
    EXPECT_EQ(loc->prestigeKeyDropChance_text->font().name, "MontserratExtraLight");
    EXPECT_EQ(loc->prestigeKeyDropChance_text->fontSize(), 20);
}

TEST_F(Switch, OnlyAFoundRareTreasureShowsItsNameButEveryNameTakesTheSize) {
    h.Frames(1);
    RareTreasures::brickFound = 1;
    // A size no language uses, so the later 25 can only have come from the refresh.
    loc->pirateSkull_text->SetFontSize(99);
    loc->EnglishLanguage();
    EXPECT_EQ(loc->brick_text->text(), "brick");
    EXPECT_EQ(loc->brick_text->fontSize(), 30);
    EXPECT_EQ(loc->brick_text->font().name, "changaMedium");
    // The skull has not been found, so its words stay those of the scene although its font and
    // size are set. Text and look are handled apart.
    EXPECT_EQ(loc->pirateSkull_text->text(), "scene text");
    EXPECT_EQ(loc->pirateSkull_text->fontSize(), 25);
    EXPECT_EQ(loc->pirateSkull_text->font().name, "changaMedium");
}

TEST_F(Switch, TheRefreshWritesTheChestPriceAndHealthAndAsksForTheGemAndItemTexts) {
    h.Frames(1);
    SelectChests::chestPrice = 1.5e27;
    SelectChests::ChestHealth = 2.5e6;
    // The start has already run by now, so the four request flags are put down first. Only then
    // does a true value after the press show that the press itself raised it.
    SpawnRewards::changeDropChanceValues = false;
    UpdateGame::changeItemUpdate = false;
    SpecialUpgradesButtons::changeText = false;
    ClickPower::cursorsPriceChanged = false;
    loc->EnglishLanguage();
    // The chest price goes through the short number names of the table, which is where the blank
    // in front of OCT comes from. The health below gets "M" without one.
    EXPECT_EQ(loc->chestPrice_text->text(), "1.5 OCT");
    EXPECT_EQ(loc->chestHP_text->text(), "2.5M");
    EXPECT_EQ(loc->chestPrice_text->font().name, "robotoBold");
    EXPECT_EQ(loc->chestPrice_text->fontSize(), 25);
    EXPECT_EQ(loc->chestHP_text->fontSize(), 34);
    EXPECT_TRUE(SpawnRewards::changeDropChanceValues);
    EXPECT_TRUE(UpdateGame::changeItemUpdate);
    // The shop's level and owned lines and the damage price lines are rebuilt in the new language.
    EXPECT_TRUE(SpecialUpgradesButtons::changeText);
    EXPECT_TRUE(ClickPower::cursorsPriceChanged);
}

TEST_F(Switch, PressingTheActiveLanguageAgainGivesTheSameScreen) {
    // Set before the first frame, so the start already composes lines that differ from those of an
    // empty game. A refresh that fell back to defaults would then show.
    PlayerLevel::playerLevel = 7;
    RareTreasures::brickFound = 1;
    h.Frames(1);
    std::vector<std::string> before;
    // Text, font and size are joined into one string for each label, so the comparison also
    // catches a size or font that changes on the second writing.
    for (engine::Label* l : {loc->price200SkillPoints_text, loc->chestPrice_text, loc->levelText_text,
                             loc->nextLeveEqualSkillPoints_text, loc->brick_text})
        before.push_back(l->text() + "|" + l->font().name + "|" + std::to_string(l->fontSize()));
    loc->EnglishLanguage();
    std::vector<std::string> after;
    for (engine::Label* l : {loc->price200SkillPoints_text, loc->chestPrice_text, loc->levelText_text,
                             loc->nextLeveEqualSkillPoints_text, loc->brick_text})
        after.push_back(l->text() + "|" + l->font().name + "|" + std::to_string(l->fontSize()));
    EXPECT_EQ(after, before);
}

// --- The whole game ---------------------------------------------------------------------------

TEST(LanguageInTheGame, AFirstStartShowsTheTopBarInEnglish) {
    GameHarness game;
    game.StartGame();
    EXPECT_EQ(Localization::EnglishLanguageChosen, 1);
    EXPECT_EQ(engine::Prefs::GetInt("SaveEnglish", -1), 1);
    // The default of -1 tells an absent key from a stored 0: the first start must write the
    // languages not chosen as well.
    EXPECT_EQ(engine::Prefs::GetInt("SaveKorean", -1), 0);
    EXPECT_EQ(game.Text("topActiveDamage"), "1 Active damage");
    EXPECT_EQ(game.Text("topPassiveDamage"), "0 DPS");
}

TEST(LanguageInTheGame, AStoredChoiceOfNoLanguageLeavesTheTopBarWithoutWords) {
    GameHarness game;
    // This has to come before StartGame, because the choice is read when the game starts.
    for (auto key : Localization::kPrefKeys) engine::Prefs::SetInt(key, 0);
    game.StartGame();
    EXPECT_EQ(Localization::EnglishLanguageChosen, 0);
    // The damage number is still shown; only the words after it are missing, as the table is
    // empty.
    EXPECT_EQ(game.Text("topActiveDamage"), "1");
}

TEST(LanguageInTheGame, TheEnglishButtonRefreshesTheTopBarAndTheChestPanel) {
    GameHarness game;
    for (auto key : Localization::kPrefKeys) engine::Prefs::SetInt(key, 0);
    game.StartGame();
    EXPECT_EQ(game.Text("Canvas/chestInfoArea/chestName"), "");
    // The texts are read right after this call with no frame in between, so the switch has to
    // refresh what the top bar and the chest panel had built before.
    game.Get<Localization>("Localization").EnglishLanguage();
    EXPECT_EQ(game.Text("topActiveDamage"), "1 Active damage");
    EXPECT_EQ(game.Text("Canvas/chestInfoArea/chestName"), "Wooden Chest");
    EXPECT_EQ(engine::Prefs::GetInt("SaveEnglish", -1), 1);
}

TEST(LanguageInTheGame, EachLanguageButtonAppliesItsLanguage) {
    GameHarness game;
    game.StartGame();
    // English comes last because the game starts in it: by then another language is active and the
    // press is a real change.
    const std::pair<const char*, int*> buttons[] = {
        {"RussianLanguageButton", &Localization::RussianLanguageChosen},
        {"JapaneseLanguageButton", &Localization::JapaneseLanguageChosen},
        {"ChineseLanguageButton", &Localization::ChineseLanguageChosen},
        {"KoreanLanguageButton", &Localization::KoreanLanguageChosen},
        {"EnglishLanguageButton", &Localization::EnglishLanguageChosen},
    };
    for (const auto& [name, flag] : buttons) {
        // Goes through the button in the scene and not through the method, so the wiring from each
        // button to its language is checked too.
        game.Get<engine::Button>(name).Invoke();
        EXPECT_EQ(*flag, 1) << name;
        // With the pressed flag at 1, a sum of 1 means that the language before it was switched
        // off.
        EXPECT_EQ(Localization::EnglishLanguageChosen + Localization::RussianLanguageChosen +
                      Localization::JapaneseLanguageChosen + Localization::ChineseLanguageChosen +
                      Localization::KoreanLanguageChosen,
                  1)
            << name;
    }
}

TEST(LanguageInTheGame, TheLanguageChosenInOneRunIsTheLanguageOfTheNext) {
    Harness::Options options;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's data.
    options.dataFolder = std::filesystem::path(::testing::TempDir()) /
                         ("brindlemoor-language-choice-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would hold a stored choice and spoil
    // the first start.
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    {
        // The inner scope ends the first game before the second one opens the same folder.
        GameHarness first({}, options);
        first.StartGame();
        EXPECT_EQ(Localization::EnglishLanguageChosen, 1);
        first.Get<Localization>("Localization").JapaneseLanguage();
    }
    // The static flags outlive the first game, so they are cleared by hand. After that, only the
    // stored choice can make the second game Japanese.
    Localization::EnglishLanguageChosen = 0;
    Localization::JapaneseLanguageChosen = 0;
    GameHarness second({}, options);
    second.StartGame();
    EXPECT_EQ(Localization::EnglishLanguageChosen, 0);
    EXPECT_EQ(Localization::JapaneseLanguageChosen, 1);
    std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
