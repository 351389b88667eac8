// The road of a large reply, from the packet to the rows on screen, in the two kinds of list
// window: command 1's new guarantees (the query sends once: the server does not page it) and
// the bank deposit-term associations of command 13 (paged by the server). For 10,000, 100,000 and
// 1,000,000 rows: the time of the query, the peak of its allocations (and of the resident set) above
// the process before it, and what the window holds after it, against the rows' texts (their keys and
// values as the records hold them). Beside them the bare work of a query (reading the packet and
// adding the decoded rows to the list), where the bytes of a 100,000-row query go, and the goals as
// ratios of one run. And one client look-up, the request the guarantee list sends for every
// applicant.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "benchhost.h"
#include "business/guarantee/issue/ttletguaraman.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/ttemplatefrm.h"
#include "host/sc.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/settings.h"
#include "platform/xml/xmlreader.h"
#include "platform/xml/xmlwriter.h"
#include "support/memoryprobe.h"

namespace {

using zq::bench::BenchHost;
using zq::bench::TCode;
using zq::test::TMemoryProbe;

constexpr char kOrdinaryColumns[] =
    "C_BUSCTG; SERNUM; C_STATUS; CONNUM; C_NATURE; C_BUSTYP; C_CRYNUM; EXGRAT; CONAMT; APLCLT; APLNAM; APLLOC; "
    "APLPCY; APLENT; APLIDT; BENFIC; OPNDTE; ENDDTE; PERMTH; C_FIVCLS; FEERAT; FEEAMT; FEEACT; FEEDTE; C_GRTTYP; "
    "CRLENT; ENTAMT; BNDAMT; DBNACT; BNDDTE; C_ITMCOD; C_PODCOD; C_OPTTYP; TRSUSR; AUTUSR; CHKUSR";
// The association server's page.
constexpr int kPageRows = 100000;
constexpr double kMB = 1024.0 * 1024.0;

// Seconds on the monotonic clock (<chrono> does not compile with the module's execution charset).
double Now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

using TCode = zq::bench::TBenchCode;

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

BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// A new guarantee as the query returns it, without an applicant number; rows come in no order.
QJProperty GuaranteeRow(int i, int rows)
{
    const std::string n = std::to_string((static_cast<long long>(i) * 7919) % rows);
    QJProperty row;
    row["SERNUM"] = "G" + std::string(n.size() < 8 ? 8 - n.size() : 0, '0') + n;
    row["CONNUM"] = "BH2026" + n;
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
    return row;
}

QJProperty BankTermRow(int i, int)
{
    const std::string n = std::to_string(i);
    QJProperty row;
    row["CERNUM"] = "BK" + std::string(n.size() < 8 ? 8 - n.size() : 0, '0') + n;
    row["BAKSTR"] = std::to_string(9000 + i % 1000);
    row["BAKNAM"] = "中国工商银行分行" + std::to_string(i % 1000);
    row["SAVDAT"] = std::to_string(3 + i % 24);
    row["FEERAT"] = "0.50";
    return row;
}

using TRowMaker = QJProperty (*)(int, int);

// A packet written row by row, so that no table of a million records is built for it: the rows
// from..to of the section, the success, and the control record that asks for the next page.
std::string PacketOf(const std::string& section, TRowMaker make, int from, int to, int rows, const std::string& next)
{
    std::string out(kXmlPacketDeclaration);
    zq::xml::TXmlWriter xml(out);
    auto record = [&xml](const QJProperty& pairs) {
        xml.StartElement("elXmlProperty");
        for (const auto& [key, value] : pairs) {
            xml.StartElement("Attribute");
            xml.Attribute("key", key);
            xml.Attribute("value", value);
            xml.EndElement();
        }
        xml.EndElement();
    };
    auto open = [&xml](const std::string& name) {
        xml.StartElement("Section");
        xml.Attribute("SectionName", name);
    };
    xml.StartElement("elXmlIniPlus");
    open(section);
    for (int i = from; i < to; ++i)
        record(make(i, rows));
    xml.EndElement();
    open("SYCOMRETZ");
    record(QJProperty{{"ERRCOD", "0000000"}});
    xml.EndElement();
    if (!next.empty()) {
        open("SYCONTRSY");
        record(QJProperty{{"NXTPAG", next}});
        xml.EndElement();
    }
    xml.EndElement();
    return out;
}

// One window kind: how its reply is paged, how it is opened and queried, and its list.
struct TWindow {
    const char* name;
    const char* trcode;
    const char* section;
    TRowMaker make;
    int pageRows;  // 0: one packet
    std::function<TTemplateFrm*()> open;
    std::function<void(TTemplateFrm&)> query;
    std::function<TQJPanelList*(TTemplateFrm&)> list;
};

const TWindow& Guarantees()
{
    static const TWindow window{
        "Guarantees", "LGMNTQRY", "LGMNTQRYY", GuaranteeRow, 0,
        [] { return Create<TTLetGuaraMan>(Application); },
        [](TTemplateFrm& form) { static_cast<TTLetGuaraMan&>(form).btnQueryClick(nullptr); },
        [](TTemplateFrm& form) { return static_cast<TTLetGuaraMan&>(form).lvResult; }};
    return window;
}

const TWindow& BankTerms()
{
    static const TWindow window{
        "BankTerms", "LCBAKQRY", "LCBAKQRYY", BankTermRow, kPageRows,
        [] { return Create<TfrmBMauCorrMainsfrc>(Application, true, false); },
        [](TTemplateFrm& form) { static_cast<TfrmBMauCorrMainsfrc&>(form).btnQueryClick(nullptr); },
        [](TTemplateFrm& form) { return static_cast<TfrmBMauCorrMainsfrc&>(form).plResult; }};
    return window;
}

// The pages of a reply, made once a size: the largest are a gigabyte.
const std::vector<std::string>& Pages(const TWindow& window, int rows)
{
    static std::map<std::pair<const TWindow*, int>, std::vector<std::string>> made;
    std::vector<std::string>& pages = made[{&window, rows}];
    if (pages.empty()) {
        const int step = window.pageRows > 0 ? window.pageRows : rows;
        for (int from = 0, page = 1; from < rows; from += step, ++page) {
            const int to = std::min(rows, from + step);
            pages.push_back(PacketOf(window.section, window.make, from, to, rows, to < rows ? std::to_string(page + 1) : ""));
        }
    }
    return pages;
}

std::size_t Bytes(const std::vector<std::string>& pages)
{
    std::size_t bytes = 0;
    for (const std::string& page : pages)
        bytes += page.size();
    return bytes;
}

// The pages queued at the server, each control record answered by its page.
void Serve(BenchHost& host, const TWindow& window, const std::vector<std::string>& pages)
{
    host.server.Reset();
    for (std::size_t i = 0; i < pages.size(); ++i)
        host.server.AddReply(window.trcode, i == 0 ? "" : "NXTPAG", i == 0 ? "" : std::to_string(i + 1),
                             {zq::abi::TComReply::TKind::Xml, pages[i]});
}

struct TFigures {
    double seconds = 0;
    std::size_t packet = 0;    // the bytes of every page
    std::size_t peak = 0;      // of the allocations, above the process before the query
    std::size_t resident = 0;  // of the resident set, the same
    std::size_t held = 0;      // by the window after the query, above it before
    std::size_t texts = 0;     // of the rows' records: keys and values
    std::size_t values = 0;    // of the values alone
    int shown = 0;
};

void ShowWindow(TTemplateFrm& form)
{
    form.Show();
    form.InitTmTimer(nullptr);
}

// One query in a window opened for it.
TFigures Query(const TWindow& window, int rows)
{
    BenchHost& host = Host();
    const std::vector<std::string>& pages = Pages(window, rows);
    Serve(host, window, pages);
    std::unique_ptr<TTemplateFrm> form(window.open());
    ShowWindow(*form);
    TFigures f;
    f.packet = Bytes(pages);
    {
        const TMemoryProbe probe;
        const double start = Now();
        window.query(*form);
        f.seconds = Now() - start;
        f.peak = probe.PeakAbove();
        f.resident = probe.ResidentPeakAbove();
        f.held = probe.HeldAbove();
    }
    // Row by row: a copy of every record at once would leave the heap in holes for the next run.
    TQJPanelList& list = *window.list(*form);
    f.shown = list.Items()->Count();
    QJProperty record;
    for (int i = 0; i < f.shown; ++i) {
        list.GetData(record, i);
        for (const auto& [key, value] : record) {
            f.texts += key.size() + value.size();
            f.values += value.size();
        }
    }
    return f;
}

// The median of the times seen so far: the machine is shared, and one run may meet a busy moment.
double Median(std::vector<double>& times, double seen)
{
    times.push_back(seen);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// The median time and the largest memory of the runs of each window and size.
std::map<std::string, TFigures>& Results()
{
    static std::map<std::string, TFigures> results;
    return results;
}

std::string Key(const TWindow& window, int rows) { return std::string(window.name) + "/" + std::to_string(rows); }

void Keep(const std::string& key, const TFigures& f)
{
    static std::map<std::string, std::vector<double>> times;
    auto [at, fresh] = Results().try_emplace(key, f);
    TFigures& kept = at->second;
    kept.seconds = Median(times[key], f.seconds);
    if (fresh)
        return;
    kept.peak = std::max(kept.peak, f.peak);
    kept.resident = std::max(kept.resident, f.resident);
    kept.held = std::max(kept.held, f.held);
}

// The largest packets are over the reader's limit: the road is measured with room for them.
class TRoomForLargePackets {
public:
    TRoomForLargePackets() : limit_(std::string(zq::xml::kXmlMaxSizeSetting), std::to_string(std::size_t{2047} << 20)) {}

private:
    zq::ScopedSetting limit_;
};

// The rows of command 1's reply with the names of their codes, as the query hands them to the list.
QJPropertyVector DecodedRows(int rows)
{
    QJIniPlus reply;
    if (!XmlToIniPlus(Pages(Guarantees(), rows).front(), reply))
        return {};
    QJPropertyVector decoded = reply.GetSectionCopy("LGMNTQRYY");
    for (const TCode& code : Codes())
        TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
    return decoded;
}

// The bare work of command 1's query: reading its packet, then adding the same rows, decoded
// beforehand, to the list of the same window.
double BareQuerySeconds(int rows)
{
    Host();
    QJPropertyVector decoded = DecodedRows(rows);
    std::unique_ptr<TTemplateFrm> form(Guarantees().open());
    ShowWindow(*form);
    const std::string& packet = Pages(Guarantees(), rows).front();
    const double start = Now();
    {
        QJIniPlus table;
        XmlToIniPlus(packet, table);
        benchmark::DoNotOptimize(table);
    }
    Guarantees().list(*form)->Add(std::move(decoded), kOrdinaryColumns);
    return Now() - start;
}

double& BareSeconds()
{
    static double seconds = 0;
    return seconds;
}

constexpr int kSizes[] = {10000, 100000, 1000000};

// Rounds of every size of a window, the small ones run more often, and for command 1 the bare
// work beside each run of the smallest: the figures of one round meet the same load of the
// machine, and the medians of the rounds stand for them.
void BM_Road(benchmark::State& state, const TWindow* window)
{
    const TRoomForLargePackets room;
    static std::vector<double> bare;
    for (auto _ : state) {
        double round = 0;
        for (const int rows : kSizes) {
            for (int run = 0; run < (rows == 10000 ? 5 : rows == 100000 ? 2 : 1); ++run) {
                const TFigures f = Query(*window, rows);
                if (f.shown != rows)
                    state.SkipWithError("the list does not hold every row");
                Keep(Key(*window, rows), f);
                round += f.seconds;
                if (window == &Guarantees() && rows == 10000)
                    BareSeconds() = Median(bare, BareQuerySeconds(rows));
            }
        }
        state.SetIterationTime(round);
    }
    for (const int rows : kSizes) {
        const TFigures& f = Results()[Key(*window, rows)];
        const std::string size = std::to_string(rows / 1000) + "k";
        state.counters[size + "_ms"] = f.seconds * 1e3;
        state.counters[size + "_peak/packet"] = static_cast<double>(f.peak) / static_cast<double>(f.packet);
        state.counters[size + "_held/texts"] = static_cast<double>(f.held) / static_cast<double>(f.texts);
    }
}

// A reply over the packet limit, refused: what it costs to find out.
void BM_RefusedReply(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    TFigures last;
    for (auto _ : state) {
        last = Query(Guarantees(), rows);
        state.SetIterationTime(last.seconds);
    }
    if (last.shown != 0)
        state.SkipWithError("an oversized reply was read");
    state.counters["packet_MB"] = static_cast<double>(last.packet) / kMB;
    state.counters["peak_MB"] = static_cast<double>(last.peak) / kMB;
}

// Where the bytes of one query go, each stage measured alone on the same reply: the packet's text,
// a document tree of it (what a reader with a tree holds beside the text), the records read from
// it, the records with their codes' names, the rows in the list, the window rendered as text.
void BM_WhereTheBytesGo(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const TRoomForLargePackets room;
    Host();
    const std::string& packet = Pages(Guarantees(), rows).front();
    for (auto _ : state) {
        std::size_t tree = 0, records = 0, decodedRecords = 0, list = 0, rendering = 0;
        {
            const TMemoryProbe probe;
            pugi::xml_document document;
            document.load_buffer(packet.data(), packet.size(), pugi::parse_default, pugi::encoding_utf8);
            tree = probe.HeldAbove();
        }
        {
            const TMemoryProbe probe;
            QJIniPlus table;
            XmlToIniPlus(packet, table);
            records = probe.HeldAbove();
        }
        std::unique_ptr<TTemplateFrm> form(Guarantees().open());
        ShowWindow(*form);
        TQJPanelList& shown = *Guarantees().list(*form);
        {
            const TMemoryProbe probe;
            {
                QJPropertyVector decoded = DecodedRows(rows);
                decodedRecords = probe.HeldAbove();
                shown.Add(std::move(decoded), kOrdinaryColumns);
            }
            list = probe.HeldAbove();
        }
        shown.SetVisible(true);
        {
            const TMemoryProbe probe;
            benchmark::DoNotOptimize(RenderControl(*form));
            rendering = probe.PeakAbove();
        }
        state.counters["packet_MB"] = static_cast<double>(packet.size()) / kMB;
        state.counters["tree_MB"] = static_cast<double>(tree) / kMB;
        state.counters["records_MB"] = static_cast<double>(records) / kMB;
        state.counters["decoded_MB"] = static_cast<double>(decodedRecords) / kMB;
        state.counters["list_MB"] = static_cast<double>(list) / kMB;
        state.counters["rendering_MB"] = static_cast<double>(rendering) / kMB;
    }
}

// The goals, as ratios of the figures of the windows and sizes run before.
void BM_Goals(benchmark::State& state)
{
    auto ran = [](const TWindow& window, int rows) -> const TFigures* {
        const auto at = Results().find(Key(window, rows));
        return at == Results().end() ? nullptr : &at->second;
    };
    for (auto _ : state) {
        std::printf("\n%-12s %9s %10s %9s %9s %8s %8s %9s %9s %8s %8s %9s\n", "window", "rows", "time_ms", "packet_MB",
                    "peak_MB", "peak/pkt", "rss/pkt", "held_MB", "texts_MB", "held/txt", "held/val", "t/t10k");
        for (const TWindow* window : {&Guarantees(), &BankTerms()}) {
            const TFigures* small = ran(*window, 10000);
            for (int rows : {10000, 100000, 1000000}) {
                const TFigures* f = ran(*window, rows);
                if (f == nullptr)
                    continue;
                const double growth = small ? f->seconds / small->seconds : 0;
                std::printf("%-12s %9d %10.1f %9.1f %9.1f %8.2f %8.2f %9.1f %9.1f %8.2f %8.2f %9.1f\n", window->name, rows,
                            f->seconds * 1e3, static_cast<double>(f->packet) / kMB, static_cast<double>(f->peak) / kMB,
                            static_cast<double>(f->peak) / static_cast<double>(f->packet),
                            static_cast<double>(f->resident) / static_cast<double>(f->packet),
                            static_cast<double>(f->held) / kMB, static_cast<double>(f->texts) / kMB,
                            static_cast<double>(f->held) / static_cast<double>(f->texts),
                            static_cast<double>(f->held) / static_cast<double>(f->values), growth);
                if (rows > 10000 && small)
                    state.counters[std::string(window->name) + "_t" + std::to_string(rows / 1000) + "k/t10k"] = growth;
            }
        }
        if (const TFigures* query = ran(Guarantees(), 10000); query && BareSeconds() > 0) {
            std::printf("Guarantees 10000 rows: query %.1f ms, bare read and add %.1f ms, ratio %.2f\n\n",
                        query->seconds * 1e3, BareSeconds() * 1e3, query->seconds / BareSeconds());
            state.counters["query/bare"] = query->seconds / BareSeconds();
        }
    }
}

void BM_ClientLookUp(benchmark::State& state)
{
    BenchHost& host = Host();
    QJIniPlus client;
    client.LoadFromText("[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司 ;CNRNAM=中国\r\n");
    host.Serve("LGCLTQRY", {zq::bench::Packet(client)});
    std::unique_ptr<TTLetGuaraMan> form(Create<TTLetGuaraMan>(Application));
    ShowWindow(*form);
    for (auto _ : state)
        benchmark::DoNotOptimize(QueryClientData(*form, "1001"));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Road, Guarantees, &Guarantees())->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Road, BankTerms, &BankTerms())->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedReply)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WhereTheBytesGo)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Goals)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientLookUp)->Unit(benchmark::kMicrosecond);
