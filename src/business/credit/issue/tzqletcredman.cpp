/*
 * Lists the new letters of credit and leads to their entry, renewed handling and review. The base
 * list form works from the policy given to it, while the overrides restrict the query to operation
 * type "0" and switch the buttons by the selected row's status. Adding and handling again share
 * one entry form, told apart by the mode text and by whether a row is passed.
 */
#include "business/credit/issue/tzqletcredman.h"

#include "business/credit/issue/tzqletadetil.h"
#include "business/credit/issue/tzqletaddinfo.h"
#include "business/credit/issue/tzqletcredman.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "forms/createform.h"
#include "platform/rtl/tstrings.h"

namespace {

// Each "C_" column here has a matching entry below that names its raw field and code table, such
// as C_CRETYP from CRETYP.
const TLetterListPolicy kNewLetters{
    .columns = "SERNUM; BUSNUM; CONNUM; C_STATUS; C_CRETYP; C_CRYNUM; CONAMT; OPNDTE; ENDDTE; APLCLT; CLTNAM; "
               "APLLOC; APLPCY; APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; ENTAMT; DBNACT; BNDAMT; FODUSR; BAKNAM; "
               "SAVDAT; C_FIVCLS",
    .decoded = {{"C_STATUS", "STATUS", "ACXYZSTA", ctSysParam},
                {"C_MSGTYP", "MSGTYP", "ACXYZMSG", ctSysParam},
                {"C_CRETYP", "CRETYP", "ACXYZCRE", ctSysParam},
                {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam},
                {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam}},
    .reviewMode = "AddCheck",
};

}  // namespace

const TClassInfo& TZQLetCredMan::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetCredMan>("TZQLetCredMan", TLetCreditListFrm::Info(), [](TPublisher& p) {
            p.RegisterField("edSERNUM", &TZQLetCredMan::edSERNUM);
            p.RegisterField("btnAdd", &TZQLetCredMan::btnAdd);
            p.RegisterField("btnRenMod", &TZQLetCredMan::btnRenMod);
            p.RegisterHandler("btnAddClick", &TZQLetCredMan::btnAddClick);
            p.RegisterHandler("btnRenModClick", &TZQLetCredMan::btnRenModClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetCredMan> registered;
}

TZQLetCredMan::TZQLetCredMan(TComponent* owner) : TLetCreditListFrm(owner, kNewLetters) { Claim(Info()); }

// Only preselected: nothing is queried.
void TZQLetCredMan::AfterShowInit() { chxMSGTYP->SetItemIndex(chxMSGTYP->Items()->Count() > 0 ? 0 : -1); }

// Set without looking at the controls, so the operator's filters cannot widen the list to
// maintenance operations.
void TZQLetCredMan::AddOwnFilters(QJProperty& record) { record.SetValue("OPRTYP", "0"); }

// A state the workflow does not name allows neither.
void TZQLetCredMan::FollowState(const std::string& status)
{
    // Status "1" enables both buttons, "2" only this one, and another value neither.
    btnRenMod->SetEnabled(status == "1" || status == "2");
    btnOK->SetEnabled(status == "1");
}

TCustomForm* TZQLetCredMan::MakeDetail(const QJProperty& row) { return CreateForm<TZQLetADetil>(row); }

// The method of the filter as it stands, not the row's.
void TZQLetCredMan::btnAddClick(TObject*)
{
    // The empty record goes with "Add": there is no row to start from, and the selection in the
    // list is not looked at.
    ShowForRow(CreateForm<TZQLetAddInfo>(chxMSGTYP->GetKey().Std(), QJProperty(), std::string("Add")));
}

void TZQLetCredMan::btnRenModClick(TObject*)
{
    QJProperty row;
    // Without a selected row no form is made.
    if (SelectedRow(row))
        ShowForRow(CreateForm<TZQLetAddInfo>(chxMSGTYP->GetKey().Std(), row, std::string("Modify")));
}
