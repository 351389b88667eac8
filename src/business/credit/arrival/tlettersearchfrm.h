#pragma once

#include "business/lookup/querypanel.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJSpeedButton;
class TQJTitle;

// What sets the searches over the letters of credit apart beside their filters and columns.
struct TLetterSearchPolicy {
    // The query, its sections being trcode + "X" and + "Y".
    const char* trcode;
    const char* columns;
    // Whether a successful query forgets the bank picked, so that the next one sends its name only.
    bool forgetsBank;
};

// The searches over the letters of credit: a panel of filters, one query of every page the server
// announces, the rows listed with their display forms, every row exported. The issue and expiry
// ranges are checked first; an empty end lies before a filled start. The bank picked is sent by its
// number while the bank filter shows its name.
class TLetterSearchFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* pn2 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCRDLVL = nullptr;
    TQJLabeledEdit* Aplclt = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledComboBox* cbxCreTyp = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJSpeedButton* btnBnk = nullptr;
    TQJLabeledComboBox* cbxStaTus = nullptr;
    TQJLabeledComboBox* cbxCreSts = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJDateTimeEdit* edAPYDTE = nullptr;
    TQJDateTimeEdit* edBGNDAT = nullptr;
    TQJDateTimeEdit* edENDDAT = nullptr;
    TQJDateTimeEdit* endBgDate = nullptr;
    TQJDateTimeEdit* endenDate = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* pnlResult = nullptr;
    TQJTitle* QJTitle2 = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnOutPut = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void btnQueryClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnBnkClick(TObject* sender);
    void edOPNBNKChange(TObject* sender);
    void btnOutPutClick(TObject* sender);
    void btnExitClick(TObject* sender);

protected:
    TLetterSearchFrm(TComponent* owner, const TLetterSearchPolicy& policy);

    // The window's own ranges, after the issue and expiry ranges.
    virtual bool CheckOwnRanges() { return true; }
    // The rows of a reply made ready for the list: their display forms.
    virtual void PrepareRows(QJPropertyVector& rows) = 0;

    // A range's check as the searches make it: an empty end lies before a filled start.
    static bool CheckRange(const TQJDateTimeEdit* start, const TQJDateTimeEdit* end);

private:
    void Query();

    const TLetterSearchPolicy& policy_;
    TPickedBank bank_;
};
