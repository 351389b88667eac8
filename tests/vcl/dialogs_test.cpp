/*
 * Checks message boxes and the clipboard against a scripted sink that stands in for the screen. A
 * scoped object directs the calls to the sink for the length of a test; the sink records each box,
 * gives prepared answers and holds the clipboard text.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

TEST(ShowMessage, ShowsAnOkBoxWithoutIconUnderTheTitle)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    Application->SetTitle("柜面");
    ShowMessage("保存成功");
    ASSERT_EQ(sink.Boxes().size(), 1u);
    EXPECT_EQ(sink.Boxes()[0].text, "保存成功");
    EXPECT_EQ(sink.Boxes()[0].caption, "柜面");
    EXPECT_EQ(sink.Boxes()[0].type, MB_OK);
    // Application is shared by the whole program, so the title is cleared again for later tests.
    Application->SetTitle("");
}

TEST(MessageDlg, MapsKindAndButtonsToTheBoxAndGivesTheModalResult)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    // Prepares one answer, which the first box uses up; the second, with just an OK button, gives
    // mrOk without one.
    sink.AnswerBox(IDNO);
    EXPECT_EQ(MessageDlg("覆盖?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}), mrNo);
    EXPECT_EQ(MessageDlg("完成", mtCustom, TMsgDlgButtons{mbOK}), mrOk);
    ASSERT_EQ(sink.Boxes().size(), 2u);
    EXPECT_EQ(sink.Boxes()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(sink.Boxes()[0].caption, "Confirm");
    EXPECT_EQ(sink.Boxes()[1].type, MB_OK);
    // A Windows message box has no such set of buttons, so the call raises.
    EXPECT_THROW(MessageDlg("x", mtError, TMsgDlgButtons{mbAll, mbNoToAll}), EInvalidOperation);
}

TEST(Clipboard, ReadsAndSetsTextThroughTheSink)
{
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scoped(sink);
    TClipboard* clipboard = Clipboard();
    clipboard->Open();
    clipboard->SetAsText("账号\t金额\r\n");
    clipboard->Close();
    EXPECT_EQ(sink.ClipboardText(), "账号\t金额\r\n");
    // Changed behind the clipboard object, so the next read must fetch the text anew.
    sink.SetClipboardText("from outside");
    EXPECT_EQ(Clipboard()->AsText(), "from outside");
    EXPECT_FALSE(clipboard->IsOpen());
}
