/*
 * Drives a month calendar by mouse and keys and checks the date it ends on. A layout text builds a
 * form with the calendar and an edit that can hold the focus elsewhere, and the fixture sets a
 * known date and logs clicks. The tests ask the calendar where a day is drawn and click the middle
 * of that rectangle, so they depend on the page shown at that moment.
 */
#include <gtest/gtest.h>

#include "layoutform.h"
#include "platform/vcl/tmonthcalendar.h"
#include "platform/win/keys.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

struct CalendarForm {
    FormPtr form = LoadLayout("Calendar: TMonthCalendar\n"
                              "  Left = 3\n"
                              "  Top = 21\n"
                              "  Width = 267\n"
                              "  Height = 153\n"
                              "  CalColors.TitleBackColor = clTeal\n"
                              "EditOther: TEdit\n"
                              "  Top = 200\n");
    TMonthCalendar* calendar = Child<TMonthCalendar>(form.get(), "Calendar");
    Lines log;
    CalendarForm()
    {
        // The half is noon. Setting a date in code keeps this time part, whereas a day picked by
        // mouse comes out as a whole number.
        calendar->SetDate(EncodeDate(2024, 1, 31).Val + 0.5);
        // Reads the date inside the handler, so the log shows that the new day was already set
        // when OnClick ran.
        calendar->OnClick = [this](TObject*) { log.push_back("OnClick " + FormatDateTime("yyyymmdd", calendar->Date()).Std()); };
        calendar->OnDblClick = [this](TObject*) { log.push_back("OnDblClick"); };
    }
};

TEST(MonthCalendar, ShowsTheMonthOfItsDateSundayFirst)
{
    CalendarForm f;
    EXPECT_EQ(f.calendar->CalColors()->TitleBackColor(), clTeal);
    EXPECT_DOUBLE_EQ(f.calendar->Date().Val, EncodeDate(2024, 1, 31).Val + 0.5);
    // 1 January 2024 was a Monday: the first week starts on 31 December.
    TRect first = f.calendar->DateRect(EncodeDate(2023, 12, 31));
    EXPECT_EQ(first.Left, 0);
    // Neighbouring days share an edge: Monday begins where Sunday ends, and Sunday the 7th starts
    // the second row.
    EXPECT_EQ(f.calendar->DateRect(EncodeDate(2024, 1, 1)).Left, first.Right);
    EXPECT_EQ(f.calendar->DateRect(EncodeDate(2024, 1, 7)).Top, first.Bottom);
    // A day that is not on the page shown has an empty rectangle.
    EXPECT_EQ(f.calendar->DateRect(EncodeDate(2024, 3, 1)), TRect{});
    TDriver d(f.form.get());
    EXPECT_TRUE(d.Shows("Calendar", "2024-01-31"));
}

TEST(MonthCalendar, TheOperatorPicksADayAndTheClickSeesIt)
{
    CalendarForm f;
    TDriver d(f.form.get());
    d.Focus("EditOther");
    d.ClickAt("Calendar", Centre(f.calendar->DateRect(EncodeDate(2024, 1, 15))));
    EXPECT_EQ(f.log, Lines{"OnClick 20240115"});
    EXPECT_DOUBLE_EQ(f.calendar->Date().Val, EncodeDate(2024, 1, 15).Val);
    EXPECT_EQ(d.FocusedName(), "Calendar");

    // A day of the next month shown in the last week turns the page.
    d.ClickAt("Calendar", Centre(f.calendar->DateRect(EncodeDate(2024, 2, 3))));
    // 29 February gets a rectangle only because the click before turned the page to February. A
    // double click logs OnClick first and then OnDblClick.
    d.DoubleClickAt("Calendar", Centre(f.calendar->DateRect(EncodeDate(2024, 2, 29))));
    EXPECT_TRUE(d.Shows("Calendar", "2024-02-29"));
    EXPECT_EQ(f.log, (Lines{"OnClick 20240115", "OnClick 20240203", "OnClick 20240229", "OnDblClick"}));
}

TEST(MonthCalendar, TheTitleArrowsAndTheKeysMoveTheDate)
{
    CalendarForm f;
    TDriver d(f.form.get());
    // 31 January has no counterpart in February 2024, so the day is cut to 29. Going back keeps
    // the 29 and does not return to 31.
    d.ClickAt("Calendar", Centre(f.calendar->NextMonthRect()));
    EXPECT_TRUE(d.Shows("Calendar", "2024-02-29"));
    d.ClickAt("Calendar", Centre(f.calendar->PriorMonthRect()));
    EXPECT_TRUE(d.Shows("Calendar", "2024-01-29"));
    // One day on gives 30 January, and a week more gives 6 February.
    d.Press(VK_RIGHT).Press(VK_DOWN);
    EXPECT_TRUE(d.Shows("Calendar", "2024-02-06"));
    // A month back gives 6 January, a day back the 5th, and a week back 29 December 2023, across
    // the year's end.
    d.Press(VK_PRIOR).Press(VK_LEFT).Press(VK_UP);
    EXPECT_TRUE(d.Shows("Calendar", "2023-12-29"));
}

TEST(MonthCalendar, KeepsWithinItsLimits)
{
    CalendarForm f;
    f.calendar->SetMinDate(EncodeDate(2024, 1, 10));
    f.calendar->SetMaxDate(EncodeDate(2024, 1, 31));
    TDriver d(f.form.get());
    // Three attempts to leave the range: a month forward, a click on a day before the minimum, and
    // a date set in code past the maximum. The calendar still shows 31 January afterwards.
    d.Press(VK_NEXT);
    d.ClickAt("Calendar", Centre(f.calendar->DateRect(EncodeDate(2024, 1, 5))));
    f.calendar->SetDate(EncodeDate(2024, 2, 2));
    EXPECT_TRUE(d.Shows("Calendar", "2024-01-31"));
    // The minimum itself can be picked.
    d.ClickAt("Calendar", Centre(f.calendar->DateRect(EncodeDate(2024, 1, 10))));
    EXPECT_TRUE(d.Shows("Calendar", "2024-01-10"));
}

}  // namespace
