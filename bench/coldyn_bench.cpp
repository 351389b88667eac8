// A query reply of 10,000 rows of 20 fields shown in a list: a plain list of 12 columns beside
// a list of 20 designed columns whose operator chose 12 of them (the choice read from its
// enciphered settings file), and the same list re-applying a new choice of 12 to its rows.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/lists/tqjlistview.h"
#include "controls/lists/tqjlistviewcoldyn.h"
#include "host/qjcrypt.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"
#include "support/hostfixture.h"

namespace {

constexpr int kRows = 10000;
constexpr int kFields = 20;
constexpr int kShown = 12;

// Adding 100 and dropping the first digit pads the number to two digits: field 7 gives 107 and so
// FLD07. This holds up to field 99.
std::string Key(int f) { return "FLD" + std::to_string(100 + f).substr(1); }

// Texts, codes, dates and amounts, as a reply holds them.
std::string Value(int r, int f)
{
    // The number differs for every cell, as f stays below kFields: row 3, field 6 gives 66 and the
    // amount 66.50. The date fields alone leave it out and repeat one value.
    const std::string digits = std::to_string(r * kFields + f);
    switch (f % 4) {
    case 0: return "客户公司" + digits;
    case 1: return "20261228";
    case 2: return digits + ".50";
    default: return "C" + digits;
    }
}

const QJPropertyVector& Reply()
{
    // Built on the first call, which each benchmark makes before its loop, so the cost stays out
    // of the timing.
    static const QJPropertyVector rows = [] {
        QJPropertyVector out(kRows);
        for (int r = 0; r < kRows; ++r)
            for (int f = 0; f < kFields; ++f)
                out[static_cast<size_t>(r)][Key(f)] = Value(r, f);
        return out;
    }();
    return rows;
}

// The keys of the fields first to first + count - 1, joined by `separator`.
std::string Keys(int first, int count, const std::string& separator)
{
    // The separator goes before each key but the first: Keys(4, 3, ", ") gives FLD04, FLD05,
    // FLD06.
    std::string out;
    for (int f = first; f < first + count; ++f)
        out += (f > first ? separator : "") + Key(f);
    return out;
}

std::string Widths(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? ", " : "") + std::string("90");
    return out;
}

// The host with its encryption library, once for the run; the libraries lie beside the binary.
zq::test::HostFixture& Host()
{
    static std::unique_ptr<zq::test::HostFixture> host = [] {
        // A folder already named in the environment wins. Otherwise two steps up from the binary
        // are taken, so /b/bench/run leads to /b/lib; the zero-filled buffer, read one byte short,
        // keeps the path terminated.
        if (!std::getenv("ZQ_LIB")) {
            char self[PATH_MAX] = {};
            if (readlink("/proc/self/exe", self, sizeof self - 1) > 0)
                setenv("ZQ_LIB", (std::filesystem::path(self).parent_path().parent_path() / "lib").c_str(), 1);
        }
        auto fixture = std::make_unique<zq::test::HostFixture>();
        // The encryption library and the settings folder are set up here, so a benchmark that
        // stores a choice has to call Host() first.
        CreateCryptLib(fixture->Library("QJCrypt.dll"), zq::test::HostFixture::kAppName);
        std::filesystem::create_directories(fixture->Folder() + "/sysdata");
        fixture->SetSetting("LocalFile.SysDataDir", fixture->Folder() + "/sysdata");
        return fixture;
    }();
    return *host;
}

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

// A form with one list on it. The form owns the list, so the list pointer is never deleted here
// and is invalid once the form is gone.
template <class List>
struct ListOnForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    List* list = nullptr;
    explicit ListOnForm(int columns)
    {
        form->SetName("frmBench");
        list = Create<List>(form.get());
        list->SetName("lvBench");
        list->SetParent(form.get());
        list->SetBounds(0, 0, 800, 400);
        // The captions come from Key, as the titles in StoreChoice do, so a stored choice names
        // columns that the list has.
        for (int c = 0; c < columns; ++c)
            list->Columns()->Add()->SetCaption(AnsiString(Key(c)));
    }
};

// A stored choice of 12 of the 20 fields, starting at `first`.
void StoreChoice(TCustomQJListViewColDyn& list, int first)
{
    // The widths match the titles one for one. With 20 fields and 12 shown, `first` can be at most
    // 8, or the choice would name fields that no row holds.
    QJIniPlus table;
    QJProperty record;
    record["TITLES"] = Keys(first, kShown, ", ");
    record["WIDTHS"] = Widths(kShown);
    table.SetProperty("LvDynColumns", record, 0);
    SaveEncryptFile(list.GetColumnConfigFileName(), table.SaveToText());
}

void BM_ListFill_QJListView12Columns(benchmark::State& state)
{
    const QJPropertyVector& rows = Reply();
    const std::string keys = Keys(0, kShown, "; ");
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ListOnForm<TQJListView>>(kShown);
        state.ResumeTiming();
        shown->list->Add(rows, keys);
        // The clock is stopped before the form is freed, so the time covers Add alone and not the
        // making or the freeing of the window.
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListFill_QJListView12Columns)->Unit(benchmark::kMillisecond);

void BM_ListFill_ColDynStoredChoice12Of20(benchmark::State& state)
{
    Host();
    const QJPropertyVector& rows = Reply();
    const std::string all = Keys(0, kFields, "; ");
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ListOnForm<TQJListViewColDyn>>(kFields);
        StoreChoice(*shown->list, 4);
        state.ResumeTiming();
        // Timed together with the fill, unlike in the benchmark below, where the titles are set
        // before the clock starts. The stored choice holds FLD04 to FLD15.
        shown->list->SetDefaultTitle(all);
        shown->list->Add(rows, all);
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListFill_ColDynStoredChoice12Of20)->Unit(benchmark::kMillisecond);

void BM_ListReapply_ColDynNewChoice12Of20(benchmark::State& state)
{
    Host();
    const QJPropertyVector& rows = Reply();
    const std::string all = Keys(0, kFields, "; ");
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ListOnForm<TQJListViewColDyn>>(kFields);
        StoreChoice(*shown->list, 4);
        shown->list->SetDefaultTitle(all);
        shown->list->Add(rows, all);
        // The list was filled under FLD04 to FLD15 and the file now asks for FLD08 to FLD19, so
        // four columns go, four come and eight stay. A fresh form each time makes every iteration
        // start from the first choice.
        StoreChoice(*shown->list, 8);
        state.ResumeTiming();
        shown->list->AdjustColumnsByPrfCfg(true);
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListReapply_ColDynNewChoice12Of20)->Unit(benchmark::kMillisecond);

}  // namespace
