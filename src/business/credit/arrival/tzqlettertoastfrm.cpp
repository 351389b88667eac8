/*
 * Lets a reviewer pass or reject one arrival of documents. Both decision buttons go through
 * Decide, which differs between them only by the TDecision it is given, and sends the serial
 * number of the row handed to the constructor together with the remark.
 */
#include "business/credit/arrival/tzqlettertoastfrm.h"

#include <utility>

#include "business/credit/arrival/tzqlettertoastfrm.form.h"
#include "business/lookup/formrequests.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "core/stringhelpers.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

// Declared privately in the class and defined here, so its layout can change without touching the
// header. flag is sent to the server, done is handed to the query as its success text, and word
// follows the serial number in the closing box.
struct TZQLetterToastfrm::TDecision {
    const char* flag;
    const char* done;
    const char* word;
};

namespace {

constexpr char kFailure[] = "信用证到单复核失败";

}  // namespace

const TClassInfo& TZQLetterToastfrm::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetterToastfrm>("TZQLetterToastfrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TZQLetterToastfrm;
            p.RegisterField("QJPanel1", &F::QJPanel1);
            p.RegisterField("edAUTDES", &F::edAUTDES);
            p.RegisterField("btnOk", &F::btnOk);
            p.RegisterField("btnNo", &F::btnNo);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnOkClick", &F::btnOkClick);
            p.RegisterHandler("btnNoClick", &F::btnNoClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetterToastfrm> registered;
}

TZQLetterToastfrm::TZQLetterToastfrm(TComponent* owner, QJProperty row) : TTemplateFrm(owner), row_(std::move(row))
{
    Claim(Info());
}

void TZQLetterToastfrm::btnOkClick(TObject*)
{
    Decide({.flag = "Y", .done = "信用证到单复核成功", .word = "复核通过"});
}

void TZQLetterToastfrm::btnNoClick(TObject*)
{
    Decide({.flag = "N", .done = "信用证到单复核不通过", .word = "复核不通过"});
}

void TZQLetterToastfrm::btnExitClick(TObject*) { Close(); }

void TZQLetterToastfrm::Decide(const TDecision& decision)
{
    // Without a serial number the decision would name no arrival.
    const std::string serial = row_.GetValue("SERNUM");
    // Trimming serves only this test; the serial number is sent exactly as the row holds it.
    if (TrimString(serial).empty()) {
        ShowInfo(kFailure, "");
        return;
    }
    Guard(*this, FailureInBox(kFailure), [&] {
        // The remark goes along as typed, and may be empty for a pass and for a rejection alike.
        const QJProperty record{{"SERNUM", serial}, {"ACKFLG", decision.flag}, {"AUTDES", edAUTDES->GetText().Std()}};
        const QJPropertyVector rows = QueryRecords(*this, "LTSIGCHK", record, "信用证到单复核中...", decision.done);
        // An answer without rows shows no box and leaves serial_ as it was.
        if (rows.empty())
            return;
        serial_ = AnsiString(rows.front().GetValue("SERNUM"));
        // For a returned serial number 123 that passed, the box reads "123复核通过".
        ShowInfo(serial_.Std() + decision.word, "");
    });
}
