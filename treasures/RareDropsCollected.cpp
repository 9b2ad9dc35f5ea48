// treasures/RareDropsCollected.cpp — the gem inventory: how many of each gem
// the player holds, the treasure bar that shows them and the sell bar that
// turns them into gold.
#include "treasures/RareDropsCollected.h"

#include <string>

#include "chests/SelectChests.h"
#include "chests/UnlockChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/GemCatalogue.h"
#include "treasures/SellBarInavtice.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"RareDropsCollected",
                                             {
#define BRINDLE_SAVED_OWNER_RareDropsCollected BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

namespace {
// The range is checked before the subtraction, so 0, which means no sell bar has been opened yet,
// and 35 both give null instead of an index outside the table.
const GemKind* KindOf(int kind) {
    if (kind < 1 || kind > static_cast<int>(gems::kCatalogue.size())) return nullptr;
    return &gems::kCatalogue[static_cast<size_t>(kind - 1)];
}
}  // namespace

// The saved fields are copied as the save record's table lists them.
void RareDropsCollected::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::RareDropsCollected, data);
}
void RareDropsCollected::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::RareDropsCollected, data);
}

void RareDropsCollected::Start() {
    textSize = 2.3f;
    // The tenth label's colour serves as the normal colour for all of them. It must be read before
    // a redraw paints that label red, or red would be restored later. With fewer than ten labels
    // the default white stays.
    if (countTexts.size() >= 10 && countTexts[9]) originalColor = countTexts[9]->color();
    Invoke("wait", 0.4f, [this] { wait(); });
}

void RareDropsCollected::wait() {
    // The import comes before the redraw request, so the first pass started from here already
    // shows any imported counts.
    if (!SaveAndLoad::onlyLoadNewSave) SaveSystem::ImportOlderFile(SaveOwner::RareDropsCollected);
    isGemCountUpdated = true;
}

void RareDropsCollected::Update() {
    // This gate covers the whole method: neither setTreasureTextRed nor a raised pickup flag has
    // any effect until a redraw is requested too.
    if (!isGemCountUpdated) return;
    // During a reset the locks and labels are left alone, but the request is still used up below.
    // Showing the new counts takes another request.
    if (!SaveAndLoad::pressedResetButton) {
        for (const GemKind& gem : gems::kCatalogue) {
            const size_t i = static_cast<size_t>(gem.number - 1);
            // A list shorter than the catalogue gives null here, and that part of the slot is
            // skipped.
            engine::Object* lock = i < lockedOverlays.size() ? lockedOverlays[i] : nullptr;
            engine::Label* label = i < countTexts.size() ? countTexts[i] : nullptr;
            const int count = *gem.count;
            // Owning a gem is enough to unlock its slot even when the first-found flag is not set.
            // This pass only removes locks; ResetLocked puts them back.
            if (count > 0 || *gem.firstFound == 1) {
                if (lock) lock->SetActive(false);
                SelectChests::changedColor = true;
            }
            if (label) {
                // A gem not yet marked as found keeps its present colour, though its number is
                // still written.
                if (*gem.firstFound == 1) {
                    if (count == 0)
                        label->SetColor(engine::Color(1, 0, 0, 1));
                    else if (count > 0)
                        label->SetColor(originalColor);
                }
                label->SetText(engine::FormatInteger(static_cast<long long>(count)));
            }
        }
        ClickPower::cursorsPriceChanged = true;
    }
    isGemCountUpdated = false;
    // Runs after the loop, so it overrides the red just given to sold-out gems. They turn red
    // again only on a later pass.
    if (setTreasureTextRed) {
        for (engine::Label* label : countTexts)
            if (label) label->SetColor(originalColor);
        setTreasureTextRed = false;
    }
    // While the bar is hidden the pickup flags stay raised, and their pop-ups wait for a redraw
    // that finds the bar visible.
    if (treasureBar && treasureBar->activeInHierarchy()) {
        for (const GemKind& gem : gems::kCatalogue) {
            if (!*gem.pickupFlag) continue;
            ShowCountPopUp(gem);
            *gem.pickupFlag = false;
        }
    }
}

void RareDropsCollected::ShowCountPopUp(const GemKind& gem) {
    // The sound precedes the checks, so a pickup is heard even when there is no pool or label for
    // the pop-up.
    Sounds();
    const size_t i = static_cast<size_t>(gem.number - 1);
    engine::Label* label = i < countTexts.size() ? countTexts[i] : nullptr;
    if (!ObjectPooling::instance || !label) return;
    engine::Object& text = ObjectPooling::instance->GetGoldTextFromPool();
    engine::Object& parent = label->gameObject();
    // The parent is set first because the local scale below is relative to it.
    text.SetParent(&parent, false);
    text.transform().SetPosition(parent.transform().position());
    text.transform().SetLocalScale({textSize, textSize, textSize});
    if (auto* animation = text.GetComponent<engine::Animation>()) animation->Play();
    // The doubling flag is read when the pop-up is shown, not when the gem was picked up.
    if (engine::Label* popUp = text.GetComponentInChildren<engine::Label>(true))
        popUp->SetText(ReturnRedGem::isTreasureDouble ? "+2" : "+1");
    StartSequence(ReturnTextFromPoolDelayed(&text, 0.7f));
}

engine::Sequence RareDropsCollected::ReturnTextFromPoolDelayed(engine::Object* treasureText,
                                                               float delayTime) {
    co_await engine::Wait(delayTime);
    // The pool is tested again because it may have gone away during the wait.
    if (ObjectPooling::instance) ObjectPooling::instance->ReturnGoldTextFromPool(*treasureText);
}

