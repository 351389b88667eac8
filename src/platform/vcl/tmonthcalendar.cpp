#include "platform/vcl/tmonthcalendar.h"

#include <algorithm>
#include <cmath>

#include "platform/win/keys.h"

const TClassInfo& TMonthCalColors::Info()
{
    static const auto info = TClassInfo::Make<TMonthCalColors>("TMonthCalColors", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TMonthCalColors>("BackColor", &TMonthCalColors::BackColor, &TMonthCalColors::SetBackColor);
        p.RegisterProperty<TMonthCalColors>("MonthBackColor", &TMonthCalColors::MonthBackColor, &TMonthCalColors::SetMonthBackColor);
        p.RegisterProperty<TMonthCalColors>("TextColor", &TMonthCalColors::TextColor, &TMonthCalColors::SetTextColor);
        p.RegisterProperty<TMonthCalColors>("TitleBackColor", &TMonthCalColors::TitleBackColor, &TMonthCalColors::SetTitleBackColor);
        p.RegisterProperty<TMonthCalColors>("TitleTextColor", &TMonthCalColors::TitleTextColor, &TMonthCalColors::SetTitleTextColor);
        p.RegisterProperty<TMonthCalColors>("TrailingTextColor", &TMonthCalColors::TrailingTextColor,
                                            &TMonthCalColors::SetTrailingTextColor);
    });
    return *info;
}

void TMonthCalColors::Assign(const TPersistent* source)
{
    if (auto* other = dynamic_cast<const TMonthCalColors*>(source)) {
        back_ = other->back_;
        text_ = other->text_;
        titleBack_ = other->titleBack_;
        titleText_ = other->titleText_;
        monthBack_ = other->monthBack_;
        trailing_ = other->trailing_;
        return;
    }
    TPersistent::Assign(source);
}

const TClassInfo& TMonthCalendar::Info()
{
    static const auto info = TClassInfo::Make<TMonthCalendar>("TMonthCalendar", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BiDiMode", "BorderWidth", "Color", "Constraints",
                              "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ImeMode", "ImeName",
                              "ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                              "TabOrder", "TabStop", "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop",
                              "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                              "OnKeyUp", "OnStartDock", "OnStartDrag"});
        p.RegisterReadOnly<TMonthCalendar>("CalColors", &TMonthCalendar::CalColors);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TMonthCalendar> registered;

TDateTime WholeDay(TDateTime value) { return std::floor(value.Val); }
}  // namespace

TMonthCalendar::TMonthCalendar(TComponent* owner)
    : TWinControl(owner), date_(WholeDay(::Date())), colors_(std::make_unique<TMonthCalColors>())
{
    Claim(Info());
    SetBounds(0, 0, 191, 154);
    SetTabStop(true);
}

bool TMonthCalendar::Allowed(TDateTime date) const
{
    TDateTime day = WholeDay(date);
    return !(minDate_.Val != 0 && day.Val < WholeDay(minDate_).Val) && !(maxDate_.Val != 0 && day.Val > WholeDay(maxDate_).Val);
}

void TMonthCalendar::SetDate(TDateTime date)
{
    if (!Allowed(date))
        return;
    date_ = date;
    Invalidate();
}

void TMonthCalendar::Pick(TDateTime date)
{
    if (!Allowed(date))
        return;
    date_ = WholeDay(date);
    Invalidate();
}

int TMonthCalendar::LineHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextHeight("0");
}

int TMonthCalendar::CellWidth() const { return std::max(1, ClientWidth() / 7); }

TDateTime TMonthCalendar::FirstShown() const
{
    unsigned short y, m, d;
    DecodeDate(date_, y, m, d);
    double first = EncodeDate(y, m, 1).Val;
    // 1899-12-30 was a Saturday.
    int weekday = static_cast<int>(std::fmod(std::fmod(first + 6, 7) + 7, 7));
    return first - weekday;
}

