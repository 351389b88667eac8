/*
 * Runs a query window for guarantee exceptions and hands a single selected one to the server for
 * handling. A query checks the dates, reads the filter panel into a record, sends it, adds
 * readable names for two codes and fills plResult. Selecting a row reads it back from the list to
 * decide whether btnHandle is enabled. Handling copies that row out, clears the list, sends the
 * row and then goes through btnQueryClick again, so both handlers share one way of filling the
 * list.
 */
#include "business/guarantee/review/texceptionhandingfrm.h"

#include <utility>

#include "business/guarantee/review/texceptionhandingfrm.form.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/querypanel.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

// C_BCFSTP and C_HDLSTS are filled by btnQueryClick from BCFSTP and HDLSTS; the raw codes stay in
// the row, where plResultSelectItem reads HDLSTS.
constexpr char kColumns[] = "SERNUM; BUSNUM; BUSDTE; CONNUM; C_BCFSTP; C_HDLSTS; BNDACT; FALDES; HDLUSR; HDLDTE; HDLTIM";
constexpr char kQuerying[] = "正在查询中...";
constexpr char kFailed[] = "查询失败";
// The handling state of an exception nobody has handled yet, the only one to handle.
constexpr char kUnhandled[] = "0";

}  // namespace

const TClassInfo& TExceptionHandingFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TExceptionHandingFrm>("TExceptionHandingFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TExceptionHandingFrm;
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("tlBody", &F::tlBody);
            p.RegisterField("edBankNum", &F::edBankNum);
            p.RegisterField("edBankName", &F::edBankName);
            p.RegisterField("cbxState", &F::cbxState);
            p.RegisterField("edBegDate", &F::edBegDate);
            p.RegisterField("edEndDate", &F::edEndDate);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("pnl2Result", &F::pnl2Result);
            p.RegisterField("tlResult", &F::tlResult);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("pnlBottom", &F::pnlBottom);
            p.RegisterField("btnHandle", &F::btnHandle);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("plResultSelectItem", &F::plResultSelectItem);
            p.RegisterHandler("btnHandleClick", &F::btnHandleClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TExceptionHandingFrm> registered;
}

TExceptionHandingFrm::TExceptionHandingFrm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

// The first handling state, by position, is a filter from the start; nothing is queried.
void TExceptionHandingFrm::AfterShowInit()
{
    QJProperty states;
    if (zq::SysProperty != nullptr)
        zq::SysProperty->GetSysParam("SYSHDLST", states);
    // Without the configuration object states stays empty; when that leaves the combo box no
    // entries, -1 chooses none.
    cbxState->Init(states);
    cbxState->SetItemIndex(cbxState->Items()->Count() > 0 ? 0 : -1);
    btnHandle->SetEnabled(false);
}

void TExceptionHandingFrm::btnQueryClick(TObject*)
{
    if (!CheckDateRange(edBegDate, edEndDate, {.emptyEnd = TEmptyEnd::LiesBeforeStart, .message = "APPUB03"}))
        return;
    QJProperty record;
    if (!ReadControlsToRecord(pnl1Body, record, true))
        return;
    SetStatusText(kQuerying);
    // The old rows go before the request, so a failed query shows an empty list and not the rows
    // of earlier filters.
    plResult->Clear();
    QJPropertyVector rows;
    if (!CommPropertyVector("LGBCFQRY", "LGBCFQRYX", "LGBCFQRYY", record, rows)) {
        SetStatusText(kFailed);
        return;
    }
    SetStatusText("查询成功");
    // The names must be added before the rows are moved into the list; afterwards rows no longer
    // holds them.
    TranslateCodes(rows, "C_BCFSTP", "BCFSTP", "LETDESTP", ctSysParam, false);
    TranslateCodes(rows, "C_HDLSTS", "HDLSTS", "SYSHDLST", ctSysParam, false);
    plResult->Add(std::move(rows), kColumns);
}

void TExceptionHandingFrm::plResultSelectItem(TObject*, TListItem*, bool)
{
    QJProperty row;
    if (plResult->SelCount() == 1)
        plResult->GetData(row, plResult->Selected());
    // The count is tested first: with no row or several, row is empty and the button goes off. One
    // row with HDLSTS " 0 " enables it after trimming, "1" does not.
    btnHandle->SetEnabled(plResult->SelCount() == 1 && TrimString(row.GetValue("HDLSTS")) == kUnhandled);
}

// The whole row goes, as the server takes it; the server decides whether it may still be handled.
void TExceptionHandingFrm::btnHandleClick(TObject*)
{
    if (plResult->SelCount() != 1) {
        ShowInfo("FX00143", "");
        return;
    }
    Guard(*this, ErrorOnly(), [&] {
        QJProperty row;
        // The row is copied out while the list still has it; clearing the list first would take
        // the selection away.
        plResult->GetData(row, plResult->Selected());
        SetStatusText(kQuerying);
        plResult->Clear();
        QJPropertyVector answer;
        if (!CommPropertyVector("LGBCFHDL", "LGBCFHDLX", "LGBCFHDLY", row, answer))
            SetStatusText(kFailed);
        btnQueryClick(this);
    });
}

void TExceptionHandingFrm::btnExitClick(TObject*) { Close(); }
