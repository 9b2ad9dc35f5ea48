// The wall clock's text form: ISO 8601 with the local offset, read back to the same moment
// whatever the zone of the machine.
#include "engine/Clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>

using engine::FormatTimestamp;
using engine::ParseTimestamp;
using engine::WallClock;
using engine::WallTime;
using namespace std::chrono;

namespace {

// The calendar date becomes a day count since the epoch and the time of day is added as plain
// durations, so the result doesn't depend on the TZ setting and nothing is taken from the code
// under test.
WallTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
    return WallTime(sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms));
}

// Runs with the process's zone set to a POSIX zone rule (no zone database needed).
class Zone : public testing::Test {
protected:
    void SetUp() override {
        // getenv's pointer may not survive a later setenv, so the text is copied here. An unset TZ
        // leaves the optional empty, which differs from a TZ set to an empty string.
        if (const char* tz = std::getenv("TZ")) saved = tz;
    }
    void TearDown() override {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps its own parsed copy of the zone, so changing the variable is not
        // enough: without tzset, the last test's zone could linger into later tests.
        tzset();
    }
    static void Use(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }
    std::optional<std::string> saved;
};

// POSIX offsets count westward, so CET-1 is one hour ahead of UTC. Summer time runs from the last
// Sunday of March to the last Sunday of October, ending at 03:00 local time.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// The sign is the other way round here: 3:30 without a minus is three and a half hours behind UTC.
constexpr const char* kNewfoundland = "NST3:30NDT,M3.2.0,M11.1.0";
// The name needs its angle brackets because it holds a sign and digits. With no second name there
// is no summer time.
constexpr const char* kKathmandu = "<+0545>-5:45";

TEST_F(Zone, WritesLocalTimeWithItsOffset) {
    // The cases cross day, month and year borders: 20:00 on 28 February plus 5:45 is 01:45 on 1
    // March. The 1969 case lies one millisecond before the epoch, so its negative count has to
    // round down to the second, not towards zero.
    const struct {
        const char* zone;
        WallTime time;
        const char* text;
    } cases[] = {
        {kBerlin, Utc(2026, 12, 27, 12, 5, 0, 123), "2026-12-27T13:05:00.123+01:00"},
        {kBerlin, Utc(2026, 7, 1, 12, 0, 0), "2026-07-01T14:00:00.000+02:00"},
        {"UTC0", Utc(2026, 12, 27, 12, 5, 0, 7), "2026-12-27T12:05:00.007+00:00"},
        {kNewfoundland, Utc(2026, 1, 1, 2, 0, 0), "2025-12-31T22:30:00.000-03:30"},
        {kKathmandu, Utc(2026, 2, 28, 20, 0, 0, 999), "2026-03-01T01:45:00.999+05:45"},
        {"UTC0", Utc(1969, 12, 31, 23, 59, 59, 999), "1969-12-31T23:59:59.999+00:00"},
        // Below the millisecond, time is dropped.
        {"UTC0", Utc(2026, 1, 1, 0, 0, 0, 5) + microseconds(999), "2026-01-01T00:00:00.005+00:00"},
    };
    for (const auto& c : cases) {
        Use(c.zone);
        EXPECT_EQ(FormatTimestamp(c.time), c.text) << c.zone;
    }
}

// A stamp written in one zone names the same moment when read in any other.
TEST_F(Zone, TextReadsBackToTheSameMomentInEveryZone) {
    // Two moments sit at Berlin's clock changes, both at 01:00 UTC. The March one is half an hour
    // after the jump; the October one is the last millisecond of summer time, 02:59:59.999, a
    // local time that occurs twice that night and is told apart only by its offset.
    const WallTime moments[] = {Utc(2026, 12, 27, 12, 5, 0, 123),  Utc(2026, 3, 29, 1, 30, 0, 1),
                                Utc(2026, 10, 25, 0, 59, 59, 999), Utc(1970, 1, 1, 0, 0, 0),
                                Utc(1969, 7, 20, 20, 17, 40, 500), Utc(2099, 12, 31, 23, 59, 59, 999)};
    const char* zones[] = {"UTC0", kBerlin, kNewfoundland, kKathmandu};
    for (const char* writer : zones)
        for (const WallTime moment : moments) {
            Use(writer);
            const std::string text = FormatTimestamp(moment);
            for (const char* reader : zones) {
                // The zone changes between writing and reading, so a reader that used the
                // machine's zone instead of the written offset would fail here.
                Use(reader);
                EXPECT_EQ(ParseTimestamp(text), moment) << text << " read in " << reader;
            }
        }
}

