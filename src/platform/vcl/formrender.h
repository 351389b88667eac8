#pragma once

#include <string>
#include <string_view>
#include <vector>

class TControl;

// The text rendering of a window: what an operator sees of it, for the console host and for a
// failing test. Never for logs: fields hold account data.
namespace zq {

// The control and its visible children, depth first, siblings in layout order (top to bottom,
// then left to right), one line a control with the text and states of its view and one line a
// row, converted to UTF-8.
std::string RenderControl(const TControl& control);

// How much of a window a rendering shows.
struct TRenderOptions {
    // Labels that show nothing and controls that show no text, no rows and no state too.
    bool everything = true;
    // The rows of a list shown, the others counted on a line "N more"; -1 for every row.
    int rows = -1;
};

// One line of a rendering: a control's, a row's or the count of the rows left out. Its path
// names its control from the window down ("pnTop/edName", a control without a name by its
// class, a repeated one with "#2" after it) and, for a row, " row N" (from 1) or " more".
struct TRenderedLine {
    std::string path;
    int depth = 0;
    // The class and the name, then what the control shows; for a row "| " or "> " and its cells.
    std::string head;
    std::string shows;
};

// The control and its visible children as RenderControl orders them, a line each, converted to
// UTF-8.
std::vector<TRenderedLine> RenderLines(const TControl& control, const TRenderOptions& options);
// The control's own line alone (a window's title), converted to UTF-8.
std::string RenderHead(const TControl& control);
// The lines as RenderControl writes them: indented by depth, one a line.
std::string JoinRendering(const std::vector<TRenderedLine>& lines);

// The open pop-up menu: a line for the menu, then one a visible item, the items of a submenu
// indented below theirs, converted to UTF-8; empty while no pop-up menu is open.
std::string RenderOpenMenu();

// A text in double quotes as the rendering shows it: the quote, the backslash and the bytes
// below 32 escaped ("\n", "\x01"), the other bytes as they are.
std::string QuotedText(std::string_view bytes);
// A row's cells as the rendering shows them: the bytes below 32 escaped as QuotedText escapes
// them, so that a value cannot start a line of its own.
std::string EscapedRow(std::string_view bytes);

}  // namespace zq
