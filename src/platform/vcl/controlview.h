#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/ansistring.h"

class TStrings;

namespace zq {

// What an operator sees of one control, in the process code page's bytes: what the text
// rendering prints and the driver reads. TControl::View fills the states every control has and
// lets the control's class add what it shows (TControl::ViewContent).
struct TControlView {
    // The caption or the value shown; none for a control that shows no text.
    std::optional<AnsiString> text;
    // "disabled" and "focused" first, then the class's own: "read-only", "checked", "grayed".
    std::vector<std::string> states;
    // List items, grid rows, shown tree nodes, tabs, status panels; a row's cells joined by " | ".
    std::vector<AnsiString> rows;
    int selectedRow = -1;

    // One row a string.
    void AddRows(const TStrings& strings);
};

// A text as a password box shows it: one mask a character, a double-byte character is one.
AnsiString MaskedText(const AnsiString& text, char mask);

}  // namespace zq
