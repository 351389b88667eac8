// The common module's windows: the client information, the server error detail and the print
// window, worked by the driver, and the client information on a private X server.

#include <gtest/gtest.h>

#include <memory>

#include "commonwindows.h"
#include "display/screenfixture.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/settings.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

struct FreeForm {
    void operator()(TForm* form) const { delete form; }
};

// An opener whose button runs the window, as a business form's look-up does.
struct Opener {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    // Stays declared after form: members are initialised in this order, and the button needs the
    // form as its owner.
    TButton* button = Create<TButton>(form.get());
    Opener()
    {
        form->SetName("FormOpener");
        button->SetName("BtnOpen");
        button->SetParent(form.get());
        form->Show();
    }
};

TEST(CommonWindows, TheClientInformationGivesTheFieldsFilledInAndKeepsTheReadOnlyOnes)
{
    // The Chinese texts expected below go with this setting; the test on the X server runs without
    // it and looks for "Client Information".
    zq::ScopedSetting language("LANGUAGE", "1");
    Opener o;
    QJProperty client;
    // Runs inside the driver's click and writes through the reference, so client holds the
    // window's answer once Click returns.
    o.button->OnClick = [&](TObject*) {
        client = common::ShowClientInfoWindow(QJProperty{{"CLTTYP", "BK"}, {"MNGBRN", "0000"}},
                                              QJProperty{{"CLTTYP", "Y"}, {"MNGBRN", "Y"}});
    };
    TDriver d(o.form.get());
    std::string caption;
    // Queued before the click on BtnOpen, because that click does not return until the modal
    // window has closed.
    d.InNextModal([&](TDriver& m) {
        caption = Screen->ActiveForm()->Caption().Std();
        // The answer is arranged first, since the box comes up while ButtonOk is still being
        // clicked.
        m.AnswerNextBox(IDOK).Click("ButtonOk");  // no number yet: it says so and stays
        m.Focus("EditCLTNBR").Type("9001").Focus("EditMNGBRN").Type("12").Click("ButtonOk");
    });
    d.Click("BtnOpen");
    EXPECT_EQ(caption, "客户信息");
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "请输入客户号。");
    // The 12 typed into MNGBRN is missing here: the field was marked "Y" and keeps the 0000 it was
    // given, while the unmarked CLTNBR takes the typed 9001.
    EXPECT_EQ(client, (QJProperty{{"CLTNBR", "9001"}, {"CLTTYP", "BK"}, {"MNGBRN", "0000"}}));

    // The same handler assigns client again, so the 9002 typed before cancelling must not show up
    // and the first result must be gone.
    d.InNextModal([](TDriver& m) { m.Focus("EditCLTNBR").Type("9002").Click("ButtonCancel"); });
    d.Click("BtnOpen");
    EXPECT_TRUE(client.empty()) << "cancelled";
}

TEST(CommonWindows, TheErrorDetailAndThePrintWindowShowWhatTheyAreGiven)
{
    Opener o;
    QJIniPlus packet;
    packet.SetValue("CONFIG", "TITLE", "Guarantees", 0);
    // The column keys tie headings to records: col_0 heads G1 and G2, col_01 heads Alpha and Beta.
    packet.SetSection("RECORDS_FIELDS", {QJProperty{{"col_0", "No."}}, QJProperty{{"col_01", "Name"}}});
    packet.SetSection("RECORDS", {QJProperty{{"col_0", "G1"}, {"col_01", "Alpha"}}, QJProperty{{"col_0", "G2"}, {"col_01", "Beta"}}});
    packet.SetValue("FOOT", "FOOTINF", "2 rows", 0);
    bool printed = false;
    o.button->OnClick = [&](TObject*) {
        // The text is split at its line breaks: the second line is expected as the code and the
        // fourth as the detail, while "closed" is in neither.
        common::ShowErrorDetailWindow("%SERVER%\r\nLG00042\r\nclosed\r\nthe guarantee is closed");
        printed = common::ShowPrintWindow(packet);
    };
    TDriver d(o.form.get());
    std::string code, foot;
    std::vector<std::string> rows, detail;
    // The two modal actions are queued in the order in which the handler opens its windows, the
    // error detail first and the print window second.
    d.InNextModal([&](TDriver& m) {
        code = m.Caption("TextCode");
        detail = m.Rows("MemoDetail");
        m.Press(VK_RETURN);
    });
    d.InNextModal([&](TDriver& m) {
        rows = m.Rows("ListRecords");
        foot = m.Caption("TextFoot");
        m.Click("ButtonPrint");
    });
    d.Click("BtnOpen");
    EXPECT_EQ(code, "LG00042");
    EXPECT_EQ(detail, std::vector<std::string>{"the guarantee is closed"});
    // Two records give two rows, so the headings do not count as a row; the assertion also guards
    // rows[1] below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[1].find("Beta"), std::string::npos) << rows[1];
    EXPECT_EQ(foot, "2 rows");
    EXPECT_TRUE(printed);
}

class CommonWindowsOnScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp, so OpenDisplay is not reached and the test body does not
        // run.
        if (!HaveScreen())
            GTEST_SKIP() << skipWhy_;
        OpenDisplay();
    }
};

TEST_F(CommonWindowsOnScreen, TheClientInformationIsFilledInByKeysAndClosedByEnter)
{
    Opener o;
    QJProperty client;
    o.button->OnClick = [&](TObject*) {
        client = common::ShowClientInfoWindow(QJProperty{{"CLTTYP", "CL"}}, QJProperty{{"CLTTYP", "Y"}});
    };
    RunFor(200);
    // Started before the click, which stays inside the modal window until Return closes it; the
    // --sync search waits for the window to appear.
    XDoToolLater acting(server_.Name(), {"search --sync --name '^Client Information$'", "sleep 0.8",
                                         "search --name '^Client Information$' mousemove --window %1 200 60",
                                         "type --delay 30 1001", "key Return"});
    o.button->Click();
    EXPECT_EQ(acting.Wait(), 0);
    EXPECT_EQ(client, (QJProperty{{"CLTNBR", "1001"}, {"CLTTYP", "CL"}}));
}

}  // namespace
}  // namespace zq::test
