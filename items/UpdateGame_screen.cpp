// items/UpdateGame_screen.cpp — the game-wide component's item and buff screen: its per-frame
// step (the barrel's picture, the mimic spawn, the barrel frame, the late items' labels and price
// colours, the pick-up pop-ups) and the mimic chest's buffs and debuffs with their pop-up.
#include <iterator>
#include <string>
#include <utility>

#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "engine/Time.h"
#include "engine/UiGraphic.h"
#include "items/MimicBuff.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/ReturnRedGem.h"
#include "loot/SpawnRewards.h"
#include "shell/AudioManager.h"
#include "shell/SettingsOptions.h"
#include "shell/UIelementsClick.h"
#include "tooltips/HoverSpecialString.h"
#include "treasures/RareDropsCollected.h"

// clang-format off
static const engine::FieldTable kBuffFields{
    "UpdateGame",
    {BRINDLE_FIELD(UpdateGame, goldBuffTimer), BRINDLE_FIELD(UpdateGame, damageBuffTimer),
     BRINDLE_FIELD(UpdateGame, XPBuffTimer), BRINDLE_FIELD(UpdateGame, treasureDropBuffTimer),
     BRINDLE_FIELD(UpdateGame, goldCoinDropBuffTimer), BRINDLE_FIELD(UpdateGame, rareTreasureBuffTimer),
     BRINDLE_FIELD(UpdateGame, goldDebuffTimer), BRINDLE_FIELD(UpdateGame, damageDebuffTimer),
     BRINDLE_FIELD(UpdateGame, XPDebuffTimer), BRINDLE_FIELD(UpdateGame, treasureDropDebuffTimer),
     BRINDLE_FIELD(UpdateGame, goldCoinDropDebuffTimer)}};
// clang-format on

namespace {

using U = UpdateGame;
using G = RareDropsCollected;
using L = Localization;
using mimicbuffs::Kinds;

// Written only when the text changes: the per-frame step writes the same lines frame after frame.
void Write(engine::Label* label, std::string text) {
    // A null label is skipped, so callers can pass scene labels without checking them.
    if (label && label->text() != text) label->SetText(std::move(text));
}
void Paint(engine::Label* label, engine::Color c) {
    if (label) label->SetColor(c);
}
void Picture(engine::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}
std::string Coins(double amount) {
    return TotalGoldAmount::FormatCoinsDoubleOneLetter(amount);
}
engine::Color RedOrGreen(bool green) {
    return green ? engine::Color::Green() : engine::Color::Red();
}

// What the barrel's two texts read, by language, once it is bought and before.
struct BarrelTexts {
    // Points at the language's own flag, 1 when chosen, so a language switch is picked up at the
    // next label refresh without rebuilding the table.
    int* chosen;
    const char* bought;
    const char* before;  // the price goes where the %s stands
};
// Each "before" pattern needs its %s, because WithPrice replaces it without checking that it was
// found.
const BarrelTexts kBarrelTexts[] = {
    {&L::EnglishLanguageChosen, "<color=red>One Time Purchase", "Purchase for <color=yellow>%s Gold"},
    {&L::RussianLanguageChosen, "<color=red>Одноразовая Покупка", "Купить за <color=yellow>%s Золота"},
    {&L::JapaneseLanguageChosen, "<color=red>一度の購入", "%s金のための購入"},
    {&L::ChineseLanguageChosen, "<color=red>一次性购买e", "花费%s 千万金币购买"},
    {&L::KoreanLanguageChosen, "<color=red>1회성 결제", "%s경 골드로 구매하기"},
};

// Only the first %s is replaced. A pattern without one makes std::string::replace throw
// std::out_of_range, since find then returns npos.
std::string WithPrice(const char* pattern, const std::string& price) {
    std::string text = pattern;
    text.replace(text.find("%s"), 2, price);
    return text;
}

}  // namespace

// [SECTION] per frame

