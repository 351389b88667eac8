/*
 * Tests the multi-line edit from three sides: its Lines list, keys and pasted text sent by
 * TDriver, and raw EM_ messages sent by Perform. All of them work on one text whose lines are
 * separated by \r\n, so offsets count both characters of a break.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tmemo.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// The default button is there to show who takes Enter: the memo by adding a line, or the button by
// logging its click.
struct MemoForm {
    FormPtr form = MakeForm("FormMemo");
    TMemo* memo = Add<TMemo>(form.get(), "edRemarks", 10, 10, 200, 80);
    TButton* ok = Add<TButton>(form.get(), "BtnOK", 10, 120);
    Lines log;
    MemoForm()
    {
        ok->SetDefault(true);
        ok->OnClick = [this](TObject*) { log.push_back("BtnOK.OnClick"); };
        memo->OnChange = [this](TObject*) { log.push_back("OnChange"); };
    }
};

}  // namespace

TEST(Memo, LinesAreTheTextALineAnEntry)
{
    MemoForm f;
    f.memo->Lines()->Add("第一行");
    f.memo->Lines()->Add("two");
    EXPECT_EQ(f.memo->Text(), "第一行\r\ntwo");
    f.memo->Lines()->SetStrings(1, "2");
    f.memo->Lines()->Insert(0, "zero");
    EXPECT_EQ(f.memo->Text(), "zero\r\n第一行\r\n2");
    // A trailing break ends the second line and does not start a third, so the count is 2.
    f.memo->SetText("a\r\nb\r\n");
    EXPECT_EQ(f.memo->Lines()->Count(), 2);
    f.memo->Lines()->SetText("x\ny");
    EXPECT_EQ(f.memo->Text(), "x\r\ny");
    f.memo->Lines()->Clear();
    EXPECT_EQ(f.memo->Lines()->Count(), 0);
    EXPECT_THROW(f.memo->Lines()->Strings(0), EStringListError);
    // One OnChange for each of the seven edits: two Add calls, SetStrings, Insert, both SetText
    // calls and Clear. The failed read adds none.
    EXPECT_EQ(f.log.size(), 7u);
    EXPECT_EQ(TDriver(f.form.get()).Rows("edRemarks").size(), 0u);
}

TEST(Memo, EnterMakesANewLineWhileWantReturnsIsSetElseTheDefaultButtonTakesIt)
{
    MemoForm f;
    TDriver d(f.form.get());
    d.Focus("edRemarks").Type("ab").Press(VK_RETURN).Type("c");
    EXPECT_EQ(f.memo->Text(), "ab\r\nc");
    EXPECT_EQ(d.Rows("edRemarks"), (std::vector<std::string>{"ab", "c"}));
    f.memo->SetWantReturns(false);
    f.log.clear();
    d.Press(VK_RETURN);
    EXPECT_EQ(f.log, (Lines{"BtnOK.OnClick"}));
    EXPECT_EQ(f.memo->Text(), "ab\r\nc");
}

// A maxLength of 0 sets no limit. Otherwise the cut falls between whole characters and never
// inside a break: "12\r\n3" limited to 3 gives "12", as the third place would hold a lone \r.
TEST(Memo, PasteKeepsLineBreaksAndMaxLengthCutsWholeCharacters)
{
    struct Case {
        int maxLength;
        const char* pasted;
        const char* text;
    };
    const Case cases[] = {
        {0, "1\r\n2", "1\r\n2"},
        {3, "12\r\n3", "12"},
        {4, "1人民", "1人"},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        MemoForm f;
        f.memo->SetMaxLength(c.maxLength);
        TDriver d(f.form.get());
        d.Focus("edRemarks").Paste(c.pasted);
        EXPECT_EQ(f.memo->Text(), c.text);
    }
}

TEST(Memo, LineQueriesAndTheEditMessages)
{
    MemoForm f;
    f.memo->SetText("ab\r\ncde\r\nf");
    EXPECT_EQ(f.memo->Perform(EM_GETLINECOUNT), 3);
    EXPECT_EQ(f.memo->Perform(EM_LINEINDEX, 1), 4);
    EXPECT_EQ(f.memo->Perform(EM_LINEINDEX, 5), -1);
    EXPECT_EQ(f.memo->Perform(EM_LINELENGTH, 5), 3);
    EXPECT_EQ(f.memo->Perform(EM_LINEFROMCHAR, 9), 2);
    char buffer[8] = {};
    uint16_t size = sizeof buffer;
    // EM_GETLINE reads the buffer's capacity from its first word, so it must be stored there
    // beforehand. The copied text gets no terminator, hence the explicit length of 3 below.
    std::memcpy(buffer, &size, sizeof size);
    EXPECT_EQ(f.memo->Perform(EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_EQ(std::string(buffer, 3), "cde");
    f.memo->Perform(EM_SETSEL, 4, 6);
    EXPECT_EQ(f.memo->SelText(), "cd");
    // Replacing "cd" leaves the "e" behind the inserted text, and the caret ends on the new row 2,
    // after "Y".
    f.memo->Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("X\r\nY"));
    EXPECT_EQ(f.memo->Text(), "ab\r\nX\r\nYe\r\nf");
    EXPECT_EQ(f.memo->CaretPos().Y, 2);
    f.memo->Perform(EM_LIMITTEXT, 12);
    f.memo->Perform(EM_SETREADONLY, 1);
    EXPECT_EQ(f.memo->MaxLength(), 12);
    TDriver d(f.form.get());
    d.Focus("edRemarks").Type("Q");
    EXPECT_EQ(f.memo->Text(), "ab\r\nX\r\nYe\r\nf");
}

TEST(Memo, UpAndDownKeepTheColumnOrGoToTheEndOfAShorterLine)
{
    MemoForm f;
    f.memo->SetText("abcd\r\nx\r\nlonger");
    TDriver d(f.form.get());
    // Puts the caret at column 3 of "abcd". The next line has a single character, so Down lands at
    // column 1, its end.
    d.Focus("edRemarks").Press(VK_HOME).Press(VK_RIGHT).Press(VK_RIGHT).Press(VK_RIGHT);
    d.Press(VK_DOWN);
    EXPECT_EQ(f.memo->CaretPos().X, 1);
    EXPECT_EQ(f.memo->CaretPos().Y, 1);
    d.Press(VK_DOWN);
    EXPECT_EQ(f.memo->CaretPos().Y, 2);
}

TEST(Memo, PublishesTheMemoProperties)
{
    MemoForm f;
    for (const char* name : {"Lines", "WordWrap", "ScrollBars", "WantReturns", "WantTabs", "MaxLength", "Alignment"})
        EXPECT_TRUE(IsPublishedProp(f.memo, name)) << name;
    EXPECT_FALSE(IsPublishedProp(f.memo, "Text"));
    HWND before = f.memo->Handle();
    SetOrdProp(f.memo, "ScrollBars", ssVertical);
    EXPECT_EQ(f.memo->ScrollBars(), ssVertical);
    // Changing the scroll bars makes the window again, so a handle must not be kept across it.
    EXPECT_NE(f.memo->Handle(), before);
}
