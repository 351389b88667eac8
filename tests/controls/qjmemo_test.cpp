/*
 * Types and pastes into the memos of a test form and checks what their text type lets through,
 * then reads their settings by property name. The filter works while text is entered; leaving a
 * memo checks nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "controlforms.h"
#include "controls/input/tqjmemo.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "support/tdriver.h"

using zq::test::TDriver;

TEST(QJMemo, FiltersWhatIsTypedAndPastedByItsTypeOverItsWholeText)
{
    auto form = MakeTestForm<TMemoTestForm>();
    TDriver d(form.get());
    d.Focus("MemoNumber").Type("1234");
    // The fourth digit is refused and the first three stay.
    EXPECT_EQ(Control<TQJMemo>(*form, "MemoNumber").Text(), "123");
    d.Focus("MemoDate").Type("2024/1").Paste("01/31");
    // Typing drops just the slash, while the paste with a slash in it is refused as a whole.
    EXPECT_EQ(Control<TQJMemo>(*form, "MemoDate").Text(), "20241");
    // What the type takes is pasted as far as the date's eight digits go.
    d.Paste("0131");
    // Three of the four pasted digits fit: 20241 plus 013.
    EXPECT_EQ(Control<TQJMemo>(*form, "MemoDate").Text(), "20241013");
    // A free-text memo takes lines and Chinese text.
    d.Focus("MemoNote").Type("备注").Press(VK_RETURN).Type("ok");
    EXPECT_EQ(Control<TQJMemo>(*form, "MemoNote").Lines()->Count(), 2);
}

TEST(QJMemo, ACustomerNumberMemoIsTypedAsTheEditIs)
{
    auto form = MakeTestForm<TMemoTestForm>();
    TDriver d(form.get());
    d.Focus("MemoCode").Type("a1-b2c").Press(VK_BACK);
    // The hyphen is dropped and the text stops at a1b2, so the c is not taken and the backspace
    // removes the 2.
    EXPECT_EQ(Control<TQJMemo>(*form, "MemoCode").Text(), "a1b");
    EXPECT_EQ(GetOrdProp(form->FindComponent("MemoCode"), "TextFormat.MinLength"), 4);
}

TEST(QJMemo, LeavingItChecksNothingAndKeepsTheText)
{
    auto form = MakeTestForm<TMemoTestForm>();
    TDriver d(form.get());
    // The 30th of February is no real date, yet no box appears and the focus moves on.
    d.Focus("MemoDate").Type("20240230").Press(VK_TAB);
    EXPECT_TRUE(d.BoxesShown().empty());
    EXPECT_EQ(d.FocusedName(), "EditOther");
    EXPECT_EQ(Control<TQJMemo>(*form, "MemoDate").Text(), "20240230");
}

TEST(QJMemo, PublishesItsBindingButNoTextVisibleOrEnabled)
{
    auto form = MakeTestForm<TMemoTestForm>();
    TComponent* memo = form->FindComponent("MemoNote");
    EXPECT_EQ(GetStrProp(memo, "DataField"), "REMARK");
    EXPECT_EQ(GetOrdProp(memo, "CanBeEmpty"), 1);
    EXPECT_EQ(GetOrdProp(memo, "Height"), 50);
    EXPECT_EQ(GetEnumProp(memo, "Language"), "ltAnsi");
    for (const char* name : {"ReadOnly", "TextType", "Lines", "TextFormat", "CtrlName"})
        EXPECT_TRUE(IsPublishedProp(memo, name)) << name;
    for (const char* name : {"Text", "Visible", "Enabled"})
        EXPECT_FALSE(IsPublishedProp(memo, name)) << name;
}
