#include <gtest/gtest.h>

#include <cmath>
#include <source_location>
#include <string>

#include "controlforms.h"
#include "controls/input/calendarfrm.h"
#include "controls/input/msgpool.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabelededit.h"
#include "forms/controlscommon.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tcspinedit.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tmonthcalendar.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/win/clock.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

TQJDateTimeEdit& DateEdit(TComponent& form, const char* name) { return Control<TQJDateTimeEdit>(form, name); }

// The test clock stands at 2024-03-15 10:20:30 from here on.
void SetClock()
{
    zq::clock::LocalTime at;
    at.year = 2024;
    at.month = 3;
    at.day = 15;
    at.hour = 10;
    at.minute = 20;
    at.second = 30;
    zq::clock::Set(at);
}

// The operator's click on a day of the open calendar.
void ChooseDay(TDriver& calendarForm, TDateTime day)
{
    TRect at = Control<TMonthCalendar>(*calendarForm.Form(), "MonthCalendar1").DateRect(day);
    calendarForm.ClickAt("MonthCalendar1", {at.Left + 2, at.Top + 2});
}

struct FormCase {
    const char* edit;
    std::string stored, shown;
    std::source_location where;
};

FormCase Row(const char* edit, std::string stored, std::string shown,
             std::source_location where = std::source_location::current())
{
    return {edit, std::move(stored), std::move(shown), where};
}

const FormCase kForms[] = {
    Row("DateDue", "20240131", "2024-01-31"),
    Row("DateDue", "", ""),
    Row("DateDue", "0", ""),
    Row("DateBare", "20240131", "20240131"),
    Row("DateStamp", "20240131080509", "2024-01-31 08:05:09"),
    Row("TimeOnly", "080509", "08:05:09"),
};

}  // namespace

TEST(QJDateTimeEdit, GivesItsStoredDigitsInTheDisplayFormAndTakesThemBack)
{
    auto form = MakeTestForm<TDateTestForm>();
    for (const FormCase& c : kForms) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.edit);
        TQJDateTimeEdit& edit = DateEdit(*form, c.edit);
        edit.SetText(c.stored);
        EXPECT_EQ(edit.GetFormatText(), c.shown);
        edit.SetText("x");
        edit.SetFormatText(c.shown);
        EXPECT_EQ(edit.Text(), c.stored == "0" ? "" : c.stored);
    }
    DateEdit(*form, "DateDue").SetFormatText("2024-1-5");
    EXPECT_EQ(DateEdit(*form, "DateDue").Text(), "20240105");
}

TEST(QJDateTimeEdit, DigitsOfTheWrongLengthOrNoDateRaiseFromGetFormatText)
{
    auto form = MakeTestForm<TDateTestForm>();
    struct Case {
        const char* edit;
        const char* digits;
        const char* code;
    };
    for (Case c : {Case{"DateDue", "2024013", "QJCOM54"}, Case{"TimeOnly", "08050", "QJCOM55"},
                   Case{"DateStamp", "20240131", "DEZAV16"}}) {
        SCOPED_TRACE(c.digits);
        TQJDateTimeEdit& edit = DateEdit(*form, c.edit);
        edit.SetText(c.digits);
        try {
            edit.GetFormatText();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), AnsiString(c.code) + " " + GetPoolMessage(c.code, ltGB));
        }
        EXPECT_EQ(edit.Text(), c.digits);
    }
    for (const char* digits : {"20240230", "20241301", "2024ab01"}) {
        DateEdit(*form, "DateDue").SetText(digits);
        EXPECT_THROW(DateEdit(*form, "DateDue").GetFormatText(), EConvertError) << digits;
    }
}

TEST(QJDateTimeEdit, ADisplayTextItCannotReadRaisesAndLeavesTheTextAndTheSettings)
{
    auto form = MakeTestForm<TDateTestForm>();
    TQJDateTimeEdit& due = DateEdit(*form, "DateDue");
    due.SetText("20240101");
    const char separator = DateSeparator;
    due.SetLanguage(ltAnsi);
    try {
        due.SetFormatText("31/01/2024");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "DEZAV16 DateTime format error");
    }
    EXPECT_EQ(due.Text(), "20240101");
    EXPECT_EQ(DateSeparator, separator);
    DateEdit(*form, "DateLeft").SetText("20240131");
    EXPECT_EQ(DateEdit(*form, "DateLeft").GetFormatText(), "2024-01-31");
    due.SetFormatText("");
    EXPECT_EQ(due.Text(), "");
}

