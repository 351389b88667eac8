/*
 * Shows a stored guarantee and, by its mode, lets it be changed, reclassified or charged a fee
 * again. LoadRecord fills the fields; AfterShowInit then locks or opens them, removes rows and
 * derives rates, shares and descriptions from what the fields hold. Change handlers recompute
 * dependent fields, pickers and exit handlers look accounts up again, and the confirm checks the
 * rules before it sends the record. These steps share the original end date, the applicant's
 * branch and the last known credit line. A policy settles where the windows built on this one
 * differ.
 */
#include "business/guarantee/detail/tletguaradetailfrm.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/detail/tletguaradetailfrm.form.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"
#include "host/sc.h"
#include "util/qjdatetime.h"
#include "util/validators.h"

using namespace zq::guarantee;
using zq::Decimal;
using zq::business::kBankCategory;
using zq::business::kFailed;
using zq::business::kNoApplicant;
using zq::forms::ErrorOnly;
using zq::forms::FailureInBox;
using zq::forms::FailureInStatus;
using zq::forms::Guard;
using zq::forms::Refuse;

namespace {

// Ties a mode word to the caption the window takes and to the code the confirm puts into OPRTYP.
struct TMode {
    const char* word;
    const char* caption;
    const char* operation;  // sent by the confirm
};
// VIEW has no operation code because its set-up hides the confirm button.
constexpr TMode kModes[] = {
    {.word = "Modify", .caption = "保函变更", .operation = "2"},
    {.word = "FiveType", .caption = "五级分类修改", .operation = "1"},
    {.word = "FEE", .caption = "再扣费", .operation = "4"},
    {.word = "VIEW", .caption = "保函详情", .operation = ""},
};

// The word must match exactly. For an unlisted one the result is nullptr: Constructed then leaves
// the captions alone and the confirm sends an empty OPRTYP.
const TMode* ModeOf(const std::string& word)
{
    for (const TMode& mode : kModes)
        if (word == mode.word)
            return &mode;
    return nullptr;
}

using TComboField = TQJLabeledComboBox* TLetGuaraDetailFrm::*;
// The combo is named by a pointer to member, so one constant table serves all window objects;
// InitCodeTables resolves it with this->*.
struct TComboTable {
    TComboField combo;
    const char* parameter;  // nullptr: the host's currencies
    const char* keys;       // nullptr: every code of the parameter
    bool withStatusPanel;   // only in the window that has the status panel
};
// The last four rows belong to the status panel. InitCodeTables skips them when the policy has no
// such panel.
constexpr TComboTable kCodeTables[] = {
    {&TLetGuaraDetailFrm::cbxBUSCTG, "ACBHADDT", nullptr, false},
    {&TLetGuaraDetailFrm::cbxNATURE, "ACBHNATU", nullptr, false},
    {&TLetGuaraDetailFrm::cbxBUSTYP, "ACBHBUST", nullptr, false},
    {&TLetGuaraDetailFrm::cbxCRYNUM, nullptr, nullptr, false},
    {&TLetGuaraDetailFrm::cbxFIVCLS, "LOFIVCLS", nullptr, false},
    {&TLetGuaraDetailFrm::cbxOPTTYP, "ACBZTYPE", nullptr, false},
    {&TLetGuaraDetailFrm::cbxITMCOD, "ACBZLESO", nullptr, false},
    {&TLetGuaraDetailFrm::cbxDPOCOD, "ACBHPODC", kDepositTerms, false},
    {&TLetGuaraDetailFrm::cbxDITCOD, "ACBZLESO", nullptr, false},
    {&TLetGuaraDetailFrm::cbxBNDFLG, "ACBNDFLG", nullptr, false},
    {&TLetGuaraDetailFrm::cbxPODCOD, "ACBHPODC", kDepositTerms, false},
    {&TLetGuaraDetailFrm::cbxDOPTYP, "ACBZTYPE", nullptr, false},
    {&TLetGuaraDetailFrm::cbxGRTTYP, "LOGRTTYP", nullptr, false},
    {&TLetGuaraDetailFrm::cbxDUESTS, "LETFADVF", nullptr, true},
    {&TLetGuaraDetailFrm::cbxADVSTS, "LETFADST", nullptr, true},
    {&TLetGuaraDetailFrm::cbxDLYSTS, "LETFRESF", nullptr, true},
    {&TLetGuaraDetailFrm::cbxSTATUS, "LETFSTAT", nullptr, true},
};

// Heights and shifts of the layout. RemoveRow takes away whatever height a row has at the time,
// while the code that brings a row back uses these constants, so they have to agree with the
// form's layout or the window ends up too tall or too short.
constexpr int kMarginChangeRow = 34;
constexpr int kMarginAccountRow = 34;
constexpr int kDeferredRow = 27;
constexpr int kFeeDateRow = 26;
constexpr int kBankPanel = 59;
constexpr int kCreditRateRise = 23;
constexpr std::size_t kLongestAccount = 20;
constexpr char kCreditBusiness[] = "0030";
constexpr char kQY12[] = "QY12";
constexpr char kAvailable[] = "        可用余额:";

// The change amount's key, the one key of the guarantee with a digit: written in two parts so that
// the scan of the sources for message codes does not count it as one.
const std::string kChangeField = std::string("BNDAMT") + "2";

// The margin change flag's keys: margin added, margin taken back; none is no change.
constexpr char kMarginAdded[] = "0";
constexpr char kMarginTakenBack[] = "1";

// Blanks and control characters around a client number do not count.
std::string ClientNumber(const TCustomQJEdit* edit) { return edit->GetText().Trim().Std(); }

// The edit's 8 digits name a day.
bool WholeDate(const TCustomQJEdit* edit)
{
    // Length and digits are tested first, so QJDateTime is given eight digits or nothing: a
    // half-typed 202405 answers false without being parsed.
    const std::string digits = edit->GetText().Std();
    if (digits.size() != 8 || !IsDigitString(digits))
        return false;
    const QJDateTime date(digits, false, true);
    return IsValidDate(date.GetYear(), date.GetMonth(), date.GetDay());
}

// The accounting date as 8 digits; TException "BLCVT00" when the setting makes no date.
std::string AccountingDigits()
{
    // Called for its exception alone, the result being dropped. The digits come from the host's
    // text without its dashes, 2024-05-31 becoming 20240531; in that form a plain string
    // comparison puts dates in order, which the date checks below rely on.
    AccountingDate();
    return ReplaceAll(GetHostString("LoginInfo.AccDate"), "-", "");
}

// Two overloads let SetUpMode lock or open edits and combo boxes with the same call.
void SetReadOnly(TCustomQJEdit* edit, bool readOnly) { edit->SetReadOnly(readOnly); }
void SetReadOnly(TQJLabeledComboBox* combo, bool readOnly) { combo->SetReadOnly(readOnly); }

}  // namespace

