/*
 * Checks the desktop's shortcut view against its file and the start menu. Records go into a
 * section per user and reach the screen only when the view reads the file, by ShowShortCuts or F5;
 * a delete in the view keeps the record with USED=0. Opening a shortcut looks its menu name up in
 * the menu at that moment, so rights, disabled items and rebuilt menus decide whether anything
 * runs. Further tests cover files that cannot be read or written, renaming in place and the
 * recorded drawing operations.
 */
#include <gtest/gtest.h>

#include "desktop.h"
#include "host/qjcrypt.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/tpicture.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "support/languagedata.h"
#include "support/tdriver.h"

using namespace zq::test;

namespace {

using Rows = std::vector<std::string>;

// E1 and L1 shown, E2 deleted.
void Seed(Desktop& desk)
{
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New", 1));
    desk.view->AddShortCut(Desktop::ShortCut("E21", "Query", 2));
    desk.view->AddShortCut(Desktop::ShortCut("L11", "Ledger", 4));
    // The record is found by its menu name alone, as the empty caption shows; it stays in the file
    // with USED=0 between the other two.
    desk.view->DelShortCut(Desktop::ShortCut("E21", ""));
    desk.view->ShowShortCuts();
}

}  // namespace

TEST(ShortCutView, ShowsTheUsedShortcutsAndOpensOneAsTheStartMenuWould)
{
    Desktop desk;
    Seed(desk);
    // The view draws from the menu's own image list, so a stored IMAGEINDEX is an index into that
    // list.
    EXPECT_EQ(desk.view->LargeImages(), desk.menu->LargeImages());
    EXPECT_EQ(desk.Stored(), (Lines{"CAPTION=New IMAGEINDEX=1 MENUNAME=E11 USED=1", "CAPTION=Query IMAGEINDEX=2 MENUNAME=E21 USED=0",
                                    "CAPTION=Ledger IMAGEINDEX=4 MENUNAME=L11 USED=1"}));
    TDriver d(desk.form.get());
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"New", "Ledger"}));
    EXPECT_NE(d.Rendering().find("TQJShortCutView ShortCuts [focused]\n    | New\n    | Ledger\n"), std::string::npos) << d.Rendering();
    // Query is skipped on screen, so Ledger is item 1 although it is record 2; its image 4 comes
    // from the record and not from the position.
    EXPECT_EQ(desk.view->Items()->Item(1)->ImageIndex(), 4);
    d.DoubleClickRow("ShortCuts", 0);
    EXPECT_EQ(desk.shell.calls, Lines{"full.CallFunc COMMAND=1 ;NAME=E1 | 0"});
    EXPECT_EQ(desk.view->ItemIndex(), -1) << "an opened shortcut is deselected";
    d.ClickRow("ShortCuts", 1).Press(VK_RETURN);
    // The first Enter opened Ledger and dropped the selection, so this one has nothing to open;
    // otherwise COMMAND=3 would be logged twice.
    d.Press(VK_RETURN);
    EXPECT_EQ(desk.shell.calls, (Lines{"full.CallFunc COMMAND=1 ;NAME=E1 | 0", "full.CallFunc COMMAND=3 ;NAME=L1 | 0"}));
}

TEST(ShortCutView, AShortcutToAnEntryTheMenuDoesNotOfferRunsNothing)
{
    Desktop desk;
    Seed(desk);
    TDriver d(desk.form.get());
    // Hidden by the rights, disabled, under a disabled parent: the menu is asked again each time.
    desk.shell.User("L");
    // A change of user takes effect on the items only when ShowMenu applies the rights again.
    desk.menu->ShowMenu("");
    d.DoubleClickRow("ShortCuts", 0);
    // Type A gets its entries back first, so that the disabled item is the only reason left for
    // nothing to run.
    desk.shell.User("A");
    desk.menu->ShowMenu("");
    desk.menu->GetMenuItemByName("E1", true)->SetEnabled(false);
    d.DoubleClickRow("ShortCuts", 0);
    // E1 is enabled again before its parent T1 is disabled, so this step tests the parent alone.
    desk.menu->GetMenuItemByName("E1", true)->SetEnabled(true);
    desk.menu->GetMenuItemByName("T1", true)->SetEnabled(false);
    d.DoubleClickRow("ShortCuts", 0);
    // An entry that is no longer in the menu at all.
    desk.menu->FreeMenu();
    d.DoubleClickRow("ShortCuts", 1);
    EXPECT_EQ(desk.shell.calls, Lines{});
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"New", "Ledger"})) << "the shortcuts stay";
}

