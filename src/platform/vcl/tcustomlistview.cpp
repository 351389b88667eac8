/*
 * Runs a list control with report, list and icon views: it holds the items and columns, lays them
 * out, answers list view and scroll messages, edits captions in place and paints itself. Mouse
 * presses and keys end in PressAt and MoveTo, which change items through their own setters; the
 * selection, focus and change hooks here then keep single selection, fire events and repaint. Hit
 * tests, item rectangles, scrolling and painting share the same geometry helpers, so a change of
 * row height, header or scroll offset has to be made in those helpers. Vertical scrolling counts
 * rows in top_, horizontal scrolling counts pixels in scrollX_.
 */
#include "platform/vcl/tcustomlistview.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/vcl/focusmanager.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/tedit.h"
#include "platform/win/keys.h"

namespace {

constexpr int kHeaderPixels = 20;
// Both edges belong to the box: PressAt takes x = 5 and x = 20 as hits, and PaintItem adds one to
// the right edge because a rectangle's right side is exclusive.
constexpr int kCheckLeft = 5, kCheckRight = 20;
constexpr int kTextIndent = 4;
constexpr int kHorzLine = 10;
constexpr int kIconCellWidth = 75;
constexpr int kIconPad = 4;
constexpr int kLargeIcon = 32;
constexpr unsigned kIconLabelFormat = DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL;

// Folds a to z alone; other bytes are returned unchanged, whatever the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int CompareCaptions(const AnsiString& a, const AnsiString& b)
{
    // Ignores the case of ASCII letters and compares bytes as unsigned, so that bytes above 127
    // come after the ASCII ones. A text that begins the other goes first: "Ab" against "abc" is
    // equal for two letters, then gives -1 by length.
    std::string_view x = a.View(), y = b.View();
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        auto cx = static_cast<unsigned char>(Upper(x[i])), cy = static_cast<unsigned char>(Upper(y[i]));
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

AnsiString CellText(const TListItem& item, int column)
{
    // Column 0 is the caption itself, so column 3 reads sub item 2.
    return column == 0 ? item.Caption() : item.SubItemText(column - 1);
}

void ViewList(const TCustomListView& list, zq::TControlView& view)
{
    // Builds a text picture of the list. In a report with two columns a selected, checked row can
    // read "* [x] Name | Size", where the star appears with MultiSelect alone and the brackets
    // with Checkboxes.
    int columns = list.Columns()->Count();
    if (list.ViewStyle() == vsReport && list.ShowColumnHeaders() && columns > 0) {
        std::string header;
        for (int c = 0; c < columns; ++c)
            header += (c ? " | " : "") + list.Column(c)->Caption().Std();
        view.text = AnsiString(header);
    }
    for (int i = 0; i < list.Items()->Count(); ++i) {
        const TListItem& item = *list.Items()->Item(i);
        std::string row;
        if (list.MultiSelect() && item.Selected())
            row += "* ";
        if (list.Checkboxes())
            row += item.Checked() ? "[x] " : "[ ] ";
        // A report without columns still shows its captions, so there is at least one cell.
        int cells = std::max(columns, 1);
        if (list.ViewStyle() != vsReport)
            cells = 1;
        for (int c = 0; c < cells; ++c)
            row += (c ? " | " : "") + CellText(item, c).Std();
        view.rows.push_back(AnsiString(row));
    }
    view.selectedRow = list.ItemIndex();
}

}  // namespace

const zq::TEnumNames& zq::EnumNamesOf<TViewStyle>::Get()
{
    static const TEnumNames names{{"vsIcon", vsIcon}, {"vsSmallIcon", vsSmallIcon}, {"vsList", vsList}, {"vsReport", vsReport}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TSortType>::Get()
{
    static const TEnumNames names{{"stNone", stNone}, {"stData", stData}, {"stText", stText}, {"stBoth", stBoth}};
    return names;
}

const TClassInfo& TCustomListView::Info()
{
    static const auto info = TClassInfo::Make<TCustomListView>("TCustomListView", TWinControl::Info());
    return *info;
}

namespace {

using Entry = std::pair<std::string_view, void (*)(TPublisher&)>;
using L = TCustomListView;

// The list view's properties a derived class may re-publish, each under its own name.
constexpr Entry kCatalog[] = {
    {"BorderStyle", [](TPublisher& p) { p.RegisterProperty<L>("BorderStyle", &L::BorderStyle, &L::SetBorderStyle); }},
    {"Checkboxes", [](TPublisher& p) { p.RegisterProperty<L>("Checkboxes", &L::Checkboxes, &L::SetCheckboxes); }},
    {"ColumnClick", [](TPublisher& p) { p.RegisterProperty<L>("ColumnClick", &L::ColumnClick, &L::SetColumnClick); }},
    {"Columns", [](TPublisher& p) { p.RegisterReadOnly<L>("Columns", &L::Columns); }},
    {"GridLines", [](TPublisher& p) { p.RegisterProperty<L>("GridLines", &L::GridLines, &L::SetGridLines); }},
    {"HideSelection", [](TPublisher& p) { p.RegisterProperty<L>("HideSelection", &L::HideSelection, &L::SetHideSelection); }},
    {"IconOptions", [](TPublisher& p) { p.RegisterReadOnly<L>("IconOptions", &L::IconOptions); }},
    {"LargeImages", [](TPublisher& p) { p.RegisterProperty<L>("LargeImages", &L::LargeImages, &L::SetLargeImages); }},
    {"SmallImages", [](TPublisher& p) { p.RegisterProperty<L>("SmallImages", &L::SmallImages, &L::SetSmallImages); }},
    {"Items", [](TPublisher& p) { p.RegisterReadOnly<L>("Items", &L::Items); }},
    {"MultiSelect", [](TPublisher& p) { p.RegisterProperty<L>("MultiSelect", &L::MultiSelect, &L::SetMultiSelect); }},
    {"ReadOnly", [](TPublisher& p) { p.RegisterProperty<L>("ReadOnly", &L::ReadOnly, &L::SetReadOnly); }},
    {"RowSelect", [](TPublisher& p) { p.RegisterProperty<L>("RowSelect", &L::RowSelect, &L::SetRowSelect); }},
    {"ShowColumnHeaders", [](TPublisher& p) { p.RegisterProperty<L>("ShowColumnHeaders", &L::ShowColumnHeaders, &L::SetShowColumnHeaders); }},
    {"SortType", [](TPublisher& p) { p.RegisterProperty<L>("SortType", &L::SortType, &L::SetSortType); }},
    {"ViewStyle", [](TPublisher& p) { p.RegisterProperty<L>("ViewStyle", &L::ViewStyle, &L::SetViewStyle); }},
    {"OnAdvancedCustomDraw", [](TPublisher& p) { p.RegisterEvent("OnAdvancedCustomDraw", &L::OnAdvancedCustomDraw); }},
    {"OnAdvancedCustomDrawItem", [](TPublisher& p) { p.RegisterEvent("OnAdvancedCustomDrawItem", &L::OnAdvancedCustomDrawItem); }},
    {"OnChange", [](TPublisher& p) { p.RegisterEvent("OnChange", &L::OnChange); }},
    {"OnColumnClick", [](TPublisher& p) { p.RegisterEvent("OnColumnClick", &L::OnColumnClick); }},
    {"OnCompare", [](TPublisher& p) { p.RegisterEvent("OnCompare", &L::OnCompare); }},
    {"OnCustomDraw", [](TPublisher& p) { p.RegisterEvent("OnCustomDraw", &L::OnCustomDraw); }},
    {"OnCustomDrawItem", [](TPublisher& p) { p.RegisterEvent("OnCustomDrawItem", &L::OnCustomDrawItem); }},
    {"OnCustomDrawSubItem", [](TPublisher& p) { p.RegisterEvent("OnCustomDrawSubItem", &L::OnCustomDrawSubItem); }},
    {"OnEdited", [](TPublisher& p) { p.RegisterEvent("OnEdited", &L::OnEdited); }},
    {"OnEditing", [](TPublisher& p) { p.RegisterEvent("OnEditing", &L::OnEditing); }},
    {"OnSelectItem", [](TPublisher& p) { p.RegisterEvent("OnSelectItem", &L::OnSelectItem); }},
};

}  // namespace

void TCustomListView::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    // Each name is looked up in kCatalog and registered by its entry; a name not found there is
    // handed to TControl, one at a time, so the properties are registered in the order asked for.
    // A new property of the list view needs an entry in the catalog to be reached this way.
    for (std::string_view name : names) {
        auto own = std::find_if(std::begin(kCatalog), std::end(kCatalog), [name](const Entry& e) { return e.first == name; });
        if (own != std::end(kCatalog))
            own->second(p);
        else
            TControl::Publish(p, {name});
    }
}


TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner), columns_(std::make_unique<TListColumns>(this)), items_(std::make_unique<TListItems>(this)),
      iconOptions_(std::make_unique<TIconOptions>())
{
    Claim(Info());
    SetBounds(0, 0, 250, 150);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    iconOptions_->OnChange = [this](TObject*) { Changed(); };
}

TCustomListView::~TCustomListView()
{
    // Rows go before columns, and both go while the other members still exist, so that anything
    // they call on the list view during their destruction finds it whole.
    items_.reset();
    columns_.reset();
}

void TCustomListView::SetViewStyle(TViewStyle style)
{
    viewStyle_ = style;
    // A scroll position in rows of one view has no meaning in another, so the new view starts at
    // the top.
    top_ = 0;
    Invalidate();
}

void TCustomListView::SetMultiSelect(bool value)
{
    multiSelect_ = value;
    // Leaving multiple selection keeps the first selected row, and SetSelected takes the mark from
    // the rest. With nothing selected there is nothing to do.
    if (!value)
        if (TListItem* first = Selected())
            SetSelected(first);
}

void TCustomListView::SetCheckboxes(bool value)
{
    checkboxes_ = value;
    Invalidate();
}

void TCustomListView::SetGridLines(bool value)
{
    gridLines_ = value;
    Invalidate();
}

void TCustomListView::SetShowColumnHeaders(bool value)
{
    showColumnHeaders_ = value;
    Invalidate();
}

void TCustomListView::SetSortType(TSortType type)
{
    sortType_ = type;
    // The rows are sorted at once for the two text orders; stNone and stData leave them in the
    // order they have.
    if (type == stText || type == stBoth)
        AlphaSort();
}

int TCustomListView::ItemIndex() const
{
    TListItem* item = Selected();
    return item ? item->Index() : -1;
}

void TCustomListView::SetItemIndex(int index)
{
    // Any negative index clears the selection, while one past the end is passed on to Item.
    if (index < 0) {
        ClearSelection();
        return;
    }
    SetSelected(items_->Item(index));
}

TListItem* TCustomListView::Selected() const
{
    // Goes by row order, so with several rows selected this is the topmost, not the one selected
    // last.
    for (TListItem* item : items_->items_)
        if (item->selected_)
            return item;
    return nullptr;
}

void TCustomListView::SetSelected(TListItem* item)
{
    if (!item) {
        ClearSelection();
        return;
    }
    // The loop counts with an index and reads the size each round because selection changes run
    // event handlers: one that adds or removes rows would invalidate an iterator. The other rows
    // lose their marks before the new one gets its own.
    for (size_t i = 0; i < items_->items_.size(); ++i)
        if (items_->items_[i] != item)
            items_->items_[i]->SetSelected(false);
    item->SetSelected(true);
    item->SetFocused(true);
}

int TCustomListView::SelCount() const
{
    return static_cast<int>(std::count_if(items_->items_.begin(), items_->items_.end(), [](TListItem* i) { return i->selected_; }));
}

TListItem* TCustomListView::ItemFocused() const
{
    for (TListItem* item : items_->items_)
        if (item->focused_)
            return item;
    return nullptr;
}

void TCustomListView::SetItemFocused(TListItem* item)
{
    // Null takes the focus mark away from whichever item has it, and does nothing if none has.
    if (item)
        item->SetFocused(true);
    else if (TListItem* focused = ItemFocused())
        focused->SetFocused(false);
}

int TCustomListView::RowPixels() const
{
    // A font height can be negative, which in Windows means character height, hence the absolute
    // value. A height of -11 gives rows of 16 pixels; small images 32 high raise them to 32.
    int text = std::abs(Font()->Height()) + 5;
    return smallImages_ ? std::max(text, smallImages_->Height()) : text;
}

void TCustomListView::SetSmallImages(TImageList* images)
{
    ReferTo(smallImages_, images);
    // The row height depends on the small images, so the scroll position may have to be clamped
    // again as well as the view repainted.
    Changed();
}

void TCustomListView::SetLargeImages(TImageList* images)
{
    ReferTo(largeImages_, images);
    Changed();
}

void TCustomListView::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // The tests are separate rather than chained because one image list may serve as both the
    // small and the large one, and then both pointers must be dropped.
    if (component == smallImages_) {
        smallImages_ = nullptr;
        Changed();
    }
    if (component == largeImages_) {
        largeImages_ = nullptr;
        Changed();
    }
    // With the editor gone no edit can be finished, so the item under edit is forgotten too;
    // StartEdit creates a new editor when it is next needed.
    if (component == editor_) {
        editor_ = nullptr;
        editing_ = nullptr;
    }
}

