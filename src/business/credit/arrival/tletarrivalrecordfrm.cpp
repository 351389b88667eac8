/*
 * Lays out one arrival of documents as the base of other windows, which hand it a TArrivalKind
 * through the protected constructor. Constructed fills the three code combo boxes while the window
 * is made, so that codes can be written before it is shown. AfterShowInit then fits the layout to
 * the kind and colours the panels. BankAccountText stands apart: it is static and builds its text
 * from the record passed in, without touching a control.
 */
#include "business/credit/arrival/tletarrivalrecordfrm.h"

#include "business/credit/arrival/arrivallists.h"
#include "business/credit/arrival/tletarrivalrecordfrm.form.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"

namespace {

// What a refusal's window is shorter by, its payment panel hidden.
constexpr int kPaymentPanelHeight = 68;

}  // namespace

const TClassInfo& TLetArrivalRecordFrm::Info()
{
    // Made once, on the first call. Names and member pointers are matched by hand, so renaming a
    // member means looking at its string as well.
    static const auto info =
        TClassInfo::Make<TLetArrivalRecordFrm>("TLetArrivalRecordFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetArrivalRecordFrm;
            p.RegisterField("pnl1", &F::pnl1);
            p.RegisterField("tle1", &F::tle1);
            p.RegisterField("pnl2", &F::pnl2);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("medCONAMT", &F::medCONAMT);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("edCLTNAM", &F::edCLTNAM);
            p.RegisterField("pnl3", &F::pnl3);
            p.RegisterField("dteSIGDTE", &F::dteSIGDTE);
            p.RegisterField("cbxSIGTYP", &F::cbxSIGTYP);
            p.RegisterField("medSIGAMT", &F::medSIGAMT);
            p.RegisterField("edSIGNUM", &F::edSIGNUM);
            p.RegisterField("pnl4", &F::pnl4);
            p.RegisterField("cbxPAYNUM", &F::cbxPAYNUM);
            p.RegisterField("edPAYACT", &F::edPAYACT);
            p.RegisterField("lbITPayerInAcc", &F::lbITPayerInAcc);
            p.RegisterField("edACCNBR", &F::edACCNBR);
            p.RegisterField("lbITPayerInBnk", &F::lbITPayerInBnk);
            p.RegisterField("medPAYRAT", &F::medPAYRAT);
            p.RegisterField("pnCrl", &F::pnCrl);
            p.RegisterField("medPAYAMT", &F::medPAYAMT);
            p.RegisterField("strEdu", &F::strEdu);
            p.RegisterField("dtePAYDTE", &F::dtePAYDTE);
            p.RegisterField("pnl5", &F::pnl5);
            p.RegisterField("edREMARK", &F::edREMARK);
            p.RegisterField("pnFirst", &F::pnFirst);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

// The kind is only stored here; the layout follows it in AfterShowInit.
TLetArrivalRecordFrm::TLetArrivalRecordFrm(TComponent* owner, TArrivalKind kind) : TTemplateFrm(owner), kind_(kind)
{
    Claim(Info());
}

// Filled while the window is made, and their entries listed at once: the opener writes the
// record's codes before the window is shown.
void TLetArrivalRecordFrm::Constructed()
{
    zq::credit::FillCodeTable(cbxSIGTYP, "LCASMODE");
    // Both currency combo boxes take their entries from ACCRYNUM, the same parameter
    // BankAccountText uses to name a currency.
    zq::credit::FillCodeTable(cbxPAYNUM, "ACCRYNUM");
    zq::credit::FillCodeTable(cbxCRYNUM, "ACCRYNUM");
    // Creates each combo box's window handle now and not at first showing; otherwise a code
    // written by the opener could meet a box whose entries are not listed yet.
    for (TWinControl* combo : {cbxSIGTYP, cbxPAYNUM, cbxCRYNUM})
        combo->HandleNeeded();
}

void TLetArrivalRecordFrm::AfterShowInit()
{
    // Panel and window lose the same 68, so what lies below moves up without a gap: a window 500
    // high becomes 432. The two must change together. The subtraction is relative to the present
    // height, so a second run would take off another 68.
    if (kind_ == TArrivalKind::Refusal) {
        pnl4->SetVisible(false);
        pnl4->SetHeight(pnl4->Height() - kPaymentPanelHeight);
        SetHeight(Height() - kPaymentPanelHeight);
    }
    for (TWinControl* panel : {pnl1, pnl2, pnl3, pnl4, pnl5})
        ApplyControlColors(panel);
    // Set last, so the red stands whatever the colouring pass above has done.
    pnCrl->Font()->SetColor(clRed);
}

std::string TLetArrivalRecordFrm::BankAccountText(const QJProperty& account)
{
    // Every label appears even when its value is empty. Without a currency code the look-up is
    // skipped and the text starts "币种: 内部账户:"; with one, the currency's name from ACCRYNUM stands
    // between the two.
    std::string text = "币种:";
    if (!account.GetValue("CCYNBR").empty())
        text += zq::SysProperty->GetSysParamValue("ACCRYNUM", account.GetValue("CCYNBR"));
    return text + " 内部账户:" + account.GetValue("ACTNBR") + " 客户号:" + account.GetValue("CLTNBR") +
           " 账户名称:" + account.GetValue("ACTNAM") + " 所属机构:" + account.GetValue("BRNNBR");
}

void TLetArrivalRecordFrm::btnExitClick(TObject*) { Close(); }
