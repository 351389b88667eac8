/*
 * Paints a form's window from back to front and tells where its frame parts, controls and menu
 * rows lie. PaintWindow clips to the damage, draws frame, caption and menu bar, fills the client
 * area, replays the form's canvas and lets Painter descend through the child controls. Dropped
 * combo lists and open menus come last, since they overlap controls and must escape the controls'
 * clips. FrameButton serves both drawing and hit testing, so a change to it moves what is seen and
 * what HitFrame reports together.
 */
#include "platform/display/formpainter.h"

#include <algorithm>
#include <memory>

#include "platform/display/cairocanvas.h"
#include "platform/display/looks.h"
#include "platform/display/menubar.h"
#include "platform/display/pictures.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/tcustomcombobox.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"

namespace zq::display {
namespace {

constexpr int kMenuRow = 20, kMenuSeparator = 8;

// Rectangles that lie apart give the empty {}; ones that merely share an edge keep a zero width or
// height, so PaintWindow tests both measures.
TRect Intersect(const TRect& a, const TRect& b)
{
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    if (r.Right < r.Left || r.Bottom < r.Top)
        return {};
    return r;
}

// Where the caption ends: the client area starts there, or the menu bar.
int CaptionBottom(const TCustomForm& form)
{
    // ClientOrigin's Y takes in caption and menu bar together, so the menu bar's height comes off
    // again when it shows.
    return ClientOrigin(form).Y - (form.ShowsMenuBar() ? TCustomForm::kMenuBarPixels : 0);
}

// Walks the control tree with the surface's origin and clip nested level by level, while the point
// passed along keeps the same place in window coordinates for the trace.
struct Painter {
    Surface& s;
    std::vector<TCanvasOp>* trace;

    // At the control's top left corner, within its bounds; its parent's client area clips already.
    void Control(const TControl& c, TPoint at)
    {
        // The order matters: frame, recorded canvas, over part, then the children on top. The
        // look's content stands in when the control has no canvas; a control without a look still
        // gets its canvas and children.
        const Look* look = LookOf(c);
        s.SetOwner(&c);
        s.Save();
        s.Translate(c.Left(), c.Top());
        s.Clip({0, 0, c.Width(), c.Height()});
        if (look && look->frame)
            look->frame(s, c);
        TPoint origin = ClientOrigin(c);
        if (const TCanvas* canvas = c.PaintCanvas()) {
            CairoCanvas real(s, origin, trace, {at.X + origin.X, at.Y + origin.Y}, &c);
            canvas->Replay(real);
        } else if (look && look->content) {
            look->content(s, c);
        }
        if (look && look->over)
            look->over(s, c);
        if (c.Is<TWinControl>()) {
            const auto& parent = static_cast<const TWinControl&>(c);
            s.Translate(origin.X, origin.Y);
            s.Clip(c.ClientRect());
            Children(parent, {at.X + origin.X, at.Y + origin.Y});
        }
        s.Restore();
    }

