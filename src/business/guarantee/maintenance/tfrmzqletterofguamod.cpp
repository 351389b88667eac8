/*
 * Runs one guarantee form in four modes: modification, five-class change, repeated fee and view.
 * LoadRecord fills the controls, then AfterShowInit applies the mode, adjusts the layout and
 * queries the server for applicant, accounts and credit line. Change and exit handlers keep
 * derived figures, panels and lists in step and store what later checks need, such as margin
 * balances, the known credit line and the old end date. On submission btnBatchOperClick runs
 * CheckRules against that stored state, sends the record, and ends the dialog with mrOk once the
 * server has accepted it.
 */
#include "business/guarantee/maintenance/tfrmzqletterofguamod.h"

#include <vector>

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/common/guaranteerules.h"
#include "business/guarantee/maintenance/tfrmzqletterofguamod.form.h"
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
#include "core/qjiniplus.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"
#include "host/sc.h"
#include "util/qjdatetime.h"
#include "util/validators.h"

using namespace zq::guarantee;
using zq::Decimal;
using zq::business::kFailed;
using zq::business::kNoApplicant;
using zq::forms::ErrorOnly;
using zq::forms::FailureInBox;
using zq::forms::FailureInStatus;
using zq::forms::Guard;
using zq::forms::Refuse;

