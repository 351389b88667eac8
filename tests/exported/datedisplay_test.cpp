/*
 * Checks the display forms of date and time stamps and the removal of separators from dates.
 * DisplayDateTime cuts its text at fixed positions whatever it holds, while DisplayDate gives the
 * empty text for input it does not accept. The unit words are in the set code page; digits and
 * separators are plain ASCII.
 */
#include <gtest/gtest.h>

#include <string>

#include "big5.h"
#include "cases.h"
#include "codepage.h"
#include "exported/datedisplay.h"

namespace {

struct StampCase {
    std::string stamp;
    // The flags stand in the order in which DisplayDateTime takes them.
    bool compact, minutes, slashes;
    std::string shown;
    Where where = {};
};

// Compact wins when slashes is set too, and without minutes the text stops after the hour. A short
// stamp is filled with zeros, and characters past the fourteenth are ignored. The last row shows
// the cutting: 2008-03-15 14:30:59 falls into 2008, "-0", "3-", "15", " 1" and "4:", which are
// then joined like any other parts.
const StampCase kStamps[] = {
    {"20080315143059", true, true, false, "20080315-14:30:59"},
    {"20080315143059", false, true, true, "2008/03/15 14:30:59"},
    {"20080315143059", false, true, false, "2008年03月15日14时30分59秒"},
    {"20080315143059", false, false, true, "2008/03/15 14"},
    {"20080315143059", true, false, false, "20080315-14"},
    {"20080315143059", false, false, false, "2008年03月15日14时"},
    {"20080315143059", true, true, true, "20080315-14:30:59"},
    {"20080315", false, true, false, "2008年03月15日00时00分00秒"},
    {"", true, false, false, "00000000-00"},
    {"2008031514305999", true, true, false, "20080315-14:30:59"},
    {"2008-03-15 14:30:59", true, true, false, "2008-03--15: 1:4:"},
};

TEST(DateDisplay, StampsAreCutAtFixedPositions)
{
    ScopedCodePage page(936);
    for (const StampCase& c : kStamps) {
        ZQ_ROW_TRACE(c, c.stamp);
        EXPECT_EQ(DisplayDateTime(c.stamp, c.compact, c.minutes, c.slashes), c.shown);
    }
}

TEST(DateDisplay, UnitWordsFollowTheCodePage)
{
    {
        ScopedCodePage page(950);
        EXPECT_EQ(DisplayDateTime("20080315143059", false, true, false),
                  "2008" + Big5(u8"年") + "03" + Big5(u8"月") + "15" + Big5(u8"日") + "14" +
                      Big5(u8"時") + "30" + Big5(u8"分") + "59" + Big5(u8"秒"));
        EXPECT_EQ(DisplayDate("20080315", false),
                  "2008" + Big5(u8"年") + "03" + Big5(u8"月") + "15" + Big5(u8"日"));
    }
    ScopedCodePage page(1252);
    // Page 1252 gets the same unit words as page 936.
    EXPECT_EQ(DisplayDate("20080315", false), "2008年03月15日");
}

TEST(DateDisplay, DatesWithDashesOrWords)
{
    ScopedCodePage page(936);
    EXPECT_EQ(DisplayDate("20080315", true), "2008-03-15");
    EXPECT_EQ(DisplayDate("20080315", false), "2008年03月15日");
    // A date that already has dashes is not reformatted but gives the empty text.
    EXPECT_EQ(DisplayDate("2008-03-15", true), "");
    EXPECT_EQ(DisplayDate("", false), "");
}

TEST(DateDisplay, TenCharacterDatesLoseTheirSeparators)
{
    // The kind of separator does not matter; a date of eight digits and an empty text come back as
    // they were.
    EXPECT_EQ(ChangDateFormat("2008-03-15"), "20080315");
    EXPECT_EQ(ChangDateFormat("2008/03/15"), "20080315");
    EXPECT_EQ(ChangDateFormat("2008.03.15"), "20080315");
    EXPECT_EQ(ChangDateFormat("20080315"), "20080315");
    EXPECT_EQ(ChangDateFormat(""), "");
}

}  // namespace