void UpdateGame::PaintItemPrices() {
    const double gold = totalGoldHigher;
    // The position in this list is the bit number used below. The first four compare gold; the
    // others each compare a gem price with its own gem's count.
    const std::pair<engine::Label*, bool> prices[] = {
        {knifePriceText, gold >= knifeBuyPriceDouble},
        {treasurePotionPriceText, gold >= treasurePotionBuyPriceDouble},
        {barrelPriceText, gold >= barrelBuyPriceDouble},
        {mimicChestPriceText, gold >= mimicChestBuyPriceDouble},
        {knifeGemPriceText, G::chronolithShardCount >= knifeGemPrice},
        {knifeGemPriceText2, G::sideriumEssenceCount >= knifeGemPrice2},
        {treasurePotionGemPriceText, G::astraliumCount >= treasurePotionGemPrice},
        {treasurePotionGemPriceText2, G::elysiumPrismCount >= treasurePotionGemPrice2},
        {barrelGemPriceText, G::RedGemCount >= barrelGemPrice},
        {mimicChestGemPriceText, G::violetCrystalCount >= mimicChestGemPrice},
    };
    // One bit per price within reach: if only the knife (entry 0) and the barrel (entry 2) are
    // affordable by gold and no gem price is met, the mask is 1 + 4 = 5.
    int reached = 0;
    for (std::size_t i = 0; i < std::size(prices); ++i)
        if (prices[i].second) reached |= 1 << i;
    // Labels are repainted only when some price crosses the line between affordable and not. With
    // ten entries the mask stays within 0 to 1023, so storing a value outside that range forces a
    // repaint.
    if (reached == paintedPricesReached) return;
    for (const auto& [label, green] : prices) Paint(label, RedOrGreen(green));
    paintedPricesReached = reached;
}

// Much of this step answers flags raised elsewhere: the work is done once and the flag lowered, so
// several requests within a frame merge into one.
void UpdateGame::Update() {
    if (landedInBarrel) {
        // Only a barrel still showing the empty picture is changed. The drag image is not tested
        // itself; it follows the real barrel.
        if (realBarrelImage && realBarrelImage->sprite() == emtpyBarrel) {
            Picture(realBarrelImage, fullBarrel);
            Picture(barrelDragImage, fullBarrel);
        }
        landedInBarrel = false;
    }
    // Comes after the landing check, so when both flags are up the stored amount has the last
    // word: a barrel holding 0 ends the frame with the empty picture.
    if (changeBarrelTexture) {
        const std::string& picture = barrelOfGoldAmountDouble != 0 ? fullBarrel : emtpyBarrel;
        Picture(realBarrelImage, picture);
        Picture(barrelDragImage, picture);
        changeBarrelTexture = false;
    }
    // spawnMimicChest asks for a countdown; startMimicChest, tested next, reports that one has
    // finished.
    if (spawnMimicChest) {
        StartMimicCountdown();
        spawnMimicChest = false;
    }
    // If the chest has not been bought yet, the flag stays raised and the spawn waits until it
    // has.
    if (startMimicChest && mimicChestBoughtFirstTime == 1) {
        if (ObjectPooling::instance) ObjectPooling::instance->GetMimicChestFromPool();
        // Sound off still lets the spawn be heard when the player asked for it, unless mimics
        // are switched off.
        if (AudioManager::audioMuted == 1 ||
            (SettingsOptions::miniChestSound == 1 && UIelementsClick::turnOfMimicChest == 0))
            if (audioManager) audioManager->Play("MiniChestSpawn");
        spawnMimicChest = false;
        startMimicChest = false;
    }
    // The amount is formatted only while the hover frame is visible, which spares the work on
    // other frames.
    if (bucketHover && bucketHover->activeInHierarchy()) {
        // An empty barrel's zero is red.
        const bool empty = barrelOfGoldAmountDouble == 0;
        // A literal 0 is passed for an empty barrel, so a negative zero, which also compares equal
        // to 0, never reaches the formatter.
        Write(bucketGoldAmountText, (empty ? "<color=red>" : "<color=green>") +
                                        Coins(empty ? 0 : barrelOfGoldAmountDouble) + L::gold);
    }
    if (changeItemUpdate) {
        RefreshItemLabels();
        changeItemUpdate = false;
    }

    // Not tied to a flag, because gold and gem counts can change in any frame; the mask comparison
    // inside keeps an unchanged frame cheap.
    PaintItemPrices();

    if (ReturnRedGem::setTreasurePotion) {
        // This is a different label from treasurePotionCounText, which RefreshItemLabels fills
        // with the count.
        ShowPickUp(treasurePotionCountText);
        ReturnRedGem::setTreasurePotion = false;
    }
    if (ReturnRedGem::setKnife) {
        ShowPickUp(knifeCountText);
        ReturnRedGem::setKnife = false;
    }
    ServeMimicRequests();
}

