// persistence/SaveAndLoad.cpp — new game, the welcome screen and the full reset of progress.
// Sections: [start-up] [welcome screen and sliders] [full reset] [per frame]
#include "persistence/SaveAndLoad.h"

#include <charconv>

#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "loot/SpawnRewards.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/SkillTree.h"
#include "records/Achievements.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "treasures/RareDropsCollected.h"
#include "treasures/RareTreasures.h"

// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SaveAndLoad",
                                             {
#define BRINDLE_SAVED_OWNER_SaveAndLoad BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                                 BRINDLE_FIELD(SaveAndLoad, pressedResetButton),
                                                 BRINDLE_FIELD(SaveAndLoad, resetMiniChests),
                                                 BRINDLE_FIELD(SaveAndLoad, resetMimicChest),
                                                 BRINDLE_FIELD(SaveAndLoad, setCursorsStartStatsActive),
                                                 BRINDLE_FIELD(SaveAndLoad, setCursorsStartStatsPassive),
                                             }};

// These names are how the scene's controls reach the methods, so renaming a method here also
// changes the name the scene has to use.
static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(SaveAndLoad, ClickFirstButton), BRINDLE_HANDLER(SaveAndLoad, LootOnScreenSlider),
    BRINDLE_HANDLER(SaveAndLoad, LootOnScreenSliderSettings), BRINDLE_HANDLER(SaveAndLoad, ClickButton),
    BRINDLE_HANDLER(SaveAndLoad, ResetAllStats)};

namespace {

// A label the scene does not provide is passed over, so callers need no check of their own.
void Write(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A cursor's base stat (active, passive, crit chance, crit damage, and the buffs of cursors 1
// and 2): its cursor's number and whether it is a passive one; nothing for other fields.
struct BaseStat {
    int cursor;
    bool passive;
};
// Works on the name of the field a row carries. "ClickPower.cursor12CritChance" loses its prefix,
// the digits give cursor 12, and the rest, "CritChance", marks an active stat. The rest must match
// a stat name in full, so a longer name that merely begins with one is left out.
std::optional<BaseStat> BaseStatOf(const SaveField& row) {
    std::string_view f = row.carried;
    constexpr std::string_view kPrefix = "ClickPower.cursor";
    if (!f.starts_with(kPrefix)) return std::nullopt;
    f.remove_prefix(kPrefix.size());
    int n = 0;
    // Parsing stops at the first character that is not a digit. A name such as
    // "ClickPower.cursorChange" shares the prefix but has no number, so it fails here and counts
    // as no base stat.
    const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), n);
    if (ec != std::errc{}) return std::nullopt;
    const std::string_view stat(end, f.data() + f.size() - end);
    if (stat == "ActiveDamage" || stat == "CritChance" || stat == "CritDamage") return BaseStat{n, false};
    if (stat == "PassiveDamage") return BaseStat{n, true};
    if (n == 1 && stat == "ActiveBuff") return BaseStat{n, false};
    if (n == 2 && stat == "PassiveBuff") return BaseStat{n, true};
    return std::nullopt;
}

// The gem kinds of the tiers ultra, mythic and eternal, cleared only by the follow-up.
bool IsNewestGem(const SaveField& row) {
    // The two positions are looked up once and kept. Both keys must exist in the table, because
    // the result is dereferenced unchecked. A row inserted between them joins the group and is
    // then skipped by ResetAllStats.
    static const int first = FindSaveField("astraliumCount")->position;
    static const int last = FindSaveField("soluniumShardBoughtFirstTime")->position;
    return row.position >= first && row.position <= last;
}

// The state pointer has no type of its own, so row.type must name the real type of the field
// behind it; a mismatch would write through the wrong pointer type. The caller must pass a row
// whose state is not null.
void ToNewGame(const SaveField& row, const GameDataJSON& fresh) {
    switch (row.type) {
        case SaveType::Int:
            *static_cast<int*>(row.state) = row.In<int>(fresh);
            break;
        case SaveType::Float:
            *static_cast<float*>(row.state) = row.In<float>(fresh);
            break;
        case SaveType::Double:
            *static_cast<double*>(row.state) = row.In<double>(fresh);
            break;
        case SaveType::Bool:
            *static_cast<bool*>(row.state) = row.In<bool>(fresh);
            break;
        case SaveType::IntList:
            // The live achievement list is a fixed array, unlike the vector in the record, so it
            // is zeroed in place instead of being copied from the new-game record.
            static_cast<std::array<int, kAchievementSlots>*>(row.state)->fill(0);
            break;
    }
}

// The record is built at the first call and shared afterwards, so resetting hundreds of rows does
// not construct it again for each.
const GameDataJSON& NewGame() {
    static const GameDataJSON fresh;
    return fresh;
}