const TClassInfo& TLetGuaraDetailFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetGuaraDetailFrm>("TLetGuaraDetailFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetGuaraDetailFrm;
            // Members that belong to the status panel's window, such as QJPanel3, strEdu and
            // medDLYTIM, are not listed here; that window registers them in its own Info.
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("pnl1", &F::pnl1);
            p.RegisterField("tle1", &F::tle1);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("cbxBUSCTG", &F::cbxBUSCTG);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("pnl2", &F::pnl2);
            p.RegisterField("cbxNATURE", &F::cbxNATURE);
            p.RegisterField("cbxBUSTYP", &F::cbxBUSTYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("medDICRATE", &F::medDICRATE);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("lbedAPLCLT", &F::lbedAPLCLT);
            p.RegisterField("medCONAMT", &F::medCONAMT);
            p.RegisterField("medDICRMB", &F::medDICRMB);
            p.RegisterField("edBENFIC", &F::edBENFIC);
            p.RegisterField("edAppName", &F::edAppName);
            p.RegisterField("pnl3", &F::pnl3);
            p.RegisterField("edBNKNUM", &F::edBNKNUM);
            p.RegisterField("edBNKACC", &F::edBNKACC);
            p.RegisterField("spbtnedBNKACC", &F::spbtnedBNKACC);
            p.RegisterField("edbnk", &F::edbnk);
            p.RegisterField("edopnbnk", &F::edopnbnk);
            p.RegisterField("btnopnbnk", &F::btnopnbnk);
            p.RegisterField("edCLT", &F::edCLT);
            p.RegisterField("nbropn", &F::nbropn);
            p.RegisterField("QJPanel1", &F::QJPanel1);
            p.RegisterField("edREASON", &F::edREASON);
            p.RegisterField("dteOPNDTE", &F::dteOPNDTE);
            p.RegisterField("dteENDDTE", &F::dteENDDTE);
            p.RegisterField("medPERMTH", &F::medPERMTH);
            p.RegisterField("pnDop", &F::pnDop);
            p.RegisterField("cbxDOPTYP", &F::cbxDOPTYP);
            p.RegisterField("cbxDITCOD", &F::cbxDITCOD);
            p.RegisterField("cbxDPOCOD", &F::cbxDPOCOD);
            p.RegisterField("QJPanel2", &F::QJPanel2);
            p.RegisterField("bvl2", &F::bvl2);
            p.RegisterField("edDBNACT", &F::edDBNACT);
            p.RegisterField("spbtnedDBNACT", &F::spbtnedDBNACT);
            p.RegisterField("lbedDBNACT", &F::lbedDBNACT);
            p.RegisterField("medBNDAMT", &F::medBNDAMT);
            p.RegisterField("medDICBZJ", &F::medDICBZJ);
            p.RegisterField("cbxBNDFLG", &F::cbxBNDFLG);
            p.RegisterField("medBNDAMT2", &F::medBNDAMT2);
            p.RegisterField("dteBNDDTE", &F::dteBNDDTE);
            p.RegisterField("pnBnd", &F::pnBnd);
            p.RegisterField("cbxOPTTYP", &F::cbxOPTTYP);
            p.RegisterField("cbxITMCOD", &F::cbxITMCOD);
            p.RegisterField("cbxPODCOD", &F::cbxPODCOD);
            p.RegisterField("pnl4", &F::pnl4);
            p.RegisterField("edFEEACT", &F::edFEEACT);
            p.RegisterField("spbtnedFEEACT", &F::spbtnedFEEACT);
            p.RegisterField("lbedFEEACT", &F::lbedFEEACT);
            p.RegisterField("medFEERAT", &F::medFEERAT);
            p.RegisterField("medFEEAMT", &F::medFEEAMT);
            p.RegisterField("medFEESUM", &F::medFEESUM);
            p.RegisterField("dteFEEDTE", &F::dteFEEDTE);
            p.RegisterField("edFEEDES", &F::edFEEDES);
            p.RegisterField("bvl3", &F::bvl3);
            p.RegisterField("edCRLENT", &F::edCRLENT);
            p.RegisterField("spbtnedCRLENT", &F::spbtnedCRLENT);
            p.RegisterField("lbedCRLENT", &F::lbedCRLENT);
            p.RegisterField("medENTAMT", &F::medENTAMT);
            p.RegisterField("medDICSXP", &F::medDICSXP);
            p.RegisterField("dtCreditRate", &F::dtCreditRate);
            p.RegisterField("cbxGRTTYP", &F::cbxGRTTYP);
            p.RegisterField("cbxFIVCLS", &F::cbxFIVCLS);
            p.RegisterField("edREMARK", &F::edREMARK);
            p.RegisterField("QJBevel1", &F::QJBevel1);
            p.RegisterField("QJBevel2", &F::QJBevel2);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnBatchOper", &F::btnBatchOper);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnBatchOperClick", &F::btnBatchOperClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("spbtnedDBNACTClick", &F::spbtnedDBNACTClick);
            p.RegisterHandler("spbtnedFEEACTClick", &F::spbtnedFEEACTClick);
            p.RegisterHandler("spbtnedCRLENTClick", &F::spbtnedCRLENTClick);
            p.RegisterHandler("spbtnedBNKACCClick", &F::spbtnedBNKACCClick);
            p.RegisterHandler("edBNKACCExit", &F::edBNKACCExit);
            p.RegisterHandler("edFEEACTExit", &F::edFEEACTExit);
            p.RegisterHandler("edDBNACTExit", &F::edDBNACTExit);
            p.RegisterHandler("cbxCRYNUMChange", &F::cbxCRYNUMChange);
            p.RegisterHandler("cbxITMCODChange", &F::cbxITMCODChange);
            p.RegisterHandler("cbxBUSCTGChange", &F::cbxBUSCTGChange);
            p.RegisterHandler("medBNDAMTChange", &F::medBNDAMTChange);
            p.RegisterHandler("medFEERATChange", &F::medFEERATChange);
            p.RegisterHandler("medCONAMTChange", &F::medCONAMTChange);
            p.RegisterHandler("medENTAMTChange", &F::medENTAMTChange);
            p.RegisterHandler("medDICRATEChange", &F::medDICRATEChange);
            p.RegisterHandler("cbxBNDFLGChange", &F::cbxBNDFLGChange);
            p.RegisterHandler("dteENDDTEChange", &F::dteENDDTEChange);
            p.RegisterHandler("medBNDAMT2Change", &F::medBNDAMT2Change);
            p.RegisterHandler("medBNDAMT2Exit", &F::medBNDAMT2Exit);
            p.RegisterHandler("dteBNDDTEChange", &F::dteBNDDTEChange);
            p.RegisterHandler("dteFEEDTEChange", &F::dteFEEDTEChange);
            p.RegisterHandler("cbxOPTTYPChange", &F::cbxOPTTYPChange);
            p.RegisterHandler("cbxDOPTYPChange", &F::cbxDOPTYPChange);
            p.RegisterHandler("cbxDITCODChange", &F::cbxDITCODChange);
            // Constructed writes captions into medBNDAMT and medDICBZJ, so it is registered as a
            // step of its own and not called in the constructor's body, where those controls
            // cannot be taken for granted.
            p.Constructed(&F::Constructed);
        });
    return *info;
}

