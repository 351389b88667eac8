#include "business/guarantee/rehandle/tzqletdetail.h"

#include "business/guarantee/rehandle/tzqletdetail.form.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"

const TClassInfo& TZQLetDetail::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetDetail>("TZQLetDetail", TLetGuaraRecordFrm::Info(), [](TPublisher& p) {
            p.RegisterHandler("btnExitClick", &TZQLetDetail::btnExitClick);
            p.RegisterHandler("dtCONAMTChange", &TZQLetDetail::dtCONAMTChange);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetDetail> registered;
}

TZQLetDetail::TZQLetDetail(TComponent* owner, const QJProperty& record) : TLetGuaraRecordFrm(owner, record)
{
    Claim(Info());
}

// The rate the guarantee was entered with stands for the line's currency; nothing is asked.
void TZQLetDetail::ShowStoredCreditLine(const QJProperty& line)
{
    pnCrl->SetVisible(true);
    const bool otherCurrency = line.GetValue("CRYNUM") != cbxCryNum->GetKey().Std();
    dtCreditRate->SetVisible(otherCurrency);
    if (otherCurrency)
        dtCreditRate->SetText(AnsiString(CurRecord.GetValue("CRLRAT")));
}

void TZQLetDetail::ShowStoredApplicant(const QJProperty& client) { ShowApplicant(client, false); }

void TZQLetDetail::ShowShares()
{
    ShowMarginShare();
    ShowCreditShare();
    ShowEquivalent();
}

void TZQLetDetail::btnExitClick(TObject*) { Close(); }

void TZQLetDetail::dtCONAMTChange(TObject*) { ShowEquivalent(); }
