/*
 * Drives a form of edit fields as an operator would and checks what the fields accept while
 * typing, refuse on leaving and show afterwards. A test builds TEditsTestForm, hands it to a
 * TDriver that sends keys, pastes, clicks and focus changes, and then compares what the driver
 * sees (Shows, Rendering, BoxesShown, FocusedName) with what the control holds. Those two can
 * differ: a password shows asterisks and an amount shows separators, while the text behind them
 * stays plain. The typing rules and the exit rules are kept in separate tables, because a field
 * may accept text in progress that its exit check then refuses.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>

#include "controlforms.h"
#include "controls/input/msgpool.h"
#include "controls/input/tqjedit.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/inputmessages.h"
#include "platform/win/dialogs.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

struct EditCase {
    const char* edit;
    bool pasted;
    std::string_view input, shown;
    std::source_location where;
};

// The default argument is evaluated where Typed is called, so each table row carries its own line
// number. Moving current() into the body would give every row the line of this function.
EditCase Typed(const char* edit, std::string_view input, std::string_view shown,
               std::source_location where = std::source_location::current())
{
    return {edit, false, input, shown, where};
}

EditCase Pasted(const char* edit, std::string_view input, std::string_view shown,
                std::source_location where = std::source_location::current())
{
    return {edit, true, input, shown, where};
}

// Rows give the field, the input and the text then shown. "12a.345" in EditAmount becomes "12.34":
// the letter is dropped, and so is the third decimal. "12ab34" in EditPassword shows four
// asterisks because the two letters never enter the field.
const EditCase kInput[] = {
    Typed("EditDate", "2024/01/31", "20240131"),
    Typed("EditPhone", "010-1234", "0101234"),
    Typed("EditAmount", "12a.345", "12.34"),
    Typed("EditRate", "-1.5-", "-1.5"),
    Typed("EditRate", "1234", "123"),
    // An integer field takes a point while typing, but no decimal after it; its exit check
    // refuses the point.
    Typed("EditCount", "1.2", "1."),
    // A Chinese character arrives as two bytes; a field that takes none drops both.
    Typed("EditName", "王a1", "王a"),
    Typed("EditCode", "a王b", "ab"),
    Typed("EditPassword", "12ab34", "****"),
    // A paste goes in whole or not at all.
    Pasted("EditDate", "2024/01", ""),
    Pasted("EditDate", "20240131", "20240131"),
    Pasted("EditCount", "1.5", ""),
    Pasted("EditName", "王五", "王五"),
    Pasted("EditCode", "a王", ""),
    Pasted("EditPhone", "12 34", ""),
};

TEST(QJEdit, TypingAndPastingKeepWhatTheFieldsTypeTakes)
{
    for (const EditCase& c : kInput) {
        // Puts the row's own file and line into a failure message; without it a failure would
        // point at the shared EXPECT below.
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.edit);
        // A fresh form for each row, since several rows use the same field and text left by one
        // would join the input of the next.
        auto form = MakeTestForm<TEditsTestForm>();
        TDriver d(form.get());
        d.Focus(c.edit);
        if (c.pasted)
            d.Paste(c.input);
        else
            d.Type(c.input);
        // Compares the displayed text, not the stored one, which is why the password row can
        // expect asterisks.
        EXPECT_TRUE(d.Shows(c.edit, c.shown));
    }
}

struct ExitCase {
    const char* edit;
    // Pasted, so that what typing would stop reaches the check; typed where a paste is refused.
    std::string_view pasted;
    TLanguageType language;
    std::string_view message;
    std::source_location where;
};

ExitCase Refused(const char* edit, std::string_view pasted, TLanguageType language, std::string_view message,
                 std::source_location where = std::source_location::current())
{
    return {edit, pasted, language, message, where};
}

// Each row breaks one rule at its edge: 20240230 has eight digits but is no real day,
// 12345678901234 has 14 integer digits where 13 are allowed, and the password is one character
// short of 8. The first two rows differ in language alone, so together they show that the message
// follows it.
const ExitCase kRefused[] = {
    Refused("EditDate", "20240230", ltGB, "DEZAV04 日期格式错误"),
    Refused("EditDate", "20240230", ltAnsi, "DEZAV04 Date format error"),
    Refused("EditAmount", "12345678901234", ltAnsi,
            "DEZAV03 Amount format error! Only digits are allowed, 13 digits for the integer part, and 2 digits for "
            "the fraction part"),
    Refused("EditRate", "12-", ltGB, "DEZAV15 数字格式错误,含有非法字符"),
    Refused("EditRate", "1.2.3", ltAnsi, "DEZAV15 Only digits are allowed in Number"),
    Refused("EditRate", "1234", ltAnsi, "DEZAV15 Only digits are allowed in Number"),
    Refused("EditCount", "12.", ltAnsi, "DEZAV15 Only digits are allowed in Number"),
    Refused("EditPassword", "1234567", ltAnsi, "DEZAV18 Password shall have at least 8 digits"),
};

TEST(QJEdit, LeavingARefusedTextShowsTheRulesMessageInTheFieldsLanguageAndKeepsTheFocus)
{
    for (const ExitCase& c : kRefused) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.edit);
        auto form = MakeTestForm<TEditsTestForm>();
        auto& edit = Control<TQJEdit>(*form, c.edit);
        // Set before the focus moves, so that the exit check already finds this language when it
        // picks its message.
        edit.SetLanguage(c.language);
        TDriver d(form.get());
        d.Focus(c.edit).Paste(c.pasted);
        // A field that refuses a paste stays empty, and the text is then typed instead. Neither
        // way serves all rows: "1234" typed into EditRate would stop at "123", while EditCount
        // takes a point when typed but refuses "1.5" as a paste.
        if (edit.Text().IsEmpty())
            d.Type(c.pasted);
        d.Press(VK_TAB);
        // An ASSERT, because the next line reads element 0 and must not run on an empty list.
        ASSERT_EQ(d.BoxesShown().size(), 1u) << d.Rendering();
        EXPECT_EQ(d.BoxesShown()[0].text, c.message);
        EXPECT_EQ(d.FocusedName(), c.edit);
        EXPECT_EQ(edit.Text(), c.pasted);
    }
}

TEST(QJEdit, TheExitMessageOfATraditionalChineseFieldIsItsBig5Text)
{
    auto form = MakeTestForm<TEditsTestForm>();
    Control<TQJEdit>(*form, "EditDate").SetLanguage(ltBIG5);
    TDriver d(form.get());
    d.Focus("EditDate").Type("2024").Press(VK_TAB);
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    // The expected wording is read from the message pool, so this checks that the Big5 entry is
    // chosen and follows its code, not how it is worded.
    EXPECT_EQ(d.BoxesShown()[0].text, "DEZAV04 " + GetPoolMessage("DEZAV04", ltBIG5).Std());
}

TEST(QJEdit, TheExitCheckRunsWhicheverWayTheFocusLeaves)
{
    auto form = MakeTestForm<TEditsTestForm>();
    TDriver d(form.get());
    // "2024" is an unfinished date, so each of the three attempts to leave is refused: a click, a
    // direct change of focus and Shift+Tab. Each adds one message box and leaves the focus on
    // EditDate.
    d.Focus("EditDate").Type("2024");
    d.Click("BtnOther");
    d.Focus("EditPlain");
    d.Press(VK_TAB, TShiftState{ssShift});
    EXPECT_EQ(d.BoxesShown().size(), 3u);
    EXPECT_EQ(d.FocusedName(), "EditDate");
    // Completes the date to 20240131. This works only if the refusals left "2024" in place and
    // unselected; "0131" alone would be as incomplete as "2024" was.
    d.Type("0131").Click("BtnOther");
    EXPECT_EQ(d.FocusedName(), "BtnOther");
    // Still 3: the accepted exit added no box.
    EXPECT_EQ(d.BoxesShown().size(), 3u);
}

TEST(QJEdit, AnIntegerFieldLosesItsLeadingZerosAndAFieldOfZerosIsZero)
{
    // Naming std::pair in the first element settles the list's type, so the others can be plain
    // braces.
    for (auto [typed, shown] : {std::pair{"007", "7"}, {"00", "0"}, {"0", "0"}, {"120", "120"}}) {
        SCOPED_TRACE(typed);
        auto form = MakeTestForm<TEditsTestForm>();
        TDriver d(form.get());
        d.Focus("EditCount").Type(typed).Press(VK_TAB);
        EXPECT_TRUE(d.Shows("EditCount", shown));
    }
}

TEST(QJEdit, AnAmountShowsItsSeparatorsOnlyWhileNotBeingEdited)
{
    auto form = MakeTestForm<TEditsTestForm>();
    auto& amount = Control<TQJEdit>(*form, "EditAmount");
    TDriver d(form.get());
    d.Focus("EditAmount").Type("1234.5").Press(VK_TAB);
    EXPECT_TRUE(d.Shows("EditAmount", "1,234.50"));
    // The property gives the padded amount without its separators, even while the field displays
    // them.
    EXPECT_EQ(GetStrProp(&amount, "Text"), "1234.50");
    d.Focus("EditAmount");
    EXPECT_TRUE(d.Shows("EditAmount", "1234.50"));
    // Seven characters are the whole of "1234.50", so entering the field selects everything.
    EXPECT_EQ(amount.SelLength(), 7);
    // Typing replaces the selected amount.
    d.Type("99").Press(VK_TAB);
    EXPECT_TRUE(d.Shows("EditAmount", "99.00"));
}

TEST(QJEdit, BlankOrEmptyFieldsPassTheExitCheckUnchanged)
{
    auto form = MakeTestForm<TEditsTestForm>();
    auto& amount = Control<TQJEdit>(*form, "EditAmount");
    // Set from code, as the point is the exit check: the three spaces must come back neither
    // trimmed nor padded to an amount.
    amount.SetText("   ");
    TDriver d(form.get());
    d.Focus("EditAmount").Press(VK_TAB);
    EXPECT_EQ(amount.GetText(), "   ");
    EXPECT_TRUE(d.BoxesShown().empty());
}

TEST(QJEdit, TheFrameworkReadsAndWritesItThroughItsPublishedProperties)
{
    auto form = MakeTestForm<TEditsTestForm>();
    auto& amount = Control<TQJEdit>(*form, "EditAmount");
    auto& rate = Control<TQJEdit>(*form, "EditRate");
    EXPECT_EQ(GetEnumProp(&amount, "TextType"), "ttCurrency");
    EXPECT_EQ(GetStrProp(&amount, "DataField"), "AMOUNT");
    EXPECT_EQ(GetOrdProp(&amount, "CanBeEmpty"), 1);
    EXPECT_EQ(GetEnumProp(&amount, "Language"), "ltGB");
    EXPECT_EQ(GetEnumProp(&amount, "Alignment"), "taRightJustify");
    EXPECT_EQ(GetOrdProp(&amount, "TextFormat.IntLength"), 13);
    // The resource's format lines come after the type's defaults and win.
    EXPECT_EQ(GetOrdProp(&rate, "TextFormat.IntLength"), 3);
    EXPECT_EQ(GetOrdProp(&rate, "TextFormat.CanBeNegative"), 1);
    // The control keeps the commas it was given, and reading the published property strips them.
    SetStrProp(&amount, "Text", "1,234.50");
    EXPECT_EQ(amount.Text(), "1,234.50");
    EXPECT_EQ(GetStrProp(&amount, "Text"), "1234.50");
    for (const char* name : {"PasswordChar", "ParentFont", "OnEnter", "ReadOnly", "MultiLine", "CheckWhenExit", "CtrlName"})
        EXPECT_TRUE(IsPublishedProp(&amount, name)) << name;
    for (const char* name : {"Caption", "MaxLength"})
        EXPECT_FALSE(IsPublishedProp(&amount, name)) << name;
}

TEST(QJEdit, APasswordIsMaskedAndNeverCopied)
{
    auto form = MakeTestForm<TEditsTestForm>();
    TDriver d(form.get());
    // A known clipboard content to start from: had the copy or the cut gone through, "kept" would
    // be gone.
    zq::SetClipboardText("kept");
    d.Focus("EditPassword").Type("90817263").Press('A', TShiftState{ssCtrl}).Press('C', TShiftState{ssCtrl});
    d.Press('X', TShiftState{ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "kept");
    // The whole password is still there, so the refused cut did not delete the selection either.
    EXPECT_EQ(GetStrProp(form->FindComponent("EditPassword"), "Text"), "90817263");
    EXPECT_EQ(d.Rendering().find("90817263"), std::string::npos) << d.Rendering();
    EXPECT_NE(d.Rendering().find("TQJEdit EditPassword \"********\""), std::string::npos) << d.Rendering();
}

TEST(QJEdit, TheRenderingShowsTheValueAsShown)
{
    auto form = MakeTestForm<TEditsTestForm>();
    TDriver d(form.get());
    d.Focus("EditAmount").Type("1234567.8").Press(VK_TAB);
    // 1234567.8 gains a second decimal and two separators once the focus has left.
    EXPECT_NE(d.Rendering().find("TQJEdit EditAmount \"1,234,567.80\""), std::string::npos) << d.Rendering();
}

}  // namespace

TEST(QJEdit, ItsWindowTakesTheStylesOfItsAlignmentAndLines)
{
    auto form = MakeTestForm<TEditsTestForm>();
    TDriver d(form.get());
    auto& amount = Control<TQJEdit>(*form, "EditAmount");
    auto& name = Control<TQJEdit>(*form, "EditName");
    EXPECT_TRUE(amount.WindowStyle() & ES_RIGHT);
    EXPECT_TRUE(name.WindowStyle() & ES_AUTOHSCROLL);
    // Both setters run after the style was first read, so the style must follow later changes.
    // With several lines the field gains a vertical scroll bar and loses ES_AUTOHSCROLL, without
    // which a multi-line edit wraps its text.
    name.SetAlignment(taCenter);
    name.SetMultiLine(true);
    EXPECT_TRUE(name.WindowStyle() & ES_CENTER);
    EXPECT_TRUE(name.WindowStyle() & ES_MULTILINE);
    EXPECT_TRUE(name.WindowStyle() & WS_VSCROLL);
    EXPECT_FALSE(name.WindowStyle() & ES_AUTOHSCROLL);
}