// Writes the base stats of the cursors, active or passive ones, up to cursor `upTo`.
void WriteCursorBaseStats(bool passive, int upTo) {
    for (const SaveField& row : SaveFields()) {
        const std::optional<BaseStat> stat = BaseStatOf(row);
        if (stat && stat->passive == passive && stat->cursor <= upTo) ToNewGame(row, NewGame());
    }
}

}  // namespace

// The saved fields are copied as the save record's table lists them.
void SaveAndLoad::LoadData(const GameDataJSON& data) {
    LoadSavedState(SaveOwner::SaveAndLoad, data);
}
void SaveAndLoad::SaveData(GameDataJSON& data) {
    StoreSavedState(SaveOwner::SaveAndLoad, data);
}

// [start-up]
void SaveAndLoad::Start() {
    // A prestige interrupted by quitting must not keep the save tick stopped.
    SkillTree::isPrestiged = false;
    // Comes before the delayed wait2, which already uses languageSelect from this search.
    FindOtherScreens();
    // wait2 decides by firstClick, which the save manager fills through LoadData in its own Start.
    // The 0.25 s delay leaves time for that load; judged too early, a returning player would look
    // new.
    Invoke("wait2", 0.25f, [this] { wait2(); });
}

// The shop, treasure and phone screens are other parts of the scene; a scene without them
// (a test's) still starts.
void SaveAndLoad::FindOtherScreens() {
    engine::Scene& s = scene();
    // The field is taken by reference so that the result lands in the member itself. A reference
    // already set is kept, and inactive objects are searched too, because several of these screens
    // can be hidden.
    auto find = [&s](engine::Object*& field, std::string_view name) {
        if (!field) field = s.FindIncludingInactive(name);
    };
    find(languageSelect, "languageSelect");
    find(shopExlemationmark, "shopExlemationmark");
    find(maxMiniChestText, "maxMiniChestText");
    find(miscScreen, "miscScreen");
    find(purchaseTreasureLocked, "purchaseTreasureLocked");
    find(purchaseTreasureUnlocked, "purchaseTreasureUnlocked");
    find(purchaeTreasureAll, "purchaeTreasureAll");
    find(hunderPercentText, "hunderPercentText");
    find(treasureLockIcon, "treasureLockIcon");
    find(treasurePriceText, "treasurePriceText");
    if (!purchaseTreasure)
        if (engine::Object* o = s.FindIncludingInactive("purchaseTreasure"))
            purchaseTreasure = o->GetComponent<engine::Button>();
    if (!mobileScript) mobileScript = s.FindComponent<PlaceMobileButtons>(true);
}

// A player is new until the welcome screen has been accepted once.
void SaveAndLoad::wait2() {
    // An older first-played file decides first, so an accepted welcome there counts.
    SaveSystem::ImportOlderFile(SaveOwner::SaveAndLoad);
    // A returning player's loaded cap is shown in the settings. The welcome screen and its slider
    // are left alone.
    if (firstClick == 1) {
        Write(lootSliderValueSettings, engine::FormatInteger(static_cast<long long>(maximumStuffOnScreen)));
        if (lootSliderSetting) lootSliderSetting->SetValue(static_cast<float>(maximumStuffOnScreen));
        return;
    }
    if (PlaceMobileButtons::isMobile) Show(languageSelect, false);
    Show(Welcomebar, true);
    if (resetButton) resetButton->Invoke();
    // Showing the bar again after the button's action makes this call the one that decides whether
    // it is visible.
    Show(Welcomebar, true);
    UIelementsClick::hideCursors = true;
    if (lootSlider) lootSlider->SetValue(75);
    // Set directly, so the cap is 75 even in a scene without the slider. The slider position and
    // both texts repeat this number and have to change with it.
    maximumStuffOnScreen = 75;
    Write(lootSliderValue, "75");
    Write(lootSliderValueSettings, "75");
}

// [welcome screen and sliders]
void SaveAndLoad::ClickFirstButton() {
    UIelementsClick::hideCursors = false;
    Show(shopExlemationmark, false);
    if (resetButton) resetButton->Invoke();
    // Only changes the field in memory; it reaches the save file with a later save, after which
    // wait2 takes the returning player's path.
    firstClick = 1;
    Show(Welcomebar, false);
    if (AudioManager::audioMuted == 1 && AudioManager::Instance) AudioManager::Instance->Play("UIClick1");
}

void SaveAndLoad::LootOnScreenSlider() {
    if (!lootSlider) return;
    const float value = lootSlider->value();
    // Halves go to the even neighbour: 74.5 becomes 74 and 75.5 becomes 76.
    maximumStuffOnScreen = static_cast<int>(engine::RoundHalfToEven(value));
    const std::string text = engine::FormatInteger(static_cast<long long>(maximumStuffOnScreen));
    Write(lootSliderValue, text);
    Write(lootSliderValueSettings, text);
    // The settings slider receives the unrounded value, so both sit at the same place. If its own
    // handler runs in response, it rounds the same number and arrives at the same cap.
    if (lootSliderSetting) lootSliderSetting->SetValue(value);
}

