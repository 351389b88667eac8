#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJTitle;

// The window of command 11: the arrivals of documents entered against letters of credit
// ("LTSIGQRY", paged), at first those waiting for review. Only the one selected row waiting for
// review ("1") is reviewed; the list is queried again once the review dialog closes.
class TZQLetterOfCAOrderCheckfrm : public TTemplateFrm {
public:
    explicit TZQLetterOfCAOrderCheckfrm(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pn1 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJLabeledComboBox* cbxSTATUS = nullptr;
    TQJLabeledComboBox* cbxOPRTYP = nullptr;
    TQJDateTimeEdit* dteSISDTE = nullptr;
    TQJDateTimeEdit* dteSIEDTE = nullptr;
    TQJLabeledComboBox* cbxSIGTYP = nullptr;
    TQJLabeledEdit* edSIGNUM = nullptr;
    TQJLabeledComboBox* cbxPAYNUM = nullptr;
    TQJDateTimeEdit* dtePASDTE = nullptr;
    TQJDateTimeEdit* dtePAEDTE = nullptr;
    TQJLabeledEdit* QJLabeledEdit1 = nullptr;
    TQJPanel* pn2 = nullptr;
    TQJTitle* qjtltl2 = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanel* pn3 = nullptr;
    TQJBitBtn* btnOK = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void btnQueryClick(TObject* sender);
    void btnOKClick(TObject* sender);
    void plResultDblClick(TObject* sender);
    void plResultSelectItem(TObject* sender, TListItem* item, bool selected);
    void btnExitClick(TObject* sender);

private:
    void Constructed();
};
