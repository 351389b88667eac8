/*
 * Runs one set of tests over two list windows that behave alike but differ in captions, request
 * codes, filters and columns. The table kTwins holds those differences, and each test reads its
 * case through GetParam(). A test queues reply pages, opens the modeless maintenance window or
 * runs a modal picker, clicks through it, and then compares rows, status text and recorded
 * requests. The fixture deletes the maintenance window after the test's own driver has gone.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "business/lookup/pickers.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tfrmtyperelmains.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

// What the tests tell apart in the two association tables.
struct ListTwin {
    const char* name;
    // Creates a window that the caller must delete; the fixture does so in its destructor.
    std::function<TAssociationListFrm*(bool maintain, bool choose)> make;
    const char* caption;
    const char* trcode;
    // The name of the first filter edit, with key1 the key its text is sent under. The two need
    // not resemble each other: in the second pair, the edit edFodTyp is sent as FODUSR.
    const char* filter1;
    const char* key1;
    const char* filter2;
    const char* key2;
    const char* busy;
    const char* failed;
    const char* found;
    const char* empty;
    // A reply row, as the list shows it, and what its picker hands back of it.
    std::string row;
    // The visible columns joined by " | ". The rows also carry EXTRA=x, which must not appear
    // here.
    std::string shown;
    // Runs the picker to its end and gives nullopt when it was left without a choice.
    std::function<std::optional<std::vector<std::string>>()> pick;
    std::vector<std::string> chosen;
    const char* dialogCaption;
};

// Flattens the picker's struct into strings, so that both pickers can be compared through one
// type. The order here has to match the chosen list in kTwins: serial, term, fee rate, bank name.
std::optional<std::vector<std::string>> PickedBankTerm()
{
    const auto term = zq::lookup::PickBankTerm();
    if (!term)
        return std::nullopt;
    return std::vector<std::string>{term->serial, term->term, term->feeRate, term->bankName};
}

// Same order rule as above, here with serial, name and address.
std::optional<std::vector<std::string>> PickedBeneficiary()
{
    const auto beneficiary = zq::lookup::PickBeneficiary();
    if (!beneficiary)
        return std::nullopt;
    return std::vector<std::string>{beneficiary->serial, beneficiary->name, beneficiary->address};
}

// Filled by position, so a field added to ListTwin or moved within it has to be added or moved in
// both entries too.
const ListTwin kTwins[] = {
    {"BankTerms",
     [](bool maintain, bool choose) -> TAssociationListFrm* {
         return Create<TfrmBMauCorrMainsfrc>(Application, maintain, choose);
     },
     "银行存期关联维护", "LCBAKQRY", "edBankStr", "BAKSTR", "edBankName", "BAKNAM", "银行存期数据查询中...",
     "银行存期数据查询失败", "银行存期查询成功", "银行存期查询成功,暂无数据",
     "CERNUM=B0001 ;BAKSTR=9001 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.5 ;EXTRA=x",
     "B0001 | 9001 | 工商银行 | 12 | 0.5", PickedBankTerm, {"B0001", "12", "0.5", "工商银行"}, "银行存期关联修改"},
    {"Beneficiaries",
     [](bool maintain, bool choose) -> TAssociationListFrm* {
         return Create<TfrmTypeRelMains>(Application, maintain, choose);
     },
     "受益人关联信息维护", "LCFODQRY", "edTrsNum", "TRSNUM", "edFodTyp", "FODUSR", "受益人数据查询中...",
     "受益人数据查询失败", "受益人查询成功", "受益人查询成功,暂无数据",
     "TRSNUM=F0001 ;FODUSR=甲公司 ;FODADR=广州市天河路1号 ;EXTRA=x", "F0001 | 甲公司 | 广州市天河路1号",
     PickedBeneficiary, {"F0001", "甲公司", "广州市天河路1号"}, "受益人关联修改"},
};

class AssociationList : public BusinessTest, public testing::WithParamInterface<ListTwin> {
protected:
    // form_ stays null in the tests that run just the picker, and deleting null does nothing.
    ~AssociationList() override { delete form_; }

    // The window of the menu command: modeless, the list's own.
    TAssociationListFrm* Open()
    {
        // Both flags on give the window with the add and modify buttons and without btnOper.
        form_ = GetParam().make(true, true);
        return form_;
    }
    // Builds one reply page. A control text such as "NXTKEY=2" appends the section that makes the
    // list ask for the next page; without it the page is the last.
    std::string Page(const std::string& rows, const std::string& control = "") const
    {
        std::string text = std::string("[") + GetParam().trcode + "Y]\r\n" + rows + "\r\n";
        if (!control.empty())
            text += "[SYCONTRSY]\r\n" + control + "\r\n";
        return text;
    }
    // One record for each request, in the order sent.
    QJPropertyVector Filters() const { return SentRecords(GetParam().trcode); }

    TAssociationListFrm* form_ = nullptr;
};

TEST_P(AssociationList, TheMenuWindowOpensEmptyAndAsksNothingUntilTheOperatorQueries)
{
    TDriver d(Open());
    // Leaves time for a query started by a timer or a posted message to go out before the requests
    // are counted.
    d.Wait(200);
    EXPECT_EQ(d.Form()->Caption().Std(), GetParam().caption);
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_EQ(RequestCount(), 0);
    EXPECT_TRUE(d.IsVisible("btnAdd"));
    EXPECT_TRUE(d.IsVisible("btnRenMod"));
    // Visible from the start but disabled, as there is no row to modify yet.
    EXPECT_FALSE(d.IsEnabled("btnRenMod"));
    EXPECT_FALSE(d.IsVisible("btnOper"));
    EXPECT_EQ(d.StatusText(), "");
}

TEST_P(AssociationList, SendsOnlyTheFiltersTypedTrimmed)
{
    const ListTwin& twin = GetParam();
    // One reply serves all three queries below.
    Reply(twin.trcode, Page(twin.row));
    TDriver d(Open());
    d.Click("btnQuery");
    // Typed with blanks on both sides, and expected as "9001". The second filter has a blank
    // inside, which must survive.
    d.Focus(twin.filter1).Type("  9001 ");
    d.Click("btnQuery");
    d.Focus(twin.filter2).Type("工商 银行");
    d.Click("btnQuery");
    // Stays without any key: a blank filter is left out of the request, not sent as an empty
    // value.
    QJProperty first;
    QJProperty second;
    second[twin.key1] = "9001";
    QJProperty third = second;
    third[twin.key2] = "工商 银行";
    EXPECT_EQ(Filters(), (QJPropertyVector{first, second, third}));
    // Filters() reads just the first record of a request, so this rules out further ones. It also
    // shows that a query without filters still sends one record.
    for (const QJIniPlus& request : Sent(twin.trcode))
        EXPECT_EQ(request.GetRecordCount(std::string(twin.trcode) + "X"), 1);
}

TEST_P(AssociationList, RowsOfEveryPageArriveInOneListInPageOrder)
{
    const ListTwin& twin = GetParam();
    // Two rows here and one on each of the next two pages make the four rows expected.
    Reply(twin.trcode, Page(twin.row + "\r\n" + twin.row, "NXTKEY=2"));
    Reply(twin.trcode, Page(twin.row, "NXTKEY=3"));
    Reply(twin.trcode, Page(twin.row));
    TDriver d(Open());
    d.Click("btnQuery");
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>(4, twin.shown));
    EXPECT_EQ(d.StatusText(), twin.found);
    const std::vector<QJIniPlus> sent = Sent(twin.trcode);
    ASSERT_EQ(sent.size(), 3u);
    // The first request carries no control section; each later one returns the NXTKEY of the reply
    // before it, 2 and then 3.
    EXPECT_FALSE(sent[0].IsSectionExist("SYCONTRSY"));
    EXPECT_EQ(sent[1].GetValue("SYCONTRSY", "NXTKEY", 0), "2");
    EXPECT_EQ(sent[2].GetValue("SYCONTRSY", "NXTKEY", 0), "3");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_P(AssociationList, ANewQueryReplacesTheRowsAndTellsWhenThereAreNone)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row));
    // A reply without the expected section counts as a query that found nothing, not as a failed
    // one.
    Reply(twin.trcode, "[OTHER]\r\nX=1\r\n");
    TDriver d(Open());
    d.Click("btnQuery");
    EXPECT_EQ(d.Rows("plResult").size(), 1u);
    d.Click("btnQuery");
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_EQ(d.StatusText(), twin.empty);
}

TEST_P(AssociationList, AFailedQueryIsShownOnceAndLeavesTheListEmpty)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row));
    ServerError(twin.trcode, "LC00001", "查询失败");
    TDriver d(Open());
    d.Click("btnQuery");
    // Makes sure there was a row, so that the empty list below is known to result from the failed
    // query.
    ASSERT_EQ(d.Rows("plResult").size(), 1u);
    d.Click("btnQuery");
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_EQ(d.StatusText(), twin.failed);
    // The error is shown once through the host's details, and no message box doubles it.
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_P(AssociationList, ModifyIsOfferedOnceOneRowIsSelected)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row + "\r\n" + twin.row));
    TDriver d(Open());
    d.Click("btnQuery");
    // Rows alone do not enable the button; it takes a selection.
    EXPECT_FALSE(d.IsEnabled("btnRenMod"));
    d.ClickRow("plResult", 1);
    EXPECT_TRUE(d.IsEnabled("btnRenMod"));
}

TEST_P(AssociationList, AModifyDialogLeftUnsavedStillQueriesAgain)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row));
    TDriver d(Open());
    d.Click("btnQuery");
    d.ClickRow("plResult", 0);
    std::string caption;
    d.InNextModal([&](TDriver& m) {
        caption = m.Form()->Caption().Std();
        m.Click("btnExit");
    });
    d.Click("btnRenMod");
    EXPECT_EQ(caption, twin.dialogCaption);
    // The first query is the click and the second follows the dialog, although it was left by
    // exit.
    EXPECT_EQ(Sent(twin.trcode).size(), 2u);
    EXPECT_EQ(d.Rows("plResult").size(), 1u);
}

TEST_P(AssociationList, AnAddDialogLeftUnsavedDoesNotQueryAgain)
{
    TDriver d(Open());
    d.InNextModal([](TDriver& m) { m.Click("btnExit"); });
    d.Click("btnAdd");
    EXPECT_EQ(RequestCount(), 0);
}

// A new query empties the list without a change of selection: the button stays, the row is gone.
TEST_P(AssociationList, ModifyWithoutASelectedRowSaysSo)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row));
    TDriver d(Open());
    d.Click("btnQuery").ClickRow("plResult", 0);
    d.Click("btnQuery");
    d.Click("btnRenMod");
    // The count below stays at 2. Had a modify dialog been opened, the list would have queried a
    // third time.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"请选择一条记录"});
    EXPECT_EQ(Sent(twin.trcode).size(), 2u);
}

TEST_P(AssociationList, APickerEndsItsRunWithTheChosenRowsValues)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row + "\r\n" + twin.row));
    bool layout = false;
    std::optional<std::vector<std::string>> chosen;
    // The picker blocks inside the second argument, so the steps for its window are handed over
    // first.
    InNextModal(
        [&](TDriver& m) {
            layout = m.IsVisible("btnOper") && !m.IsVisible("btnAdd") && !m.IsVisible("btnRenMod");
            m.Click("btnQuery");
            // No row is selected yet, so btnOper raises a box and the picker stays open. The
            // answer is armed before the click because the box blocks it.
            m.AnswerNextBox(IDOK, "FX00143").Click("btnOper");
            m.ClickRow("plResult", 1).Click("btnOper");
        },
        [&] { chosen = twin.pick(); });
    // Recorded inside the picker, where the buttons exist, and checked after it has closed.
    EXPECT_TRUE(layout);
    EXPECT_EQ(chosen, twin.chosen);
}

TEST_P(AssociationList, APickerChoosesByDoubleClickAndLeavesUnchosenByExit)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row));
    std::optional<std::vector<std::string>> chosen;
    InNextModal([](TDriver& m) { m.Click("btnQuery").DoubleClickRow("plResult", 0); }, [&] { chosen = twin.pick(); });
    EXPECT_EQ(chosen, twin.chosen);
    // chosen still holds the row from the first run, so the nullopt below proves that the second
    // run returned no choice.
    InNextModal(
        [](TDriver& m) {
            m.Click("btnQuery").AnswerNextBox(IDOK, "FX00143").Click("btnOper");
            m.Click("btnExit");
        },
        [&] { chosen = twin.pick(); });
    EXPECT_EQ(chosen, std::nullopt);
}

// The menu's window is no picker: a double-click leaves it open with its list.
TEST_P(AssociationList, TheMaintenanceWindowStaysOpenOnADoubleClick)
{
    const ListTwin& twin = GetParam();
    Reply(twin.trcode, Page(twin.row));
    TDriver d(Open());
    d.Click("btnQuery");
    EXPECT_EQ(d.StatusText(), twin.found);
    d.DoubleClickRow("plResult", 0);
    // The earlier text is gone, so the double-click did reach the window, which nevertheless stays
    // open.
    EXPECT_EQ(d.StatusText(), "");
    EXPECT_TRUE(form_->Visible());
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>{twin.shown});
}

INSTANTIATE_TEST_SUITE_P(Twins, AssociationList, testing::ValuesIn(kTwins),
                         [](const testing::TestParamInfo<ListTwin>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
