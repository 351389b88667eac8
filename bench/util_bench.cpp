// Amount texts as the business lists move them: one million formatted and unformatted, and
// 100,000 read in Chinese capitals. The baseline copies each text once, the least that any
// conversion returning a new text costs, so the figures compare on a shared machine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "util/amountconvert.h"
#include "util/amountwords.h"

namespace {

// Stored amounts of 1 to 13 integer digits and two decimals, a tenth of them negative.
std::vector<std::string> StoredAmounts(size_t count)
{
    std::vector<std::string> out;
    out.reserve(count);
    // A fixed start makes each run work on the same amounts. It must not be zero, since shifts and
    // exclusive-ors would then give zero for ever.
    uint64_t x = 88172645463325252ull;
    for (size_t i = 0; i < count; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        int digits = static_cast<int>(x % 13) + 1;
        std::string text = x % 10 == 0 ? "-" : "";
        // Drops the low bits, so the digits do not simply repeat the remainders that chose length
        // and sign.
        uint64_t y = x >> 8;
        // The first digit is 1 to 9, so no amount has a leading zero.
        text += static_cast<char>('1' + y % 9);
        for (int d = 1; d < digits; ++d) {
            // Adding 7 * d keeps digits varying once y has shrunk. With y = 52 the first digit is
            // 8, as 52 % 9 is 7; then 52 / 10 + 7 = 12 gives a 2.
            y = y / 10 + 7 * d;
            text += static_cast<char>('0' + y % 10);
        }
        text += '.';
        text += static_cast<char>('0' + (x >> 40) % 10);
        text += static_cast<char>('0' + (x >> 44) % 10);
        out.push_back(std::move(text));
    }
    return out;
}

const std::vector<std::string>& Stored()
{
    static const std::vector<std::string> amounts = StoredAmounts(1000000);
    return amounts;
}

const std::vector<std::string>& Formatted()
{
    // Derived from Stored in the same order, so text i is the same amount in both lists.
    static const std::vector<std::string> amounts = [] {
        std::vector<std::string> out;
        out.reserve(Stored().size());
        for (const std::string& a : Stored())
            out.push_back(FormatAmount(a, 2));
        return out;
    }();
    return amounts;
}

void BaselineCopyMillionAmounts(benchmark::State& state)
{
    // Fetched before the loop, so building the lists on first use is not timed.
    const auto& amounts = Formatted();
    for (auto _ : state)
        for (const std::string& a : amounts) {
            // A named copy handed to DoNotOptimize, or the compiler could drop the unused string
            // and its allocation.
            std::string copy = a;
            benchmark::DoNotOptimize(copy);
        }
    // Iterations times texts, which makes the reported rate one of amounts per second and
    // comparable between runs of different list size.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * amounts.size()));
}

void FormatMillionAmounts(benchmark::State& state)
{
    const auto& amounts = Stored();
    for (auto _ : state)
        for (const std::string& a : amounts)
            benchmark::DoNotOptimize(FormatAmount(a, 2));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * amounts.size()));
}

void UnformatMillionAmounts(benchmark::State& state)
{
    // Takes FormatAmount's own output as input, the reverse of the run above.
    const auto& amounts = Formatted();
    for (auto _ : state)
        for (const std::string& a : amounts)
            benchmark::DoNotOptimize(UnformatAmount(a));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * amounts.size()));
}

void ChineseCapitalsOfHundredThousandAmounts(benchmark::State& state)
{
    // Copies the first 100,000 before timing starts; Stored must hold at least that many.
    const std::vector<std::string> amounts(Stored().begin(), Stored().begin() + 100000);
    for (auto _ : state)
        for (const std::string& a : amounts)
            benchmark::DoNotOptimize(SignedAmountToWords(a, "10"));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * amounts.size()));
}

} // namespace

BENCHMARK(BaselineCopyMillionAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(FormatMillionAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(UnformatMillionAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(ChineseCapitalsOfHundredThousandAmounts)->Unit(benchmark::kMillisecond);