TEST(QJDateTimeEdit, DigitsThatAreNoDateRaiseFromTheRecordReadAfterWhatWasRead)
{
    auto form = MakeTestForm<TDateTestForm>();
    Control<TQJLabeledEdit>(*form, "EditNote").SetText("note");
    DateEdit(*form, "DateDue").SetText("20240230");
    // Disabled, it passes the input checks, which refuse such digits in a field the operator can reach.
    DateEdit(*form, "DateDue").SetEnabled(false);
    TDriver d(form.get());
    QJProperty record;
    EXPECT_THROW(ReadControlsToRecord(form.get(), record, true), EConvertError);
    EXPECT_EQ(record.GetValue("NOTE"), "note");
    EXPECT_EQ(record.count("DUEDAT"), 0u);
    DateEdit(*form, "DateDue").SetText("20240229");
    EXPECT_TRUE(ReadControlsToRecord(form.get(), record, true));
    EXPECT_EQ(record.GetValue("DUEDAT"), "2024-02-29");
}

TEST(QJDateTimeEdit, TakesDigitsOnlyAndChecksTheDateOnExit)
{
    auto form = MakeTestForm<TDateTestForm>();
    TDriver d(form.get());
    d.Focus("DateDue").Type("2024-02-30x9").Press(VK_TAB);
    EXPECT_TRUE(d.Shows("DateDue", "20240230"));
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "DEZAV04 日期格式错误");
    EXPECT_EQ(d.FocusedName(), "DateDue");
}

TEST(QJDateTimeEdit, ItsKindSetsItsTypeAndWidthAndItsButtonStandsBesideIt)
{
    auto form = MakeTestForm<TDateTestForm>();
    TQJDateTimeEdit& stamp = DateEdit(*form, "DateStamp");
    EXPECT_EQ(GetEnumProp(&stamp, "TextType"), "ttDateTime");
    EXPECT_EQ(stamp.Width(), 110);
    EXPECT_EQ(GetOrdProp(&stamp, "TextFormat.MaxLength"), 14);
    EXPECT_EQ(DateEdit(*form, "TimeOnly").Width(), 80);
    TQJDateTimeEdit& left = DateEdit(*form, "DateLeft");
    TSpeedButton& button = *left.Button();
    EXPECT_EQ(button.Left() + button.Width(), left.Left() - 2);
    EXPECT_EQ(button.Top(), left.Top() + (left.Height() - button.Height()) / 2);
    TSpeedButton& right = *DateEdit(*form, "DateDue").Button();
    EXPECT_EQ(right.Left(), 100 + 80 + 2);
    EXPECT_TRUE(right.Flat());
    left.SetEnabled(false);
    EXPECT_FALSE(button.Enabled());
    left.SetVisible(false);
    EXPECT_FALSE(button.Visible());
    EXPECT_EQ(GetOrdProp(&left, "DateSpacing"), 2);
    EXPECT_EQ(GetEnumProp(&left, "DatePosition"), "dpLeft");
    EXPECT_EQ(GetStrProp(&DateEdit(*form, "DateDue"), "DateFormat.FormatString"), "yyyy-mm-dd");
    EXPECT_EQ(GetStrProp(&DateEdit(*form, "DateDue"), "Caption"), "到期日");
}

TEST(QJDateTimeEdit, TheCalendarOpensOnTheDateAndOkWritesTheChosenDay)
{
    SetClock();
    auto form = MakeTestForm<TDateTestForm>();
    DateEdit(*form, "DateDue").SetText("20240131");
    TDriver d(form.get());
    d.InNextModal([](TDriver& m) {
        auto& calendar = Control<TMonthCalendar>(*m.Form(), "MonthCalendar1");
        EXPECT_EQ(std::trunc(calendar.Date().Val), EncodeDate(2024, 1, 31).Val);
        EXPECT_EQ(m.Text("HourSed"), "10");
        EXPECT_EQ(m.Text("MinEd"), "20");
        ChooseDay(m, EncodeDate(2024, 1, 10));
        m.Click("OkBtn");
    });
    d.Click("DateDueButton");
    EXPECT_TRUE(d.Shows("DateDue", "20240110"));
}

TEST(QJDateTimeEdit, CancelLeavesTheTextAsItWas)
{
    SetClock();
    auto form = MakeTestForm<TDateTestForm>();
    DateEdit(*form, "DateDue").SetText("20240131");
    TDriver d(form.get());
    d.InNextModal([](TDriver& m) { m.Click("CancelBtn"); });
    d.Click("DateDueButton");
    EXPECT_TRUE(d.Shows("DateDue", "20240131"));
}

