/*
 * Exercises the helpers behind the filter panels: picking a client, picking a bank whose number is
 * kept behind its name, and checking a date range. A small form calls them from its event handlers
 * and records the texts and results in public members. The fixture supplies the bank list and the
 * client window's replies, and the tests act through the driver, so the helpers run inside real
 * clicks and keystrokes. The plain comparison of two dates is tested without the form.
 */
#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "business/guarantee/guaranteetest.h"
#include "business/lookup/pickers.h"
#include "business/lookup/querypanel.h"
#include "business/querypaneltestform.form.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjspeedbutton.h"
#include "core/texception.h"
#include "forms/ttemplatefrm.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/keys.h"
#include "support/textcase.h"

// A filter panel whose handlers are the query panels' helpers: the applicant picker keeps its
// filter, the opening-bank client picker clears it first; the range check runs on each change of
// the "to" date once it is whole.
class TQueryPanelTestForm : public TTemplateFrm {
public:
    explicit TQueryPanelTestForm(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Built on the first call and kept, so every call returns the same object.
        static const auto info =
            TClassInfo::Make<TQueryPanelTestForm>("TQueryPanelTestForm", TTemplateFrm::Info(), [](TPublisher& p) {
                using F = TQueryPanelTestForm;
                // The compiler does not check these names against the members, so a renamed member
                // needs its string changed as well. The driver also finds the controls by these
                // names.
                p.RegisterField("edClient", &F::edClient);
                p.RegisterField("btnApplicant", &F::btnApplicant);
                p.RegisterField("btnBankClient", &F::btnBankClient);
                p.RegisterField("edBank", &F::edBank);
                p.RegisterField("btnBank", &F::btnBank);
                p.RegisterField("edFrom", &F::edFrom);
                p.RegisterField("edTo", &F::edTo);
                p.RegisterHandler("edClientChange", &F::edClientChange);
                p.RegisterHandler("btnApplicantClick", &F::btnApplicantClick);
                p.RegisterHandler("btnBankClientClick", &F::btnBankClientClick);
                p.RegisterHandler("edBankChange", &F::edBankChange);
                p.RegisterHandler("btnBankClick", &F::btnBankClick);
                p.RegisterHandler("edToChange", &F::edToChange);
            });
        return *info;
    }

    TQJLabeledEdit* edClient = nullptr;
    TQJSpeedButton* btnApplicant = nullptr;
    TQJSpeedButton* btnBankClient = nullptr;
    TQJLabeledEdit* edBank = nullptr;
    TQJSpeedButton* btnBank = nullptr;
    TQJDateTimeEdit* edFrom = nullptr;
    TQJDateTimeEdit* edTo = nullptr;

    void edClientChange(TObject*)
    {
        // Recorded before the throw, so a text that the handler rejects is in the list too.
        clientTexts.push_back(edClient->GetText().Std());
        // Gives a test a handler that fails in the middle of a pick, at a moment when the field
        // already holds the new text.
        if (edClient->GetText() == "9999")
            throw TException("客户已冻结");
    }
    void btnApplicantClick(TObject*) { PickClient(*this, edClient, TClientFilter::Kept, zq::lookup::PickApplicant); }
    void btnBankClientClick(TObject*)
    {
        PickClient(*this, edClient, TClientFilter::ClearedFirst, zq::lookup::PickBank);
    }
    // Runs on a change of the very field into which a pick writes the bank's name. The number of a
    // fresh pick has to outlast that change, while a later edit drops it.
    void edBankChange(TObject*) { bank.Forget(); }
    void btnBankClick(TObject*) { bank.Pick(*this, edBank); }
    void edToChange(TObject*)
    {
        // The handler runs while the date is still being typed. A lone "2" sorts below "20240301",
        // so without this test the first digit would already be refused.
        if (HoldsWholeDate(edTo))
            checks.push_back(CheckDateRange(edFrom, edTo, check));
    }

    TPickedBank bank;
    // Names no control for the focus. A test that wants another rule, message or focus replaces it
    // before typing.
    TDateRangeCheck check{.emptyEnd = TEmptyEnd::Passes, .message = "APPUB03"};
    // Every text the client filter changed to, and each result of the range check.
    std::vector<std::string> clientTexts;
    std::vector<bool> checks;
};

namespace zq::test {
namespace {

// Registers the form's class during static initialization, before a test creates the form.
const zq::RegisterClass<TQueryPanelTestForm> registered;

constexpr char kBanks[] = "[LCBAKQRYY]\r\n"
                          "CERNUM=BK01 ;BAKSTR=9001 ;BAKNAM=中国工商银行 ;SAVDAT=12 ;FEERAT=0.50\r\n"
                          "CERNUM=BK02 ;BAKSTR=9002 ;BAKNAM=中国建设银行 ;SAVDAT=6 ;FEERAT=0.30\r\n";

class QueryPanel : public BusinessTest {
protected:
    QueryPanel() : form_(Create<TQueryPanelTestForm>(Application)), d_(form_.get()) {}

