#include "business/lookup/tfrmaddbankfper.h"

#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/tfrmaddbankfper.form.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjspeedbutton.h"
#include "forms/guard.h"

using namespace zq::forms;
using namespace zq::lookup;

namespace {

const TAssociationEditTwin kBankTerm = {
    .addCaption = "银行存期关联新增",
    .modifyCaption = "银行存期关联修改",
    .addCode = "LCBAKOPR",
    .modifyCode = "LCBAKROP",
    .newSerialKey = "CERNUM",
    .lockSerialOnModify = false,
    .hideSerialOnAdd = false,
    .addFailed = "银行存期关联新增失败",
    .addDone = "银行存期关联新增成功",
    .modifyFailed = "银行存期关联修改失败",
    .modifyDone = "银行存期关联修改成功",
};

}  // namespace

const TClassInfo& TfrmAddBankFPer::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmAddBankFPer>("TfrmAddBankFPer", TAssociationEditFrm::Info(), [](TPublisher& p) {
            using F = TfrmAddBankFPer;
            p.RegisterField("edCRENUM", &F::edCRENUM);
            p.RegisterField("edBankStr", &F::edBankStr);
            p.RegisterField("btnQryClt", &F::btnQryClt);
            p.RegisterField("edBankName", &F::edBankName);
            p.RegisterField("edSavDat", &F::edSavDat);
            p.RegisterField("edFeeRat", &F::edFeeRat);
            p.RegisterHandler("btnQryCltClick", &F::btnQryCltClick);
            p.RegisterHandler("edBankStrChange", &F::edBankStrChange);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmAddBankFPer> registered;
}

TfrmAddBankFPer::TfrmAddBankFPer(TComponent* owner, const std::string& mode) : TfrmAddBankFPer(owner, nullptr, mode) {}

TfrmAddBankFPer::TfrmAddBankFPer(TComponent* owner, const QJProperty& row, const std::string& mode)
    : TfrmAddBankFPer(owner, &row, mode)
{
}

TfrmAddBankFPer::TfrmAddBankFPer(TComponent* owner, const QJProperty* row, const std::string& mode)
    : TAssociationEditFrm(owner, kBankTerm,
                          {{"BAKSTR", &edBankStr},
                           {"BAKNAM", &edBankName},
                           {"SAVDAT", &edSavDat},
                           {"FEERAT", &edFeeRat},
                           {"CERNUM", &edCRENUM}},
                          &edCRENUM, &edBankStr, mode, row)
{
    Claim(Info());
}

void TfrmAddBankFPer::btnQryCltClick(TObject*)
{
    Guard(*this, FailureInStatus(zq::business::kFailed), [&] {
        edBankStr->SetText("");
        const auto bank = PickBank();
        if (!bank)
            return;
        const std::string number = bank->GetValue("CLTNBR");
        edBankStr->SetText(AnsiString(number));
        if (number.empty())
            return;
        const QJPropertyVector rows = QueryClientData(*this, number);
        if (!rows.empty())
            edBankName->SetText(AnsiString(rows.front().GetValue("CLTNAM")));
    });
}

void TfrmAddBankFPer::edBankStrChange(TObject*)
{
    if (edBankStr->GetText().IsEmpty())
        edBankName->SetText("");
}