void RareDropsCollected::Sounds() {
    // Despite the name, 1 is the value that lets sounds play; with any other value the method
    // returns.
    if (AudioManager::audioMuted != 1) return;
    const int pick = engine::Random::Range(1, 5);
    if (AudioManager* audio = audioManager ? audioManager : AudioManager::Instance)
        audio->Play("CoinSound" + std::to_string(pick));
}

void RareDropsCollected::ResetLocked() {
    // Only the overlays change here. A gem that still has a count or its found flag would be
    // unlocked again by the next redraw.
    for (engine::Object* lock : lockedOverlays)
        if (lock) lock->SetActive(true);
}

double RareDropsCollected::PriceOfOne(int kind) {
    const GemKind* gem = KindOf(kind);
    if (!gem) return 0;
    const double base = UnlockChests::currentSellPrice;
    const double buff = static_cast<double>(SkillTree::soldTreasureBuff);
    if (!gem->hasSellFactor) return base * buff;
    // With a base of 200, Emerald's 1.42 and a bonus of 1.5 the price is about 200 * 1.42 = 284,
    // then 426. Regrouping the factors could change the last digits.
    return (base * static_cast<double>(gem->gemSellMultiplier)) * buff;
}

void RareDropsCollected::OpenSell(int kind) {
    SellBarInavtice::isMouseOver = true;
    // For kind 0 the conversion wraps to a huge index, which the size test below rejects.
    const size_t i = static_cast<size_t>(kind - 1);
    // On mobile the bar keeps its place. Elsewhere transformBar moves onto the gem's slot first,
    // and the sell bar then copies its position.
    if (!PlaceMobileButtons::isMobile && transformBar && i < lockedOverlays.size() && lockedOverlays[i]) {
        transformBar->transform().SetPosition(lockedOverlays[i]->transform().position());
        if (sellBar) sellBar->transform().SetPosition(transformBar->transform().position());
    }
    // Must run before treasureNumber is overwritten, since it compares with the previous kind.
    // Choosing 5 opens the bar, 5 again closes it, and 8 opens it whatever its state.
    if (sellBar) sellBar->SetActive(treasureNumber != kind ? true : !sellBar->activeSelf());
    treasureNumber = kind;
    // The price is written only on opening. A sale works it out afresh, so the two can differ if
    // the base price or bonus changes meanwhile.
    if (sellText)
        sellText->SetText(Localization::sellTreasureFor + "<color=yellow>" +
                          TotalGoldAmount::FormatCoinsDoubleOneLetter(PriceOfOne(kind)) +
                          Localization::sellGold);
}

namespace {

// Sells one gem of the kind in the sell bar, or its whole stock, for the gold they are worth.
void SellChosenGems(RareDropsCollected& gems, bool wholeStock) {
    using G = RareDropsCollected;
    // The kind comes from the last opened bar. Before the first opening it is 0, and the call ends
    // without a sound.
    const GemKind* gem = KindOf(G::treasureNumber);
    if (!gem) return;
    const double price = G::PriceOfOne(G::treasureNumber);
    // Until the sell price is first worked out a gem is worth nothing: refuse the sale as for an
    // empty stock rather than give the gems away.
    if (*gem->count == 0 || !(price > 0)) {
        gems.ErrorSound();
    } else if (*gem->count >= 1) {
        gems.SellSound();
        // Fixed before the stock changes, because both the gold and the subtraction need it.
        // Selling all of 7 gems at 20 adds 140 and leaves 0.
        const int sold = wholeStock ? *gem->count : 1;
        UpdateGame::totalGoldHigher += price * static_cast<double>(sold);
        *gem->count -= sold;
        // The label is not touched here; the next Update rewrites it, in red if the stock reached
        // 0 and the gem is marked as found.
        G::isGemCountUpdated = true;
    }
}

}  // namespace

void RareDropsCollected::SellTreasures() {
    SellChosenGems(*this, false);
}

void RareDropsCollected::SellAllTreasures() {
    SellChosenGems(*this, true);
}

void RareDropsCollected::ExitSellBar() {
    // treasureNumber is kept, yet choosing the same gem again still opens the bar, because
    // OpenSell then finds it inactive.
    if (sellBar) sellBar->SetActive(false);
}

void RareDropsCollected::SetSellZero() {
    // Raises the same mouse-over flag as OpenSell; no price or count changes.
    SellBarInavtice::isMouseOver = true;
}

void RareDropsCollected::ErrorSound() {
    if (AudioManager::audioMuted != 1) return;
    if (AudioManager* audio = audioManager ? audioManager : AudioManager::Instance) audio->Play("Error");
}

void RareDropsCollected::SellSound() {
    if (AudioManager::audioMuted != 1) return;
    // With no audio manager at all nothing plays, and the sale still goes through.
    if (AudioManager* audio = audioManager ? audioManager : AudioManager::Instance) audio->Play("SellItem");
}

// The run-time flags and values that are not saved, reachable by name like the saved ones.
static const engine::FieldTable kReachableFields{"RareDropsCollected",
                                                 {BRINDLE_FIELD(RareDropsCollected, isGemCountUpdated),
                                                  BRINDLE_FIELD(RareDropsCollected, setTreasureTextRed),
                                                  BRINDLE_FIELD(RareDropsCollected, treasureNumber)}};