    // Has to come before the click that opens the client window, once for each opening.
    void ChooseClient(const std::string& record)
    {
        QJIniPlus reply;
        reply.SetProperty("CLTINF", Rec(record), 0);
        host_.ScriptClientReply(reply);
    }
    // A reply without a CLTINF section means that nobody was chosen. That differs from a chosen
    // record without CLTNBR, which empties the filter.
    void ChooseNoClient() { host_.ScriptClientReply(QJIniPlus()); }

    // The bank list queried and, with a row, that row chosen; without one, left by its exit.
    void PickBank(int row)
    {
        Reply("LCBAKQRY", kBanks);
        // Set up before the click on btnBank, which does not return until the modal window has
        // closed.
        d_.InNextModal([row](TDriver& m) {
            m.Click("btnQuery");
            // Rows count from 0, so 1 is the second bank, BK02. A negative row leaves without
            // choosing.
            if (row < 0)
                m.Click("btnExit");
            else
                m.ClickRow("plResult", row).Click("btnOper");
        });
        d_.Click("btnBank");
    }

    // Declared before d_, whose initializer takes its pointer. Members are destroyed in reverse
    // order, so the driver goes first.
    std::unique_ptr<TQueryPanelTestForm> form_;
    TDriver d_;
};

TEST_F(QueryPanel, EachClientKindOpensTheWindowWithItsRecords)
{
    ChooseNoClient();
    ChooseNoClient();
    d_.Click("btnApplicant");
    d_.Click("btnBankClient");
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 2u);
    // In the order of the clicks, each pair giving the window's INITPARA and READONLY records.
    const std::pair<const char*, const char*> expected[] = {
        {"CLTTYP=CL", "CLTTYP=N ;MNGBRN=N"},
        {"CLTTYP=BK ;MNGBRN=0000", "CLTTYP=Y ;MNGBRN=Y"},
    };
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i].GetSectionCopy("INITPARA"), QJPropertyVector{Rec(expected[i].first)}) << i;
        EXPECT_EQ(windows[i].GetSectionCopy("READONLY"), QJPropertyVector{Rec(expected[i].second)}) << i;
    }
}

TEST_F(QueryPanel, AChosenClientsNumberGoesIntoTheFilterThroughItsChangeHandler)
{
    // The filter starts with another number, so the test shows that a choice replaces the text and
    // does not add to it.
    d_.Focus("edClient").Type("1001");
    ChooseClient("CLTNBR=2002 ;CLTNAM=乙公司");
    d_.Click("btnApplicant");
    EXPECT_TRUE(d_.Shows("edClient", "2002"));
    EXPECT_EQ(form_->clientTexts.back(), "2002");
    // A client record without a number empties the filter.
    ChooseClient("CLTNAM=无号客户");
    d_.Click("btnApplicant");
    EXPECT_TRUE(d_.Shows("edClient", ""));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(QueryPanel, WithoutAChoiceAKeptFilterStaysAndAClearedOneIsEmpty)
{
    // Here text is the button and expected is what the filter shows after the client window was
    // left without a choice.
    const TextCase cases[] = {Row("btnApplicant", "1001"), Row("btnBankClient", "")};
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        Enter(d_, "edClient", "1001");
        ChooseNoClient();
        d_.Click(c.text);
        EXPECT_TRUE(d_.Shows("edClient", c.expected));
    }
}

TEST_F(QueryPanel, AFailingFilterHandlerIsShownWithTheFailureStatus)
{
    // The handler throws while the pick is writing its result. The error reaches the user as a box
    // and the number stays in the filter.
    ChooseClient("CLTNBR=9999");
    d_.Click("btnApplicant");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"客户已冻结"});
    EXPECT_EQ(d_.StatusText(), "操作失败");
    EXPECT_TRUE(d_.Shows("edClient", "9999"));
}

