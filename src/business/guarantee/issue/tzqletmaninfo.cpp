#include "business/guarantee/issue/tzqletmaninfo.h"

#include "business/guarantee/common/guaranteeentryfields.h"
#include "business/guarantee/issue/tzqletmaninfo.form.h"
#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjpanel.h"
#include "platform/rtl/tstrings.h"

using namespace zq::guarantee;
using zq::business::kBankPanelHeight;

namespace {

constexpr char kSubjects[] = "22201,22205,22501,22502,22503,22504,24501,24502,24503";

}  // namespace

const TClassInfo& TZQLetManInfo::Info()
{
    static const auto info = TClassInfo::Make<TZQLetManInfo>("TZQLetManInfo", TTemplateFrm::Info(), [](TPublisher& p) {
        PublishEntryFields<TZQLetManInfo>(p);
        p.RegisterField("Bevel1", &TZQLetManInfo::Bevel1);
        p.RegisterField("btnOpr", &TZQLetManInfo::btnOpr);
        p.RegisterField("btnClear", &TZQLetManInfo::btnClear);
        p.RegisterField("btnExit", &TZQLetManInfo::btnExit);
        p.RegisterHandler("btnCpyCltNamClick", &TZQLetManInfo::btnCpyCltNamClick);
        p.RegisterHandler("btnCltHelpClick", &TZQLetManInfo::btnCltHelpClick);
        p.RegisterHandler("SpeedButton7Click", &TZQLetManInfo::SpeedButton7Click);
        p.RegisterHandler("SpeedButton8Click", &TZQLetManInfo::SpeedButton8Click);
        p.RegisterHandler("cbxItmCodChange", &TZQLetManInfo::cbxItmCodChange);
        p.RegisterHandler("cbxCryNumChange", &TZQLetManInfo::cbxCryNumChange);
        p.RegisterHandler("edBUSCTGChange", &TZQLetManInfo::edBUSCTGChange);
        p.RegisterHandler("btnQueryCrlClick", &TZQLetManInfo::btnQueryCrlClick);
        p.RegisterHandler("btnOprClick", &TZQLetManInfo::btnOprClick);
        p.RegisterHandler("btnClearClick", &TZQLetManInfo::btnClearClick);
        p.RegisterHandler("btnExitClick", &TZQLetManInfo::btnExitClick);
        p.RegisterHandler("dtCONAMTChange", &TZQLetManInfo::dtCONAMTChange);
        p.RegisterHandler("edEntAmtExit", &TZQLetManInfo::edEntAmtExit);
        p.RegisterHandler("edZHEMonExit", &TZQLetManInfo::edZHEMonExit);
        p.RegisterHandler("edFeeAtmExit", &TZQLetManInfo::edFeeAtmExit);
        p.RegisterHandler("dtENTAMTChange", &TZQLetManInfo::dtENTAMTChange);
        p.RegisterHandler("dtENTAMTExit", &TZQLetManInfo::dtENTAMTExit);
        p.RegisterHandler("edUsdPpsChange", &TZQLetManInfo::edUsdPpsChange);
        p.RegisterHandler("edQJRatChange", &TZQLetManInfo::edQJRatChange);
        p.RegisterHandler("edQJRatExit", &TZQLetManInfo::edQJRatExit);
        p.RegisterHandler("dtDepScaleExit", &TZQLetManInfo::dtDepScaleExit);
        p.RegisterHandler("dtCreScaleExit", &TZQLetManInfo::dtCreScaleExit);
        p.RegisterHandler("dtStrDteChange", &TZQLetManInfo::dtStrDteChange);
        p.RegisterHandler("dtEndDteChange", &TZQLetManInfo::dtEndDteChange);
        p.RegisterHandler("dtBnDteChange", &TZQLetManInfo::dtBnDteChange);
        p.RegisterHandler("dtFeDateChange", &TZQLetManInfo::dtFeDateChange);
        p.RegisterHandler("optTypChange", &TZQLetManInfo::optTypChange);
        p.RegisterHandler("edCpyCltNbrChange", &TZQLetManInfo::edCpyCltNbrChange);
        p.RegisterHandler("edDBNACTExit", &TZQLetManInfo::edDBNACTExit);
        p.RegisterHandler("edITCLTIACExit", &TZQLetManInfo::edITCLTIACExit);
        p.RegisterHandler("edBNKACCExit", &TZQLetManInfo::edBNKACCExit);
        p.RegisterHandler("btnopnbnkClick", &TZQLetManInfo::btnopnbnkClick);
        p.RegisterHandler("edopnbnkChange", &TZQLetManInfo::edopnbnkChange);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetManInfo> registered;
}

TZQLetManInfo::TZQLetManInfo(TComponent* owner, std::string mode)
    : TTemplateFrm(owner), TGuaranteeEntry(static_cast<TTemplateFrm&>(*this)), mode_(std::move(mode))
{
    Claim(Info());
}

// Selecting from code runs no combo box's handler, so none of the look-ups runs here; the texts
// written do run the edits' handlers.
void TZQLetManInfo::AfterShowInit()
{
    cbxCryNum->SetItemIndex(-1);
    cbxCryNum->SetItemIndex(cbxCryNum->Items()->Count() > 0 ? 0 : -1);
    cbxNATURE->SetItemIndex(-1);
    cbxNATURE->SetItemIndex(cbxNATURE->Items()->Count() > 1 ? 1 : -1);
    optTyp->SetItemIndex(-1);
    FillCodes(cbxItmCod, "ACBZLESO", kSubjects, "");
    cbxPodCod2->SetVisible(false);
    edEXGRAT->SetText("1.0");
    dtCONAMT->SetText("0.00");
    edQJRat->SetText("0.0000000");
    edFeeAtm->SetText("0.00");
    dtENTAMT->SetText("0.00");
    dtCreScale->SetText("0.0000000");
    edUsdPps->SetText("0.00");
    dtDepScale->SetText("0.0000000");
    // The sub-category goes by position, as the list's entries stand in code order.
    if (mode_.empty() || mode_ == "0") {
        edBUSCTG->SetItemIndex(mode_.empty() ? -1 : 0);
        QJ3->SetVisible(false);
        QJ3->SetHeight(0);
    } else if (mode_ == "1") {
        edBUSCTG->SetItemIndex(edBUSCTG->Items()->Count() > 1 ? 1 : -1);
        QJ3->SetVisible(true);
        QJ3->SetHeight(kBankPanelHeight);
    }
}

void TZQLetManInfo::btnOprClick(TObject*)
{
    Submit(creditLine_, {.trcode = "LGADDOPR",
                         .sending = "正在录入保函新增信息...",
                         .saved = "保函新增信息录入经办成功!",
                         .refused = "保函新增信息录入经办失败!",
                         .feeRequired = false});
}