namespace {

constexpr char kModify[] = "Modify";
constexpr char kFiveType[] = "FiveType";
constexpr char kFee[] = "FEE";
constexpr char kView[] = "VIEW";

// ShowPanel gives these heights to a panel that was closed to zero. The margin height is also what
// ApplyMode takes off QJPanel2 and the form when the margin change row is hidden.
constexpr int kBankPanelHeight = 59;
constexpr int kMarginPanelHeight = 34;
constexpr int kDeferredPanelHeight = 27;
// The fee date's row, hidden but where a fee is charged again.
constexpr int kFeeRowHeight = 26;
// CheckAccount drops a longer number without a message or a query.
constexpr std::size_t kLongestAccount = 20;
// Dates are compared as text in this form, which gives the right order only for eight digits with
// the year first: "20240131" < "20240201".
constexpr std::size_t kDateDigits = 8;
// The leading blanks set the balance apart from the name or contract number written before it.
constexpr char kBalanceWord[] = "        可用余额:";
constexpr char kContractWord[] = "额度合同号: ";

// Ties a mode to its window caption and to the operation code sent to the server. The view mode
// has an empty code, as its submit button is hidden.
struct TModeText {
    const char* mode;
    const char* caption;
    const char* operation;  // "OPRTYP"
};
constexpr TModeText kModes[] = {
    {.mode = kModify, .caption = "保函变更", .operation = "2"},
    {.mode = kFiveType, .caption = "五级分类修改", .operation = "1"},
    {.mode = kFee, .caption = "再扣费", .operation = "4"},
    {.mode = kView, .caption = "保函详情", .operation = ""},
};

const TModeText* ModeOf(const QJString& mode)
{
    for (const TModeText& m : kModes)
        if (mode == m.mode)
            return &m;
    // An unknown mode is no error: Constructed then leaves the captions alone, and
    // btnBatchOperClick sends an empty "OPRTYP".
    return nullptr;
}

// Loads a code list from the system parameters into the combo box. With keys given, the list is
// first narrowed to them; without, it goes in whole. A configuration object that does not exist
// yet raises an exception instead of leaving an empty list.
void Fill(TQJLabeledComboBox* combo, const char* parameter, const char* keys = nullptr)
{
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty codes;
    zq::SysProperty->GetSysParam(parameter, codes);
    if (keys != nullptr)
        FilterPropertyByKeys(codes, keys);
    combo->Init(codes);
}

std::string KeyOf(const TQJLabeledComboBox* combo) { return combo->GetKey().Std(); }

// The accounting date as the date edits hold a date; "BLCVT00" when the setting makes no date.
std::string AccountingDigits()
{
    // Called for its check alone, as the result is dropped: it raises the error before the raw
    // setting is read. The setting then loses its dashes, so "2024-01-31" becomes "20240131".
    AccountingDate();
    return ReplaceAll(GetHostString("LoginInfo.AccDate"), "-", "");
}

// Lets the date handlers ignore half-typed input: "202402" fails on its length, and "20240230"
// passes the digit test but fails on the calendar.
bool IsWholeDate(const std::string& digits)
{
    // Tested before the date object is built, so that its constructor gets eight digits and
    // nothing else.
    if (digits.size() != kDateDigits || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const QJDateTime date(digits, false, true);
    return IsValidDate(date.GetYear(), date.GetMonth(), date.GetDay());
}

// The applicant's location and profile, each part only where the server gave it.
std::string ApplicantDescription(const QJProperty& client)
{
    struct TPart {
        const char* field;
        const char* before;
    };
    // The order here is the order on screen. A label or dash is written only together with its
    // value, so an absent field leaves no empty label behind.
    static constexpr TPart kParts[] = {{"CNRNAM", "申请人所在地:"}, {"PVCNAM", "-"},        {"CTYNAM", "-"},
                                       {"FATCLT", "  归属母公司:"}, {"NAMFLG", "  企业规模:"}, {"ECSQLT", "  行业:"}};
    std::string line;
    for (const TPart& part : kParts)
        if (const QJString value = client.GetValue(part.field); !value.empty())
            line += std::string(part.before) + TrimString(value);
    return line;
}

// Writes part as a percentage of whole: 30 of 120 gives 25.00. Multiplying by 100 before dividing
// keeps the two decimals in the percentage itself, so 1 of 3 gives 33.33 and not 33.00. The caller
// must rule out a zero whole.
void ShowRatio(TCustomQJEdit* target, const Decimal& part, const Decimal& whole)
{
    target->SetText(AnsiString(RatioForm(Decimal::Divide(part * Decimal::FromInt(100), whole, 2), 2)));
}

}  // namespace

const TClassInfo& TfrmZQLetterOfGuaMod::Info()
{
    // Built once, on the first call. The strings are the names by which controls and handlers are
    // looked up, so renaming a member must not change its string unless the form resource changes
    // with it.
    static const auto info = TClassInfo::Make<TfrmZQLetterOfGuaMod>(
        "TfrmZQLetterOfGuaMod", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TfrmZQLetterOfGuaMod;
            p.RegisterField("pnl1Body", &F::pnl1Body);
            p.RegisterField("pnl1", &F::pnl1);
            p.RegisterField("tle1", &F::tle1);
            p.RegisterField("cbxBUSCTG", &F::cbxBUSCTG);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("pnl2", &F::pnl2);
            p.RegisterField("cbxNATURE", &F::cbxNATURE);
            p.RegisterField("cbxBUSTYP", &F::cbxBUSTYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("medDICRATE", &F::medDICRATE);
            p.RegisterField("medCONAMT", &F::medCONAMT);
            p.RegisterField("medDICRMB", &F::medDICRMB);
            p.RegisterField("edBENFIC", &F::edBENFIC);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("lbedAPLCLT", &F::lbedAPLCLT);
            p.RegisterField("edAppName", &F::edAppName);
            p.RegisterField("pnl3", &F::pnl3);
            p.RegisterField("edBNKNUM", &F::edBNKNUM);
            p.RegisterField("edopnbnk", &F::edopnbnk);
            p.RegisterField("btnopnbnk", &F::btnopnbnk);
            p.RegisterField("edCLT", &F::edCLT);
            p.RegisterField("nbropn", &F::nbropn);
            p.RegisterField("edBNKACC", &F::edBNKACC);
            p.RegisterField("spbtnedBNKACC", &F::spbtnedBNKACC);
            p.RegisterField("edbnk", &F::edbnk);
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
            p.RegisterField("QJBevel2", &F::QJBevel2);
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
            p.RegisterField("bvl2", &F::bvl2);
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
            p.RegisterField("strEdu", &F::strEdu);
            p.RegisterField("medDICSXP", &F::medDICSXP);
            p.RegisterField("medCRLRAT", &F::medCRLRAT);
            p.RegisterField("QJBevel1", &F::QJBevel1);
            p.RegisterField("cbxGRTTYP", &F::cbxGRTTYP);
            p.RegisterField("cbxFIVCLS", &F::cbxFIVCLS);
            p.RegisterField("edREMARK", &F::edREMARK);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnBatchOper", &F::btnBatchOper);
            p.RegisterField("btnExit", &F::btnExit);
            // Some of these handlers are also called directly, by AfterShowInit or by one another.
            // They use the sender for nothing but passing it on, so it need not be the control
            // that changed.
            p.RegisterHandler("btnBatchOperClick", &F::btnBatchOperClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("spbtnedDBNACTClick", &F::spbtnedDBNACTClick);
            p.RegisterHandler("spbtnedFEEACTClick", &F::spbtnedFEEACTClick);
            p.RegisterHandler("spbtnedBNKACCClick", &F::spbtnedBNKACCClick);
            p.RegisterHandler("spbtnedCRLENTClick", &F::spbtnedCRLENTClick);
            p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
            p.RegisterHandler("cbxITMCODChange", &F::cbxITMCODChange);
            p.RegisterHandler("cbxDITCODChange", &F::cbxDITCODChange);
            p.RegisterHandler("cbxOPTTYPChange", &F::cbxOPTTYPChange);
            p.RegisterHandler("cbxDOPTYPChange", &F::cbxDOPTYPChange);
            p.RegisterHandler("cbxBUSCTGChange", &F::cbxBUSCTGChange);
            p.RegisterHandler("cbxCRYNUMChange", &F::cbxCRYNUMChange);
            p.RegisterHandler("cbxBNDFLGChange", &F::cbxBNDFLGChange);
            p.RegisterHandler("medBNDAMTChange", &F::medBNDAMTChange);
            p.RegisterHandler("medENTAMTChange", &F::medENTAMTChange);
            p.RegisterHandler("medDICRATEChange", &F::medDICRATEChange);
            p.RegisterHandler("medCONAMTChange", &F::medCONAMTChange);
            p.RegisterHandler("medFEERATChange", &F::medFEERATChange);
            p.RegisterHandler("medBNDAMT2Change", &F::medBNDAMT2Change);
            p.RegisterHandler("medBNDAMT2Exit", &F::medBNDAMT2Exit);
            p.RegisterHandler("dteENDDTEChange", &F::dteENDDTEChange);
            p.RegisterHandler("dteBNDDTEChange", &F::dteBNDDTEChange);
            p.RegisterHandler("dteFEEDTEChange", &F::dteFEEDTEChange);
            p.RegisterHandler("edBNKACCExit", &F::edBNKACCExit);
            p.RegisterHandler("edFEEACTExit", &F::edFEEACTExit);
            p.RegisterHandler("edDBNACTExit", &F::edDBNACTExit);
            p.RegisterHandler("edDBNACTChange", &F::edDBNACTChange);
            p.Constructed(&TfrmZQLetterOfGuaMod::Constructed);
        });
    return *info;
}

namespace {
// Registers the class during static initialisation.
const zq::RegisterClass<TfrmZQLetterOfGuaMod> registered;
}

// Mode is set in the initialiser list, so it already holds its value when Constructed chooses the
// captions by it.
TfrmZQLetterOfGuaMod::TfrmZQLetterOfGuaMod(TComponent* owner, const QJString& mode) : TTemplateFrm(owner), Mode(mode)
{
    Claim(Info());
}

// After the resource, whose caption an unknown mode keeps.
void TfrmZQLetterOfGuaMod::Constructed()
{
    const TModeText* mode = ModeOf(Mode);
    if (mode == nullptr)
        return;
    SetCaption(GetMessageAnsiString(mode->caption, true));
    // In a modification medBNDAMT shows the margin as it stood and is read-only; the change is
    // typed into medBNDAMT2. The captions say so.
    if (Mode == kModify) {
        medBNDAMT->SetCaption("原保证金金额");
        medDICBZJ->SetCaption("保证金比例(%)");
    }
}

// Must run after the window handles exist and before a record is written, because a combo box can
// select only an entry it already holds.
void TfrmZQLetterOfGuaMod::InitCodeTables()
{
    Fill(cbxBUSCTG, "ACBHADDT");
    Fill(cbxNATURE, "ACBHNATU");
    Fill(cbxBUSTYP, "ACBHBUST");
    FillCurrencyCombo(cbxCRYNUM, false);
    // Drops whatever choice the filling left, so that a record without a currency does not appear
    // to have one.
    cbxCRYNUM->SetItemIndex(-1);
    Fill(cbxFIVCLS, "LOFIVCLS");
    Fill(cbxOPTTYP, "ACBZTYPE");
    Fill(cbxITMCOD, "ACBZLESO");
    // Both term lists start with the terms in kDepositTerms; FollowSubject later narrows them to
    // the one that fits the chosen subject.
    Fill(cbxDPOCOD, "ACBHPODC", kDepositTerms);
    Fill(cbxDITCOD, "ACBZLESO");
    Fill(cbxBNDFLG, "ACBNDFLG");
    Fill(cbxPODCOD, "ACBHPODC", kDepositTerms);
    Fill(cbxDOPTYP, "ACBZTYPE");
    Fill(cbxGRTTYP, "LOGRTTYP");
}

void TfrmZQLetterOfGuaMod::LoadRecord(const QJProperty& record, bool withCodeTables)
{
    // A caller may pass CurRecord itself to show it again; the copy is then skipped.
    if (&record != &CurRecord)
        CurRecord = record;
    // The row lands before the form is shown: the combo boxes take entries and a choice only
    // once their windows exist.
    CreateHandles();
    // Without this the lists must have been filled by an earlier call, or the codes in the record
    // find no entry to select.
    if (withCodeTables)
        InitCodeTables();
    WriteRecordToControls(pnl1Body, CurRecord);
    // Rates and the term as stored: the writer would cut them to two decimals.
    medFEERAT->SetText(AnsiString(CurRecord.GetValue("FEERAT")));
    medCRLRAT->SetText(AnsiString(CurRecord.GetValue("CRLRAT")));
    medPERMTH->SetText(AnsiString(CurRecord.GetValue("PERMTH")));
    // A credit line number is required as soon as credit is used: a stored "500.00" makes the
    // field mandatory, "0.00" makes it optional. A record without the amount leaves the setting
    // alone. medENTAMTChange applies the same rule to later edits.
    if (const QJString used = TrimString(CurRecord.GetValue("ENTAMT")); !used.empty())
        edCRLENT->SetCanBeEmpty(ReadNumber(used).IsZero());
}

// Fills in the applicant's name, branch and description from the number in the edit. Errors are
// not caught here: in AfterShowInit they end the set-up, and in spbtnedAPLCLTClick the surrounding
// Guard reports them.
void TfrmZQLetterOfGuaMod::QueryApplicantInfo()
{
    const std::string number = edAPLCLT->GetText().Trim().Std();
    if (number.empty())
        return;
    QJProperty request;
    request["CLTNBR"] = number;
    QJPropertyVector found;
    SendRecord("LGCLTQRY", request).GetSection(found, "LGCLTQRYY");
    // An unknown number leaves the name, branch and description as they were.
    if (found.empty())
        return;
    const QJProperty& client = found.front();
    // Kept for DeductionAccounts, which narrows the account search to this branch.
    if (const QJString branch = client.GetValue("BRNNBR"); !branch.empty())
        ApplicantBranch = branch;
    if (const QJString name = client.GetValue("CLTNAM"); !name.empty())
        edAppName->SetText(AnsiString(TrimString(name)));
    lbedAPLCLT->SetCaption(AnsiString(ApplicantDescription(client)));
}

void TfrmZQLetterOfGuaMod::QueryOpeningBankName()
{
    if (edopnbnk->GetText().IsEmpty())
        return;
    // A failed look-up is reported in the status line and goes no further, so ApplyMode, which
    // calls this midway, can finish locking the controls.
    Guard(*this, FailureInStatus(kFailed), [&] {
        const QJPropertyVector found = QueryClientData(*this, edopnbnk->GetText().Std());
        if (found.empty())
            return;
        nbropn->SetVisible(true);
        edCLT->SetVisible(true);
        nbropn->SetCaption(AnsiString(found.front().GetValue("CLTNAM")));
    });
}

// Opens or closes a panel and passes the difference on to the surrounding panel and the form.
// Opening pnBnd from zero adds 34 to QJPanel2 and to the form, and closing it takes 34 off again.
// Repeating a call changes no height, so handlers may call this without knowing the current state.
void TfrmZQLetterOfGuaMod::ShowPanel(TQJPanel* panel, TQJPanel* outer, bool shown, int height)
{
    int grown = 0;
    if (shown) {
        panel->SetVisible(true);
        // A panel that already has a height is part of the layout; adding its height again would
        // leave a gap.
        if (panel->Height() == 0) {
            panel->SetHeight(height);
            grown = height;
        }
    } else {
        // Must be read before the height is set to zero, or the outer heights would not shrink.
        grown = -panel->Height();
        panel->SetVisible(false);
        panel->SetHeight(0);
    }
    if (grown == 0)
        return;
    // Null where the form alone has to grow, as for pnl3.
    if (outer != nullptr)
        outer->SetHeight(outer->Height() + grown);
    SetHeight(Height() + grown);
}

// Sets what may be edited in the current mode. It must run once per form: hideMarginChange takes a
// fixed height off QJPanel2 and the form on each call, without asking whether the row is already
// hidden.
void TfrmZQLetterOfGuaMod::ApplyMode()
{
    const auto disable = [](std::initializer_list<TQJSpeedButton*> buttons) {
        for (TQJSpeedButton* button : buttons)
            button->SetEnabled(false);
    };
    // The margin change row has no use where the margin cannot change.
    const auto hideMarginChange = [this] {
        cbxBNDFLG->SetVisible(false);
        medBNDAMT2->SetVisible(false);
        QJPanel2->SetHeight(QJPanel2->Height() - kMarginPanelHeight);
        SetHeight(Height() - kMarginPanelHeight);
    };
    if (Mode == kFiveType || Mode == kView) {
        QueryOpeningBankName();
        // Locks the whole body first; the five-class list is then freed again. In the reverse
        // order the lock would catch it too.
        SetControlsReadOnly(pnl1Body);
        if (Mode == kFiveType) {
            cbxFIVCLS->SetReadOnly(false);
        } else {
            // Without this button a view cannot be submitted.
            btnBatchOper->SetVisible(false);
            tle1->SetCaption(GetMessageAnsiString("以下为业务详细信息", true));
        }
        disable({spbtnedAPLCLT, spbtnedDBNACT, spbtnedCRLENT, spbtnedBNKACC, spbtnedFEEACT});
        hideMarginChange();
    } else if (Mode == kModify) {
        QueryOpeningBankName();
        btnopnbnk->SetEnabled(true);
        // Keeping this date switches on the checks that compare with it: the refusal in
        // dteENDDTEChange, the deferred margin panel and the deferred term rule in CheckRules. It
        // must be taken after the record has been written to the controls.
        OldEndDate = dteENDDTE->GetText().Std();
        for (TCustomQJEdit* edit : std::initializer_list<TCustomQJEdit*>{edCONNUM, edBUSNUM, dteOPNDTE, medFEEAMT,
                                                                         dteFEEDTE, edFEEDES, medBNDAMT, edAPLCLT})
            edit->SetReadOnly(true);
        for (TQJLabeledComboBox* combo : {cbxBUSCTG, cbxFIVCLS, cbxCRYNUM})
            combo->SetReadOnly(true);
        // These are opened explicitly because a modification may change the fee rate, the fee
        // account and the direction of the margin change.
        medFEERAT->SetReadOnly(false);
        edFEEACT->SetReadOnly(false);
        cbxBNDFLG->SetReadOnly(false);
        spbtnedAPLCLT->SetEnabled(false);
    } else if (Mode == kFee) {
        QueryOpeningBankName();
        // Same order as above: lock everything, then show and unlock the three fee inputs. The fee
        // account stays as loaded, so its search button is disabled.
        SetControlsReadOnly(pnl1Body);
        spbtnedFEEACT->SetEnabled(false);
        for (TControl* control : std::initializer_list<TControl*>{dteFEEDTE, edFEEDES, medFEESUM})
            control->SetVisible(true);
        for (TCustomQJEdit* edit : std::initializer_list<TCustomQJEdit*>{dteFEEDTE, edFEEDES, medFEESUM})
            edit->SetReadOnly(false);
        // A repeated fee starts from zero, whatever sum the record brought along.
        medFEESUM->SetText("0.00");
        disable({spbtnedAPLCLT, spbtnedDBNACT, spbtnedCRLENT, spbtnedBNKACC});
        hideMarginChange();
    }
}

// Finishes the set-up in a fixed order: mode and layout first, then the figures derived from the
// record, then the server queries. A failing query therefore leaves a form that is already laid
// out and locked as its mode demands.
void TfrmZQLetterOfGuaMod::AfterShowInit()
{
    ApplyMode();
    // Starts closed; cbxBNDFLGChange opens it when the margin is to be raised.
    ShowPanel(pnBnd, QJPanel2, false, kMarginPanelHeight);
    if (Mode != kFee) {
        dteFEEDTE->SetVisible(false);
        edFEEDES->SetVisible(false);
        // Moves what lies below the hidden fee row up by the height of that row, and the form
        // shrinks by the same 26. A control added below the row has to join this list, or it stays
        // behind and overlaps its neighbours.
        for (TControl* control : std::initializer_list<TControl*>{bvl3, edCRLENT, spbtnedCRLENT, medENTAMT, medDICSXP,
                                                                  medCRLRAT, cbxFIVCLS, cbxGRTTYP, edREMARK,
                                                                  lbedCRLENT, QJBevel1, strEdu})
            control->SetTop(control->Top() - kFeeRowHeight);
        SetHeight(Height() - kFeeRowHeight);
    }
    ApplyControlColors(pnl1Body);
    // The handlers are run by hand to bring dependent controls in line with the loaded values. The
    // currency comes first because it sets medDICRATE, from which medCONAMTChange works out the
    // converted amount.
    cbxCRYNUMChange(this);
    cbxBUSCTGChange(this);
    cbxITMCODChange(this);
    medCONAMTChange(this);
    // An error of the look-ups below ends the set-up; the controls hold the record all the same.
    QueryApplicantInfo();
    if (const std::string account = edFEEACT->GetText().Std(); !account.empty()) {
        const AnsiString pool = QueryCapitalPool(account, "B", "", "");
        QJProperty found;
        lbedFEEACT->SetCaption(QueryAccountInfo(account, found, "QY", "") + pool);
    }
    // Reuses the exit handler so that MarginAvailable and the pool figures are known to CheckRules
    // even if the user never enters the field.
    if (!edDBNACT->GetText().IsEmpty())
        edDBNACTExit(this);
    if (const std::string link = edCRLENT->GetText().Std(); !link.empty()) {
        QJProperty request;
        request["CRLBUS"] = link;
        // The same type and business codes as in spbtnedCRLENTClick, so that the loaded line and a
        // picked one are looked up alike.
        request["BUSTYP"] = "0030";
        request["CRLTYP"] = "C";
        // Currency and applicant narrow the query only where they are known; an empty value is
        // left out of the request.
        if (cbxCRYNUM->ItemIndex() >= 0)
            request["CRYNUM"] = KeyOf(cbxCRYNUM);
        if (const std::string client = edAPLCLT->GetText().Trim().Std(); !client.empty())
            request["CLTNBR"] = client;
        const QJProperty line = QueryCreditLine(request);
        // A failed look-up hands back the request: no line is known, and the server checks.
        creditLine_ = {.known = line.GetValue("ERRFLG") != "01" && !line.GetValue("CRLBUS").empty(),
                       .link = TrimString(link),
                       .available = ReadNumber(line.GetValue("CRLAVE")),
                       .currency = line.GetValue("CRYNUM")};
        lbedCRLENT->SetCaption(AnsiString("可用余额:" + line.GetValue("CRLAVE") + "        " + kContractWord +
                                          line.GetValue("CONTRT")));
        // A rate is needed only where the line is held in another currency than the guarantee.
        medCRLRAT->SetVisible(creditLine_.currency != KeyOf(cbxCRYNUM));
        // The rate stored with the record wins over a fresh one, so opening a guarantee does not
        // alter it.
        if (const QJString stored = CurRecord.GetValue("CRLRAT"); !stored.empty())
            medCRLRAT->SetText(AnsiString(stored));
        else
            AskRate(medCRLRAT, "查询中...", "授信汇率查询成功");
    }
    if (const std::string account = edBNKACC->GetText().Std(); !account.empty()) {
        QJProperty found;
        ShowCaption(edbnk, QueryAccountInfo(account, found, "YH", "").Std());
    }
}

// No currency, no rate to ask: the edit stays as it is.
void TfrmZQLetterOfGuaMod::AskRate(TCustomQJEdit* edit, const std::string& busy, const std::string& done)
{
    const std::string currency = TrimString(KeyOf(cbxCRYNUM));
    if (currency.empty())
        return;
    // An empty answer leaves the edit as it is. Callers that must not keep an old rate clear the
    // edit first.
    const QJPropertyVector rates = QueryExchangeRate(*this, KeyOf(cbxCRYNUM), busy, done);
    if (!rates.empty())
        edit->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
}

void TfrmZQLetterOfGuaMod::cbxCRYNUMChange(TObject*)
{
    strEdu->SetCaption(AnsiString(CurrencySuffix(KeyOf(cbxCRYNUM))));
    // Cleared before the query, so that a failure leaves no rate of the previous currency in the
    // field.
    medDICRATE->SetText("");
    const std::string currency = TrimString(KeyOf(cbxCRYNUM));
    // This key needs no query: its rate is fixed at one, and 500.00 converts to 500.00.
    if (currency == "10") {
        medDICRATE->SetText("1.0000000");
        return;
    }
    if (currency.empty())
        return;
    // Errors are handled here because AfterShowInit calls this directly and has more steps to run.
    Guard(*this, ErrorOnly(), [&] {
        QJProperty request;
        request["CRYNUM"] = KeyOf(cbxCRYNUM);
        QJPropertyVector rates;
        SendRecord("LGEXRQRY", request).GetSection(rates, "LGEXRQRYY");
        if (!rates.empty())
            medDICRATE->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    });
}

void TfrmZQLetterOfGuaMod::cbxBUSCTGChange(TObject*)
{
    // The bank details are open for the bank category and closed for the others; closing also
    // shortens the form.
    ShowPanel(pnl3, nullptr, KeyOf(cbxBUSCTG) == zq::business::kBankCategory, kBankPanelHeight);
}

// Fits the term list to the subject. DepositTermOfSubject has three answers: null leaves the list
// untouched, an empty text hides it, and a term shows it with that term as its one entry, already
// chosen.
void TfrmZQLetterOfGuaMod::FollowSubject(TQJLabeledComboBox* subject, TQJLabeledComboBox* term)
{
    const char* termOfSubject = DepositTermOfSubject(KeyOf(subject));
    if (termOfSubject == nullptr)
        return;
    // The hidden list keeps its key, which is why CheckRules looks at visibility before it uses a
    // term.
    if (*termOfSubject == '\0') {
        term->SetVisible(false);
        return;
    }
    term->SetVisible(true);
    FillCodes(term, "ACBHPODC", termOfSubject, termOfSubject);
}

// Passes a choice of account type down the chain: the type limits the subjects and selects its
// usual one, and the subject then decides the term. A type without an entry leaves the subjects as
// they are.
void TfrmZQLetterOfGuaMod::FollowAccountType(TQJLabeledComboBox* type, TQJLabeledComboBox* subject,
                                             TQJLabeledComboBox* term)
{
    if (const TMarginType* allowed = MarginTypeOf(KeyOf(type)))
        FillCodes(subject, "ACBZLESO", allowed->subjects, allowed->subject);
    // Runs after the subjects have been filled, so that the term follows the newly selected
    // subject and not the former one.
    FollowSubject(subject, term);
}

// The three lists cbxOPTTYP, cbxITMCOD and cbxPODCOD describe the account for added margin;
// cbxDOPTYP, cbxDITCOD and cbxDPOCOD do the same for a deferred margin. The two chains share their
// logic but never touch each other's lists.
void TfrmZQLetterOfGuaMod::cbxITMCODChange(TObject*) { FollowSubject(cbxITMCOD, cbxPODCOD); }

void TfrmZQLetterOfGuaMod::cbxDITCODChange(TObject*) { FollowSubject(cbxDITCOD, cbxDPOCOD); }

void TfrmZQLetterOfGuaMod::cbxOPTTYPChange(TObject*) { FollowAccountType(cbxOPTTYP, cbxITMCOD, cbxPODCOD); }

void TfrmZQLetterOfGuaMod::cbxDOPTYPChange(TObject*) { FollowAccountType(cbxDOPTYP, cbxDITCOD, cbxDPOCOD); }

// Shows the margin as a share of the guarantee amount: 30000 of 100000 gives 30.00. A blank field
// or a zero amount leaves the ratio alone, which also keeps the division from meeting a zero.
void TfrmZQLetterOfGuaMod::medBNDAMTChange(TObject*)
{
    if (Blank(medCONAMT) || Blank(medBNDAMT) || NumberOf(medCONAMT).IsZero())
        return;
    ShowRatio(medDICBZJ, NumberOf(medBNDAMT), NumberOf(medCONAMT));
}

void TfrmZQLetterOfGuaMod::medENTAMTChange(TObject*)
{
    if (Blank(medENTAMT) || Blank(medCONAMT) || NumberOf(medCONAMT).IsZero())
        return;
    ShowRatio(medDICSXP, NumberOf(medENTAMT), NumberOf(medCONAMT));
    // With credit in use the line number becomes mandatory; back at zero it may be empty again.
    edCRLENT->SetCanBeEmpty(NumberOf(medENTAMT).IsZero());
}

void TfrmZQLetterOfGuaMod::medDICRATEChange(TObject*)
{
    if (Blank(medCONAMT) || Blank(medDICRATE))
        return;
    // Rounded to cents after the multiplication: a rate of 7.1234567 on 100.00 gives 712.35.
    medDICRMB->SetText(AnsiString(RatioForm((NumberOf(medDICRATE) * NumberOf(medCONAMT)).Round(2), 2)));
}

// The guarantee amount is the divisor of both ratios and a factor of the conversion, so a new
// amount has to refresh them together.
void TfrmZQLetterOfGuaMod::medCONAMTChange(TObject* sender)
{
    medFEERATChange(sender);
    medBNDAMTChange(sender);
    medENTAMTChange(sender);
    medDICRATEChange(sender);
}

void TfrmZQLetterOfGuaMod::medFEERATChange(TObject*) {}

void TfrmZQLetterOfGuaMod::medBNDAMT2Change(TObject*) {}

// The change amount helps decide whether a margin is left to defer, so leaving the field runs the
// end date logic again.
void TfrmZQLetterOfGuaMod::medBNDAMT2Exit(TObject* sender) { dteENDDTEChange(sender); }

// An empty flag means no margin change, "0" adds margin and "1" releases some. With a flag set,
// the change amount and the margin account become mandatory; the panel for the account type and
// the charge date opens for an addition only.
void TfrmZQLetterOfGuaMod::cbxBNDFLGChange(TObject*)
{
    const std::string flag = KeyOf(cbxBNDFLG);
    const bool changes = !flag.empty();
    medBNDAMT2->SetReadOnly(!changes);
    medBNDAMT2->SetCanBeEmpty(!changes);
    // Emptied so that a leftover amount reaches neither the checks nor the request.
    if (!changes)
        medBNDAMT2->SetText("");
    edDBNACT->SetCanBeEmpty(!changes);
    const bool adds = flag == "0";
    ShowPanel(pnBnd, QJPanel2, adds, kMarginPanelHeight);
    dteBNDDTE->SetVisible(adds);
    // Comes last, after the read-only and mandatory settings have changed.
    ApplyControlColors(QJPanel2);
}

// The deferred margin panel opens when the guarantee is extended and margin remains. With an old
// end of 20240630 and a new one of 20241231, a margin of 1000 opens it. Flag "1" with a change of
// 1000 releases the whole margin and keeps it closed, as does a margin of zero with nothing added.
void TfrmZQLetterOfGuaMod::FollowDeferredMargin(const std::string& end)
{
    const Decimal margin = NumberOf(medBNDAMT);
    const Decimal change = NumberOf(medBNDAMT2);
    const std::string flag = KeyOf(cbxBNDFLG);
    const bool released = flag == "1" && margin == change;
    const bool none = (flag.empty() || flag == "0") && (margin + change).IsZero();
    const bool deferred = !end.empty() && !OldEndDate.empty() && OldEndDate < end && !released && !none;
    ShowPanel(pnDop, QJPanel1, deferred, kDeferredPanelHeight);
}

// Until the set-up has kept the loaded end date, the loading writes it: only the panel and the
// term follow then.
void TfrmZQLetterOfGuaMod::dteENDDTEChange(TObject*)
{
    // Putting the old date back below fires this handler again; the flag stops that second run.
    if (restoringEndDate_)
        return;
    const std::string end = Trimmed(dteENDDTE);
    if (!IsWholeDate(dteENDDTE->GetText().Std()))
        return;
    if (!OldEndDate.empty()) {
        bool refused = false;
        // The accounting date may be unusable. Guard then reports the error, and nothing that
        // depends on the new date is changed.
        if (!Guard(*this, ErrorOnly(), [&] { refused = AccountingDigits() >= end; }))
            return;
        // The end date must lie after the accounting date; the same day is refused too. The edit
        // goes back to the loaded date.
        if (refused) {
            ShowError("SU00002", "");
            restoringEndDate_ = true;
            dteENDDTE->SetText(AnsiString(OldEndDate));
            restoringEndDate_ = false;
            return;
        }
    }
    FollowDeferredMargin(end);
    // The term is derived from the opening and end dates, so a typed value is replaced whenever
    // the end date changes.
    medPERMTH->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dteOPNDTE), end))));
}

