/*
 * Converts between day-count values, calendar fields and text. A value's whole part is the day and
 * its fraction the time, and the decoders share Split, so date and time are rounded alike.
 * Formatting walks a pattern run by run, while parsing reads numbers with a Scanner and takes the
 * field order from the short date pattern. Overloads without settings copy the four global format
 * variables at each call; these are first filled from the system when the unit is initialized, and
 * LoadDateSettingsFromSystem refills them.
 */
#include "platform/rtl/tdatetime.h"

#include <cmath>
#include <cstdlib>

#include "platform/rtl/exceptions.h"
#include "platform/win/clock.h"
#include "platform/win/nls.h"

namespace {

constexpr int64_t kMsPerDay = 86400000;

// The value to whole milliseconds, split into its day (counted towards zero, as the value's
// whole part) and the milliseconds into that day.
void Split(double value, int64_t& day, int64_t& msInDay)
{
    // Rounding comes before the split, so a value a hair below midnight becomes the next day at 0
    // ms and not a day with 24 hours. For -1.25 the total is -108000000, which gives day -1 and
    // 21600000 ms, or 06:00.
    int64_t total = std::llround(value * static_cast<double>(kMsPerDay));
    day = total / kMsPerDay;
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
    // Zero days for a month outside 1 to 12 also keeps the table index in range.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out)
{
    // The month is tested before DaysInMonth is asked. On refusal out keeps what it held.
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
    // The result is a fraction of a day: 18:00 is 64800000 ms, divided by 86400000 gives 0.75. The
    // limits above refuse 24:00 and a 60th second, so it stays below 1.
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
    // For 21661500 ms: 6 hours, 361 % 60 = 1 minute, 21661 % 60 = 1 second and 500 ms.
    hour = static_cast<unsigned short>(ms / 3600000);
    minute = static_cast<unsigned short>(ms / 60000 % 60);
    second = static_cast<unsigned short>(ms / 1000 % 60);
    millisecond = static_cast<unsigned short>(ms % 1000);
}

void TDateTime::DecodeDate(unsigned short* year, unsigned short* month, unsigned short* day) const
{
    // Decoded into locals first, so a caller may pass null for the parts it does not want.
    unsigned short y = 0, m = 0, d = 0;
    ::DecodeDate(*this, y, m, d);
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
    // One reading of the clock serves both halves; two readings around midnight could join the old
    // date to the new time.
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

namespace {

// A system pattern in the class library's notation: each letter outside quotes through
// `letter`, which gives 0 to leave it out.
template <class Map>
std::string Converted(std::string_view pattern, Map letter)
{
    std::string out;
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            // Only the same mark closes a quotation, so the other kind inside it is plain text.
            // The marks themselves are copied too, because FormatInto needs them to recognize the
            // literal.
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            c = letter(c);
            if (c == 0)
                continue;
        }
        out += c;
    }
    return out;
}

// Months are "m" there.
AnsiString DateFormatFromSystem(std::string_view pattern)
{
    // The pattern dd 'de' MMMM becomes dd 'de' mmmm: the quoted part stays as it is.
    return AnsiString(Converted(pattern, [](char c) { return c == 'M' ? 'm' : c; }));
}

// Hours are "h" (the day has 24 of them here, so the morning and afternoon marker "t" is left
// out) and minutes "n".
AnsiString TimeFormatFromSystem(std::string_view pattern)
{
    // H:mm:ss becomes h:nn:ss. From h:mm:ss tt the marker goes but its blank stays, which is why
    // the ends are trimmed below.
    std::string out = Converted(pattern, [](char c) {
        return c == 'H' ? 'h' : c == 'm' ? 'n' : c == 't' ? '\0' : c;
    });
    size_t first = out.find_first_not_of(' ');
    size_t last = out.find_last_not_of(' ');
    // A pattern that is empty or has nothing but blanks left falls back to a full 24-hour time.
    return first == std::string::npos ? AnsiString("hh:nn:ss")
                                      : AnsiString(out.substr(first, last - first + 1));
}

char FirstOr(const std::string& text, char fallback)
{
    // The separators are single characters here, so of a longer system separator only the first
    // character counts.
    return text.empty() ? fallback : text[0];
}

} // namespace

char DateSeparator = FirstOr(zq::DateSeparator(), '-');
char TimeSeparator = FirstOr(zq::TimeSeparator(), ':');
AnsiString ShortDateFormat = DateFormatFromSystem(zq::ShortDatePattern());
AnsiString LongTimeFormat = TimeFormatFromSystem(zq::TimePattern());

namespace zq {

// Reads all four settings again and overwrites whatever the program has assigned to them. The
// leading :: picks the global variables, since the functions of this namespace hide two of them by
// name.
void LoadDateSettingsFromSystem()
{
    ::DateSeparator = FirstOr(zq::DateSeparator(), '-');
    ::TimeSeparator = FirstOr(zq::TimeSeparator(), ':');
    ::ShortDateFormat = DateFormatFromSystem(zq::ShortDatePattern());
    ::LongTimeFormat = TimeFormatFromSystem(zq::TimePattern());
}

} // namespace zq

TFormatSettings CurrentFormatSettings()
{
    TFormatSettings settings;
    settings.DateSeparator = DateSeparator;
    settings.TimeSeparator = TimeSeparator;
    settings.ShortDateFormat = ShortDateFormat;
    settings.LongTimeFormat = LongTimeFormat;
    return settings;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime out;
    if (!TryEncodeDate(year, month, day, out))
        throw EConvertError("Invalid argument to date encode");
    return out;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    TDateTime out;
    if (!TryEncodeTime(hour, minute, second, millisecond, out))
        throw EConvertError("Invalid argument to time encode");
    return out;
}

TDateTime IncMonth(const TDateTime& value, int months)
{
    unsigned short y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    // Counts months from year 0 in 64 bits, so a large step cannot overflow. One month after 31
    // January 2023 is 24276 + 0 + 1 = 24277, which gives year 2023, month 2, and the day is then
    // cut to 28.
    int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    // Rounds down for negative counts too, so the month stays within 1 to 12: index -1 gives year
    // -1, month 12. Such years are refused below.
    int64_t year = index >= 0 ? index / 12 : -((-index + 11) / 12);
    int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1 || year > 9999)
        throw EConvertError("Invalid argument to date encode");
    int day = d;
    int last = DaysInMonth(static_cast<int>(year), month);
    if (day > last)
        day = last;
    TDateTime date = EncodeDate(static_cast<int>(year), month, day);
    // The time of day counts forward from midnight on both sides of the zero date.
    int64_t wholeDay = 0, ms = 0;
    Split(value.Val, wholeDay, ms);
    double time = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
    // Below the zero date the fraction adds to the distance from zero: day -2 at 06:00 is -2.25.
    // Adding would give -1.75, which Split reads as day -1 at 18:00.
    return TDateTime(date.Val < 0 ? date.Val - time : date.Val + time);
}

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Width is a minimum: 7 at width 2 gives 07, while 123 stays whole. A negative value is written as
// 0.
void AppendNumber(std::string& out, int value, int width)
{
    char digits[12];
    int n = 0;
    unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
    // Digits come out lowest first and are written back in reverse; testing at the end gives zero
    // its one digit.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = n; i < width; ++i)
        out += '0';
    while (n > 0)
        out += digits[--n];
}

