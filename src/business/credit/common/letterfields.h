#pragma once

#include <string>

#include "controls/input/tcustomqjedit.h"

// How the letter-of-credit windows read their edits: a field is blank when nothing is left of it
// once blanks and control characters are trimmed off both ends.
namespace zq::credit {

inline std::string TrimmedText(const TCustomQJEdit* edit) { return edit->GetText().Trim().Std(); }

inline bool IsBlank(const TCustomQJEdit* edit) { return TrimmedText(edit).empty(); }

}  // namespace zq::credit
