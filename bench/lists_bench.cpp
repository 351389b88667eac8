// A query result in a data list: a reply of 10,000 rows of 20 columns filled into a list with
// its sums shown, sorted by an amount column, and exported to comma-separated text and to an
// .xlsx file. Each beside its baseline in the same run: building the same records as standard
// maps, one walk appending the same cells to one string, and the spreadsheet library writing
// the same cells itself in its constant-memory mode.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "controls/lists/tqjlistview.h"
#include "core/qjiniplus.h"
#include "platform/office/spreadsheet.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 20;
constexpr const char* kSection = "LGMNTQRYY";

// The columns' kinds: codes, dates, counts, two amounts, a rate, a currency, GB names, notes.
constexpr int kTags[kColumns] = {0, 0, 1, 3, 2, 5, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr int kSortColumn = 3;

std::string Key(int column) { return "FLD" + std::to_string(100 + column); }

std::string Value(int row, int column, uint64_t x)
{
    static const char* const kGb[] = {"经典配置", "中国银行股份有限公司", "保函", "信用证开立", "人民币"};
    static const char* const kCurrencies[] = {"RMB", "USD", "EUR", "HKD"};
    switch (kTags[column]) {
    case 1: return std::to_string(x % 1000);
    case 2:
    case 3: return std::to_string(x % 100000000) + "." + std::to_string(10 + x % 90);
    case 5: return "0.0" + std::to_string(x % 1000);
    default: break;
    }
    if (column == 1)
        return "2025" + std::to_string(1000 + x % 1231).substr(0, 4);
    if (column == 6)
        return kCurrencies[x % 4];
    if (column % 3 == 1)
        return kGb[(row + column) % 5];
    return "C" + std::to_string(row * 31 + column);
}

// The reply as the request client hands it over, and the same cells as plain strings.
struct Reply {
    QJIniPlus table;
    std::string keys;
    std::vector<std::vector<std::pair<std::string, std::string>>> fields;

    Reply()
    {
        uint64_t x = 88172645463325252ull;
        QJPropertyVector records;
        fields.resize(kRows);
        for (int r = 0; r < kRows; ++r) {
            QJProperty& record = records.emplace_back();
            for (int c = 0; c < kColumns; ++c) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                const std::string value = Value(r, c, x);
                record.SetValue(Key(c), value);
                fields[static_cast<size_t>(r)].emplace_back(Key(c), value);
            }
        }
        table.SetSection(kSection, records);
        for (int c = 0; c < kColumns; ++c)
            keys += (c ? "; " : "") + Key(c);
    }
};

const Reply& TheReply()
{
    static const Reply reply;
    return reply;
}

struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

// A form with the list of 20 columns, its sums per currency over the two amount columns.
struct ListForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    TQJListView* list = Create<TQJListView>(form.get());

    ListForm()
    {
        list->SetParent(form.get());
        list->SetBounds(0, 0, 800, 400);
        for (int c = 0; c < kColumns; ++c) {
            TListColumn* column = list->Columns()->Add();
            column->SetCaption(Key(c));
            column->SetTag(kTags[c]);
            column->SetWidth(60);
        }
        list->SetSumColIndexs("3,4");
        list->SetSumGroupBy("6");
        list->SetSumIsShowAll(true);
    }
    void Fill()
    {
        const QJIniPlus& table = TheReply().table;
        list->Add(table.find(kSection)->second, TheReply().keys);
        list->ShowSumInfo();
    }
};

// The cells as the exports write them.
const std::vector<std::vector<std::string>>& ExportCells()
{
    static const std::vector<std::vector<std::string>> cells = [] {
        ListForm f;
        f.Fill();
        std::vector<std::vector<std::string>> out;
        const std::string text = f.list->ToString(qisAll, "\x01", "\x02", false, false);
        std::vector<std::string>* row = &out.emplace_back();
        std::string cell;
        for (char c : text) {
            if (c == '\x01' || c == '\x02') {
                row->push_back(cell);
                cell.clear();
                if (c == '\x02' && out.size() < kRows)
                    row = &out.emplace_back();
            } else {
                cell += c;
            }
        }
        return out;
    }();
    return cells;
}

