#pragma once

#include <string>

#include "business/guarantee/common/guaranteerules.h"
#include "controls/input/tcustomqjedit.h"
#include "core/stringhelpers.h"

// How the entry forms read their edits.
namespace zq::guarantee {

inline std::string Trimmed(const TCustomQJEdit* edit) { return TrimString(edit->GetText().Std()); }

// Blanks alone are no input.
inline bool Blank(const TCustomQJEdit* edit) { return Trimmed(edit).empty(); }

inline Decimal NumberOf(const TCustomQJEdit* edit) { return ReadNumber(edit->GetText().Std()); }

}  // namespace zq::guarantee
