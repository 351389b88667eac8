#pragma once

#include "platform/rtl/ansistring.h"

namespace zq {
// Whether the caption marks the letter (upper case) with "&" ("&&" is a plain "&").
bool IsAccelerator(char upperLetter, const AnsiString& caption);
// The caption as shown: the marks taken out.
AnsiString StripAccelerators(const AnsiString& caption);
}  // namespace zq
