#pragma once

#include <string>

#include "business/guarantee/rehandle/tletguararecordfrm.h"

// A new guarantee that approval or review sent back, handled once more: the stored entry is
// shown for correction with the entry's look-ups and handlers, checked by the entry's rules and
// sent again ("LGADDROP"); the server decides its new state. The list opens it modally for the
// selected row and queries again when it closes.
class TLetGuaraInfo : public TLetGuaraRecordFrm {
public:
    TLetGuaraInfo(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();

    TQJBitBtn* btnOpr = nullptr;

    void btnOprClick(TObject* sender);

    // Pickers.
    void btnCpyCltNamClick(TObject* sender);
    void SpeedButton7Click(TObject* sender);
    void SpeedButton8Click(TObject* sender);
    void btnCltHelpClick(TObject* sender);
    void btnQueryCrlClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);

    // Amounts, rates and dates.
    void dtCONAMTChange(TObject* sender);
    void edQJRatChange(TObject* sender);
    void edEntAmtExit(TObject* sender);
    void dtENTAMTExit(TObject* sender);
    void edZHEMonExit(TObject* sender);
    void edFeeAtmExit(TObject* sender);
    void edQJRatExit(TObject* sender);
    void dtDepScaleExit(TObject* sender);
    void dtCreScaleExit(TObject* sender);
    void dtStrDteChange(TObject* sender);
    void dtEndDteChange(TObject* sender);
    void dtBnDteChange(TObject* sender);
    void dtFeDateChange(TObject* sender);

    // Lists, currency, applicant, accounts, opening bank.
    void edBUSCTGChange(TObject* sender);
    void cbxCryNumChange(TObject* sender);
    void optTypChange(TObject* sender);
    void cbxItmCodChange(TObject* sender);
    void edCpyCltNbrChange(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void edITCLTIACExit(TObject* sender);
    void edBNKACCExit(TObject* sender);
    void edopnbnkChange(TObject* sender);

protected:
    void ShowStoredCreditLine(const QJProperty& line) override;
    void ShowStoredApplicant(const QJProperty& client) override;
    void ShowShares() override;

private:
    // The applicant's branch: the accounts of the fee and margin pickers are searched in it.
    std::string applicantBranch_;
    // The line loaded for the stored link number or picked since.
    zq::guarantee::TCreditLine creditLine_;
};
