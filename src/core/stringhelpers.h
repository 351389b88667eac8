#pragma once

#include <string>

#include "core/qjtypes.h"

// Byte-wise text helpers. A blank is the space character only; nothing here knows a locale.

QJString TrimString(const std::string& text);
QJString TrimBlanks(const std::string& text);
QJString TrimLeftBlanks(const std::string& text);
QJString TrimRightBlanks(const std::string& text);
QJString TrimLeadingChar(const std::string& text, char c);
QJString StripLeadingChar(const std::string& text, char c);
QJString TrimRightChar(const std::string& text, char c);
QJString UpperCaseString(const std::string& text);
QJString LowerCaseString(const std::string& text);
bool IsDigitString(const std::string& text);
QJString PadString(const std::string& text, unsigned width, char fill, bool atEnd);
QJString PadToWidth(const std::string& text, unsigned width, char fill, bool atEnd);
QJString IntToQJString(int value);
// Reads "0x..." as hexadecimal and anything else as a decimal; 0 when no digit is found.
long StringToLong(const std::string& text);
int StringToInt(const std::string& text);
QJString DoubleToText(double value, int decimals);
QJString ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
// Leaves out as it was when text or separator is empty.
void SplitString(QJStringVector& out, const std::string& text, const std::string& separator,
                 bool keepEmpty);
// Appends to out; a CR before each LF is dropped.
void SplitLines(const std::string& text, QJStringVector& out, bool keepEmpty);
QJStringVector SplitText(const std::string& text, const std::string& separator, bool keepEmpty);
void SplitTable(QJStringVector2D& out, const std::string& text, const std::string& columnSeparator,
                const std::string& rowSeparator, bool keepEmpty);
QJString JoinStrings(const QJStringVector& items, const std::string& separator, bool trailing);
int IndexOfString(const QJStringVector& items, const std::string& text);
bool IsInStringVector(const QJStringVector& items, const std::string& text);