// Icons are laid out in the first work area, and in the whole client area when none is set.
TRect TCustomListView::WorkArea() const { return workAreas_.empty() ? ClientRect() : workAreas_.front(); }

int TCustomListView::IconsPerLine() const
{
    const TRect area = WorkArea();
    // Cell 0 gives the height of all cells. It has to be index 0: for a higher one IconCell asks
    // IconsPerLine, and the two would call each other without end.
    const int cellHeight = IconCell(0).Height();
    return std::max(1, iconOptions_->Arrangement() == iaTop ? area.Width() / kIconCellWidth
                                                             : area.Height() / std::max(1, cellHeight));
}

TRect TCustomListView::IconCell(int index) const
{
    const int image = largeImages_ ? largeImages_->Height() : kLargeIcon;
    const int line = std::abs(Font()->Height());
    // Room for the icon, two caption lines and three gaps: with no large images and a font height
    // of -11 this is 4 + 32 + 4 + 22 + 4 = 66.
    const int height = kIconPad + image + kIconPad + 2 * line + kIconPad;
    const TRect area = WorkArea();
    int column = 0, row = 0;
    // With iaTop the cells fill rows from left to right: at 3 per line index 7 stands in column 1,
    // row 2. Otherwise they fill columns downwards: at 2 per line index 7 stands in column 3, row
    // 1.
    if (index > 0) {
        const int perLine = IconsPerLine();
        const bool rows = iconOptions_->Arrangement() == iaTop;
        column = rows ? index % perLine : index / perLine;
        row = rows ? index / perLine : index % perLine;
    }
    const int left = area.Left + column * kIconCellWidth, top = area.Top + row * height;
    return {left, top, left + kIconCellWidth, top + height};
}

