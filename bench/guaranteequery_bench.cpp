// Command 4's guarantee query of 10,000 guarantees of 40 fields, paged by the server in 10 pages
// of 1,000, from the scripted server's pages to the filled list with its totals, beside the bare
// work in it: reading the same pages and adding the decoded rows to the same list. The rows carry
// no client numbers, so no name is looked up; one look-up is measured on its own.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/guarantee/review/tzqletfindfrm.h"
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
// Must divide kRows. The number of pages is a whole division, so 10,500 rows would still make 10
// pages and the last 500 would never be sent.
constexpr int kPageRows = 1000;

using TCode = zq::bench::TBenchCode;

// The coded fields of a guarantee with their parameter tables. Guarantee picks codes from this
// list, Host sets the tables from it, and DecodedRows adds a C_ field for each entry, which
// kColumns names in turn.
const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"STATUS", "LETFSTAT", {{"0", "正常"}, {"1", "已撤销"}}},
        {"DUESTS", "LETFADVF", {{"0", "未到期"}, {"1", "已到期"}}},
        {"ADVSTS", "LETFADST", {{"0", "未提前终止"}, {"1", "已提前终止"}}},
        {"DLYSTS", "LETFRESF", {{"0", "未改期"}, {"1", "已改期"}}},
        {"BUSCTG", "ACBHADDT", {{"0", "融资性保函"}, {"1", "非融资性保函"}}},
        {"NATURE", "ACBHNATU", {{"1", "投标保函"}, {"2", "履约保函"}}},
        {"BUSTYP", "ACBHBUST", {{"1", "国内保函"}, {"2", "涉外保函"}}},
        {"CRYNUM", "ACCRYNUM", {{"10", "人民币"}, {"14", "美元"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
        {"GRTTYP", "LOGRTTYP", {{"1", "信用"}, {"2", "抵押"}}},
        {"IDTTYP", "CIIDTTYP", {{"C", "制造业"}, {"F", "批发和零售业"}}},
    };
    return codes;
}

// Called at the start of every benchmark here, so that the tables are these and not those another
// benchmark left.
BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// One guarantee of 40 fields, without client numbers.
QJProperty Guarantee(int i)
{
    const std::string n = std::to_string(i);
    QJProperty row;
    // Padded to six digits: 42 gives G2026000042. i has to stay below 1,000,000, or the
    // subtraction wraps round and the string's constructor throws.
    row["BUSNUM"] = "G2026" + std::string(6 - n.size(), '0') + n;
    row["CONNUM"] = "BH2026" + n;
    // Each field goes round its own codes by the row's number: row 4 gets the first of the two
    // STATUS codes and the second of the three FIVCLS codes.
    for (const TCode& code : Codes())
        row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
    row["DLYTIM"] = "0";
    row["APLNAM"] = "申请人公司" + n;
    row["APLLOC"] = "中国-广东省-广州市";
    row["APLPCY"] = "申请人集团" + n;
    row["APLENT"] = "大型";
    row["APLIDT"] = "贸易";
    row["BENFIC"] = "受益人公司" + n;
    // Amounts grow with the row: 42 gives 42000.00 here and 4200.00 in FEESUM.
    row["CONAMT"] = n + "000.00";
    row["REASON"] = "工程投标";
    row["REMARK"] = "备注" + n;
    row["OPNDTE"] = "2026-03-01";
    row["ENDDTE"] = "2027-03-01";
    // An empty value, so the record has the key but no text for it.
    row["TERDTE"] = "";
    row["PERMTH"] = "12";
    row["FEERAT"] = "0.5000000";
    row["FEESUM"] = n + "00.00";
    row["FEEACT"] = "601010000001";
    row["CRLENT"] = "EDB2026" + n;
    row["ENTAMT"] = n + "000.00";
    row["BNDAMT"] = "0.00";
    row["DBNACT"] = "601010000002";
    row["ADVREA"] = "";
    row["SERNUM"] = "S2026" + n;
    row["TRSUSR"] = "OPR001";
    return row;
}

// The server's pages: each but the last asks for the next by its control record; the last brings
// the totals.
const std::vector<std::string>& Pages()
{
    // Built once and kept, since all 10,000 records are written into packets here.
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> packets;
        for (int page = 0; page < kRows / kPageRows; ++page) {
            QJIniPlus reply;
            QJPropertyVector& rows = reply["LGINFQRYY"];
            for (int i = page * kPageRows; i < (page + 1) * kPageRows; ++i)
                rows.push_back(Guarantee(i));
            // page counts from 0 and NEXT from 1, hence the 2: page 0 asks for "2" and page 8 for
            // "10". Page 9 has no control record, which ends the paging, and carries the totals
            // instead.
            if (page + 1 < kRows / kPageRows)
                reply.SetProperty("SYCONTRSY", QJProperty{{"NEXT", std::to_string(page + 2)}}, 0);
            else
                reply.SetProperty("LGINFQRYZ",
                                  QJProperty{{"DUESUM", "5000"}, {"UDESUM", "5000"}, {"DLYSUM", "0"},
                                             {"TOTAMT", "10:1000.00,14:500.00"}, {"BALAMT", "10:800.00"},
                                             {"TYPSUM", "1:5000,2:5000"}},
                                  0);
            packets.push_back(Packet(reply));
        }
        return packets;
    }();
    return pages;
}

