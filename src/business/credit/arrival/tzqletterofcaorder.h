#pragma once

#include "business/lookup/querypanel.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"
#include "controls/lists/tqjpanellist.h"

class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJSpeedButton;
class TQJTitle;

// The window of command 10: the letters of credit under which documents can arrive
// ("LTMNGQRY", paged), and from the only selected row the entry of an arrival with payment or
// with refusal, after which the list is queried again. The opening bank picked is sent by its
// number while its name stands in the filter, until a query succeeds.
class TTZQLetterOfCAOrder : public TTemplateFrm {
public:
    explicit TTZQLetterOfCAOrder(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pn1 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledComboBox* cbxCRESTS = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJSpeedButton* btnBnk = nullptr;
    TQJLabeledComboBox* cbxCRETYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJDateTimeEdit* dteAPYDTE = nullptr;
    TQJDateTimeEdit* dteTERDTE = nullptr;
    TQJDateTimeEdit* dteEXSTTE = nullptr;
    TQJDateTimeEdit* dteEXEDTE = nullptr;
    TQJDateTimeEdit* dteOPSDTE = nullptr;
    TQJDateTimeEdit* dteOPEDTE = nullptr;
    TQJLabeledComboBox* cbxFIVCLS = nullptr;
    TQJPanel* pn2 = nullptr;
    TQJTitle* tl2 = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanel* pn3 = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJBitBtn* btnPayAdd = nullptr;
    TQJBitBtn* btnRPayAdd = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void btnQueryClick(TObject* sender);
    void btnPayAddClick(TObject* sender);
    void btnRPayAddClick(TObject* sender);
    void plResultChange(TObject* sender, TListItem* item, TItemChange change);
    void plResultDblClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnBnkClick(TObject* sender);
    void edOPNBNKChange(TObject* sender);
    void btnExitClick(TObject* sender);

private:
    void Constructed();
    // The entry form of the mode for the only selected row, then the query again.
    void EnterArrival(const char* mode);
    void FollowSelection();

    TPickedBank bank_;
};