TRect TCustomListView::IconItemRect(int index, TDisplayCode code) const
{
    const TRect cell = IconCell(index);
    const int image = largeImages_ ? largeImages_->Height() : kLargeIcon;
    const TRect icon{cell.Left, cell.Top, cell.Right, cell.Top + kIconPad + image + kIconPad};
    if (code == drIcon)
        return icon;
    // The caption's lines under the icon: two at most when it wraps, else one.
    TCanvas measure;
    measure.Font()->Assign(Font());
    // The rectangle starts with no height and keeps two pixels free on each side; DT_CALCRECT
    // makes DrawText measure the wrapped caption without drawing it. DT_NOPREFIX has an ampersand
    // count as a character.
    TRect text{cell.Left + 2, icon.Bottom, cell.Right - 2, icon.Bottom};
    const AnsiString caption = items_->Item(index)->Caption();
    const int line = measure.TextHeight(caption);
    int height = line;
    // Three wrapped lines of 14 pixels would be 42 and are cut to 28, while an empty caption still
    // gets the height of one line.
    if (iconOptions_->WrapText())
        height = std::clamp(measure.DrawText(caption, text, kIconLabelFormat | DT_CALCRECT | DT_NOPREFIX), line, 2 * line);
    const TRect label{cell.Left, icon.Bottom, cell.Right, icon.Bottom + height + 2};
    if (code == drLabel)
        return label;
    // drBounds and drSelectBounds give the same box here: the full cell width, from the top of the
    // cell to the end of the caption.
    return {cell.Left, cell.Top, cell.Right, label.Bottom};
}

int TCustomListView::HeaderPixels() const
{
    return viewStyle_ == vsReport && showColumnHeaders_ ? kHeaderPixels : 0;
}

int TCustomListView::TotalColumnWidth() const
{
    int total = 0;
    for (int c = 0; c < columns_->Count(); ++c)
        total += columns_->Items(c)->Width();
    return total;
}

TCustomListView::Bars TCustomListView::BarsShown() const
{
    // Each bar takes room from the other's view: a vertical bar can bring the horizontal one and
    // that one, by the rows it covers, the vertical one.
    const int total = viewStyle_ == vsReport ? TotalColumnWidth() : 0;
    auto rowsWith = [&](bool horizontal) {
        return std::max(0, (ClientHeight() - HeaderPixels() - (horizontal ? zq::kScrollBarPixels : 0)) / RowPixels());
    };
    auto vertical = [&](bool horizontal) {
        if (viewStyle_ == vsIcon)
            return false;
        // A range set by message takes the place of the row count. Its maximum is inclusive, so 0
        // to 9 is ten rows, and with a page of ten there is no bar.
        if (vertRange_)
            return vertRange_->nMax - vertRange_->nMin + 1 > static_cast<int>(vertRange_->nPage);
        return items_->Count() > rowsWith(horizontal);
    };
    Bars bars;
    bars.horizontal = total > ClientWidth();
    bars.vertical = vertical(bars.horizontal);
    // Say the columns take 240 of 250 pixels and a bar takes 16. No horizontal bar is needed at
    // first, but a vertical one leaves 234, so the horizontal bar appears and the rows are counted
    // again in the lower height. One more pass is enough, because the horizontal bar then stays.
    if (!bars.horizontal && bars.vertical && total > ClientWidth() - zq::kScrollBarPixels) {
        bars.horizontal = true;
        bars.vertical = vertical(true);
    }
    return bars;
}

bool TCustomListView::ShowsHorzScrollBar() const { return BarsShown().horizontal; }

int TCustomListView::ViewWidth() const
{
    return std::max(0, ClientWidth() - (BarsShown().vertical ? zq::kScrollBarPixels : 0));
}

int TCustomListView::VisibleRowCount() const
{
    int height = ClientHeight() - HeaderPixels() - (ShowsHorzScrollBar() ? zq::kScrollBarPixels : 0);
    // Counts rows that fit whole: 150 pixels less a header of 20 hold 8 rows of 16. A very low
    // control gives 0, so callers that step or divide by pages raise it to 1.
    return std::max(0, height / RowPixels());
}

int TCustomListView::MaxTopIndex() const
{
    int count = items_->Count();
    if (vertRange_) {
        // The last position still shows a full page: a maximum of 99 with a page of 10 gives 90.
        // Without a set range, 20 rows with 8 visible give 12.
        int page = std::max<int>(1, static_cast<int>(vertRange_->nPage));
        return std::max(0, vertRange_->nMax - page + 1);
    }
    return std::max(0, count - std::max(1, VisibleRowCount()));
}

TListItem* TCustomListView::TopItem() const
{
    if (items_->Count() == 0)
        return nullptr;
    // top_ can lie past the last row while an update holds back Changed, so it is clamped here as
    // well.
    return items_->Item(std::clamp(top_, 0, items_->Count() - 1));
}

void TCustomListView::ScrollTo(int top)
{
    // Any row may be asked for, even a negative one. If the clamped row is already at the top no
    // repaint is requested.
    top = std::clamp(top, 0, MaxTopIndex());
    if (top == top_)
        return;
    top_ = top;
    Invalidate();
}

void TCustomListView::Scroll(int dx, int dy)
{
    if (dy != 0) {
        int row = RowPixels();
        // Pixels become whole rows, rounded away from zero so that the smallest step still moves:
        // with rows of 16, 1 pixel is one row, 17 are two and -1 is one row up.
        int rows = dy > 0 ? (dy + row - 1) / row : -((-dy + row - 1) / row);
        ScrollTo(top_ + rows);
    }
    if (dx != 0) {
        // The offset stops where the last column's right edge meets the edge of the view; columns
        // narrower than the view leave it at 0.
        int most = std::max(0, TotalColumnWidth() - ViewWidth());
        scrollX_ = std::clamp(scrollX_ + dx, 0, most);
        Invalidate();
    }
}

