/*
 * Binds the shared termination form to letters of credit by passing its base a fixed transaction
 * code and operation. A constant at namespace scope registers the class during static
 * initialisation, before a form is asked for.
 */
#include "business/guarantee/maintenance/tfrmzqinputcreditson.h"

#include "business/guarantee/maintenance/tfrmzqinputcreditson.form.h"

namespace {
const TTerminationReasonFrm::TTermination kLetterOfCredit = {.trcode = "LTMNTOPR", .operation = "1"};
}

const TClassInfo& TfrmZQInputCreditSon::Info()
{
    static const auto info = TClassInfo::Make<TfrmZQInputCreditSon>("TfrmZQInputCreditSon",
                                                                    TTerminationReasonFrm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQInputCreditSon> registered;
}

TfrmZQInputCreditSon::TfrmZQInputCreditSon(TComponent* owner) : TTerminationReasonFrm(owner, kLetterOfCredit)
{
    Claim(Info());
}
