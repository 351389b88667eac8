/*
 * Lists guarantee maintenances for review, opens the review dialog on one of them and shows one
 * read-only on a double click. btnQueryClick empties both lists, turns the filter panel into a
 * request, fixes the state asked for and lets QueryRecords fill the list for the sub-category. The
 * selection handler enables btnOK from the selected row's STATUS, and btnOKClick passes a copy of
 * that row to the dialog and queries again afterwards. The ordinary and the bank list share these
 * handlers, so the code looks at both or picks the visible one.
 */
#include "business/guarantee/review/tletaginmain.h"

#include <memory>
#include <utility>
#include <vector>

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/detail/tzqlamdetailfrm.h"
#include "business/guarantee/common/guaranteelists.h"
#include "business/guarantee/issue/tletcheck.h"
#include "business/guarantee/review/tletaginmain.form.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/pickers.h"
#include "business/lookup/querypanel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "host/messages.h"

namespace {

constexpr char kOrdinaryColumns[] =
    "C_BUSCTG; SERNUM; BUSNUM; C_OPRTYP; C_STATUS; CONNUM; C_NATURE; C_BUSTYP; C_CRYNUM; EXGRAT; CONAMT; APLCLT; "
    "APLNAM; APLLOC; APLPCY; APLENT; APLIDT; BENFIC; OPNDTE; ENDDTE; PERMTH; C_FIVCLS; FEERAT; FEEAMT; FEEACT; "
    "FEEDTE; C_GRTTYP; CRLENT; ENTAMT; BNDAMT; DBNACT; BNDDTE; C_ITMCOD; C_PODCOD; C_OPTTYP; TRSUSR";
// The same as the ordinary columns but for BNKNUM, OPNBNK, CLTNAM and BNKACC between APLIDT and
// BENFIC; the two texts are kept apart, so a shared column is changed in both.
constexpr char kBankColumns[] =
    "C_BUSCTG; SERNUM; BUSNUM; C_OPRTYP; C_STATUS; CONNUM; C_NATURE; C_BUSTYP; C_CRYNUM; EXGRAT; CONAMT; APLCLT; "
    "APLNAM; APLLOC; APLPCY; APLENT; APLIDT; BNKNUM; OPNBNK; CLTNAM; BNKACC; BENFIC; OPNDTE; ENDDTE; PERMTH; "
    "C_FIVCLS; FEERAT; FEEAMT; FEEACT; FEEDTE; C_GRTTYP; CRLENT; ENTAMT; BNDAMT; DBNACT; BNDDTE; C_ITMCOD; "
    "C_PODCOD; C_OPTTYP; TRSUSR";
// The state of a maintenance waiting for review, the only one asked for.
constexpr char kWaitingForReview[] = "3";
// The position of that state in the status filter's codes.
constexpr int kWaitingForReviewEntry = 3;

// The code fields of a row and the parameters that name them, in the order they are decoded.
const std::vector<TCodeField>& DecodedFields()
{
    static const std::vector<TCodeField> fields = [] {
        std::vector<TCodeField> out;
        // Naming std::pair once fixes the element type for the braced entries after it. "OPRTYP"
        // with "ACBHOTYP" becomes target "C_OPRTYP", the name the column texts use.
        for (const auto& [code, parameter] :
             {std::pair{"OPRTYP", "ACBHOTYP"}, {"STATUS", "ACTRSSTS"}, {"BUSCTG", "ACBHADDT"}, {"NATURE", "ACBHNATU"},
              {"BUSTYP", "ACBHBUST"}, {"CRYNUM", "ACCRYNUM"}, {"FIVCLS", "LOFIVCLS"}, {"OPTTYP", "ACBZTYPE"},
              {"ITMCOD", "ACBZLESO"}, {"PODCOD", "ACBHPODC"}, {"GRTTYP", "LOGRTTYP"}})
            out.push_back({.target = std::string("C_") + code, .source = code, .paramKey = parameter,
                           .kind = ctSysParam});
        return out;
    }();
    return fields;
}

std::string KeyOf(const TQJLabeledComboBox* combo) { return TrimString(combo->GetKey().Std()); }

// The stored row of a list's only selected row; false without one.
bool OnlySelected(TQJPanelList* list, QJProperty& row)
{
    // On false row is left as the caller passed it, which lets lvResultDblClick try one list after
    // the other with the same variable.
    if (list->SelCount() != 1)
        return false;
    list->GetData(row, list->Selected());
    return true;
}

}  // namespace

