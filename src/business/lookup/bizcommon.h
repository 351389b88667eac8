#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/qjtypes.h"

class TCustomQJComboBox;

// What the list, picker and entry windows share after a query and while they set up their inputs:
// display names and display amounts written beside the fields of the reply rows.

// The host table that decodes a code field.
enum TCodeTable : int {
    ctSysParam = 1,  // the children of a system parameter
    ctCountry = 2,
    ctProvince = 3,
    ctCity = 4,
    ctCurrency = 5,
    ctBranch = 6,
};

// Writes into target of every row the name of the code in source, from the table of the kind
// (paramKey names the system parameter of ctSysParam). A row without the source field gains it,
// empty, and gets the table's answer for the empty code. With copyCode, a system-parameter code the
// parameter does not list is written as it is. Any other kind leaves the rows as they are.
void TranslateCodes(QJPropertyVector& rows, const std::string& target, const std::string& source,
                    const std::string& paramKey, int kind, bool copyCode = false);

// One code field of TranslateCodes: where its name goes, the code, its parameter and table.
struct TCodeField {
    std::string target;
    std::string source;
    std::string paramKey;
    int kind;
};
// The same for several fields, in their order within each row; each row is named whole while it is
// at hand, which a long reply needs.
void TranslateCodes(QJPropertyVector& rows, const std::vector<TCodeField>& fields, bool copyCode = false);

// Writes into target of every row the display form (two decimals, thousands separators) of the
// amount in source; target may be source itself.
void FormatAmountFields(QJPropertyVector& rows, const std::string& target, const std::string& source);
// The same for several fields, each a target and its source, in their order within each row; each
// row is written whole while it is at hand, which a long reply needs.
void FormatAmountFields(QJPropertyVector& rows, const std::vector<std::pair<std::string, std::string>>& fields);

// Fillings of a key/value combo box; what is shown of each entry is the combo box's own setting.
// The currencies of the host table, all or those of status "A".
void FillCurrencyCombo(TCustomQJComboBox* combo, bool all);
// The branches of a level (every level when empty); skipClosed leaves out those flagged "N".
void FillBranchCombo(TCustomQJComboBox* combo, const std::string& level, bool skipClosed);
// The item codes the server lists for the criteria ("ACIMOTQU"), joined to their names by "-". A
// failure is shown and leaves the combo box as it was.
void FillItemCombo(TCustomQJComboBox* combo, const QJProperty& criteria);
