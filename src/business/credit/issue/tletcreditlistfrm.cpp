/*
 * Turns the filter panel into a query and shows the reply in one of three lists, whose columns fit
 * the guarantee method chosen. btnQueryClick builds the record from the panel, the derived
 * window's own filters and the picked bank, sends it, decodes the rows and hands them to the list
 * that ListOfMethod names, hiding the other two. SelectedRow depends on that, as it looks in the
 * visible list for the row that review and detail open on. ShowForRow ends with a new query, so
 * the list follows what was done in those windows.
 */
#include "business/credit/issue/tletcreditlistfrm.h"

#include <memory>
#include <utility>

#include "business/credit/issue/tletcreditlistfrm.form.h"
#include "business/credit/issue/tzqletadcheck.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

// The same text splits and joins, so a policy's columns have to be written with a semicolon and
// one space between the keys.
constexpr char kKeySeparator[] = "; ";
constexpr int kSecondColumn = 1;

// The keys of a column-key text but the fields listed.
std::string Without(const std::string& keys, const QJStringVector& left)
{
    // The keys left keep their order: "TRSNUM; CRLENT; STATUS" without CRLENT and ENTAMT becomes
    // "TRSNUM; STATUS", and a listed field that does not occur changes nothing.
    QJStringVector kept;
    for (const QJString& key : SplitText(keys, kKeySeparator, false))
        if (!IsInStringVector(left, key))
            kept.push_back(key);
    return JoinStrings(kept, kKeySeparator, false);
}

}  // namespace

const TClassInfo& TLetCreditListFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetCreditListFrm>("TLetCreditListFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetCreditListFrm;
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("tl1", &F::tl1);
            p.RegisterField("chxMSGTYP", &F::chxMSGTYP);
            p.RegisterField("cbxTrsSts", &F::cbxTrsSts);
            p.RegisterField("cbxCRETYP", &F::cbxCRETYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("cbxFIVCLS", &F::cbxFIVCLS);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("btnBnk", &F::btnBnk);
            p.RegisterField("edOPNSTR", &F::edOPNSTR);
            p.RegisterField("edENDSTR", &F::edENDSTR);
            p.RegisterField("edEXSTTE", &F::edEXSTTE);
            p.RegisterField("edEXEDTE", &F::edEXEDTE);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("Panel1", &F::Panel1);
            p.RegisterField("QJTitle1", &F::QJTitle1);
            p.RegisterField("lvResult", &F::lvResult);
            p.RegisterField("lvResult2", &F::lvResult2);
            p.RegisterField("lvResult3", &F::lvResult3);
            p.RegisterField("btnOK", &F::btnOK);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("lvResult3SelectItem", &F::lvResult3SelectItem);
            p.RegisterHandler("btnOKClick", &F::btnOKClick);
            p.RegisterHandler("lvResult3DblClick", &F::lvResult3DblClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnBnkClick", &F::btnBnkClick);
            p.RegisterHandler("edOPNBNKChange", &F::edOPNBNKChange);
            p.RegisterHandler("edENDSTRChange", &F::edENDSTRChange);
            p.RegisterHandler("edEXEDTEChange", &F::edEXEDTEChange);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            // columns_ is filled by this hook and not by the constructor; until it has run,
            // ColumnsOf returns empty texts.
            p.Constructed(&F::Constructed);
        });
    return *info;
}

// policy_ is a reference, so the policy passed has to outlive the window; a temporary would not
// do.
TLetCreditListFrm::TLetCreditListFrm(TComponent* owner, const TLetterListPolicy& policy)
    : TTemplateFrm(owner), policy_(policy)
{
    Claim(Info());
}

void TLetCreditListFrm::Constructed()
{
    // The sets cross over: lvResult2 serves method "1", the margin, and so loses the credit-line
    // fields, while lvResult3 serves method "0", the credit line, and loses the margin fields.
    const QJStringVector creditLine{"CRLENT", "ENTAMT"};
    const QJStringVector margin{"DBNACT", "BNDAMT"};
    columns_[0] = policy_.columns;
    columns_[1] = Without(policy_.columns, creditLine);
    columns_[2] = Without(policy_.columns, margin);
}

const std::string& TLetCreditListFrm::ColumnsOf(const TQJPanelList* list) const
{
    return columns_[list == lvResult ? 0 : list == lvResult2 ? 1 : 2];
}

TQJPanelList* TLetCreditListFrm::ListOfMethod() const
{
    const std::string method = chxMSGTYP->GetKey().Trim().Std();
    if (method == "0")
        return lvResult3;
    if (method == "1")
        return lvResult2;
    // A blank filter is treated like "2": its rows go to lvResult, whose columns leave nothing of
    // the policy out.
    if (method == "2" || method.empty())
        return lvResult;
    return nullptr;
}

