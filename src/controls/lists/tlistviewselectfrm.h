#pragma once

#include <vector>

#include "controls/lists/tcustomqjlistviewcoldyn.h"
#include "platform/vcl/tform.h"

class TQJButton;
class TQJCheckListBox;
class TQJLabeledEdit;

// The column chooser: the operator marks the columns a list shows, orders them and sets their
// widths. It starts from the stored choice (or every column, in design order) and hands back
// the marked columns in order; a sum or group column cannot be hidden.
class TListViewSelectFrm : public TForm {
public:
    // The owner is the list whose columns are chosen; both lists are copied.
    explicit TListViewSelectFrm(TComponent* owner, const TListViewColumns& configured = {},
                                const TListViewColumns& all = {});
    static const TClassInfo& Info();

    // The marked columns in the order of the entries, each the whole full-list column.
    void GetChosenColumns(TListViewColumns& out) const;

    TQJCheckListBox* clxColDetail = nullptr;
    TQJButton* btnUp = nullptr;
    TQJButton* btnDown = nullptr;
    TQJButton* btnDisplay = nullptr;
    TQJButton* btnHide = nullptr;
    TQJLabeledEdit* edtColWidth = nullptr;
    TQJButton* btnConfirm = nullptr;
    TQJButton* btnCancel = nullptr;

    void FormShow(TObject* sender);
    void btnUpClick(TObject* sender);
    void btnDownClick(TObject* sender);
    void btnDisplayClick(TObject* sender);
    void btnHideClick(TObject* sender);
    void btnConfirmClick(TObject* sender);
    void btnCancelClick(TObject* sender);
    void clxColDetailClick(TObject* sender);
    void clxColDetailClickCheck(TObject* sender);
    void edtColWidthExit(TObject* sender);

private:
    void AddEntry(const AnsiString& caption, int column, bool checked);
    void MoveSelectedItem(int step);
    // The full-list column of the selected entry; null without a selection.
    tagListViewColumn* SelectedColumn();
    void RefuseHiding() const;

    TListViewColumns configured_;
    TListViewColumns all_;
    // Each entry's full-list column, kept with the entry wherever it moves: two columns with the
    // same caption stay apart.
    std::vector<int> columnOf_;
};