TRect TMonthCalendar::DateRect(TDateTime date) const
{
    int index = static_cast<int>(WholeDay(date).Val - FirstShown().Val);
    if (index < 0 || index >= 42)
        return {};
    int w = CellWidth(), h = CellHeight(), top = TitleHeight() + h;
    int left = (index % 7) * w, row = top + (index / 7) * h;
    return {left, row, left + w, row + h};
}

std::optional<TDateTime> TMonthCalendar::DateAt(int x, int y) const
{
    int w = CellWidth(), h = CellHeight(), top = TitleHeight() + h;
    if (x < 0 || x >= 7 * w || y < top || y >= top + 6 * h)
        return std::nullopt;
    return FirstShown().Val + ((y - top) / h) * 7 + x / w;
}

TRect TMonthCalendar::PriorMonthRect() const { return {4, 4, 20, TitleHeight() - 4}; }

TRect TMonthCalendar::NextMonthRect() const { return {ClientWidth() - 20, 4, ClientWidth() - 4, TitleHeight() - 4}; }

void TMonthCalendar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        auto inside = [x, y](const TRect& r) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; };
        if (inside(PriorMonthRect()))
            Pick(IncMonth(WholeDay(date_), -1));
        else if (inside(NextMonthRect()))
            Pick(IncMonth(WholeDay(date_), 1));
        else if (std::optional<TDateTime> day = DateAt(x, y))
            Pick(*day);
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TMonthCalendar::HandleKey(WORD& key, TShiftState shift)
{
    TDateTime day = WholeDay(date_);
    switch (key) {
    case VK_LEFT: Pick(day.Val - 1); break;
    case VK_RIGHT: Pick(day.Val + 1); break;
    case VK_UP: Pick(day.Val - 7); break;
    case VK_DOWN: Pick(day.Val + 7); break;
    case VK_PRIOR: Pick(IncMonth(day, -1)); break;
    case VK_NEXT: Pick(IncMonth(day, 1)); break;
    default: TWinControl::HandleKey(key, shift); return;
    }
    key = 0;
}

void TMonthCalendar::AdjustSize()
{
    if (!AutoSize())
        return;
    TCanvas measure;
    measure.Font()->Assign(Font());
    // Never smaller than a whole month needs; a larger designed size stays.
    int cell = measure.TextWidth("00") + 8;
    SetBounds(Left(), Top(), std::max(Width(), 7 * cell), std::max(Height(), TitleHeight() + 7 * CellHeight()));
}

void TMonthCalendar::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    int w = ClientWidth();
    canvas_.Brush()->Color = colors_->TitleBackColor();
    canvas_.FillRect({0, 0, w, TitleHeight()});
    canvas_.Font()->SetColor(colors_->TitleTextColor());
    AnsiString title = FormatDateTime("yyyy-mm", date_);
    canvas_.TextOut((w - canvas_.TextWidth(title)) / 2, 5, title);
    canvas_.Brush()->Color = colors_->MonthBackColor();
    canvas_.FillRect({0, TitleHeight(), w, ClientHeight()});
    static const char* const kDays[] = {"S", "M", "T", "W", "T", "F", "S"};
    canvas_.Font()->SetColor(colors_->TextColor());
    for (int i = 0; i < 7; ++i)
        canvas_.TextOut(i * CellWidth() + 4, TitleHeight() + 2, kDays[i]);
    unsigned short year, month, day;
    DecodeDate(date_, year, month, day);
    for (int i = 0; i < 42; ++i) {
        TDateTime shown = FirstShown().Val + i;
        unsigned short y, m, d;
        DecodeDate(shown, y, m, d);
        TRect r = DateRect(shown);
        canvas_.Font()->SetColor(m == month ? colors_->TextColor() : colors_->TrailingTextColor());
        canvas_.TextRect(r, r.Left + 4, r.Top + 2, AnsiString(std::to_string(d)));
        if (shown.Val == WholeDay(date_).Val)
            canvas_.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
}

void TMonthCalendar::ViewContent(zq::TControlView& view) const { view.text = FormatDateTime("yyyy-mm-dd", Date()); }
