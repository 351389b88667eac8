#pragma once

#include <string>

#include "business/guarantee/common/guaranteeentry.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"
#include "platform/rtl/ansistring.h"

class TQJBevel;
class TQJBitBtn;

// The entry of one new guarantee, opened modally by the list with the list's sub-category. The
// look-ups fill names, accounts, balances and rates as fields are picked or left; the handlers
// keep the derived amounts, ratios and the term up to date and check dates once they are whole;
// the submit checks the business rules and sends the guarantee, then closes with the serial
// number the server gave it.
class TZQLetManInfo : public TTemplateFrm, public zq::guarantee::TGuaranteeEntry {
public:
    // mode: the list's sub-category key, "" for none.
    TZQLetManInfo(TComponent* owner, std::string mode);
    static const TClassInfo& Info();

    TQJBevel* Bevel1 = nullptr;
    TQJBitBtn* btnOpr = nullptr;
    TQJBitBtn* btnClear = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    // Look-up buttons and the handlers that depend on them.
    void btnCpyCltNamClick(TObject* sender);
    void btnCltHelpClick(TObject* sender);
    void SpeedButton7Click(TObject* sender);
    void SpeedButton8Click(TObject* sender);
    void cbxItmCodChange(TObject* sender);
    void cbxCryNumChange(TObject* sender);
    void edBUSCTGChange(TObject* sender);
    void btnQueryCrlClick(TObject* sender);

    void btnOprClick(TObject* sender);

    // Amounts, rates and dates, clear and exit.
    void dtCONAMTChange(TObject* sender);
    void edQJRatChange(TObject* sender);
    void edUsdPpsChange(TObject* sender);
    void dtENTAMTChange(TObject* sender);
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
    void optTypChange(TObject* sender);
    void btnClearClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void ResetForm();

    // Look-ups when a field is filled or left.
    void edCpyCltNbrChange(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void edITCLTIACExit(TObject* sender);
    void edBNKACCExit(TObject* sender);
    void btnopnbnkClick(TObject* sender);
    void edopnbnkChange(TObject* sender);

private:
    std::string mode_;
    std::string applicantBranch_;
    // The credit line picked for the guarantee.
    zq::guarantee::TCreditLine creditLine_;
};
