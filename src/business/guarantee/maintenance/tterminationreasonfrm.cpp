#include "business/guarantee/maintenance/tterminationreasonfrm.h"

#include <string>

#include "business/guarantee/maintenance/tterminationreasonfrm.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "core/qjiniplus.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {
constexpr int kConfirmed = 1;
}

const TClassInfo& TTerminationReasonFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TTerminationReasonFrm>("TTerminationReasonFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            p.RegisterField("pnl1Body", &TTerminationReasonFrm::pnl1Body);
            p.RegisterField("tle1", &TTerminationReasonFrm::tle1);
            p.RegisterField("edMADVREA", &TTerminationReasonFrm::edMADVREA);
            p.RegisterField("pnlzBottom", &TTerminationReasonFrm::pnlzBottom);
            p.RegisterField("btnBatchOper", &TTerminationReasonFrm::btnBatchOper);
            p.RegisterField("btnClear", &TTerminationReasonFrm::btnClear);
            p.RegisterField("btnExit", &TTerminationReasonFrm::btnExit);
            p.RegisterHandler("btnBatchOperClick", &TTerminationReasonFrm::btnBatchOperClick);
            p.RegisterHandler("btnClearClick", &TTerminationReasonFrm::btnClearClick);
            p.RegisterHandler("btnExitClick", &TTerminationReasonFrm::btnExitClick);
        });
    return *info;
}

TTerminationReasonFrm::TTerminationReasonFrm(TComponent* owner, const TTermination& termination)
    : TTemplateFrm(owner), termination_(termination)
{
    Claim(Info());
}

void TTerminationReasonFrm::SetRecord(const QJProperty& row, bool withCodeTables)
{
    if (withCodeTables)
        InitCodeTables();
    row_ = row;
}

void TTerminationReasonFrm::btnBatchOperClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        CheckInputs(pnl1Body, false);
        // The reason goes under the request's own key, not the edit's.
        row_["ADVREA"] = TrimString(edMADVREA->GetText().Std());
        row_["OPRTYP"] = termination_.operation;
        QJIniPlus request;
        request.SetProperty(std::string(termination_.trcode) + "X", row_, 0);
        QJIniPlus reply;
        if (!CommStringPaged(termination_.trcode, request, reply, "SYCONTRSY", false, false)) {
            SetStatusText("提前终止处理失败!");
            return;
        }
        SetModalResult(mrOk);
    });
}

void TTerminationReasonFrm::btnClearClick(TObject*)
{
    if (AskConfirm("是否清空所有数据?", "") == kConfirmed)
        ClearInputs(pnl1Body);
}

void TTerminationReasonFrm::btnExitClick(TObject*) { Close(); }
