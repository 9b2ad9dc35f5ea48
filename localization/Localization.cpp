// localization/Localization.cpp — the language switch: the stored choice at start, the five
// language methods, and the refresh that makes the other components rebuild their texts.
#include "localization/Localization.h"

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Prefs.h"
#include "loot/SpawnRewards.h"
#include "prestige/PlayerLevel.h"
#include "scene/Handlers.h"
#include "treasures/RareTreasures.h"

namespace {

// Every text-table field, by its own name and, for the families, by the names of the members.
const engine::FieldTable kFields{"Localization",
                                 {
                                     BRINDLE_FIELD(Localization, EnglishLanguageChosen),
                                     BRINDLE_FIELD(Localization, RussianLanguageChosen),
                                     BRINDLE_FIELD(Localization, JapaneseLanguageChosen),
                                     BRINDLE_FIELD(Localization, ChineseLanguageChosen),
                                     BRINDLE_FIELD(Localization, KoreanLanguageChosen),
#define BRINDLE_TEXT(name) BRINDLE_FIELD(Localization, name),
#define BRINDLE_TEXT_LIST(name, count) BRINDLE_FIELD(Localization, name),
#define BRINDLE_SIZE_LIST(name, count) BRINDLE_FIELD(Localization, name),
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST
                                 }};

const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(Localization, EnglishLanguage), BRINDLE_HANDLER(Localization, RussianLanguage),
    BRINDLE_HANDLER(Localization, JapaneseLanguage), BRINDLE_HANDLER(Localization, ChineseLanguage),
    BRINDLE_HANDLER(Localization, KoreanLanguage)};

// The collection screen's name label of each rare treasure and the flag that reveals it.
struct RareTreasureNameLabel {
    engine::Label* Localization::*label;
    int* found;
};
const std::array<RareTreasureNameLabel, 25> kRareTreasureNameLabels{{
    {&Localization::pirateSkull_text, &RareTreasures::skullFound},
    {&Localization::trophy_text, &RareTreasures::trophyFound},
    {&Localization::demonicSword_text, &RareTreasures::swordFound},
    {&Localization::mysticRing_text, &RareTreasures::ringFound},
    {&Localization::fallenStar_text, &RareTreasures::starFound},
    {&Localization::clover_text, &RareTreasures::cloverFound},
    {&Localization::kingsCrown_text, &RareTreasures::crownFound},
    {&Localization::spellBook_text, &RareTreasures::bookFound},
    {&Localization::guitar_text, &RareTreasures::guitarFOund},
    {&Localization::talarian_text, &RareTreasures::talarianFound},
    {&Localization::mythrune_text, &RareTreasures::runeFound},
    {&Localization::explorerBackpack_text, &RareTreasures::backPackFound},
    {&Localization::vikingShield_text, &RareTreasures::shieldFound},
    {&Localization::pillBottle_text, &RareTreasures::pillBottleFound},
    {&Localization::victoryMedal_text, &RareTreasures::medalFound},
    {&Localization::cookie_text, &RareTreasures::cookieFound},
    {&Localization::christmasPresent_text, &RareTreasures::presentFound},
    {&Localization::battleAxe_text, &RareTreasures::axeFound},
    {&Localization::goldCoin100X_text, &RareTreasures::coin100XFound},
    {&Localization::sealedEnvelope_text, &RareTreasures::envelopeFound},
    {&Localization::strangePotion_text, &RareTreasures::potionFound},
    {&Localization::soulGem_text, &RareTreasures::soulGemFound},
    {&Localization::ancientScroll_text, &RareTreasures::scrollFound},
    {&Localization::brick_text, &RareTreasures::brickFound},
    {&Localization::rubberChicken_text, &RareTreasures::chickenFound},
}};

std::array<int*, 5> LanguageFlags() {
    return {&Localization::EnglishLanguageChosen, &Localization::RussianLanguageChosen,
            &Localization::JapaneseLanguageChosen, &Localization::ChineseLanguageChosen,
            &Localization::KoreanLanguageChosen};
}

void Write(std::string& field, const char* value) {
    if (value) field = value;
}

}  // namespace

const LanguageTexts& TextsOf(Language language) {
    switch (language) {
        case Language::Russian:
            return RussianTexts();
        case Language::Japanese:
            return JapaneseTexts();
        case Language::Chinese:
            return ChineseTexts();
        case Language::Korean:
            return KoreanTexts();
        case Language::English:
            break;
    }
    return EnglishTexts();
}

void Localization::WriteTextTable(const LanguageTexts& texts) {
#define BRINDLE_TEXT(name) Write(name, texts.name);
#define BRINDLE_TEXT_LIST(name, count) \
    for (size_t i = 0; i < (count); ++i) Write(name[i], texts.name[i]);
#define BRINDLE_SIZE_LIST(name, count) name = texts.name;
#include "localization/TextFields.inc"
#undef BRINDLE_TEXT
#undef BRINDLE_TEXT_LIST
#undef BRINDLE_SIZE_LIST
}

