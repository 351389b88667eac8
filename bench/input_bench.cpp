// A business-like form of 100 of the module's input controls made from its resource, its code
// lists filled from a parameter table of 200 rows, a record of 100 fields written into it and read
// back, and freed. The baseline is the class library's form of 200 controls (vcl_bench.cpp).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "core/qjtypes.h"
#include "forms/controlscommon.h"
#include "platform/rtl/create.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tform.h"

namespace {

class TBusinessBenchForm : public TForm {
public:
    explicit TBusinessBenchForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TBusinessBenchForm>("TBusinessBenchForm", TForm::Info());
        return *info;
    }
};

const zq::RegisterClass<TQJDateTimeEdit> dateEdits;
const zq::RegisterClass<TQJLabeledComboBox> combos;
const zq::RegisterClass<TQJLabeledEdit> edits;
const zq::RegisterClass<TQJMoneyEdit> moneyEdits;
const zq::RegisterClass<TQJPanel> panels;

constexpr int kPerKind = 25;
const char* const kKinds[] = {"TQJLabeledEdit", "TQJMoneyEdit", "TQJDateTimeEdit", "TQJLabeledComboBox"};

std::string Field(int n) { return "FLD" + std::to_string(100 + n); }

// Four panels of 25 fields each, as a business window lays them out: labeled edits, money edits,
// date edits, labeled combo boxes.
std::string BusinessResource()
{
    std::string text = "form TBusinessBenchForm\n  Caption = \"business\"\n  ClientWidth = 1000\n  ClientHeight = 800\n";
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const std::string panel = "Panel" + std::to_string(k);
        text += panel + ": TQJPanel\n  Top = " + std::to_string(k * 200) + "\n  Width = 1000\n  Height = 200\n";
        for (int i = 0; i < kPerKind; ++i, ++n) {
            text += "Field" + std::to_string(n) + ": " + kKinds[k] + " in " + panel + "\n  Left = " +
                    std::to_string(100 + (i % 5) * 180) + "\n  Top = " + std::to_string(10 + (i / 5) * 36) +
                    "\n  Caption = \"字段" + std::to_string(n) + "\"\n  DataField = \"" + Field(n) + "\"\n";
            if (k == 3)
                text += "  ShowType = stShowBoth\n  SysParameter = \"BRANCH\"\n";
        }
    }
    return text;
}

// A code list of the size of the larger parameter tables.
QJProperty ParameterTable()
{
    QJProperty table;
    for (int i = 0; i < 200; ++i)
        table["C" + std::to_string(1000 + i)] = "分行" + std::to_string(i);
    return table;
}

QJProperty BusinessRecord()
{
    QJProperty record;
    for (int n = 0; n < 4 * kPerKind; ++n) {
        switch (n / kPerKind) {
        case 0:
            record[Field(n)] = "客户" + std::to_string(n);
            break;
        case 1:
            record[Field(n)] = std::to_string(1000 + n) + ".5";
            break;
        case 2:
            // Dates travel in the date edit's display form.
            record[Field(n)] = "2024-01-" + std::to_string(10 + n % 18);
            break;
        default:
            record[Field(n)] = "C" + std::to_string(1000 + n * 2);
            break;
        }
    }
    return record;
}

void BM_BusinessFormOf100ModuleControls(benchmark::State& state)
{
    static const std::string text = BusinessResource();
    static const zq::TFormResource resource("bench/input_bench.form", text);
    const QJProperty table = ParameterTable();
    const QJProperty record = BusinessRecord();
    size_t read = 0;
    for (auto _ : state) {
        std::unique_ptr<TBusinessBenchForm> form(Create<TBusinessBenchForm>(nullptr));
        for (int n = 3 * kPerKind; n < 4 * kPerKind; ++n)
            static_cast<TQJLabeledComboBox*>(form->FindComponent("Field" + std::to_string(n)))->Init(table);
        form->CreateHandles();
        WriteRecordToControls(form.get(), record);
        // Handlers read the panels of their window.
        QJProperty back;
        for (int k = 0; k < 4; ++k)
            ReadControlsToRecord(static_cast<TWinControl*>(form->FindComponent("Panel" + std::to_string(k))), back, false);
        read = back.size();
        benchmark::DoNotOptimize(back);
    }
    // The combo boxes give their shown value too.
    if (read != record.size() + kPerKind)
        state.SkipWithError("the record read back is not the one written");
    state.counters["controls"] = 4 * kPerKind;
}
BENCHMARK(BM_BusinessFormOf100ModuleControls)->Unit(benchmark::kMicrosecond);

}  // namespace
