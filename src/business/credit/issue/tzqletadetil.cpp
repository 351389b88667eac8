/*
 * Fixes the loading policy of the read-only letter view and adds its exit button. The base classes
 * do the rest: loading, attachments and download.
 */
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

// The panels follow the stored method as the record put it into its combo box.
const TLetterLoading kDetail{.method = TLetterLoading::TMethod::AsWritten,
                             .creditRate = TLetterLoading::TRate::AsStored,
                             .attachmentsFirst = true,
                             .applicantBusy = "数据查询中...",
                             .applicantDone = "查询成功"};

}  // namespace

// kDetail is held by reference in the base class and so needs static storage; a temporary would
// dangle once construction ends. No list method is passed, because AsWritten does not use one.
TZQLetADetil::TZQLetADetil(TComponent* owner, const QJProperty& record) : TLetCreditViewFrm(owner, record, kDetail)
{
    Claim(Info());
}

// Closes without a question, as the view holds no edits to lose.
void TZQLetADetil::btnExitClick(TObject*) { Close(); }
