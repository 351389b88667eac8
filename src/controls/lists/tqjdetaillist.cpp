/*
 * Lays name and value pairs out in the cells of a list, several pairs to a row. The Add methods
 * take records or separated texts, cut them into pairs and pass these to PlacePair, which starts a
 * row or extends the last one. Once the rows are in, the column widths are worked out from the
 * widest name. Names stand in the even columns and values in the odd ones, and both the filling
 * and the measuring depend on that.
 */
#include "controls/lists/tqjdetaillist.h"

#include <algorithm>

#include "core/stringhelpers.h"

const TClassInfo& TQJDetailList::Info()
{
    static const auto info = TClassInfo::Make<TQJDetailList>("TQJDetailList", TCustomQJListView::Info(), [](TPublisher& p) {
        Publish(p, {"Align", "Anchors", "Language", "Items", "Columns", "TabOrder", "TabStop", "PopupMenu",
                    "OnSelectItem", "OnDblClick", "AutoSize", "Visible", "ShowColumnHeaders", "RowSelect", "Font",
                    "ParentFont", "ImeName", "Color", "OddRowColor", "EvenRowColor", "BackColor", "FontColor",
                    "TrimData"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJDetailList> registered;
}

TQJDetailList::TQJDetailList(TComponent* owner) : TCustomQJListView(owner)
{
    Claim(Info());
    // Four equal columns to begin with, for example 50 each at a width of 221. AdjustColWidth
    // replaces these widths once there are rows.
    for (int i = 0; i < 4; ++i)
        Columns()->Add()->SetWidth((Width() - 21) / 4);
    SetShowColumnHeaders(false);
    SetGridLines(false);
    SetRowSelect(true);
    SetRowHeight(16);
    SetAutoSize(true);
}

// The counter n starts at 1 and belongs to the caller. With two pairs to a row, n = 1 and n = 3
// start rows while n = 2 extends the last one. A single pair needs its own test, as n % 1 is 0 and
// never 1. The caller must make sure pairs is above 0.
void TQJDetailList::PlacePair(int pairs, int& n, const std::string& name, const std::string& value)
{
    if (pairs == 1 || n % pairs == 1) {
        TListItem* row = Items()->Add();
        row->SetCaption(AnsiString(name));
        row->SubItems()->Add(AnsiString(value));
    } else if (Items()->Count() > 0) {
        TStrings* sub = Items()->Item(Items()->Count() - 1)->SubItems();
        sub->Add(AnsiString(name));
        sub->Add(AnsiString(value));
    }
    ++n;
}

void TQJDetailList::Add(QJProperty& record)
{
    const int pairs = Columns()->Count() / 2;
    // Counting afresh for each record puts its first pair on a new row, even if the last row still
    // has space.
    int n = 1;
    Items()->BeginUpdate();
    // Without two columns a pair has no place.
    if (pairs > 0)
        for (const auto& [key, value] : record) {
            // Only the first dash counts: "01-Name" gives "Name" and "a-b-c" gives "b-c". A key
            // without a dash is shown whole.
            const size_t dash = key.find('-');
            PlacePair(pairs, n, dash == std::string::npos ? std::string(key) : key.substr(dash + 1), value);
        }
    Items()->EndUpdate();
    AdjustColWidth();
}

void TQJDetailList::Add(QJPropertyVector& records)
{
    for (QJProperty& record : records)
        Add(record);
}

void TQJDetailList::Add(const QJStringVector& texts, const std::string& separator)
{
    const int columns = Columns()->Count();
    Items()->BeginUpdate();
    if (!separator.empty()) {
        const int pairs = columns / 2;
        int n = 1;
        for (const QJString& text : texts) {
            QJStringVector pieces = SplitText(text, separator, false);
            // A text without a value still gets its pair, with an empty value. One that splits
            // into more than two pieces is passed over and does not advance n, so it leaves no
            // gap.
            if (pieces.size() == 1)
                pieces.emplace_back();
            if (pieces.size() == 2 && pairs > 0)
                PlacePair(pairs, n, pieces[0], pieces[1]);
        }
    } else if (columns > 1) {
        TListItem* row = nullptr;
        for (size_t i = 0; i < texts.size(); ++i) {
            const AnsiString text(std::string(texts[i]));
            // With 4 columns, texts 0 and 4 start rows and the others become sub items. Index 0
            // always starts one, so row is set before it is used below.
            if (i % static_cast<size_t>(columns) == 0) {
                row = Items()->Add();
                row->SetCaption(text);
            } else {
                row->SubItems()->Add(text);
            }
        }
    }
    Items()->EndUpdate();
    AdjustColWidth();
}

// Measures names only: the caption and the sub items 1, 3, 5 and so on, as sub item 0 is the first
// value. The canvas takes the list's font first, or the widths would not match the text drawn.
int TQJDetailList::GetMaxColWidth()
{
    Canvas()->Font()->Assign(Font());
    int widest = 0;
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *Items()->Item(i);
        widest = std::max(widest, Canvas()->TextWidth(item.Caption()));
        for (int s = 1; s < item.SubItems()->Count(); s += 2)
            widest = std::max(widest, Canvas()->TextWidth(item.SubItems()->Strings(s)));
    }
    return widest;
}

void TQJDetailList::AdjustColWidth()
{
    const int columns = Columns()->Count();
    if (columns % 2 != 0 || !AutoSize() || Items()->Count() == 0)
        return;
    Columns()->BeginUpdate();
    const int nameWidth = GetMaxColWidth() + 16;
    // With 4 columns, a client width of 400 and a name width of 80, the names take 160 and each
    // value column gets (400 - 160) / 2 = 120.
    const int valueWidth = (ClientWidth() - (columns * nameWidth) / 2) / (columns / 2);
    for (int c = 0; c < columns; ++c)
        Column(c)->SetWidth(c % 2 == 0 ? nameWidth : valueWidth);
    Columns()->EndUpdate();
    Scroll(0, 0);
}

void TQJDetailList::AdjustSize()
{
    if (AutoSize() && Items()->Count() > 0)
        AdjustColWidth();
}
