#include "business/guarantee/review/tzqletparameterfrm.h"

#include <utility>
#include <vector>

#include "business/guarantee/common/guaranteelists.h"
#include "business/guarantee/review/tzqletparameterfrm.form.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/querypanel.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

constexpr char kByGuaranteeColumns[] =
    "CONNUM; APLNAM; APLENT; C_DUESTS; APLCLT; C_BUSTYP; BENFIC; REASON; C_CRYNUM; CONAMT; EXGRAT; EQUAMT; OPNDTE; "
    "ENDDTE; PERMTH; BNDSCA; ENTSCA; ENTAMT; BNDAMT; OPNBDT; ENDBDT; FEESUM; FEETAX; FEEINC; C_NATURE; OPRNAM; BNDACT";
constexpr char kByBankColumns[] =
    "OPNBNK; CLTNAM; BNKNUM; CONNUM; C_DUESTS; APLNAM; APLENT; APLCLT; C_BUSTYP; BENFIC; REASON; C_CRYNUM; CONAMT; "
    "EXGRAT; EQUAMT; OPNDTE; ENDDTE; PERMTH; BNDSCA; ENTSCA; ENTAMT; BNDAMT; OPNBDT; ENDBDT; FEESUM; FEETAX; FEEINC; "
    "C_NATURE; OPRNAM; BNDACT";
constexpr char kFailed[] = "查询失败";
// Formatted in place, every amount of a row while the row is at hand.
const std::vector<std::pair<std::string, std::string>> kAmounts{
    {"CONAMT", "CONAMT"}, {"EQUAMT", "EQUAMT"}, {"ENTAMT", "ENTAMT"}, {"BNDAMT", "BNDAMT"},
    {"FEESUM", "FEESUM"}, {"FEETAX", "FEETAX"}, {"FEEINC", "FEEINC"}};

const std::vector<TCodeField>& DecodedFields()
{
    static const std::vector<TCodeField> fields{
        {.target = "C_BUSTYP", .source = "BUSTYP", .paramKey = "ACBHBUST", .kind = ctSysParam},
        {.target = "C_CRYNUM", .source = "CRYNUM", .paramKey = "", .kind = ctCurrency},
        {.target = "C_NATURE", .source = "NATURE", .paramKey = "ACBHNATU", .kind = ctSysParam},
        {.target = "C_DUESTS", .source = "DUESTS", .paramKey = "LETFADVF", .kind = ctSysParam},
    };
    return fields;
}

std::string KeyOf(const TQJLabeledComboBox* combo) { return TrimString(combo->GetKey().Std()); }

void Fail(TTemplateFrm& form)
{
    ShowInfo(kFailed, "");
    form.SetStatusText(kFailed);
}

}  // namespace

const TClassInfo& TZQLetParameterfrm::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetParameterfrm>("TZQLetParameterfrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TZQLetParameterfrm;
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("tl1", &F::tl1);
            p.RegisterField("cbxCtg", &F::cbxCtg);
            p.RegisterField("conNum", &F::conNum);
            p.RegisterField("busNum", &F::busNum);
            p.RegisterField("cbxOp", &F::cbxOp);
            p.RegisterField("lbFeeRatD", &F::lbFeeRatD);
            p.RegisterField("cbxTypeOG", &F::cbxTypeOG);
            p.RegisterField("cbxApplicant", &F::cbxApplicant);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("cbxCryNum", &F::cbxCryNum);
            p.RegisterField("cbxRstatus", &F::cbxRstatus);
            p.RegisterField("cbxEpMark", &F::cbxEpMark);
            p.RegisterField("cbxIsEp", &F::cbxIsEp);
            p.RegisterField("cbxRFlag", &F::cbxRFlag);
            p.RegisterField("edBGNDAT", &F::edBGNDAT);
            p.RegisterField("edENDDAT", &F::edENDDAT);
            p.RegisterField("cbxOb", &F::cbxOb);
            p.RegisterField("btnopnbnk", &F::btnopnbnk);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("pnl2Result", &F::pnl2Result);
            p.RegisterField("qjtltl2", &F::qjtltl2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("plResult2", &F::plResult2);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnOutPut", &F::btnOutPut);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("cbxCtgChange", &F::cbxCtgChange);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.RegisterHandler("btnOutPutClick", &F::btnOutPutClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetParameterfrm> registered;
}

TZQLetParameterfrm::TZQLetParameterfrm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

// The record status is a filter from the start: its first code, by position.
void TZQLetParameterfrm::AfterShowInit()
{
    QJProperty states;
    if (zq::SysProperty != nullptr)
        zq::SysProperty->GetSysParam("LETFSTAT", states);
    cbxRstatus->Init(states);
    cbxRstatus->SetItemIndex(cbxRstatus->Items()->Count() > 0 ? 0 : -1);
    filled_ = plResult;
}

void TZQLetParameterfrm::cbxCtgChange(TObject*)
{
    const bool bank = KeyOf(cbxCtg) == "1";
    cbxOb->SetVisible(bank);
    btnopnbnk->SetVisible(bank);
    if (bank)
        btnOutPut->SetEnabled(false);
}

void TZQLetParameterfrm::btnQueryClick(TObject*)
{
    if (!CheckDateRange(edBGNDAT, edENDDAT, {.emptyEnd = TEmptyEnd::LiesBeforeStart, .message = "APPUB03"}))
        return;
    QJProperty record;
    if (!ReadControlsToRecord(pn2, record, true))
        return;
    SetStatusText("正在查询中...");
    plResult->Clear();
    plResult2->Clear();
    QJPropertyVector rows;
    if (!CommPropertyVector("LGLGRQRY", "LGLGRQRYX", "LGLGRQRYY", record, rows)) {
        Fail(*this);
        return;
    }
    SetStatusText("查询成功");
    btnOutPut->SetEnabled(true);
    FormatAmountFields(rows, kAmounts);
    TranslateCodes(rows, DecodedFields(), false);
    const bool byGuarantee = KeyOf(cbxCtg) == "0";
    // A bank's name that cannot be looked up leaves no list at all, as a failed query does.
    if (!byGuarantee && !Guard(*this, ErrorOnly(), [&] {
            for (QJProperty& row : rows)
                AddClientName(*this, row, "OPNBNK", "CLTNAM");
        })) {
        Fail(*this);
        return;
    }
    filled_ = byGuarantee ? plResult : plResult2;
    plResult->SetVisible(byGuarantee);
    plResult2->SetVisible(!byGuarantee);
    filled_->Add(std::move(rows), byGuarantee ? kByGuaranteeColumns : kByBankColumns);
}

// The list on screen, whatever the sub-category says now.
void TZQLetParameterfrm::btnOutPutClick(TObject*)
{
    if (filled_ != nullptr && filled_->Items()->Count() > 0)
        filled_->ToFile(qisAll);
}

void TZQLetParameterfrm::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, cbxApplicant, TClientFilter::ClearedFirst, zq::lookup::PickApplicant);
}

void TZQLetParameterfrm::btnopnbnkClick(TObject*)
{
    PickClient(*this, cbxOb, TClientFilter::ClearedFirst, zq::lookup::PickBank);
}

void TZQLetParameterfrm::btnExitClick(TObject*) { Close(); }
