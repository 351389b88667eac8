// The sum strips of the data list view and the scrolling that keeps its last rows above them.

#include <memory>

#include "controls/input/msgpool.h"
#include "controls/lists/tfrmsumdetail.h"
#include "controls/lists/tqjdatalistview.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tspeedbutton.h"
#include "util/amountconvert.h"

namespace {

constexpr int kButtonWidth = 36;

bool IsBlankSetting(const AnsiString& setting) { return Trim(setting).IsEmpty(); }

std::vector<int> NotNegative(const std::vector<int>& columns)
{
    std::vector<int> kept;
    for (int column : columns)
        if (column >= 0)
            kept.push_back(column);
    return kept;
}

// Throws instead of returning a partial list. The setters below call it before they store
// anything, so a refused setting leaves the old text and the old columns both in force.
std::vector<int> ColumnNumbersOrRefuse(const AnsiString& setting)
{
    std::vector<int> columns;
    if (!ParseColumnNumbers(setting.Std(), columns))
        throw EConvertError("'" + setting + "' is not a list of column numbers");
    return columns;
}

}  // namespace

void TQJDataListView::SetSumColIndexs(const AnsiString& columns)
{
    sumColumns_ = ColumnNumbersOrRefuse(columns);
    sumColIndexs_ = columns;
    RefreshSumsAtNextPaint();
}

void TQJDataListView::SetSumGroupBy(const AnsiString& columns)
{
    groupColumns_ = ColumnNumbersOrRefuse(columns);
    sumGroupBy_ = columns;
    RefreshSumsAtNextPaint();
}

void TQJDataListView::SetSumIfZero(bool sum)
{
    sumIfZero_ = sum;
    RefreshSumsAtNextPaint();
}

// Only marks the sums as out of date and asks for a paint. The work is done in
// AdvancedCustomDrawEvent, so several settings changed in a row cost one calculation.
void TQJDataListView::RefreshSumsAtNextPaint()
{
    dataChanged_ = true;
    Invalidate();
}

// Turns the settings into the plan used by both the calculation and the caption, so the two always
// follow the same columns. Negative numbers are accepted in the settings but dropped here, since
// they cannot index a cell: "-1" alone leaves no amount column, yet the setting is not blank and
// countOnly stays false.
TSumPlan TQJDataListView::SumPlan() const
{
    TSumPlan plan;
    plan.countOnly = kind_.sumsCountOnly && IsBlankSetting(sumColIndexs_);
    plan.grouped = !IsBlankSetting(sumGroupBy_);
    plan.amountColumns = NotNegative(sumColumns_);
    plan.groupColumns = NotNegative(groupColumns_);
    return plan;
}

TPanel* TQJDataListView::SumPanel(bool checked) const
{
    const auto& strip = checked ? checkedStrip_ : allStrip_;
    return strip ? strip->panel : nullptr;
}

TLabel* TQJDataListView::SumLabel(bool checked) const
{
    const auto& strip = checked ? checkedStrip_ : allStrip_;
    return strip ? strip->label : nullptr;
}

// An existing panel follows the call even when the flag does not change, because SetSumCaption
// also switches its visibility. A real change then makes or frees the strip and lays the strips
// out again.
void TQJDataListView::SetSumIsShowAll(bool show)
{
    if (allStrip_)
        allStrip_->panel->SetVisible(show);
    if (show == sumIsShowAll_)
        return;
    sumIsShowAll_ = show;
    CreateSumPanel();
    SetSumPanelPos();
}

void TQJDataListView::SetSumIsShowChecked(bool show)
{
    if (checkedStrip_)
        checkedStrip_->panel->SetVisible(show);
    if (show == sumIsShowChecked_)
        return;
    sumIsShowChecked_ = show;
    CreateSumPanel();
    SetSumPanelPos();
}

void TQJDataListView::DestroyStrip(std::unique_ptr<Strip>& strip)
{
    // The strip reference is not touched after the delete: by then Notification has reset it.
    if (!strip)
        return;
    // The panel owns its label and button; Notification lets go of the strip.
    delete strip->panel;
}

// Keeps the strip pointers from outliving their panels, whoever frees them. Resetting a strip
// frees only the small record, as the panel is already being destroyed.
void TQJDataListView::Notification(TComponent* component, TOperation operation)
{
    TCustomListView::Notification(component, operation);
    if (operation != opRemove)
        return;
    // A strip's panel is freed by CreateSumPanel or, at the end, by the list as its owner.
    for (auto* strip : {&allStrip_, &checkedStrip_})
        if (*strip && (*strip)->panel == component)
            strip->reset();
}

