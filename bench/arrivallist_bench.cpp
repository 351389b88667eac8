// Command 10's list of 10,000 letters of credit documents can arrive under, in the server's 10
// pages of 1,000, from the scripted server's pages to the filled list (the pages merged, the codes
// named, the amounts written, the list filled), beside the bare work in it: reading the same pages
// and adding their decoded rows to the same list.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "benchhost.h"
#include "business/credit/arrival/tzqletterofcaorder.h"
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
constexpr char kColumns[] =
    "BUSNUM; CRENUM; APLCLT; CLTNAM; C_CRETYP; C_CRYNUM; C_CONAMT; CONBAL; OPNDTE; ENDDTE; OPSDTE; APLLOC; APLPCY; "
    "APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; C_ENTAMT; DBNACT; C_BNDAMT; FODUSR; BAKNAM; SAVDAT; C_FIVCLS";

using TCode = zq::bench::TBenchCode;

const std::vector<TCode>& Codes()
{
    static const std::vector<TCode> codes = {
        {"CRETYP", "ACXYZCRE", {{"1", "即期信用证"}, {"2", "远期信用证"}}},
        {"CRYNUM", "ACCRYNUM", {{"10", "人民币"}, {"14", "美元"}}},
        {"FIVCLS", "LOFIVCLS", {{"1", "正常"}, {"2", "关注"}, {"3", "次级"}}},
        {"MSGTYP", "ACXYZMSG", {{"0", "企业额度"}, {"1", "保证金"}, {"2", "企业额度加保证金"}}},
        {"CRESTS", "LCASTATU", {{"1", "已开证"}, {"2", "部分到单"}}},
    };
    return codes;
}

BenchHost& Host() { return zq::bench::HostWithCodes(Codes()); }

// A letter as the query returns it, without a client number.
QJProperty Letter(int i)
{
    const std::string n = std::to_string((i * 7919) % kRows);
    QJProperty row;
    row["BUSNUM"] = "LC2026" + std::string(6 - n.size(), '0') + n;
    row["CRENUM"] = "XYZ2026" + n;
    for (const TCode& code : Codes())
        row[code.field] = code.names[static_cast<size_t>(i) % code.names.size()].first;
    row["CLTNAM"] = "申请人公司" + n;
    row["CONAMT"] = n + "000.00";
    row["CONBAL"] = n + "00.00";
    row["GETAMT"] = n + "00.00";
    row["OPNDTE"] = "2026-03-01";
    row["ENDDTE"] = "2026-09-01";
    row["OPSDTE"] = "2026-03-02";
    row["APLLOC"] = "中国-广东省-广州市";
    row["APLPCY"] = "申请人集团" + n;
    row["ECSQLT"] = "贸易";
    row["CRLENT"] = "EDB2026" + n;
    row["ENTAMT"] = n + "000.00";
    row["DBNACT"] = "6010100" + n;
    row["BNDAMT"] = n + "50.00";
    row["FODUSR"] = "受益人公司" + n;
    row["BAKNAM"] = "中国工商银行广州分行";
    row["SAVDAT"] = "12";
    return row;
}

// Each page asks for the next by its control record, the last by none.
const std::vector<std::string>& Pages()
{
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> made;
        for (int from = 0, page = 1; from < kRows; from += kPageRows, ++page) {
            QJIniPlus table;
            QJPropertyVector& rows = table["LTMNGQRYY"];
            for (int i = from; i < from + kPageRows; ++i)
                rows.push_back(Letter(i));
            if (from + kPageRows < kRows)
                table.SetValue("SYCONTRSY", "NXTPAG", std::to_string(page + 1), 0);
            made.push_back(Packet(std::move(table)));
        }
        return made;
    }();
    return pages;
}

// The rows of every page with their twins, as the query hands them to the list.
const QJPropertyVector& DecodedRows()
{
    static const QJPropertyVector rows = [] {
        Host();
        QJPropertyVector decoded;
        for (const std::string& page : Pages()) {
            QJIniPlus table;
            XmlToIniPlus(page, table);
            for (QJProperty& row : table["LTMNGQRYY"])
                decoded.push_back(std::move(row));
        }
        for (const char* amount : {"ENTAMT", "BNDAMT", "CONAMT"})
            FormatAmountFields(decoded, std::string("C_") + amount, amount);
        for (const TCode& code : Codes())
            TranslateCodes(decoded, std::string("C_") + code.field, code.field, code.parameter, ctSysParam, false);
        return decoded;
    }();
    return rows;
}

std::unique_ptr<TTZQLetterOfCAOrder> OpenList()
{
    std::unique_ptr<TTZQLetterOfCAOrder> form(Create<TTZQLetterOfCAOrder>(Application));
    form->Show();
    form->InitTmTimer(nullptr);
    return form;
}

void BM_ArrivalListQuery(benchmark::State& state)
{
    BenchHost& host = Host();
    std::unique_ptr<TTZQLetterOfCAOrder> form = OpenList();
    zq::bench::TimeQuery(
        state, [&] { zq::bench::ServePaged(host, "LTMNGQRY", Pages()); }, [&] { form->btnQueryClick(nullptr); }, *form->plResult, kRows);
}

void BM_ArrivalListBaseline(benchmark::State& state)
{
    Host();
    const QJPropertyVector& decoded = DecodedRows();
    std::unique_ptr<TTZQLetterOfCAOrder> form = OpenList();
    zq::bench::TimeBareWork(state, Pages(), *form->plResult, decoded, kColumns);
}

}  // namespace

BENCHMARK(BM_ArrivalListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrivalListBaseline)->Unit(benchmark::kMillisecond);
