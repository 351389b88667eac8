/*
 * Holds the stored rows, the server's standing replies and the modal openers that the tests of a
 * stored guarantee share. The constructor gives the replies, and AnswerFirst rebuilds them behind
 * a test's own. With alters a row before InRehandling or InDetail hands it to its window.
 */
#include "business/guarantee/rehandlingtest.h"

#include "business/guarantee/rehandle/tletguarainfo.h"
#include "business/guarantee/rehandle/tzqletdetail.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

namespace zq::test {

// FEEAMT does not match FEERAT, nor CRLRAT the rate that Answer gives, so a test can tell a value
// worked out by the window from one copied from the row.
const char kReturnedRow[] =
    "SERNUM=G0001 ;STATUS=2 ;BUSCTG=0 ;CONNUM=BH001 ;NATURE=1 ;BUSTYP=01 ;CRYNUM=10 ;EXGRAT=1.0 ;CONAMT=10000 ;"
    "APLCLT=1001 ;BENFIC=8888 ;OPNDTE=20240301 ;FIVCLS=1 ;ENDDTE=20250301 ;BNDDTE=20240301 ;PODCOD=206 ;"
    "ITMCOD=22502 ;OPTTYP=QY12 ;CRLENT=EDB2024001 ;FEEACT=601010000001 ;DBNACT=601010000002 ;FEEDTE=20240301 ;"
    "PERMTH=12 ;FEERAT=1.5 ;FEEAMT=160 ;ENTAMT=5000 ;BNDAMT=5000 ;GRTTYP=1 ;CRLRAT=7.1000000 ;C_STATUS=审批退回";

// Apart from BUSCTG and the three bank fields at its end, it repeats kReturnedRow. A change to one
// row belongs in the other as well.
const char kReturnedBankRow[] =
    "SERNUM=G0001 ;STATUS=2 ;BUSCTG=1 ;CONNUM=BH001 ;NATURE=1 ;BUSTYP=01 ;CRYNUM=10 ;EXGRAT=1.0 ;CONAMT=10000 ;"
    "APLCLT=1001 ;BENFIC=8888 ;OPNDTE=20240301 ;FIVCLS=1 ;ENDDTE=20250301 ;BNDDTE=20240301 ;PODCOD=206 ;"
    "ITMCOD=22502 ;OPTTYP=QY12 ;CRLENT=EDB2024001 ;FEEACT=601010000001 ;DBNACT=601010000002 ;FEEDTE=20240301 ;"
    "PERMTH=12 ;FEERAT=1.5 ;FEEAMT=160 ;ENTAMT=5000 ;BNDAMT=5000 ;GRTTYP=1 ;CRLRAT=7.1000000 ;BNKNUM=YHBH001 ;"
    "BNKACC=801010000009 ;OPNBNK=9001";

StoredGuaranteeTest::StoredGuaranteeTest() { Answer(); }

void StoredGuaranteeTest::AnswerFirst(const std::function<void()>& replies)
{
    // The constructor's replies would otherwise stand ahead of the test's own. The reset also
    // drops what a derived fixture added, so replies has to give that again.
    server_.Reset();
    replies();
    Answer();
}

void StoredGuaranteeTest::Answer()
{
    ReplyItemList();
    // The trailing key and value tie a reply to the requests that hold them. Clients and accounts
    // share one code each, and without the pair the windows would get the wrong record.
    Reply("LGCLTQRY",
          "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司  ;CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=广州市 ;FATCLT= 甲集团 ;"
          "NAMFLG=2 ;ECSQLT=贸易 ;BRNNBR=0101\r\n",
          "CLTNBR", "1001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=中国工商银行广州分行\r\n", "CLTNBR", "9001");
    Reply("CPACCQRY", "[CPACCQRYZ]\r\n");
    Reply("ACBAIQUY",
          "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司手续费户 ;OPTTYP=QY01 ;BRNNBR=0101 ;CCYNBR=10 ;"
          "AVLBAL=1250000\r\n",
          "ACTNBR", "601010000001");
    Reply("ACBAIQUY",
          "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=甲公司保证金户 ;OPTTYP=QY01 ;BRNNBR=0101 ;CCYNBR=10 ;"
          "AVLBAL=80000\r\n",
          "ACTNBR", "601010000002");
    Reply("ACBAIQUY",
          "[ACBAIQUYZ]\r\nACTNBR=801010000009 ;ACTNAM=财务公司工行户 ;OPTTYP=YH01 ;BRNNBR=0100 ;CCYNBR=10 ;"
          "AVLBAL=1\r\n",
          "ACTNBR", "801010000009");
    // The line is in the guarantee's own currency, so used credit counts against the 100000
    // without conversion.
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB2024001 ;CRLAVE=100000 ;CONTRT=HT-2024-001 ;CRYNUM=10\r\n");
    // Not tied to a currency: after a change of currency the rate is 1.0000000 as well.
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=1.0000000\r\n");
}

int StoredGuaranteeTest::InRehandling(const QJProperty& row, const std::function<void(TDriver&)>& action)
{
    // The window takes the row when it is constructed, so changes to it must be made before this
    // call.
    return InModal([&] { return Create<TLetGuaraInfo>(Application, row); }, action);
}

int StoredGuaranteeTest::InDetail(const QJProperty& row, const std::function<void(TDriver&)>& action)
{
    return InModal([&] { return Create<TZQLetDetail>(Application, row); }, action);
}

void StoredGuaranteeTest::Refuse(const std::string& trcode, const std::string& key, const std::string& value)
{
    Reply(trcode, "[SYCOMRETZ]\r\nERRCOD=LG00042 ;ERRMSG=拒绝 ;ERRDTL=\r\n", key, value);
}

void StoredGuaranteeTest::ReplyClientNamed(const std::string& number, const std::string& name)
{
    QJIniPlus reply;
    reply.SetProperty("LGCLTQRYY", Rec("CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=广州市 ;FATCLT=甲集团 ;BRNNBR=0101"), 0);
    // Set apart from the other fields, so that the name does not pass through Rec and keeps its
    // blanks.
    reply.SetValue("LGCLTQRYY", "CLTNAM", name, 0);
    reply.SetValue("SYCOMRETZ", "ERRCOD", "0000000", 0);
    CommFixture::Reply("LGCLTQRY", Kind::Xml, IniPlusToXml(reply), "CLTNBR", number);
}

QJProperty With(const std::string& row, const std::string& changes)
{
    // Works on a fresh record, so the shared row text stays as it is for the next test.
    QJProperty record = Rec(row);
    if (!changes.empty())
        for (const auto& [key, value] : Rec(changes))
            record[key] = value;
    return record;
}

}  // namespace zq::test