// Builds one strip and leaves an existing one alone, so CreateSumPanel can be called at any time.
// The panel belongs to the list, the label and button to the panel, and freeing the panel takes
// all three.
void TQJDataListView::MakeStrip(std::unique_ptr<Strip>& strip, bool checked)
{
    if (strip)
        return;
    auto made = std::make_unique<Strip>();
    made->panel = Create<TPanel>(this);
    made->panel->SetName(checked ? "SumCheckedPanel" : "SumAllPanel");
    made->panel->SetCaption("");
    made->panel->SetColor(sumBackColor_);
    made->panel->SetParentBackground(false);
    // The panel starts hidden; SetSumCaption shows it once the list has rows.
    made->panel->SetVisible(false);
    made->panel->SetHint(GetHintInfo());
    made->panel->SetParent(this);
    made->label = Create<TLabel>(made->panel);
    made->label->SetName("SumLabel");
    // The width is set by SetSumLabelWidth to leave space for the button, so the label must not
    // size itself to its text.
    made->label->SetAutoSize(false);
    made->label->SetLayout(tlCenter);
    made->label->SetTransparent(true);
    made->label->SetCaption("");
    made->label->SetFont(sumFont_.get());
    made->label->SetParent(made->panel);
    made->button = Create<TSpeedButton>(made->panel);
    made->button->SetName("SumDetailButton");
    made->button->SetCaption("......");
    made->button->SetFlat(true);
    made->button->SetVisible(false);
    made->button->SetParent(made->panel);
    // One handler serves a double click on the panel or label and a click on the button. It keeps
    // its own copy of checked, which picks the results to open.
    auto open = [this, checked](TObject* sender) {
        if (checked)
            DetailCheckClick(sender);
        else
            DetailClick(sender);
    };
    made->panel->OnDblClick = open;
    made->label->OnDblClick = open;
    made->button->OnClick = open;
    // The strip is stored only when it is complete, so the other methods find either no strip or
    // one with panel, label and button.
    strip = std::move(made);
    // A strip made after the rows came shows their figures at the next paint.
    RefreshSumsAtNextPaint();
}

// Brings the strips in line with the two flags: those no longer wanted are freed, those missing
// are made. It does not place them, so callers follow it with SetSumPanelPos.
void TQJDataListView::CreateSumPanel()
{
    if (!sumIsShowAll_)
        DestroyStrip(allStrip_);
    if (!sumIsShowChecked_)
        DestroyStrip(checkedStrip_);
    if (sumIsShowAll_)
        MakeStrip(allStrip_, false);
    if (sumIsShowChecked_)
        MakeStrip(checkedStrip_, true);
}

void TQJDataListView::SetSumPanelPos()
{
    const TRect r = ClientRect();
    for (auto* strip : {allStrip_.get(), checkedStrip_.get()}) {
        if (!strip)
            continue;
        strip->panel->SetBounds(r.Left, r.Bottom - rowHeight_, r.Right - r.Left, rowHeight_);
        strip->label->SetBounds(2, 0, strip->label->Width(), strip->panel->Height());
        // Comes after the panel's bounds, as the label's width is worked out from the panel's.
        SetSumLabelWidth(strip == checkedStrip_.get());
    }
    // Both strips were put on the bottom row above. With both present the strip for all rows moves
    // up one: with a bottom of 300 and a row height of 20, it lies at 260 and the checked one at
    // 280.
    if (allStrip_ && checkedStrip_)
        allStrip_->panel->SetTop(r.Bottom - 2 * rowHeight_);
}

// Fits the label to the panel and shows the button when the caption is too wide, if the list's
// kind has one. On a panel of 400 the button then starts at 364 and the label is 360 wide;
// otherwise the label gets 396. It must run again after a change of caption, font or panel width.
void TQJDataListView::SetSumLabelWidth(bool checked)
{
    Strip* strip = checked ? checkedStrip_.get() : allStrip_.get();
    if (!strip)
        return;
    TCanvas measure;
    measure.Font()->Assign(strip->label->Font());
    const int panelWidth = strip->panel->Width();
    if (kind_.sumMoreButton && measure.TextWidth(strip->label->Caption()) > panelWidth) {
        strip->button->SetBounds(panelWidth - kButtonWidth, 0, kButtonWidth, strip->panel->Height());
        strip->button->SetVisible(true);
        strip->label->SetWidth(panelWidth - kButtonWidth - 4);
    } else {
        strip->button->SetVisible(false);
        strip->label->SetWidth(panelWidth - 4);
    }
}

// Gives CalculateSums access to the rows through callbacks, so that the calculation knows nothing
// of the list view. Row and column numbers start at 0, and a column the list does not have gets an
// empty caption.
void TQJDataListView::CalSumResult(SumResults& out, bool checkedOnly) const
{
    TSumRows rows;
    rows.count = Items()->Count();
    rows.takesPart = [this, checkedOnly](int row) { return !checkedOnly || ItemAt(row)->Checked(); };
    rows.cell = [this](int row, int column) { return Cell(*ItemAt(row), column).Std(); };
    rows.caption = [this](int column) {
        return column < Columns()->Count() ? Column(column)->Caption().Std() : std::string();
    };
    out = CalculateSums(SumPlan(), !sumIfZero_, rows);
}

