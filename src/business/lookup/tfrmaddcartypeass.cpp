#include "business/lookup/tfrmaddcartypeass.h"

#include "business/lookup/tfrmaddcartypeass.form.h"
#include "controls/input/tqjlabelededit.h"

namespace {

const TAssociationEditTwin kBeneficiary = {
    .addCaption = "受益人关联新增",
    .modifyCaption = "受益人关联修改",
    .addCode = "LCFODOPR",
    .modifyCode = "LCFODROP",
    .newSerialKey = nullptr,
    .lockSerialOnModify = true,
    .hideSerialOnAdd = true,
    .addFailed = "受益人关联新增失败",
    .addDone = "受益人关联新增成功",
    .modifyFailed = "受益人关联修改失败",
    .modifyDone = "受益人关联修改成功",
};

}  // namespace

const TClassInfo& TfrmAddCarTypeAss::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmAddCarTypeAss>("TfrmAddCarTypeAss", TAssociationEditFrm::Info(), [](TPublisher& p) {
            p.RegisterField("edTrsNum", &TfrmAddCarTypeAss::edTrsNum);
            p.RegisterField("edFodUsr", &TfrmAddCarTypeAss::edFodUsr);
            p.RegisterField("edFodAdr", &TfrmAddCarTypeAss::edFodAdr);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmAddCarTypeAss> registered;
}

TfrmAddCarTypeAss::TfrmAddCarTypeAss(TComponent* owner, const std::string& mode)
    : TfrmAddCarTypeAss(owner, nullptr, mode)
{
}

TfrmAddCarTypeAss::TfrmAddCarTypeAss(TComponent* owner, const QJProperty& row, const std::string& mode)
    : TfrmAddCarTypeAss(owner, &row, mode)
{
}

TfrmAddCarTypeAss::TfrmAddCarTypeAss(TComponent* owner, const QJProperty* row, const std::string& mode)
    : TAssociationEditFrm(owner, kBeneficiary,
                          {{"TRSNUM", &edTrsNum}, {"FODUSR", &edFodUsr}, {"FODADR", &edFodAdr}}, &edTrsNum,
                          &edTrsNum, mode, row)
{
    Claim(Info());
}