void Localization::Start() {
    // A first start has no stored choice: the game speaks English.
    if (!engine::Prefs::HasKey(kPrefKeys[0])) {
        EnglishLanguage();
        return;
    }
    const auto flags = LanguageFlags();
    for (size_t i = 0; i < flags.size(); ++i) *flags[i] = engine::Prefs::GetInt(kPrefKeys[i], 0);
    // Each method clears the other flags, so only the first stored language is applied; with
    // none stored as 1 the table stays empty until a language button is pressed.
    if (EnglishLanguageChosen == 1) EnglishLanguage();
    if (RussianLanguageChosen == 1) RussianLanguage();
    if (JapaneseLanguageChosen == 1) JapaneseLanguage();
    if (ChineseLanguageChosen == 1) ChineseLanguage();
    if (KoreanLanguageChosen == 1) KoreanLanguage();
}

void Localization::EnglishLanguage() {
    ApplyLanguage(Language::English);
}
void Localization::RussianLanguage() {
    ApplyLanguage(Language::Russian);
}
void Localization::JapaneseLanguage() {
    ApplyLanguage(Language::Japanese);
}
void Localization::ChineseLanguage() {
    ApplyLanguage(Language::Chinese);
}
void Localization::KoreanLanguage() {
    ApplyLanguage(Language::Korean);
}

void Localization::ApplyLanguage(Language language) {
    SetFlagsAndStoredChoice(language);
    const LanguageTexts& texts = TextsOf(language);
    WriteTextTable(texts);
    WriteComputedLabels(texts);
    ChangeAllText();
}

void Localization::SetFlagsAndStoredChoice(Language language) {
    const auto flags = LanguageFlags();
    for (size_t i = 0; i < flags.size(); ++i) *flags[i] = i == static_cast<size_t>(language) ? 1 : 0;
    // The chosen language's key first, then the others in language order.
    const size_t chosen = static_cast<size_t>(language);
    engine::Prefs::SetInt(kPrefKeys[chosen], 1);
    for (size_t i = 0; i < flags.size(); ++i)
        if (i != chosen) engine::Prefs::SetInt(kPrefKeys[i], *flags[i]);
}

void Localization::WriteComputedLabels(const LanguageTexts& texts) {
    const auto look = [this](engine::Label* label, const LanguageTexts::Look& l) {
        if (!label || !l.font) return;
        label->SetFont(this->*l.font);
        label->SetFontSize(l.size);
    };
    const auto text = [](engine::Label* label, std::string value) {
        if (label) label->SetText(std::move(value));
    };

    // Every name label takes the language's font and size; only a found treasure shows its name.
    for (size_t k = 0; k < kRareTreasureNameLabels.size(); ++k) {
        engine::Label* label = this->*kRareTreasureNameLabels[k].label;
        if (!label) continue;
        if (texts.rareTreasureName.font) label->SetFont(this->*texts.rareTreasureName.font);
        label->SetFontSize(rareTreasureSizes[k]);
        if (*kRareTreasureNameLabels[k].found == 1) label->SetText(rareTreasureNames[k]);
    }

    look(price200SkillPoints_text, texts.price200SkillPoints);
    text(price200SkillPoints_text,
         priceEqual + (PlayerLevel::skillPoints >= 200 ? " <color=green>" : " <color=red>") + skillPoints200);

    // Their texts come with the language refresh.
    look(chestPrice_text, texts.chestPrice);
    look(chestHP_text, texts.chestHP);

    look(findThePrestigeKeyAncChest_text, texts.findThePrestigeKeyAncChest);
    text(findThePrestigeKeyAncChest_text,
         SpawnRewards::prestigeKeyFound == 1 && SpawnRewards::prestigeChestFound == 1
             ? youFoundThePrestigeKetAndChest
             : FindThePrestigeKeyandChest);

    // Both prestige finds get likelier with every chest bought.
    const double chance = (static_cast<double>(UnlockChests::timesPurchasedChests) + 1) * 0.017;
    look(prestigeKeyDropChance_text, texts.prestigeKeyDropChance);
    text(prestigeKeyDropChance_text, prestigeKeyChance1 + engine::FormatNumber(chance) + prestigeKeyChance2);
    look(prestigeChestDropChance_text, texts.prestigeChestDropChance);
    text(prestigeChestDropChance_text, prestieChestKey1 + engine::FormatNumber(chance) + prestieChestKey2);

    // Every fifth level adds a skill point to each level-up.
    const int nextLevelPoints = PlayerLevel::playerLevel / 5 + 1;
    look(nextLeveEqualSkillPoints_text, texts.nextLeveEqualSkillPoints);
    text(nextLeveEqualSkillPoints_text, nextLevelHover + "<color=green>+" +
                                            engine::FormatNumber(nextLevelPoints) + "<color=white>" +
                                            skillPointsHover);

    look(levelText_text, texts.levelText);
    if (texts.levelTextWord)
        text(levelText_text, texts.levelTextWord + engine::FormatNumber(PlayerLevel::playerLevel));
}

void Localization::ChangeAllText() {
    if (updateGame) updateGame->SetInfoText();
    if (clickPower) clickPower->SetTopText();
    if (selectChests) selectChests->CheckChestText();
    if (chestPrice_text)
        chestPrice_text->SetText(TotalGoldAmount::FormatCoinsDoubleOneLetter(SelectChests::chestPrice));
    if (chestHP_text)
        chestHP_text->SetText(TotalGoldAmount::FormatCoinsDoubleOneLetter(SelectChests::ChestHealth));
    // The gem chance lines and the item texts are rebuilt by their owners in the next frame.
    SpawnRewards::changeDropChanceValues = true;
    UpdateGame::changeItemUpdate = true;
}