TEST(ShortCutView, ACopiedEntryRunsThroughTheCommandOfTheMenuThatShowsIt)
{
    Desktop desk;
    TMainMenu other(nullptr);
    TMenuItem* calc = Create<TMenuItem>(&other);
    calc->SetName("Calc");
    Lines clicks;
    // Logging the sender's name tells the copy from its source: the copy is Calc1, the original
    // Calc.
    calc->OnClick = [&](TObject* sender) { clicks.push_back(static_cast<TMenuItem*>(sender)->Name().Std()); };
    other.Items()->Add(calc);
    desk.menu->AddMenu(&other);
    // As the start bar does: the items go into the pop-up menu.
    desk.menu->GetPopupMenu();
    // The shortcut has to store the name of the copy, which is the source's name with 1 appended.
    desk.view->AddShortCut(Desktop::ShortCut("Calc1", "Calc"));
    desk.view->ShowShortCuts();
    TDriver d(desk.form.get());
    d.DoubleClickRow("ShortCuts", 0);
    EXPECT_EQ(clicks, Lines{"Calc1"}) << "the pop-up menu's window ran it";
    // A menu-bar menu is on the view's form, which runs its commands.
    desk.menu->SetMenuType(mtMainMenu);
    desk.form->SetMenu(desk.menu->GetMainMenu());
    d.DoubleClickRow("ShortCuts", 0);
    EXPECT_EQ(clicks, (Lines{"Calc1", "Calc1"}));
    // With false the name is taken as it stands; with true the lookup would append the 1 itself
    // and search for Calc11.
    desk.menu->GetMenuItemByName("Calc1", false)->SetEnabled(false);
    d.DoubleClickRow("ShortCuts", 0);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(ShortCutView, DeleteMarksTheShortcutDeletedAndF5ReadsTheFileAgain)
{
    Desktop desk;
    Seed(desk);
    TDriver d(desk.form.get());
    d.ClickRow("ShortCuts", 0).Press(VK_DELETE);
    EXPECT_EQ(d.Rows("ShortCuts"), Rows{"Ledger"});
    EXPECT_EQ(desk.Stored()[0], "CAPTION=New IMAGEINDEX=1 MENUNAME=E11 USED=0");
    // The record is still in the file, so reading it again proves that USED=0 keeps it off the
    // screen.
    d.Press(VK_F5);
    EXPECT_EQ(d.Rows("ShortCuts"), Rows{"Ledger"});
    // Another view's change is seen at the next reading.
    desk.view->AddShortCut(Desktop::ShortCut("E31", "More"));
    d.Press(VK_F5);
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"Ledger", "More"}));
}

TEST(ShortCutView, EachUserKeepsASectionAndClearingOneLeavesTheOthers)
{
    Desktop desk;
    desk.view->ShowShortCuts();
    EXPECT_TRUE(desk.view->Items()->Count() == 0) << "no file, no section: an empty view";
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New"));
    desk.SetUser("U2");
    desk.view->AddShortCut(Desktop::ShortCut("L11", "Ledger"));
    QJPropertyVector records;
    desk.view->GetShortCuts(records);
    ASSERT_EQ(records.size(), 1u);
    desk.SetUser("U1");
    // Clearing works on the section of the current user, so U1 has to be set again first; U2's
    // record must survive.
    desk.view->ClearShortCuts();
    EXPECT_EQ(desk.Stored(), Lines{});
    EXPECT_EQ(desk.StoredFor("U2"), Lines{"CAPTION=Ledger IMAGEINDEX=0 MENUNAME=L11 USED=1"});
    // GetShortCuts leaves the records of a user without a section as they were.
    desk.view->GetShortCuts(records);
    // The one record is still U2's from the call above. A caller that reuses a vector and expects
    // an empty result has to clear it first.
    EXPECT_EQ(records.size(), 1u);
}

