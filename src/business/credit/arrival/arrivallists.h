#pragma once

#include <string>
#include <utility>
#include <vector>

#include "business/lookup/bizcommon.h"
#include "core/qjtypes.h"

class TCustomForm;
class TQJLabeledComboBox;
class TQJListView;
class TTemplateFrm;

// What the lists of letters of credit after issue share: their code tables, filled when a window
// is made, and the query that pages through the server's rows into the list with the names and
// display amounts beside the fields.
namespace zq::credit {

// The combo box's entries from the system parameter.
void FillCodeTable(TQJLabeledComboBox* combo, const char* parameter);

struct TListQuery {
    const char* trcode;
    // The display amounts written first, each target from its source, then the code names.
    std::vector<std::pair<std::string, std::string>> amounts;
    std::vector<TCodeField> decoded;
    // The keys of the list's columns.
    const char* columns;
};

// The status while the record is sent, then the rows into the list, which the caller has emptied.
// False when the exchange did not complete: its failure was shown, "查询失败" stands in the status
// and the list stays empty.
bool QueryIntoList(TTemplateFrm& form, const TListQuery& query, const QJProperty& record, TQJListView* list);

// The record of the list's only selected row; false, after the information box, without one.
bool SelectedRow(const TQJListView* list, QJProperty& row, const char* refusal);

// Shown modally and freed, whatever its run ends with.
void ShowOnce(TCustomForm* form);

}  // namespace zq::credit
