#pragma once

#include <optional>
#include <string>

#include "platform/win/dialogs.h"

// The common file dialogs and the folder browser as forms of the class library, for a screen:
// shown modal over the active form and worked with the keyboard and the mouse as any form is.
//
// The file dialog ("DialogFile"): the folder (EditFolder) above its list (ListFiles: ".." and the
// sub-folders in brackets, then the files the chosen filter (ComboFilter) matches), the file name
// (EditFileName) and the buttons ButtonOk and ButtonCancel. A click on a file takes its name, a
// double click on a folder opens it and one on a file chooses it; a folder typed as the name or
// the folder opens it. A save adds the default extension to a name without one and asks before
// replacing a file when the caller wants it; an open that needs the file to exist says so when
// it does not. The folder browser ("DialogFolder") lists the sub-folders the same way.
// Names are in the process code page; the file system's are UTF-8.
namespace zq {

std::optional<FileDialogAnswer> ShowFileDialogForm(const FileDialogRequest& request);
std::optional<std::string> ShowFolderBrowserForm(const FolderRequest& request);

}  // namespace zq