    void Children(const TWinControl& parent, TPoint at)
    {
        // Later children paint over earlier ones. With the client corner at {10, 30} in the
        // window, a child at Left 5, Top 8 is passed on as {15, 38}.
        for (int i = 0; i < parent.ControlCount(); ++i) {
            const TControl* child = parent.Controls(i);
            if (!child->Visible() || !s.Touches(child->BoundsRect()))
                continue;
            Control(*child, {at.X + child->Left(), at.Y + child->Top()});
        }
    }
};

void CaptionBar(Surface& s, const TCustomForm& form, bool active)
{
    TPoint origin = ClientOrigin(form);
    int side = origin.X;
    TRect bar{side, side, form.Width() - side, CaptionBottom(form) - 1};
    if (bar.Height() <= 0)
        return;
    s.Fill(bar, active ? clActiveCaption : clInactiveCaption);
    TFont font;
    font.Assign(form.Font());
    font.SetStyle(TFontStyles{fsBold});
    font.SetSize(9);
    s.Save();
    // The clip ends the title at the Minimize button; without one, its rectangle being empty, the
    // title ends 20 pixels short of the bar's right edge.
    s.Clip({bar.Left, bar.Top, FrameButton(form, FramePart::Minimize).Width() ? FrameButton(form, FramePart::Minimize).Left
                                                                              : bar.Right - 20,
            bar.Bottom});
    int textLeft = bar.Left + 4;
    // The window's icon at the caption's left, where the system menu opens.
    if (!form.Icon()->Empty() && form.BorderIcons().Contains(biSystemMenu) && form.BorderStyle() != bsToolWindow &&
        form.BorderStyle() != bsSizeToolWin && form.BorderStyle() != bsDialog) {
        // A bar 18 pixels high gives a 16-pixel icon one pixel from its top, and the title then
        // starts 21 pixels from the bar's left instead of 4.
        int side = std::min(16, bar.Height() - 2);
        TRect icon{bar.Left + 2, bar.Top + (bar.Height() - side) / 2, bar.Left + 2 + side, bar.Top + (bar.Height() - side) / 2 + side};
        std::shared_ptr<const TPixelImage> pixels = form.Icon()->Pixels(side, side);
        PaintPicture(s, icon, pixels.get(), &form, "TIcon");
        textLeft = icon.Right + 3;
    }
    s.Text(textLeft, bar.Top + (bar.Height() - FontPixels(font)) / 2 - 2, form.Caption(), font,
           active ? clCaptionText : clInactiveCaptionText);
    s.Restore();
    for (FramePart part : {FramePart::Minimize, FramePart::Maximize, FramePart::Close}) {
        TRect b = FrameButton(form, part);
        if (b.Width() == 0)
            continue;
        s.Fill(b, clBtnFace);
        s.Raised(b);
        int cx = (b.Left + b.Right) / 2 - 1, cy = (b.Top + b.Bottom) / 2;
        if (part == FramePart::Close) {
            for (int d = -3; d <= 3; ++d) {
                s.Fill({cx + d, cy + d - 1, cx + d + 2, cy + d}, clBtnText);
                s.Fill({cx + d, cy - d - 1, cx + d + 2, cy - d}, clBtnText);
            }
        } else if (part == FramePart::Minimize) {
            s.Fill({cx - 3, cy + 2, cx + 3, cy + 4}, clBtnText);
        } else {
            s.Frame({cx - 4, cy - 4, cx + 5, cy + 4}, clBtnText);
            s.Fill({cx - 4, cy - 4, cx + 5, cy - 2}, clBtnText);
        }
    }
}

void PaintFrame(Surface& s, const TCustomForm& form, bool active)
{
    TRect r{0, 0, form.Width(), form.Height()};
    if (form.BorderStyle() == bsNone)
        return;
    s.Fill(r, clBtnFace);
    s.Raised(r);
    CaptionBar(s, form, active);
}

void PaintPopup(Surface& s, const TPopupMenu& menu, const TCustomForm& form)
{
    PaintMenuRows(s, form, PopupRows(menu, form, s));
}

// Runs once the controls are drawn, because a list hangs below its combo box, where the parent's
// clip and later siblings would cut or cover it. A hidden control ends the descent into its
// children.
void ComboLists(Surface& s, const TWinControl& parent)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl* c = parent.Controls(i);
        if (!c->Visible() || !c->Is<TWinControl>())
            continue;
        if (c->Is<TCustomComboBox>() && static_cast<const TCustomComboBox*>(c)->DroppedDown()) {
            TRect at = WindowRect(*c);
            s.SetOwner(c);
            s.Save();
            s.Translate(at.Left, at.Top);
            PaintDropList(s, static_cast<const TCustomComboBox&>(*c));
            s.Restore();
        }
        ComboLists(s, static_cast<const TWinControl&>(*c));
    }
}

}  // namespace

