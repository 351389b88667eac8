#pragma once

#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"
#include "platform/win/wintypes.h"

// The folder browser's callback: preselects the folder whose path data points to.
ZQ_EXPORT int SetSelProc(HWND window, UINT message, LPARAM lParam, LPARAM data);
// folder changes only when one was chosen, and then ends with "/".
ZQ_EXPORT bool GetDirectory(HWND owner, std::string& folder, const std::string& title);

// Filters are "description|pattern|description|pattern...", entries numbered from 1.
ZQ_EXPORT QJString GetFilterExtension(const std::string& filter, unsigned long index);
ZQ_EXPORT QJString DefaultFilter(const std::string& filter, const std::string& fileName);
ZQ_EXPORT int DefaultFilterIndex(const std::string& filter, const std::string& fileName);
// The chosen path, "folder|name1|name2..." for a multiple selection, or the empty text when
// cancelled or when the operator declines to replace an existing file.
ZQ_EXPORT QJString OpenFileDlg(HWND owner, bool save, const std::string& filter,
                               const std::string& fileName, bool multiSelect);