void TLetCreditListFrm::btnQueryClick(TObject*)
{
    // Cleared before the filters are read, so a panel that cannot be read leaves empty lists
    // rather than the rows of an earlier query.
    for (TQJPanelList* list : {lvResult, lvResult2, lvResult3})
        list->Clear();
    QJProperty record;
    if (!ReadControlsToRecord(pn2, record, true))
        return;
    AddOwnFilters(record);
    bank_.AddTo(record);
    Guard(*this, FailureInBox("交易数据查询失败"), [&] {
        SetStatusText("交易数据查询中");
        QJIniPlus reply = SendRecord("LTMNTQRY", record);
        QJPropertyVector rows;
        // Taken, not copied: a query can bring tens of thousands.
        if (const auto found = reply.find("LTMNTQRYY"); found != reply.end())
            rows = std::move(found->second);
        SetStatusText(rows.empty() ? "查询成功,暂无数据" : "查询成功");
        // The codes are translated while the rows are still here; Add below takes them by move,
        // and rows must not be read after it.
        TranslateCodes(rows, policy_.decoded, false);
        TQJPanelList* shown = ListOfMethod();
        // A key without a list ends here, with the three lists empty and their visibility as it
        // was.
        if (shown == nullptr)
            return;
        for (TQJPanelList* list : {lvResult, lvResult2, lvResult3})
            list->SetVisible(list == shown);
        shown->Add(std::move(rows), ColumnsOf(shown));
        shown->Sort(kSecondColumn, false);
    });
}

void TLetCreditListFrm::lvResult3SelectItem(TObject*, TListItem*, bool)
{
    for (TQJPanelList* list : {lvResult, lvResult2, lvResult3}) {
        // A query clears the three lists and fills one, so the row is found whichever list raised
        // the event. With none or several rows selected FollowState is not called.
        if (list->SelCount() != 1)
            continue;
        QJProperty row;
        list->GetData(row, list->Selected());
        FollowState(TrimString(row.GetValue("STATUS")));
    }
}

bool TLetCreditListFrm::SelectedRow(QJProperty& row)
{
    for (TQJPanelList* list : {lvResult, lvResult2, lvResult3}) {
        if (!list->Visible())
            continue;
        // None or several rows selected leaves the loop for the warning, and row stays untouched.
        if (list->SelCount() != 1)
            break;
        list->GetData(row, list->Selected());
        return true;
    }
    ShowWarning("LOASS04", "");
    return false;
}

void TLetCreditListFrm::ShowForRow(TCustomForm* made)
{
    {
        // The window is owned from here on and freed at the inner brace, also when ShowModal
        // throws, so it is gone before the lists are cleared and filled again.
        const std::unique_ptr<TCustomForm> form(made);
        form->ShowModal();
    }
    btnQueryClick(this);
}

void TLetCreditListFrm::btnOKClick(TObject*)
{
    QJProperty row;
    if (SelectedRow(row))
        ShowForRow(CreateForm<TZQLetAdCheck>(row, std::string(policy_.reviewMode)));
}

void TLetCreditListFrm::lvResult3DblClick(TObject*)
{
    QJProperty row;
    // A double-click that leaves no single row selected ends in SelectedRow's warning and opens
    // nothing.
    if (SelectedRow(row))
        ShowForRow(MakeDetail(row));
}

void TLetCreditListFrm::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, edAPLCLT, TClientFilter::Kept, zq::lookup::PickApplicant);
}

void TLetCreditListFrm::btnBnkClick(TObject*) { bank_.Pick(*this, edOPNBNK); }

void TLetCreditListFrm::edOPNBNKChange(TObject*) { bank_.Forget(); }

namespace {

// On each change of the "to" date once it is whole; the query does not depend on it.
void CheckChangedRange(const TCustomQJEdit* from, const TCustomQJEdit* to)
{
    if (HoldsWholeDate(to))
        CheckDateRange(from, to, {.emptyEnd = TEmptyEnd::Passes, .message = "APPUB03"});
}

}  // namespace

// The check hangs on the end dates here; a new start date is compared when its end date next
// changes.
void TLetCreditListFrm::edENDSTRChange(TObject*) { CheckChangedRange(edOPNSTR, edENDSTR); }

void TLetCreditListFrm::edEXEDTEChange(TObject*) { CheckChangedRange(edEXSTTE, edEXEDTE); }

void TLetCreditListFrm::btnExitClick(TObject*) { Close(); }
