// The display's drawing of a window at 1280 x 1024, into memory as it draws before a window
// shows it: a form of 200 controls repainted whole, and a list view of 10,000 rows scrolled a row
// at a time, and across a step of its horizontal bar at a time. The baseline is cairo's bare fill
// of the same surface, in the same run.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include "platform/display/formpainter.h"
#include "platform/display/surface.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/tcheckbox.h"
#include "platform/vcl/tcombobox.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tpanel.h"
#include "platform/win/commctrl.h"
#include "platform/vcl/tspeedbutton.h"
// The control library's glyphs, by name.
#include "controls/input/calendar.bmp.h"
#include "controls/input/lookup.bmp.h"

namespace {

using zq::display::PaintWindow;
using zq::display::Surface;

constexpr int kWidth = 1280, kHeight = 1024;

struct FreeForm {
    void operator()(TForm* form) const { delete form; }
};

TForm* MakeScreenForm()
{
    TForm* form = Create<TForm>(nullptr);
    form->SetBorderStyle(bsSingle);
    form->SetBounds(0, 0, kWidth, kHeight);
    return form;
}

template <class T>
T* Put(TForm* form, TWinControl* parent, TRect at)
{
    T* c = Create<T>(form);
    c->SetParent(parent);
    c->SetBounds(at.Left, at.Top, at.Width(), at.Height());
    return c;
}

// 200 controls: 20 rows of a label, an edit, a combo box, a check box, a button with its glyph and
// a panel holding two more labels, a calendar button and an edit, as a business window lays out
// its fields.
TForm* MakeFieldsForm()
{
    TForm* form = MakeScreenForm();
    for (int row = 0; row < 20; ++row) {
        int y = 8 + row * 48;
        std::string n = std::to_string(row);
        Put<TLabel>(form, form, {8, y + 4, 100, y + 20})->SetCaption(AnsiString("字段 Field " + n));
        Put<TEdit>(form, form, {110, y, 300, y + 21})->SetText(AnsiString("LG2026" + n + "0001"));
        TComboBox* combo = Put<TComboBox>(form, form, {310, y, 420, y + 21});
        combo->SetStyle(csDropDownList);
        combo->Items()->Add("人民币 CNY");
        combo->SetItemIndex(0);
        Put<TCheckBox>(form, form, {430, y, 560, y + 17})->SetCaption("加急 Urgent");
        TBitBtn* button = Put<TBitBtn>(form, form, {570, y, 660, y + 25});
        button->SetCaption("查询 Query");
        button->Glyph()->LoadFromResourceName("lookup.bmp");
        TPanel* panel = Put<TPanel>(form, form, {670, y, 1270, y + 44});
        panel->SetBevelInner(bvLowered);
        for (int i = 0; i < 2; ++i)
            Put<TLabel>(form, panel, {8 + i * 120, 14, 120 + i * 120, 30})->SetCaption(AnsiString("金额 " + std::to_string(i) + "00.00"));
        Put<TSpeedButton>(form, panel, {250, 11, 273, 33})->Glyph()->LoadFromResourceName("calendar.bmp");
        Put<TEdit>(form, panel, {380, 11, 590, 32})->SetText("备注 remark");
    }
    return form;
}

// Six columns a set; two sets are wider than the screen.
TForm* MakeListForm(TListView*& view, int sets = 1)
{
    TForm* form = MakeScreenForm();
    view = Put<TListView>(form, form, {0, 0, 10, 10});
    view->SetAlign(alClient);
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    for (int set = 0; set < sets; ++set)
        for (const char* caption : {"编号 No.", "Name", "Currency", "Amount", "Date", "Branch"}) {
            TListColumn* column = view->Columns()->Add();
            column->SetCaption(caption);
            column->SetWidth(200);
        }
    for (int i = 0; i < 10000; ++i) {
        TListItem* item = view->Items()->Add();
        item->SetCaption(AnsiString("LG" + std::to_string(100000 + i)));
        for (int set = 0; set < sets; ++set) {
            if (set > 0)
                item->SubItems()->Add(AnsiString("LG" + std::to_string(100000 + i)));
            item->SubItems()->Add(i % 2 ? "保函 Guarantee" : "信用证 Credit");
            item->SubItems()->Add("CNY");
            item->SubItems()->Add(AnsiString(std::to_string(1000 + i * 7) + ".00"));
            item->SubItems()->Add("2026-12-29");
            item->SubItems()->Add(i % 3 ? "北京分行" : "Shanghai");
        }
    }
    return form;
}

void Show(TForm* form)
{
    form->Show();
    zq::ProcessMessages();
}

void BM_BareFill(benchmark::State& state)
{
    Surface surface(kWidth, kHeight);
    for (auto _ : state) {
        cairo_t* cr = surface.Cairo();
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        cairo_fill(cr);
        benchmark::DoNotOptimize(surface.Data());
    }
}
BENCHMARK(BM_BareFill)->Unit(benchmark::kMillisecond);

// The class library's paint of every control (their recordings) and the window drawn from them.
void BM_FullRepaint200Controls(benchmark::State& state)
{
    std::unique_ptr<TForm, FreeForm> form(MakeFieldsForm());
    Show(form.get());
    Surface surface(kWidth, kHeight);
    for (auto _ : state) {
        form->Invalidate();
        zq::ProcessMessages();
        PaintWindow(surface, *form, {0, 0, kWidth, kHeight}, true);
        benchmark::DoNotOptimize(surface.Data());
    }
}
BENCHMARK(BM_FullRepaint200Controls)->Unit(benchmark::kMillisecond);

// One row down: the list paints its rows again and the window redraws the list's part.
void BM_ListScrollStep10000Rows(benchmark::State& state)
{
    TListView* view = nullptr;
    std::unique_ptr<TForm, FreeForm> form(MakeListForm(view));
    Show(form.get());
    Surface surface(kWidth, kHeight);
    PaintWindow(surface, *form, {0, 0, kWidth, kHeight}, true);
    int step = view->RowPixels();
    int steps = 0;
    for (auto _ : state) {
        bool back = ++steps % 5000 == 0;
        view->Scroll(0, back ? -step * 5000 : step);
        zq::ProcessMessages();
        PaintWindow(surface, *form, zq::display::WindowRect(*view), true);
        benchmark::DoNotOptimize(surface.Data());
    }
}
BENCHMARK(BM_ListScrollStep10000Rows)->Unit(benchmark::kMillisecond);

// One step of the horizontal bar's arrow, as the operator presses it: the list paints its rows
// again and the window redraws the list's part, its bars included; at the end it goes back.
void BM_ListHorizontalScrollStep10000Rows(benchmark::State& state)
{
    TListView* view = nullptr;
    std::unique_ptr<TForm, FreeForm> form(MakeListForm(view, 2));
    Show(form.get());
    Surface surface(kWidth, kHeight);
    PaintWindow(surface, *form, {0, 0, kWidth, kHeight}, true);
    for (auto _ : state) {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(view->Handle(), SB_HORZ, &info);
        bool end = info.nPos >= info.nMax - static_cast<int>(info.nPage) + 1;
        view->Perform(WM_HSCROLL, MakeScrollWParam(end ? SB_TOP : SB_LINERIGHT, 0), 0);
        zq::ProcessMessages();
        PaintWindow(surface, *form, zq::display::WindowRect(*view), true);
        benchmark::DoNotOptimize(surface.Data());
    }
}
BENCHMARK(BM_ListHorizontalScrollStep10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
