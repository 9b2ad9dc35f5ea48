// core/HealthBar_chest.cpp — the chest on screen: clicks, automatic clicks and passive ticks, the
// opening, the next chest's health and the bonus pop-ups.
#include "core/HealthBar.h"

#include <optional>

#include "chests/SelectChests.h"
#include "core/ChestClips.h"
#include "core/ClickPower.h"
#include "core/DamageFactors.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/ObjectPooling.h"
#include "loot/SoulGemClick.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveAndLoad.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

// Behaviour of the chest on show. Sections: [factor sums] [clicks and ticks] [opening]
// [next chest] [bonus pop-ups] [start-up].

static const engine::FieldTable kFields{"HealthBar",
                                        {BRINDLE_FIELD(HealthBar, chest1Health),
                                         BRINDLE_FIELD(HealthBar, hitCursor1Buff),
                                         BRINDLE_FIELD(HealthBar, hitCursor18Buff),
                                         BRINDLE_FIELD(HealthBar, hitSkillTreeActive4),
                                         BRINDLE_FIELD(HealthBar, hitSkillTreeActive5),
                                         BRINDLE_FIELD(HealthBar, hitGauntlet),
                                         BRINDLE_FIELD(HealthBar, hitGauntletTreasure),
                                         BRINDLE_FIELD(HealthBar, hitMedalGold),
                                         BRINDLE_FIELD(HealthBar, hitMedalTreasure),
                                         BRINDLE_FIELD(HealthBar, hitSkillTreeActive7),
                                         BRINDLE_FIELD(HealthBar, hitAxe),
                                         BRINDLE_FIELD(HealthBar, hitCursor3Buff),
                                         BRINDLE_FIELD(HealthBar, hitCursor6Buff),
                                         BRINDLE_FIELD(HealthBar, hitCursor11Buff),
                                         BRINDLE_FIELD(HealthBar, hitCursor13Buff),
                                         BRINDLE_FIELD(HealthBar, hitCursor15Buff),
                                         BRINDLE_FIELD(HealthBar, hitSkillTreeCrit4),
                                         BRINDLE_FIELD(HealthBar, hitSkillTreeCrit5),
                                         BRINDLE_FIELD(HealthBar, hitHammerCrit),
                                         BRINDLE_FIELD(HealthBar, hitTreasureKey),
                                         BRINDLE_FIELD(HealthBar, cursor2Buff),
                                         BRINDLE_FIELD(HealthBar, cursor4Buff),
                                         BRINDLE_FIELD(HealthBar, cursor10Buff),
                                         BRINDLE_FIELD(HealthBar, spawnRewards),
                                         BRINDLE_FIELD(HealthBar, enchantedGoldenChestOpened),
                                         BRINDLE_FIELD(HealthBar, bossChestOpened),
                                         BRINDLE_FIELD(HealthBar, bossChestReward),
                                         BRINDLE_FIELD(HealthBar, openFinalChest),
                                         BRINDLE_FIELD(HealthBar, lockPickOpen),
                                         BRINDLE_FIELD(HealthBar, usedKey),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot1Amount),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot2Amount),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot3Amount),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot4Amount),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot1Buff),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot2Buff),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot3Buff),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot4Buff),
                                         BRINDLE_FIELD(HealthBar, prestigeGreaterLoot5Buff),
                                         BRINDLE_FIELD(HealthBar, reinforcedChestActive),
                                         BRINDLE_FIELD(HealthBar, enchantedGoldenChestIsActive),
                                         BRINDLE_FIELD(HealthBar, bossChestIsActive)}};

// The chest's button deals the damage; a scene control may refill the chest.
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(HealthBar, DealDamage),
                                           BRINDLE_HANDLER(HealthBar, SetHealth)};

namespace {

// Health units in one unit of the slider: a chest of 5e18 health gets a bar maximum of 5. ShowBar
// divides by scalingFactor instead, which Start sets to the same 1e18, so the two must be changed
// together or the bar fills wrongly.
constexpr double kBarUnit = 1e18;

// Here 1 means that sounds play, so read the flag by its value and not by its name.
bool SoundOn() {
    return AudioManager::audioMuted == 1;
}

bool CursorEquipped(int flag) {
    return flag == 1;
}

// The pointer's place in the world, as the main camera sees it.
engine::Vector3 PointerWorldPoint() {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the numbers appear at the world origin. The click texts overwrite z
    // with 1 in either case.
    if (!camera) return {0, 0, 0};
    const engine::Vector2 p = engine::Input::mousePosition();
    return camera->ScreenToWorldPoint({p.x, p.y, 0});
}

bool PrimaryPressedThisFrame() {
    return engine::Input::GetMouseButtonDown(0);
}

}  // namespace

// [SECTION] factor sums

float HealthBar::activeDamageFactor() {
    // Starts at 1, so no bonus means unscaled damage. The potions and the click multiplier go in
    // before the shared bonuses; moving a term can change the last bits of the float result.
    float f = 1.0f;
    f += UseConsumable::hammerDamage;
    f += UseConsumable::damagePotionBuff;
    f += UseConsumable::elixirDamageBuff;
    f += ClickPower::activeDamageMultiplier;
    return damage_factors::AddActiveBonuses(f);
}

float HealthBar::passiveDamageFactor() {
    // The timed buff and debuff are added on top of the steady sum here, so that callers of
    // SteadyPassive get a rate without them.
    float f = damage_factors::SteadyPassive();
    f += UpdateGame::damageBuffAmount;
    f -= UpdateGame::damageDebuffAmount;
    return f;
}

