#pragma once

#include "business/lookup/tassociationeditfrm.h"

// Adds or modifies a beneficiary association row.
class TfrmAddCarTypeAss : public TAssociationEditFrm {
public:
    TfrmAddCarTypeAss(TComponent* owner, const std::string& mode);
    TfrmAddCarTypeAss(TComponent* owner, const QJProperty& row, const std::string& mode);
    static const TClassInfo& Info();

    TQJLabeledEdit* edTrsNum = nullptr;
    TQJLabeledEdit* edFodUsr = nullptr;
    TQJLabeledEdit* edFodAdr = nullptr;

private:
    TfrmAddCarTypeAss(TComponent* owner, const QJProperty* row, const std::string& mode);
};
