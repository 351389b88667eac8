/*
 * Sends one query for guarantee records and moves the answer into one of two lists. The rows pass
 * from the reply through code translation and client naming to the list the sub-category selects,
 * which is then shown in place of the other. All of it runs in one Guard, so an exception at any
 * step keeps the later ones from running.
 */
#include "business/guarantee/common/guaranteelists.h"

#include <utility>

#include "business/lookup/formrequests.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/guard.h"
#include "forms/ttemplatefrm.h"

using namespace zq::forms;

namespace zq::guarantee {
namespace {

constexpr int kBySerialNumber = 1;

}  // namespace

void QueryRecords(TTemplateFrm& form, const QJProperty& record, const std::vector<TCodeField>& decoded,
                  const std::string& category, const TRecordLists& lists)
{
    Guard(form, FailureInBox("交易数据查询失败"), [&] {
        form.SetStatusText("交易数据查询中");
        QJIniPlus reply = SendRecord("LGMNTQRY", record);
        // The reply's rows are taken, not copied, and go on into the list: a query can bring
        // tens of thousands.
        QJPropertyVector rows;
        // Without the section the rows stay empty; they are still handed to the list, under the
        // status for no data.
        if (const auto section = reply.find("LGMNTQRYY"); section != reply.end())
            rows.swap(section->second);
        form.SetStatusText(rows.empty() ? "查询成功,暂无数据" : "查询成功");
        TranslateCodes(rows, decoded, false);
        TQJPanelList* shown = nullptr;
        if (category == "0") {
            for (QJProperty& row : rows)
                AddClientName(form, row, "APLCLT", "APLNAM");
            shown = lists.ordinary;
        } else if (category == "1") {
            for (QJProperty& row : rows) {
                AddClientName(form, row, "OPNBNK", "CLTNAM");
                AddClientName(form, row, "APLCLT", "APLNAM");
            }
            shown = lists.bank;
        } else if (category.empty()) {
            shown = lists.bank;
        }
        // An unknown sub-category ends here, after the query was sent and its status shown, with
        // both lists left as they were.
        if (shown == nullptr)
            return;
        lists.ordinary->SetVisible(shown == lists.ordinary);
        lists.bank->SetVisible(shown == lists.bank);
        shown->Add(std::move(rows), shown == lists.ordinary ? lists.ordinaryColumns : lists.bankColumns);
        shown->Sort(kBySerialNumber, false);
    });
}

}  // namespace zq::guarantee