// Hit compares this sum with a whole roll from 0 to 99 and crits when the roll is lower. A sum of
// 25 crits on rolls 0 to 24, which is 25 in 100; from 100 upward each hit is a crit.
float HealthBar::totalCritChance() {
    float c = ClickPower::critChance;
    c += UseConsumable::XPPotionCritChance;
    c += SkillTree::skillTreeCritChance;
    c += UseConsumable::scrollCritChanceBuff;
    c += RareTreasures::cookieCritChance;
    c += RareTreasures::swordCrit;
    c += UseConsumable::relicPermaCritChance;
    return c;
}

// Unlike the crit chance this is a fraction and not percent points: a sum of 0.5 makes a crit deal
// 1.5 times the normal damage.
float HealthBar::totalCritDamage() {
    float k = ClickPower::critDamage;
    k += UseConsumable::XPPotionCritDamage;
    k += SkillTree::skillTreeCritDamage;
    k += RareTreasures::cookieCritDamage;
    k += UseConsumable::scrollCritDamageBuff;
    k += UseConsumable::relicPermaCritDamage;
    return k;
}

// [SECTION] clicks and ticks

void HealthBar::PlaySound(const char* clip) {
    if (audioManager) audioManager->Play(clip);
}

void HealthBar::DealDamage() {
    if (SoundOn()) {
        // Only the sound depends on the detected click rate; the hit below is dealt in full either
        // way.
        if (!isAutoClickerDetected) {
            static constexpr const char* kClicks[] = {"ChestClick", "ChestClick2", "ChestClick3",
                                                      "ChestClick4", "ChestClick5"};
            // Range includes both ends for whole numbers, so 1 to 5 less 1 covers the indexes 0 to
            // 4. A longer sound list needs the upper bound raised with it.
            PlaySound(kClicks[engine::Random::Range(1, 5) - 1]);
        } else {
            // A fast clicker hears only 19 clicks in 100.
            const int a = engine::Random::Range(1, 100);
            // The bands hold 6, 6 and 7 rolls; the rolls between them, such as 7 or 50, stay
            // silent.
            if (a <= 6)
                PlaySound("ChestClick");
            else if (a >= 8 && a <= 13)
                PlaySound("ChestClick2");
            else if (a >= 94)
                PlaySound("ChestClick3");
        }
    }
    Hit(false);
}

void HealthBar::DealAutoDamage() {
    if (SoundOn()) {
        // Automatic clicks are not thinned out, because the click rate meter counts only real
        // presses.
        static constexpr const char* kClicks[] = {"ChestClick", "ChestClick2", "ChestClick3"};
        PlaySound(kClicks[engine::Random::Range(1, 3) - 1]);
    }
    Hit(true);
}

// The common steps of a click and an automatic click, after the click sound.
void HealthBar::Hit(bool automatic) {
    // Automatic clicks count here too; autoClicker adds to its own statistic besides.
    Stats::Add(Stats::chestClicks);
    // The crit roll comes before the per-hit chances.
    const int b = engine::Random::Range(0, 99);
    // This may already set the health to 0 through the instant opening or the axe. The damage
    // below then takes it under 0, and the opening test further down catches it in the same hit.
    RollHitChances(automatic);
    const float critChance = totalCritChance();
    if (static_cast<float>(b) >= critChance) {
        const double damage = ClickPower::newActiveDamage * static_cast<double>(activeDamageFactor());
        chest1Health -= damage;
        // One of the two amounts is always set to 0, which lets the text methods show their sum
        // without asking which kind of hit it was.
        normalDamageAmount = damage;
        critDamageAmount = 0;
        if (automatic)
            ShowDamageTextAutoClick();
        else
            ShowDamageText();
    } else {
        Stats::Add(Stats::criticalHits);
        const float critFactor = 1.0f + totalCritDamage();
        // With a base of 10, an active factor of 1.5 and crit damage of 0.5 this is 10 * 1.5 * 1.5
        // = 22.5. Crit damage multiplies the whole factor and is not one more term in it.
        const double damage = ClickPower::newActiveDamage * static_cast<double>(activeDamageFactor()) *
                              static_cast<double>(critFactor);
        chest1Health -= damage;
        critDamageAmount = damage;
        normalDamageAmount = 0;
        RollCritChances(automatic);
        if (automatic)
            ShowDamageTextAutoCrit();
        else
            ShowDamageTextCrit();
    }
    // dealDamage is true from an opening until the next chest has its health. Without that test
    // each hit during the opening would pay out the same chest again.
    if (chest1Health <= 0 && !dealDamage) OpeningTrigger(false);
    // The knife comes after the opening test: the chest opens at the next damage event.
    if (UpdateGame::KnifeActive) chest1Health = chest1Health - chest1Health;
    // Drawn after the knife's cut, so that the bar and the label already show the emptied chest.
    ShowBar();
    setText();
}

