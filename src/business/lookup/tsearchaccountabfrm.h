#pragma once

#include <string>

#include "core/qjiniplus.h"
#include "core/qjtypes.h"
#include "forms/tpickerfrm.h"

class TListItem;
class TQJBitBtn;
class TQJCheckBox;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJListView;
class TQJPanel;
class TQJSpeedButton;
class TQJTitle;

// The account picker of the entry, change and payment windows. The opener's filter presets the
// conditions and its mode locks some of them: "0" and "2" the currency (unless ISGFLG is "NO"),
// "2" the item too, at "22201"; the filter's account type and a listed branch are always locked.
// Shown modally, it queries at once (with the flag), lets the operator narrow the conditions and
// query again, and a choice hands back the account's number, name, display balance, currency
// number and sign and its whole row. The opener (PickAccount) reads them when Chosen() is set
// and frees it.
class TSearchAccountABFrm : public TPickerFrm {
public:
    TSearchAccountABFrm(TComponent* owner, const QJProperty& filter, const std::string& mode, bool autoQuery);
    static const TClassInfo& Info();

    TQJPanel* Panel1 = nullptr;
    TQJTitle* QJTitle5 = nullptr;
    TQJLabeledComboBox* cbxOPTTYP = nullptr;
    TQJLabeledEdit* edCltNbr = nullptr;
    TQJSpeedButton* btnCpyCltNam = nullptr;
    TQJLabeledComboBox* cbxBrnNbr = nullptr;
    TQJCheckBox* chbSTSCON = nullptr;
    TQJLabeledEdit* edACTNAM = nullptr;
    TQJLabeledComboBox* cbxCCYNBR = nullptr;
    TQJLabeledComboBox* cbxItmCod = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJCheckBox* chkACTTYP = nullptr;
    TQJCheckBox* chkBao = nullptr;
    TQJCheckBox* chkACTTY1 = nullptr;
    TQJTitle* QJTitle8 = nullptr;
    TQJListView* lvAccountList = nullptr;
    TQJBitBtn* btnAdd = nullptr;
    TQJBitBtn* btnExit = nullptr;

    QJProperty m_Filter;
    std::string m_Mode;
    bool m_bAutoQuery;
    // The reply of the last successful query.
    QJIniPlus m_Reply;
    // The row that was last the only one selected.
    QJProperty m_SelectedRow;
    AnsiString m_AccountNo;
    AnsiString m_BranchText;
    AnsiString m_AccountName;
    AnsiString m_AvailBalance;
    AnsiString m_CurrencySign;
    // As received, blanks included.
    AnsiString m_CurrencyNo;

    void FormShow(TObject* sender);
    void btnQueryClick(TObject* sender);
    void lvAccountListSelectItem(TObject* sender, TListItem* item, bool selected);
    void btnAddClick(TObject* sender);
    void lvAccountListDblClick(TObject* sender);
    void btnCpyCltNamClick(TObject* sender);

private:
    void InitFilterCombos();
    void QueryAccounts();
    void FillAccountList();
    void Lock(TQJLabeledComboBox* combo);
};
