#pragma once

#include <string>

// Display forms of stored date and time texts, and the time stamp of a printout.

// An 8-character date cut as yyyy, separator, mm, separator, dd when the mask has 10 characters
// and "-" or "/" as its fifth; otherwise the date unchanged.
std::string FormatDateByMask(const std::string& date, const std::string& mask);
// A 6-character time as hh:mm:ss when the mask has 8 characters and ":" as its third;
// otherwise the time unchanged.
std::string FormatTimeByMask(const std::string& time, const std::string& mask);
// The local date in the system's short date form, a blank, and the local time in its time
// form on the 24-hour clock without seconds. A part the system cannot format is empty.
std::string GetPrintDateTimeText();
