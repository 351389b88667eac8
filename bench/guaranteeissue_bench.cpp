// Command 1's list of 10,000 new guarantees, from the scripted server's reply to the filled and
// sorted list (the query sends once: the server does not page it), beside the bare work in it:
// reading the same reply and adding its decoded rows to the same list. And one client look-up,
// the request the list sends for every applicant.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/guarantee/issue/ttletguaraman.h"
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

// Must share no factor with 7919 and keep i * 7919 within an int, or the serial numbers of
// ReplyTable repeat or overflow.
constexpr int kRows = 10000;
// The columns the baseline adds. Those beginning with C_ are the fields DecodedRows makes from the
// codes; some others, such as APLCLT and CRLENT, have no value in these rows.
constexpr char kOrdinaryColumns[] =
    "C_BUSCTG; SERNUM; C_STATUS; CONNUM; C_NATURE; C_BUSTYP; C_CRYNUM; EXGRAT; CONAMT; APLCLT; APLNAM; APLLOC; "
    "APLPCY; APLENT; APLIDT; BENFIC; OPNDTE; ENDDTE; PERMTH; C_FIVCLS; FEERAT; FEEAMT; FEEACT; FEEDTE; C_GRTTYP; "
    "CRLENT; ENTAMT; BNDAMT; DBNACT; BNDDTE; C_ITMCOD; C_PODCOD; C_OPTTYP; TRSUSR; AUTUSR; CHKUSR";

// One coded field: its key in a record, the parameter table that names its codes, and the pairs of
// code and name. The same list feeds the host's tables, the reply's rows and their decoding, so a
// code added to it reaches all three.
struct TCode {
    const char* field;
    const char* parameter;
    std::vector<std::pair<const char*, const char*>> names;
};

