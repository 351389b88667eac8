#pragma once

#include <string>
#include <string_view>

class TControl;

// The text rendering of a window: what an operator sees of it, for the console host and for a
// failing test. Never for logs: fields hold account data.
namespace zq {

// The control and its visible children, depth first, siblings in layout order (top to bottom,
// then left to right), one line a control with the text and states of its view and one line a
// row, converted to UTF-8.
std::string RenderControl(const TControl& control);

// The open pop-up menu: a line for the menu, then one a visible item, the items of a submenu
// indented below theirs, converted to UTF-8; empty while no pop-up menu is open.
std::string RenderOpenMenu();

// A text in double quotes as the rendering shows it: the quote, the backslash and the bytes
// below 32 escaped ("\n", "\x01"), the other bytes as they are.
std::string QuotedText(std::string_view bytes);

}  // namespace zq
