/*
 * Lists the maintenance operations on letters and opens the detail window for a row. The base list
 * form receives a policy naming the columns, the code tables and the review mode; the overrides
 * add the filters, set the review button by the row's status and make the detail form.
 */
#include "business/credit/issue/tzqletaginman.h"

#include "business/credit/issue/tzqletagindetail.h"
#include "business/credit/issue/tzqletaginman.form.h"
#include "business/guarantee/common/entryfields.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "forms/createform.h"
#include "platform/rtl/tstrings.h"

namespace {

// A "C_" column holds the readable text of a raw code: C_OPRTYP is decoded from OPRTYP through the
// table ACXYZOPR. A new decoded column needs its entry in both lists, under the same name.
const TLetterListPolicy kMaintenance{
    .columns = "BUSNUM; CRENUM; CONNUM; C_OPRTYP; C_STATUS; C_CRETYP; C_CRYNUM; CONAMT; OPNDTE; ENDDTE; OPSDTE; "
               "APLCLT; CLTNAM; APLLOC; APLPCY; APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; ENTAMT; DBNACT; BNDAMT; "
               "FODUSR; BAKNAM; SAVDAT; C_FIVCLS",
    .decoded = {{"C_STATUS", "STATUS", "ACXYZSTA", ctSysParam},
                {"C_MSGTYP", "MSGTYP", "ACXYZMSG", ctSysParam},
                {"C_CRETYP", "CRETYP", "ACXYZCRE", ctSysParam},
                {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam},
                {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam},
                {"C_OPRTYP", "OPRTYP", "ACXYZOPR", ctSysParam}},
    .reviewMode = "ModCheck",
};

}  // namespace

const TClassInfo& TZQLetAginMan::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetAginMan>("TZQLetAginMan", TLetCreditListFrm::Info(), [](TPublisher& p) {
            p.RegisterField("chxOPRTYP", &TZQLetAginMan::chxOPRTYP);
            p.RegisterField("edBUSNUM", &TZQLetAginMan::edBUSNUM);
            p.RegisterField("edCRENUM", &TZQLetAginMan::edCRENUM);
            p.RegisterField("edCONNUM", &TZQLetAginMan::edCONNUM);
            // Constructed fills chxOPRTYP, so it depends on that field being bound by the time it
            // runs.
            p.Constructed(&TZQLetAginMan::Constructed);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetAginMan> registered;
}

TZQLetAginMan::TZQLetAginMan(TComponent* owner) : TLetCreditListFrm(owner, kMaintenance) { Claim(Info()); }

// The maintenance operations only: "0" is a new letter, not one to review here.
void TZQLetAginMan::Constructed() { zq::guarantee::FillCodes(chxOPRTYP, "ACXYZOPR", "1,2,3,4", ""); }

// The second status, "waiting for review" in the code order, is preselected; nothing is queried.
void TZQLetAginMan::AfterShowInit() { cbxTrsSts->SetItemIndex(cbxTrsSts->Items()->Count() > 1 ? 1 : -1); }

void TZQLetAginMan::AddOwnFilters(QJProperty& record)
{
    // With the name edit empty, a bank picked earlier must not go on narrowing the query.
    if (edOPNBNK->GetText().IsEmpty())
        bank_.Forget();
    // No type chosen is sent as "9"; with "2" chosen, the record keeps the value it came with.
    if (chxOPRTYP->GetKey().IsEmpty())
        record.SetValue("OPRTYP", "9");
}

// A state the workflow does not name allows no review.
void TZQLetAginMan::FollowState(const std::string& status) { btnOK->SetEnabled(status == "1"); }

// The detail gets the whole row, from which it takes the operation type and the guarantee method.
TCustomForm* TZQLetAginMan::MakeDetail(const QJProperty& row) { return CreateForm<TZQLetAginDetail>(row); }
