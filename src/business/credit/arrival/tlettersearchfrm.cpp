/*
 * Runs a search over letters of credit for the windows derived from it. A click on the query
 * button checks the date ranges, then Query reads the filters, fetches the pages, lets the derived
 * window prepare the rows and lists them. The policy supplies the transaction code, the columns
 * and whether the bank is forgotten afterwards. The picked bank is state shared by the picker, the
 * edit's change handler and the query.
 */
#include "business/credit/arrival/tlettersearchfrm.h"

#include <utility>

#include "business/credit/arrival/tlettersearchfrm.form.h"
#include "business/lookup/pickers.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"

using namespace zq::forms;

const TClassInfo& TLetterSearchFrm::Info()
{
    // The derived windows share these fields and handlers; the description is built on the first
    // call and kept.
    static const auto info =
        TClassInfo::Make<TLetterSearchFrm>("TLetterSearchFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetterSearchFrm;
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("tl1", &F::tl1);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("edCRDLVL", &F::edCRDLVL);
            p.RegisterField("Aplclt", &F::Aplclt);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("cbxCreTyp", &F::cbxCreTyp);
            p.RegisterField("cbxCryNum", &F::cbxCryNum);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("btnBnk", &F::btnBnk);
            p.RegisterField("cbxStaTus", &F::cbxStaTus);
            p.RegisterField("cbxCreSts", &F::cbxCreSts);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("edAPYDTE", &F::edAPYDTE);
            p.RegisterField("edBGNDAT", &F::edBGNDAT);
            p.RegisterField("edENDDAT", &F::edENDDAT);
            p.RegisterField("endBgDate", &F::endBgDate);
            p.RegisterField("endenDate", &F::endenDate);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("pnlResult", &F::pnlResult);
            p.RegisterField("QJTitle2", &F::QJTitle2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnOutPut", &F::btnOutPut);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnBnkClick", &F::btnBnkClick);
            p.RegisterHandler("edOPNBNKChange", &F::edOPNBNKChange);
            p.RegisterHandler("btnOutPutClick", &F::btnOutPutClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

// The policy is kept by reference, so it has to outlive the window; a temporary passed here would
// leave the reference dangling.
TLetterSearchFrm::TLetterSearchFrm(TComponent* owner, const TLetterSearchPolicy& policy)
    : TTemplateFrm(owner), policy_(policy)
{
    Claim(Info());
}

bool TLetterSearchFrm::CheckRange(const TQJDateTimeEdit* start, const TQJDateTimeEdit* end)
{
    // A filled start with no end therefore fails the check, with APPUB03 as its message.
    return CheckDateRange(start, end, {.emptyEnd = TEmptyEnd::LiesBeforeStart, .message = "APPUB03"});
}

void TLetterSearchFrm::btnQueryClick(TObject*)
{
    // Stops at the first range that fails, so the later ones are not checked and nothing is sent.
    // The rows of the previous query stay listed, because the list is emptied only in Query.
    if (!CheckRange(edBGNDAT, edENDDAT) || !CheckRange(endBgDate, endenDate) || !CheckOwnRanges())
        return;
    Guard(*this, FailureInBox("数据查询失败"), [this] { Query(); });
}

void TLetterSearchFrm::Query()
{
    // No result is looked at, so a refusal can stop the query only by throwing. It comes before
    // Clear, which keeps the old rows in that case.
    CheckInputs(pn2, true);
    // Emptied before the exchange, so a query that fails does not leave rows found with other
    // filters.
    plResult->Clear();
    QJProperty record;
    ReadControlsToRecord(pn2, record, true);
    // Added after the controls are read, so the picked bank goes into a record that already holds
    // the filters.
    bank_.AddTo(record);
    QJIniPlus request;
    // With a trcode of "ABCD" the filters travel in section "ABCDX" and the rows are looked for in
    // "ABCDY".
    request.SetProperty(std::string(policy_.trcode) + "X", record, 0);
    SetStatusText("交易数据查询中");
    QJIniPlus reply;
    // The request is moved into the call and must not be used afterwards.
    CommStringPaged(policy_.trcode, std::move(request), reply, "SYCONTRSY", false, true);
    QJPropertyVector rows;
    // Taken, not copied: a ledger can bring tens of thousands.
    if (const auto found = reply.find(std::string(policy_.trcode) + "Y"); found != reply.end())
        rows = std::move(found->second);
    // Called for an empty reply too, so an implementation has to cope with no rows. It may change
    // the vector, which is why emptiness is tested after it.
    PrepareRows(rows);
    // Noted before the move below, after which the vector's content can no longer be relied on.
    const bool found = !rows.empty();
    plResult->Add(std::move(rows), policy_.columns);
    SetStatusText(found ? "查询成功" : "查询成功,暂无数据");
    if (found)
        btnOutPut->SetEnabled(true);
    // Reached only when nothing above threw, so a failed query keeps the picked bank for another
    // try.
    if (policy_.forgetsBank)
        bank_.Forget();
}

void TLetterSearchFrm::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, Aplclt, TClientFilter::ClearedFirst, zq::lookup::PickApplicant);
}

void TLetterSearchFrm::btnBnkClick(TObject*) { bank_.Pick(*this, edOPNBNK); }

// A changed bank text drops the picked bank, so its number is not sent along with a different
// name.
void TLetterSearchFrm::edOPNBNKChange(TObject*) { bank_.Forget(); }

// Exports what the list already holds; no new query is sent.
void TLetterSearchFrm::btnOutPutClick(TObject*) { plResult->ToFile(qisAll); }

void TLetterSearchFrm::btnExitClick(TObject*) { Close(); }
