/*
 * Shows one maintenance operation of a letter read-only on top of the base letter view. The
 * constructor gives the base form the row and a loading policy; the overrides then write the row
 * into pnButtom, choose the panels by OPRTYP and MSGTYP, and bring the two fee totals up to date.
 * The four change handlers share one helper, so a total is always worked out from both of its
 * edits and not adjusted by a difference. Panel heights are subtracted from the current ones, so
 * the panel step must run once per window.
 */
#include "business/credit/issue/tzqletagindetail.h"

#include "business/credit/issue/tzqletagindetail.form.h"
#include "business/guarantee/common/guaranteerules.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "business/lookup/windowtexts.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"

namespace {

// The sum of two amount edits as the output shows it: two decimals, no separators; an empty or
// non-numeric text counts as its leading number, or 0.
void ShowSum(TQJMoneyEdit* output, const TQJMoneyEdit* first, const TQJMoneyEdit* second)
{
    using zq::guarantee::ReadNumber;
    // Both texts are trimmed before they are read, so " 100.5 " and "20" give "120.50", and an
    // empty text with "20" gives "20.00".
    const auto sum = ReadNumber(TrimString(first->GetText().Std())) + ReadNumber(TrimString(second->GetText().Std()));
    output->SetText(AnsiString(zq::guarantee::RatioForm(sum, 2)));
}

}  // namespace

const TClassInfo& TZQLetAginDetail::Info()
{
    // A function-local static: the class information is built on the first call and the same
    // object is returned after that. A handler or field renamed in the class has to keep the
    // string it is registered under here.
    static const auto info =
        TClassInfo::Make<TZQLetAginDetail>("TZQLetAginDetail", TLetCreditViewFrm::Info(), [](TPublisher& p) {
            using F = TZQLetAginDetail;
            p.RegisterField("QJLabeledEdit1", &F::QJLabeledEdit1);
            p.RegisterField("pnButtom", &F::pnButtom);
            p.RegisterField("pn5", &F::pn5);
            p.RegisterField("edCRENUM", &F::edCRENUM);
            p.RegisterField("edOPSDTE", &F::edOPSDTE);
            p.RegisterField("edFEEAMT", &F::edFEEAMT);
            p.RegisterField("edFEESUM", &F::edFEESUM);
            p.RegisterField("edMSGAMT", &F::edMSGAMT);
            p.RegisterField("pn8", &F::pn8);
            p.RegisterField("edFEEDTE", &F::edFEEDTE);
            p.RegisterField("leFEEDES", &F::leFEEDES);
            p.RegisterField("pn6", &F::pn6);
            p.RegisterField("edSUMAMT", &F::edSUMAMT);
            p.RegisterField("edSUMMSG", &F::edSUMMSG);
            p.RegisterField("edSUMFEE", &F::edSUMFEE);
            p.RegisterField("edUDTFEE", &F::edUDTFEE);
            p.RegisterField("edUPTMSG", &F::edUPTMSG);
            p.RegisterField("edSum", &F::edSum);
            p.RegisterField("pn7", &F::pn7);
            p.RegisterField("edTERDTE", &F::edTERDTE);
            p.RegisterField("edADVREA", &F::edADVREA);
            p.RegisterHandler("edSUMAMTChange", &F::edSUMAMTChange);
            p.RegisterHandler("edSUMMSGChange", &F::edSUMMSGChange);
            p.RegisterHandler("edUDTFEEChange", &F::edUDTFEEChange);
            p.RegisterHandler("edUPTMSGChange", &F::edUPTMSGChange);
        });
    return *info;
}

namespace {

// A namespace-scope object, so the class is registered while the program initialises, without a
// call from elsewhere.
const zq::RegisterClass<TZQLetAginDetail> registered;

// The panels follow the row's own method.
const TLetterLoading kMaintenanceDetail{.method = TLetterLoading::TMethod::OfTheRecord,
                                        .creditRate = TLetterLoading::TRate::AsStored,
                                        .attachmentsFirst = true,
                                        .applicantBusy = zq::business::kClientQuerying,
                                        .applicantDone = zq::business::kClientQueried};

}  // namespace

TZQLetAginDetail::TZQLetAginDetail(TComponent* owner, const QJProperty& record)
    : TLetCreditViewFrm(owner, record, kMaintenanceDetail)
{
    // Runs after the base constructor. Until that has returned, C++ does not dispatch virtual
    // calls to this class, so the three overrides can take effect only later.
    Claim(Info());
}

// Writing a fee runs its edit's change, which adds the fees up already.
void TZQLetAginDetail::WriteOwnRecord() { WriteRecordToControls(pnButtom, m_Record); }

void TZQLetAginDetail::FinishLoading()
{
    // Each pair of calls writes the same total twice with the same result, as either handler reads
    // both edits. The sender is ignored, and edits left blank give a total of zero.
    edSUMMSGChange(this);
    edSUMAMTChange(this);
    edUPTMSGChange(this);
    edUDTFEEChange(this);
}

void TZQLetAginDetail::ShowOwnPanels()
{
    // The type chooses the panels, the method only how much height is taken off the window.
    const QJString operation = m_Record.GetValue("OPRTYP");
    const QJString method = m_Record.GetValue("MSGTYP");
    // With one guarantee method's panel shown, the other's room is left out as well.
    const bool onePanel = method == "0" || method == "1";
    struct TPanels {
        bool issue = false, fee = false, totals = false, termination = false, bottom = true;
        int formLess = 0, bottomLess = 0;
    };
    // Any other type: the bottom panel empty at its designed height.
    TPanels shown;
    // For type "1" with method "0" the window loses 200 and the bottom panel 133; with method "2"
    // the window loses 140 and the panel still 133. The number test for "4" has to come before the
    // plain "4" branch, which would otherwise take those rows too.
    if (operation == "1")
        shown = {.termination = true, .formLess = onePanel ? 200 : 140, .bottomLess = 133};
    else if (operation == "2")
        shown = {.fee = true, .totals = true, .formLess = onePanel ? 53 : 0};
    else if (operation == "3" || (operation == "4" && !m_Record.GetValue("CRENUM").empty()))
        shown = {.issue = true, .fee = true, .formLess = onePanel ? 63 : 0};
    else if (operation == "4")
        shown = {.bottom = false, .formLess = 210, .bottomLess = 210};
    // Visibility is set for all five panels on every path, so none depends on how it was designed.
    pnButtom->SetVisible(shown.bottom);
    pn5->SetVisible(shown.issue);
    pn8->SetVisible(shown.fee);
    pn6->SetVisible(shown.totals);
    pn7->SetVisible(shown.termination);
    // Relative to the present height: a second call would shorten the window again.
    SetClientHeight(ClientHeight() - shown.formLess);
    pnButtom->SetHeight(pnButtom->Height() - shown.bottomLess);
}

// Either handler of this pair recomputes the whole sum, so the order in which the two fees are
// written does not matter.
void TZQLetAginDetail::edSUMAMTChange(TObject*) { ShowSum(edSUMFEE, edSUMAMT, edSUMMSG); }

void TZQLetAginDetail::edSUMMSGChange(TObject*) { ShowSum(edSUMFEE, edSUMAMT, edSUMMSG); }

// The changed fees have their own output, edSum, and leave edSUMFEE alone.
void TZQLetAginDetail::edUDTFEEChange(TObject*) { ShowSum(edSum, edUDTFEE, edUPTMSG); }

void TZQLetAginDetail::edUPTMSGChange(TObject*) { ShowSum(edSum, edUDTFEE, edUPTMSG); }
