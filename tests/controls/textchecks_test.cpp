#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "controls/input/qjfunc.h"
#include "controls/input/textchecks.h"
#include "controls/input/ttextformat.h"

using namespace zq::input;

namespace {

// A number format of IntLength 13 and DecLength 2, as the forms give their amount fields.
std::unique_ptr<TTextFormat> NumberFormat(int intLength = 13, int decLength = 2, bool negative = false)
{
    auto format = std::make_unique<TTextFormat>(nullptr);
    ApplyTypeDefaults(ttNumber, *format);
    format->SetIntLength(intLength);
    format->SetDecLength(decLength);
    format->SetCanBeNegative(negative);
    return format;
}

struct KeyCase {
    std::string_view text;
    int selStart, selLength;
    char key;
    bool accepted;
    std::source_location where;
};

KeyCase Key(std::string_view text, int selStart, int selLength, char key, bool accepted,
            std::source_location where = std::source_location::current())
{
    return {text, selStart, selLength, key, accepted, where};
}

void ExpectKeys(const TTextFormat& format, std::initializer_list<KeyCase> cases)
{
    for (const KeyCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::string(c.text) + " + " + c.key);
        EXPECT_EQ(CheckNumber(c.key, format, {c.text, c.selStart, c.selLength}), c.accepted);
    }
}

}  // namespace

TEST(TextChecks, NumberDigitsStayWithinTheIntegerAndDecimalLengthsUnlessReplacingASelection)
{
    ExpectKeys(*NumberFormat(), {
        Key("1234567890123", 13, 0, '4', false),
        Key("1234567890123", 0, 13, '4', true),
        Key("12.34", 5, 0, '5', false),
        Key("12.34", 2, 0, '5', true),
        Key("12.34", 3, 2, '5', true),
        Key("12", 2, 0, '.', true),
        Key("1.2", 3, 0, '.', false),
    });
    // A format left at IntLength 0 takes no digit before the point but over a selection.
    ExpectKeys(*NumberFormat(0, 0), {
        Key("", 0, 0, '1', false),
        Key("5", 0, 1, '1', true),
        Key("", 0, 0, '.', true),
    });
}

TEST(TextChecks, NothingGoesBeforeAMinusSignAndTheSignOnlyWhereAllowed)
{
    ExpectKeys(*NumberFormat(13, 2, false), {
        Key("-5", 0, 0, '1', false),
        Key("-5", 0, 0, '.', false),
        Key("-5", 0, 0, '-', false),
        Key("12", 2, 0, '-', false),
    });
    ExpectKeys(*NumberFormat(13, 2, true), {
        Key("-5", 0, 1, '-', true),
        Key("-5", 0, 0, '-', false),
        // While typing, the place of the sign is not looked at: the exit check is.
        Key("12", 2, 0, '-', true),
    });
}

TEST(TextChecks, AnIntegerFieldTakesATypedPointButNoPastedOne)
{
    TTextFormat format(nullptr);
    ApplyTypeDefaults(ttInteger, format);
    format.SetIntLength(5);
    EXPECT_TRUE(CheckTypedKey('.', ttInteger, format, {"12", 2, 0}));
    EXPECT_FALSE(CheckAllType("1.5", ttInteger, format, {"", 0, 0}));
    EXPECT_TRUE(CheckAllType("15", ttInteger, format, {"", 0, 0}));
}

TEST(TextChecks, PastedNumbersAreJudgedAgainstTheControlsTextNotThePastedOne)
{
    const auto format = NumberFormat();
    EXPECT_TRUE(CheckAllType("1.2.3", ttNumber, *format, {"", 0, 0}));
    EXPECT_FALSE(CheckAllType("1.2", ttNumber, *format, {"5.5", 3, 0}));
}

TEST(TextChecks, AnEmailFieldRefusesTypedChineseBytesButTakesThemPasted)
{
    TTextFormat format(nullptr);
    ApplyTypeDefaults(ttEmail, format);
    EXPECT_FALSE(CheckTypedKey(0xB0, ttEmail, format, {}));
    EXPECT_TRUE(CheckTypedKey('a', ttEmail, format, {}));
    EXPECT_TRUE(CheckAllType("王a@b.cn", ttEmail, format, {}));
    EXPECT_EQ(format.MaxLength(), 35);
}

