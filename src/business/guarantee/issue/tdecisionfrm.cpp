/*
 * Sends a pass or a refusal on one guarantee and shows the outcome. AfterShowInit puts the row's
 * serial number into the dialog, and both decision buttons lead to Decide(), which builds the
 * request from the dialog and from the texts that the derived class returns through Decision().
 */
#include "business/guarantee/issue/tdecisionfrm.h"

#include "business/guarantee/issue/tdecisionfrm.form.h"
#include "business/lookup/formrequests.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

const TClassInfo& TDecisionFrm::Info()
{
    static const auto info = TClassInfo::Make<TDecisionFrm>("TDecisionFrm", TTemplateFrm::Info(), [](TPublisher& p) {
        p.RegisterField("QJPanel1", &TDecisionFrm::QJPanel1);
        p.RegisterField("edJIAOYI", &TDecisionFrm::edJIAOYI);
        p.RegisterField("edRemarks", &TDecisionFrm::edRemarks);
        p.RegisterField("btnOk", &TDecisionFrm::btnOk);
        p.RegisterField("btnNo", &TDecisionFrm::btnNo);
        p.RegisterField("btnExit", &TDecisionFrm::btnExit);
        p.RegisterHandler("btnOkClick", &TDecisionFrm::btnOkClick);
        p.RegisterHandler("btnNoClick", &TDecisionFrm::btnNoClick);
        p.RegisterHandler("btnExitClick", &TDecisionFrm::btnExitClick);
    });
    return *info;
}

TDecisionFrm::TDecisionFrm(TComponent* owner, const QJProperty& row) : TTemplateFrm(owner), row_(row)
{
    Claim(Info());
}

void TDecisionFrm::AfterShowInit() { edJIAOYI->SetText(AnsiString(row_.GetValue("SERNUM"))); }

void TDecisionFrm::btnOkClick(TObject*) { Decide(true); }

void TDecisionFrm::btnNoClick(TObject*) { Decide(false); }

void TDecisionFrm::btnExitClick(TObject*) { Close(); }

void TDecisionFrm::Decide(bool pass)
{
    const TDecision* decision = Decision();
    if (decision == nullptr)
        return;
    Guard(*this, FailureInBox(decision->failure), [&] {
        QJProperty record;
        // Taken from the edit that AfterShowInit filled, not from row_, so the text standing there
        // at the click is what is sent.
        record["SERNUM"] = edJIAOYI->GetText().Std();
        record["ACKFLG"] = QJString(1, pass ? 'Y' : 'N');
        record[decision->remarkField] = edRemarks->GetText().Std();
        // Tested first because a null name cannot serve as a key; a decision without a row field
        // sends just the three values above.
        if (decision->rowField != nullptr)
            record[decision->rowField] = row_.GetValue(decision->rowField);
        const QJPropertyVector rows = QueryRecords(*this, decision->trcode, record, decision->sending,
                                                   pass ? decision->donePass : decision->doneRefuse);
        // Both words must be non-null to become a std::string, so a decision without a box gives
        // "" instead.
        const std::string word = pass ? decision->wordPass : decision->wordRefuse;
        // The check for rows also protects front() below, which needs at least one.
        if (word.empty() || rows.empty())
            return;
        // The box shows the server's number and the word joined without a space: "123" and "复核通过"
        // give "123复核通过".
        resultSerial_ = AnsiString(rows.front().GetValue("SERNUM"));
        ShowInfo(resultSerial_.Std() + word, "");
    });
}
