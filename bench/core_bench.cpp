/*
 * Measures how fast a QJIniPlus table is read from text and written back, each beside a floor made
 * with standard containers. All four benchmarks draw on one data set, built on first use, which
 * holds the same records as ready strings, as a table and as saved text. Each reports its bytes
 * from the size of that text, so the rates of a benchmark and its floor can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/qjiniplus.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kFields = 20;

// One request-sized table: 10,000 records of 20 fields, a quarter of the values GB text.
struct Data {
    std::vector<std::vector<std::pair<std::string, std::string>>> records;
    QJIniPlus table;
    std::string text;

    Data()
    {
        static const char* const kGb[] = {"经典配置", "中国银行", "保函", "信用证开立", "人民币"};
        records.resize(kRecords);
        for (int r = 0; r < kRecords; ++r) {
            for (int f = 0; f < kFields; ++f) {
                // Keys run from FIELD100 to FIELD119, all of one length, so the sorted order of a
                // map is also the order of the fields.
                std::string key = "FIELD" + std::to_string(100 + f);
                // Fields 3, 7, 11, 15 and 19 take a text: record 2, field 3 gives index 0. The
                // others take a number, 112648 for record 1, field 1; the largest is about 81
                // million and fits an int.
                std::string value = (f % 4 == 3) ? std::string(kGb[(r + f) % 5])
                                                 : std::to_string(r * 7919 + f * 104729);
                // The table has to be filled before the next line, which moves the key and the
                // value away.
                table.SetValue("RECORDS", key, value, static_cast<unsigned>(r));
                records[static_cast<std::size_t>(r)].emplace_back(std::move(key), std::move(value));
            }
        }
        text = table.SaveToText();
    }
};

const Data& TheData()
{
    static const Data data;
    return data;
}

void BM_QJIniPlusLoadFromText(benchmark::State& state)
{
    const Data& data = TheData();
    for (auto _ : state) {
        // Declared inside the loop, so freeing the table is part of each timed round, as it is for
        // the maps of the floor.
        QJIniPlus table;
        table.LoadFromText(data.text);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(data.text.size()));
}

// The floor of the parse: the same records made from ready-made strings, and freed.
void BM_BaselineBuildStandardMaps(benchmark::State& state)
{
    const Data& data = TheData();
    for (auto _ : state) {
        std::vector<std::map<std::string, std::string>> records;
        for (const auto& fields : data.records) {
            auto& record = records.emplace_back();
            for (const auto& [key, value] : fields)
                record.emplace(key, value);
        }
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(data.text.size()));
}

void BM_QJIniPlusSaveToText(benchmark::State& state)
{
    // Loaded, as a reply is: a copy would lay the nodes out in another order than the baseline's.
    QJIniPlus table;
    table.LoadFromText(TheData().text);
    for (auto _ : state) {
        std::string text = table.SaveToText();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(TheData().text.size()));
}

// The floor of the writer: the same keys, values and separators appended to one string.
void BM_BaselineAppendWalk(benchmark::State& state)
{
    std::vector<std::map<std::string, std::string>> records;
    // Copied into maps before the loop, so the floor walks the same kind of nodes without paying
    // for their making.
    for (const auto& fields : TheData().records)
        records.emplace_back(fields.begin(), fields.end());
    for (auto _ : state) {
        std::string text = "[RECORDS]\r\n";
        for (const auto& record : records) {
            bool first = true;
            for (const auto& [key, value] : record) {
                // The separator stands between fields only: record 0 begins FIELD100=0
                // ;FIELD101=104729 and ends without one.
                if (!first)
                    text += " ;";
                first = false;
                text += key;
                text += '=';
                text += value;
            }
            text += "\r\n";
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(TheData().text.size()));
}

} // namespace

BENCHMARK(BM_QJIniPlusLoadFromText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineBuildStandardMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJIniPlusSaveToText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineAppendWalk)->Unit(benchmark::kMillisecond);
