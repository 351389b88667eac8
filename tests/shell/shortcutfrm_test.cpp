/*
 * Drives the modal shortcut editor as a user would and checks both the rows it shows and the
 * records it leaves behind. The editor tests fill a Desktop's view, queue a lambda for the coming
 * dialog and only then click BtnEdit, since the lambda has to be waiting when the dialog opens.
 * Inside it the driver works on the editor; afterwards the outer driver and the Desktop show what
 * OK wrote or Exit left alone. The last test needs no form and calls the caption helper directly.
 */
#include <gtest/gtest.h>

#include "controls/input/msgpool.h"
#include "controls/shell/tshortcutfrm.h"
#include "desktop.h"
#include "platform/win/codepage.h"
#include "support/tdriver.h"

using namespace zq::test;

namespace {

using Rows = std::vector<std::string>;

// The box text of a control message: the code, a blank and the text.
std::string Refusal(const char* code, TLanguageType language = ltGB)
{
    // Without a second argument the text is looked up in ltGB, so a test that gives the view
    // another language has to pass it here as well.
    return std::string(code) + " " + GetPoolMessage(code, language).Std();
}

// The tree's rows once Guarantees is open: 0 Menu, 1 Guarantees, 2 New, 3 Query, 4 Ledger.
void OpenGuarantees(TDriver& m) { m.ClickRow("tvMenu", 1).Press(VK_RIGHT); }

}  // namespace

TEST(ShortCutEditor, ShowsTheMenuAsATreeAndTheShortcutsAsRowsWithTheirCaptions)
{
    Desktop desk;
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New", 1));
    desk.view->SetLanguageType(ltAnsi);
    TDriver d(desk.form.get());
    d.InNextModal([](TDriver& m) {
        EXPECT_NE(m.Rendering().find("TShortCutFrm \"" + GetPoolMessage("DEZAV39", ltAnsi).Std() + "\""), std::string::npos)
            << m.Rendering();
        // Captions without their bracketed part; no separator, nothing hidden.
        EXPECT_EQ(m.Rows("tvMenu"), (Rows{"- Menu", "  + Guarantees", "    Ledger"}));
        OpenGuarantees(m);
        EXPECT_EQ(m.Rows("tvMenu"), (Rows{"- Menu", "  - Guarantees", "      New", "      Query", "    Ledger"}));
        EXPECT_EQ(m.Rows("lvShortCut"), Rows{"New"});
        const std::string shown = m.Rendering();
        for (const char* code : {"DEZAV40", "DEZAV41", "DEZAV42", "DEZAV43", "DEZAV44", "DEZAV45"})
            EXPECT_NE(shown.find(GetPoolMessage(code, ltAnsi).Std()), std::string::npos) << code << "\n" << shown;
        for (const char* control : {"TQJTreeView tvMenu", "TListView lvShortCut", "TSpeedButton sbtnLeft",
                                    "TSpeedButton sbtnDown", "TSpeedButton sbtnUp", "TQJTitle QJTitle1"})
            EXPECT_NE(shown.find(control), std::string::npos) << control << "\n" << shown;
    });
    d.Click("BtnEdit");
}

TEST(ShortCutEditor, AddsLeavesAndRefusesWhatCannotBeAShortcut)
{
    Desktop desk;
    // A limit of three leaves room for New, Ledger and Query; the attempt after them meets the
    // full list.
    desk.view->SetMaxShortCuts(3);
    TDriver d(desk.form.get());
    d.InNextModal([](TDriver& m) {
        OpenGuarantees(m);
        m.ClickRow("tvMenu", 2).Click("sbtnLeft");
        // A first-level leaf becomes a working shortcut too.
        m.DoubleClickRow("tvMenu", 4);
        // The answer is queued ahead of the click that raises the box. Row 1 is a group with
        // children and gets DEZAV21; row 2 is New, already listed, and gets DEZAV23.
        m.AnswerNextBox(IDOK, Refusal("DEZAV21")).ClickRow("tvMenu", 1).Click("sbtnLeft");
        m.AnswerNextBox(IDOK, Refusal("DEZAV23")).ClickRow("tvMenu", 2).Click("sbtnLeft");
        EXPECT_EQ(m.Rows("lvShortCut"), (Rows{"New", "Ledger"}));
        m.ClickRow("tvMenu", 3).Click("sbtnLeft");
        // Full: refused before anything else, a duplicate too.
        m.AnswerNextBox(IDOK, Refusal("DEZAV20")).ClickRow("tvMenu", 2).Click("sbtnLeft");
        m.Click("btnOk");
    });
    d.Click("BtnEdit");
    EXPECT_EQ(desk.Stored(), (Lines{"CAPTION=New IMAGEINDEX=1 MENUNAME=E11 USED=1", "CAPTION=Ledger IMAGEINDEX=4 MENUNAME=L11 USED=1",
                                    "CAPTION=Query IMAGEINDEX=2 MENUNAME=E21 USED=1"}));
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"New", "Ledger", "Query"}));
    // Row 1 is Ledger, stored as L11; the logged call names entry L1, so the new shortcut finds
    // its menu item.
    d.DoubleClickRow("ShortCuts", 1);
    EXPECT_EQ(desk.shell.calls, Lines{"full.CallFunc COMMAND=3 ;NAME=L1 | 0"});
}

