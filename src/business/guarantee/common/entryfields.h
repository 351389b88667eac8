#pragma once

#include <string>

#include "business/guarantee/common/guaranteerules.h"
#include "controls/input/tcustomqjedit.h"
#include "core/stringhelpers.h"

class TQJLabel;
class TQJLabeledComboBox;

// How the windows of a guarantee read and fill their fields.
namespace zq::guarantee {

inline std::string Trimmed(const TCustomQJEdit* edit) { return TrimString(edit->GetText().Std()); }

// Blanks alone are no input.
inline bool Blank(const TCustomQJEdit* edit) { return Trimmed(edit).empty(); }

inline Decimal NumberOf(const TCustomQJEdit* edit) { return ReadNumber(edit->GetText().Std()); }

// The entries of a system parameter with the listed keys, the one of key chosen (none where the
// parameter lacks it).
void FillCodes(TQJLabeledComboBox* combo, const char* parameter, const char* keys, const std::string& key);
// The list keeps a guarantee's dates (opening, end, margin and fee deduction) as their 8 digits;
// the date edits take a record's dates in the form they show ("yyyy-mm-dd") and refuse the digits.
QJProperty WithShownDates(QJProperty record);
// A label's caption, and the label shown.
void ShowCaption(TQJLabel* label, const std::string& caption);

}  // namespace zq::guarantee
