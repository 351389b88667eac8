/*
 * Drives the default right-click menu of TQJListView and its Ctrl keys, and checks what each
 * command leaves behind. Each test builds a MenuForm, clicks or presses through a TDriver, and
 * then reads the clipboard, the check count, the print packets or the recorded file dialogs. The
 * open menu is reached through the static TPopupMenu::Open(), so a test that looks at a menu
 * without choosing an entry closes it before going on. Answers to file dialogs are queued before
 * the command that asks for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/input/msgpool.h"
#include "controls/lists/tqjlistview.h"
#include "listform.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/dialogs.h"
#include "support/hostfixture.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJListView>;

// The English caption of a menu code as the operator reads it (without the "&").
std::string Caption(const char* code)
{
    std::string text = GetPoolMessage(code, ltAnsi).Std();
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The host is declared before the form, so it is built first and destroyed last; the form lives
// wholly inside the host's lifetime.
struct MenuForm {
    zq::test::HostFixture host;
    Form f{{{"Code"}, {"Amount", 3}}};

    explicit MenuForm(bool checkboxes = true, int rows = 3)
    {
        host.SetLanguage(0);
        f.list->SetLanguage(ltAnsi);
        f.list->SetCheckboxes(checkboxes);
        // Row i holds "Ri" and i, and the Amount column of kind 3 shows two decimals: row 1 reads
        // "R1" and "1.00".
        for (int i = 0; i < rows; ++i)
            f.list->Add(QJStringVector{"R" + std::to_string(i), std::to_string(i)}, "A; B");
    }
    // The open menu's entries: "caption", with "(off)" for a disabled one; hidden ones left out.
    Lines Shown() const
    {
        Lines out;
        TPopupMenu* menu = TPopupMenu::Open();
        if (!menu)
            return out;
        for (int i = 0; i < menu->Items()->Count(); ++i) {
            const TMenuItem* item = menu->Items()->Items(i);
            if (item->Visible())
                out.push_back(item->Caption().Std() + (item->Enabled() ? "" : " (off)"));
        }
        return out;
    }
    // Packets pile up over a test, so this is a running total and the newest packet has index
    // Printed() - 1.
    size_t Printed() const { return host.CommonPackets().size(); }
};

std::string Plain(const char* code) { return GetPoolMessage(code, ltAnsi).Std(); }

}  // namespace

TEST(QJListMenu, ShowsItsEntriesByTheCheckBoxesAndEnablesThemByTheRows)
{
    MenuForm m(false);
    TDriver d(m.f.form.get());
    d.RightClickRow("ListMain", 0);
    // Without check boxes the entries that set or use check marks vanish together with their
    // separators; the four left are enabled because the list has rows.
    EXPECT_EQ(m.Shown(), (Lines{Plain("DEZAV56"), Plain("DEZAV57"), "-", Plain("DEZAV60"), Plain("DEZAV61")}));
    TPopupMenu::CloseOpen();

    MenuForm empty(true, 0);
    TDriver e(empty.f.form.get());
    e.RightClick("ListMain");
    // With no rows the copy, print and save entries stay visible but turn off, while DEZAV58 and
    // DEZAV59, which check and uncheck all, stay enabled.
    EXPECT_EQ(empty.Shown(), (Lines{Plain("DEZAV56") + " (off)", Plain("DEZAV57") + " (off)", "-", Plain("DEZAV58"),
                                    Plain("DEZAV59"), "-", Plain("DEZAV60") + " (off)", Plain("DEZAV61") + " (off)",
                                    "-", Plain("DEZAV64") + " (off)", Plain("DEZAV65") + " (off)"}));
    EXPECT_EQ(TPopupMenu::Open()->Name(), "_ListViewDefaultPopupMenu");
    TPopupMenu::CloseOpen();
}

TEST(QJListMenu, EachEntryRunsItsCommandOnTheRows)
{
    MenuForm m;
    TDriver d(m.f.form.get());
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV56"));
    // No row was selected beforehand, so R1 here comes from the right click itself.
    EXPECT_EQ(zq::GetClipboardText(), "R1\t1.00\r\n");
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV57"));
    EXPECT_EQ(zq::GetClipboardText(), "R0\t0.00\r\nR1\t1.00\r\nR2\t2.00\r\n");
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV58"));
    EXPECT_EQ(m.f.list->CheckedCount(), 3);
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV59"));
    EXPECT_EQ(m.f.list->CheckedCount(), 0);
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV60"));
    EXPECT_EQ(m.Printed(), 1u);
    EXPECT_EQ(m.host.CommonPackets()[0].GetRecordCount("RECORDS"), 3);
    // No row checked: the checked commands are off.
    d.RightClickRow("ListMain", 1);
    EXPECT_THROW(d.Choose(Caption("DEZAV64")), zq::test::DriverError);
    TPopupMenu::CloseOpen();
    m.f.list->CheckItem(2, true, true);
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV64"));
    ASSERT_EQ(m.Printed(), 2u);
    // The menu was opened on row 1 but R2 is printed: the command goes by the check mark, not by
    // the row clicked. Index 1 is the second packet, after the full print above.
    EXPECT_EQ(m.host.CommonPackets()[1].GetValue("RECORDS", "col_0", 0), "R2");

    const std::string folder = m.host.Folder();
    m.host.Boxes().AnswerFileDialog(zq::FileDialogAnswer{folder, {"all.txt"}, 1});
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV61"));
    m.host.Boxes().AnswerFileDialog(zq::FileDialogAnswer{folder, {"checked.txt"}, 1});
    d.RightClickRow("ListMain", 1).Choose(Caption("DEZAV65"));
    EXPECT_EQ(zq::test::FileBytes(folder + "/all.txt"), "Code,Amount\r\nR0,0.00\r\nR1,1.00\r\nR2,2.00\r\n");
    EXPECT_EQ(zq::test::FileBytes(folder + "/checked.txt"), "Code,Amount\r\nR2,2.00\r\n");
}

TEST(QJListMenu, CtrlAndALetterRunTheSameCommands)
{
    MenuForm m;
    TDriver d(m.f.form.get());
    d.ClickRow("ListMain", 2).Press('X', {ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "R2\t2.00\r\n");
    d.Press('E', {ssCtrl});
    EXPECT_EQ(m.f.list->CheckedCount(), 3);
    d.Press('U', {ssCtrl});
    EXPECT_EQ(m.f.list->CheckedCount(), 0);
    d.Press('O', {ssCtrl});
    // Nothing is checked after Ctrl+U, so Ctrl+O prints nothing and Ctrl+D does not even open its
    // dialog; both work further down once row 0 is checked.
    EXPECT_EQ(m.Printed(), 0u);
    d.Press('D', {ssCtrl});
    EXPECT_TRUE(m.host.Boxes().FileDialogs().empty());
    d.Press('P', {ssCtrl});
    EXPECT_EQ(m.Printed(), 1u);
    d.Press('B', {ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "R0\t0.00\r\nR1\t1.00\r\nR2\t2.00\r\n");
    d.Press('S', {ssCtrl, ssShift});
    EXPECT_EQ(m.host.Boxes().FileDialogs().size(), 1u);
    m.f.list->CheckItem(0, true, false);
    d.Press('O', {ssCtrl, ssAlt});
    EXPECT_EQ(m.Printed(), 2u);
    d.Press('D', {ssCtrl});
    EXPECT_EQ(m.host.Boxes().FileDialogs().size(), 2u);
}

TEST(QJListMenu, AFormsOwnMenuOrAnotherViewTakesTheDefaultMenuAndItsKeysAway)
{
    MenuForm m;
    TPopupMenu* own = Create<TPopupMenu>(m.f.form.get());
    TMenuItem* item = Create<TMenuItem>(own);
    item->SetCaption("Own entry");
    own->Items()->Add(item);
    m.f.list->SetPopupMenu(own);
    TDriver d(m.f.form.get());
    d.RightClickRow("ListMain", 0);
    EXPECT_EQ(TPopupMenu::Open(), own);
    TPopupMenu::CloseOpen();
    d.Press('E', {ssCtrl});
    EXPECT_EQ(m.f.list->CheckedCount(), 0);

    m.f.list->SetPopupMenu(nullptr);
    m.f.list->SetEnableDefaultPopupMenu(false);
    d.RightClickRow("ListMain", 0);
    EXPECT_EQ(TPopupMenu::Open(), nullptr);
    d.Press('E', {ssCtrl});
    m.f.list->SetEnableDefaultPopupMenu(true);
    m.f.list->SetViewStyle(vsList);
    d.Press('E', {ssCtrl});
    // One check covers two presses, the one with the default menu disabled and the one in the
    // vsList view. Had either run its command, the count would be 3.
    EXPECT_EQ(m.f.list->CheckedCount(), 0);
    m.f.list->SetViewStyle(vsReport);
    d.Press('E', {ssCtrl});
    // The same key works again in report view, so the zeros above come from the settings and not
    // from a key that fails to arrive.
    EXPECT_EQ(m.f.list->CheckedCount(), 3);
}