TEST(ShortCutEditor, RemovedEntriesComeBackAsTheirOwnRecordAtTheEndAndOkWritesOnePerName)
{
    Desktop desk;
    // Captions equal the codes here, so a row added again from the menu can be told from the
    // stored one: it reads New instead of E11.
    for (const char* code : {"E11", "E21", "L11"})
        desk.view->AddShortCut(Desktop::ShortCut(code, code));
    TDriver d(desk.form.get());
    d.InNextModal([](TDriver& m) {
        EXPECT_EQ(m.Rows("lvShortCut"), (Rows{"E11", "E21", "L11"}));
        m.ClickRow("lvShortCut", 0).Press(VK_DELETE);
        OpenGuarantees(m);
        m.ClickRow("tvMenu", 2).Click("sbtnLeft");
        EXPECT_EQ(m.Rows("lvShortCut"), (Rows{"E21", "L11", "New"}));
        // Removing again acts on that one record.
        m.ClickRow("lvShortCut", 2).Click("btnDelete");
        m.ClickRow("tvMenu", 2).Click("sbtnLeft");
        m.Click("btnOk");
    });
    d.Click("BtnEdit");
    // E11 was removed twice and added twice but has one record, last in order, with the menu
    // entry's caption and image index 1 instead of the old E11 and 0.
    EXPECT_EQ(desk.Stored(), (Lines{"CAPTION=E21 IMAGEINDEX=0 MENUNAME=E21 USED=1", "CAPTION=L11 IMAGEINDEX=0 MENUNAME=L11 USED=1",
                                    "CAPTION=New IMAGEINDEX=1 MENUNAME=E11 USED=1"}));
}

TEST(ShortCutEditor, DeleteTakesEverySelectedRowAndClearTakesAll)
{
    Desktop desk;
    for (const char* code : {"E11", "E21", "L11", "X11"})
        desk.view->AddShortCut(Desktop::ShortCut(code, code));
    TDriver d(desk.form.get());
    d.InNextModal([](TDriver& m) {
        // Rows 0, 1 and 3 are picked so that L11 stands between them. Removal by stale index would
        // go wrong, as X11 slides from row 3 to row 1 once the first two are gone.
        m.ClickRow("lvShortCut", 0).ClickRow("lvShortCut", 1, {ssCtrl}).ClickRow("lvShortCut", 3, {ssCtrl});
        m.Click("btnDelete");
        EXPECT_EQ(m.Rows("lvShortCut"), Rows{"L11"});
        m.Click("btnOk");
    });
    d.Click("BtnEdit");
    // The removed entries have left the file altogether; they are not kept with USED=0 as after a
    // delete in the view itself.
    EXPECT_EQ(desk.Stored(), Lines{"CAPTION=L11 IMAGEINDEX=0 MENUNAME=L11 USED=1"});
    d.InNextModal([](TDriver& m) {
        m.Click("btnClear");
        EXPECT_EQ(m.Rows("lvShortCut"), Rows{});
        m.Click("btnOk");
    });
    d.Click("BtnEdit");
    EXPECT_EQ(desk.Stored(), Lines{});
    EXPECT_EQ(d.Rows("ShortCuts"), Rows{});
}

TEST(ShortCutEditor, RowsMoveUpAndDownWithinTheListAndOkKeepsTheirOrder)
{
    Desktop desk;
    for (const char* code : {"E11", "E21", "L11"})
        desk.view->AddShortCut(Desktop::ShortCut(code, code));
    TDriver d(desk.form.get());
    d.InNextModal([](TDriver& m) {
        // The moved row stays selected ("* ").
        m.ClickRow("lvShortCut", 0).Click("sbtnUp");
        EXPECT_EQ(m.Rows("lvShortCut"), (Rows{"* E11", "E21", "L11"}));
        m.Click("sbtnDown");
        EXPECT_EQ(m.Rows("lvShortCut"), (Rows{"E21", "* E11", "L11"}));
        // The first step takes E11 to the last row; the second has nowhere to go and changes
        // nothing.
        m.Click("sbtnDown").Click("sbtnDown");
        EXPECT_EQ(m.Rows("lvShortCut"), (Rows{"E21", "L11", "* E11"}));
        m.ClickRow("lvShortCut", 1).Click("sbtnUp");
        m.Click("btnOk");
    });
    d.Click("BtnEdit");
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"L11", "E21", "E11"}));
    EXPECT_EQ(desk.Stored().front(), "CAPTION=L11 IMAGEINDEX=0 MENUNAME=L11 USED=1");
}

TEST(ShortCutEditor, ExitLeavesTheShortcutsAsTheyWere)
{
    Desktop desk;
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New"));
    // AddShortCut writes to the file only; this reading puts New on screen for the last check.
    desk.view->ShowShortCuts();
    const std::string before = desk.ReadFile();
    TDriver d(desk.form.get());
    d.InNextModal([](TDriver& m) {
        m.Click("btnClear");
        m.Click("btnExit");
    });
    d.Click("BtnEdit");
    EXPECT_EQ(desk.ReadFile(), before);
    EXPECT_EQ(d.Rows("ShortCuts"), Rows{"New"});
}

TEST(ShortCutEditor, ABracketIsDroppedOnlyWhenItOpensBeforeItCloses)
{
    // Only the first pair counts: a[x]b[y] loses [x] and keeps [y]. In a]b[c the closing bracket
    // is at index 1 and the opening one at 3, so nothing is cut.
    EXPECT_EQ(TShortCutFrm::WithoutBracket("New[&N]"), "New");
    EXPECT_EQ(TShortCutFrm::WithoutBracket("a[x]b[y]"), "ab[y]");
    EXPECT_EQ(TShortCutFrm::WithoutBracket("a]b[c"), "a]b[c");
    EXPECT_EQ(TShortCutFrm::WithoutBracket("plain"), "plain");
}
