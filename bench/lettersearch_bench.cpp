// Commands 12 and 15: 10,000 letters of credit in 10 pages of 1,000, from the scripted server's
// pages to the filled list (merge, decode, display forms, fill), beside the bare work in it:
// reading the same pages and adding the decoded rows to the same list.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/credit/arrival/tzqletofcreenqfrm.h"
#include "business/credit/arrival/tzqletterofcreaccountfrm.h"
#include "controls/lists/tqjpanellist.h"
#include "host/sc.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

namespace {

using zq::bench::BenchHost;
using zq::bench::Packet;

// Runs one pair of measurements, a query and its baseline, over two list windows that share a form
// base class. A TSearch describes what differs between the windows, and the generic functions
// Query and Baseline take it as a parameter. Both windows get the same generated letters under
// their own section name. Baseline rows are not computed here but read back from a list that a
// real query has filled. Pages and rows are cached per TSearch, so each benchmark can run alone.
constexpr int kRows = 10000;
constexpr int kPageRows = 1000;

using TCode = zq::bench::TBenchCode;

// One set of tables serves both windows, though each shows only some of them: C_GRTTYP is a ledger
// column, C_CRESTS an enquiry column. The lists have 2, 3 or 4 entries, so the combination of
// codes repeats every 12 letters.
const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"CRESTS", "ISSTAUEO", {{"0", "待开证"}, {"1", "已开证"}, {"2", "部分到单"}, {"3", "已终止"}}},
        {"SAVTYP", "SURVSIGN", {{"0", "存续"}, {"1", "结清"}}},
        {"STATUS", "LETFSTAT", {{"0", "正常"}, {"1", "已撤销"}}},
        {"MSGTYP", "ACXYZMSG", {{"0", "企业额度"}, {"1", "保证金"}, {"2", "企业额度加保证金"}}},
        {"CRETYP", "ACXYZCRE", {{"1", "即期信用证"}, {"2", "远期信用证"}}},
        {"CRYNUM", "ACCRYNUM", {{"10", "人民币"}, {"32", "美元"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
        {"GRTTYP", "LOGRTTYP", {{"1", "信用"}, {"2", "抵押"}}},
    };
    return codes;
}

BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// A letter of the list replies, without client numbers, with every amount either list shows.
QJProperty Letter(int i)
{
    // Scatters the numbers so that rows don't arrive in order: 1 gives 7919, 2 gives 5838. As 7919
    // shares no factor with 10,000, the 10,000 letters still get distinct numbers. The largest
    // product, 9999 * 7919, is about 79 million and fits an int.
    const std::string n = std::to_string((i * 7919) % kRows);
    QJProperty row;
    row["BUSNUM"] = "LC2026" + std::string(6 - n.size(), '0') + n;
    row["CRENUM"] = "LC-GZ-" + n;
    row["CONNUM"] = "HT2026" + n;
    for (const TCode& code : Codes())
        row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
    for (const char* amount : {"CONAMT", "ENTAMT", "BNDAMT", "CONBAL", "ETTAMT", "BCCAMT", "ERBAMT", "FUDFEE",
                               "FUDMSG", "FUDAMT", "SUDFEE", "SUDMSG", "SUDAMT"})
        row[amount] = n + "000.00";
    row["FEEAMT"] = n + ".50";
    row["MSGAMT"] = "20";
    row["OPNDTE"] = "20260301";
    row["ENDDTE"] = "20260901";
    row["OPSDTE"] = "20260302";
    row["CLTNAM"] = "申请人公司" + n;
    row["APLLOC"] = "中国-广东省-广州市";
    row["APLPCY"] = "申请人集团" + n;
    row["ECSQLT"] = "贸易";
    row["CRLENT"] = "EDB2026" + n;
    row["DBNACT"] = "60101000" + n;
    row["FODUSR"] = "受益人公司" + n;
    row["BAKNAM"] = "中国工商银行广州分行";
    row["SAVDAT"] = "12";
    row["REMARK"] = "进口设备";
    return row;
}

// One list window: its query, its reply section and the bare fill's columns.
struct TSearch {
    const char* trcode;
    const char* section;
    const char* columns;
    // Returns a new form that the caller must own; OpenList puts it straight into a unique_ptr.
    std::function<TLetterSearchFrm*()> open;
};

// The address of this object is the cache key in Pages and FilledRows, so pass it by reference. A
// copy would get cache entries of its own.
const TSearch kEnquiry{"LTMNGQRY", "LTMNGQRYY",
                       "BUSNUM; CRENUM; C_CRESTS; CONNUM; C_SAVTYP; C_STATUS; C_CRETYP; C_CRYNUM; C_CONAMT; OPNDTE; "
                       "ENDDTE; OPSDTE; APLCLT; CLTNAM; APLLOC; APLPCY; APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; "
                       "C_ENTAMT; DBNACT; C_BNDAMT; FODUSR; BAKNAM; SAVDAT; C_FIVCLS",
                       [] { return Create<TZQLetOfCreEnqfrm>(Application); }};
const TSearch kLedger{"LTINFQRY", "LTINFQRYY",
                      "BUSNUM; CRENUM; CONNUM; APLCLT; CLTNAM; C_STATUS; C_CRETYP; C_CRYNUM; C_CONAMT; C_CONBAL; "
                      "OPNDTE; OPSDTE; ENDDTE; UDTDTE; FSPAYD; SCPAYD; APLENT; ECSQLT; ECSQST; APLFST; INDUST; "
                      "C_GRTTYP; C_MSGTYP; CRDLVL; FODTYP; FODUSR; FODADR; BAKNAM; FEERAT; C_FEEAMT; C_MSGAMT; "
                      "C_SUMMON; C_FUDFEE; C_FUDMSG; C_FUDAMT; C_SUDFEE; C_SUDMSG; C_SUDAMT; EXGRAT; C_ETTAMT; "
                      "C_BCCAMT; C_ERBAMT; CTTAMT; GTTAMT; REMARK",
                      [] { return Create<TZQLetterOfCreAccountfrm>(Application); }};

const std::vector<std::string>& Pages(const TSearch& search)
{
    static std::map<const TSearch*, std::vector<std::string>> made;
    // A map reference stays valid when the other window's entry is added later, so callers may
    // hold on to the result.
    std::vector<std::string>& pages = made[&search];
    if (pages.empty()) {
        for (int from = 0, page = 1; from < kRows; from += kPageRows, ++page) {
            QJIniPlus table;
            QJPropertyVector& rows = table[search.section];
            for (int i = from; i < from + kPageRows; ++i)
                rows.push_back(Letter(i));
            // The last page gets no NXTPAG: at from = 9000 the sum is 10000, which is not below
            // kRows.
            if (from + kPageRows < kRows)
                table["SYCONTRSY"].push_back(QJProperty{{"NXTPAG", std::to_string(page + 1)}});
            pages.push_back(Packet(std::move(table)));
        }
    }
    return pages;
}

std::unique_ptr<TLetterSearchFrm> OpenList(const TSearch& search)
{
    std::unique_ptr<TLetterSearchFrm> form(search.open());
    form->Show();
    // Called directly, so the form's start-up step is done before the caller clicks the query
    // button.
    form->InitTmTimer(nullptr);
    return form;
}

void Query(benchmark::State& state, const TSearch& search)
{
    // The code tables are set before the form opens, and the same host then serves the pages.
    BenchHost& host = Host();
    std::unique_ptr<TLetterSearchFrm> form = OpenList(search);
    zq::bench::TimeQuery(
        state, [&] { zq::bench::ServePaged(host, search.trcode, Pages(search)); }, [&] { form->btnQueryClick(nullptr); }, *form->plResult, kRows);
}

// The rows as the window hands them to its list, made once by a query.
const QJPropertyVector& FilledRows(const TSearch& search)
{
    static std::map<const TSearch*, QJPropertyVector> made;
    QJPropertyVector& rows = made[&search];
    // Emptiness is the only sign that rows have yet to be made, so a query that filled nothing
    // would be run again at the next call.
    if (rows.empty()) {
        BenchHost& host = Host();
        // This form lives only inside the block; the rows are copied out before it is destroyed,
        // and Baseline opens another one for its measurement.
        std::unique_ptr<TLetterSearchFrm> form = OpenList(search);
        zq::bench::ServePaged(host, search.trcode, Pages(search));
        form->btnQueryClick(nullptr);
        QJProperty row;
        // Reads the list from top to bottom, so the baseline adds the rows in the order the query
        // left them.
        for (int i = 0; i < form->plResult->Items()->Count(); ++i) {
            form->plResult->GetData(row, i);
            rows.push_back(row);
        }
    }
    return rows;
}

void Baseline(benchmark::State& state, const TSearch& search)
{
    // Fetched before the measurement, so the query that makes the rows is not part of the bare
    // work.
    const QJPropertyVector& rows = FilledRows(search);
    std::unique_ptr<TLetterSearchFrm> form = OpenList(search);
    zq::bench::TimeBareWork(state, Pages(search), *form->plResult, rows, search.columns);
}

void BM_LetterEnquiryQuery(benchmark::State& state) { Query(state, kEnquiry); }
void BM_LetterEnquiryBaseline(benchmark::State& state) { Baseline(state, kEnquiry); }
void BM_LetterLedgerQuery(benchmark::State& state) { Query(state, kLedger); }
void BM_LetterLedgerBaseline(benchmark::State& state) { Baseline(state, kLedger); }

}  // namespace

// Each query is registered next to its baseline and in the same unit, so the two results can be
// compared directly.
BENCHMARK(BM_LetterEnquiryQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterEnquiryBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterLedgerQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterLedgerBaseline)->Unit(benchmark::kMillisecond);
