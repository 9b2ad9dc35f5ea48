// prestige/UpdateGame_prestige.cpp — the game-wide component's prestige part: the sixteen
// adventurer upgrades (reinforced chests, greater loot, new chests), their refresh and price
// colours, and the special chests' information texts.
#include <string>

#include "core/UpdateGame.h"
#include "engine/HtmlColor.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "prestige/NodeWidgetSlots.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTree.h"
#include "prestige/SpecialChestTexts.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

// Buys the adventurer upgrades 73 to 88 and keeps their widgets and the special chests' texts in
// step with what has been bought. Each Buy method hands its number to BuyAdventurerNode, which
// checks the purchase, books it, changes the chest values through ApplyEffect and then calls
// SomethingAllUpgradesDo. That refresh redraws the nodes from their flags and ends with
// SetInfoText and CheckPriceTextColor, so flags, counters, chest values and skill points must be
// up to date before it runs. The chest values are static members of UpdateGame, written by
// ApplyEffect and read by the texts. ResetPrestigeUpgredes restores only the unbought look of the
// widgets and leaves flags, points and chest values alone.
static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(UpdateGame, BuyReinforced1Upgrade),  BRINDLE_HANDLER(UpdateGame, BuyReinforced2Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyReinforced3Upgrade),  BRINDLE_HANDLER(UpdateGame, BuyReinforced4Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyReinforced5Upgrade),  BRINDLE_HANDLER(UpdateGame, BuyGreaterLoot1Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyGreaterLoot2Upgrade), BRINDLE_HANDLER(UpdateGame, BuyGreaterLoot3Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyGreaterLoot4Upgrade), BRINDLE_HANDLER(UpdateGame, BuyGreaterLoot5Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyNewChests1Upgrade),   BRINDLE_HANDLER(UpdateGame, BuyNewChests2Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyNewChests3Upgrade),   BRINDLE_HANDLER(UpdateGame, BuyNewChests4Upgrade),
    BRINDLE_HANDLER(UpdateGame, BuyNewChests5Upgrade),   BRINDLE_HANDLER(UpdateGame, BuyNewChests6Upgrade),
    BRINDLE_HANDLER(UpdateGame, ResetPrestigeUpgredes)};

namespace {

// Node numbers run from 73 up to, but not including, 73 + 16 = 89. The same numbers are written
// out in ApplyEffect and in the Buy methods, so a renumbering has to change all three places.
constexpr int kFirstAdventurerNode = 73;
constexpr int kAdventurerNodeCount = 16;

// The widgets of one adventurer branch, entry = step - 1 (locks and icons: one fewer).
NodeWidgetSlots WidgetsOf(UpdateGame& g, const PrestigeNode& node) {
    return AdventurerWidgetsOf(g, node.branch);
}

// A colour setting; a code that does not parse leaves the node white.
engine::Color ParseSetting(const std::string& code) {
    return engine::ParseHtmlColor(code).value_or(engine::Color::White());
}

// What a bought upgrade changes in the chests' values. Sums are taken in single precision.
void ApplyEffect(int number) {
    using U = UpdateGame;
    // Lines with = set a final value and may run twice without harm; lines with += or -= build on
    // the value before, so each may run only once per purchase. With all five reinforced steps
    // bought, the prestige chance has grown by 0.1 + 0.3 + 0.5 + 1.0 = 1.9.
    switch (number) {
        case 73:
            U::reinforcedChestGoldIncrease = 17;
            U::reinforcedPrestigeChanceIncrease += 0.1f;
            break;
        case 74:
            U::reinforcedChestHealth = 9;
            U::reinforcedChestGoldIncrease = 24;
            U::reinforcedXPIncrease = 6;
            break;
        case 75:
            U::reinforcedChestGoldIncrease = 33;
            U::reinforcedPrestigeChanceIncrease += 0.3f;
            break;
        case 76:
            U::reinforcedChestHealth = 8;
            U::reinforcedChestGoldIncrease = 47;
            U::reinforcedXPIncrease = 11;
            U::reinforcedPrestigeChanceIncrease += 0.5f;
            break;
        case 77:
            U::reinforcedChestGoldIncrease = 85;
            U::reinforcedPrestigeChanceIncrease += 1.0f;
            break;
        // This sets the roll threshold outright, and 85 to 88 then subtract from it. Run after one
        // of those it would wipe out their change, so 83 has to come first. A threshold of 99.8
        // leaves a share of 0.2 for the enchanted chest.
        case 83:
            U::enchantedGoldenChestChance = 99.8f;
            U::enchantedGoldenChestHealth = 35;
            U::enchantedGoldenChestTreasureDrops = 20;
            U::enchantedGoldenChestXPDrops = 6;
            break;
        // The starting values of the boss chest. As with 83, the chance is assigned here and
        // raised by 85 to 88, so this step must run before them.
        case 84:
            U::bossChestChance = 0.1f;
            U::bossChestHealth = 100;
            U::bossChestGoldCoinsDrops = 25;
            U::bossChestGoldValue = 5;
            U::bossChestXPDrops = 15;
            break;
        // Lowering the enchanted threshold makes that chest more likely: 99.8 - 0.1 = 99.7, a
        // share of 0.3 where it was 0.2. The boss chance is kept as a plain percentage, so it
        // grows by adding: 0.1 + 0.05 = 0.15.
        case 85:
            U::enchantedGoldenChestChance -= 0.1f;
            U::bossChestChance += 0.05f;
            break;
        case 86:
            U::enchantedGoldenChestChance -= 0.15f;
            U::bossChestChance += 0.1f;
            U::enchantedGoldenChestTreasureDrops = 25;
            U::bossChestGoldCoinsDrops = 30;
            break;
        case 87:
            U::enchantedGoldenChestChance -= 0.2f;
            U::bossChestChance += 0.15f;
            U::enchantedGoldenChestTreasureDrops = 30;
            U::bossChestGoldCoinsDrops = 35;
            U::enchantedGoldenChestXPDrops = 12;
            U::bossChestXPDrops = 20;
            break;
        // After 83 to 87 the threshold stands at 99.35 and the boss chance at 0.4; this step takes
        // them to 98.6 and 0.8. The XP drops stay as step 87 left them, 12 and 20.
        case 88:
            U::enchantedGoldenChestChance -= 0.75f;
            U::bossChestChance += 0.4f;
            U::enchantedGoldenChestTreasureDrops = 30;
            U::bossChestGoldCoinsDrops = 35;
            break;
        default:  // the greater-loot upgrades are read by their flags alone
            break;
    }
}

}  // namespace