TEST(ShortCutView, AMenuNameIsStoredOnceAndANewShortcutIsAppendedAfterAllOthers)
{
    Desktop desk;
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New"));
    desk.view->DelShortCut("E11");
    // Adding a name that is already stored changes nothing, even when its record is marked
    // deleted: the caption stays New and USED stays 0.
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New again"));
    EXPECT_EQ(desk.Stored(), Lines{"CAPTION=New IMAGEINDEX=0 MENUNAME=E11 USED=0"});
    // A section longer than MaxShortCuts + 1 loses nothing to a new shortcut.
    desk.view->SetMaxShortCuts(10);
    // AddShortCut does not enforce the limit of 10. The deleted E11, then M0 to M10, then LAST
    // make 1 + 11 + 1 = 13 records, with M10 at index 11 and LAST at 12.
    for (int i = 0; i < 11; ++i)
        desk.view->AddShortCut(Desktop::ShortCut("M" + std::to_string(i), "m"));
    desk.view->AddShortCut(Desktop::ShortCut("LAST", "last"));
    const Lines stored = desk.Stored();
    ASSERT_EQ(stored.size(), 13u);
    EXPECT_EQ(stored[11], "CAPTION=m IMAGEINDEX=0 MENUNAME=M10 USED=1");
    EXPECT_EQ(stored[12], "CAPTION=last IMAGEINDEX=0 MENUNAME=LAST USED=1");
}

TEST(ShortCutView, AFileThatCannotBeReadIsNeverOverwritten)
{
    Desktop desk;
    desk.WriteFile("not sealed by the host");
    desk.view->ShowShortCuts();
    EXPECT_EQ(desk.view->Items()->Count(), 0);
    const std::string named = "The shortcut file cannot be read and is left as it is: " + desk.File();
    // Takes any callable and passes only if it raises an Exception with exactly this message.
    // ADD_FAILURE records the miss without throwing, so the catch below does not swallow it.
    auto refused = [&](auto&& write) {
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), AnsiString(named));
        }
    };
    refused([&] { desk.view->AddShortCut(Desktop::ShortCut("E11", "New")); });
    refused([&] { desk.view->DelShortCut(Desktop::ShortCut("E11", "")); });
    refused([&] { desk.view->DelShortCut("E11"); });
    refused([&] { desk.view->ClearShortCuts(); });
    refused([&] { desk.view->RenameShortCut("E11", "x"); });
    // After five refused writes the content must be the same text, which shows that none of them
    // emptied or replaced the file before failing.
    EXPECT_EQ(desk.ReadFile(), "not sealed by the host");
}