// ClientToScreen accounts for the nested parents; taking off the form's screen position leaves the
// place in its window. A control without a parent, such as the form itself, fills its window from
// {0, 0}.
TRect WindowRect(const TControl& control)
{
    const TCustomForm* form = control.ParentForm();
    if (!control.Parent() || !form)
        return {0, 0, control.Width(), control.Height()};
    TPoint at = control.Parent()->ClientToScreen({control.Left(), control.Top()});
    at = {at.X - form->Left(), at.Y - form->Top()};
    return {at.X, at.Y, at.X + control.Width(), at.Y + control.Height()};
}

// An empty rectangle stands for a button the form does not have. With a border of 4, a caption
// ending at 23 and a width of 300, w is 16 and right is 294: Close gets {278, 6, 294, 20},
// Maximize {260, 6, 276, 20} and Minimize {244, 6, 260, 20}. The places are fixed, so a missing
// Maximize leaves a gap.
TRect FrameButton(const TCustomForm& form, FramePart part)
{
    if (form.BorderStyle() == bsNone || !form.BorderIcons().Contains(biSystemMenu))
        return {};
    TPoint origin = ClientOrigin(form);
    int side = origin.X, top = side + 2, bottom = CaptionBottom(form) - 3;
    int w = bottom - top + 2, right = form.Width() - side - 2;
    bool boxes = form.BorderStyle() == bsSingle || form.BorderStyle() == bsSizeable;
    switch (part) {
    case FramePart::Close:
        return {right - w, top, right, bottom};
    case FramePart::Maximize:
        if (!boxes || !form.BorderIcons().Contains(biMaximize))
            return {};
        return {right - 2 * w - 2, top, right - w - 2, bottom};
    case FramePart::Minimize:
        if (!boxes || !form.BorderIcons().Contains(biMinimize))
            return {};
        return {right - 3 * w - 2, top, right - 2 * w - 2, bottom};
    default:
        return {};
    }
}

FramePart HitFrame(const TCustomForm& form, TPoint at)
{
    // Right and bottom edges count as outside, so adjoining buttons share no pixel and an empty
    // rectangle contains nothing.
    auto inside = [&](const TRect& r) { return at.X >= r.Left && at.X < r.Right && at.Y >= r.Top && at.Y < r.Bottom; };
    for (FramePart part : {FramePart::Close, FramePart::Maximize, FramePart::Minimize})
        if (inside(FrameButton(form, part)))
            return part;
    TPoint origin = ClientOrigin(form);
    TRect client{origin.X, origin.Y, origin.X + form.ClientWidth(), origin.Y + form.ClientHeight()};
    if (inside(client))
        return FramePart::Client;
    // The border's width bounds the caption at the top as at the sides. Points on the border or
    // the menu bar fall through to None.
    if (form.BorderStyle() != bsNone && at.Y >= origin.X && at.Y < CaptionBottom(form) && at.X >= origin.X &&
        at.X < form.Width() - origin.X)
        return FramePart::Caption;
    return FramePart::None;
}

std::vector<PopupRow> PopupRows(const TPopupMenu& menu, const TCustomForm& form, Surface& surface)
{
    return MenuRows(*menu.Items(), {menu.PopupPoint().X - form.Left(), menu.PopupPoint().Y - form.Top()}, surface);
}

// Hidden items get no row, so an index into the result is not an index into the parent's items.
// The rows hold plain pointers to the items and must not outlive them.
std::vector<PopupRow> MenuRows(const TMenuItem& parent, TPoint at, Surface& surface)
{
    std::vector<PopupRow> rows;
    TFont font;
    int width = 80;
    // The extra 40 pixels leave room for the image or check mark on the left and the arrow on the
    // right. A caption of 100 pixels gives 140, one of 30 keeps the minimum of 80.
    for (int i = 0; i < parent.Count(); ++i)
        if (TMenuItem* item = parent.Items(i); item->Visible())
            width = std::max(width, surface.TextPixels(StripAccelerators(item->Caption()), font) + 40);
    int y = at.Y + 2;
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible())
            continue;
        int h = item->Caption() == "-" ? kMenuSeparator : kMenuRow;
        rows.push_back({item, {at.X + 2, y, at.X + 2 + width, y + h}});
        y += h;
    }
    return rows;
}

