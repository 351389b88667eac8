/*
 * Publishes the form's controls and handlers by name, enters the form as the module's menu window
 * and handles its events. A query passes from the input check through the server call into the
 * list, with the status text following along. The rows left in the list then decide whether
 * closing the window asks first.
 */
#include "tcountertestfrm.h"

#include <memory>

#include "controls/input/tqjlabelededit.h"
#include "core/qjtypes.h"
#include "core/texception.h"
#include "counterwindows/tcountertestfrm.form.h"
#include "forms/commpaged.h"
#include "host/messages.h"
#include "module/zqmodule.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/tlistbox.h"
#include "platform/win/dialogs.h"
#include "tcountertestdlg.h"

const TClassInfo& TCounterTestFrm::Info()
{
    // The static local builds the class record on the first call, and later calls return the same
    // one.
    static const auto info = TClassInfo::Make<TCounterTestFrm>("TCounterTestFrm", TTemplateFrm::Info(), [](TPublisher& p) {
        p.RegisterField("EditClient", &TCounterTestFrm::EditClient);
        p.RegisterField("BtnQuery", &TCounterTestFrm::BtnQuery);
        p.RegisterField("BtnChoose", &TCounterTestFrm::BtnChoose);
        p.RegisterField("BtnDelete", &TCounterTestFrm::BtnDelete);
        p.RegisterField("ListClients", &TCounterTestFrm::ListClients);
        p.RegisterHandler("BtnQueryClick", &TCounterTestFrm::BtnQueryClick);
        p.RegisterHandler("BtnChooseClick", &TCounterTestFrm::BtnChooseClick);
        p.RegisterHandler("BtnDeleteClick", &TCounterTestFrm::BtnDeleteClick);
        p.RegisterHandler("FormCloseQuery", &TCounterTestFrm::FormCloseQuery);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCounterTestFrm> window;
const zq::RegisterClass<TQJLabeledEdit> labeledEdits;
const bool onTheMenu = zq::RegisterMenuWindow<TCounterTestFrm>(1);
// Every command of the module opens a window: the host's refusal of one that opens none needs one
// taken off.
const bool offTheMenu = zq::RegisterMenuWindow(15, nullptr);
}  // namespace

void TCounterTestFrm::BtnQueryClick(TObject*)
{
    // A failed check ends the click here, before the list is touched, so rows from an earlier
    // query stay.
    try {
        CheckInputs(this, false);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        return;
    }
    QJProperty record;
    record.SetValue("CLTNBR", EditClient->Text().Std());
    QJPropertyVector rows;
    SetStatusText("正在查询客户...");
    // Emptied before the call, so a failed query leaves no rows and the window then closes without
    // a question.
    ListClients->Items()->Clear();
    if (!CommPropertyVector("LGTSTQRY", "LGTSTQRYX", "LGTSTQRYZ", record, rows)) {
        SetStatusText("查询失败");
        return;
    }
    for (const QJProperty& row : rows)
        ListClients->Items()->Add(AnsiString(row.GetValue("CLTNBR") + " " + row.GetValue("CLTNAM")));
    SetStatusText("共" + std::to_string(rows.size()) + "个客户");
}

void TCounterTestFrm::BtnChooseClick(TObject*)
{
    // The dialog lives until the handler returns, so its text has to be read inside this handler.
    std::unique_ptr<TCounterTestDlg> dialog(Create<TCounterTestDlg>(this));
    if (dialog->ShowModal() == mrOk)
        EditClient->SetText(dialog->EditNote->Text());
}

void TCounterTestFrm::BtnDeleteClick(TObject*)
{
    if (AskConfirm("删除所选客户？", "") == IDOK)
        ShowInfo("已删除", "");
}

void TCounterTestFrm::FormCloseQuery(TObject*, bool& canClose)
{
    // With no rows the right side is not evaluated and no box appears; with rows, an answer other
    // than IDOK keeps the window open.
    canClose = ListClients->Items()->Count() == 0 || AskConfirm("关闭窗口？", "") == IDOK;
}
