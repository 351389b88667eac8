// The reply of a large query through the packet writer and reader, beside what the same work
// costs without them: pugixml's bare parse and walk, building the records from ready strings,
// and appending the packet's markup and values to one string.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/qjiniplus.h"
#include "host/xmlpacket.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kFields = 20;

std::string FieldKey(int f)
{
    std::string key = "FLD";
    key += static_cast<char>('A' + f / 10);
    key += static_cast<char>('0' + f % 10);
    key += 'X';
    return key;
}

// Values as a query reply holds them: numbers, codes, dates, amounts and Chinese names.
std::string FieldValue(int r, int f)
{
    std::string digits = std::to_string(r * kFields + f);
    switch (f % 4) {
    case 0: return "客户公司" + digits;
    case 1: return "20261228" + digits;
    case 2: return digits + ".00";
    default: return "C" + digits;
    }
}

struct TReply {
    QJIniPlus table;
    std::string xml;
    std::vector<std::string> keys;
    std::vector<std::string> values;  // record by record, field by field
};

const TReply& Reply()
{
    static const TReply reply = [] {
        TReply r;
        for (int f = 0; f < kFields; ++f)
            r.keys.push_back(FieldKey(f));
        QJPropertyVector& rows = r.table["LGMNTQRYY"];
        rows.resize(kRecords);
        for (int i = 0; i < kRecords; ++i)
            for (int f = 0; f < kFields; ++f) {
                r.values.push_back(FieldValue(i, f));
                rows[i][r.keys[f]] = r.values.back();
            }
        r.table["SYCOMRETZ"].resize(1);
        r.table["SYCOMRETZ"][0]["ERRCOD"] = "0000000";
        r.xml = IniPlusToXml(r.table);
        return r;
    }();
    return reply;
}

void BM_IniPlusToXml(benchmark::State& state)
{
    const TReply& reply = Reply();
    for (auto _ : state)
        benchmark::DoNotOptimize(IniPlusToXml(reply.table));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(reply.xml.size()));
    state.counters["packet_bytes"] = static_cast<double>(reply.xml.size());
}

void BM_XmlToIniPlus(benchmark::State& state)
{
    const TReply& reply = Reply();
    for (auto _ : state) {
        QJIniPlus table;
        benchmark::DoNotOptimize(XmlToIniPlus(reply.xml, table));
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(reply.xml.size()));
}

// Baseline: pugixml parses the same bytes and every element and attribute is visited.
void BM_BarePugixmlParseAndWalk(benchmark::State& state)
{
    const TReply& reply = Reply();
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_buffer(reply.xml.data(), reply.xml.size(), pugi::parse_default, pugi::encoding_utf8);
        std::size_t seen = 0;
        for (pugi::xml_node section : document.first_child().children())
            for (pugi::xml_node record : section.children())
                for (pugi::xml_node pair : record.children())
                    for (pugi::xml_attribute a : pair.attributes())
                        seen += std::strlen(a.value());
        benchmark::DoNotOptimize(seen);
    }
}

// Baseline: the same records built from ready-made strings into the standard containers.
void BM_BareBuildRecords(benchmark::State& state)
{
    const TReply& reply = Reply();
    for (auto _ : state) {
        std::map<std::string, std::vector<std::map<std::string, std::string>>> table;
        auto& rows = table["LGMNTQRYY"];
        std::size_t v = 0;
        for (int i = 0; i < kRecords; ++i) {
            std::map<std::string, std::string> row;
            for (int f = 0; f < kFields; ++f)
                row.emplace(reply.keys[f], reply.values[v++]);
            rows.push_back(std::move(row));
        }
        table["SYCOMRETZ"].push_back({{"ERRCOD", "0000000"}});
        benchmark::DoNotOptimize(table);
    }
}

// Baseline: one walk over the records appending the packet's markup and values to one string.
void BM_BareAppendWalk(benchmark::State& state)
{
    const TReply& reply = Reply();
    for (auto _ : state) {
        std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><elXmlIniPlus>";
        for (const auto& [name, records] : reply.table) {
            out += "<Section SectionName=\"";
            out += name;
            out += "\">";
            for (const QJProperty& record : records) {
                out += "<elXmlProperty>";
                for (const auto& [key, value] : record) {
                    out += "<Attribute key=\"";
                    out += key;
                    out += "\" value=\"";
                    out += value;
                    out += "\"/>";
                }
                out += "</elXmlProperty>";
            }
            out += "</Section>";
        }
        out += "</elXmlIniPlus>";
        benchmark::DoNotOptimize(out);
    }
}

}  // namespace

BENCHMARK(BM_IniPlusToXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAppendWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlToIniPlus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePugixmlParseAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBuildRecords)->Unit(benchmark::kMillisecond);