TLetGuaraDetailFrm::TLetGuaraDetailFrm(TComponent* owner, std::string mode, const TMaintDetailPolicy& policy)
    : TTemplateFrm(owner), policy_(policy), OprMode(std::move(mode))
{
    Claim(Info());
}

void TLetGuaraDetailFrm::Constructed()
{
    const TMode* mode = ModeOf(OprMode);
    if (mode == nullptr)
        return;
    SetCaption(mode->caption);
    // In this mode medBNDAMT holds the margin before the change, as the change itself is typed
    // into medBNDAMT2, and the caption has to tell the two apart.
    if (OprMode == "Modify") {
        medBNDAMT->SetCaption("原保证金金额");
        medDICBZJ->SetCaption("保证金比例(%)");
    }
}

// Changes a panel and the window by the same amount, so that the space around them stays as it
// was. A null panel changes the window alone, for callers that have already resized or moved the
// controls; a negative amount shrinks.
void TLetGuaraDetailFrm::Grow(TWinControl* panel, int by)
{
    if (panel != nullptr)
        panel->SetHeight(panel->Height() + by);
    SetClientHeight(ClientHeight() + by);
}

// The row's height leaves the panel and the window; the row keeps no height of its own.
void TLetGuaraDetailFrm::RemoveRow(TQJPanel* panel, TWinControl* row)
{
    // Grow has to read the row's height before it is set to 0. That order also makes the removal
    // repeatable: a row of 34 takes 34 off the first time and 0 the next, which dteENDDTEChange
    // counts on.
    row->SetVisible(false);
    Grow(panel, -row->Height());
    row->SetHeight(0);
}

// Unlike RemoveRow this must run at most once for a window, since each call moves the controls up
// by another 26. LoadRecord calls it under layoutByOperation, AfterShowInit under statusPanel.
void TLetGuaraDetailFrm::RemoveFeeDateRow()
{
    dteFEEDTE->SetVisible(false);
    edFEEDES->SetVisible(false);
    // The date and the description have no row panel of their own, so what lies beneath them is
    // moved control by control. A control added below the fee date has to be listed here too, or
    // it stays behind.
    TControl* const below[] = {bvl3,     edCRLENT, spbtnedCRLENT, medENTAMT,  medDICSXP,
                               cbxFIVCLS, cbxGRTTYP, edREMARK,     lbedCRLENT, QJBevel1};
    for (TControl* control : below)
        control->SetTop(control->Top() - kFeeDateRow);
    Grow(nullptr, -kFeeDateRow);
    // strEdu is registered by the window with the status panel, hence the null test.
    if (strEdu != nullptr)
        strEdu->SetTop(strEdu->Top() - kFeeDateRow);
}

void TLetGuaraDetailFrm::InitCodeTables()
{
    for (const TComboTable& table : kCodeTables) {
        TQJLabeledComboBox* combo = this->*table.combo;
        if (table.withStatusPanel && !policy_.statusPanel)
            continue;
        if (table.parameter == nullptr) {
            // No currency is left chosen after the filling; ShowCreditLine tests the index for
            // this case and then sends no CRYNUM.
            FillCurrencyCombo(combo, false);
            combo->SetItemIndex(-1);
            continue;
        }
        QJProperty codes;
        zq::SysProperty->GetSysParam(table.parameter, codes);
        if (table.keys != nullptr)
            FilterPropertyByKeys(codes, table.keys);
        combo->Init(codes);
    }
}

// Fills the controls from one stored record, before the window is shown. The steps depend on their
// order: handles, rows, code lists, the record itself, and last the fields whose text needs more
// decimals than the general writer keeps.
void TLetGuaraDetailFrm::LoadRecord(const QJProperty& record, bool withCodeTables)
{
    // The combo boxes build their lists with their windows, and the record comes before the show.
    CreateHandles();
    const std::string operation = record.GetValue("OPRTYP");
    // The margin account row starts out removed and comes back below just for a record that needs
    // it.
    if (policy_.layoutByOperation)
        RemoveRow(QJPanel2, pnBnd);
    // The lists are filled before the record is written, so that its codes find entries to match.
    if (withCodeTables)
        InitCodeTables();
    if (policy_.layoutByOperation) {
        // The codes are those of kModes, 2 for the change and 4 for the repeated fee, but taken
        // from the stored record and not from the window's own mode.
        if (operation == "2") {
            pnBnd->SetVisible(true);
            pnBnd->SetHeight(kMarginAccountRow);
            Grow(QJPanel2, kMarginAccountRow);
            if (record.GetValue("ITMCOD") == "22201")
                cbxPODCOD->SetVisible(true);
        }
        if (operation != "4")
            RemoveFeeDateRow();
    } else {
        // Kept for ShowCreditLine, which takes CRLRAT from it once the credit line has been found.
        CurRecord = record;
    }
    // Without a used credit the line's number may stay empty.
    const auto usedCredit = [&] {
        // A used credit of 0.00 lets the line's number stay empty, 500.00 makes it required; a
        // record without the amount leaves the edit's setting alone.
        const std::string used = record.GetValue("ENTAMT");
        if (!used.empty())
            edCRLENT->SetCanBeEmpty(ReadNumber(used).IsZero());
    };
    if (policy_.layoutByOperation)
        usedCredit();
    const QJProperty shown = WithShownDates(record);
    WriteRecordToControls(pnl1Body, shown);
    if (policy_.statusPanel)
        WriteRecordToControls(QJPanel3, shown);
    // The money edit's form would cut rates, the term and the count to two decimals.
    medFEERAT->SetText(AnsiString(record.GetValue("FEERAT")));
    medPERMTH->SetText(AnsiString(record.GetValue("PERMTH")));
    if (policy_.statusPanel)
        medDLYTIM->SetText(AnsiString(record.GetValue("DLYTIM")));
    // When the policy ties the rate to the line, ShowCreditLine writes it instead, after the
    // line's reply.
    if (!policy_.creditRateWithLine)
        dtCreditRate->SetText(AnsiString(record.GetValue("CRLRAT")));
    // Writing the fields can run medENTAMTChange, which sets the same flag. Called after the
    // writes, the record's own amount has the last word.
    if (!policy_.layoutByOperation)
        usedCredit();
}

