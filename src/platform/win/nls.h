#pragma once

// Dates and times as the system's regional settings show them. The patterns come from the
// settings "SHORTDATE" (default yyyy-M-d), "LONGDATE" (default yyyy'年'M'月'd'日'), "TIMEFORMAT"
// (default HH:mm:ss), "AMSYMBOL" and "PMSYMBOL" (default 上午 and 下午); setting values are
// UTF-8 and are used in the process code page.

#include "platform/win/wintypes.h"

#include <string>
#include <string_view>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 is Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

using LCTYPE = DWORD;

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr DWORD DATE_SHORTDATE = 0x1;
inline constexpr DWORD DATE_LONGDATE = 0x2;
inline constexpr DWORD TIME_NOMINUTESORSECONDS = 0x1;
inline constexpr DWORD TIME_NOSECONDS = 0x2;
inline constexpr DWORD TIME_NOTIMEMARKER = 0x4;
inline constexpr DWORD TIME_FORCE24HOURFORMAT = 0x8;

inline constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
inline constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;
inline constexpr LCTYPE LOCALE_SDATE = 0x1D;
inline constexpr LCTYPE LOCALE_STIME = 0x1E;
inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
inline constexpr LCTYPE LOCALE_SLONGDATE = 0x20;
inline constexpr LCTYPE LOCALE_S1159 = 0x28;
inline constexpr LCTYPE LOCALE_S2359 = 0x29;
inline constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x1004;

inline constexpr DWORD ERROR_INVALID_FLAGS = 1004;

// A null date or time is now (the process clock). A null format takes the pattern of the
// flags (DATE_SHORTDATE or DATE_LONGDATE; the time pattern). Results count the zero; a size
// of 0 asks for the size needed.
int GetDateFormatA(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR format, LPSTR out, int size);
int GetTimeFormatA(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR out, int size);
int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR out, int size);
void GetLocalTime(LPSYSTEMTIME time);

namespace zq {

inline constexpr std::string_view kShortDateSetting = "SHORTDATE";
inline constexpr std::string_view kLongDateSetting = "LONGDATE";
inline constexpr std::string_view kTimeFormatSetting = "TIMEFORMAT";
inline constexpr std::string_view kAmSymbolSetting = "AMSYMBOL";
inline constexpr std::string_view kPmSymbolSetting = "PMSYMBOL";

// The patterns and symbols in the process code page.
std::string ShortDatePattern();
std::string LongDatePattern();
std::string TimePattern();
std::string AmSymbol();
std::string PmSymbol();
// The first separator of a pattern: the date separator of the short date, the time one of the
// time pattern.
std::string DateSeparator();
std::string TimeSeparator();

}  // namespace zq
