/*
 * Fills combo boxes from system parameters, runs a paged query into a list, fetches the one
 * selected row and runs a modal window. A query's rows pass through fixed steps: the exchange, the
 * display amounts, the code names, then the list.
 */
#include "business/credit/arrival/arrivallists.h"

#include <memory>

#include "config/sysproperty.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/lists/tqjlistview.h"
#include "core/texception.h"
#include "forms/commpaged.h"
#include "forms/ttemplatefrm.h"
#include "host/messages.h"

namespace zq::credit {

void FillCodeTable(TQJLabeledComboBox* combo, const char* parameter)
{
    if (SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty codes;
    SysProperty->GetSysParam(parameter, codes);
    combo->Init(codes);
}

bool QueryIntoList(TTemplateFrm& form, const TListQuery& query, const QJProperty& record, TQJListView* list)
{
    // A std::string, because "X" and "Y" are joined to it below and two char pointers cannot be
    // added.
    const std::string trcode = query.trcode;
    form.SetStatusText("正在查询中...");
    QJPropertyVector rows;
    if (!CommPropertyVector(trcode, trcode + "X", trcode + "Y", record, rows)) {
        form.SetStatusText("查询失败");
        return false;
    }
    form.SetStatusText("查询成功");
    FormatAmountFields(rows, query.amounts);
    TranslateCodes(rows, query.decoded, false);
    // The rows are moved out here, so nothing after this may read them.
    list->Add(std::move(rows), query.columns);
    return true;
}

bool SelectedRow(const TQJListView* list, QJProperty& row, const char* refusal)
{
    if (list->SelCount() != 1) {
        ShowInfo(refusal, "");
        return false;
    }
    list->GetData(row, list->Selected());
    return true;
}

void ShowOnce(TCustomForm* made)
{
    // Takes ownership before the modal run, so an exception from ShowModal still frees the window.
    // The caller must not delete it.
    const std::unique_ptr<TCustomForm> form(made);
    form->ShowModal();
}

}  // namespace zq::credit