TEST(QJDateTimeEdit, AGivenTimeStaysWhileTheCalendarIsOpenAndOnlyNowTicks)
{
    SetClock();
    auto form = MakeTestForm<TDateTestForm>();
    DateEdit(*form, "DateStamp").SetText("20240131235958");
    TDriver d(form.get());
    d.InNextModal([](TDriver& m) {
        m.Wait(3000);
        EXPECT_EQ(m.Text("SecEd"), "58");
        m.Click("OkBtn");
    });
    d.Click("DateStampButton");
    EXPECT_TRUE(d.Shows("DateStamp", "20240131235958"));
    // An empty edit opens at now (three seconds on), which runs while the dialog is open.
    d.InNextModal([](TDriver& m) {
        m.Wait(2000);
        m.Click("OkBtn");
    });
    DateEdit(*form, "DateStamp").SetText("");
    d.Click("DateStampButton");
    EXPECT_TRUE(d.Shows("DateStamp", "20240315102035"));
}

TEST(QJDateTimeEdit, TheHourAndTheDayChosenGoWithTheMinuteAndSecondShown)
{
    SetClock();
    auto form = MakeTestForm<TDateTestForm>();
    DateEdit(*form, "DateStamp").SetText("20240131080509");
    TDriver d(form.get());
    d.InNextModal([](TDriver& m) {
        m.Focus("HourSed").Press(VK_DOWN);
        ChooseDay(m, EncodeDate(2024, 1, 2));
        m.Click("OkBtn");
    });
    d.Click("DateStampButton");
    EXPECT_TRUE(d.Shows("DateStamp", "20240102070509"));
}

TEST(QJDateTimeEdit, ATextThatFailsItsTypeIsClearedAndTheCalendarOpensAtNow)
{
    SetClock();
    auto form = MakeTestForm<TDateTestForm>();
    DateEdit(*form, "DateDue").SetText("20241341");
    TDriver d(form.get());
    d.InNextModal([](TDriver& m) {
        EXPECT_EQ(Control<TMonthCalendar>(*m.Form(), "MonthCalendar1").Date().Val,
                  EncodeDate(2024, 3, 15).Val + EncodeTime(10, 20, 30, 0).Val);
        m.Click("CancelBtn");
    });
    d.Click("DateDueButton");
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "DEZAV04 日期格式错误");
    EXPECT_TRUE(d.Shows("DateDue", ""));
}

TEST(QJDateTimeEdit, AReadOnlyEditOpensNoCalendar)
{
    auto form = MakeTestForm<TDateTestForm>();
    DateEdit(*form, "DateDue").SetReadOnly(true);
    TDriver d(form.get());
    d.Click("DateDueButton");
    EXPECT_TRUE(d.BoxesShown().empty());
}

TEST(QJDateTimeEdit, TheCalendarSpeaksTheEditsLanguage)
{
    struct Case {
        TLanguageType language;
        const char* ok;
        const char* date;
    };
    for (Case c : {Case{ltAnsi, "C&onfirm", "Date"}, Case{ltGB, "确定[&O]", "日期"}}) {
        SetClock();
        auto form = MakeTestForm<TDateTestForm>();
        DateEdit(*form, "DateDue").SetLanguage(c.language);
        TDriver d(form.get());
        d.InNextModal([&c](TDriver& m) {
            EXPECT_EQ(m.Caption("OkBtn"), c.ok);
            EXPECT_EQ(m.Caption("grpDate"), c.date);
            EXPECT_EQ(m.Form()->Caption(), c.date);
            EXPECT_EQ(m.Caption("Label4"), GetPoolMessage("DEZAV50", c.language).Std());
            m.Click("CancelBtn");
        });
        d.Click("DateDueButton");
    }
    std::unique_ptr<TCalendarFrm, FreeComponent> big5(Create<TCalendarFrm>(nullptr, ltBIG5, AnsiString()));
    big5->FormShow(big5.get());
    EXPECT_EQ(big5->Caption(), GetPoolMessage("DEZAV46", ltBIG5));
}

TEST(CalendarFrm, ADayOrTimeThatIsNoneRaisesFromTheConstructor)
{
    for (const char* text : {"20241301", "20240132", "2024ab01", "20240101246000"})
        EXPECT_THROW(Create<TCalendarFrm>(nullptr, ltGB, AnsiString(text)), EConvertError) << text;
}

TEST(CalendarFrm, AClockThatPassesMidnightCarriesIntoTheNextDay)
{
    SetClock();
    std::unique_ptr<TCalendarFrm, FreeComponent> calendar(Create<TCalendarFrm>(nullptr, ltGB, AnsiString("20240131")));
    EXPECT_TRUE(calendar->Ticking());
    // Stand the controls at 23:59:58 and let the clock run two ticks.
    Control<TEdit>(*calendar, "MinEd").SetText("59");
    Control<TEdit>(*calendar, "SecEd").SetText("58");
    Control<TCSpinEdit>(*calendar, "HourSed").SetValue(23);
    calendar->TmTimer(nullptr);
    calendar->TmTimer(nullptr);
    calendar->OkBtnClick(nullptr);
    EXPECT_EQ(FormatDateTime("yyyymmddhhnnss", calendar->Value()), "20240201000000");
}
