/*
 * Cuts stored date and time texts by position and joins them with separators, without checking
 * that they are real dates or times, and formats the current local time for printouts through the
 * Windows locale calls.
 */
#include "util/datetimeformat.h"

#include "platform/win/nls.h"

std::string FormatDateByMask(const std::string& date, const std::string& mask)
{
    if (date.size() != 8 || mask.size() != 10)
        return date;
    char separator = mask[4];
    if (separator != '-' && separator != '/')
        return date;
    // "20240305" with "/" in the mask becomes "2024/03/05".
    return date.substr(0, 4) + separator + date.substr(4, 2) + separator + date.substr(6, 2);
}

std::string FormatTimeByMask(const std::string& time, const std::string& mask)
{
    if (time.size() != 6 || mask.size() != 8 || mask[2] != ':')
        return time;
    return time.substr(0, 2) + ":" + time.substr(2, 2) + ":" + time.substr(4, 2);
}

std::string GetPrintDateTimeText()
{
    // One reading of the clock for both parts, so that midnight cannot fall between them.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char date[50] = {};
    char time[50] = {};
    if (GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, sizeof date) == 0)
        date[0] = '\0';
    if (GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, &now, nullptr,
                       time, sizeof time) == 0)
        time[0] = '\0';
    // The blank is written even when a part is empty, so two failed calls give a single blank.
    return std::string(date) + " " + time;
}
