// core/TotalGoldAmount_display.cpp — the gold label, the "+" gold pop-ups, the saved-game
// notice, the older gold import and the developer buttons.
#include <optional>

#include "chests/SelectChests.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Storage.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnToPools.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "scene/Handlers.h"
#include "treasures/RareDropsCollected.h"

// Keeps the gold label showing UpdateGame::totalGoldHigher and turns the collection flags in
// ReturnToPools into short-lived pop-ups. Update polls those flags each frame, and ShowGoldPopUp
// borrows a text from ObjectPooling and starts the sequence that gives it back. Start schedules a
// delayed import that may replace the balance with one from an older save file. The developer
// handlers are listed and defined only when NDEBUG is not set, so both conditional blocks must
// stay in step.
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(TotalGoldAmount, SaveText)
#ifndef NDEBUG
                                               ,
                                           BRINDLE_HANDLER(TotalGoldAmount, plussGold),
                                           BRINDLE_HANDLER(TotalGoldAmount, pluss1T),
                                           BRINDLE_HANDLER(TotalGoldAmount, pluss1B),
                                           BRINDLE_HANDLER(TotalGoldAmount, pluss1M),
                                           BRINDLE_HANDLER(TotalGoldAmount, pluss100K),
                                           BRINDLE_HANDLER(TotalGoldAmount, pluss1K),
                                           BRINDLE_HANDLER(TotalGoldAmount, plussGoldChest),
                                           BRINDLE_HANDLER(TotalGoldAmount, resetSpesific),
                                           BRINDLE_HANDLER(TotalGoldAmount, deleteAllPrefs)
#endif
};

void TotalGoldAmount::Start() {
    // Until the 0.4 s have passed, the label shows the balance as it stood before the import.
    Invoke("wait", 0.4f, [this] { wait(); });
}

void TotalGoldAmount::Update() {
    if (goldAmountText) goldAmountText->SetText(FormatCoinsDouble(UpdateGame::totalGoldHigher));
    // At most one pop-up of each kind per frame; it shows the last coin collected.
    if (ReturnToPools::plussGold) {
        // Cleared before the parent is checked, so without a parent the pop-up is dropped instead
        // of waiting for a later frame.
        ReturnToPools::plussGold = false;
        if (textParent) ShowGoldPopUp(*textParent, 1.0f, ReturnToPools::goldCountDouble);
    }
    if (ReturnToPools::plussGoldBarrel) {
        ReturnToPools::plussGoldBarrel = false;
        // barrelGoldValue is a bonus on top of the full amount: with 0.5 the factor is 1.5, and a
        // coin of 200 shows as +300. Only the displayed number is computed here; the balance is
        // not changed.
        const float barrelFactor = UpdateGame::barrelGoldValue + 1.0f;
        if (barrelParent)
            ShowGoldPopUp(*barrelParent, 0.4f,
                          ReturnToPools::goldCountDouble * static_cast<double>(barrelFactor));
    }
}

void TotalGoldAmount::ShowGoldPopUp(engine::Object& parent, float scale, double amount) {
    engine::Object& text = ObjectPooling::instance->GetGoldTextFromPool();
    text.SetParent(&parent, false);
    // The barrel and normal pop-ups share one pool but use scales 0.4 and 1.0, so the scale is set
    // on every use.
    text.transform().SetLocalScale({scale, scale, scale});
    text.transform().SetPosition(parent.transform().position());
    if (engine::Label* label = text.GetComponentInChildren<engine::Label>(true))
        label->SetText("+" + FormatCoinsDouble(amount));
    StartSequence(ReturnTextFromPoolDelayed(&text, 0.5f));
}

// Holds a raw pointer across the wait, so the text must stay alive until it is handed back.
engine::Sequence TotalGoldAmount::ReturnTextFromPoolDelayed(engine::Object* goldText, float delayTime) {
    co_await engine::Wait(delayTime);
    ObjectPooling::instance->ReturnGoldTextFromPool(*goldText);
}

void TotalGoldAmount::SaveText() {
    if (savedGameText) savedGameText->SetActive(true);
    StartSequence(wait2());
}

engine::Sequence TotalGoldAmount::wait2() {
    co_await engine::Wait(1.5f);
    if (savedGameText) savedGameText->SetActive(false);
}

// A player coming from the older save format keeps the gold of that file.
void TotalGoldAmount::wait() {
    // Both early exits, and a file without the gold entry, leave the current balance untouched.
    if (!engine::Storage::Exists(engine::Storage::PathInDataFolder("/player.saveGold")) ||
        SaveAndLoad::onlyLoadNewSave)
        return;
    std::optional<GameData> older = SaveSystem::loadGold();
    if (!older) return;
    if (std::optional<float> gold = older->Get<float>("totalGold")) {
        totalGold = *gold;
        // Replaces the balance instead of adding to it. The source is a float, so only about seven
        // significant digits carry over.
        UpdateGame::totalGoldHigher = static_cast<double>(*gold);
    }
}

#ifndef NDEBUG
void TotalGoldAmount::plussGold() {
    // At this size neighbouring doubles lie about 1.7e41 apart, so the smaller gold buttons no
    // longer change the balance afterwards.
    UpdateGame::totalGoldHigher += 9.99e56;
}
void TotalGoldAmount::pluss1T() {
    PlayerLevel::skillPoints += 1000;
    // The float literal is widened to double, so the amount added is the float nearest to 1e24,
    // not exactly 1e24.
    UpdateGame::totalGoldHigher += static_cast<double>(1e24f);
}
void TotalGoldAmount::pluss1B() {
    UpdateGame::totalGoldHigher += 1e9;
}
void TotalGoldAmount::pluss1M() {
    UpdateGame::totalGoldHigher += 1e6;
}
void TotalGoldAmount::pluss100K() {
    UpdateGame::totalGoldHigher += 1e5;
}
void TotalGoldAmount::pluss1K() {
    UpdateGame::totalGoldHigher += 1e3;
}
void TotalGoldAmount::plussGoldChest() {
    UpdateGame::totalGoldHigher += SelectChests::chestPrice;
}
void TotalGoldAmount::resetSpesific() {
    // Goes through pointers so that the static counters themselves change; each gains 500, so 20
    // becomes 520.
    for (int* count : {&RareDropsCollected::violetCrystalCount, &RareDropsCollected::yellowSapphireCount,
                       &RareDropsCollected::elysiumPrismCount, &RareDropsCollected::astraliumCount,
                       &RareDropsCollected::quasariteCount, &RareDropsCollected::radiantNovaStoneCount,
                       &RareDropsCollected::soluniumShardCount, &UseConsumable::relicCount})
        *count += 500;
}
void TotalGoldAmount::deleteAllPrefs() {
    engine::Prefs::DeleteAll();
}
#endif