// The rows as the baseline adds them, made straight from Guarantee rather than by reading the
// pages, with formatted amounts and the names of codes put beside the raw fields.
const QJPropertyVector& DecodedRows()
{
    static const QJPropertyVector rows = [] {
        // Sets the parameter tables first, as the translation below works by them.
        Host();
        QJPropertyVector decoded;
        for (int i = 0; i < kRows; ++i)
            decoded.push_back(Guarantee(i));
        // The formatted text goes to a field of its own, C_CONAMT for CONAMT, and the list shows
        // that one.
        for (const char* amount : {"CONAMT", "FEESUM", "ENTAMT", "BNDAMT"})
            FormatAmountFields(decoded, std::string("C_") + amount, amount);
        // The currency is translated as ctCurrency and every other code as ctSysParam; a new
        // currency field would need the same exception.
        for (const TCode& code : Codes())
            TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter,
                           std::string(code.field) == "CRYNUM" ? ctCurrency : ctSysParam, false);
        return decoded;
    }();
    return rows;
}

// Gives a new window, shown and initialised before any timing starts; the caller's pointer deletes
// it when the benchmark ends.
std::unique_ptr<TZQLetFindFrm> OpenQuery()
{
    std::unique_ptr<TZQLetFindFrm> form(Create<TZQLetFindFrm>(Application));
    form->Show();
    form->InitTmTimer(nullptr);
    return form;
}

// Each C_ column here has its field made in DecodedRows, from a code or from one of the four
// amounts. APLCLT stays without a value, because the rows carry no client numbers.
constexpr char kColumns[] =
    "BUSNUM; CONNUM; C_STATUS; C_DUESTS; C_ADVSTS; C_DLYSTS; DLYTIM; C_BUSCTG; C_NATURE; C_BUSTYP; C_CRYNUM; "
    "APLCLT; APLNAM; APLLOC; C_IDTTYP; APLPCY; APLENT; APLIDT; BENFIC; C_CONAMT; OPNDTE; ENDDTE; TERDTE; PERMTH; "
    "C_FIVCLS; FEERAT; C_FEESUM; FEEACT; CRLENT; C_ENTAMT; C_BNDAMT; DBNACT; C_GRTTYP";

// Queuing the pages and pressing the button are handed over as separate steps, so that the serving
// can be told apart from the query. kRows goes with them as the number of rows expected in
// plResult.
void BM_GuaranteeQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TZQLetFindFrm> form = OpenQuery();
    zq::bench::TimeQuery(
        state, [&] { host.Serve("LGINFQRY", Pages()); }, [&] { form->btnQuerytClick(nullptr); }, *form->plResult, kRows);
}

void BM_GuaranteeQueryBaseline(benchmark::State& state)
{
    Host();
    // The rows are decoded before the measurement begins, so the baseline covers reading the pages
    // and adding rows but neither translation nor formatting.
    const QJPropertyVector& decoded = DecodedRows();
    std::unique_ptr<TZQLetFindFrm> form = OpenQuery();
    zq::bench::TimeBareWork(state, Pages(), *form->plResult, decoded, kColumns);
}

// One client name asked for, as each row with a number costs.
void BM_GuaranteeQueryClientLookUp(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TZQLetFindFrm> form = OpenQuery();
    QJIniPlus client;
    client.SetProperty("LGCLTQRYY", QJProperty{{"CLTNAM", "广州甲贸易有限公司"}}, 0);
    // The packet is written once here, outside the loop.
    const std::vector<std::string> answer{Packet(client)};
    // Made once, so later iterations pass the record as the earlier ones left it.
    QJProperty row{{"APLCLT", "1001"}};
    for (auto _ : state) {
        state.PauseTiming();
        // One answer is queued for each look-up, with the clock stopped, so that only
        // AddClientName is timed.
        host.Serve("LGCLTQRY", answer);
        state.ResumeTiming();
        AddClientName(*form, row, "APLCLT", "APLNAM");
    }
}

}  // namespace

BENCHMARK(BM_GuaranteeQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuaranteeQueryBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuaranteeQueryClientLookUp)->Unit(benchmark::kMicrosecond);
