#include "business/guarantee/rehandle/tletguararecordfrm.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/common/guaranteeentryfields.h"
#include "business/guarantee/rehandle/tletguararecordfrm.form.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjstatusbar.h"
#include "business/lookup/windowtexts.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "util/amountconvert.h"

using namespace zq::guarantee;
using namespace zq::forms;
using zq::business::kBankCategory;
using zq::business::kBankPanelHeight;
using zq::business::kFailed;

namespace {

constexpr char kDateFields[][7] = {"OPNDTE", "ENDDTE", "BNDDTE", "FEEDTE"};
constexpr std::size_t kDateDigits = 8;

// The list keeps a guarantee's dates as their 8 digits; the date edits take a record's dates in
// the form they show ("yyyy-mm-dd") and refuse the digits.
QJProperty WithShownDates(QJProperty record)
{
    for (const char* field : kDateFields) {
        const std::string date = TrimString(record.GetValue(field));
        if (date.size() == kDateDigits && IsDigitString(date))
            record[field] = date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
    }
    return record;
}

}  // namespace

const TClassInfo& TLetGuaraRecordFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetGuaraRecordFrm>("TLetGuaraRecordFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            PublishEntryFields<TLetGuaraRecordFrm>(p);
            p.RegisterField("QJBevel2", &TLetGuaraRecordFrm::QJBevel2);
            p.RegisterField("bl2", &TLetGuaraRecordFrm::bl2);
            p.RegisterField("QJBevel1", &TLetGuaraRecordFrm::QJBevel1);
            p.RegisterField("QJBevel3", &TLetGuaraRecordFrm::QJBevel3);
            p.RegisterField("QJBevel4", &TLetGuaraRecordFrm::QJBevel4);
            p.RegisterField("QJBevel5", &TLetGuaraRecordFrm::QJBevel5);
            p.RegisterField("QJBevel6", &TLetGuaraRecordFrm::QJBevel6);
            p.RegisterField("btnExit", &TLetGuaraRecordFrm::btnExit);
            p.RegisterHandler("edUsdPpsChange", &TLetGuaraRecordFrm::edUsdPpsChange);
            p.RegisterHandler("dtENTAMTChange", &TLetGuaraRecordFrm::dtENTAMTChange);
        });
    return *info;
}

TLetGuaraRecordFrm::TLetGuaraRecordFrm(TComponent* owner, const QJProperty& record)
    : TTemplateFrm(owner), TGuaranteeEntry(static_cast<TTemplateFrm&>(*this)), CurRecord(record)
{
    Claim(Info());
}

void TLetGuaraRecordFrm::edUsdPpsChange(TObject*) { ShowMarginShare(); }

void TLetGuaraRecordFrm::dtENTAMTChange(TObject*) { ShowCreditShare(); }

void TLetGuaraRecordFrm::FollowSubCategory()
{
    const bool bank = edBUSCTG->GetKey() == kBankCategory;
    QJ3->SetVisible(bank);
    QJ3->SetHeight(bank ? kBankPanelHeight : 0);
    int height = QJ1->Height() + QJ2->Height() + pnFirst->Height() + pnThird->Height() + StatusBar->Height();
    if (bank)
        height += QJ3->Height();
    SetClientHeight(height);
}