// Runs only when changeItemUpdate was raised, so code that changes a level, count or price shown
// here has to raise it too.
void UpdateGame::RefreshItemLabels() {
    Write(knifeLeveLText, L::lvl + std::to_string(knifeLevel));
    Write(treasurePotionLeveLText, L::lvl + std::to_string(treasurePotionLevel));
    Write(barrelLeveLText, L::lvl + std::to_string(barrelLevel));
    Write(mimicChestLeveLText, L::lvl + std::to_string(mimicChestLevel));
    Write(knifeCountText, std::to_string(knifeCount));
    Write(treasurePotionCounText, std::to_string(treasurePotionCount));
    Write(knifeOwnedText, L::owned + std::to_string(knifeCount));
    Write(treasurePotionOwnedText, L::owned + std::to_string(treasurePotionCount));

    // The knife's owned label turns green only once the knife was bought; the potion's as soon as
    // one is held.
    if (knifeCount == 0) Paint(knifeOwnedText, engine::Color::Red());
    if (treasurePotionCount == 0) Paint(treasurePotionOwnedText, engine::Color::Red());
    if (treasurePotionCount >= 1) Paint(treasurePotionOwnedText, engine::Color::Green());
    // Count labels return to this stored colour when the stock is above zero, while the owned
    // labels turn green.
    const engine::Color original{originalColor_r, originalColor_g, originalColor_b, originalColor_a};
    // Before the first purchase the count label's colour is left untouched, even at zero.
    if (knifeBoughtFirstTime == 1) {
        Paint(knifeCountText, knifeCount == 0 ? engine::Color::Red() : original);
        Paint(knifeOwnedText, knifeCount == 0 ? engine::Color::Red() : engine::Color::Green());
    }
    if (treasurePotionBoughtFirstTime == 1) {
        Paint(treasurePotionCounText, treasurePotionCount == 0 ? engine::Color::Red() : original);
        Paint(treasurePotionOwnedText,
              treasurePotionCount == 0 ? engine::Color::Red() : engine::Color::Green());
    }

    Write(knifePriceText, Coins(knifeBuyPriceDouble));
    Write(treasurePotionPriceText, Coins(treasurePotionBuyPriceDouble));
    // Formatted once, since both the price label and the hover text at the end may need it.
    const std::string barrelPrice = Coins(barrelBuyPriceDouble);
    // After the purchase the text carries its own red tag, while PaintItemPrices goes on colouring
    // the label itself by the gold balance. If no language flag is 1, the label keeps its previous
    // text.
    if (barrelBoughtFirstTime == 1) {
        for (const BarrelTexts& t : kBarrelTexts)
            if (*t.chosen == 1) Write(barrelPriceText, t.bought);
    } else {
        Write(barrelPriceText, barrelPrice);
    }
    Write(mimicChestPriceText, Coins(mimicChestBuyPriceDouble));

    Write(knifeGemPriceText, std::to_string(knifeGemPrice));
    Write(knifeGemPriceText2, std::to_string(knifeGemPrice2));
    Write(treasurePotionGemPriceText, std::to_string(treasurePotionGemPrice));
    Write(treasurePotionGemPriceText2, std::to_string(treasurePotionGemPrice2));
    Write(barrelGemPriceText, std::to_string(barrelGemPrice));
    // This 60 has to agree with lateitems::kShortestMimicInterval, where levelling stops;
    // otherwise the label would show a price that can't be paid, or MAX too early.
    Write(mimicChestGemPriceText,
          mimicChestTimer <= 60 ? "<color=red>" + L::MAX : std::to_string(mimicChestGemPrice));

    using H = HoverSpecialString;
    // The hover strings are copied as they stand now. If one is rebuilt later, the label keeps the
    // old text until changeItemUpdate is raised again.
    Write(knifeDropChanceText, H::knifeDropChance);
    Write(knifeBuffText, H::knifeInfo);
    Write(knifeHoverPriceText, H::KnifePurhcase);
    Write(treasurePotionDropChanceText, H::treasurePotionDropChance);
    Write(treasurePotionBuffText, H::treasurePotionInfo);
    Write(treasurePotionHoverPriceText, H::treasurePotionPurchase);
    Write(barrelBuffText, H::barrelInfo);
    Write(mimicChestBuffText, H::mimicChestInfo);
    Write(mimicChestHoverPriceText, H::mimicChestPurchase);
    Write(mimicChestTimerInfo, H::mimicChestTimer);

    for (const BarrelTexts& t : kBarrelTexts)
        if (*t.chosen == 1)
            Write(barrelHoverPriceText,
                  barrelBoughtFirstTime == 1 ? t.bought : WithPrice(t.before, barrelPrice));
}

