#include "forms/controlscommon.h"

#include "formtest.h"

#include "core/texception.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tedit.h"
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

class TCheckFormat : public TPersistent {
public:
    TCheckFormat() { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TCheckFormat>("TCheckFormat", TPersistent::Info(), [](TPublisher& p) {
            p.RegisterProperty<TCheckFormat>("MinLength", &TCheckFormat::MinLength, &TCheckFormat::SetMinLength);
            p.RegisterProperty<TCheckFormat>("MaxLength", &TCheckFormat::MaxLength, &TCheckFormat::SetMaxLength);
            p.RegisterProperty<TCheckFormat>("CanBeNegative", &TCheckFormat::CanBeNegative, &TCheckFormat::SetCanBeNegative);
            p.RegisterProperty<TCheckFormat>("ContainsChinese", &TCheckFormat::ContainsChinese,
                                             &TCheckFormat::SetContainsChinese);
        });
        return *info;
    }
    int MinLength() const { return min_; }
    void SetMinLength(int v) { min_ = v; }
    int MaxLength() const { return max_; }
    void SetMaxLength(int v) { max_ = v; }
    bool CanBeNegative() const { return negative_; }
    void SetCanBeNegative(bool v) { negative_ = v; }
    bool ContainsChinese() const { return chinese_; }
    void SetContainsChinese(bool v) { chinese_ = v; }

private:
    int min_ = 0, max_ = 0;
    bool negative_ = true, chinese_ = false;
};

// An edit that can be marked required, as the module's combo boxes are: no caption, no type.
class TRequiredEdit : public TEdit {
public:
    explicit TRequiredEdit(TComponent* owner) : TEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TRequiredEdit>("TRequiredEdit", TEdit::Info(), [](TPublisher& p) {
            p.RegisterProperty<TRequiredEdit>("CanBeEmpty", &TRequiredEdit::CanBeEmpty, &TRequiredEdit::SetCanBeEmpty);
        });
        return *info;
    }
    bool CanBeEmpty() const { return canBeEmpty_; }
    void SetCanBeEmpty(bool v) { canBeEmpty_ = v; }

private:
    bool canBeEmpty_ = true;
};

// A labeled, typed edit: its caption is its label's, apart from its text.
class TCheckedEdit : public TRequiredEdit {
public:
    explicit TCheckedEdit(TComponent* owner) : TRequiredEdit(owner), format_(std::make_unique<TCheckFormat>())
    {
        Claim(Info());
    }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TCheckedEdit>("TCheckedEdit", TRequiredEdit::Info(), [](TPublisher& p) {
            p.RegisterProperty<TCheckedEdit>("Caption", &TCheckedEdit::LabelCaption, &TCheckedEdit::SetLabelCaption);
            p.RegisterProperty<TCheckedEdit>("TextType", &TCheckedEdit::TextType, &TCheckedEdit::SetTextType);
            p.RegisterReadOnly<TCheckedEdit>("TextFormat", &TCheckedEdit::Format);
        });
        return *info;
    }
    AnsiString LabelCaption() const { return caption_; }
    void SetLabelCaption(const AnsiString& v) { caption_ = v; }
    int TextType() const { return type_; }
    void SetTextType(int v) { type_ = v; }
    TCheckFormat* Format() const { return format_.get(); }

private:
    AnsiString caption_;
    int type_ = ttAny;
    std::unique_ptr<TCheckFormat> format_;
};

struct Free {
    void operator()(TComponent* c) const { delete c; }
};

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
    std::unique_ptr<TForm, Free> form{Create<TForm>(nullptr)};
    TCheckedEdit* outside;
    TPanel* panel;
    TCheckedEdit* first;
    TCheckedEdit* second;
    CheckForm()
    {
        form->SetName("FormCheck");
        form->SetBounds(0, 0, 400, 300);
        outside = Add<TCheckedEdit>(form.get(), form.get(), "EditOutside", 10);
        panel = Add<TPanel>(form.get(), form.get(), "PanelQuery", 40);
        panel->SetBounds(0, 40, 300, 200);
        first = Add<TCheckedEdit>(panel, form.get(), "EditFirst", 10);
        second = Add<TCheckedEdit>(panel, form.get(), "EditSecond", 40);
    }
};