// The purchase of adventurer upgrade `number`, by the skill tree's purchase rule.
static void BuyAdventurerNode(UpdateGame& game, int number) {
    // Three outcomes are told apart: Refused plays the error sound, Allowed goes on, and anything
    // else returns silently. No counter, flag or point is changed here before the check has
    // passed.
    const SkillTree::NodePurchase check = SkillTree::CheckNodePurchase(number);
    if (check == SkillTree::NodePurchase::Refused) game.CantAfford();
    if (check != SkillTree::NodePurchase::Allowed) return;
    const PrestigeNode& node = NodeAt(number);

    // The total is raised before the refresh below because SomethingAllUpgradesDo compares it with
    // 88. Counted later, the 89th purchase would not open the missing-treasure button until the
    // next refresh.
    Stats::Add(Stats::prestigeUpgradesPurchased);
    Stats::Add(Stats::adventurereUpgradesPurchased);
    ApplyEffect(number);
    // The price is read through the node's pointer and paid before the refresh, so that
    // CheckPriceTextColor colours the prices by the points that remain. The flag on the next line
    // must be set by then too, since the refresh skips nodes whose flag is not 1.
    PlayerLevel::skillPoints -= *node.priceField;
    *node.flag = 1;

    const NodeWidgetSlots w = WidgetsOf(game, node);
    // Steps count from 1 and the widget arrays from 0, so step 1 uses entry 0.
    const int k = node.step - 1;
    game.SetAlpha(w.images[k], game.alphaValueFull);
    // The last step of a branch has no entry in the lock and icon arrays, which are one shorter
    // than the others. Without this test, locks[k] would be read past the end.
    if (!IsLastOfBranch(node)) {
        Show(w.locks[k], false);
        Show(w.icons[k], true);
    }
    game.SomethingAllUpgradesDo();
    game.PrestigeUpgradeSounds();
}

