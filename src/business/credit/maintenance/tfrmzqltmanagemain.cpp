/*
 * Queries letters of credit and starts the maintenance actions on the selected one. A query runs
 * from the input checks through the conditions and the paged request to decoded rows in plResult.
 * An action then fetches its row with RowFor, which applies a rule on STATUS and CRESTS, and opens
 * a modal window for it. Buttons are switched by CRESTS when a row is selected, but the rule is
 * tested again on the click, where STATUS counts as well. Termination is the action that repeats
 * the query afterwards.
 */
#include "business/credit/maintenance/tfrmzqltmanagemain.h"

#include <memory>
#include <utility>
#include <vector>

#include "business/credit/maintenance/tfrmzqletinfofeeamt.h"
#include "business/credit/maintenance/tfrmzqletinfoopenin.h"
#include "business/credit/maintenance/tfrmzqltmanagemain.form.h"
#include "business/credit/maintenance/tzqletinfochange.h"
#include "business/guarantee/maintenance/tfrmzqinputcreditson.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/pickers.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/texception.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

// The "C_" names do not come with the reply; they are filled from the raw codes by DecodedFields
// before the rows are added.
constexpr char kColumns[] =
    "BUSNUM; CONNUM; CRENUM; CONAMT; C_CRESTS; C_CRETYP; C_CRYNUM; OPSDTE; OPNDTE; ENDDTE; APLCLT; CLTNAM; APLLOC; "
    "APLPCY; APLENT; ECSQLT; ECSQST; FODUSR; C_MSGTYP; C_FIVCLS; BAKNAM; SAVDAT; CRLENT; ENTAMT; DBNACT; BNDAMT";

const std::vector<TCodeField>& DecodedFields()
{
    // Built on the first call and returned by reference, so repeated queries share one table.
    static const std::vector<TCodeField> fields = {{"C_CRESTS", "CRESTS", "ISSTAUEO", ctSysParam},
                                                   {"C_GRTTYP", "GRTTYP", "LOGRTTYP", ctSysParam},
                                                   {"C_MSGTYP", "MSGTYP", "ACXYZMSG", ctSysParam},
                                                   {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam},
                                                   {"C_CRETYP", "CRETYP", "ACXYZCRE", ctSysParam},
                                                   {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam}};
    return fields;
}

// STATUS is the state of the business record, CRESTS that of the letter; a row can be in order in
// one and not in the other.
std::string StatusOf(const QJProperty& row) { return row.GetValue("STATUS"); }
std::string StateOf(const QJProperty& row) { return row.GetValue("CRESTS"); }

// What each action asks of the row: a normal business record in a letter state it acts on.
bool PendingIssue(const QJProperty& row) { return StatusOf(row) == "0" && StateOf(row) == "0"; }
bool Issued(const QJProperty& row) { return StatusOf(row) == "0" && StateOf(row) == "1"; }
bool IssuedOrPartlyArrived(const QJProperty& row)
{
    // Wider than Issued by state "2": such a letter can still be charged a fee but no longer
    // changed.
    return StatusOf(row) == "0" && (StateOf(row) == "1" || StateOf(row) == "2");
}
// Names the excluded state, so a normal record with an empty or unfamiliar CRESTS passes as well.
bool NotTerminated(const QJProperty& row) { return StatusOf(row) == "0" && StateOf(row) != "3"; }
// Lets the double-click use RowFor for its selection check alone.
bool AnyRow(const QJProperty&) { return true; }

constexpr char kModify[] = "Modify";
constexpr char kView[] = "VIEW";

void FillCodes(TQJLabeledComboBox* combo, const char* parameter)
{
    QJProperty codes;
    // Without the system properties the combo is still initialised, with an empty code list.
    if (zq::SysProperty != nullptr)
        zq::SysProperty->GetSysParam(parameter, codes);
    combo->Init(codes);
}

}  // namespace