TEST(TextChecks, AnAccountNumberTakesLettersWhateverItsFormatSays)
{
    TTextFormat format(nullptr);
    ApplyTypeDefaults(ttAccountNo, format);
    format.SetContainsLetter(false);
    EXPECT_TRUE(CheckTypedKey('x', ttAccountNo, format, {}));
    EXPECT_TRUE(CheckTypedKey('-', ttAccountNo, format, {}));
    EXPECT_FALSE(CheckTypedKey('/', ttAccountNo, format, {}));
}

TEST(TextChecks, TheStringCheckFollowsTheFormatsCharacterClasses)
{
    TTextFormat format(nullptr);
    EXPECT_FALSE(CheckString('a', format));
    EXPECT_TRUE(CheckString(8, format));  // Backspace, a control code
    format.SetContainsLetter(true);
    format.SetContainsExtraChar(true);
    format.SetExtraChar("#");
    EXPECT_TRUE(CheckString('a', format));
    EXPECT_TRUE(CheckString('#', format));
    EXPECT_FALSE(CheckString('1', format));
    EXPECT_FALSE(CheckString(0xB0, format));
    format.SetContainsChinese(true);
    EXPECT_TRUE(CheckString(0xB0, format));
    EXPECT_TRUE(CheckString(-80, format));
}

TEST(TextChecks, TypeDefaultsSetTheFormatAndLeaveWhatTheTableLeaves)
{
    TTextFormat format(nullptr);
    format.SetIntLength(9);
    format.SetCanBeNegative(true);
    EXPECT_EQ(ApplyTypeDefaults(ttInteger, format).alignment, taLeftJustify);
    EXPECT_EQ(format.IntLength(), 9);
    EXPECT_FALSE(format.CanBeNegative());
    EXPECT_EQ(ApplyTypeDefaults(ttCurrency, format).alignment, taRightJustify);
    EXPECT_EQ(format.IntLength(), 13);
    EXPECT_EQ(format.DecLength(), 2);
    EXPECT_TRUE(ApplyTypeDefaults(ttPassword, format).password);
    ApplyTypeDefaults(ttCltnbr, format);
    EXPECT_EQ(format.MaxLength(), 4);
    EXPECT_EQ(format.MinLength(), 4);
    format.SetCanBeNegative(true);
    ApplyTypeDefaults(ttAny, format);
    EXPECT_TRUE(format.CanBeNegative());
    EXPECT_EQ(format.MaxLength(), 4);
}

TEST(TextChecks, ExitMessagesNameTheTableEntryOfTheRefusingRule)
{
    EXPECT_EQ(GetCheckMessage("2024013", ttDate), "DEZAV04");
    EXPECT_EQ(GetCheckMessage("anything", ttTelephone), "");
    EXPECT_EQ(GetCheckMessage("12345678901234", ttCurrency), "DEZAV03");
    EXPECT_EQ(GetCheckMessage("11111111", ttPassword), "DEZAV07");
    EXPECT_EQ(GetCheckMessage("20240230", ttDate), "DEZAV04");
}

TEST(TextChecks, IntegerAndNumberTextsAreHeldToTheirFormatOnExit)
{
    struct Case {
        std::string_view text;
        TTextType type;
        bool negative;
        std::string_view code;
    };
    const Case cases[] = {
        {"12", ttNumber, false, ""},
        {"12.34", ttNumber, false, ""},
        {"12-", ttNumber, true, "DEZAV15"},
        {"1.2.3", ttNumber, false, "DEZAV15"},
        {"-12", ttNumber, false, "DEZAV15"},
        {"-12", ttNumber, true, ""},
        {"12.345", ttNumber, false, "DEZAV15"},
        {"1234", ttNumber, false, "DEZAV15"},
        {"-", ttNumber, true, "DEZAV15"},
        {".", ttNumber, false, "DEZAV15"},
        {"1a", ttNumber, false, "DEZAV15"},
        {"12.3", ttInteger, false, "DEZAV15"},
        {"123", ttInteger, false, ""},
        {"1234", ttInteger, false, "DEZAV15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto format = NumberFormat(3, 2, c.negative);
        EXPECT_EQ(GetCheckMessage(std::string(c.text), c.type, *format), c.code);
    }
    // Lengths left at 0 limit nothing on exit.
    EXPECT_EQ(GetCheckMessage("123456789.123", ttNumber, *NumberFormat(0, 0)), "");
}