void TCustomListView::EnsureVisible(int index)
{
    if (index < 0 || index >= items_->Count())
        return;
    // A row already in view moves nothing. Otherwise the list scrolls just far enough: from top 0
    // with 8 rows shown, index 10 gives top 3 and becomes the last whole row.
    int shown = std::max(1, VisibleRowCount());
    if (index < top_)
        ScrollTo(index);
    else if (index >= top_ + shown)
        ScrollTo(index - shown + 1);
}

TRect TCustomListView::RowRect(int index) const
{
    // Nothing is clipped: a row above top_ gets a rectangle above the rows' area, and one far
    // below lies past the client area. Callers that need a visible row must check that themselves.
    int top = HeaderPixels() + (index - top_) * RowPixels();
    int right = viewStyle_ == vsReport && columns_->Count() > 0 ? TotalColumnWidth() - scrollX_ : ClientWidth();
    return {-scrollX_, top, right, top + RowPixels()};
}

TRect TCustomListView::ItemRect(int index, TDisplayCode code) const
{
    if (viewStyle_ == vsIcon)
        return IconItemRect(index, code);
    TRect row = RowRect(index);
    // drSelectBounds is the whole row with row selection alone; without it the code falls through
    // to the end and gives the icon and label of the first column.
    if (code == drBounds || (code == drSelectBounds && rowSelect_))
        return row;
    int left = row.Left + (checkboxes_ ? kCheckRight + 2 : 0);
    TRect icon{left, row.Top, left + (smallImages_ ? smallImages_->Width() : 0), row.Bottom};
    if (code == drIcon)
        return icon;
    int right = viewStyle_ == vsReport && columns_->Count() > 0 ? row.Left + columns_->Items(0)->Width() : row.Right;
    // A first column narrower than the check box and icon would turn the label inside out, so its
    // right edge never lies left of its start.
    TRect label{icon.Right, row.Top, std::max(icon.Right, right), row.Bottom};
    if (code == drLabel)
        return label;
    return {icon.Left, row.Top, label.Right, row.Bottom};
}

int TCustomListView::ColumnAt(int x) const
{
    int left = -scrollX_;
    for (int c = 0; c < columns_->Count(); ++c) {
        int right = left + columns_->Items(c)->Width();
        // The right edge belongs to the next column, so each x has one column at most; an x beyond
        // the last column gives -1.
        if (x >= left && x < right)
            return c;
        left = right;
    }
    return -1;
}

TListItem* TCustomListView::GetItemAt(int x, int y) const
{
    if (viewStyle_ == vsIcon) {
        // In the icon view an item is hit on its icon or its caption's box, not in the empty part
        // of the cell below them. Where two overlap the lower index wins.
        auto inside = [x, y](const TRect& r) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; };
        for (int i = 0; i < items_->Count(); ++i)
            if (inside(IconItemRect(i, drIcon)) || inside(IconItemRect(i, drLabel)))
                return items_->Item(i);
        return nullptr;
    }
    if (y < HeaderPixels() || y >= ClientHeight())
        return nullptr;
    // The test above goes by the client height, not by the count of whole rows, so a row cut off
    // at the bottom can be hit too.
    int index = top_ + (y - HeaderPixels()) / RowPixels();
    if (index < 0 || index >= items_->Count())
        return nullptr;
    if (viewStyle_ == vsReport && columns_->Count() > 0) {
        // Without whole-row selection only the first column holds the item.
        int right = (rowSelect_ ? TotalColumnWidth() : columns_->Items(0)->Width()) - scrollX_;
        if (x < -scrollX_ || x >= right)
            return nullptr;
    }
    return items_->Item(index);
}

std::optional<TPoint> TCustomListView::HeaderPoint(int column) const
{
    if (HeaderPixels() == 0 || column < 0 || column >= columns_->Count())
        return std::nullopt;
    int left = -scrollX_;
    for (int c = 0; c < column; ++c)
        left += columns_->Items(c)->Width();
    int x = left + columns_->Items(column)->Width() / 2;
    // The column's middle must be in view, even if a part of the column is. With columns 100 wide,
    // column 1 has its middle at 150; scrolled by 160 that is -10 and there is no point, though 40
    // pixels still show.
    if (x < 0 || x >= ViewWidth())
        return std::nullopt;
    return TPoint{x, kHeaderPixels / 2};
}

std::optional<TPoint> TCustomListView::ItemPoint(int index) const
{
    if (viewStyle_ == vsIcon) {
        if (index < 0 || index >= items_->Count())
            return std::nullopt;
        const TRect icon = IconItemRect(index, drIcon);
        const TPoint centre{icon.Left + icon.Width() / 2, icon.Top + icon.Height() / 2};
        const TRect client = ClientRect();
        // The whole icon need not be visible, but its centre must lie in the client area.
        if (centre.X < client.Left || centre.X >= client.Right || centre.Y < client.Top || centre.Y >= client.Bottom)
            return std::nullopt;
        return centre;
    }
    if (index < top_ || index >= items_->Count() || index >= top_ + VisibleRowCount())
        return std::nullopt;
    // The point lies where the text starts, beyond the check box: x = 26 with boxes and no
    // scrolling, so a press there selects the row instead of toggling its check.
    int x = (checkboxes_ ? kCheckRight + 2 : 0) + kTextIndent - scrollX_;
    return TPoint{x, RowRect(index).Top + RowPixels() / 2};
}

void TCustomListView::SelectAll()
{
    if (!multiSelect_)
        return;
    // Inside an update Changed returns early, which spares a clamp and repaint for each row.
    // EndUpdate has to run on the exception path too, or the count would stay above zero and
    // Changed would go on doing nothing.
    items_->BeginUpdate();
    try {
        for (size_t i = 0; i < items_->items_.size(); ++i)
            items_->items_[i]->SetSelected(true);
    } catch (...) {
        items_->EndUpdate();
        throw;
    }
    items_->EndUpdate();
}

void TCustomListView::ClearSelection()
{
    for (size_t i = 0; i < items_->items_.size(); ++i)
        items_->items_[i]->SetSelected(false);
}

void TCustomListView::Clear() { items_->Clear(); }

bool TCustomListView::AlphaSort() { return CustomSort(nullptr, 0); }