TEST(ShortCutView, AWriteThatFailsRaisesAndAMissingFileIsAnEmptyStore)
{
    Desktop desk;
    desk.shell.host.SetSetting("LocalFile.SysDataDir", desk.shell.host.Folder() + "/no/such/folder");
    try {
        desk.view->AddShortCut(Desktop::ShortCut("E11", "New"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // File() is asked after the setting was changed, so the expected message names the path in
        // the missing folder.
        EXPECT_EQ(e.Message(), AnsiString("The shortcut file cannot be written: " + desk.File()));
    }
    // The usable folder has to be back before the next add, which would otherwise raise again.
    desk.shell.host.SetSetting("LocalFile.SysDataDir", desk.shell.host.Folder() + "/data");
    desk.view->DeleteIni();
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New"));
    EXPECT_EQ(desk.Stored().size(), 1u);
    desk.view->DeleteIni();
    // A missing file reads as this single marker line, whereas a cleared section gives no lines;
    // the two must not be confused in an expectation.
    EXPECT_EQ(desk.Stored(), Lines{"(unreadable)"});
}

TEST(ShortCutView, ACaptionEditedInPlaceRenamesTheShortcutInItsFile)
{
    Desktop desk;
    Seed(desk);
    TDriver d(desk.form.get());
    d.ClickRow("ShortCuts", 1).Press(VK_F2).Type("Books").Press(VK_RETURN);
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"New", "Books"}));
    // Screen row 1 is stored record 2, because the deleted Query still holds index 1. Image, menu
    // name and USED are untouched by the rename.
    EXPECT_EQ(desk.Stored()[2], "CAPTION=Books IMAGEINDEX=4 MENUNAME=L11 USED=1");
    EXPECT_EQ(desk.shell.calls, Lines{}) << "the Enter that ended the edit opens nothing";
    d.Press(VK_F5);
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"New", "Books"}));
    // A file that cannot take the change keeps the shortcut as it was, on screen too.
    desk.WriteFile("broken");
    const std::string refused = "The shortcut file cannot be read and is left as it is: " + desk.File();
    d.ClickRow("ShortCuts", 0).Press(VK_F2).Type("Gone");
    // Typing alone writes nothing; Enter commits the edit and raises the box, so the answer is
    // queued just before it.
    d.AnswerNextBox(IDOK, refused).Press(VK_RETURN);
    d.AnswerNextBox(IDOK, refused).ClickRow("ShortCuts", 0).Press(VK_DELETE);
    EXPECT_EQ(d.Rows("ShortCuts"), (Rows{"New", "Books"}));
    EXPECT_EQ(desk.ReadFile(), "broken");
}

TEST(ShortCutView, DrawsEachIconCentredAndTheSelectedLabelOnItsDarkBlue)
{
    Desktop desk;
    Seed(desk);
    TDriver d(desk.form.get());
    d.ClickRow("ShortCuts", 1);
    zq::PaintControl(*desk.view);
    const auto& ops = desk.view->Canvas()->Recording();
    const TRect label = desk.view->Items()->Item(1)->DisplayRect(drLabel);
    // The ground is the label's rectangle raised by 2 at the top: a label from 50 to 70 gives a
    // ground from 48 to 70. Fill and focus frame must both match it exactly.
    const TRect ground{label.Left, label.Top - 2, label.Right, label.Bottom};
    bool filled = false, focused = false;
    for (const TCanvasOp& op : ops) {
        if (op.kind == TCanvasOp::FillRect && op.rect == ground && op.color == TCustomQJShortCutView::kSelectedColor)
            filled = true;
        if (op.kind == TCanvasOp::FocusRect && op.rect == ground)
            focused = true;
        if (op.kind == TCanvasOp::Text && op.text == "Ledger") {
            EXPECT_EQ(op.background, TCustomQJShortCutView::kSelectedColor);
        }
        if (op.kind == TCanvasOp::Text && op.text == "New") {
            EXPECT_EQ(op.background, clNone);
        }
        // Operations other than FillRect are replaced by an empty rectangle, so only a fill as
        // large as the client area fails here.
        EXPECT_NE(op.kind == TCanvasOp::FillRect ? op.rect : TRect{}, desk.view->ClientRect()) << "no ground over the desktop";
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(focused);
    // A background picture goes first, over the whole client area.
    TPicture picture;
    const std::string bytes = IconFile(32);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    // Writing leaves the position at the end of the stream; without going back to 0 the icon would
    // have nothing to read.
    stream.SetPosition(0);
    TIcon icon;
    icon.LoadFromStream(stream);
    picture.SetGraphic(&icon);
    desk.view->SetPicture(&picture);
    zq::PaintControl(*desk.view);
    const TCanvasOp first = desk.view->Canvas()->Recording().front();
    EXPECT_EQ(first.kind, TCanvasOp::Picture);
    EXPECT_EQ(first.rect, desk.view->ClientRect());
    desk.view->SetTopMargin(40);
    EXPECT_EQ(desk.view->WorkArea().Top, 40);
}
