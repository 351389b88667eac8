#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/vcl/customdraw.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/ticonoptions.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tlistcolumn.h"
#include "platform/vcl/tlistitem.h"
#include "platform/vcl/twincontrol.h"
#include "platform/win/commctrl.h"

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TSortType { stNone, stData, stText, stBoth };

using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;
using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item, TItemChange change)>;
using TLVColumnClickEvent = std::function<void(TObject* sender, TListColumn* column)>;
using TLVColumnRClickEvent = std::function<void(TObject* sender, TListColumn* column, TPoint point)>;
using TLVCompareEvent = std::function<void(TObject* sender, TListItem* item1, TListItem* item2, int data, int& compare)>;
using TLVCustomDrawEvent = std::function<void(TCustomListView* sender, const TRect& rect, bool& defaultDraw)>;
using TLVCustomDrawItemEvent = std::function<void(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw)>;
using TLVCustomDrawSubItemEvent =
    std::function<void(TCustomListView* sender, TListItem* item, int subItem, TCustomDrawState state, bool& defaultDraw)>;
using TLVAdvancedCustomDrawEvent =
    std::function<void(TCustomListView* sender, const TRect& rect, TCustomDrawStage stage, bool& defaultDraw)>;
using TLVAdvancedCustomDrawItemEvent = std::function<void(TCustomListView* sender, TListItem* item, TCustomDrawState state,
                                                          TCustomDrawStage stage, bool& defaultDraw)>;
using TLVEditingEvent = std::function<void(TObject* sender, TListItem* item, bool& allowEdit)>;
// The text as edited; the handler may change it, and the item takes it as its caption.
using TLVEditedEvent = std::function<void(TObject* sender, TListItem* item, AnsiString& text)>;
// The items are TListItem pointers; negative, 0 or positive as item1 sorts before, with or after item2.
using TLVCompare = int (*)(LPARAM item1, LPARAM item2, LPARAM data);

class TEdit;

// A list view of rows and columns. The report view lays out rows under a column header; the
// icon view (vsIcon) lays out cells of a large icon over its caption in its work area, along the
// top or down the left (IconOptions); the other views keep the items in rows. Geometry is fixed
// so that tests can point at items: a header of 20 pixels, rows of the font's height plus 5 (or
// the small images' height when that is more), a check box from x 5 to 20; icon cells 75 pixels
// wide, the icon's box its height plus 8 above a caption of up to two lines.
//
// Unless ReadOnly, F2 (or TListItem::EditCaption) edits the focused item's caption in place: an
// edit over the caption takes the focus; Enter or leaving it ends the edit with the text
// (OnEdited may change it), Esc ends it without.
class TCustomListView : public TWinControl {
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;
    static const TClassInfo& Info();

    TListColumns* Columns() const { return columns_.get(); }
    void SetColumns(const TListColumns* columns) { columns_->Assign(columns); }
    TListItems* Items() const { return items_.get(); }
    TListColumn* Column(int index) const { return columns_->Items(index); }

    TViewStyle ViewStyle() const { return viewStyle_; }
    void SetViewStyle(TViewStyle style);
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool value) { rowSelect_ = value; }
    bool MultiSelect() const { return multiSelect_; }
    // Turning it off keeps only the first selected item.
    void SetMultiSelect(bool value);
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool ColumnClick() const { return columnClick_; }
    void SetColumnClick(bool value) { columnClick_ = value; }
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool value);
    bool ShowColumnHeaders() const { return showColumnHeaders_; }
    void SetShowColumnHeaders(bool value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value) { hideSelection_ = value; }
    TSortType SortType() const { return sortType_; }
    // A text sort type sorts the items at once.
    void SetSortType(TSortType type);
    int AllocBy() const { return allocBy_; }
    void SetAllocBy(int count) { allocBy_ = count; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    // The small images; rows are at least as high as they are.
    TImageList* SmallImages() const { return smallImages_; }
    void SetSmallImages(TImageList* images);
    // The icons of the icon view.
    TImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TImageList* images);
    TIconOptions* IconOptions() const { return iconOptions_.get(); }
    void SetIconOptions(const TIconOptions* options) { iconOptions_->Assign(options); }
    // Where the icon view lays out its items: the first work area, else the client area.
    TRect WorkArea() const;

    bool IsEditing() const { return editing_ != nullptr; }
    // The in-place edit of the caption, while one runs.
    TEdit* Editor() const { return editing_ ? editor_ : nullptr; }

    // The first selected item's index, -1 for none; setting selects that item alone (-1: none).
    int ItemIndex() const;
    void SetItemIndex(int index);
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int SelCount() const;
    TListItem* ItemFocused() const;
    void SetItemFocused(TListItem* item);
    // The first row shown; null when the list is empty.
    TListItem* TopItem() const;
    // Whole rows the list shows at once.
    int VisibleRowCount() const;
    TListItem* GetItemAt(int x, int y) const;
    // Selects every item (with MultiSelect), or none.
    virtual void SelectAll();
    void ClearSelection();
    virtual void Clear();
    // Scrolls by pixels; vertically by whole rows, rounded away from 0.
    void Scroll(int dx, int dy);

    // The items in the order OnCompare gives, or by caption without regard to ASCII case.
    bool AlphaSort();
    // The items in the order compare gives; none sorts as AlphaSort.
    bool CustomSort(TLVCompare compare, LPARAM data);

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }
    void WndProc(TMessage& message) override;

    int RowPixels() const;
    int HeaderPixels() const;
    // Whether the columns are wider than the client area (the horizontal bar shows).
    bool ShowsHorzScrollBar() const;
    // The width the columns show in: the client area less a vertical bar.
    int ViewWidth() const;
    // Where an operator points at a column's header or a shown row, in client coordinates.
    std::optional<TPoint> HeaderPoint(int column) const override;
    std::optional<TPoint> ItemPoint(int index) const;

    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    TLVColumnClickEvent OnColumnClick;
    TLVColumnRClickEvent OnColumnRightClick;
    TLVCompareEvent OnCompare;
    TLVCustomDrawEvent OnCustomDraw;
    TLVCustomDrawItemEvent OnCustomDrawItem;
    TLVCustomDrawSubItemEvent OnCustomDrawSubItem;
    TLVAdvancedCustomDrawEvent OnAdvancedCustomDraw;
    TLVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;
    TLVEditingEvent OnEditing;
    TLVEditedEvent OnEdited;

    // Column notifications from the column collection.
    void ColumnsChanged();

    // Registers, on a derived class's record, the base properties it re-publishes, by name: the
    // list view's own and those of TControl::Publish.
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