void TfrmZQLetterOfGuaMod::dteBNDDTEChange(TObject*)
{
    if (!IsWholeDate(dteBNDDTE->GetText().Std()))
        return;
    Guard(*this, ErrorOnly(), [&] {
        // The accounting day itself is allowed: at 20240601 a date of 20240602 is refused. This
        // warns during typing and leaves the text standing, so CheckRules tests the date again on
        // submission.
        if (AccountingDigits() < Trimmed(dteBNDDTE))
            Refuse("SU00007", dteBNDDTE);
    });
}

void TfrmZQLetterOfGuaMod::dteFEEDTEChange(TObject*)
{
    if (!IsWholeDate(dteFEEDTE->GetText().Std()))
        return;
    Guard(*this, ErrorOnly(), [&] {
        // The same limit as for the margin date, and likewise repeated in CheckRules.
        if (AccountingDigits() < Trimmed(dteFEEDTE))
            Refuse("SU00008");
    });
}

// Looks up the account in a field and reports whether the caller may use the result. A missing
// applicant or a failed query shows a message; an empty or overlong number returns false in
// silence. Only after true are account and text filled from the server.
bool TfrmZQLetterOfGuaMod::CheckAccount(TQJLabeledEdit* field, const char* kind, bool needsApplicant,
                                        QJProperty& account, std::string& text)
{
    if (needsApplicant && Blank(edAPLCLT)) {
        ShowError(kNoApplicant, "");
        return false;
    }
    const std::string number = field->GetText().Std();
    if (number.empty() || number.size() > kLongestAccount)
        return false;
    return Guard(*this, FailureInBox(kFailed), [&] { text = QueryAccountInfo(number, account, kind, "").Std(); });
}

