#pragma once

#include <optional>
#include <string>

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

// The window of command 1: the new guarantees that match the filters, and the hub of their
// workflow. The selected row's state ("STATUS") enables approval, review and re-handling; every
// window opened from here is modal, and the list is queried again when it closes. The ordinary
// list serves sub-category "0", the bank list (with the opening bank's columns) "1" and none.
class TTLetGuaraMan : public TTemplateFrm {
public:
    explicit TTLetGuaraMan(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pn2 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledEdit* quCONNUM = nullptr;
    TQJLabeledComboBox* cbxCtg = nullptr;
    TQJLabeledEdit* quSERNUM = nullptr;
    TQJLabeledComboBox* cbxTrsSts = nullptr;
    TQJLabeledComboBox* cbxBusTyp = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledEdit* quBegPER = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledEdit* cbxKBNK = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* Panel1 = nullptr;
    TQJTitle* QJTitle1 = nullptr;
    TQJPanelList* lvResult = nullptr;
    TQJPanelList* lvResult2 = nullptr;
    TQJBitBtn* btnAdd = nullptr;
    TQJBitBtn* btnApprove = nullptr;
    TQJBitBtn* btnOK = nullptr;
    TQJBitBtn* btnRenMod = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void btnQueryClick(TObject* sender);
    void lvResultlonSelectItem(TObject* sender, TListItem* item, bool selected);
    void cbxCtgChange(TObject* sender);
    void btnAddClick(TObject* sender);
    void btnApproveClick(TObject* sender);
    void btnOKClick(TObject* sender);
    void btnRenModClick(TObject* sender);
    void lvResultDblClick(TObject* sender);
    void lvResult2DblClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);
    void btnExitClick(TObject* sender);

private:
    void Constructed();
    // The buttons of the state of a list's only selected row; nothing without one.
    void FollowSelection(TQJPanelList* list);
    // The stored row of the first visible list of the two; false, after the warning, when that
    // list has not exactly one row selected.
    bool SelectedRow(QJProperty& row, bool secondList);
    // Shows a window of the row modally, frees it and queries again; a window that is not made
    // opens nothing, and the list is still queried again.
    void ShowForRow(TCustomForm* form);
    // The client's number that a picker chose into the edit, emptied first.
    void PickClient(TQJLabeledEdit* edit, std::optional<QJProperty> (*pick)());
};