protected:
    void ViewContent(zq::TControlView& view) const override;
    std::optional<TPoint> RowPoint(int row) const override { return ItemPoint(row); }
    // A click on a column's header (with ColumnClick); fires OnColumnClick.
    virtual void ColClick(TListColumn* column);
    // A right-click on a column's header, at a point of the list; fires OnColumnRightClick. It
    // comes before the context popup of the same click.
    virtual void ColRightClick(TListColumn* column, TPoint point);
    // An item is about to leave the list.
    virtual void Delete(TListItem* item);
    // An item's state or text changed; fires OnChange.
    virtual void Change(TListItem* item, TItemChange change);
    // From now on the item shows texts the list gives (SharedText) in place of its own, until
    // they are changed: a list that holds its rows' records keeps each text once.
    static void ShareTexts(TListItem& item);
    // The texts of an item that shows the list's: column 0 is the caption.
    virtual AnsiString SharedText(const TListItem& item, int column) const;
    virtual int SharedSubItemCount(const TListItem& item) const;
    bool FocusOnClick() const override { return true; }
    bool WantsKey(WORD key) const override;
    void HandleKey(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TListItem;
    friend class TListItems;

    void ItemAdded();
    // index: the place the item leaves, which its destructor has just found.
    void ItemRemoving(TListItem* item, int index);
    void SelectionChanging(TListItem* item, bool selected);
    void SelectionChanged(TListItem* item, bool selected);
    void FocusChanging(TListItem* item);
    void Changed();
    // The operator's press at a point: the check box and the selection, before the mouse events.
    void PressAt(TPoint at, TShiftState shift, bool right);
    void SelectRange(int from, int to);
    void MoveTo(int index, TShiftState shift);
    void EnsureVisible(int index);
    int MaxTopIndex() const;
    struct Bars {
        bool horizontal = false, vertical = false;
    };
    Bars BarsShown() const;
    void ScrollTo(int top);
    void ScrollMessage(UINT message, WPARAM wParam);
    int ColumnAt(int x) const;
    int TotalColumnWidth() const;
    TRect RowRect(int index) const;
    TRect ItemRect(int index, TDisplayCode code) const;
    // The icon view's cell of an item and its parts.
    TRect IconCell(int index) const;
    TRect IconItemRect(int index, TDisplayCode code) const;
    // The cells across one row (iaTop) or down one column (iaLeft) of the work area.
    int IconsPerLine() const;
    void PaintItem(int index, TListItem* item);
    void PaintIcon(int index, TListItem* item, bool selected);
    void PaintHeader();
    void StartEdit(TListItem* item);
    void EndEdit(bool accept);

    std::unique_ptr<TListColumns> columns_;
    std::unique_ptr<TListItems> items_;
    TCanvas canvas_;
    TViewStyle viewStyle_ = vsIcon;
    bool rowSelect_ = false;
    bool multiSelect_ = false;
    bool checkboxes_ = false;
    bool readOnly_ = false;
    bool columnClick_ = true;
    bool gridLines_ = false;
    bool showColumnHeaders_ = true;
    bool hideSelection_ = true;
    TSortType sortType_ = stNone;
    int allocBy_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    int top_ = 0;
    int scrollX_ = 0;
    // A range given by SetScrollInfo holds until the rows change.
    std::optional<SCROLLINFO> vertRange_;
    int anchor_ = -1;
    int pressedHeader_ = -1;
    TImageList* smallImages_ = nullptr;
    TImageList* largeImages_ = nullptr;
    std::unique_ptr<TIconOptions> iconOptions_;
    std::vector<TRect> workAreas_;
    DWORD textBkColor_ = CLR_DEFAULT;
    TEdit* editor_ = nullptr;
    TListItem* editing_ = nullptr;
    // The release of the key that ended an edit belongs to the edit, not to the list.
    WORD swallowKeyUp_ = 0;
};

template <>
struct zq::EnumNamesOf<TViewStyle> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TSortType> {
    static const TEnumNames& Get();
};