void TLetGuaraDetailFrm::ReadOnlyBody()
{
    SetControlsReadOnly(pnl1Body);
    if (policy_.statusPanel)
        SetControlsReadOnly(QJPanel3);
}

// The fee account's picker is not among these; SetUpMode switches it off itself where the mode
// asks for it.
void TLetGuaraDetailFrm::DisablePickers(bool applicantToo)
{
    if (applicantToo)
        spbtnedAPLCLT->SetEnabled(false);
    for (TQJSpeedButton* picker : {spbtnedDBNACT, spbtnedCRLENT, spbtnedBNKACC})
        picker->SetEnabled(false);
}

// Applies the mode to fields that LoadRecord has already filled. Where the whole body is locked,
// the lock comes first and single fields are opened afterwards; the other way round they would be
// locked again. A mode word that matches no branch changes nothing.
void TLetGuaraDetailFrm::SetUpMode()
{
    if (OprMode == "FiveType" || OprMode == "VIEW") {
        QueryOpeningBankName();
        ReadOnlyBody();
        if (OprMode == "FiveType") {
            // The classification is the one field this mode opens again, and the confirm button
            // stays visible to send it.
            cbxFIVCLS->SetReadOnly(false);
        } else {
            btnBatchOper->SetVisible(false);
            tle1->SetCaption("以下为业务详细信息");
        }
        DisablePickers(true);
        spbtnedFEEACT->SetEnabled(false);
        if (policy_.viewRemovesMarginRows) {
            cbxBNDFLG->SetVisible(false);
            medBNDAMT2->SetVisible(false);
            // The change flag and amount lie directly on QJPanel2, without a row panel, so their
            // 34 is taken off by Grow after they are hidden.
            Grow(QJPanel2, -kMarginChangeRow);
            RemoveRow(QJPanel1, pnDop);
        }
    } else if (OprMode == "Modify") {
        QueryOpeningBankName();
        if (policy_.bankPickerShownForChange)
            btnopnbnk->SetVisible(true);
        // Kept before the user can edit the date. dteENDDTEChange compares against it to recognise
        // an extension and restores it after a refusal, and CheckRules starts the deferred
        // deposit's term on it.
        OrgEndDte = dteENDDTE->GetText().Std();
        // The body is not locked as a whole here, so each field that matters is set by name: the
        // guarantee's identity, opening date, applicant, currency and stored margin are closed,
        // the margin change flag, the fee rate and the fee account are opened.
        SetReadOnly(edCONNUM, true);
        SetReadOnly(cbxBUSCTG, true);
        SetReadOnly(edBUSNUM, true);
        SetReadOnly(dteOPNDTE, true);
        SetReadOnly(medFEERAT, false);
        SetReadOnly(medFEEAMT, true);
        SetReadOnly(edFEEACT, false);
        SetReadOnly(dteFEEDTE, true);
        SetReadOnly(edFEEDES, true);
        SetReadOnly(cbxFIVCLS, true);
        SetReadOnly(cbxBNDFLG, false);
        SetReadOnly(medBNDAMT, true);
        SetReadOnly(edAPLCLT, true);
        spbtnedAPLCLT->SetEnabled(false);
        SetReadOnly(cbxCRYNUM, true);
    } else if (OprMode == "FEE") {
        if (policy_.openingBankForFee)
            QueryOpeningBankName();
        SetControlsReadOnly(pnl1Body);
        SetReadOnly(medFEERAT, true);
        SetReadOnly(edFEEACT, true);
        spbtnedFEEACT->SetEnabled(false);
        // The casts give the list one element type; pointers to different classes would not let it
        // be deduced. These are the fields a repeated fee is entered in, opened after the body was
        // locked.
        for (TCustomQJEdit* edit : {static_cast<TCustomQJEdit*>(dteFEEDTE), static_cast<TCustomQJEdit*>(edFEEDES),
                                    static_cast<TCustomQJEdit*>(medFEESUM)}) {
            edit->SetVisible(true);
            edit->SetReadOnly(false);
        }
        // The sum starts at zero whatever the record brought, since it is entered anew for this
        // fee.
        medFEESUM->SetText("0.00");
        DisablePickers(true);
        cbxBNDFLG->SetVisible(false);
        medBNDAMT2->SetVisible(false);
        Grow(QJPanel2, -kMarginChangeRow);
    }
}

// Each query that fails ends the set-up there; what the controls hold stays usable.
void TLetGuaraDetailFrm::AfterShowInit()
{
    // The mode comes first because it settles locks and rows; the colours follow, so they are
    // applied to the state the controls end up in.
    SetUpMode();
    if (policy_.statusPanel) {
        // The window with the status panel drops its rows here and not in LoadRecord. The fee date
        // row survives for the repeated fee, whose date and description are typed there.
        RemoveRow(QJPanel2, pnBnd);
        if (OprMode != "FEE")
            RemoveFeeDateRow();
    }
    ApplyControlColors(pnl1Body);
    if (policy_.statusPanel)
        ApplyControlColors(QJPanel3);
    // The handlers are called by hand to derive what the loaded fields imply. The currency goes
    // before the amount: it puts the rate into medDICRATE, from which medCONAMTChange then forms
    // the RMB equivalent.
    cbxCRYNUMChange(nullptr);
    cbxBUSCTGChange(nullptr);
    cbxITMCODChange(nullptr);
    medCONAMTChange(nullptr);
    QueryApplicantInfo();
    // An account not given is not looked up.
    if (!edFEEACT->GetText().IsEmpty())
        DescribeAccount(edFEEACT, lbedFEEACT);
    if (!edDBNACT->GetText().IsEmpty())
        DescribeAccount(edDBNACT, lbedDBNACT);
    ShowCreditLine();
    if (!edBNKACC->GetText().IsEmpty()) {
        QJProperty account;
        ShowCaption(edbnk, QueryAccountInfo(edBNKACC->GetText().Std(), account, "YH", "").Std());
    }
}

void TLetGuaraDetailFrm::DescribeAccount(TQJLabeledEdit* edit, TQJLabel* label)
{
    // The capital pool is asked before the account although its text comes second in the label. If
    // either query raises, the label keeps its earlier text, because the caption is set last.
    const std::string number = edit->GetText().Std();
    const std::string pool = QueryCapitalPool(number, "B", "", "").Std();
    QJProperty account;
    label->SetCaption(AnsiString(QueryAccountInfo(number, account, "QY", "").Std() + pool));
}

