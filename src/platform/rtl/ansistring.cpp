/*
 * Maps 1-based positions onto the zero-based std::string underneath. Element access raises on a
 * bad index, while the editing and slicing methods clamp it or do nothing, and searches answer 0
 * for not found. Trimming, case and number conversions are handed to the free functions of the
 * runtime.
 */
#include "platform/rtl/ansistring.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"

AnsiString::AnsiString(int32_t value) : s_(IntToStr(value).Std()) {}
AnsiString::AnsiString(int64_t value) : s_(IntToStr(value).Std()) {}

void AnsiString::SetLength(int length)
{
    // Growing appends zero bytes; a negative length empties the string.
    s_.resize(length > 0 ? static_cast<size_t>(length) : 0);
}

char AnsiString::operator[](int index) const
{
    if (index < 1 || index > Length())
        throw ERangeError("Range check error");
    return s_[static_cast<size_t>(index - 1)];
}

char& AnsiString::operator[](int index)
{
    if (index < 1 || index > Length())
        throw ERangeError("Range check error");
    return s_[static_cast<size_t>(index - 1)];
}

AnsiString AnsiString::SubString(int index, int count) const
{
    // The count is not shortened when the index is raised: SubString(-2, 3) gives the first three
    // bytes. A count past the end is cut by substr.
    if (index < 1)
        index = 1;
    if (count <= 0 || index > Length())
        return {};
    return AnsiString(s_.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

int AnsiString::Pos(const AnsiString& part) const
{
    // Without this, find would match an empty part at offset 0 and report position 1.
    if (part.IsEmpty())
        return 0;
    size_t at = s_.find(part.s_);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString& AnsiString::Insert(const AnsiString& part, int index)
{
    // Index 0 inserts at the front, and one past Length() + 1 appends.
    size_t at = static_cast<size_t>(std::clamp(index, 1, Length() + 1) - 1);
    s_.insert(at, part.s_);
    return *this;
}

AnsiString& AnsiString::Delete(int index, int count)
{
    if (index >= 1 && index <= Length() && count > 0)
        s_.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
    return *this;
}

AnsiString AnsiString::Trim() const { return ::Trim(*this); }
AnsiString AnsiString::TrimLeft() const { return ::TrimLeft(*this); }
AnsiString AnsiString::TrimRight() const { return ::TrimRight(*this); }
AnsiString AnsiString::UpperCase() const { return ::AnsiUpperCase(*this); }
AnsiString AnsiString::LowerCase() const { return ::AnsiLowerCase(*this); }
int32_t AnsiString::ToInt() const { return StrToInt(*this); }
int32_t AnsiString::ToIntDef(int32_t fallback) const { return StrToIntDef(*this, fallback); }
double AnsiString::ToDouble() const { return StrToFloat(*this); }

int AnsiString::LastDelimiter(const AnsiString& delimiters) const
{
    size_t at = s_.find_last_of(delimiters.s_);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}
