#pragma once

#include <string>
#include <vector>

#include "business/lookup/bizcommon.h"
#include "business/lookup/querypanel.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJSpeedButton;
class TQJTitle;

// What sets the lists of letters of credit apart besides their filters and buttons.
struct TLetterListPolicy {
    // The column keys of the list of both guarantee methods; the list of one method leaves out
    // the fields of the other's security.
    const char* columns;
    // The code fields named in every row, in order, never by their code.
    std::vector<TCodeField> decoded;
    // The review dialog's mode.
    const char* reviewMode;
};

// The lists of letters of credit (LTMNTQRY), one for each guarantee method on the same place: the
// query fills the one of the method filter and sorts it by its second column; the selected row's
// review status enables the buttons; review and detail open modally, and the list is queried
// again when they close. The opening bank picked is sent by its number while its name stands.
class TLetCreditListFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* pn2 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledComboBox* chxMSGTYP = nullptr;
    TQJLabeledComboBox* cbxTrsSts = nullptr;
    TQJLabeledComboBox* cbxCRETYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJLabeledComboBox* cbxFIVCLS = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJSpeedButton* btnBnk = nullptr;
    TQJDateTimeEdit* edOPNSTR = nullptr;
    TQJDateTimeEdit* edENDSTR = nullptr;
    TQJDateTimeEdit* edEXSTTE = nullptr;
    TQJDateTimeEdit* edEXEDTE = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* Panel1 = nullptr;
    TQJTitle* QJTitle1 = nullptr;
    TQJPanelList* lvResult = nullptr;
    TQJPanelList* lvResult2 = nullptr;
    TQJPanelList* lvResult3 = nullptr;
    TQJBitBtn* btnOK = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void btnQueryClick(TObject* sender);
    void lvResult3SelectItem(TObject* sender, TListItem* item, bool selected);
    void btnOKClick(TObject* sender);
    void lvResult3DblClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnBnkClick(TObject* sender);
    void edOPNBNKChange(TObject* sender);
    void edENDSTRChange(TObject* sender);
    void edEXEDTEChange(TObject* sender);
    void btnExitClick(TObject* sender);

protected:
    TLetCreditListFrm(TComponent* owner, const TLetterListPolicy& policy);

    // The query's fields after the panel's, before the opening bank's number.
    virtual void AddOwnFilters(QJProperty& record) = 0;
    // The buttons of the review status of a list's only selected row.
    virtual void FollowState(const std::string& status) = 0;
    // The read-only view of a row.
    virtual TCustomForm* MakeDetail(const QJProperty& row) = 0;

    // The record of the shown list's only selected row; false, after the warning, without one.
    bool SelectedRow(QJProperty& row);
    // Shows a window of the row modally, frees it and queries again.
    void ShowForRow(TCustomForm* form);

    TPickedBank bank_;

private:
    void Constructed();
    // The list of the method filter's key, null for a key without one.
    TQJPanelList* ListOfMethod() const;
    const std::string& ColumnsOf(const TQJPanelList* list) const;

    const TLetterListPolicy& policy_;
    // The column keys of lvResult, lvResult2 and lvResult3.
    std::string columns_[3];
};
