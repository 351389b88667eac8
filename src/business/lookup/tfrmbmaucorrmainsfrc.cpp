#include "business/lookup/tfrmbmaucorrmainsfrc.h"

#include "business/lookup/tfrmaddbankfper.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.form.h"
#include "controls/input/tqjlabelededit.h"
#include "forms/createform.h"

namespace {

const TAssociationListTwin kBankTerms = {
    .trcode = "LCBAKQRY",
    .busyText = "银行存期数据查询中...",
    .failedText = "银行存期数据查询失败",
    .foundText = "银行存期查询成功",
    .emptyText = "银行存期查询成功,暂无数据",
    .columnKeys = "CERNUM; BAKSTR; BAKNAM; SAVDAT; FEERAT",
    .makeAdd = []() -> TAssociationEditFrm* { return CreateForm<TfrmAddBankFPer>("Add"); },
    .makeModify = [](const QJProperty& row) -> TAssociationEditFrm* {
        return CreateForm<TfrmAddBankFPer>(row, "Modify");
    },
};

}  // namespace

const TClassInfo& TfrmBMauCorrMainsfrc::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmBMauCorrMainsfrc>("TfrmBMauCorrMainsfrc", TAssociationListFrm::Info(), [](TPublisher& p) {
            p.RegisterField("edBankStr", &TfrmBMauCorrMainsfrc::edBankStr);
            p.RegisterField("edBankName", &TfrmBMauCorrMainsfrc::edBankName);
            p.RegisterHandler("plResultSelectItem", &TfrmBMauCorrMainsfrc::SelectItem);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmBMauCorrMainsfrc> registered;
}

TfrmBMauCorrMainsfrc::TfrmBMauCorrMainsfrc(TComponent* owner, bool maintain, bool choose)
    : TAssociationListFrm(owner, kBankTerms,
                          {{"CERNUM", &m_CERNUM}, {"SAVDAT", &m_SAVDAT}, {"FEERAT", &m_FEERAT}, {"BAKNAM", &m_BAKNAM}},
                          maintain, choose)
{
    Claim(Info());
}
