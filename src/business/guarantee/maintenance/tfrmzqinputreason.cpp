/*
 * Supplies the shared termination form with the transaction code and operation for guarantees.
 * Registration happens through a namespace-scope constant, so linking this unit in is enough to
 * run it.
 */
#include "business/guarantee/maintenance/tfrmzqinputreason.h"

#include "business/guarantee/maintenance/tfrmzqinputreason.form.h"

namespace {
const TTerminationReasonFrm::TTermination kGuarantee = {.trcode = "LGMNTOPR", .operation = "3"};
}

const TClassInfo& TfrmZQInputReaSon::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmZQInputReaSon>("TfrmZQInputReaSon", TTerminationReasonFrm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQInputReaSon> registered;
}

TfrmZQInputReaSon::TfrmZQInputReaSon(TComponent* owner) : TTerminationReasonFrm(owner, kGuarantee) { Claim(Info()); }
