#include "business/lookup/tfrmaddbankfper.h"

#include "business/lookup/formrequests.h"
#include "business/lookup/tfrmaddbankfper.form.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjspeedbutton.h"
#include "core/texception.h"
#include "host/commonmodule.h"
#include "host/messages.h"

namespace {

const TAssociationEditTwin kBankTerm = {
    "银行存期关联新增", "银行存期关联修改", "LCBAKOPR", "LCBAKROP", "CERNUM", false, false,
    "银行存期关联新增失败", "银行存期关联新增成功", "银行存期关联修改失败", "银行存期关联修改成功",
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
    try {
        edBankStr->SetText("");
        QJProperty initial;
        initial["CLTTYP"] = "BK";
        initial["MNGBRN"] = "0000";
        QJProperty readOnly;
        readOnly["CLTTYP"] = "Y";
        readOnly["MNGBRN"] = "Y";
        QJProperty client;
        if (!ShowClientInfo(initial, client, readOnly))
            return;
        const std::string number = client["CLTNBR"];
        edBankStr->SetText(AnsiString(number));
        if (number.empty())
            return;
        const QJPropertyVector rows = QueryClientData(*this, number);
        if (!rows.empty())
            edBankName->SetText(AnsiString(rows.front().GetValue("CLTNAM")));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText("操作失败");
    }
}

void TfrmAddBankFPer::edBankStrChange(TObject*)
{
    if (edBankStr->GetText().IsEmpty())
        edBankName->SetText("");
}