// On success the field takes the account number as the server writes it, and the label its
// description. On failure both keep what they show.
void TfrmZQLetterOfGuaMod::ShowAccount(TQJLabeledEdit* field, TQJLabel* label, const char* kind, bool needsApplicant)
{
    QJProperty account;
    std::string text;
    if (!CheckAccount(field, kind, needsApplicant, account, text))
        return;
    label->SetCaption(AnsiString(text));
    field->SetText(AnsiString(account.GetValue("ACTNBR")));
    label->SetVisible(true);
}

// The opening bank's account does not depend on the applicant, while the fee account below cannot
// be checked without one.
void TfrmZQLetterOfGuaMod::edBNKACCExit(TObject*) { ShowAccount(edBNKACC, edbnk, "YH", false); }

void TfrmZQLetterOfGuaMod::edFEEACTExit(TObject*) { ShowAccount(edFEEACT, lbedFEEACT, "QY", true); }

// Does its own work instead of calling ShowAccount because the balances have to be kept for
// CheckRules. The order matters: writing the number back fires edDBNACTChange, which clears the
// balances, so they are stored after it.
void TfrmZQLetterOfGuaMod::edDBNACTExit(TObject*)
{
    QJProperty account;
    std::string text;
    if (!CheckAccount(edDBNACT, "QY", true, account, text))
        return;
    // Saved before the field is rewritten; the pool query below uses the number as it was entered.
    const std::string typed = edDBNACT->GetText().Std();
    // The rewritten number is the same account: what it holds is set again below.
    edDBNACT->SetText(AnsiString(account.GetValue("ACTNBR")));
    MarginAvailable = ReadNumber(account.GetValue("AVLBAL"));
    lbedDBNACT->SetVisible(true);
    lbedDBNACT->SetCaption(AnsiString(text));
    // Runs under its own Guard, so a failed pool query still leaves the account's own balance and
    // caption in place.
    Guard(*this, FailureInBox(kFailed), [&] {
        QJProperty pool;
        const AnsiString poolText = QueryCapitalPoolRecord(pool, typed, "B", "");
        // No text means no pool was found, and the pool fields stay as they are.
        if (poolText.IsEmpty())
            return;
        MarginInPool = true;
        PoolAvailable = ReadNumber(pool.GetValue("CPABAL"));
        lbedDBNACT->SetCaption(AnsiString(text) + poolText);
    });
}

