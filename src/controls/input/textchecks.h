#pragma once

#include <string_view>

#include "controls/input/ttexttype.h"
#include "platform/vcl/vcltypes.h"

class TTextFormat;

// The judgement of what the operator types or pastes into a typed control, by its input type
// and format, written over a small state so that it runs without a window. A typed key comes
// as 0 to 255; a character of a pasted text as a signed byte, so the bytes of a double-byte
// character arrive as -128 to -1. Codes 1 to 31 are control codes, accepted by every check.
namespace zq::input {

// What the number checks look at: the control's text as its GetText gives it, the caret and the
// length of the selection, in bytes.
struct TTextInput {
    std::string_view text;
    int selStart = 0;
    int selLength = 0;
};

bool CheckString(int key, const TTextFormat& format);
// As CheckString, but of a double-byte character only a pasted byte (a negative code) passes.
bool CheckEMail(int key, const TTextFormat& format);
// Digits and letters whatever the format says; ExtraChar under ContainsExtraChar.
bool CheckAccountNo(int key, const TTextFormat& format);
// Digits within IntLength and DecLength (or over a selection), one point, and a minus sign
// where CanBeNegative allows it; nothing in front of a minus sign.
bool CheckNumber(int key, const TTextFormat& format, const TTextInput& input);
// CheckNumber without the point.
bool CheckInteger(int key, const TTextFormat& format, const TTextInput& input);
// Digits only.
bool CheckDateTime(int key);
bool CheckPhone(int key);
bool CheckPassword(int key);
bool CheckBankName(int key);
// The count of characters after the first ".", -1 when there is none.
int FindDecimalDigits(std::string_view text);

// A typed key, judged by the check of the type.
bool CheckTypedKey(int key, TTextType type, const TTextFormat& format, const TTextInput& input);
// A pasted text, judged whole for a bank name and a SWIFT text and character by character
// (each against the control's own text, not the pasted one) for the rest.
bool CheckAllType(std::string_view text, TTextType type, const TTextFormat& format, const TTextInput& input);

// What setting a type means for the control beyond its format.
struct TTypeLook {
    TAlignment alignment = taLeftJustify;
    bool password = false;
};
// Writes the type's default format fields; every type but ttAny also forbids a sign.
TTypeLook ApplyTypeDefaults(TTextType type, TTextFormat& format);

// Whether a whole integer or number text is sound on leaving its control: a sign only first and
// only under CanBeNegative, digits (and for a number one point), at most IntLength digits before
// the point and DecLength after it where those are set.
bool IsNumberOfFormat(std::string_view text, bool decimals, const TTextFormat& format);

}  // namespace zq::input