bool TCustomListView::CustomSort(TLVCompare compare, LPARAM data)
{
    auto order = [&](TListItem* a, TListItem* b) {
        // A compare function passed in goes first, then the OnCompare event, and the captions
        // decide if there is neither. A negative result puts the first row ahead.
        if (compare)
            return compare(reinterpret_cast<LPARAM>(a), reinterpret_cast<LPARAM>(b), data) < 0;
        if (OnCompare) {
            int result = 0;
            OnCompare(this, a, b, static_cast<int>(data), result);
            return result < 0;
        }
        return CompareCaptions(a->Caption(), b->Caption()) < 0;
    };
    // Sorted on a copy: a comparison that raises leaves the rows as they were.
    std::vector<TListItem*> sorted = items_->items_;
    // Rows that compare equal keep their order, so sorting by one column and then by another keeps
    // the first order within equal values. Pointers are moved, not items, so item addresses stay
    // valid.
    std::stable_sort(sorted.begin(), sorted.end(), order);
    items_->items_ = std::move(sorted);
    Changed();
    return true;
}

void TCustomListView::ColumnsChanged()
{
    // Narrower or fewer columns can leave the offset beyond the new end, which would show empty
    // space.
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, TotalColumnWidth() - ViewWidth()));
    Invalidate();
}

void TCustomListView::ColClick(TListColumn* column)
{
    if (OnColumnClick)
        OnColumnClick(this, column);
}

void TCustomListView::ColRightClick(TListColumn* column, TPoint point)
{
    if (OnColumnRightClick)
        OnColumnRightClick(this, column, point);
}

void TCustomListView::Delete(TListItem*) {}

void TCustomListView::Change(TListItem* item, TItemChange change)
{
    if (OnChange)
        OnChange(this, item, change);
}

void TCustomListView::ShareTexts(TListItem& item)
{
    // Drops the item's own texts and marks it as shared; its texts are then a matter for
    // SharedText and SharedSubItemCount, which in this class answer an empty text and no sub
    // items.
    item.texts_.reset();
    item.shared_ = true;
}

AnsiString TCustomListView::SharedText(const TListItem&, int) const { return {}; }

int TCustomListView::SharedSubItemCount(const TListItem&) const { return 0; }

void TCustomListView::ItemAdded()
{
    // A scroll range set by message described the rows as they were, so a new row drops it and the
    // bar follows the item count again.
    vertRange_.reset();
    Changed();
}

void TCustomListView::ItemRemoving(TListItem* item, int index)
{
    // An edit open on this item is cancelled first, so that editing_ does not go on pointing at an
    // item that is leaving the list.
    if (item == editing_)
        EndEdit(false);
    Delete(item);
    vertRange_.reset();
    // The anchor stays on its row: with anchor 5, removing row 3 makes it 4. Removing row 5 itself
    // also gives 4, and an anchor of 0 stays at 0.
    if (anchor_ >= index && anchor_ > 0)
        --anchor_;
}

void TCustomListView::SelectionChanging(TListItem* item, bool selected)
{
    // Only selecting in a single choice list affects other rows; deselecting, or any change with
    // MultiSelect, passes through.
    if (!selected || multiSelect_)
        return;
    for (size_t i = 0; i < items_->items_.size(); ++i)
        if (items_->items_[i] != item)
            items_->items_[i]->SetSelected(false);
}

void TCustomListView::SelectionChanged(TListItem* item, bool selected)
{
    // The general change event comes before OnSelectItem, and the repaint is asked for after both,
    // so it covers what the handlers changed.
    Change(item, ctState);
    if (OnSelectItem)
        OnSelectItem(this, item, selected);
    Changed();
}

void TCustomListView::FocusChanging(TListItem* item)
{
    // Keeps the focus mark on one item at most: the others lose the flag directly, and each that
    // had it reports a ctState change of its own.
    for (TListItem* other : items_->items_)
        if (other != item && other->focused_) {
            other->focused_ = false;
            Change(other, ctState);
        }
}

void TCustomListView::Changed()
{
    // During an update nothing is clamped or repainted, so code running meanwhile must allow for a
    // top_ beyond the last row.
    if (items_->UpdateCount() > 0)
        return;
    top_ = std::clamp(top_, 0, MaxTopIndex());
    Invalidate();
}

void TCustomListView::SelectRange(int from, int to)
{
    // The ends may come in either order: from 5 to 2 selects rows 2 to 5. Rows outside are cleared
    // first, and rows already selected inside the range are not switched off on the way.
    if (from > to)
        std::swap(from, to);
    for (int i = 0; i < items_->Count(); ++i)
        if (i < from || i > to)
            items_->Item(i)->SetSelected(false);
    for (int i = from; i <= to; ++i)
        items_->Item(i)->SetSelected(true);
}

void TCustomListView::PressAt(TPoint at, TShiftState shift, bool right)
{
    // Adding scrollX_ turns the mouse position into one on the unscrolled row, because the box
    // scrolls away with the columns. A right press on the box is handled as a press on the row.
    bool onBox = checkboxes_ && at.X + scrollX_ >= kCheckLeft && at.X + scrollX_ <= kCheckRight;
    if (onBox && !right) {
        // The box changes the check alone; the selection stays.
        if (TListItem* boxed = GetItemAt(at.X, at.Y))
            boxed->SetChecked(!boxed->Checked());
        return;
    }
    TListItem* item = GetItemAt(at.X, at.Y);
    if (!item) {
        // A press on empty space clears the selection, except with Ctrl or Shift in a multiple
        // choice list, where the user is still building it.
        if (!(multiSelect_ && (shift.Contains(ssCtrl) || shift.Contains(ssShift))))
            ClearSelection();
        return;
    }
    int index = item->Index();
    if (right) {
        // A right press on a selected row leaves a group selection whole, so a command for the
        // group can follow; on an unselected row it selects that row alone.
        if (!item->Selected())
            SetSelected(item);
        return;
    }
    if (multiSelect_ && shift.Contains(ssCtrl)) {
        item->SetSelected(!item->Selected());
        item->SetFocused(true);
        anchor_ = index;
    } else if (multiSelect_ && shift.Contains(ssShift)) {
        // The anchor does not move with Shift, so successive presses span from the same row: with
        // anchor 3, a press on 6 selects 3 to 6 and one on 1 then selects 1 to 3. Without an
        // anchor the pressed row is selected alone.
        SelectRange(anchor_ < 0 ? index : anchor_, index);
        item->SetFocused(true);
    } else {
        SetSelected(item);
        anchor_ = index;
    }
}

void TCustomListView::MoveTo(int index, TShiftState shift)
{
    TListItem* item = items_->Item(index);
    if (multiSelect_ && shift.Contains(ssShift)) {
        SelectRange(anchor_ < 0 ? index : anchor_, index);
        item->SetFocused(true);
    } else if (multiSelect_ && shift.Contains(ssCtrl)) {
        // With Ctrl a key moves the focus mark alone; the selection and the anchor stay, so rows
        // can be passed over without losing the group.
        item->SetFocused(true);
    } else {
        SetSelected(item);
        anchor_ = index;
    }
    EnsureVisible(index);
}