// "+1" or "+2" rising over a count label for a picked-up knife or treasure potion.
void UpdateGame::ShowPickUp(engine::Label* countLabel) {
    // Without a pool or a label to rise from, the pop-up is dropped; the item count is not touched
    // here.
    if (!ObjectPooling::instance || !countLabel) return;
    engine::Object& text = ObjectPooling::instance->GetGoldTextFromPool();
    // The text comes from the pool with whatever parent, position and scale its last use left, so
    // they are set again before the animation plays.
    text.SetParent(&countLabel->gameObject(), false);
    text.transform().SetPosition(countLabel->transform().position());
    text.transform().SetLocalScale({textSize, textSize, textSize});
    if (auto* clip = text.GetComponent<engine::Animation>()) clip->Play();
    if (auto* label = text.GetComponentInChildren<engine::Label>(true))
        label->SetText(ReturnRedGem::isItemDouble ? "+2" : "+1");
    // Records the text as out of the pool; the delayed return strikes it off again.
    goldTextsOut.push_back(&text);
    StartSequence(ReturnTextFromPoolDelayed(&text, 0.7f));
}

engine::Sequence UpdateGame::ReturnTextFromPoolDelayed(engine::Object* itemsText, float delayTime) {
    co_await engine::Wait(delayTime);
    // Struck off before it goes back, so the list never holds a text the pool may already have
    // handed out again.
    std::erase(goldTextsOut, itemsText);
    // The pool is looked up again because it may have gone during the wait.
    if (ObjectPooling::instance && itemsText) ObjectPooling::instance->ReturnGoldTextFromPool(*itemsText);
}

// [SECTION] mimic buffs

void UpdateGame::ServeMimicRequests() {
    // The order inside this loop matters. The pop-up finds its work by scanning the raised
    // requests and draws the duration that BuffCountdown then reads, so it must start first, run
    // up to its wait within StartSequence, and see the request still raised. Only then may the
    // request be lowered.
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
        const MimicBuffKind& kind = Kinds()[i];
        if (!*kind.request) continue;
        StartSequence(mimicChestTextPopUp());
        // A running effect of the same kind is cut off without its end.
        engine::SequenceHandle& handle = this->*kind.handle;
        // Two countdowns of one kind would both subtract from the same duration, making it run out
        // twice as fast.
        if (IsRunning(handle)) StopSequence(handle);
        // The handle is kept so that the next request of this kind can find and stop this
        // countdown.
        handle = StartSequence(BuffCountdown(static_cast<int>(i)));
        Show(this->*kind.icon, true);
        *kind.request = false;
    }
}

