#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJSpeedButton;
class TQJTitle;

// The window of command 6: the guarantee maintenances waiting for review ("STATUS" "3"). A row
// waiting for review may be passed or refused in the review dialog, and the list is queried again
// when it closes; a double click shows the maintenance read-only. The ordinary list serves
// sub-category "0", the bank list (with the opening bank's columns) "1" and none.
class TLetAginMain : public TTemplateFrm {
public:
    explicit TLetAginMain(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pn2 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledComboBox* cbxCtg = nullptr;
    TQJLabeledEdit* quSERNUM = nullptr;
    TQJLabeledEdit* quCONNUM = nullptr;
    TQJLabeledEdit* quBUSNUM = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJLabeledComboBox* cbxTrsSts = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledComboBox* cbxBusTyp = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledComboBox* cbxOPRType = nullptr;
    TQJLabeledEdit* quBegPER = nullptr;
    TQJLabeledEdit* cbxKBNK = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJPanel* Panel1 = nullptr;
    TQJTitle* QJTitle1 = nullptr;
    TQJPanelList* lvResult = nullptr;
    TQJPanelList* lvResult2 = nullptr;
    TQJBitBtn* btnOK = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void lvResultlonSelectItem(TObject* sender, TListItem* item, bool selected);
    void btnQueryClick(TObject* sender);
    void btnOKClick(TObject* sender);
    void cbxCtgChange(TObject* sender);
    void btnExitClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void lvResultDblClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);

private:
    void Constructed();
    // The review of a list's only selected row; nothing without one.
    void FollowSelection(TQJPanelList* list);
};
