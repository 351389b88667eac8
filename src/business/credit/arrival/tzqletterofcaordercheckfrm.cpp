#include "business/credit/arrival/tzqletterofcaordercheckfrm.h"

#include "business/credit/arrival/arrivallists.h"
#include "business/credit/arrival/tzqletterofcaordercdetaifrm.h"
#include "business/credit/arrival/tzqletterofcaordercheckfrm.form.h"
#include "business/credit/arrival/tzqlettertoastfrm.h"
#include "business/lookup/querypanel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"

using namespace zq::forms;

namespace {

const zq::credit::TListQuery kArrivals{
    .trcode = "LTSIGQRY",
    .amounts = {{"C_CONAMT", "CONAMT"}, {"C_SIGAMT", "SIGAMT"}},
    .decoded = {{"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam},
                {"C_STATUS", "STATUS", "ACXYZSTA", ctSysParam},
                {"C_OPRTYP", "OPRTYP", "LOCCTYPE", ctSysParam},
                {"C_SIGTYP", "SIGTYP", "LCASMODE", ctSysParam},
                {"C_PAYNUM", "PAYNUM", "ACCRYNUM", ctSysParam}},
    .columns = "BUSNUM; CONNUM; APLCLT; CLTNAM; C_CRYNUM; C_CONAMT; C_STATUS; C_OPRTYP; SIGDTE; C_SIGTYP; C_SIGAMT; "
               "SIGNUM; C_PAYNUM; PAYACT; PAYDTE",
};

constexpr char kNoRow[] = "请先选择一条数据";
// The one review state that can be reviewed.
constexpr char kAwaitingReview[] = "1";

}  // namespace

const TClassInfo& TZQLetterOfCAOrderCheckfrm::Info()
{
    static const auto info = TClassInfo::Make<TZQLetterOfCAOrderCheckfrm>(
        "TZQLetterOfCAOrderCheckfrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TZQLetterOfCAOrderCheckfrm;
            p.RegisterField("pn1", &F::pn1);
            p.RegisterField("tl1", &F::tl1);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("cbxSTATUS", &F::cbxSTATUS);
            p.RegisterField("cbxOPRTYP", &F::cbxOPRTYP);
            p.RegisterField("dteSISDTE", &F::dteSISDTE);
            p.RegisterField("dteSIEDTE", &F::dteSIEDTE);
            p.RegisterField("cbxSIGTYP", &F::cbxSIGTYP);
            p.RegisterField("edSIGNUM", &F::edSIGNUM);
            p.RegisterField("cbxPAYNUM", &F::cbxPAYNUM);
            p.RegisterField("dtePASDTE", &F::dtePASDTE);
            p.RegisterField("dtePAEDTE", &F::dtePAEDTE);
            p.RegisterField("QJLabeledEdit1", &F::QJLabeledEdit1);
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("qjtltl2", &F::qjtltl2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("pn3", &F::pn3);
            p.RegisterField("btnOK", &F::btnOK);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("btnOKClick", &F::btnOKClick);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("plResultSelectItem", &F::plResultSelectItem);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetterOfCAOrderCheckfrm> registered;
}

TZQLetterOfCAOrderCheckfrm::TZQLetterOfCAOrderCheckfrm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

void TZQLetterOfCAOrderCheckfrm::Constructed()
{
    zq::credit::FillCodeTable(cbxCRYNUM, "ACCRYNUM");
    zq::credit::FillCodeTable(cbxSTATUS, "ACXYZSTA");
    zq::credit::FillCodeTable(cbxOPRTYP, "LOCCTYPE");
    zq::credit::FillCodeTable(cbxSIGTYP, "LCASMODE");
    zq::credit::FillCodeTable(cbxPAYNUM, "ACCRYNUM");
}

void TZQLetterOfCAOrderCheckfrm::AfterShowInit()
{
    cbxSTATUS->SetItemIndex(cbxSTATUS->FindKeyIndex(kAwaitingReview));
}

void TZQLetterOfCAOrderCheckfrm::btnQueryClick(TObject*)
{
    if (!CheckDateRange(dteSISDTE, dteSIEDTE, {.emptyEnd = TEmptyEnd::Passes, .message = "到单日期起大于到单日期止"}) ||
        !CheckDateRange(dtePASDTE, dtePAEDTE, {.emptyEnd = TEmptyEnd::Passes, .message = "付款日期起大于付款日期止"}))
        return;
    Guard(*this, ErrorOnly(), [this] {
        CheckInputs(pn1, true);
        QJProperty record;
        ReadControlsToRecord(pn1, record, true);
        plResult->Clear();
        zq::credit::QueryIntoList(*this, kArrivals, record, plResult);
    });
    plResultSelectItem(this, nullptr, false);
}

// A state other than the one waiting for review, none included, allows no review.
void TZQLetterOfCAOrderCheckfrm::plResultSelectItem(TObject*, TListItem*, bool)
{
    bool reviewable = false;
    if (plResult->SelCount() == 1) {
        QJProperty row;
        plResult->GetData(row, plResult->Selected());
        reviewable = row.GetValue("STATUS") == kAwaitingReview;
    }
    btnOK->SetEnabled(reviewable);
}

void TZQLetterOfCAOrderCheckfrm::btnOKClick(TObject*)
{
    QJProperty row;
    if (!zq::credit::SelectedRow(plResult, row, kNoRow))
        return;
    // The button is enabled when the window opens: the row's state is asked again here.
    if (row.GetValue("STATUS") != kAwaitingReview)
        return;
    zq::credit::ShowOnce(CreateForm<TZQLetterToastfrm>(row));
    btnQueryClick(this);
}

namespace {

// The details' mode of a payment or a refusal; none for any other operation.
const char* DetailMode(const QJString& operation)
{
    if (operation == "0")
        return "PayView";
    if (operation == "1")
        return "RPayView";
    return nullptr;
}

}  // namespace

// A payment or a refusal in its own mode; any other operation opens nothing.
void TZQLetterOfCAOrderCheckfrm::plResultDblClick(TObject*)
{
    QJProperty row;
    if (!zq::credit::SelectedRow(plResult, row, kNoRow))
        return;
    if (const char* mode = DetailMode(row.GetValue("OPRTYP")))
        zq::credit::ShowOnce(CreateForm<TZQLetterOfCAOrderCDetaifrm>(row, std::string(mode)));
}

void TZQLetterOfCAOrderCheckfrm::btnExitClick(TObject*) { Close(); }
