// cursors/ClickPower_cursors.cpp — the cursor half of ClickPower as the damage panels need it:
// equipping and unequipping, and the panel's frame step that refreshes the damage prices.
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "shell/AudioManager.h"

// The 21 refresh requests by their own names, the hover flags as one list, the shop's buy mode.
static const engine::FieldTable kCursorFields{
    "ClickPower",
    {engine::MakeField("cursor1Change", &ClickPower::cursorChange[0]),
     engine::MakeField("cursor2Change", &ClickPower::cursorChange[1]),
     engine::MakeField("cursor3Change", &ClickPower::cursorChange[2]),
     engine::MakeField("cursor4Change", &ClickPower::cursorChange[3]),
     engine::MakeField("cursor5Change", &ClickPower::cursorChange[4]),
     engine::MakeField("cursor6Change", &ClickPower::cursorChange[5]),
     engine::MakeField("cursor7Change", &ClickPower::cursorChange[6]),
     engine::MakeField("cursor8Change", &ClickPower::cursorChange[7]),
     engine::MakeField("cursor9Change", &ClickPower::cursorChange[8]),
     engine::MakeField("cursor10Change", &ClickPower::cursorChange[9]),
     engine::MakeField("cursor11Change", &ClickPower::cursorChange[10]),
     engine::MakeField("cursor12Change", &ClickPower::cursorChange[11]),
     engine::MakeField("cursor13Change", &ClickPower::cursorChange[12]),
     engine::MakeField("cursor14Change", &ClickPower::cursorChange[13]),
     engine::MakeField("cursor15Change", &ClickPower::cursorChange[14]),
     engine::MakeField("cursor16Change", &ClickPower::cursorChange[15]),
     engine::MakeField("cursor17Change", &ClickPower::cursorChange[16]),
     engine::MakeField("cursor18Change", &ClickPower::cursorChange[17]),
     engine::MakeField("cursor19Change", &ClickPower::cursorChange[18]),
     engine::MakeField("cursor20Change", &ClickPower::cursorChange[19]),
     engine::MakeField("cursor21Change", &ClickPower::cursorChange[20]),
     BRINDLE_FIELD(ClickPower, cursorHoverChange),
     BRINDLE_FIELD(ClickPower, isCursorMax)}};

std::array<int*, 21> ClickPower::EquippedFlags() {
    return {&cursor1Equipped,  &cursor2Equipped,  &cursor3Equipped,  &cursor4Equipped,  &cursor5Equipped,
            &cursor6Equipped,  &cursor7Equipped,  &cursor8Equipped,  &cursor9Equipped,  &cursor10Equipped,
            &cursor11Equipped, &cursor12Equipped, &cursor13Equipped, &cursor14Equipped, &cursor15Equipped,
            &cursor16Equipped, &cursor17Equipped, &cursor18Equipped, &cursor19Equipped, &cursor20Equipped,
            &cursor21Equipped};
}

void ClickPower::setCursorsZero() {
    if (playSound && AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    activeDamageMultiplier = 0;
    passiveDamageMultiplier = 0;
    critChance = 0;
    critDamage = 0;
}

void ClickPower::EquippCursor(int number) {
    if (number < 1 || number > 21) return;
    cursor5RareDropsBonus = 0;
    cursorEquippedChance = 0;
    cursorEquippedGoldIncrease = 0;
    cursorEquippedXPIncrease = 0;
    SpawnRewards::changeDropChanceValues = true;
    for (int* flag : EquippedFlags()) *flag = 0;
    cursorsPriceChanged = true;
    setCursorsZero();
    *EquippedFlags()[number - 1] = 1;
    SetTopText();
}

void ClickPower::Update() {
    const auto priceColour = [](engine::Label* label, double price) {
        if (label)
            label->SetColor(UpdateGame::totalGoldHigher >= price ? engine::Color::Green()
                                                                 : engine::Color::Red());
    };
    priceColour(passiveDamagePriceText, newPassiveDamagePrice);
    priceColour(activeDamagePriceText, newActiveDamagePrice);
    if (!cursorsPriceChanged) return;
    const auto write = [](engine::Label* label, std::string text) {
        if (label) label->SetText(std::move(text));
    };
    write(activeLevelText, engine::FormatNumber(activeUpgradeLevel));
    write(passiveLevelText, engine::FormatNumber(passiveUpgradeLevel));
    write(activeDamagePriceText, Localization::price +
                                     TotalGoldAmount::FormatCoinsDoubleOneLetter(newActiveDamagePrice) +
                                     Localization::gold);
    write(passiveDamagePriceText, Localization::price +
                                      TotalGoldAmount::FormatCoinsDoubleOneLetter(newPassiveDamagePrice) +
                                      Localization::gold);
    SetTopText();
    if (resetClickDamage) {
        WriteActiveDamageText(newActiveDamage, activeIncrease, true);
        for (int* flag : EquippedFlags()) *flag = 0;
        setCursorsZero();
        write(currentlyEquippedText, Localization::equippedNONE);
        resetClickDamage = false;
    }
    cursorsPriceChanged = false;
}
