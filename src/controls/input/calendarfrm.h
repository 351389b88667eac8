#pragma once

#include "platform/rtl/tdatetime.h"
#include "platform/vcl/tform.h"

class TBitBtn;
class TCSpinEdit;
class TEdit;
class TGroupBox;
class TLabel;
class TMonthCalendar;
class TTimer;

// The modal calendar of the date-time edit: a month calendar for the date and an hour, minute and
// second for the time, starting from the edit's stored text ("yyyymmdd", "yyyymmddhhnnss") or
// from now, in the language it is given. A value that started as now runs like a clock while the
// dialog is open; a time the edit gave stays as given. OK leaves the choice in Value.
class TCalendarFrm : public TForm {
public:
    TCalendarFrm(TComponent* owner, int language, const AnsiString& text);
    static const TClassInfo& Info();

    TDateTime Value() const { return value_; }
    // Whether the seconds run: the value started as now.
    bool Ticking() const { return ticking_; }

    void FormShow(TObject* sender);
    void OkBtnClick(TObject* sender);
    void CancelBtnClick(TObject* sender);
    void TmTimer(TObject* sender);

private:
    void Construct();
    void LoadControls();
    void ReadControls();

    int language_;
    AnsiString text_;
    TDateTime value_ = 0;
    bool ticking_ = false;
};