void TfrmZQLetterOfGuaMod::edDBNACTChange(TObject*) { ForgetMarginAccount(); }

// Balances belong to one account number and lapse as soon as it is edited. With both at zero,
// CheckRules refuses a positive addition until the new account has been looked up.
void TfrmZQLetterOfGuaMod::ForgetMarginAccount()
{
    MarginInPool = false;
    MarginAvailable = Decimal();
    PoolAvailable = Decimal();
}

namespace {

// The applicant's enterprise accounts from which a margin or a fee may be deducted; without an
// applicant, every enterprise account.
zq::lookup::TAccountFilter DeductionAccounts(const TQJLabeledEdit* applicant, const TQJLabeledComboBox* currency,
                                             const std::string& branch)
{
    if (Blank(applicant))
        return {.type = "QY"};
    // The branch is the one QueryApplicantInfo kept from the applicant's data.
    return {.type = "QY",
            .client = applicant->GetText().Std(),
            .currency = currency->GetKey().Std(),
            .branch = branch,
            .passive = "0",
            .boundOnly = true};
}

}  // namespace

void TfrmZQLetterOfGuaMod::spbtnedAPLCLTClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        // The number goes into the edit first, because QueryApplicantInfo reads it from there.
        edAPLCLT->SetText(AnsiString(client->GetValue("CLTNBR")));
        QueryApplicantInfo();
    });
}

