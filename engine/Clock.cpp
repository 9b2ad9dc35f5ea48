// The local wall clock and its ISO 8601 text, built from calendar arithmetic so that neither
// the locale nor the zone of the machine that reads a time stamp changes its moment.
#include "engine/Clock.h"

#include <time.h>

#include <charconv>

namespace engine {

namespace {

using namespace std::chrono;

// Supplies the current time, real or fixed by an override, and turns moments into time stamps and
// back. Now() consults the one shared override first, and SetOverride and Advance write it; access
// is not locked. FormatTimestamp writes local fields together with their offset, and
// ParseTimestamp subtracts that offset again, so reading needs no zone data. The parser walks the
// text with one position that the small readers advance only on success.
std::optional<WallTime>& Override() {
    static std::optional<WallTime> time;
    return time;
}

// Pads on the left with zeros: 7 at width 3 gives "007". A value longer than the width is written
// whole.
void AppendDigits(std::string& text, long value, int width) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    for (int n = static_cast<int>(result.ptr - digits); n < width; ++n) text += '0';
    text.append(digits, result.ptr);
}

// Reads exactly `width` digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t& pos, int width, int& value) {
    // Checked before any character is read, so a short text fails without reading past its end.
    if (pos + width > text.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += width;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

WallTime WallClock::Now() {
    if (Override()) return *Override();
    // Cut to whole milliseconds, the precision of the text form, so a real time loses nothing when
    // it is formatted and read back.
    return time_point_cast<milliseconds>(system_clock::now());
}

void WallClock::SetOverride(std::optional<WallTime> time) {
    Override() = time;
}

void WallClock::Advance(milliseconds by) {
    // Now() already includes any override, so repeated calls add up. The first call without one
    // freezes the clock at the real time plus the step.
    Override() = Now() + by;
}

std::string FormatTimestamp(WallTime time) {
    const auto ms = floor<milliseconds>(time);
    // Rounding down rather than towards zero keeps the fraction within 0 to 999 before 1970: -0.5
    // s becomes second -1 and 500 ms.
    const auto secs = floor<seconds>(ms);
    const std::time_t whole = system_clock::to_time_t(secs);
    // Follow a zone changed since start (TZ in the environment).
    ::tzset();
    std::tm local{};
    // When the conversion fails, 1 stands in as an offset that is no whole minute, which leads
    // into the UTC branch below.
    long offset = ::localtime_r(&whole, &local) ? local.tm_gmtoff : 1;
    // An offset with seconds (old local mean times) has no ISO form: write that moment in UTC.
    if (offset % 60 != 0) {
        offset = 0;
        ::gmtime_r(&whole, &local);
    }
    std::string text;
    text.reserve(29);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    AppendDigits(text, local.tm_year + 1900L, 4);
    text += '-';
    AppendDigits(text, local.tm_mon + 1, 2);
    text += '-';
    AppendDigits(text, local.tm_mday, 2);
    text += 'T';
    AppendDigits(text, local.tm_hour, 2);
    text += ':';
    AppendDigits(text, local.tm_min, 2);
    text += ':';
    AppendDigits(text, local.tm_sec, 2);
    text += '.';
    AppendDigits(text, static_cast<long>((ms - secs).count()), 3);
    text += offset < 0 ? '-' : '+';
    // The sign is already written, so the magnitude is split: -12600 s gives 210 minutes, written
    // as -03:30.
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    AppendDigits(text, minutes / 60, 2);
    text += ':';
    AppendDigits(text, minutes % 60, 2);
    return text;
}

std::optional<WallTime> ParseTimestamp(std::string_view text) {
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    // The chain stops at the first mismatch, so the fields are read further down only when all six
    // were filled.
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // ok() knows month lengths and leap years, so 30 February is refused. A leap second written as
    // 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    // Any number of fraction digits; the clock keeps milliseconds.
    int millis = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int count = 0;
        // Digits after the third are consumed but dropped: ".123456" gives 123.
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++count)
            if (count < 3) millis = millis * 10 + (text[pos] - '0');
        if (count == 0) return std::nullopt;
        // Scales short fractions up: ".5" gives 5, then 50, then 500.
        for (; count < 3; ++count) millis *= 10;
    }

    int offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos++] == '-' ? -1 : 1;
        int offsetHours, offsetMins;
        if (!ReadDigits(text, pos, 2, offsetHours)) return std::nullopt;
        // The colon is optional, which admits both +01:00 and +0100.
        if (pos < text.size() && text[pos] == ':') ++pos;
        if (!ReadDigits(text, pos, 2, offsetMins) || offsetHours > 23 || offsetMins > 59) return std::nullopt;
        offsetMinutes = sign * (offsetHours * 60 + offsetMins);
    } else {
        return std::nullopt;
    }
    // Anything left over, even a space, makes the text invalid.
    if (pos != text.size()) return std::nullopt;

    // Local time minus offset is UTC: 13:05 at +01:00 is 12:05. The sum stays in milliseconds,
    // which hold any four-digit year; the range check must come before the conversion to the
    // clock's finer unit, which could overflow.
    const auto moment = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) +
                        milliseconds(millis) - minutes(offsetMinutes);
    // The clock counts finer than milliseconds and spans some centuries around 1970 only.
    if (moment < floor<milliseconds>(WallTime::min()) + days(1) ||
        moment > floor<milliseconds>(WallTime::max()) - days(1))
        return std::nullopt;
    return WallTime(moment);
}

}  // namespace engine
