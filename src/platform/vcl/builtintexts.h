#pragma once

#include <string_view>

#include "platform/rtl/ansistring.h"

namespace zq {

// The operator's language for the class library's own texts and the host's: the platform
// setting "LANGUAGE" as the host's language setting gives it (0 English, 1 Simplified Chinese,
// 2 Traditional Chinese); English when it is not set.
enum class TLanguage { English, Simplified, Traditional };
TLanguage OperatorLanguage();

// One of three texts (UTF-8) by the operator's language, in the process code page's bytes.
AnsiString InLanguage(std::u8string_view english, std::u8string_view simplified, std::u8string_view traditional);

// The class library's own texts.
enum class TBuiltInText { Separator, Undo, Cut, Copy, Paste, Delete, SelectAll };
AnsiString BuiltInText(TBuiltInText text);
// A message box's button by its answer (IDOK, IDCANCEL...).
AnsiString BoxButtonText(int answer);

}  // namespace zq
