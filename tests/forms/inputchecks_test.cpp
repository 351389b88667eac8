/*
 * Tests the checks on input fields, both the free functions and those of the base form. A failed
 * check throws a TException whose text is a code followed by the field's caption, and Check turns
 * that into a value to compare. The codes seen here are BLBTP01 for a blank required field, 02 for
 * a text that does not fit its type, 03 for too short, 04 for a forbidden sign and 05 for too
 * long.
 */
#include "forms/controlscommon.h"

#include "formtest.h"

#include "controls/input/tqjcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/ttextformat.h"
#include "core/texception.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tpanel.h"
#include "support/tdriver.h"
#include "util/validators.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

namespace {

using zq::test::TDriver;

struct Free {
    void operator()(TComponent* c) const { delete c; }
};

// All controls get the same left edge and size, so callers pass only a top that keeps them from
// overlapping.
template <class T>
T* Add(TWinControl* parent, TComponent* owner, const char* name, int top)
{
    T* c = Create<T>(owner);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(10, top, 120, 21);
    return c;
}

// A form with an edit outside the panel that is checked, and two fields inside it.
struct CheckForm {
    // The form has no owner and is freed here. The plain pointers below are owned by the form and
    // die with it.
    std::unique_ptr<TForm, Free> form{Create<TForm>(nullptr)};
    TQJLabeledEdit* outside;
    TPanel* panel;
    TQJLabeledEdit* first;
    TQJLabeledEdit* second;
    CheckForm()
    {
        form->SetName("FormCheck");
        form->SetBounds(0, 0, 400, 300);
        outside = Add<TQJLabeledEdit>(form.get(), form.get(), "EditOutside", 10);
        panel = Add<TPanel>(form.get(), form.get(), "PanelQuery", 40);
        // Replaces the size given by Add, so that fields placed at 10, 40 and 70 lie inside the
        // panel.
        panel->SetBounds(0, 40, 300, 200);
        first = Add<TQJLabeledEdit>(panel, form.get(), "EditFirst", 10);
        second = Add<TQJLabeledEdit>(panel, form.get(), "EditSecond", 40);
    }
};

// The error text of the check, or nothing when every check passed.
std::optional<std::string> Check(const std::function<bool()>& check)
{
    // A check that returns false without throwing fails the test here, though the result is still
    // empty. Exceptions of other types pass through.
    try {
        EXPECT_TRUE(check());
    } catch (const TException& e) {
        return e.Text();
    }
    return std::nullopt;
}

// Three spaces count as blank. The field is emptied and focused, and both colons of the caption
// are dropped from the message.
TEST(InputChecks, ABlankRequiredFieldIsClearedFocusedAndNamedWithoutItsColon)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.second->SetCanBeEmpty(false);
    f.second->SetCaption("金额::");
    f.second->SetText("   ");

    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), "BLBTP01  ;金额");

    EXPECT_EQ(f.second->Text().Std(), "");
    EXPECT_EQ(d.FocusedName(), "EditSecond");
}

TEST(InputChecks, ARequiredFieldWithoutCaptionIsNamedByNothing)
{
    CheckForm f;
    TQJComboBox* plain = Add<TQJComboBox>(f.panel, f.form.get(), "EditPlain", 70);
    TDriver d(f.form.get());
    plain->SetCanBeEmpty(false);
    plain->SetReadOnly(true);  // read-only is no reason to pass

    // Without a caption the message ends right after its semicolon.
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), "BLBTP01  ;");
    EXPECT_EQ(d.FocusedName(), "EditPlain");
}

// The first half hides or disables the fields themselves. The second enables the first field again
// but disables the panel around it, and starts from the form so that the panel is met as a child.
TEST(InputChecks, HiddenAndDisabledFieldsPassWithEverythingInsideThem)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.first->SetCanBeEmpty(false);
    f.first->SetEnabled(false);
    f.second->SetCanBeEmpty(false);
    f.second->SetVisible(false);
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), std::nullopt);

    f.first->SetEnabled(true);
    f.panel->SetEnabled(false);
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.form.get(), false); }), std::nullopt);
}

// EditFirst comes first and has a bad date, month 13 and day 40, yet the blank EditSecond is
// named: required fields are checked through the whole panel before any format is. Only when
// EditSecond holds "USD" does the date error appear.
TEST(InputChecks, RequiredFieldsComeBeforeFormatsAndTheFocusedFieldBeforeThePanel)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.first->SetCaption("日期");
    f.first->SetTextType(ttDate);
    f.first->SetText("20241340");
    f.second->SetCaption("币种");
    f.second->SetCanBeEmpty(false);
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), "BLBTP01  ;币种");

    f.outside->SetCaption("客户");
    f.outside->SetCanBeEmpty(false);
    d.Focus("EditOutside");
    // With true the focused field is checked ahead of the panel, even though it lies outside it.
    // With false EditOutside is not looked at, and the panel's own error returns.
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), "BLBTP01  ;客户");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), "BLBTP01  ;币种");

    f.second->SetText("USD");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), "BLBTP02  ;日期");
    EXPECT_EQ(d.FocusedName(), "EditFirst");
}