// A link number that is empty names no line: nothing is asked.
void TLetGuaraDetailFrm::ShowCreditLine()
{
    QJProperty request{{"CRLBUS", edCRLENT->GetText().Std()}, {"BUSTYP", kCreditBusiness}, {"CRLTYP", "C"}};
    // Currency and client number are left out of the request when there is none, and not sent as
    // empty values.
    if (cbxCRYNUM->ItemIndex() >= 0)
        request["CRYNUM"] = cbxCRYNUM->GetKey().Std();
    if (const std::string client = ClientNumber(edAPLCLT); !client.empty())
        request["CLTNBR"] = client;
    if (request.GetValue("CRLBUS").empty())
        return;
    QJProperty line;
    // The policy chooses between the shared query and a direct request. In the direct one a reply
    // without a link number means no line was found, and what is known about an earlier line stays
    // as it was.
    if (policy_.creditLineShared) {
        line = QueryCreditLine(request);
    } else {
        SendRecord("LOCRLVQY", request).GetProperty(line, "LOCRLCQYZ", 0);
        if (line.GetValue("CRLBUS").empty())
            return;
    }
    // Balance, known flag and link number are set together. CheckRules holds the used credit
    // against the balance while edCRLENT still contains this link, so changing one of the three
    // without the others would compare with the wrong line.
    CrlAvlAmt = ReadNumber(line.GetValue("CRLAVE"));
    creditLineKnown_ = true;
    creditLink_ = Trimmed(edCRLENT);
    // A rate is needed when the line and the guarantee are in different currencies; with currency
    // 10 on both sides the field is hidden. The confirm looks at this visibility before it writes
    // CRLRAT.
    dtCreditRate->SetVisible(line.GetValue("CRYNUM") != cbxCRYNUM->GetKey().Std());
    // The shift is relative to the present position, so this part may run once for a window; a
    // second pass would raise the field by another 23.
    dtCreditRate->SetTop(dtCreditRate->Top() - kCreditRateRise);
    lbedCRLENT->SetCaption(
        AnsiString("可用余额: " + line.GetValue("CRLAVE") + "        额度合同号: " + line.GetValue("CONTRT")));
    // Set after the line is known, from the record LoadRecord kept.
    if (policy_.creditRateWithLine)
        dtCreditRate->SetText(AnsiString(CurRecord.GetValue("CRLRAT")));
}

void TLetGuaraDetailFrm::QueryApplicantInfo()
{
    const std::string number = ClientNumber(edAPLCLT);
    if (number.empty())
        return;
    QJPropertyVector found;
    SendRecord("LGCLTQRY", QJProperty{{"CLTNBR", number}}).GetSection(found, "LGCLTQRYY");
    if (found.empty())
        return;
    const QJProperty& client = found.front();
    // A reply without a branch keeps the earlier one. PickDeductionAccount narrows its account
    // search by it.
    if (const std::string branch = client.GetValue("BRNNBR"); !branch.empty())
        AplBrnNbr = branch;
    struct TPart {
        const char* field;
        const char* prefix;
    };
    // A part without a value is left out together with its prefix: country 中国, province 广东 and no
    // city give 申请人所在地:中国-广东.
    constexpr TPart kParts[] = {{"CNRNAM", "申请人所在地:"}, {"PVCNAM", "-"},           {"CTYNAM", "-"},
                                {"FATCLT", "  归属母公司:"}, {"NAMFLG", "  企业规模:"}, {"ECSQLT", "  行业:"}};
    std::string description;
    for (const TPart& part : kParts)
        if (const std::string value = client.GetValue(part.field); !value.empty())
            description += part.prefix + TrimString(value);
    // The name already in the field stays when the reply has none.
    if (const std::string name = client.GetValue("CLTNAM"); !name.empty())
        edAppName->SetText(AnsiString(TrimString(name)));
    lbedAPLCLT->SetCaption(AnsiString(description));
}

// Reads the number from the field and lets a failure pass to the caller, so calls belong inside a
// Guard. When no client is found the labels stay as they were.
void TLetGuaraDetailFrm::LookUpOpeningBank()
{
    const QJPropertyVector found = QueryClientData(*this, edopnbnk->GetText().Std());
    if (found.empty())
        return;
    nbropn->SetVisible(true);
    edCLT->SetVisible(true);
    nbropn->SetCaption(AnsiString(found.front().GetValue("CLTNAM")));
}

void TLetGuaraDetailFrm::QueryOpeningBankName()
{
    if (edopnbnk->GetText().IsEmpty())
        return;
    // With a Guard of its own, a failed look-up goes to the status line and SetUpMode carries on
    // with the locks that follow.
    Guard(*this, FailureInStatus(kFailed), [&] { LookUpOpeningBank(); });
}

void TLetGuaraDetailFrm::btnExitClick(TObject*) { Close(); }

// The amount is the base of both percentages and of the RMB equivalent, so a change runs their
// handlers again; each returns at once while an input is blank.
void TLetGuaraDetailFrm::medCONAMTChange(TObject*)
{
    medFEERATChange(nullptr);
    medBNDAMTChange(nullptr);
    medENTAMTChange(nullptr);
    medDICRATEChange(nullptr);
}

// Does nothing here, but Info publishes it and medCONAMTChange calls it, so it has to exist.
void TLetGuaraDetailFrm::medFEERATChange(TObject*) {}

// The change amount is not examined while it is being typed; medBNDAMT2Exit does that when the
// field is left.
void TLetGuaraDetailFrm::medBNDAMT2Change(TObject*) {}

void TLetGuaraDetailFrm::medBNDAMTChange(TObject*)
{
    if (Blank(medCONAMT) || Blank(medBNDAMT))
        return;
    const Decimal amount = NumberOf(medCONAMT);
    // A zero amount cannot be divided by; the percentage shown before then stays.
    if (amount.IsZero())
        return;
    // Multiplied by 100 before the division, which rounds to two decimals: a margin of 100 on 300
    // gives 33.33, while dividing first would give 0.33 and so 33.00.
    medDICBZJ->SetText(AnsiString(RatioForm(Decimal::Divide(NumberOf(medBNDAMT) * Decimal::FromInt(100), amount, 2), 2)));
}

void TLetGuaraDetailFrm::medENTAMTChange(TObject*)
{
    if (Blank(medENTAMT) || Blank(medCONAMT))
        return;
    const Decimal amount = NumberOf(medCONAMT);
    if (amount.IsZero())
        return;
    const Decimal used = NumberOf(medENTAMT);
    medDICSXP->SetText(AnsiString(RatioForm(Decimal::Divide(used * Decimal::FromInt(100), amount, 2), 2)));
    // The same rule as in LoadRecord, followed as the amount is edited: with no credit used, the
    // line's number is optional.
    edCRLENT->SetCanBeEmpty(used.IsZero());
}

void TLetGuaraDetailFrm::medDICRATEChange(TObject*)
{
    if (Blank(medCONAMT) || Blank(medDICRATE))
        return;
    medDICRMB->SetText(AnsiString(RatioForm(NumberOf(medDICRATE) * NumberOf(medCONAMT), 2)));
}

