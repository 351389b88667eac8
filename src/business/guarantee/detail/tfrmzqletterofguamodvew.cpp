/*
 * Sets up the detail window of one guarantee by handing the shared base a policy table and adding
 * a status panel's fields and one picker. The base does the loading, the set-up by mode and the
 * confirm, and reads the table's flags on the way. The picker's handler fills the opening bank's
 * number and leaves the naming to the base's LookUpOpeningBank.
 */
#include "business/guarantee/detail/tfrmzqletterofguamodvew.h"

#include "business/guarantee/detail/tfrmzqletterofguamodvew.form.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "forms/guard.h"

using namespace zq::guarantee;

namespace {

// With endDateChecked off, a whole end date merely takes the deferred margin row away; the term is
// not derived from it.
const TMaintDetailPolicy kQueried = {
    .layoutByOperation = false,
    .statusPanel = true,
    .openingBankForFee = false,
    .viewRemovesMarginRows = true,
    .bankPickerShownForChange = true,
    .creditLineShared = false,
    .creditRateWithLine = true,
    .bankPanelGrowsWindow = false,
    .endDateOnAccountingRefused = false,
    .endDateChecked = false,
    .creditPickerBusinessKey = "CRLTYS",
    .accountWithPool = true,
};

}  // namespace

const TClassInfo& TfrmZQLetterOfGuaModVew::Info()
{
    static const auto info = TClassInfo::Make<TfrmZQLetterOfGuaModVew>(
        "TfrmZQLetterOfGuaModVew", TLetGuaraDetailFrm::Info(), [](TPublisher& p) {
            using F = TfrmZQLetterOfGuaModVew;
            // The base reaches these fields behind policy_.statusPanel or a null test, so this
            // list and statusPanel in kQueried belong together.
            p.RegisterField("strEdu", &F::strEdu);
            p.RegisterField("QJPanel3", &F::QJPanel3);
            p.RegisterField("cbxDUESTS", &F::cbxDUESTS);
            p.RegisterField("cbxADVSTS", &F::cbxADVSTS);
            p.RegisterField("cbxDLYSTS", &F::cbxDLYSTS);
            p.RegisterField("cbxSTATUS", &F::cbxSTATUS);
            p.RegisterField("medDLYTIM", &F::medDLYTIM);
            p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQLetterOfGuaModVew> registered;
}

TfrmZQLetterOfGuaModVew::TfrmZQLetterOfGuaModVew(TComponent* owner, std::string mode)
    : TLetGuaraDetailFrm(owner, std::move(mode), kQueried)
{
    Claim(Info());
}

void TfrmZQLetterOfGuaModVew::btnopnbnkClick(TObject*)
{
    zq::forms::Guard(*this, zq::forms::FailureInStatus(zq::business::kFailed), [&] {
        // Emptied before the client window opens, so backing out of the choice leaves no number.
        edopnbnk->SetText("");
        const auto bank = zq::lookup::PickBank();
        if (!bank)
            return;
        edopnbnk->SetText(AnsiString(bank->GetValue("CLTNBR")));
        // LookUpOpeningBank reads the number from the field, which therefore has to be set first.
        if (!edopnbnk->GetText().IsEmpty())
            LookUpOpeningBank();
    });
}
