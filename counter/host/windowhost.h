#pragma once

#include <functional>
#include <string>
#include <vector>

// The counter host in windows: its main window lists the module's menu commands; a double click
// or Enter on one runs it, and the module's windows come up beside it. Closing the main window
// ends the host.
namespace zq::counter {

struct MenuCommand {
    std::string caption;  // in the process code page, without its accelerator mark
    std::string command;  // the number CallFunc is given
};

// The commands of the module's menu text ("MENU=/caption ;NAME=... ; COMMAND=n ;..."), in order;
// separators and submenu headings are left out.
std::vector<MenuCommand> MenuCommands(const std::string& menuText);

// Whether a display is named, where the host opens windows.
bool WantsWindows();

// Runs the host's windows until its main window is closed. False, with the reason, when no
// display can be opened: the host then runs as text.
bool RunInWindows(const std::string& menuText, const std::function<void(const std::string& command)>& run,
                  std::string& whyNot);

}  // namespace zq::counter
