/*
 * Converts between calendar fields and a count of days whose fraction is the time of day. The
 * encoders check their ranges first and write the result only on success. Both decoders go through
 * one rounding helper, so the date and the time read from one value agree.
 */
#include "platform/vcl/tdatetime.h"

#include <cmath>
#include <cstdlib>

#include "platform/win/clock.h"

namespace {

constexpr int64_t kMsPerDay = 86400000;

// The value to whole milliseconds, split into its day (counted towards zero, as the value's
// whole part) and the milliseconds into that day.
void Split(double value, int64_t& day, int64_t& msInDay)
{
    // Rounding comes before the split, so a value less than half a millisecond short of midnight
    // carries into the next day as 00:00.
    int64_t total = std::llround(value * static_cast<double>(kMsPerDay));
    day = total / kMsPerDay;
    // The remainder is taken of the magnitude: -1.25 is -108000000 ms, which gives day -1 and
    // 21600000 ms, or 06:00.
    msInDay = std::llabs(total) % kMsPerDay;
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the index inside kDays; a month out of range has 0 days.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    out = TDateTime(static_cast<double>(zq::clock::DaysFromCivil(year, month, day)));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return false;
    // 06:00 makes 21600000 ms, stored as 0.25. The largest time accepted, 86399999 ms, stays below
    // one whole day.
    int64_t ms = hour * 3600000LL + minute * 60000LL + second * 1000LL + millisecond;
    out = TDateTime(static_cast<double>(ms) / static_cast<double>(kMsPerDay));
    return true;
}

void DecodeDate(const TDateTime& value, unsigned short& year, unsigned short& month,
                unsigned short& day)
{
    int64_t days = 0, ms = 0;
    Split(value.Val, days, ms);
    int y = 0, m = 0, d = 0;
    zq::clock::CivilFromDays(days, y, m, d);
    year = static_cast<unsigned short>(y);
    month = static_cast<unsigned short>(m);
    day = static_cast<unsigned short>(d);
}

void DecodeTime(const TDateTime& value, unsigned short& hour, unsigned short& minute,
                unsigned short& second, unsigned short& millisecond)
{
    int64_t days = 0, ms = 0;
    Split(value.Val, days, ms);
    hour = static_cast<unsigned short>(ms / 3600000);
    // Whole minutes, less those already counted as hours: 45296789 ms is 754 minutes, and 754 % 60
    // leaves 34, for 12:34:56.789.
    minute = static_cast<unsigned short>(ms / 60000 % 60);
    second = static_cast<unsigned short>(ms / 1000 % 60);
    millisecond = static_cast<unsigned short>(ms % 1000);
}

void TDateTime::DecodeDate(unsigned short* year, unsigned short* month, unsigned short* day) const
{
    unsigned short y = 0, m = 0, d = 0;
    ::DecodeDate(*this, y, m, d);
    // A caller passes null for a part it does not want.
    if (year) *year = y;
    if (month) *month = m;
    if (day) *day = d;
}

void TDateTime::DecodeTime(unsigned short* hour, unsigned short* minute, unsigned short* second,
                           unsigned short* millisecond) const
{
    unsigned short h = 0, n = 0, s = 0, z = 0;
    ::DecodeTime(*this, h, n, s, z);
    if (hour) *hour = h;
    if (minute) *minute = n;
    if (second) *second = s;
    if (millisecond) *millisecond = z;
}

TDateTime Now()
{
    // One reading serves both halves, so midnight cannot fall between the date and the time.
    zq::clock::LocalTime t = zq::clock::Now();
    TDateTime date, time;
    TryEncodeDate(t.year, t.month, t.day, date);
    TryEncodeTime(t.hour, t.minute, t.second, t.millisecond, time);
    return TDateTime(date.Val + time.Val);
}

TDateTime Date()
{
    zq::clock::LocalTime t = zq::clock::Now();
    TDateTime date;
    TryEncodeDate(t.year, t.month, t.day, date);
    return date;
}
