#include "core/keyvaluetext.h"

#include <cstring>
#include <iterator>

#include "core/qjstringbuffer.h"
#include "core/stringhelpers.h"

namespace {

constexpr unsigned kFirstBlock = 20480;
constexpr unsigned kGrowBlock = 10240;

std::string_view Trimmed(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

// Both markers begin with '<' and neither can overlap the other or itself, so one scan does
// what replacing CR markers and then LF markers does.
QJString Unescaped(std::string_view value)
{
    QJString out;
    std::size_t pos = 0;
    for (;;) {
        std::size_t lt = value.find('<', pos);
        if (lt == std::string_view::npos)
            break;
        std::string_view at = value.substr(lt);
        if (at.starts_with(zq::kCrMarker)) {
            out.append(value.substr(pos, lt - pos));
            out.append("\r\n");
            pos = lt + zq::kCrMarker.size();
        } else if (at.starts_with(zq::kLfMarker)) {
            out.append(value.substr(pos, lt - pos));
            out.push_back('\n');
            pos = lt + zq::kLfMarker.size();
        } else {
            out.append(value.substr(pos, lt + 1 - pos));
            pos = lt + 1;
        }
    }
    out.append(value.substr(pos));
    return out;
}

// Records written by the writers arrive in key order, so the usual insertion is at the end.
void Store(QJProperty& record, std::string_view key, QJString&& value)
{
    if (record.empty() || std::prev(record.end())->first < key) {
        record.emplace_hint(record.end(), QJString(key), std::move(value));
        return;
    }
    auto it = record.lower_bound(key);
    if (it != record.end() && it->first == key)
        it->second = std::move(value);
    else
        record.emplace_hint(it, QJString(key), std::move(value));
}

void StorePair(QJProperty& record, std::string_view pair)
{
    std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
        return;
    std::string_view key = Trimmed(pair.substr(0, eq));
    if (key.empty())
        return;
    std::string_view value = Trimmed(pair.substr(eq + 1));
    if (value.find('<') == std::string_view::npos)
        Store(record, key, QJString(value));
    else
        Store(record, key, Unescaped(value));
}

bool IsCommentLine(std::string_view line)
{
    for (char c : line) {
        if (c == ' ' || c == '\t')
            continue;
        return c == '#' || c == ';';
    }
    return false;
}

// Most values are short: a plain loop beats a library call on them.
inline bool HasLf(std::string_view s)
{
    if (s.size() > 32)
        return s.find('\n') != std::string_view::npos;
    for (char c : s)
        if (c == '\n')
            return true;
    return false;
}

void AddRecord(QJPropertyVector& out, std::string_view line)
{
    out.emplace_back();
    zq::LoadPropertyFromText(out.back(), line);
}

} // namespace

namespace zq {

QJString EscapeValue(const std::string& value)
{
    if (value.find('\n') == std::string::npos)
        return QJString(value);
    QJStringBuffer buf(kFirstBlock, kGrowBlock);
    WriteEscapedValue(buf, value);
    return QJString(buf.ToString());
}

QJString UnescapeValue(const std::string& value)
{
    return Unescaped(value);
}

// Equal to replacing every CR LF by the CR marker and then every remaining LF by the LF marker.
void WriteEscapedValue(QJStringBuffer& out, std::string_view value)
{
    if (!HasLf(value)) {
        out.Write(value.data(), value.size());
        return;
    }
    const char* p = value.data();
    const char* end = p + value.size();
    while (const void* hit = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        const char* lf = static_cast<const char*>(hit);
        if (lf > p && lf[-1] == '\r') {
            out.Write(p, static_cast<std::size_t>(lf - 1 - p));
            out << kCrMarker;
        } else {
            out.Write(p, static_cast<std::size_t>(lf - p));
            out << kLfMarker;
        }
        p = lf + 1;
    }
    out.Write(p, static_cast<std::size_t>(end - p));
}

void WriteProperty(QJStringBuffer& out, const QJProperty& record, std::string_view separator,
                   bool trailingSeparator, bool withKeys)
{
    bool first = true;
    for (const auto& [key, value] : record) {
        if (!first)
            out << separator;
        first = false;
        if (withKeys) {
            out << key;
            out << '=';
        }
        if (HasLf(value))
            WriteEscapedValue(out, value);
        else
            out.Write(value.data(), value.size());
    }
    if (trailingSeparator)
        out << separator;
}

void WritePropertyVector(QJStringBuffer& out, const QJPropertyVector& records,
                         std::string_view pairSeparator, std::string_view lineSeparator,
                         bool withKeys)
{
    for (const QJProperty& record : records) {
        WriteProperty(out, record, pairSeparator, false, withKeys);
        out << lineSeparator;
    }
}

// A pair ends at a ';' with a blank directly before it.
void LoadPropertyFromText(QJProperty& record, std::string_view text)
{
    record.clear();
    const char* base = text.data();
    const std::size_t n = text.size();
    std::size_t pos = 0;
    std::size_t scan = 1;
    while (scan < n) {
        const void* hit = std::memchr(base + scan, ';', n - scan);
        if (!hit)
            break;
        std::size_t semi = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
        scan = semi + 1;
        if (base[semi - 1] != ' ')
            continue;
        StorePair(record, text.substr(pos, semi - pos));
        pos = semi + 1;
    }
    if (pos < n)
        StorePair(record, text.substr(pos));
}

void LoadPropertyVectorFromText(QJPropertyVector& out, std::string_view text)
{
    out.clear();
    if (text.empty())
        return;
    std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
        if (!IsCommentLine(text))
            AddRecord(out, text);
        return;
    }
    std::size_t pos = 0;
    while (lf != std::string_view::npos) {
        std::size_t end = (lf > pos && text[lf - 1] == '\r') ? lf - 1 : lf;
        std::string_view line = text.substr(pos, end - pos);
        if (line.size() >= 2 && !IsCommentLine(line))
            AddRecord(out, line);
        pos = lf + 1;
        lf = text.find('\n', pos);
    }
    std::string_view rest = text.substr(pos);
    if (rest.size() >= 2 && !IsCommentLine(rest))
        AddRecord(out, rest);
}

} // namespace zq

std::string PropertyToText(const QJProperty& record, const std::string& separator,
                           bool trailingSeparator, bool withKeys)
{
    QJStringBuffer buf(kFirstBlock, kGrowBlock);
    zq::WriteProperty(buf, record, separator, trailingSeparator, withKeys);
    return buf.ToString();
}

std::string PropertyVectorToText(const QJPropertyVector& records, const std::string& pairSeparator,
                                 const std::string& lineSeparator, bool withKeys)
{
    QJStringBuffer buf(kFirstBlock, kGrowBlock);
    zq::WritePropertyVector(buf, records, pairSeparator, lineSeparator, withKeys);
    return buf.ToString();
}

void ParseKeyValueText(QJProperty& record, const std::string& text, const std::string& separator)
{
    if (text.empty() || separator.empty())
        return;
    record.clear();
    QJStringVector pieces;
    SplitString(pieces, text, separator, false);
    for (const QJString& raw : pieces) {
        std::string_view piece = Trimmed(raw);
        std::size_t eq = piece.find('=');
        if (piece.empty() || eq == std::string_view::npos)
            continue;
        std::string_view key = Trimmed(piece.substr(0, eq));
        if (key.empty())
            continue;
        QJString value = Unescaped(piece.substr(eq + 1));
        Store(record, key, QJString(Trimmed(value)));
    }
}

void TextToPropertyVector(QJPropertyVector& out, const std::string& text)
{
    zq::LoadPropertyVectorFromText(out, text);
}