// clang-format off
void UpdateGame::BuyReinforced1Upgrade() { BuyAdventurerNode(*this, 73); }
void UpdateGame::BuyReinforced2Upgrade() { BuyAdventurerNode(*this, 74); }
void UpdateGame::BuyReinforced3Upgrade() { BuyAdventurerNode(*this, 75); }
void UpdateGame::BuyReinforced4Upgrade() { BuyAdventurerNode(*this, 76); }
void UpdateGame::BuyReinforced5Upgrade() { BuyAdventurerNode(*this, 77); }
// The numbers 78 to 82 reach the default case of ApplyEffect, so buying one moves the flag, the
// counters, the points and the widgets but none of the chest values.
void UpdateGame::BuyGreaterLoot1Upgrade() { BuyAdventurerNode(*this, 78); }
void UpdateGame::BuyGreaterLoot2Upgrade() { BuyAdventurerNode(*this, 79); }
void UpdateGame::BuyGreaterLoot3Upgrade() { BuyAdventurerNode(*this, 80); }
void UpdateGame::BuyGreaterLoot4Upgrade() { BuyAdventurerNode(*this, 81); }
void UpdateGame::BuyGreaterLoot5Upgrade() { BuyAdventurerNode(*this, 82); }
void UpdateGame::BuyNewChests1Upgrade() { BuyAdventurerNode(*this, 83); }
void UpdateGame::BuyNewChests2Upgrade() { BuyAdventurerNode(*this, 84); }
void UpdateGame::BuyNewChests3Upgrade() { BuyAdventurerNode(*this, 85); }
void UpdateGame::BuyNewChests4Upgrade() { BuyAdventurerNode(*this, 86); }
void UpdateGame::BuyNewChests5Upgrade() { BuyAdventurerNode(*this, 87); }
void UpdateGame::BuyNewChests6Upgrade() { BuyAdventurerNode(*this, 88); }
// clang-format on

void UpdateGame::CantAfford() {
    // The sounds here play when audioMuted is 1, and any other value keeps them silent.
    // PrestigeUpgradeSounds reads the setting the same way.
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("Error");
}

// Moving the draw below the sound test would make the number of random draws depend on the sound
// setting.
void UpdateGame::PrestigeUpgradeSounds() {
    // The draw is made with the sound off too.
    const int r = engine::Random::Range(1, 3);
    if (AudioManager::audioMuted != 1 || !audioManager) return;
    audioManager->Play(r == 3 ? "LevelUp3" : r == 2 ? "LevelUp2" : "LevelUp");
}

// Works from the saved flags and not from the upgrade just bought, so it can be called again at
// any time and gives the same look for the same state.
void UpdateGame::SomethingAllUpgradesDo() {
    const engine::Color tint = ParseSetting(adventurerHexValue);
    for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        if (*node.flag != 1) continue;
        const NodeWidgetSlots w = WidgetsOf(*this, node);
        const int k = node.step - 1;
        // A bought upgrade can no longer be pressed. The mobile block further down switches it on
        // again, so that block has to stay after this loop.
        if (w.buttons[k]) w.buttons[k]->SetInteractable(false);
        SetAlpha(w.images[k], alphaValueFull);
        if (w.images[k]) w.images[k]->SetColor(tint);
        Show(w.unlocked[k], true);
        if (!IsLastOfBranch(node)) {
            Show(w.locks[k], false);
            Show(w.icons[k], true);
        }
    }

    // The missing-treasure purchase opens once all 89 upgrades are bought, and shows its full
    // state once every rare treasure is found.
    if (Stats::prestigeUpgradesPurchased > 88) {
        if (RareTreasureButton) RareTreasureButton->SetInteractable(true);
        Show(treasureHoverUnlocked, true);
        Show(treasureHoverNotUnlocked, false);
        Show(treasureButtonLockIcon, false);
        Show(treasureButtonPriceText, true);
        // Undoes part of the state set just above: the button is switched off again, and the price
        // and the normal hover give way to the completed texts. The order matters, because the
        // general unlocked state would otherwise cover the finished one.
        if (RareTreasures::allTreasuresFound) {
            if (RareTreasureButton) RareTreasureButton->SetInteractable(false);
            Show(treasureHoverUnlocked, false);
            Show(treasureButtonPriceText, false);
            Show(hudredPercentText, true);
            Show(allTreasuresHover, true);
        }
    }

    // On a phone every upgrade stays tappable: its frame decides what a tap offers.
    if (PlaceMobileButtons::isMobile) {
        for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
            const PrestigeNode& node = NodeAt(n);
            if (engine::Button* button = WidgetsOf(*this, node).buttons[node.step - 1])
                button->SetInteractable(true);
        }
        if (mobileScript) mobileScript->ClosePrestigeFrame();
    }
    SetInfoText();
    CheckPriceTextColor();
}

// Colours all 16 prices, bought or not, by the points now in hand. Having exactly the price is
// enough: 5 points against a price of 5 gives green, 4 points give red.
void UpdateGame::CheckPriceTextColor() {
    for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        if (engine::Label* label = WidgetsOf(*this, node).prices[node.step - 1])
            label->SetColor(PlayerLevel::skillPoints >= *node.priceField ? engine::Color::Green()
                                                                         : engine::Color::Red());
    }
}

