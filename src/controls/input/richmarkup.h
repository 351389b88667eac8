#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/qjtypes.h"

// The markup of the rich edit's Add, read within its bounds. Plain text passes through; "<<" is
// one "<"; "<@piece|KEY>" is the piece when the record's KEY is not empty (a key the record lacks
// is added empty; without "|" the piece is its own key); "<BR/>" is a line break; any other
// "<tag>" changes the attributes of what follows. A "<" among the last two characters is text.
namespace zq::input {

// A marked-up text or tag that cannot be read: the code of its message ("red01" to "red08") and,
// for an attribute letter that is none, the whole tag.
class EMarkupError : public std::runtime_error {
public:
    EMarkupError(std::string code, std::string tag = {})
        : std::runtime_error(code), code_(std::move(code)), tag_(std::move(tag))
    {
    }
    const std::string& Code() const { return code_; }
    const std::string& Tag() const { return tag_; }

private:
    std::string code_;
    std::string tag_;
};

// The longest conditional piece ("<@...>"), the widest column and the largest font size.
inline constexpr size_t kMaxConditional = 51;
inline constexpr int kMaxColumn = 1024;
inline constexpr int kMaxFontSize = 1638;

// What one tag asks for. A closing tag ("/...") resets the attributes to the control's font;
// otherwise the style becomes exactly the letters met.
struct TMarkupTag {
    bool reset = false;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    // 'L', 'R' or 'T' (centred); the last one met.
    std::optional<char> alignment;
    std::optional<int> fontSize;
    // The column the current line is padded to with blanks.
    std::optional<int> column;
};

// red01 an empty tag, red02 "Z" without a column width up to kMaxColumn, red03 "F" without a font
// size up to kMaxFontSize, red04 "C" without its opening double quote, red05 without its closing
// one, red06 an attribute letter that is none.
TMarkupTag ReadTag(std::string_view tag);

// Where the text goes, step by step, as it is read.
class TMarkupSink {
public:
    virtual ~TMarkupSink() = default;
    virtual void Text(std::string_view text) = 0;
    virtual void LineBreak() = 0;
    // Any other tag, for the sink to read (ReadTag) and apply.
    virtual void Tag(std::string_view tag) = 0;
};

// Reads the text into the sink. An error stops it where it stands, after what was given to the
// sink before: red07 a tag or conditional piece without its closing ">", red08 a conditional
// piece longer than kMaxConditional bytes.
void ReadMarkup(std::string_view text, QJProperty& record, TMarkupSink& sink);

}  // namespace zq::input
