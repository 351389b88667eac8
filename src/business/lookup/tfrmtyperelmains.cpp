#include "business/lookup/tfrmtyperelmains.h"

#include "business/lookup/tfrmaddcartypeass.h"
#include "business/lookup/tfrmtyperelmains.form.h"
#include "controls/input/tqjlabelededit.h"
#include "forms/createform.h"

namespace {

const TAssociationListTwin kBeneficiaries = {
    .trcode = "LCFODQRY",
    .busyText = "受益人数据查询中...",
    .failedText = "受益人数据查询失败",
    .foundText = "受益人查询成功",
    .emptyText = "受益人查询成功,暂无数据",
    .columnKeys = "TRSNUM; FODUSR; FODADR",
    .makeAdd = []() -> TAssociationEditFrm* { return CreateForm<TfrmAddCarTypeAss>("Add"); },
    .makeModify = [](const QJProperty& row) -> TAssociationEditFrm* {
        return CreateForm<TfrmAddCarTypeAss>(row, "Modify");
    },
};

}  // namespace

const TClassInfo& TfrmTypeRelMains::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmTypeRelMains>("TfrmTypeRelMains", TAssociationListFrm::Info(), [](TPublisher& p) {
            p.RegisterField("edTrsNum", &TfrmTypeRelMains::edTrsNum);
            p.RegisterField("edFodTyp", &TfrmTypeRelMains::edFodTyp);
            p.RegisterHandler("lvResultAssSelectItem", &TfrmTypeRelMains::SelectItem);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmTypeRelMains> registered;
}

TfrmTypeRelMains::TfrmTypeRelMains(TComponent* owner, bool maintain, bool choose)
    : TAssociationListFrm(owner, kBeneficiaries, {{"TRSNUM", &m_TRSNUM}, {"FODUSR", &m_FODUSR}, {"FODADR", &m_FODADR}},
                          maintain, choose)
{
    Claim(Info());
}