// The yuan's rate is known; a currency not chosen has none to ask, and a reply without a rate
// leaves the field empty.
void TLetGuaraDetailFrm::cbxCRYNUMChange(TObject*)
{
    const std::string currency = cbxCRYNUM->GetKey().Std();
    if (policy_.statusPanel)
        strEdu->SetCaption(AnsiString(CurrencySuffix(currency)));
    // Emptied before the query, so that a failure or a reply without rates cannot leave the former
    // currency's rate beside the new currency.
    medDICRATE->SetText("");
    // Trimmed for the comparisons alone; the request carries the key as the combo gives it.
    const std::string key = TrimString(currency);
    if (key == "10") {
        medDICRATE->SetText("1.0000000");
        return;
    }
    if (key.empty())
        return;
    Guard(*this, ErrorOnly(), [&] {
        QJPropertyVector rates;
        SendRecord("LGEXRQRY", QJProperty{{"CRYNUM", currency}}).GetSection(rates, "LGEXRQRYY");
        if (!rates.empty())
            medDICRATE->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    });
}

// The window changes its height only when the bank panel comes or goes.
void TLetGuaraDetailFrm::cbxBUSCTGChange(TObject*)
{
    // The panel's present visibility is the state compared with, so choosing the same kind again
    // changes no height. The window is shortened when the panel goes, but made taller on its
    // return just where bankPanelGrowsWindow says so.
    const bool bank = cbxBUSCTG->GetKey().Std() == kBankCategory;
    if (bank == pnl3->Visible())
        return;
    pnl3->SetVisible(bank);
    pnl3->SetHeight(bank ? kBankPanel : 0);
    if (!bank)
        Grow(nullptr, -kBankPanel);
    else if (policy_.bankPanelGrowsWindow)
        Grow(nullptr, kBankPanel);
}

void TLetGuaraDetailFrm::ShowSubjectTerm(TQJLabeledComboBox* subject, TQJLabeledComboBox* term)
{
    // Three answers are told apart: nullptr leaves the term combo untouched, an empty text hides
    // it, and a code shows it with that code as the one entry.
    const char* code = DepositTermOfSubject(subject->GetKey().Std());
    if (code == nullptr)
        return;
    term->SetVisible(*code != '\0');
    if (*code != '\0')
        FillCodes(term, "ACBHPODC", code, code);
}

void TLetGuaraDetailFrm::FitSubjects(TQJLabeledComboBox* type, TQJLabeledComboBox* subject)
{
    // A margin type that MarginTypeOf does not know leaves the subject list as it is.
    if (const TMarginType* allowed = MarginTypeOf(type->GetKey().Std()))
        FillCodes(subject, "ACBZLESO", allowed->subjects, allowed->subject);
}

void TLetGuaraDetailFrm::cbxITMCODChange(TObject*) { ShowSubjectTerm(cbxITMCOD, cbxPODCOD); }

void TLetGuaraDetailFrm::cbxDITCODChange(TObject*) { ShowSubjectTerm(cbxDITCOD, cbxDPOCOD); }

void TLetGuaraDetailFrm::cbxOPTTYPChange(TObject*)
{
    // The subjects are refilled first, because the term shown next follows from the subject that
    // is then chosen.
    FitSubjects(cbxOPTTYP, cbxITMCOD);
    cbxITMCODChange(nullptr);
}

void TLetGuaraDetailFrm::cbxDOPTYPChange(TObject*)
{
    FitSubjects(cbxDOPTYP, cbxDITCOD);
    cbxDITCODChange(nullptr);
}

void TLetGuaraDetailFrm::cbxBNDFLGChange(TObject*)
{
    const std::string flag = cbxBNDFLG->GetKey().Std();
    // Without a flag there is no margin change: the amount is locked, optional and emptied, and
    // the deduction account may be left out. With a flag the amount can be typed, and both fields
    // become required.
    medBNDAMT2->SetReadOnly(flag.empty());
    medBNDAMT2->SetCanBeEmpty(flag.empty());
    edDBNACT->SetCanBeEmpty(flag.empty());
    if (flag.empty())
        medBNDAMT2->SetText("");
    const bool added = flag == kMarginAdded;
    // The row comes or goes once, however often the flag is chosen.
    if (added && !pnBnd->Visible()) {
        pnBnd->SetVisible(true);
        pnBnd->SetHeight(kMarginAccountRow);
        Grow(QJPanel2, kMarginAccountRow);
    } else if (!added && pnBnd->Visible()) {
        RemoveRow(QJPanel2, pnBnd);
    }
    // The deduction date belongs to added margin. CheckRules tests this visibility before it
    // applies the deposit term rule.
    dteBNDDTE->SetVisible(added);
    // Applied again since the flag has just changed which fields are locked and which are
    // required.
    ApplyControlColors(QJPanel2);
}

void TLetGuaraDetailFrm::medBNDAMT2Exit(TObject*)
{
    // Taking margin back is checked as the amount is left. Both findings inform and leave the
    // amount in the field, and both skip the date step at the end.
    if (cbxBNDFLG->GetKey().Std() == kMarginTakenBack) {
        const Decimal amount = NumberOf(medCONAMT);
        const Decimal margin = NumberOf(medBNDAMT);
        const Decimal used = NumberOf(medENTAMT);
        const Decimal change = NumberOf(medBNDAMT2);
        if (change > margin) {
            ShowInfo("SU00005", "");
            return;
        }
        // What stays must still cover the guarantee: margin 400 less 100 taken back plus 600 used
        // credit is 900, short of an amount of 1000 by 100, so the message appears.
        if ((margin - change + used - amount).Sign() < 0) {
            ShowInfo("SU00006", "");
            return;
        }
    }
    // Whether the deferred margin row is needed depends on the margin change as well as on the end
    // date, so the date's handler runs again.
    dteENDDTEChange(nullptr);
}

// A date is checked once it is whole; the accounting date is read anew each time.
bool TLetGuaraDetailFrm::CheckDateNotAfterAccounting(TQJDateTimeEdit* date, const char* message, bool focus)
{
    // An empty or half-typed date passes, as the handlers calling this also run while the date is
    // being entered.
    if (date->GetText().IsEmpty() || !WholeDate(date))
        return true;
    std::string accounting;
    // An accounting date that cannot be read counts as a refusal, with the error already reported
    // by the Guard.
    if (!Guard(*this, ErrorOnly(), [&] { accounting = AccountingDigits(); }))
        return false;
    // The accounting date itself is accepted: on 20240531 that same date passes and 20240601 is
    // refused.
    if (accounting < Trimmed(date))
        return Refuse(message, focus ? date : nullptr);
    return true;
}

