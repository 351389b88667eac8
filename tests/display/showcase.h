/*
 * Builds a form full of controls in code and hands back raw pointers to those a caller drives or
 * watches. One template creates, names, parents and sizes the controls, with their form as owner.
 * Handlers on several of them write what happened into the first status panel, so a test can send
 * real input and then read the outcome as text. The status bar has to be made before those
 * handlers, since they carry copies of the pointers as they stood at that moment.
 */
#pragma once

// A form with one control of each kind the class library offers, built in code, for the display's
// tests: what the operator does to it lands in its status bar.

#include <string>

#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/tbevel.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tcheckbox.h"
#include "platform/vcl/tchecklistbox.h"
#include "platform/vcl/tcombobox.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tgroupbox.h"
#include "platform/vcl/timage.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tlistbox.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tmemo.h"
#include "platform/vcl/tmonthcalendar.h"
#include "platform/vcl/tpagecontrol.h"
#include "platform/vcl/tpaintbox.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tradiobutton.h"
#include "platform/vcl/tradiogroup.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/tsplitter.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/vcl/tstringgrid.h"
#include "platform/vcl/ttoolbar.h"
#include "platform/vcl/ttreeview.h"

namespace zq::test {

// The parent is the window the control sits in and whose client area its coordinates count from;
// the owner is the component that frees it and finds it by name. They differ for nested controls.
// The rectangle holds edges, not a size: {80, 36, 280, 57} becomes 200 wide and 21 high.
template <class T>
T* Place(TWinControl* parent, TComponent* owner, const char* name, TRect at)
{
    T* c = Create<T>(owner);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(at.Left, at.Top, at.Width(), at.Height());
    return c;
}

// Borrowed pointers: the form owns the controls, so they all dangle once it is deleted. The struct
// is cheap to copy, and the handlers rely on that.
struct Showcase {
    TForm* form = nullptr;
    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
    TCheckBox* check = nullptr;
    TComboBox* combo = nullptr;
    TListBox* list = nullptr;
    TListView* view = nullptr;
    TStatusBar* status = nullptr;
    TButton* ask = nullptr;
    TButton* dialog = nullptr;
    TPaintBox* paint = nullptr;
};

// Writes panel 0, so the bar needs at least one panel before the first event arrives.
inline void SetStatus(TStatusBar* bar, const std::string& text) { bar->Panels()->Items(0)->SetText(AnsiString(text)); }

// The dialog the showcase opens: an edit and the two buttons that end it.
inline TForm* MakeDialog(TComponent* owner)
{
    // The dialog owns its own controls, so freeing it frees them; the dialog itself goes with the
    // owner passed in.
    TForm* dialog = Create<TForm>(owner);
    dialog->SetName("DialogRemark");
    dialog->SetCaption("Remark");
    dialog->SetBorderStyle(bsDialog);
    dialog->SetPosition(poOwnerFormCenter);
    dialog->SetBounds(0, 0, 300, 140);
    Place<TEdit>(dialog, dialog, "EditRemark", {12, 16, 270, 37});
    TButton* ok = Place<TButton>(dialog, dialog, "ButtonOk", {110, 60, 185, 83});
    ok->SetCaption("OK");
    // A nonzero modal result on a button ends ShowModal with that value, so neither button needs a
    // click handler. Default ties OK to Enter, and Cancel below ties its button to Escape.
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    TButton* cancel = Place<TButton>(dialog, dialog, "ButtonCancel", {195, 60, 270, 83});
    cancel->SetCaption("Cancel");
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    return dialog;
}

// The form is returned without being shown. It has no owner, so the caller must delete it, which
// takes the controls along.
inline Showcase MakeShowcase()
{
    Showcase s;
    TForm* f = s.form = Create<TForm>(nullptr);
    f->SetName("Showcase");
    f->SetCaption("柜台 Showcase");
    f->SetBounds(40, 30, 900, 640);
    s.status = Place<TStatusBar>(f, f, "StatusMain", {0, 0, 100, 20});
    // Alignment takes position and width from the form; of the bounds given above, the height of
    // 20 is what counts.
    s.status->SetAlign(alBottom);
    // Panel 0, the 300 wide one, receives the handlers' text. Panel 1 gets a fixed text below that
    // the handlers leave alone.
    for (int width : {300, 200, 100}) {
        TStatusPanel* panel = s.status->Panels()->Add();
        panel->SetWidth(width);
    }
    s.status->Panels()->Items(1)->SetText("就绪");

    TToolBar* bar = Place<TToolBar>(f, f, "ToolMain", {0, 0, 100, 26});
    bar->SetAlign(alTop);
    bar->SetShowCaptions(true);
    for (const char* name : {"ToolNew", "ToolSave"}) {
        // The bar is the parent but the form is the owner, so the button is still found by name
        // from the form.
        TToolButton* button = Place<TToolButton>(bar, f, name, {0, 0, 23, 22});
        // Skips the four letters of "Tool": "ToolNew" gives the caption "New". A name added here
        // needs the same prefix.
        button->SetCaption(name + 4);
    }

    TLabel* label = Place<TLabel>(f, f, "LabelName", {12, 40, 70, 56});
    label->SetCaption("户名(&N):");
    s.edit = Place<TEdit>(f, f, "EditName", {80, 36, 280, 57});
    // Captures s by value, so s.status and s.edit must be set already; members filled in later,
    // such as s.memo, are still null in this copy. A reference would dangle once this function
    // returns.
    s.edit->OnChange = [s](TObject*) { SetStatus(s.status, "Text: " + s.edit->Text().Std()); };
    // Lets the label's accelerator, Alt+N, move the focus to the edit.
    label->SetFocusControl(s.edit);
    TEdit* disabled = Place<TEdit>(f, f, "EditLocked", {290, 36, 420, 57});
    disabled->SetText("locked");
    disabled->SetEnabled(false);

    s.memo = Place<TMemo>(f, f, "MemoNote", {12, 66, 280, 136});
    s.memo->Lines()->Add("第一行");
    s.memo->Lines()->Add("second line");
    s.memo->SetScrollBars(ssVertical);

    s.check = Place<TCheckBox>(f, f, "CheckUrgent", {290, 66, 420, 83});
    s.check->SetCaption("加急 Urgent");
    s.check->OnClick = [s](TObject*) { SetStatus(s.status, s.check->Checked() ? "Urgent" : "Normal"); };
    TGroupBox* group = Place<TGroupBox>(f, f, "GroupKind", {290, 90, 420, 160});
    group->SetCaption("种类 Kind");
    // Coordinates count from the group box, not the form. Sharing that parent is what makes the
    // two buttons exclude each other.
    Place<TRadioButton>(group, f, "RadioIssue", {10, 18, 120, 35})->SetCaption("Issue");
    Place<TRadioButton>(group, f, "RadioAmend", {10, 40, 120, 57})->SetCaption("Amend");

    s.combo = Place<TComboBox>(f, f, "ComboCurrency", {430, 36, 560, 57});
    s.combo->SetStyle(csDropDownList);
    for (const char* item : {"USD", "CNY", "EUR", "HKD", "JPY", "GBP"})
        s.combo->Items()->Add(item);
    s.combo->SetItemIndex(0);
    // Assigned after the first item is chosen, so building the form cannot put a currency in the
    // status bar.
    s.combo->OnSelect = [s](TObject*) { SetStatus(s.status, "Currency: " + s.combo->Text().Std()); };

    s.list = Place<TListBox>(f, f, "ListBranch", {430, 66, 560, 160});
    for (const char* item : {"北京分行", "上海分行", "Shenzhen", "Hong Kong", "London", "New York", "Tokyo", "Paris"})
        s.list->Items()->Add(item);
    s.list->OnClick = [s](TObject*) { SetStatus(s.status, "Branch: " + s.list->Items()->Strings(s.list->ItemIndex()).Std()); };

    TCheckListBox* checks = Place<TCheckListBox>(f, f, "CheckFees", {570, 36, 700, 110});
    for (const char* item : {"Postage", "Telex", "Handling"})
        checks->Items()->Add(item);
    // Index 1 is "Telex"; the other two start unchecked.
    checks->SetChecked(1, true);

    // This button and the next get no click handler here; they are returned in the struct so that
    // the caller can attach one.
    s.ask = Place<TButton>(f, f, "ButtonAsk", {710, 36, 800, 61});
    s.ask->SetCaption("确认(&A)");
    s.dialog = Place<TButton>(f, f, "ButtonDialog", {710, 68, 800, 93});
    s.dialog->SetCaption("Remark...");
    TBitBtn* bit = Place<TBitBtn>(f, f, "ButtonClose", {710, 100, 800, 125});
    bit->SetCaption("Close");
    TSpeedButton* speed = Place<TSpeedButton>(f, f, "SpeedFind", {810, 36, 833, 59});
    speed->SetCaption("?");

    s.view = Place<TListView>(f, f, "ViewRows", {12, 170, 560, 400});
    s.view->SetViewStyle(vsReport);
    s.view->SetCheckboxes(true);
    s.view->SetRowSelect(true);
    const char* captions[] = {"编号 No.", "Name", "Amount"};
    for (int c = 0; c < 3; ++c) {
        TListColumn* column = s.view->Columns()->Add();
        column->SetCaption(captions[c]);
        column->SetWidth(c == 1 ? 220 : 140);
    }
    // Row 0 reads LG1000, Credit, 1000.00 and row 39 reads LG1039, Guarantee, 40000.00. Every
    // third row from row 0 is checked. Forty rows are far more than the 230 pixel high list can
    // show, so it has to scroll.
    for (int i = 0; i < 40; ++i) {
        TListItem* item = s.view->Items()->Add();
        item->SetCaption(AnsiString("LG" + std::to_string(1000 + i)));
        // The caption fills column 0, so the first subitem lands in column 1 and the second in
        // column 2.
        item->SubItems()->Add(i % 2 ? "保函 Guarantee" : "信用证 Credit");
        item->SubItems()->Add(AnsiString(std::to_string(1000 * (i + 1)) + ".00"));
        item->SetChecked(i % 3 == 0);
    }
    s.view->OnSelectItem = [s](TObject*, TListItem* item, bool selected) {
        // The event also comes for the row that loses the selection; passing over that keeps its
        // caption from replacing the new row's.
        if (selected)
            SetStatus(s.status, "Row: " + item->Caption().Std());
    };
    s.view->OnColumnClick = [s](TObject*, TListColumn* column) { SetStatus(s.status, "Column: " + column->Caption().Std()); };
    // Custom-drawn: every fifth row in its own colours, through the list's own canvas.
    s.view->OnCustomDrawItem = [](TCustomListView* sender, TListItem* item, TCustomDrawState, bool&) {
        // Picks rows 4, 9, 14 and so on to 39. The last parameter is left as it came, so the list
        // still draws the row itself, with these colours.
        if (item->Index() % 5 == 4) {
            sender->Canvas()->Brush()->Color = clCream;
            sender->Canvas()->Font()->SetColor(clMaroon);
        }
    };

    TTreeView* tree = Place<TTreeView>(f, f, "TreeOrg", {570, 170, 700, 300});
    TTreeNode* root = tree->Items()->Add(nullptr, "总行");
    tree->Items()->AddChild(root, "北京");
    tree->Items()->AddChild(root, "上海");
    // Done after the children are added, since a node without children has nothing to open. False
    // opens this level alone.
    root->Expand(false);

    TStringGrid* grid = Place<TStringGrid>(f, f, "GridFees", {570, 310, 880, 400});
    grid->SetColCount(3);
    grid->SetRowCount(4);
    // Cells are addressed column first, then row: "Rate" heads column 1 and "0.15%" stands right
    // below it.
    grid->SetCells(0, 0, "Fee");
    grid->SetCells(1, 0, "Rate");
    grid->SetCells(1, 1, "0.15%");

    TPanel* panel = Place<TPanel>(f, f, "PanelInfo", {12, 410, 300, 460});
    panel->SetCaption("面板 Panel");
    panel->SetBevelInner(bvLowered);
    TBevel* bevel = Place<TBevel>(f, f, "BevelLine", {12, 466, 300, 468});
    bevel->SetShape(bsTopLine);

    TPageControl* pages = Place<TPageControl>(f, f, "PagesMore", {310, 410, 560, 540});
    for (const char* caption : {"Terms", "Notes"}) {
        // The caption doubles as the component name, so it must be a valid identifier, without
        // spaces. The small bounds are placeholders, as the page control lays out its sheets.
        TTabSheet* sheet = Place<TTabSheet>(pages, f, caption, {0, 0, 10, 10});
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
    }

    TRadioGroup* radios = Place<TRadioGroup>(f, f, "RadioTerm", {570, 410, 700, 500});
    radios->SetCaption("Term");
    radios->Items()->Add("Sight");
    radios->Items()->Add("Usance");
    radios->SetItemIndex(0);

    s.paint = Place<TPaintBox>(f, f, "PaintSwatch", {710, 410, 880, 500});
    // Owner-drawn: what its paint handler draws is what shows.
    s.paint->OnPaint = [s](TObject*) {
        // The box is 170 by 90 and the canvas counts from its corner: teal fills x 0 to 84, yellow
        // 85 to 169. The text starts at 90, inside the yellow half, and the red line runs along
        // the bottom row, 89. A test that samples pixels depends on these numbers.
        TCanvas* canvas = s.paint->Canvas();
        canvas->Brush()->Color = clTeal;
        canvas->FillRect({0, 0, 85, 90});
        canvas->Brush()->Color = clYellow;
        canvas->FillRect({85, 0, 170, 90});
        canvas->Font()->SetColor(clNavy);
        canvas->TextOut(90, 40, "色 Swatch");
        canvas->Pen()->Color = clRed;
        canvas->MoveTo(0, 89);
        canvas->LineTo(170, 89);
    };

    Place<TMonthCalendar>(f, f, "CalendarDue", {12, 476, 300, 590});
    TSplitter* split = Place<TSplitter>(f, f, "SplitLeft", {0, 0, 4, 10});
    split->SetAlign(alLeft);
    Place<TImage>(f, f, "ImageLogo", {710, 510, 880, 590});
    return s;
}

}  // namespace zq::test
