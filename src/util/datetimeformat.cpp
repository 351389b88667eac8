#include "util/datetimeformat.h"

std::string FormatDateByMask(const std::string& date, const std::string& mask)
{
    if (date.size() != 8 || mask.size() != 10)
        return date;
    char separator = mask[4];
    if (separator != '-' && separator != '/')
        return date;
    return date.substr(0, 4) + separator + date.substr(4, 2) + separator + date.substr(6, 2);
}

std::string FormatTimeByMask(const std::string& time, const std::string& mask)
{
    if (time.size() != 6 || mask.size() != 8 || mask[2] != ':')
        return time;
    return time.substr(0, 2) + ":" + time.substr(2, 2) + ":" + time.substr(4, 2);
}
