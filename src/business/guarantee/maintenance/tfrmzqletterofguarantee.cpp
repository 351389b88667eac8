#include "business/guarantee/maintenance/tfrmzqletterofguarantee.h"

#include <memory>
#include <utility>
#include <vector>

#include "business/guarantee/maintenance/tfrmzqinputreason.h"
#include "business/guarantee/maintenance/tfrmzqletterofguamod.h"
#include "business/guarantee/maintenance/tfrmzqletterofguarantee.form.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/querypanel.h"
#include "business/lookup/windowtexts.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/qjiniplus.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

constexpr char kColumns[] =
    "C_BUSCTG; CONNUM; BUSNUM; APLCLT; APLNAM; OPNBNK; CLTNAM; PERMTH; C_BUSTYP; CONAMT; C_CRYNUM; C_FIVCLS; "
    "C_DUESTS; C_ADVSTS; C_DLYSTS; DLYTIM; BENFIC; OPNDTE; ENDDTE; FEEACT; FEERAT; FEESUM; CRLENT; ENTAMT; DBNACT; "
    "BNDAMT";

// The code fields of a row and the tables that name them, in the order they are decoded.
const std::vector<TCodeField>& DecodedFields()
{
    static const std::vector<TCodeField> fields = {
        {"C_BUSCTG", "BUSCTG", "ACBHADDT", ctSysParam}, {"C_BUSTYP", "BUSTYP", "ACBHBUST", ctSysParam},
        {"C_CRYNUM", "CRYNUM", "", ctCurrency},         {"C_STATUS", "STATUS", "ACTRSSTS", ctSysParam},
        {"C_DUESTS", "DUESTS", "LETFADVF", ctSysParam}, {"C_ADVSTS", "ADVSTS", "LETFADST", ctSysParam},
        {"C_DLYSTS", "DLYSTS", "LETFRESF", ctSysParam}, {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam},
    };
    return fields;
}

// The name of the client whose number the row holds; a row without the number keeps the name
// the server sent, and a client the server does not know has an empty name.
void AddClientName(TTemplateFrm& form, QJProperty& row, const char* number, const char* name)
{
    const QJString client = row.GetValue(number);
    if (client.empty())
        return;
    const QJPropertyVector found = QueryClientData(form, client);
    row[name] = found.empty() ? QJString() : found.front().GetValue("CLTNAM");
}

void FillFromParameter(TQJLabeledComboBox* combo, const char* parameter)
{
    QJProperty codes;
    zq::SysProperty->GetSysParam(parameter, codes);
    combo->Init(codes);
}

}  // namespace

const TClassInfo& TfrmZQLetterOfGuarantee::Info()
{
    static const auto info = TClassInfo::Make<TfrmZQLetterOfGuarantee>(
        "TfrmZQLetterOfGuarantee", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TfrmZQLetterOfGuarantee;
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("tle1", &F::tle1);
            p.RegisterField("cbxBUSCTG", &F::cbxBUSCTG);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("cbxBUSTYP", &F::cbxBUSTYP);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("dteSTRDTE", &F::dteSTRDTE);
            p.RegisterField("dteENDDTE", &F::dteENDDTE);
            p.RegisterField("medPERMTH", &F::medPERMTH);
            p.RegisterField("cbxOPNBNK", &F::cbxOPNBNK);
            p.RegisterField("btnopnbnk", &F::btnopnbnk);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("pnl2Result", &F::pnl2Result);
            p.RegisterField("qjtltl2", &F::qjtltl2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnFiveType", &F::btnFiveType);
            p.RegisterField("btnModify", &F::btnModify);
            p.RegisterField("btnStop", &F::btnStop);
            p.RegisterField("btnFee", &F::btnFee);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("btnModifyClick", &F::btnModifyClick);
            p.RegisterHandler("btnFiveTypeClick", &F::btnFiveTypeClick);
            p.RegisterHandler("btnFeeClick", &F::btnFeeClick);
            p.RegisterHandler("btnStopClick", &F::btnStopClick);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
            p.RegisterHandler("cbxBUSCTGChange", &F::cbxBUSCTGChange);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQLetterOfGuarantee> registered;
}

TfrmZQLetterOfGuarantee::TfrmZQLetterOfGuarantee(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

void TfrmZQLetterOfGuarantee::AfterShowInit()
{
    InitCodeTables();
    AfterInitCodeTables();
}

// Selected from code, the first sub-category runs no change handler: the bank filter stays hidden.
void TfrmZQLetterOfGuarantee::InitCodeTables()
{
    FillFromParameter(cbxBUSCTG, "ACBHADDT");
    cbxBUSCTG->SetItemIndex(0);
    FillFromParameter(cbxBUSTYP, "ACBHBUST");
    FillCurrencyCombo(cbxCRYNUM, false);
    cbxCRYNUM->SetItemIndex(-1);
}

void TfrmZQLetterOfGuarantee::cbxBUSCTGChange(TObject*)
{
    const bool bank = cbxBUSCTG->GetKey().Std() == zq::business::kBankCategory;
    cbxOPNBNK->SetVisible(bank);
    btnopnbnk->SetVisible(bank);
}

void TfrmZQLetterOfGuarantee::btnQueryClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        CheckInputs(pnl1Body, false);
        if (!CheckDateRange(dteSTRDTE, dteENDDTE,
                            {.emptyEnd = TEmptyEnd::Passes, .message = "KASHT01", .focus = dteSTRDTE}))
            return;
        plResult->Clear();
        QJProperty record;
        if (!ReadControlsToRecord(pnl1Body, record, true))
            return;
        // The term goes as typed, not in the two-decimal form the reading gives a money edit.
        if (const AnsiString term = medPERMTH->GetText(); !term.IsEmpty())
            record["PERMTH"] = term.Std();
        QueryAndFill("LGMNGQRYX", "LGMNGQRY", "LGMNGQRYY", record);
    });
}