// The flags are only raised here and not lowered when a roll misses. Several successes before the
// loot spawner's next frame therefore merge into one.
void HealthBar::RollHitChances(bool automatic) {
    using engine::Random;
    // The equipped test stands first, so the short circuit draws no random number for a cursor
    // that is not in use. The other rolls here are guarded in the same way.
    if (CursorEquipped(ClickPower::cursor1Equipped) && Random::Range(1, 100) <= 1) {
        hitCursor1Buff = true;
        Stats::Add(Stats::coinsSpawnedFromClicks);
    }
    if (CursorEquipped(ClickPower::cursor18Equipped) && Random::Range(1, 100) <= 5) hitCursor18Buff = true;
    if (SkillTree::active4Bought == 1) {
        const int c = Random::Range(1, 100);
        // The chance may have decimals: 4.5 passes for the rolls 1 to 4.
        if (SkillTree::active4GoldChance > static_cast<float>(c)) hitSkillTreeActive4 = true;
    }
    if (SkillTree::active5Bought == 1) {
        const int c = Random::Range(1, 100);
        if (SkillTree::active5TreasureChance > static_cast<float>(c)) hitSkillTreeActive5 = true;
    }
    // Kept as a lambda because the same roll is made at one of two places in the order of draws,
    // depending on the kind of click.
    auto active7 = [] {
        if (SkillTree::active7Bought == 1 && Random::Range(1, 100) == 5) hitSkillTreeActive7 = true;
    };
    // An automatic click rolls the seventh active node before the instant opening.
    if (automatic) active7();
    if (SkillTree::active6Bought == 1) {
        const int c = Random::Range(0, 99);
        // Subtracting the health from itself leaves 0 for a finite value. The chest is not opened
        // here; Hit does that after the damage.
        if (SkillTree::active6InstantlyOpenChance >= static_cast<float>(c))
            chest1Health = chest1Health - chest1Health;
    }
    if (UseConsumable::isGauntletActive) {
        const int c = Random::Range(1, 100);
        // With rolls from 1 to 100 and "at least", a chance of 10 passes for 1 to 10, which is
        // exactly 10 in 100.
        if (SpecialUpgradesButtons::gauntletGoldDropChance >= static_cast<float>(c)) hitGauntlet = true;
        // A separate 1 in 100 roll, so one hit can raise the gold and the treasure flag together.
        if (Random::Range(1, 100) == 69) hitGauntletTreasure = true;
    }
    if (RareTreasures::medalFound == 1) {
        if (Random::Range(1, 100) <= 1) hitMedalGold = true;
        if (Random::Range(0, 99) == 0) hitMedalTreasure = true;
    }
    if (!automatic) active7();
    // A 1 in 100 roll that empties the chest and also marks the hit as the axe's.
    if (RareTreasures::axeFound == 1 && Random::Range(0, 99) == 0) {
        hitAxe = true;
        chest1Health = chest1Health - chest1Health;
    }
}

// Called only for crits, after the damage is dealt, so nothing here changes the amount of the
// current hit.
void HealthBar::RollCritChances(bool automatic) {
    using engine::Random;
    // A counter and not a flag, so several crits in one frame each count. OpeningTrigger adds to
    // it as well for chests opened by a passive tick.
    if (CursorEquipped(ClickPower::cursor2Equipped)) cursor2Buff += 1;
    if (CursorEquipped(ClickPower::cursor3Equipped) && Random::Range(1, 100) <= 25) {
        hitCursor3Buff = true;
        Stats::Add(Stats::coinsSpawnedFromClicks);
    }
    // An automatic crit passes for 10 rolls in 100, a crit by hand for 7.
    if (CursorEquipped(ClickPower::cursor6Equipped) && Random::Range(1, 100) <= (automatic ? 10 : 7))
        hitCursor6Buff = true;
    if (CursorEquipped(ClickPower::cursor11Equipped)) hitCursor11Buff = true;
    if (CursorEquipped(ClickPower::cursor13Equipped)) hitCursor13Buff = true;
    if (CursorEquipped(ClickPower::cursor15Equipped)) hitCursor15Buff = true;
    if (SkillTree::crit4Bought == 1 && Random::Range(1, 100) < SkillTree::crit4CritGoldChance)
        hitSkillTreeCrit4 = true;
    if (SkillTree::crit5Bought == 1 && Random::Range(1, 100) < SkillTree::crit5CritTreasureChance)
        hitSkillTreeCrit5 = true;
    if (UseConsumable::bigHammerActive) hitHammerCrit = true;
}

void HealthBar::DealAutoDamge() {
    // newPassiveDamage is a rate per second and tickRate the tick's length in seconds. A rate of
    // 200 with a factor of 1.5 gives 200 * 1.5 * 0.01 = 3 for each tick.
    const double damage =
        newPassiveDamage * static_cast<double>(passiveDamageFactor()) * static_cast<double>(tickRate);
    chest1Health -= damage;
    // The test also runs when the damage is 0, so a tick opens a chest that the knife, a key or a
    // lock pick has already emptied.
    if (chest1Health <= 0 && !dealDamage) OpeningTrigger(true);
    ShowBar();
    setText();
}

void HealthBar::ShowBar() {
    // scalingFactor is 0 until Start has run, so the bar must not be drawn before that. The
    // division is done in double, and only the small result becomes a float.
    if (slider) slider->SetValue(static_cast<float>(chest1Health / scalingFactor));
}

void HealthBar::setText() {
    if (!chest1HealtchText) return;
    chest1HealtchText->SetText(chest1Health <= 0 ? std::string("0")
                                                 : TotalGoldAmount::FormatCoinsDoubleOneLetter(chest1Health));
}

// Refills the chest on show. It leaves dealDamage alone, so a call during an opening does not
// allow a second one.
void HealthBar::SetHealth() {
    chest1Health = SelectChests::ChestHealth;
    if (slider) {
        slider->SetMaxValue(static_cast<float>(chest1Health / kBarUnit));
        // The value is read back from the maximum, so the maximum has to be set first for the bar
        // to be full.
        slider->SetValue(slider->maxValue());
    }
    setText();
}

void HealthBar::SetChestsHealth() {
    chest1Health = SelectChests::ChestHealth;
    if (slider) slider->SetMaxValue(static_cast<float>(chest1Health / kBarUnit));
    // A chest change stops the sequence that would normally clear this. Left true, it would keep
    // the new chest from ever triggering an opening.
    dealDamage = false;
}

