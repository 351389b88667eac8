#include "business/guarantee/issue/tzqletmaninfo.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/issue/tzqletmaninfo.form.h"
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
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"

using namespace zq::guarantee;
using zq::Decimal;

namespace {

constexpr char kSubjects[] = "22201,22205,22501,22502,22503,22504,24501,24502,24503";
constexpr int kBankPanelHeight = 55;
constexpr char kSaved[] = "保函新增信息录入经办成功!";

}  // namespace

const TClassInfo& TZQLetManInfo::Info()
{
    static const auto info = TClassInfo::Make<TZQLetManInfo>("TZQLetManInfo", TTemplateFrm::Info(), [](TPublisher& p) {
        p.RegisterField("QJ1", &TZQLetManInfo::QJ1);
        p.RegisterField("edBUSCTG", &TZQLetManInfo::edBUSCTG);
        p.RegisterField("edConNum", &TZQLetManInfo::edConNum);
        p.RegisterField("edJIAOYI", &TZQLetManInfo::edJIAOYI);
        p.RegisterField("Bevel1", &TZQLetManInfo::Bevel1);
        p.RegisterField("QJ2", &TZQLetManInfo::QJ2);
        p.RegisterField("cbxNATURE", &TZQLetManInfo::cbxNATURE);
        p.RegisterField("cbxBranchNum", &TZQLetManInfo::cbxBranchNum);
        p.RegisterField("cbxCryNum", &TZQLetManInfo::cbxCryNum);
        p.RegisterField("edEXGRAT", &TZQLetManInfo::edEXGRAT);
        p.RegisterField("dtCONAMT", &TZQLetManInfo::dtCONAMT);
        p.RegisterField("edZHEMon", &TZQLetManInfo::edZHEMon);
        p.RegisterField("edShName", &TZQLetManInfo::edShName);
        p.RegisterField("edCpyCltNbr", &TZQLetManInfo::edCpyCltNbr);
        p.RegisterField("btnCpyCltNam", &TZQLetManInfo::btnCpyCltNam);
        p.RegisterField("edAppName", &TZQLetManInfo::edAppName);
        p.RegisterField("QJguoname", &TZQLetManInfo::QJguoname);
        p.RegisterField("edFATName", &TZQLetManInfo::edFATName);
        p.RegisterField("edPeoNum", &TZQLetManInfo::edPeoNum);
        p.RegisterField("edECSQLT", &TZQLetManInfo::edECSQLT);
        p.RegisterField("edPRENAME", &TZQLetManInfo::edPRENAME);
        p.RegisterField("lblCorpName", &TZQLetManInfo::lblCorpName);
        p.RegisterField("QJ3", &TZQLetManInfo::QJ3);
        p.RegisterField("edeBNKNUM", &TZQLetManInfo::edeBNKNUM);
        p.RegisterField("edBNKACC", &TZQLetManInfo::edBNKACC);
        p.RegisterField("btnCltHelp", &TZQLetManInfo::btnCltHelp);
        p.RegisterField("edbnk", &TZQLetManInfo::edbnk);
        p.RegisterField("edopnbnk", &TZQLetManInfo::edopnbnk);
        p.RegisterField("btnopnbnk", &TZQLetManInfo::btnopnbnk);
        p.RegisterField("edCLT", &TZQLetManInfo::edCLT);
        p.RegisterField("nbropn", &TZQLetManInfo::nbropn);
        p.RegisterField("lblBankName", &TZQLetManInfo::lblBankName);
        p.RegisterField("pnFirst", &TZQLetManInfo::pnFirst);
        p.RegisterField("btnOpr", &TZQLetManInfo::btnOpr);
        p.RegisterField("btnClear", &TZQLetManInfo::btnClear);
        p.RegisterField("btnExit", &TZQLetManInfo::btnExit);
        p.RegisterField("pnThird", &TZQLetManInfo::pnThird);
        p.RegisterField("edREASON", &TZQLetManInfo::edREASON);
        p.RegisterField("dtStrDte", &TZQLetManInfo::dtStrDte);
        p.RegisterField("dtEndDte", &TZQLetManInfo::dtEndDte);
        p.RegisterField("kaiDet", &TZQLetManInfo::kaiDet);
        p.RegisterField("edDBNACT", &TZQLetManInfo::edDBNACT);
        p.RegisterField("SpeedButton8", &TZQLetManInfo::SpeedButton8);
        p.RegisterField("BHZCom", &TZQLetManInfo::BHZCom);
        p.RegisterField("BHKYU", &TZQLetManInfo::BHKYU);
        p.RegisterField("bhkMOE", &TZQLetManInfo::bhkMOE);
        p.RegisterField("dtBnDte", &TZQLetManInfo::dtBnDte);
        p.RegisterField("edUsdPps", &TZQLetManInfo::edUsdPps);
        p.RegisterField("dtDepScale", &TZQLetManInfo::dtDepScale);
        p.RegisterField("optTyp", &TZQLetManInfo::optTyp);
        p.RegisterField("cbxItmCod", &TZQLetManInfo::cbxItmCod);
        p.RegisterField("cbxPodCod2", &TZQLetManInfo::cbxPodCod2);
        p.RegisterField("edITCLTIAC", &TZQLetManInfo::edITCLTIAC);
        p.RegisterField("SpeedButton7", &TZQLetManInfo::SpeedButton7);
        p.RegisterField("strInAct", &TZQLetManInfo::strInAct);
        p.RegisterField("strOnl", &TZQLetManInfo::strOnl);
        p.RegisterField("strBal", &TZQLetManInfo::strBal);
        p.RegisterField("dtFeDate", &TZQLetManInfo::dtFeDate);
        p.RegisterField("edQJRat", &TZQLetManInfo::edQJRat);
        p.RegisterField("edFeeAtm", &TZQLetManInfo::edFeeAtm);
        p.RegisterField("monTpy", &TZQLetManInfo::monTpy);
        p.RegisterField("edFEEDES", &TZQLetManInfo::edFEEDES);
        p.RegisterField("edCrlEnt", &TZQLetManInfo::edCrlEnt);
        p.RegisterField("btnQueryCrl", &TZQLetManInfo::btnQueryCrl);
        p.RegisterField("pnCrl", &TZQLetManInfo::pnCrl);
        p.RegisterField("lbCrlAve", &TZQLetManInfo::lbCrlAve);
        p.RegisterField("Label4", &TZQLetManInfo::Label4);
        p.RegisterField("lbConTrt", &TZQLetManInfo::lbConTrt);
        p.RegisterField("dtENTAMT", &TZQLetManInfo::dtENTAMT);
        p.RegisterField("strEdu", &TZQLetManInfo::strEdu);
        p.RegisterField("dtCreScale", &TZQLetManInfo::dtCreScale);
        p.RegisterField("dtCreditRate", &TZQLetManInfo::dtCreditRate);
        p.RegisterField("cbxGRTTYP", &TZQLetManInfo::cbxGRTTYP);
        p.RegisterField("cbxOpAssureTyp", &TZQLetManInfo::cbxOpAssureTyp);
        p.RegisterField("QJLabel6", &TZQLetManInfo::QJLabel6);
        p.RegisterField("edRemarks", &TZQLetManInfo::edRemarks);        p.RegisterHandler("btnCpyCltNamClick", &TZQLetManInfo::btnCpyCltNamClick);
        p.RegisterHandler("btnCltHelpClick", &TZQLetManInfo::btnCltHelpClick);
        p.RegisterHandler("SpeedButton7Click", &TZQLetManInfo::SpeedButton7Click);
        p.RegisterHandler("SpeedButton8Click", &TZQLetManInfo::SpeedButton8Click);
        p.RegisterHandler("cbxItmCodChange", &TZQLetManInfo::cbxItmCodChange);
        p.RegisterHandler("cbxCryNumChange", &TZQLetManInfo::cbxCryNumChange);
        p.RegisterHandler("edBUSCTGChange", &TZQLetManInfo::edBUSCTGChange);
        p.RegisterHandler("btnQueryCrlClick", &TZQLetManInfo::btnQueryCrlClick);
        p.RegisterHandler("btnOprClick", &TZQLetManInfo::btnOprClick);
        p.RegisterHandler("btnClearClick", &TZQLetManInfo::btnClearClick);
        p.RegisterHandler("btnExitClick", &TZQLetManInfo::btnExitClick);
        p.RegisterHandler("dtCONAMTChange", &TZQLetManInfo::dtCONAMTChange);
        p.RegisterHandler("edEntAmtExit", &TZQLetManInfo::edEntAmtExit);
        p.RegisterHandler("edZHEMonExit", &TZQLetManInfo::edZHEMonExit);
        p.RegisterHandler("edFeeAtmExit", &TZQLetManInfo::edFeeAtmExit);
        p.RegisterHandler("dtENTAMTChange", &TZQLetManInfo::dtENTAMTChange);
        p.RegisterHandler("dtENTAMTExit", &TZQLetManInfo::dtENTAMTExit);
        p.RegisterHandler("edUsdPpsChange", &TZQLetManInfo::edUsdPpsChange);
        p.RegisterHandler("edQJRatChange", &TZQLetManInfo::edQJRatChange);
        p.RegisterHandler("edQJRatExit", &TZQLetManInfo::edQJRatExit);
        p.RegisterHandler("dtDepScaleExit", &TZQLetManInfo::dtDepScaleExit);
        p.RegisterHandler("dtCreScaleExit", &TZQLetManInfo::dtCreScaleExit);
        p.RegisterHandler("dtStrDteChange", &TZQLetManInfo::dtStrDteChange);
        p.RegisterHandler("dtEndDteChange", &TZQLetManInfo::dtEndDteChange);
        p.RegisterHandler("dtBnDteChange", &TZQLetManInfo::dtBnDteChange);
        p.RegisterHandler("dtFeDateChange", &TZQLetManInfo::dtFeDateChange);
        p.RegisterHandler("optTypChange", &TZQLetManInfo::optTypChange);
        p.RegisterHandler("edCpyCltNbrChange", &TZQLetManInfo::edCpyCltNbrChange);
        p.RegisterHandler("edDBNACTExit", &TZQLetManInfo::edDBNACTExit);
        p.RegisterHandler("edITCLTIACExit", &TZQLetManInfo::edITCLTIACExit);
        p.RegisterHandler("edBNKACCExit", &TZQLetManInfo::edBNKACCExit);
        p.RegisterHandler("btnopnbnkClick", &TZQLetManInfo::btnopnbnkClick);
        p.RegisterHandler("edopnbnkChange", &TZQLetManInfo::edopnbnkChange);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetManInfo> registered;
}

TZQLetManInfo::TZQLetManInfo(TComponent* owner, std::string mode) : TTemplateFrm(owner), mode_(std::move(mode))
{
    Claim(Info());
}

// Selecting from code runs no combo box's handler, so none of the look-ups runs here; the texts
// written do run the edits' handlers.
void TZQLetManInfo::AfterShowInit()
{
    cbxCryNum->SetItemIndex(-1);
    cbxCryNum->SetItemIndex(cbxCryNum->Items()->Count() > 0 ? 0 : -1);
    cbxNATURE->SetItemIndex(-1);
    cbxNATURE->SetItemIndex(cbxNATURE->Items()->Count() > 1 ? 1 : -1);
    optTyp->SetItemIndex(-1);
    QJProperty subjects;
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    zq::SysProperty->GetSysParam("ACBZLESO", subjects);
    FilterPropertyByKeys(subjects, kSubjects);
    cbxItmCod->Init(subjects);
    cbxItmCod->SetItemIndex(-1);
    cbxPodCod2->SetVisible(false);
    edEXGRAT->SetText("1.0");
    dtCONAMT->SetText("0.00");
    edQJRat->SetText("0.0000000");
    edFeeAtm->SetText("0.00");
    dtENTAMT->SetText("0.00");
    dtCreScale->SetText("0.0000000");
    edUsdPps->SetText("0.00");
    dtDepScale->SetText("0.0000000");
    // The sub-category goes by position, as the list's entries stand in code order.
    if (mode_.empty() || mode_ == "0") {
        edBUSCTG->SetItemIndex(mode_.empty() ? -1 : 0);
        QJ3->SetVisible(false);
        QJ3->SetHeight(0);
    } else if (mode_ == "1") {
        edBUSCTG->SetItemIndex(edBUSCTG->Items()->Count() > 1 ? 1 : -1);
        QJ3->SetVisible(true);
        QJ3->SetHeight(kBankPanelHeight);
    }
}

namespace {

bool NoKey(const TQJLabeledComboBox* combo) { return combo->GetKey().IsEmpty(); }

}  // namespace

bool TZQLetManInfo::Refuse(const std::string& message, TWinControl* focus)
{
    ShowError(message, "");
    if (focus != nullptr)
        focus->SetFocus();
    return false;
}

// The margin set: an account asks for a positive amount, the date, the type and the subject, and
// so does a positive amount, with the account.
bool TZQLetManInfo::CheckMargin(const Decimal& used, const Decimal& margin, const Decimal& amount)
{
    if (!Blank(dtENTAMT) && !Blank(edUsdPps) && !Blank(dtCONAMT) && (used.Sign() > 0 || margin.Sign() > 0) &&
        used + margin < amount)
        return Refuse("占用企业额度和保证金金额总和必须大于等于保函金额");
    const auto completeSet = [this] {
        if (Blank(dtBnDte))
            return Refuse("保证金扣费日期不能为空!");
        if (NoKey(optTyp))
            return Refuse("保证金账户类型不能为空!");
        if (NoKey(cbxItmCod))
            return Refuse("保证金账户科目不能为空!");
        return true;
    };
    if (!Blank(edDBNACT)) {
        if (margin.Sign() <= 0)
            return Refuse("保证金金额必须大于0!");
        if (!completeSet())
            return false;
    }
    if (margin.Sign() > 0) {
        if (Blank(edDBNACT))
            return Refuse("保证金扣费账户不能为空!");
        if (!completeSet())
            return false;
    }
    // A deposit term counts only while it is shown: a hidden term combo keeps a key it no longer
    // offers.
    if (cbxPodCod2->Visible() && !Blank(dtBnDte) && !Blank(dtEndDte)) {
        const int months = DepositTermMonths(cbxPodCod2->GetKey().Std());
        if (months > 0 && IncMonth(DateOf(Trimmed(dtBnDte)), months) > DateOf(Trimmed(dtEndDte)))
            return Refuse("保证金存期+保证金扣费日期必须小于等于到期日期!");
    }
    return true;
}

bool TZQLetManInfo::CheckCredit(const Decimal& used, const Decimal& amount)
{
    if (amount.Sign() <= 0)
        return Refuse("保函金额必须大于0!");
    if (!Blank(edCrlEnt) && used.Sign() <= 0)
        return Refuse("占用企业额度必须大于0!");
    if (used.Sign() > 0 && Blank(edCrlEnt))
        return Refuse("企业额度连接号不能为空!");
    // Only the line picked for the number now in the field is known here; for any other the
    // server holds the used credit against its line.
    if (!creditLine_.picked || Trimmed(edCrlEnt) != creditLine_.link)
        return true;
    Decimal inLineCurrency = used;
    if (CurrencyKey() != creditLine_.currency) {
        const Decimal rate = NumberOf(dtCreditRate);
        if (rate.IsZero())
            return Refuse("BLBTP01  ;" + TrimRightChar(dtCreditRate->GetCaption().Std(), ':'), dtENTAMT);
        inLineCurrency = used * rate;
    }
    if (inLineCurrency > ReadNumber(creditLine_.available))
        return Refuse("占用企业额度必须小于等于额度连接号可用额度!", dtENTAMT);
    return true;
}

bool TZQLetManInfo::CheckDates()
{
    const TDateTime accounting = AccountingDate();
    if (!Blank(dtFeDate) && DateOf(Trimmed(dtFeDate)) > accounting)
        return Refuse("手续费扣费日期必须小于等于账务日期", dtFeDate);
    if (!Blank(dtBnDte) && DateOf(Trimmed(dtBnDte)) > accounting)
        return Refuse("保证金扣费日期必须小于等于账务日期", dtBnDte);
    if (!Blank(dtBnDte) && !Blank(dtEndDte) && DateOf(Trimmed(dtBnDte)) > DateOf(Trimmed(dtEndDte)))
        return Refuse("保证金扣费日期必须小于等于到期日期", dtBnDte);
    if (!Blank(dtStrDte) && DateOf(Trimmed(dtStrDte)) > accounting)
        return Refuse("开立日期必须小于等于账务日期", dtStrDte);
    if (!Blank(dtEndDte) && DateOf(Trimmed(dtEndDte)) <= accounting)
        return Refuse("到期日期必须晚于账务日期", dtEndDte);
    return true;
}

void TZQLetManInfo::btnOprClick(TObject*)
{
    try {
        TWinControl* const panels[] = {QJ1, QJ2, QJ3, pnThird};
        for (TWinControl* panel : panels)
            CheckInputs(panel, true);
        QJProperty record;
        for (TWinControl* panel : panels)
            if (!ReadControlsToRecord(panel, record, true))
                return;
        // The rate travels also while the control is hidden.
        record["CRLRAT"] = dtCreditRate->GetText().Std();
        const Decimal used = NumberOf(dtENTAMT);
        const Decimal margin = NumberOf(edUsdPps);
        const Decimal amount = NumberOf(dtCONAMT);
        if (!CheckMargin(used, margin, amount) || !CheckCredit(used, amount) || !CheckDates())
            return;
        record["FEERAT"] = edQJRat->GetText().Std();
        SetStatusText("正在录入保函新增信息...");
        QJPropertyVector reply;
        if (!CommPropertyVector("LGADDOPR", "LGADDOPRX", "LGADDOPRY", record, reply)) {
            SetStatusText("保函新增信息录入经办失败!");
            return;
        }
        // A reply without a row is still the server's success; the serial number stays unknown.
        if (!reply.empty())
            edJIAOYI->SetText(AnsiString(reply.front().GetValue("SERNUM")));
        SetStatusText(kSaved);
        ShowInfo(kSaved, "");
        SetModalResult(mrOk);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        ShowInfo("操作失败", "");
    }
}

std::string TZQLetManInfo::CurrencyKey() const { return cbxCryNum->GetKey().Std(); }

bool TZQLetManInfo::ApplicantMissing() const { return Blank(edCpyCltNbr); }