void TfrmZQLetterOfGuaMod::spbtnedDBNACTClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        const auto chosen = zq::lookup::PickAccount(DeductionAccounts(edAPLCLT, cbxCRYNUM, ApplicantBranch),
                                                    zq::lookup::TAccountLock::Currency);
        if (!chosen)
            return;
        // Sets the number before the balance, since the change handler clears the balance. The
        // picked balance is provisional: edDBNACTExit replaces it with the queried one, and it
        // stands only if that query fails.
        edDBNACT->SetText(AnsiString(chosen->number));
        MarginAvailable = ReadNumber(chosen->balance);
        edDBNACTExit(this);
    });
}

void TfrmZQLetterOfGuaMod::spbtnedFEEACTClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        const auto chosen = zq::lookup::PickAccount(DeductionAccounts(edAPLCLT, cbxCRYNUM, ApplicantBranch),
                                                    zq::lookup::TAccountLock::Nothing);
        if (!chosen)
            return;
        edFEEACT->SetText(AnsiString(chosen->number));
        // The caption comes from the picked row itself, without another query.
        lbedFEEACT->SetCaption(AnsiString(chosen->name + kBalanceWord + chosen->balance));
    });
}

// The field changes only on a choice: a cancelled search keeps the account it holds.
void TfrmZQLetterOfGuaMod::spbtnedBNKACCClick(TObject*)
{
    // A failure is shown in a message box here, as in the exit handler of the same field.
    Guard(*this, FailureInBox(kFailed), [&] {
        const auto chosen = zq::lookup::PickAccount({.type = "YH"}, zq::lookup::TAccountLock::Nothing);
        if (!chosen)
            return;
        edBNKACC->SetText(AnsiString(chosen->number));
        if (edBNKACC->GetText().IsEmpty())
            return;
        QJProperty account;
        ShowCaption(edbnk, QueryAccountInfo(edBNKACC->GetText().Std(), account, "YH", "").Std());
    });
}