bool TCustomListView::WantsKey(WORD key) const
{
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT: case VK_SPACE:
        return true;
    case VK_LEFT: case VK_RIGHT:
        // Left and Right are claimed where HandleKey has a sideways move for them: between icon
        // cells, or across the columns of a report.
        return viewStyle_ == vsIcon || viewStyle_ == vsReport;
    default:
        return false;
    }
}

void TCustomListView::HandleKey(WORD& key, TShiftState shift)
{
    int count = items_->Count();
    if (count == 0)
        return;
    TListItem* focused = ItemFocused();
    // Movement starts from the focused row, else from the first selected one. With neither,
    // current is -1 and the arrow and page keys go to row 0.
    if (!focused)
        focused = Selected();
    int current = focused ? focused->Index() : -1;
    if (key == VK_F2) {
        // The key is used up even when no edit can start, so F2 goes no further in a read-only
        // list.
        if (focused && !readOnly_)
            StartEdit(focused);
        key = 0;
        return;
    }
    // A page is one row less than what is shown, so one row stays in sight as a landmark: 8
    // visible rows give a step of 7.
    int page = std::max(1, VisibleRowCount() - 1);
    // In the icon view a step across the lines of cells passes a whole line.
    int across = 1, along = 1;
    if (viewStyle_ == vsIcon)
        (iconOptions_->Arrangement() == iaTop ? across : along) = IconsPerLine();
    if (viewStyle_ == vsReport && (key == VK_LEFT || key == VK_RIGHT)) {
        // The rows of a report stand one under the other: across is the columns, which scroll.
        Perform(WM_HSCROLL, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0);
        key = 0;
        return;
    }
    int target = -1;
    switch (key) {
    case VK_UP: target = current < 0 ? 0 : current - across; break;
    case VK_DOWN: target = current < 0 ? 0 : current + across; break;
    case VK_LEFT: target = current < 0 ? 0 : current - along; break;
    case VK_RIGHT: target = current < 0 ? 0 : current + along; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_PRIOR: target = current < 0 ? 0 : current - page; break;
    case VK_NEXT: target = current < 0 ? 0 : current + page; break;
    case VK_SPACE:
        if (checkboxes_ && focused)
            focused->SetChecked(!focused->Checked());
        key = 0;
        return;
    default:
        return;
    }
    // A step past either end stops at the first or last row: in icons laid out 3 per line, Up from
    // row 1 gives -2 and so row 0.
    MoveTo(std::clamp(target, 0, count - 1), shift);
    key = 0;
}

void TCustomListView::KeyUp(WORD& key, TShiftState shift)
{
    // Return or Escape closes the editor on the key's way down, and the focus returns to the list
    // before the key comes up. That release is swallowed here, or the list's handlers would see
    // the end of a press they never got. A release of any other key clears the mark and goes on as
    // usual.
    if (swallowKeyUp_ != 0 && key == swallowKeyUp_) {
        swallowKeyUp_ = 0;
        key = 0;
        return;
    }
    swallowKeyUp_ = 0;
    TWinControl::KeyUp(key, shift);
}

void TCustomListView::StartEdit(TListItem* item)
{
    if (readOnly_ || !item || item->ListView() != this)
        return;
    // One editor serves the whole list, so an edit still open is accepted before the next begins.
    // This happens before OnEditing asks about the new item.
    if (editing_)
        EndEdit(true);
    bool allow = true;
    if (OnEditing)
        OnEditing(this, item, allow);
    if (!allow)
        return;
    // The editor is created at the first edit and reused after that, hidden in between. Its
    // handlers are set once and act on whatever editing_ names at the time.
    if (!editor_) {
        editor_ = Create<TEdit>(this);
        editor_->SetParent(this);
        editor_->SetVisible(false);
        editor_->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
            if (key == VK_RETURN || key == VK_ESCAPE) {
                const bool accept = key == VK_RETURN;
                swallowKeyUp_ = key;
                key = 0;
                EndEdit(accept);
            }
        };
        // Leaving the editor in any way other than Escape, such as by clicking elsewhere, keeps
        // the text.
        editor_->OnExit = [this](TObject*) { EndEdit(true); };
    }
    editing_ = item;
    const TRect label = item->DisplayRect(drLabel);
    // The editor covers the label but has a minimum size, at least 20 pixels wide and the font's
    // height plus 6, so that a narrow column still leaves something to type in.
    editor_->SetBounds(label.Left, label.Top, std::max(label.Width(), 20), std::max(label.Height(), std::abs(Font()->Height()) + 6));
    editor_->SetText(item->Caption());
    editor_->SetVisible(true);
    editor_->SetFocus();
    editor_->SelectAll();
}

void TCustomListView::EndEdit(bool accept)
{
    TListItem* item = editing_;
    if (!item || !editor_)
        return;
    // Cleared before the focus moves, because SetFocus makes the editor fire OnExit, which calls
    // EndEdit(true) again. That second call then finds no item and returns; otherwise Escape would
    // end up accepting the text.
    editing_ = nullptr;
    AnsiString text = editor_->Text();
    if (editor_->Focused() && CanFocus())
        SetFocus();
    editor_->SetVisible(false);
    if (!accept)
        return;
    // The handler runs before the caption is set, so the item still shows its old text while the
    // new one is passed beside it.
    if (OnEdited)
        OnEdited(this, item, text);
    item->SetCaption(text);
}

void TCustomListView::ScrollMessage(UINT message, WPARAM wParam)
{
    auto request = LOWORD(wParam);
    int position = HIWORD(wParam);
    if (message == WM_VSCROLL) {
        int page = std::max(1, VisibleRowCount());
        switch (request) {
        case SB_LINEUP: ScrollTo(top_ - 1); break;
        case SB_LINEDOWN: ScrollTo(top_ + 1); break;
        case SB_PAGEUP: ScrollTo(top_ - page); break;
        case SB_PAGEDOWN: ScrollTo(top_ + page); break;
        case SB_THUMBPOSITION: case SB_THUMBTRACK: ScrollTo(position); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(MaxTopIndex()); break;
        default: break;
        }
        return;
    }
    switch (request) {
    case SB_LINELEFT: Scroll(-kHorzLine, 0); break;
    case SB_LINERIGHT: Scroll(kHorzLine, 0); break;
    case SB_PAGEUP: Scroll(-ViewWidth(), 0); break;
    case SB_PAGEDOWN: Scroll(ViewWidth(), 0); break;
    // Scroll takes a distance and the message gives a position, so the current offset is
    // subtracted. The bottom request below passes the whole column width and relies on Scroll to
    // clamp it.
    case SB_THUMBPOSITION: case SB_THUMBTRACK: Scroll(position - scrollX_, 0); break;
    case SB_TOP: Scroll(-scrollX_, 0); break;
    case SB_BOTTOM: Scroll(TotalColumnWidth(), 0); break;
    default: break;
    }
}

