#include "util/qjdatetime.h"

#include "core/stringhelpers.h"
#include "platform/win/clock.h"
#include "util/numberhelpers.h"

QJDateTime::QJDateTime()
{
    zq::clock::LocalTime now = zq::clock::Now();
    year_ = now.year;
    month_ = now.month;
    day_ = now.day;
    hour_ = now.hour;
    minute_ = now.minute;
    second_ = now.second;
    weekday_ = now.weekday;
    yearDay_ = now.yearDay;
}

QJDateTime::QJDateTime(const std::string& text, bool separated, bool dateOnly)
{
    std::string digits;
    if (dateOnly) {
        if (text.size() == 8)
            digits = text;
    } else if (!separated) {
        if (text.size() == 14)
            digits = text;
    } else if (text.size() == 19) {
        digits = text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2) + text.substr(11, 2) +
                 text.substr(14, 2) + text.substr(17, 2);
    }
    if (digits.empty() || !IsDigitString(digits))
        return;
    year_ = static_cast<int32_t>(StrToLong(digits.substr(0, 4)));
    month_ = static_cast<int32_t>(StrToLong(digits.substr(4, 2)));
    day_ = static_cast<int32_t>(StrToLong(digits.substr(6, 2)));
    if (!dateOnly) {
        hour_ = static_cast<int32_t>(StrToLong(digits.substr(8, 2)));
        minute_ = static_cast<int32_t>(StrToLong(digits.substr(10, 2)));
        second_ = static_cast<int32_t>(StrToLong(digits.substr(12, 2)));
    }
}

namespace {

std::string Padded(int value, unsigned width)
{
    return PadString(LongToString(value), width, '0', false);
}

} // namespace

std::string QJDateTime::GetDateString() const
{
    return Padded(year_, 4) + Padded(month_, 2) + Padded(day_, 2);
}

std::string QJDateTime::GetDateTimeString() const
{
    return Padded(year_, 4) + "-" + Padded(month_, 2) + "-" + Padded(day_, 2) + " " +
           Padded(hour_, 2) + ":" + Padded(minute_, 2) + ":" + Padded(second_, 2);
}

bool QJDateTime::operator==(const QJDateTime& other) const
{
    return year_ == other.year_ && month_ == other.month_ && day_ == other.day_ &&
           hour_ == other.hour_ && minute_ == other.minute_ && second_ == other.second_;
}

bool QJDateTime::operator<(const QJDateTime& other) const
{
    const int32_t mine[6] = {year_, month_, day_, hour_, minute_, second_};
    const int32_t theirs[6] = {other.year_, other.month_, other.day_,
                               other.hour_, other.minute_, other.second_};
    for (int i = 0; i < 6; ++i)
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i];
    return false;
}

bool QJDateTime::operator>(const QJDateTime& other) const
{
    return !(*this == other) && !(*this < other);
}

int QJDateTime::MonthsBetween(const QJDateTime& a, const QJDateTime& b, bool roundUp)
{
    if (a.year_ == b.year_ && a.month_ == b.month_)
        return roundUp ? 1 : 0;
    int sign = a > b ? 1 : -1;
    const QJDateTime& later = a > b ? a : b;
    const QJDateTime& earlier = a > b ? b : a;
    int count = (later.year_ - earlier.year_) * 12 + later.month_ - earlier.month_;
    if (later.day_ < earlier.day_ && !roundUp)
        --count;
    else if (later.day_ > earlier.day_ && roundUp)
        ++count;
    return count * sign;
}