const TClassInfo& TLetAginMain::Info()
{
    static const auto info = TClassInfo::Make<TLetAginMain>("TLetAginMain", TTemplateFrm::Info(), [](TPublisher& p) {
        using F = TLetAginMain;
        p.RegisterField("pn2", &F::pn2);
        p.RegisterField("tl1", &F::tl1);
        p.RegisterField("cbxCtg", &F::cbxCtg);
        p.RegisterField("quSERNUM", &F::quSERNUM);
        p.RegisterField("quCONNUM", &F::quCONNUM);
        p.RegisterField("quBUSNUM", &F::quBUSNUM);
        p.RegisterField("btnQuery", &F::btnQuery);
        p.RegisterField("cbxTrsSts", &F::cbxTrsSts);
        p.RegisterField("cbxCryNum", &F::cbxCryNum);
        p.RegisterField("cbxBusTyp", &F::cbxBusTyp);
        p.RegisterField("edAPLCLT", &F::edAPLCLT);
        p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
        p.RegisterField("cbxOPRType", &F::cbxOPRType);
        p.RegisterField("quBegPER", &F::quBegPER);
        p.RegisterField("cbxKBNK", &F::cbxKBNK);
        p.RegisterField("btnopnbnk", &F::btnopnbnk);
        p.RegisterField("Panel1", &F::Panel1);
        p.RegisterField("QJTitle1", &F::QJTitle1);
        p.RegisterField("lvResult", &F::lvResult);
        p.RegisterField("lvResult2", &F::lvResult2);
        p.RegisterField("btnOK", &F::btnOK);
        p.RegisterField("btnExit", &F::btnExit);
        p.RegisterHandler("lvResultlonSelectItem", &F::lvResultlonSelectItem);
        p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
        p.RegisterHandler("btnOKClick", &F::btnOKClick);
        p.RegisterHandler("cbxCtgChange", &F::cbxCtgChange);
        p.RegisterHandler("btnExitClick", &F::btnExitClick);
        p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
        p.RegisterHandler("lvResultDblClick", &F::lvResultDblClick);
        p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
        // Constructed is private; the lambda may name it because Info is a member of the class.
        p.Constructed(&F::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TLetAginMain> registered;
}

TLetAginMain::TLetAginMain(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

// The maintenance operations only; none is preselected.
void TLetAginMain::Constructed() { zq::guarantee::FillCodes(cbxOPRType, "ACBHOTYP", "1,2,3,4", ""); }

// By position in the code tables; the sub-category's change handler does not run.
void TLetAginMain::AfterShowInit()
{
    // Position 3 exists only with at least four entries; a shorter table leaves the filter unset
    // (-1).
    cbxTrsSts->SetItemIndex(cbxTrsSts->Items()->Count() > kWaitingForReviewEntry ? kWaitingForReviewEntry : -1);
    cbxCtg->SetItemIndex(cbxCtg->Items()->Count() > 0 ? 0 : -1);
}

void TLetAginMain::btnQueryClick(TObject*)
{
    // Emptied before the filters are read, so input that is refused also leaves both lists empty.
    lvResult->Clear();
    lvResult2->Clear();
    QJProperty record;
    if (!ReadControlsToRecord(pn2, record, true))
        return;
    // Written after the panel is read, so these values replace whatever the filters put under the
    // same names; STATUS is "3" even if cbxTrsSts shows another state.
    record["TYPFLG"] = "0";
    record["STATUS"] = kWaitingForReview;
    zq::guarantee::QueryRecords(*this, record, DecodedFields(), KeyOf(cbxCtg),
                                {lvResult, kOrdinaryColumns, lvResult2, kBankColumns});
}

void TLetAginMain::lvResultlonSelectItem(TObject*, TListItem*, bool)
{
    FollowSelection(lvResult);
    FollowSelection(lvResult2);
}

// Only a maintenance waiting for review may be reviewed; the server still checks the workflow.
void TLetAginMain::FollowSelection(TQJPanelList* list)
{
    QJProperty row;
    // A list without exactly one selected row leaves the button as it is, so the empty list cannot
    // undo what the other one decided.
    if (OnlySelected(list, row))
        btnOK->SetEnabled(TrimString(row.GetValue("STATUS")) == kWaitingForReview);
}

void TLetAginMain::btnOKClick(TObject*)
{
    QJProperty row;
    // The visible list counts, not the sub-category, which may have changed since the query.
    TQJPanelList* shown = lvResult->Visible() ? lvResult : lvResult2->Visible() ? lvResult2 : nullptr;
    if (shown == nullptr)
        return;
    if (!OnlySelected(shown, row)) {
        ShowWarning("LOASS04", "");
        return;
    }
    {
        // The row is moved into the dialog and not used again. The inner block destroys the dialog
        // before the list is queried.
        const std::unique_ptr<TLetCheck> review(CreateForm<TLetCheck>(std::move(row), QJString("Modify")));
        review->ShowModal();
    }
    // Whatever the dialog decided, the list shows the server's state again.
    btnQueryClick(this);
}

void TLetAginMain::lvResultDblClick(TObject*)
{
    QJProperty row;
    if (!OnlySelected(lvResult, row) && !OnlySelected(lvResult2, row)) {
        ShowInfo("AMBAC03", "");
        return;
    }
    const std::unique_ptr<TZQLAMDetailfrm> detail(CreateForm<TZQLAMDetailfrm>(std::string("VIEW")));
    // The record is loaded before the modal call, which returns only when the window has closed.
    detail->LoadRecord(row, true);
    detail->ShowModal();
}

void TLetAginMain::cbxCtgChange(TObject*)
{
    const std::string category = KeyOf(cbxCtg);
    // Any other key, such as an empty one, leaves the bank filter shown or hidden as it was.
    if (category != "0" && category != "1")
        return;
    cbxKBNK->SetVisible(category == "1");
    btnopnbnk->SetVisible(category == "1");
}

void TLetAginMain::spbtnedAPLCLTClick(TObject*)
{
    // The applicant and bank buttons differ only in the field they fill and the picker they pass.
    PickClient(*this, edAPLCLT, TClientFilter::ClearedFirst, zq::lookup::PickApplicant);
}

void TLetAginMain::btnopnbnkClick(TObject*)
{
    PickClient(*this, cbxKBNK, TClientFilter::ClearedFirst, zq::lookup::PickBank);
}

void TLetAginMain::btnExitClick(TObject*) { Close(); }