std::string TQJDataListView::GetSumHeader(bool checked) const
{
    const char* code = !checked ? "DEZAV32" : SumPlan().countOnly ? "DEZAV69" : "DEZAV31";
    const int count = checked ? CheckedCount() : Items()->Count();
    try {
        // The message text comes from the pool and is used as a format for the count. If it does
        // not fit, the plain text is shown, so a bad message cannot stop the painting that led
        // here.
        return Format(GetPoolMessage(code, language_).View(), count).Std();
    } catch (const EConvertError&) {
        return GetPoolMessage(code, language_).Std();
    }
}

// Reads the stored results and calculates no sums, so CalSumResult has to run first for current
// figures.
std::string TQJDataListView::GetSumCaption(bool checked) const
{
    return GetSumHeader(checked) + SumCaptionParts(SumPlan(), checked ? checkResult_ : sumResult_);
}

// The order matters: the captions read the results calculated just before, and CalScrollRange
// reads the panel heights that SetSumCaption sets through SetSumPanelPos.
void TQJDataListView::ShowSumInfo()
{
    if (!allStrip_ && !checkedStrip_)
        return;
    if (sumIsShowAll_)
        CalSumResult(sumResult_, false);
    if (sumIsShowChecked_)
        CalSumResult(checkResult_, true);
    SetSumCaption();
    CalScrollRange();
}

void TQJDataListView::SetSumCaption()
{
    const bool hasRows = Items()->Count() > 0;
    for (auto* strip : {allStrip_.get(), checkedStrip_.get()}) {
        if (!strip)
            continue;
        strip->panel->SetVisible(hasRows);
        strip->panel->SetShowHint(hasRows);
        strip->label->SetCaption(AnsiString(GetSumCaption(strip == checkedStrip_.get())));
    }
    if (allStrip_)
        allStrip_->label->Repaint();
    // Done after the captions are set, because the label width and the button depend on the new
    // text.
    SetSumPanelPos();
}

// A shorter way than ShowSumInfo for when only the checks change: the sums over all rows and the
// strips' places stay as they are. The result is stored even without a strip.
void TQJDataListView::RefreshCheckResult()
{
    if (!sumIsShowChecked_)
        return;
    CalSumResult(checkResult_, true);
    if (!checkedStrip_)
        return;
    checkedStrip_->label->SetCaption(AnsiString(GetSumCaption(true)));
    SetSumLabelWidth(true);
}

// The column counts from 1 here: 1 is the caption and 3 is the second sub item, which needs at
// least two of them. A row without that cell adds nothing, and a column below 1 leaves the total
// as it started.
std::string TQJDataListView::GetTotalMoney(int column, bool checkedOnly) const
{
    zq::Decimal total;
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *ItemAt(i);
        if (checkedOnly && !item.Checked())
            continue;
        if (column >= 1 && column - 2 < item.SubItemCount())
            total = total + AmountOfCell(Cell(item, column - 1).View());
    }
    return FormatAmount(total.ToString(), 2);
}

void TQJDataListView::OpenDetail(const SumResults& results)
{
    if (results.empty() && !kind_.detailWhenEmpty)
        return;
    // The list is the owner, but the dialog is freed as soon as it closes and doesn't wait for the
    // list's end.
    std::unique_ptr<TfrmSumDetail> detail(Create<TfrmSumDetail>(this, language_, results));
    detail->ShowModal();
}

void TQJDataListView::DetailClick(TObject*) { OpenDetail(sumResult_); }

void TQJDataListView::DetailCheckClick(TObject*) { OpenDetail(checkResult_); }

AnsiString TQJDataListView::GetHintInfo() const { return GetPoolMessage("DEZAV29", language_); }

void TQJDataListView::AdvancedCustomDrawEvent(TCustomListView*, const TRect&, TCustomDrawStage, bool&)
{
    if (!dataChanged_)
        return;
    ShowSumInfo();
    // Cleared only after the work, so if ShowSumInfo throws, the next paint tries again. Without
    // the flag each paint would calculate all the sums.
    dataChanged_ = false;
}

