#include "business/credit/arrival/tzqcomchargeinquiry.h"

#include "business/credit/arrival/tzqcomchargeinquiry.form.h"
#include "business/lookup/bizcommon.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

const TClassInfo& TZQComChargeInquiry::Info()
{
    static const auto info =
        TClassInfo::Make<TZQComChargeInquiry>("TZQComChargeInquiry", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TZQComChargeInquiry;
            p.RegisterField("pnResult", &F::pnResult);
            p.RegisterField("tlResult", &F::tlResult);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQComChargeInquiry> registered;
}

TZQComChargeInquiry::TZQComChargeInquiry(TComponent* owner, const QJProperty& record)
    : TTemplateFrm(owner), m_Record{{"BUSNUM", record.GetValue("BUSNUM")}}
{
    Claim(Info());
}

void TZQComChargeInquiry::AfterShowInit()
{
    Guard(*this, FailureInStatus("LOBKQ28"), [this] { Query(); });
}

void TZQComChargeInquiry::Query()
{
    QJPropertyVector fees;
    // Without a business number no letter's fees can be asked for.
    if (!TrimString(m_Record.GetValue("BUSNUM")).empty()) {
        SetStatusText("正在查询中...");
        QJIniPlus request;
        request.SetProperty("LTAMTQRYX", m_Record, 0);
        QJIniPlus reply;
        // Further pages the reply announces belong to the same list.
        CommStringPaged("LTAMTQRY", request, reply, "SYCONTRSY", false, true);
        SetStatusText("查询成功");
        reply.GetSection(fees, "LTAMTQRYY");
    }
    plResult->Clear();
    if (fees.empty())
        ShowInfo("数据为空!", "");
    for (const char* amount : {"FEEAMT", "MSGAMT", "SUMAMT"})
        FormatAmountFields(fees, amount, amount);
    plResult->Add(fees, "CRENUM; BUSNUM; APLCLT; FEEAMT; MSGAMT; FEEDTE; SUMAMT");
}

void TZQComChargeInquiry::btnExitClick(TObject*) { Close(); }
