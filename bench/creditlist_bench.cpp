// Command 7's list of 10,000 new letters of credit, from the scripted server's reply to the filled
// and sorted list (the query sends once: the server does not page it), beside the bare work in it:
// reading the same reply and adding its decoded rows to the same list.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/credit/issue/tzqletcredman.h"
#include "business/lookup/bizcommon.h"
#include "controls/lists/tqjpanellist.h"
#include "host/sc.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

namespace {

using zq::bench::BenchHost;
using zq::bench::Packet;

constexpr int kRows = 10000;
// The columns of the credit-line method's list, the one a query of the preselected method fills.
constexpr char kCreditLineColumns[] =
    "SERNUM; BUSNUM; CONNUM; C_STATUS; C_CRETYP; C_CRYNUM; CONAMT; OPNDTE; ENDDTE; APLCLT; CLTNAM; APLLOC; APLPCY; "
    "APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; ENTAMT; FODUSR; BAKNAM; SAVDAT; C_FIVCLS";

using TCode = zq::bench::TBenchCode;

const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"STATUS", "ACXYZSTA", {{"0", "已复核"}, {"1", "待复核"}, {"2", "复核退回"}}},
        {"MSGTYP", "ACXYZMSG", {{"0", "企业额度"}, {"1", "保证金"}, {"2", "企业额度加保证金"}}},
        {"CRETYP", "ACXYZCRE", {{"1", "即期信用证"}, {"2", "远期信用证"}}},
        {"CRYNUM", "ACCRYNUM", {{"10", "人民币"}, {"14", "美元"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
    };
    return codes;
}

BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// New letters as the query returns them, without client numbers, in no order.
const QJIniPlus& ReplyTable()
{
    static const QJIniPlus table = [] {
        QJIniPlus reply;
        QJPropertyVector& rows = reply["LTMNTQRYY"];
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string((i * 7919) % kRows);
            QJProperty row;
            row["SERNUM"] = "XY" + std::string(8 - n.size(), '0') + n;
            row["BUSNUM"] = "LC2026" + std::string(6 - n.size(), '0') + n;
            row["CONNUM"] = "HT2026" + n;
            for (const TCode& code : Codes())
                row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
            row["CONAMT"] = n + "000.00";
            row["OPNDTE"] = "2026-03-01";
            row["ENDDTE"] = "2026-09-01";
            row["CLTNAM"] = "申请人公司" + n;
            row["APLLOC"] = "中国-广东省-广州市";
            row["APLPCY"] = "申请人集团" + n;
            row["ECSQLT"] = "贸易";
            row["CRLENT"] = "EDB2026" + n;
            row["ENTAMT"] = n + "000.00";
            row["FODUSR"] = "受益人公司" + n;
            row["BAKNAM"] = "中国工商银行广州分行";
            row["SAVDAT"] = "12";
            rows.push_back(std::move(row));
        }
        return reply;
    }();
    return table;
}

const std::vector<std::string>& Pages()
{
    static const std::vector<std::string> pages{Packet(ReplyTable())};
    return pages;
}

// The rows with the names of their codes, as the query hands them to the list.
const QJPropertyVector& DecodedRows()
{
    static const QJPropertyVector rows = [] {
        Host();
        QJPropertyVector decoded = ReplyTable().GetSectionCopy("LTMNTQRYY");
        for (const TCode& code : Codes())
            TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
        return decoded;
    }();
    return rows;
}

std::unique_ptr<TZQLetCredMan> OpenList()
{
    std::unique_ptr<TZQLetCredMan> form(Create<TZQLetCredMan>(Application));
    form->Show();
    form->InitTmTimer(nullptr);
    return form;
}

void Check(benchmark::State& state, const TZQLetCredMan& form)
{
    if (form.lvResult3->Items()->Count() != kRows)
        state.SkipWithError("the list does not hold every row");
}

void BM_LetterListQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TZQLetCredMan> form = OpenList();
    zq::bench::TimeQuery(
        state, [&] { host.Serve("LTMNTQRY", Pages()); }, [&] { form->btnQueryClick(nullptr); }, *form->lvResult3, kRows);
}

void BM_LetterListBaseline(benchmark::State& state)
{
    Host();
    const QJPropertyVector& decoded = DecodedRows();
    std::unique_ptr<TZQLetCredMan> form = OpenList();
    for (auto _ : state) {
        form->lvResult3->Clear();
        QJIniPlus table;
        XmlToIniPlus(Pages().front(), table);
        benchmark::DoNotOptimize(table);
        form->lvResult3->Add(decoded, kCreditLineColumns);
    }
    Check(state, *form);
}

}  // namespace

BENCHMARK(BM_LetterListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterListBaseline)->Unit(benchmark::kMillisecond);