void HealthBar::Update() {
    ClickRateMeter();
    LockPickAndKey();
    // Ticks run after the key and the lock pick, so a chest emptied by them can open in the same
    // frame. They run before the chest change, which then drops whatever they started and replaces
    // the health.
    PassiveTicks();
    if (SelectChests::changesChest) {
        StopAnims();
        // Cleared so that the change is handled once; otherwise every frame would stop the
        // sequences and refill the chest.
        SelectChests::changesChest = false;
    }
    // Each run of the sequence makes a single click, and a new run starts only when the last has
    // ended. So at most one automatic click is pending, and these conditions are checked again
    // before the next wait.
    if (SkillTree::autoClicker1Bought == 1 && !SkillTree::isInsideskillTree &&
        !SelectChests::chestNotUnlocked && !IsRunning(autoClickerRun))
        autoClickerRun = StartSequence(autoClicker());
    if (SoulGemClick::clickedOnSoulGem) {
        StartSequence(SoulGemBonus());
        SoulGemClick::clickedOnSoulGem = false;
    }
}

// More than 50 presses in a one-second window thin out the click sounds; fewer than 10 bring
// them back.
void HealthBar::ClickRateMeter() {
    // Every primary press counts, wherever the pointer is, not just presses on the chest.
    if (PrimaryPressedThisFrame()) clickCount += 1;
    detectionTime -= engine::Time::deltaTime;
    if (detectionTime <= 0) {
        // Between the two thresholds the state stays as it was, which keeps it from flickering: 60
        // presses switch it on, 30 in the next second leave it on, and 9 switch it off.
        if (static_cast<float>(clickCount) > clickThreshold)
            isAutoClickerDetected = true;
        else if (static_cast<float>(clickCount) < resetThreshold)
            isAutoClickerDetected = false;
        clickCount = 0;
        detectionTime = 1;
    }
}

void HealthBar::LockPickAndKey() {
    // The consumable's flag is the request and this class's flag of the same name the signal
    // passed on. Clearing the request makes each lock pick cut the health once.
    if (UseConsumable::lockPickOpen) {
        lockPickOpen = true;
        CutHealth();
        UseConsumable::lockPickOpen = false;
    }
    if (UseConsumable::usedKey) {
        usedKey = true;
        // Only the health changes here. The opening itself waits for the next damage event, where
        // the usual test sees a health at or below 0.
        CutHealth();
        const int r = engine::Random::Range(1, 100);
        // Rolled for each key used, whether or not the cut empties the chest.
        if (SpecialUpgradesButtons::keyRareDropChance >= static_cast<float>(r)) hitTreasureKey = true;
        UseConsumable::usedKey = false;
    }
}

void HealthBar::CutHealth() {
    // The slider's maximum stands for the chest's full health, so each cut is a share of the full
    // amount and not of what is left. Without a slider the current health has to serve instead.
    const float barMaximum = slider ? slider->maxValue() : static_cast<float>(chest1Health / kBarUnit);
    // The quotient is negative, so adding it lowers the health. A boss chest of 1e19 has a bar
    // maximum of 10: 10 / -5 = -2, times 1e18 takes off 2e18, a fifth. Five keys would use up the
    // whole chest.
    if (enchantedGoldenChestIsActive)
        chest1Health = chest1Health + kBarUnit * static_cast<double>(barMaximum / -3.0f);
    else if (bossChestIsActive)
        chest1Health = chest1Health + kBarUnit * static_cast<double>(barMaximum / -5.0f);
    else
        chest1Health = 0;
}

// Every missed tick is dealt, however long the frame; paused ticks are counted off and lost.
void HealthBar::PassiveTicks() {
    // Time is added up even while waitForUpdate is false, so the wait at the start is paid out as
    // ticks once the saved damage is loaded.
    timeSinceLastTick += engine::Time::deltaTime;
    if (!waitForUpdate) return;
    // With 0.035 seconds saved up and a tick of 0.01, three ticks run and about 0.005 carries over
    // to the next frame. tickRate must stay above 0, or the loop would not end.
    while (timeSinceLastTick >= tickRate) {
        bool anyWait = false;
        for (bool w : SelectChests::chestWait) anyWait = anyWait || w;
        if (!SelectChests::notUnlockedChest && !anyWait && !SkillTree::isPrestiged) DealAutoDamge();
        // Taken off even when the tick was held back. Without this the loop would hang during a
        // pause.
        timeSinceLastTick -= tickRate;
    }
}

engine::Sequence HealthBar::autoClicker() {
    // The value is used as a delay in seconds despite its name: 0.5 gives about two clicks a
    // second, and a smaller value clicks faster.
    co_await engine::Wait(SkillTree::autoClicksPerSecond);
    DealAutoDamage();
    Stats::Add(Stats::autoClicks);
}

// [SECTION] floating numbers

void HealthBar::SetFontByLanguage(engine::Object& text) {
    engine::Label* label = text.GetComponentInChildren<engine::Label>(true);
    if (!label) return;
    // Set on each use, because a text from the pool may last have been shown in another language.
    // If several flags were 1, the last match would win; if none is, the label keeps its font.
    if (Localization::EnglishLanguageChosen == 1) label->SetFont(english);
    if (Localization::RussianLanguageChosen == 1) label->SetFont(russian);
    if (Localization::JapaneseLanguageChosen == 1) label->SetFont(japanese);
    if (Localization::ChineseLanguageChosen == 1) label->SetFont(chinese);
    if (Localization::KoreanLanguageChosen == 1) label->SetFont(korean);
}

void HealthBar::ShowNumber(engine::Object& text, const std::string& words, float delayTime) {
    if (engine::Label* label = text.GetComponentInChildren<engine::Label>(true)) label->SetText(words);
    if (engine::Animation* animation = text.GetComponent<engine::Animation>()) animation->Play();
    // The text belongs to the pool and is only borrowed. The delay is how long it stays on screen,
    // so it has to cover the animation started above.
    StartSequence(ReturnTextFromPoolDelayed(&text, delayTime));
}

