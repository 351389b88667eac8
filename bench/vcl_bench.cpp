// A form of 200 controls made from its resource, walked by published property as the form
// framework walks it, and freed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tcustomcontrol.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tgraphiccontrol.h"

namespace {

// Builds a form of 10 panels, 90 edits and 100 labels in two ways: from resource text, where
// classes, properties and the exit handler are found by name, and in code through setters. Walk
// visits the first form by property name, while the baseline makes matching visits with getters
// and setters. A last benchmark times opening the resource form under an owner that already holds
// others. The resource text and the code that builds the baseline must change together, or the two
// figures no longer describe the same form.
class TBenchEdit : public TWinControl {
public:
    explicit TBenchEdit(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TBenchEdit>("TBenchEdit", TWinControl::Info(), [](TPublisher& p) {
            // Walk acts only on properties it finds published, so this list decides its work on an
            // edit: ImeName and ImeMode are both needed before it sets ImeMode.
            TControl::Publish(p, {"TabOrder", "Text", "Visible", "Enabled", "Color", "Font", "ParentFont", "ImeMode",
                                  "ImeName", "OnExit", "OnKeyDown", "OnKeyPress"});
        });
        return *info;
    }
};

// A graphic control is no TWinControl, so it holds no children and Walk does not descend into it.
class TBenchLabel : public TGraphicControl {
public:
    explicit TBenchLabel(TComponent* owner) : TGraphicControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TBenchLabel>("TBenchLabel", TGraphicControl::Info(), [](TPublisher& p) {
            TControl::Publish(p, {"Caption", "Font", "ParentFont", "Visible", "AutoSize", "OnClick"});
        });
        return *info;
    }
};

// Being a windowed control, it can be the parent of the edits and labels, and Walk descends into
// it.
class TBenchPanel : public TCustomControl {
public:
    explicit TBenchPanel(TComponent* owner) : TCustomControl(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TBenchPanel>("TBenchPanel", TCustomControl::Info(), [](TPublisher& p) {
            TControl::Publish(p, {"Align", "Caption", "Color", "Font", "ParentFont", "TabOrder", "Visible"});
        });
        return *info;
    }
};

class TBenchForm : public TForm {
public:
    explicit TBenchForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TBenchForm>("TBenchForm", TForm::Info(), [](TPublisher& p) {
            // The name must match the one in the resource's OnExit lines, which refer to the
            // handler by text only.
            p.RegisterHandler("EditExit", &TBenchForm::EditExit);
        });
        return *info;
    }
    // Empty on purpose of measurement: attaching the handler is part of the work, running it is
    // not.
    void EditExit(TObject*) {}
};

// The same form without a resource, for the baseline.
class TBenchCodeForm : public TForm {
public:
    explicit TBenchCodeForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Publishes no handler, as the baseline connects EditExit through a lambda instead of by
        // name.
        static const auto info = TClassInfo::Make<TBenchCodeForm>("TBenchCodeForm", TForm::Info());
        return *info;
    }
    void EditExit(TObject*) {}
};

// These objects are constructed before main runs, so the three class names in the resource text
// are known by the time a form is created. TBenchForm needs no entry here, since it is created by
// type.
const zq::RegisterClass<TBenchEdit> edit;
const zq::RegisterClass<TBenchLabel> label;
const zq::RegisterClass<TBenchPanel> panel;

// 10 panels, each with 9 edits and 10 labels: 200 controls.
std::string BenchResource()
{
    std::string text = "form TBenchForm\n  Caption = \"bench\"\n  ClientWidth = 800\n  ClientHeight = 600\n";
    int n = 0;
    for (int p = 0; p < 10; ++p) {
        std::string panelName = "Panel" + std::to_string(p);
        text += panelName + ": TBenchPanel\n  Top = " + std::to_string(p * 60) + "\n  Height = 60\n  Caption = \"\"\n";
        // A panel uses up a number as well: Panel0 takes 0 and its children are C1 to C19, then
        // Panel1 takes 20 and its children start at C21.
        ++n;
        for (int i = 0; i < 19; ++i, ++n) {
            std::string name = "C" + std::to_string(n);
            // Even positions 0 to 18 give ten labels, odd ones 1 to 17 give nine edits.
            if (i % 2 == 0) {
                text += name + ": TBenchLabel in " + panelName + "\n  Left = " + std::to_string(i * 40) +
                        "\n  Caption = \"标签" + std::to_string(n) + ":\"\n";
            } else {
                // Halving the odd position numbers the edits without gaps: i = 1 gives 0, i = 3
                // gives 1, i = 17 gives 8.
                text += name + ": TBenchEdit in " + panelName + "\n  Left = " + std::to_string(i * 40) +
                        "\n  Width = 80\n  TabOrder = " + std::to_string(i / 2) + "\n  Font.Size = 9\n  OnExit = EditExit\n";
            }
        }
    }
    return text;
}

