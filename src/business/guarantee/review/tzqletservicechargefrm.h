#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJPanel;
class TQJPanelList;
class TQJTitle;

// The fees booked for one guarantee ("LGFEEQRY" by its business number), queried once when the
// window is first shown; read-only, closed by the operator.
class TZQLetServiceChargeFrm : public TTemplateFrm {
public:
    TZQLetServiceChargeFrm(TComponent* owner, QJProperty record);
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJPanel* pnl2Result = nullptr;
    TQJTitle* qjtltl2 = nullptr;
    TQJPanelList* plResult = nullptr;

    void AfterShowInit() override;

private:
    QJProperty query_;
};
