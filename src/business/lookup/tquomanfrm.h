#pragma once

#include "core/qjtypes.h"
#include "forms/tpickerfrm.h"

class TListItem;
class TQJBitBtn;
class TQJPanel;
class TQJPanelList;
class TQJTitle;

// The credit-line picker: the credit lines that match the opener's filter (credit type, currency,
// applicant, business type), queried while the dialog is made, with their codes as names and
// sums per currency. A choice ends the modal run; the opener (PickCreditLine) reads the chosen
// values, or GetSelection, and then frees the dialog.
class TQuoManFrm : public TPickerFrm {
public:
    TQuoManFrm(TComponent* owner, const QJProperty& filter);
    static const TClassInfo& Info();

    TQJPanel* pn3 = nullptr;
    TQJTitle* tl2 = nullptr;
    TQJPanelList* lvResult = nullptr;
    TQJBitBtn* btnAdd = nullptr;
    TQJBitBtn* btnExit = nullptr;

    // The reply rows with their names.
    QJPropertyVector Rows;
    AnsiString ChosenCRLBUS;
    // As the server sent it; formatting is the opener's.
    AnsiString ChosenCRLAVE;
    AnsiString ChosenCONTRT;
    AnsiString ChosenCurrencySuffix;
    AnsiString ChosenCRYNUM;
    // The filter while the request is built, then each reply row in turn.
    QJProperty QueryRecord;

    // The row under the selection when exactly one is selected, else an empty record.
    QJProperty GetSelection() const;

    void btnAddClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void lvAccountListSelectItem(TObject* sender, TListItem* item, bool selected);
    void lvResultDblClick(TObject* sender);

private:
    void Constructed();
};
