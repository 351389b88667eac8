#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/qjtypes.h"
#include "forms/tpickerfrm.h"

class TAssociationEditFrm;
class TListItem;
class TQJBitBtn;
class TQJPanel;
class TQJPanelList;
class TQJTitle;

// What sets the list windows of the two association tables apart, besides their filters and
// columns.
struct TAssociationListTwin {
    const char* trcode;  // the list query; its request section is trcode + "X", its rows trcode + "Y"
    const char* busyText;
    const char* failedText;
    const char* foundText;
    const char* emptyText;
    const char* columnKeys;
    // The table's add and modify dialogs.
    TAssociationEditFrm* (*makeAdd)();
    TAssociationEditFrm* (*makeModify)(const QJProperty& row);
};

// The list of an association table: queried on demand with the filters of its top panel, rows
// added and modified through the table's dialog, and, opened modally as a picker, a chosen row
// handed back in the values of the derived class (PickBankTerm, PickBeneficiary). The flags of
// the constructor fix the role: (true, true) maintenance, (false, true) picker.
class TAssociationListFrm : public TPickerFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJTitle* QJTitle1 = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* pnl2Result = nullptr;
    TQJTitle* qjtltl2 = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnAdd = nullptr;
    TQJBitBtn* btnRenMod = nullptr;
    TQJBitBtn* btnOper = nullptr;
    TQJBitBtn* btnExit = nullptr;

    const bool m_bMaintain;
    const bool m_bChoose;

    void btnQueryClick(TObject* sender);
    void btnAddClick(TObject* sender);
    void btnRenModClick(TObject* sender);
    void plResultDblClick(TObject* sender);
    void btnOperClick(TObject* sender);
    void SelectItem(TObject* sender, TListItem* item, bool selected);
    void btnExitClick(TObject* sender);

protected:
    // A value the derived class hands back: the chosen row's field of the key goes into it.
    using TValue = std::pair<const char*, AnsiString*>;

    TAssociationListFrm(TComponent* owner, const TAssociationListTwin& twin, std::vector<TValue> values, bool maintain,
                        bool choose);

    // Sends the list query with the filter record, every page, and fills the list in reply order.
    void QueryAndFill(const std::string& trcode, const std::string& requestSection, const QJProperty& filter,
                      const std::string& replySection);

private:
    void Constructed();
    void Choose();

    const TAssociationListTwin& twin_;
    std::vector<TValue> values_;
};