// Appends the value as the pattern describes. Letters count without regard to case, and a run of
// the same letter is one field whose length chooses the width. The depth tells a caller's pattern
// (0) from a settings pattern expanded for the letter c (1).
void FormatInto(std::string& out, std::string_view format, const TDateTime& value,
                const TFormatSettings& settings, int depth)
{
    unsigned short year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, ms);
    bool afterHour = false;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        char l = Lower(c);
        size_t run = 1;
        while (i + run < format.size() && Lower(format[i + run]) == l)
            ++run;
        switch (l) {
        case 'y':
            // For 2024, y and yy give 24, and three letters or more give 2024.
            if (run <= 2)
                AppendNumber(out, year % 100, 2);
            else
                AppendNumber(out, year, 4);
            break;
        case 'm':
            // The letter m means minutes when the last field before it was an hour, and the month
            // otherwise: hh:mm gives hour and minute, dd/mm day and month. Separators and quoted
            // text in between do not change this.
            if (afterHour)
                AppendNumber(out, minute, run >= 2 ? 2 : 1);
            else
                AppendNumber(out, month, run >= 2 ? 2 : 1);
            break;
        case 'd':
            AppendNumber(out, day, run >= 2 ? 2 : 1);
            break;
        case 'h':
            AppendNumber(out, hour, run >= 2 ? 2 : 1);
            break;
        case 'n':
            AppendNumber(out, minute, run >= 2 ? 2 : 1);
            break;
        case 's':
            AppendNumber(out, second, run >= 2 ? 2 : 1);
            break;
        case 'z':
            // 7 ms gives 007 with three letters or more, and a bare 7 with one or two.
            AppendNumber(out, ms, run >= 3 ? 3 : 1);
            break;
        case 'c':
            run = 1;
            // A c inside a settings pattern writes nothing; expanding it again could recurse
            // without end.
            if (depth == 0) {
                FormatInto(out, settings.ShortDateFormat.View(), value, settings, 1);
                // The time is left out at exactly midnight, and milliseconds alone do not bring it
                // back.
                if (hour != 0 || minute != 0 || second != 0) {
                    out += ' ';
                    FormatInto(out, settings.LongTimeFormat.View(), value, settings, 1);
                }
            }
            break;
        case '/':
            run = 1;
            // The slash stands for the configured separator, as the colon below does for times. A
            // literal slash has to be quoted.
            out += settings.DateSeparator;
            break;
        case ':':
            run = 1;
            out += settings.TimeSeparator;
            break;
        case '"':
        case '\'':
            {
                size_t close = format.find(c, i + 1);
                // A quotation that is not closed runs to the end of the pattern.
                size_t end = close == std::string_view::npos ? format.size() : close;
                out.append(format.substr(i + 1, end - i - 1));
                // Covers both marks as well as the text: 'at' takes up four characters. It
                // replaces the run counted above, which saw only repeated marks.
                run = (close == std::string_view::npos ? end : close + 1) - i;
            }
            break;
        default:
            // Other characters are copied one at a time, so a run of them keeps its length and its
            // case.
            run = 1;
            out += c;
            break;
        }
        if (l == 'h')
            afterHour = true;
        else if (l == 'm' || l == 'y' || l == 'd' || l == 'n' || l == 's' || l == 'z' || l == 'c')
            afterHour = false;
        i += run;
    }
}

