/*
 * Draws the standard controls through looks: up to three functions per class, for what goes under,
 * in place of and over a control's own canvas. LookOf finds a control's entry by climbing its
 * class chain, and the form painter calls the parts in the control's coordinates. The held control
 * and the start of the caret's blink are state shared by the drawing functions, set through
 * SetPressed and CaretMoved, which do not repaint by themselves. Drop-down lists are drawn apart
 * from their combo boxes, through PaintDropList.
 */
#include "platform/display/looks.h"

#include <memory>

#include <algorithm>
#include <map>

#include "platform/display/scrollbars.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/tstrings.h"
#include "platform/display/pictures.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/buttonglyph.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tcheckbox.h"
#include "platform/vcl/tchecklistbox.h"
#include "platform/vcl/tcustomcombobox.h"
#include "platform/vcl/tcustomedit.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tcustomlabel.h"
#include "platform/vcl/tcustomlistbox.h"
#include "platform/vcl/tcustomlistview.h"
#include "platform/vcl/tcustommemo.h"
#include "platform/vcl/tcustomtreeview.h"
#include "platform/vcl/tgroupbox.h"
#include "platform/vcl/tmonthcalendar.h"
#include "platform/vcl/tpagecontrol.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tradiobutton.h"
#include "platform/vcl/tradiogroup.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/tsplitter.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/vcl/tstringgrid.h"
#include "platform/vcl/ttoolbar.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"