TEST_F(QueryPanel, APickedBankKeepsItsNumberUntilTheFilterIsEdited)
{
    PickBank(1);
    EXPECT_TRUE(d_.Shows("edBank", "中国建设银行"));
    EXPECT_EQ(form_->bank.Number(), "BK02");
    QJProperty record;
    form_->bank.AddTo(record);
    EXPECT_EQ(record, Rec("OPNBNK=BK02"));
    // One query has gone out, without any condition.
    EXPECT_EQ(SentRecords("LCBAKQRY"), QJPropertyVector{QJProperty()});

    // Left without a choice, the picker changes nothing, the number kept included.
    PickBank(-1);
    EXPECT_TRUE(d_.Shows("edBank", "中国建设银行"));
    EXPECT_EQ(form_->bank.Number(), "BK02");

    // Taking away one character is enough to lose the number, even though most of the name still
    // stands.
    d_.Focus("edBank").Press(VK_END).Press(VK_BACK);
    EXPECT_TRUE(form_->bank.Number().empty());
    QJProperty edited;
    form_->bank.AddTo(edited);
    // No number means no OPNBNK key at all, not one with an empty value.
    EXPECT_TRUE(edited.empty());
    EXPECT_TRUE(BoxTexts().empty());
}

// One pair of ends with the rule for an empty end and the expected verdict.
struct RangeCase {
    const char* start;
    const char* end;
    TEmptyEnd emptyEnd;
    bool inOrder;
    // As a default member initializer this takes the place where the row is initialized, so each
    // row knows its own line.
    std::source_location where = std::source_location::current();
};

constexpr TEmptyEnd kPasses = TEmptyEnd::Passes;
constexpr TEmptyEnd kBefore = TEmptyEnd::LiesBeforeStart;

TEST(DateRange, EndsCompareAsTextsByTheRuleOfAnEmptyEnd)
{
    // Equal ends are in order, and an empty start passes under both rules. The rules part on a
    // start with an empty end: "20240301" with "" passes under kPasses and fails under kBefore.
    // The last row needs bytes compared as unsigned: 0xC4 is 196 and lies above '9', which is 57,
    // but as a signed char it would be negative and the pair would count as in order.
    const RangeCase cases[] = {
        {"20240301", "20240229", kPasses, false},
        {"20240301", "20240301", kPasses, true},
        {"20240301", "20240302", kPasses, true},
        {"20240301", "", kPasses, true},
        {"", "20240229", kPasses, true},
        {"", "", kPasses, true},
        // A year alone is a leading part of every date of its year, and lower than it.
        {"2024", "20231231", kPasses, false},
        {"2024", "20240101", kPasses, true},
        {"20240301", "20240229", kBefore, false},
        {"20240301", "", kBefore, false},
        {"", "20240229", kBefore, true},
        {"", "", kBefore, true},
        // Byte by byte: a GB byte lies above every digit.
        {"2024\xc4\xea", "20249999", kPasses, false},
    };
    for (const RangeCase& c : cases) {
        // Makes a failure point to the row in the table, since the check below is the same line
        // for all of them.
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), "");
        EXPECT_EQ(RangeInOrder(c.start, c.end, c.emptyEnd), c.inOrder);
    }
}

TEST_F(QueryPanel, TheChangeCheckWaitsForAWholeEndAndThenSaysAnEarlierOne)
{
    d_.Focus("edFrom").Type("20240301");
    d_.Focus("edTo").Type("2024022");
    // Seven digits are no whole date, so the handler has not called the check, although the text
    // already sorts below the start.
    EXPECT_TRUE(form_->checks.empty());
    // Completes 20240229, a day before the start, which brings exactly one check and one box.
    d_.Type("9");
    EXPECT_EQ(form_->checks, std::vector<bool>{false});
    ASSERT_EQ(BoxTexts().size(), 1u);
    // Only the message code is looked for, so the wording around it may change.
    EXPECT_NE(BoxTexts()[0].find("APPUB03"), std::string::npos) << BoxTexts()[0];
    // Without a focus of its own the refusal leaves the focus where it was.
    EXPECT_EQ(d_.FocusedName(), "edTo");
}

TEST_F(QueryPanel, ARefusalPutsTheFocusWhereTheCheckNamesOnly)
{
    // Set before typing, as the handler reads it at each check.
    form_->check = {.emptyEnd = TEmptyEnd::Passes, .message = "结束日期不能早于开始日期", .focus = form_->edFrom};
    d_.Focus("edFrom").Type("20240301");
    d_.Focus("edTo").Type("20240302");
    // A range in order leaves the focus in the field being typed, although the check names another
    // one.
    EXPECT_EQ(form_->checks, std::vector<bool>{true});
    EXPECT_EQ(d_.FocusedName(), "edTo");
    Enter(d_, "edTo", "20240201");
    EXPECT_EQ(form_->checks.back(), false);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"结束日期不能早于开始日期"});
    EXPECT_EQ(d_.FocusedName(), "edFrom");

    // A start that cannot take the focus keeps it where it is.
    form_->edFrom->SetEnabled(false);
    Enter(d_, "edTo", "20240202");
    EXPECT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(d_.FocusedName(), "edTo");
}

}  // namespace
}  // namespace zq::test