// Four passes over the same nodes, and each widget is looked up afresh. The last step of a branch
// is left out of the first pass only, because it has no lock and icon entry; colour, button and
// unlocked mark are reset for it as well.
void UpdateGame::ResetPrestigeUpgredes() {
    for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        if (IsLastOfBranch(node)) continue;
        const NodeWidgetSlots w = WidgetsOf(*this, node);
        Show(w.locks[node.step - 1], true);
        Show(w.icons[node.step - 1], false);
    }
    const engine::Color basic = ParseSetting(basicHexValue);
    for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        if (engine::Image* image = WidgetsOf(*this, node).images[node.step - 1]) {
            image->SetColor(basic);
            // Set after the colour, so that alphaHalf is the last alpha written to the image.
            SetAlphaHalf(image, alphaHalf);
        }
    }
    for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        if (engine::Button* button = WidgetsOf(*this, node).buttons[node.step - 1])
            button->SetInteractable(true);
    }
    for (int n = kFirstAdventurerNode; n < kFirstAdventurerNode + kAdventurerNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        Show(WidgetsOf(*this, node).unlocked[node.step - 1], false);
    }
}

// Sets the alpha on the graphic and then, by recursion, on the graphics below it, so that an icon
// or text inside an upgrade fades together with its frame. A null graphic ends the call, which
// lets callers pass an unset widget.
void UpdateGame::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    graphic->SetAlpha(alpha);
    engine::Object& owner = graphic->gameObject();
    // A child without a graphic is skipped with everything below it.
    for (size_t k = 0; k < owner.children().size(); ++k)
        if (auto* child = owner.children()[k]->GetComponent<engine::Graphic>()) SetAlpha(child, alpha);
}