TEST(ParseTimestamp, ReadsTheIsoForms) {
    const WallTime noon = Utc(2026, 12, 27, 12, 0, 0);
    // The offset is subtracted to get UTC: 08:30 with -03:30 is 12:00. Fraction digits count from
    // the left, so .5 is 500 ms, and digits past the third are dropped.
    const struct {
        const char* text;
        WallTime moment;
    } cases[] = {
        {"2026-12-27T12:00:00Z", noon},
        {"2026-12-27T13:00:00+01:00", noon},
        {"2026-12-27T13:00:00+0100", noon},
        {"2026-12-27T08:30:00-03:30", noon},
        {"2026-12-27T12:00:00.5Z", noon + milliseconds(500)},
        {"2026-12-27T12:00:00.123456789Z", noon + milliseconds(123)},
        {"2024-02-29T00:00:00Z", Utc(2024, 2, 29, 0, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseTimestamp(c.text), c.moment) << c.text;
}

TEST(ParseTimestamp, RefusesEverythingElse) {
    // Each text breaks one rule: the separators, the digit counts, a field's range, the calendar
    // (2026 has no 29 February), or nothing may follow the offset. A second of 60 is refused too,
    // so leap seconds can't be read.
    const char* texts[] = {
        "",
        "2026-12-27T12:00:00",  // no offset: a moment needs one
        "2026-12-27 12:00:00Z",
        "12/27/2026 12:00:00",
        "2026-13-01T00:00:00Z",
        "2026-02-29T00:00:00Z",
        "2026-12-27T24:00:00Z",
        "2026-12-27T12:60:00Z",
        "2026-12-27T12:00:60Z",
        "2026-12-27T12:00:00.Z",
        "2026-12-27T12:00:00+1:00",
        "2026-12-27T12:00:00+24:00",
        "2026-12-27T12:00:00Z ",
        "2026-12-27T12:00:00+01:00:00",
        "2026-1-27T12:00:00Z",
        "+026-12-27T12:00:00Z",
        "9999-12-31T23:59:59Z",  // beyond the clock's span
        "0001-01-01T00:00:00Z",
    };
    for (const char* text : texts) EXPECT_EQ(ParseTimestamp(text), std::nullopt) << text;
}

TEST(WallClock, TestsCanFixAndAdvanceTheClock) {
    const WallTime real = WallClock::Now();
    // Now() gives whole milliseconds, the precision the text form keeps, so a stamp taken from it
    // loses nothing when written.
    EXPECT_EQ(real.time_since_epoch() % milliseconds(1), WallTime::duration::zero());
    EXPECT_LE(abs(duration_cast<milliseconds>(system_clock::now() - real)), seconds(5));

    const WallTime fixed = Utc(2026, 12, 27, 12, 0, 0);
    WallClock::SetOverride(fixed);
    EXPECT_EQ(WallClock::Now(), fixed);
    WallClock::Advance(hours(8));
    EXPECT_EQ(WallClock::Now(), fixed + hours(8));
    // The override is shared by the whole process. Taking it away brings back the real clock for
    // this check and for the tests that run later.
    WallClock::SetOverride(std::nullopt);
    EXPECT_GT(WallClock::Now(), Utc(2020, 1, 1, 0, 0, 0));
    EXPECT_NE(WallClock::Now(), fixed + hours(8));
}

}  // namespace
