#pragma once

#include <cstdint>
#include <string>

// A calendar date with a time of day, held as separate fields. A text is read digit by digit
// and never checked against the calendar; a text of the wrong form gives all fields 0.
class QJDateTime {
public:
    // The current local date and time.
    QJDateTime();
    // dateOnly: 8 digits yyyymmdd. Else, not separated: 14 digits yyyymmddhhnnss; separated:
    // 19 characters with the digits at 0-3, 5-6, 8-9, 11-12, 14-15 and 17-18.
    QJDateTime(const std::string& text, bool separated, bool dateOnly);
    virtual ~QJDateTime() = default;

    int GetYear() const { return year_; }
    int GetMonth() const { return month_; }
    int GetDay() const { return day_; }
    int GetHour() const { return hour_; }
    int GetMinute() const { return minute_; }
    int GetSecond() const { return second_; }

    // yyyymmdd, each field padded with "0" on the left.
    std::string GetDateString() const;
    // yyyy-mm-dd hh:nn:ss
    std::string GetDateTimeString() const;

    // Year, month, day, hour, minute and second, in this order; weekday and day of year never
    // take part.
    bool operator==(const QJDateTime& other) const;
    bool operator<(const QJDateTime& other) const;
    bool operator>(const QJDateTime& other) const;

    // The signed months from b to a. roundUp counts every month begun (two dates in one month
    // are one month), otherwise the months completed by the day of the month.
    static int MonthsBetween(const QJDateTime& a, const QJDateTime& b, bool roundUp);

private:
    int32_t year_ = 0;
    int32_t month_ = 0;
    int32_t day_ = 0;
    int32_t hour_ = 0;
    int32_t minute_ = 0;
    int32_t second_ = 0;
    int32_t weekday_ = -1;
    int32_t yearDay_ = -1;
};