void BM_BaselineBuildRecordsAsMaps(benchmark::State& state)
{
    const Reply& reply = TheReply();
    for (auto _ : state) {
        std::vector<std::map<std::string, std::string>> records;
        records.reserve(kRows);
        for (const auto& fields : reply.fields) {
            auto& record = records.emplace_back();
            for (const auto& [key, value] : fields)
                record.emplace(key, value);
        }
        benchmark::DoNotOptimize(records);
    }
}

void BM_FillListAndShowSums(benchmark::State& state)
{
    ListForm f;
    for (auto _ : state) {
        state.PauseTiming();
        f.list->Clear();
        state.ResumeTiming();
        f.Fill();
    }
    benchmark::DoNotOptimize(f.list->GetSumCaption(false));
}

void BM_SortByAmountColumn(benchmark::State& state)
{
    ListForm f;
    f.Fill();
    for (auto _ : state) {
        state.PauseTiming();
        f.list->Sort(0, false);  // the rows back in an order of another column
        state.ResumeTiming();
        f.list->Sort(kSortColumn, false);
    }
}

// The walks are functions of their own, so that an instruction count can name each of them.
[[gnu::noinline]] std::string AppendCellsToOneString(const std::vector<std::vector<std::string>>& cells)
{
    std::string out;
    for (const auto& row : cells) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c)
                out += ',';
            out += row[c];
        }
        out += "\r\n";
    }
    return out;
}

[[gnu::noinline]] std::string AppendTheListsCellsToOneString(const TListItems& items)
{
    std::string out;
    for (int i = 0; i < items.Count(); ++i) {
        const TListItem& item = *items.Item(i);
        out += item.Caption().View();
        for (int c = 0; c + 1 < kColumns; ++c) {
            out += ',';
            out += item.SubItemText(c).View();
        }
        out += "\r\n";
    }
    return out;
}

void BM_BaselineAppendCellsToOneString(benchmark::State& state)
{
    const auto& cells = ExportCells();
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendCellsToOneString(cells));
}

// The same cells read from the list itself, as shown, appended without any export rule: what a
// walk over the class library's rows costs before anything is made of the cells.
void BM_BaselineAppendTheListsCellsToOneString(benchmark::State& state)
{
    ListForm f;
    f.Fill();
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendTheListsCellsToOneString(*f.list->Items()));
}

void BM_ExportCommaSeparatedText(benchmark::State& state)
{
    ListForm f;
    f.Fill();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.list->ToString(qisAll, ",", "\r\n", true, true));
}

std::string BenchFolder()
{
    static const std::string folder = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "zq-lists-bench";
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return folder;
}

void BM_ExportXlsxThroughTheList(benchmark::State& state)
{
    ListForm f;
    f.Fill();
    zq::ScriptedUiSink sink;
    zq::ScopedUiSink scope(sink);
    for (auto _ : state) {
        sink.AnswerFileDialog(zq::FileDialogAnswer{BenchFolder(), {"list.xlsx"}, 3});
        f.list->ToFile(qisAll);
        state.PauseTiming();
        zq::office::Application::Quit();
        std::filesystem::remove(BenchFolder() + "/list.xlsx");
        state.ResumeTiming();
    }
}

void BM_BaselineXlsxConstantMemoryWrite(benchmark::State& state)
{
    const auto& cells = ExportCells();
    const std::string path = BenchFolder() + "/bare.xlsx";
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* amount = workbook_add_format(book);
        format_set_num_format(amount, "#,##0.00");
        lxw_format* text = workbook_add_format(book);
        format_set_num_format(text, "@");
        for (int c = 0; c < kColumns; ++c)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), Key(c).c_str(), nullptr);
        for (size_t r = 0; r < cells.size(); ++r)
            for (size_t c = 0; c < cells[r].size(); ++c) {
                const auto row = static_cast<lxw_row_t>(r + 1);
                const auto column = static_cast<lxw_col_t>(c);
                if (kTags[c] == 2 || kTags[c] == 3)
                    worksheet_write_number(sheet, row, column, std::stod(cells[r][c]), amount);
                else
                    worksheet_write_string(sheet, row, column, zq::ToUtf8(cells[r][c]).c_str(), text);
            }
        workbook_close(book);
    }
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_BaselineBuildRecordsAsMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillListAndShowSums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByAmountColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineAppendCellsToOneString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineAppendTheListsCellsToOneString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCommaSeparatedText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineXlsxConstantMemoryWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportXlsxThroughTheList)->Unit(benchmark::kMillisecond);
