// Command 3's list of 10,000 guarantees offered for maintenance, from the scripted server's ten
// pages of 1,000 to the filled list (the pages merged, the codes named), beside the bare work in
// it: reading the same pages and adding the decoded rows to the same list. One client-name look-up
// of the list, which it sends per row and number, is measured apart.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/guarantee/maintenance/tfrmzqletterofguarantee.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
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
constexpr char kColumns[] =
    "C_BUSCTG; CONNUM; BUSNUM; APLCLT; APLNAM; OPNBNK; CLTNAM; PERMTH; C_BUSTYP; CONAMT; C_CRYNUM; C_FIVCLS; "
    "C_DUESTS; C_ADVSTS; C_DLYSTS; DLYTIM; BENFIC; OPNDTE; ENDDTE; FEEACT; FEERAT; FEESUM; CRLENT; ENTAMT; DBNACT; "
    "BNDAMT";

using TCode = zq::bench::TBenchCode;

const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"BUSCTG", "ACBHADDT", {{"0", "普通保函"}, {"1", "银行保函"}}},
        {"BUSTYP", "ACBHBUST", {{"01", "投标保函"}, {"02", "履约保函"}}},
        {"STATUS", "ACTRSSTS", {{"0", "正常"}, {"1", "待复核"}}},
        {"DUESTS", "LETFADVF", {{"0", "未到期"}, {"1", "已到期"}}},
        {"ADVSTS", "LETFADST", {{"0", "未终止"}, {"1", "已终止"}}},
        {"DLYSTS", "LETFRESF", {{"0", "未改期"}, {"1", "已改期"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
    };
    return codes;
}

BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// A guarantee as the query returns it, without client numbers.
QJProperty Row(int i)
{
    const std::string n = std::to_string(i);
    QJProperty row;
    row["CONNUM"] = "BH2026" + std::string(6 - n.size(), '0') + n;
    row["BUSNUM"] = "B2026" + std::string(7 - n.size(), '0') + n;
    for (const TCode& code : Codes())
        row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
    row["CRYNUM"] = "10";
    row["PERMTH"] = "12";
    row["CONAMT"] = n + "000.00";
    row["DLYTIM"] = "0";
    row["BENFIC"] = "受益人公司" + n;
    row["OPNDTE"] = "2026-03-01";
    row["ENDDTE"] = "2027-03-01";
    row["FEEACT"] = "6010100" + std::string(5 - std::min<size_t>(5, n.size()), '0') + n;
    row["FEERAT"] = "0.5000000";
    row["FEESUM"] = "2500.00";
    row["CRLENT"] = "EDB2026" + n;
    row["ENTAMT"] = n + "000.00";
    row["DBNACT"] = "6010200" + std::string(5 - std::min<size_t>(5, n.size()), '0') + n;
    row["BNDAMT"] = "1000.00";
    return row;
}

// The ten pages, each but the last asking for the next.
const std::vector<std::string>& Pages()
{
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> made;
        for (int from = 0; from < kRows; from += kPageRows) {
            QJIniPlus page;
            QJPropertyVector& rows = page["LGMNGQRYY"];
            for (int i = from; i < from + kPageRows; ++i)
                rows.push_back(Row(i));
            if (from + kPageRows < kRows)
                page.SetValue("SYCONTRSY", "NXTPAG", std::to_string(from / kPageRows + 2), 0);
            made.push_back(Packet(page));
        }
        return made;
    }();
    return pages;
}

// The rows with the names of their codes, as the query hands them to the list.
const QJPropertyVector& DecodedRows()
{
    static const QJPropertyVector rows = [] {
        Host();
        QJPropertyVector decoded;
        for (int i = 0; i < kRows; ++i)
            decoded.push_back(Row(i));
        for (const TCode& code : Codes())
            TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
        TranslateCodes(decoded, "C_CRYNUM", "CRYNUM", "", ctCurrency, false);
        return decoded;
    }();
    return rows;
}

std::unique_ptr<TfrmZQLetterOfGuarantee> OpenList()
{
    std::unique_ptr<TfrmZQLetterOfGuarantee> form(Create<TfrmZQLetterOfGuarantee>(Application));
    form->Show();
    form->InitTmTimer(nullptr);
    return form;
}

void BM_MaintenanceListQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TfrmZQLetterOfGuarantee> form = OpenList();
    zq::bench::TimeQuery(
        state, [&] { host.Serve("LGMNGQRY", Pages()); }, [&] { form->btnQueryClick(nullptr); }, *form->plResult, kRows);
}

void BM_MaintenanceListBaseline(benchmark::State& state)
{
    Host();
    const QJPropertyVector& decoded = DecodedRows();
    std::unique_ptr<TfrmZQLetterOfGuarantee> form = OpenList();
    zq::bench::TimeBareWork(state, Pages(), *form->plResult, decoded, kColumns);
}

void BM_MaintenanceClientLookUp(benchmark::State& state)
{
    BenchHost& host = Host();
    QJIniPlus client;
    client.LoadFromText("[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司\r\n");
    host.Serve("LGCLTQRY", {Packet(client)});
    std::unique_ptr<TfrmZQLetterOfGuarantee> form = OpenList();
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryClientData(*form, "1001"));
}

}  // namespace

BENCHMARK(BM_MaintenanceListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaintenanceListBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaintenanceClientLookUp)->Unit(benchmark::kMicrosecond);