void TfrmZQLetterOfGuaMod::spbtnedCRLENTClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        const auto chosen = zq::lookup::PickCreditLine(
            {.type = "C", .currency = KeyOf(cbxCRYNUM), .client = edAPLCLT->GetText().Std(), .business = "0030"});
        if (!chosen)
            return;
        edCRLENT->SetText(AnsiString(chosen->link));
        lbedCRLENT->SetCaption(AnsiString(kContractWord + chosen->contract + kBalanceWord + chosen->available));
        // Kept for CheckCredit, which needs the available amount and currency. The link is trimmed
        // because it is compared with the trimmed text of the field.
        creditLine_ = {.known = true,
                       .link = TrimString(chosen->link),
                       .available = ReadNumber(chosen->available),
                       .currency = chosen->currency};
        // The rate of the former line must not survive if the query below brings none.
        medCRLRAT->SetText("");
        medCRLRAT->SetVisible(KeyOf(cbxCRYNUM) != chosen->currency);
        // Picking the record's own line again restores its stored rate; any other line gets a
        // fresh one.
        if (edCRLENT->GetText().Std() == CurRecord.GetValue("CRLENT")) {
            medCRLRAT->SetText(AnsiString(CurRecord.GetValue("CRLRAT")));
            return;
        }
        AskRate(medCRLRAT, "查询中...", "授信汇率查询成功");
    });
}

void TfrmZQLetterOfGuaMod::btnopnbnkClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [&] {
        // Emptied before the search opens, so a cancelled search leaves the field blank.
        edopnbnk->SetText("");
        const auto bank = zq::lookup::PickBank();
        if (!bank)
            return;
        edopnbnk->SetText(AnsiString(bank->GetValue("CLTNBR")));
        QueryOpeningBankName();
    });
}

// Holds the used credit against the line's available amount. On the record's own line only the
// increase counts: with 300 stored, 500 entered and 250 available, the increase of 200 passes. On
// another line the full 500 counts and is refused.
bool TfrmZQLetterOfGuaMod::CheckCredit()
{
    // Only the line known for the number now in the field is checked; for any other the server
    // holds the used credit against its line.
    if (!creditLine_.known || Trimmed(edCRLENT) != creditLine_.link)
        return true;
    const bool sameLine = Trimmed(edCRLENT) == TrimString(CurRecord.GetValue("CRLENT"));
    Decimal before = ReadNumber(CurRecord.GetValue("ENTAMT"));
    Decimal now = NumberOf(medENTAMT);
    if (KeyOf(cbxCRYNUM) != creditLine_.currency) {
        const Decimal rate = NumberOf(medCRLRAT);
        // Without a rate the amounts cannot be compared, so a zero or missing one is refused.
        // Otherwise both amounts are converted by the same rate: at 7, the increase from 300 to
        // 500 counts as 1400.
        if (rate.IsZero())
            return Refuse("BLBTP01  ;" + TrimRightChar(medCRLRAT->GetCaption().Std(), ':'), medENTAMT);
        before = before * rate;
        now = now * rate;
    }
    if ((sameLine ? now - before : now) > creditLine_.available)
        return Refuse("占用企业额度必须小于等于额度连接号可用额度!", medENTAMT);
    return true;
}