void HealthBar::ShowDamageText() {
    engine::Object& text = ObjectPooling::instance->GetTextFromPool();
    SetFontByLanguage(text);
    engine::Vector3 at = PointerWorldPoint();
    at.z = 1;
    text.transform().SetPosition(at);
    // One of the two amounts is 0, so the sum is the damage of this hit. Hit must have set both
    // before it calls this.
    ShowNumber(text, "-" + TotalGoldAmount::FormatCoinsDoubleOneLetter(critDamageAmount + normalDamageAmount),
               0.5f);
}

void HealthBar::ShowDamageTextCrit() {
    engine::Object& text = ObjectPooling::instance->GetTextFromPool();
    SetFontByLanguage(text);
    engine::Vector3 at = PointerWorldPoint();
    at.z = 1;
    text.transform().SetPosition(at);
    // Same steps as for a normal hit, but with the crit word in front and 0.65 seconds on screen
    // instead of 0.5.
    ShowNumber(text,
               Localization::crit + " -" +
                   TotalGoldAmount::FormatCoinsDoubleOneLetter(critDamageAmount + normalDamageAmount),
               0.65f);
}

void HealthBar::ShowDamageTextAutoClick() {
    engine::Object& text = ObjectPooling::instance->GetTextFromPool();
    // An automatic click has no pointer position of its own, so its number starts at the world
    // origin.
    text.transform().SetPosition({0, 0, 0});
    SetFontByLanguage(text);
    ShowNumber(text, "-" + TotalGoldAmount::FormatCoinsDoubleOneLetter(critDamageAmount + normalDamageAmount),
               0.5f);
}

void HealthBar::ShowDamageTextAutoCrit() {
    engine::Object& text = ObjectPooling::instance->GetTextFromPool();
    text.transform().SetPosition({0, 0, 0});
    SetFontByLanguage(text);
    ShowNumber(text,
               Localization::crit + " -" +
                   TotalGoldAmount::FormatCoinsDoubleOneLetter(critDamageAmount + normalDamageAmount),
               0.65f);
}

engine::Sequence HealthBar::ReturnTextFromPoolDelayed(engine::Object* text, float delayTime) {
    co_await engine::Wait(delayTime);
    ObjectPooling::instance->ReturnTextFromPool(*text);
}

// [SECTION] opening

void HealthBar::OpeningTrigger(bool passiveTick) {
    // Passive ticks do not crit, so the opening itself counts once for cursor 2. Clicks have
    // already counted their crits in RollCritChances.
    if (passiveTick && CursorEquipped(ClickPower::cursor2Equipped)) cursor2Buff += 1;
    spawnRewards = true;
    if (CursorEquipped(ClickPower::cursor4Equipped)) cursor4Buff += 1;
    if (CursorEquipped(ClickPower::cursor10Equipped)) cursor10Buff += 1;
    if (SkillTree::autoDamage3Bought == 1) SkillTree::skillTreeAutoDamage3ChestSpawn += 1;
    if (SkillTree::autoDamage4Bought == 1) SkillTree::skillTreeAutoDamage4TreasureDrop += 1;
    if (SkillTree::autoDamage6Bought == 1) SkillTree::skillTreeAuto6ChestDrops += 1;
    // The kind flags must be read before the sequences below start, because ChestOpenAnimations
    // clears the enchanted and boss flags.
    if (reinforcedChestActive) Stats::Add(Stats::reinforedChestsOpened);
    if (enchantedGoldenChestIsActive) Stats::Add(Stats::enchantedGoldenChestsOpened);
    if (bossChestIsActive) Stats::Add(Stats::bossChestOpened);
    AllPRestigeGreaterLootBuffs();
    StartSequence(ChestOpenAnimations());
    // The two sequences meet through the kind flags. With one active chest, ChestOpenAnimations
    // rolls the next kind after 0.25 seconds, and this one reads it after 0.4. Lengthening the
    // first wait beyond the second would give the new chest the health of the wrong kind.
    StartSequence(SetChestHealth());
    // Blocks further openings until SetChestHealth has given the next chest its health.
    dealDamage = true;
}

void HealthBar::AllPRestigeGreaterLootBuffs() {
    struct Counter {
        int bought;
        int* amount;
        int every;
        bool* flag;
    };
    // The third number is how many openings a reward takes. The pointers let one loop work on the
    // static counters and flags directly.
    const Counter counters[] = {
        {UpdateGame::greaterLoot1Bought, &prestigeGreaterLoot1Amount, 10, &prestigeGreaterLoot1Buff},
        {UpdateGame::greaterLoot2Bought, &prestigeGreaterLoot2Amount, 19, &prestigeGreaterLoot2Buff},
        {UpdateGame::greaterLoot3Bought, &prestigeGreaterLoot3Amount, 18, &prestigeGreaterLoot3Buff},
        {UpdateGame::greaterLoot4Bought, &prestigeGreaterLoot4Amount, 30, &prestigeGreaterLoot4Buff},
    };
    for (const Counter& c : counters) {
        if (c.bought != 1) continue;
        *c.amount += 1;
        // With 10 as the count, the tenth opening raises the flag and puts the counter back to 0,
        // so the twentieth raises it again. An upgrade that is not bought does not count at all.
        if (*c.amount == c.every) {
            *c.flag = true;
            *c.amount = 0;
        }
    }
    // The fifth upgrade has no counter: it raises its flag at every opening.
    if (UpdateGame::greaterLoot5Bought == 1) prestigeGreaterLoot5Buff = true;
}

void HealthBar::SetView(engine::Object* view, bool shown) {
    if (view) view->SetActive(shown);
}

