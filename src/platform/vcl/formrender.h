#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/ansistring.h"

class TClassInfo;
class TControl;

// The text rendering of a window: what an operator sees of it, for the console host and for a
// failing test. Never for logs: fields hold account data.
namespace zq {

// What one control shows, in the process code page's bytes.
struct TControlView {
    bool hasText = false;
    AnsiString text;
    // "disabled", "focused", "read-only", "checked", in that order.
    std::vector<std::string> states;
    // List rows, status panels; a row's cells joined by " | ".
    std::vector<AnsiString> rows;
    int selectedRow = -1;
};

// A class whose look its published properties do not tell (columns, panels) adds what it shows.
// The viewers of every level run, base first, after the view made from the published properties.
using ControlViewer = std::function<void(const TControl& control, TControlView& view)>;
void RegisterControlViewer(const TClassInfo& cls, ControlViewer viewer);
// A library that is unloaded takes its viewers with it.
void UnregisterControlViewers(const TClassInfo& cls);
// Registered while the object lives: the form of a library's own classes.
class ScopedControlViewer {
public:
    ScopedControlViewer(const TClassInfo& cls, ControlViewer viewer) : cls_(cls) { RegisterControlViewer(cls, std::move(viewer)); }
    ~ScopedControlViewer() { UnregisterControlViewers(cls_); }
    ScopedControlViewer(const ScopedControlViewer&) = delete;
    ScopedControlViewer& operator=(const ScopedControlViewer&) = delete;

private:
    const TClassInfo& cls_;
};

// From the published properties: Caption or Text (masked by PasswordChar), the states, and the
// rows of Items or Lines with ItemIndex as the selected row.
TControlView ViewOf(const TControl& control);

// The control and its visible children, depth first, siblings in layout order (top to bottom,
// then left to right), one line a control and one a row, converted to UTF-8.
std::string RenderControl(const TControl& control);

}  // namespace zq
