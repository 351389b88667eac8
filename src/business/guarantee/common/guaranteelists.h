#pragma once

#include <string>
#include <vector>

#include "business/lookup/bizcommon.h"
#include "core/qjtypes.h"

class TQJPanelList;
class TTemplateFrm;

// What the lists of guarantee records share: the query of the records (LGMNTQRY) into the list of
// the sub-category.
namespace zq::guarantee {

// The two lists of records on one place: the ordinary list of sub-category "0", the bank list (with
// the opening bank's columns) of "1" and of none.
struct TRecordLists {
    TQJPanelList* ordinary;
    const char* ordinaryColumns;
    TQJPanelList* bank;
    const char* bankColumns;
};

// The records of the query, sent once: decoded, their applicants named (and under "1" their opening
// banks first), then shown in the list of the sub-category, sorted by serial number; another
// sub-category shows nothing. A failure anywhere is shown, then "交易数据查询失败", and no row.
void QueryRecords(TTemplateFrm& form, const QJProperty& record, const std::vector<TCodeField>& decoded,
                  const std::string& category, const TRecordLists& lists);

}  // namespace zq::guarantee
