#pragma once

#include <memory>
#include <optional>

#include "platform/rtl/tdatetime.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

// The colours a month calendar paints with.
class TMonthCalColors : public TPersistent {
public:
    TMonthCalColors() { Claim(Info()); }
    static const TClassInfo& Info();

    TColor BackColor() const { return back_; }
    void SetBackColor(TColor color) { back_ = color; }
    TColor TextColor() const { return text_; }
    void SetTextColor(TColor color) { text_ = color; }
    TColor TitleBackColor() const { return titleBack_; }
    void SetTitleBackColor(TColor color) { titleBack_ = color; }
    TColor TitleTextColor() const { return titleText_; }
    void SetTitleTextColor(TColor color) { titleText_ = color; }
    TColor MonthBackColor() const { return monthBack_; }
    void SetMonthBackColor(TColor color) { monthBack_ = color; }
    TColor TrailingTextColor() const { return trailing_; }
    void SetTrailingTextColor(TColor color) { trailing_ = color; }
    void Assign(const TPersistent* source) override;

private:
    TColor back_ = clWindow;
    TColor text_ = clWindowText;
    TColor titleBack_ = clActiveCaption;
    TColor titleText_ = clWhite;
    TColor monthBack_ = clWhite;
    TColor trailing_ = clInactiveCaptionText;
};

// One month of days, Sunday first, with the days of the months around it filling the first and
// last weeks. The operator picks a day with the mouse (the click fires after the date changed),
// turns the month with the title's arrows, and moves the date with the arrow and page keys.
class TMonthCalendar : public TWinControl {
public:
    explicit TMonthCalendar(TComponent* owner);
    static const TClassInfo& Info();

    // The value as given; the operator's pick is a whole day.
    TDateTime Date() const { return date_; }
    void SetDate(TDateTime date);
    // Zero means no limit; a date outside the limits is not taken.
    TDateTime MinDate() const { return minDate_; }
    void SetMinDate(TDateTime date) { minDate_ = date; }
    TDateTime MaxDate() const { return maxDate_; }
    void SetMaxDate(TDateTime date) { maxDate_ = date; }
    TMonthCalColors* CalColors() const { return colors_.get(); }
    void SetCalColors(const TMonthCalColors* colors) { colors_->Assign(colors); }

    // Where a day of the month shown lies; empty for a day not shown.
    TRect DateRect(TDateTime date) const;
    std::optional<TDateTime> DateAt(int x, int y) const;
    // The title's arrows, which turn the month back and forward.
    TRect PriorMonthRect() const;
    TRect NextMonthRect() const;

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
    bool FocusOnClick() const override { return true; }
    void HandleKey(WORD& key, TShiftState shift) override;
    // With AutoSize, at least the size that shows a whole month in the font.
    void AdjustSize() override;

private:
    bool Allowed(TDateTime date) const;
    void Pick(TDateTime date);
    // The first day shown: the Sunday on or before the first of the month.
    TDateTime FirstShown() const;
    int LineHeight() const;
    int TitleHeight() const { return LineHeight() + 10; }
    int CellHeight() const { return LineHeight() + 4; }
    int CellWidth() const;

    TDateTime date_;
    TDateTime minDate_ = 0, maxDate_ = 0;
    std::unique_ptr<TMonthCalColors> colors_;
    TCanvas canvas_;
};
