#pragma once

#include <cstdint>

#include "platform/rtl/ansistring.h"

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

// Raise EConvertError for the values that the Try forms refuse.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

// The date moved by whole months; a day beyond the end of the new month becomes its last day
// (31 January plus one month is the end of February). The time of day is kept.
TDateTime IncMonth(const TDateTime& value, int months = 1);

// Now and Date read the one clock (platform/win/clock.h).
TDateTime Now();
TDateTime Date();

// The date and time settings of the conversions below. The globals are the process's; a caller
// that reads with other settings passes its own copy and leaves the globals as they are.
struct TFormatSettings {
    char DateSeparator = '-';
    char TimeSeparator = ':';
    AnsiString ShortDateFormat = "yyyy-m-d";
    AnsiString LongTimeFormat = "hh:nn:ss";
};

// Taken at start from the system's short date and time patterns (platform/win/nls.h).
extern char DateSeparator;
extern char TimeSeparator;
extern AnsiString ShortDateFormat;
extern AnsiString LongTimeFormat;

namespace zq {
// Takes the four settings above again from the system, as at start.
void LoadDateSettingsFromSystem();
} // namespace zq

TFormatSettings CurrentFormatSettings();

// Patterns: y (yy two digits, yyyy four), m and mm month (minutes after an hour), d and dd day,
// h and hh hour (24-hour), n and nn minute, s and ss second, z and zzz millisecond, c the short
// date and the long time, "/" and ":" the separators, text in quotes as it is; letters are
// matched without regard to case and every other character is copied.
AnsiString FormatDateTime(const AnsiString& format, const TDateTime& value);
AnsiString FormatDateTime(const AnsiString& format, const TDateTime& value,
                          const TFormatSettings& settings);

// Three numbers separated by the date separator, in the order in which the short date format
// names year, month and day; blanks around are allowed; a year of one or two digits is in the
// current century. Raise EConvertError "'text' is not a valid date" and the like.
TDateTime StrToDate(const AnsiString& text);
TDateTime StrToDate(const AnsiString& text, const TFormatSettings& settings);
// Hour and minute, optionally seconds and milliseconds after ".", by the time separator.
TDateTime StrToTime(const AnsiString& text);
TDateTime StrToTime(const AnsiString& text, const TFormatSettings& settings);
// A date, optionally followed by blanks and a time.
TDateTime StrToDateTime(const AnsiString& text);
TDateTime StrToDateTime(const AnsiString& text, const TFormatSettings& settings);