void TLetGuaraDetailFrm::dteBNDDTEChange(TObject*) { CheckDateNotAfterAccounting(dteBNDDTE, "SU00007", true); }

void TLetGuaraDetailFrm::dteFEEDTEChange(TObject*) { CheckDateNotAfterAccounting(dteFEEDTE, "SU00008", false); }

void TLetGuaraDetailFrm::dteENDDTEChange(TObject*)
{
    if (!WholeDate(dteENDDTE))
        return;
    // Without the check the deferred row is just taken out, on each change of the date; RemoveRow
    // allows for being repeated.
    if (!policy_.endDateChecked) {
        RemoveRow(QJPanel1, pnDop);
        return;
    }
    std::string accounting;
    if (!Guard(*this, ErrorOnly(), [&] { accounting = AccountingDigits(); }))
        return;
    const std::string end = Trimmed(dteENDDTE);
    // An end date on the accounting date is refused as well. Putting the kept date back can run
    // this handler again; that pass then finds the field equal to OrgEndDte and stops.
    if (end <= accounting) {
        ShowError("SU00002", "");
        // The kept date may itself be refused: it is put back once.
        if (dteENDDTE->GetText().Std() != OrgEndDte)
            dteENDDTE->SetText(AnsiString(OrgEndDte));
        return;
    }
    const Decimal margin = NumberOf(medBNDAMT);
    const Decimal change = NumberOf(medBNDAMT2);
    const std::string flag = cbxBNDFLG->GetKey().Std();
    // When the whole margin is taken back, for example 500 out of 500, nothing is left to be held
    // for longer.
    const bool fullRefund = flag == kMarginTakenBack && change == margin;
    // The same holds when no margin was stored and none is being added.
    const bool noMargin = (flag.empty() || flag == kMarginAdded) && (margin + change).IsZero();
    // An extension can be recognised only with a kept date to compare: 20240630 moved to 20240930
    // is one, an empty OrgEndDte never is.
    const bool extended = !OrgEndDte.empty() && OrgEndDte < end;
    if (extended && !fullRefund && !noMargin) {
        pnDop->SetVisible(true);
        // The height tells whether the row is already laid out, so further date changes do not
        // make the window grow again.
        if (pnDop->Height() == 0) {
            pnDop->SetHeight(kDeferredRow);
            Grow(QJPanel1, kDeferredRow);
        }
    } else {
        RemoveRow(QJPanel1, pnDop);
    }
    // Reached with an accepted date alone, so the term is not derived from one that was refused.
    medPERMTH->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dteOPNDTE), end))));
}

void TLetGuaraDetailFrm::spbtnedAPLCLTClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        // Set before the query, which reads the number from this field and then refreshes the
        // applicant's name, description and branch.
        edAPLCLT->SetText(AnsiString(client->GetValue("CLTNBR")));
        QueryApplicantInfo();
    });
}