void PaintMenuRows(Surface& s, const TCustomForm& form, const std::vector<PopupRow>& rows, int lit)
{
    if (rows.empty())
        return;
    TRect box{rows.front().rect.Left - 2, rows.front().rect.Top - 2, rows.front().rect.Right + 2, rows.back().rect.Bottom + 2};
    s.Fill(box, clMenu);
    s.Raised(box);
    TFont font;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PopupRow& row = rows[i];
        if (row.item->Caption() == "-") {
            int y = (row.rect.Top + row.rect.Bottom) / 2;
            s.Line(row.rect.Left + 1, y - 1, row.rect.Right - 1, y - 1, clBtnShadow);
            s.Line(row.rect.Left + 1, y, row.rect.Right - 1, y, clBtnHighlight);
            continue;
        }
        const bool here = static_cast<int>(i) == lit;
        if (here)
            s.Fill(row.rect, clHighlight);
        TColor color = !row.item->Enabled() ? clGrayText : here ? clHighlightText : clMenuText;
        const TImageList* images = row.item->ImageList();
        // An image index outside the list falls back to the check mark, if the item is checked.
        if (images && row.item->ImageIndex() >= 0 && row.item->ImageIndex() < images->Count()) {
            // The item's image from its menu's list, greyed with the item, where a check mark stands.
            TCanvas canvas;
            images->Draw(&canvas, row.rect.Left + 2, row.rect.Top + (row.rect.Height() - images->Height()) / 2, row.item->ImageIndex(),
                         row.item->Enabled());
            // Replayed without a trace, so menu images do not enter the trace.
            CairoCanvas real(s, {0, 0}, nullptr, {}, &form);
            canvas.Replay(real);
        } else if (row.item->Checked()) {
            s.CheckMark({row.rect.Left + 2, row.rect.Top, row.rect.Left + 18, row.rect.Bottom}, color);
        }
        s.Text(row.rect.Left + 20, row.rect.Top + (kMenuRow - FontPixels(font)) / 2 - 2,
               StripAccelerators(row.item->Caption()), font, color);
        if (row.item->Count() > 0)
            s.Arrow({row.rect.Right - 16, row.rect.Top, row.rect.Right - 4, row.rect.Bottom}, Surface::Right, color);
    }
}

void PaintWindow(Surface& surface, const TCustomForm& form, const TRect& damage, bool active,
                 std::vector<TCanvasOp>* trace)
{
    // Damage beyond the surface is cut off; with nothing left, the surface's state stays
    // untouched.
    TRect area = Intersect(damage, {0, 0, surface.Width(), surface.Height()});
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    surface.Save();
    surface.Clip(area);
    surface.SetOwner(&form);
    PaintFrame(surface, form, active);
    PaintMenuBar(surface, form);
    Painter painter{surface, trace};
    TPoint origin = ClientOrigin(form);
    // The form is drawn as a control at its client origin's corner; its frame is drawn above.
    surface.Save();
    surface.Translate(origin.X, origin.Y);
    surface.Clip(form.ClientRect());
    surface.Fill(form.ClientRect(), form.Color());
    if (const TCanvas* canvas = static_cast<const TControl&>(form).PaintCanvas()) {
        CairoCanvas real(surface, {0, 0}, trace, origin, &form);
        canvas->Replay(real);
    }
    painter.Children(form, origin);
    // Ends the client clip, so that lists and menus can reach beyond it, up to the damaged area.
    surface.Restore();
    ComboLists(surface, form);
    surface.SetOwner(nullptr);
    PaintOpenMenu(surface, form);
    if (const TPopupMenu* menu = TPopupMenu::Open()) {
        const TComponent* by = menu->PopupComponent();
        const TCustomForm* owner = by && by->Is<TControl>() ? static_cast<const TControl*>(by)->ParentForm() : nullptr;
        // The pop-up shows in the form of the control it was opened for; when no such form is
        // found, the window painted as active shows it.
        if (owner == &form || (!owner && active)) {
            surface.SetOwner(nullptr);
            PaintPopup(surface, *menu, form);
        }
    }
    surface.Restore();
}

}  // namespace zq::display