namespace zq::display {
namespace {

constexpr int kBox = 13;          // a check box's or radio button's square
constexpr int kComboButton = 17;  // the drop-down button of a combo box

// The control drawn as held down, nullptr for none. It is not owned, and the drawing here compares
// its address without reading through it.
const TControl* pressed = nullptr;
// Length of one shown or hidden phase of the caret, counted from caretSince.
constexpr uint64_t kBlinkMs = 530;
uint64_t caretSince = 0;

// A static local, made at first use, so RegisterLook works from another file's static initializers
// too. The map keeps its entries in place, so a pointer from LookOf stays good when more classes
// are registered.
std::map<const TClassInfo*, Look>& Looks()
{
    static std::map<const TClassInfo*, Look> looks;
    return looks;
}

TRect Bounds(const TControl& c) { return {0, 0, c.Width(), c.Height()}; }
TRect Inset(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }
TRect Moved(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right + by, r.Bottom + by}; }

// A control counts as disabled when a parent up the chain is, even if its own flag is still set.
bool Enabled(const TControl& c)
{
    for (const TControl* p = &c; p; p = p->Parent())
        if (!p->Enabled())
            return false;
    return true;
}

bool HasFocus(const TControl& c) { return c.Is<TWinControl>() && static_cast<const TWinControl&>(c).Focused(); }

TColor TextColor(const TControl& c) { return Enabled(c) ? c.Font()->Color() : clGrayText; }

int LineHeight(const TControl& c) { return FontPixels(*c.Font()); }

// Text greyed as a disabled control shows it: etched, light below the grey.
void Caption(Surface& s, const TControl& c, int x, int y, const AnsiString& text)
{
    if (!Enabled(c))
        s.Text(x + 1, y + 1, text, *c.Font(), clBtnHighlight);
    s.Text(x, y, text, *c.Font(), TextColor(c));
}

AnsiString Shown(const AnsiString& caption) { return StripAccelerators(caption); }

// One mask a character, a double-byte character being one.
AnsiString Masked(const TControl& c, const AnsiString& text)
{
    // The property is looked up by name because a class need not have it, and its kind is checked
    // before GetOrdProp reads it as a number.
    const TPropInfo* info = c.ClassInfo().FindProperty("PasswordChar");
    if (!info || info->kind != TPropKind::Ordinal)
        return text;
    auto mask = static_cast<char>(GetOrdProp(&c, "PasswordChar"));
    if (mask == 0)
        return text;
    std::string out;
    std::string_view bytes = text.View();
    // The loop's step adds one mask per turn, and a lead byte takes its trail byte along: a
    // double-byte character and a letter, three bytes, give two masks. A lead byte at the very end
    // counts as one character.
    for (size_t i = 0; i < bytes.size(); ++i, out += mask)
        if (IsDBCSLeadByte(static_cast<BYTE>(bytes[i])) && i + 1 < bytes.size())
            ++i;
    return AnsiString(out);
}

void Background(Surface& s, const TControl& c) { s.Fill(Bounds(c), c.Color()); }

// Check boxes and radio buttons lie on their container's face, as the system draws them.
void ParentBackground(Surface& s, const TControl& c) { s.Fill(Bounds(c), c.Parent() ? c.Parent()->Color() : clBtnFace); }

// ---- buttons

void ButtonFrame(Surface& s, const TControl& c)
{
    TRect r = Bounds(c);
    s.Fill(r, clBtnFace);
    bool isDefault = c.Is<TButton>() && static_cast<const TButton&>(c).Default();
    // The black outline of a default or focused button takes one pixel all round, so the edge is
    // drawn inside it. A held button gets a flat shadow line instead of the raised edge.
    if (isDefault || HasFocus(c)) {
        s.Frame(r, clBlack);
        r = Inset(r, 1);
    }
    if (pressed == &c) {
        s.Frame(r, clBtnShadow);
        return;
    }
    s.Raised(r);
}

// Serves TButton and TSpeedButton alike. While the button is held, glyph and caption move one
// pixel right and down: a 31-pixel caption on a 75-pixel button starts at 22, or at 23 when held.
void ButtonContent(Surface& s, const TControl& c)
{
    AnsiString text = Shown(c.Caption());
    int w = s.TextPixels(text, *c.Font()), h = LineHeight(c);
    int push = pressed == &c ? 1 : 0;
    const auto* glyph = dynamic_cast<const TButtonGlyph*>(&c);
    if (glyph && !glyph->Glyph()->Empty()) {
        // The glyph of the state beside the caption, both where the button's layout puts them.
        TButtonGlyph::Placement at = glyph->Place(Inset(Bounds(c), 2), {text.IsEmpty() ? 0 : w, text.IsEmpty() ? 0 : h});
        TButtonState state = !Enabled(c) ? bsDisabled : push ? bsDown : bsUp;
        std::shared_ptr<const TPixelImage> pixels = glyph->Pixels(state);
        PaintPicture(s, Moved(at.glyph, push), pixels.get(), &c, "TBitmap");
        if (!text.IsEmpty())
            Caption(s, c, at.caption.X + push, at.caption.Y - 1 + push, text);
    } else {
        Caption(s, c, (c.Width() - w) / 2 + push, (c.Height() - h) / 2 - 1 + push, text);
    }
    if (HasFocus(c))
        s.FocusRect(Inset(Bounds(c), 4));
}

void SpeedButtonFrame(Surface& s, const TControl& c)
{
    s.Fill(Bounds(c), clBtnFace);
    const auto& b = static_cast<const TSpeedButton&>(c);
    if (pressed == &c)
        s.Sunken(Bounds(c));
    else if (!b.Flat())
        s.Raised(Bounds(c));
}

void ToolButtonFrame(Surface& s, const TControl& c)
{
    const auto& b = static_cast<const TToolButton&>(c);
    s.Fill(Bounds(c), clBtnFace);
    if (b.Style() == tbsSeparator || b.Style() == tbsDivider) {
        s.Line(c.Width() / 2 - 1, 2, c.Width() / 2 - 1, c.Height() - 2, clBtnShadow);
        s.Line(c.Width() / 2, 2, c.Width() / 2, c.Height() - 2, clBtnHighlight);
        return;
    }
    if (b.Down() || pressed == &c)
        s.Bevel(Bounds(c), clBtnShadow, clBtnHighlight);
    else if (b.ToolBar() && !b.ToolBar()->Flat())
        s.Bevel(Bounds(c), clBtnHighlight, clBtnShadow);
}

void ToolButtonContent(Surface& s, const TControl& c)
{
    const auto& b = static_cast<const TToolButton&>(c);
    if (b.Style() == tbsSeparator || b.Style() == tbsDivider)
        return;
    if (b.ToolBar() && !b.ToolBar()->ShowCaptions())
        return;
    AnsiString text = Shown(c.Caption());
    int w = s.TextPixels(text, *c.Font());
    Caption(s, c, (c.Width() - w) / 2, c.Height() - LineHeight(c) - 4, text);
}

// ---- check boxes and radio buttons

TRect BoxRect(const TControl& c, TAlignment alignment)
{
    // Left-justified text puts the box at the right edge: in a control 100 wide and 17 high it is
    // {87, 2, 100, 15}, otherwise {0, 2, 13, 15}.
    int top = (c.Height() - kBox) / 2;
    int left = alignment == taLeftJustify ? c.Width() - kBox : 0;
    return {left, top, left + kBox, top + kBox};
}

void CheckContent(Surface& s, const TControl& c, TAlignment alignment, bool round, TCheckBoxState state)
{
    TRect box = BoxRect(c, alignment);
    TColor face = Enabled(c) && pressed != &c ? clWindow : clBtnFace;
    if (round) {
        // Nested discs make the ring: 13 pixels of shadow, 11 of face and, when checked, 5 of text
        // colour.
        s.Dot(box, clBtnShadow);
        s.Dot(Inset(box, 1), face);
        if (state == cbChecked)
            s.Dot(Inset(box, 4), TextColor(c));
    } else {
        s.Fill(box, state == cbGrayed ? clBtnFace : face);
        s.Sunken(box);
        if (state != cbUnchecked)
            s.CheckMark(box, state == cbGrayed ? clGrayText : TextColor(c));
    }
    AnsiString text = Shown(c.Caption());
    int h = LineHeight(c), w = s.TextPixels(text, *c.Font());
    int x = alignment == taLeftJustify ? 1 : kBox + 4;
    int y = (c.Height() - h) / 2 - 1;
    Caption(s, c, x, y, text);
    if (HasFocus(c) && !text.IsEmpty())
        s.FocusRect({x - 1, y, x + w + 2, y + h + 3});
}

void CheckBoxContent(Surface& s, const TControl& c)
{
    const auto& b = static_cast<const TCheckBox&>(c);
    CheckContent(s, c, b.Alignment(), false, b.State());
}

void RadioContent(Surface& s, const TControl& c)
{
    const auto& b = static_cast<const TRadioButton&>(c);
    CheckContent(s, c, b.Alignment(), true, b.Checked() ? cbChecked : cbUnchecked);
}

// ---- edits

void FieldFrame(Surface& s, const TControl& c)
{
    s.Fill(Bounds(c), Enabled(c) ? c.Color() : clBtnFace);
    s.Sunken(Bounds(c));
}

// A line of text with its selection, from x; the caret stands at its end when focused.
void EditLine(Surface& s, const TControl& c, int x, int y, const AnsiString& text, int selStart, int selLength,
              bool focused)
{
    std::string_view bytes = text.View();
    // Start and length count bytes. Both are clamped before substr, which throws for a start past
    // the end: in 5 bytes, a start of 3 and a length of 10 become 3 and 2.
    selStart = std::clamp(selStart, 0, static_cast<int>(bytes.size()));
    selLength = std::clamp(selLength, 0, static_cast<int>(bytes.size()) - selStart);
    AnsiString before(std::string(bytes.substr(0, static_cast<size_t>(selStart))));
    AnsiString chosen(std::string(bytes.substr(static_cast<size_t>(selStart), static_cast<size_t>(selLength))));
    AnsiString after(std::string(bytes.substr(static_cast<size_t>(selStart + selLength))));
    const TFont& font = *c.Font();
    int h = LineHeight(c);
    s.Text(x, y, before, font, TextColor(c));
    int at = x + s.TextPixels(before, font);
    // Without the focus the selected part is drawn like the rest, so the selection is not seen.
    if (focused && selLength > 0) {
        int w = s.TextPixels(chosen, font);
        s.Fill({at, y, at + w, y + h + 3}, clHighlight);
        s.Text(at, y, chosen, font, clHighlightText);
        at += w;
    } else {
        s.Text(at, y, chosen, font, TextColor(c));
        at += s.TextPixels(chosen, font);
    }
    s.Text(at, y, after, font, TextColor(c));
    // The position has not moved past the text after the selection, so the caret stands at
    // selStart, one pixel wide, and blinks with CaretVisible.
    if (focused && selLength == 0 && CaretVisible())
        s.Fill({at, y, at + 1, y + h + 3}, clWindowText);
}

void EditContent(Surface& s, const TControl& c)
{
    const auto& e = static_cast<const TCustomEdit&>(c);
    s.Save();
    s.Clip(Inset(Bounds(c), 2));
    bool masked = Masked(c, e.Text()).View() != e.Text().View();
    AnsiString text = Masked(c, e.Text());
    int start = masked ? 0 : e.SelStart(), length = masked ? 0 : e.SelLength();
    // Selection offsets count bytes of the real text, and the masks can be fewer: three
    // double-byte characters are six bytes but three masks. So a masked edit shows no selection
    // and has its caret at the end.
    if (masked)
        start = static_cast<int>(text.Length());
    EditLine(s, c, 3, (c.Height() - LineHeight(c)) / 2 - 2, text, start, length, HasFocus(c));
    s.Restore();
}

void MemoContent(Surface& s, const TControl& c)
{
    const auto& m = static_cast<const TCustomMemo&>(c);
    s.Save();
    s.Clip(Inset(Bounds(c), 2));
    int h = m.LinePixels();
    TPoint caret = m.CaretPos();
    const TStrings* lines = m.Lines();
    // Starts at the memo's top line and stops below the control's bottom, so lines scrolled out of
    // view cost nothing.
    for (int i = m.TopLine(), y = 3; i < lines->Count() && y < c.Height(); ++i, y += h) {
        bool here = HasFocus(c) && i == caret.Y;
        // Only the caret's line is drawn as focused, and not even that one while text is selected,
        // which hides the caret.
        EditLine(s, c, 3, y, lines->Strings(i), here ? caret.X : 0, 0, here && m.SelLength() == 0);
    }
    // An empty memo has no line for the loop to draw a caret in, so it gets one here.
    if (HasFocus(c) && lines->Count() == 0 && CaretVisible())
        s.Fill({3, 3, 4, 3 + h}, clWindowText);
    s.Restore();
}

// ---- combo box

void ComboContent(Surface& s, const TControl& c)
{
    const auto& combo = static_cast<const TCustomComboBox&>(c);
    // Two pixels stay free for the sunken edge: in a width of 100 the button runs from 81 to 98,
    // and the text is clipped at 81.
    TRect button{c.Width() - 2 - kComboButton, 2, c.Width() - 2, c.Height() - 2};
    // These styles have no text to edit, so the focus shows as a highlighted field, where the
    // others get EditLine's selection and caret.
    bool list = combo.Style() == csDropDownList || combo.Style() == csOwnerDrawFixed || combo.Style() == csOwnerDrawVariable;
    s.Save();
    s.Clip({2, 2, button.Left, c.Height() - 2});
    int y = (c.Height() - LineHeight(c)) / 2 - 2;
    if (list) {
        if (HasFocus(c)) {
            TRect field{3, 3, button.Left - 1, c.Height() - 3};
            s.Fill(field, clHighlight);
            s.Text(4, y, combo.Text(), *c.Font(), clHighlightText);
            s.FocusRect(field);
        } else {
            s.Text(4, y, combo.Text(), *c.Font(), TextColor(c));
        }
    } else {
        EditLine(s, c, 4, y, combo.Text(), combo.SelStart(), combo.SelLength(), HasFocus(c));
    }
    s.Restore();
    if (combo.Style() == csSimple)
        return;
    s.Fill(button, clBtnFace);
    if (combo.DroppedDown())
        s.Frame(button, clBtnShadow);
    else
        s.Raised(button);
    s.Arrow(button, Surface::Down, Enabled(c) ? clBtnText : clGrayText);
}

// ---- lists

void ListBoxContent(Surface& s, const TControl& c)
{
    const auto& list = static_cast<const TCustomListBox&>(c);
    bool checks = c.Is<TCheckListBox>();
    s.Save();
    s.Clip(Inset(Bounds(c), 2));
    int h = list.ItemHeight();
    const TStrings* items = list.Items();
    for (int i = list.TopIndex(), y = 2; i < items->Count() && y < c.Height(); ++i, y += h) {
        TRect row{2, y, c.Width() - 2, y + h};
        bool chosen = list.Selected(i);
        int x = 4;
        if (checks) {
            // The box is centred in the row: at an item height of 16 it starts one pixel down. The
            // text then begins at 21 instead of 4 and the row at 19, so the highlight leaves the
            // box uncovered.
            TRect box{4, y + (h - kBox) / 2, 4 + kBox, y + (h - kBox) / 2 + kBox};
            s.Fill(box, clWindow);
            s.Sunken(box);
            TCheckBoxState state = static_cast<const TCheckListBox&>(list).State(i);
            if (state != cbUnchecked)
                s.CheckMark(box, state == cbGrayed ? clGrayText : clWindowText);
            x = box.Right + 4;
            row.Left = box.Right + 2;
        }
        if (chosen)
            s.Fill(row, clHighlight);
        s.Text(x, y + (h - LineHeight(c)) / 2 - 1, items->Strings(i), *c.Font(), chosen ? clHighlightText : TextColor(c));
        if (HasFocus(c) && i == list.ItemIndex())
            s.FocusRect(row);
    }
    s.Restore();
}

// Draws in the control's client coordinates, within its client area, until the Restore.
void EnterClient(Surface& s, const TControl& c)
{
    TPoint o = ClientOrigin(c);
    s.Save();
    s.Translate(o.X, o.Y);
    s.Clip(c.ClientRect());
}

void BorderOver(Surface& s, const TControl& c, TBorderStyle style)
{
    if (style == bsSingle)
        s.Sunken(Bounds(c));
}

// Draws over the replayed canvas: header edges, check boxes and the focus rectangle in client
// coordinates, then scroll bars and border in the control's own.
void ListViewOver(Surface& s, const TControl& c)
{
    const auto& view = static_cast<const TCustomListView&>(c);
    EnterClient(s, c);
    if (view.HeaderPixels() > 0) {
        int left = 0;
        for (int i = 0; i < view.Columns()->Count(); ++i) {
            TRect cell{left, 0, left + view.Column(i)->Width(), view.HeaderPixels()};
            s.Raised(cell);
            left = cell.Right;
        }
        s.Raised({left, 0, std::max(left, view.ClientWidth()) + 2, view.HeaderPixels()});
    }
    if (view.Checkboxes()) {
        const int row = view.RowPixels();
        // The boxes stand in the first column, which scrolls across with the others.
        std::optional<ScrollRange> across = ScrollRangeOf(view, SB_HORZ);
        // Scrolled 20 pixels across, the boxes start at -15 and are partly clipped; without a
        // horizontal range they stay at 5.
        const int left = 5 - (across ? across->pos : 0);
        const TListItem* top = view.TopItem();
        for (int i = top ? top->Index() : 0, y = view.HeaderPixels(); top && i < view.Items()->Count() && y < view.ClientHeight();
             ++i, y += row) {
            TRect box{left, y + 2, left + 16, y + row - 2};
            s.Sunken(box);
            if (view.Items()->Item(i)->Checked())
                s.CheckMark(box, clWindowText);
        }
    }
    if (const TListItem* focused = view.ItemFocused(); focused && view.Focused()) {
        const TListItem* top = view.TopItem();
        // Rows count from the top item, so a negative result means the focused one lies above the
        // view or there is no top item. The test below also lets through the row just after the
        // visible count.
        int at = top ? focused->Index() - top->Index() : -1;
        if (at >= 0 && at <= view.VisibleRowCount()) {
            int y = view.HeaderPixels() + at * view.RowPixels();
            s.FocusRect({0, y, view.ClientWidth(), y + view.RowPixels()});
        }
    }
    // Leaves the client area, so that scroll bars and border are drawn in the control's own
    // coordinates.
    s.Restore();
    PaintScrollBars(s, c);
    BorderOver(s, c, view.BorderStyle());
}

void TreeOver(Surface& s, const TControl& c)
{
    PaintScrollBars(s, c);
    BorderOver(s, c, static_cast<const TCustomTreeView&>(c).BorderStyle());
}

void GridOver(Surface& s, const TControl& c)
{
    const auto& grid = static_cast<const TStringGrid&>(c);
    EnterClient(s, c);
    // The fixed rows are raised over all columns first; the fixed columns then start below them,
    // so the corner cells are not raised twice.
    for (int row = 0; row < grid.FixedRows(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            s.Raised(grid.CellRect(col, row));
    for (int col = 0; col < grid.FixedCols(); ++col)
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
            TRect cell = grid.CellRect(col, row);
            if (cell.Top >= grid.ClientHeight())
                break;
            s.Raised(cell);
        }
    s.Restore();
    PaintScrollBars(s, c);
    BorderOver(s, c, grid.BorderStyle());
}

// ---- containers

void PanelBevel(Surface& s, TRect& r, TPanelBevel bevel, int width)
{
    if (bevel == bvNone)
        return;
    // The rectangle is the caller's and shrinks by one pixel per turn, so the next bevel lands
    // inside this one. A bevel other than bvNone, bvRaised or bvLowered draws nothing but still
    // takes its width.
    for (int i = 0; i < width; ++i) {
        if (bevel == bvRaised)
            s.Bevel(r, clBtnHighlight, clBtnShadow);
        else if (bevel == bvLowered)
            s.Bevel(r, clBtnShadow, clBtnHighlight);
        r = Inset(r, 1);
    }
}

void PanelOver(Surface& s, const TControl& c)
{
    const auto& p = static_cast<const TPanel&>(c);
    TRect r = Bounds(c);
    if (p.BorderStyle() == bsSingle) {
        s.Sunken(r);
        r = Inset(r, 2);
    }
    if (p.BevelOuter() == bvNone && p.BevelInner() == bvNone)
        return;
    // With both bevels set, a BevelWidth of 1 and a BorderWidth of 3 put the outer bevel at 0 and
    // the inner at 1 + 3 = 4. A sunken border moves both in by 2.
    PanelBevel(s, r, p.BevelOuter(), p.BevelWidth());
    r = Inset(r, p.BorderWidth());
    PanelBevel(s, r, p.BevelInner(), p.BevelWidth());
}

// The frame replaces the class's plain rectangle; its caption is written again over the line.
void GroupOver(Surface& s, const TControl& c)
{
    int h = LineHeight(c);
    TRect r = Bounds(c);
    // The top line runs at half the text height, so that it passes through the caption's middle:
    // at 6 for a 12-pixel font.
    s.Etched({r.Left, r.Top + h / 2, r.Right, r.Bottom});
    AnsiString text = Shown(c.Caption());
    if (text.IsEmpty())
        return;
    int w = s.TextPixels(text, *c.Font());
    // Wipes out the line behind the caption, with 2 pixels to spare on either side, and so has to
    // come before the text.
    s.Fill({6, 0, 8 + w + 2, h + 2}, c.Color());
    Caption(s, c, 8, 0, text);
}

void StatusOver(Surface& s, const TControl& c)
{
    const auto& bar = static_cast<const TStatusBar&>(c);
    if (bar.SimplePanel())
        return;
    for (int i = 0; i < bar.Panels()->Count(); ++i)
        if (bar.Panels()->Items(i)->Bevel() != pbNone) {
            TRect r = bar.PanelRect(i);
            if (bar.Panels()->Items(i)->Bevel() == pbRaised)
                s.Bevel(r, clBtnHighlight, clBtnShadow);
            else
                s.Bevel(r, clBtnShadow, clBtnHighlight);
        }
}

void PageOver(Surface& s, const TControl& c)
{
    const auto& pages = static_cast<const TPageControl&>(c);
    TRect d = pages.DisplayRect();
    TRect frame{d.Left - 2, d.Top - 2, d.Right + 2, d.Bottom + 2};
    s.Bevel(frame, clBtnHighlight, cl3DDkShadow);
    s.Bevel(Inset(frame, 1), cl3DLight, clBtnShadow);
    // The loop has no bound but TabRect, which must give a zero width past the last tab.
    for (int i = 0;; ++i) {
        TRect tab = pages.TabRect(i);
        if (tab.Width() == 0)
            break;
        bool active = pages.ActivePageIndex() >= 0 && pages.TabRect(pages.ActivePageIndex()) == tab;
        // The active tab grows by 2 pixels at the left, top and right and by 1 at the bottom, so
        // it stands out from its neighbours.
        TRect edge = active ? TRect{tab.Left - 2, tab.Top - 2, tab.Right + 2, tab.Bottom + 1} : tab;
        s.Fill({edge.Left, edge.Top, edge.Left + 1, edge.Bottom}, clBtnHighlight);
        s.Fill({edge.Left, edge.Top, edge.Right - 1, edge.Top + 1}, clBtnHighlight);
        s.Fill({edge.Right - 2, edge.Top + 1, edge.Right - 1, edge.Bottom}, clBtnShadow);
        s.Fill({edge.Right - 1, edge.Top + 1, edge.Right, edge.Bottom}, cl3DDkShadow);
        // Covers the line under the active tab, which joins tab and page; the frame must therefore
        // be drawn before the tabs.
        if (active)
            s.Fill({edge.Left + 1, edge.Bottom - 1, edge.Right - 2, edge.Bottom + 1}, clBtnFace);
    }
}

void SplitterFrame(Surface& s, const TControl& c)
{
    s.Fill(Bounds(c), clBtnFace);
    if (static_cast<const TSplitter&>(c).Beveled())
        s.Bevel(Bounds(c), clBtnHighlight, clBtnShadow);
}

void LabelContent(Surface& s, const TControl& c) { Caption(s, c, 0, -1, Shown(c.Caption())); }

void ToolBarFrame(Surface& s, const TControl& c)
{
    Background(s, c);
    const auto& bar = static_cast<const TToolBar&>(c);
    if (bar.EdgeBorders().Contains(ebTop))
        s.Line(0, 0, c.Width(), 0, clBtnHighlight);
    if (bar.EdgeBorders().Contains(ebBottom))
        s.Line(0, c.Height() - 1, c.Width(), c.Height() - 1, clBtnShadow);
}

// An entry with the over part alone leaves the body to the control's own canvas and adds edges or
// scroll bars. TWinControl's entry is the fallback that fills the background of windowed controls
// with no nearer entry.
void RegisterStandardLooks()
{
    auto& looks = Looks();
    looks[&TWinControl::Info()] = {Background, nullptr, nullptr};
    looks[&TButton::Info()] = {ButtonFrame, ButtonContent, nullptr};
    looks[&TSpeedButton::Info()] = {SpeedButtonFrame, ButtonContent, nullptr};
    looks[&TToolButton::Info()] = {ToolButtonFrame, ToolButtonContent, nullptr};
    looks[&TToolBar::Info()] = {ToolBarFrame, nullptr, nullptr};
    looks[&TCheckBox::Info()] = {ParentBackground, CheckBoxContent, nullptr};
    looks[&TRadioButton::Info()] = {ParentBackground, RadioContent, nullptr};
    looks[&TCustomEdit::Info()] = {FieldFrame, EditContent, nullptr};
    looks[&TCustomMemo::Info()] = {FieldFrame, MemoContent, PaintScrollBars};
    looks[&TCustomComboBox::Info()] = {FieldFrame, ComboContent, nullptr};
    looks[&TCustomListBox::Info()] = {FieldFrame, ListBoxContent, PaintScrollBars};
    looks[&TCustomListView::Info()] = {nullptr, nullptr, ListViewOver};
    looks[&TCustomTreeView::Info()] = {nullptr, nullptr, TreeOver};
    looks[&TStringGrid::Info()] = {nullptr, nullptr, GridOver};
    looks[&TPanel::Info()] = {nullptr, nullptr, PanelOver};
    looks[&TGroupBox::Info()] = {nullptr, nullptr, GroupOver};
    looks[&TCustomRadioGroup::Info()] = {Background, nullptr, GroupOver};
    looks[&TStatusBar::Info()] = {nullptr, nullptr, StatusOver};
    looks[&TPageControl::Info()] = {Background, nullptr, PageOver};
    looks[&TSplitter::Info()] = {SplitterFrame, nullptr, nullptr};
    looks[&TCustomLabel::Info()] = {nullptr, LabelContent, nullptr};
    looks[&TMonthCalendar::Info()] = {nullptr, nullptr, [](Surface& s, const TControl& c) { s.Sunken(Bounds(c)); }};
}

}  // namespace

void RegisterLook(const TClassInfo& cls, Look look) { Looks()[&cls] = look; }

const Look* LookOf(const TControl& control)
{
    static const bool once = (RegisterStandardLooks(), true);
    (void)once;
    // Climbs from the control's own class, so the nearest registered class wins and looks are not
    // combined. When no class in the chain is registered, the result is nullptr, which callers
    // must expect.
    for (const TClassInfo* cls = &control.ClassInfo(); cls; cls = cls->Parent()) {
        auto it = Looks().find(cls);
        if (it != Looks().end())
            return &it->second;
    }
    return nullptr;
}

// Takes the borders at the sides and the bottom as equal and gives a form's remaining height to
// the top: 308 by 331 around a client area of 300 by 300 gives a side of 4 and a Y of 331 - 300 -
// 4 = 27, menu bar included. A form inside a parent is treated as a plain windowed control, with
// the same border at left and top.
TPoint ClientOrigin(const TControl& c)
{
    TRect client = c.ClientRect();
    if (c.Is<TCustomForm>() && !c.Parent()) {
        int side = (c.Width() - client.Width()) / 2;
        return {side, c.Height() - client.Height() - side};
    }
    if (c.Is<TWinControl>()) {
        int border = (c.Width() - client.Width()) / 2;
        return {border, border};
    }
    return {0, 0};
}

// Even phases are shown: 600 ms after CaretMoved the quotient is 1 and the caret is hidden, and
// from 1060 ms it shows again.
bool CaretVisible() { return (clock::Ticks() - caretSince) / kBlinkMs % 2 == 0; }
// Restarts the blink in its shown phase, so the caret is visible right after it moves.
void CaretMoved() { caretSince = clock::Ticks(); }
// Time to the caret's next change, from 1 to 530 ms: 600 ms after the start it is 530 - 70 = 460.
int CaretDueMs() { return static_cast<int>(kBlinkMs - (clock::Ticks() - caretSince) % kBlinkMs); }

void SetPressed(const TControl* control) { pressed = control; }
const TControl* Pressed() { return pressed; }

// In the combo box's coordinates, directly under it, with one pixel more for the frame's bottom
// line: a height of 21 and 8 rows of 13 give a bottom of 126. A closed list gives an empty
// rectangle.
TRect DropRect(const TCustomComboBox& combo)
{
    if (!combo.DroppedDown())
        return {};
    return {0, combo.Height(), combo.Width(), combo.Height() + combo.DropRowCount() * combo.ItemHeight() + 1};
}

// The surface's origin must already be at the combo box's corner, as ComboLists sets it.
void PaintDropList(Surface& s, const TCustomComboBox& combo)
{
    TRect r = DropRect(combo);
    if (r.Height() == 0)
        return;
    s.Fill(r, clWindow);
    s.Frame(r, clWindowFrame);
    const TStrings* items = combo.Items();
    int h = combo.ItemHeight();
    for (int row = 0; row < combo.DropRowCount(); ++row) {
        // Rows count from the scrolled top item, and the loop ends early when the items run out.
        int i = combo.DropTopIndex() + row;
        if (i >= items->Count())
            break;
        // Rows where the combo box takes a press for them.
        TRect line{1, r.Top + row * h, r.Right - 1, r.Top + (row + 1) * h};
        bool chosen = i == combo.ItemIndex();
        if (chosen)
            s.Fill(line, clHighlight);
        // Keeps a long item inside its row, off the frame at the sides.
        s.Save();
        s.Clip(line);
        s.Text(3, line.Top + (h - FontPixels(*combo.Font())) / 2 - 1, items->Strings(i), *combo.Font(),
               chosen ? clHighlightText : clWindowText);
        s.Restore();
    }
}

}  // namespace zq::display
