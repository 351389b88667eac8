#include "platform/win/nls.h"

#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/lasterror.h"
#include "platform/win/settings.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

std::string Pattern(std::string_view setting, const char8_t* fallback)
{
    const std::string value = zq::GetSetting(setting, reinterpret_cast<const char*>(fallback));
    return zq::FromUtf8(value);
}

void AppendNumber(std::string& out, unsigned value, int width)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value > 0);
    while (static_cast<int>(digits.size()) < width)
        digits.insert(digits.begin(), '0');
    out += digits;
}

// A pattern as its parts: runs of one pattern letter, and literal text (quotes resolved).
struct Part {
    char letter = 0;  // 0: literal
    int count = 0;
    std::string text;
};

std::vector<Part> Split(std::string_view pattern, std::string_view letters)
{
    std::vector<Part> parts;
    auto literal = [&]() -> std::string& {
        if (parts.empty() || parts.back().letter != 0)
            parts.push_back(Part{});
        return parts.back().text;
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < pattern.size()) {
            // A trail byte may look like a pattern letter; the character is text.
            literal().append(pattern.substr(i, 2));
            i += 2;
        } else if (c == '\'') {
            ++i;
            std::string& text = literal();
            while (i < pattern.size()) {
                if (pattern[i] == '\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                        text.push_back('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (IsDBCSLeadByte(static_cast<BYTE>(pattern[i])) && i + 1 < pattern.size()) {
                    text.append(pattern.substr(i, 2));
                    i += 2;
                } else {
                    text.push_back(pattern[i++]);
                }
            }
        } else if (letters.find(c) != std::string_view::npos) {
            size_t end = i;
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            parts.push_back(Part{c, static_cast<int>(end - i), {}});
            i = end;
        } else {
            literal().push_back(c);
            ++i;
        }
    }
    return parts;
}

int Deliver(const std::string& text, LPSTR out, int size)
{
    const int needed = static_cast<int>(text.size()) + 1;
    if (size < 0 || (size > 0 && out == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (size == 0)
        return needed;
    if (needed > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, text.c_str(), static_cast<size_t>(needed));
    return needed;
}

SYSTEMTIME Current()
{
    SYSTEMTIME now {};
    GetLocalTime(&now);
    return now;
}

bool ValidDate(const SYSTEMTIME& date)
{
    if (date.wMonth < 1 || date.wMonth > 12 || date.wDay < 1 || date.wYear < 1601 || date.wYear > 30827)
        return false;
    int y = 0, m = 0, d = 0;
    const int64_t days = zq::clock::DaysFromCivil(date.wYear, date.wMonth, date.wDay);
    zq::clock::CivilFromDays(days, y, m, d);
    return y == date.wYear && m == date.wMonth && d == date.wDay;
}

int Weekday(const SYSTEMTIME& date)
{
    // Day 0 (1899-12-30) was a Saturday.
    const int64_t days = zq::clock::DaysFromCivil(date.wYear, date.wMonth, date.wDay);
    return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

std::string FirstSeparator(const std::string& pattern, std::string_view letters, const char* fallback)
{
    for (const Part& part : Split(pattern, letters))
        if (part.letter == 0 && !part.text.empty())
            return part.text;
    return fallback;
}

}  // namespace

int GetDateFormatA(LCID, DWORD flags, const SYSTEMTIME* date, LPCSTR format, LPSTR out, int size)
{
    if (format != nullptr && (flags & (DATE_SHORTDATE | DATE_LONGDATE))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const SYSTEMTIME when = date ? *date : Current();
    if (!ValidDate(when)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string pattern = format ? std::string(format)
                                : (flags & DATE_LONGDATE) ? zq::LongDatePattern() : zq::ShortDatePattern();
    std::string text;
    for (const Part& part : Split(pattern, "dMyg")) {
        switch (part.letter) {
        case 0: text += part.text; break;
        case 'd':
            if (part.count <= 2)
                AppendNumber(text, when.wDay, part.count);
            else
                text += part.count == 3 ? kDayNames[Weekday(when)].substr(0, 3) : kDayNames[Weekday(when)];
            break;
        case 'M':
            if (part.count <= 2)
                AppendNumber(text, when.wMonth, part.count);
            else
                text += part.count == 3 ? kMonthNames[when.wMonth - 1].substr(0, 3) : kMonthNames[when.wMonth - 1];
            break;
        case 'y':
            if (part.count <= 2)
                AppendNumber(text, when.wYear % 100, part.count);
            else
                AppendNumber(text, when.wYear, 4);
            break;
        case 'g': text += "A.D."; break;
        }
    }
    return Deliver(text, out, size);
}

int GetTimeFormatA(LCID, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR out, int size)
{
    const SYSTEMTIME when = time ? *time : Current();
    if (when.wHour > 23 || when.wMinute > 59 || when.wSecond > 59) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool force24 = flags & TIME_FORCE24HOURFORMAT;
    auto dropped = [&](char letter) {
        switch (letter) {
        case 's': return (flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS)) != 0;
        case 'm': return (flags & TIME_NOMINUTESORSECONDS) != 0;
        case 't': return force24 || (flags & TIME_NOTIMEMARKER) != 0;
        default: return false;
        }
    };
    std::vector<Part> parts = Split(format ? std::string(format) : zq::TimePattern(), "hHmst");
    // A part left out takes the separator in front of it along (for a leading part, the one after).
    std::vector<bool> keep(parts.size(), true);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].letter == 0 || !dropped(parts[i].letter))
            continue;
        keep[i] = false;
        if (i > 0 && parts[i - 1].letter == 0)
            keep[i - 1] = false;
        else if (i + 1 < parts.size() && parts[i + 1].letter == 0)
            keep[i + 1] = false;
    }
    const std::string marker = when.wHour < 12 ? zq::AmSymbol() : zq::PmSymbol();
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!keep[i])
            continue;
        const Part& part = parts[i];
        const int width = part.count >= 2 ? 2 : 1;
        switch (part.letter) {
        case 0: text += part.text; break;
        case 'H': AppendNumber(text, when.wHour, width); break;
        case 'h':
            if (force24)
                AppendNumber(text, when.wHour, width);
            else
                AppendNumber(text, when.wHour % 12 == 0 ? 12 : when.wHour % 12, width);
            break;
        case 'm': AppendNumber(text, when.wMinute, width); break;
        case 's': AppendNumber(text, when.wSecond, width); break;
        case 't':
            if (part.count >= 2 || marker.empty())
                text += marker;
            else
                text += marker.substr(0, IsDBCSLeadByte(static_cast<BYTE>(marker[0])) && marker.size() > 1 ? 2 : 1);
            break;
        }
    }
    return Deliver(text, out, size);
}

