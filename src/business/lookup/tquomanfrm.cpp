#include "business/lookup/tquomanfrm.h"

#include "business/lookup/accountqueries.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/tquomanfrm.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/guard.h"

using namespace zq::forms;

namespace {

constexpr char kColumns[] =
    "CRLNUM; CRLBUS; CONTRT; BUSTY2; CRYNU2; ENTNU2; CLTNBR; CLTNAM; CDTCRL; CRLAVE; STRDTV; ENDDTV; GRTTY2; STSCO2";
constexpr int kByLinkNumber = 1;

const std::vector<TCodeField> kTranslations = {
    {.target = "STSCO2", .source = "STSCOD", .paramKey = "LOSTSCO2", .kind = ctSysParam},
    {.target = "BUSTY2", .source = "BUSTYP", .paramKey = "LOBUSTP1", .kind = ctSysParam},
    {.target = "CRYNU2", .source = "CRYNUM", .paramKey = "SYCYNO", .kind = ctCurrency},
    {.target = "GRTTY2", .source = "GRTTYP", .paramKey = "LOGRTTYP", .kind = ctSysParam},
    {.target = "ENTNU2", .source = "ENTNUM", .paramKey = "SYBRNNO", .kind = ctBranch},
    {.target = "TRSTY2", .source = "TRSTYP", .paramKey = "LOTRSTYP", .kind = ctSysParam},
};

}  // namespace

const TClassInfo& TQuoManFrm::Info()
{
    static const auto info = TClassInfo::Make<TQuoManFrm>("TQuoManFrm", TPickerFrm::Info(), [](TPublisher& p) {
        p.RegisterField("pn3", &TQuoManFrm::pn3);
        p.RegisterField("tl2", &TQuoManFrm::tl2);
        p.RegisterField("lvResult", &TQuoManFrm::lvResult);
        p.RegisterField("btnAdd", &TQuoManFrm::btnAdd);
        p.RegisterField("btnExit", &TQuoManFrm::btnExit);
        p.RegisterHandler("btnAddClick", &TQuoManFrm::btnAddClick);
        p.RegisterHandler("btnExitClick", &TQuoManFrm::btnExitClick);
        p.RegisterHandler("lvAccountListSelectItem", &TQuoManFrm::lvAccountListSelectItem);
        p.RegisterHandler("lvResultDblClick", &TQuoManFrm::lvResultDblClick);
        p.Constructed(&TQuoManFrm::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQuoManFrm> registered;
}

TQuoManFrm::TQuoManFrm(TComponent* owner, const QJProperty& filter) : TPickerFrm(owner, TModeless::Closes), QueryRecord(filter)
{
    Claim(Info());
}

// The dialog opens with its rows: the query runs while it is made, before it is shown.
void TQuoManFrm::Constructed()
{
    lvResult->Clear();
    Guard(*this, FailureInStatus("LOTRQ03"), [&] {
        SetStatusText("LOTRQ01");
        const QJIniPlus reply = SendRecord("LOCRLVQY", QueryRecord);
        SetStatusText("LOTRQ02");
        QueryRecord.clear();
        for (int i = 0; i < reply.GetRecordCount("LOCRLCQYZ"); ++i) {
            reply.GetProperty(QueryRecord, "LOCRLCQYZ", static_cast<unsigned>(i));
            Rows.push_back(QueryRecord);
        }
        TranslateCodes(Rows, kTranslations, false);
        lvResult->Add(Rows, kColumns);
        lvResult->Sort(kByLinkNumber, false);
    });
}

QJProperty TQuoManFrm::GetSelection() const
{
    QJProperty row;
    if (lvResult->SelCount() == 1)
        lvResult->GetData(row, lvResult->Selected());
    return row;
}

void TQuoManFrm::lvAccountListSelectItem(TObject*, TListItem*, bool)
{
    btnAdd->SetEnabled(lvResult->SelCount() == 1);
}

void TQuoManFrm::btnAddClick(TObject*)
{
    if (lvResult->SelCount() != 1)
        return;
    QJProperty row;
    lvResult->GetData(row, lvResult->Selected());
    ChosenCRLBUS = AnsiString(row["CRLBUS"]);
    ChosenCRLAVE = AnsiString(row["CRLAVE"]);
    ChosenCONTRT = AnsiString(row["CONTRT"]);
    ChosenCRYNUM = AnsiString(row["CRYNUM"]);
    ChosenCurrencySuffix = AnsiString(CurrencySuffix(row["CRYNUM"]));
    EndChoice();
}

void TQuoManFrm::lvResultDblClick(TObject* sender) { btnAddClick(sender); }

void TQuoManFrm::btnExitClick(TObject*) { Close(); }
