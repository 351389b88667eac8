#include "controls/input/richmarkup.h"

namespace zq::input {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at pos, read as a number up to most; nullopt when there are none or it is larger.
std::optional<int> Number(std::string_view tag, size_t& pos, int most)
{
    if (pos >= tag.size() || !IsDigit(tag[pos]))
        return std::nullopt;
    int value = 0;
    for (; pos < tag.size() && IsDigit(tag[pos]); ++pos) {
        value = value * 10 + (tag[pos] - '0');
        if (value > most)
            return std::nullopt;
    }
    return value;
}

}  // namespace

TMarkupTag ReadTag(std::string_view tag)
{
    TMarkupTag result;
    if (tag.empty())
        throw EMarkupError("red01");
    if (tag[0] == '/') {
        result.reset = true;
        return result;
    }
    for (size_t pos = 0; pos < tag.size();) {
        const char letter = tag[pos++];
        switch (letter) {
        case 'B':
            result.bold = true;
            break;
        case 'I':
            result.italic = true;
            break;
        case 'U':
            result.underline = true;
            break;
        case 'S':
            result.strikeOut = true;
            break;
        case 'L':
        case 'R':
        case 'T':
            result.alignment = letter;
            break;
        case 'F':
            result.fontSize = Number(tag, pos, kMaxFontSize);
            if (!result.fontSize)
                throw EMarkupError("red03");
            break;
        case 'Z':
            result.column = Number(tag, pos, kMaxColumn);
            if (!result.column)
                throw EMarkupError("red02");
            break;
        case 'C': {
            if (pos >= tag.size() || tag[pos] != '"')
                throw EMarkupError("red04");
            const size_t close = tag.find('"', pos + 1);
            if (close == std::string_view::npos)
                throw EMarkupError("red05");
            pos = close + 1;
            break;
        }
        default:
            throw EMarkupError("red06", std::string(tag));
        }
    }
    return result;
}

void ReadMarkup(std::string_view text, QJProperty& record, TMarkupSink& sink)
{
    std::string pending;
    const auto flush = [&] {
        if (!pending.empty())
            sink.Text(pending);
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c != '<' || i + 2 >= text.size()) {
            pending += c;
            ++i;
            continue;
        }
        const char next = text[i + 1];
        if (next == '<') {
            pending += '<';
            i += 2;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            flush();
            throw EMarkupError("red07");
        }
        if (next == '@') {
            const std::string_view s = text.substr(i + 2, close - i - 2);
            if (s.size() > kMaxConditional) {
                flush();
                throw EMarkupError("red08");
            }
            const size_t bar = s.find('|');
            const std::string_view piece = bar == std::string_view::npos ? s : s.substr(0, bar);
            const std::string_view key = bar == std::string_view::npos ? s : s.substr(bar + 1);
            if (!record[std::string(key)].empty())
                pending += piece;
        } else {
            flush();
            const std::string_view name = text.substr(i + 1, close - i - 1);
            if (name == "BR/")
                sink.LineBreak();
            else
                sink.Tag(name);
        }
        i = close + 1;
    }
    flush();
}

}  // namespace zq::input
