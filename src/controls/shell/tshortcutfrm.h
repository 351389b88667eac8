#pragma once

#include <map>

#include "controls/input/tlanguagetype.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjtreeview.h"
#include "core/qjtypes.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tspeedbutton.h"

class TCustomQJShortCutView;
class TMenuItem;

// The dialog in which the operator chooses the shortcuts of a shortcut view: the host menu as a
// tree on the left, the chosen shortcuts in their order on the right. Add (the arrow or a double
// click on a leaf), remove, clear and move rows; OK hands the list to the view, which stores and
// shows it; Exit leaves everything as it was.
//
// The record list keeps one record a menu name, used ("USED" "1") or removed in this session
// ("0"): adding a removed entry again revives its record at the end of the list, and removing
// and moving act on that record.
class TShortCutFrm : public TForm {
public:
    TShortCutFrm(TComponent* owner, TLanguageType language = ltGB);
    ~TShortCutFrm() override;
    static const TClassInfo& Info();

    void SetShortCutView(TCustomQJShortCutView* view) { view_ = view; }
    const QJPropertyVector& Records() const { return records_; }

    TImageList* ImageList1 = nullptr;
    TQJTreeView* tvMenu = nullptr;
    TListView* lvShortCut = nullptr;
    TSpeedButton* sbtnLeft = nullptr;
    TSpeedButton* sbtnDown = nullptr;
    TSpeedButton* sbtnUp = nullptr;
    TQJTitle* QJTitle1 = nullptr;
    TQJTitle* QJTitle2 = nullptr;
    TBitBtn* btnClear = nullptr;
    TBitBtn* btnDelete = nullptr;
    TBitBtn* btnOk = nullptr;
    TBitBtn* btnExit = nullptr;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void sbtnLeftClick(TObject* sender);
    void btnOkClick(TObject* sender);
    void lvShortCutKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void tvMenuDblClick(TObject* sender);
    void btnDeleteClick(TObject* sender);
    void btnClearClick(TObject* sender);
    void sbtnDownClick(TObject* sender);
    void sbtnUpClick(TObject* sender);

    // A caption without its bracketed part (from the first "[" to the first "]" after it).
    static QJString WithoutBracket(const QJString& caption);

private:
    void Constructed();
    void FillTree();
    void AddTreeItems(TQJTreeNode* parent, TMenuItem* items);
    void FillList();
    void AddRow(const QJProperty& record, const QJString& caption, int image);
    // The selected rows, or all rows, are removed and their records marked unused.
    void RemoveRows(bool all);
    void SwapRows(int a, int b);
    int RecordOf(const QJString& menuName) const;
    [[noreturn]] void Refuse(const char* code) const;

    TLanguageType language_;
    TCustomQJShortCutView* view_ = nullptr;
    QJPropertyVector records_;
    std::map<TListItem*, QJProperty> rows_;
};
