/*
 * Checks an amount field with a label beside it that repeats the amount as a currency sign and
 * words. The tests enter text by typing, pasting or SetText, or change the currency, and then read
 * the label: it has to follow each change, and is blank while the field holds no valid amount.
 * Other tests cover the label's place, its visibility and the properties that are read by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "controlforms.h"
#include "controls/input/tqjmoneyedit.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tlabel.h"
#include "platform/win/codepage.h"
#include "support/tdriver.h"
#include "util/encoded.h"

using zq::test::TDriver;

namespace {

// Returns the label's raw bytes, which are in the character set of the field.
std::string Words(TComponent& form, const char* name)
{
    return Control<TQJMoneyEdit>(form, name).MoneyLabel()->Caption().Std();
}

// Converts the expected words to the bytes of code page 950, which the Big5 field's label is
// compared with.
std::string Big5(std::u8string_view text) { return zqtest::Encoded(text, "CP950"); }

}  // namespace

TEST(QJMoneyEdit, ShowsTheSignAndTheWordsOfTheAmountInItsLanguage)
{
    struct Case {
        const char* edit;
        const char* typed;
        std::string words;
    };
    // An amount with decimals ends in its last unit, while a whole one ends in 整. The English
    // words give the decimals as a fraction, so .5 becomes 50/100. In the Big5 case the sign is
    // given as two bytes and only the words go through Big5().
    const Case cases[] = {
        {"MoneyGb", "1234.56", "(￥)壹仟贰佰叁拾肆元伍角陆分"},
        {"MoneyUsd", "100", "(US$)壹佰美元整"},
        {"MoneyEnglish", "1234.5", "(￥)ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 50/100 ONLY"},
        {"MoneyBig5", "1234.56", "(\xA2\x44)" + Big5(u8"壹仟貳佰參拾肆元伍角陸分")},
    };
    // Sign and words take the field's character set together, whatever the process code page.
    for (UINT page : {936u, 950u}) {
        // Sets the code page for one pass of the loop, and the form is built anew under it for
        // each case. The same bytes are expected under both pages.
        zq::ScopedCodePage codePage(page);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + " under " + std::to_string(page));
            auto form = MakeTestForm<TMoneyTestForm>();
            TDriver d(form.get());
            d.Focus(c.edit).Type(c.typed);
            EXPECT_EQ(Words(*form, c.edit), c.words);
        }
    }
}

TEST(QJMoneyEdit, AnAmountThatIsNoLongerValidOrEmptyShowsNoWords)
{
    auto form = MakeTestForm<TMoneyTestForm>();
    TDriver d(form.get());
    d.Focus("MoneyGb").Type("100");
    EXPECT_EQ(Words(*form, "MoneyGb"), "(￥)壹佰元整");
    // Fourteen integer digits: no amount, so no words for an amount the field no longer holds.
    d.Paste("12345678901");
    EXPECT_EQ(Words(*form, "MoneyGb"), "");
    // Ctrl+A selects the rejected text and the 5 replaces it, so the words return as soon as the
    // amount is valid.
    d.Press('A', TShiftState{ssCtrl}).Type("5");
    EXPECT_EQ(Words(*form, "MoneyGb"), "(￥)伍元整");
    d.Press(VK_BACK);
    // An empty field has no words at all, not the words for zero.
    EXPECT_EQ(Words(*form, "MoneyGb"), "");
}

TEST(QJMoneyEdit, TypingTakesOnlyAnAmountOfTwoDecimals)
{
    auto form = MakeTestForm<TMoneyTestForm>();
    TDriver d(form.get());
    d.Focus("MoneyGb").Type("12a.345").Press(VK_TAB);
    // The a and the third decimal are refused as they are typed, which leaves 12.34.
    EXPECT_TRUE(d.Shows("MoneyGb", "12.34"));
    EXPECT_EQ(Words(*form, "MoneyGb"), "(￥)壹拾贰元叁角肆分");
}

TEST(QJMoneyEdit, TheCurrencyIsChosenByItsExactCode)
{
    auto form = MakeTestForm<TMoneyTestForm>();
    auto& money = Control<TQJMoneyEdit>(*form, "MoneyGb");
    EXPECT_EQ(money.GetMoneyNumber(), "10");
    money.SetText("100");
    // The code must match in case and in full: a lower-case, shortened or unknown one leaves RMB
    // in place without an error.
    for (const char* unchanged : {"usd", "US", "XYZ"}) {
        money.SetMoneyName(unchanged);
        EXPECT_EQ(GetStrProp(&money, "MoneyName"), "RMB") << unchanged;
    }
    money.SetMoneyName("GBP");
    EXPECT_EQ(money.GetMoneyNumber(), "43");
    // The text was not touched; changing the currency alone rewrites the sign and the words.
    EXPECT_EQ(Words(*form, "MoneyGb"), "(￡)壹佰镑整");
    // Only the part before the bar counts, without the spaces around it.
    SetStrProp(&money, "MoneyName", "USD  |  anything");
    EXPECT_EQ(money.GetMoneyName(), "USD");
    EXPECT_EQ(Words(*form, "MoneyGb"), "(US$)壹佰美元整");
}

TEST(QJMoneyEdit, TheWordsStandBesideTheEditAndStayHiddenWhenSwitchedOff)
{
    auto form = MakeTestForm<TMoneyTestForm>();
    TDriver d(form.get());
    auto& money = Control<TQJMoneyEdit>(*form, "MoneyGb");
    money.SetText("100");
    TLabel& words = *money.MoneyLabel();
    // The edit starts at 100 and is 120 wide, so with a spacing of 8 the words start at 228. The
    // next line centres them on its height of 23.
    EXPECT_EQ(words.Left(), 100 + 120 + 8);
    EXPECT_EQ(words.Top(), 10 + (23 - words.Height()) / 2);
    SetEnumProp(&money, "MoneyPosition", "mpLeft");
    // On the left it is the label's right edge that is fixed, at 92, so its left edge has to move
    // whenever the words change length.
    EXPECT_EQ(words.Left() + words.Width(), 100 - 8);
    money.SetText("123456789.12");
    EXPECT_EQ(words.Left() + words.Width(), 100 - 8) << "longer words keep their place";
    auto& off = Control<TQJMoneyEdit>(*form, "MoneyOff");
    EXPECT_FALSE(off.MoneyLabel()->Visible());
    // Showing the edit again must not bring back a label that is switched off.
    off.SetVisible(false);
    off.SetVisible(true);
    EXPECT_FALSE(off.MoneyLabel()->Visible());
    // The label follows the edit both when it is disabled and when it is hidden.
    money.SetEnabled(false);
    EXPECT_FALSE(words.Enabled());
    money.SetVisible(false);
    EXPECT_FALSE(words.Visible());
}

TEST(QJMoneyEdit, TheFrameworkReadsItByItsPublishedProperties)
{
    auto form = MakeTestForm<TMoneyTestForm>();
    auto& money = Control<TQJMoneyEdit>(*form, "MoneyGb");
    money.SetText("1,234.50");
    // The property gives the amount without its thousands separator.
    EXPECT_EQ(GetStrProp(&money, "Text"), "1234.50");
    EXPECT_EQ(GetStrProp(&money, "Caption"), "金额");
    EXPECT_EQ(GetStrProp(&money, "DataField"), "TRNAMT");
    EXPECT_EQ(GetEnumProp(&money, "TextType"), "ttCurrency");
    EXPECT_EQ(GetEnumProp(&money, "Alignment"), "taRightJustify");
    EXPECT_EQ(GetOrdProp(&money, "MoneyDisplay"), 1);
    // The dotted name reaches into the font object, so its size is read like a property of the
    // edit itself.
    EXPECT_EQ(GetOrdProp(form->FindComponent("MoneyEnglish"), "MoneyFont.Size"), 10);
    EXPECT_EQ(GetOrdProp(&money, "MoneySpacing"), 8);
    for (const char* absent : {"PasswordChar", "SpeedButton", "OnEnter", "OnContextPopup"})
        EXPECT_FALSE(IsPublishedProp(&money, absent)) << absent;
    // A resource that makes it a number leaves it a left-aligned number field.
    EXPECT_EQ(GetEnumProp(form->FindComponent("MoneyNumber"), "Alignment"), "taLeftJustify");
}

TEST(QJMoneyEdit, TheRenderingShowsTheAmountAndItsWords)
{
    auto form = MakeTestForm<TMoneyTestForm>();
    TDriver d(form.get());
    // Leaving the field completes the typed 12 to 12.00, and a whole amount has no fraction in its
    // English words.
    d.Focus("MoneyEnglish").Type("12").Press(VK_TAB);
    const std::string shown = d.Rendering();
    EXPECT_NE(shown.find("TQJMoneyEdit MoneyEnglish \"12.00\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("TLabel \"(\xEF\xBF\xA5)TWELVE ONLY\""), std::string::npos) << shown;
}