// Unlike SetAlpha this touches the one graphic only and leaves its children as they are.
void UpdateGame::SetAlphaHalf(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

// [texts] The hover lines and paragraphs of the reinforced, enchanted golden and boss chests.

namespace {

std::string Int(int value) {
    return engine::FormatNumber(value);
}

// An unset label is skipped, so one missing widget does not keep the other texts from being
// written.
void Write(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The languages in the order they are tested, each with its flag.
struct LanguageFlag {
    // A pointer and not a copy, so the flag is read at the moment SetInfoText tests it and a
    // change of language is seen at the next call.
    const int* chosen;
    const ChestTextPieces* pieces;
};

// The index in each entry must follow the order of kChestTextPieces: English 0, Russian 1,
// Japanese 2, Chinese 3, Korean 4. Changing one order without the other would show a language
// under the wrong flag.
std::array<LanguageFlag, 5> Languages() {
    return {{{&Localization::EnglishLanguageChosen, &kChestTextPieces[0]},
             {&Localization::RussianLanguageChosen, &kChestTextPieces[1]},
             {&Localization::JapaneseLanguageChosen, &kChestTextPieces[2]},
             {&Localization::ChineseLanguageChosen, &kChestTextPieces[3]},
             {&Localization::KoreanLanguageChosen, &kChestTextPieces[4]}}};
}

}  // namespace

// Writes the hover lines first, then the purchase hints for chests not yet bought, then the
// paragraphs. The values are read at each call, so it must run again after a value or the language
// changes. With no language flag at 1 the hover lines and paragraphs keep their old text.
void UpdateGame::SetInfoText() {
    // Takes the After piece as the enum entry right behind the Before piece, so the two must stay
    // neighbours in ChestTextSlot. With a health of 9 the first line becomes kH1Before, "9",
    // kH1After.
    const auto hover = [](const ChestTextPieces& t, ChestTextSlot before, int value) {
        return std::string(t[before]) + Int(value) + t[before + 1];
    };
    for (const LanguageFlag& language : Languages()) {
        if (*language.chosen != 1) continue;
        const ChestTextPieces& t = *language.pieces;
        Write(reinforcedChestHealthHover, hover(t, kH1Before, reinforcedChestHealth));
        Write(reinforcedChestGoldHover, hover(t, kH2Before, reinforcedChestGoldIncrease));
        Write(reinforcedChestXPHover, hover(t, kH3Before, reinforcedXPIncrease));
        Write(enchantedHoverHEALTH, hover(t, kH4Before, enchantedGoldenChestHealth));
        Write(enchantedHoverTREASURES, hover(t, kH5Before, enchantedGoldenChestTreasureDrops));
        Write(enchantedHoverXP, hover(t, kH6Before, enchantedGoldenChestXPDrops));
        Write(bossChestHoverHEALTH, hover(t, kH7Before, bossChestHealth));
        Write(bossChestHoverGoldCoinValue, hover(t, kH8Before, bossChestGoldValue));
        Write(bossChestHoverGoldCoinDrop, hover(t, kH9Before, bossChestGoldCoinsDrops));
        // Replaces the coin line written just above, so it has to come second. The value is the
        // same; only the words around it change to the all-25X wording.
        if (newChests5Bought == 1)
            Write(bossChestHoverGoldCoinDrop, hover(t, kH9aBefore, bossChestGoldCoinsDrops));
        Write(bossChestHoverXP, hover(t, kH10Before, bossChestXPDrops));
    }

    // These hints depend on the purchase flags alone and are written whatever language flag is
    // set. Once a chest is bought, its paragraph in the loop below takes the label over.
    if (newChests1Bought != 1) Write(enchantedGoldenChestInfoText, Localization::purchaseTheEnchanted);
    if (newChests2Bought != 1) Write(bossChestInfoText, Localization::purchaseTheBossChest);

    // The chances as the players read them: the enchanted one is the share of the roll above
    // its threshold.
    const std::string enchantedChance = engine::FormatNumber(100.0f - enchantedGoldenChestChance, "F2");
    // The boss chance already is the percentage to show, so nothing is subtracted: 0.1 reads as
    // 0.10. The enchanted threshold of 99.8 becomes 100 - 99.8 and reads as 0.20.
    const std::string bossChance = engine::FormatNumber(bossChestChance, "F2");
    for (const LanguageFlag& language : Languages()) {
        if (*language.chosen != 1) continue;
        const ChestTextPieces& t = *language.pieces;
        // Four pieces enclose three values in a fixed order: health, gold increase, XP. This
        // paragraph needs no purchase flag, unlike the two that follow.
        Write(reinforcedChestInfoText, std::string(t[kR1]) + Int(reinforcedChestHealth) + t[kR2] +
                                           Int(reinforcedChestGoldIncrease) + t[kR3] +
                                           Int(reinforcedXPIncrease) + t[kR4]);
        if (newChests1Bought == 1)
            Write(enchantedGoldenChestInfoText, enchantedChance + t[kE1] + Int(enchantedGoldenChestHealth) +
                                                    t[kE2] + Int(enchantedGoldenChestTreasureDrops) + t[kE3] +
                                                    Int(enchantedGoldenChestXPDrops) + t[kE4]);
        // Builds the boss paragraph with a choice of the piece that follows the coin count;
        // everything else is shared. Five pieces and four values follow the chance at the front.
        const auto boss = [&](ChestTextSlot coins) {
            return bossChance + t[kB1] + Int(bossChestHealth) + t[kB2] + Int(bossChestGoldValue) + t[kB3] +
                   Int(bossChestGoldCoinsDrops) + t[coins] + Int(bossChestXPDrops) + t[kB5];
        };
        if (newChests2Bought == 1) Write(bossChestInfoText, boss(kB4));
        // Written after the kB4 version so that it wins when both flags are 1.
        if (newChests5Bought == 1) Write(bossChestInfoText, boss(kB4a));
    }
}

// Adventurer branches are numbered on from the skill tree's own, so the offset 0 is reinforced, 1
// is greater loot and any other value ends at new chests. The six pointers are given by position,
// so their order must match NodeWidgetSlots. They point into the game object's own arrays and may
// not be kept longer than those live.
NodeWidgetSlots AdventurerWidgetsOf(UpdateGame& g, int branch) {
    switch (branch - kSkillTreeBranchCount) {
        case 0:
            return {g.reinforcedButtons.data(),  g.reinforcedUpgrades.data(),
                    g.reinforcedUnlocked.data(), g.reinforcedTextPricesText.data(),
                    g.reinforcedLocks.data(),    g.reinforcedIcons.data()};
        case 1:
            return {g.greaterLootButtons.data(),  g.greaterLootUpgrades.data(),
                    g.greaterLootUnlocked.data(), g.greaterLootTextPricesText.data(),
                    g.greaterLootLocks.data(),    g.greaterLootIcons.data()};
        default:
            return {g.newChestsButtons.data(),        g.newChestsUpgrades.data(), g.newChestsUnlocked.data(),
                    g.newChestsTextPricesText.data(), g.newChestsLocks.data(),    g.newChestsIcons.data()};
    }
}
