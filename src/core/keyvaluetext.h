#pragma once

#include <string>
#include <string_view>

#include "core/qjtypes.h"

class QJStringBuffer;

// The key/value text form of records, record lists and sectioned tables. A record stays on one
// line: line breaks inside values travel as two marker texts.

namespace zq {

inline constexpr std::string_view kPairSeparator = " ;";
inline constexpr std::string_view kLineSeparator = "\r\n";
// Stands for CR LF inside a value; a lone CR is written as it is.
inline constexpr std::string_view kCrMarker = "<+Rx7Ytsc/>";
// Stands for a lone LF inside a value.
inline constexpr std::string_view kLfMarker = "<+Nx7Ytsc/>";


QJString EscapeValue(const std::string& value);
QJString UnescapeValue(const std::string& value);

// The writers into a buffer that the caller goes on filling.
void WriteEscapedValue(QJStringBuffer& out, std::string_view value);
void WriteProperty(QJStringBuffer& out, const QJProperty& record, std::string_view separator,
                   bool trailingSeparator, bool withKeys);
void WritePropertyVector(QJStringBuffer& out, const QJPropertyVector& records,
                         std::string_view pairSeparator, std::string_view lineSeparator,
                         bool withKeys);

// The record reader with the fixed pair separator, over any bytes.
void LoadPropertyFromText(QJProperty& record, std::string_view text);
// The table reader for " ;" and CR LF, over any bytes; out is emptied first.
void LoadPropertyVectorFromText(QJPropertyVector& out, std::string_view text);

} // namespace zq

std::string PropertyToText(const QJProperty& record, const std::string& separator,
                           bool trailingSeparator, bool withKeys);
std::string PropertyVectorToText(const QJPropertyVector& records, const std::string& pairSeparator,
                                 const std::string& lineSeparator, bool withKeys);
void ParseKeyValueText(QJProperty& record, const std::string& text, const std::string& separator);
void TextToPropertyVector(QJPropertyVector& out, const std::string& text);