// Lengthens the scroll range by one line for each strip and for a horizontal bar, so that the last
// rows can be moved clear of them. An empty list is left alone, and a row height of 0 must not
// reach the division.
void TQJDataListView::CalScrollRange()
{
    const int count = Items()->Count();
    if (count == 0 || rowHeight_ <= 0)
        return;
    int extra = 0, more = 0;
    for (const auto* strip : {allStrip_.get(), checkedStrip_.get()})
        if (strip) {
            extra += strip->panel->Height();
            ++more;
        }
    if (ShowsHorzScrollBar()) {
        extra += rowHeight_;
        ++more;
    }
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = count - 1 + more;
    // With 100 rows of height 20, a client height of 400 and two strips of 20, extra is 40 and
    // more is 2: the range ends at 101 and the page is (400 - 40 - 20) / 20 = 17. The lower bound
    // of 0 keeps a very small window from giving a negative page.
    info.nPage = static_cast<UINT>(std::max(0, (ClientHeight() - extra - rowHeight_) / rowHeight_));
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

// True when fewer rows remain from the top one than fit on a page: of 100 rows with 20 to a page,
// top index 81 gives 19 and is near the end, 80 gives 20 and is not. An empty view counts as the
// end. The const_cast is there for Perform, and both messages only read.
bool TQJDataListView::NearTheEnd() const
{
    auto& self = const_cast<TQJDataListView&>(*this);
    if (!TopItem())
        return true;
    const int top = static_cast<int>(self.Perform(LVM_GETTOPINDEX));
    return Items()->Count() - top < static_cast<int>(self.Perform(LVM_GETCOUNTPERPAGE));
}

int TQJDataListView::ShownStrips() const
{
    int shown = 0;
    for (const auto* strip : {allStrip_.get(), checkedStrip_.get()})
        shown += strip && strip->panel->Visible() ? 1 : 0;
    return shown;
}

// One line for each visible strip. These messages come back through WndProc, where SB_LINEDOWN
// goes straight on to the base class, so they do not start another round.
void TQJDataListView::ScrollOneLineDown()
{
    for (int i = ShownStrips(); i > 0; --i)
        Perform(WM_VSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
}

// Keeps the strips in place while the list scrolls, and turns wheel and some key messages into
// single line scrolls. Cases that break hand the message on to the base class, in its changed form
// where it was rewritten; cases that return are finished.
void TQJDataListView::WndProc(TMessage& message)
{
    if (message.Msg == CM_FONTCHANGED) {
        TCustomListView::WndProc(message);
        for (auto* strip : {allStrip_.get(), checkedStrip_.get()})
            if (strip) {
                strip->panel->SetFont(Font());
                strip->label->SetFont(Font());
                strip->button->SetFont(Font());
            }
        return;
    }
    // Without strips the list scrolls in its ordinary way. The font case stands above this test,
    // so it is handled whatever the flags say.
    if (!sumIsShowAll_ && !sumIsShowChecked_) {
        TCustomListView::WndProc(message);
        return;
    }
    switch (message.Msg) {
    case WM_VSCROLL:
        if (LOWORD(message.WParam) == SB_ENDSCROLL) {
            SetSumPanelPos();
            CalScrollRange();
            return;
        }
        break;
    case WM_HSCROLL:
        // The base class scrolls first, so the strips are placed against the new position.
        TCustomListView::WndProc(message);
        if (NearTheEnd()) {
            SetSumPanelPos();
            CalScrollRange();
            ScrollOneLineDown();
        }
        return;
    case WM_MOUSEWHEEL: {
        // The wheel delta is the signed high word: -120 arrives as 0xFF88, which would read as
        // 65416 without the cast. A delta of 0 counts as down.
        const bool down = static_cast<int16_t>(HIWORD(message.WParam)) < 1;
        if (down && NearTheEnd()) {
            SetSumPanelPos();
            CalScrollRange();
            ScrollOneLineDown();
        }
        // The wheel message becomes one line scroll, whatever the size of its delta.
        message.Msg = WM_VSCROLL;
        message.WParam = MakeScrollWParam(down ? SB_LINEDOWN : SB_LINEUP, 0);
        message.LParam = 0;
        break;
    }
    case WM_KEYDOWN:
        // Page down moves the view by one line and does not reach the base class as a key.
        if (message.WParam == VK_NEXT) {
            message.Msg = WM_VSCROLL;
            message.WParam = MakeScrollWParam(SB_LINEDOWN, 0);
        } else if (message.WParam == VK_DOWN) {
            const TListItem* selected = Selected();
            // The down key is turned into a scroll only on the last row or with nothing selected,
            // where the selection has no next row to go to. Otherwise the base class moves the
            // selection as usual.
            if (!selected || selected->Index() == Items()->Count() - 1) {
                message.Msg = WM_VSCROLL;
                message.WParam = MakeScrollWParam(SB_LINEDOWN, 0);
                SetSumPanelPos();
                CalScrollRange();
            }
        }
        break;
    case WM_SIZE:
        SetSumPanelPos();
        CalScrollRange();
        break;
    case WM_ACTIVATE:
        for (auto* strip : {allStrip_.get(), checkedStrip_.get()})
            if (strip && strip->panel->Visible())
                strip->panel->SetHint(GetHintInfo());
        break;
    default:
        break;
    }
    TCustomListView::WndProc(message);
}