void HealthBar::PlayClip(engine::Object* view, const char* clip) {
    if (!view) return;
    if (engine::Animation* animation = view->GetComponent<engine::Animation>()) animation->Play(clip);
}

void HealthBar::CheckOverlapChests() {
    // Chest numbers run from 1 to 40 while the arrays start at 0, hence n - 1 at each access.
    for (int n = 1; n <= 40; ++n)
        if (SelectChests::chestActive[n - 1]) SetOpenChestInactive(n);
}

void HealthBar::SetOpenChestInactive(int chestNumber) {
    // Hides every open view but the given chest's, so that the view of an earlier chest cannot lie
    // over the current one.
    for (int m = 1; m <= 40; ++m) {
        engine::Object* open = chestsOpen[m - 1];
        if (m != chestNumber && open && open->activeSelf()) open->SetActive(false);
    }
}

void HealthBar::SetOpenChestInactive() {
    for (engine::Object* open : chestsOpen) SetView(open, false);
}

void HealthBar::SetAllChestsFalse() {
    for (engine::Object* closed : chests) SetView(closed, false);
}

engine::Sequence HealthBar::ChestOpenAnimations() {
    if (SelectChests::checkOverlap) {
        CheckOverlapChests();
        SelectChests::checkOverlap = false;
    }
    // Index 39 is chest 40, the last in the array.
    if (SelectChests::chestActive[39]) openFinalChest = true;
    // The hidden button starts the reward burst.
    if (chestAnimButton) chestAnimButton->Invoke();
    Stats::Add(Stats::chestOpened);
    if (SoundOn()) {
        static constexpr const char* kOpenSounds[] = {"ChestOpenSound1", "ChestOpenSound2",
                                                      "ChestOpenSound3"};
        PlaySound(kOpenSounds[engine::Random::Range(1, 3) - 1]);
    }
    if (enchantedGoldenChestIsActive) {
        PlayClip(anchantedGoldenChestOpen, "EnchantedGoldenChestOpenAnim");
        enchantedGoldenChestOpened = true;
        // Cleared before the roll below, which may set it again for the next chest. The opening's
        // statistics were already counted in OpeningTrigger.
        enchantedGoldenChestIsActive = false;
    }
    if (bossChestIsActive) {
        PlayClip(bossChestOpen, "BossChestOpenAnim");
        bossChestOpened = true;
        // Stays up until SetChestHealth lowers it 0.4 seconds after the opening began, or until a
        // chest change does.
        bossChestReward = true;
        bossChestIsActive = false;
    }
    SetView(bossChest, false);
    SetView(enchantedGoldenChest, false);
    for (int n = 1; n <= 40; ++n) {
        if (!SelectChests::chestActive[n - 1]) continue;
        engine::Object* closed = chests[n - 1];
        engine::Object* open = chestsOpen[n - 1];
        SetView(closed, false);
        SetView(open, true);
        PlayClip(open, kChestClips[n - 1].open);
        // The open view shows for a quarter of a second before the closed chest drops in again.
        // The roll for a special chest further down also waits for this.
        co_await engine::Wait(0.25f);
        SetView(open, false);
        SetView(closed, true);
        PlayClip(closed, kChestClips[n - 1].dropIn);
    }
    if (UpdateGame::newChests1Bought == 1) {
        const float r = engine::Random::Range(0.0f, 100.0f);
        // This value is a threshold counted from the top and not a chance: 95 gives an enchanted
        // chest for rolls of 95 to 100, about 5 in 100. The boss chest below takes the bottom of
        // the same roll, so 2 there means about 2 in 100. One roll yields both kinds only if the
        // two ranges meet.
        if (r >= UpdateGame::enchantedGoldenChestChance) {
            enchantedGoldenChestIsActive = true;
            // The normal chest has just dropped in again, so it must be hidden before the special
            // one takes its place.
            SetAllChestsFalse();
            SetView(enchantedGoldenChest, true);
            PlayClip(enchantedGoldenChest, "EnchantedGoldenChestDown");
        }
        // Before the boss chest is bought its chance is 0, and a roll of exactly 0 must not
        // make a boss chest without health or coin value.
        if (UpdateGame::newChests2Bought == 1 && r <= UpdateGame::bossChestChance) {
            bossChestIsActive = true;
            SetAllChestsFalse();
            SetView(bossChest, true);
            PlayClip(bossChest, "BossChestDown");
        }
    }
}

// [SECTION] next chest