// Does not pass the value back to the welcome slider, so the two handlers cannot keep triggering
// each other.
void SaveAndLoad::LootOnScreenSliderSettings() {
    if (!lootSliderSetting) return;
    maximumStuffOnScreen = static_cast<int>(engine::RoundHalfToEven(lootSliderSetting->value()));
    Write(lootSliderValueSettings, engine::FormatInteger(static_cast<long long>(maximumStuffOnScreen)));
}

// Has no effect, but kHandlers names it, so it cannot be removed on its own.
void SaveAndLoad::ClickButton() {}

// [full reset]
void SaveAndLoad::ResetAllStats() {
    if (PlaceMobileButtons::isMobile) {
        Show(miscScreen, false);
        if (mobileScript) mobileScript->OpenJustChests();
    }
    Show(maxMiniChestText, false);

    // Every saved field back to its new-game value, except the welcome and loot-cap keys, the
    // older passive damage, the newest gem kinds (cleared by the follow-up) and the base stats of
    // cursors 1 to 18 (written by the next frame).
    for (const SaveField& row : SaveFields()) {
        // Keys without a live field have no state to write. Leaving out this class's own rows
        // keeps firstClick, so a reset does not bring the welcome screen back.
        if (!row.state || row.owner == SaveOwner::SaveAndLoad || row.key == "passiveDamage") continue;
        if (IsNewestGem(row)) continue;
        // Cursors above 18 are reset in this loop and again by Update, which writes up to cursor
        // 21.
        if (const std::optional<BaseStat> stat = BaseStatOf(row); stat && stat->cursor <= 18) continue;
        ToNewGame(row, NewGame());
    }
    // These are cleared by name, so they end at 0 whatever the loop above wrote to them.
    Achievements::achSaves.fill(0);
    Achievements::newAch1Novemdecillion = Achievements::newAch100EnchantedChest =
        Achievements::newAch100BossChest = 0;
    Achievements::newAchLevel200 = Achievements::newAchAllAdventurer = Achievements::newAchEnchantedHammer =
        0;
    Achievements::newAchPurchaseChest32 = Achievements::newAch25XGoldCoin1000 =
        Achievements::newAch100XGoldCoin = 0;
    Achievements::newAch1Undecillion = Achievements::newAch1Duodecillion = Achievements::newAch1Tredecillion =
        0;
    Achievements::newAch1Quattuordecillion = Achievements::newAch1Quindecillion = 0;
    Achievements::newAch1Sexdecillion = Achievements::newAch1Septendecillion =
        Achievements::newAch1Octodecillion = 0;
    Achievements::newAchLevel150 = Achievements::newAch20KSkillPoints =
        Achievements::newAch2MillionGoldCoins = 0;
    Achievements::newAch100KTreasures = Achievements::newAch100Ultra = Achievements::newAch100Mythic = 0;
    Achievements::newAch100Eternal = Achievements::newAch2500Reinforced = Achievements::newAchUseChicken = 0;
    Achievements::newAchChest37 = Achievements::newAch5X250KDrop = 0;

    // The item values that carry the skill tree's current run bonuses.
    using S = SpecialUpgradesButtons;
    // Read after the loop, so a bonus that the loop has reset counts here with its new-game value.
    // The assignments below must also follow it, or the loop could overwrite them with values that
    // lack the bonus.
    const int whole = SkillTree::wholeNumberIncrement;
    const float oneDecimal = SkillTree::oneDecimalNumberIncrement;
    const float twoDecimal = SkillTree::twoDecimalNumberIncrement;
    // With a whole bonus of 3 this timer becomes 11 and the scroll's 13. The mini chest interval
    // goes the other way, from 300 to 297, because there a smaller value is the gain.
    S::hammerTimer = static_cast<float>(8 + whole);
    S::goldenTouchTimer = static_cast<float>(15 + whole);
    S::XPPotionTimer = static_cast<float>(30 + whole);
    S::damagePotionTimer = static_cast<float>(30 + whole);
    S::lootPotionTimer = static_cast<float>(30 + whole);
    S::elixirTimer = static_cast<float>(25 + whole);
    S::scrollTimer = static_cast<float>(10 + whole);
    S::gauntletTimer = static_cast<float>(10 + whole);
    S::gauntletGoldDropChance = static_cast<float>(35 + whole);
    S::miniChestSpawnTimer = 300 - whole;
    S::XPPotionXPBuff = 0.6f + oneDecimal;
    S::damagePotionBuff = 0.7f + oneDecimal;
    S::elixirBuff = 0.7f + oneDecimal;
    S::lootPotionBuff = 0.75f + oneDecimal;
    S::treasureBagDropChance = 0.05f + twoDecimal;
    S::relicDropChance = 0.01f + twoDecimal;
    UpdateGame::knifeDropChanceIncrement = 0.002f;
    UpdateGame::startMimicChest = false;

    // Values derived from what was just cleared.
    ClickPower::activeDamageMultiplier = ClickPower::passiveDamageMultiplier = 0;
    ClickPower::critChance = ClickPower::critDamage = 0;
    using R = RareTreasures;
    R::skullPassiveDamage = R::swordActive = R::swordCrit = R::guitarActiveAndPassive = R::talariaPassive = 0;
    R::backPackGold = R::backPackXP = R::cookieGold = R::cookieXP = R::cookiePassive = R::cookieActive = 0;
    R::cookieCritChance = R::cookieCritDamage = 0;
    R::cookie5X = R::cookie10X = 0;
    R::gotMedal = false;

    // Every screen redraws from the new-game values.
    setCursorsStartStatsActive = setCursorsStartStatsPassive = true;
    ClickPower::cursorChange.fill(true);
    RareDropsCollected::isGemCountUpdated = true;
    S::changeText = true;
    ClickPower::cursorsPriceChanged = true;
    S::specialTextChange = true;
    UseConsumable::changeCountText = true;
    RareDropsCollected::setTreasureTextRed = true;
    // While this is up, Update sets both gold totals to 0 every frame, so gold that arrives during
    // the hold is lost. wait() lowers it.
    pressedResetButton = true;
    ClickPower::resetClickDamage = true;
    // Treasure bags watch this flag and go back to their pool without opening, so they cannot
    // release gems into the cleared counts.
    SkillTree::setSoulGemInactive = true;
    resetMiniChests = resetMimicChest = true;

    // The missing-treasure purchase is locked again.
    if (purchaseTreasure) purchaseTreasure->SetInteractable(false);
    Show(purchaseTreasureLocked, true);
    Show(treasureLockIcon, true);
    Show(purchaseTreasureUnlocked, false);
    Show(purchaeTreasureAll, false);
    Show(hunderPercentText, false);
    Show(treasurePriceText, false);

    RareTreasures::allTreasuresFound = false;
    SpawnRewards::prestigeChestFound = 0;
    SpawnRewards::prestigeKeyFound = 0;
    S::scrollOff = S::gauntletOff = S::elixirOFf = S::relicOff = S::hammerOff = S::lootOff = false;
    S::damageOff = S::XPOff = S::goldenTouchOff = S::miniChestOff = S::keyOff = S::treasureBagOff = false;

    // Started last, when everything is cleared and the flags are up; it ends the hold and performs
    // the second clearing.
    StartSequence(wait());
}