// Besides showing the text, this draws the strengths and durations of the pending effects. That
// part runs even when there is no pool and so no text, because BuffCountdown depends on it.
engine::Sequence UpdateGame::mimicChestTextPopUp() {
    engine::Object* text =
        ObjectPooling::instance ? &ObjectPooling::instance->GetMiniChestTextFromPool() : nullptr;
    engine::Label* label = text ? text->GetComponentInChildren<engine::Label>(true) : nullptr;
    if (label) {
        if (L::EnglishLanguageChosen == 1) label->SetFont(english);
        if (L::RussianLanguageChosen == 1) label->SetFont(russian);
        if (L::JapaneseLanguageChosen == 1) label->SetFont(japanese);
        if (L::ChineseLanguageChosen == 1) label->SetFont(chinese);
        if (L::KoreanLanguageChosen == 1) label->SetFont(korean);
    }
    if (text) {
        const engine::Vector2 p = engine::Input::mousePosition();
        // Without a main camera the raw mouse position is used as it is; in both cases z ends up
        // as 1.
        engine::Vector3 at{p.x, p.y, 1};
        if (const engine::Camera* camera = engine::Camera::main())
            at = camera->ScreenToWorldPoint({p.x, p.y, 0});
        at.z = 1;
        text->transform().SetPosition(at);
        if (auto* clip = text->GetComponent<engine::Animation>()) clip->Play("miniChestTextAnim");
        miniChestTextsOut.push_back(text);
    }
    // One roll in seven or so doubles every friendly duration this pop-up draws.
    const bool doubled = engine::Random::Range(1, 100) <= 15;
    // Covers whatever requests are still raised, not just the one that started it. With kinds 2
    // and 5 pending, the first pop-up draws for both and ends up reading as kind 5; the second,
    // started after request 2 was lowered, draws kind 5 afresh before its countdown begins.
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
        const MimicBuffKind& kind = Kinds()[i];
        if (!*kind.request) continue;
        // Kinds with a proportional rule are not drawn here; BuffCountdown works out their amount.
        if (kind.rule == MimicAmount::FloatDraw) *kind.floatAmount = engine::Random::Range(0.4f, 1.0f);
        if (kind.rule == MimicAmount::IntDraw) *kind.intAmount = engine::Random::Range(1, 2);
        // The doubling roll was made once, above the loop, and applies only to friendly kinds: a
        // draw of 20 becomes 40 for a buff and stays 20 for a debuff.
        const float r = engine::Random::Range(kind.shortest, kind.longest);
        *kind.duration = kind.friendly && doubled ? r + r : r;
        // Each pending kind overwrites the text, so the last one is what the player reads.
        if (label) label->SetText(mimicbuffs::PopUpText(static_cast<mimicbuffs::Kind>(i)));
    }
    co_await engine::Wait(1.4f);
    if (text) {
        std::erase(miniChestTextsOut, text);
        // The pool is checked again, since 1.4 seconds have passed since the text was taken.
        if (ObjectPooling::instance) ObjectPooling::instance->ReturnMiniChestTextFromPool(*text);
    }
}