// Writing an edit runs its change handler as typing does, and the handlers derive the RMB
// equivalent, the fee, the shares and the term; selecting a combo box entry runs none. Steps up to
// the credit line raise what goes wrong and end the loading there; the client look-ups after them
// report a failure and the loading goes on.
void TLetGuaraRecordFrm::AfterShowInit()
{
    const QJProperty shown = WithShownDates(CurRecord);
    for (TWinControl* panel : {static_cast<TWinControl*>(QJ1), static_cast<TWinControl*>(QJ2),
                               static_cast<TWinControl*>(QJ3), static_cast<TWinControl*>(pnThird)})
        WriteRecordToControls(panel, shown);
    // The money edit's form would cut the rate to two decimals.
    edQJRat->SetText(AnsiString(CurRecord.GetValue("FEERAT")));
    FollowSubCategory();
    if (QJ3->Visible()) {
        edeBNKNUM->SetText(AnsiString(CurRecord.GetValue("BNKNUM")));
        edopnbnk->SetText(AnsiString(CurRecord.GetValue("OPNBNK")));
        edBNKACC->SetText(AnsiString(CurRecord.GetValue("BNKACC")));
    }
    // The subjects of the margin type, the stored one chosen, and the deposit terms of a subject
    // that has them, the stored one chosen.
    if (const TMarginType* allowed = MarginTypeOf(optTyp->GetKey().Std()))
        FillCodes(cbxItmCod, "ACBZLESO", allowed->subjects, CurRecord.GetValue("ITMCOD"));
    const std::string subject = cbxItmCod->GetKey().Std();
    const char* term = DepositTermOfSubject(subject);
    const bool withoutTerm = subject.empty() || (term != nullptr && *term == '\0');
    cbxPodCod2->SetVisible(!withoutTerm);
    if (!withoutTerm)
        FillCodes(cbxPodCod2, "ACBHPODC", kDepositTerms, CurRecord.GetValue("PODCOD"));
    LoadAccounts();
    LoadCreditLine();
    LoadApplicantAndBankAccount();
    LoadOpeningBank();
    ShowShares();
    strEdu->SetCaption(AnsiString(CurrencySuffix(cbxCryNum->GetKey().Std())));
}

// The fee account shows its currency's sign; the margin account's is the fee account's.
void TLetGuaraRecordFrm::LoadAccounts()
{
    if (!Blank(edITCLTIAC)) {
        QJProperty account;
        ShowCaption(strInAct, DescribeAccount(Trimmed(edITCLTIAC), account, true));
        ShowCaption(monTpy, CurrencySuffix(TrimString(account.GetValue("CCYNBR"))));
    }
    if (!Blank(edDBNACT)) {
        QJProperty account;
        ShowCaption(BHZCom, DescribeAccount(Trimmed(edDBNACT), account, true));
    }
}

void TLetGuaraRecordFrm::LoadCreditLine()
{
    if (Blank(edCrlEnt))
        return;
    QJProperty request{{"CRLBUS", edCrlEnt->GetText().Std()}, {"BUSTYP", "0030"}, {"CRLTYP", "C"}};
    if (cbxCryNum->ItemIndex() >= 0)
        request["CRYNUM"] = cbxCryNum->GetKey().Std();
    if (!Blank(edCpyCltNbr))
        request["CLTNBR"] = Trimmed(edCpyCltNbr);
    // A failed look-up hands back the request, so the number sent goes on as the line's.
    const QJProperty line = QueryCreditLine(request);
    if (line.GetValue("CRLBUS").empty())
        return;
    edCrlEnt->SetText(AnsiString(line.GetValue("CRLBUS")));
    lbCrlAve->SetCaption(AnsiString(FormatAmount(line.GetValue("CRLAVE"), 2)));
    lbConTrt->SetCaption(AnsiString(line.GetValue("CONTRT")));
    ShowStoredCreditLine(line);
}

void TLetGuaraRecordFrm::LoadApplicantAndBankAccount()
{
    Guard(*this, FailureInStatus(kFailed), [&] {
        if (!edCpyCltNbr->GetText().IsEmpty()) {
            const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
            if (!found.empty())
                ShowStoredApplicant(found.front());
        }
        if (!edBNKACC->GetText().IsEmpty()) {
            QJProperty account;
            ShowCaption(edbnk, DescribeAccount(edBNKACC->GetText().Std(), account, false));
        }
    });
}

void TLetGuaraRecordFrm::LoadOpeningBank()
{
    Guard(*this, FailureInStatus(kFailed), [&] { LookUpOpeningBank(); });
}