void TCustomListView::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_VSCROLL:
    case WM_HSCROLL:
        ScrollMessage(message.Msg, message.WParam);
        return;
    case SBM_GETSCROLLINFO: {
        // Icons stand where their cells are and scroll nowhere: the view keeps no bar.
        if (viewStyle_ == vsIcon)
            return;
        auto* info = reinterpret_cast<SCROLLINFO*>(message.LParam);
        if (message.WParam == static_cast<WPARAM>(SB_VERT)) {
            info->nMin = vertRange_ ? vertRange_->nMin : 0;
            info->nMax = vertRange_ ? vertRange_->nMax : std::max(0, items_->Count() - 1);
            info->nPage = vertRange_ ? vertRange_->nPage : static_cast<UINT>(VisibleRowCount());
            info->nPos = info->nTrackPos = top_;
        } else {
            info->nMin = 0;
            info->nMax = std::max(0, TotalColumnWidth() - 1);
            info->nPage = static_cast<UINT>(ViewWidth());
            info->nPos = info->nTrackPos = scrollX_;
        }
        message.Result = 1;
        return;
    }
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(message.LParam);
        // For the horizontal bar a new position is the one thing accepted, since its range always
        // follows from the column widths.
        if (message.WParam != static_cast<WPARAM>(SB_VERT)) {
            if (info->fMask & SIF_POS)
                Scroll(info->nPos - scrollX_, 0);
            message.Result = scrollX_;
            return;
        }
        SCROLLINFO range;
        // Fields left out of the mask keep their value: from the range set before, or from the row
        // count and visible rows if none was set.
        range.nMax = std::max(0, items_->Count() - 1);
        range.nPage = static_cast<UINT>(VisibleRowCount());
        if (vertRange_)
            range = *vertRange_;
        if (info->fMask & SIF_RANGE) {
            range.nMin = info->nMin;
            range.nMax = info->nMax;
        }
        if (info->fMask & SIF_PAGE)
            range.nPage = info->nPage;
        // Stored before scrolling because MaxTopIndex, which ScrollTo clamps with, reads it.
        // Without a new position ScrollTo(top_) still pulls the old one into the new range.
        vertRange_ = range;
        if (info->fMask & SIF_POS)
            ScrollTo(info->nPos);
        else
            ScrollTo(top_);
        message.Result = top_;
        return;
    }
    case LVM_GETITEMCOUNT: message.Result = items_->Count(); return;
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<TRect*>(message.LParam);
        const int index = static_cast<int>(message.WParam);
        // The caller passes the wanted part in rect->Left, which is checked here because it
        // indexes kCodes below; the same rectangle is then overwritten with the answer.
        if (!rect || index < 0 || index >= items_->Count() || rect->Left < LVIR_BOUNDS || rect->Left > LVIR_SELECTBOUNDS) {
            message.Result = 0;
            return;
        }
        constexpr TDisplayCode kCodes[] = {drBounds, drIcon, drLabel, drSelectBounds};
        *rect = ItemRect(index, kCodes[rect->Left]);
        message.Result = 1;
        return;
    }
    case LVM_GETTEXTBKCOLOR: message.Result = static_cast<LRESULT>(textBkColor_); return;
    case LVM_SETTEXTBKCOLOR:
        // Set again while painting (a custom draw does), the same colour asks for no new paint.
        if (textBkColor_ != static_cast<DWORD>(message.LParam)) {
            textBkColor_ = static_cast<DWORD>(message.LParam);
            Invalidate();
        }
        message.Result = 1;
        return;
    case LVM_SETWORKAREAS: {
        const auto* rects = reinterpret_cast<const TRect*>(message.LParam);
        // A null pointer or a count of zero empties the list, and icons go back to using the whole
        // client area.
        workAreas_.assign(rects, rects ? rects + message.WParam : rects);
        Changed();
        return;
    }
    case LVM_GETWORKAREAS: {
        auto* rects = reinterpret_cast<TRect*>(message.LParam);
        // Copies no more than the caller has room for and no more areas than exist; entries beyond
        // that are left untouched.
        for (size_t i = 0; rects && i < message.WParam && i < workAreas_.size(); ++i)
            rects[i] = workAreas_[i];
        return;
    }
    case LVM_GETNUMBEROFWORKAREAS:
        if (auto* count = reinterpret_cast<UINT*>(message.LParam))
            *count = static_cast<UINT>(workAreas_.size());
        return;
    case LVM_GETTOPINDEX: message.Result = TopItem() ? top_ : 0; return;
    case LVM_GETCOUNTPERPAGE: message.Result = VisibleRowCount(); return;
    case LVM_GETSELECTEDCOUNT: message.Result = SelCount(); return;
    case LVM_ENSUREVISIBLE:
        EnsureVisible(static_cast<int>(message.WParam));
        message.Result = 1;
        return;
    case LVM_SCROLL:
        Scroll(static_cast<int>(static_cast<intptr_t>(message.WParam)), static_cast<int>(message.LParam));
        message.Result = 1;
        return;
    default:
        break;
    }

    bool press = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDOWN;
    bool mouse = press || message.Msg == WM_LBUTTONUP || message.Msg == WM_RBUTTONUP || message.Msg == WM_MOUSEMOVE;
    if (mouse) {
        TPoint at = PointFromLParam(message.LParam);
        // The header is a window of its own: its clicks reach neither the rows nor the list's
        // mouse events.
        if (at.Y >= 0 && at.Y < HeaderPixels()) {
            if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) {
                // A header click is a press and a release on the same column: pressed on 2 and
                // released on 3 does nothing. A double click counts as a press, so its release
                // clicks again.
                pressedHeader_ = ColumnAt(at.X);
                return;
            }
            if (message.Msg == WM_LBUTTONUP) {
                int column = ColumnAt(at.X);
                bool clicked = column >= 0 && column == pressedHeader_;
                pressedHeader_ = -1;
                if (clicked && columnClick_)
                    ColClick(columns_->Items(column));
                return;
            }
            if (message.Msg == WM_RBUTTONUP) {
                int column = ColumnAt(at.X);
                if (column >= 0)
                    ColRightClick(columns_->Items(column), at);
            }
            // Right presses and releases over the header go on to the base class below, without
            // passing through PressAt; mouse moves stop here.
            if (message.Msg != WM_RBUTTONDOWN && message.Msg != WM_RBUTTONUP)
                return;
        } else if (press) {
            // Forgets an earlier press on the header, so that a release there after a press on the
            // rows is no column click.
            pressedHeader_ = -1;
            if (message.Msg != WM_RBUTTONDOWN && !Focused()) {
                // The focus moves before the click; an exit that keeps the focus cancels it.
                SetFocus();
                if (!Focused())
                    return;
            }
            // The selection is up to date before the base class handles the press, so mouse
            // handlers called from there see the row under the pointer as chosen.
            PressAt(at, zq::InputShift(), message.Msg == WM_RBUTTONDOWN);
        }
    }
    TWinControl::WndProc(message);
}