// Applies the rules that span several fields and stops at the first one broken. It repeats the
// date limits of the change handlers, since those skip incomplete dates and may leave a refused
// one in the field.
bool TfrmZQLetterOfGuaMod::CheckRules()
{
    const std::string accounting = AccountingDigits();
    // The end date must be later than the accounting date, whereas the fee and margin dates below
    // may be equal to it.
    if (!Blank(dteENDDTE) && Trimmed(dteENDDTE) <= accounting)
        return Refuse("SU00002", dteENDDTE);
    if (!Blank(dteFEEDTE) && Trimmed(dteFEEDTE) > accounting)
        return Refuse("SU00008", dteFEEDTE);
    if (!Blank(dteBNDDTE) && Trimmed(dteBNDDTE) > accounting)
        return Refuse("SU00007", dteBNDDTE);
    const Decimal amount = NumberOf(medCONAMT);
    if (!Blank(medCONAMT) && amount.IsZero())
        return Refuse("SU00004");
    const Decimal margin = NumberOf(medBNDAMT);
    const Decimal used = NumberOf(medENTAMT);
    const Decimal change = NumberOf(medBNDAMT2);
    const std::string flag = KeyOf(cbxBNDFLG);
    if (!Blank(medCONAMT) && !Blank(medBNDAMT) && amount > margin) {
        // Margin and used credit together must cover the amount, counting the margin as it will be
        // after the change. For an amount of 1000 with margin 300 and credit 500, no change leaves
        // 800 and is refused; adding 200 reaches 1000 and passes. Another flag value is not
        // tested.
        const bool covered = flag.empty()  ? amount <= margin + used
                             : flag == "0" ? amount <= margin + used + change
                             : flag == "1" ? amount <= margin + used - change
                                           : true;
        if (!covered)
            return Refuse("SU00003", medCONAMT);
    }
    if (!Blank(medBNDAMT2) && !Blank(medBNDAMT)) {
        // Releasing the margin down to exactly zero is allowed.
        if (flag == "1" && (margin - change).Sign() < 0)
            return Refuse("原保证金金额减去变更金额必须大于等于0", medBNDAMT2);
        // Added margin is limited by the pool where the account belongs to one, and by the
        // account's own balance otherwise.
        if (flag == "0" && !MarginInPool && change > MarginAvailable)
            return Refuse("变更金额必须小于等于保证金可用余额", medBNDAMT2);
        if (flag == "0" && MarginInPool && change > PoolAvailable)
            return Refuse("变更金额必须小于等于资金池可用额度", medBNDAMT2);
    }
    // A line number without used credit is refused; medENTAMTChange guards the opposite case by
    // making the number mandatory.
    if (!Blank(edCRLENT) && used.Sign() <= 0)
        return Refuse("占用企业额度必须大于0!");
    if (!CheckCredit())
        return false;
    // A term counts only while its list is shown: a hidden list keeps a key it no longer offers.
    if (!Blank(dteBNDDTE) && dteBNDDTE->Visible() && cbxPODCOD->Visible() && pnBnd->Visible()) {
        // A result of zero or less sets no limit. A deposit charged on 20240115 for six months
        // runs to 20240715: that end date passes, one day earlier is refused.
        const int months = DepositTermMonths(KeyOf(cbxPODCOD));
        if (months > 0 && IncMonth(DateOf(dteBNDDTE->GetText().Std()), months) > DateOf(dteENDDTE->GetText().Std()))
            return Refuse("保证金存期+保证金扣费日期必须小于等于到期日期!");
    }
    // A deferred deposit starts at the old end date: from 20240630 three months lead to 20240930,
    // and the new end date must not be earlier. The rule applies to account type "QY12" with a
    // subject chosen.
    if (pnDop->Visible() && !OldEndDate.empty() && KeyOf(cbxDOPTYP) == "QY12" && !KeyOf(cbxDITCOD).empty()) {
        const int months = DepositTermMonths(KeyOf(cbxDPOCOD));
        if (months > 0 && IncMonth(DateOf(OldEndDate), months) > DateOf(dteENDDTE->GetText().Std()))
            return Refuse("延期保证金账户到期日期必须小于等于到期日期!");
    }
    return true;
}

void TfrmZQLetterOfGuaMod::btnBatchOperClick(TObject*)
{
    Guard(*this, ErrorOnly(), [&] {
        CheckInputs(pnl1Body, true);
        QJProperty record;
        // The order matters: the rules run only once the controls have been read without error,
        // and nothing is sent unless both succeed.
        if (!ReadControlsToRecord(pnl1Body, record, false) || !CheckRules())
            return;
        // As the edits hold them: the reader gives money edits two decimals.
        record["PERMTH"] = medPERMTH->GetText().Std();
        const TModeText* mode = ModeOf(Mode);
        // The operation code tells the server which of the modes is being submitted, as they share
        // one transaction.
        record["OPRTYP"] = mode != nullptr ? mode->operation : "";
        // The change amount goes under both keys, empty where its row is hidden; the margin
        // itself is the server's.
        const std::string change = record.GetValue(medBNDAMT2->DataField().Std());
        record[medBNDAMT2->DataField().Std()] = change;
        record["BNDAMT"] = change;
        record["CRLRAT"] = medCRLRAT->GetText().Std();
        record["FEERAT"] = medFEERAT->GetText().Std();
        QJIniPlus request;
        request.SetProperty("LGMNTOPRX", record, 0);
        SetStatusText("CAMVQ12");
        QJIniPlus reply;
        // On failure the form stays open with its input, so the user can correct it and submit
        // again.
        if (!CommStringPaged("LGMNTOPR", request, reply, "SYCONTRSY", false, false)) {
            SetStatusText("CAMVQ13");
            return;
        }
        SetStatusText("CAMVQ14");
        ShowInfo("CAMVQ14", "");
        // Set only after the server has accepted the record, so the caller can tell a completed
        // change from a closed form.
        SetModalResult(mrOk);
    });
}

void TfrmZQLetterOfGuaMod::btnExitClick(TObject*) { Close(); }