const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"STATUS", "ACTRSSTS", {{"1", "待审批"}, {"2", "审批退回"}, {"3", "待复核"}, {"4", "复核退回"}}},
        {"BUSCTG", "ACBHADDT", {{"0", "普通保函"}, {"1", "银行保函"}}},
        {"NATURE", "ACBHNATU", {{"1", "融资性"}, {"2", "非融资性"}}},
        {"BUSTYP", "ACBHBUST", {{"01", "投标保函"}, {"02", "履约保函"}, {"03", "预付款保函"}}},
        {"CRYNUM", "ACCRYNUM", {{"10", "人民币"}, {"14", "美元"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
        {"OPTTYP", "ACBZTYPE", {{"QY03", "活期保证金"}, {"QY12", "定期保证金"}}},
        {"ITMCOD", "ACBZLESO", {{"22201", "活期保证金"}, {"22205", "一月保证金"}, {"22501", "三月保证金"}}},
        {"PODCOD", "ACBHPODC", {{"201", "一个月"}, {"203", "三个月"}, {"301", "一年"}}},
        {"GRTTYP", "LOGRTTYP", {{"1", "信用"}, {"2", "保证"}, {"3", "抵押"}}},
    };
    return codes;
}

// The parameters of the codes, set before each run: other benchmarks set tables of their own.
BenchHost& Host()
{
    // Each table becomes one section: a row for the table itself, then a row for each code with
    // the table as its PamPamFat. For STATUS the first code gives "PamPamSub=1 ;PamPamFat=ACTRSSTS
    // ;PamPamPre=1".
    BenchHost& host = zq::bench::Host();
    std::string text;
    for (const TCode& code : Codes()) {
        const std::string name = code.parameter;
        text += "[" + name + "]\r\nPamPamSub=" + name + " ;PamPamFat=" + name + " ;PamPamPre=0 ;PamPamNam=" + name + "\r\n";
        // Starts at 1 because the table's own row has 0.
        int order = 1;
        for (const auto& [key, value] : code.names)
            text += std::string("PamPamSub=") + key + " ;PamPamFat=" + name + " ;PamPamPre=" +
                    std::to_string(order++) + " ;PamPamNam=" + value + "\r\n";
    }
    SetHostTable("SysProp::SysParam", text);
    return host;
}

// New guarantees as the query returns them, without applicant numbers, in no order.
const QJIniPlus& ReplyTable()
{
    static const QJIniPlus table = [] {
        QJIniPlus reply;
        QJPropertyVector& rows = reply["LGMNTQRYY"];
        for (int i = 0; i < kRows; ++i) {
            // Multiplying by 7919 shuffles the numbers without repeating one: rows 0, 1 and 2 get
            // 0, 7919 and 5838. The list thus has real sorting to do, and every number from 0 to
            // 9999 occurs once.
            const std::string n = std::to_string((i * 7919) % kRows);
            QJProperty row;
            // Padded to eight digits, as G00007919, so that the order of the texts is the order of
            // the numbers. n has at most four digits here; over eight, the subtraction would wrap
            // round.
            row["SERNUM"] = "G" + std::string(8 - n.size(), '0') + n;
            row["CONNUM"] = "BH2026" + n;
            // Each field goes round its own codes: row 5 gets the second of the four STATUS codes
            // and the third of the three BUSTYP codes.
            for (const TCode& code : Codes())
                row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
            row["EXGRAT"] = "1.0000000";
            row["CONAMT"] = n + "000.00";
            row["APLNAM"] = "申请人公司" + n;
            row["APLLOC"] = "中国-广东省-广州市";
            row["BENFIC"] = "受益人公司" + n;
            row["OPNDTE"] = "20260301";
            row["ENDDTE"] = "20270301";
            row["PERMTH"] = "12";
            row["FEERAT"] = "0.5000000";
            row["FEEAMT"] = n + "5.00";
            row["FEEACT"] = "6010100" + n;
            row["FEEDTE"] = "20260301";
            row["ENTAMT"] = n + "000.00";
            row["BNDAMT"] = "0.00";
            row["TRSUSR"] = "OPR001";
            rows.push_back(std::move(row));
        }
        return reply;
    }();
    return table;
}

const std::vector<std::string>& Pages()
{
    // The whole reply is one packet, made once, so writing it is not repeated for each run.
    static const std::vector<std::string> pages{Packet(ReplyTable())};
    return pages;
}

// The rows with the names of their codes, as the query hands them to the list.
const QJPropertyVector& DecodedRows()
{
    static const QJPropertyVector rows = [] {
        // The parameter tables have to be set before the codes are translated by them. The result
        // is kept, so this happens only on the first call.
        Host();
        // A copy, so that the names are added here and ReplyTable keeps the bare codes that the
        // server sends.
        QJPropertyVector decoded = ReplyTable().GetSectionCopy("LGMNTQRYY");
        for (const TCode& code : Codes())
            TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
        return decoded;
    }();
    return rows;
}

std::unique_ptr<TTLetGuaraMan> OpenList()
{
    // The caller's pointer deletes the window at the end of the benchmark, so each benchmark
    // starts with a new one.
    std::unique_ptr<TTLetGuaraMan> form(Create<TTLetGuaraMan>(Application));
    form->Show();
    // Called directly and before the timed loop, so the cost of this step stays out of the
    // figures.
    form->InitTmTimer(nullptr);
    return form;
}

// Runs once after the loop, so it sees the list as the last iteration left it. Too few rows and
// rows piled up from earlier iterations both turn the result into an error.
void Check(benchmark::State& state, const TTLetGuaraMan& form)
{
    if (form.lvResult->Items()->Count() != kRows)
        state.SkipWithError("the list does not hold every row");
}

// The reply is queued again before each click with the clock stopped. What is timed is the click's
// handler alone: request, reading, decoding and filling the list.
void BM_GuaranteeListQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TTLetGuaraMan> form = OpenList();
    for (auto _ : state) {
        state.PauseTiming();
        host.Serve("LGMNTQRY", Pages());
        state.ResumeTiming();
        form->btnQueryClick(nullptr);
    }
    Check(state, *form);
}

void BM_GuaranteeListBaseline(benchmark::State& state)
{
    Host();
    // Taken before the loop, because the first call builds and translates all the rows.
    const QJPropertyVector& decoded = DecodedRows();
    std::unique_ptr<TTLetGuaraMan> form = OpenList();
    for (auto _ : state) {
        // Without this the rows of each iteration would be added to those of the last, and Check
        // would find 20,000 after two. Clearing is part of the measured time.
        form->lvResult->Clear();
        QJIniPlus table;
        // The table read here is only measured and then dropped. The rows added below were decoded
        // beforehand, so the baseline contains no translation of codes.
        XmlToIniPlus(Pages().front(), table);
        benchmark::DoNotOptimize(table);
        form->lvResult->Add(decoded, kOrdinaryColumns);
    }
    Check(state, *form);
}

// The answer is a single record, queued before the window opens; the loop holds nothing but the
// look-up.
void BM_ClientLookUp(benchmark::State& state)
{
    BenchHost& host = Host();
    QJIniPlus client;
    client.LoadFromText("[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司 ;CNRNAM=中国\r\n");
    host.Serve("LGCLTQRY", {Packet(client)});
    std::unique_ptr<TTLetGuaraMan> form = OpenList();
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryClientData(*form, "1001"));
}

}  // namespace

BENCHMARK(BM_GuaranteeListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuaranteeListBaseline)->Unit(benchmark::kMillisecond);
// In microseconds, since it handles one record where the others handle 10,000 rows.
BENCHMARK(BM_ClientLookUp)->Unit(benchmark::kMicrosecond);