engine::Sequence HealthBar::SetChestHealth() {
    if (UseConsumable::isScrollActive) {
        // Each pop-up rolls and adds its own bonus, so a stack of two scrolls gives two bonuses
        // for each opening.
        StartSequence(scrollTextPopUp());
        if (UseConsumable::scrollStackCount == 2) StartSequence(scrollTextPopUp());
    }
    // Leaves time for the opening to choose the next kind. Damage dealt meanwhile still falls on
    // the opened chest and is lost when the health is replaced below.
    co_await engine::Wait(0.4f);
    bossChestReward = false;
    // Read after the wait, so it is the catalogue's health as it stands when the new chest
    // appears.
    const double base = SelectChests::ChestHealth;
    if (enchantedGoldenChestIsActive) {
        chest1Health = base * UpdateGame::enchantedGoldenChestHealth;
        SetView(enchantedGoldenChestPopUp, true);
        for (engine::Object* v : {normalLock, reinforcedChestPopUp, bossChestPopUp}) SetView(v, false);
    } else if (bossChestIsActive) {
        chest1Health = base * UpdateGame::bossChestHealth;
        SetView(bossChestPopUp, true);
        for (engine::Object* v : {normalLock, reinforcedChestPopUp, enchantedGoldenChestPopUp})
            SetView(v, false);
    } else if (engine::Random::Range(0.0f, 100.0f) <= SelectChests::reinforcedChestChance) {
        chest1Health = base * UpdateGame::reinforcedChestHealth;
        SetView(reinforcedLock, true);
        SetView(reinforcedChestPopUp, true);
        for (engine::Object* v : {normalLock, bossChestPopUp, enchantedGoldenChestPopUp}) SetView(v, false);
        reinforcedChestActive = true;
    } else {
        chest1Health = base;
        SetView(normalLock, true);
        for (engine::Object* v :
             {reinforcedLock, reinforcedChestPopUp, bossChestPopUp, enchantedGoldenChestPopUp})
            SetView(v, false);
        reinforcedChestActive = false;
    }
    for (engine::Object* v : {reinforcedPopUp, enchantedInfoPopUp, bossChestInfoPopUp}) SetView(v, false);
    // Only the maximum changes here; the bar's value follows at the next damage event through
    // ShowBar.
    if (slider) slider->SetMaxValue(static_cast<float>(chest1Health / kBarUnit));
    // Must come after the new health is set. Cleared earlier, a hit could find the old health at
    // or below 0 and open the chest twice.
    dealDamage = false;
}

void HealthBar::StopAnims() {
    // Comes before the pop-ups are given back, so that no sequence is left that would return the
    // same text a second time.
    StopAllSequences();
    // The stopped pop-ups would otherwise stay on screen and out of their pool for good, the
    // stopped automatic click is started again by the next frame, and a boss reward that was
    // still running no longer counts for the new chest's coins.
    while (!bonusPopUps.empty()) GiveBackBonusPopUp(bonusPopUps.back());
    bossChestReward = false;
    // Does the work of the stopped SetChestHealth: it sets the health and allows openings again.
    SetChestsHealth();
}

// [SECTION] bonus pop-ups

engine::Object* HealthBar::TakeBonusPopUp() {
    engine::Object& text = ObjectPooling::instance->GetMiniChestTextFromPool();
    // Noted here so that StopAnims can find the text if the sequence that borrowed it is stopped
    // during its wait.
    bonusPopUps.push_back(&text);
    return &text;
}

void HealthBar::GiveBackBonusPopUp(engine::Object* text) {
    // Pop-ups may end in any order, so the entry is removed by its pointer and not by its place in
    // the list.
    std::erase(bonusPopUps, text);
    ObjectPooling::instance->ReturnMiniChestTextFromPool(*text);
}

engine::Sequence HealthBar::scrollTextPopUp() {
    using engine::Random;
    engine::Object* text = TakeBonusPopUp();
    float x, y;
    if (PlaceMobileButtons::isMobile) {
        // The mobile layout gets a narrower area for the random position than the other one.
        x = Random::Range(-1.0f, 1.0f);
        y = Random::Range(-1.85f, 1.85f);
    } else {
        x = Random::Range(-2.65f, 2.65f);
        y = Random::Range(-2.65f, 2.65f);
    }
    text->transform().SetPosition({x, y, 1});
    engine::Label* label = text->GetComponentInChildren<engine::Label>(true);
    if (label) label->SetColor(engine::Color::Yellow());

    // One of seven bonuses by band; the extras of the Scroll treasure and the skill tree add in.
    struct Band {
        // The highest roll of the band, inclusive. The bands must stand in rising order and end at
        // 100, or some rolls would give the wrong bonus or none.
        int last;
        float* field;
        const float* rareExtra;
        float base;
        const float* treeExtra;
        bool percentOfOne;  // written ×100 without decimals, else as is with two
        const char* words;
    };
    // The share of a band is its last roll less the one before: 1, 4, 15, 20, 15, 20 and 25 in
    // 100. The crit chance is in percent points and is shown as it stands, while the damage sums
    // take fractions.
    const Band bands[] = {
        {1, &UseConsumable::scrollTreasureBuff, &RareTreasures::scrollRareTreasureTreasure, 0.01f,
         &SkillTree::special7ScrollTreasure, false, "% TREASURE DROP CHANCE!"},
        {5, &UseConsumable::scrollCritChanceBuff, &RareTreasures::scrollRareTreasureCritChance, 0.01f,
         &SkillTree::special7ScrollCritChance, false, "% CRIT CHANCE!"},
        {20, &UseConsumable::scrollCritDamageBuff, &RareTreasures::scrollRareTreasureCritDamage, 0.03f,
         &SkillTree::special7ScrollCritDamage, true, "% CRIT DAMAGE!"},
        {40, &UseConsumable::scrollActiveDamageBuff, &RareTreasures::scrollRareTreasureActiveDamage, 0.04f,
         &SkillTree::special7ScrollActiveDamage, true, "% ACTIVE DAMAGE!"},
        {55, &UseConsumable::scrollPassiveDamageBuff, &RareTreasures::scrollRareTreasurePassiveDamage, 0.02f,
         &SkillTree::special7ScrollPassiveDamage, true, "% PASSIVE DAMAGE!"},
        {75, &UseConsumable::scrollXPBuff, &RareTreasures::scrollRareTreasureXP, 0.02f,
         &SkillTree::special7ScrollXP, true, "% XP!"},
        {100, &UseConsumable::scrollGoldBuff, &RareTreasures::scrollRareTreasureGold, 0.02f,
         &SkillTree::special7ScrollTGOLD, true, "% GOLD!"},
    };
    const int a = Random::Range(1, 100);
    std::string words;
    for (const Band& band : bands) {
        // The first band that reaches the roll wins: 30 passes over 1, 5 and 20 and stops at 40,
        // active damage.
        if (a > band.last) continue;
        // For active damage with extras of 0.01 and 0.02 this gives 0.01 + 0.04 + 0.02 = 0.07,
        // shown as "+7% ACTIVE DAMAGE!". The field adds up over all scroll bonuses.
        float v = *band.rareExtra;
        v += band.base;
        v += *band.treeExtra;
        *band.field += v;
        const float shown = band.percentOfOne ? v * 100.0f : v;
        words = "+" + engine::FormatNumber(shown, band.percentOfOne ? "F0" : "F2") + band.words;
        if (band.last == 1) SpawnRewards::changeDropChanceValues = true;
        // Without this the later bands would also pass the test and add their bonuses.
        break;
    }
    // Replaces only the words; the bonus has already been added.
    if (Random::Range(1, 1000000000) == 69) words = "DEEZ NUTS!";
    if (label) label->SetText(words);
    ClickPower::cursorsPriceChanged = true;
    co_await engine::Wait(1.317f);
    // Reached only if no chest change came during the wait; otherwise StopAnims has already given
    // the text back.
    GiveBackBonusPopUp(text);
}