int GetLocaleInfoA(LCID, LCTYPE type, LPSTR out, int size)
{
    std::string text;
    switch (type) {
    case LOCALE_SDECIMAL: text = "."; break;
    case LOCALE_STHOUSAND: text = ","; break;
    case LOCALE_SDATE: text = zq::DateSeparator(); break;
    case LOCALE_STIME: text = zq::TimeSeparator(); break;
    case LOCALE_SSHORTDATE: text = zq::ShortDatePattern(); break;
    case LOCALE_SLONGDATE: text = zq::LongDatePattern(); break;
    case LOCALE_S1159: text = zq::AmSymbol(); break;
    case LOCALE_S2359: text = zq::PmSymbol(); break;
    case LOCALE_STIMEFORMAT: text = zq::TimePattern(); break;
    case LOCALE_IDEFAULTANSICODEPAGE: text = std::to_string(GetACP()); break;
    default: SetLastError(ERROR_INVALID_FLAGS); return 0;
    }
    return Deliver(text, out, size);
}

void GetLocalTime(LPSYSTEMTIME time)
{
    if (time == nullptr)
        return;
    const zq::clock::LocalTime now = zq::clock::Now();
    time->wYear = static_cast<WORD>(now.year);
    time->wMonth = static_cast<WORD>(now.month);
    time->wDayOfWeek = static_cast<WORD>(now.weekday);
    time->wDay = static_cast<WORD>(now.day);
    time->wHour = static_cast<WORD>(now.hour);
    time->wMinute = static_cast<WORD>(now.minute);
    time->wSecond = static_cast<WORD>(now.second);
    time->wMilliseconds = static_cast<WORD>(now.millisecond);
}

namespace zq {

std::string ShortDatePattern()
{
    return Pattern(kShortDateSetting, u8"yyyy-M-d");
}

std::string LongDatePattern()
{
    return Pattern(kLongDateSetting, u8"yyyy'年'M'月'd'日'");
}

std::string TimePattern()
{
    return Pattern(kTimeFormatSetting, u8"HH:mm:ss");
}

std::string AmSymbol()
{
    return Pattern(kAmSymbolSetting, u8"上午");
}

std::string PmSymbol()
{
    return Pattern(kPmSymbolSetting, u8"下午");
}

std::string DateSeparator()
{
    return FirstSeparator(ShortDatePattern(), "dMyg", "-");
}

std::string TimeSeparator()
{
    return FirstSeparator(TimePattern(), "hHmst", ":");
}

}  // namespace zq
