#pragma once

#include <cstdint>

// The class library's date value: days since 1899-12-30 in the whole part, the time of day as
// the fraction of a day. Before 1899-12-30 the whole part counts back and the fraction still
// counts forward from midnight (-1.25 is 1899-12-29 06:00).
class TDateTime {
public:
    TDateTime() = default;
    TDateTime(double value) : Val(value) {}

    operator double() const { return Val; }

    void DecodeDate(unsigned short* year, unsigned short* month, unsigned short* day) const;
    void DecodeTime(unsigned short* hour, unsigned short* minute, unsigned short* second,
                    unsigned short* millisecond) const;

    double Val = 0;
};

// The zero date value, 1899-12-30 00:00.
inline constexpr double kZeroDateTime = 0.0;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// False when the date is outside years 1 to 9999, months 1 to 12 or the days of its month.
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
// False when hour is not below 24, minute or second not below 60, or millisecond not below 1000.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out);

void DecodeDate(const TDateTime& value, unsigned short& year, unsigned short& month,
                unsigned short& day);
void DecodeTime(const TDateTime& value, unsigned short& hour, unsigned short& minute,
                unsigned short& second, unsigned short& millisecond);

// Now and Date read the one clock (platform/win/clock.h).
TDateTime Now();
TDateTime Date();
