#pragma once

#include <string>
#include <vector>

// The result lists' class brings the types of their drawing event.
#include "controls/lists/tqjpanellist.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJDetailList;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPageControl;
class TQJSpeedButton;
class TQJTitle;
class TTabSheet;

// The guarantee query of command 4 ("LGINFQRY", paged): the guarantees of the criteria in the
// ordinary list (sub-category "0") or the bank list (any other), each row's client names asked
// for one by one, the totals by currency and type under them, and the selected row's fields in
// the detail pane beside it. From a row: its fees and its detail view, both modal.
class TZQLetFindFrm : public TTemplateFrm {
public:
    explicit TZQLetFindFrm(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pn2 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledComboBox* cbxCtg = nullptr;
    TQJLabeledEdit* conNum = nullptr;
    TQJLabeledEdit* busNum = nullptr;
    TQJLabeledEdit* cbxOp = nullptr;
    TQJLabel* lbFeeRatD = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJLabeledComboBox* cbxTypeOG = nullptr;
    TQJLabeledEdit* cbxApplicant = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledComboBox* cbxRstatus = nullptr;
    TQJLabeledComboBox* cbxEpMark = nullptr;
    TQJLabeledComboBox* cbxIsEp = nullptr;
    TQJLabeledComboBox* cbxRFlag = nullptr;
    TQJDateTimeEdit* edBGNDAT = nullptr;
    TQJDateTimeEdit* edENDDAT = nullptr;
    TQJDateTimeEdit* endBgDate = nullptr;
    TQJDateTimeEdit* endenDate = nullptr;
    TQJLabeledEdit* cbxOb = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJPanel* pnlResult = nullptr;
    TQJTitle* tlResult = nullptr;
    TQJPanel* pnDetail = nullptr;
    TQJPageControl* pgDetail = nullptr;
    TTabSheet* tsDetail = nullptr;
    TQJDetailList* lvDetail = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanelList* plResult2 = nullptr;
    TQJPanel* pnlSummary = nullptr;
    TQJTitle* tlSummary = nullptr;
    TQJPanel* pnNumberODT = nullptr;
    TQJLabel* edNumberODT = nullptr;
    TQJPanel* pnNumberODTN = nullptr;
    TQJLabel* edNumberODTN = nullptr;
    TQJPanel* pnNumberOR = nullptr;
    TQJLabel* edNumberOR = nullptr;
    TQJPanel* pnOpeningAmount = nullptr;
    TQJLabel* edOpeningAmount = nullptr;
    TQJPanel* pnBalance = nullptr;
    TQJLabel* edBalance = nullptr;
    TQJPanel* pnSort = nullptr;
    TQJLabel* edSort = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnOutPut = nullptr;
    TQJBitBtn* btnISCQuery = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void btnQuerytClick(TObject* sender);
    void cbxCtgChange(TObject* sender);
    void btnSCQuery(TObject* sender);
    void plResultSelectItem(TObject* sender, TListItem* item, bool selected);
    void btnExitClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);
    void btnOutPutClick(TObject* sender);
    void plResultDblClick(TObject* sender);
    void plResultCustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw);
    void plResult2CustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState state,
                                 bool& defaultDraw);

    // The pieces of text between separators, appended to out; an empty rest adds none.
    static void SplitPieces(const std::string& text, std::vector<std::string>& out, const std::string& separator);
    // A code-value text ("10:1000.00,32:500.00") with each code named from the parameter list.
    static std::string FormatCodeValueList(const std::string& text, const std::string& list);

private:
    // The query once its criteria passed: the rows into the list of the sub-category, their
    // names looked up, then the totals.
    void Query();
    // The totals of the first record of "LGINFQRYZ", shown for the record status "0" only.
    void ShowTotals(const QJPropertyVector& totals, const QJProperty& request);
    // The row of the list that has exactly one selected, the bank list first; false when none has.
    bool SelectedRow(QJProperty& row) const;
    void FillDetailPane(const QJProperty& row);
    void ColourRow(TCustomListView* list, TListItem* item);

    // The column keys of the two lists.
    std::string ResultCols;
    std::string ResultCols2;
    // The list the last query filled; what the export takes.
    TQJPanelList* shown_ = nullptr;
};
