/*
 * Times the conversion of decimal amounts into Chinese capitals and into English words, beside a
 * bare digit look-up over the same texts. The three benchmarks walk one list, built on the first
 * call and kept for the rest of the process, so their items per second can be compared. One
 * iteration converts the whole list, and each result goes to DoNotOptimize so that the work is not
 * dropped.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "exported/chineseamount.h"
#include "exported/englishamount.h"

namespace {

// 100,000 amounts of every length, with and without cents.
const std::vector<std::string>& Amounts()
{
    static const std::vector<std::string> amounts = [] {
        std::vector<std::string> out;
        out.reserve(100000);
        // The seed is fixed, so every run converts the same amounts. It must not be zero: the
        // shifts below would then yield zero for ever.
        unsigned long long x = 88172645463325252ull;
        for (int i = 0; i < 100000; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // x % 13 is 0 to 12, so at most 1 to 13 leading digits are kept.
            const unsigned digits = 1 + static_cast<unsigned>(x % 13);
            std::string whole = std::to_string(x >> 8).substr(0, digits);
            // Two amounts in three get cents, 10 to 99, hence two digits.
            if (i % 3 != 0)
                whole += "." + std::to_string(10 + (x >> 40) % 90);
            out.push_back(std::move(whole));
        }
        return out;
    }();
    return amounts;
}

// Baseline: each amount's characters looked up in a table of two-byte words and appended to a
// new text, the least that any writer of words does.
void BM_BaselineDigitWordsOfAmounts(benchmark::State& state)
{
    static constexpr char kWords[] = "00112233445566778899";
    const auto& amounts = Amounts();
    for (auto _ : state)
        for (const std::string& a : amounts) {
            std::string out;
            out.reserve(2 * a.size());
            // The point is skipped: "12.5" gives "112255".
            for (char c : a)
                if (c >= '0' && c <= '9')
                    out.append(kWords + 2 * (c - '0'), 2);
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_BaselineDigitWordsOfAmounts)->Unit(benchmark::kMillisecond);

void BM_AmountsToChineseCapitals(benchmark::State& state)
{
    const auto& amounts = Amounts();
    for (auto _ : state)
        for (const std::string& a : amounts)
            benchmark::DoNotOptimize(StrToUpcase(a, "10"));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_AmountsToChineseCapitals)->Unit(benchmark::kMillisecond);

void BM_AmountsToEnglishWords(benchmark::State& state)
{
    const auto& amounts = Amounts();
    for (auto _ : state)
        for (const std::string& a : amounts)
            benchmark::DoNotOptimize(StrToEngUpcase(a));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_AmountsToEnglishWords)->Unit(benchmark::kMillisecond);

}  // namespace
