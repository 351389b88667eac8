#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJPanel;
class TQJPanelList;
class TQJTitle;

// The fees deducted for one letter of credit of the query, asked once when shown; read-only.
class TZQComChargeInquiry : public TTemplateFrm {
public:
    TZQComChargeInquiry(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();

    TQJPanel* pnResult = nullptr;
    TQJTitle* tlResult = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;
    void btnExitClick(TObject* sender);

private:
    void Query();

    // The letter's business number alone.
    QJProperty m_Record;
};
