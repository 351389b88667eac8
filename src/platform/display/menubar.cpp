/*
 * Lays out and draws a form's menu bar and the list dropped from it. The bar follows from the
 * form's client origin, the items from the bar, and the list from the open item's rectangle, all
 * worked out afresh on each call. One state shared by all forms says what is lit or open.
 */
#include "platform/display/menubar.h"

#include "platform/display/looks.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tmenuitem.h"

namespace zq::display {
namespace {

MenuBarState state;

}  // namespace

TRect MenuBarRect(const TCustomForm& form)
{
    if (!form.ShowsMenuBar())
        return {};
    TPoint origin = ClientOrigin(form);
    return {origin.X, origin.Y - TCustomForm::kMenuBarPixels, form.Width() - origin.X, origin.Y};
}

std::vector<PopupRow> MenuBarItems(const TCustomForm& form, Surface& surface)
{
    std::vector<PopupRow> items;
    TRect bar = MenuBarRect(form);
    // A form that shows no bar leaves here, before its menu is dereferenced.
    if (bar.Height() == 0)
        return items;
    const TMenuItem& top = *form.Menu()->Items();
    TFont font;
    int x = bar.Left + 2;
    for (int i = 0; i < top.Count(); ++i) {
        TMenuItem* item = top.Items(i);
        // Hidden items take no place, so a position in the result, which is what the state's item
        // holds, can differ from the menu's own index.
        if (!item->Visible())
            continue;
        // Eight pixels go either side of the text: a 30 pixel caption makes a 46 pixel item.
        int w = surface.TextPixels(StripAccelerators(item->Caption()), font) + 16;
        items.push_back({item, {x, bar.Top + 1, x + w, bar.Bottom - 1}});
        x += w;
    }
    return items;
}

void SetMenuBarState(const MenuBarState& s) { state = s; }
const MenuBarState& CurrentMenuBar() { return state; }

std::vector<PopupRow> OpenMenuRows(const TCustomForm& form, Surface& surface)
{
    if (state.form != &form || !state.open)
        return {};
    std::vector<PopupRow> items = MenuBarItems(form, surface);
    if (state.item < 0 || state.item >= static_cast<int>(items.size()))
        return {};
    const PopupRow& lit = items[static_cast<size_t>(state.item)];
    // The first item starts 2 pixels into the bar, so taking 2 off lines its list up with the
    // bar's left edge.
    return MenuRows(*lit.item, {lit.rect.Left - 2, lit.rect.Bottom}, surface);
}

void PaintMenuBar(Surface& s, const TCustomForm& form)
{
    TRect bar = MenuBarRect(form);
    if (bar.Height() == 0)
        return;
    s.Fill(bar, clMenu);
    std::vector<PopupRow> items = MenuBarItems(form, s);
    TFont font;
    for (size_t i = 0; i < items.size(); ++i) {
        const PopupRow& p = items[i];
        bool lit = state.form == &form && state.item == static_cast<int>(i);
        if (lit && state.open)
            s.Sunken(p.rect);
        else if (lit)
            s.Raised(p.rect);
        s.Text(p.rect.Left + 8, p.rect.Top + (p.rect.Height() - FontPixels(font)) / 2 - 1, StripAccelerators(p.item->Caption()),
               font, p.item->Enabled() ? clMenuText : clGrayText);
    }
}

void PaintOpenMenu(Surface& s, const TCustomForm& form) { PaintMenuRows(s, form, OpenMenuRows(form, s), state.row); }

}  // namespace zq::display
