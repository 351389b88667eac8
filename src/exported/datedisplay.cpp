/*
 * Lays out date and time texts for display by cutting them at fixed positions. DisplayDateTime
 * brings its input to size first, DisplayDate gives the empty text for a wrong length, and
 * ChangDateFormat hands such input back unchanged. The Chinese layouts take their unit words in
 * the encoding that IsSystemBig5 selects.
 */
#include "exported/datedisplay.h"

#include <string_view>

#include "exported/wordtables.h"

QJString DisplayDateTime(const std::string& stamp, bool compact, bool minutes, bool slashes)
{
    std::string s = stamp;
    // Keeps the cuts below in range: 20240131 gets the time 000000, and whatever follows the
    // seconds is dropped.
    s.resize(14, '0');
    // The views below point into s, so it must not change from here on.
    const std::string_view v = s;
    const std::string_view year = v.substr(0, 4), month = v.substr(4, 2), day = v.substr(6, 2),
                           hour = v.substr(8, 2), minute = v.substr(10, 2),
                           second = v.substr(12, 2);
    QJString out;
    out.reserve(32);
    if (compact || slashes) {
        // compact wins when both flags are set: 20240131-15:04:05 rather than 2024/01/31 15:04:05.
        const bool dash = compact;
        out.append(year);
        if (!dash)
            out += '/';
        out.append(month);
        if (!dash)
            out += '/';
        out.append(day);
        out += dash ? '-' : ' ';
        out.append(hour);
        if (minutes) {
            out += ':';
            out.append(minute);
            out += ':';
            out.append(second);
        }
        return out;
    }
    const bool big5 = IsSystemBig5();
    out.append(year).append(zq::WordText(zq::kNian, big5));
    out.append(month).append(zq::WordText(zq::kYue, big5));
    out.append(day).append(zq::WordText(zq::kRi, big5));
    out.append(hour).append(zq::WordText(zq::kShiHour, big5));
    if (minutes) {
        out.append(minute).append(zq::WordText(zq::kFenMinute, big5));
        out.append(second).append(zq::WordText(zq::kMiao, big5));
    }
    return out;
}

QJString DisplayDate(const std::string& date, bool dashes)
{
    if (date.size() != 8)
        return {};
    const std::string_view v = date;
    QJString out;
    if (dashes) {
        out.append(v.substr(0, 4)).append("-").append(v.substr(4, 2)).append("-").append(
            v.substr(6, 2));
        return out;
    }
    const bool big5 = IsSystemBig5();
    out.append(v.substr(0, 4)).append(zq::WordText(zq::kNian, big5));
    out.append(v.substr(4, 2)).append(zq::WordText(zq::kYue, big5));
    out.append(v.substr(6, 2)).append(zq::WordText(zq::kRi, big5));
    return out;
}

QJString ChangDateFormat(const std::string& date)
{
    if (date.size() != 10)
        return date;
    // Skips positions 4 and 7 whatever they hold, so 2024-01-31 becomes 20240131.
    return date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
}
