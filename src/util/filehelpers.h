#pragma once

// The open/save file dialog and the whole-file helpers of the list exports and the attachment
// forms. Texts are 8-bit, in the process code page.

#include <string>
#include <string_view>

#include "core/qjtypes.h"
#include "platform/win/wintypes.h"

// The question that follows the path of a file about to be replaced: GB, Big5, English.
inline constexpr std::string_view kOverwriteQuestions[3] = {
    "文件存在，是否要覆盖？",
    "\xa4\xe5\xa5\xf3\xa4\x77\xb8\x67\xa6\x73\xa6\x62\xa1\x4d\xac\x4f\xa7\x5f\xad\x6e\xc2\xd0"
    "\xbb\x5c\xa1\x53",
    "exists, replace it or not?",
};

// Filters are "description|pattern|description|pattern...", pairs numbered from 1.
// The chosen path, "folder|name1|name2..." for a multiple selection, or the empty text when
// cancelled, when the dialog fails or when the operator declines to replace an existing file.
QJString ShowFileDlg(HWND owner, bool save, const std::string& filter,
                     const std::string& initialPath, bool multiSelect);
// The name, or the empty text when the file exists and the operator declines to replace it.
QJString ConfirmReplace(HWND owner, const std::string& name);
// The extension of the pair's first pattern, without the dot ("*" for "*.*").
QJString GetFilterExt(const std::string& filter, unsigned index);
// The pair one of whose patterns is "*." + the path's suffix; 1 when none is.
int GetFilterIndex(const std::string& filter, const std::string& path);
// After the path's last ".", upper case; empty without a ".".
QJString GetFileSuffix(const std::string& path);

// mode is fopen's; a "t" in it stores each line feed as CR LF, and reads CR LF back as one.
bool ReadFileText(const std::string& path, std::string& text, const std::string& mode);
bool WriteFileText(const std::string& path, const std::string& text, const std::string& mode);
bool IsPathExist(const std::string& path);
QJString GetCurrentPath();

// One field as written into a comma-separated file.
QJString CsvQuoteField(const std::string& field);
