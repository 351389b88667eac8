#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "core/stringhelpers.h"
#include "support/textcase.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

class EntryHandlers : public GuaranteeTest {
protected:
    // The guarantee's currency with the rate the server gives for it.
    static void Rate(TDriver& d, const char* currency) { d.Pick("cbxCryNum", currency); }
};

TEST_F(EntryHandlers, AnAccountingDateThatIsNoDateStopsTheDateHandlers)
{
    host_.SetSetting("LoginInfo.AccDate", "2024-02-30");
    InEntry("0", [&](TDriver& d) {
        d.Focus("dtStrDte").Type("20240101");
        d.Focus("dtEndDte").Type("20250101");
        EXPECT_TRUE(d.Shows("kaiDet", ""));
    });
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_NE(BoxTexts()[0].find("BLCVT00"), std::string::npos) << BoxTexts()[0];
}

// A date that is none reaches the class library's handler from the date's change event: it is
// shown as the module's error, in the operator's language, then the field refuses to be left.
TEST_F(EntryHandlers, AnOpeningDateThatIsNoDateIsShownInTheOperatorsLanguage)
{
    InEntry("0", [&](TDriver& d) {
        d.Focus("dtStrDte").Type("20241399");
        d.Press(VK_TAB);
    });
    std::vector<std::string> shown;
    // The boxes with their captions, read through the sink that records them all.
    for (const MessageBoxRequest& box : FileDialogs().Boxes())
        shown.push_back(box.caption + ": " + box.text);
    BoxTexts();
    EXPECT_EQ(shown, (std::vector<std::string>{"错误: [BLCVT01] 20241399不是有效日期", ": DEZAV04 日期格式错误"}));
}

TEST_F(EntryHandlers, ClearingAsksAndPutsTheStartValuesBack)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.5\r\n");
    InEntry("1", [&](TDriver& d) {
        Rate(d, "32-美元");
        d.Focus("edConNum").Type("BH2024001");
        d.Pick("edBUSCTG", "0-普通保函");
        d.AnswerNextBox(IDCANCEL, "是否清空所有数据?").Click("btnClear");
        EXPECT_TRUE(d.Shows("edConNum", "BH2024001"));
        d.AnswerNextBox(IDOK, "是否清空所有数据?").Click("btnClear");
        EXPECT_TRUE(d.Shows("edConNum", ""));
        EXPECT_TRUE(d.Shows("cbxCryNum", "10-人民币"));
        EXPECT_TRUE(d.Shows("edEXGRAT", "1.0"));
        EXPECT_TRUE(d.Shows("edBUSCTG", "1-银行保函"));
        EXPECT_TRUE(d.IsVisible("edeBNKNUM"));
        EXPECT_TRUE(d.Shows("dtCONAMT", "0.00"));
    });
}

}  // namespace
}  // namespace zq::test