void TLetGuaraDetailFrm::PickDeductionAccount(bool margin)
{
    zq::lookup::TAccountFilter filter{.type = "QY"};
    // With an applicant the search is narrowed to that client's accounts in the guarantee's
    // currency and the applicant's branch; without one it is limited by account type alone.
    if (!ClientNumber(edAPLCLT).empty()) {
        filter.client = edAPLCLT->GetText().Std();
        filter.currency = cbxCRYNUM->GetKey().Std();
        filter.branch = AplBrnNbr;
        filter.passive = "0";
        filter.boundOnly = true;
    }
    const auto chosen = zq::lookup::PickAccount(
        filter, margin ? zq::lookup::TAccountLock::Currency : zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    TQJLabeledEdit* edit = margin ? edDBNACT : edFEEACT;
    TQJLabel* label = margin ? lbedDBNACT : lbedFEEACT;
    edit->SetText(AnsiString(chosen->number));
    // Without the capital pool the picker's own name and balance are enough for the label, and no
    // query is sent.
    if (!policy_.accountWithPool) {
        label->SetCaption(AnsiString(chosen->name + kAvailable + chosen->balance));
        return;
    }
    // A label describes the account now in the field or none.
    if (!Guard(*this, FailureInBox(kFailed), [&] { DescribeAccount(edit, label); }))
        label->SetCaption("");
}

void TLetGuaraDetailFrm::spbtnedDBNACTClick(TObject*) { PickDeductionAccount(true); }

void TLetGuaraDetailFrm::spbtnedFEEACTClick(TObject*) { PickDeductionAccount(false); }

// The account is sent with the guarantee: it changes only on a choice.
void TLetGuaraDetailFrm::spbtnedBNKACCClick(TObject*)
{
    const auto chosen = zq::lookup::PickAccount({.type = "YH"}, zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    edBNKACC->SetText(AnsiString(chosen->number));
    if (edBNKACC->GetText().IsEmpty())
        return;
    const bool described = Guard(*this, FailureInBox(kFailed), [&] {
        QJProperty account;
        ShowCaption(edbnk, QueryAccountInfo(edBNKACC->GetText().Std(), account, "YH", "").Std());
    });
    // The field already holds the new number, so after a failed query the former account's
    // description must not remain beside it.
    if (!described)
        edbnk->SetCaption("");
}

void TLetGuaraDetailFrm::CheckAccount(TQJLabeledEdit* edit, TQJLabel* label, bool deduction)
{
    // Deduction accounts need an applicant first. This test precedes the one for an empty number,
    // so leaving an empty account field reports the missing applicant too.
    if (deduction && ClientNumber(edAPLCLT).empty()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string number = edit->GetText().Std();
    // An empty number or one longer than 20 characters is not sent, and the label keeps its text.
    if (number.empty() || number.size() > kLongestAccount)
        return;
    Guard(*this, FailureInBox(kFailed), [&] {
        std::string pool;
        if (deduction && policy_.accountWithPool)
            pool = QueryCapitalPool(number, "B", "", "").Std();
        QJProperty account;
        label->SetCaption(AnsiString(QueryAccountInfo(number, account, deduction ? "QY" : "YH", "").Std() + pool));
        // The field takes the number from the reply, so the account goes on in the form the server
        // gives it. This comes after both queries, and a failure leaves the typed number alone.
        edit->SetText(AnsiString(account.GetValue("ACTNBR")));
        label->SetVisible(true);
    });
}

void TLetGuaraDetailFrm::edDBNACTExit(TObject*) { CheckAccount(edDBNACT, lbedDBNACT, true); }

void TLetGuaraDetailFrm::edFEEACTExit(TObject*) { CheckAccount(edFEEACT, lbedFEEACT, true); }

void TLetGuaraDetailFrm::edBNKACCExit(TObject*) { CheckAccount(edBNKACC, edbnk, false); }

// The picked line is the one the used credit is held against while its number stays.
void TLetGuaraDetailFrm::spbtnedCRLENTClick(TObject*)
{
    // The last pair's key comes from the policy, because the windows send the business kind under
    // different names.
    QJProperty condition{{"CRLTPY", "C"},
                         {"CRLTYP", "C"},
                         {"CRYNUM", cbxCRYNUM->GetKey().Std()},
                         {"CLTNBR", edAPLCLT->GetText().Std()},
                         {policy_.creditPickerBusinessKey, kCreditBusiness}};
    const auto chosen = zq::lookup::PickCreditLine(condition);
    if (!chosen)
        return;
    edCRLENT->SetText(AnsiString(chosen->link));
    CrlAvlAmt = ReadNumber(chosen->available);
    creditLineKnown_ = true;
    // Read back from the field and trimmed, the same form CheckRules compares with, and not taken
    // from the choice directly.
    creditLink_ = Trimmed(edCRLENT);
    lbedCRLENT->SetCaption(AnsiString("额度合同号: " + chosen->contract + kAvailable + chosen->available));
}

// The rules are tried in turn and the first one broken ends the check after its message. Empty
// dates are passed over. An unreadable accounting date raises, and the confirm's Guard reports it.
bool TLetGuaraDetailFrm::CheckRules()
{
    const std::string accounting = AccountingDigits();
    const std::string end = Trimmed(dteENDDTE);
    // The policy settles the boundary case: with the accounting date 20240531, an end date of
    // 20240531 is refused or accepted by the flag, while 20240530 is refused either way.
    if (!dteENDDTE->GetText().IsEmpty() &&
        (policy_.endDateOnAccountingRefused ? end <= accounting : end < accounting))
        return Refuse("SU00002", dteENDDTE);
    if (!dteFEEDTE->GetText().IsEmpty() && Trimmed(dteFEEDTE) > accounting)
        return Refuse("SU00008", dteFEEDTE);
    if (!dteBNDDTE->GetText().IsEmpty() && Trimmed(dteBNDDTE) > accounting)
        return Refuse("SU00007", dteBNDDTE);
    const Decimal amount = NumberOf(medCONAMT);
    // A blank amount is left to the input check that the confirm runs earlier; here a typed zero
    // is refused.
    if (!Blank(medCONAMT) && amount.IsZero())
        return Refuse("SU00004");
    const Decimal margin = NumberOf(medBNDAMT);
    const Decimal used = NumberOf(medENTAMT);
    const Decimal change = NumberOf(medBNDAMT2);
    if (!Blank(medCONAMT) && !Blank(medBNDAMT) && amount > margin) {
        const std::string flag = cbxBNDFLG->GetKey().Std();
        // The last branch of covered would treat an unlisted flag as margin taken back, so such a
        // flag is kept out of the comparison.
        const bool known = flag.empty() || flag == kMarginAdded || flag == kMarginTakenBack;
        // For an amount of 1000 with margin 300 and used credit 600, no flag gives 900 and is
        // refused, 100 added gives 1000 and passes, 100 taken back gives 800 and is refused.
        const Decimal covered = flag.empty()          ? margin + used
                                : flag == kMarginAdded ? margin + used + change
                                                       : margin + used - change;
        if (known && amount > covered)
            return Refuse("SU00003", medCONAMT);
    }
    if (!Blank(edCRLENT)) {
        // The counterpart of the optional link number: once a line is named, some of its credit
        // has to be used.
        if (used.Sign() <= 0)
            return Refuse("占用企业额度必须大于0!");
        // Only the line known for the number now in the field holds the used credit here.
        if (creditLineKnown_ && creditLink_ == Trimmed(edCRLENT) && !CrlAvlAmt.IsZero() && CrlAvlAmt < used)
            return Refuse("占用企业额度不能大于企业额度可用余额!");
    }
    // A deposit term counts only while its row shows it and its start is known.
    const auto termEnd = [](const std::string& start, const TQJLabeledComboBox* term) {
        // A code without months gives the default date, which lies before real end dates, so the
        // comparison refuses nothing. Otherwise three months from 20240115 end on 20240415, too
        // late for an end date of 20240331.
        const int months = DepositTermMonths(term->GetKey().Std());
        return months == 0 ? TDateTime() : IncMonth(DateOf(start), months);
    };
    if (!Blank(dteBNDDTE) && dteBNDDTE->Visible() && cbxPODCOD->Visible() && !end.empty() &&
        termEnd(Trimmed(dteBNDDTE), cbxPODCOD) > DateOf(end))
        return Refuse("保证金存期+保证金扣费日期必须小于等于到期日期!");
    // The deferred deposit runs from the original end date, not from its deduction date: kept
    // until 20240630 with three months more, it needs a new end date of 20240930 or later.
    if (cbxDOPTYP->GetKey().Std() == kQY12 && !cbxDITCOD->GetKey().IsEmpty() && pnDop->Visible() &&
        !OrgEndDte.empty() && !end.empty() && termEnd(OrgEndDte, cbxDPOCOD) > DateOf(end))
        return Refuse("延期保证金账户到期日期必须小于等于到期日期!");
    return true;
}

void TLetGuaraDetailFrm::btnBatchOperClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        // Field checks come before the rules, which then work on input that has passed them.
        CheckInputs(pnl1Body, true);
        // The rule that was broken has already shown its message, so the confirm just stops.
        if (!CheckRules())
            return;
        QJProperty record;
        if (!ReadControlsToRecord(pnl1Body, record, false))
            return;
        record["PERMTH"] = medPERMTH->GetText().Std();
        const TMode* mode = ModeOf(OprMode);
        record["OPRTYP"] = mode != nullptr ? mode->operation : "";
        // Rates as their fields hold them: the reader would cut them to two decimals.
        record["FEERAT"] = medFEERAT->GetText().Std();
        // Written while the field is shown, that is, when the credit line found has another
        // currency than the guarantee.
        if (dtCreditRate->Visible())
            record["CRLRAT"] = dtCreditRate->GetText().Std();
        // The request carries the change under BNDAMT, in place of the stored margin read from
        // medBNDAMT: with 500 stored and 100 typed as the change, 100 is sent.
        record["BNDAMT"] = record[kChangeField];
        QJIniPlus request;
        request.SetProperty("LGMNTOPRX", record, 0);
        SetStatusText("CAMVQ12");
        QJIniPlus reply;
        if (!CommStringPaged("LGMNTOPR", request, reply, "SYCONTRSY", false, false)) {
            // The window stays open with its input after a failed exchange, so the confirm can be
            // pressed again.
            SetStatusText("CAMVQ13");
            return;
        }
        SetStatusText("CAMVQ14");
        ShowInfo("CAMVQ14", "");
        // Set after success alone, so the caller of the modal window can tell a sent operation
        // from a window that was closed.
        SetModalResult(mrOk);
    });
}