// A reader over the text for the scans below; blanks are the space only.
struct Scanner {
    std::string_view text;
    size_t pos = 0;

    void SkipBlanks()
    {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    }
    bool Number(int& value, int& digits)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        // Nine digits at most keep the value below 1000000000, within an int. A tenth digit stays
        // unread and makes the next check of the caller fail.
        while (pos < text.size() && IsDigit(text[pos]) && digits < 9) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        return digits > 0;
    }
    bool Char(char c)
    {
        // Blanks are skipped even when the character then does not match, so a failed call can
        // still move pos.
        SkipBlanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return pos == text.size();
    }
};

enum class DateOrder { YMD, MDY, DMY };

DateOrder OrderOf(std::string_view format)
{
    // The first of y, m and d in the pattern decides: dd.mm.yyyy gives day, month, year. A pattern
    // with none of them counts as year first.
    for (char c : format) {
        switch (Lower(c)) {
        case 'y':
            return DateOrder::YMD;
        case 'm':
            return DateOrder::MDY;
        case 'd':
            return DateOrder::DMY;
        default:
            break;
        }
    }
    return DateOrder::YMD;
}

bool ScanDate(Scanner& in, const TFormatSettings& settings, TDateTime& out)
{
    int n[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
    // All three numbers and both separators are required, with blanks allowed around them. What
    // follows the last number is left for the caller to check.
    if (!in.Number(n[0], digits[0]) || !in.Char(settings.DateSeparator) ||
        !in.Number(n[1], digits[1]) || !in.Char(settings.DateSeparator) ||
        !in.Number(n[2], digits[2]))
        return false;
    int y = 0, m = 0, d = 0, yearDigits = 0;
    switch (OrderOf(settings.ShortDateFormat.View())) {
    case DateOrder::YMD:
        y = n[0], m = n[1], d = n[2], yearDigits = digits[0];
        break;
    case DateOrder::MDY:
        m = n[0], d = n[1], y = n[2], yearDigits = digits[2];
        break;
    case DateOrder::DMY:
        d = n[0], m = n[1], y = n[2], yearDigits = digits[2];
        break;
    }
    // The digits typed decide, not the value: 24 gets the century of the current year, so in 2031
    // it means 2024 and 99 means 2099, while 0024 stays the year 24.
    if (yearDigits <= 2)
        y += zq::clock::Now().year / 100 * 100;
    return TryEncodeDate(y, m, d, out);
}

bool ScanTime(Scanner& in, const TFormatSettings& settings, TDateTime& out)
{
    int h = 0, n = 0, s = 0, z = 0, digits = 0;
    if (!in.Number(h, digits) || !in.Char(settings.TimeSeparator) || !in.Number(n, digits))
        return false;
    // Seconds are optional, but once their separator is there a number must follow: 10:30 is read,
    // 10:30: is refused.
    if (in.Char(settings.TimeSeparator)) {
        if (!in.Number(s, digits))
            return false;
        // The digits after the dot are a plain count of milliseconds: .5 is 5 ms and .500 is half
        // a second.
        if (in.Char('.') && !in.Number(z, digits))
            return false;
    }
    return TryEncodeTime(h, n, s, z, out);
}

[[noreturn]] void Invalid(const AnsiString& text, const char* what)
{
    throw EConvertError("'" + text + "' is not a valid " + what);
}

} // namespace

