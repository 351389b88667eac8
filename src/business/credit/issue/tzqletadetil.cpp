#include "business/credit/issue/tzqletadetil.h"

#include "business/credit/issue/tzqletadetil.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"

const TClassInfo& TZQLetADetil::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetADetil>("TZQLetADetil", TLetCreditViewFrm::Info(), [](TPublisher& p) {
            p.RegisterField("edCONNUM", &TZQLetADetil::edCONNUM);
            p.RegisterField("pnFirst", &TZQLetADetil::pnFirst);
            p.RegisterField("btnExit", &TZQLetADetil::btnExit);
            p.RegisterHandler("btnExitClick", &TZQLetADetil::btnExitClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetADetil> registered;
}

TZQLetADetil::TZQLetADetil(TComponent* owner, const QJProperty& record) : TLetCreditViewFrm(owner, record)
{
    Claim(Info());
}

// The panels follow the stored method, as the record put it into its combo box.
void TZQLetADetil::Load()
{
    WriteRecord({pn1, pn2, pn3, pn4});
    const std::string method = chxMSGTYP->GetKey().Std();
    if (ShowMethodPanels(method))
        SelectMethod(method);
    LoadLookUps();
    LoadApplicant("数据查询中...", "查询成功");
    ShowCurrencyLabel();
}

void TZQLetADetil::btnExitClick(TObject*) { Close(); }
