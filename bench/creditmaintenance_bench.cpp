// Command 8's list of 10,000 letters of credit to maintain, served in 10 pages of 1,000: from the
// scripted server's pages to the filled list (merge, decode, twins, fill), beside the bare work in
// it: reading the same pages and adding their decoded rows to the same list.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benchhost.h"
#include "business/credit/maintenance/tfrmzqltmanagemain.h"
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
constexpr int kPageRows = 1000;
// The names with C_ in front are the twins that DecodedRows adds through TranslateCodes; the rows
// from Row hold the bare codes only.
constexpr char kColumns[] =
    "BUSNUM; CONNUM; CRENUM; CONAMT; C_CRESTS; C_CRETYP; C_CRYNUM; OPSDTE; OPNDTE; ENDDTE; APLCLT; CLTNAM; APLLOC; "
    "APLPCY; APLENT; ECSQLT; ECSQST; FODUSR; C_MSGTYP; C_FIVCLS; BAKNAM; SAVDAT; CRLENT; ENTAMT; DBNACT; BNDAMT";

using TCode = zq::bench::TBenchCode;

const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"CRESTS", "ISSTAUEO", {{"0", "待开证"}, {"1", "已开证"}, {"2", "部分到单"}, {"3", "已终止"}}},
        {"GRTTYP", "LOGRTTYP", {{"1", "信用"}, {"2", "抵押"}}},
        {"MSGTYP", "ACXYZMSG", {{"0", "企业额度"}, {"1", "保证金"}, {"2", "企业额度加保证金"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
        {"CRETYP", "ACXYZCRE", {{"1", "即期信用证"}, {"2", "远期信用证"}}},
        {"CRYNUM", "ACCRYNUM", {{"10", "人民币"}, {"14", "美元"}}},
    };
    return codes;
}

// Writes the code table again on every call, as another benchmark in the process may have set its
// own since.
BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// Letters as the query returns them, without client numbers.
QJProperty Row(int i)
{
    // 7919 shares no factor with 10,000, so each number from 0 to 9999 comes up exactly once, in
    // scattered order: row 1 gives 7919 and row 2 gives 5838. The product stays below 80 million
    // and fits an int.
    const std::string n = std::to_string((i * 7919) % kRows);
    QJProperty row;
    // Padded to six digits, so 7919 becomes LC2026007919. The number has four digits at most,
    // which keeps the count of zeros positive.
    row["BUSNUM"] = "LC2026" + std::string(6 - n.size(), '0') + n;
    row["CONNUM"] = "HT2026" + n;
    row["CRENUM"] = "LCN" + n;
    // Each code field cycles through its own list: row 5 takes entry 1 of the four CRESTS codes
    // and entry 1 of the two CRETYP codes. The code alone is stored, not its name.
    for (const TCode& code : Codes())
        row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
    row["STATUS"] = "0";
    row["CONAMT"] = n + "000.00";
    row["OPSDTE"] = "2026-03-02";
    row["OPNDTE"] = "2026-03-01";
    row["ENDDTE"] = "2026-09-01";
    row["CLTNAM"] = "申请人公司" + n;
    row["APLLOC"] = "中国-广东省-广州市";
    row["APLPCY"] = "申请人集团" + n;
    row["ECSQLT"] = "贸易";
    row["FODUSR"] = "受益人公司" + n;
    row["BAKNAM"] = "中国工商银行广州分行";
    row["SAVDAT"] = "12";
    row["CRLENT"] = "EDB2026" + n;
    row["ENTAMT"] = n + "000.00";
    row["DBNACT"] = "60101000" + n;
    row["BNDAMT"] = n + "00.00";
    return row;
}

// Each page names the next one while rows follow.
const std::vector<std::string>& Pages()
{
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> made;
        for (int from = 0, page = 1; from < kRows; from += kPageRows, ++page) {
            QJIniPlus table;
            QJPropertyVector& rows = table["LTMNGQRYY"];
            // Fills whole pages, so kRows has to stay a multiple of kPageRows; otherwise the last
            // page would hold rows past the total and the row count check would fail.
            for (int i = from; i < from + kPageRows; ++i)
                rows.push_back(Row(i));
            // Page 1 names page 2 and page 9 names page 10; page 10 carries no NXTPAG, which marks
            // the end.
            if (from + kPageRows < kRows)
                table.SetValue("SYCONTRSY", "NXTPAG", std::to_string(page + 1), 0);
            made.push_back(Packet(std::move(table)));
        }
        return made;
    }();
    return pages;
}

// The rows of every page with the names of their codes, as the query hands them to the list.
const QJPropertyVector& DecodedRows()
{
    static const QJPropertyVector rows = [] {
        // Called for its effect: the code table has to be in place before TranslateCodes looks the
        // names up.
        Host();
        QJPropertyVector decoded;
        // Made straight from Row instead of read from the pages, in the same order, so row i here
        // is row i of the paged reply.
        for (int i = 0; i < kRows; ++i)
            decoded.push_back(Row(i));
        for (const TCode& code : Codes())
            TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
        return decoded;
    }();
    return rows;
}

std::unique_ptr<TfrmZQLtManageMain> OpenList()
{
    std::unique_ptr<TfrmZQLtManageMain> form(Create<TfrmZQLtManageMain>(Application));
    form->Show();
    // Called by hand with no sender, after Show, so the window's start-up work is done before any
    // timing begins.
    form->InitTmTimer(nullptr);
    return form;
}

void BM_LetterMaintenanceQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TfrmZQLtManageMain> form = OpenList();
    // Every round queues all ten pages again, since a query uses them up. The same window serves
    // all rounds, so each query after the first starts from a filled list.
    zq::bench::TimeQuery(
        state, [&] { host.Serve("LTMNGQRY", Pages()); }, [&] { form->btnQueryClick(nullptr); }, *form->plResult, kRows);
}

void BM_LetterMaintenanceBaseline(benchmark::State& state)
{
    Host();
    // Decoded before the loop, so the baseline's time holds the reading and the adding but not the
    // naming of codes.
    const QJPropertyVector& decoded = DecodedRows();
    std::unique_ptr<TfrmZQLtManageMain> form = OpenList();
    zq::bench::TimeBareWork(state, Pages(), *form->plResult, decoded, kColumns);
}

}  // namespace

BENCHMARK(BM_LetterMaintenanceQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterMaintenanceBaseline)->Unit(benchmark::kMillisecond);