// One effect: its amount at the start, then its seconds counted down from the dispatch.
engine::Sequence UpdateGame::BuffCountdown(int index) {
    const auto kind = static_cast<mimicbuffs::Kind>(index);
    const MimicBuffKind& k = Kinds()[static_cast<std::size_t>(index)];
    // Drawn amounts were already written by the pop-up, so only the three proportional rules
    // compute theirs here, once, and the value then holds for the whole effect.
    switch (k.rule) {
        case MimicAmount::GoldSum:
        case MimicAmount::DamageSum:
        case MimicAmount::XPSum:
            *k.floatAmount = mimicbuffs::ProportionalAmount(kind);
            break;
        default:
            break;
    }
    if (k.flag) *k.flag = true;
    // Raised after the amount and the flag are in place, so that whoever answers it works with the
    // new values.
    if (k.refreshesDamage) ClickPower::cursorsPriceChanged = true;
    if (k.refreshesDropChances) SpawnRewards::changeDropChanceValues = true;
    // Null for a kind that shows no amount.
    if (k.amountLabel) Write(this->*k.amountLabel, mimicbuffs::AmountText(kind));

    const double start = engine::Time::timeAsDouble;
    for (int step = 1;; ++step) {
        // The duration is read afresh on each pass, so setting it to zero from elsewhere ends the
        // effect with its full clean-up at the next tick. A fraction rounds up to a whole second:
        // 2.5 shows as 2.5, 1.5 and 0.5, then ends at -0.5 after three waits.
        if (!(*k.duration > 0)) {
            Show(this->*k.icon, false);
            Show(this->*k.hover, false);
            // The amounts and flag are cleared before the refresh flags go up again, so dependent
            // values are recomputed without the effect.
            if (k.floatAmount) *k.floatAmount = 0;
            if (k.intAmount) *k.intAmount = 0;
            if (k.flag) *k.flag = false;
            if (k.refreshesDamage) ClickPower::cursorsPriceChanged = true;
            if (k.refreshesDropChances) SpawnRewards::changeDropChanceValues = true;
            co_return;
        }
        // Written before the wait, so the full duration is shown during the first second.
        Write(this->*k.timerLabel, mimicbuffs::TimerText(*k.duration));
        // Waits until a fixed point counted from the start rather than for a flat second, so late
        // frames don't add up: started at 100.0 and woken at 101.03, it next waits 0.97 to reach
        // 102.
        co_await engine::Wait(static_cast<float>(start + step - engine::Time::timeAsDouble));
        *k.duration -= 1;
    }
}

// clang-format off
engine::Sequence UpdateGame::StartGoldBuff() { return BuffCountdown(mimicbuffs::kGoldBuff); }
// These named starters only run the countdown on whatever duration is already stored. Drawing that
// duration, showing the icon, and stopping an earlier run are done by ServeMimicRequests.
engine::Sequence UpdateGame::StartDamageBuff() { return BuffCountdown(mimicbuffs::kDamageBuff); }
engine::Sequence UpdateGame::StartXPBuff() { return BuffCountdown(mimicbuffs::kXPBuff); }
engine::Sequence UpdateGame::StartTreasureDropBuff() { return BuffCountdown(mimicbuffs::kTreasureDropBuff); }
engine::Sequence UpdateGame::StartGoldCoinBuff() { return BuffCountdown(mimicbuffs::kGoldCoinBuff); }
engine::Sequence UpdateGame::StartRareTreasureBuff() { return BuffCountdown(mimicbuffs::kRareTreasureBuff); }
engine::Sequence UpdateGame::StartGoldDebuff() { return BuffCountdown(mimicbuffs::kGoldDebuff); }
engine::Sequence UpdateGame::StartDamageDebuff() { return BuffCountdown(mimicbuffs::kDamageDebuff); }
engine::Sequence UpdateGame::StartXPDebuff() { return BuffCountdown(mimicbuffs::kXPDebuff); }
engine::Sequence UpdateGame::StartTreasureDropDebuff() { return BuffCountdown(mimicbuffs::kTreasureDropDebuff); }
engine::Sequence UpdateGame::StartGoldCoinDebuff() { return BuffCountdown(mimicbuffs::kGoldCoinDebuff); }
// clang-format on

void UpdateGame::HideBuffIcons() {
    // Hides pictures only: running countdowns, amounts and flags carry on. BuffCountdown does not
    // show an icon again, so a hidden one stays away until the next request of its kind.
    for (const MimicBuffKind& kind : Kinds()) {
        Show(this->*kind.icon, false);
        Show(this->*kind.hover, false);
    }
}
