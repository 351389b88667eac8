// Command 5's ledger of 10,000 guarantees in the list by guarantee, from the scripted server's ten
// pages of 1,000 to the filled list (pages merged, amounts formatted, codes named), beside the bare
// work in it: reading the same pages and adding the finished rows to the same list.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benchhost.h"
#include "business/guarantee/review/tzqletparameterfrm.h"
#include "business/lookup/bizcommon.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/lists/tqjpanellist.h"
#include "host/sc.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

namespace {

using zq::bench::BenchHost;
using zq::bench::Packet;
using TCode = zq::bench::TBenchCode;

// Measures two ways to the same 10,000-row list. The query path serves prepared reply pages and
// clicks the form's query button, while the baseline hands the same pages, plus rows already
// formatted and translated, to the bare work. One generator feeds both, so they carry the same
// records. Pages and finished rows are built on first use and kept, so either benchmark can run
// alone. Each run sets the code tables before it opens a form.
constexpr int kRows = 10000;
// kRows must be a multiple of this, since the page loop always writes full pages and would
// otherwise run past kRows.
constexpr int kPageRows = 1000;
constexpr char kColumns[] =
    "CONNUM; APLNAM; APLENT; C_DUESTS; APLCLT; C_BUSTYP; BENFIC; REASON; C_CRYNUM; CONAMT; EXGRAT; EQUAMT; OPNDTE; "
    "ENDDTE; PERMTH; BNDSCA; ENTSCA; ENTAMT; BNDAMT; OPNBDT; ENDBDT; FEESUM; FEETAX; FEEINC; C_NATURE; OPRNAM; BNDACT";
// Formatted in place by FinishedRows, so each name here is also a column of kColumns.
constexpr const char* kAmounts[] = {"CONAMT", "EQUAMT", "ENTAMT", "BNDAMT", "FEESUM", "FEETAX", "FEEINC"};

const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"BUSTYP", "ACBHBUST", {{"01", "投标保函"}, {"02", "履约保函"}, {"03", "预付款保函"}}},
        {"NATURE", "ACBHNATU", {{"1", "融资性"}, {"2", "非融资性"}}},
        {"DUESTS", "LETFADVF", {{"0", "未到期"}, {"1", "已到期"}}},
    };
    return codes;
}

// The parameters of the codes and the sub-categories, set before each run: other benchmarks set
// tables of their own.
BenchHost& Host()
{
    // A copy, so the two extra tables stay out of Codes(), which Guarantee and FinishedRows walk
    // to fill and translate fields.
    std::vector<TCode> tables = Codes();
    tables.push_back({"BUSCTG", "ACBHADDT", {{"0", "普通保函"}, {"1", "银行保函"}}});
    tables.push_back({"STATUS", "LETFSTAT", {{"0", "正常"}, {"1", "已终止"}}});
    return zq::bench::HostWithCodes(tables);
}

// A guarantee of 30 fields as the ledger returns it, without client numbers.
QJProperty Guarantee(int i)
{
    const std::string n = std::to_string(i);
    QJProperty row;
    // Zero-padded to six digits, so 42 gives BH2026000042. The pad length is unsigned, so a number
    // of more than six digits would wrap it around.
    row["CONNUM"] = "BH2026" + std::string(6 - n.size(), '0') + n;
    row["APLNAM"] = "申请人公司" + n;
    row["APLENT"] = "大型";
    for (const TCode& code : Codes())
        row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
    row["BENFIC"] = "受益人公司" + n;
    row["REASON"] = "工程投标";
    row["CRYNUM"] = "10";
    row["CONAMT"] = n + "000.5";
    row["EXGRAT"] = "1.0";
    row["EQUAMT"] = n + "000.5";
    row["OPNDTE"] = "2026-03-01";
    row["ENDDTE"] = "2027-03-01";
    row["PERMTH"] = "12";
    row["BNDSCA"] = "10";
    row["ENTSCA"] = "90";
    row["ENTAMT"] = n + "00";
    row["BNDAMT"] = n + "0";
    row["OPNBDT"] = "2026-03-01";
    row["ENDBDT"] = "2027-03-01";
    row["FEESUM"] = n;
    row["FEETAX"] = "60";
    row["FEEINC"] = "940";
    row["OPRNAM"] = "张经办";
    row["BNDACT"] = "60101" + std::string(7 - n.size(), '0') + n;
    row["STATUS"] = "0";
    row["ADVSTS"] = "0";
    row["DLYSTS"] = "0";
    row["BSNTYP"] = "LG";
    return row;
}

const std::vector<std::string>& Pages()
{
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> out;
        for (int from = 0, page = 1; from < kRows; from += kPageRows, ++page) {
            QJIniPlus table;
            QJPropertyVector& rows = table["LGLGRQRYY"];
            for (int i = from; i < from + kPageRows; ++i)
                rows.push_back(Guarantee(i));
            // Every page but the last names its successor: the page from 8000 carries NXTPAG "10",
            // the one from 9000 carries none.
            if (from + kPageRows < kRows)
                table["SYCONTRSY"].push_back(QJProperty{{"NXTPAG", std::to_string(page + 1)}});
            out.push_back(Packet(std::move(table)));
        }
        return out;
    }();
    return pages;
}

// The rows as the query hands them to the list.
const QJPropertyVector& FinishedRows()
{
    static const QJPropertyVector rows = [] {
        // Translation below needs the code tables, and this initializer runs only once, at the
        // first call.
        Host();
        QJPropertyVector finished;
        for (int i = 0; i < kRows; ++i)
            finished.push_back(Guarantee(i));
        for (const char* amount : kAmounts)
            FormatAmountFields(finished, amount, amount);
        // The name goes to a new C_ field, as kColumns expects, and the key stays in its own
        // field.
        for (const TCode& code : Codes())
            TranslateCodes(finished, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
        TranslateCodes(finished, "C_CRYNUM", "CRYNUM", "", ctCurrency, false);
        return finished;
    }();
    return rows;
}

std::unique_ptr<TZQLetParameterfrm> OpenLedger()
{
    std::unique_ptr<TZQLetParameterfrm> form(Create<TZQLetParameterfrm>(Application));
    form->Show();
    form->InitTmTimer(nullptr);
    // Selects by key, not by position, so the choice doesn't depend on the order of the entries.
    form->cbxCtg->SetItemIndex(form->cbxCtg->FindKeyIndex("0"));
    return form;
}

void BM_LedgerQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TZQLetParameterfrm> form = OpenLedger();
    // The first lambda loads the pages and the second starts the query, so serving stays apart
    // from the click. Both capture by reference and are used only within this call.
    zq::bench::TimeQuery(
        state, [&] { zq::bench::ServePaged(host, "LGLGRQRY", Pages()); }, [&] { form->btnQueryClick(nullptr); }, *form->plResult, kRows);
}

void BM_LedgerBaseline(benchmark::State& state)
{
    Host();
    const QJPropertyVector& finished = FinishedRows();
    std::unique_ptr<TZQLetParameterfrm> form = OpenLedger();
    // Takes the raw pages as well as the finished rows, because the bare work includes reading the
    // replies.
    zq::bench::TimeBareWork(state, Pages(), *form->plResult, finished, kColumns);
}

}  // namespace

BENCHMARK(BM_LedgerQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerBaseline)->Unit(benchmark::kMillisecond);
