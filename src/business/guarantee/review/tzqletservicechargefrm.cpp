#include "business/guarantee/review/tzqletservicechargefrm.h"

#include "business/guarantee/review/tzqletservicechargefrm.form.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

constexpr char kColumns[] = "TRSNUM; SERNUM; BUSNUM; FEEAMT; FEEACT; C_CRYNUM; FEEDTE; FEEDES; FEETAX; FEEINC";
constexpr char kNoFees[] = "数据为空!";

}  // namespace

const TClassInfo& TZQLetServiceChargeFrm::Info()
{
    static const auto info = TClassInfo::Make<TZQLetServiceChargeFrm>(
        "TZQLetServiceChargeFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TZQLetServiceChargeFrm;
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("pnl2Result", &F::pnl2Result);
            p.RegisterField("qjtltl2", &F::qjtltl2);
            p.RegisterField("plResult", &F::plResult);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetServiceChargeFrm> registered;
}

TZQLetServiceChargeFrm::TZQLetServiceChargeFrm(TComponent* owner, QJProperty record) : TTemplateFrm(owner)
{
    Claim(Info());
    query_["BUSNUM"] = record["BUSNUM"];
}

void TZQLetServiceChargeFrm::AfterShowInit()
{
    // A guarantee without a business number has no fees to ask for.
    if (TrimString(query_.GetValue("BUSNUM")).empty()) {
        ShowInfo(kNoFees, "");
        return;
    }
    Guard(*this, FailureInStatus("LOBKQ28"), [&] {
        QJPropertyVector rows = QueryRecords(*this, "LGFEEQRY", query_, "正在查询中...", "查询成功");
        plResult->Clear();
        if (rows.empty())
            ShowInfo(kNoFees, "");
        FormatAmountFields(rows, {{"FEEAMT", "FEEAMT"}, {"FEETAX", "FEETAX"}, {"FEEINC", "FEEINC"}});
        TranslateCodes(rows, "C_CRYNUM", "CRYNUM", "", ctCurrency, false);
        plResult->Add(std::move(rows), kColumns);
    });
}
