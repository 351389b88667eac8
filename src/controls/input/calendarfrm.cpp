#include "controls/input/calendarfrm.h"

#include <cmath>

#include "controls/input/calendarfrm.form.h"
#include "controls/input/msgpool.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/tcspinedit.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tgroupbox.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tmonthcalendar.h"
#include "platform/vcl/ttimer.h"

namespace {

// The day of a date value with a time of day; before 1899-12-30 the days count back and the time
// still counts forward.
TDateTime Compose(TDateTime date, int hour, int minute, int second)
{
    const double day = std::trunc(date.Val);
    const double time = EncodeTime(hour, minute, second, 0).Val;
    return TDateTime(day >= 0 ? day + time : day - time);
}

int Part(const AnsiString& text, int index, int count) { return StrToInt(text.SubString(index, count)); }

template <class T>
T& Field(TComponent& form, const char* name)
{
    return dynamic_cast<T&>(*form.FindComponent(name));
}

}  // namespace

const TClassInfo& TCalendarFrm::Info()
{
    static const auto info = TClassInfo::Make<TCalendarFrm>("TCalendarFrm", TForm::Info(), [](TPublisher& p) {
        p.RegisterHandler("FormShow", &TCalendarFrm::FormShow);
        p.RegisterHandler("OkBtnClick", &TCalendarFrm::OkBtnClick);
        p.RegisterHandler("CancelBtnClick", &TCalendarFrm::CancelBtnClick);
        p.RegisterHandler("TmTimer", &TCalendarFrm::TmTimer);
        p.Constructed(&TCalendarFrm::Construct);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCalendarFrm> registered;
}

TCalendarFrm::TCalendarFrm(TComponent* owner, int language, const AnsiString& text)
    : TForm(owner), language_(language), text_(text)
{
    Claim(Info());
}

void TCalendarFrm::Construct()
{
    const int length = text_.Length();
    if (length == 8 || length == 14) {
        TDateTime date = EncodeDate(Part(text_, 1, 4), Part(text_, 5, 2), Part(text_, 7, 2));
        if (length == 14) {
            value_ = Compose(date, Part(text_, 9, 2), Part(text_, 11, 2), Part(text_, 13, 2));
        } else {
            unsigned short h, m, s, ms;
            DecodeTime(Now(), h, m, s, ms);
            value_ = Compose(date, h, m, s);
            ticking_ = true;
        }
    } else {
        unsigned short h, m, s, ms;
        const TDateTime now = Now();
        DecodeTime(now, h, m, s, ms);
        value_ = Compose(now, h, m, s);
        ticking_ = true;
    }
    LoadControls();
    TTimer& timer = Field<TTimer>(*this, "Tm");
    timer.SetInterval(1000);
    timer.SetEnabled(ticking_);
}

void TCalendarFrm::LoadControls()
{
    unsigned short h, m, s, ms;
    DecodeTime(value_, h, m, s, ms);
    Field<TMonthCalendar>(*this, "MonthCalendar1").SetDate(value_);
    Field<TCSpinEdit>(*this, "HourSed").SetValue(h);
    Field<TEdit>(*this, "MinEd").SetText(AnsiString(static_cast<int32_t>(m)));
    Field<TEdit>(*this, "SecEd").SetText(AnsiString(static_cast<int32_t>(s)));
}

void TCalendarFrm::ReadControls()
{
    value_ = Compose(Field<TMonthCalendar>(*this, "MonthCalendar1").Date(), Field<TCSpinEdit>(*this, "HourSed").Value(),
                     StrToInt(Field<TEdit>(*this, "MinEd").Text()), StrToInt(Field<TEdit>(*this, "SecEd").Text()));
}

void TCalendarFrm::FormShow(TObject*)
{
    SetCaption(GetPoolMessage("DEZAV46", language_));
    for (auto [name, code] : {std::pair{"grpDate", "DEZAV46"}, {"grpTime", "DEZAV47"}, {"Label2", "DEZAV48"},
                              {"Label3", "DEZAV49"}, {"Label4", "DEZAV50"}, {"OkBtn", "DEZAV44"}, {"CancelBtn", "DEZAV45"}})
        Field<TControl>(*this, name).SetCaption(GetPoolMessage(code, language_));
}

void TCalendarFrm::TmTimer(TObject*)
{
    TTimer& timer = Field<TTimer>(*this, "Tm");
    timer.SetEnabled(false);
    TEdit& seconds = Field<TEdit>(*this, "SecEd");
    const int second = StrToInt(seconds.Text());
    if (second < 59) {
        seconds.SetText(AnsiString(static_cast<int32_t>(second + 1)));
    } else {
        // A clock's carry, counted in whole seconds: 23:59:59 becomes midnight of the next day.
        ReadControls();
        unsigned short h, m, s, ms;
        DecodeTime(value_, h, m, s, ms);
        int next = h * 3600 + m * 60 + s + 1;
        TDateTime day = value_;
        if (next == 86400) {
            day = TDateTime(std::trunc(value_.Val) + 1);
            next = 0;
        }
        value_ = Compose(day, next / 3600, next / 60 % 60, next % 60);
        LoadControls();
    }
    timer.SetInterval(1000);
    timer.SetEnabled(true);
}

void TCalendarFrm::OkBtnClick(TObject*) { ReadControls(); }

void TCalendarFrm::CancelBtnClick(TObject*) { value_ = 0; }
