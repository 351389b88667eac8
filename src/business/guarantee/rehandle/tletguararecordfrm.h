#pragma once

#include "business/guarantee/common/guaranteeentry.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBevel;
class TQJBitBtn;

// A new guarantee as the server keeps it, shown in the layout of its entry: the windows that
// correct a returned guarantee and that show one read-only. Once shown, the stored record goes
// into the controls (their change handlers derive what they show from it), and the accounts, the
// credit line, the applicant and the opening bank are looked up; each window shows the credit
// line, the applicant and the shares its own way.
class TLetGuaraRecordFrm : public TTemplateFrm, public zq::guarantee::TGuaranteeEntry {
public:
    static const TClassInfo& Info();

    TQJBevel* QJBevel2 = nullptr;
    TQJBevel* bl2 = nullptr;
    TQJBevel* QJBevel1 = nullptr;
    TQJBevel* QJBevel3 = nullptr;
    TQJBevel* QJBevel4 = nullptr;
    TQJBevel* QJBevel5 = nullptr;
    TQJBevel* QJBevel6 = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void edUsdPpsChange(TObject* sender);
    void dtENTAMTChange(TObject* sender);

protected:
    TLetGuaraRecordFrm(TComponent* owner, const QJProperty& record);

    // The bank panel follows the sub-category, and the window's height the panels shown.
    void FollowSubCategory();

    // The credit line the server holds for the stored link number (its link number, available
    // amount and contract number are shown already); the window shows its rate and its panel.
    virtual void ShowStoredCreditLine(const QJProperty& line) = 0;
    // The applicant's client record.
    virtual void ShowStoredApplicant(const QJProperty& client) = 0;
    // The ratios and what else the window derives once everything is loaded.
    virtual void ShowShares() = 0;

    // The list row the window was opened for; read by the loading only.
    QJProperty CurRecord;

private:
    void LoadAccounts();
    void LoadCreditLine();
    void LoadApplicantAndBankAccount();
    void LoadOpeningBank();
};