// The error text of the check, or nothing when every check passed.
std::optional<std::string> Check(const std::function<bool()>& check)
{
    try {
        EXPECT_TRUE(check());
    } catch (const TException& e) {
        return e.Text();
    }
    return std::nullopt;
}

TEST(InputChecks, ABlankRequiredFieldIsClearedFocusedAndNamedWithoutItsColon)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.second->SetCanBeEmpty(false);
    f.second->SetLabelCaption("金额::");
    f.second->SetText("   ");

    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), "BLBTP01  ;金额");

    EXPECT_EQ(f.second->Text().Std(), "");
    EXPECT_EQ(d.FocusedName(), "EditSecond");
}

TEST(InputChecks, ARequiredFieldWithoutCaptionIsNamedByNothing)
{
    CheckForm f;
    TRequiredEdit* plain = Add<TRequiredEdit>(f.panel, f.form.get(), "EditPlain", 70);
    TDriver d(f.form.get());
    plain->SetCanBeEmpty(false);
    plain->SetReadOnly(true);  // read-only is no reason to pass

    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), "BLBTP01  ;");
    EXPECT_EQ(d.FocusedName(), "EditPlain");
}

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

TEST(InputChecks, RequiredFieldsComeBeforeFormatsAndTheFocusedFieldBeforeThePanel)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.first->SetLabelCaption("日期");
    f.first->SetTextType(ttDate);
    f.first->SetText("20241340");
    f.second->SetLabelCaption("币种");
    f.second->SetCanBeEmpty(false);
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), "BLBTP01  ;币种");

    f.outside->SetLabelCaption("客户");
    f.outside->SetCanBeEmpty(false);
    d.Focus("EditOutside");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, true); }), "BLBTP01  ;客户");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), "BLBTP01  ;币种");

    f.second->SetText("USD");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), "BLBTP02  ;日期");
    EXPECT_EQ(d.FocusedName(), "EditFirst");
}

TEST(InputChecks, ANullContainerChecksNothing)
{
    CheckForm f;
    TDriver d(f.form.get());
    f.outside->SetCanBeEmpty(false);
    d.Focus("EditOutside");
    EXPECT_EQ(Check([&] { return CheckContainerInputs(nullptr, true); }), std::nullopt);
    EXPECT_EQ(Check([&] { return zq::forms::CheckInputs(nullptr, true, true); }), std::nullopt);
}

struct FormatCase {
    int type;
    int minLength, maxLength;
    bool chinese, negative;
    std::string text;
    std::optional<std::string> container, form;  // the error of each check, none when it passes
    std::source_location where = std::source_location::current();
};

TEST(InputChecks, TextsAreHeldToTheirLengthSignAndType)
{
    const std::string two = "保函";  // four bytes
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
        CheckForm f;
        TDriver d(f.form.get());
        f.first->SetLabelCaption("Field:");
        f.first->SetTextType(c.type);
        f.first->Format()->SetMinLength(c.minLength);
        f.first->Format()->SetMaxLength(c.maxLength);
        f.first->Format()->SetContainsChinese(c.chinese);
        f.first->Format()->SetCanBeNegative(c.negative);
        f.first->SetText(c.text);

        EXPECT_EQ(Check([&] { return CheckContainerInputs(f.panel, false); }), c.container);
        EXPECT_EQ(Check([&] { return zq::forms::CheckInputs(f.panel, false, true); }), c.form);
        EXPECT_EQ(f.first->Text().Std(), c.text);
    }
}

TEST(InputChecks, TheBaseFormsChecksRefuseASignWhereNoneIsAllowed)
{
    zq::test::FormHost fh;
    auto* form = Create<zq::test::TBaseFrmTestForm>(Application);
    {
        TDriver d(form);
        TCheckedEdit* amount = Add<TCheckedEdit>(form, form, "EditAmount", 100);
        amount->SetLabelCaption("金额");
        amount->SetTextType(ttCurrency);
        amount->Format()->SetCanBeNegative(false);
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
    delete form;
}

}  // namespace
