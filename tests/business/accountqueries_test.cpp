#include "business/lookup/accountqueries.h"

#include <source_location>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "core/texception.h"
#include "support/textcase.h"

namespace zq::test {
namespace {

class CreditLineQuery : public BusinessTest {};

TEST_F(CreditLineQuery, SendsTheLinkNumberAsTheLineNumberAndReturnsTheFirstRow)
{
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=123 ;CRLAVE=500.00\r\nCRLNUM=124\r\nCRLNUM=125\r\n");
    const QJProperty record = Rec("CRLBUS=123 ;CRLNUM=999 ;CLTNBR=1001");
    EXPECT_EQ(QueryCreditLine(record), Rec("CRLNUM=123 ;CRLAVE=500.00"));
    EXPECT_EQ(SentRecords("LOCRLVQY"), QJPropertyVector{Rec("CRLBUS=123 ;CRLNUM=123 ;CLTNBR=1001")});
    EXPECT_EQ(Sent("LOCRLVQY")[0].GetRecordCount("LOCRLVQYX"), 1);
    EXPECT_EQ(server_.Requests()[0].option, 6);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CreditLineQuery, AReplyWithoutRowsIsAnEmptyRecordAndNoMessage)
{
    Reply("LOCRLVQY", "[OTHER]\r\nX=1\r\n");
    EXPECT_EQ(QueryCreditLine(Rec("CRLBUS=")), QJProperty());
    EXPECT_EQ(SentRecords("LOCRLVQY"), QJPropertyVector{Rec("CRLBUS= ;CRLNUM=")});
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CreditLineQuery, AFailureShowsItsOwnMessageAndMarksTheRecordAsPassed)
{
    ServerError("LOCRLVQY", "LO00001", "额度不存在");
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=123\r\n");
    const QJProperty record = Rec("CRLBUS=123 ;CRLNUM=999");
    EXPECT_EQ(QueryCreditLine(record), Rec("CRLBUS=123 ;CRLNUM=999 ;ERRFLG=01"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"LOQTO01"});
    EXPECT_EQ(ErrorDetailsShown(), 0);
    // Nothing is kept of the failure.
    EXPECT_EQ(QueryCreditLine(record), Rec("CRLNUM=123"));
    EXPECT_EQ(RequestCount(), 2);
}

struct TypeCase {
    std::string allowed;
    std::string type;
    std::string option;
    std::string refusal;  // empty: the account passes
    std::source_location where;
};

TypeCase Type(std::string allowed, std::string type, std::string option, std::string refusal,
              std::source_location where = std::source_location::current())
{
    return {std::move(allowed), std::move(type), std::move(option), std::move(refusal), where};
}

const TypeCase kTypes[] = {
    Type("QY", "QY01", "", ""),
    Type("YH", "QY01", "", "APPUB12"),
    Type("NB", "QY", "", "APPUB14"),
    Type("QY", "YH", "", "APPUB13"),
    Type("XJ", "NB", "100", ""),
    Type("XJ", "NB", "200", "APPUB15"),
    Type("XJ", "QY", "100", "APPUB14"),
    Type("QY|NB", "QY", "", ""),
    Type("QY|NB", "NB", "", ""),
    Type("QY|NB", "YH", "", "APPUB32"),
    // Another allowed text passes what it does not list.
    Type("ZZ", "YH", "", ""),
    Type("", "YH", "", ""),
    // The type code is found anywhere in the allowed text, an empty one always.
    Type("YH", "", "", ""),
    Type("QYNB", "YN", "", ""),
    Type("QY", "Q", "", ""),
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << "line " << c.where.line(); }

class AccountQuery : public BusinessTest {
protected:
    void Account(const std::string& fields) { Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n" + fields + "\r\n"); }
};

class AccountType : public AccountQuery, public testing::WithParamInterface<TypeCase> {};

TEST_P(AccountType, PassesTheTypesTheFieldAllowsAndRefusesTheOthersWithTheirMessage)
{
    const TypeCase& c = GetParam();
    testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.allowed + " " + c.type);
    const std::string account = "ACTNBR=123456789 ;ACTNAM=甲公司 ;OPTTYP=" + c.type + " ;OPTCOD=" + c.option +
                                " ;BRNNBR=0909";
    Account(account);
    QJProperty record = Rec("STALE=1");
    try {
        const AnsiString text = QueryAccountInfo("123456789", record, c.allowed, "");
        EXPECT_EQ(c.refusal, "");
        EXPECT_EQ(record, Rec(account));
        EXPECT_EQ(text, "甲公司");
    } catch (const TException& e) {
        EXPECT_EQ(e.Text(), c.refusal);
        EXPECT_TRUE(record.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, AccountType, testing::ValuesIn(kTypes));

TEST_F(AccountQuery, AShortCodeAndAFullNumberGoUnderTheirOwnKeysAndABranchOnlyWhenGiven)
{
    Account("ACTNBR=123456789 ;OPTTYP=QY");
    QJProperty record;
    QueryAccountInfo("12345678", record, "QY", "");
    QueryAccountInfo("123456789", record, "QY", "0102");
    EXPECT_EQ(SentRecords("ACBAIQUY"),
              (QJPropertyVector{Rec("ACTMNO=12345678 ;CHKAUT=0"), Rec("ACTNBR=123456789 ;BRNNBR=0102 ;CHKAUT=0")}));
}

const TextCase kBalances[] = {
    Row("0101", "甲公司 可用余额:(￥)1,234,567.80"),
    // A plain substring of the operator's branch, the empty one too.
    Row("01", "甲公司 可用余额:(￥)1,234,567.80"),
    Row("", "甲公司 可用余额:(￥)1,234,567.80"),
    Row("02", "甲公司"),
};

class AccountBalance : public AccountQuery, public testing::WithParamInterface<TextCase> {};

TEST_P(AccountBalance, IsShownForAnAccountOfTheOperatorsBranchOnly)
{
    const TextCase& c = GetParam();
    Account("ACTNBR=123456789 ;ACTNAM=甲公司 ;OPTTYP=QY ;CCYNBR=10 ;AVLBAL=1234567.8 ;BRNNBR=" + c.text);
    QJProperty record;
    EXPECT_EQ(QueryAccountInfo("123456789", record, "QY", "").Std(), c.expected);
    EXPECT_EQ(record.GetValue("AVLBAL"), "1234567.8");
}

INSTANTIATE_TEST_SUITE_P(Branches, AccountBalance, testing::ValuesIn(kBalances));

TEST_F(AccountQuery, NoAccountInTheReplyIsRefusedAndAFailedRequestRaisesItsText)
{
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n");
    QJProperty record = Rec("STALE=1");
    EXPECT_EQ(CaughtText([&] { QueryAccountInfo("12345678", record, "QY", ""); }), "APPUB11");
    EXPECT_TRUE(record.empty());

    server_.Reset();
    ServerError("ACBAIQUY", "AC00001", "账户不存在");
    record = Rec("STALE=1");
    const std::string raised = CaughtText([&] { QueryAccountInfo("12345678", record, "QY", ""); });
    EXPECT_EQ(raised.rfind("%SERVER%", 0), 0u) << raised;
    EXPECT_TRUE(record.empty());
    EXPECT_TRUE(BoxTexts().empty());
}

class CapitalPool : public BusinessTest {};

const TextCase kPoolFlags[] = {
    Row("1", " 资金池可用额度:($)9,000.00"),
    Row("2", " 资金池可用额度:($)9,000.00"),
    Row("4", " 实体资金池可用额度：($)9,000.00"),
    Row("3", ""),
    Row("", ""),
    Row("11", ""),
};

class CapitalPoolFlag : public CapitalPool, public testing::WithParamInterface<TextCase> {};

TEST_P(CapitalPoolFlag, ChoosesTheText)
{
    const TextCase& c = GetParam();
    Reply("CPACCQRY", "[CPACCQRYZ]\r\nCPAFLG=" + c.text + " ;CPABAL=9000 ;CCYNBR=32\r\n");
    EXPECT_EQ(QueryCapitalPool("12345678", "B", "", "").Std(), c.expected);
    EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, CapitalPoolFlag, testing::ValuesIn(kPoolFlags));

TEST_F(CapitalPool, SendsTheAccountByItsLengthWithTheQueryKind)
{
    Reply("CPACCQRY", "[CPACCQRYZ]\r\n");
    QueryCapitalPool("12345678", "B", "", "");
    QJProperty record;
    QueryCapitalPoolRecord(record, "123456789", "B", "");
    EXPECT_EQ(SentRecords("CPACCQRY"),
              (QJPropertyVector{Rec("CPAMNO=12345678 ;CPAQTY=B"), Rec("CPAACC=123456789 ;CPAQTY=B")}));
}

TEST_F(CapitalPool, TheRecordVariantHandsBackThePoolOrLeavesTheRecord)
{
    Reply("CPACCQRY", "[CPACCQRYZ]\r\nCPAFLG=1 ;CPABAL=10 ;CCYNBR=10\r\n");
    Reply("CPACCQRY", "[OTHER]\r\nX=1\r\n");
    QJProperty record = Rec("STALE=1");
    EXPECT_EQ(QueryCapitalPoolRecord(record, "12345678", "B", "").Std(), " 资金池可用额度:(￥)10.00");
    EXPECT_EQ(record, Rec("CPAFLG=1 ;CPABAL=10 ;CCYNBR=10"));
    record = Rec("STALE=1");
    EXPECT_EQ(QueryCapitalPoolRecord(record, "12345678", "B", "").Std(), "");
    EXPECT_EQ(record, Rec("STALE=1"));
}

TEST_F(CapitalPool, AFailedRequestIsShownOnceAndGivesNoText)
{
    FailSend("CPACCQRY", "通讯中断");
    QJProperty record = Rec("STALE=1");
    EXPECT_EQ(QueryCapitalPoolRecord(record, "12345678", "B", "").Std(), "");
    EXPECT_EQ(record, Rec("STALE=1"));
    EXPECT_EQ(BoxTexts().size() + ErrorDetailsShown(), 1u);
}

TEST(CurrencySuffix, SignsFiveCurrenciesAndNoOther)
{
    struct {
        const char* number;
        const char* suffix;
    } const cases[] = {
        {"10", "(\xA3\xA4)"}, {"27", "(RUB)"}, {" 32 ", "(US$)"}, {"35", "(EUR)"}, {"65", "(J)"},
        {"13", ""},           {"", ""},        {"032", ""},        {"3 2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencySuffix(c.number), c.suffix) << c.number;
}

}  // namespace
}  // namespace zq::test