void TCustomListView::PaintItem(int index, TListItem* item)
{
    // With hideSelection_ the highlight shows while the list has the focus; without it, at any
    // time.
    bool showSelected = item->Selected() && (Focused() || !hideSelection_);
    TCustomDrawState state;
    if (showSelected)
        state << cdsSelected;
    if (item->Focused())
        state << cdsFocused;
    // Font and colours are set afresh for each item because the canvas is shared and a handler may
    // have changed them for the row before. They come before the events so that a handler can
    // override them for this row.
    canvas_.Font()->Assign(Font());
    canvas_.Brush()->Color = showSelected ? clHighlight : Color();
    canvas_.Font()->SetColor(showSelected ? clHighlightText : Font()->Color());
    bool defaultDraw = true;
    if (OnCustomDrawItem)
        OnCustomDrawItem(this, item, state, defaultDraw);
    // The advanced event is asked only if the simple one left the default drawing on. A no from
    // either ends the item here, without the post-paint call.
    if (defaultDraw && OnAdvancedCustomDrawItem)
        OnAdvancedCustomDrawItem(this, item, state, cdPrePaint, defaultDraw);
    if (!defaultDraw)
        return;
    if (viewStyle_ == vsIcon) {
        PaintIcon(index, item, showSelected);
        bool after = true;
        if (OnAdvancedCustomDrawItem)
            OnAdvancedCustomDrawItem(this, item, state, cdPostPaint, after);
        return;
    }
    TRect row = RowRect(index);
    canvas_.FillRect(row);
    if (checkboxes_)
        canvas_.Rectangle(kCheckLeft - scrollX_, row.Top + 2, kCheckRight + 1 - scrollX_, row.Bottom - 2);
    int columns = viewStyle_ == vsReport ? std::max(1, columns_->Count()) : 1;
    int left = -scrollX_;
    for (int c = 0; c < columns; ++c) {
        int width = c < columns_->Count() ? columns_->Items(c)->Width() : row.Width();
        TRect cell{left, row.Top, left + width, row.Bottom};
        // Moved on before the event, so a cell that a handler draws itself does not shift the
        // cells after it.
        left += width;
        bool drawCell = true;
        if (OnCustomDrawSubItem)
            OnCustomDrawSubItem(this, item, c, state, drawCell);
        if (!drawCell)
            continue;
        AnsiString text = CellText(*item, c);
        // In the first column the text makes room for the check box, starting at 4 + 22 = 26
        // pixels.
        int textLeft = cell.Left + kTextIndent + (c == 0 && checkboxes_ ? kCheckRight + 2 : 0);
        // The first column is drawn from the left whatever its alignment says. In the others, a
        // text of 30 pixels in a cell of 100 starts at 66 when right aligned and at 35 when
        // centred.
        TAlignment alignment = c < columns_->Count() && c > 0 ? columns_->Items(c)->Alignment() : taLeftJustify;
        int textWidth = canvas_.TextWidth(text);
        if (alignment == taRightJustify)
            textLeft = cell.Right - kTextIndent - textWidth;
        else if (alignment == taCenter)
            textLeft = cell.Left + (cell.Width() - textWidth) / 2;
        canvas_.TextRect(cell, textLeft, cell.Top + 2, text);
    }
    if (gridLines_) {
        canvas_.MoveTo(row.Left, row.Bottom - 1);
        canvas_.LineTo(row.Right, row.Bottom - 1);
    }
    bool after = true;
    if (OnAdvancedCustomDrawItem)
        OnAdvancedCustomDrawItem(this, item, state, cdPostPaint, after);
}

void TCustomListView::PaintHeader()
{
    if (HeaderPixels() == 0)
        return;
    // The header starts at the same offset as the rows, so the titles stay above their columns
    // when scrolled sideways.
    int left = -scrollX_;
    for (int c = 0; c < columns_->Count(); ++c) {
        const TListColumn* column = columns_->Items(c);
        TRect cell{left, 0, left + column->Width(), kHeaderPixels};
        int textLeft = cell.Left + kTextIndent;
        if (smallImages_ && column->ImageIndex() >= 0) {
            smallImages_->Draw(&canvas_, textLeft, (kHeaderPixels - smallImages_->Height()) / 2, column->ImageIndex());
            textLeft += smallImages_->Width() + kTextIndent;
        }
        canvas_.TextRect(cell, textLeft, 2, column->Caption());
        left = cell.Right;
    }
}

void TCustomListView::PaintIcon(int index, TListItem* item, bool selected)
{
    const TRect icon = IconItemRect(index, drIcon);
    if (largeImages_)
        largeImages_->Draw(&canvas_, icon.Left + (icon.Width() - largeImages_->Width()) / 2,
                           icon.Top + (icon.Height() - largeImages_->Height()) / 2, item->ImageIndex());
    TRect label = IconItemRect(index, drLabel);
    // The highlight goes before the text background colour. CLR_NONE lets what lies behind the
    // caption show through, and CLR_DEFAULT stands for the list's own colour.
    if (selected) {
        canvas_.Brush()->Style = bsSolid;
        canvas_.Brush()->Color = clHighlight;
    } else if (textBkColor_ == CLR_NONE) {
        canvas_.Brush()->Style = bsClear;
    } else {
        canvas_.Brush()->Style = bsSolid;
        canvas_.Brush()->Color = textBkColor_ == CLR_DEFAULT ? Color() : static_cast<TColor>(textBkColor_);
    }
    canvas_.DrawText(item->Caption(), label, kIconLabelFormat | DT_NOPREFIX);
    // The brush is shared with the other items, so a clear style must not outlast this one.
    canvas_.Brush()->Style = bsSolid;
}

void TCustomListView::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    canvas_.Brush()->Color = Color();
    TRect client = ClientRect();
    bool defaultDraw = true;
    // Handlers are asked before anything is drawn, the background included; if either declines
    // default drawing, header and items are skipped too.
    if (OnCustomDraw)
        OnCustomDraw(this, client, defaultDraw);
    if (defaultDraw && OnAdvancedCustomDraw)
        OnAdvancedCustomDraw(this, client, cdPrePaint, defaultDraw);
    if (!defaultDraw)
        return;
    canvas_.FillRect(client);
    PaintHeader();
    const bool icons = viewStyle_ == vsIcon;
    int first = icons ? 0 : top_;
    // One row more than fits whole is drawn, for the part of a row at the bottom edge. Icons do
    // not scroll, so all of them are drawn.
    int last = icons ? items_->Count() : std::min(items_->Count(), top_ + VisibleRowCount() + 1);
    for (int i = first; i < last; ++i)
        PaintItem(i, items_->Item(i));
    bool after = true;
    if (OnAdvancedCustomDraw)
        OnAdvancedCustomDraw(this, client, cdPostPaint, after);
}

void TCustomListView::ViewContent(zq::TControlView& view) const
{
    if (ReadOnly())
        view.states.emplace_back("read-only");
    ViewList(*this, view);
}