// EditOutside is focused, required and blank, so it would fail if the focused field were still
// checked without a container.
TEST(InputChecks, ANullContainerChecksNothing)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.outside->SetCanBeEmpty(false);
    d.Focus("EditOutside");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(nullptr, true); }), std::nullopt);
    EXPECT_EQ(Check([&] { return zq::forms::CheckInputs(nullptr, true, true); }), std::nullopt);
}

// One row of the table below. A length of 0 means no limit.
struct FormatCase {
    int type;
    int minLength, maxLength;
    bool chinese, negative;
    std::string text;
    std::optional<std::string> container, form;  // the error of each check, none when it passes
    // As a default member initialiser this takes the position of the row that omits it, so a
    // failure points at the row and not at the loop.
    std::source_location where = std::source_location::current();
};

TEST(InputChecks, TextsAreHeldToTheirLengthSignAndType)
{
    const std::string two = "保函";  // four bytes
    // Lengths count bytes after trimming, and the last number is the distance from the limit: 7
    // bytes against a minimum of 10 gives 3, 4 against a maximum of 3 gives 1, and " ab" with a
    // tab, 2 bytes, against 4 gives 2. For ttString the maximum is enforced in the row that sets
    // chinese and not in the one that does not.
    const FormatCase cases[] = {
        {ttAny, 10, 0, false, true, "1234567", "BLBTP03  ;Field ;3", "BLBTP03  ;Field ;3"},
        {ttString, 5, 0, false, true, two, "BLBTP03  ;Field ;1", "BLBTP03  ;Field ;1"},
        {ttAny, 0, 8, false, true, "1234567890", "BLBTP05  ;Field ;2", "BLBTP05  ;Field ;2"},
        {ttString, 0, 8, false, true, "1234567890", std::nullopt, std::nullopt},
        {ttString, 0, 3, true, true, two, "BLBTP05  ;Field ;1", "BLBTP05  ;Field ;1"},
        // Only the base form's check refuses the sign; the container's goes on to the type.
        {ttCurrency, 0, 0, false, false, "-5", std::nullopt, "BLBTP04  ;Field"},
        {ttCurrency, 0, 0, false, true, "-5", std::nullopt, std::nullopt},
        {ttInteger, 0, 0, false, false, "-5", std::nullopt, "BLBTP04  ;Field"},
        {ttCurrency, 0, 0, false, true, "12.345", "BLBTP02  ;Field", "BLBTP02  ;Field"},
        {ttTelephone, 0, 0, false, true, "call me", std::nullopt, std::nullopt},
        // What is blank after trimming is the required rule's business.
        {ttAny, 10, 0, false, true, " \t ", std::nullopt, std::nullopt},
        {ttAny, 4, 0, false, true, " ab\t", "BLBTP03  ;Field ;2", "BLBTP03  ;Field ;2"},
    };
    for (const FormatCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        // A new form for each row, so no focus or format setting carries over.
        CheckForm f;
        TDriver d(f.form.get());
        f.first->SetCaption("Field:");
        f.first->SetTextType(static_cast<TTextType>(c.type));
        f.first->TextFormat()->SetMinLength(c.minLength);
        f.first->TextFormat()->SetMaxLength(c.maxLength);
        f.first->TextFormat()->SetContainsChinese(c.chinese);
        f.first->TextFormat()->SetCanBeNegative(c.negative);
        f.first->SetText(c.text);

        EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), c.container);
        EXPECT_EQ(Check([&] { return zq::forms::CheckInputs(f.panel, false, true); }), c.form);
        // Both checks leave the text as it was, surrounding blanks included. Only a required field
        // that is blank gets emptied.
        EXPECT_EQ(f.first->Text().Std(), c.text);
    }
}

// The same "-5" passes the free functions and is refused by the form's methods of the same names,
// so which one a caller reaches decides whether the sign is checked.
TEST(InputChecks, TheBaseFormsChecksRefuseASignWhereNoneIsAllowed)
{
    zq::test::FormHost fh;
    auto* form = Create<zq::test::TBaseFrmTestForm>(Application);
    {
        // The inner block ends the driver before the form it works on is deleted.
        TDriver d(form);
        TQJLabeledEdit* amount = Add<TQJLabeledEdit>(form, form, "EditAmount", 100);
        amount->SetCaption("金额");
        amount->SetTextType(ttCurrency);
        amount->TextFormat()->SetCanBeNegative(false);
        amount->SetText("-5");

        EXPECT_EQ(Check([&] { return CheckContainerInputs(form, false); }), std::nullopt);
        EXPECT_EQ(Check([&] { return form->CheckInputs(form, true); }), "BLBTP04  ;金额");
        EXPECT_EQ(Check([&] { return form->CheckTextFormat(amount); }), "BLBTP04  ;金额");
        EXPECT_EQ(Check([&] { return CheckTextFormat(amount); }), std::nullopt);
        EXPECT_EQ(d.FocusedName(), "EditAmount");
        amount->SetCanBeEmpty(false);
        amount->SetText(" ");
        EXPECT_EQ(Check([&] { return form->CheckNotEmpty(amount); }), "BLBTP01  ;金额");
    }
    // Deleted by hand while the FormHost still exists; left to Application, the form would outlive
    // it.
    delete form;
}

}  // namespace
