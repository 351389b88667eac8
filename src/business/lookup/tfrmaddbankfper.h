#pragma once

#include "business/lookup/tassociationeditfrm.h"

class TQJSpeedButton;

// Adds or modifies a bank deposit-term association row; the opening bank is chosen from the
// host's bank customers, its name queried from the server.
class TfrmAddBankFPer : public TAssociationEditFrm {
public:
    TfrmAddBankFPer(TComponent* owner, const std::string& mode);
    TfrmAddBankFPer(TComponent* owner, const QJProperty& row, const std::string& mode);
    static const TClassInfo& Info();

    TQJLabeledEdit* edCRENUM = nullptr;
    TQJLabeledEdit* edBankStr = nullptr;
    TQJSpeedButton* btnQryClt = nullptr;
    TQJLabeledEdit* edBankName = nullptr;
    TQJLabeledEdit* edSavDat = nullptr;
    TQJLabeledEdit* edFeeRat = nullptr;

    void btnQryCltClick(TObject* sender);
    void edBankStrChange(TObject* sender);

private:
    TfrmAddBankFPer(TComponent* owner, const QJProperty* row, const std::string& mode);
};