// Goes through children depth first. The sum in seen gives the values read a use, so that the
// caller can keep the compiler from dropping the reads.
void Walk(TWinControl* control, int64_t& seen)
{
    for (int i = 0; i < control->ControlCount(); ++i) {
        TControl* c = control->Controls(i);
        if (IsPublishedProp(c, "Visible"))
            seen += GetOrdProp(c, "Visible");
        // The test is for Font itself, while the read follows the dotted path to the size inside
        // it.
        if (IsPublishedProp(c, "Font"))
            seen += GetOrdProp(c, "Font.Size");
        if (IsPublishedProp(c, "Color"))
            SetOrdProp(c, "Color", clWindow);
        if (IsPublishedProp(c, "ImeName") && IsPublishedProp(c, "ImeMode"))
            SetOrdProp(c, "ImeMode", imClose);
        if (IsPublishedProp(c, "Caption"))
            seen += GetStrProp(c, "Caption").Length();
        // The test makes the cast valid and ends the recursion at controls that cannot have
        // children.
        if (c->Is<TWinControl>())
            Walk(static_cast<TWinControl*>(c), seen);
    }
}

void BM_FormOf200ControlsFromResource(benchmark::State& state)
{
    static const std::string text = BenchResource();
    // Not passed to Create, so it has to exist before the first form is made. Being static, it is
    // built once outside the loop and stays for later runs.
    static const zq::TFormResource resource("bench/vcl_bench.form", text);
    for (auto _ : state) {
        // With no owner, the unique_ptr alone frees the form. That happens at the end of each
        // iteration, so freeing is part of the time.
        std::unique_ptr<TBenchForm> form(Create<TBenchForm>(nullptr));
        int64_t seen = 0;
        Walk(form.get(), seen);
        benchmark::DoNotOptimize(seen);
    }
    state.counters["controls"] = 200;
}
BENCHMARK(BM_FormOf200ControlsFromResource)->Unit(benchmark::kMicrosecond);

// The baseline: the same form made in code with the setters and walked with the getters, with no
// resource, no registry and no lookup by name.
void BM_BaselineFormOf200ControlsInCode(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<TBenchCodeForm> form(Create<TBenchCodeForm>(nullptr));
        int n = 0;
        for (int p = 0; p < 10; ++p) {
            // The form owns the panel and the controls below, so these raw pointers are never
            // deleted here; freeing the form frees them.
            auto* panel = Create<TBenchPanel>(form.get());
            panel->SetName("Panel" + std::to_string(p));
            panel->SetParent(form.get());
            panel->SetTop(p * 60);
            panel->SetHeight(60);
            // Counts as BenchResource does, so both forms carry the same control names and label
            // texts.
            ++n;
            for (int i = 0; i < 19; ++i, ++n) {
                TControl* c;
                if (i % 2 == 0) {
                    c = Create<TBenchLabel>(form.get());
                    c->SetCaption("标签" + std::to_string(n) + ":");
                } else {
                    auto* edit = Create<TBenchEdit>(form.get());
                    edit->SetWidth(80);
                    edit->SetTabOrder(i / 2);
                    edit->Font()->SetSize(9);
                    // Holds a bare pointer to the form, which stays valid because the form owns
                    // the edit and outlives it.
                    edit->OnExit = [f = form.get()](TObject* sender) { f->EditExit(sender); };
                    c = edit;
                }
                c->SetName("C" + std::to_string(n));
                c->SetParent(panel);
                c->SetLeft(i * 40);
            }
        }
        int64_t seen = 0;
        // Two plain loops replace the recursion, as the form is known to be two levels deep and
        // its direct children are all panels, which makes the cast below valid.
        for (int i = 0; i < form->ControlCount(); ++i) {
            auto* panel = static_cast<TWinControl*>(form->Controls(i));
            panel->SetColor(clWindow);
            seen += panel->Visible() + panel->Font()->Size() + panel->Caption().Length();
            for (int j = 0; j < panel->ControlCount(); ++j) {
                TControl* c = panel->Controls(j);
                seen += c->Visible() + c->Font()->Size();
                // Panels hold only edits and labels, so the other branch is the label's.
                if (c->Is<TBenchEdit>()) {
                    c->SetColor(clWindow);
                    static_cast<TBenchEdit*>(c)->SetImeMode(imClose);
                } else {
                    seen += c->Caption().Length();
                }
            }
        }
        benchmark::DoNotOptimize(seen);
    }
    state.counters["controls"] = 200;
}
BENCHMARK(BM_BaselineFormOf200ControlsInCode)->Unit(benchmark::kMicrosecond);

// A window of 200 controls opened under an owner that holds state.range(0) such windows already,
// as the application holds every window a session leaves open; the figure with none open is
// the baseline. The new window is freed outside the timing: a removal is told to every window.
void BM_FormOpenedAmongOpenWindows(benchmark::State& state)
{
    static const std::string text = BenchResource();
    static const zq::TFormResource resource("bench/vcl_bench.form", text);
    // A plain component stands in as owner; the windows opened below it are freed when it goes.
    std::unique_ptr<TComponent> owner(Create<TComponent>(nullptr));
    for (int64_t i = 0; i < state.range(0); ++i)
        Create<TBenchForm>(owner.get());
    for (auto _ : state) {
        TBenchForm* form = Create<TBenchForm>(owner.get());
        // Freeing here also keeps the number of open windows at state.range(0) for each iteration;
        // otherwise every round would open among one more.
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
    state.counters["open"] = static_cast<double>(state.range(0));
}
// Gives two figures, one with no other window open and one with 1000.
BENCHMARK(BM_FormOpenedAmongOpenWindows)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
