#pragma once

#include <vector>

#include "platform/display/formpainter.h"

class TCustomForm;
class TMenuItem;

namespace zq::display {

// A form's main menu as a bar under its caption: its items side by side, and the list of the
// item open below it.
TRect MenuBarRect(const TCustomForm& form);
std::vector<PopupRow> MenuBarItems(const TCustomForm& form, Surface& surface);

// What the operator has of a menu bar: the item lit, whether its list is open, the row lit in
// it. One form's at a time; the display keeps it, the drawing shows it.
struct MenuBarState {
    const TCustomForm* form = nullptr;
    int item = -1;
    bool open = false;
    int row = -1;
};
void SetMenuBarState(const MenuBarState& state);
const MenuBarState& CurrentMenuBar();
// The rows of the open item's list, empty while none is open.
std::vector<PopupRow> OpenMenuRows(const TCustomForm& form, Surface& surface);

void PaintMenuBar(Surface& surface, const TCustomForm& form);
void PaintOpenMenu(Surface& surface, const TCustomForm& form);

}  // namespace zq::display