AnsiString FormatDateTime(const AnsiString& format, const TDateTime& value,
                          const TFormatSettings& settings)
{
    std::string out;
    // An empty format means c: the short date, then the time unless it is midnight.
    FormatInto(out, format.IsEmpty() ? std::string_view("c") : format.View(), value, settings, 0);
    return AnsiString(std::move(out));
}

AnsiString FormatDateTime(const AnsiString& format, const TDateTime& value)
{
    return FormatDateTime(format, value, CurrentFormatSettings());
}

TDateTime StrToDate(const AnsiString& text, const TFormatSettings& settings)
{
    Scanner in{text.View()};
    TDateTime out;
    // Trailing blanks are accepted; anything else left after the date makes the whole text
    // invalid.
    if (!ScanDate(in, settings, out) || !in.AtEnd())
        Invalid(text, "date");
    return out;
}

TDateTime StrToDate(const AnsiString& text)
{
    return StrToDate(text, CurrentFormatSettings());
}

TDateTime StrToTime(const AnsiString& text, const TFormatSettings& settings)
{
    Scanner in{text.View()};
    TDateTime out;
    if (!ScanTime(in, settings, out) || !in.AtEnd())
        Invalid(text, "time");
    return out;
}

TDateTime StrToTime(const AnsiString& text)
{
    return StrToTime(text, CurrentFormatSettings());
}

TDateTime StrToDateTime(const AnsiString& text, const TFormatSettings& settings)
{
    Scanner in{text.View()};
    TDateTime date, time;
    if (!ScanDate(in, settings, date))
        Invalid(text, "date and time");
    // AtEnd moves past blanks, so an unchanged position afterwards means that none stood there:
    // 2024-01-02T10:00 is refused for this reason. A date with no time after it is accepted.
    size_t afterDate = in.pos;
    if (!in.AtEnd()) {
        // A blank stands between the date and the time.
        if (in.pos == afterDate || !ScanTime(in, settings, time) || !in.AtEnd())
            Invalid(text, "date and time");
    }
    // The time is subtracted below the zero date for the same reason as in IncMonth.
    return TDateTime(date.Val < 0 ? date.Val - time.Val : date.Val + time.Val);
}

TDateTime StrToDateTime(const AnsiString& text)
{
    return StrToDateTime(text, CurrentFormatSettings());
}
