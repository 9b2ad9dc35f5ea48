// persistence/OfflineProgress.cpp — the offline earnings pop-up and its payment.
#include "persistence/OfflineProgress.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "chests/SelectChests.h"
#include "core/ClickPower.h"
#include "core/TotalGoldAmount.h"
#include "core/UpdateGame.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Prefs.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "shell/UIelementsClick.h"
#include "treasures/RareTreasures.h"

// Makes the OK handler reachable by name from the scene; the payment happens in that handler, not
// when the pop-up opens.
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(OfflineProgress, ClickOkOnOfflineBar)};

namespace {

// DataPersistenceManager::SaveGame writes its time stamp under the same text, so a recent stamp
// exists even when OnApplicationQuit never ran. The two spellings must stay equal.
constexpr const char* kStampKey = "OfflineProgress";

// The time away split as the pop-up shows it; every part keeps the sign of the whole span.
struct Span {
    long long days, hours, minutes, seconds;
    double totalSeconds;
};
// Each part is the whole count of its unit, less what the next larger unit holds. 93,784,000 ms
// gives 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds. A negative span of -90,000
// ms gives -1 minute and -30 seconds. totalSeconds keeps the fraction and is what the payment
// uses.
Span SplitSpan(std::chrono::milliseconds span) {
    const long long ms = span.count();
    return {ms / 86'400'000, (ms / 3'600'000) % 24, (ms / 60'000) % 60, (ms / 1000) % 60,
            static_cast<double>(ms) / 1000.0};
}

std::string N(long long v) {
    return engine::FormatInteger(v);
}

// The language number is the index in kLanguageFlags; 4, Korean, is handled by the default case.
std::string TimeText(int language, const Span& s) {
    const std::string d = N(s.days), h = N(s.hours), m = N(s.minutes), sec = N(s.seconds);
    switch (language) {
        case 0:
            return d + " Days " + h + " Hours " + m + " Minutes " + sec + " Seconds";
        case 1:
            return d + " Дней " + h + " Часа " + m + " Минуты " + sec + " Секунды";
        case 2:
            return d + " 日 " + h + " 時間 " + m + " 分 " + sec + " 秒";
        case 3:
            return d + " 天 " + h + " 小时 " + m + " 分钟 " + sec + " 秒";
        default:
            return d + " 일 " + h + " 시간 " + m + " 분 " + sec + " 초";
    }
}

// The three strings are the formatted chests, gold and XP, in that order. Japanese names gold and
// XP before the chests, so the sentence cannot be assembled from shared pieces.
std::string GainsText(int language, const std::string& c, const std::string& g, const std::string& x) {
    switch (language) {
        case 0:
            return "You opened <color=green>" + c +
                   "<color=white> chests, which gives you a total of <color=yellow>" + g +
                   " gold<color=white> and <color=orange>" + x + "XP<color=white>";
        case 1:
            return "Вы открыли <color=green>" + c +
                   "<color=white> сундуков, которые принесли вам всего <color=yellow>" + g +
                   " золота <color=white> и <color=orange>" + x + "XP<color=white>";
        case 2:
            return "あなたはあなたに" + g + "ゴールドと" + x + "XPの合計を与えた" + c +
                   "チェストを開きました";
        case 3:
            return "您打开了 " + c + " 个宝箱，总共获得 " + g + " 金币和 " + x + " 经验值";
        default:
            return c + "개의 상자를 오픈하셨고 이로부터 총 " + g + " 골드와" + x + "XP를 얻었습니다";
    }
}

// The language flags in their order; each one set writes its text, so the last set one wins.
const int* const kLanguageFlags[] = {
    &Localization::EnglishLanguageChosen, &Localization::RussianLanguageChosen,
    &Localization::JapaneseLanguageChosen, &Localization::ChineseLanguageChosen,
    &Localization::KoreanLanguageChosen};

// The span's whole seconds as a 32-bit count, held within its range.
int WholeSeconds(double total) {
    // Both limits are exact in a double. They are tested before the cast because converting a
    // double outside the int range is undefined; within it, the cast drops the fraction.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (total <= lo) return std::numeric_limits<std::int32_t>::min();
    if (total >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(total);
}

}  // namespace

void OfflineProgress::Start() {
    UIelementsClick::hideCursors = true;
    StartSequence(SetOfflineEarnings());
}

engine::Sequence OfflineProgress::SetOfflineEarnings() {
    // This wait must stay shorter than the 2 s the save manager waits before its first SaveGame.
    // That call overwrites the stamp with the present time, and a later read would find almost no
    // time away.
    co_await engine::Wait(0.85f);
    if (!engine::Prefs::HasKey(kStampKey)) {
        if (offlineBar) offlineBar->SetActive(false);
        co_return;
    }
    const std::string stored = engine::Prefs::GetString(kStampKey);
    const std::optional<engine::WallTime> stamp = engine::ParseTimestamp(stored);
    if (!stamp) {
        // Nothing is paid for a stamp that is not a time.
        engine::LogWarning("The offline time stamp \"" + stored +
                           "\" is not a date and time; nothing is paid");
        if (offlineBar) offlineBar->SetActive(false);
        co_return;
    }
    // The cursors stay hidden while the pop-up is open; ClickOkOnOfflineBar shows them again.
    UIelementsClick::hideCursors = true;
    if (offlineBar) offlineBar->SetActive(true);

    const Span span =
        SplitSpan(std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::Now() - *stamp));
    for (int language = 0; language < 5; ++language)
        if (*kLanguageFlags[language] == 1 && timePassedText)
            timePassedText->SetText(TimeText(language, span));

    const int seconds = WholeSeconds(span.totalSeconds);
    // One chest takes health / damage seconds plus 0.4, and the result is cut to a thirteenth. For
    // 3600 s, health 100 and damage 50 that is 3600 / 2.4 / 13, about 115.4 chests. Zero damage
    // with some health left makes the divisor infinite and the count 0.
    chestAmount = static_cast<double>(seconds) /
                  (SelectChests::ChestHealth / ClickPower::totalPassiveDamage + double(0.4f)) / 13;
    // Below one chest, or no number at all (no health and no damage): nothing was earned.
    if (!(chestAmount >= 1)) {
        chestAmount = goldAmount = XPAmount = 0;
    } else {
        // The bonuses are summed before they multiply the gold: 0.2 and 0.3 give a factor of 1.5,
        // not 1.56.
        float goldFactor = 1.0f + SkillTree::skillTreeGold;
        goldFactor += RareTreasures::runeGold;
        goldFactor += RareTreasures::cookieGold;
        goldFactor += RareTreasures::backPackGold;
        goldFactor += UseConsumable::scrollGoldBuff;
        goldFactor += UseConsumable::relicPermaGoldBuff;
        // The unrounded count is used, so 115.4 chests pay for the 0.4 as well, although the text
        // shows 115. XP below follows the same count but takes none of the gold bonuses.
        goldAmount = chestAmount * (SelectChests::averageChestGoldSpawn * goldFactor);
        XPAmount = chestAmount * PlayerLevel::xpChestDrop;
    }

    if (PlaceMobileButtons::isMobile && offlineGainsText) offlineGainsText->SetFontSize(35);
    const std::string c = engine::FormatNumber(chestAmount, "F0");
    const std::string g = TotalGoldAmount::FormatCoinsDoubleOneLetter(goldAmount);
    const std::string x = TotalGoldAmount::FormatCoinsDoubleOneLetter(XPAmount);
    for (int language = 0; language < 5; ++language)
        if (*kLanguageFlags[language] == 1 && offlineGainsText)
            offlineGainsText->SetText(GainsText(language, c, g, x));
    // Comes after the mobile size, so a device with both flags set ends at 31.5 instead of 35.
    if (PlaceMobileButtons::isFoldPhone && offlineGainsText) offlineGainsText->SetFontSize(31.5f);
}

void OfflineProgress::ClickOkOnOfflineBar() {
    if (AudioManager::audioMuted == 1 && AudioManager::Instance) AudioManager::Instance->Play("UIClick3");
    // The chest count is whole in single precision; a count beyond the int range is held at its
    // edge before it becomes an int, so a huge absence cannot wrap the counter.
    const double chests = engine::RoundHalfToEven(static_cast<float>(chestAmount));
    // The test for NaN comes first because every comparison with it is false, which would let it
    // reach the cast.
    const int wholeChests = std::isnan(chests)        ? 0
                            : chests >= 2147483647.0  ? INT_MAX
                            : chests <= -2147483648.0 ? INT_MIN
                                                      : static_cast<int>(chests);
    Stats::Add(Stats::chestOpened, wholeChests);
    // Gold is credited in one step, while XP is fed in by SetXP, since it may pass through several
    // levels.
    UpdateGame::totalGoldHigher += goldAmount;
    StartSequence(SetXP());
    if (offlineBar) offlineBar->SetActive(false);
    UIelementsClick::hideCursors = false;
}

// Each fill of the bar waits for the player level to take its level-up before the next.
engine::Sequence OfflineProgress::SetXP() {
    co_await engine::Wait(0.1f);
    for (;;) {
        const float room = PlayerLevel::experienceNeeded - PlayerLevel::experienceGained;
        // With 100 needed, 70 gained and 250 to pay, room is 30: the bar is filled, 220 remain and
        // the loop waits. XP equal to the room is paid by the final step below. If the level-up
        // has not happened yet, room is 0, nothing is added and the loop waits again.
        if (room < static_cast<float>(XPAmount)) {
            PlayerLevel::experienceGained += room;
            XPAmount -= room;
            // Without this pause the loop would spin in one frame with no room left, and the
            // player level could never advance.
            co_await engine::Wait(0.2f);
            continue;
        }
        PlayerLevel::experienceGained += static_cast<float>(XPAmount);
        co_return;
    }
}

// Stamps the time even during a prestige, when SaveGame returns before it writes one.
void OfflineProgress::OnApplicationQuit() {
    engine::Prefs::SetString(kStampKey, engine::FormatTimestamp(engine::WallClock::Now()));
}