const TClassInfo& TfrmZQLtManageMain::Info()
{
    // The strings registered here are the names of the members, fields first and then the click,
    // change and selection handlers; a member renamed in the class needs its entry looked at too.
    static const auto info =
        TClassInfo::Make<TfrmZQLtManageMain>("TfrmZQLtManageMain", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TfrmZQLtManageMain;
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("tle1", &F::tle1);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("edCRENUM", &F::edCRENUM);
            p.RegisterField("cbxCRETYP", &F::cbxCRETYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("cbxFIVCLS", &F::cbxFIVCLS);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("btnBnk", &F::btnBnk);
            p.RegisterField("cbxCRESTS", &F::cbxCRESTS);
            p.RegisterField("edAPYDTE", &F::edAPYDTE);
            p.RegisterField("edTERDTE", &F::edTERDTE);
            p.RegisterField("endBgDate", &F::endBgDate);
            p.RegisterField("endenDate", &F::endenDate);
            p.RegisterField("dteOPSDTE", &F::dteOPSDTE);
            p.RegisterField("dteOPEDTE", &F::dteOPEDTE);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("QJBitBtn1", &F::QJBitBtn1);
            p.RegisterField("btnModify", &F::btnModify);
            p.RegisterField("btnStop", &F::btnStop);
            p.RegisterField("btnFee", &F::btnFee);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterField("pnl2Result", &F::pnl2Result);
            p.RegisterField("qjtltl2", &F::qjtltl2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("plResultSelectItem", &F::plResultSelectItem);
            p.RegisterHandler("QJBitBtn1Click", &F::QJBitBtn1Click);
            p.RegisterHandler("btnModifyClick", &F::btnModifyClick);
            p.RegisterHandler("btnFeeClick", &F::btnFeeClick);
            p.RegisterHandler("btnStopClick", &F::btnStopClick);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnBnkClick", &F::btnBnkClick);
            p.RegisterHandler("edOPNBNKChange", &F::edOPNBNKChange);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQLtManageMain> registered;
}

TfrmZQLtManageMain::TfrmZQLtManageMain(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

// Fills the combos and sends no query, so the list starts empty.
void TfrmZQLtManageMain::AfterShowInit() { InitCodeTables(); }

void TfrmZQLtManageMain::InitCodeTables()
{
    FillCodes(cbxCRETYP, "ACXYZCRE");
    FillCurrencyCombo(cbxCRYNUM, false);
    // Undoes a preselected currency, which would otherwise narrow the first query without the
    // operator having chosen it.
    cbxCRYNUM->SetItemIndex(-1);
    FillCodes(cbxCRESTS, "ISSTAUEO");
    FillCodes(cbxFIVCLS, "LOFIVCLS");
}

// A failed check leaves the rows of the last query in place, and sends nothing.
void TfrmZQLtManageMain::btnQueryClick(TObject*)
{
    // The input check comes first, as the date ranges and conditions below read the same controls.
    if (!Guard(*this, ErrorOnly(), [this] { CheckInputs(pnl1Body, true); }))
        return;
    const struct {
        TQJDateTimeEdit* start;
        TQJDateTimeEdit* end;
        const char* message;
    } ranges[] = {{dteOPSDTE, dteOPEDTE, "开立日期起不能晚于开立日期止!"},
                  {edAPYDTE, edTERDTE, "申请日期起不能晚于申请日期止!"},
                  {endBgDate, endenDate, "到期日期起不能晚于到期日期止!"}};
    // The ranges are tested in the order of the table and the first bad one ends the query, with
    // its own message and the focus on its start date. An empty end date passes, so a range may be
    // left open.
    for (const auto& range : ranges)
        if (!CheckDateRange(range.start, range.end,
                            {.emptyEnd = TEmptyEnd::Passes, .message = range.message, .focus = range.start}))
            return;
    // Cleared only after the checks have passed, so the old rows are not mixed with those of the
    // new query.
    plResult->Clear();
    // STATUS starts as "0", which limits the query to normal business records; the controls of
    // pnl1Body are then read into the same record.
    QJProperty conditions{{"STATUS", "0"}};
    if (!ReadControlsToRecord(pnl1Body, conditions, true))
        return;
    // The picked bank is kept outside the controls, so it has to be added separately.
    bank_.AddTo(conditions);
    QueryAndFill("LTMNGQRYX", "LTMNGQRY", "LTMNGQRYY", conditions);
}

// Sends the conditions under requestSection and takes the rows from replySection of the collected
// reply. The list is not cleared here, so the caller must do that first.
void TfrmZQLtManageMain::QueryAndFill(const std::string& requestSection, const std::string& trcode,
                                      const std::string& replySection, const QJProperty& conditions)
{
    QJIniPlus request;
    request.SetProperty(requestSection, conditions, 0);
    QJIniPlus reply;
    SetStatusText("交易数据查询中...");
    // A failed request returns before the list is touched; the status text reports it.
    if (!CommStringPaged(trcode, std::move(request), reply, "SYCONTRSY", false, false)) {
        SetStatusText("交易数据查询失败!");
        return;
    }
    QJPropertyVector rows;
    // Taken, not copied: the pages can bring tens of thousands.
    if (const auto found = reply.find(replySection); found != reply.end())
        rows.swap(found->second);
    // Reached both when the reply has no such section and when the section holds no rows.
    if (rows.empty()) {
        SetStatusText("交易数据查询结果为空.");
        return;
    }
    // Must come before the rows are moved into the list, as the vector can no longer be relied on
    // after that.
    TranslateCodes(rows, DecodedFields(), false);
    plResult->Add(std::move(rows), kColumns);
    SetStatusText("交易数据查询成功!");
}

void TfrmZQLtManageMain::plResultSelectItem(TObject*, TListItem* item, bool)
{
    // A selection event may carry no item; the buttons then keep their state.
    if (item == nullptr)
        return;
    QJProperty row;
    plResult->GetData(row, item);
    const std::string state = StateOf(row);
    const bool pending = state == "0";
    const bool issued = state == "1";
    const bool arrived = state == "2";
    // State "0" enables this button and btnStop; "1" enables change, stop and fee; "2" stop and
    // fee. Another state, such as "3" for a terminated letter, disables all four.
    QJBitBtn1->SetEnabled(pending);
    btnModify->SetEnabled(issued);
    btnStop->SetEnabled(pending || issued || arrived);
    btnFee->SetEnabled(issued || arrived);
}

// Gives the selected row if the rule accepts it. False means the operator has already been told
// why, so callers just return. The row is filled before the rule is tested and must not be used
// after a refusal.
bool TfrmZQLtManageMain::RowFor(QJProperty& row, bool (*allowed)(const QJProperty&), const char* refusal)
{
    // Tested first because the next step takes the data of the selected item.
    if (plResult->SelCount() == 0) {
        ShowInfo("AMBAC03", "");
        return false;
    }
    plResult->GetData(row, plResult->Selected());
    if (allowed(row))
        return true;
    ShowInfo(refusal, "");
    return false;
}

void TfrmZQLtManageMain::ShowRecordWindow(TCustomForm* made)
{
    // Takes ownership of the form, so it is destroyed when the modal loop ends, also if an
    // exception leaves it. The caller must not keep the pointer.
    const std::unique_ptr<TCustomForm> form(made);
    form->ShowModal();
}

void TfrmZQLtManageMain::QJBitBtn1Click(TObject*)
{
    QJProperty row;
    // The method comes from the row itself, not from a filter, so the window matches the letter
    // being handled.
    if (RowFor(row, PendingIssue, "请选择状态正常且信用证状态为待开证的业务!"))
        ShowRecordWindow(CreateForm<TZQLetInfoChg>(row.GetValue("MSGTYP"), row, QJString(kModify)));
}

void TfrmZQLtManageMain::btnModifyClick(TObject*)
{
    QJProperty row;
    // Stricter than the fee action: a letter in state "2" is refused here.
    if (RowFor(row, Issued, "请选择状态正常且信用证状态为已开证的业务!"))
        ShowRecordWindow(CreateForm<TfrmZQLetInfoOpenIn>(row.GetValue("MSGTYP"), row, QJString(kModify)));
}

void TfrmZQLtManageMain::btnFeeClick(TObject*)
{
    QJProperty row;
    // Accepts a normal record in state "1" or "2".
    if (RowFor(row, IssuedOrPartlyArrived, "请选择状态正常且信用证状态为已开证、部分到单的的业务!"))
        ShowRecordWindow(CreateForm<TfrmZQLetInfoFeeAmt>(row.GetValue("MSGTYP"), row, QJString(kModify)));
}

void TfrmZQLtManageMain::btnStopClick(TObject*)
{
    QJProperty row;
    if (!RowFor(row, NotTerminated, "请选择状态正常且除已终止外其他信用证状态的业务"))
        return;
    // Owned here and not handed to ShowRecordWindow, because the result of the dialog decides what
    // follows.
    const std::unique_ptr<TfrmZQInputCreditSon> dialog(CreateForm<TfrmZQInputCreditSon>());
    // The row has to be set before the dialog is shown, since ShowModal returns only when it
    // closes.
    dialog->SetRecord(row, true);
    // Leaving the dialog in another way than with OK changes nothing in the list.
    if (dialog->ShowModal() != mrOk)
        return;
    ShowInfo("SU00001", "");
    // Queries again with the filters as they now stand, so the list shows the letter's new state.
    // The usual checks apply, and a filter on the old state can make the row disappear.
    btnQueryClick(this);
}

void TfrmZQLtManageMain::plResultDblClick(TObject*)
{
    QJProperty row;
    // Opens the same window as the action for a letter pending issue, but in "VIEW" mode. AnyRow
    // accepts every row, so the empty refusal text is never shown.
    if (RowFor(row, AnyRow, ""))
        ShowRecordWindow(CreateForm<TZQLetInfoChg>(row.GetValue("MSGTYP"), row, QJString(kView)));
}

void TfrmZQLtManageMain::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, edAPLCLT, TClientFilter::Kept, zq::lookup::PickApplicant);
}

void TfrmZQLtManageMain::btnBnkClick(TObject*) { bank_.Pick(*this, edOPNBNK); }

// Editing the name drops the bank picked for it, so the query does not send a bank that the text
// no longer shows.
void TfrmZQLtManageMain::edOPNBNKChange(TObject*) { bank_.Forget(); }

void TfrmZQLtManageMain::btnExitClick(TObject*) { Close(); }