engine::Sequence HealthBar::SoulGemBonus() {
    engine::Object* text = TakeBonusPopUp();
    // These words come from the localization, so the font must suit the language. The scroll's
    // pop-up has fixed English words and skips this.
    SetFontByLanguage(*text);
    text->transform().SetLocalPosition({SoulGemClick::soulGemPos.x, SoulGemClick::soulGemPos.y, 0});
    if (engine::Animation* animation = text->GetComponent<engine::Animation>())
        animation->Play("miniChestTextAnim");
    engine::Label* label = text->GetComponentInChildren<engine::Label>(true);
    if (label) label->SetColor(engine::Color::Red());

    struct Band {
        int last;
        float* field;
        float increase;
        // Written by hand and not worked out from the increase, so the two must be changed
        // together: an increase of 0.3 reads "+30", while the chances in percent points read as
        // they are.
        const char* amount;
        const std::string* words;
    };
    const Band bands[] = {
        {1, &UseConsumable::relicPermaTreasureBuff, 0.02f, "+0.02", &Localization::treasureDropChance},
        {5, &UseConsumable::relicPermaCritChance, 0.05f, "+0.05", &Localization::critChanceString},
        {20, &UseConsumable::relicPermaCritDamage, 0.2f, "+20", &Localization::critDamageString},
        {40, &UseConsumable::relicPermaActiveDamage, 0.3f, "+30", &Localization::activeDamageScring},
        {55, &UseConsumable::relicPermaPassiveDamage, 0.2f, "+20", &Localization::passiveDamageString},
        {75, &UseConsumable::relicPermaXPBuff, 0.2f, "+20", &Localization::xp},
        {100, &UseConsumable::relicPermaGoldBuff, 0.2f, "+20", &Localization::goldPercentString},
    };
    const int a = engine::Random::Range(1, 100);
    std::string words;
    for (const Band& band : bands) {
        // Works like the scroll's bands but without extras: a roll of 50 stops at 55 and adds 0.2
        // to the passive damage.
        if (a > band.last) continue;
        *band.field += band.increase;
        words = band.amount + *band.words;
        if (band.last == 1) SpawnRewards::changeDropChanceValues = true;
        break;
    }
    if (engine::Random::Range(1, 1000000000) == 69) words = "DEEZ NUTS!";
    if (label) label->SetText(words);
    ClickPower::cursorsPriceChanged = true;
    co_await engine::Wait(1.317f);
    GiveBackBonusPopUp(text);
}

// [SECTION] start-up

void HealthBar::Start() {
    // The special chest views are shown for their first frame, then hidden again.
    SetView(enchantedGoldenChest, true);
    SetView(bossChest, true);
    // Must equal kBarUnit, because the slider's maximum is set with one and its value with the
    // other.
    scalingFactor = 1e18;
    SelectChests::chestNotUnlocked = true;
    // These counters are static and outlive the component, so a new start has to clear them
    // itself.
    cursor10Buff = 0;
    cursor2Buff = 0;
    cursor4Buff = 0;
    // Stands in until wait() takes the health from the chest catalogue 0.4 seconds later.
    chest1Health = 20;
    Invoke("wait2", 0.01f, [this] { wait2(); });
    Invoke("wait", 0.4f, [this] { wait(); });
}

void HealthBar::wait2() {
    SetView(bossChest, false);
    SetView(enchantedGoldenChest, false);
}

void HealthBar::wait() {
    // Read here and not in Start, so that the catalogue has time to set the health of the chosen
    // chest.
    chest1Health = SelectChests::ChestHealth;
    if (slider) slider->SetMaxValue(static_cast<float>(chest1Health / kBarUnit));
    // If this older file exists, its value replaces whatever the two damage fields hold by now,
    // unless only the new save is to be loaded.
    if (engine::Storage::Exists(engine::Storage::PathInDataFolder("/player.saveAutoDamage")) &&
        !SaveAndLoad::onlyLoadNewSave) {
        // A file that cannot be read is logged by the loader; the rest of the start goes on.
        if (std::optional<GameData> older = SaveSystem::LoadAutoDamage()) {
            // A file without this entry leaves both fields as they are.
            if (std::optional<float> damage = older->Get<float>("autoDamage")) {
                autoDamage = *damage;
                // Both fields are set so that they agree; the passive ticks use the double.
                newPassiveDamage = static_cast<double>(*damage);
            }
        }
    }
    // Set after the damage is loaded, so no tick is dealt with the old value. The next frame then
    // deals the ticks saved up since the start, roughly 40 for the 0.4 seconds.
    waitForUpdate = true;
    ClickPower::cursorsPriceChanged = true;
    setText();
}
