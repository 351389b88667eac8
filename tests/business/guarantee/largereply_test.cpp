// A reply of 100,000 new guarantees to the operator's query. The benchmark of the whole road
// (bench/largereply_bench.cpp) finds the query's allocations at 3.6 times the packet at their peak
// and the window holding 0.36 times it afterwards (3.8 and 0.4 for the rows here); the ceilings
// leave room for that to vary, and none for another copy of the packet, of the records or of the
// rows.

#include <memory>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/issue/ttletguaraman.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "support/memoryprobe.h"

namespace zq::test {
namespace {

constexpr int kRows = 100000;
constexpr double kPeakCeiling = 4.0;  // times the packet's bytes
constexpr double kHeldCeiling = 0.5;

// New guarantees as the query returns them, in no order, without applicant numbers (each would
// be looked up).
std::string Packet()
{
    QJIniPlus reply;
    QJPropertyVector& rows = reply["LGMNTQRYY"];
    rows.reserve(kRows);
    const char* const states[] = {"1", "2", "3", "4"};
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string((i * 7919) % kRows);
        QJProperty& row = rows.emplace_back();
        row["SERNUM"] = "G" + std::string(8 - n.size(), '0') + n;
        row["CONNUM"] = "BH2026" + n;
        row["STATUS"] = states[i % 4];
        row["BUSCTG"] = "0";
        row["NATURE"] = i % 2 ? "1" : "2";
        row["BUSTYP"] = "01";
        row["CRYNUM"] = i % 3 ? "10" : "32";
        row["FIVCLS"] = "1";
        row["GRTTYP"] = "2";
        row["OPTTYP"] = "QY03";
        row["ITMCOD"] = "22201";
        row["PODCOD"] = "203";
        row["EXGRAT"] = "1.0000000";
        row["CONAMT"] = n + "000.00";
        row["APLNAM"] = "申请人公司" + n;
        row["BENFIC"] = "受益人公司" + n;
        row["OPNDTE"] = "20260301";
        row["ENDDTE"] = "20270301";
        row["FEEAMT"] = n + "5.00";
        row["FEEACT"] = "6010100" + n;
        row["TRSUSR"] = "OPR001";
    }
    reply.SetValue("SYCOMRETZ", "ERRCOD", "0000000", 0);
    return IniPlusToXml(reply);
}

class LargeReply : public GuaranteeTest {};

TEST_F(LargeReply, AHundredThousandRowQueryStaysUnderItsMemoryCeilings)
{
    if (!TMemoryProbe::Counts())
        GTEST_SKIP() << "under a sanitizer the allocations are the sanitizer's to count";
    const std::string packet = Packet();
    CommFixture::Reply("LGMNTQRY", Kind::Xml, packet);
    const std::unique_ptr<TTLetGuaraMan> form(Create<TTLetGuaraMan>(Application));
    TDriver d(form.get());
    d.Wait(100);

    std::size_t peak = 0, held = 0;
    {
        const TMemoryProbe probe;
        d.Click("btnQuery");
        peak = probe.PeakAbove();
        held = probe.HeldAbove();
    }
    EXPECT_EQ(d.StatusText(), "查询成功");
    const std::vector<std::string> rows = d.Rows("lvResult");
    ASSERT_EQ(rows.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(rows.front().substr(0, rows.front().find(" | 待")), "普通保函 | G00000000");
    EXPECT_LE(static_cast<double>(peak), kPeakCeiling * static_cast<double>(packet.size()));
    EXPECT_LE(static_cast<double>(held), kHeldCeiling * static_cast<double>(packet.size()));
}

}  // namespace
}  // namespace zq::test