// What the loot swept in during the reset hold is cleared again at its end.
engine::Sequence SaveAndLoad::wait() {
    // For these 1.5 s the raised flags keep working each frame: gold is held at 0 and open bags
    // are withdrawn. Clearing the counts before the wait would miss items collected during it.
    co_await engine::Wait(1.5f);
    pressedResetButton = false;
    RareDropsCollected::isGemCountUpdated = true;
    // Must come down again, or bags that appear after the reset would be withdrawn as soon as they
    // update.
    SkillTree::setSoulGemInactive = false;
    UseConsumable::KeysCount = UseConsumable::hammerCount = UseConsumable::goldenTouchCount = 0;
    UseConsumable::lockPickCount = UseConsumable::treasureBagCount = UseConsumable::XPPotionCount = 0;
    UseConsumable::damagePotioncount = UseConsumable::lootPotionCount = 0;
    resetMiniChests = resetMimicChest = false;
    // Zeroes the rows of this owner, including those ResetAllStats skipped as newest gems. Each is
    // written as an int without a look at its type, so a field of another type must not be given
    // to this owner.
    for (const SaveField& row : SaveFields())
        if (row.owner == SaveOwner::RareDropsCollected && row.state) *static_cast<int*>(row.state) = 0;
}

// [per frame]
void SaveAndLoad::Update() {
    if (pressedResetButton) {
        TotalGoldAmount::totalGold = 0;
        UpdateGame::totalGoldHigher = 0;
    }
    // Each flag asks for one pass over the whole table and is lowered right after it, so ordinary
    // frames do not pay for the search. Active and passive stats have separate flags and can be
    // requested independently.
    if (setCursorsStartStatsActive) {
        WriteCursorBaseStats(false, 21);
        setCursorsStartStatsActive = false;
    }
    if (setCursorsStartStatsPassive) {
        WriteCursorBaseStats(true, 21);
        setCursorsStartStatsPassive = false;
    }
    // A negative cap, for instance one taken from a loaded save, is raised to 0.
    if (maximumStuffOnScreen < 0) maximumStuffOnScreen = 0;
}
