/*
 * Drives the add and modify dialogs of two association lists, bank terms and beneficiaries,
 * against scripted server and host replies. A test queues its replies first, opens a list window,
 * and registers what to do inside the dialog before the click that opens it, because that click
 * returns after the modal dialog has ended. Requests, boxes and list rows are then checked from
 * outside. Rules that hold for several dialogs or outcomes are written once and run over a table
 * of cases.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tfrmtyperelmains.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

// Sees each box before the session answers it: what the dialog shows while the box is open.
class PeekingSink : public UiSink {
public:
    // Members are initialised in declaration order, so next_ takes the sink in force before scope_
    // puts this object in its place. With the two swapped, next_ would refer to this object and
    // MessageBox would call itself without end.
    explicit PeekingSink(std::function<void(const MessageBoxRequest&)> peek)
        : peek_(std::move(peek)), next_(CurrentUiSink()), scope_(*this)
    {
    }
    int MessageBox(const MessageBoxRequest& box) override
    {
        // The peek comes first, while the dialog is still in the state in which it raised the box.
        // The answer still comes from the session's sink, so the box is recorded and checked there
        // as usual.
        peek_(box);
        return next_.MessageBox(box);
    }
    // The other requests pass straight through; a test that peeks at boxes changes nothing else.
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override { return next_.FileDialog(dialog); }
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override { return next_.BrowseFolder(browser); }
    void SetClipboardText(std::string text) override { next_.SetClipboardText(std::move(text)); }
    std::string ClipboardText() override { return next_.ClipboardText(); }

private:
    std::function<void(const MessageBoxRequest&)> peek_;
    // Not owned: the sink that was current at construction has to outlive this object.
    UiSink& next_;
    // Declared last, so it is destroyed first and the scope ends while peek_ and next_ are still
    // valid.
    ScopedUiSink scope_;
};

// Written in the " ;" form that Rec parses. The modify tests depend on these values: the serial
// B0001 must come back unchanged, and the rate 0.5 is edited to 0.8.
constexpr char kBankRow[] = "CERNUM=B0001 ;BAKSTR=9001 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.5";
constexpr char kBeneficiaryRow[] = "TRSNUM=F0001 ;FODUSR=甲公司 ;FODADR=广州市天河路1号";

// The dialogs as the list windows open them: add from "新增[&S]", modify from "修改[&M]" with
// the selected row.
class AssociationDialog : public BusinessTest {
protected:
    // Runs before the destructor of BusinessTest, so the list window is gone before the checks
    // made there, even when an assertion has ended the test early.
    ~AssociationDialog() override { Close(); }

    // The driver goes first because it was built on the window. Both steps accept null, so this
    // also works when no list was opened or when it is called twice.
    void Close()
    {
        driver_.reset();
        delete list_;
        list_ = nullptr;
    }

    // Open one list per test: a second call would overwrite list_, and Close deletes just the
    // window it holds.
    TDriver& Bank()
    {
        list_ = Create<TfrmBMauCorrMainsfrc>(Application, true, true);
        return Drive();
    }
    TDriver& Beneficiary()
    {
        list_ = Create<TfrmTypeRelMains>(Application, true, true);
        return Drive();
    }
    // The reference stays valid until Close or the next call, since driver_ owns the object.
    TDriver& Drive()
    {
        driver_ = std::make_unique<TDriver>(list_);
        return *driver_;
    }
    // Lists one row and opens its modify dialog with the action.
    void Modify(const std::string& trcode, const std::string& row, std::function<void(TDriver&)> action)
    {
        // Request sections end in X and reply sections in Y. This one reply serves both queries of
        // a modify: the one started below and the one the list sends after the dialog has closed.
        Reply(trcode, "[" + trcode + "Y]\r\n" + row + "\r\n");
        // The row has to be selected before the modify button is clicked, as the button is
        // disabled until then.
        driver_->Click("btnQuery").ClickRow("plResult", 0);
        // Capturing action by reference is sound because the click below runs the dialog to its
        // end before this method returns.
        driver_->InNextModal([&](TDriver& m) {
            m.Wait(100);
            action(m);
        });
        driver_->Click("btnRenMod");
    }
    // Prepares what the client window hands back. An empty number still yields a CLTINF record, a
    // client without a number, which differs from the wholly empty reply used for no client
    // chosen.
    void ScriptBank(const std::string& number)
    {
        QJIniPlus reply;
        reply.SetProperty("CLTINF", Rec("CLTNBR=" + number + " ;MNGBRN=0000"), 0);
        host_.ScriptClientReply(reply);
    }
    // Owned by the fixture and released in Close.
    TAssociationListFrm* list_ = nullptr;
    std::unique_ptr<TDriver> driver_;
};

TEST_F(AssociationDialog, TheBankLookUpFillsTheNumberAndTheNameOfTheChosenBank)
{
    // Two rows come back, and the expected name below is that of the first.
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=工商银行\r\nCLTNAM=其他\r\n");
    ScriptBank("9001");
    TDriver& d = Bank();
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        m.Click("btnQryClt");
        // One click fills two edits from two sources: the number comes from the scripted client,
        // the name from the LGCLTQRY reply.
        EXPECT_EQ(m.Text("edBankStr"), "9001");
        EXPECT_EQ(m.Text("edBankName"), "工商银行");
        EXPECT_EQ(m.StatusText(), "客户查询成功");
    });
    d.Click("btnAdd");
    const std::vector<QJIniPlus> windows = ClientWindows();
    // An assertion that ends the test, because the next lines index the first window.
    ASSERT_EQ(windows.size(), 1u);
    // The client window is asked to start with type BK and branch 0000, and the READONLY section
    // flags the same two keys.
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=BK ;MNGBRN=0000")});
    EXPECT_EQ(windows[0].GetSectionCopy("READONLY"), QJPropertyVector{Rec("CLTTYP=Y ;MNGBRN=Y")});
    EXPECT_EQ(SentRecords("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=9001")});
}

// One outcome of the client window, with the texts expected in the two bank edits afterwards and
// the name queries it should cause.
struct BankLookUpCase {
    const char* name;
    const char* client;  // "" no client chosen; "-" a client without a number
    // "" scripts no reply. That suits the cases that send no query, because BusinessTest fails a
    // test whose request was answered by default.
    const char* reply;
    const char* number;
    const char* bankName;
    QJPropertyVector queries;
};

// Lets googletest print the case by name instead of dumping the bytes of the struct.
void PrintTo(const BankLookUpCase& c, std::ostream* os) { *os << c.name; }

// In the last case the number 9002 is kept while the name ends up empty, because the reply has no
// LGCLTQRYY section to take a name from.
const BankLookUpCase kBankLookUps[] = {
    {"NoClientChosen", "", "", "", "", {}},
    {"AClientWithoutNumber", "-", "", "", "", {}},
    {"AClientTheServerDoesNotName", "9002", "[OTHER]\r\nX=1\r\n", "9002", "", {Rec("CLTNBR=9002")}},
};

class AssociationBankLookUp : public AssociationDialog, public testing::WithParamInterface<BankLookUpCase> {};

// Works in the modify dialog because it opens with the bank already filled from kBankRow. An add
// dialog starts blank and could not show that the old bank is emptied.
TEST_P(AssociationBankLookUp, EmptiesTheBankFirstAndQueriesOnlyANumberHandedBack)
{
    const BankLookUpCase& c = GetParam();
    if (*c.reply)
        Reply("LGCLTQRY", c.reply);
    // Three different answers: a client record without a number, one with a number, and a reply
    // with no client record at all.
    if (std::string(c.client) == "-")
        ScriptBank("");
    else if (*c.client)
        ScriptBank(c.client);
    else
        host_.ScriptClientReply(QJIniPlus());
    Bank();
    Modify("LCBAKQRY", kBankRow, [&](TDriver& m) {
        // Pins the starting value, so that an empty edit after the click is known to be the work
        // of the look-up.
        EXPECT_EQ(m.Text("edBankStr"), "9001");
        m.Click("btnQryClt");
        EXPECT_EQ(m.Text("edBankStr"), c.number);
        EXPECT_EQ(m.Text("edBankName"), c.bankName);
        // Leaves without writing. No LCBAKROP reply is scripted, so a write sent here would be
        // reported when the fixture is destroyed.
        m.Click("btnExit");
    });
    EXPECT_EQ(SentRecords("LGCLTQRY"), c.queries);
}

// googletest requires these names to be unique and made of letters, digits or underscores, so the
// name fields of the table have to follow that.
INSTANTIATE_TEST_SUITE_P(Clients, AssociationBankLookUp, testing::ValuesIn(kBankLookUps),
                         [](const testing::TestParamInfo<BankLookUpCase>& info) { return std::string(info.param.name); });

TEST_F(AssociationDialog, AFailedNameQueryKeepsTheNumberAndSaysTheLookUpFailed)
{
    ServerError("LGCLTQRY", "LG00001", "客户不存在");
    ScriptBank("9001");
    TDriver& d = Bank();
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        m.Click("btnQryClt");
        EXPECT_EQ(m.Text("edBankStr"), "9001");
        EXPECT_EQ(m.Text("edBankName"), "");
        EXPECT_EQ(m.StatusText(), "操作失败");
    });
    d.Click("btnAdd");
    // A server error reaches the operator as a packet to the host with an ERRMSG section, which is
    // what this counts, and not as a message box.
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

TEST_F(AssociationDialog, AnAddWithoutABankStopsAtItsBoxWithNothingSent)
{
    TDriver& d = Bank();
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        // The name is typed by hand and the other edits are filled, so the missing bank number is
        // the one thing left to stop the add.
        m.Focus("edBankName").Type("工商银行");
        m.Focus("edSavDat").Type("12");
        m.Focus("edFeeRat").Type("0.5");
        m.Click("btnOper");
        EXPECT_TRUE(m.Form()->Visible());
        m.Click("btnExit");
    });
    d.Click("btnAdd");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"[BLBTP01] 开立银行客户号：不能为空"});
    EXPECT_EQ(RequestCount(), 0);
}

TEST_F(AssociationDialog, AnAddShowsTheNewSerialNumberWhileItsBoxIsOpenAndQueriesAgain)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=工商银行\r\n");
    Reply("LCBAKOPR", "[LCBAKOPRY]\r\nCERNUM=B0009\r\n");
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=B0009 ;BAKSTR=9001\r\n");
    ScriptBank("9001");
    TDriver& d = Bank();
    std::string shownWithBox;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        m.Click("btnQryClt");
        // The outer blanks are trimmed and the inner one is kept: " 1 2 " is sent as "1 2".
        m.Focus("edSavDat").Type(" 1 2 ");
        m.Focus("edFeeRat").Type("0.5");
        // Reads the serial edit at the moment the success box is up. Checking after the click
        // could not tell whether the number was there before the operator closed the box. The sink
        // lives until the end of this action and is gone before m is.
        PeekingSink peek([&](const MessageBoxRequest&) { shownWithBox = m.Text("edCRENUM"); });
        m.Click("btnOper");
        EXPECT_EQ(m.StatusText(), "银行存期关联新增成功");
    });
    d.Click("btnAdd");
    EXPECT_EQ(shownWithBox, "B0009");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"银行存期关联新增成功"});
    // An add sends CERNUM empty; the number B0009 arrives with the reply.
    EXPECT_EQ(SentRecords("LCBAKOPR"),
              QJPropertyVector{Rec("BAKSTR=9001 ;BAKNAM=工商银行 ;SAVDAT=1 2 ;FEERAT=0.5 ;CERNUM=")});
    EXPECT_EQ(Sent("LCBAKQRY").size(), 1u);
    EXPECT_EQ(d.Rows("plResult").size(), 1u);
}

TEST_F(AssociationDialog, AnAddAnsweredWithoutARowStillSucceedsAndLeavesTheSerialEmpty)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=工商银行\r\n");
    // The reply lacks the LCBAKOPRY section. That still counts as success, just with no number to
    // show.
    Reply("LCBAKOPR", "[OTHER]\r\nX=1\r\n");
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\n");
    ScriptBank("9001");
    TDriver& d = Bank();
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        m.Click("btnQryClt");
        m.Focus("edSavDat").Type("12");
        m.Focus("edFeeRat").Type("0.5");
        m.Click("btnOper");
        EXPECT_EQ(m.Text("edCRENUM"), "");
    });
    d.Click("btnAdd");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"银行存期关联新增成功"});
    EXPECT_EQ(Sent("LCBAKQRY").size(), 1u);
}

TEST_F(AssociationDialog, AModifyIsFilledFromTheRowAndSendsItsSerialUnchanged)
{
    // An empty reply is enough for a modify to succeed, since the serial is already known.
    Reply("LCBAKROP", "");
    TDriver& d = Bank();
    Modify("LCBAKQRY", kBankRow, [](TDriver& m) {
        EXPECT_EQ(m.Form()->Caption().Std(), "银行存期关联修改");
        EXPECT_EQ(m.Text("edCRENUM"), "B0001");
        EXPECT_EQ(m.Text("edBankName"), "工商银行");
        // The edit holds "0.5": End and Backspace leave "0.", and typing 8 makes it "0.8", the
        // rate expected in the request.
        m.Focus("edFeeRat").Press(VK_END).Press(VK_BACK).Type("8");
        m.Click("btnOper");
    });
    EXPECT_EQ(SentRecords("LCBAKROP"),
              QJPropertyVector{Rec("BAKSTR=9001 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.8 ;CERNUM=B0001")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"银行存期关联修改成功"});
    // One query from Modify itself and one sent by the list after the dialog closed.
    EXPECT_EQ(Sent("LCBAKQRY").size(), 2u);
    (void)d;
}

// One write of one dialog. The two flags choose the list and the mode, and Run derives the
// preparation from them.
struct WriteCase {
    const char* name;
    bool bank;
    bool modify;
    const char* trcode;
    // Expected in the dialog's status bar, whereas done is expected as the text of a message box.
    const char* failed;
    const char* done;
};

const WriteCase kWrites[] = {
    {.name = "BankAdd", .bank = true, .modify = false, .trcode = "LCBAKOPR", .failed = "银行存期关联新增失败",
     .done = "银行存期关联新增成功"},
    {.name = "BankModify", .bank = true, .modify = true, .trcode = "LCBAKROP", .failed = "银行存期关联修改失败",
     .done = "银行存期关联修改成功"},
    {.name = "BeneficiaryAdd", .bank = false, .modify = false, .trcode = "LCFODOPR", .failed = "受益人关联新增失败",
     .done = "受益人关联新增成功"},
    {.name = "BeneficiaryModify", .bank = false, .modify = true, .trcode = "LCFODROP", .failed = "受益人关联修改失败",
     .done = "受益人关联修改成功"},
};

class AssociationWrite : public AssociationDialog, public testing::WithParamInterface<WriteCase> {
protected:
    // Opens the case's dialog with every required edit filled and runs the action in it.
    void Run(std::function<void(TDriver&)> action)
    {
        const WriteCase& c = GetParam();
        if (c.bank && !c.modify) {
            // Just the bank add looks a client up; a bank modify takes number and name from the
            // row.
            Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=工商银行\r\n");
            ScriptBank("9001");
        }
        // The list asked again after a saved add.
        if (!c.modify)
            Reply(ListCode(), "[" + ListCode() + "Y]\r\n");
        TDriver& d = c.bank ? Bank() : Beneficiary();
        // fill holds its own copy of action and refers to the rest. It is used up before Run
        // returns, so the references stay valid.
        auto fill = [&, action](TDriver& m) {
            // A modify needs no typing: the row has filled its edits already.
            if (!c.modify) {
                if (c.bank) {
                    m.Click("btnQryClt");
                    m.Focus("edSavDat").Type("12");
                    m.Focus("edFeeRat").Type("0.5");
                } else {
                    m.Focus("edFodUsr").Type("甲公司");
                    m.Focus("edFodAdr").Type("广州");
                }
            }
            action(m);
        };
        if (c.modify) {
            // Modify queues the list reply and waits for the dialog itself, so neither is repeated
            // here. It works through driver_, which the Bank() or Beneficiary() call above has
            // set.
            Modify(c.bank ? "LCBAKQRY" : "LCFODQRY", c.bank ? kBankRow : kBeneficiaryRow, fill);
        } else {
            d.InNextModal([&](TDriver& m) {
                m.Wait(100);
                fill(m);
            });
            d.Click("btnAdd");
        }
    }
    std::string ListCode() const { return GetParam().bank ? "LCBAKQRY" : "LCFODQRY"; }
    int ListQueries() const { return static_cast<int>(Sent(ListCode()).size()); }
};

TEST_P(AssociationWrite, AFailedWriteKeepsTheDialogOpenForAnotherTry)
{
    const WriteCase& c = GetParam();
    // Replies are used in the order queued: the first click gets the error and the second the
    // empty reply, which counts as success.
    ServerError(c.trcode, "LC00002", "记录已存在");
    Reply(c.trcode, "");
    Run([&](TDriver& m) {
        m.Click("btnOper");
        EXPECT_TRUE(m.Form()->Visible());
        EXPECT_EQ(m.StatusText(), c.failed);
        m.Click("btnOper");
    });
    EXPECT_EQ(Sent(c.trcode).size(), 2u);
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.done});
    // A modify counts the query before the dialog and the one after it, so 2. An add opens from an
    // unqueried list and counts just the one after saving.
    EXPECT_EQ(ListQueries(), c.modify ? 2 : 1);
}

TEST_P(AssociationWrite, AFailedWriteLeftByExitIsNotSaved)
{
    const WriteCase& c = GetParam();
    // Here sending itself fails, which shows its reason in a box; an error reported by the server
    // goes to the host's error details instead. The request is still recorded as sent.
    FailSend(c.trcode, "通讯中断");
    Run([&](TDriver& m) {
        m.Click("btnOper");
        m.Click("btnExit");
    });
    EXPECT_EQ(Sent(c.trcode).size(), 1u);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"通讯中断"});
    // Only a modify brings the rows again.
    EXPECT_EQ(ListQueries(), c.modify ? 2 : 0);
}

TEST_P(AssociationWrite, AControlRecordInTheReplySendsTheSameWriteOnceMore)
{
    const WriteCase& c = GetParam();
    const std::string section = std::string("[") + c.trcode + "Y]\r\n";
    // The control record asks for a further round with key 2. The second reply has none, which
    // ends the exchange.
    Reply(c.trcode, section + "[SYCONTRSY]\r\nNXTKEY=2\r\n");
    Reply(c.trcode, section);
    Run([&](TDriver& m) { m.Click("btnOper"); });
    const std::vector<QJIniPlus> sent = Sent(c.trcode);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].GetValue("SYCONTRSY", "NXTKEY", 0), "2");
    QJProperty first;
    QJProperty second;
    // Compares the data records alone, because the second request also carries the control section
    // and so differs as a whole.
    sent[0].GetProperty(first, std::string(c.trcode) + "X", 0);
    sent[1].GetProperty(second, std::string(c.trcode) + "X", 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.done});
}

INSTANTIATE_TEST_SUITE_P(Writes, AssociationWrite, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(AssociationDialog, TheBeneficiaryAddHidesItsSerialAndSendsItEmpty)
{
    Reply("LCFODOPR", "[LCFODOPRY]\r\nTRSNUM=F0009\r\n");
    Reply("LCFODQRY", "[LCFODQRYY]\r\n");
    TDriver& d = Beneficiary();
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_FALSE(m.IsVisible("edTrsNum"));
        // The blanks around the name are typed to show that they are trimmed in the request.
        m.Focus("edFodUsr").Type(" 甲公司 ");
        m.Focus("edFodAdr").Type("广州");
        m.Click("btnOper");
    });
    d.Click("btnAdd");
    // The hidden serial still travels as an empty TRSNUM; the field is not left out.
    EXPECT_EQ(SentRecords("LCFODOPR"), QJPropertyVector{Rec("TRSNUM= ;FODUSR=甲公司 ;FODADR=广州")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"受益人关联新增成功"});
    EXPECT_EQ(Sent("LCFODQRY").size(), 1u);
}

TEST_F(AssociationDialog, TheBeneficiaryModifyLocksItsSerialAndSendsItUnchanged)
{
    Reply("LCFODROP", "");
    Beneficiary();
    Modify("LCFODQRY", kBeneficiaryRow, [](TDriver& m) {
        EXPECT_EQ(m.Form()->Caption().Std(), "受益人关联修改");
        EXPECT_EQ(m.Text("edTrsNum"), "F0001");
        EXPECT_FALSE(m.IsEnabled("edTrsNum"));
        m.Click("btnOper");
    });
    // Nothing was edited, so the record sent must equal the listed row, serial included.
    EXPECT_EQ(SentRecords("LCFODROP"), QJPropertyVector{Rec(kBeneficiaryRow)});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"受益人关联修改成功"});
}

TEST_F(AssociationDialog, TheBeneficiaryNeedsItsNameAndAddress)
{
    TDriver& d = Beneficiary();
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        // Just the address is typed, so the box names the beneficiary edit and nothing is sent.
        m.Focus("edFodAdr").Type("广州");
        m.Click("btnOper");
        m.Click("btnExit");
    });
    d.Click("btnAdd");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"[BLBTP01] 受益人：不能为空"});
    EXPECT_EQ(RequestCount(), 0);
}

}  // namespace
}  // namespace zq::test