void TfrmZQLetterOfGuarantee::QueryAndFill(const std::string& requestSection, const std::string& trcode,
                                           const std::string& replySection, const QJProperty& record)
{
    QJIniPlus request;
    request.SetProperty(requestSection, record, 0);
    SetStatusText("KACOP01");
    QJIniPlus reply;
    if (!CommStringPaged(trcode, std::move(request), reply, "SYCONTRSY", false, false)) {
        SetStatusText("LOTRQ03");
        return;
    }
    QJPropertyVector rows;
    // Taken, not copied: the pages of a query can bring tens of thousands.
    if (const auto found = reply.find(replySection); found != reply.end())
        rows = std::move(found->second);
    if (rows.empty()) {
        SetStatusText("KACOP03");
        return;
    }
    TranslateCodes(rows, DecodedFields(), false);
    for (QJProperty& row : rows) {
        AddClientName(*this, row, "OPNBNK", "CLTNAM");
        AddClientName(*this, row, "APLCLT", "APLNAM");
    }
    plResult->Add(std::move(rows), kColumns);
    SetStatusText("LOTRQ02");
}

bool TfrmZQLetterOfGuarantee::SelectedRow(QJProperty& row)
{
    if (plResult->SelCount() == 0) {
        ShowInfo("AMBAC03", "");
        return false;
    }
    plResult->GetData(row, plResult->Selected());
    return true;
}

bool TfrmZQLetterOfGuarantee::MaintainableRow(QJProperty& row)
{
    if (!SelectedRow(row))
        return false;
    if (row.GetValue("STATUS") != "0" || row.GetValue("DUESTS") != "0") {
        ShowInfo("SU00000", "");
        return false;
    }
    return true;
}

// The list stays as it was: a change waits for its review before the server shows it.
void TfrmZQLetterOfGuarantee::OpenChangeForm(const char* mode, bool maintenance)
{
    QJProperty row;
    if (!(maintenance ? MaintainableRow(row) : SelectedRow(row)))
        return;
    const std::unique_ptr<TfrmZQLetterOfGuaMod> form(CreateForm<TfrmZQLetterOfGuaMod>(QJString(mode)));
    form->LoadRecord(row, true);
    form->ShowModal();
}

void TfrmZQLetterOfGuarantee::btnModifyClick(TObject*) { OpenChangeForm("Modify", true); }

void TfrmZQLetterOfGuarantee::btnFiveTypeClick(TObject*) { OpenChangeForm("FiveType", true); }

void TfrmZQLetterOfGuarantee::btnFeeClick(TObject*) { OpenChangeForm("FEE", true); }

void TfrmZQLetterOfGuarantee::plResultDblClick(TObject*) { OpenChangeForm("VIEW", false); }

void TfrmZQLetterOfGuarantee::btnStopClick(TObject*)
{
    QJProperty row;
    if (!MaintainableRow(row))
        return;
    bool accepted = false;
    {
        const std::unique_ptr<TfrmZQInputReaSon> dialog(CreateForm<TfrmZQInputReaSon>());
        dialog->SetRecord(row, true);
        accepted = dialog->ShowModal() == mrOk;
    }
    if (!accepted)
        return;
    ShowInfo("SU00001", "");
    btnQueryClick(this);
}

void TfrmZQLetterOfGuarantee::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, edAPLCLT, TClientFilter::Kept, zq::lookup::PickApplicant);
}

void TfrmZQLetterOfGuarantee::btnopnbnkClick(TObject*)
{
    PickClient(*this, cbxOPNBNK, TClientFilter::ClearedFirst, zq::lookup::PickBank);
}

void TfrmZQLetterOfGuarantee::btnExitClick(TObject*) { Close(); }
